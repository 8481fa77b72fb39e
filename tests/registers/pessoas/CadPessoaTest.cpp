/*
 * Drives the person register as a user would, with typed keys, shortcuts and buttons, and checks
 * the message boxes, the state of the shared qryPessoas row and the stored PESSOA record. Novo()
 * appends the row before it creates the screen, because the screen edits a row that is already
 * open; saving posts that row and cancelling drops it. The CNPJ and postal code lookups go to a
 * local test server and the state registration query to a fake, so each test decides the answers
 * and can see which requests were made.
 */
#include "registers/pessoas/screens/CadPessoa.h"
#include "PessoasFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using namespace qelt;
using registers::TfrmCadPessoa;

namespace {

// The registry query answered by the test.
struct TConsultaIEFalsa : registers::IConsultaIE {
    // Notes the request as document/state and returns whatever the test put in resposta; until it
    // is set, the answer is empty, as if nothing had been found.
    std::optional<registers::TRespostaIE> ConsultaIE(const QString& documento, const QString& uf) override {
        pedidos << documento + "/" + uf;
        return resposta;
    }
    QStringList pedidos;
    std::optional<registers::TRespostaIE> resposta;
};

// The register opened on a new person, as the list's New does.
class CadPessoa : public PessoasFixture {
protected:
    void SetUp() override {
        PessoasFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // insert below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // A person of another company with a known name and CPF, there for the duplicate checks.
        // Her code is 2, so the next person gets 3, the number the queries below look for.
        Pessoa(2, "MARIA DA SILVA", "CNPJ = '529.982.247-25', EMPRESA = 2");
    }
    // Reopens the query for company 1, appends a row, fills its defaults with a freshly drawn
    // code, and then shows the screen on it. The query is closed first so that the new parameter
    // takes effect on opening, and so that a second call in the same test starts from a clean
    // dataset.
    TfrmCadPessoa* Novo() {
        data::TQuery& p = dados->qryPessoas;
        p.Close();
        p.ParamByName("EMPRESA").SetAsInteger(1);
        p.Open();
        p.Append();
        registers::TServicoPessoa::PreencheNovaPessoa(p, registers::EmpresaDaPessoa(),
                                                      dados->Numerador("PESSOA", "CODIGO", "N", "", ""));
        auto* c = new TfrmCadPessoa(core::Contexto(), nullptr);
        telas.emplace_back(c);
        c->show();
        c->activateWindow();
        // Qt delivers focus events to the active window, and several tests depend on them, such as
        // copying the name when the trade name loses focus. EXPECT is used because this function
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(c));
        return c;
    }
    // Types key by key, so that the field's handling of typed input runs, such as turning text
    // into upper case; setText would not emit textEdited.
    static void Digita(QLineEdit* e, const QString& texto) {
        e->clear();
        QTest::keyClicks(e, texto);
    }
    // True while the new row is neither posted nor cancelled. Once the contact log has posted the
    // person the state is dsEdit, and this returns false although the screen is still open.
    bool Aberta() const { return dados->qryPessoas.State() == data::TDataSetState::dsInsert; }
};

} // namespace

