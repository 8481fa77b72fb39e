// Santander returns: the frame's CNAB 240 and CNAB 400 readers with Santander's positions,
// its beneficiary header, payer, occurrences with motives and the PIX segment Y.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/santander/BancoSantander.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

TLeitura240 LeituraSantander240() {
    TLeitura240 l;
    l.vencimento = {70, 8};
    l.valorDocumento = {78, 15};
    l.valorDespesaCobranca = {194, 15};
    l.caracTitulo = {};
    l.carteira = {54, 1};
    l.motivos = 209;
    l.valorPago = {78, 15};
    l.valorRecebido = {93, 15};
    l.segmentosU = u"U"_s;
    return l;
}

TLeitura400 LeituraSantander400() {
    TLeitura400 l;
    l.carteira = {108, 1};
    l.valorMoraJuros = {};
    l.valorPago = {};
    l.valorDespesaCobranca = {176, 13};
    return l;
}

// As every layout of the frame: a document the beneficiary refuses is not taken.
void GuardarDocumentoSantander(TVizeCedente& cedente, const QString& documento) {
    try {
        cedente.SetCNPJCPF(documento);
    } catch (const EVizeBoleto&) {
    }
}

} // namespace

void TVizeBancoSantander::LerRetorno240(QStringList& ARetorno) {
    if (ARetorno.isEmpty() || StrToIntDef(CopyView(ARetorno[0], 1, 3), -1) != fpNumero)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do banco"_s +
                              u"\r\n"_s + fpNome);
    LerRetorno240Com(ARetorno, LeituraSantander240());
}

void TVizeBancoSantander::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeCedente& c = Cedente();
    const QString& h = ARetorno[0];
    const bool cpf = Copy(h, 17, 1) == u"1";
    const QString documento = cpf ? Copy(h, 22, 11) : Copy(h, 19, 14);
    const QString agencia = Copy(h, 33, 4);
    const QString conta = PadLeft(OnlyNumber(Copy(h, 38, 9)), fpTamanhoConta, u'0');
    ValidarDadosRetorno(agencia, conta, documento);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    GuardarDocumentoSantander(c, documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = Copy(h, 37, 1);
    c.SetConta(conta);
    c.ContaDigito = Copy(h, 47, 1);
    c.CodigoCedente = Copy(h, 53, 9);
    c.Nome = Copy(h, 73, 30);
}

void TVizeBancoSantander::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    // Back to the remittance width after every detail, whatever the complete-number option read.
    fpTamanhoMaximoNossoNum = 12;
    t.NumeroDocumento = Copy(ALinha, 55, 15);
    t.SeuNumero = Copy(ALinha, 101, 25);
    if (Copy(ALinha, 128, 1) == u"1") {
        t.Frio().Sacado.Pessoa = pFisica;
        t.Frio().Sacado.CNPJCPF = Copy(ALinha, 133, 11).trimmed();
    } else {
        t.Frio().Sacado.Pessoa = pJuridica;
        t.Frio().Sacado.CNPJCPF = Copy(ALinha, 129, 15).trimmed();
    }
    t.Frio().Sacado.NomeSacado = Copy(ALinha, 144, 40).trimmed();
    t.OcorrenciaOriginal.Tipo = toRetornoOutrasOcorrencias;
    DefineOcorrenciaRetorno240(Copy(ALinha, 16, 2), ALinha, ATitulo);
}

void TVizeBancoSantander::DefineOcorrenciaRetorno240(const QString& ACodOcorrencia, const QString& ALinha,
                                                     TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString& cod = ACodOcorrencia;
    static const QStringList kComMotivos{u"03"_s, u"06"_s, u"09"_s, u"17"_s, u"26"_s, u"30"_s};
    if (kComMotivos.contains(cod)) {
        if (cod == u"03")
            t.OcorrenciaOriginal.Tipo = toRetornoRegistroRecusado;
        else if (cod == u"26")
            t.OcorrenciaOriginal.Tipo = toRetornoInstrucaoRejeitada;
        else if (cod == u"30")
            t.OcorrenciaOriginal.Tipo = toRetornoAlteracaoDadosRejeitados;
        else if (cod == u"17")
            t.OcorrenciaOriginal.Tipo = toRetornoLiquidadoAposBaixaOuNaoRegistro;
        else
            t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(cod.toInt());
        for (int k = 0; k < 5; ++k) {
            const QString motivo = Copy(ALinha, 209 + 2 * k, 2);
            const int valor = StrToIntDef(motivo, 0);
            if (valor <= 0) continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, valor));
        }
        return;
    }
    static const QStringList kTabela{u"02"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"04"_s, u"05"_s,
                                     u"19"_s, u"20"_s, u"23"_s, u"24"_s, u"25"_s, u"27"_s, u"28"_s,
                                     u"29"_s, u"32"_s, u"35"_s, u"36"_s, u"37"_s};
    if (kTabela.contains(cod)) t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(cod.toInt());
}

