/*
 * Drives the product register's service as its form would: a query is prepared, filled, checked
 * and saved, and the stored rows are then read with separate SQL. SetUp stores a company, loads
 * its settings into the service and leaves the query on a new product, so most tests start by
 * filling fields. Variants, composition lines and serials use queries of their own, tied to the
 * product by its code, which may still change at the save. The second fixture covers the service
 * that changes price and stock directly, also inside a transaction opened by the caller.
 */
#include "registers/produtos/ServicoProduto.h"
#include "core/servicos/ServicoFixture.h"
#include "registers/produtos/ServicoPrecoEstoque.h"
#include "support/Mensagem.h"

#include <QDate>

using namespace qelt;
using registers::TServicoProduto;

namespace {

// A company with default taxes and margin, and the register's product query prepared
// for a new product, as the register's opening contract leaves it.
class ServicoProduto : public ServicoFixture {
protected:
    // Order matters: the company row must exist before LeConfiguracao reads the settings, and the
    // settings must be loaded before Abre appends a row that takes its defaults from them.
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, CFOP, CSOSN, CST_ICMS, CST_ENTRADA, CST_SAIDA, CST_IPI, "
             "ALIQ_ICMS, ALIQ_PIS, ALIQ_COF, ALIQ_IPI, CFOP_EXTERNO, CST_EXTERNO, LUCRO_PADRAO, "
             "BLOQUEAR_ESTOQUE_NEGATIVO) VALUES (1, 'LOJA', '5102', '102', '060', '07', '07', '53', 0, 0.65, "
             "3, "
             "0, '6102', '060', 30, 'S')");
        // Preenche gives its products this unit.
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        servico = std::make_unique<TServicoProduto>(sessao);
        servico->LeConfiguracao();
        Abre(-1);
    }
    // A negative code matches no row and leads to a new product; any other code is opened for
    // editing. It can be called again in the middle of a test, and then reloads the product from
    // the database, dropping the values the query held.
    void Abre(int codigo) {
        prod.Close();
        prod.SetConnection(conn.get());
        prod.SetSQL(
            "SELECT P.*, G.DESCRICAO AS GRUPO_SL FROM PRODUTO P LEFT JOIN GRUPO G ON G.CODIGO = P.GRUPO "
            "WHERE P.CODIGO = :ID");
        // The SELECT joins GRUPO, so the query has to be told which table its changes are written
        // to.
        prod.UpdateTableName = "PRODUTO";
        // Must come before Append, because the code and the defaults of a new product are filled
        // in while the row is being appended.
        servico->Prepara(prod);
        prod.ParamByName("ID").SetAsInteger(codigo);
        prod.Open();
        if (codigo < 0)
            prod.Append();
        else
            prod.Edit();
    }
    // Sets the description, unit, price and stock that the tests vary; the other columns keep the
    // defaults given when the row was appended.
    void Preenche(const QString& descricao, double venda, double estoque) {
        prod.FieldByName("DESCRICAO").SetAsString(descricao);
        prod.FieldByName("UNIDADE").SetAsString("UN");
        prod.FieldByName("PR_VENDA").SetAsFloat(venda);
        prod.FieldByName("QTD_ATUAL").SetAsFloat(estoque);
    }
    int Conta(const QString& sql) { return Sql(sql).toInt(); }

    data::TQuery prod;
    // Created in SetUp and not with the fixture, since it needs the session that the base SetUp
    // prepares.
    std::unique_ptr<TServicoProduto> servico;
};

