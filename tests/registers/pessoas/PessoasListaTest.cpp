/*
 * Drives the people list through its search field, column titles, tab bars and function keys, then
 * checks the rows, the stored data and the messages. Most tests seed people 2 to 8 with Pessoas,
 * open the list with AbreLista and read the outcome through Codigos, which looks at the shared
 * query dados->qryPessoas. Tests that open the register or print install a modal handler through
 * the fixture first, since those dialogs are answered by code.
 */
#include "PessoasFixture.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/Pessoas.h"
#include "registers/screens/ModeloLista.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace qelt;
using registers::TfrmPessoas;

namespace {

class PessoasLista : public PessoasFixture {
protected:
    // Clearing first makes the typed text the whole search, whatever the test searched before.
    void Busca(TfrmPessoas& l, const QString& texto) {
        l.edtLoc->clear();
        QTest::keyClicks(l.edtLoc, texto);
    }
    // Each role tab has someone to show: 2 and 3 are active customers, 4 a supplier, 5 an inactive
    // customer, 6 an employee, 7 ADM and 8 PARC. Person 7 belongs to company 2, which shows
    // whether the list is limited to one company. Changing a name or role here changes the
    // expected orders below.
    void Pessoas() {
        Pessoa(2, "MARIA DA SILVA",
               "CNPJ = '529.982.247-25', IE = '1234', ENDERECO = 'RUA DAS FLORES', "
               "MUNICIPIO = 'PARAGOMINAS', UF = 'PA', TIPO_RECEBIMENTO = 'MENSALIDADE'");
        Pessoa(3, "JOAO SOUZA",
               "FANTASIA = 'JOTA', ENDERECO = 'AVENIDA BRASIL', MUNICIPIO = 'BELÉM', UF = 'PA'");
        Pessoa(4, "ANA D'AVILA", "CLI = 'N', FORN = 'S', TIPO_RECEBIMENTO = 'ANUIDADE', UF = 'SP'");
        Pessoa(5, "BRUNO INATIVO", "ATIVO = 'N'");
        Pessoa(6, "CARLA FUNCIONARIA", "CLI = 'N', FUN = 'S'");
        Pessoa(7, "DENISE ADM", "CLI = 'N', ADM = 'S', EMPRESA = 2");
        Pessoa(8, "EDUARDO PARCEIRO", "CLI = 'N', PARC = 'S'");
    }
};

} // namespace

// Pessoas is deliberately not called, because the default consumer is created for an empty table.
// In the expected row "SSN" is CLI, ATIVO and FORN, and the blank before the last bar is the CNPJ,
// stored as one space: a null would have made the whole concatenation null.
TEST_F(PessoasLista, OpensOnCustomersAndActiveByNameAndCreatesTheDefaultConsumer) {
    TfrmPessoas* l = AbreLista();
    EXPECT_EQ(l->windowTitle(), "Contatos");
    EXPECT_EQ(l->tabPapel->tabText(l->tabPapel->currentIndex()), "Clientes");
    EXPECT_EQ(l->tabSituacao->tabText(l->tabSituacao->currentIndex()), "Ativos");
    EXPECT_EQ(l->idx, 1);
    EXPECT_EQ(l->vOrdem, " ASC");
    EXPECT_EQ(l->grpLocalizar->title(), QString::fromUtf8("F6 | Localizar <<Nome/Razão>>"));
    EXPECT_EQ(l->Modelo().Titulo(1), QString::fromUtf8(">>Nome/Razão"));
    EXPECT_EQ(l->Modelo().Titulo(2), "Apelido/Fantasia");
    EXPECT_EQ(dados->aMenu, "MnPessoas");
    // an empty table gets the default consumer, committed
    EXPECT_EQ(
        Sql("SELECT CODIGO || '|' || RAZAO || '|' || FANTASIA || '|' || TIPO || '|' || CLI || ATIVO || FORN "
            "|| '|' || ISENTO || '|' || UF || '|' || CODMUN || '|' || MUNICIPIO || '|' || CNPJ || '|' FROM "
            "PESSOA")
            .toString(),
        QString::fromUtf8("1|CONSUMIDOR FINAL|CONSUMIDOR FINAL|FÍSICA|SSN|2|PA|1505502|PARAGOMINAS| |"));
    EXPECT_EQ(Codigos(), QStringList{"1"});
    // a second opening finds it and creates none
    AbreLista();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), 1);
}