bool TVizeBancoSantander::LerSegmentoAdicional240(QChar segmento, const QString& ALinha,
                                                  TVizeTitulo* ATitulo) {
    // every Y is the layout's; only Y-03 carries what the title keeps
    if (segmento != u'Y') return false;
    if (Copy(ALinha, 18, 2) != u"03") return true;
    const QString url = Copy(ALinha, 82, 77).trimmed();
    const QString txId = Copy(ALinha, 159, 35).trimmed();
    if (!url.isEmpty() && !txId.isEmpty()) ATitulo->QrCode()->PIXQRCodeDinamico(url, txId, ATitulo);
    return true;
}

void TVizeBancoSantander::LerRetorno400(QStringList& ARetorno) {
    const int banco = ARetorno.isEmpty() ? -1 : StrToIntDef(CopyView(ARetorno[0], 77, 3), -1);
    if (banco != fpNumero && banco != 353)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    // The generic reader checks the number in the header: give it the one the file carries.
    const int numero = fpNumero;
    fpNumero = banco;
    try {
        LerRetorno400Com(ARetorno, LeituraSantander400());
    } catch (...) {
        fpNumero = numero;
        throw;
    }
    fpNumero = numero;
}

void TVizeBancoSantander::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& h = ARetorno[0];
    const QString d = ARetorno.value(1);
    boleto.DataArquivo = DataDDMMYY(Copy(h, 95, 6));
    boleto.DataCreditoLanc = boleto.DataArquivo;
    boleto.NumeroArquivo = StrToIntDef(CopyView(h, 392, 3), 0);
    const bool cpf = StrToIntDef(CopyView(d, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(d, 7, 11) : Copy(d, 4, 14);
    const QString agencia = Copy(d, 18, 4).trimmed();
    const QString conta = PadLeft(OnlyNumber(Copy(d, 22, 8).trimmed() + Copy(d, 384, 1)), 11, u'0');
    ValidarDadosRetorno(agencia, conta, documento);
    c.Nome = Copy(h, 47, 30).trimmed();
    c.CodigoCedente = Copy(h, 109, 9);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    GuardarDocumentoSantander(c, documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = u"0"_s;
    c.SetConta(conta);
    c.ContaDigito = Copy(d, 385, 1);
}

QStringView TVizeBancoSantander::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                       const TLeitura400&) {
    return CopyView(ALinha, 63, VIZeBoleto().LerNossoNumeroCompleto ? 8 : 7);
}

void TVizeBancoSantander::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.EspecieDoc = CodEspecieDocToTipo(Copy(ALinha, 174, 2));
    t.ValorMoraJuros =
        (StrToInt64Def(CopyView(ALinha, 202, 13), 0) + StrToInt64Def(CopyView(ALinha, 267, 13), 0)) / 100.0;
    t.Aceite = Copy(ALinha, 294, 1) == u"N" ? atNao : atSim;
    if (StrToInt64Def(CopyView(ALinha, 296, 6), 0) != 0)
        t.DataCredito = DataDDMMYY(Copy(ALinha, 296, 6));
    else
        t.DataCredito = QDate();
    t.Frio().Sacado.NomeSacado = Copy(ALinha, 302, 36);
    if (StrToIntDef(CopyView(ALinha, 135, 2), 0) > 0) {
        for (int k = 0; k < 3; ++k) {
            const QString motivo = Copy(ALinha, 137 + 3 * k, 3);
            if (motivo == u"   ") continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
        }
    }
}

} // namespace qelt::collection
