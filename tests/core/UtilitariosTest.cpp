/*
 * The tests call the number, text and lookup routines of dados directly and compare the answers
 * with fixed values. The first three insert no rows. The last two add rows with Exec before
 * calling the module, then check its return values, the fields it filled or the columns it
 * changed, read back through Sql.
 */
#include "RegrasFixture.h"

using namespace qelt;

TEST_F(RegrasFixture, NumberLetterAndDigitTests) {
    EXPECT_TRUE(dados->EhNumero(""));
    EXPECT_TRUE(dados->EhNumero("0123"));
    EXPECT_FALSE(dados->EhNumero("12a"));
    EXPECT_FALSE(dados->EhNumero("1,5"));
    // Empty text passes EhNumero above but fails EhLetra here, so the two checks cannot be treated
    // alike on empty input.
    EXPECT_FALSE(dados->EhLetra(""));
    EXPECT_TRUE(dados->EhLetra("abcXYZ"));
    EXPECT_FALSE(dados->EhLetra("AÇÃO"));
    EXPECT_FALSE(dados->EhLetra("AB1"));
    EXPECT_EQ(dados->SoNumero("12.345.678/0001-90"), "12345678000190");
    EXPECT_EQ(dados->SoNumero(QString(254, 'x') + "12"), "1"); // read up to the 255th character
}

TEST_F(RegrasFixture, GtinCheckDigitOfEveryLength) {
    // For 7891000315507, weights 1 and 3 alternate over the first twelve digits and give 73; 80 -
    // 73 = 7, the last digit. A ten-digit code, a letter O among the digits and empty text give
    // false rather than an exception.
    const struct {
        const char* gtin;
        bool valido;
    } casos[] = {
        {"7891000315507", true}, {"7891000315508", false}, {"4006381333931", true},
        {"96385074", true},      {"96385075", false},      {"036000291452", true},
        {"036000291453", false}, {"17891000315504", true}, {"17891000315505", false},
        {"7891000315", false},   {"78910003155O7", false}, {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dados->ValidaGTIN(c.gtin), c.valido) << c.gtin;
}

TEST_F(RegrasFixture, RoundingThroughTheModule) {
    EXPECT_DOUBLE_EQ(dados->TBRound(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(dados->TBRound(-2.345, 2), -2.35);
    // The double nearest 1.15 lies just below it, so plainly cutting 1.15 * 100 would give 1.14.
    EXPECT_DOUBLE_EQ(dados->Truncar(1.15, 2), 1.15);
    EXPECT_DOUBLE_EQ(dados->Truncar(1.159, 5), 1.15);
}

TEST_F(RegrasFixture, LookupsAndFlagClearing) {
    Exec("INSERT INTO PESSOA (CODIGO, IE, ENDERECO, NUMERO, BAIRRO, REFERENCIA) VALUES (7, '', 'R', '1', "
         "'B', 'REF7')");
    Exec("INSERT INTO PLANO (DC, CODIGO, EMPRESA, DESCRICAO) VALUES ('C', 3, 1, 'TRANSF')");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO) VALUES (5102, 'VENDA')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA) VALUES (9, 1, 'CAFE', '7891000315507')");
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FLAG) VALUES (1, 7, 'S')");
    // This row belongs to customer 8 and is the control: clearing the flag of customer 7 must
    // leave it at S.
    Exec("INSERT INTO CRECEBER (CODIGO, FKCLIENTE, FLAG) VALUES (2, 8, 'S')");
    Exec("INSERT INTO CPAGAR (CODIGO, FKFORNECE, FLAG) VALUES (1, 7, 'S')");

    EXPECT_EQ(dados->buscacodigoPessoa("REF7"), 7);
    EXPECT_EQ(dados->buscacodigoPessoa("NADA"), 0);
    EXPECT_TRUE(dados->BuscaPlanoConta(3));
    EXPECT_FALSE(dados->BuscaPlanoConta(4));
    EXPECT_EQ(dados->BuscarCFOP("5102"), "SIM");
    EXPECT_EQ(dados->BuscarCFOP("5405"), "NAO");
    EXPECT_THROW(dados->BuscarCFOP("51O2"), qelt::Exception);
    // The code is cast to text so that a 13-digit bar code is compared as text and never has to
    // fit an integer column.
    const QString sql =
        "SELECT CODIGO FROM PRODUTO WHERE CAST(CODIGO AS VARCHAR(20)) = :COD OR CODBARRA = :BARRA";
    EXPECT_EQ(dados->buscacodigoProduto(sql, "7891000315507"), 9);
    EXPECT_EQ(dados->buscacodigoProduto(sql, "9"), 9);
    try {
        // No match throws here, whereas buscacodigoPessoa answers 0.
        dados->buscacodigoProduto(sql, "123");
        FAIL();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), "Produto não encontrado!");
    }

    dados->limpaFlagCR(7);
    dados->limpaFlagCP(7);
    EXPECT_EQ(Sql("SELECT FLAG FROM CRECEBER WHERE CODIGO = 1").toString(), "N");
    EXPECT_EQ(Sql("SELECT FLAG FROM CRECEBER WHERE CODIGO = 2").toString(), "S");
    EXPECT_EQ(Sql("SELECT FLAG FROM CPAGAR WHERE CODIGO = 1").toString(), "N");
}

TEST_F(RegrasFixture, EmailSettingsReadWithThePasswordDeciphered) {
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, EMAILUSER, EMAILSENHA, EMAILHOST, EMAILPORTA, EMAILSSL, "
         "EMAILTLS) "
         "VALUES (1, 'loja@x.com', :S, 'smtp.x.com', 587, 'N', 'S')",
         {{"S", dados->Crypt("C", "segredo")}});
    core::TEmail email;
    email.SSL = true; // the loader sets flags, never clears them
    // Closing the query drops any row fetched before the insert above.
    dados->qryConfig.Close();
    dados->CarregaConfigEmail(email);
    EXPECT_EQ(email.usuario, "loja@x.com");
    EXPECT_EQ(email.Senha, "segredo");
    EXPECT_EQ(email.servidor, "smtp.x.com");
    EXPECT_EQ(email.porta, "587");
    EXPECT_TRUE(email.SSL);
    EXPECT_TRUE(email.TLS);
    dados->CarregaConfigEmail();
    EXPECT_EQ(dados->ConfigEmail.Senha, "segredo");
    EXPECT_FALSE(dados->ConfigEmail.SSL);
}