TEST_F(ServicoProduto, NewProductTakesTheCompanysDefaults) {
    // The table is empty, so the first code is 1. It is provisional until the product is saved.
    EXPECT_EQ(prod.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(prod.FieldByName("ATIVO").AsString(), "S");
    EXPECT_EQ(prod.FieldByName("GRADE").AsString(), "N");
    EXPECT_EQ(prod.FieldByName("NCM").AsString(), "00000000");
    EXPECT_EQ(prod.FieldByName("TIPO").AsString(), "00-MERCADORIA PARA REVENDA");
    // The margin comes from the company's LUCRO_PADRAO, and the tax codes and rates below come
    // from the same row. The NCM of eight zeros and the minimum stock of 1 have no counterpart
    // there.
    EXPECT_DOUBLE_EQ(prod.FieldByName("MARGEM").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(prod.FieldByName("QTD_MIN").AsFloat(), 1);
    EXPECT_EQ(prod.FieldByName("CSTICMS").AsString(), "060");
    EXPECT_EQ(prod.FieldByName("CSTIPI").AsString(), "53");
    EXPECT_EQ(prod.FieldByName("CFOP_EXTERNO").AsInteger(), 6102);
    EXPECT_DOUBLE_EQ(prod.FieldByName("ALIQ_COF").AsFloat(), 3);
    EXPECT_EQ(prod.FieldByName("DT_CADASTRO").AsDate(), QDate::currentDate());
}

TEST_F(ServicoProduto, StockChangesWriteOneAdjustmentRowPerSave) {
    // The stock goes from nothing to 10, so the save writes an entry, 'E', of 10. The fiscal
    // quantity did not change and is recorded as 0.
    Preenche("CAFE", 10, 10);
    servico->Gravar(prod);
    EXPECT_FALSE(conn->InTransaction());
    // No bar code and no reference were typed: the save stores "SEM GTIN" for the first and the
    // product's code for the second.
    EXPECT_EQ(Sql("SELECT CODBARRA FROM PRODUTO WHERE CODIGO = 1").toString(), "SEM GTIN");
    EXPECT_EQ(Sql("SELECT REFERENCIA FROM PRODUTO WHERE CODIGO = 1").toString(), "1");
    EXPECT_DOUBLE_EQ(Sql("SELECT ESTOQUE_INICIAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), 10);
    EXPECT_EQ(Sql("SELECT E_S || '|' || QTD_A || '|' || QTD_F FROM ACERTA_ESTOQUE").toString(),
              "E|10.000|0.000");

    Abre(1);
    // From 10 to 7 gives an 'S' row of 3. The quantity is stored without sign and E_S carries the
    // direction.
    prod.FieldByName("QTD_ATUAL").SetAsFloat(7);
    servico->Gravar(prod);
    EXPECT_EQ(Sql("SELECT E_S || '|' || QTD_A FROM ACERTA_ESTOQUE WHERE CODIGO = 2").toString(), "S|3.000");
    Abre(1);
    // The stock is untouched in this save, so the count must stay at the two rows written before.
    prod.FieldByName("DESCRICAO").SetAsString("CAFE 500G");
    servico->Gravar(prod);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ACERTA_ESTOQUE"), 2);

    // two products may both go without a bar code
    Abre(-1);
    Preenche("ACUCAR", 5, 0);
    // The product stored earlier already holds "SEM GTIN", and a missing bar code must not be
    // reported as a repeated one.
    EXPECT_FALSE(servico->BarraDuplicada(prod));
    servico->Gravar(prod);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO WHERE CODBARRA = 'SEM GTIN'"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ACERTA_ESTOQUE"), 2); // created without stock: no row
}

TEST_F(ServicoProduto, ProductAndAdjustmentRowAreOneTransaction) {
    // an adjustment log that refuses the row must take the product row with it
    Exec("ALTER TABLE ACERTA_ESTOQUE ADD OBRIGATORIO INTEGER NOT NULL");
    // The stock of 10 matters: without a stock change no adjustment row is written, and the save
    // would never reach the table that refuses it.
    Preenche("CAFE", 10, 10);
    EXPECT_THROW(servico->Gravar(prod), Exception);
    // The service has to roll back its own transaction before the exception leaves it, or the next
    // save would start inside a failed one.
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO"), 0);
    EXPECT_EQ(prod.State(), data::TDataSetState::dsInsert); // the row stays open
}

TEST_F(ServicoProduto, RefusedPostsKeepTheRowOpen) {
    Preenche("CAFE", 10, 0);
    // Four digits are refused and the eight of 22021000 pass, so the second save gets as far as
    // the CFOP, where three digits are refused in turn.
    prod.FieldByName("NCM").SetAsString("2202");
    EXPECT_EQ(test::MensagemDe([&] { servico->Gravar(prod); }), "NCM Inválido!");
    prod.FieldByName("NCM").SetAsString("22021000");
    prod.FieldByName("CFOP").SetAsString("510");
    EXPECT_EQ(test::MensagemDe([&] { servico->Gravar(prod); }), "CFOP Inválida!");
    EXPECT_EQ(prod.State(), data::TDataSetState::dsInsert);
    // The refused saves neither use up nor change the provisional code, so the user can correct
    // the field and save again.
    EXPECT_EQ(prod.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO"), 0);
}

TEST_F(ServicoProduto, SaveChecksInTheirOrder) {
    // Conferir returns the first problem with its column, or nothing when all is well. The lambda
    // turns both into one text, and prazo tells whether the term price is checked.
    const auto recusa = [&](bool prazo = true) {
        const auto r = servico->Conferir(prod, prazo);
        return r ? r->Coluna + ": " + r->Mensagem : QStringLiteral("ok");
    };
    prod.FieldByName("CSTICMS").SetAsString("061X");
    EXPECT_EQ(recusa(), "CSTICMS: CST ICMS inválido");
    prod.FieldByName("CSTICMS").Clear(); // no CST becomes "041" on both sides
    prod.FieldByName("CFOP").SetAsString("51");
    // This failure is raised as an exception and not returned, so it is caught by MensagemDe. The
    // checks below show that the missing CST was already filled in before the CFOP was looked at.
    EXPECT_EQ(test::MensagemDe([&] { recusa(); }), "CFOP Inválida!");
    EXPECT_EQ(prod.FieldByName("CSTICMS").AsString(), "041");
    EXPECT_EQ(prod.FieldByName("CST_EXTERNO").AsString(), "041");
    prod.FieldByName("CFOP").SetAsString("5102");
    // A description made of spaces counts as empty.
    prod.FieldByName("DESCRICAO").SetAsString("  ");
    EXPECT_EQ(recusa(), QStringLiteral("DESCRICAO: Digite DESCRIÇÃO!"));
    prod.FieldByName("DESCRICAO").SetAsString("CAFE");
    EXPECT_EQ(recusa(), QStringLiteral("PR_VENDA: Digite o PREÇO DE VENDA!"));
    prod.FieldByName("PR_VENDA").SetAsFloat(10);
    // Config gives access to the service's own settings, so the change takes effect without
    // reading the company again. The term price is required once this setting is on.
    servico->Config().TabelaPreco = true;
    EXPECT_EQ(recusa(), QStringLiteral("PR_VENDA: Digite o PREÇO DE VENDA A PRAZO!"));
    EXPECT_EQ(recusa(false), QStringLiteral("UNIDADE: Digite a UNIDADE!")); // labels skip the term price
    prod.FieldByName("PR_VENDA_PRAZO").SetAsFloat(10.5);
    EXPECT_EQ(recusa(), QStringLiteral("UNIDADE: Digite a UNIDADE!"));
    prod.FieldByName("UNIDADE").SetAsString("UN");
    EXPECT_EQ(recusa(), "ok");

    // the external CST always takes the internal one
    prod.FieldByName("CSTICMS").SetAsString("020");
    prod.FieldByName("CST_EXTERNO").SetAsString("060");
    EXPECT_EQ(recusa(), "ok");
    servico->Gravar(prod);
    // The two columns are joined to prove that the '060' typed for the external side was replaced
    // by '020' in the stored row.
    EXPECT_EQ(Sql("SELECT CSTICMS || CST_EXTERNO FROM PRODUTO").toString(), "020020");
}

// Prices beyond what a note's item carries (eleven whole digits, less than the columns hold) or below
// zero are refused with their field;
// a price that fits but is far above a shop's usual asks before the save.
TEST_F(ServicoProduto, PricesStayWithinTheirColumnsAndAHugePriceAsks) {
    prod.FieldByName("CFOP").SetAsString("5102");
    prod.FieldByName("DESCRICAO").SetAsString("CAFE");
    prod.FieldByName("UNIDADE").SetAsString("UN");
    const auto recusa = [&]() {
        const auto r = servico->Conferir(prod, false);
        return r ? r->Coluna + ": " + r->Mensagem : QStringLiteral("ok");
    };
    // 100000000000.00 has twelve whole digits and is refused; 99999999999.99 is the limit itself
    // and passes. The expected text starts with the column, so a message tied to the wrong field
    // fails as well.
    const struct {
        const char* coluna;
        double valor;
        QString esperado;
    } casos[] = {
        {"PR_VENDA", 100000000000.00,
         QStringLiteral("PR_VENDA: O PREÇO DE VENDA passa do limite do cadastro (R$ 99.999.999.999,99)!")},
        {"PR_CUSTO", -1, QStringLiteral("PR_CUSTO: O PREÇO DE COMPRA não pode ser negativo!")},
        {"PRECO_ATACADO", 1e14,
         QStringLiteral(
             "PRECO_ATACADO: O PREÇO DE ATACADO passa do limite do cadastro (R$ 99.999.999.999,99)!")},
        {"PR_VENDA", 99999999999.99, QStringLiteral("ok")},
    };
    for (const auto& c : casos) {
        // All three prices go back to accepted values before each case; otherwise the bad value of
        // one case would still be refused in the next.
        prod.FieldByName("PR_VENDA").SetAsFloat(10);
        prod.FieldByName("PR_CUSTO").SetAsFloat(0);
        prod.FieldByName("PRECO_ATACADO").SetAsFloat(0);
        // Written after the resets, so that the tested value replaces the default of its own
        // column.
        prod.FieldByName(QLatin1String(c.coluna)).SetAsFloat(c.valor);
        EXPECT_EQ(recusa(), c.esperado) << c.coluna;
    }
    // This price passes the limit, so it leads to a question and not to a refusal. An ordinary
    // price such as 8.99 gives an empty text, meaning there is nothing to ask.
    prod.FieldByName("PR_VENDA").SetAsFloat(99999999999.00);
    EXPECT_EQ(
        registers::TServicoProduto::PerguntaPreco(prod),
        QStringLiteral("O PREÇO DE VENDA de R$ 99.999.999.999,00 é muito alto.\r\nConfirma este preço?"));
    prod.FieldByName("PR_VENDA").SetAsFloat(8.99);
    EXPECT_EQ(registers::TServicoProduto::PerguntaPreco(prod), QString());
}

TEST_F(ServicoProduto, DuplicateBarCodeAndDescription) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA) VALUES (7, 'CAFE', '7891000315507')");
    Preenche("CAFE", 10, 0);
    // The code must differ from 7, since a product is recognised by its code when duplicates are
    // searched.
    prod.FieldByName("CODIGO").SetAsInteger(8);
    prod.FieldByName("CODBARRA").SetAsString("7891000315507");
    const auto outro = servico->BarraDuplicada(prod);
    // Stops the test when nothing was found, because the next line reads the result.
    ASSERT_TRUE(outro);
    EXPECT_EQ(outro->Codigo, 7);
    EXPECT_TRUE(servico->DescricaoDuplicada(prod));
    prod.FieldByName("CODIGO").SetAsInteger(7); // the same product is no duplicate
    EXPECT_FALSE(servico->BarraDuplicada(prod));
    EXPECT_FALSE(servico->DescricaoDuplicada(prod));
}

TEST_F(ServicoProduto, VariantsTypedUnderTheProvisionalCodeFollowTheStoredOne) {
    // The child queries are opened under code 1, the provisional code of the product still being
    // typed. The save must later carry their rows to whatever code is really stored.
    data::TQuery grade(conn.get()), comp(conn.get());
    grade.SetSQL("SELECT * FROM PRODUTO_GRADE WHERE FK_PRODUTO = :CODIGO ORDER BY 1");
    comp.SetSQL("SELECT * FROM PRODUTO_COMPOSICAO WHERE FK_PRODUTO = :CODIGO");
    // Prepared before they are opened and appended to, so that new child rows are tied to the
    // product without the test setting FK_PRODUTO.
    servico->PreparaGrade(grade);
    servico->PreparaComposicao(comp);
    for (data::TQuery* q : {&grade, &comp}) {
        q->ParamByName("CODIGO").SetAsInteger(1);
        q->Open();
    }
    Preenche("CAMISA", 50, 3);
    prod.FieldByName("GRADE").SetAsString("S");
    grade.Append();
    grade.FieldByName("DESCRICAO").SetAsString("P");
    grade.FieldByName("QTD").SetAsFloat(3);
    // Posting writes the variant to the database at once, under code 1, although the product
    // itself is not stored yet.
    grade.Post();
    // Raises the highest code to 9, which decides the code given at the save.
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (9, 'LINHA', 4)");
    comp.Append();
    comp.FieldByName("ID_PRODUTO").SetAsInteger(9);
    comp.Post();
    // another terminal stores product 1, with a variant of its own, meanwhile
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (1, 'OUTRO')");
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD) VALUES (50, 1, 'DELE', 1)");

    // Code 1 is taken by now, so the product gets 10, one above the highest. Two variants then
    // carry FK_PRODUTO 1, and the save must move P, typed here, and leave DELE with the other
    // product. Moving rows by the old code alone would take both.
    servico->Gravar(prod);
    EXPECT_EQ(prod.FieldByName("CODIGO").AsInteger(), 10);
    EXPECT_EQ(Sql("SELECT LIST(DESCRICAO) FROM PRODUTO_GRADE WHERE FK_PRODUTO = 10").toString(), "P");
    EXPECT_EQ(Sql("SELECT LIST(DESCRICAO) FROM PRODUTO_GRADE WHERE FK_PRODUTO = 1").toString(), "DELE");
    EXPECT_EQ(Sql("SELECT FK_PRODUTO FROM PRODUTO_COMPOSICAO WHERE ID_PRODUTO = 9").toInt(), 10);
    // The one variant holds 3, which equals the stock of 3.
    EXPECT_TRUE(servico->ConfereGrade(prod).isEmpty());

    // unchecking "Grade" drops every variant of the product
    Abre(10);
    prod.FieldByName("GRADE").SetAsString("N");
    servico->Gravar(prod);
    // P is gone, and the total of 1 below is DELE, so the deletion was limited to product 10.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO_GRADE WHERE FK_PRODUTO = 10"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO_GRADE"), 1);
}

