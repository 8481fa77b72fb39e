// The carrier register's CNPJ and postal-code lookups, against a loopback service.
#include "CadastroFixture.h"

#include "dados/DMRotinas.h"
#include "fiscal/core/documentos/Validador.h"
#include "platform/net/TlsTestServer.h"
#include "registers/screens/CadTransp.h"

#include "registers/screens/TelaCadastro.h"
#include <QFormLayout>
#include <QLabel>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace qelt;
using registers::TfrmCadTransp;

namespace {

// The reply mixes its letter case ("pa", "Belém") and punctuates the CEP, so the test can see the
// normalising: the form shows capitals, and the saved CEP 66.093-020 becomes 66093020. "Rapidinho"
// differs from the stored NORTAO, so a lookup that replaced the trade name would show up.
const QByteArray kRespostaCnpj = R"({"status":"OK","nome":"Rapido Belem Ltda","fantasia":"Rapidinho",
 "logradouro":"Av. Almirante Barroso","numero":"500","bairro":"Marco","municipio":"Belém","uf":"pa",
 "cep":"66.093-020","email":"frete@rapido.com.br","complemento":"","telefone":"(91) 3222-0000",
 "atividade_principal":[{"code":"49.30-2-02"}]})";

// Both lookup addresses point at a loopback server, so a test scripts the reply through its body
// and status and then reads back the requests it received. The tests edit carrier 1 through
// EditaTransportadora and compare the saved row through Linha.
class ConsultasTransportadora : public CadastroFixture {
protected:
    test::TServidorTesteHttp servidor{nullptr};

    void SetUp() override {
        CadastroFixture::SetUp();
        dados->Instalacao.UrlConsultaCNPJ = servidor.Url("/receita");
        dados->Instalacao.UrlConsultaCEP = servidor.Url("/cep");
        dados->Instalacao.ChaveConsultaCEP.clear();
        // The stored row differs from the scripted replies in name, address and city (PARAGOMINAS,
        // 1505502), so a field that was not copied is noticed. IE is empty because saving also
        // checks the state registration.
        Exec(
            "INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, PESSOA, NOME, APELIDO, CNPJ, IE, ENDERECO, NUMERO, "
            "BAIRRO, COD_CIDADE, CIDADE, UF, CEP, ATIVO) VALUES (1, 1, 'JURÍDICA', 'FRETES DO NORTE', "
            "'NORTAO', "
            "'11.222.333/0001-81', '', 'RUA VELHA', '1', 'CENTRO', 1505502, 'PARAGOMINAS', 'PA', "
            "'68625000', 'S')");
    }

    // Opens carrier 1 from the list and runs the steps on its register.
    void EditaTransportadora(const std::function<void(TfrmCadTransp&)>& passos) {
        // An ASSERT in this helper leaves the helper and not the test, so the callers' checks
        // after it still run. The handler has to be in place before F3, because the register opens
        // and closes inside that key press; the count of one right after it depends on this.
        auto* tela = Abre("MnMotorista");
        ASSERT_TRUE(tela);
        // F3 edits the row the list stands on, so the cursor is moved first.
        tela->Lista().Locate("CODIGO", 1);
        int abertos = 0;
        ui::SetModalHandler([&](QDialog& d) {
            ++abertos;
            d.show();
            // The cast to a reference throws if some other dialog opens, so the steps can't run on
            // the wrong screen.
            passos(dynamic_cast<TfrmCadTransp&>(d));
            return d.result();
        });
        Tecla(tela->DBGrid1, Qt::Key_F3);
        EXPECT_EQ(abertos, 1);
    }

    // Joins the row into one string so that a single comparison covers it. In SQL a NULL operand
    // makes the whole concatenation NULL, hence the COALESCE on IE; with an empty IE the text ends
    // in "|". A NULL in another column would give an empty result and fail the comparison.
    QString Linha() {
        return Sql("SELECT NOME || '|' || APELIDO || '|' || ENDERECO || '|' || NUMERO || '|' || BAIRRO || "
                   "'|' || "
                   "COD_CIDADE || '|' || CIDADE || '|' || UF || '|' || CEP || '|' || COALESCE(IE, '') FROM "
                   "TRANSPORTADORA WHERE CODIGO = 1")
            .toString();
    }
};

