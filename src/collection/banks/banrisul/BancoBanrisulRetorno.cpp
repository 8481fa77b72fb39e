// Banrisul: the CNAB 400 return through the common reader.
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

void TVizeBanrisul::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto ler = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).trimmed().toString();
    };
    const QString nome = ler(u"cedente.nome");
    QString agencia = ler(u"agencia");
    QString conta = ler(u"conta");
    if (OnlyNumber(agencia + conta).size() == 12) {
        agencia = PadLeft(ler(u"agencia.curta"), 4, u'0');
        conta = ler(u"conta.longa");
    }
    boleto.NumeroArquivo = StrToIntDef(ler(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(ler(u"arquivo.data"));
    if (!boleto.LeCedenteRetorno &&
        (agencia != OnlyNumber(c.Agencia()) || conta != OnlyNumber(c.CodigoCedente)))
        throw qelt::Exception(u"Agência\\Conta do arquivo inválido"_s);
    c.Nome = nome;
    c.SetCNPJCPF(QString());
    c.Convenio.clear();
    c.SetAgencia(agencia);
    c.AgenciaDigito.clear();
    c.SetConta(conta);
    c.ContaDigito.clear();
}

void TVizeBanrisul::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    const int ocorrencia = StrToIntDef(Ler(ALinha, u"Retorno400", u"ocorrencia"), 0);
    if (ocorrencia != 3 && ocorrencia != 16 && ocorrencia != 18) return;
    const int motivos = Posicao(u"Retorno400", u"motivos").pos;
    for (int i = 0; i < 5; ++i) {
        const QString codigo = Copy(ALinha, motivos + 2 * i, 2);
        if (codigo.isEmpty() || codigo == u"  ") continue;
        ATitulo->MotivoRejeicaoComando.append(codigo);
        ATitulo->DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal.Tipo, codigo.trimmed()));
    }
}

} // namespace qelt::collection
