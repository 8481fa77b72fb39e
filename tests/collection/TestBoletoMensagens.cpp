/*
 * Checks the standard messages that AdicionarMensagensPadroes derives from a title's fields and
 * appends to a list. The tests set fields on the fixture's title and compare the resulting lines,
 * so wording, order and unexpected extra lines are checked together. Producing messages can also
 * change the title, so a test that produces them more than once must take the state left by the
 * previous call into account.
 */
#include "collection/Boleto.h"
#include "collection/Titulo.h"

#include <gtest/gtest.h>

using namespace qelt::collection;

namespace {

class MensagensPadrao : public ::testing::Test {
protected:
    // Must stay above t: members initialize in declaration order, and t refers to a title that
    // boleto creates.
    TVizeBoleto boleto;
    TVizeTitulo& t = *boleto.CriarTituloNaLista();
    const QDate venc{2025, 5, 16}; // a Friday

    void SetUp() override {
        t.SetVencimento(venc);
        // Base for the percentage discounts below: 10% gives R$ 15,00 and 2% gives R$ 3,00.
        t.SetValorDocumento(150);
    }
    // Starts from an empty list on every call, so only lines from the title's current state are
    // returned; changes made to the title itself persist.
    QStringList Linhas() {
        QStringList l;
        boleto.AdicionarMensagensPadroes(&t, l);
        return l;
    }
};

} // namespace

TEST_F(MensagensPadrao, DesligadasNaoTocamALista) {
    t.PercentualMulta = 2;
    // The fine set above would produce a line, so an unchanged list here proves the switch works.
    boleto.ImprimirMensagemPadrao = false;
    QStringList l{QStringLiteral("já estava")};
    boleto.AdicionarMensagensPadroes(&t, l);
    EXPECT_EQ(l, QStringList{QStringLiteral("já estava")});
    boleto.ImprimirMensagemPadrao = true;
    boleto.AdicionarMensagensPadroes(&t, l);
    ASSERT_EQ(l.size(), 2); // appended, never cleared
    EXPECT_EQ(l[0], u"já estava");
}

TEST_F(MensagensPadrao, ProtestoENegativacao) {
    t.SetDataProtesto(venc.addDays(5)); // a Wednesday
    // From 16 to 21 May there are 5 calendar days; counting working days would give 3.
    EXPECT_EQ(Linhas(), QStringList{QStringLiteral("Protestar em 5 dias corridos após o vencimento")});

    TVizeTitulo& u = *boleto.CriarTituloNaLista();
    u.SetVencimento(venc);
    u.SetTipoDiasProtesto(diUteis);
    // Zero days are counted here, yet the text says 1º: the message has a minimum of one.
    u.SetDataProtesto(venc); // the due date itself: no working day after it
    u.SetTipoDiasNegativacao(diUteis);
    u.SetDiasDeNegativacao(3);
    QStringList l;
    boleto.AdicionarMensagensPadroes(&u, l);
    EXPECT_EQ(l, QStringList({QStringLiteral("Protestar no 1º dia útil após o vencimento"),
                              QStringLiteral("Negativar no 3º dia útil após o vencimento")}));
}

TEST_F(MensagensPadrao, AbatimentoEDescontos) {
    t.ValorAbatimento = 9876.5;
    t.DataAbatimento = QDate(2025, 5, 1);
    t.ValorDesconto = 10;
    t.TipoDesconto = tdPercentualAteDataInformada;
    t.DataDesconto = QDate(2025, 5, 10);
    t.ValorDesconto2 = 5;
    // A cancelled discount still takes a place in the list, as the empty third entry.
    t.TipoDesconto2 = tdCancelamentoDesconto;
    t.ValorDesconto3 = 1.5;
    t.TipoDesconto3 = tdValorAntecipacaoDiaUtil;
    EXPECT_EQ(
        Linhas(),
        QStringList({QStringLiteral("Conceder abatimento de R$ 9.876,50 para pagamento ate 01/05/2025"),
                     QStringLiteral("Conceder desconto de R$ 15,00 para pagamento até 10/05/2025"), QString(),
                     QStringLiteral("Conceder desconto de R$ 1,50 por dia de antecipaçao útil.")}));
}

