/*
 * Checks the product list sent to shop scales and the file generated from it. Itens selects the
 * products that have a scale code, prices them for a given day and takes the sale type from
 * VENDAS_PARAMETROS; Gera writes such items in a scale model's format into a folder. The tests
 * change that settings row between calls and create the service on the same session.
 */
#include "platform/devices/VizeCargaBal.h"
#include "purchases/precos/BancoEstoque.h"
#include "purchases/precos/ServicoBalanca.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qelt;
using namespace qelt::devices;
using purchases::TServicoBalanca;

namespace {

class Balanca : public BancoEstoque {
protected:
    // Product 20 is inserted before 10, and its description also sorts first, so the expected
    // order 10, 20 can only come from sorting by code.
    void SetUp() override {
        BancoEstoque::SetUp();
        Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
        // a product on promotion from the 1st to the 10th of March, one without a scale
        // code though sold by weight, one with an empty code
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, PREFIXO_BALANCA) VALUES "
             "(20, 1, 'S', 'PAO FRANCES', 14.90, '2')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, PREFIXO_BALANCA, "
             "PRECO_PROMO_VAREJO, INICIO_PROMOCAO, FIM_PROMOCAO) VALUES (10, 1, 'S', 'QUEIJO', 50, '1', "
             "39.90, "
             "'2026-03-01', '2026-03-10')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, UNIDADE) VALUES "
             "(30, 1, 'S', 'CARNE', 30, 'KG')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, PR_VENDA, PREFIXO_BALANCA) VALUES "
             "(40, 1, 'S', 'SEM CODIGO', 1, '')");
    }
};

} // namespace

TEST_F(Balanca, ItemsOfProductsWithAScaleCodePromotionOnlyInItsWindow) {
    TServicoBalanca s(sessao);
    struct {
        // The days on either side of each limit: the promotion holds on the 1st and on the 10th of
        // March, both included, and the normal price of 50 applies the day before and the day
        // after.
        QDate hoje;
        double queijo;
    } casos[] = {{{2026, 2, 28}, 50}, {{2026, 3, 1}, 39.90}, {{2026, 3, 10}, 39.90}, {{2026, 3, 11}, 50}};
    for (const auto& k : casos) {
        const auto itens = s.Itens(k.hoje);
        // Products 30 and 40 are left out, for a null and an empty scale code. The assertion stops
        // the test here, before the indexing below could run past a shorter list.
        ASSERT_EQ(itens.size(), 2);
        EXPECT_EQ(itens[0].Codigo, 10);
        EXPECT_EQ(itens[1].Codigo, 20);
        EXPECT_DOUBLE_EQ(itens[0].ValorVenda, k.queijo) << k.hoje.toString().toStdString();
        EXPECT_DOUBLE_EQ(itens[1].ValorVenda, 14.90);
        EXPECT_EQ(itens[1].Descricao, "PAO FRANCES");
        EXPECT_EQ(itens[1].ModeloEtiqueta, 1);
        EXPECT_EQ(itens[1].Setor.Codigo, 1);
        EXPECT_EQ(itens[1].Validade, 0);
    }
}

TEST_F(Balanca, SaleTypeFollowsTheCompanySetting) {
    struct {
        QVariant tipo;
        TVizeCargaBalTipoVenda esperado;
    } casos[] = {{1, tpvPeso}, {2, tpvUnidade}, {3, tpvEAN13}, {7, tpvPeso}, {QVariant(), tpvPeso}};
    // An unknown number such as 7 and a null setting both fall back to sale by weight.
    for (const auto& k : casos) {
        Exec("UPDATE VENDAS_PARAMETROS SET TIPO_BALANCA = :T", {{"T", k.tipo}});
        EXPECT_EQ(TServicoBalanca(sessao).Itens().value(0).Tipo, k.esperado) << k.tipo.toInt();
    }
}

TEST_F(Balanca, GeneratesTheModelFileOrRaisesNamingAnUnbuiltModel) {
    QTemporaryDir dir;
    Exec("UPDATE VENDAS_PARAMETROS SET TIPO_BALANCA = 2");
    int passos = 0;
    // The 5th of March lies inside the promotion, so QUEIJO must go out at 39.90 and not at 50.
    TServicoBalanca(sessao).Gera(
        modToledoMGV5, dir.path(), [&](const QString&, int, int) { ++passos; }, QDate(2026, 3, 5));
    QFile f(QDir(dir.path()).filePath("Itensmgv.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file ends in a line break, so the split leaves an empty last element after the two
    // product lines.
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 3); // two lines and the end
    // department 01, unit, code, promotional price in cents
    EXPECT_TRUE(linhas[0].startsWith("011000010003990000QUEIJO   ")) << linhas[0].toStdString();
    // After the department 01 and the 1 for sale by unit, code 20 is padded to 000020 and 14.90
    // becomes 001490.
    EXPECT_TRUE(linhas[1].startsWith("011000020001490000PAO FRANCES")) << linhas[1].toStdString();
    EXPECT_GT(passos, 0);

    // The progress callback is left empty here, and the error must still name the model.
    const QString erro = Erro([&] { TServicoBalanca(sessao).Gera(modUrano, dir.path(), {}); });
    EXPECT_TRUE(erro.contains("modUrano")) << erro.toStdString();
}
