/*
 * Takes returns of goods to a supplier through their whole life against a real purchase: refused
 * imports, quantities still returnable, stock, printing and the list. A test enters a purchase
 * through the purchase services, imports it into a new return by its number and then writes
 * quantities item by item. Writing a quantity charges it to the purchase's item at once, while the
 * stock waits until the return is finished. The service is built anew for each call, so what
 * carries over between steps is in the database and in the records the helpers hand back.
 */
#include "purchases/DevolucaoCompra.h"
#include "CompraFixture.h"
#include "platform/data/Query.h"
#include "purchases/ServicoCompra.h"
#include "purchases/ServicoFinalizaCompra.h"

using namespace qelt;
using purchases::TRegistro;
using purchases::TServicoDevolucaoCompra;

namespace {

class DevolucaoCompraTest : public CompraFixture {
protected:
    // A purchase of 10 CAFE at 2.50 and 3 ACUCAR, finished unless asked otherwise.
    int Compra(bool finaliza = true) {
        purchases::TServicoCompra s(sessao);
        const int id = NovaCompra();
        s.AdicionaPelaCaixa(s.Compra(id), "10*", 1);
        s.AdicionaPelaCaixa(s.Compra(id), "3*", 2);
        // One price for both products makes a return's total easy to foresee: its quantity times
        // 2.50, for ACUCAR too, whose cost is 0 in the fixture.
        Exec("UPDATE COMPRA_ITENS SET VL_UNITARIO = 2.5 WHERE FK_COMPRA = :C", {{"C", id}});
        if (finaliza) purchases::TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt);
        return id;
    }
    // A return of the purchase, imported; its items by product.
    TRegistro Importa(int compra) {
        TRegistro d = Dev().Nova();
        Dev().Importa(d, QString::number(compra));
        return d;
    }
    // Gives an empty record when the return has no line of that product.
    TRegistro Item(const TRegistro& d, int produto) {
        for (const TRegistro& i : Dev().Itens(d.I("CODIGO")))
            if (i.I("ID_PRODUTO") == produto) return i;
        return {};
    }
    double Qtd(const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = 1").arg(QLatin1String(coluna)))
            .toDouble();
    }
    TServicoDevolucaoCompra Dev() { return TServicoDevolucaoCompra(sessao); }
};

TEST_F(DevolucaoCompraTest, ImportRefusesWhatCannotBeReturned) {
    const int aberta = Compra(false);
    const int cancelada = Compra(false);
    Exec("UPDATE COMPRA SET STATUS = 'C' WHERE ID = :I", {{"I", cancelada}});
    const int devolvida = Compra();
    // The refusal needs the items returned in full; a purchase returned in part still imports, as
    // the next test shows.
    Exec("UPDATE COMPRA_ITENS SET QTD_DEVOLVIDA = QTD WHERE FK_COMPRA = :I", {{"I", devolvida}});
    const QString naoFinalizada = "Compra não encontrada ou não está  Finalizada!";
    const std::pair<QString, QString> casos[] = {
        {"  ", "Digite o número da Compra"},
        {QString::number(aberta), naoFinalizada},
        {QString::number(cancelada), naoFinalizada},
        {"999", naoFinalizada},
        {"12A", naoFinalizada},
        {QString::number(devolvida), "Compra já foi devolvida integralmente!"}};
    for (const auto& [texto, erro] : casos) {
        TRegistro d = Dev().Nova();
        EXPECT_EQ(ErroCompra([&] { Dev().Importa(d, texto); }), erro) << texto.toStdString();
    }
    // Neither Nova nor a refused Importa may leave a header row behind, although each case called
    // both.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM DEVOLUCA_COMPRA_M").toInt(), 0);
    EXPECT_EQ(ErroCompra([&] { Dev().GravaItem(0, 1); }),
              QString::fromUtf8("Item da devolução não encontrado!"));
}

