/*
 * Checks the commands of the sale screen against a real database: ending and resuming a sale,
 * removing, discounting and repricing items, preparing the payment, exchanges, closing the till,
 * the ticket and the key map. The fixture rings up one sale, and each test runs a command on it
 * and compares the sale's situation, its money records, the stock and the table with what they
 * were. Stock is taken when an item is added, and the sale's ESTOQUE_BAIXADO tells whether it is
 * still out, so tests that change one by hand must keep the other in step. Several tests force a
 * failure or a refusal and then check that nothing was written.
 */
#include "VendaFixture.h"
#include "core/Direitos.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fiscal/ServicoReimpressao.h"
#include "pos/venda/MapaTeclasPDV.h"
#include "pos/venda/ServicoComandosVenda.h"

using namespace qelt;
using pos::TDestinoVenda;
using pos::TServicoComandosVenda;

namespace {

// A counter sale of 2 x ARROZ and 1 x FEIJAO rung up on table 5, plus a service-order
// line of 1 x ARROZ whose stock the screen never took; money records in the cash book,
// receivables, customer account and till moves.
class ComandosVenda : public VendaFixture {
protected:
    void SetUp() override {
        VendaFixture::SetUp();
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO) VALUES (5, 'MESA 5', 'O')");
        auto s = Servico();
        pos::TNovaVenda n;
        n.FkMesa = 5;
        venda = s.InsereVenda(n);
        // The lines are 2 x 12,50, 1 x 8,00 and 1 x 12,50, a total of 45,50, and many expected
        // values below derive from it. The first and the last are the same product, so a command
        // that finds lines by product instead of by line code shows up.
        arroz = Adiciona(s, venda, "10", 2);
        feijao = Adiciona(s, venda, "11", 1);
        os = Adiciona(s, venda, "10", 1);
        Exec(QStringLiteral("UPDATE VENDAS_DETALHE SET OS = 'S' WHERE CODIGO = %1").arg(os));
        Exec("UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL + 1 WHERE CODIGO = 10"); // as if never taken
        dinheiro();
    }
    // One record in each of three tables, always with code 1. Call it again after the earlier
    // records are gone, as the loop over the destinations does.
    void dinheiro() {
        Exec(QStringLiteral("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA, ENTRADA) VALUES (1, 1, %1, 33)")
                 .arg(venda));
        Exec(QStringLiteral("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR) VALUES (1, %1, 10)").arg(venda));
        Exec(QStringLiteral("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA, ENTRADA) VALUES (1, %1, 33)")
                 .arg(venda));
    }
    // Adds the counts of the three tables: 3 means the money is untouched and 0 that it is all
    // undone, while 1 or 2 would show a sale ended halfway.
    int Dinheiro() {
        return Sql(QStringLiteral(
                       "SELECT (SELECT COUNT(*) FROM CAIXA WHERE FKVENDA = %1) + (SELECT COUNT(*) FROM "
                       "CRECEBER WHERE FK_VENDA = %1) + (SELECT COUNT(*) FROM CONTAS_MOVIMENTO "
                       "WHERE FKVENDA = %1) FROM RDB$DATABASE")
                       .arg(venda))
            .toInt();
    }
    QString Situacao(int v) {
        return Sql(QStringLiteral("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(v)).toString();
    }
    int venda = 0, arroz = 0, feijao = 0, os = 0;
};

TEST_F(ComandosVenda, EndingASaleGivesBackMoneyStockAndTableTogether) {
    struct Caso {
        TDestinoVenda Destino;
        const char* Situacao;
        bool ApagaTroca;
    };
    // A frozen sale and a pre-sale both end in "A"; the exchange rows are deleted by a
    // cancellation alone, since the other destinations may be taken up again.
    const Caso casos[] = {{TDestinoVenda::Cancelada, "C", true},
                          {TDestinoVenda::Congelada, "A", false},
                          {TDestinoVenda::PreVenda, "A", false},
                          {TDestinoVenda::Orcamento, "O", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Situacao);
        // The same sale is reused, so each case puts it back to open with an exchange made.
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'X', FEZ_TROCA = 'S' WHERE CODIGO = %1")
                 .arg(venda));
        Exec("UPDATE MESAS SET SITUACAO = 'O'");
        // The code grows with the rows left behind: the cancellation clears its row, so the first
        // two cases use 100, and the next two, finding one and two rows kept, use 101 and 102.
        Exec(QStringLiteral("INSERT INTO TROCA_PDV (CODIGO, FK_VENDA) VALUES (%1, %2)")
                 .arg(Linhas("TROCA_PDV") + 100)
                 .arg(venda));
        if (Dinheiro() == 0) dinheiro();
        const double arrozAntes = Estoque(10), feijaoAntes = Estoque(11);
        // The last argument is the table to free; its situation must go from "O" to "L" along with
        // the rest.
        TServicoComandosVenda(sessao).EncerraVenda(venda, c.Destino, 5);
        EXPECT_EQ(Situacao(venda), c.Situacao);
        EXPECT_EQ(Dinheiro(), 0);
        // The service-order line kept its unit: only 2 ARROZ and 1 FEIJAO come back.
        EXPECT_EQ(Estoque(10), arrozAntes + 2);
        EXPECT_EQ(Estoque(11), feijaoAntes + 1);
        EXPECT_EQ(Sql("SELECT SITUACAO FROM MESAS WHERE CODIGO = 5").toString(), "L");
        // Compares two truths: no row left exactly when the case deletes the exchange.
        EXPECT_EQ(Linhas("TROCA_PDV") == 0, c.ApagaTroca);
        // The items and totals stay on the sale.
        EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)),
                  3.0);
        // "N" records that the units are back on the shelf, so that ending the sale again does not
        // give them back twice.
        EXPECT_EQ(
            Sql(QStringLiteral("SELECT ESTOQUE_BAIXADO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda))
                .toString(),
            "N");
        // Put the stock back as it was taken for the next case.
        Exec("UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 2 WHERE CODIGO = 10");
        Exec("UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 1 WHERE CODIGO = 11");
        // The flag must follow the quantities: with "N" left here the next case would give no
        // stock back and its check of 2 more ARROZ would fail.
        Exec(QStringLiteral("UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = 'S' WHERE CODIGO = %1").arg(venda));
    }
}

