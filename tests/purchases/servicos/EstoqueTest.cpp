/*
 * Checks the stock tools: manual adjustments, the recount of stored stock from the documents, the
 * zeroing of negative balances and the inventory book. The helpers insert document rows straight
 * into the tables, so the stock stored in PRODUTO disagrees with the history until a service
 * brings them together. Adjustments go through their own service, which moves the stock and writes
 * the journal ACERTA_ESTOQUE, itself a source for later recounts. Mode 1 is the physical stock,
 * QTD_ATUAL, and mode 2 the fiscal one, QTD_FISCAL. Failure tests plant a trigger that breaks one
 * product's row, then look for traces of a partial run.
 */
#include "CompraFixture.h"

#include "core/Direitos.h"
#include "purchases/estoque/HistoricoEstoque.h"
#include "purchases/estoque/ServicoAcerta.h"
#include "purchases/estoque/ServicoInventario.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"
#include "registers/produtos/ServicoEstoque.h"

#include <QDate>

using namespace qelt;
using purchases::TNovoAcerto;

namespace {

// Stock tools over the purchase fixture's products; documents are written row by row.
class EstoqueTest : public CompraFixture {
protected:
    void SetUp() override { CompraFixture::SetUp(); }
    // The column is pasted into the SQL text because a parameter cannot stand for a column name,
    // so pass only the name of a PRODUTO column.
    double Qtd(int produto, const char* coluna = "QTD_ATUAL") {
        return Sql(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = :P").arg(coluna), {{"P", produto}})
            .toDouble();
    }
    int Acertos() { return Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(); }
    // Header and item share one number, so a test needs a new id for each purchase. PRODUTO is not
    // touched: the quantity reaches the stored stock only through a recount.
    void Compra(int id, int produto, double qtd, const char* status, const char* fiscal = "S",
                const QDate& data = QDate(2026, 1, 10), int empresa = 1, const char* bloqueado = "") {
        Exec("INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, STATUS, EHFISCAL) VALUES (:I, :E, :D, :S, :F)",
             {{"I", id}, {"E", empresa}, {"D", data}, {"S", status}, {"F", fiscal}});
        Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD, E_MEDIO, BLOQUEADO) VALUES (:I, :I, "
             ":P, "
             ":Q, :Q, :B)",
             {{"I", id}, {"P", produto}, {"Q", qtd}, {"B", bloqueado}});
    }
    // An os of "S" marks the line of a sale made from a service order, whose own line already
    // takes the goods out. FKEMPRESA is left unset here.
    void Venda(int id, int produto, double qtd, const char* situacao, const char* os = "") {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO) VALUES (:I, :S, '2026-01-11')",
             {{"I", id}, {"S", situacao}});
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, OS) VALUES (:I, :I, :P, :Q, :O)",
             {{"I", id}, {"P", produto}, {"Q", qtd}, {"O", os}});
    }
    // The situation decides whether a note counts: in the recounts below 2 and 4 do, while 3, 5
    // and 6 do not.
    void NFe(int id, int produto, double qtd, const char* situacao, const char* movimento, const char* cfop,
             int empresa = 1) {
        Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SITUACAO, MOVIMENTO, DATA_EMISSAO, FKEMPRESA) VALUES "
             "(:I, "
             ":I, :S, :M, '2026-01-12', :E)",
             {{"I", id}, {"S", situacao}, {"M", movimento}, {"E", empresa}});
        Exec(
            "INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD, GERA_ES, CFOP) VALUES (:I, :I, :P, :Q, "
            "'S', :C)",
            {{"I", id}, {"P", produto}, {"Q", qtd}, {"C", cfop}});
    }
    void NFCe(int id, int produto, double qtd, const char* situacao, int empresa = 1) {
        Exec(
            "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SITUACAO, DATA_EMISSAO, FKEMPRESA) VALUES (:I, :I, :S, "
            "'2026-01-13', :E)",
            {{"I", id}, {"S", situacao}, {"E", empresa}});
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (:I, :I, :P, :Q)",
             {{"I", id}, {"P", produto}, {"Q", qtd}});
    }
    // Empty text means the adjustment was stored. Only ECompra becomes text; another exception
    // passes through and fails the test.
    QString Erro(const TNovoAcerto& a) {
        return ErroCompra([&] { purchases::TServicoAcerta(sessao).Grava(a); });
    }
    // The period is today alone, which is where adjustments written during the test fall.
    int Listados(int modo) {
        data::TQuery q;
        purchases::TFiltroAcerta f;
        f.Modo = modo;
        f.Inicio = f.Fim = QDate::currentDate();
        purchases::TServicoAcerta(sessao).PreparaLista(q, f);
        q.Open();
        int n = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++n;
        return n;
    }
    // A trigger that fails the update or insert of one product's row.
    void FalhaEm(const char* tabela, const char* coluna, int produto) {
        // The division by zero raises inside the trigger and makes the whole statement fail. The
        // column says where the table keeps the product: CODIGO in PRODUTO, FK_PRODUTO in
        // INVENTARIO.
        Exec(QStringLiteral("CREATE TRIGGER TR_FALHA FOR %1 BEFORE INSERT OR UPDATE AS DECLARE X INTEGER; "
                            "BEGIN IF (NEW.%2 = %3) THEN X = 1 / 0; END")
                 .arg(tabela, coluna)
                 .arg(produto));
    }
};

