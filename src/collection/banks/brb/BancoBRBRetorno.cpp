// BRB: the CNAB 400 return, marked by "RETORNO" rather than by the bank number.
#include "collection/banks/brb/BancoBRB.h"

#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QDate DataBRB(const QString& linha, int posicao) {
    return DataDDMMYYYY(Copy(linha, posicao, 8));
}

double ValorBRB(const QString& linha, int posicao) {
    return ValorCentavos(Copy(linha, posicao, 13));
}

} // namespace

void TVizeBancoBRB::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString header = ARetorno.value(0);
    if (Copy(header, 3, 7).toUpper() != u"RETORNO")
        throw EVizeBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    boleto.DataArquivo = DataBRB(header, 95);
    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = Copy(linha, 93, 13);
        t.NumeroDocumento = Copy(linha, 129, 12);
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(StrToIntDef(CopyView(linha, 109, 2), 0));
        t.DataOcorrencia = DataBRB(linha, 111);
        if (StrToInt64Def(CopyView(linha, 149, 8), 0) != 0) t.SetVencimento(DataBRB(linha, 149));
        t.SetValorDocumento(ValorBRB(linha, 157));
        t.ValorMoraJuros = ValorBRB(linha, 206);
        t.ValorIOF = ValorBRB(linha, 219);
        t.ValorAbatimento = ValorBRB(linha, 232);
        t.ValorDesconto = ValorBRB(linha, 245);
        t.ValorRecebido = ValorBRB(linha, 258);
        t.ValorOutrosCreditos = ValorBRB(linha, 284);
        t.ValorDespesaCobranca = ValorBRB(linha, 180);
        t.SetNossoNumero(Copy(linha, 71, 12));
        if (StrToInt64Def(CopyView(linha, 300, 8), 0) != 0) t.DataBaixa = DataBRB(linha, 300);
    }
}

} // namespace qelt::collection