// The trigger makes the table's update fail while the sale is being cancelled. Whatever the
// command had already changed must be rolled back with it, so the sale is still "X", its three
// money records remain and the stock has not moved.
TEST_F(ComandosVenda, AFailedCancelLeavesMoneyStockSituationAndTableAsTheyWere) {
    Exec("CREATE EXCEPTION E_MESA 'mesa presa'");
    Exec("CREATE TRIGGER T_MESA FOR MESAS BEFORE UPDATE AS BEGIN EXCEPTION E_MESA; END");
    // This local holds the stock of product 10 and hides the fixture's arroz, which is a line
    // code.
    const double arroz = Estoque(10);
    EXPECT_THROW(TServicoComandosVenda(sessao).EncerraVenda(venda, TDestinoVenda::Cancelada, 5), Exception);
    EXPECT_EQ(Situacao(venda), "X");
    EXPECT_EQ(Dinheiro(), 3);
    EXPECT_EQ(Estoque(10), arroz);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM MESAS WHERE CODIGO = 5").toString(), "O");
}

TEST_F(ComandosVenda, RecoveringAFrozenSaleTakesTheStockAgainAndDatesIt) {
    TServicoComandosVenda c(sessao);
    c.EncerraVenda(venda, TDestinoVenda::Congelada);
    // The old date makes the change visible: without it the sale would already carry today's date
    // and the last check would prove nothing.
    Exec(QStringLiteral(
             "UPDATE VENDAS_MASTER SET SITUACAO = 'X', DATA_EMISSAO = '2020-01-01' WHERE CODIGO = %1")
             .arg(venda));
    const double arroz = Estoque(10), feijao = Estoque(11);
    // Takes 2 and 1 units, the same ones the freezing gave back; the service-order line is left
    // out in both directions.
    c.RetomaVenda(venda);
    EXPECT_EQ(Estoque(10), arroz - 2);
    EXPECT_EQ(Estoque(11), feijao - 1);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT DATA_EMISSAO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)).toDate(),
        QDate::currentDate());
}

// Follows ARROZ through every step, from the level with the sale's units out: freezing gives +2,
// cancelling the reopened sale stays at +2, resuming returns to 0, and two cancellations in a row
// end at +2, not +4.
TEST_F(ComandosVenda, AFrozenSalesStockComesBackOnceWhateverReopensIt) {
    TServicoComandosVenda c(sessao);
    const double arroz0 = Estoque(10), feijao0 = Estoque(11);
    c.EncerraVenda(venda, TDestinoVenda::Congelada);
    EXPECT_EQ(Estoque(10), arroz0 + 2);
    // reopened where the screen takes no stock, then cancelled: nothing more comes back
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'A' WHERE CODIGO = %1").arg(venda));
    c.EncerraVenda(venda, TDestinoVenda::Cancelada);
    EXPECT_EQ(Estoque(10), arroz0 + 2);
    EXPECT_EQ(Estoque(11), feijao0 + 1);
    // the classic restore takes it again, and a cancel after it gives it back once
    c.RetomaVenda(venda);
    EXPECT_EQ(Estoque(10), arroz0);
    c.EncerraVenda(venda, TDestinoVenda::Cancelada);
    c.EncerraVenda(venda, TDestinoVenda::Cancelada);
    EXPECT_EQ(Estoque(10), arroz0 + 2);
}

