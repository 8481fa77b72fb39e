// The product and stock report dialogs and the ABC curve.
#include "RelatorioFixture.h"

#include "dados/Dados.h"
#include "reports/CurvaAbc.h"
#include "reports/screens/FrmParProdutos.h"
#include "reports/screens/SeletorProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace qelt;

namespace {

// Fixture for the product and stock reports: four products of company 1, one closed sale and one
// cancelled sale, plus stock adjustments and a fiscal coupon for product 1. The expected texts in
// the tests below are worked out from these exact figures, so changing one amount here moves
// rankings, classes and balances in several cases at once.
class Produtos : public RelatorioFixture {
protected:
    void SetUp() override {
        RelatorioFixture::SetUp();
        const char* nomes[] = {"ARROZ", "FEIJAO", "SAL", "OLEO"};
        for (int i = 0; i < 4; ++i)
            Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, PR_CUSTO, PR_VENDA, LOCALIZACAO) VALUES "
                 "(:C, 1, :D, "
                 "1, 9.87, 'A1')",
                 {{"C", i + 1}, {"D", nomes[i]}});
        // ARROZ is the one product given a price date, so the altered-prices report for March must
        // show it and leave FEIJAO out.
        Exec("UPDATE PRODUTO SET DATA_PRECO = '2026-03-05' WHERE CODIGO = 1");
        // shares after each product: 50, 80, 95, 100
        Venda(1, "F", {{1, 5, 50}, {2, 10, 30}, {3, 3, 15}, {4, 1, 5}});
        // The cancelled sale is deliberately huge. If it counted, OLEO would lead the curve with
        // 1005 of 1100 and would also be the best seller with 101 units, so several expectations
        // would fail together.
        Venda(2, "C", {{4, 100, 1000}});
        Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F) VALUES (1, 1, '2026-03-01', "
             "'E', 10)");
        // FEIJAO has just this outgoing adjustment in the fiscal stock, which gives the -3,00 that
        // the "Negativo" filter looks for; ARROZ has 10 in and 2 out on the coupon and must not
        // appear there.
        Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, DATA, E_S, QTD_F) VALUES (2, 2, '2026-03-01', "
             "'S', 3)");
        // The coupon is dated on the day of the run, not in March like the other rows, because the
        // CSOSN inventory case leaves the dialog as it opens and still expects this item.
        Exec(
            "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SITUACAO, DATA_EMISSAO, FKEMPRESA) VALUES (1, 77, 'T', "
            "CURRENT_DATE, 1)");
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, VALOR_ITEM, CST, CSOSN) VALUES (1, "
             "1, 1, 2, "
             "12.34, '060', '500')");
    }
    // The unit price is derived in SQL as total divided by quantity, so {1, 5, 50} stores a price
    // of 10. The quantity must therefore not be zero.
    void Venda(int codigo, const char* situacao, QList<std::tuple<int, double, double>> itens) {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FKEMPRESA) VALUES (:C, "
             "'2026-03-10', :S, 1)",
             {{"C", codigo}, {"S", situacao}});
        for (const auto& [produto, qtd, total] : itens)
            Exec("INSERT INTO VENDAS_DETALHE (FKVENDA, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (:V, :P, :Q, :T "
                 "/ :Q, :T)",
                 {{"V", codigo}, {"P", produto}, {"Q", qtd}, {"T", total}});
    }
    // The class printed on the line of a product.
    static QString Classe(const QString& texto, const QString& produto) {
        // simplified() strips the padding that the PDF text layout puts before the first column,
        // so the first character left is the class. This holds while the class is the leftmost
        // column; a product that is not printed gives an empty string, which matches no class.
        for (const QString& linha : texto.split('\n'))
            if (linha.contains(produto)) return linha.simplified().left(1);
        return {};
    }
};

} // namespace

