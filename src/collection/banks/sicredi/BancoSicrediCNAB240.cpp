// Sicredi CNAB 240 remittance: one lot of P, Q, R and, with a PIX key, Y-04 per title.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"

#include "collection/banks/sicredi/BancoSicredi.h"
#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The caller supplies the code for other kinds of person: "9" for the beneficiary and the payer,
// "0" for the guarantor, who may be absent.
QString PessoaSicredi240(TVizePessoa pessoa, const QString& outra) {
    return pessoa == pFisica ? u"1"_s : (pessoa == pJuridica ? u"2"_s : outra);
}

// By the order of the issuers; the pre-issued kind is written as the co-operative's issue.
QString EmissaoSicredi240(TVizeResponEmissao emissao) {
    // Indexed by the enum's value, so the order here must follow the enum from tbCliEmite to
    // tbBancoNaoReemite. The range test guards the index, and a value outside it is written as
    // "11".
    static const char16_t* const kCodigos[] = {u"22", u"11", u"41", u"52"};
    return QString::fromUtf16(emissao >= tbCliEmite && emissao <= tbBancoNaoReemite ? kCodigos[emissao]
                                                                                    : u"11");
}

} // namespace

// Opens both the file and its single lot, so it must run before the titles: the count reset here
// is the one GerarRegistroTransacao240 adds to.
QString TVizeBancoSicredi::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    fpQtdRegsLote = 0; // the base trailer counts the lot's records
    // The clock is read once, so the file and lot headers can't show different dates around
    // midnight.
    const QDateTime agora = AgoraBoleto();
    const QString inscricao = PessoaSicredi240(c.TipoInscricao(), u"9"_s);
    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivo240"), Fontes());
    arquivo.Campo(u"cedente.tipo_inscricao", inscricao)
        .Campo(u"conta.dv", c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito)
        .Data(u"arquivo.data", agora.date())
        .Campo(u"arquivo.hora", agora.time().toString(u"HHmmss"_s))
        .Campo(u"remessa.numero", NumeroRemessa)
        .Campo(u"arquivo.versao", fpLayoutVersaoArquivo);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLote240"), Fontes());
    lote.Campo(u"lote.versao", fpLayoutVersaoLote)
        .Campo(u"cedente.tipo_inscricao", inscricao)
        .Campo(u"remessa.numero", NumeroRemessa)
        .Data(u"arquivo.data", agora.date());
    return (Linhas({arquivo.Texto(), lote.Texto()})).toUpper();
}