TEST_F(PessoasLista, SearchesItsNineColumnsAndFiltersByBothTabBars) {
    Pessoas();
    TfrmPessoas* l = AbreLista();
    EXPECT_EQ(Codigos(), (QStringList{"3", "2"})); // customers, active, by name
    Busca(*l, "MA");
    EXPECT_EQ(Codigos(), QStringList{"2"});
    Busca(*l, "SILVA");
    EXPECT_TRUE(Codigos().isEmpty()); // from the start only
    // From here the search also matches inside the text, so the same "SILVA" that found no one now
    // finds person 2.
    PesquisaPorParte(true);
    Busca(*l, "SILVA");
    EXPECT_EQ(Codigos(), QStringList{"2"});

    // Role 5 and situation 2 add no filter, so the cases below can reach suppliers and inactive
    // people too.
    l->tabPapel->setCurrentIndex(5); // "Todos"
    l->tabSituacao->setCurrentIndex(2);
    struct Caso {
        int coluna;
        const char* texto;
        QStringList codigos;
    } casos[] = {
        {0, "4", {"4"}},
        {1, "'AVI", {"4"}},    // inside the name; the quote is bound
        {2, "OT", {"3"}},      // trade name inside
        {3, "529.982", {"2"}}, // typed as stored, from the start
        {3, "982", {}},        // never inside
        {4, "12", {"2"}},
        {5, "BRASIL", {"3"}}, // address inside
        {6, QT_TRANSLATE_NOOP("", "BEL"), {"3"}},
        {7, "S", {"4"}},
        {8, "ANU", {"4"}},
    };
    for (const Caso& c : casos) {
        // Clicking a title picks the column to search and empties the field, so the text has to be
        // typed after it. Column 3 comes twice, and its second click turns the order, which
        // results of at most one row do not show.
        l->TituloClick(c.coluna);
        EXPECT_TRUE(l->edtLoc->text().isEmpty()) << c.coluna;
        Busca(*l, QString::fromUtf8(c.texto));
        EXPECT_EQ(Codigos(), c.codigos) << c.coluna << " " << c.texto;
    }
    // the code column takes digits only
    l->TituloClick(0);
    // The letter is dropped at the keyboard, so the search runs with 7 alone.
    QTest::keyClicks(l->edtLoc, "A7");
    EXPECT_EQ(l->edtLoc->text(), "7");
    EXPECT_EQ(Codigos(), QStringList{"7"});

    // the tab bars, with every person of every company on "Todos"
    l->TituloClick(1);
    // Roles run customers, employees, suppliers, ADM, PARC and everyone, from 0 to 5; situations
    // run active, inactive and both, from 0 to 2. For example aba(0, 1) asks for inactive
    // customers and gives person 5.
    const auto aba = [&](int papel, int situacao) {
        l->tabPapel->setCurrentIndex(papel);
        l->tabSituacao->setCurrentIndex(situacao);
        return Codigos();
    };
    EXPECT_EQ(aba(5, 2), (QStringList{"4", "5", "6", "7", "8", "3", "2"}));
    EXPECT_EQ(aba(0, 1), QStringList{"5"});
    EXPECT_EQ(aba(1, 0), QStringList{"6"});
    EXPECT_EQ(aba(2, 0), QStringList{"4"});
    EXPECT_EQ(aba(3, 0), QStringList{"7"});
    EXPECT_EQ(aba(4, 2), QStringList{"8"});
    // a second click on the sorting column turns the order
    l->TituloClick(1);
    EXPECT_EQ(l->vOrdem, " DESC");
    // Both active customers come back in reverse order of name, so the turned order survives a
    // change of tabs.
    EXPECT_EQ(aba(0, 0), (QStringList{"2", "3"}));
}

