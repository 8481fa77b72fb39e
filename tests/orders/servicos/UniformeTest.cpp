/*
 * Exercises uniform orders, whose lines are pieces generated by number and then given a colour, a
 * product and a price. Each step goes through a service built anew by S(), so what the calls share
 * lives in the database and in the row maps a test holds. Stock moves when a piece is saved or
 * deleted or its order is cancelled, and finishing leaves it alone. Discounts are worked out on an
 * order map in memory and reach the database through Grava.
 */
#include "OrdemFixture.h"

#include "orders/ListaOrdens.h"
#include "orders/OrdemServico.h"
#include "platform/data/Query.h"
#include "support/Mensagem.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qelt;
using orders::TServicoOrdemServico;
using orders::TTipoOrdem;

class UniformeTest : public OrdemFixture {
protected:
    // A new service per call: nothing remembered by one step can help the next.
    TServicoOrdemServico S() const { return TServicoOrdemServico(sessao, TTipoOrdem::Uniforme); }
    // Reads one column of the order's pieces afresh, in the order Linhas gives them.
    QStringList Pecas(int os, const char* coluna) {
        QStringList r;
        for (const auto& l : S().Linhas(os))
            r << l.value(QLatin1String(coluna)).toString();
        return r;
    }
};

TEST_F(UniformeTest, GeneratedPiecesAreNumberedInSizeMAndBlack) {
    const int os = NovaOrdem(TTipoOrdem::Uniforme);
    // Zero makes no piece, while an empty quantity makes one.
    S().GeraPecas(os, "0");
    EXPECT_TRUE(S().Linhas(os).empty());
    S().GeraPecas(os, "");
    EXPECT_EQ(S().Linhas(os).size(), 1u);
    S().GeraPecas(os, "3");
    // Each call numbers from 1 again: the earlier single piece is 1 and the three new ones are 1,
    // 2, 3.
    EXPECT_EQ(Pecas(os, "NUMERO"), QStringList({"1", "1", "2", "3"}));
    EXPECT_EQ(Pecas(os, "TAMANHO"), QStringList(4, "M"));
    EXPECT_EQ(Pecas(os, "COR"), QStringList(4, "Preto"));
    EXPECT_EQ(Pecas(os, "QTD").join(","), "1,1,1,1");
    EXPECT_EQ(Pecas(os, "TIPO"), QStringList(4, ""));

    const auto pecas = S().Linhas(os);
    S().ColorePeca(pecas[1].value("CODIGO").toInt(), "Azul Claro");
    S().ColorePeca(pecas[2].value("CODIGO").toInt(), "Azul Claro");
    EXPECT_EQ(Pecas(os, "COR"), QStringList({"Preto", "Azul Claro", "Azul Claro", "Preto"}));
    // Clearing sets every piece to white, not back to the black it was generated with.
    S().LimpaCores(os);
    EXPECT_EQ(Pecas(os, "COR"), QStringList(4, "Branco"));
}

// 200.00 with 10 %: 20.00 off, 180.00; 50.00 down payment leaves 130.00; 30.00 off is 15 %.
TEST_F(UniformeTest, DiscountOnTheSubtotalAndTheRemainingBalance) {
    const int os = NovaOrdem(TTipoOrdem::Uniforme);
    S().GeraPecas(os, "2");
    for (auto p : S().Linhas(os)) {
        // The product is applied before the price is set, so the 100 is what gets saved whatever
        // price the product brings.
        S().AplicaProduto(p, 3);
        p["PRECO"] = 100;
        S().GravaLinha(p);
    }
    // Read after the pieces are saved, so that it holds their sum: 2 pieces at 100 make 200.
    auto o = S().Ordem(os);
    EXPECT_DOUBLE_EQ(o["SUBTOTAL"].toDouble(), 200);
    EXPECT_DOUBLE_EQ(o["TOTAL_GERAL"].toDouble(), 200);
    o["DESC_PERC_SERVICOS"] = 10;
    TServicoOrdemServico::DescontoUniformePorPercentual(o);
    EXPECT_DOUBLE_EQ(o["VL_DESC_SERVICOS"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(o["TOTAL_GERAL"].toDouble(), 180);
    o["TOTAL_PRODUTOS"] = 50; // the down payment
    // Stores the discount and the down payment together, since the list below reads the saved
    // order: 180 less 50 leaves 130.
    S().Grava(o);
    data::TQuery q(conn.get());
    orders::TListaOrdens(sessao, TTipoOrdem::Uniforme)
        .PreparaLista(q, {.Inicio = QDate::currentDate(), .Fim = QDate::currentDate()});
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_DOUBLE_EQ(q.FieldByName("SALDO_RESTANTE").AsFloat(), 130);
    EXPECT_DOUBLE_EQ(Campo(os, "SUBTOTAL_PECAS").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Campo(os, "TOTAL_PRODUTOS").toDouble(), 50); // lines leave the down payment alone

    // Works the other way round, from value to percentage: 30 of 200 is 15 %, leaving 170. The
    // down payment does not enter the total.
    o["VL_DESC_SERVICOS"] = 30;
    TServicoOrdemServico::DescontoUniformePorValor(o);
    EXPECT_DOUBLE_EQ(o["DESC_PERC_SERVICOS"].toDouble(), 15);
    EXPECT_DOUBLE_EQ(o["TOTAL_GERAL"].toDouble(), 170);
}

TEST_F(UniformeTest, FinishingNeedsPiecesDeliveryDateAndCustomerAndMovesNoStock) {
    const int os = NovaOrdem(TTipoOrdem::Uniforme);
    // With neither pieces nor a finishing date, the missing pieces are reported first.
    EXPECT_EQ(test::MensagemDe([&] { S().FinalizaUniforme(os); }),
              QString::fromUtf8("Informe os Itens da OS!"));
    S().GeraPecas(os, "1");
    auto p = S().Linhas(os).front();
    S().AplicaProduto(p, 3);
    S().GravaLinha(p);
    EXPECT_EQ(test::MensagemDe([&] { S().FinalizaUniforme(os); }),
              QString::fromUtf8("Informe a data do témino do serviço!"));
    // Supplies the date and removes the customer in one go, so the customer is the only thing left
    // to refuse.
    Exec("UPDATE OS_MASTER SET DATA_TERMINO = CURRENT_DATE, FK_CLIENTE = NULL");
    EXPECT_EQ(test::MensagemDe([&] { S().FinalizaUniforme(os); }), QString::fromUtf8("Informe o cliente!"));
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "A");
    Exec("UPDATE OS_MASTER SET FK_CLIENTE = 20");
    // Taken after the piece was saved, which had already moved the stock; finishing must not take
    // it a second time.
    const double antes = Estoque(3);
    S().FinalizaUniforme(os);
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "F");
    EXPECT_DOUBLE_EQ(Estoque(3), antes);
}