TEST_F(ConsultasTransportadora, CnpjLookupFillsNameAndAddressButNotTheTradeName) {
    // With no shared module the form builds its own from dados->Instalacao, which SetUp pointed at
    // this server. If a module were already set, the request would go to that one's address.
    ASSERT_EQ(core::DMRotinas, nullptr) << "the register makes its own lookup module";
    servidor.DefinirCorpo(kRespostaCnpj);
    EditaTransportadora([&](TfrmCadTransp& cad) {
        QTest::keyClick(cad.edtCNPJ, Qt::Key_F2);
        ASSERT_EQ(servidor.Requisicoes().size(), 1);
        // The punctuation is removed before the call: 11.222.333/0001-81 goes out as
        // 11222333000181.
        EXPECT_EQ(servidor.Requisicoes().first().linha, "GET /receita/v1/cnpj/11222333000181 HTTP/1.1");
        EXPECT_EQ(cad.edtNome->text(), "RAPIDO BELEM LTDA");
        // the company's name goes in a field that says so, not under "Proprietário"
        const auto* rotulo = qobject_cast<QLabel*>(
            cad.findChild<QFormLayout*>() ? cad.findChild<QFormLayout*>()->labelForField(cad.edtNome)
                                          : nullptr);
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->text(), QString::fromUtf8("Nome/Razão"));
        EXPECT_EQ(cad.edtApelido->text(), "NORTAO");
        EXPECT_EQ(cad.edtEndereco->text(), "AV. ALMIRANTE BARROSO");
        EXPECT_EQ(cad.edtCEP->text(), "66.093-020");
        // The reply carries no city code. "Belém" and "pa" are matched against the city table,
        // which gives 1501402 in place of the old 1505502.
        EXPECT_EQ(cad.edtCodCidade->text(), "1501402") << "BELÉM/PA from the city table";
        EXPECT_EQ(cad.cbCidade->currentText(), QString::fromUtf8("BELÉM - PA"));
        EXPECT_EQ(cad.cbUF->currentText(), "PA");
        QTest::keyClick(cad.edtNome, Qt::Key_F5);
    });
    // Read after the register has closed, so this is what F5 saved and not what the fields showed.
    // The trailing "|" is the empty IE.
    EXPECT_EQ(Linha(),
              QString::fromUtf8("RAPIDO BELEM LTDA|NORTAO|AV. ALMIRANTE BARROSO|500|MARCO|1501402|BELÉM|PA|"
                                "66093020|"));
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

TEST_F(ConsultasTransportadora, CnpjLookupRefusals) {
    servidor.DefinirCorpo(kRespostaCnpj);
    EditaTransportadora([&](TfrmCadTransp& cad) {
        // a wrong check digit: the validator's message, no request
        cad.edtCNPJ->setText("11.222.333/0001-82");
        // For 11.222.333/0001 the check digits work out as 81, so 82 fails on the last digit. The
        // refusal comes before the network call.
        cad.btnPesquisarCNPJ->click();
        ASSERT_EQ(messages.script.shown.size(), 1u);
        EXPECT_EQ(messages.script.shown[0].text, fiscal::ValidarDocCNPJ("11222333000182"));
        EXPECT_FALSE(messages.script.shown[0].text.isEmpty());
        EXPECT_EQ(messages.script.shown[0].icon, ui::TMsgIcon::mtError);

        // a natural person: nothing asked
        cad.cbPessoa->setCurrentIndex(0);
        // This CPF has valid check digits, so the refusal comes from the kind of person and not
        // from the number.
        cad.edtCNPJ->setText("529.982.247-25");
        QTest::keyClick(cad.edtCNPJ, Qt::Key_F2);
        EXPECT_EQ(messages.script.Texts().last(),
                  QString::fromUtf8("Não é possivel buscar informações de pessoas físicas!"));
        // Checked after both refusals, so neither of them reached the service; the count of one
        // further down relies on this.
        EXPECT_TRUE(servidor.Requisicoes().isEmpty());

        // a CNPJ the service does not know: its box, and what was typed stays
        cad.cbPessoa->setCurrentIndex(1);
        cad.edtCNPJ->setText("11.222.333/0001-81");
        servidor.status = 404;
        cad.btnPesquisarCNPJ->click();
        EXPECT_EQ(servidor.Requisicoes().size(), 1);
        EXPECT_TRUE(messages.script.Texts().last().contains(QString::fromUtf8("CNPJ não encontrado")));
        EXPECT_EQ(cad.edtNome->text(), "FRETES DO NORTE");
        EXPECT_EQ(cad.edtEndereco->text(), "RUA VELHA");
        EXPECT_EQ(cad.edtCodCidade->text(), "1505502");

        // an answer cut short: the box names the failure, the fields copied before it are taken
        servidor.status = 200;
        // This reply has a name but no address or city. The name is copied before the failure, so
        // the form ends up with PARCIAL LTDA and city code 0 although a box reported an error.
        servidor.DefinirCorpo(R"({"nome":"Parcial Ltda","fantasia":"P"})");
        cad.btnPesquisarCNPJ->click();
        EXPECT_TRUE(messages.script.Texts().last().startsWith("Ocorreu um erro ao buscar o CNPJ: "));
        EXPECT_EQ(cad.edtNome->text(), "PARCIAL LTDA");
        EXPECT_EQ(cad.edtCodCidade->text(), "0") << "no city came back";
        QTest::keyClick(cad.edtNome, Qt::Key_Escape);
    });
    // The lookups changed the form's fields alone. Leaving with Esc keeps the row as SetUp stored
    // it, even after the partial copy.
    EXPECT_EQ(Sql("SELECT NOME FROM TRANSPORTADORA WHERE CODIGO = 1").toString(), "FRETES DO NORTE");
}

