// The sales, purchase and quote histories, opened from their commands and printed.
#include "RelatorioFixture.h"

#include "reports/screens/FrmParametros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace qelt;

namespace {

// Gives the rows their own amounts, so a test tells which of them were printed by searching the
// text for the number alone.
class Historicos : public RelatorioFixture {
protected:
    void SetUp() override {
        RelatorioFixture::SetUp();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, FORN) VALUES (10, 'MARIA CLIENTE', 'S', 'N')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, FORN) VALUES (20, 'ATACADO FORNECEDOR', 'N', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, FORN) VALUES (21, 'OUTRO FORNECEDOR', 'N', 'S')");
        Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (1, 'JOANA')");
        Venda(1, {2026, 3, 10}, "F", 101.11, "10", "1");
        Venda(2, {2026, 3, 12}, "F", 52.22, "NULL", "NULL"); // no customer, no seller
        Venda(3, {2026, 3, 12}, "C", 999.91, "10", "1");
        Venda(4, {2026, 3, 12}, "A", 888.81, "10", "1");
        // a sale screen opened and closed without selling: no sale
        Venda(98765, {2026, 3, 12}, "X", 0, "10", "1");
        // Invoice 555 has no FKVENDA and is expected in the history beside the sales, as 73,33.
        Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, DATA_EMISSAO, SITUACAO, GERA_ES, ID_CLIENTE, "
             "FK_VENDEDOR, "
             "TOTAL) VALUES (1, 555, '2026-03-15', '2', 'S', 10, 1, 73.33)");
        // Invoice 556 names sale 1 in FKVENDA, and its 777,71 is expected to stay out: the money
        // is already listed with the sale.
        Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, DATA_EMISSAO, SITUACAO, GERA_ES, ID_CLIENTE, FKVENDA, "
             "TOTAL) "
             "VALUES (2, 556, '2026-03-15', '2', 'S', 10, 1, 777.71)");
    }
    void Venda(int codigo, const QDate& dia, const char* situacao, double total, const char* cliente,
               const char* vendedor) {
        // Customer and seller are spliced into the text, not bound, so that "NULL" arrives as the
        // SQL keyword. The other values are bound, and :T fills both TOTAL and SUBTOTAL.
        Exec(QString("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, TOTAL, SUBTOTAL, FKEMPRESA, "
                     "ID_CLIENTE, FK_VENDEDOR) VALUES (:C, :D, :S, :T, :T, 1, %1, %2)")
                 .arg(cliente, vendedor),
             {{"C", codigo}, {"D", dia}, {"S", situacao}, {"T", total}});
    }
    // A key the box doesn't hold makes findData return -1, which clears the selection. Nothing
    // fails here, so a wrong key shows up only later, in the printed text.
    static void Escolhe(QComboBox* box, int chave) { box->setCurrentIndex(box->findData(chave)); }
};

} // namespace

TEST_F(Historicos, SalesHistoryAllRowsThenCustomerAndSellerFromTheDesignedText) {
    QStringList textos;
    // Each step prepares the dialog for one print, and textos receives one text per step in the
    // same order. The return value is the report's title.
    const QString titulo =
        Executa("MnListagemdeVendas",
                {[](TDialogo&) {},
                 [](TDialogo& d) {
                     // The cast is unchecked, so the command has to open a TFrmParametros.
                     auto& f = static_cast<reports::TFrmParametros&>(d);
                     // the preview closed: the choices are back to "all" and this month
                     EXPECT_EQ(f.cbCliente->currentData().toInt(), 0);
                     EXPECT_EQ(f.MaskFim->date(), QDate::currentDate());
                     Escolhe(f.cbCliente, 10);
                     Escolhe(f.cbVendedor, 1);
                     // March 2026 holds all the seeded rows, so it is the customer and the seller
                     // that narrow this print, not the period.
                     f.ckPeriodo->setChecked(true);
                     f.MaskInicio->setDate({2026, 3, 1});
                     f.MaskFim->setDate({2026, 3, 31});
                 },
                 [](TDialogo& d) { static_cast<reports::TFrmParametros&>(d).ckPeriodo->setChecked(false); }},
                &textos);
    EXPECT_EQ(titulo, QString::fromUtf8("Histórico de Vendas"));
    // Stops the test here if a print is missing, because the texts are indexed below.
    ASSERT_EQ(textos.size(), 3);
    const QString& todos = textos[0];
    EXPECT_TRUE(todos.contains(" CLIENTE:<todos os clientes> VENDEDOR:<Todos os vendedores>"))
        << todos.toStdString();
    for (const char* v : {"101,11", "52,22", "73,33"})
        EXPECT_TRUE(todos.contains(v)) << v; // the sale without customer or seller stays
    // The first two are sales with situation C and A, the third is the invoice tied to a sale. The
    // last is searched by its code, since its total is 0.
    for (const char* v : {"999,91", "888,81", "777,71", "98765"})
        EXPECT_FALSE(todos.contains(v)) << v;
    const QString& filtrado = textos[1];
    EXPECT_TRUE(filtrado.contains(
        QString::fromUtf8(" CLIENTE:MARIA CLIENTE VENDEDOR:JOANA | PERÍODO DE:01/03/2026 ATÉ 31/03/2026")))
        << filtrado.toStdString();
    EXPECT_TRUE(filtrado.contains("101,11"));
    EXPECT_TRUE(filtrado.contains("73,33")); // both halves narrowed by their own alias
    // This sale has NULL for customer and seller, so choosing either one must drop it.
    EXPECT_FALSE(filtrado.contains("52,22"));
    // the third print starts again from the designed text: everything back
    EXPECT_TRUE(textos[2].contains("52,22")) << textos[2].toStdString();
}

