/*
 * Turns one title into its Sicredi remittance lines, in the CNAB 240 layout as a returned text and
 * in the CNAB 400 layout as records appended to a shared list. Both start from the beneficiary and
 * the title, work out the coded values first, and then set them by field name on record
 * descriptions fetched by key. A PIX key on the beneficiary adds one more record in either layout.
 * The 240 path numbers its lines from the title's position in the list and adds to the batch's
 * line count, while the 400 path numbers them from the length of the output, so its records must
 * be appended in file order.
 */
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"
#include "collection/banks/sicredi/BancoSicredi.h"

#include <algorithm>
#include <utility>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The caller supplies the code for a person who is neither kind: the payer falls back to "9" and
// the guarantor to "0".
QString PessoaSicredi240(TVizePessoa pessoa, const QString& outra) {
    return pessoa == pFisica ? u"1"_s : (pessoa == pJuridica ? u"2"_s : outra);
}

// By the order of the issuers; the pre-issued kind is written as the co-operative's issue.
QString EmissaoSicredi240(TVizeResponEmissao emissao) {
    // The enumerator's value is the index into the table, so reordering the issuers means
    // reordering these codes. A value outside the tested range takes "11" and never reaches the
    // array.
    static const char16_t* const kCodigos[] = {u"22", u"11", u"41", u"52"};
    return QString::fromUtf16(emissao >= tbCliEmite && emissao <= tbBancoNaoReemite ? kCodigos[emissao]
                                                                                    : u"11");
}

// Two-digit fields (days, instalments) hold at most 99.
QString DoisDigitosSicredi(qint64 valor) {
    // The clamp keeps the field two digits wide: 45 stays 45, 130 becomes 99 and a negative count
    // becomes 0.
    return CampoZ(std::clamp<qint64>(valor, 0, 99), 2);
}

// "06" and the days when the date is at least three days after the due date.
std::pair<QString, QString> InstrucaoDiasSicredi(const QDate& vencimento, const QDate& data) {
    // The third day itself counts: due on 10 May, a date of 13 May gives "06" and "03", and 12 May
    // gives "00" and "00".
    if (data.isValid() && vencimento.isValid() && data >= vencimento.addDays(3))
        return {u"06"_s, DoisDigitosSicredi(vencimento.daysTo(data))};
    return {u"00"_s, u"00"_s};
}

// Empty parts are not dropped, so their commas remain and each part keeps its place in the
// address.
QString JuntarSicredi(const QStringList& partes) {
    return TextoSemAcento(partes.join(u','));
}

} // namespace