TEST_F(ConsultasTransportadora, PostalCodeLookupFillsTheAddressAndTheCityCode) {
    // the program's lookup module, when there is one, is the one asked
    test::TServidorTesteHttp outro(nullptr);
    core::TInstalacao instalacao;
    instalacao.UrlConsultaCEP = outro.Url("/global");
    instalacao.ChaveConsultaCEP = "chave";
    // Constructing the module registers it in core::DMRotinas, as the next line checks. It is a
    // local that has to outlive the edit below, since the form calls it through that global
    // pointer.
    core::TDMRotinas rotinas(instalacao);
    ASSERT_EQ(core::DMRotinas, &rotinas);
    outro.DefinirCorpo(R"({"resultado":"1","uf":"pa","cidade":"Belém","bairro":"Umarizal",
        "tipo_logradouro":"Travessa","logradouro":"Dom Romualdo de Seixas"})");
    EditaTransportadora([&](TfrmCadTransp& cad) {
        cad.edtCEP->setText("66055200");
        QTest::keyClick(cad.edtCEP, Qt::Key_F2);
        ASSERT_EQ(outro.Requisicoes().size(), 1);
        EXPECT_EQ(outro.Requisicoes().first().linha,
                  "GET /global/web_cep.php?cep=66055200&formato=json&chave=chave HTTP/1.1");
        // dados->Instalacao still points at the fixture's server, so an empty request list there
        // proves that the shared module took precedence.
        EXPECT_TRUE(servidor.Requisicoes().isEmpty());
        // The street type and the street name arrive as two fields and are joined with a space.
        // The reply has no house number, so the 1 already in the form stays.
        EXPECT_EQ(cad.edtEndereco->text(), "TRAVESSA DOM ROMUALDO DE SEIXAS");
        EXPECT_EQ(cad.edtBairro->text(), "UMARIZAL");
        EXPECT_EQ(cad.edtNumero->text(), "1");
        EXPECT_EQ(cad.edtCodCidade->text(), "1501402");
        EXPECT_EQ(cad.cbCidade->currentText(), QString::fromUtf8("BELÉM - PA"));

        // a city the table does not hold: code 0
        outro.DefinirCorpo(R"({"resultado":"1","uf":"PA","cidade":"Vila Inventada","bairro":"B",
            "tipo_logradouro":"Rua","logradouro":"X"})");
        // The address is still taken when the city is unknown: "RUA X" from this reply is what the
        // later check finds. Code 0 and index -1 keep the previous city from standing beside the
        // new street.
        cad.btnPesquisarCEP->click();
        EXPECT_EQ(cad.edtCodCidade->text(), "0");
        EXPECT_EQ(cad.cbCidade->currentIndex(), -1);

        // no address, and a failing call: their messages, the address stays
        outro.DefinirCorpo(R"({"resultado":"0","resultado_txt":"cep nao encontrado"})");
        cad.btnPesquisarCEP->click();
        outro.status = 500;
        cad.btnPesquisarCEP->click();
        // The comparison covers the whole list of messages, so it also shows that the unknown city
        // before it raised none.
        EXPECT_EQ(messages.script.Texts(), (QStringList{QString::fromUtf8("Nenhum Endereço encontrado"),
                                                        "Erro HTTP 500 na consulta do CEP"}));
        EXPECT_EQ(cad.edtEndereco->text(), "RUA X");

        outro.status = 200;
        outro.DefinirCorpo(R"({"resultado":"1","uf":"PA","cidade":"Belém","bairro":"Umarizal",
            "tipo_logradouro":"Travessa","logradouro":"Dom Romualdo de Seixas"})");
        // A good lookup has to come before the save, because the form still holds the invented
        // city's code 0.
        cad.btnPesquisarCEP->click();
        QTest::keyClick(cad.edtNome, Qt::Key_F5);
    });
    EXPECT_EQ(Linha(),
              QString::fromUtf8("FRETES DO NORTE|NORTAO|TRAVESSA DOM ROMUALDO DE SEIXAS|1|UMARIZAL|1501402|"
                                "BELÉM|PA|66055200|"));
}

} // namespace
