// Banco Safra CNAB 240: headers, segments P, Q and R, trailers with the counts and sums of
// each characteristic, and the return's header.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"
#include "collection/banks/safra/BancoSafra.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The species code, or the code itself when already one; anything else is refused.
QString EspecieSafra240(const QString& especie) {
    // A species name is looked up without its surrounding blanks; a null result means the table
    // has no such name.
    if (const char* codigo = TextosDados::TextoDoCodigo(u"safra", u"Especies240", especie.trimmed()))
        return QString::fromLatin1(codigo);
    // A value that is already a code is compared as written, without trimming, and returned
    // unchanged.
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"safra", u"Especies240"))
        if (especie == QLatin1StringView(l[1])) return especie;
    throw qelt::Exception(u"Espécie de documento informada incorretamente!"_s);
}

// pNenhum: no document.
QString InscricaoSafra240(TVizePessoa pessoa) {
    return pessoa == pFisica ? u"1"_s : pessoa == pJuridica ? u"2"_s : pessoa == pOutras ? u"9"_s : u"0"_s;
}

} // namespace

// Returns segment P alone, or P, Q and R for an entry (movement 01). Each segment raises the
// batch's record counter by one: with the counter at 3, an entry gets sequences 4, 5 and 6, and
// another movement gets only 4. The title is changed too, as its first instruction is replaced by
// the protest code written.
QString TVizeBancoSafra::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& avalista = s.SacadoAvalista;

    // An occurrence without a row in the movement table goes as 01 and is therefore treated as an
    // entry, with Q and R.
    const QString movimento =
        TextosDados::CodigoDoTipo(u"safra", u"MovimentoSafra240", t.OcorrenciaOriginal.Tipo, u"01");
    const QString especie = EspecieSafra240(t.EspecieDoc); // refuses before anything changes

    // Simple, linked, pledged and discounted collection are counted apart; the others go as
    // simple and are not counted.
    const QString caracteristica = ContarCobranca240(c.CaracTitulo, t.ValorDocumento())
                                       ? QString(QChar(u"1534"[c.CaracTitulo]))
                                       : u"1"_s;

    // Without interest the code is 3, even if the title has a code of its own. With interest, only
    // the first character of that code counts, and an empty one gives 1. Code 2 also changes how
    // the interest value is formatted further down.
    const bool comJuros = t.ValorMoraJuros > 0;
    const QString codigoJuros = !comJuros                  ? u"3"_s
                                : t.CodigoMora().isEmpty() ? u"1"_s
                                                           : t.CodigoMora().left(1);
    // Without a valid protest date, or with less than one day, the code is 3 and the term 00.
    // Since 3 is not among the codes accepted below, a title generated again after gaining a
    // protest date has it replaced by the code for its kind of days.
    QString prazoProtesto = u"00"_s;
    if (!t.DataProtesto().isValid() || t.DiasDeProtesto() < 1) {
        t.Instrucao1 = u"3"_s;
    } else {
        // A listed code set by the caller is kept; any other becomes 1 for calendar days, 2 for
        // business days or 0.
        static const QStringList kCodigosProtesto = {u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"8"_s, u"9"_s};
        if (!kCodigosProtesto.contains(t.Instrucao1))
            t.Instrucao1 = t.TipoDiasProtesto() == diCorridos ? u"1"_s
                           : t.TipoDiasProtesto() == diUteis  ? u"2"_s
                                                              : u"0"_s;
        prazoProtesto = CampoZ(t.DiasDeProtesto(), 2);
    }
    // Batch version 60 uses columns 61 and 62 for who issues and who distributes the boleto. In
    // other versions, column 61 carries the characteristic code and column 62 is fixed at 2.
    const bool versao60 = fpLayoutVersaoLote == 60;

    TRegistroCNAB p(RegistroDaPasta(u"SegmentoP"), Fontes(ATitulo));
    // An empty document number is replaced by the nosso número. The write-off term is the distance
    // between the two dates whatever their order: due on the 10th and written off on the 25th
    // gives 15.
    p.Campo(u"lote.sequencia", ++fpQtdRegsLote)
        .Campo(u"movimento", movimento)
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"cadastramento", c.TipoCarteira == tctRegistrada ? u"1"_s : u"2"_s)
        .Campo(u"titulo.tipo_documento", c.TipoDocumento == tdoTipo2 ? u"2"_s : u"1"_s)
        .Campo(u"titulo.emissao_boleto",
               versao60 ? (c.ResponEmissao == tbBancoEmite ? u"1"_s : u"2"_s) : caracteristica)
        .Campo(u"titulo.distribuicao", versao60 && c.IdentDistribuicao == tbBancoDistribui ? u"1"_s : u"2"_s)
        .Campo(u"titulo.numero_documento", t.NumeroDocumento.isEmpty() ? t.NossoNumero() : t.NumeroDocumento)
        .Campo(u"agencia_cobradora", c.Agencia())
        .Campo(u"titulo.especie", especie)
        .Campo(u"juros.codigo", codigoJuros)
        .Data(u"juros.data", comJuros ? t.DataMoraJuros : QDate())
        .Campo(u"juros.valor",
               codigoJuros == u"2" ? FormatarValorMoraJuros(15, ATitulo) : CampoValor(t.ValorMoraJuros, 15))
        .Campo(u"desconto.codigo", TipoDescontoToString(t.TipoDesconto))
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"protesto.codigo", t.Instrucao1)
        .Campo(u"protesto.dias", prazoProtesto)
        .Campo(u"baixa.codigo", t.Instrucao2.trimmed())
        .Campo(u"baixa.dias", t.DataBaixa.isValid() ? qAbs(t.DataBaixa.daysTo(t.Vencimento())) : 0);
    QString texto = p.Texto();
    if (movimento != u"01") return texto;

    const QString cep = OnlyNumber(s.CEP);
    TRegistroCNAB q(RegistroDaPasta(u"SegmentoQ"), Fontes(ATitulo));
    q.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"sacado.tipo_inscricao", InscricaoSafra240(s.Pessoa));
    Comum::CamposSacado(q, s, cep);
    // A guarantor without a document goes as 0, whatever kind of person it is set to.
    q.Campo(u"avalista.tipo_inscricao",
            avalista.CNPJCPF.trimmed().isEmpty() ? u"0"_s : InscricaoSafra240(avalista.Pessoa))
        .Campo(u"banco_correspondente", fpNumero)
        .Campo(u"titulo.nosso_numero", t.NossoNumero());

    // One test drives code, date and value, so a title without a fine gets 0, no date and zero.
    // With a fixed fine, PercentualMulta holds the amount itself and goes out under code 1.
    const bool comMulta = t.PercentualMulta > 0;
    TRegistroCNAB r(RegistroDaPasta(u"SegmentoR"), Fontes(ATitulo));
    // Missing messages are read as empty strings, so a title with one message or none still yields
    // a full field.
    r.Campo(u"lote.sequencia", ++fpQtdRegsLote)
        .Campo(u"multa.codigo", comMulta ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
        .Data(u"multa.data", comMulta ? t.DataMulta : QDate())
        .Valor(u"multa.valor", comMulta ? t.PercentualMulta : 0.0)
        .Campo(u"mensagens", Juntos(CampoA(t.Mensagem.value(0), 40), CampoA(t.Mensagem.value(1), 40)));
    return texto + u"\r\n"_s + Linhas({q.Texto(), r.Texto()});
}

} // namespace qelt::collection