TNovoAcerto Acerto(int modo, int produto, const char* movimento, double qtd) {
    TNovoAcerto a;
    a.Modo = modo;
    a.Produto = produto;
    a.Movimento = QString::fromLatin1(movimento);
    a.Quantidade = qtd;
    return a;
}

} // namespace

TEST_F(EstoqueTest, AdjustmentsMoveTheirModesStockAndListOnlyThere) {
    purchases::TServicoAcerta s(sessao);
    // Product 1 starts with 10 physical and 0 fiscal, so the two entries give 15 and 2, neither
    // leaking into the other stock.
    s.Grava(Acerto(1, 1, "E", 5));
    s.Grava(Acerto(2, 1, "E", 2));
    s.Grava(Acerto(1, 2, "S", 0)); // stored, moves nothing, never listed
    EXPECT_EQ(Qtd(1), 15);
    EXPECT_EQ(Qtd(1, "QTD_FISCAL"), 2);
    EXPECT_EQ(Qtd(2), 5);
    EXPECT_EQ(Acertos(), 3);
    EXPECT_EQ(Listados(1), 1);
    EXPECT_EQ(Listados(2), 1);
    // A fiscal adjustment is kept in QTD_F with QTD_A at 0; this is how one journal serves both
    // stocks.
    EXPECT_EQ(Sql("SELECT QTD_A FROM ACERTA_ESTOQUE WHERE QTD_F = 2").toDouble(), 0);
    // an exit equal to the stock passes
    s.Grava(Acerto(2, 1, "S", 2));
    EXPECT_EQ(Qtd(1, "QTD_FISCAL"), 0);
}