// An edit moves only the difference, a changed product gets its quantity back, a deleted
// piece returns, and cancelling returns every piece.
TEST_F(UniformeTest, PiecesMoveStockLikeOrderLines) {
    const int os = NovaOrdem(TTipoOrdem::Uniforme);
    S().GeraPecas(os, "2");
    auto pecas = S().Linhas(os);
    for (auto& p : pecas) {
        S().AplicaProduto(p, 3);
        S().GravaLinha(p);
    }
    // Two pieces of one unit each: 10 less 2.
    EXPECT_DOUBLE_EQ(Estoque(3), 8);
    pecas = S().Linhas(os);
    // From 1 to 3 takes only the 2 more, 8 to 6.
    pecas[0]["QTD"] = 3;
    S().GravaLinha(pecas[0]);
    EXPECT_DOUBLE_EQ(Estoque(3), 6);
    S().GravaLinha(pecas[0]); // saved again unchanged: nothing moves
    EXPECT_DOUBLE_EQ(Estoque(3), 6);
    // The piece moves from product 3 to product 1: 3 gets its unit back, 6 to 7, and 1 gives one,
    // 10 to 9.
    S().AplicaProduto(pecas[1], 1);
    S().GravaLinha(pecas[1]);
    EXPECT_DOUBLE_EQ(Estoque(3), 7);
    EXPECT_DOUBLE_EQ(Estoque(1), 9);
    S().ExcluiLinha(pecas[1]["CODIGO"].toInt());
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    // The remaining piece holds 3 units, so product 3 goes from 7 back to 10.
    S().Cancela(os);
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
    EXPECT_EQ(Campo(os, "SITUACAO").toString(), "C");
}

TEST_F(UniformeTest, ImagesFirstTwoPrintAndRemovingKeepsTheFile) {
    const int os = NovaOrdem(TTipoOrdem::Uniforme);
    QTemporaryDir dir;
    QStringList arquivos;
    for (const char* n : {"a.png", "b.png", "c.png"}) {
        arquivos << dir.filePath(QLatin1String(n));
        QFile f(arquivos.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An empty path adds no image and returns 0.
    EXPECT_EQ(S().AdicionaImagem(os, ""), 0);
    for (const QString& a : arquivos)
        S().AdicionaImagem(os, a);
    const auto imgs = S().Imagens(os);
    ASSERT_EQ(imgs.size(), 3u);
    EXPECT_EQ(imgs[2].value("ITEM").toInt(), 3);
    orders::TListaOrdens lista(sessao, TTipoOrdem::Uniforme);
    EXPECT_EQ(lista.ImagensDoPedido(os), arquivos.mid(0, 2));
    // Removes the image from the order but not from the disk; the third image then moves up among
    // the two printed.
    S().ExcluiImagem(imgs[0].value("CODIGO").toInt());
    EXPECT_TRUE(QFile::exists(arquivos[0]));
    EXPECT_EQ(lista.ImagensDoPedido(os), arquivos.mid(1, 2));
    // A file that does not exist gives an empty path in its place, so the other image keeps its
    // position.
    S().TrocaImagem(imgs[1].value("CODIGO").toInt(), dir.filePath("sumiu.png"));
    EXPECT_EQ(lista.ImagensDoPedido(os), QStringList({QString(), arquivos[2]}));
}