TEST_F(CadPessoa, SavesAPhysicalPerson) {
    TfrmCadPessoa* c = Novo();
    EXPECT_EQ(c->windowTitle(), "Qelt ERP - Cadastro de Pessoas");
    EXPECT_EQ(c->lblTitulo->text(), "Cadastro de Clientes");
    EXPECT_FALSE(c->btnPesquisarCNPJ->isVisibleTo(c));
    EXPECT_EQ(c->lblFantasia->text(), "Apelido:*");
    EXPECT_EQ(c->lblNascimento->text(), "DT.Nascimento");
    Digita(c->edtNome, "jose pereira");
    EXPECT_EQ(c->edtNome->text(), "JOSE PEREIRA"); // typed in upper case
    // Focus has to enter the trade name before it can leave it; the copy happens on leaving.
    c->edtFantasia->setFocus();
    c->edtCNPJ->setFocus(); // leaving a blank trade name copies the name
    EXPECT_EQ(c->edtFantasia->text(), "JOSE PEREIRA");
    QTest::keyClicks(c->edtCNPJ, "39053344705");
    EXPECT_EQ(c->edtCNPJ->text(), "390.533.447-05");
    c->edtNascimento->setText("10/05/1980");
    c->chkFornecedor->setChecked(true);
    c->edtLimite->setText("1.500,50");
    c->edtEmail->setText("jose@ex.com");
    QTest::keyClick(c->edtNome, Qt::Key_F5);
    EXPECT_EQ(c->result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    // Joining the columns with || also checks for nulls, since a single null would make the whole
    // text null. SSS is CLI, FORN and ATIVO. The typed formats are converted on the way:
    // 10/05/1980 is stored as 1980-05-10 and 1.500,50 as 1500.50.
    EXPECT_EQ(
        Sql("SELECT RAZAO || '|' || FANTASIA || '|' || CNPJ || '|' || TIPO || '|' || CLI || FORN || ATIVO || "
            "'|' || DT_NASC || '|' || LIMITE || '|' || EMAIL1 || '|' || ISENTO || '|' || CODMUN || '|' || "
            "MUNICIPIO || '|' || REFERENCIA FROM PESSOA WHERE CODIGO = 3")
            .toString(),
        QString::fromUtf8(
            "JOSE PEREIRA|JOSE PEREIRA|390.533.447-05|FÍSICA|SSS|1980-05-10|1500.50|jose@ex.com|2|"
            "1505502|PARAGOMINAS|3"));
}

TEST_F(CadPessoa, TheCityGivesTheStateAndATypedRegistrationTheContributorKind) {
    TfrmCadPessoa* c = Novo();
    c->cbUF->setCurrentIndex(c->cbUF->findText("SP"));
    // Rio is found while SP is selected, so the city list is not filtered by state; its item data
    // is the municipality code.
    const int rio = c->cbCidade->findData(3304557);
    ASSERT_GE(rio, 0);
    c->cbCidade->setCurrentIndex(rio);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the test emits it by hand. The same goes for editingFinished after setText below.
    emit c->cbCidade->activated(rio);
    EXPECT_EQ(c->cbUF->currentText(), "RJ");

    const struct {
        QString ie;
        QString tipo;
    } casos[] = {{"123.456.78-9", "CONTRIBUINTE"}, {"isento", "ISENTO "}, {"", "ISENTO "}};
    // A registration number makes a contributor; the word "isento" and an empty field both make an
    // exempt one. The item's text ends in a space, and the comparison needs it.
    for (const auto& caso : casos) {
        c->edtIE->setText(caso.ie);
        emit c->edtIE->editingFinished();
        EXPECT_EQ(c->cbContribuinte->currentText(), caso.tipo) << caso.ie.toStdString();
    }
}

TEST_F(CadPessoa, LegalPersonFromItsCnpjAndTheRegistry) {
    TConsultaIEFalsa registro;
    registro.resposta = registers::TRespostaIE{"15.999.999-5", "NORMAL"};
    registers::SetConsultaIEPessoa(&registro);
    // The trade name and phone are empty on purpose: the empty trade name has to be filled with
    // the company name. The lower-case values and the accented city check the conversion to the
    // screen's upper case and to its "CITY - UF" entries.
    servidor.DefinirCorpo(R"({"status":"OK","nome":"Loja Modelo Ltda","fantasia":"","logradouro":"Rua Um",
        "numero":"10","bairro":"Centro","municipio":"Bragança","uf":"PA","cep":"68.600-000",
        "email":"loja@modelo.com.br","complemento":"Sala 2","telefone":"","atividade_principal":[]})");
    TfrmCadPessoa* c = Novo();
    c->cbPessoa->setCurrentText(QString::fromUtf8("JURÍDICA"));
    EXPECT_TRUE(c->btnPesquisarCNPJ->isVisibleTo(c));
    EXPECT_EQ(c->lblFantasia->text(), "Fantasia:*");
    EXPECT_EQ(c->cbContribuinte->currentText(), QString::fromUtf8("NÃO CONTRIBUINTE"));
    EXPECT_EQ(c->lblNascimento->text(), "DT.Abertura");
    EXPECT_FALSE(c->chkFuncionario->isEnabled());
    QTest::keyClicks(c->edtCNPJ, "11222333000181");
    QTest::keyClick(c->edtCNPJ, Qt::Key_F2);
    // ASSERT, because first() on an empty list is undefined.
    ASSERT_EQ(servidor.Requisicoes().size(), 1);
    // The field shows the CNPJ with its mask, but the request carries the 14 digits alone.
    EXPECT_EQ(servidor.Requisicoes().first().linha, "GET /base/v1/cnpj/11222333000181 HTTP/1.1");
    EXPECT_EQ(c->edtNome->text(), "LOJA MODELO LTDA");
    EXPECT_EQ(c->edtFantasia->text(), "LOJA MODELO LTDA");
    EXPECT_EQ(c->edtEndereco->text(), "RUA UM");
    EXPECT_EQ(c->cbCidade->currentText(), QString::fromUtf8("BRAGANÇA - PA"));
    EXPECT_EQ(c->edtIE->text(), "159999995");
    EXPECT_EQ(c->cbRegime->currentText(), "NORMAL");
    // The registry is asked once, with the bare digits and the state that came in the CNPJ answer,
    // so it has to run after that answer is in.
    EXPECT_EQ(registro.pedidos, QStringList{"11222333000181/PA"});
    c->btnSalvar->click();
    EXPECT_EQ(c->result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    // Formats differ by column: the CNPJ is stored with its mask, while the registration and the
    // postal code are stored as digits.
    EXPECT_EQ(
        Sql("SELECT CNPJ || '|' || IE || '|' || REGIME_TRIBUTARIO || '|' || CEP || '|' || CODMUN || '|' || "
            "EMAIL1 || '|' || ISENTO FROM PESSOA WHERE RAZAO = 'LOJA MODELO LTDA'")
            .toString(),
        "11.222.333/0001-81|159999995|NORMAL|68600000|1501709|LOJA@MODELO.COM.BR|2");

    // back to a physical person: exempt; the lookup refuses it
    TfrmCadPessoa* outro = Novo();
    // Going to legal person and back checks that the contributor kind and the lookup button follow
    // the choice, and do not stay as the first change left them.
    outro->cbPessoa->setCurrentText(QString::fromUtf8("JURÍDICA"));
    outro->cbPessoa->setCurrentText(QString::fromUtf8("FÍSICA"));
    EXPECT_EQ(outro->cbContribuinte->currentText(), "ISENTO ");
    EXPECT_FALSE(outro->btnPesquisarCNPJ->isVisibleTo(outro));
    messages.script.shown.clear();
    QTest::keyClick(outro->edtCNPJ, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Não é possivel buscar informações de pessoas físicas!")});
    // Still the one request from the first screen: the refusal comes before the service is called.
    EXPECT_EQ(servidor.Requisicoes().size(), 1);
}

TEST_F(CadPessoa, CnpjFailuresChangeNothing) {
    TConsultaIEFalsa registro;
    registers::SetConsultaIEPessoa(&registro);
    TfrmCadPessoa* c = Novo();
    c->cbPessoa->setCurrentText(QString::fromUtf8("JURÍDICA"));
    c->edtNome->setText("DIGITADO");
    // an invalid CNPJ: the validator's message, no request
    QTest::keyClicks(c->edtCNPJ, "11222333000180");
    c->btnPesquisarCNPJ->click();
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(servidor.Requisicoes().isEmpty());
    // a CNPJ the service does not know: its box, and what was typed stays
    c->edtCNPJ->setText("11222333000181");
    servidor.status = 404;
    c->btnPesquisarCNPJ->click();
    EXPECT_EQ(servidor.Requisicoes().size(), 1);
    EXPECT_EQ(messages.script.shown.size(), 2u);
    EXPECT_EQ(c->edtNome->text(), "DIGITADO");
    // The registry is asked after a successful CNPJ answer, so neither failure may reach it.
    EXPECT_TRUE(registro.pedidos.isEmpty());
    EXPECT_TRUE(Aberta());
}

TEST_F(CadPessoa, AddressFromThePostalCode) {
    // Answers by the postal code found in the request line: 99999999 gets resultado 0, which means
    // not found although the HTTP status is a success, and other codes get a full address with its
    // state in lower case.
    servidor.DefinirResponder([](const test::TRequisicaoRecebida& r, int&, QByteArray& corpo, int&) {
        corpo = r.linha.contains("99999999")
                    ? QByteArray(R"({"resultado":"0"})")
                    : QByteArray(R"({"resultado":"1","tipo_logradouro":"Avenida","logradouro":"Paulista",
                        "bairro":"Bela Vista","complemento":"lado par","cidade":"São Paulo","uf":"sp"})");
    });
    TfrmCadPessoa* c = Novo();
    QTest::keyClicks(c->edtCEP, "01310100");
    QTest::keyClick(c->edtCEP, Qt::Key_F2);
    // The street is the type and the name joined: "Avenida" and "Paulista".
    EXPECT_EQ(c->edtEndereco->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(c->edtBairro->text(), "BELA VISTA");
    EXPECT_EQ(c->edtComplemento->text(), "LADO PAR");
    EXPECT_EQ(c->cbUF->currentText(), "SP");
    EXPECT_EQ(c->cbCidade->currentText(), QString::fromUtf8("SÃO PAULO - SP"));
    // The lookup has already put the municipality code in the open row, before any save; the
    // combo's text alone would not show that.
    EXPECT_EQ(dados->qryPessoas.FieldByName("CODMUN").AsInteger(), 3550308);

    // nothing found: the message, and nothing changes
    c->edtCEP->setText("99999999");
    c->btnPesquisarCEP->click();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Nenhum Endereço encontrado"));
    EXPECT_EQ(c->edtEndereco->text(), "AVENIDA PAULISTA");
    // From here on the server fails outright. This is told apart from an unknown code by a message
    // with the status, and again the fields keep the earlier address.
    servidor.DefinirResponder(
        [](const test::TRequisicaoRecebida&, int& status, QByteArray&, int&) { status = 500; });
    c->btnPesquisarCEP->click();
    EXPECT_EQ(messages.script.Texts().last(), "Erro HTTP 500 na consulta do CEP");
    EXPECT_EQ(c->edtBairro->text(), "BELA VISTA");
}

TEST_F(CadPessoa, RefusesBadInputKeepingTheRowOpen) {
    TfrmCadPessoa* c = Novo();
    // The cases share one screen and run in order: each step supplies what the previous one lacked
    // and removes the next required value. The order therefore follows the screen's own checks
    // (name, contributor kind, tax regime, city) and cannot be shuffled. A null foco means that
    // the focus is not checked.
    struct Caso {
        std::function<void()> prepara;
        const char* mensagem;
        QWidget* foco;
    } casos[] = {
        {[] {}, "Digite o NOME!", c->edtNome},
        {[c] {
             c->edtNome->setText("JOANA");
             c->edtFantasia->setText("JO");
             c->cbContribuinte->setCurrentIndex(-1);
         },
         "Informe o Tipo de Contribuinte!", nullptr},
        {[c] {
             c->cbContribuinte->setCurrentIndex(1);
             c->cbRegime->setCurrentIndex(-1);
         },
         "Informe o Regime Tributário da Pessoa!", c->cbRegime},
        {[c] {
             c->cbRegime->setCurrentIndex(0);
             c->cbCidade->setCurrentIndex(-1);
         },
         "Informe a cidade do cliente!", c->cbCidade},
    };
    for (const Caso& caso : casos) {
        caso.prepara();
        messages.script.shown.clear();
        c->btnSalvar->click();
        EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_TRUE(Aberta()) << caso.mensagem;
        EXPECT_EQ(c->pgPaginas->currentIndex(), 0);
        if (caso.foco) EXPECT_EQ(c->focusWidget(), caso.foco) << caso.mensagem;
    }
    // an invalid CPF: the validator's message in the error box
    c->cbCidade->setCurrentIndex(c->cbCidade->findData(1505502));
    // The check digits worked out from 111.111.111 are 11, so 12 fails.
    c->edtCNPJ->setText("111.111.111-12");
    messages.script.shown.clear();
    c->btnSalvar->click();
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(Aberta());

    // the same name as a person of another company: the question; no keeps the row open
    c->edtCNPJ->setText("000.000.000-00");
    c->edtNome->setText("MARIA DA SILVA");
    messages.script.shown.clear();
    messages.script.answers = {ui::TModalResult::mrNo};
    c->btnSalvar->click();
    EXPECT_EQ(
        messages.script.Texts(),
        QStringList{QString::fromUtf8("Já existe pessoa cadastrada com este NOME!\r\nDeseja Continuar?")});
    EXPECT_EQ(messages.script.shown[0].caption, QString::fromUtf8("Confirmação"));
    EXPECT_TRUE(Aberta());

    // the same CPF: refused by BLOQUEAR_CPF with the other person's name
    Exec("UPDATE EMPRESA SET BLOQUEAR_CPF = 'S'");
    // The dataset still holds the row read before the UPDATE, so it is reopened to see the flag.
    // Opening places the cursor anew, hence the Locate back to company 1.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
    // A name nobody else has, so the question about repeated names does not come before the CPF
    // refusal.
    c->edtNome->setText("JOANA");
    c->edtCNPJ->setText("529.982.247-25");
    messages.script.shown.clear();
    c->btnSalvar->click();
    EXPECT_EQ(
        messages.script.Texts(),
        QStringList{QString::fromUtf8("Já existe pessoa cadastrada com este CPF/CNPJ!\r\nMARIA DA SILVA")});
    EXPECT_TRUE(Aberta());
    // Maria is the one row, so none of the refused saves left a record behind.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), 1);

    // Esc asks; no leaves the screen as it was, yes cancels
    messages.script.shown.clear();
    messages.script.answers = {ui::TModalResult::mrNo};
    QTest::keyClick(c->edtNome, Qt::Key_Escape);
    EXPECT_EQ(messages.script.Texts(), QStringList{"Tem Certeza de que deseja sair da tela?"});
    EXPECT_TRUE(Aberta());
    EXPECT_EQ(c->edtNome->text(), "JOANA");
    messages.script.answers = {ui::TModalResult::mrYes};
    QTest::keyClick(c->edtNome, Qt::Key_Escape);
    // Browse state shows that the appended row was cancelled, not just that the window closed.
    EXPECT_EQ(dados->qryPessoas.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(c->result(), QDialog::Rejected);
}

TEST_F(CadPessoa, FinanceButtonWaitsForTheReceivablesScreen) {
    TfrmCadPessoa* c = Novo();
    EXPECT_FALSE(c->btnFinanceiro->isEnabled());
    EXPECT_EQ(c->btnFinanceiro->toolTip(), QString::fromUtf8("Tela ainda não disponível nesta versão."));
    // The shortcut has to respect the disabled button: F9 shows no message and leaves the row
    // open.
    QTest::keyClick(c->edtNome, Qt::Key_F9);
    EXPECT_TRUE(messages.script.shown.empty());
    EXPECT_TRUE(Aberta());
}

TEST_F(CadPessoa, ContactLogPostsTheNewPersonFirstAndListsNewestFirst) {
    // an entry left by the older program: the drawn keys must pass it
    Exec("INSERT INTO PESSOA_CONTATO (CODIGO, FK_PESSOA, DATA_HORA, TITULO) VALUES (1, 3, :DH, 'ANTIGO')",
         {{"DH", QDateTime::currentDateTime().addDays(-2)}});
    TfrmCadPessoa* c = Novo();
    c->btnContatos->click();
    EXPECT_EQ(c->pgPaginas->currentWidget(), c->grdContatos->parentWidget());
    EXPECT_EQ(c->grdContatos->rowCount(), 0); // a person not stored yet lists nothing

    // no title: nothing posted
    c->btnAdicionarContato->click();
    // The title is checked before the person is posted: the name is also missing here, yet this is
    // the one message, and no record is written.
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("Informe o título do contato!")});
    EXPECT_TRUE(Aberta());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO = 3").toInt(), 0);

    c->edtNome->setText("JOANA");
    c->edtFantasia->setText("JO");
    c->edtContatoTitulo->setText("Ligar sobre o orçamento");
    c->edtContatoRetorno->setText("20/01/2027");
    c->memoContatoMotivo->setPlainText("Pediu desconto\nna segunda linha");
    // A second of slack on each side absorbs the precision lost in storing the time and the
    // moments between the readings.
    const QDateTime antes = core::SessaoAtual().AgoraLocal().addSecs(-1);
    messages.script.shown.clear();
    c->btnAdicionarContato->click();
    ASSERT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT RAZAO FROM PESSOA WHERE CODIGO = 3").toString(), "JOANA");
    // A contact needs a stored person to point to, so the insert was posted first and the row then
    // reopened for editing. The final save is therefore an update, not a second insert.
    EXPECT_EQ(dados->qryPessoas.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(c->edtContatoTitulo->text(), "");

    const core::TSessao s = core::SessaoAtual();
    const QVariant novo = Sql("SELECT CODIGO FROM PESSOA_CONTATO WHERE TITULO STARTING WITH 'Ligar'");
    EXPECT_EQ(novo.toInt(), 2);
    EXPECT_EQ(
        Sql("SELECT FK_PESSOA || '|' || DATA_RETORNO || '|' || MOTIVO || '|' || FK_USUARIO || '|' || "
            "FK_EMPRESA FROM PESSOA_CONTATO WHERE CODIGO = 2")
            .toString(),
        QStringLiteral("3|2027-01-20|Pediu desconto\nna segunda linha|%1|%2").arg(s.Usuario).arg(s.Empresa));
    const QDateTime hora = Sql("SELECT DATA_HORA FROM PESSOA_CONTATO WHERE CODIGO = 2").toDateTime();
    EXPECT_GE(hora, antes);
    EXPECT_LE(hora, core::SessaoAtual().AgoraLocal().addSecs(1));

    // another user of company 2 adds one meanwhile; it comes first
    core::TSessao outra = s;
    outra.Usuario = 7;
    outra.Empresa = 2;
    const int terceiro = registers::TServicoPessoa(outra).RegistraContato(3, {}, "VISITA", {});
    EXPECT_EQ(terceiro, 3);
    EXPECT_EQ(Sql("SELECT FK_USUARIO || '|' || FK_EMPRESA || '|' || COALESCE(DATA_RETORNO, 'nula') FROM "
                  "PESSOA_CONTATO WHERE CODIGO = 3")
                  .toString(),
              "7|2|nula");
    c->edtContatoTitulo->setText("RETORNO");
    // February has no day 31. Nothing is added, and the title stays in its field, since the retry
    // below succeeds after clearing just the date.
    c->edtContatoRetorno->setText("31/02/2027");
    messages.script.shown.clear();
    c->btnAdicionarContato->click();
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("'31/02/2027' não é uma data válida")});
    c->edtContatoRetorno->clear();
    c->btnAdicionarContato->click();
    QStringList titulos;
    // Column 2 is the title. VISITA was written outside the screen, so its presence shows that
    // adding a contact reads the list again from the table.
    for (int i = 0; i < c->grdContatos->rowCount(); ++i)
        titulos << c->grdContatos->item(i, 2)->text();
    EXPECT_EQ(titulos,
              (QStringList{"RETORNO", "VISITA", QString::fromUtf8("Ligar sobre o orçamento"), "ANTIGO"}));

    // saving afterwards keeps the one person
    QTest::keyClick(c->edtNome, Qt::Key_F5);
    EXPECT_EQ(c->result(), QDialog::Accepted) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA WHERE RAZAO = 'JOANA'").toInt(), 1);
}
