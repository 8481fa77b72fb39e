// Banrisul CNAB 240: file and lot headers, segments P, Q and R, the trailer pass that
// numbers every segment of the lot.
#include "collection/TextosDados.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Builds a CNAB 240 remittance in steps that must run in order: the header opens it, one call per
// title adds segments P, Q and, when there is a fine, R, and the trailer closes it. Each step
// returns one string that may hold several records, and the trailer relies on that grouping: the
// two headers are the first list item and each title is one more. FiQtdSegmentoR carries the
// number of R segments from the titles to the trailer. Record layouts are looked up by name, and
// LayoutNovo chooses between two sets of field values.
QString TVizeBanrisul::GerarRegistroHeader240(int NumeroRemessa) {
    FiQtdSegmentoR = 0; // a remittance left half-built must not count in the next one
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const bool novo = LayoutNovo();
    const QString inscricao =
        c.TipoInscricao() == pFisica ? u"1"_s : (c.TipoInscricao() == pJuridica ? u"2"_s : u"9"_s);
    const QString convenio = OnlyNumber(c.Convenio);

    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivoBanrisul240"), Fontes());
    arquivo.Campo(u"cedente.tipo_inscricao", inscricao)
        .Campo(u"cedente.convenio", convenio)
        .Campo(u"banco.nome", fpNome.toUpper())
        .Campo(u"arquivo.data", agora.toString(u"ddMMyyyy"_s))
        .Campo(u"arquivo.hora", agora.toString(u"HHmmss"_s))
        .Campo(u"remessa.numero", NumeroRemessa)
        .Campo(u"arquivo.versao", fpLayoutVersaoArquivo);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLoteBanrisul240"), Fontes());
    // The old layout takes zeros in the filler and the credit date where the new one takes blanks,
    // and only the old one cuts the name to 30 characters here.
    lote.Campo(u"preenchimento", novo ? u"  "_s : u"00"_s)
        .Campo(u"lote.versao", fpLayoutVersaoLote)
        .Campo(u"cedente.tipo_inscricao", inscricao)
        .Campo(u"cedente.convenio", convenio)
        .Campo(u"cedente.nome", novo ? c.Nome : PadLeft(c.Nome.left(30), 30))
        .Campo(u"remessa.numero", NumeroRemessa)
        .Data(u"arquivo.data", agora.date())
        .Campo(u"credito.data", novo ? CampoB(8) : u"00000000"_s);
    return Linhas({arquivo.Texto(), lote.Texto()});
}