TEST_F(EstoqueTest, RefusedAdjustmentsChangeNeitherStockNorJournal) {
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 1 WHERE CODIGO = 1");
    const struct {
        TNovoAcerto acerto;
        const char* mensagem;
    } casos[] = {
        {Acerto(1, 0, "E", 1), "Informe o produto!"},
        {Acerto(1, 999, "E", 1), "Informe o produto!"},
        {Acerto(1, 1, "", 1), "Informe tipo de movimentação!"},
        {Acerto(1, 1, "S", 10.5), "Quantidade de saída não pode ser maior que estoque atual!"},
        // the physical 10 would cover it, the fiscal 1 does not
        {Acerto(2, 1, "S", 2), "Quantidade de saída não pode ser maior que estoque atual!"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Erro(c.acerto), QString::fromUtf8(c.mensagem)) << c.mensagem;
    EXPECT_EQ(Qtd(1), 10);
    EXPECT_EQ(Qtd(1, "QTD_FISCAL"), 1);
    EXPECT_EQ(Acertos(), 0);
}

TEST_F(EstoqueTest, GradeMustMatchTheStockAfterwardsOnlyWhenNegativeStockIsBlocked) {
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 10 WHERE CODIGO = 4");
    Exec("UPDATE EMPRESA SET BLOQUEAR_ESTOQUE_NEGATIVO = 'S'");
    // 41, 42 and 43 are the codes of the product's PRODUTO_GRADE rows. The figures typed are the
    // quantities after the adjustment, not the change it makes.
    auto comGrade = [](const char* mov, double qtd, double p, double m, double g) {
        TNovoAcerto a = Acerto(1, 4, mov, qtd);
        a.ComGrade = true;
        a.Grade = {{41, p}, {42, m}, {43, g}};
        return a;
    };
    const QString diferente = QString::fromUtf8("Quantidade em Grade é Diferente de Estoque Atual!!");
    // The entry would bring the stock to 10 + 5 = 15 but the grid adds up to 14, so it is refused
    // and the stored grid keeps its sum of 1. With 5, 5, 5 it passes.
    EXPECT_EQ(Erro(comGrade("E", 5, 5, 5, 4)), diferente);
    EXPECT_EQ(Sql("SELECT SUM(QTD) FROM PRODUTO_GRADE WHERE FK_PRODUTO = 4").toDouble(), 1);
    EXPECT_EQ(Erro(comGrade("E", 5, 5, 5, 5)), "");
    EXPECT_EQ(Qtd(4), 15);
    EXPECT_EQ(Sql("SELECT QTD FROM PRODUTO_GRADE WHERE CODIGO = 43").toDouble(), 5);
    // Only the product's stock goes back to 10; the stored grid still holds 15. That does not
    // matter, since the typed grid is what is compared: 10 - 3 = 7 refuses 3 + 3 + 2 and takes 3 +
    // 3 + 1.
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 10 WHERE CODIGO = 4");
    EXPECT_EQ(Erro(comGrade("S", 3, 3, 3, 2)), diferente);
    EXPECT_EQ(Erro(comGrade("S", 3, 3, 3, 1)), "");
    EXPECT_EQ(Qtd(4), 7);
    // without the block the grade is stored as typed
    Exec("UPDATE EMPRESA SET BLOQUEAR_ESTOQUE_NEGATIVO = 'N'");
    // The stock becomes 7 + 1 = 8 while the grid adds up to 27, a difference that is accepted only
    // because the block is off.
    EXPECT_EQ(Erro(comGrade("E", 1, 9, 9, 9)), "");
    EXPECT_EQ(Sql("SELECT SUM(QTD) FROM PRODUTO_GRADE WHERE FK_PRODUTO = 4").toDouble(), 27);
}

TEST_F(EstoqueTest, DeletingAnAdjustmentUndoesItAndNeedsTheRight) {
    purchases::TServicoAcerta s(sessao);
    const int entrada = s.Grava(Acerto(1, 1, "E", 5));
    // This one is an entry too, in the fiscal stock: deleting it must bring product 2 from 3 back
    // to 0.
    const int saida = s.Grava(Acerto(2, 2, "E", 3));
    EXPECT_EQ(Qtd(1), 15);
    // the right is the signed-in user's in the database, whatever the caller's session says
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SUPERVISOR, ATIVO) VALUES (1, 'CAIXA', 'N', 'S')");
    Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (1, 'MnAcerta')");
    Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (2, 'MnAjustaEstoqueFiscal')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR) VALUES (1, 1, 'S', 'N')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR) VALUES (1, 2, 'S', 'S')");
    core::TSessao caixa = sessao;
    caixa.Usuario = 1;
    // Each mode asks for the right on its own screen. The user may delete on the fiscal screen (2)
    // but not yet on MnAcerta (1), so the physical adjustment stays, with its stock.
    EXPECT_THROW(purchases::TServicoAcerta(caixa).Exclui(entrada, 1), core::ESemDireito);
    EXPECT_EQ(Qtd(1), 15);
    EXPECT_EQ(Acertos(), 2);
    Exec("UPDATE PEMISSOES SET EXCLUIR = 'S' WHERE FKTELA = 1");
    s = purchases::TServicoAcerta(caixa);
    s.Exclui(entrada, 1);
    s.Exclui(saida, 2);
    EXPECT_EQ(Qtd(1), 10);
    EXPECT_EQ(Qtd(2, "QTD_FISCAL"), 0);
    EXPECT_EQ(Acertos(), 0);
}

TEST_F(EstoqueTest, JournalKeysSkipRowsWrittenBeforeTheGenerator) {
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, QTD_A, QTD_F, DATA) VALUES (1, 2, 'P', 0, 0, "
         "CURRENT_DATE)");
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, QTD_A, QTD_F, DATA) VALUES (2, 2, 'P', 0, 0, "
         "CURRENT_DATE)");
    // The rows above took keys 1 and 2 without the generator, so Grava has to move past them to 3
    // instead of colliding with an existing key.
    EXPECT_EQ(purchases::TServicoAcerta(sessao).Grava(Acerto(1, 1, "E", 1)), 3);
    EXPECT_EQ(Qtd(1), 11);
}

