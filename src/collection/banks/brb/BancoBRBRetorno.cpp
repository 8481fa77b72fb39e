// BRB: the CNAB 400 return, marked by "RETORNO" rather than by the bank number.
#include "collection/banks/brb/BancoBRB.h"

#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

void TVizeBancoBRB::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString header = ARetorno.value(0);
    if (Ler(header, u"RetornoHeader400", u"arquivo.literal").toString().toUpper() != u"RETORNO")
        throw EVizeBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    boleto.DataArquivo = DataDDMMYYYY(Ler(header, u"RetornoHeader400", u"arquivo.data"));
    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        const auto campo = [&](QStringView chave) { return Ler(linha, u"Retorno400", chave); };
        const auto valor = [&](QStringView chave) { return ValorCentavos(campo(chave).toString()); };
        // A date of zeros is none.
        const auto data = [&](QStringView chave) {
            return StrToInt64Def(campo(chave), 0) != 0 ? DataDDMMYYYY(campo(chave)) : QDate();
        };
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = campo(u"titulo.seu_numero").toString();
        t.NumeroDocumento = campo(u"titulo.numero_documento").toString();
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(StrToIntDef(campo(u"ocorrencia"), 0));
        t.DataOcorrencia = DataDDMMYYYY(campo(u"ocorrencia.data"));
        if (const QDate vencimento = data(u"titulo.vencimento"); vencimento.isValid())
            t.SetVencimento(vencimento);
        t.SetValorDocumento(valor(u"titulo.valor"));
        t.ValorMoraJuros = valor(u"titulo.juros");
        t.ValorIOF = valor(u"titulo.iof");
        t.ValorAbatimento = valor(u"titulo.abatimento");
        t.ValorDesconto = valor(u"titulo.desconto");
        t.ValorRecebido = valor(u"titulo.valor_recebido");
        t.ValorOutrosCreditos = valor(u"titulo.outros_creditos");
        t.ValorDespesaCobranca = valor(u"titulo.despesa_cobranca");
        t.SetNossoNumero(campo(u"titulo.nosso_numero").toString());
        if (const QDate baixa = data(u"baixa.data"); baixa.isValid()) t.DataBaixa = baixa;
    }
}

} // namespace qelt::collection