TEST_F(DevolucaoCompraTest, ASecondReturnOffersWhatIsLeftAndFinishingLowersPhysicalStockOnly) {
    const int compra = Compra();
    // Read once the purchase has entered its stock, so the comparisons below measure the return
    // alone.
    const double atual = Qtd("QTD_ATUAL"), fiscal = Qtd("QTD_FISCAL");
    TRegistro d = Importa(compra);
    EXPECT_EQ(d.I("FK_FORNECEDOR"), 9);
    TRegistro cafe = Item(d, 1);
    EXPECT_DOUBLE_EQ(cafe.N("QTD_COMPRADA"), 10);
    EXPECT_DOUBLE_EQ(cafe.N("PRECO"), 2.5);
    // 2 at 2.50 make a total of 5. The purchase's item already shows 2 returned while this return
    // is open: the quantity is taken on writing, not on finishing.
    Dev().GravaItem(cafe.I("CODIGO"), 2);
    EXPECT_DOUBLE_EQ(
        Sql("SELECT TOTAL FROM DEVOLUCA_COMPRA_M WHERE CODIGO = :D", {{"D", d.I("CODIGO")}}).toDouble(), 5);
    EXPECT_DOUBLE_EQ(
        Sql("SELECT QTD_DEVOLVIDA FROM COMPRA_ITENS WHERE ID = :I", {{"I", cafe.I("FK_COMPRA_ITEM")}})
            .toDouble(),
        2);
    Dev().Finaliza(d.I("CODIGO"));
    EXPECT_EQ(Dev().Devolucao(d.I("CODIGO")).S("SITUACAO"), "F");
    EXPECT_EQ(Dev().Itens(d.I("CODIGO")).size(), 1u); // ACUCAR returned nothing and went
    EXPECT_DOUBLE_EQ(Qtd("QTD_ATUAL"), atual - 2);
    EXPECT_DOUBLE_EQ(Qtd("QTD_FISCAL"), fiscal);
    EXPECT_EQ(ErroCompra([&] { Dev().GravaItem(cafe.I("CODIGO"), 1); }),
              "Devolução FINALIZADA não pode ser alterada!");

    // 10 bought less the 2 returned leave 8 to offer, so 8.5 is refused below.
    TRegistro segunda = Importa(compra);
    TRegistro resto = Item(segunda, 1);
    EXPECT_DOUBLE_EQ(resto.N("QTD_COMPRADA"), 8);
    const QString maior = "Quantidade Devolvida não pode ser miaor que Quantidade";
    EXPECT_EQ(ErroCompra([&] { Dev().GravaItem(resto.I("CODIGO"), 8.5); }), maior);
    EXPECT_EQ(ErroCompra([&] { Dev().GravaItem(resto.I("CODIGO"), -1); }),
              "Quantidade Devolvida não pode ser negativa");
    // another open return imported meanwhile cannot take what this one takes
    TRegistro terceira = Importa(compra);
    // The third return was imported while 8 were still free, yet its 1 is refused once these 8 are
    // written. The limit is checked against the purchase's item at the time of writing, not
    // against what the import offered.
    Dev().GravaItem(resto.I("CODIGO"), 8);
    EXPECT_EQ(ErroCompra([&] { Dev().GravaItem(Item(terceira, 1).I("CODIGO"), 1); }), maior);
    // Deleting the item gives its 8 back: the purchase's item falls from 10 returned to the 2 of
    // the finished return.
    Dev().ExcluiItem(resto.I("CODIGO"));
    EXPECT_DOUBLE_EQ(
        Sql("SELECT QTD_DEVOLVIDA FROM COMPRA_ITENS WHERE ID = :I", {{"I", resto.I("FK_COMPRA_ITEM")}})
            .toDouble(),
        2);
    EXPECT_DOUBLE_EQ(
        Sql("SELECT TOTAL FROM DEVOLUCA_COMPRA_M WHERE CODIGO = :D", {{"D", segunda.I("CODIGO")}}).toDouble(),
        0);
}

TEST_F(DevolucaoCompraTest, FinishingWithNothingReturnedLeavesAFinishedEmptyReturn) {
    // Read before the purchase exists, so its 10 must show in the final comparison.
    const double atual = Qtd("QTD_ATUAL");
    TRegistro d = Importa(Compra());
    const int codigo = d.I("CODIGO");
    data::TQuery cab, itens;
    EXPECT_EQ(ErroCompra([&] { Dev().PreparaImpressao(cab, itens, codigo); }),
              "Só é permitido a impressão de Devolução Fechada!");
    TRegistro vazia = Dev().Nova();
    // A return without imported items can be neither saved nor finished. One whose items all stand
    // at 0 can: finishing drops them and still closes it.
    EXPECT_EQ(ErroCompra([&] { Dev().Salva(vazia); }), "Informe os Itens da Devolução!");
    EXPECT_EQ(ErroCompra([&] { Dev().Finaliza(0); }), "Informe os Itens da Devolução!");
    d.Set("OBSERVACAO", "avaria");
    Dev().Salva(d);
    Dev().Finaliza(codigo);
    const TRegistro f = Dev().Devolucao(codigo);
    EXPECT_EQ(f.S("SITUACAO"), "F");
    EXPECT_EQ(f.S("OBSERVACAO"), "AVARIA");
    EXPECT_DOUBLE_EQ(f.N("TOTAL"), 0);
    EXPECT_TRUE(Dev().Itens(codigo).empty());
    EXPECT_DOUBLE_EQ(Qtd("QTD_ATUAL"), atual + 10); // the purchase's entry only
    EXPECT_NO_THROW(Dev().PreparaImpressao(cab, itens, codigo));
}

TEST_F(DevolucaoCompraTest, ListFiltersByColumnAndTab) {
    TRegistro a = Importa(Compra());
    TRegistro b = Importa(Compra());
    // 4 at 2.50 make 10.00 for b, which is finished; a stays open at 0. Value and tab can
    // therefore each tell them apart.
    Dev().GravaItem(Item(b, 1).I("CODIGO"), 4);
    Dev().Finaliza(b.I("CODIGO"));
    const QDate hoje = QDate::currentDate();
    auto lista = [&](int coluna, const QString& texto, int aba) {
        data::TQuery q;
        Dev().PreparaLista(q, {hoje.addDays(-1), hoje, coluna, false, texto, aba});
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        return r;
    };
    EXPECT_EQ(lista(0, "", 0), (QList<int>{a.I("CODIGO"), b.I("CODIGO")}));
    EXPECT_EQ(lista(1, QString::number(b.I("NUMERO_COMPRA")), 0), QList<int>{b.I("CODIGO")});
    EXPECT_EQ(lista(3, "DISTRIB", 0).size(), 2);
    // The value is typed with a decimal comma and works as a lower bound, not as an equality:
    // 10.00 passes 9,99 and 0 does not.
    EXPECT_EQ(lista(4, "9,99", 0), QList<int>{b.I("CODIGO")});
    EXPECT_EQ(lista(0, "", 1), QList<int>{a.I("CODIGO")});
    EXPECT_EQ(lista(0, "", 2), QList<int>{b.I("CODIGO")});
    EXPECT_EQ(ErroCompra([&] { lista(4, "X", 0); }), "'X' não é um valor numérico válido");
}

} // namespace