TEST_F(PessoasLista, NewAndEditOpenTheRegisterAndHideWithoutRights) {
    Pessoas();
    TfrmPessoas* l = AbreLista();
    AoAbrirCadastro([](registers::TfrmCadPessoa& c) {
        // The list has already put the shared query into insert mode when the register appears, so
        // the values checked next are the defaults of a new person.
        EXPECT_EQ(core::Dados->qryPessoas.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(c.cbPessoa->currentText(), QString::fromUtf8("FÍSICA"));
        EXPECT_EQ(c.cbContribuinte->currentText(), QString::fromUtf8("NÃO CONTRIBUINTE"));
        EXPECT_EQ(c.cbRegime->currentText(), "SIMPLES");
        EXPECT_EQ(c.cbCidade->currentText(), "PARAGOMINAS - PA");
        EXPECT_TRUE(c.chkCliente->isChecked());
        EXPECT_TRUE(c.chkAtivo->isChecked());
        // These two fields are the only ones filled. The type, the regime, the "NN" flags and
        // company 1 read back after saving all come from defaults.
        c.edtNome->setText("ZECA");
        c.edtFantasia->setText("ZE");
        c.btnSalvar->click();
    });
    Tecla(l->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(cadastrosAbertos, 1);
    EXPECT_EQ(
        Sql("SELECT FANTASIA || '|' || TIPO || '|' || REGIME_TRIBUTARIO || '|' || TECNICO || ATENDENTE || "
            "'|' || EMPRESA FROM PESSOA WHERE RAZAO = 'ZECA'")
            .toString(),
        QString::fromUtf8("ZE|FÍSICA|SIMPLES|NN|1"));
    EXPECT_TRUE(l->btnNovo->isEnabled());

    // edit: the current row
    dados->qryPessoas.Locate("CODIGO", 3);
    AoAbrirCadastro([](registers::TfrmCadPessoa& c) {
        EXPECT_EQ(core::Dados->qryPessoas.State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(c.edtNome->text(), "JOAO SOUZA");
        c.edtNome->setText("JOAO SOUZA FILHO");
        // F5 saves the register just as its save button does.
        QTest::keyClick(c.edtNome, Qt::Key_F5);
    });
    // The key goes to the search field this time, showing that the shortcut does not need the
    // focus in the grid.
    Tecla(l->edtLoc, Qt::Key_F3);
    EXPECT_EQ(Sql("SELECT RAZAO FROM PESSOA WHERE CODIGO = 3").toString(), "JOAO SOUZA FILHO")
        << messages.script.Texts().join("|").toStdString() << cadastrosAbertos;

    Direitos("MnPessoas", false, false);
    // The rights are changed before this second list opens, and the checks look at it rather than
    // at the first one.
    TfrmPessoas* semDireito = AbreLista();
    EXPECT_FALSE(semDireito->btnNovo->isVisibleTo(semDireito));
    EXPECT_FALSE(semDireito->btnAlterar->isVisibleTo(semDireito));
    // The counter starts again so that zero proves the keys are blocked too, not just the buttons
    // hidden. The edit handler is still installed and would count a register that opened.
    cadastrosAbertos = 0;
    Tecla(semDireito->DBGrid1, Qt::Key_F2);
    Tecla(semDireito->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(cadastrosAbertos, 0);
}

TEST_F(PessoasLista, PrintsRelPessoas) {
    Pessoas();
    TfrmPessoas* l = AbreLista();
    // The report must follow the search on screen: "JO" leaves person 3, and the filter is also
    // printed in the heading.
    Busca(*l, "JO");
    const QString texto = ImprimeListaPdf(*l);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Relação de Pessoas"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("JOAO SOUZA"));
    EXPECT_FALSE(texto.contains("MARIA DA SILVA"));
    EXPECT_TRUE(texto.contains(
        QString::fromUtf8("TIPO:Clientes | SITUAÇÃO:Ativos | FILTRO:JO | ORDENADO: Nome/Razão")))
        << texto.toStdString();
    EXPECT_TRUE(l->btnImprimir->isEnabled());
    Busca(*l, "NINGUEM");
    // Earlier messages are removed so that the comparison below sees those of the second print
    // alone.
    messages.script.shown.clear();
    // With no rows no PDF is written, and the helper, having deleted the earlier file, returns an
    // empty text.
    EXPECT_TRUE(ImprimeListaPdf(*l).isEmpty());
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("Informações não encontradas!")});
}

TEST_F(PessoasLista, CepRefreshFromTheServiceStopsAtAFailure) {
    Pessoas();
    Exec("UPDATE PESSOA SET CEP = '68625000'");
    // The order of these updates matters: the first gives everyone the same postal code, then 3
    // and 7 get their own. The old address marks whoever the refresh did not rewrite.
    Exec("UPDATE PESSOA SET CEP = '49000000' WHERE CODIGO = 3");
    Exec("UPDATE PESSOA SET CEP = '01001000' WHERE CODIGO = 7");
    Exec("UPDATE PESSOA SET ENDERECO = 'RUA VELHA'");
    // One postal code answers with status 500 to break the run at person 7; the others get a valid
    // address in mixed case.
    servidor.DefinirResponder([](const test::TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
        if (r.linha.contains("01001000")) {
            status = 500;
            return;
        }
        corpo = R"({"resultado":"1","tipo_logradouro":"Rua","logradouro":"Nova","bairro":"Centro",
                    "complemento":"","cidade":"Paragominas","uf":"pa"})";
    });
    TfrmPessoas* l = AbreLista();
    Tecla(l->edtLoc, Qt::Key_F11);
    // 2, 4 and 6 rewritten; 1 (not present), 3 (49000000) and 5 (inactive) left; the run stops at 7
    EXPECT_EQ(messages.script.Texts().last(), "Total de CEP atualizados: 3");
    EXPECT_EQ(
        Sql("SELECT LIST(CODIGO) FROM (SELECT CODIGO FROM PESSOA WHERE ATUALIZOU_CEP = 'S' ORDER BY CODIGO)")
            .toString(),
        "2,4,6");
    // The service sends the street type and name apart and in mixed case. They are stored joined
    // and in capitals, and the city's code is filled in from its name and state.
    EXPECT_EQ(
        Sql("SELECT ENDERECO || '|' || BAIRRO || '|' || UF || '|' || CODMUN FROM PESSOA WHERE CODIGO = 4")
            .toString(),
        "RUA NOVA|CENTRO|PA|1505502");
    // Person 8 comes after the failure at 7, so it keeps the old address although its postal code
    // is valid.
    EXPECT_EQ(Sql("SELECT ENDERECO FROM PESSOA WHERE CODIGO = 8").toString(), "RUA VELHA");
    EXPECT_TRUE(l->memoCEP->isVisibleTo(l));
    EXPECT_TRUE(l->memoCEP->toPlainText().contains("MARIA DA SILVA - OK!"));
    // the count goes on while the screen lives
    Exec("UPDATE PESSOA SET CEP = '68625000' WHERE CODIGO = 7");
    // The second run goes over 2, 4 and 6 again and now reaches 7 and 8. Those five added to the
    // first three give 8.
    Tecla(l->edtLoc, Qt::Key_F11);
    EXPECT_EQ(messages.script.Texts().last(), "Total de CEP atualizados: 8");
}

TEST_F(PessoasLista, SaleScreensShowTheListModally) {
    Pessoas();
    QString aberta;
    // The handler is set directly because AoAbrirCadastro reports a failure for a dialog other
    // than the register. Returning 0 closes the call as if the user had left.
    ui::SetModalHandler([&](QDialog& d) {
        aberta = d.objectName();
        d.show();
        return 0;
    });
    registers::MostraPessoasModal(core::Contexto(), nullptr);
    EXPECT_EQ(aberta, "frmPessoas");
}
