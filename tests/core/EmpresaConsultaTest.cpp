/*
 * Presses F2 in the company form's CNPJ and postal code fields and checks what reaches the
 * dataset, the controls and the message boxes. The fixture points the installation's three service
 * URLs at local servers before a form is built. A CNPJ lookup first checks the kind of person and
 * the number, then fills the form from one service and takes the state registration from the
 * other. An error in the second step leaves the values of the first in place.
 */
#include "EmpresaFixture.h"
#include "dados/Dados.h"

#include "dados/DMRotinas.h"
#include "platform/net/TlsTestServer.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace qelt;
using core::TfrmEmpresa;

namespace {

// sendEvent returns only after the handlers have run, so a test can check the outcome on its next
// line without an event loop.
void TeclaF2(QWidget* w) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(w, &k);
}

} // namespace

// Two loopback services stand for the public CNPJ services, one for the postal codes.
class EmpresaConsultaFixture : public EmpresaFixture {
protected:
    void SetUp() override {
        // The base goes first because it creates dados, whose installation is changed next.
        EmpresaFixture::SetUp();
        dados->Instalacao.UrlConsultaCNPJ = cnpj.Url("");
        dados->Instalacao.UrlEstabelecimento = estabelecimento.Url("");
        dados->Instalacao.UrlConsultaCEP = cep.Url("");
        rotinas = std::make_unique<core::TDMRotinas>(dados->Instalacao);
    }
    void TearDown() override {
        // Released before the base destroys the data module whose installation it was built from.
        rotinas.reset();
        EmpresaFixture::TearDown();
    }
    // One server per service lets a test fail one and not another, and keeps their request lists
    // apart. As members they outlive everything that TearDown releases.
    test::TServidorTesteHttp cnpj{nullptr}, estabelecimento{nullptr}, cep{nullptr};
    std::unique_ptr<core::TDMRotinas> rotinas;
};

TEST_F(EmpresaConsultaFixture, CnpjLookupFillsTheFormFromBothServices) {
    cnpj.DefinirCorpo(R"({"nome":"Loja Modelo Ltda","fantasia":"Modelo","logradouro":"Rua Um","numero":"10",
      "bairro":"Centro","municipio":"Paragominas","uf":"PA","cep":"68.625-000","email":"loja@modelo.com.br",
      "complemento":"","telefone":"(91) 3729-0000","atividade_principal":[{"code":"47.51-2-01"}]})");
    estabelecimento.DefinirCorpo(R"({"razao_social":"LOJA MODELO LTDA","natureza_juridica":{"id":"2062"},
      "estabelecimento":{"inscricoes_estaduais":[{"inscricao_estadual":"159999995"}]}})");
    TfrmEmpresa f(core::Contexto());
    f.show();
    // An earlier registration is typed in so that the value expected below must have replaced it.
    Digita(f.edtIE, "123");
    // Only the control gets the number, without Grava, so the key must work on text that has not
    // been stored yet.
    f.edtCNPJ->setText("11222333000181");
    TeclaF2(f.edtCNPJ);

    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(cnpj.Requisicoes().first().linha, "GET /v1/cnpj/11222333000181 HTTP/1.1");
    EXPECT_EQ(estabelecimento.Requisicoes().first().linha, "GET /cnpj/11222333000181 HTTP/1.1");
    // Reads the dataset field, not the control, so stored values and displayed text are checked
    // separately.
    auto campo = [&](const char* c) { return f.qryEmpresa.FieldByName(c).AsString(); };
    EXPECT_EQ(campo("RAZAO"), "LOJA MODELO LTDA");
    EXPECT_EQ(campo("FANTASIA"), "MODELO");
    EXPECT_EQ(campo("ENDERECO") + "|" + campo("NUMERO") + "|" + campo("BAIRRO"), "RUA UM|10|CENTRO");
    EXPECT_EQ(campo("CIDADE") + "|" + campo("UF"), "PARAGOMINAS|PA");
    // The form stores digits only: 68.625-000 becomes 68625000, and (91) 3729-0000 becomes
    // 9137290000. The control puts the postal code's mask back for display.
    EXPECT_EQ(campo("CEP"), "68625000");
    EXPECT_EQ(campo("EMAIL"), "LOJA@MODELO.COM.BR");
    EXPECT_EQ(campo("FONE"), "9137290000");
    EXPECT_EQ(campo("CNAE"), "4751201");
    EXPECT_EQ(campo("IE"), "159999995");
    EXPECT_EQ(f.qryEmpresa.FieldByName("ID_CIDADE").AsInteger(), 1505502);
    // the controls show what was filled
    EXPECT_EQ(f.edtRazao->text(), "LOJA MODELO LTDA");
    EXPECT_EQ(f.edtCEP->text(), "68.625-000");
    EXPECT_EQ(f.cbCidade->currentData().toInt(), 1505502);
    // and it saves as it stands
    Digita(f.edtFone, "91999990000");
    f.btnGravar->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
}