TEST_F(MensagensPadrao, TiposDeDescontoSemData) {
    struct TCaso {
        TVizeTipoDesconto tipo;
        const char* linha;
    };
    // The value is 2 in every case: fixed types print R$ 2,00, percentage types 2% of 150. With no
    // discount date, the "até" part is left out.
    const TCaso casos[] = {
        {tdNaoConcederDesconto, "Conceder desconto de R$ 2,00 por dia de antecipaçao corrido."},
        {tdValorFixoAteDataInformada, "Conceder desconto de R$ 2,00"},
        {tdPercentualSobreValorNominalDiaCorrido,
         "Conceder desconto de R$ 3,00 por dia de antecipaçao corrido."},
        {tdPercentualSobreValorNominalDiaUtil, "Conceder desconto de R$ 3,00 por dia de antecipaçao útil."},
    };
    for (const TCaso& c : casos) {
        t.ValorDesconto = 2;
        t.TipoDesconto = c.tipo;
        EXPECT_EQ(Linhas(), QStringList{QString::fromUtf8(c.linha)}) << c.tipo;
    }
}

TEST_F(MensagensPadrao, JurosMudamOTipoDoTitulo) {
    t.ValorMoraJuros = 0.33;
    t.CodigoMoraJuros = cjIsento;
    // While the type is cjIsento, code "1" selects a daily amount. Interest dated on the due date
    // reads "após o vencimento"; a later date is printed.
    t.SetCodigoMora(QStringLiteral("1"));
    t.DataMoraJuros = venc;
    EXPECT_EQ(Linhas(), QStringList{QStringLiteral(
                            "Cobrar juros de R$ 0,33 por dia de atraso para pagamento após o vencimento.")});
    EXPECT_EQ(t.CodigoMoraJuros, cjValorDia); // stays changed

    // The previous call left cjValorDia here; without this reset, code "2" would not be what
    // selects the monthly rate.
    t.CodigoMoraJuros = cjIsento;
    t.SetCodigoMora(QStringLiteral("2"));
    t.ValorMoraJuros = 1.5;
    t.DataMoraJuros = QDate(2025, 5, 20);
    EXPECT_EQ(Linhas(), QStringList{QStringLiteral(
                            "Cobrar juros de 1,5% ao mês de atraso para pagamento a partir de 20/05/2025.")});

    t.CodigoMoraJuros = cjTaxaDiaria;
    // A null date leaves the date phrase empty, hence the space before the full stop.
    t.DataMoraJuros = QDate();
    EXPECT_EQ(Linhas(),
              QStringList{QStringLiteral("Cobrar juros de 1,5% ao dia de atraso para pagamento .")});
}

TEST_F(MensagensPadrao, JurosIsentosSemCodigoFicamDeFora) {
    t.ValorMoraJuros = 1;
    t.CodigoMoraJuros = cjIsento; // no CodigoMora maps it to a rate
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_F(MensagensPadrao, MultaELimite) {
    t.PercentualMulta = 2;
    t.DataLimitePagto = venc;
    EXPECT_EQ(Linhas(),
              QStringList({QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento."),
                           QStringLiteral("Não Receber após o Vencimento.")}));
    // Turns PercentualMulta into an amount in reais, so 1234.5 prints as R$1.234,50 and not as a
    // percentage.
    t.MultaValorFixo = true;
    t.PercentualMulta = 1234.5;
    t.DataMulta = venc.addDays(3);
    t.DataLimitePagto = venc.addDays(30);
    EXPECT_EQ(
        Linhas(),
        QStringList({QStringLiteral("Cobrar multa de R$1.234,50 para pagamento a partir de 19/05/2025."),
                     QStringLiteral("Não Receber após 30 dias do vencimento.")}));
}