// A posted variant is already in the database before its product, so giving up the product has to
// delete it; otherwise it would later show up under whichever product receives code 1.
TEST_F(ServicoProduto, CancellingANewProductDropsItsVariants) {
    data::TQuery grade(conn.get());
    grade.SetSQL("SELECT * FROM PRODUTO_GRADE WHERE FK_PRODUTO = :CODIGO ORDER BY 1");
    servico->PreparaGrade(grade);
    grade.ParamByName("CODIGO").SetAsInteger(1);
    grade.Open();
    grade.Append();
    grade.FieldByName("DESCRICAO").SetAsString("M");
    grade.Post();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO_GRADE"), 1);
    // The test calls nothing on the service here: the clean-up runs from the query's own Cancel,
    // through what Prepara attached to it.
    prod.Cancel();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO_GRADE"), 0);
}

TEST_F(ServicoProduto, GradeAgainstStockWhenBlocking) {
    Preenche("CAMISA", 50, 8);
    prod.FieldByName("GRADE").SetAsString("S");
    // The save succeeds with no variant and a stock of 8. The match is checked by ConfereGrade, a
    // separate call, and does not stop Gravar.
    servico->Gravar(prod);
    const QString erro = QStringLiteral("Quantidade em Grade é Diferente de Estoque Atual!!");
    EXPECT_EQ(servico->ConfereGrade(prod), erro); // no variant yet: no total to match
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD) VALUES (1, 1, 'P', 3)");
    Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD) VALUES (2, 1, 'M', 4)");
    // The variants add up to 3 + 4 = 7, against a stock of 8.
    EXPECT_EQ(servico->ConfereGrade(prod), erro);
    Exec("UPDATE PRODUTO SET QTD_ATUAL = 7");
    // The stock was changed directly in the table, so the product must be opened again for the
    // check to see 7.
    Abre(1);
    EXPECT_TRUE(servico->ConfereGrade(prod).isEmpty());
    // 9 differs from the 7 in variants, yet no error comes back once blocking of negative stock is
    // off. The company row of the fixture had turned it on.
    prod.FieldByName("QTD_ATUAL").SetAsFloat(9);
    servico->Config().BloquearEstoqueNegativo = false;
    EXPECT_TRUE(servico->ConfereGrade(prod).isEmpty());
}

