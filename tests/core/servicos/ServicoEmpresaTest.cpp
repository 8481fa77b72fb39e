/*
 * Checks the registration of a company from a new row to its saving. The fixture appends a row,
 * applies the service's defaults and fills the remaining fields, so each test starts from a valid
 * but unposted company. Conferir returns the first missing field, or throws when a document number
 * is wrong. The last tests cover the reseller rule, the single commit and the default tax types.
 */
#include "core/ServicoEmpresa.h"
#include "ServicoFixture.h"

using namespace qelt;

namespace {

class ServicoEmpresa : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        empresa.SetConnection(conn.get());
        empresa.SetSQL("SELECT * FROM EMPRESA WHERE CODIGO = 7");
        empresa.Open();
        empresa.Append();
        // The defaults go in first, so the values typed below have the last word. CIDADE is
        // required but not typed here, so the defaults must supply it.
        core::TServicoEmpresa::PreencheNovaEmpresa(empresa);
        empresa.FieldByName("CODIGO").SetAsInteger(7);
        const std::pair<const char*, const char*> campos[] = {
            {"RAZAO", "LOJA LTDA"}, {"FANTASIA", "LOJA"},       {"ENDERECO", "RUA A"},  {"NUMERO", "1"},
            {"BAIRRO", "CENTRO"},   {"CNPJ", "11444777000161"}, {"FONE", "9133334444"}, {"CNAE", "4712100"}};
        for (const auto& [coluna, valor] : campos)
            empresa.FieldByName(coluna).SetAsString(valor);
    }
    // A member of the derived fixture, so it is destroyed before the base fixture's connection
    // that it uses.
    data::TQuery empresa;
};

TEST_F(ServicoEmpresa, NewCompanyDefaults) {
    EXPECT_EQ(empresa.FieldByName("TIPO").AsString(), "JURÍDICA");
    EXPECT_EQ(empresa.FieldByName("CODIGO_PAIS").AsInteger(), 1058);
    EXPECT_EQ(empresa.FieldByName("UF").AsString(), "PA");
    EXPECT_EQ(empresa.FieldByName("API_PIX_BANCO").AsInteger(), 0);
    EXPECT_EQ(empresa.FieldByName("EXIBE_PIX").AsString(), "N");
}

TEST_F(ServicoEmpresa, RequiredFieldsInTheScreensOrderThenDocuments) {
    EXPECT_FALSE(core::TServicoEmpresa::Conferir(empresa));
    const struct {
        const char* coluna;
        const char* mensagem;
    } casos[] = {{"RAZAO", "Digite o Nome ou Razão Social!"},
                 {"NUMERO", "Digite o Número do endereço!"},
                 {"CIDADE", "Digite o Cidade!"},
                 {"FONE", "Digite o Telefone!"},
                 {"CNAE", "Digite o CNAE!"}};
    for (const auto& c : casos) {
        // The old value is put back after each case, so exactly one field is blank at a time and
        // the reported column cannot come from an earlier case.
        const QVariant antes = empresa.FieldByName(c.coluna).Value();
        // Spaces alone must count as blank.
        empresa.FieldByName(c.coluna).SetAsString("  ");
        const auto falta = core::TServicoEmpresa::Conferir(empresa);
        ASSERT_TRUE(falta) << c.coluna;
        EXPECT_EQ(falta->Coluna, c.coluna);
        EXPECT_EQ(falta->Mensagem, QString::fromUtf8(c.mensagem));
        empresa.FieldByName(c.coluna).SetValue(antes);
    }
    // a person needs no CNAE but a right CPF
    empresa.FieldByName("TIPO").SetAsString("FÍSICA");
    // Getting as far as the CPF error proves that the empty CNAE was accepted; the CNPJ column
    // still holds 14 digits, which is too long for a CPF.
    empresa.FieldByName("CNAE").Clear();
    try {
        core::TServicoEmpresa::Conferir(empresa);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "CPF deve ter 11 dígitos");
    }
    empresa.FieldByName("TIPO").SetAsString("JURÍDICA");
    empresa.FieldByName("CNAE").SetAsString("4712100");
    // The fields are valid again except for IE, so the throw below can be put down to it.
    empresa.FieldByName("IE").SetAsString("123");
    EXPECT_THROW(core::TServicoEmpresa::Conferir(empresa), Exception);
    empresa.FieldByName("IE").SetAsString("111111111111"); // the company still being set up
    empresa.FieldByName("CNPJ").SetAsString("11111111111111");
    EXPECT_FALSE(core::TServicoEmpresa::Conferir(empresa));
}

TEST_F(ServicoEmpresa, SavesInOneTransactionAndKeepsTheResellerRule) {
    core::TInstalacao instalacao;
    instalacao.Revendas = QStringList{"22333444000155"};
    instalacao.RevendaPadrao = "99888777000166";
    // A registered reseller represents itself, and any other number gets the default one. With the
    // default cleared, the answer is empty.
    EXPECT_EQ(core::TServicoEmpresa::Representante("22333444000155", instalacao), "22333444000155");
    EXPECT_EQ(core::TServicoEmpresa::Representante("12345678000199", instalacao), "99888777000166");
    instalacao.RevendaPadrao.clear();
    EXPECT_EQ(core::TServicoEmpresa::Representante("", instalacao), "");

    // The row appended in SetUp reaches the table here. Gravar has to post and commit on its own,
    // and it accepts a null second argument.
    core::TServicoEmpresa(sessao).Gravar(empresa, nullptr);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Sql("SELECT FANTASIA FROM EMPRESA WHERE CODIGO = 7").toString(), "LOJA");
    EXPECT_THROW(core::TServicoEmpresa::ConfereCNAE(QString("123")), Exception);
    // A null CNAE passes, since a person may have none, whereas a filled one is checked.
    EXPECT_NO_THROW(core::TServicoEmpresa::ConfereCNAE(QVariant()));
}

// The result tells whether rows were written. The second call finds them and returns false,
// leaving 4 rows instead of 8.
TEST_F(ServicoEmpresa, DefaultTaxTypesWrittenOnce) {
    core::TServicoEmpresa servico(sessao);
    EXPECT_TRUE(servico.CriaImpostosPadrao(7));
    EXPECT_FALSE(servico.CriaImpostosPadrao(7));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = 7").toInt(), 4);
    EXPECT_EQ(
        Sql("SELECT DESCRICAO FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = 7 AND SIGLA = 'F'").toString(),
        "SUBSTITUIÇÃO TRIBUTARIA");
    // An empty code is accepted; a filled one must have the given length, so "102" passes for 3
    // and "10" does not.
    EXPECT_TRUE(core::TServicoEmpresa::CodigoAceito("", 3));
    EXPECT_TRUE(core::TServicoEmpresa::CodigoAceito("102", 3));
    EXPECT_FALSE(core::TServicoEmpresa::CodigoAceito("10", 3));
    EXPECT_TRUE(core::TServicoEmpresa::ListaCST().startsWith("000 Tributada integralmente\r\n"));
}

} // namespace