TEST_F(Produtos, AbcClassFollowsTheShareBeforeTheProductAndStaysInItsConnection) {
    const core::TSessao principal(&dados->Conexao);
    const core::TSessao outra(conn.get());
    reports::TFiltroRelatorio f;
    ASSERT_EQ(reports::TServicoCurvaAbc(principal).Calcula(f), 4);
    QStringList classes;
    for (int p = 1; p <= 4; ++p)
        classes << Sql("SELECT CURVA FROM CURVA_ABC WHERE ID_PRODUTO = :P", {{"P", p}}).toString();
    // the other terminal's connection sees nothing of it
    EXPECT_EQ(classes, QStringList({"", "", "", ""}));
    // PERCENTUAL is cumulative and includes the product itself, while the class depends on the
    // share before it: SAL shows 95 but had 80 before it, so it is A; OLEO had 95 before it, so it
    // is B.
    data::TQuery q(&dados->Conexao);
    reports::TServicoCurvaAbc(principal).Abre(q);
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName("DESCRICAO").AsString() + " " + q.FieldByName("CURVA").AsString() + " " +
                      QString::number(q.FieldByName("PERCENTUAL").AsFloat());
    // exactly 80 before the product is still "A", exactly 95 is "B"
    EXPECT_EQ(linhas, QStringList({"ARROZ A 50", "FEIJAO A 80", "SAL A 95", "OLEO B 100"}));

    // a single product holding most of the value is still "A"; a period without value keeps 0
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, SITUACAO, FKEMPRESA) VALUES (3, '2025-01-10', "
         "'F', 2)");
    // A total of zero makes the whole base of the percentages zero, so the share cannot come from
    // a plain division; the run must still rank the product.
    Exec("INSERT INTO VENDAS_DETALHE (FKVENDA, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (3, 2, 1, 0, 0)");
    reports::TFiltroRelatorio zero;
    zero.Chaves = {{"EMPRESA", 2}};
    // This run goes through the connection that Sql() reads, so the next query finds a single row,
    // while the four rows of the first run stay with the other connection.
    ASSERT_EQ(reports::TServicoCurvaAbc(outra).Calcula(zero), 1);
    EXPECT_EQ(Sql("SELECT CURVA || PERCENTUAL FROM CURVA_ABC").toString(), "A0.00");
    reports::TServicoCurvaAbc(principal).Abre(q);
    EXPECT_EQ(q.RecordCount(), 4); // each connection keeps its own run
}