TEST_F(ServicoProduto, TaxPresetsAndCestFromNcm) {
    Exec(
        "INSERT INTO PRODUTO_IMPOSTOS_PADRAO (EMPRESA, CODIGO, SIGLA, CFOP_DENTRO, CST_DENTRO, CSOSN_DENTRO, "
        "ALIQ_ICMS_P_DENTRO, CFOP_FORA, CST_FORA, CSOSN_FORA, ALIQ_ICMS_P_FORA, CSTIPI) VALUES "
        "(1, 3, 'I', '5102', '040', '103', 0, '6102', '040', '103', 0, '52')");
    Exec(
        "INSERT INTO PRODUTO_IMPOSTOS_PADRAO (EMPRESA, CODIGO, SIGLA, CFOP_DENTRO, CST_DENTRO, CSOSN_DENTRO, "
        "ALIQ_ICMS_P_DENTRO, CFOP_FORA, CST_FORA, CSOSN_FORA, ALIQ_ICMS_P_FORA, CSTIPI) VALUES "
        "(1, 2, 'F', '5405', '060', '500', 0, 'X', '060', '500', 0, '53')");
    // There is no preset with this letter: the call returns false and the product keeps the tax
    // codes it had.
    EXPECT_FALSE(servico->AplicaPadrao(prod, "T"));
    EXPECT_EQ(prod.FieldByName("CSTICMS").AsString(), "060");
    // One preset fills both the internal and the external columns, so the pairs are joined and
    // compared together.
    ASSERT_TRUE(servico->AplicaPadrao(prod, "I"));
    EXPECT_EQ(prod.FieldByName("CSTICMS").AsString() + prod.FieldByName("CST_EXTERNO").AsString(), "040040");
    EXPECT_EQ(prod.FieldByName("CSOSN").AsString() + prod.FieldByName("CSOSN_EXTERNO").AsString(), "103103");
    EXPECT_EQ(prod.FieldByName("CFOP_EXTERNO").AsInteger(), 6102);
    EXPECT_EQ(prod.FieldByName("CSTIPI").AsString(), "52");
    // The new product still has the NCM of zeros, for which no CEST is found, so the column stays
    // empty.
    EXPECT_TRUE(prod.FieldByName("CEST").IsNull());

    // Set before the preset is applied, because applying it also looks up the CEST from the NCM.
    prod.FieldByName("NCM").SetAsString("22021000");
    ASSERT_TRUE(servico->AplicaPadrao(prod, "F"));
    EXPECT_EQ(prod.FieldByName("CFOP_EXTERNO").AsInteger(), 6202); // a preset CFOP that is no number
    EXPECT_EQ(prod.FieldByName("CEST").AsString(), "0300700");     // first CEST of NCMs "220..."

    // A CEST typed by hand must survive a failed search. Both the three-digit NCM and the one
    // without a CEST return false and leave 1234567 in place.
    prod.FieldByName("CEST").SetAsString("1234567");
    prod.FieldByName("NCM").SetAsString("220");
    EXPECT_FALSE(servico->AplicaCest(prod));
    prod.FieldByName("NCM").SetAsString("99990000");
    EXPECT_FALSE(servico->AplicaCest(prod));
    EXPECT_EQ(prod.FieldByName("CEST").AsString(), "1234567");
}