TEST_F(EstoqueTest, PhysicalRecountFollowsTheDocuments) {
    purchases::TServicoSaldoEstoque s(sessao);
    Compra(1, 1, 10, "F");
    Venda(1, 1, 3, "F");
    Compra(2, 2, 8, "C");                                       // only a cancelled purchase
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 99 WHERE CODIGO = 3"); // no movement at all
    // voided, cancelled and denied notes move nothing; an entry note does
    NFe(1, 5, 4, "2", "E", "1102");
    // The ids become 13, 15 and 16, clear of the other notes. If one of these counted, product 5
    // would be off by 50.
    for (const char* sit : {"3", "5", "6"})
        NFe(QString::fromLatin1(sit).toInt() + 10, 5, 50, sit, "E", "1102");
    // service-order lines leave unless the order is cancelled; the sale line of an order is its own
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO) VALUES (1, 'A')");
    Exec("INSERT INTO OS_MASTER (CODIGO, SITUACAO) VALUES (2, 'C')");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (1, 1, 5, 1)");
    Exec("INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (2, 2, 5, 7)");
    // Order 1 already takes 1 out of product 5, so this line must not do it again: 4 - 1 = 3, not
    // 2.
    Venda(2, 5, 1, "F", "S");
    // an NF-e item that moved the stock and wrote its journal row counts once
    NFe(2, 4, 2, "2", "S", "5102");
    // The same exit now stands both in the note's item and in the journal; adding the two would
    // give -4 instead of -2.
    registers::TServicoEstoque(sessao).MovimentaNFe(4, -2, "NF-E 2");
    QList<int> passos;
    const int mudados = s.Recalcula(1, [&](int feito, int) {
        passos << feito;
        return true;
    });
    EXPECT_EQ(Qtd(1), 7);
    EXPECT_EQ(Qtd(2), 0);
    EXPECT_EQ(Qtd(3), 0);
    EXPECT_EQ(Qtd(4), -2);
    EXPECT_EQ(Qtd(5), 3);
    EXPECT_EQ(passos.last(), mudados); // the run goes through the products it changes
    // Cancelling the sale returns its 3, so the next recount goes from 7 to 10 and must agree with
    // the balance the history computes.
    Exec("UPDATE VENDAS_MASTER SET SITUACAO = 'C' WHERE CODIGO = 1");
    s.Recalcula(1);
    EXPECT_EQ(Qtd(1), 10);
    EXPECT_EQ(purchases::THistoricoEstoque(sessao).Saldo(1, purchases::TSaldoEstoque::Fisico), 10);
}

TEST_F(EstoqueTest, RecountStoppedAfterABlockKeepsItAndASaleMeanwhileStaysCounted) {
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 99"); // no product has any movement: each goes to 0
    const int produtos = Sql("SELECT COUNT(*) FROM PRODUTO").toInt();
    ASSERT_GE(produtos, 5);
    QList<int> passos;
    purchases::TServicoSaldoEstoque s(sessao);
    // With blocks of 2, the callback gets 0 before the first block and 2 after it; returning false
    // stops the run. 0 < 2 goes on and 2 < 2 stops, so products 1 and 2 are already stored at 0
    // and the call returns 2.
    EXPECT_EQ(s.Recalcula(
                  1,
                  [&](int feito, int total) {
                      passos << feito;
                      EXPECT_EQ(total, produtos);
                      return feito < 2;
                  },
                  2),
              2);
    EXPECT_EQ(passos, (QList<int>{0, 2}));
    EXPECT_EQ(Qtd(1), 0);
    EXPECT_EQ(Qtd(2), 0);
    for (int p = 3; p <= produtos; ++p)
        EXPECT_EQ(Qtd(p), 99) << p;

    // a till sells product 4 after the balances were read: its stock keeps the sale
    EXPECT_EQ(s.Recalcula(
                  1,
                  [&](int feito, int) {
                      // At 0 the balances have been read but no product is written yet. The sale
                      // lowers product 4 from 99 to 98, and the correction of -99 must then end at
                      // -1; storing the balance of 0 read earlier would lose the sale.
                      if (feito == 0) {
                          Venda(1, 4, 1, "F");
                          Exec("UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 1 WHERE CODIGO = 4");
                      }
                      return true;
                  },
                  2),
              produtos - 2);
    // The run changed produtos - 2 products, because the stopped one had already put the first two
    // right.
    EXPECT_EQ(Qtd(4), -1);
    EXPECT_EQ(purchases::THistoricoEstoque(sessao).Saldo(4, purchases::TSaldoEstoque::Fisico), -1);
    for (int p = 1; p <= produtos; ++p)
        if (p != 4) EXPECT_EQ(Qtd(p), 0) << p;
}