// Returns segments P, Q and R, followed by Y04 when the beneficiary has a PIX key. Each call also
// adds its lines to the batch count, so calling it twice for one title counts that title twice.
QString TVizeBancoSicredi::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    const bool pix = !c.PIX.Chave.isEmpty();
    // This must equal the number of segments written below, because both the batch count and the
    // line numbers are derived from it.
    const int porTitulo = pix ? 4 : 3;
    fpQtdRegsLote += porTitulo;
    // The number comes from the title's place in the list, not from a running counter. With PIX
    // the third title has index 2, so base is 8 and its segments are 9 to 12; without PIX base is
    // 6 and they are 7 to 9. This holds because every title in the batch takes the same number of
    // lines.
    const qint64 base = qint64(VIZeBoleto().ListadeBoletos().IndexOf(ATitulo)) * porTitulo;
    const QString movimento =
        TextosDados::CodigoDoTipo(u"sicredi", u"MovimentoSicredi240", t.OcorrenciaOriginal.Tipo, u"01");

    QString codigoProtesto = u"3"_s;
    qint64 diasProtesto = 0;
    const QDate vencimento = t.Vencimento();
    // Protest goes first and needs only a date after the due date; the negative listing is looked
    // at when protest does not apply, and needs three days. Due on 10 May, a protest on 11 May
    // gives code "1" and 1 day, while a listing on 13 May gives "8" and 3 days. With neither, the
    // code stays "3" with 0 days.
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        codigoProtesto = u"1"_s;
        diasProtesto = vencimento.daysTo(t.DataProtesto());
    } else if (t.DataNegativacao().isValid() && vencimento.isValid() &&
               t.DataNegativacao() >= vencimento.addDays(3)) {
        codigoProtesto = u"8"_s;
        diasProtesto = vencimento.daysTo(t.DataNegativacao());
    }
    // These two movements replace whatever code was chosen above, so the test has to come after
    // the dates are examined.
    if (movimento == u"75" || movimento == u"76") codigoProtesto = u"9"_s;

    // A kind missing from the table comes back as null and is sent as "99".
    const char* especie = TextosDados::TextoDoCodigo(u"sicredi", u"Especies240", t.EspecieDoc);
    TRegistroCNAB p(RegistroDaPasta(u"SegmentoP"), Fontes(ATitulo));
    // The interest goes out as it stands in the title, in hundredths, so 1.25 becomes 125; it is
    // not brought down to a daily figure as in the 400 detail, and its code tells which kind it
    // is.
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
        .Campo(u"protesto.dias", DoisDigitosSicredi(diasProtesto));

    QString endereco = s.Logradouro;
    // The separator is added only with a number, so an address without one does not end in a
    // comma.
    if (!s.Numero.isEmpty()) endereco += u", "_s + s.Numero;
    // Padding to eight digits comes before the split, so that the two parts never overlap:
    // "1234567" becomes "01234567" and is sent as "01234" and "567".
    const QString cep = PadLeft(OnlyNumber(s.CEP), 8, u'0');
    // Zeros fill the document up to 15 digits, four of them for a CPF, but an empty document stays
    // empty so that it does not look like a number made of zeros.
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

    // A discount of zero drops its date, so a date left over in the title is not sent without an
    // amount.
    auto dataDesconto = [](double valor, const QDate& data) { return valor == 0 ? QDate() : data; };
    TRegistroCNAB r(RegistroDaPasta(u"SegmentoR"), Fontes(ATitulo));
    // The fine is sent as a percentage in hundredths, 2% as 200, and anything not above zero is
    // sent as 0.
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
    // Without PIX the text ends here with the three lines already counted, and the whole of it can
    // be upper-cased.
    if (!pix) return texto.toUpper();
    // The key and the transaction id keep their case, so nothing is upper-cased.
    TRegistroCNAB y(RegistroDaPasta(u"SegmentoY04"), Fontes(ATitulo));
    // Fourth line of the title, which is why porTitulo is 4 when there is a key.
    y.Campo(u"lote.sequencia", base + 4)
        .Campo(u"pix.chave", c.PIX.Chave)
        .Campo(u"pix.txid", t.QrCode() ? t.QrCode()->txId : QString());
    return texto + u"\r\n"_s + y.Texto();
}