TEST_F(ServicoProduto, ScaleCodeFromTheSettings) {
    prod.FieldByName("CODIGO").SetAsInteger(987);
    // The result carries either a code or an error text; with no scale model both the code and the
    // work are skipped.
    EXPECT_TRUE(servico->GeraCodigoBalanca(prod, "").Codigo.isEmpty()); // no scale model: nothing
    servico->Config().ModeloBalanca = "2";
    servico->Config().PrefixoBalanca = "2";
    // The prefix "2" is followed by the product code padded to six digits: 987 becomes 000987,
    // giving 2000987. The result is also written to the product.
    EXPECT_EQ(servico->GeraCodigoBalanca(prod, "").Codigo, "2000987");
    EXPECT_EQ(prod.FieldByName("PREFIXO_BALANCA").AsString(), "2000987");
    EXPECT_TRUE(servico->GeraCodigoBalanca(prod, "").Codigo.isEmpty()); // already has one
    // A number typed by the user replaces the existing code, while an empty text leaves it alone.
    // 57 is padded to 000057.
    EXPECT_EQ(servico->GeraCodigoBalanca(prod, "57").Codigo, "2000057");
    // Seven digits do not fit in the six after the prefix. The error is returned, and the next
    // check shows that the former code was kept.
    EXPECT_TRUE(servico->GeraCodigoBalanca(prod, "9876543").Erro.endsWith("Código superior a 6 caracteres."));
    EXPECT_EQ(prod.FieldByName("PREFIXO_BALANCA").AsString(), "2000057");
    // This model produces no code, even with a prefix set and a number typed.
    servico->Config().ModeloBalanca = "7";
    EXPECT_TRUE(servico->GeraCodigoBalanca(prod, "57").Codigo.isEmpty());
}

