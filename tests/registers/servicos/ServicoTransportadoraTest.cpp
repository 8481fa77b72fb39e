/*
 * Checks a carrier's validation and saving on a live dataset. The fixture leaves one valid record
 * inserted but not yet posted; the first test spoils and repairs its fields in turn, calling
 * Conferir after the changes, and the second hands the record to Gravar and reads the table back.
 * Conferir answers in two ways: a result with a message and column for an empty required field,
 * and an exception for a wrong document.
 */
#include "registers/ServicoTransportadora.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;

namespace {

class ServicoTransportadora : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        transp.SetConnection(conn.get());
        // No carrier 5 is expected yet: the SELECT opens the dataset with the table's columns, and
        // Append starts the new record.
        transp.SetSQL("SELECT * FROM TRANSPORTADORA WHERE CODIGO = 5");
        transp.Open();
        transp.Append();
        const std::pair<const char*, const char*> campos[] = {{"PESSOA", "JURÍDICA"},
                                                              {"CNPJ", "11.444.777/0001-61"},
                                                              {"NOME", "TRANSPORTES"},
                                                              {"ENDERECO", "RUA A"},
                                                              {"BAIRRO", "CENTRO"},
                                                              {"CIDADE", "PARAGOMINAS"},
                                                              {"UF", "PA"}};
        transp.FieldByName("CODIGO").SetAsInteger(5);
        for (const auto& [coluna, valor] : campos)
            transp.FieldByName(coluna).SetAsString(valor);
    }
    data::TQuery transp;
};

TEST_F(ServicoTransportadora, RequiredFieldsAndDocumentsInTheScreensOrder) {
    using S = registers::TServicoTransportadora;
    // A false result means nothing to complain about, so the later refusals come from the field
    // just changed.
    EXPECT_FALSE(S::Conferir(transp));
    transp.FieldByName("PESSOA").Clear();
    EXPECT_EQ(S::Conferir(transp)->Mensagem, "Digite o Tipo de Pessoa!");
    transp.FieldByName("PESSOA").SetAsString("JURÍDICA");
    // A lone space counts as empty.
    transp.FieldByName("BAIRRO").SetAsString(" ");
    EXPECT_EQ(S::Conferir(transp)->Coluna, "BAIRRO");
    // a wrong document is refused before the address is looked at
    transp.FieldByName("CNPJ").SetAsString("11.444.777/0001-62");
    // BAIRRO is still blank here, so getting the exception instead of a result proves the order.
    try {
        S::Conferir(transp);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "CNPJ inválido");
    }
    transp.FieldByName("CNPJ").SetAsString("00.000.000/0000-00"); // no document
    transp.FieldByName("BAIRRO").SetAsString("CENTRO");
    transp.FieldByName("IE").SetAsString("999");
    EXPECT_FALSE(S::Conferir(transp)); // the state registration goes with a document only
    transp.FieldByName("PESSOA").SetAsString("FÍSICA");
    // The last check digit is wrong: the weighted sum is 347, 347 mod 11 is 6, and 11 - 6 gives 5,
    // not 4.
    transp.FieldByName("CNPJ").SetAsString("529.982.247-24");
    EXPECT_THROW(S::Conferir(transp), Exception);
    transp.FieldByName("CNPJ").SetAsString("529.982.247-25");
    transp.FieldByName("UF").Clear();
    EXPECT_EQ(S::Conferir(transp)->Mensagem, "Digite UF!");
}

TEST_F(ServicoTransportadora, SavesAndCommits) {
    registers::TServicoTransportadora(sessao).Gravar(transp);
    // Gravar must have ended its own transaction; the row alone wouldn't show that, as the same
    // connection could read it uncommitted.
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Sql("SELECT NOME FROM TRANSPORTADORA WHERE CODIGO = 5").toString(), "TRANSPORTES");
}

} // namespace
