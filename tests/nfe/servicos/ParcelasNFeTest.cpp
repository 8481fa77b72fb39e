// A note's instalments on a real database: generated from the note total, typed in the grid,
// and refused on a note no longer open.
#include "nfe/ParcelasNFe.h"
#include "NFeFixture.h"
#include "support/Mensagem.h"

using namespace qelt;
using nfe::TLinhaNFe;
using nfe::TServicoParcelasNFe;
using qelt::test::MensagemDe;

namespace {

// Gives each test an open note whose only item is worth 100.00, so the expected values are easy
// shares of that total. A test that needs another status or payment form sets it on nota itself.
class ParcelasNFe : public NFeFixture {
protected:
    void SetUp() override {
        NFeFixture::SetUp();
        notas = std::make_unique<nfe::TServicoNFe>(sessao);
        nota = NotaComItem(*notas);
        // 10 × 10.00: a total of 100.00, paid in instalments
        const int item = notas->Itens(nota.I("CODIGO")).front().I("CODIGO");
        notas->AlteraItemDoPainel(nota, item, 10, 10);
        // Set on the row in memory only: Gera takes the payment form from the row it is given, and
        // 0 there makes it return false.
        nota.Set("INDPAG", 1);
    }
    // NUMERO, due date and value of each instalment, by CODIGO.
    QStringList Linhas() {
        // Values are formatted to two decimals, so comparing the strings also checks rounding to
        // the cent.
        QStringList r;
        for (const TLinhaNFe& p : TServicoParcelasNFe(sessao).Parcelas(nota.I("CODIGO")))
            r << p.S("NUMERO") + " " + p.D("DATA_VENCIMENTO").toString("dd/MM/yyyy") + " " +
                     QString::number(p.N("VALOR"), 'f', 2) + " " + p.S("BOLETO_GERADO");
        return r;
    }

    // A pointer because the service is built in SetUp, after the base fixture's own.
    std::unique_ptr<nfe::TServicoNFe> notas;
    TLinhaNFe nota;
    // A fixed day, since the due dates expected below are written out as literals.
    const QDate hoje{2026, 3, 10};
};

} // namespace

TEST_F(ParcelasNFe, TotalDividoComOsCentavosNaPrimeira) {
    TServicoParcelasNFe p(sessao);
    // Due dates step by 30 days from 10/03/2026: 09/04, 09/05 and 08/06. Three shares of 33.33
    // make 99.99, and the missing cent goes to the first, 33.34.
    ASSERT_TRUE(p.Gera(*notas, nota, "3", hoje));
    EXPECT_EQ(Linhas(), (QStringList{"001 09/04/2026 33.34 NÃO", "002 09/05/2026 33.33 NÃO",
                                     "003 08/06/2026 33.33 NÃO"}));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_FATURA WHERE FKEMPRESA = 1").toInt(), 3);
    EXPECT_DOUBLE_EQ(TServicoParcelasNFe::Total(p.Parcelas(nota.I("CODIGO"))), 100.0);

    // generating again spreads the header's discount first and replaces the instalments
    nota.Set("DESCONTO", 10.0);
    // Spaces around the count are accepted. The discount of 10.00 reaches the items and the stored
    // total before the split, so 90.00 gives two of 45.00.
    ASSERT_TRUE(p.Gera(*notas, nota, " 2 ", hoje));
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM NFE_MASTER").toDouble(), 90.0);
    EXPECT_DOUBLE_EQ(Sql("SELECT SUM(DESCONTO) FROM NFE_DETALHE").toDouble(), 10.0);
    EXPECT_EQ(Linhas(), (QStringList{"001 09/04/2026 45.00 NÃO", "002 09/05/2026 45.00 NÃO"}));

    EXPECT_EQ(TServicoParcelasNFe::NumeroDocumento(123), "000000123");
}