// Works out the values shared by several records, appends the detail, and then appends each
// optional record whose condition holds. Fields are set by name, so their order within a record
// does not matter, but the order of the appends does.
void TVizeBancoSicredi::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    // Numbering and appending happen together, so a record always gets the place it ends up in:
    // with one line in the list it becomes number 2. Every record of the title has to go through
    // here to keep the sequence unbroken.
    auto anexar = [&aRemessa](TRegistroCNAB& r) {
        aRemessa.append(r.Campo(u"registro.sequencia", qint64(aRemessa.size() + 1)).TextoMaiusculo());
    };

    const QString nosso = OnlyNumber(MontarCampoNossoNumero(ATitulo));
    // The document number stands in when the title has no number of its own, and the same choice
    // is reused in the optional records so that they match the detail.
    const QString seuNumero = t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero;
    bool modalidadeOk = false;
    const int modalidade = c.Modalidade.trimmed().toInt(&modalidadeOk);
    // Only a valid number other than 1 makes the title unregistered; blank or non-numeric text is
    // taken as registered.
    const bool registrada = !modalidadeOk || modalidade == 1;
    const QString comando =
        TextosDados::CodigoDoTipo(u"sicredi", u"ComandoSicredi400", t.OcorrenciaOriginal.Tipo, u"01");
    const bool carne = t.TipoImpressao == tipCarne;
    const bool pix = !c.PIX.Chave.isEmpty();

    QString codigoMora = t.CodigoMora();
    if (codigoMora.isEmpty()) {
        codigoMora =
            (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjTaxaDiaria) ? u"B"_s : u"A"_s;
        // The default is written back to the title, so code that runs later sees "A" or "B"
        // instead of an empty code.
        t.SetCodigoMora(codigoMora);
    }
    double jurosDia = t.ValorMoraJuros;
    // The record wants a daily amount: 6.00 a month is sent as 0.20, that is 20 in hundredths.
    // Exemption sends zero even if a value is still filled in.
    if (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal)
        jurosDia = t.ValorMoraJuros / 30;
    else if (t.CodigoMoraJuros == cjIsento)
        jurosDia = 0;
    double multa = t.PercentualMulta;
    // A fixed amount becomes a percentage, so 4.00 on 160.00 gives 2.5 and is sent as 250. The
    // test for a positive document value prevents a division by zero.
    if (t.MultaValorFixo) multa = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;

    const auto [instrucaoProtesto, diasProtesto] = InstrucaoDiasSicredi(t.Vencimento(), t.DataProtesto());
    const auto [instrucaoNegativacao, diasNegativacao] =
        InstrucaoDiasSicredi(t.Vencimento(), t.DataNegativacao());

    // The result is null for a kind the table lacks, so it must be tested before the text is
    // built; the fallback is "A".
    const char* especie = TextosDados::TextoDoCodigo(u"sicredi", u"Especies400", t.EspecieDoc.trimmed());
    // The unregistered detail (C) has no instruction, acceptance, protest or guarantor fields.
    TRegistroCNAB registro(RegistroDaPasta(registrada ? u"DetalheA400" : u"DetalheC400"), Fontes(ATitulo));
    if (registrada) {
        // The field for what was changed is filled only for command "31"; any other command sends
        // a blank.
        registro.Campo(u"instrucao.data", DataCNABCurta(AgoraBoleto().date(), u"yyyymmdd"_s))
            .Campo(u"campo_alterado", comando == u"31" ? CompOcorrenciaOutrosDadosToCodigo(
                                                             t.OcorrenciaOriginal.ComplementoOutrosDados)
                                                       : u" "_s)
            .Campo(u"titulo.emissao_distribuicao",
                   (c.ResponEmissao == tbCliEmite && t.CarteiraEnvio == tceCedente) ? u"B"_s : u"A"_s)
            .Campo(u"titulo.aceite", t.Aceite == atSim ? u"S"_s : u"N"_s)
            .Campo(u"protesto.codigo", instrucaoProtesto)
            .Campo(u"protesto.dias", diasProtesto)
            .Campo(u"negativacao.codigo", instrucaoNegativacao)
            .Campo(u"negativacao.dias", diasNegativacao)
            .Campo(u"avalista.documento",
                   av.CNPJCPF.isEmpty() ? QString() : PadLeft(OnlyNumber(av.CNPJCPF), 14, u'0'))
            .Campo(u"avalista.nome", TextoSemAcento(s.Avalista()))
            .Campo(u"sacado.endereco", JuntarSicredi({s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF}));
    } else {
        // The address leaves out city and state here, and the city goes to its own field.
        registro.Campo(u"sacado.endereco", JuntarSicredi({s.Logradouro, s.Numero, s.Bairro}))
            .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade));
    }
    // These fields are common to both details. The instalment fields stay blank unless the title
    // is printed as a booklet and the numbers are positive.
    registro.Campo(u"impressao.tipo", carne ? u"B"_s : u"A"_s)
        .Campo(u"pix", pix ? u"H"_s : u" "_s)
        .Campo(u"desconto.codigo", TipoDescontoToString(t.TipoDesconto))
        .Campo(u"juros.codigo", codigoMora.trimmed())
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"postagem", t.CarteiraEnvio == tceBanco ? u"S"_s : u"N"_s)
        .Campo(u"titulo.parcela", carne && t.Parcela() > 0 ? DoisDigitosSicredi(t.Parcela()) : u"  "_s)
        .Campo(u"titulo.parcelas",
               carne && t.TotalParcelas() > 0 ? DoisDigitosSicredi(t.TotalParcelas()) : u"  "_s)
        .Valor(u"desconto.antecipacao_dia", t.ValorDescontoAntDia)
        .Campo(u"multa.valor", RoundHalfEven(multa * 100))
        .Campo(u"movimento", comando)
        .Campo(u"titulo.seu_numero", seuNumero)
        .Campo(u"titulo.especie", especie ? QString::fromLatin1(especie) : u"A"_s)
        .Campo(u"juros.valor", RoundHalfEven(jurosDia * 100))
        .Campo(u"desconto.data", Comum::DataDesde2000(t.DataDesconto))
        .Campo(u"sacado.tipo_inscricao", OnlyNumber(s.CNPJCPF).size() > 11 ? u"2"_s : u"1"_s)
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado));
    anexar(registro);

    // The optional records name the title by both its numbers and end with their place.
    auto opcional = [&](QStringView chave) {
        // Each call starts a fresh record, so nothing set for one optional record carries over to
        // the next.
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"titulo.nosso_numero", nosso).Campo(u"titulo.seu_numero", seuNumero);
        return r;
    };
    // A write-off request is sent without its message, even if the title has one.
    if (!t.Mensagem.isEmpty() && t.OcorrenciaOriginal.Tipo != toRemessaBaixar) {
        TRegistroCNAB mensagem = opcional(u"Mensagem400");
        // value(i) gives an empty text past the end of the list, so a short message needs no
        // check.
        for (int i = 0; i < 4; ++i)
            mensagem.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
        anexar(mensagem);
    }

    const QStringList informativo = t.Informativo.mid(0, 8);
    // The second condition stops an empty second record: with four lines bloco 1 fails on 4 < 4,
    // with five it passes.
    for (int bloco = 0; bloco < 2 && bloco * 4 < informativo.size(); ++bloco) {
        TRegistroCNAB registro5(RegistroDaPasta(u"Informativo400"), Fontes(ATitulo));
        // An unregistered title is referred to by its bank number padded to ten digits, and only
        // its first block is marked "C"; everything else is "A".
        registro5.Campo(u"titulo.referencia", registrada ? seuNumero : PadLeft(nosso, 10, u'0'))
            .Campo(u"cobranca.tipo", bloco == 0 && !registrada ? u"C"_s : u"A"_s);
        // The printed number starts at 1 and the list at 0, hence the minus one: in the second
        // block i = 1 writes number 05 with the text at index 4.
        for (int i = 1; i <= 4; ++i)
            registro5.Campo(u"linha."_s + QString::number(i), CampoZ(bloco * 4 + i, 2))
                .Campo(u"texto."_s + QString::number(i), informativo.value(bloco * 4 + i - 1));
        anexar(registro5);
    }

    // A guarantor with any of these six fields blank gets no record of its own, though the
    // registered detail still carries the name and document.
    const bool avalistaCompleto = !av.NomeAvalista.trimmed().isEmpty() && !av.CNPJCPF.trimmed().isEmpty() &&
                                  !av.Logradouro.trimmed().isEmpty() && !av.CEP.trimmed().isEmpty() &&
                                  !av.UF.trimmed().isEmpty() && !av.Cidade.trimmed().isEmpty();
    if (avalistaCompleto) {
        TRegistroCNAB registro6 = opcional(u"Avalista400");
        registro6.Campo(u"avalista.nome", TextoSemAcento(av.NomeAvalista))
            .Campo(u"avalista.endereco", JuntarSicredi({av.Logradouro, av.Numero, av.Bairro, av.Complemento}))
            .Campo(u"avalista.cidade", TextoSemAcento(av.Cidade));
        anexar(registro6);
    }

    // Both a positive amount and a valid date are required, so a half-filled second discount sends
    // nothing.
    if (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid()) {
        TRegistroCNAB registro7 = opcional(u"Desconto400");
        registro7.Campo(u"desconto2.data", Comum::DataDesde2000(t.DataDesconto2))
            .Valor(u"desconto2.valor", t.ValorDesconto2);
        anexar(registro7);
    }

    if (pix) {
        TRegistroCNAB registro8 = opcional(u"Pix400");
        // The record follows the beneficiary's key, so a title without a QR code sends it with an
        // empty transaction id.
        anexar(registro8.Campo(u"pix.txid", t.QrCode() ? t.QrCode()->txId : QString()));
    }
}

} // namespace qelt::collection