TEST_F(ComandosVenda, RemovalLogsItsRowAndResetsTheDiscountOfAPlainSale) {
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN) VALUES (2, 'BIA')");
    // The sale gets a user other than the session's, so the log shows which of the two it records.
    Exec(
        QStringLiteral("UPDATE VENDAS_MASTER SET FK_USUARIO = 2, DESCONTO = 3 WHERE CODIGO = %1").arg(venda));
    TServicoComandosVenda c(sessao);
    const double estoqueFeijao = Estoque(11);
    c.RemoveItem({feijao, "CARLOS"});
    EXPECT_EQ(Estoque(11), estoqueFeijao + 1);
    // The log carries 2, the user on the sale; the name passed to the command goes into the
    // description, and REGISTRO is the product's code, 11, not the line's.
    EXPECT_EQ(
        Sql("SELECT TELA || '|' || OPERACAO || '|' || FK_USUARIO || '|' || DESCRICAO || '|' || REGISTRO "
            "FROM LOG_MASTER")
            .toString(),
        "PDV|CANCELAMENTO|2|CARLOS - CANCELAMENTO|11");
    // VALOR matches the line's quantity of 1, not its price of 8,00.
    EXPECT_EQ(N("SELECT VALOR FROM LOG_MASTER"), 1.0);
    // The discount of 3 was given on the sale as it stood, so a plain sale loses it when an item
    // goes. The next test shows that a sale from a quote keeps it.
    EXPECT_EQ(N(QStringLiteral("SELECT DESCONTO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 0.0);
    const double estoqueArroz = Estoque(10);
    c.RemoveItem({arroz, "CARLOS"});
    EXPECT_EQ(Estoque(10), estoqueArroz + 2);
    // the service order's line never took stock: its removal gives nothing back
    c.RemoveItem({os, "CARLOS"});
    EXPECT_EQ(Estoque(10), estoqueArroz + 2);
    EXPECT_EQ(Linhas("LOG_MASTER"), 3);
    // With the last line removed the sale's own totals must be back to zero, which shows that each
    // removal recalculates them.
    EXPECT_EQ(N(QStringLiteral("SELECT SUBTOTAL + TOTAL + DESCONTO FROM VENDAS_MASTER WHERE CODIGO = %1")
                    .arg(venda)),
              0.0);
}

// FKORCAMENTO is what marks the sale as coming from a quote. In the second half the authorised
// note refuses the removal: the log still has the single row of the first removal and the ARROZ
// line remains.
TEST_F(ComandosVenda, RemovalKeepsTheDiscountOfAQuoteAndLogsNothingWhenAnNfceRefusesIt) {
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET FKORCAMENTO = 4, DESCONTO = 3 WHERE CODIGO = %1")
             .arg(venda));
    TServicoComandosVenda c(sessao);
    c.RemoveItem({feijao, "ANA"});
    EXPECT_EQ(N(QStringLiteral("SELECT DESCONTO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 3.0);

    Exec(
        QStringLiteral("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, %1, 77, 'T')")
            .arg(venda));
    EXPECT_THROW(c.RemoveItem({arroz, "ANA"}), pos::EItemRecusado);
    EXPECT_EQ(Linhas("LOG_MASTER"), 1);
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE CODIGO = %1").arg(arroz)), 1.0);
}

TEST_F(ComandosVenda, NfceWarningByModeAndSituation) {
    struct Caso {
        const char* Situacao; // nullptr: NULL; "-": no row
        bool Cancela, Exclui;
    };
    // The two modes do not agree. "O" warns on a cancellation but not on removing an item, a note
    // without situation does the reverse, "T" and "G" warn in both, and a cancelled note or no
    // note gives an empty text.
    const Caso casos[] = {{"T", true, true},      {"O", true, false}, {"C", false, false},
                          {nullptr, false, true}, {"G", true, true},  {"-", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Situacao ? c.Situacao : "NULL");
        Exec("DELETE FROM NFCE_MASTER");
        // A NULL situation must still insert its row, so just the "-" case skips it. The value is
        // quoted before it goes into the statement, because NULL must go in without quotes.
        if (!c.Situacao || QString(c.Situacao) != "-")
            Exec(QStringLiteral(
                     "INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SITUACAO) VALUES (1, %1, 77, %2)")
                     .arg(venda)
                     .arg(c.Situacao ? QStringLiteral("'%1'").arg(c.Situacao) : QStringLiteral("NULL")));
        TServicoComandosVenda s(sessao);
        // a failed attempt (no situation yet, or only generated) is never called issued
        const bool emitida = c.Situacao && (QString(c.Situacao) == "T" || QString(c.Situacao) == "O");
        const QString aviso =
            emitida ? QString("Existe NFC-e emitida para esta venda!\r\nNúmero NFCe...:77")
                    : QString("Existe NFC-e desta venda que não foi emitida: a tentativa falhou e "
                              "nada foi autorizado nem emitido em contingência.\r\nNúmero NFCe...:77");
        EXPECT_EQ(s.AvisoNfce(venda, pos::TModoAvisoNfce::CancelaVenda), c.Cancela ? aviso : QString());
        EXPECT_EQ(s.AvisoNfce(venda, pos::TModoAvisoNfce::ExcluirItem), c.Exclui ? aviso : QString());
    }
}

// A key of 44 digits whose 35th (tpEmis) is the given one: 1 online, 9 offline.
QString ChaveNFCe(QChar tpEmis) {
    // 34 digits, the emission type and 9 more make the 44. The digits before the type end in
    // 000000005, the number the test gives the note.
    return QStringLiteral("3526051122233300018165001000000005") + tpEmis + QStringLiteral("123456780");
}

TEST_F(ComandosVenda, ACancelledSalesRefusedNfceLeavesItsNumberToVoidNeverToReprint) {
    pos::TServicoReimpressao reimpressao(sessao);
    const QDate hoje = sessao.Hoje();
    struct Caso {
        const char* Situacao;
        QChar TpEmis;
        int AInutilizar; // the number left to void, 0 when the row stays as it was
    };
    // refused online (the row keeps "O" and the signed XML), built and never sent, issued
    // offline (a document the consumer holds), authorised
    const Caso casos[] = {{"O", u'1', 5}, {"G", u'1', 5}, {"O", u'9', 0}, {"T", u'1', 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Situacao) + char(c.TpEmis.unicode()));
        Exec("DELETE FROM NFCE_MASTER");
        // The refused cases cancel the sale, so it has to be open again before the next note is
        // tried.
        Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'A' WHERE CODIGO = :V", {{"V", venda}});
        Exec("INSERT INTO NFCE_MASTER (CODIGO, FK_VENDA, NUMERO, SERIE, SITUACAO, CHAVE, XML, DATA_EMISSAO) "
             "VALUES (1, :V, 5, '1', :S, :K, '<NFe/>', :D)",
             {{"V", venda}, {"S", c.Situacao}, {"K", ChaveNFCe(c.TpEmis)}, {"D", hoje}});
        // an issued note (offline or authorised) holds the sale: only its fiscal cancellation undoes it
        int n = 0;
        // EncerraVenda returns the number left to void. For an issued note it throws instead, and
        // n keeps its 0, which is also what the table expects.
        if (c.AInutilizar)
            n = TServicoComandosVenda(sessao).EncerraVenda(venda, TDestinoVenda::Cancelada);
        else
            EXPECT_THROW(TServicoComandosVenda(sessao).EncerraVenda(venda, TDestinoVenda::Cancelada),
                         pos::EVendaComNfce);
        EXPECT_EQ(n, c.AInutilizar);
        const QString situacao = Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 1").toString();
        bool oferecida = false;
        // The list is asked for today alone, the date the note was inserted with, so number 5
        // missing from it is due to the note's state and not to the period.
        for (const auto& l : reimpressao.Lista(hoje, hoje))
            oferecida = oferecida || l.Numero == 5;
        if (c.AInutilizar) {
            // The refused note goes to "G" and loses its XML: the number stays on record to be
            // voided, but there is no document left to print for a consumer who was never given
            // one.
            EXPECT_EQ(situacao, "G");
            EXPECT_TRUE(Sql("SELECT XML FROM NFCE_MASTER WHERE CODIGO = 1").isNull());
            EXPECT_FALSE(oferecida);
        } else {
            EXPECT_EQ(situacao, c.Situacao);
            EXPECT_TRUE(oferecida);
        }
    }
}

// The arguments are the line, the percentage and the value. A discount of zero or of the whole
// unit price returns false and writes nothing; 2,00 after 0,80 leaves 2,00, not 2,80, and the
// line's total becomes 8,00 - 2,00 = 6,00.
TEST_F(ComandosVenda, ItemDiscountReplacesTheLastAndIgnoresZeroOrTheUnitPrice) {
    TServicoComandosVenda c(sessao);
    EXPECT_FALSE(c.DescontoItem(feijao, 0, 0));
    EXPECT_FALSE(c.DescontoItem(feijao, 100, 8.00)); // the unit price itself
    EXPECT_TRUE(c.DescontoItem(feijao, 10, 0.80));
    EXPECT_TRUE(c.DescontoItem(feijao, 25, 2.00));
    // the item keeps its price times quantity; the discount is its own column and the sale's
    EXPECT_EQ(Sql(QStringLiteral("SELECT VALOR_ITEM || ' ' || VDESCONTO || ' ' || TOTAL || ' ' || PDESCONTO "
                                 "FROM VENDAS_DETALHE WHERE CODIGO = %1")
                      .arg(feijao))
                  .toString(),
              "8.0000 2.00 6.00 25.00");
    // The sale's discount follows the replaced value, and its total becomes 25,00 + 12,50 + 6,00 =
    // 43,50.
    EXPECT_EQ(N(QStringLiteral("SELECT DESCONTO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 2.0);
    EXPECT_EQ(pos::TServicoVenda(sessao).Soma(venda).Total, 25.0 + 12.5 + 6.0);

    // A maximum of 0 means that no limit is set, not that discounts are forbidden; a discount
    // equal to the limit is still accepted.
    EXPECT_FALSE(TServicoComandosVenda::DescontoAcimaDoMaximo(90, 0)); // no limit
    EXPECT_FALSE(TServicoComandosVenda::DescontoAcimaDoMaximo(10, 10));
    EXPECT_TRUE(TServicoComandosVenda::DescontoAcimaDoMaximo(10.01, 10));
}

// A discount above the item's value is refused as it is typed, not left on the open sale
// for the closing to find.
TEST_F(ComandosVenda, AnItemDiscountAboveTheItemsValueIsRefusedWithNothingWritten) {
    Exec(QStringLiteral("UPDATE VENDAS_DETALHE SET PRECO = 9.44, VALOR_ITEM = 9.44, TOTAL = 9.44 WHERE "
                        "CODIGO = %1")
             .arg(feijao));
    // The price was changed by hand, so the totals are brought in line first; otherwise the state
    // kept for comparison would not be one the program leaves.
    pos::TServicoVenda(sessao).TotaisVenda(venda);
    // Joins the sale's discount and total and the line's discount in one text, so one comparison
    // covers them. The COALESCE matters: a NULL in the concatenation would make the whole text
    // NULL and two different states would look equal.
    const auto estado = [&] {
        return Sql(QStringLiteral("SELECT vm.DESCONTO || ' ' || vm.TOTAL || ' ' || COALESCE(vd.VDESCONTO, 0) "
                                  "FROM VENDAS_MASTER vm JOIN VENDAS_DETALHE vd ON vd.FKVENDA = vm.CODIGO "
                                  "WHERE vd.CODIGO = %1")
                       .arg(feijao))
            .toString();
    };
    const QString antes = estado();
    TServicoComandosVenda c(sessao);
    try {
        c.DescontoItem(feijao, 0, 1000);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Desconto maior que o valor do item (R$ 9,44)!");
    }
    EXPECT_EQ(estado(), antes);
    // The refusal must also close its transaction, or the next command on this connection would
    // run inside it.
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_TRUE(c.DescontoItem(feijao, 0, 9.43)) << "up to the item's value it is written";
}

// Cancelling an open sale is for the user who rang it up, or a supervisor: a cashier and a
// user with no rights at all are refused another user's sale, and nothing changes.
TEST_F(ComandosVenda, AnotherUsersOpenSaleIsCancelledOnlyByASupervisor) {
    // User 1 is made a plain cashier, so that cancelling the own sale at the end works by
    // ownership and not by a supervisor's right.
    Exec("UPDATE USUARIOS SET ECAIXA = 'C', SUPERVISOR = 'N', ATIVO = 'S' WHERE CODIGO = 1");
    Exec(
        "INSERT INTO USUARIOS (CODIGO, LOGIN, ECAIXA, SUPERVISOR, ATIVO) VALUES (2, 'CAIXA', 'C', 'N', 'S')");
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, ECAIXA, SUPERVISOR, ATIVO) VALUES (3, 'NINGUEM', 'N', 'N', "
         "'S')");
    Exec(
        "INSERT INTO USUARIOS (CODIGO, LOGIN, ECAIXA, SUPERVISOR, ATIVO) VALUES (4, 'CHEFE', 'N', 'S', 'S')");
    ASSERT_EQ(
        Sql(QStringLiteral("SELECT FK_USUARIO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)).toInt(), 1);
    const double arroz = Estoque(10);
    for (const int usuario : {2, 3}) {
        SCOPED_TRACE(usuario);
        // A copy of the session, so that changing the user does not affect the fixture's own.
        core::TSessao outro = sessao;
        outro.Usuario = usuario;
        // The right is checked before anything is undone: sale, money, stock and table are
        // compared after each refusal.
        EXPECT_THROW(TServicoComandosVenda(outro).EncerraVenda(venda, TDestinoVenda::Cancelada, 5),
                     core::ESemDireito);
        EXPECT_EQ(Situacao(venda), "X");
        EXPECT_EQ(Dinheiro(), 3);
        EXPECT_EQ(Estoque(10), arroz);
        EXPECT_EQ(Sql("SELECT SITUACAO FROM MESAS WHERE CODIGO = 5").toString(), "O");
    }
    core::TSessao chefe = sessao;
    // This user is a supervisor without being a cashier, which shows that SUPERVISOR alone gives
    // the right.
    chefe.Usuario = 4;
    TServicoComandosVenda(chefe).EncerraVenda(venda, TDestinoVenda::Cancelada, 5);
    EXPECT_EQ(Situacao(venda), "C");
    // the user's own sale needs nobody
    const int propria = Servico().InsereVenda({});
    TServicoComandosVenda(sessao).EncerraVenda(propria, TDestinoVenda::Cancelada);
    EXPECT_EQ(Situacao(propria), "C");
}

// Covers two discounts that share the line's VDESCONTO: the item's own, and the part of the sale's
// that the closing spreads over the lines. The spread runs again at each attempt to conclude, so
// it must replace its earlier share and leave the item's own untouched.
TEST_F(ComandosVenda, AnItemDiscountSurvivesTheClosingsSpreadAndTheSalesShareIsAddedToIt) {
    // 5 % on 3 x 17,90: the line stays 53,70 with 2,69 off (not a unit price of 17,0033).
    Exec("UPDATE PRODUTO SET PR_VENDA = 17.90, QTD_ATACADO = 0 WHERE CODIGO = 10");
    auto s = Servico();
    const int v = s.InsereVenda({});
    const int item = Adiciona(s, v, "10", 3);
    const int outro = Adiciona(s, v, "11", 1); // 8,00 without a discount of its own
    TServicoComandosVenda(sessao).DescontoItem(item, 5, 2.69);
    const auto linha = [this](int i) {
        return Sql(QStringLiteral("SELECT VALOR_ITEM || ' ' || VDESCONTO || ' ' || TOTAL FROM VENDAS_DETALHE "
                                  "WHERE CODIGO = %1")
                       .arg(i))
            .toString();
    };
    const auto venda = [this, v] {
        return Sql(QStringLiteral(
                       "SELECT SUBTOTAL || ' ' || DESCONTO || ' ' || TOTAL FROM VENDAS_MASTER WHERE "
                       "CODIGO = %1")
                       .arg(v))
            .toString();
    };
    EXPECT_EQ(linha(item), "53.7000 2.69 51.01");
    // The subtotal is 53,70 + 8,00 = 61,70 before discounts; the sale's DESCONTO already includes
    // the item's 2,69.
    EXPECT_EQ(venda(), "61.70 2.69 59.01");
    pos::TServicoFechaVenda f(sessao);
    // the closing's boxes hold only the sale's own part, and the spread keeps the item's own
    EXPECT_EQ(f.LeDesconto(v).Desconto, 0.0);
    for (int vez = 0; vez < 2; ++vez) { // the spread runs at every conclusion attempt
        f.RateiaDescontoAcrescimo(v);
        EXPECT_EQ(linha(item), "53.7000 2.69 51.01") << vez;
        EXPECT_EQ(linha(outro), "8.0000 0.00 8.00") << vez;
    }
    // a sale discount of 6,17 (10 % of 61,70) given at the closing is shared on top of it
    pos::TDescontoVenda d = f.LeDesconto(v);
    d.DescontoDado(6.17, 10);
    EXPECT_EQ(d.Percentual, 10.0);
    f.GravaDesconto(v, d);
    // The stored discount is the sum of both kinds, 2,69 + 6,17 = 8,86, and the total is 61,70 -
    // 8,86 = 52,84.
    EXPECT_EQ(venda(), "61.70 8.86 52.84");
    for (int vez = 0; vez < 2; ++vez) {
        f.RateiaDescontoAcrescimo(v);
        // The share follows the line's value before discounts: 10 % of 53,70 is 5,37 and of 8,00
        // is 0,80, together the 6,17. A second run that added to the first would leave 13,43 here;
        // the line totals 45,64 + 7,20 give the sale's 52,84.
        EXPECT_EQ(linha(item), "53.7000 8.06 45.64") << vez; // 2,69 + 5,37
        EXPECT_EQ(linha(outro), "8.0000 0.80 7.20") << vez;
    }
    EXPECT_EQ(f.LeDesconto(v).Desconto, 6.17);
}

// Rounding to cents loses the percentage typed: 10 % of 51,01 is written as 5,10, which read back
// is 9,998 %. The typed figure is kept when it gives the value after rounding; 5,00 on 51,01 does
// not fit 10 %, so 9,80 is worked out from it. A subtotal of 0 leaves the typed figure, with no
// division.
TEST(DescontoDado, ATypedPercentageIsKeptWhenItGivesTheValue) {
    struct Caso {
        double Subtotal, Valor, Digitado, Percentual;
    };
    const Caso casos[] = {
        {51.01, 5.10, 10, 10},   // read back from the value it would be 9,998 %
        {33.33, 3.33, 10, 10},   // 9,99 %
        {51.01, 5.00, 10, 9.80}, // a value typed over it: the value's own
        {0, 2.00, 7.5, 7.5},     // nothing to take it from
    };
    for (const Caso& c : casos) {
        pos::TDescontoVenda d;
        d.Subtotal = c.Subtotal;
        // A surcharge follows the same rule as a discount, so each case is tried on both.
        d.AcrescimoDado(c.Valor, c.Digitado);
        EXPECT_EQ(d.PercentualAcrescimo, c.Percentual) << c.Subtotal << " " << c.Valor;
        d.DescontoDado(c.Valor, c.Digitado);
        EXPECT_EQ(d.Percentual, c.Percentual) << c.Subtotal << " " << c.Valor;
    }
}

TEST_F(ComandosVenda, RepricingByTableKeepsVariablePricesAndUnknownTables) {
    Exec("UPDATE PRODUTO SET PR_VENDA_PRAZO = 13.00 WHERE CODIGO = 10");
    Exec("UPDATE PRODUTO SET PR_VENDA_PRAZO = 9.00, PRECO_VARIAVEL = 'S' WHERE CODIGO = 11");
    TServicoComandosVenda c(sessao);
    // The return value is the number of lines repriced. Table 3 changes none, and the unit prices
    // still add up to 12,50 + 8,00 + 12,50 = 33,00.
    EXPECT_EQ(c.RepreciaTabela(venda, 3), 0);
    EXPECT_EQ(N(QStringLiteral("SELECT SUM(PRECO) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)), 33.0);
    // Two lines change, both ARROZ; FEIJAO has a variable price and keeps its 8,00 although it has
    // a price of 9,00 in this table.
    EXPECT_EQ(c.RepreciaTabela(venda, 2), 2);
    // Two lines of one product keep their own quantities.
    EXPECT_EQ(N(QStringLiteral("SELECT VALOR_ITEM FROM VENDAS_DETALHE WHERE CODIGO = %1").arg(arroz)), 26.0);
    EXPECT_EQ(N(QStringLiteral("SELECT TOTAL FROM VENDAS_DETALHE WHERE CODIGO = %1").arg(os)), 13.0);
    EXPECT_EQ(N(QStringLiteral("SELECT PRECO FROM VENDAS_DETALHE WHERE CODIGO = %1").arg(feijao)), 8.0);
    // 2 x 13,00 + 8,00 + 1 x 13,00 = 47,00; going back to table 1 restores the 45,50.
    EXPECT_EQ(pos::TServicoVenda(sessao).Soma(venda).Total, 47.0);
    c.RepreciaTabela(venda, 1);
    EXPECT_EQ(pos::TServicoVenda(sessao).Soma(venda).Total, 45.5);
}

// Walks through the refusals one at a time, correcting the data after each so that the next check
// is reached. The order of the steps follows the order of the checks, and a change there would
// bring up another message first.
TEST_F(ComandosVenda, PaymentRefusalsAndWhatItWritesBeforeTheClosing) {
    TServicoComandosVenda c(sessao);
    const auto recusa = [&](const pos::TPagamentoVenda& p) -> QString {
        try {
            c.PreparaPagamento(p);
        } catch (const pos::EPagamentoRecusado& e) {
            return e.Message();
        }
        return {};
    };
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR FINAL', "
         "'ISENTO', 'R', '1', 'B')");
    // Two payment lines left from an earlier attempt, 5 without TEF and 7 with it. Their sum tells
    // later whether something was deleted: 12 while nothing was.
    Exec(QStringLiteral(
             "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, VALOR, FEZ_TEF) VALUES (1, %1, 5, 'N')")
             .arg(venda));
    Exec(QStringLiteral(
             "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, VALOR, FEZ_TEF) VALUES (2, %1, 7, 'S')")
             .arg(venda));
    // The exchange is worth 50 against a sale of 45,50, so it is refused first. The empty seller
    // and name are there to be filled in by the closing.
    Exec(
        QStringLiteral("UPDATE VENDAS_MASTER SET LOTE = 0, FK_VENDEDOR = NULL, NOME = NULL, FEZ_TROCA = 'S', "
                       "VALOR_TROCA = 50 WHERE CODIGO = %1")
            .arg(venda));
    pos::TPagamentoVenda p{venda, false};
    EXPECT_EQ(recusa(p),
              "Para realizar a troca, o valor da venda precisa ser maior que os itens devolvidos!");
    // An exchange worth exactly the sale's total passes, and the refusal that follows is the
    // delivery's. The customer at this point is not accepted for a delivery.
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET VALOR_TROCA = 45.5 WHERE CODIGO = %1").arg(venda));
    p.Delivery = true;
    EXPECT_EQ(recusa(p), "Informe o Cliente!");
    EXPECT_EQ(N("SELECT SUM(VALOR) FROM VENDAS_FPG"), 12.0); // nothing written by a refusal
    // a delivery of her own customer still needs who carries it
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (41, 'ANA', '', 'R', '1', "
         "'B')");
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET ID_CLIENTE = 41 WHERE CODIGO = %1").arg(venda));
    EXPECT_EQ(recusa(p), TServicoComandosVenda::MensagemSemEntregador());
    Exec("INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (1, 'JOAO')");
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET FK_ENTREGADOR = 1 WHERE CODIGO = %1").arg(venda));
    EXPECT_EQ(recusa(p), "");
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET ID_CLIENTE = 1, NOME = NULL WHERE CODIGO = %1").arg(venda));
    p.Delivery = false;
    EXPECT_EQ(recusa(p), "");
    // the batch the closing writes is an open till's
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO, ATIVO, SITUACAO, LOTE) VALUES (1, 'CAIXA 01', 'S', "
         "'S', "
         "'A', 9)");
    // Batch 9 belongs to the till opened just above. The closing fills in the customer's name, the
    // batch and the seller that were empty.
    c.PreparaFechamento(venda, 9, true);
    EXPECT_EQ(Sql(QStringLiteral("SELECT NOME || '|' || LOTE || '|' || FK_VENDEDOR FROM VENDAS_MASTER WHERE "
                                 "CODIGO = %1")
                      .arg(venda))
                  .toString(),
              "CONSUMIDOR FINAL|9|1");
    // The line of 5 is gone and the one paid by TEF stays, since that money has already moved on
    // the card: 12 - 5 = 7.
    EXPECT_EQ(N("SELECT SUM(VALOR) FROM VENDAS_FPG"), 7.0);

    // Without a standard customer in the settings the payment is refused, even for a sale that was
    // accepted a moment ago.
    Exec("UPDATE VENDAS_PARAMETROS SET CLIENTE_PADRAO = NULL");
    EXPECT_EQ(recusa(p), "Vá é em configurações e informe o código do cliente Consumidor Final!");
}

TEST_F(ComandosVenda, AnExchangeStartsWithItsRowForTheSale) {
    TServicoComandosVenda c(sessao);
    const int primeira = c.NovaTroca(venda, 9, 3);
    // A second call for the same sale makes another row with the next code; it does not return the
    // first one.
    EXPECT_EQ(c.NovaTroca(venda, 9, 3), primeira + 1);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT FK_VENDA || '|' || LOTE_PDV || '|' || OPERADOR || '|' || DATE_TROCA FROM "
                           "TROCA_PDV WHERE CODIGO = %1")
                .arg(primeira))
            .toString(),
        QStringLiteral("%1|9|3|%2").arg(venda).arg(QDate::currentDate().toString("yyyy-MM-dd")));
}

// Closing the till undoes the money records of the sale still on the screen, but not the sale
// itself.
TEST_F(ComandosVenda, TillCloseFreesTheTillAndTheOpenSalesMoneyTogether) {
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO, LOTE, ID_USUARIO, DATA_ABERTURA) VALUES (3, 'CX', "
         "'A', "
         "8, 1, CURRENT_DATE)");
    TServicoComandosVenda(sessao).FechaCaixa(3, venda);
    // Reads the four columns as one text: closed, batch 0, and a dash for each of the two left
    // NULL, the user and the opening date.
    EXPECT_EQ(Sql("SELECT SITUACAO || LOTE || COALESCE(ID_USUARIO, '-') || COALESCE(DATA_ABERTURA, '-') FROM "
                  "CONTAS WHERE CODIGO = 3")
                  .toString(),
              "F0--");
    EXPECT_EQ(Dinheiro(), 0);
    EXPECT_EQ(Situacao(venda), "X"); // found again by the next opening
}

// Three items give eleven blank rows after them; a sale of 15 gets none.
TEST_F(ComandosVenda, TicketItemsArePaddedToFourteenLines) {
    // Opens the ticket and collects the descriptions, with "*" after those that have a quantity.
    // That tells a real item from a blank row, whose QTD is NULL, and the return value counts
    // both.
    const auto linhas = [this](int v, QStringList* descricoes) {
        data::TQuery cab(sessao.Conexao), itens(sessao.Conexao), cli(sessao.Conexao);
        TServicoComandosVenda(sessao).AbreTicketVenda(v, cab, itens, cli);
        EXPECT_EQ(cab.FieldByName("CODIGO").AsInteger(), v);
        int n = 0;
        for (itens.First(); !itens.Eof(); itens.Next(), ++n)
            *descricoes << itens.FieldByName("DESCRICAO_SL").AsString() +
                               (itens.FieldByName("QTD").IsNull() ? "" : "*");
        return n;
    };
    QStringList d;
    EXPECT_EQ(linhas(venda, &d), pos::kLinhasMinimasTicket);
    EXPECT_EQ(d.mid(0, 4), (QStringList{"ARROZ 5KG*", "FEIJAO*", "ARROZ 5KG*", ""}));
    EXPECT_EQ(d.count(""), 11);

    auto s = Servico();
    const int grande = s.InsereVenda(pos::TNovaVenda{});
    for (int i = 0; i < 15; ++i)
        Adiciona(s, grande, "11");
    // The lambda appends to the list, so the first sale's rows must be cleared before the second
    // is counted.
    d.clear();
    EXPECT_EQ(linhas(grande, &d), 15);
    EXPECT_EQ(d.count("FEIJAO*"), 15);
}

TEST(MapaTeclasPDV, KeysRunTheirCommandOnlyWhereTheStateAllows) {
    using pos::TComandoPDV;
    pos::TEstadoTeclas caixa;
    caixa.Vendendo = true;
    // With no field set, this is the terminal whose till is closed; commands that depend on a sale
    // in progress must give nothing here.
    pos::TEstadoTeclas fechado; // till closed on a cash terminal
    pos::TEstadoTeclas pedido;  // an order terminal
    pedido.TermPedido = true;
    pedido.Vendendo = true;
    pedido.ModoPedido = true;
    pedido.MesasOuDelivery = true;
    struct Caso {
        int Tecla;
        Qt::KeyboardModifiers Mods;
        TComandoPDV Caixa, Fechado, Pedido;
    };
    const auto N = TComandoPDV::Nenhum;
    const Qt::KeyboardModifiers sem, ctrl(Qt::ControlModifier), shift(Qt::ShiftModifier);
    // Each row gives the command expected in the three states. Withdrawal, supply and receiving
    // need the cash terminal while it sells, so they are N in the other two. Cancelling also works
    // on the order terminal. Shift makes no difference to F7, but on the order terminal it turns
    // F11 off. Ctrl with S, E or P runs nothing in any of them.
    const Caso casos[] = {
        {Qt::Key_F2, sem, TComandoPDV::Caixa, TComandoPDV::Caixa, N},
        {Qt::Key_F6, sem, TComandoPDV::Cancelar, N, TComandoPDV::Cancelar},
        {Qt::Key_F7, sem, TComandoPDV::Pagar, TComandoPDV::Pagar, TComandoPDV::Pagar},
        {Qt::Key_F7, shift, TComandoPDV::Pagar, TComandoPDV::Pagar, TComandoPDV::Pagar},
        {Qt::Key_F9, sem, TComandoPDV::Sangria, N, N},
        {Qt::Key_F10, sem, TComandoPDV::Suprimento, N, N},
        {Qt::Key_F11, sem, TComandoPDV::TabelaPreco, TComandoPDV::TabelaPreco, TComandoPDV::TabelaPreco},
        {Qt::Key_F11, shift, TComandoPDV::TabelaPreco, TComandoPDV::TabelaPreco, N},
        {Qt::Key_A, ctrl, TComandoPDV::Gaveta, TComandoPDV::Gaveta, TComandoPDV::Gaveta},
        {Qt::Key_R, ctrl, TComandoPDV::Receber, N, N},
        {Qt::Key_I, ctrl, TComandoPDV::Reimprimir, TComandoPDV::Reimprimir, N},
        {Qt::Key_D, ctrl, TComandoPDV::Desconto, TComandoPDV::Desconto, N},
        {Qt::Key_S, ctrl, N, N, N},
        {Qt::Key_E, ctrl, N, N, N},
        {Qt::Key_B, ctrl, TComandoPDV::TransfereMesa, TComandoPDV::TransfereMesa, N},
        {Qt::Key_M, ctrl, TComandoPDV::AtualizaMesa, TComandoPDV::AtualizaMesa, N},
        {Qt::Key_C, ctrl, TComandoPDV::Cliente, TComandoPDV::Cliente, TComandoPDV::Cliente},
        {Qt::Key_P, ctrl, N, N, N},
        {Qt::Key_O, ctrl, TComandoPDV::Orcamento, TComandoPDV::Orcamento, TComandoPDV::Orcamento},
        {Qt::Key_F12, sem, TComandoPDV::Mais, TComandoPDV::Mais, TComandoPDV::Mais},
    };
    for (const Caso& c : casos) {
        // Prints key and modifiers in hexadecimal, the form in which Qt's key codes are listed, so
        // that a failing row can be found.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Tecla, 0, 16).arg(c.Mods.toInt(), 0, 16).toStdString());
        EXPECT_EQ(pos::ComandoDaTecla(c.Tecla, c.Mods, caixa), c.Caixa);
        EXPECT_EQ(pos::ComandoDaTecla(c.Tecla, c.Mods, fechado), c.Fechado);
        EXPECT_EQ(pos::ComandoDaTecla(c.Tecla, c.Mods, pedido), c.Pedido);
    }
    // Delete only from an item grid or an empty product field; Esc not over the search grid.
    EXPECT_EQ(pos::ComandoDaTecla(Qt::Key_Delete, sem, caixa), N);
    caixa.ExcluirNoFoco = true;
    EXPECT_EQ(pos::ComandoDaTecla(Qt::Key_Delete, sem, caixa), TComandoPDV::ExcluirItem);
    EXPECT_EQ(pos::ComandoDaTecla(Qt::Key_Escape, sem, caixa), TComandoPDV::Sair);
    // With the search grid showing, Esc must not leave the sale screen.
    caixa.BuscaVisivel = true;
    EXPECT_EQ(pos::ComandoDaTecla(Qt::Key_Escape, sem, caixa), N);
    // F12 gave the extra commands in the table above; with Contador off it moves the focus to the
    // product field instead.
    caixa.Contador = false;
    EXPECT_EQ(pos::ComandoDaTecla(Qt::Key_F12, sem, caixa), TComandoPDV::FocoProduto);
}

} // namespace