TEST_F(ServicoProduto, CompositionTotalsAndSerialsInUpperCase) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_VENDA) VALUES (40, 'PARAFUSO', 4)");
    data::TQuery comp(conn.get()), serial(conn.get());
    comp.SetSQL("SELECT * FROM PRODUTO_COMPOSICAO WHERE FK_PRODUTO = :CODIGO");
    serial.SetSQL("SELECT * FROM PRODUTO_SERIAL WHERE ID_PRODUTO = :CODIGO");
    servico->PreparaComposicao(comp);
    servico->PreparaSerial(serial);
    for (data::TQuery* q : {&comp, &serial}) {
        q->ParamByName("CODIGO").SetAsInteger(41);
        q->Open();
    }
    Preenche("KIT", 20, 0);

    // a serial for a new product whose checks fail adds no row
    prod.FieldByName("NCM").SetAsString("1");
    // Appending a serial first saves the new product, so the product's own checks decide whether a
    // serial row may be started. When they fail, the serial query must be back in browse state
    // with no half-made row.
    EXPECT_EQ(test::MensagemDe([&] { serial.Append(); }), "NCM Inválido!");
    EXPECT_EQ(serial.State(), data::TDataSetState::dsBrowse);
    prod.FieldByName("NCM").SetAsString("84713012");
    const int provisorio = prod.FieldByName("CODIGO").AsInteger();
    serial.Append(); // stores the product first
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PRODUTO WHERE DESCRICAO = 'KIT'"), 1);
    // After the forced save the product is open for editing, so the user can go on typing in the
    // same form.
    EXPECT_EQ(prod.State(), data::TDataSetState::dsEdit);
    serial.FieldByName("NUMERO_SERIE").SetAsString("abc-123ção");
    serial.Post();
    // The typed "abc-123ção" is stored as "ABC-123çãO": plain letters go to upper case and
    // accented ones stay as typed. The replace builds that expected text by putting the lower-case
    // ç back.
    EXPECT_EQ(Sql("SELECT NUMERO_SERIE FROM PRODUTO_SERIAL").toString(),
              QStringLiteral("ABC-123ÇãO").replace("Ç", "ç"));
    // The serial must carry the code the product was really stored under, which may differ from
    // the provisional one.
    EXPECT_EQ(Sql("SELECT ID_PRODUTO FROM PRODUTO_SERIAL").toInt(), prod.FieldByName("CODIGO").AsInteger());
    EXPECT_GE(prod.FieldByName("CODIGO").AsInteger(), provisorio);

    comp.Append();
    EXPECT_DOUBLE_EQ(comp.FieldByName("QUANTIDADE").AsFloat(), 1);
    comp.FieldByName("ID_PRODUTO").SetAsInteger(40);
    // Choosing the component brings in its sale price, 4, without the test setting PRECO.
    EXPECT_DOUBLE_EQ(comp.FieldByName("PRECO").AsFloat(), 4);
    comp.FieldByName("QUANTIDADE").SetAsFloat(2.5);
    comp.Post();
    // The total is worked out when the line is posted: 2.5 × 4 = 10.00.
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM PRODUTO_COMPOSICAO").toDouble(), 10.00);
}

