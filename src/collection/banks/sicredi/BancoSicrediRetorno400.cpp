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

// Matches exactly, with no trimming or case folding: "a" or an empty carteira gives false. The
// answer decides which detail fields are read, how many motives are taken and whether the number
// is cut.
bool CarteiraRegistradaSicredi(const QString& carteira) {
    return carteira == u"1" || carteira == u"A";
}

QDate DataAAAAMMDDSicredi(const QString& texto) {
    return QDate::fromString(texto, u"yyyyMMdd"_s);
}

// Amounts come as whole cents without a separator: "0000000012345" gives 123.45. Text that isn't a
// number counts as 0.
double ValorSicredi400(QStringView texto) {
    return StrToInt64Def(texto, 0) / 100.0;
}

// Looks for the row whose second entry equals the letter, case included, and returns its first
// entry, so each row needs at least two. An unknown letter keeps what the title had.
QString EspecieLidaSicredi(const QString& letra, const QString& atual) {
    if (letra.isEmpty()) return u"OS"_s;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"sicredi", u"Especies400"))
        if (QAnyStringView::equal(letra, QLatin1StringView(l[1]))) return QString::fromLatin1(l[0]);
    return atual;
}

} // namespace

void TVizeBancoSicredi::LerRetorno400(QStringList& ARetorno) {
    ExigirVariante(vcRetorno400);
    TLeitura400 l = LeituraDaTabela400();
    // Changes only this local copy of the table's settings.
    l.tamanhoNossoNumero = 9;
    LerRetorno400Com(ARetorno, l);
}

void TVizeBancoSicredi::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto campo = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).trimmed().toString();
    };
    const QString codigo = campo(u"cedente.codigo");
    QString documento = campo(u"cedente.documento");
    // Tested before anything is stored, so a refused file leaves the beneficiary untouched. The
    // comparison is textual: a stored "1234-5" matches "12345" but not "012345". With
    // LeCedenteRetorno on, the file's code is taken over at the end instead.
    if (!boleto.LeCedenteRetorno && codigo != OnlyNumber(c.CodigoCedente))
        throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    boleto.NumeroArquivo = StrToIntDef(Ler(header, u"RetornoHeader400", u"arquivo.numero"), 0);
    boleto.DataArquivo = DataAAAAMMDDSicredi(Ler(header, u"RetornoHeader400", u"arquivo.data").toString());

    c.SetTipoInscricao(pJuridica);
    // Ten leading zeros count as no document, and the stored one stays.
    if (!documento.startsWith(u"0000000000"_s)) {
        if (!ValidarCNPJ(documento)) {
            // A CPF is right-aligned in 14 positions: "00011122233344" becomes "11122233344".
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

// A registered carteira's number loses its digit unless the whole number is asked for.
QStringView TVizeBancoSicredi::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                     const TLeitura400&) {
    const QStringView nosso = Ler(ALinha, u"Retorno400", u"titulo.nosso_numero");
    if (!CarteiraRegistradaSicredi(ATitulo->Carteira()) || VIZeBoleto().LerNossoNumeroCompleto) return nosso;
    // With a maximum of 9, "241000015" becomes "24100001". The title's carteira must be set before
    // this call.
    return nosso.left(fpTamanhoMaximoNossoNum - 1);
}

void TVizeBancoSicredi::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                             const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto campo = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    if (CarteiraRegistradaSicredi(t.Carteira())) {
        const QDate vencimento = DataDDMMYY(campo(u"registrada.vencimento").toString());
        if (vencimento.isValid()) t.SetVencimento(vencimento);
        t.EspecieDoc = EspecieLidaSicredi(campo(u"registrada.especie").trimmed().toString(), t.EspecieDoc);
        t.ValorDespesaCobranca = ValorSicredi400(campo(u"registrada.despesa_cobranca"));
        t.ValorOutrasDespesas = ValorSicredi400(campo(u"registrada.outras_despesas"));
    }
    const QString credito = campo(u"credito.data_aaaammdd").toString();
    // Zeros or blanks leave DataCredito as it was.
    if (StrToInt64Def(credito, 0) != 0) t.DataCredito = DataAAAAMMDDSicredi(credito);

    // This occurrence carries one answer letter instead of motive codes, hence the early return.
    // Any answer but "A", blank included, is described as "D - Desprezado".
    if (StrToIntDef(campo(u"ocorrencia"), 0) == 19) {
        const QString resposta = campo(u"instrucao.resposta").toString();
        t.MotivoRejeicaoComando << resposta;
        t.DescricaoMotivoRejeicaoComando << (resposta == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    const QStringView motivos = campo(u"motivos");
    const int quantos = CarteiraRegistradaSicredi(t.Carteira()) ? 5 : 1;
    for (int i = 0; i < quantos; ++i) {
        const QString motivo = motivos.mid(i * 2, 2).toString();
        // The first pair is kept even when it is "00"; later empty pairs are dropped without
        // ending the loop. A registered "0300170000" yields "03" and "17".
        if (i > 0 && (motivo == u"00" || motivo.trimmed().isEmpty())) continue;
        t.MotivoRejeicaoComando << motivo;
        // Both lists grow together, so equal indexes belong together. OcorrenciaOriginal must
        // already be set, since a code's text depends on the occurrence type.
        t.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
    }
}

// A PIX line before any title has nowhere to go and is skipped.
bool TVizeBancoSicredi::LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) {
    // False means the line was not handled here; true means it was consumed, even when there was
    // nothing to fill.
    if (tipo != u'8') return false;
    TVizeBoletoPIXQRCode* qr = ATitulo ? ATitulo->QrCode() : nullptr;
    if (!qr) return true;
    qr->emv = Ler(ALinha, u"RetornoPix400", u"pix.emv").toString();
    qr->txId = Ler(ALinha, u"RetornoPix400", u"pix.txid").toString();
    qr->url = Ler(ALinha, u"RetornoPix400", u"pix.url").toString();
    return true;
}

} // namespace qelt::collection
