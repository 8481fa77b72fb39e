// CrediSIS CNAB 240: file and lot headers, segments P, Q and R, trailers, and the return
// on the engine's reader.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/credisis/BancoCredisis.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The amount in cents in 13 digits and two zeros, or 15 zeros without an amount.
QString ValorComZeros(double valor) {
    // An amount of 12.34 becomes 0000000001234 followed by 00. Both branches give 15 characters,
    // so the field keeps its width with or without an amount. Segment R sends the fine's
    // percentage through here too: 2 per cent gives 000000000020000.
    return valor > 0 ? CampoValor(valor, 13) + u"00"_s : QString(15, u'0');
}

// The protest code of the title's negativation, or of its protest or negativation date.
QString ProtestoCredisis(const TVizeTitulo& t) {
    // An explicit code on the title wins over its dates. Only when the code settles nothing do the
    // dates decide, the negativation date before the protest date, and a title with neither gets
    // "3", the same as cnNaoProtestar.
    const TVizeCodigoNegativacao n = t.CodigoNegativacao;
    if (n == cnProtestarCorrido) return u"1"_s;
    if (n == cnProtestarUteis) return u"2"_s;
    if (n == cnNaoProtestar) return u"3"_s;
    if (n == cnNaoNegativar) return u"6"_s;
    // Negativation is 5 when counted in working days and 4 otherwise; the protest line below makes
    // the same choice between 2 and 1.
    if (n == cnNegativar || t.DataNegativacao().isValid())
        return t.TipoDiasNegativacao() == diUteis ? u"5"_s : u"4"_s;
    if (t.DataProtesto().isValid()) return t.TipoDiasProtesto() == diUteis ? u"2"_s : u"1"_s;
    return u"3"_s;
}

} // namespace

QString TVizeBancoCredisis::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    // The position in the list numbers the segments: the first title takes 1 to 3, the second 4 to
    // 6. The numbering holds only while each title yields exactly three segments.
    const int k = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    // The converted species is stored back in the title, so the title is changed by the
    // generation, and segment P reads the new value. A species without a conversion is passed as
    // its own fallback.
    t.EspecieDoc = OcorrenciasBradesco::Especie(u"credisis", u"Especies240", t.EspecieDoc, t.EspecieDoc);
    const QString nossoNumero = MontarCampoNossoNumero(ATitulo);
    // Starts each segment with what the three share, the movement code and the sequence number;
    // `n` is the segment's place within the title, from 1 to 3.
    const auto segmento = [&](const char16_t* chave, int n) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", 3 * k + n).Campo(u"movimento", movimento);
        return r;
    };

    // A slip pre-issued by the bank is the beneficiary's to deliver.
    const TVizeResponEmissao quem = c.ResponEmissao;
    // One two-digit value answers both who issues and who distributes the slip. Any issuer not
    // named here, the beneficiary included, gets 22.
    const QString emissao = quem == tbBancoEmite        ? u"11"_s
                            : quem == tbBancoReemite    ? u"41"_s
                            : quem == tbBancoNaoReemite ? u"52"_s
                                                        : u"22"_s;
    const bool juros = t.ValorMoraJuros > 0;
    const bool desconto = t.ValorDesconto > 0;
    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;

    TRegistroCNAB p = segmento(u"SegmentoPCredisis", 1);
    // Without interest the code is 3, the date is left out and the amount is zeros. The discount
    // code is 0 without a discount, 1 for a discount with a valid day and 3 for one without a day.
    // Protest days are counted from the due date, and a protest date on or before it gives 0.
    p.Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.emissao_distribuicao", emissao)
        .Campo(u"agencia_cobradora", c.Agencia())
        .Campo(u"titulo.especie", t.EspecieDoc)
        .Campo(u"juros.codigo", juros ? u"1"_s : u"3"_s)
        .Data(u"juros.data", juros ? t.DataMoraJuros : QDate())
        .Campo(u"juros.valor", ValorComZeros(t.ValorMoraJuros))
        .Campo(u"desconto.codigo", !desconto                  ? u"0"_s
                                   : t.DataDesconto.isValid() ? u"1"_s
                                                              : u"3"_s)
        .Campo(u"desconto.valor", ValorComZeros(t.ValorDesconto))
        .Campo(u"protesto.codigo", ProtestoCredisis(t))
        .Campo(u"protesto.dias", protesto ? vencimento.daysTo(t.DataProtesto()) : 0);

    const QString cep = OnlyNumber(s.CEP);
    TRegistroCNAB q = segmento(u"SegmentoQCredisis", 2);
    // Only a company gets 2; every other kind of person is sent as 1.
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"sacado.cep", cep.left(5))
        .Campo(u"sacado.cep_sufixo", cep.mid(5, 3))
        .Campo(u"titulo.nosso_numero", nossoNumero);

    // The type of the second discount sets its code, and code "0" also suppresses the date. The
    // amount follows its own test, so it depends on the value and not on the type.
    const QString codigoDesconto2 = TipoDescontoToString(t.TipoDesconto2);
    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoRCredisis", 3);
    // A fine is always sent as a percentage under code 2. Without one the code is 1, the date is
    // empty and the value is 15 zeros.
    r.Campo(u"desconto2.codigo", codigoDesconto2)
        .Data(u"desconto2.data", codigoDesconto2 == u"0" ? QDate() : t.DataDesconto2)
        .Campo(u"desconto2.valor", t.ValorDesconto2 > 0 ? CampoValor(t.ValorDesconto2, 15) : QString())
        .Campo(u"multa.codigo", multa ? u"2"_s : u"1"_s)
        .Campo(u"multa.data", multa ? FormatarData(t.DataMulta, u"ddmmyyyy"_s) : QString())
        .Campo(u"multa.valor", ValorComZeros(t.PercentualMulta))
        .Campo(u"mensagem.3", t.Instrucao1)
        .Campo(u"mensagem.4", t.Instrucao2);
    // The order of the lines must match the sequence numbers given above: P, Q, R.
    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

void TVizeBancoCredisis::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    // The base runs first, so that a document number it sets is kept; the nosso número only fills
    // the field when it is still blank.
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->NumeroDocumento.trimmed().isEmpty()) ATitulo->NumeroDocumento = ATitulo->NossoNumero();
}

} // namespace qelt::collection