TEST_F(EstoqueTest, FiscalRecountCountsOnlyFiscalDocuments) {
    // The notes below use these codes, so the table needs their direction: 5102 goes out and 1202
    // comes in.
    Exec("INSERT INTO CFOP (CODIGO, TIPO) VALUES (5102, 'S')");
    Exec("INSERT INTO CFOP (CODIGO, TIPO) VALUES (1202, 'E')");
    Compra(1, 1, 10, "F");
    Compra(2, 1, 100, "F", "N");             // not fiscal
    Compra(3, 1, 100, "F", "S", {}, 1, "S"); // item blocked
    NFCe(1, 1, 2, "T");
    NFCe(2, 1, 50, "C");
    NFe(1, 1, 1, "2", "S", "5102");
    // Situation 4 counts just as 2 does, so this entry adds its 3.
    NFe(2, 1, 3, "4", "E", "1202");
    NFe(3, 1, 50, "3", "S", "5102");
    purchases::TServicoAcerta(sessao).Grava(Acerto(2, 1, "E", 4));
    purchases::TServicoAcerta(sessao).Grava(Acerto(1, 1, "E", 40)); // physical only
    // Set after the adjustments, since Grava moves both stocks. The recount thus starts from known
    // figures: the -1 has to be replaced and the 3 has to survive.
    Exec("UPDATE PRODUTO SET QTD_FISCAL = -1, QTD_ATUAL = 3");
    purchases::TServicoSaldoEstoque(sessao).Recalcula(2);
    // This makes 14. The documents that must not count carry 40, 50 or 100, so a single one
    // slipping in would show clearly.
    EXPECT_EQ(Qtd(1, "QTD_FISCAL"), 10 - 2 - 1 + 3 + 4);
    EXPECT_EQ(Qtd(2, "QTD_FISCAL"), 0);
    EXPECT_EQ(Qtd(1), 3); // the physical stock is not touched
}

TEST_F(EstoqueTest, AFailedRecountChangesNothing) {
    Compra(1, 1, 4, "F");
    Compra(2, 5, 4, "F");
    // The recount would take product 1 from 10 to 4 and product 2 from 5 to 0. The error on
    // product 5 must undo both, unlike a stop asked for by the callback, which keeps the finished
    // blocks.
    FalhaEm("PRODUTO", "CODIGO", 5);
    EXPECT_ANY_THROW(purchases::TServicoSaldoEstoque(sessao).Recalcula(1));
    EXPECT_EQ(Qtd(1), 10);
    EXPECT_EQ(Qtd(2), 5);
}

TEST_F(EstoqueTest, ZeroingBooksTheMissingEntryOnce) {
    purchases::TServicoSaldoEstoque s(sessao);
    Compra(1, 1, 2, "F");
    Venda(1, 1, 6, "F");                                        // history -4
    Exec("UPDATE PRODUTO SET QTD_ATUAL = -9 WHERE CODIGO = 2"); // stored negative, history 0
    // The history decides, not the stored figure: product 1 stores 10 but its documents give -4,
    // while product 2 stores -9 with a history of 0 and is left alone.
    EXPECT_EQ(s.ZeraNegativos(), 1);
    // The stock takes the corrected history, -4 + 4 = 0; adding the entry to the stored 10 would
    // give 14.
    EXPECT_EQ(Qtd(1), 0);
    EXPECT_EQ(Qtd(2), -9);
    EXPECT_EQ(Sql("SELECT QTD_A FROM ACERTA_ESTOQUE WHERE FKPRODUTO = 1 AND E_S = 'E'").toDouble(), 4);
    EXPECT_EQ(purchases::THistoricoEstoque(sessao).Saldo(1, purchases::TSaldoEstoque::Fisico), 0);
    // The entry booked by the first run is now part of the history, so nothing is negative any
    // more and no second row is written.
    EXPECT_EQ(s.ZeraNegativos(), 0);
    EXPECT_EQ(Acertos(), 1);
}