TEST_F(Produtos, EachDialogPrintsItsRowsAndFilters) {
    QStringList textos;
    Executa("MnCurvaABC",
            {[](TDialogo&) {},
             [](TDialogo& d) {
                 auto& f = static_cast<reports::TfrmParCurvaABC&>(d);
                 f.ckPeriodo->setChecked(true);
                 f.edtInicio->setText("01/01/2020");
                 f.edtFim->setText("31/01/2020");
             },
             [](TDialogo& d) { static_cast<reports::TfrmParCurvaABC&>(d).edtInicio->setText("31/02/2026"); }},
            &textos);
    // Executa appends a text for every step that gets to its end, even an empty one, so two
    // entries mean that control left the loop during the third step. The second step, with a valid
    // period but no sales, did finish and left an empty string.
    ASSERT_EQ(textos.size(), 2); // the bad date stopped the third
    EXPECT_TRUE(textos[0].contains("PARAMETRO: TODOS")) << textos[0].toStdString();
    EXPECT_EQ(Classe(textos[0], "ARROZ"), "A");
    EXPECT_EQ(Classe(textos[0], "OLEO"), "B");
    EXPECT_FALSE(textos[0].contains("1.000,00")); // the cancelled sale
    EXPECT_TRUE(textos[1].isEmpty());
    const QStringList ditos = messages.script.Texts();
    EXPECT_TRUE(ditos.contains("Não existe nenhum registro para ser visualizado!"))
        << ditos.join("|").toStdString();
    EXPECT_TRUE(ditos.join("|").contains("'31/02/2026' não é uma data válida"))
        << ditos.join("|").toStdString();

    struct TCaso {
        const char* comando;
        TPasso passo;
        QStringList tem, naoTem;
    };
    // The cases run in this order over one database, so the product inserted by the second case is
    // still there for the later ones.
    const TCaso casos[] = {
        {"MnProdutosMaisVendidos",
         [](TDialogo& d) { d.findChild<QLineEdit*>()->setText("2"); },
         {"OS 2 PRODUTOS MAIS VENDIDOS", "PARAMETRO: TODOS", "FEIJAO", "ARROZ"},
         {"SAL", "OLEO"}},
        // a product that sold nothing is the least sold, not left out
        {"MnProdutosmenosvendidos",
         [this](TDialogo& d) {
             // ACUCAR PARADO has no sale, so the two least sold are it with 0 units and OLEO with
             // 1; without it SAL, with 3, would take the second place.
             Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, ATIVO) VALUES (9, 1, 'ACUCAR PARADO', "
                  "'S')");
             d.findChild<QLineEdit*>()->setText("2");
         },
         {"OS 2 PRODUTOS MENOS VENDIDOS", "ACUCAR PARADO", "OLEO"},
         {"FEIJAO"}},
        {"MnProdutosmenoslucrativos",
         [](TDialogo& d) {
             // With a cost of 1 per unit, OLEO earns 5 - 1 = 4, against 12 for SAL, 20 for FEIJAO
             // and 45 for ARROZ. A limit of 1 also switches the heading to the singular.
             d.findChild<QLineEdit*>()->setText("1");
             d.ckPeriodo->setChecked(true);
             d.MaskInicio->setDate({2026, 3, 1});
             d.MaskFim->setDate({2026, 3, 31});
         },
         {"O PRODUTO MENOS LUCRATIVO", "PERÍODO DE 01/03/2026 ATÉ 31/03/2026", "OLEO"},
         {"ARROZ"}},
        {"MnRelProdPrecoAlterados",
         [](TDialogo& d) {
             d.ckPeriodo->setChecked(true);
             d.MaskInicio->setDate({2026, 3, 1});
             d.MaskFim->setDate({2026, 3, 31});
         },
         {"PERÍODO DE 01/03/2026 ATÉ 31/03/2026", "ARROZ", "9,87"},
         {"FEIJAO"}},
        {"MnRelEstoqueFiscal",
         [](TDialogo& d) { d.findChildren<QComboBox*>().last()->setCurrentText("Negativo"); },
         {"FEIJAO", "-3,00"},
         {"ARROZ"}},
        {"MnRelEstoqueFiscal",
         [](TDialogo& d) {
             static_cast<reports::TfrmParEstoqueFI&>(d).Produto->cbCodigo->setCurrentText("1");
             // The box is found by its position among the dialog's combo boxes, so adding or
             // reordering one in the dialog changes which box this sets.
             d.findChildren<QComboBox*>().at(3)->setCurrentText("Detalhado");
         },
         {"ARROZ", "AJUSTE ENTRADA", "NFCE/SAT", "77"},
         {"FEIJAO"}},
        // a cancelled sale only as its cancellation, in and out
        {"MnHistoricoProdutos",
         [](TDialogo& d) {
             // The numbers after the date are the sale, the quantity in and the quantity out: sale
             // 1 took 1 out, and cancelled sale 2 shows 100 both ways, so it leaves the stock
             // unchanged.
             static_cast<reports::TfrmHistoricoProduto&>(d).Produto->cbProduto->setCurrentText("OLEO");
         },
         {"OLEO VENDA 10/03/2026 1 0,00 1,00", "OLEO CANCELAMENTO DE VENDA 10/03/2026 2 100,00 100,00"},
         {"ARROZ", "OLEO VENDA 10/03/2026 2"}},
        {"MnInventarioporCSOSN",
         [](TDialogo&) {},
         {"Lista CSOSN/CST Ref:", "NFCE", "060", "500", "12,34"},
         {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.comando);
        QStringList impresso;
        Executa(c.comando, {c.passo}, &impresso);
        // The assertion must come before impresso[0] is read, since a step that was interrupted
        // adds no text; it also ends the test, so the remaining cases do not run.
        ASSERT_EQ(impresso.size(), 1) << messages.script.Texts().join("|").toStdString();
        const QString texto = impresso[0].simplified();
        for (const QString& t : c.tem)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << impresso[0].toStdString();
        for (const QString& t : c.naoTem)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString();
    }
}