TEST_F(ParcelasNFe, ContagemRuimOuAVistaNaoMexemNasParcelas) {
    TServicoParcelasNFe p(sessao);
    ASSERT_TRUE(p.Gera(*notas, nota, "2", hoje));
    const QStringList antes = Linhas();

    // Payment in cash is not an error: Gera returns false and the two instalments made above stay.
    nota.Set("INDPAG", 0); // "À VISTA"
    EXPECT_FALSE(p.Gera(*notas, nota, "3", hoje));
    EXPECT_EQ(Linhas(), antes);

    nota.Set("INDPAG", 2);
    // A decimal comma, an empty text and a word all raise the error quoting the text as typed, and
    // the earlier instalments survive it.
    for (const QString& ruim : {QString("2,5"), QString(""), QString("tres")})
        EXPECT_EQ(MensagemDe([&] { p.Gera(*notas, nota, ruim, hoje); }),
                  QString("'%1' não é um número inteiro válido").arg(ruim));
    EXPECT_EQ(Linhas(), antes);

    // Zero and negative counts are valid integers, so Gera succeeds, removes the old instalments
    // and creates none.
    for (const QString& nenhuma : {QString("0"), QString("-1")}) {
        // One instalment is made first in each round, so the empty list can only come from the
        // call that follows.
        ASSERT_TRUE(p.Gera(*notas, nota, "1", hoje));
        ASSERT_TRUE(p.Gera(*notas, nota, nenhuma, hoje));
        EXPECT_TRUE(Linhas().isEmpty()) << nenhuma.toStdString();
    }
}

TEST_F(ParcelasNFe, ParcelasDigitadasEBoleto) {
    TServicoParcelasNFe p(sessao);
    // A typed number loses its outer spaces but is not padded to three digits as a generated one
    // is, and 60.005 is stored as 60.01.
    const int a = p.InsereParcela(nota, " 01 ", hoje, 60.005);
    const int b = p.InsereParcela(nota, "02", hoje.addDays(30), 40);
    p.AlteraParcela(b, "02", hoje.addDays(45), 39.99);
    // Only the row given becomes SIM; the other instalment stays NÃO.
    p.GravaBoleto(a, "/tmp/Boleto_1.pdf");
    EXPECT_EQ(Linhas(), (QStringList{"01 10/03/2026 60.01 SIM", "02 24/04/2026 39.99 NÃO"}));
    EXPECT_EQ(MensagemDe([&] { p.AlteraParcela(b, "02", QDate(), 1); }), "Data de vencimento inválida!");
    p.ExcluiParcela(b);
    EXPECT_EQ(Linhas(), (QStringList{"01 10/03/2026 60.01 SIM"}));
}

TEST_F(ParcelasNFe, NotaTransmitidaNaoMudaDeParcelas) {
    TServicoParcelasNFe p(sessao);
    ASSERT_TRUE(p.Gera(*notas, nota, "2", hoje));
    const int primeira = p.Parcelas(nota.I("CODIGO")).front().I("CODIGO");
    // The status is changed in the table and in the row: Gera and InsereParcela receive the row,
    // while AlteraParcela and ExcluiParcela get only an instalment's code and must find the note's
    // status in the database.
    Exec("UPDATE NFE_MASTER SET SITUACAO = '2'");
    nota.Set("SITUACAO", "2");
    const QString recusa = "Não é possivel alterar NFe Transmitida!";
    EXPECT_EQ(MensagemDe([&] { p.Gera(*notas, nota, "3", hoje); }), recusa);
    EXPECT_EQ(MensagemDe([&] { p.InsereParcela(nota, "9", hoje, 1); }), recusa);
    EXPECT_EQ(MensagemDe([&] { p.AlteraParcela(primeira, "9", hoje, 1); }), recusa);
    EXPECT_EQ(MensagemDe([&] { p.ExcluiParcela(primeira); }), recusa);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_FATURA").toInt(), 2);
    // The number is still the generated one, so the refused edit wrote nothing.
    EXPECT_EQ(Sql("SELECT NUMERO FROM NFE_FATURA WHERE CODIGO = :C", {{"C", primeira}}).toString(), "001");
}