TEST_F(EstoqueTest, AFailedZeroingChangesNothing) {
    Venda(1, 1, 16, "F");
    Venda(2, 2, 9, "F");
    // Histories of -16 and -9 make both products due for zeroing. When product 2 fails, the
    // journal row and the new stock of product 1 must go back as well.
    FalhaEm("PRODUTO", "CODIGO", 2);
    EXPECT_ANY_THROW(purchases::TServicoSaldoEstoque(sessao).ZeraNegativos());
    EXPECT_EQ(Qtd(1), 10);
    EXPECT_EQ(Acertos(), 0);
}

class InventarioTest : public EstoqueTest {
protected:
    void SetUp() override {
        EstoqueTest::SetUp();
        Exec("UPDATE EMPRESA SET CRT = '3'");
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, CRT) VALUES (2, 'FILIAL', 'PA', '3')");
        Exec("INSERT INTO CFOP (CODIGO, TIPO, MOV_ES, OPERACAO) VALUES (6102, 'S', 'S', 'E')");
        // Products get one tax code for the state and another for interstate notes. The book keeps
        // them as the numbers 0 and 60 in CODIGO, with a separate line for each.
        Exec("UPDATE PRODUTO SET CSTICMS = '000', CST_EXTERNO = '060'");
    }
    // Quantities and totals are compared exactly, which holds because multiples of 2.50 such as 15
    // or 12.5 have exact binary values.
    struct TLinha {
        int produto, codigo;
        double qtd, total;
        bool operator==(const TLinha& o) const {
            return produto == o.produto && codigo == o.codigo && qtd == o.qtd && total == o.total;
        }
    };
    // The order by product and code is needed: the tests compare whole lists, position by
    // position.
    QList<TLinha> Livro(int empresa = 1) {
        QList<TLinha> l;
        for (const QVariantMap& r :
             data::ExecRows(*conn,
                            "SELECT FK_PRODUTO, CODIGO, QTD, TOTAL FROM INVENTARIO WHERE EMPRESA = :E "
                            "ORDER BY FK_PRODUTO, CODIGO",
                            {{"E", empresa}}))
            l.append(
                {r["FK_PRODUTO"].toInt(), r["CODIGO"].toInt(), r["QTD"].toDouble(), r["TOTAL"].toDouble()});
        return l;
    }
    const QDate data{2026, 12, 31};
};

// The book lists the company's stock of the day as the stock card counts it (what the tax file's
// block H declares too): every purchase, the sales, returns, service orders and adjustments, up
// to the end of the date, not the fiscal documents alone.
TEST_F(InventarioTest, TheBookValuesTheCompanysStockOfTheDayFromTheStockCard) {
    // Unlike the fixture's Venda, this writes FKEMPRESA 1, which ties the sale to the company
    // whose book is generated.
    const auto venda = [&](int id, int produto, double qtd, const char* situacao) {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, SITUACAO, DATA_EMISSAO, FKEMPRESA) VALUES (:I, :S, "
             "'2026-01-11', 1)",
             {{"I", id}, {"S", situacao}});
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD) VALUES (:I, :I, :P, :Q)",
             {{"I", id}, {"P", produto}, {"Q", qtd}});
    };
    Compra(1, 1, 10, "F");
    venda(1, 1, 4, "F");
    venda(2, 1, 3, "C");                             // cancelled: its stock came back
    Compra(2, 2, 7, "F", "N");                       // bought without an invoice: on hand all the same
    Compra(3, 2, 7, "F", "S", data, 1);              // on the date itself: the stock of that day
    Compra(4, 4, 7, "F", "S", QDate(2026, 1, 5), 2); // another company
    Compra(5, 5, 2, "F");
    venda(3, 5, 2, "F"); // balance 0
    Exec("UPDATE PRODUTO SET TIPO = '07-MATERIAL DE USO E CONSUMO' WHERE CODIGO = 3");
    Compra(6, 3, 9, "F"); // use and consumption material
    purchases::TServicoInventario s(sessao);
    // 10 - 4 = 6 of product 1 at 2.50; 7 + 7 of product 2, without cost
    EXPECT_EQ(s.Gera(data), 2);
    EXPECT_EQ(Livro(), (QList<TLinha>{{1, 0, 6, 6 * 2.50}, {2, 0, 14, 0}}));
    // the day before leaves out what came in on the date
    EXPECT_EQ(s.Gera(data.addDays(-1)), 2);
    EXPECT_EQ(Livro(), (QList<TLinha>{{1, 0, 6, 6 * 2.50}, {2, 0, 7, 0}}));
    EXPECT_EQ(purchases::TServicoInventario::MensagemGerado(1, data),
              QString::fromUtf8("Inventário gerado com sucesso!\n1 produto(s) listado(s)."));
    // a date before any stock lists nothing, and the user is told why instead of "success"
    EXPECT_EQ(s.Gera(QDate(2000, 1, 1)), 0);
    EXPECT_EQ(
        purchases::TServicoInventario::MensagemGerado(0, QDate(2000, 1, 1)),
        QString::fromUtf8("Nenhum produto listado no inventário: nenhum produto tinha estoque em "
                          "01/01/2000.\nConfira a data do inventário e as entradas de estoque até ela."));
    // The run for the year 2000 listed nothing, so the book is generated again before one of its
    // rows is edited.
    EXPECT_EQ(s.Gera(data), 2);
    // Changing the quantity also recalculates the total, 3 x 2.50 = 7.50, and leaves the other
    // line alone.
    s.GravaQuantidade(Sql("SELECT ID FROM INVENTARIO WHERE FK_PRODUTO = 1").toInt(), 3);
    EXPECT_EQ(Livro(), (QList<TLinha>{{1, 0, 3, 3 * 2.50}, {2, 0, 14, 0}}));
}