// Changes the title as well as reading it: a blank Instrucao2 becomes "1" when the write-off date
// is after the due date and a space otherwise, while a value other than 0, 1 or 2 throws. Each
// call for a title with a fine also raises FiQtdSegmentoR, so the returned text has to enter the
// remittance exactly once.
QString TVizeBanrisul::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QDate vencimento = t.Vencimento();
    const bool novo = LayoutNovo();

    // One code digit and two day digits: a protest date 5 days from the due date gives "05" and so
    // "105". No date, or the due date itself, leaves "000".
    QString protesto = u"000"_s;
    if (t.DataProtesto().isValid()) {
        const QString dias =
            PadLeft(QString::number(qAbs(vencimento.daysTo(t.DataProtesto()))), 2, u'0').left(2);
        if (dias != u"00") protesto = u"1"_s + dias;
    }
    // Comes after the date test so that, in the new layout, a title marked as not to be protested
    // gets "300" even if it has a protest date.
    if (novo && t.CodigoNegativacao == cnNaoProtestar) protesto = u"300"_s;

    // A blank code (the one this writer leaves) counts as none, so a title can be written again.
    if (const QString baixa = t.Instrucao2.trimmed(); baixa.isEmpty())
        t.Instrucao2 = (t.DataBaixa.isValid() && t.DataBaixa > vencimento) ? u"1"_s : u" "_s;
    else if (baixa != u"0" && baixa != u"1" && baixa != u"2")
        throw qelt::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);

    // The old layout has interest from its date on; the new one by the title's code, 1 or 2.
    const int codigoMora = StrToIntDef(t.CodigoMora().trimmed(), 0);
    // The new layout needs a positive amount and a title that is not discounted; the old one looks
    // at the date alone, so a zero amount with a valid date still counts as interest.
    const bool juros =
        novo ? c.CaracTitulo != tcDescontada && t.ValorMoraJuros > 0 && (codigoMora == 1 || codigoMora == 2)
             : t.DataMoraJuros.isValid();
    // The limit applies to code 2 alone; an amount under code 1 may be higher.
    if (novo && juros && codigoMora == 2 && t.ValorMoraJuros > 99.99)
        throw qelt::Exception(u"Percentual ValorMoraJuros não pode ser maior que 99,99% !"_s);
    // "No interest" is 3 in the new layout and 0 in the old one, which ignores the title's own
    // code and writes 1 when there is interest.
    const QString codigoJuros =
        juros ? (novo ? QString::number(codigoMora) : u"1"_s) : (novo ? u"3"_s : u"0"_s);

    const bool desconto = t.ValorDesconto > 0;
    // Simple, linked, pledged and discounted are 1 to 4; any other goes as simple.
    const int carteira = c.CaracTitulo <= tcDescontada ? c.CaracTitulo + 1 : 1;
    // Only the new layout tells the portfolios apart here: linked and pledged titles pass an empty
    // string.
    const QString contrato = !novo                           ? u"0"_s
                             : c.CaracTitulo == tcSimples    ? u"805076"_s
                             : c.CaracTitulo == tcDescontada ? u"603015"_s
                                                             : QString();
    const QString comando =
        TextosDados::CodigoDoTipo(u"banrisul", u"ComandoBanrisul240", t.OcorrenciaOriginal.Tipo, u"01");

    // A discount has code 1 with a date, 3 without one, and 0 means none. Interest goes in
    // hundredths, so 1.50 becomes 150, and an empty SeuNumero is replaced by the document number.
    TRegistroCNAB p(RegistroDaPasta(u"SegmentoPBanrisul"), Fontes(ATitulo));
    p.Campo(u"movimento", comando)
        .Campo(u"titulo.nosso_numero", OnlyNumber(MontarCampoNossoNumero(ATitulo)))
        .Campo(u"titulo.carteira", carteira)
        .Campo(u"titulo.tipo_documento", novo ? u"1"_s : u"0"_s)
        .Campo(u"boleto.emissao", c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s)
        .Campo(u"boleto.distribuicao",
               novo ? (c.IdentDistribuicao == tbClienteDistribui ? u"2"_s : u"1"_s) : u"0"_s)
        .Data(u"titulo.emissao", t.DataProcessamento.date())
        .Campo(u"juros.codigo", codigoJuros)
        .Data(u"juros.data", juros ? t.DataMoraJuros : QDate())
        .Campo(u"juros.valor", juros ? RoundHalfEven(t.ValorMoraJuros * 100) : qint64(0))
        .Campo(u"desconto.codigo", desconto ? (t.DataDesconto.isValid() ? u"1"_s : u"3"_s) : u"0"_s)
        .Data(u"desconto.data", desconto ? t.DataDesconto : QDate())
        .Campo(u"desconto.valor", desconto ? CampoValor(t.ValorDesconto, 15) : QString())
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"protesto", protesto)
        .Campo(u"baixa.codigo", t.Instrucao2.trimmed())
        .Campo(u"baixa.dias",
               t.DataBaixa.isValid() ? CampoZ(qAbs(vencimento.daysTo(t.DataBaixa)), 3) : CampoB(3))
        .Campo(u"contrato", contrato)
        .Campo(u"final", novo ? u"1"_s : u" "_s);

    // Payers that are neither a person nor a company get a blank kind.
    const QString tipoSacado = s.Pessoa == pFisica ? u"1"_s : s.Pessoa == pJuridica ? u"2"_s : u" "_s;
    TRegistroCNAB q(RegistroDaPasta(u"SegmentoQBanrisul"), Fontes(ATitulo));
    q.Campo(u"movimento", comando)
        .Campo(u"sacado.tipo_inscricao", tipoSacado)
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento);

    QString texto = Linhas({p.Texto(), q.Texto()});
    if (t.PercentualMulta > 0) {
        // PercentualMulta holds an amount when MultaValorFixo is set, and 12.34 becomes 1234. A
        // percentage is rounded to one decimal first: 2.27 gives 23 and then 230.
        const qint64 multa =
            t.MultaValorFixo ? qRound64(t.PercentualMulta * 100) : qRound64(t.PercentualMulta * 10) * 10;
        // Both variants fill 61 positions (20+16+1+12+3+9 and 28+33), so a change to one part must
        // be made up in another.
        const QString final =
            novo ? CampoB(20) + QString(16, u'0') + u' ' + QString(12, u'0') + u"  0"_s + CampoB(9)
                 : QString(28, u'0') + CampoB(33);
        TRegistroCNAB r(RegistroDaPasta(u"SegmentoRBanrisul"), Fontes(ATitulo));
        r.Campo(u"movimento", comando)
            .Campo(u"multa.codigo", t.MultaValorFixo ? u"1"_s : u"2"_s)
            .Data(u"multa.data", t.DataMulta)
            .Campo(u"multa.valor", multa)
            .Campo(u"final", final);
        texto += u"\r\n"_s + r.Texto();
        ++FiQtdSegmentoR;
    }
    return texto;
}