// Checks two more parameter dialogs: a supplier filter on purchases and a seller filter on quotes,
// each printed first with nothing chosen.
TEST_F(Historicos, PurchaseHistoryBySupplierAndQuotesNameTheAllRows) {
    Exec("INSERT INTO COMPRA (ID, DTEMISSAO, DTENTRADA, FORNECEDOR, NR_NOTA, STATUS, TOTAL) VALUES "
         "(1, '2026-02-01', '2026-02-03', 20, '111', 'F', 300.31)");
    Exec("INSERT INTO COMPRA (ID, DTEMISSAO, DTENTRADA, FORNECEDOR, NR_NOTA, STATUS, TOTAL) VALUES "
         "(2, '2026-02-05', '2026-02-06', 21, '112', 'F', 400.41)");
    // Same supplier and dates as purchase 2. It differs in the status A, which must be what keeps
    // its 500,51 out.
    Exec("INSERT INTO COMPRA (ID, DTEMISSAO, DTENTRADA, FORNECEDOR, NR_NOTA, STATUS, TOTAL) VALUES "
         "(3, '2026-02-05', '2026-02-06', 21, '113', 'A', 500.51)");
    QStringList compras;
    EXPECT_EQ(Executa("MnHistoricodeCompras",
                      {[](TDialogo&) {},
                       [](TDialogo& d) {
                           auto& f = static_cast<reports::TFrmParametros&>(d);
                           // Purchases use the same parameter class as sales, with the customer
                           // box hidden.
                           EXPECT_FALSE(f.cbCliente->isVisible());
                           Escolhe(f.cbFornecedor, 21);
                           // Takes whichever combo box comes last among the dialog's children. A
                           // combo added after it would receive this choice instead.
                           f.findChildren<QComboBox*>().last()->setCurrentText("DETALHADO");
                       }},
                      &compras),
              QString::fromUtf8("Histórico de Compras"));
    ASSERT_EQ(compras.size(), 2);
    // no period asked: from the first to the last finished purchase
    EXPECT_TRUE(compras[0].contains("300,31") && compras[0].contains("400,41")) << compras[0].toStdString();
    EXPECT_FALSE(compras[0].contains("500,51"));
    EXPECT_TRUE(compras[0].contains(" FORNECEDOR:<todos os fornecedores>"));
    // Purchase 2 belongs to supplier 21 and stays, while purchase 1 belongs to supplier 20 and
    // goes.
    EXPECT_TRUE(compras[1].contains("400,41") && !compras[1].contains("300,31")) << compras[1].toStdString();
    EXPECT_TRUE(compras[1].contains(" FORNECEDOR:OUTRO FORNECEDOR"));

    Exec("INSERT INTO ORCAMENTO (CODIGO, DATA, FK_CLIENTE, CLIENTE, FKVENDEDOR, FKEMPRESA, TOTAL) VALUES "
         "(1, '2026-03-02', 10, 'MARIA CLIENTE', 1, 1, 61.61)");
    // This quote has a customer name but no customer, seller or company key. The unfiltered print
    // must still show it, so the report can't demand a match for those keys.
    Exec("INSERT INTO ORCAMENTO (CODIGO, DATA, CLIENTE, TOTAL) VALUES (2, '2026-03-03', 'BALCAO', 62.62)");
    QStringList orcamentos;
    // Quotes open a dialog of another class, hence the different cast. Only the texts matter here,
    // so the title is dropped.
    Executa("MnListadeOrcamento",
            {[](TDialogo&) {},
             [](TDialogo& d) { Escolhe(static_cast<reports::TfrmParOrcamento&>(d).cbVendedor, 1); }},
            &orcamentos);
    ASSERT_EQ(orcamentos.size(), 2);
    EXPECT_TRUE(orcamentos[0].contains(
        " EMPRESA:<todas as empresas> CLIENTE:<todos os clientes> VENDEDOR:<Todos os vendedores>"))
        << orcamentos[0].toStdString();
    EXPECT_TRUE(orcamentos[0].contains("61,61") && orcamentos[0].contains("62,62"));
    // Seller 1 keeps 61,61. The quote without a seller drops out, although it was in the first
    // print.
    EXPECT_TRUE(orcamentos[1].contains("61,61") && !orcamentos[1].contains("62,62"));
}