TEST_F(InventarioTest, InterstateNotesFormTheirOwnGroupAndCompaniesKeepTheirBooks) {
    Exec("INSERT INTO CFOP (CODIGO, TIPO, MOV_ES, OPERACAO) VALUES (2102, 'E', 'S', 'E')");
    Compra(1, 1, 10, "F");
    purchases::TServicoAcerta(sessao).Grava(Acerto(1, 1, "E", 6));
    // A fixed day before the book's date makes the adjustment count whatever day the test runs.
    Exec("UPDATE ACERTA_ESTOQUE SET DATA = '2026-02-01'");
    // These 4 are not taken off the main line, which stays at 10 + 6 = 16. Their own group stands
    // at -4 and is not listed.
    NFe(1, 1, 4, "2", "S", "6102"); // interstate: under the external CST 60, alone negative
    auto filial = sessao;
    filial.Empresa = 2;
    Compra(2, 2, 5, "F", "S", QDate(2026, 1, 5), 2);
    // The branch goes first, so the two later runs for company 1 would show it if generating one
    // company's book removed another's.
    purchases::TServicoInventario(filial).Gera(data);
    purchases::TServicoInventario(sessao).Gera(data);
    EXPECT_EQ(Livro(), (QList<TLinha>{{1, 0, 16, 16 * 2.50}}));
    // The interstate group rises to -4 + 9 = 5 and gets its own line, while the 16 stays as it
    // was.
    NFe(2, 1, 9, "2", "E", "2102");
    purchases::TServicoInventario(sessao).Gera(data);
    EXPECT_EQ(Livro(), (QList<TLinha>{{1, 0, 16, 16 * 2.50}, {1, 60, 5, 5 * 2.50}}));
    // an adjustment keeps no company: it counts in the book of its product's company (1) only
    EXPECT_EQ(Livro(2), (QList<TLinha>{{2, 0, 5, 0}}));
}

TEST_F(InventarioTest, AFailedGenerationKeepsThePreviousBook) {
    Compra(1, 1, 10, "F");
    Compra(2, 2, 5, "F");
    purchases::TServicoInventario s(sessao);
    s.Gera(data);
    ASSERT_EQ(Livro().size(), 2);
    Compra(3, 1, 1, "F");
    // Planted only now, because the first generation has to succeed. The second would list 11 of
    // product 1, but the failure on product 2 must leave the old 10 and 5 in place: replacing the
    // book happens as a whole or not at all.
    FalhaEm("INVENTARIO", "FK_PRODUTO", 2);
    EXPECT_ANY_THROW(s.Gera(data));
    EXPECT_EQ(Livro(), (QList<TLinha>{{1, 0, 10, 25}, {2, 0, 5, 0}}));
}