QString TVizeBancoSicredi::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    // The key belongs to the beneficiary and not to the title, so each title of the lot has the
    // same number of records, which the sequence below relies on.
    const bool pix = !c.PIX.Chave.isEmpty();
    const int porTitulo = pix ? 4 : 3;
    fpQtdRegsLote += porTitulo;
    // The sequence comes from the title's place in the list, not from a running counter. The third
    // title (index 2) has base 6 and records 7 to 9, or with a PIX key base 8 and records 9 to 12.
    const qint64 base = qint64(VIZeBoleto().ListadeBoletos().IndexOf(ATitulo)) * porTitulo;
    const QString movimento =
        TextosDados::CodigoDoTipo(u"sicredi", u"MovimentoSicredi240", t.OcorrenciaOriginal.Tipo, u"01");

    // Code "3" with zero days stands when neither condition below holds. A protest date after the
    // due date is tested first and so wins over negativação, which needs at least three days: for
    // a due date of 10 March, the 12th is too early and the 13th gives code "8" with 3 days.
    QString codigoProtesto = u"3"_s;
    qint64 diasProtesto = 0;
    const QDate vencimento = t.Vencimento();
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        codigoProtesto = u"1"_s;
        diasProtesto = vencimento.daysTo(t.DataProtesto());
    } else if (t.DataNegativacao().isValid() && vencimento.isValid() &&
               t.DataNegativacao() >= vencimento.addDays(3)) {
        codigoProtesto = u"8"_s;
        diasProtesto = vencimento.daysTo(t.DataNegativacao());
    }
    // Comes after the dates are examined because these two movements override the code; the days
    // already counted are kept.
    if (movimento == u"75" || movimento == u"76") codigoProtesto = u"9"_s;

    // Null when the table doesn't know the kind of document; it is then written as "99".
    const char* especie = TextosDados::TextoDoCodigo(u"sicredi", u"Especies240", t.EspecieDoc);
    TRegistroCNAB p(RegistroDaPasta(u"SegmentoP"), Fontes(ATitulo));
    // Amounts are sent without a decimal point, so the interest is multiplied by 100 and rounded:
    // 1.50 becomes 150. The days are clamped to 99 because the field has two digits, so 120 days
    // are written as "99" and don't spill into the next field.
    p.Campo(u"lote.sequencia", base + 1)
        .Campo(u"movimento", movimento)
        .Campo(u"titulo.nosso_numero", OnlyNumber(MontarCampoNossoNumero(ATitulo)))
        .Campo(u"titulo.tipo_documento", TipoDocumentoCedenteRemessa())
        .Campo(u"titulo.emissao_distribuicao", EmissaoSicredi240(c.ResponEmissao))
        .Campo(u"titulo.especie", especie ? QString::fromLatin1(especie) : u"99"_s)
        .Campo(u"juros.codigo", CodigoMoraRemessa(ATitulo))
        .Data(u"juros.data", t.DataMoraJuros)
        .Campo(u"juros.valor", RoundHalfEven(t.ValorMoraJuros * 100))
        .Campo(u"desconto.codigo", TipoDescontoToString(t.TipoDesconto))
        .Campo(u"desconto.data", DefineDataDesconto(ATitulo, u"ddmmyyyy"_s))
        .Campo(u"protesto.codigo", codigoProtesto)
        .Campo(u"protesto.dias", CampoZ(std::clamp<qint64>(diasProtesto, 0, 99), 2));

    QString endereco = s.Logradouro;
    if (!s.Numero.isEmpty()) endereco += u", "_s + s.Numero;
    // Padded to eight digits before the split, so a lost leading zero doesn't shift the parts:
    // "1310100" becomes "01310" and "100".
    const QString cep = PadLeft(OnlyNumber(s.CEP), 8, u'0');
    // An empty document stays empty instead of turning into fifteen zeros, which leaves the
    // filling of the field to the record.
    auto documento = [](const QString& d) {
        return d.isEmpty() ? QString() : PadLeft(OnlyNumber(d), 15, u'0');
    };
    TRegistroCNAB q(RegistroDaPasta(u"SegmentoQ"), Fontes(ATitulo));
    q.Campo(u"lote.sequencia", base + 2)
        .Campo(u"movimento", movimento)
        .Campo(u"sacado.tipo_inscricao", PessoaSicredi240(s.Pessoa, u"9"_s))
        .Campo(u"sacado.documento", documento(s.CNPJCPF))
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco", endereco.trimmed())
        .Campo(u"sacado.bairro", TextoSemAcento(s.Bairro))
        .Campo(u"sacado.cep", cep.left(5))
        .Campo(u"sacado.cep_sufixo", cep.right(3))
        .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade))
        .Campo(u"avalista.tipo_inscricao", PessoaSicredi240(av.Pessoa, u"0"_s))
        .Campo(u"avalista.documento", documento(av.CNPJCPF))
        .Campo(u"avalista.nome", TextoSemAcento(av.NomeAvalista));

    // A discount of zero drops its date, so a date left in the title isn't sent without a value.
    auto dataDesconto = [](double valor, const QDate& data) { return valor == 0 ? QDate() : data; };
    TRegistroCNAB r(RegistroDaPasta(u"SegmentoR"), Fontes(ATitulo));
    // The fine is a percentage with two implied decimals, so 2% is written as 200; zero or a
    // negative value is written as 0.
    r.Campo(u"lote.sequencia", base + 3)
        .Campo(u"movimento", movimento)
        .Campo(u"desconto2.codigo", TipoDescontoToString(t.TipoDesconto2))
        .Data(u"desconto2.data", dataDesconto(t.ValorDesconto2, t.DataDesconto2))
        .Valor(u"desconto2.valor", t.ValorDesconto2)
        .Campo(u"desconto3.codigo", TipoDescontoToString(t.TipoDesconto3))
        .Data(u"desconto3.data", dataDesconto(t.ValorDesconto3, t.DataDesconto3))
        .Valor(u"desconto3.valor", t.ValorDesconto3)
        .Data(u"multa.data", t.DataMulta)
        .Campo(u"multa.valor", t.PercentualMulta > 0 ? RoundHalfEven(t.PercentualMulta * 100) : 0);

    QString texto = Linhas({p.Texto(), q.Texto(), r.Texto()});
    if (!pix) return texto.toUpper();
    // The key and the transaction id keep their case, so nothing is upper-cased.
    TRegistroCNAB y(RegistroDaPasta(u"SegmentoY04"), Fontes(ATitulo));
    // Fourth record of the title, matching the 4 in porTitulo. A title without a QR code still
    // gets the record, with an empty transaction id.
    y.Campo(u"lote.sequencia", base + 4)
        .Campo(u"pix.chave", c.PIX.Chave)
        .Campo(u"pix.txid", t.QrCode() ? t.QrCode()->txId : QString());
    // The line break goes between the records and none follows the last one.
    return texto + u"\r\n"_s + y.Texto();
}

} // namespace qelt::collection