// Edits the list in place and returns the two trailers without appending them. The list must
// already hold the header item and the titles, and nothing else, or the counts below go wrong.
QString TVizeBanrisul::GerarRegistroTrailler240(QStringList& ARemessa) {
    // The segments' own fields, where they were written.
    const TDescricaoRegistro& segmentoP = RegistroDaPasta(u"SegmentoPBanrisul");
    // Positions are 1-based, hence the "- 1" below. The P layout has to define these three fields,
    // and its sequence columns are used for the Q and R records too.
    const TCampoCNAB& segmento = *segmentoP.Campo(u"segmento");
    const TCampoCNAB& valor = *segmentoP.Campo(u"titulo.valor");
    const TCampoCNAB& numero = *segmentoP.Campo(u"lote.sequencia");
    qint64 totalCentavos = 0;
    int sequencia = 1;
    for (QString& item : ARemessa) {
        // Tests the item's first record alone, which is segment P in a title, so each title's
        // amount is added once. The digits are already cents, and an unreadable amount adds 0.
        if (QStringView(item).mid(segmento.de - 1, 1) == QLatin1StringView(segmento.constante))
            totalCentavos += StrToInt64Def(QStringView(item).mid(valor.de - 1, valor.Largura()), 0);
        // Only the sequence field of each record is numbered: a "*****" typed in a
        // name or a document number stays as it is.
        QStringList registros = item.split(u"\r\n"_s);
        // The number takes the placeholder's width, so later columns stay put. Counting goes on
        // from title to title: P, Q and R of the first take 1 to 3, and the next P takes 4.
        for (QString& registro : registros)
            if (QStringView(registro).mid(numero.de - 1, numero.Largura()) ==
                QLatin1StringView(numero.constante))
                registro.replace(numero.de - 1, numero.Largura(), CampoZ(sequencia++, numero.Largura()));
        item = registros.join(u"\r\n"_s);
    }
    const int itens = int(ARemessa.size());
    TRegistroCNAB lote(RegistroDaPasta(u"TrailerLoteBanrisul240"), Fontes());
    // Two records per item cover P and Q of each title, and the header item's two stand for the
    // lot header and this trailer. Three titles, one with a fine, make 4 items: 2*4+1 = 9 records
    // and 3 titles; the file trailer then adds 2 for itself and the file header, giving 11.
    lote.Campo(u"lote.registros", qint64(2 * itens + FiQtdSegmentoR))
        .Campo(u"simples.titulos", qint64(itens - 1))
        .Campo(u"simples.valor", totalCentavos)
        .Campo(u"final", fpLayoutVersaoLote >= 60 ? QString(69, u'0') : QString(77, u'0'));
    TRegistroCNAB arquivo(RegistroDaPasta(u"TrailerArquivo240"), Fontes());
    arquivo.Campo(u"arquivo.registros", qint64(2 * itens + FiQtdSegmentoR + 2));
    FiQtdSegmentoR = 0;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection
