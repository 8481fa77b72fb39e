/*
 * Writes the Portuguese instruction lines of a title for its printed slip.
 * AdicionarMensagensPadroes reads the title and appends up to one line for each condition that is
 * set, in a fixed order: protest, negativation, abatement, the three discounts, interest, fine and
 * payment limit. The helpers above it turn amounts, rates, dates and day counts into Brazilian
 * text. The call can also change the title, because it may settle the interest code before
 * printing it.
 */
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"

#include <QLocale>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// "#,##0.00" with "." for thousands and "," for decimals, as the printed slip shows money.
QString ValorBR(double valor) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(valor, 'f', 2);
}

QString DinheiroBR(double valor, const QString& sufixo = {}) {
    return u"R$ "_s + ValorBR(valor) + sufixo;
}

// The shortest decimal text of the number with the Brazilian decimal comma.
QString NumeroSimples(double valor) {
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives "0,3". Very small or very
    // large numbers come out with an exponent, as 'g' does: 0.00001 gives "1e-05".
    return QString::number(valor, 'g', 15).replace(u'.', u',');
}

QString DataBR(const QDate& d) {
    return d.toString(u"dd/MM/yyyy"_s);
}

qint64 DiasEntre(const QDate& a, const QDate& b) {
    // The gap has no sign, so callers may pass the two dates in either order.
    return qAbs(a.daysTo(b));
}

QString LinhaPrazo(const QString& no, const QString& em, TVizeTipoDiasIntrucao tipo, int dias,
                   const QDate& data, const QDate& vencimento) {
    // Business days print the title's own count, raised to at least 1, and ignore the date.
    // Calendar days ignore that count and measure the dates: due on 10/03 with the action on 15/03
    // gives "5 dias corridos".
    if (tipo == diUteis) return no + QString::number(qMax(dias, 1)) + u"º dia útil após o vencimento"_s;
    return em + QString::number(DiasEntre(data, vencimento)) + u" dias corridos após o vencimento"_s;
}

QString LinhaDesconto(double valor, const QDate& data, TVizeTipoDesconto tipo, double valorDocumento) {
    // Percentages become money first, because the line only speaks of amounts: 5 on a document of
    // 250.00 prints "R$ 12,50".
    if (tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido ||
        tipo == tdPercentualSobreValorNominalDiaUtil)
        valor = RoundABNT(valorDocumento * valor / 100, 2);
    QString linha = u"Conceder desconto de "_s + DinheiroBR(valor);
    const bool temData = data.isValid() && !data.isNull();
    switch (tipo) {
    // Callers come here only with a non-zero discount, so this type still prints its amount. A
    // date makes it a deadline; without one, a positive value reads as a discount per day.
    case tdNaoConcederDesconto:
        if (temData)
            linha += u" para pagamento até "_s + DataBR(data);
        else if (valor > 0)
            linha += u" por dia de antecipaçao corrido."_s;
        break;
    case tdValorFixoAteDataInformada:
    case tdPercentualAteDataInformada:
        if (temData) linha += u" para pagamento até "_s + DataBR(data);
        break;
    case tdValorAntecipacaoDiaCorrido:
    case tdPercentualSobreValorNominalDiaCorrido:
        linha += u" por dia de antecipaçao corrido."_s;
        break;
    case tdValorAntecipacaoDiaUtil:
    case tdPercentualSobreValorNominalDiaUtil:
        linha += u" por dia de antecipaçao útil."_s;
        break;
    case tdCancelamentoDesconto:
        return QString(); // the line stays, empty
    }
    return linha;
}

} // namespace

// Appends to AStringList and never clears it, so lines already there stay first. Titulo must point
// to a title once ImprimirMensagemPadrao is on, as it is dereferenced without a test.
void TVizeBoleto::AdicionarMensagensPadroes(TVizeTitulo* Titulo, QStringList& AStringList) {
    if (!ImprimirMensagemPadrao) return;
    TVizeTitulo& t = *Titulo;
    const QDate venc = t.Vencimento();

    // The date decides whether the line exists, even for business days, where the date itself is
    // not printed.
    if (!t.DataProtesto().isNull())
        AStringList << LinhaPrazo(u"Protestar no "_s, u"Protestar em "_s, t.TipoDiasProtesto(),
                                  t.DiasDeProtesto(), t.DataProtesto(), venc);
    if (!t.DataNegativacao().isNull())
        AStringList << LinhaPrazo(u"Negativar no "_s, u"Negativar em "_s, t.TipoDiasNegativacao(),
                                  t.DiasDeNegativacao(), t.DataNegativacao(), venc);
    if (t.ValorAbatimento != 0) {
        QString linha = u"Conceder abatimento de "_s + DinheiroBR(t.ValorAbatimento);
        if (!t.DataAbatimento.isNull()) linha += u" para pagamento ate "_s + DataBR(t.DataAbatimento);
        AStringList << linha;
    }
    // Each discount has its own date and type, and a percentage is taken on the full document
    // value, not on what the previous discount left: 2% and 1% of 1000 print 20,00 and 10,00.
    if (t.ValorDesconto != 0)
        AStringList << LinhaDesconto(t.ValorDesconto, t.DataDesconto, t.TipoDesconto, t.ValorDocumento());
    if (t.ValorDesconto2 != 0)
        AStringList << LinhaDesconto(t.ValorDesconto2, t.DataDesconto2, t.TipoDesconto2, t.ValorDocumento());
    if (t.ValorDesconto3 != 0)
        AStringList << LinhaDesconto(t.ValorDesconto3, t.DataDesconto3, t.TipoDesconto3, t.ValorDocumento());

    if (t.ValorMoraJuros != 0) {
        // The textual code fills in for a type still at cjIsento while an amount is charged. The
        // result is stored in the title and outlives this call. Any other code leaves cjIsento,
        // and then no interest line is printed.
        if (!t.CodigoMora().isEmpty() && t.CodigoMoraJuros == cjIsento && t.ValorMoraJuros > 0) {
            if (t.CodigoMora() == u"2" || t.CodigoMora() == u"B")
                t.CodigoMoraJuros = cjTaxaMensal;
            else if (t.CodigoMora() == u"1")
                t.CodigoMoraJuros = cjValorDia;
        }
        QString taxa;
        // Rates go through NumeroSimples because two fixed decimals would lose digits: 0.033
        // prints "0,033% ao dia". Amounts keep the money format, as in "R$ 0,33 por dia".
        switch (t.CodigoMoraJuros) {
        case cjValorDia:
            taxa = DinheiroBR(t.ValorMoraJuros, u" por dia"_s);
            break;
        case cjTaxaMensal:
            taxa = NumeroSimples(t.ValorMoraJuros) + u"% ao mês"_s;
            break;
        case cjValorMensal:
            taxa = DinheiroBR(t.ValorMoraJuros, u" por mês"_s);
            break;
        case cjTaxaDiaria:
            taxa = NumeroSimples(t.ValorMoraJuros) + u"% ao dia"_s;
            break;
        case cjIsento:
            break;
        }
        // An exempt title with an amount would print a line without its rate: left out.
        if (!taxa.isEmpty()) {
            QString inicio;
            if (!t.DataMoraJuros.isNull())
                inicio = t.DataMoraJuros == venc ? u"após o vencimento"_s
                                                 : u"a partir de "_s + DataBR(t.DataMoraJuros);
            // One arg call fills both places in a single pass, so the text put in for %1 is not
            // searched again for place markers.
            AStringList << u"Cobrar juros de %1 de atraso para pagamento %2."_s.arg(taxa, inicio);
        }
    }

    if (t.PercentualMulta != 0) {
        // The fine's date is printed only when it falls after the due date; an empty date, the due
        // date itself or an earlier one reads "após o vencimento".
        const QString inicio = !t.DataMulta.isNull() && t.DataMulta > venc
                                   ? u"a partir de "_s + DataBR(t.DataMulta)
                                   : u"após o vencimento"_s;
        // PercentualMulta holds a percentage or an amount in reais, and MultaValorFixo tells
        // which: 2 prints "2,00%" or "R$2,00".
        const QString valor = ValorBR(RoundABNT(t.PercentualMulta, 4));
        if (t.MultaValorFixo)
            AStringList << u"Cobrar multa de R$%1 para pagamento %2."_s.arg(valor, inicio);
        else
            AStringList << u"Cobrar multa de %1%2  para pagamento %3."_s.arg(valor, u"%"_s, inicio);
    }

    // A limit past the due date is given as a day count: due on 10/03 with a limit of 09/04 prints
    // 30 days. A limit on or before the due date falls to the fixed sentence.
    if (!t.DataLimitePagto.isNull()) {
        if (t.DataLimitePagto > venc)
            AStringList << u"Não Receber após "_s + QString::number(DiasEntre(t.DataLimitePagto, venc)) +
                               u" dias do vencimento."_s;
        else
            AStringList << u"Não Receber após o Vencimento."_s;
    }
}

} // namespace qelt::collection
