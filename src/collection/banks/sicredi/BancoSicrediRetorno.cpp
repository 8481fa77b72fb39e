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
    if (StrToIntDef(CopyView(ARetorno.value(0), 1, 3), -1) != fpNumero)
        throw qelt::Exception(u"\""_s + boleto.NomeArqRetorno + u"\" não é um arquivo de retorno do(a) "_s +
                              fpNome.toUpper());
    TLeitura240 l;
    l.caracTitulo = {};
    l.carteira = {58, 1};
    l.valorPago = {78, 15};
    l.valorRecebido = {93, 15};
    l.segmentosU = u"U"_s;
    l.tamanhoNossoNumero = 9;
    LerRetorno240Com(ARetorno, l);
}

void TVizeBancoSicredi::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    if (boleto.LeCedenteRetorno)
        c.SetTipoInscricao(StrToIntDef(CopyView(header, 18, 1), 0) == 1 ? pFisica : pJuridica);
    const QString documento = c.TipoInscricao() == pJuridica ? Copy(header, 19, 14) : Copy(header, 22, 11);
    const QString codigo = Copy(header, 33, 5);
    const QString agencia = Copy(header, 54, 4);
    const QString agenciaDigito = Copy(header, 58, 1);
    const QString conta = Copy(header, 59, 12);
    const QString contaDigito = Copy(header, 71, 1);
    const QString lote = ARetorno.value(1);
    const QString credito = Copy(lote, 200, 2);
    if (credito != u"00" && !credito.trimmed().isEmpty())
        boleto.DataCreditoLanc = DataDDMMYYYY(Copy(lote, 200, 8));

    ValidarDadosRetorno(agencia, codigo, QString(), true);
    c.Nome = Copy(header, 73, 30).trimmed();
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
    c.AgenciaDigito = OnlyNumber(agenciaDigito);
    c.SetConta(conta);
    c.ContaDigito = contaDigito;
    c.SetTipoInscricao(pJuridica);
}

QStringView TVizeBancoSicredi::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 38, VIZeBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : 8).trimmed();
}

QStringView TVizeBancoSicredi::SeuNumeroRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 106, 25).trimmed();
}

QStringView TVizeBancoSicredi::NumeroDocumentoRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 15).trimmed();
}

void TVizeBancoSicredi::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TVizeSacado& s = t.Frio().Sacado;
    const QString pessoa = Copy(ALinha, 133, 1);
    s.Pessoa = pessoa == u"1" ? pFisica : (pessoa == u"2" ? pJuridica : pOutras);
    s.CNPJCPF = s.Pessoa == pFisica ? Copy(ALinha, 138, 11)
                                    : (s.Pessoa == pJuridica ? Copy(ALinha, 135, 14) : Copy(ALinha, 134, 15));
    s.NomeSacado = Copy(ALinha, 149, 40).trimmed();
    for (int i = 0; i < 5; ++i) {
        const QString motivo = Copy(ALinha, 214 + i * 2, 2).trimmed();
        if (motivo.isEmpty()) continue;
        t.MotivoRejeicaoComando << motivo;
        t.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
    }
}

// Segment U: a blank credit date is the occurrence date.
void TVizeBancoSicredi::DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    if (Copy(ALinha, 146, 2).trimmed().isEmpty()) ATitulo->DataCredito = ATitulo->DataOcorrencia;
}

bool TVizeBancoSicredi::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (segmento != u'Y') return false;
    const QString local = Copy(ALinha, 82, 77).trimmed();
    const QString txId = Copy(ALinha, 159, 35).trimmed();
    if (!local.isEmpty()) ATitulo->QrCode()->PIXQRCodeDinamico(local, txId, ATitulo);
    return true;
}

} // namespace qelt::collection