TEST_F(ServicoProduto, LabelAndFlyerQueues) {
    data::TMemDataSet fila, encarte;
    // Both queues need the same columns, because the product's fields are copied into them by
    // name. All are declared as text, so the price is converted when it is read back as a number.
    for (data::TMemDataSet* f : {&fila, &encarte}) {
        for (const char* c : {"CODIGO", "CODBARRA", "PR_VENDA", "DESCRICAO", "PRECO_ATACADO", "REFERENCIA",
                              "APLICACAO", "DESC_GRUPO", "DESC_MARCA", "UNIDADE", "COLECAO", "FOTO"})
            f->AddField(c, QMetaType::fromType<QString>());
        f->CreateDataSet();
    }
    Preenche("CAFE", 12.5, 0);
    // The product has not been saved yet, so both queues are filled from the values in the open
    // row and not from the table.
    TServicoProduto::Etiquetas(prod, fila, 3);
    TServicoProduto::Encarte(prod, encarte);
    EXPECT_EQ(fila.RecordCount(), 3);
    EXPECT_EQ(encarte.RecordCount(), 1);
    EXPECT_EQ(fila.FieldByName("DESCRICAO").AsString(), "CAFE");
    EXPECT_DOUBLE_EQ(encarte.FieldByName("PR_VENDA").AsFloat(), 12.5);
    EXPECT_EQ(registers::QuantidadeEtiquetas("12"), 12);
    // Zero is raised to one label, 12000 is cut to the limit of 9999, and "1,5" is no whole number
    // and gives no quantity at all.
    EXPECT_EQ(registers::QuantidadeEtiquetas("0"), 1);
    EXPECT_EQ(registers::QuantidadeEtiquetas("12000"), 9999);
    EXPECT_FALSE(registers::QuantidadeEtiquetas("1,5"));
}