TEST_F(EmpresaConsultaFixture, CnpjLookupRefusals) {
    TfrmEmpresa f(core::Contexto());
    f.show();
    // a natural person: no request
    f.cbTipo->setCurrentIndex(0);
    // Changing the index in code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it.
    emit f.cbTipo->activated(0);
    f.edtCNPJ->setText("11222333000181");
    TeclaF2(f.edtCNPJ);
    EXPECT_EQ(messages.script.Texts().back(), "Não é possível buscar informações de pessoas físicas!");
    f.cbTipo->setCurrentIndex(1);
    emit f.cbTipo->activated(1);
    // an invalid number: the validator's message, no request
    f.edtCNPJ->setText("11222333000182");
    // The number ends in 2 where its check digits require 81, so it fails before any service is
    // asked.
    TeclaF2(f.edtCNPJ);
    EXPECT_EQ(messages.script.Texts().back(), "CNPJ inválido");
    // Checked once for both refusals above: neither server has received a request since the
    // fixture created it.
    EXPECT_TRUE(cnpj.Requisicoes().isEmpty());
    EXPECT_TRUE(estabelecimento.Requisicoes().isEmpty());

    // not found: the service's box; the second service without an answer leaves IE empty
    cnpj.status = 404;
    estabelecimento.status = 404;
    f.edtCNPJ->setText("11222333000181");
    TeclaF2(f.edtCNPJ);
    // The last box is still the one for the CNPJ service, so the 404 of the establishment service
    // added no box of its own.
    EXPECT_TRUE(messages.script.Texts().back().startsWith("A T E N Ç Ã O ! ! !"));
    EXPECT_TRUE(f.qryEmpresa.FieldByName("IE").IsNull());

    // a malformed establishment answer: its message, and what was filled stays
    cnpj.status = 200;
    cnpj.DefinirCorpo(R"({"nome":"Loja","fantasia":"","logradouro":"","numero":"","bairro":"","municipio":"",
      "uf":"","cep":"","email":"","complemento":"","telefone":""})");
    estabelecimento.status = 200;
    estabelecimento.DefinirCorpo(R"({"razao_social":"X"})");
    TeclaF2(f.edtCNPJ);
    EXPECT_EQ(messages.script.Texts().back(), "Campo \"natureza_juridica\" não encontrado");
    // The second service is asked after the first has filled the form, so its error finds the name
    // already written, in upper case.
    EXPECT_EQ(f.qryEmpresa.FieldByName("RAZAO").AsString(), "LOJA");
}

TEST_F(EmpresaConsultaFixture, PostalCodeLookupFillsTheAddress) {
    cep.DefinirCorpo(R"({"resultado":"1","uf":"sp","cidade":"São Paulo","bairro":"Sé",
      "tipo_logradouro":"Praça","logradouro":"da Sé"})");
    TfrmEmpresa f(core::Contexto());
    f.show();
    Digita(f.edtCEP, "01001000");
    TeclaF2(f.edtCEP);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    // upper case changes only a to z
    EXPECT_EQ(f.qryEmpresa.FieldByName("ENDERECO").AsString(), "PRAçA DA Sé");
    EXPECT_EQ(f.qryEmpresa.FieldByName("UF").AsString(), "SP");
    // The answer holds names only. The code 3550308 is found from the city São Paulo and the
    // state, although the state came in lower case.
    EXPECT_EQ(f.qryEmpresa.FieldByName("ID_CIDADE").AsInteger(), 3550308);
    EXPECT_EQ(f.edtBairro->text(), "Sé");

    cep.DefinirCorpo(R"({"resultado":"0"})");
    // The button runs the same lookup as F2, on the postal code still in the field.
    f.btnCEP->click();
    EXPECT_EQ(messages.script.Texts().back(), "Nenhum Endereço encontrado");
    cep.status = 500;
    f.btnCEP->click();
    // BuscaCEP throws on a 500; the form turns that into a box, so the exception does not leave
    // the click.
    EXPECT_EQ(messages.script.Texts().back(), "Erro HTTP 500 na consulta do CEP");
}
