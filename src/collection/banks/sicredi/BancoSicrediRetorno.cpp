// Sicredi CNAB 240 return: the engine's T/U loop with this bank's header, nosso número,
// payer and motive fields, and the PIX segment Y.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/sicredi/BancoSicredi.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

void TVizeBancoSicredi::LerRetorno240(QStringList& ARetorno) {
    ExigirVariante(vcRetorno240);
    const TVizeBoleto& boleto = VIZeBoleto();
    if (StrToIntDef(Ler(ARetorno.value(0), u"RetornoHeader240", u"banco"), -1) != fpNumero)
        throw qelt::Exception(u"\""_s + boleto.NomeArqRetorno + u"\" não é um arquivo de retorno do(a) "_s +
                              fpNome.toUpper());
    TLeitura240 l = LeituraDaTabela240();
    l.segmentosU = u"U"_s;
    l.tamanhoNossoNumero = 9;
    LerRetorno240Com(ARetorno, l);
}

void TVizeBancoSicredi::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto campo = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    if (boleto.LeCedenteRetorno)
        c.SetTipoInscricao(StrToIntDef(campo(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
    const QString documento = campo(c.TipoInscricao() == pJuridica ? u"cedente.cnpj" : u"cedente.cpf");
    const QString codigo = campo(u"cedente.codigo");
    const QString agencia = campo(u"agencia");
    const QString credito = Ler(ARetorno.value(1), u"RetornoHeaderLote240", u"credito.data").toString();
    if (credito.left(2) != u"00" && !credito.left(2).trimmed().isEmpty())
        boleto.DataCreditoLanc = DataDDMMYYYY(credito);

    ValidarDadosRetorno(agencia, codigo, QString(), true);
    c.Nome = campo(u"cedente.nome").trimmed();
    // A document whose check digits fail (seen in the bank's own samples) must not cost
    // the titles of the file: the beneficiary keeps the one it had.
    if (!documento.startsWith(u"0000000000"_s)) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EVizeBoleto&) {
        }
    }
    c.CodigoCedente = codigo;
    c.SetAgencia(agencia);
    c.AgenciaDigito = OnlyNumber(campo(u"agencia.dv"));
    c.SetConta(campo(u"conta"));
    c.ContaDigito = campo(u"conta.dv");
    c.SetTipoInscricao(pJuridica);
}

QStringView TVizeBancoSicredi::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return Ler(ALinha, u"RetornoT", u"titulo.nosso_numero")
        .left(VIZeBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : 8)
        .trimmed();
}

QStringView TVizeBancoSicredi::SeuNumeroRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.seu_numero").trimmed();
}

QStringView TVizeBancoSicredi::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.numero_documento").trimmed();
}

void TVizeBancoSicredi::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TVizeSacado& s = t.Sacado;
    const QStringView pessoa = Ler(ALinha, u"RetornoT", u"sacado.tipo_inscricao");
    s.Pessoa = pessoa == u"1" ? pFisica : (pessoa == u"2" ? pJuridica : pOutras);
    s.CNPJCPF = Ler(ALinha, u"RetornoT",
                    s.Pessoa == pFisica ? u"sacado.cpf"
                                        : (s.Pessoa == pJuridica ? u"sacado.cnpj" : u"sacado.documento"))
                    .toString();
    s.NomeSacado = Ler(ALinha, u"RetornoT", u"sacado.nome").trimmed().toString();
    const QStringView motivos = Ler(ALinha, u"RetornoT", u"motivos");
    for (qsizetype i = 0; i < motivos.size(); i += 2) {
        const QString motivo = motivos.mid(i, 2).trimmed().toString();
        if (motivo.isEmpty()) continue;
        t.MotivoRejeicaoComando << motivo;
        t.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
    }
}

// Segment U: a blank credit date is the occurrence date.
void TVizeBancoSicredi::DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    if (Ler(ALinha, u"RetornoU", u"credito.data").left(2).trimmed().isEmpty())
        ATitulo->DataCredito = ATitulo->DataOcorrencia;
}

bool TVizeBancoSicredi::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (segmento != u'Y') return false;
    const QString local = Ler(ALinha, u"RetornoY", u"pix.local").trimmed().toString();
    const QString txId = Ler(ALinha, u"RetornoY", u"pix.txid").trimmed().toString();
    if (!local.isEmpty()) ATitulo->QrCode()->PIXQRCodeDinamico(local, txId, ATitulo);
    return true;
}

} // namespace qelt::collection