// Product 1 has a margin and is ordinary stock; product 2 has margin 0 and is marked as a service.
// Each test uses the pair to compare the two treatments.
class PrecoEstoque : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_CUSTO, MARGEM, PR_VENDA, QTD_ATUAL, SERVICO) VALUES "
             "(1, 'COM MARGEM', 5, 30, 7, 2, NULL)");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, PR_CUSTO, MARGEM, PR_VENDA, QTD_ATUAL, SERVICO) VALUES "
             "(2, 'SEM MARGEM', 5, 0, 7, 0, 'S')");
    }
    // Joins the price columns into one text. A NULL in one of them makes the whole text NULL, so
    // it is read after AjustaPreco has filled ULT_COMPRA.
    QString Linha(int codigo) {
        return Sql(QString(
                       "SELECT PR_CUSTO || '|' || PERC_CUSTO || '|' || PR_CUSTO2 || '|' || MARGEM || '|' || "
                       "PR_VENDA || '|' || ULT_COMPRA FROM PRODUTO WHERE CODIGO = %1")
                       .arg(codigo))
            .toString();
    }
    registers::TServicoPrecoEstoque Servico() { return registers::TServicoPrecoEstoque(sessao); }
};

TEST_F(PrecoEstoque, AjustaPrecoKeepsOrDerivesTheMargin) {
    Servico().AjustaPreco(1, 77, 10, 15, 14.947, 30);
    // The cost of 10 plus 15% gives PR_CUSTO2 11.50, and the price 14.947 is stored as 14.95. The
    // stored margin of 30 is kept, although 14.95 would give a slightly different one.
    EXPECT_EQ(Linha(1), "10.0000|15.00|11.50|30.0000|14.95|77");
    // no margin stored: the margin comes from price and cost, not from the argument
    Servico().AjustaPreco(2, 78, 10, 0, 12.5, 99);
    // (12.5 - 10) / 10 gives a margin of 25%.
    EXPECT_EQ(Linha(2), "10.0000|0.00|10.00|25.0000|12.50|78");
}

TEST_F(PrecoEstoque, AjustaPrecoJoinsTheCallersTransactionAndReportsFailures) {
    {
        // Leaving the block without Commit makes the guard roll back, and the adjusted price must
        // be undone with it.
        data::TTransactionGuard compra(*conn);
        Servico().AjustaPreco(1, 77, 10, 15, 14.95, 30);
        EXPECT_TRUE(conn->InTransaction()); // not committed behind the caller's back
    }                                       // the caller gives up: the price goes too
    // ULT_COMPRA is NULL again, which toInt reads as 0; a price committed on its own would leave
    // 77.
    EXPECT_EQ(Sql("SELECT ULT_COMPRA FROM PRODUTO WHERE CODIGO = 1").toInt(), 0);

    data::TTransactionGuard compra(*conn);
    // Stands for the caller's own work, which must survive the failed adjustment that follows.
    Exec("UPDATE PRODUTO SET DESCRICAO = 'ITEM DA COMPRA' WHERE CODIGO = 1");
    // a zero cost with no margin cannot give a margin: reported, nothing of the row stored
    EXPECT_NE(test::MensagemDe([&] { Servico().AjustaPreco(2, 79, 0, 0, 12, 30); }), "<nada>");
    EXPECT_TRUE(conn->InTransaction()); // the shared transaction was not rolled back
    // The caller can still commit after the failure. Its description is stored, and product 2
    // keeps cost 5 and no last purchase.
    compra.Commit();
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 1").toString(), "ITEM DA COMPRA");
    EXPECT_EQ(
        Sql("SELECT PR_CUSTO || '|' || COALESCE(ULT_COMPRA, 0) FROM PRODUTO WHERE CODIGO = 2").toString(),
        "5.0000|0");
    EXPECT_THROW(Servico().AjustaPreco(99, 1, 1, 0, 1, 0), Exception);
}

TEST_F(PrecoEstoque, AtualizaEstoqueLeavesServicesAlone) {
    // The quantity is added with its sign: 2 - 5 = -3, so the stock may go below zero here.
    Servico().AtualizaEstoque(-5, 1);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(), -3);
    // Product 2 is marked 'S' in SERVICO, so the 4 units are ignored and its stock stays 0.
    Servico().AtualizaEstoque(4, 2);
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2").toDouble(), 0);
    Servico().AtualizaEstoque(4, 999); // no such product: no error
}

} // namespace
