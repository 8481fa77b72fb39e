// Sicredi CNAB 400 return: the engine's loop with this bank's header, carteira-dependent
// fields, motives and the PIX line "8".
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicredi/BancoSicredi.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

bool CarteiraRegistradaSicredi(const QString& carteira) {
    return carteira == u"1" || carteira == u"A";
}

QDate DataAAAAMMDDSicredi(const QString& texto) {
    return QDate::fromString(texto, u"yyyyMMdd"_s);
}

double ValorSicredi400(const QString& linha, int de, int tamanho) {
    return StrToInt64Def(CopyView(linha, de, tamanho), 0) / 100.0;
}

QString EspecieLidaSicredi(const QString& letra, const QString& atual) {
    if (letra.isEmpty()) return u"OS"_s;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"sicredi", u"Especies400"))
        if (QAnyStringView::equal(letra, QLatin1StringView(l[1]))) return QString::fromLatin1(l[0]);
    return atual;
}

} // namespace

int TVizeBancoSicredi::DefinePosicaoNossoNumeroRetorno() {
    return 48;
}

QStringView TVizeBancoSicredi::DefineNossoNumeroRetorno(const QString& Retorno) {
    const int largura =
        VIZeBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : fpTamanhoMaximoNossoNum - 1;
    return CopyView(Retorno, DefinePosicaoNossoNumeroRetorno(), largura);
}

void TVizeBancoSicredi::LerRetorno400(QStringList& ARetorno) {
    ExigirVariante(vcRetorno400);
    TLeitura400 l;
    l.seuNumero = {117, 10};
    l.numeroDocumento = {117, 10};
    l.vencimento = {};
    l.valorIOF = {};
    l.valorPago = {};
    l.valorDespesaCobranca = {};
    l.valorOutrasDespesas = {};
    l.carteira = {14, 1};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = {};
    l.tamanhoNossoNumero = 9;
    LerRetorno400Com(ARetorno, l);
}

void TVizeBancoSicredi::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString codigo = Copy(header, 27, 5).trimmed();
    QString documento = Copy(header, 32, 14).trimmed();
    if (!boleto.LeCedenteRetorno && codigo != OnlyNumber(c.CodigoCedente))
        throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 111, 7), 0);
    boleto.DataArquivo = DataAAAAMMDDSicredi(Copy(header, 95, 8));

    c.SetTipoInscricao(pJuridica);
    if (!documento.startsWith(u"0000000000"_s)) {
        if (!ValidarCNPJ(documento)) {
            documento = documento.mid(3, 11);
            c.SetTipoInscricao(pFisica);
        }
        // As in the CNAB 240 reader, a document whose digits fail keeps the one the beneficiary had.
        try {
            c.SetCNPJCPF(documento);
        } catch (const EVizeBoleto&) {
        }
    }
    c.CodigoCedente = codigo;
}

QStringView TVizeBancoSicredi::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                     const TLeitura400&) {
    return CarteiraRegistradaSicredi(ATitulo->Carteira()) ? DefineNossoNumeroRetorno(ALinha)
                                                          : CopyView(ALinha, 48, 9);
}

void TVizeBancoSicredi::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                             const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const bool registrada = CarteiraRegistradaSicredi(t.Carteira());
    if (registrada) {
        const QDate vencimento = DataDDMMYY(Copy(ALinha, 147, 6));
        if (vencimento.isValid()) t.SetVencimento(vencimento);
        t.EspecieDoc = EspecieLidaSicredi(Copy(ALinha, 175, 1).trimmed(), t.EspecieDoc);
        t.ValorDespesaCobranca = ValorSicredi400(ALinha, 176, 13);
        t.ValorOutrasDespesas = ValorSicredi400(ALinha, 189, 13);
    }
    const QString credito = Copy(ALinha, 329, 8);
    if (StrToInt64Def(credito, 0) != 0) t.DataCredito = DataAAAAMMDDSicredi(credito);

    const int codigo = StrToIntDef(CopyView(ALinha, 109, 2), 0);
    if (codigo == 19) {
        const QString resposta = Copy(ALinha, 295, 1);
        t.MotivoRejeicaoComando << resposta;
        t.DescricaoMotivoRejeicaoComando << (resposta == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    const int quantos = registrada ? 5 : 1;
    for (int i = 0; i < quantos; ++i) {
        const QString motivo = Copy(ALinha, 319 + i * 2, 2);
        if (i > 0 && (motivo == u"00" || motivo.trimmed().isEmpty())) continue;
        t.MotivoRejeicaoComando << motivo;
        t.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
    }
}

// A PIX line before any title has nowhere to go and is skipped.
bool TVizeBancoSicredi::LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (tipo != u'8') return false;
    TVizeBoletoPIXQRCode* qr = ATitulo ? ATitulo->QrCode() : nullptr;
    if (!qr) return true;
    qr->emv = Copy(ALinha, 135, 256);
    qr->txId = Copy(ALinha, 21, 35);
    qr->url = Copy(ALinha, 57, 77);
    return true;
}

} // namespace qelt::collection
