// The carrier list (a tab) and the carrier register it opens.
#include "CadastroFixture.h"

#include "fiscal/core/documentos/Validador.h"
#include "registers/screens/CadTransp.h"
#include "registers/screens/ModeloLista.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace qelt;

namespace {

// The tests drive the list and its register by keys and clicks, then compare the rows on screen or
// in the database. Tests that need known rows call Semeia; the others start from an empty table or
// insert their own.
class Transportadoras : public CadastroFixture {
protected:
    // The values are bound as parameters, so the apostrophe in O'HARA can't break the statement.
    // IE is fixed at '123', which is no valid PA registration, and no address is given; the
    // register's checks on a seeded carrier depend on both.
    void Transportadora(int codigo, int empresa, const char* nome, const char* apelido, const char* cnpj,
                        const char* cidade, const char* ativo = "S") {
        Exec("INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, PESSOA, NOME, APELIDO, CNPJ, IE, CIDADE, UF, "
             "ATIVO) "
             "VALUES (:C, :E, 'JURÍDICA', :N, :A, :D, '123', :CI, 'PA', :AT)",
             {{"C", codigo},
              {"E", empresa},
              {"N", nome},
              {"A", apelido},
              {"D", cnpj},
              {"CI", cidade},
              {"AT", ativo}});
    }
    // The rows are chosen so that a wrong filter changes the result: 2 is inactive, 3 belongs to
    // company 2, and 4 has NORTE in its trade name but not in its name.
    void Semeia() {
        Transportadora(1, 1, "RAPIDO NORTE LTDA", "RAPIDO", "11.222.333/0001-81", "BELEM");
        Transportadora(2, 1, "TRANSPORTES O'HARA", "OHARA", "22.333.444/0001-90", "PARAGOMINAS", "N");
        Transportadora(3, 2, "OUTRA EMPRESA NORTE", "OUTRA", "11.999.999/0001-99", "SAO PAULO");
        Transportadora(4, 1, "EXPRESSO SUL", "NORTE EXPRESSO", "33.444.555/0001-00", "MARABA");
    }
};

TEST_F(Transportadoras, ListsTheCompanysCarriersSearchesAndFiltersBySituation) {
    Semeia();
    auto tela = Abre("MnMotorista");
    ASSERT_TRUE(tela);
    EXPECT_FALSE(qobject_cast<QDialog*>(telas.back().get())) << "a tab";
    EXPECT_EQ(telas.back()->windowTitle(), "Transportadores");
    // Carrier 2 is inactive and still listed, so the list opens on all situations, not just the
    // active ones.
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"1", "2", "4"}));
    Digita(*tela, "3");
    EXPECT_TRUE(Coluna(*tela, "CODIGO").isEmpty()) << "another company's carrier";

    tela->TituloClick(1);
    // F5 refreshes this list, so the search box does not claim it
    EXPECT_EQ(tela->grpLocalizar->title(), QString::fromUtf8("Localizar <<Nome/Razão>>"));
    Digita(*tela, "NORTE");
    // The search matches the start of the name at first, and no name of company 1 begins with
    // NORTE. With searching by part switched on, the same text finds RAPIDO NORTE LTDA.
    EXPECT_TRUE(Coluna(*tela, "CODIGO").isEmpty());
    PesquisaPorParte(true);
    Digita(*tela, "NORTE");
    // Carrier 4 stays out because its NORTE is in the trade name: the search reads the column
    // whose title was last clicked.
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"1"});
    tela->TituloClick(2);
    Digita(*tela, "EXPR");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"4"});
    tela->TituloClick(3);
    // Searching by part is still on here, and 11.222.333/0001-81 does contain 222. The document
    // column ignores that setting, so "222" finds nothing while "22.3" finds 22.333.444/0001-90.
    Digita(*tela, "222");
    EXPECT_TRUE(Coluna(*tela, "CODIGO").isEmpty()) << "the document matches from the start only";
    Digita(*tela, "22.3");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"2"});
    tela->TituloClick(1);
    // A typed apostrophe has to reach the database as data; pasted into the SQL it would end the
    // string.
    Digita(*tela, "O'HA");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"2"});
    tela->edtLoc->clear();

    // every click sorts ascending
    tela->TituloClick(1);
    EXPECT_EQ(Coluna(*tela, "NOME"),
              (QStringList{"EXPRESSO SUL", "RAPIDO NORTE LTDA", "TRANSPORTES O'HARA"}));
    // A second click on the same title would reverse the order in a list that toggles; here
    // EXPRESSO SUL stays first.
    tela->TituloClick(1);
    EXPECT_EQ(Coluna(*tela, "NOME").first(), "EXPRESSO SUL");

    // The tabs run all (0), active (1), inactive (2), and carrier 2 is the inactive one.
    tela->tabSituacao->setCurrentIndex(2);
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"2"});
    tela->tabSituacao->setCurrentIndex(0);
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 3);

    // F5 refreshes and stays on the carrier
    tela->Lista().Locate("CODIGO", 4);
    // The row is changed behind the list's back, so the new name can appear only if F5 reads the
    // table again. Reading it from the current record also proves that the cursor came back to
    // carrier 4.
    Exec("UPDATE TRANSPORTADORA SET NOME = 'EXPRESSO SUL S/A' WHERE CODIGO = 4");
    Tecla(tela->DBGrid1, Qt::Key_F5);
    EXPECT_EQ(tela->Lista().FieldByName("NOME").AsString(), "EXPRESSO SUL S/A");

    // the printout names situation, filter and order
    tela->tabSituacao->setCurrentIndex(1);
    // RAP leaves one active carrier, so the absence of EXPRESSO shows that the printout follows
    // the filter as well as naming it.
    Digita(*tela, "RAP");
    const QString texto = ImprimePdf(*tela);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("| SITUAÇÃO:Ativos | FILTRO:RAP | ORDENADO: Nome/Razão")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("RAPIDO NORTE LTDA"));
    EXPECT_FALSE(texto.contains("EXPRESSO"));
}

// A search inside the name, trade name or city, read through the starts of the text,
// lists the rows of the plain scan in its order: random names, case and accents ignored alike,
// wildcards typed, short and long texts.
TEST_F(Transportadoras, SearchInsideATextListsThePlainScansRows) {
    const char* const partes[] = {"José",    "JOSE",  "joão",  "JOAO",  "Ângela", "ANGELA",
                                  "Çá",      "ca",    "SOUZA", "souza", "50%",    "A_B",
                                  "D'ÁVILA", "Norte", "NORTE", "é",     "Bélem",  "X"};
    // The fixed seed gives the same rows and the same searches on each run, so a failure can be
    // repeated.
    QRandomGenerator g(108);
    const auto texto = [&](int palavras) {
        QStringList l;
        for (int i = 0; i < palavras; ++i)
            l << QString::fromUtf8(partes[g.bounded(int(std::size(partes)))]);
        return l.join(' ');
    };
    QStringList guardados;
    for (int i = 1; i <= 400; ++i) {
        // The texts are cut to 50, 40 and 45 characters, so an insert can't fail for length; a cut
        // may fall inside a word.
        const QString nome = texto(1 + g.bounded(4)).left(50), apelido = texto(1 + g.bounded(2)).left(40),
                      cidade = texto(1).left(45);
        // Every tenth carrier goes to company 2, 40 of the 400. Their texts are kept in guardados
        // too, so some searches come from rows the list must leave out.
        Exec("INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, NOME, APELIDO, CIDADE, ATIVO) VALUES (:C, :E, :N, "
             ":A, "
             ":CI, 'S')",
             {{"C", i}, {"E", i % 10 ? 1 : 2}, {"N", nome}, {"A", apelido}, {"CI", cidade}});
        guardados << nome << apelido << cidade;
    }
    PesquisaPorParte(true);
    auto tela = Abre("MnMotorista");
    ASSERT_TRUE(tela);
    QStringList buscas = {"jose", "JOSÉ", "joao", "SOUZA 50", "50%", "%",
                          "_",    "A_B",  "d'av", "ca",       "X",   "ÇA"};
    for (int i = 0; i < 30; ++i) {
        const QString v = guardados[g.bounded(guardados.size())];
        // Takes a piece of a stored text from any position, 1 to 20 characters long. It may turn
        // out to be a lone space, which the loop below skips. Alternating the case tests that
        // upper and lower case find the same rows.
        QString b = v.mid(g.bounded(v.size()), 1 + g.bounded(20));
        buscas << (i % 2 ? b.toLower() : b.toUpper());
    }
    int pelosGrupos = 0, caminhadas = 0;
    for (const QString& b : buscas) {
        if (b.trimmed().isEmpty()) continue;
        // 1, 2 and 5 are the positions of NOME, APELIDO and CIDADE, the three columns searched
        // inside the text. The same number picks the title to click and the field for the
        // comparison query.
        const int coluna = QList<int>{1, 2, 5}[g.bounded(3)];
        tela->TituloClick(coluna); // the carriers' list sorts ascending on every click
        const QString campo = QStringList{"CODIGO", "NOME", "APELIDO", "CNPJ", "IE", "CIDADE"}[coluna];
        tela->edtLoc->setText(b); // typed keys are ASCII only in the test library
        // The list's SQL shows which way the search was run, and the two counters add up how often
        // each way was used.
        pelosGrupos += tela->Lista().SQL().contains("TRANSPORTADORA_TRIGRAMA");
        caminhadas += tela->Lista().SQL().contains("order by BUSCA."); // a common text walked in order
        QString padrao = b;
        // The backslash has to be doubled first; done last, it would also double those just added
        // for % and _. So "50%" becomes "50\%" and matches a real percent sign, and a typed "%"
        // finds texts that contain one instead of all rows.
        padrao.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
        QStringList esperados;
        QList<int> codigos;
        data::TQuery plana(conn.get());
        // The reference answer scans the table with LIKE under a collation that ignores case and
        // accents, so "jose" also finds "José". %1 stands for the column in all three places.
        plana.SetSQL(
            QStringLiteral("SELECT CODIGO, %1 AS V FROM TRANSPORTADORA WHERE EMPRESA = 1 AND %1 COLLATE "
                           "UNICODE_CI_AI LIKE CAST(:L AS VARCHAR(150)) ESCAPE '\\' ORDER BY %1")
                .arg(campo));
        plana.ParamByName("L").SetAsString('%' + padrao + '%');
        for (plana.Open(); !plana.Eof(); plana.Next()) {
            esperados << plana.FieldByName("V").AsString();
            codigos << plana.FieldByName("CODIGO").AsInteger();
        }
        QList<int> listados;
        for (const QString& c : Coluna(*tela, "CODIGO"))
            listados << c.toInt();
        // Rows with equal text may come back in any order, because the query sorts by the text
        // alone. The codes are therefore sorted before they are compared, while the texts are
        // compared in the order listed.
        std::sort(codigos.begin(), codigos.end());
        std::sort(listados.begin(), listados.end());
        EXPECT_EQ(Coluna(*tela, campo), esperados) << b.toStdString() << " " << campo.toStdString();
        EXPECT_EQ(listados, codigos) << b.toStdString() << " " << campo.toStdString();
    }
    // Without these two counts the test would still pass if the list fell back to one way of
    // searching for everything.
    EXPECT_GT(pelosGrupos, 10); // the longer texts read their group
    EXPECT_GT(caminhadas, 0);
}

TEST_F(Transportadoras, NewOpensTheRegisterOnACarrierInTheCompanysCity) {
    auto tela = Abre("MnMotorista");
    ASSERT_TRUE(tela);
    // There is no current row to edit, so the key has to do nothing.
    Tecla(tela->DBGrid1, Qt::Key_F3); // an empty list: nothing opens
    int abertos = 0;
    ui::SetModalHandler([&](QDialog& d) {
        ++abertos;
        auto& cad = dynamic_cast<registers::TfrmCadTransp&>(d);
        d.show();
        EXPECT_EQ(cad.edtCodigo->text(), "1");
        // The new carrier starts with the company's own city and state filled in; the saved row
        // below keeps them as PARAGOMINAS and PA.
        EXPECT_EQ(cad.edtCodCidade->text(), "1505502");
        EXPECT_EQ(cad.cbUF->currentText(), "PA");
        cad.cbPessoa->setCurrentIndex(0); // FÍSICA
        cad.edtCNPJ->setText("000.000.000-00");
        QTest::keyClicks(cad.edtNome, "joao carreteiro");
        cad.edtApelido->setFocus();
        cad.edtApelido->clear();
        // Clearing the field from code doesn't emit editingFinished, so the test emits it. An
        // empty trade name is then filled from the name.
        emit cad.edtApelido->editingFinished();
        EXPECT_EQ(cad.edtApelido->text(), "JOAO CARRETEIRO");
        cad.edtEndereco->setText("RUA A");
        cad.edtBairro->setText("CENTRO");
        // a driver added to the unsaved carrier posts the carrier first
        cad.IncluirMotorista();
        // The driver row refers to its carrier through FK_TRANSPORTADORA, so the carrier has to be
        // in the table first. It gets there with the number still unset.
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM TRANSPORTADORA").toInt(), 1);
        EXPECT_EQ(Sql("SELECT FK_TRANSPORTADORA FROM TRANSPORTADORA_MOTORISTA").toInt(), 1);
        cad.grdMotoristas->model()->setData(cad.grdMotoristas->model()->index(0, 2), "maria", Qt::EditRole);
        cad.edtNumero->setText("10");
        // This save has to update the carrier already posted. A second insert would leave two
        // rows, while the checks below read a single one with NUMERO 10.
        QTest::keyClick(cad.edtNumero, Qt::Key_F5);
        return d.result();
    });
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(abertos, 1);
    EXPECT_TRUE(tela->btnNovo->isEnabled());
    // The fields are joined without separators, so the tail 1505502S1 reads as city code 1505502,
    // ATIVO S and EMPRESA 1. The test types neither of the last two.
    EXPECT_EQ(
        Sql("SELECT CODIGO || PESSOA || CNPJ || NOME || '/' || APELIDO || '/' || NUMERO || CIDADE || UF || "
            "COD_CIDADE || ATIVO || EMPRESA FROM TRANSPORTADORA")
            .toString(),
        QString::fromUtf8("1FÍSICA000.000.000-00JOAO CARRETEIRO/JOAO CARRETEIRO/10PARAGOMINASPA1505502S1"));
    EXPECT_EQ(Sql("SELECT NOME FROM TRANSPORTADORA_MOTORISTA").toString(), "MARIA");
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

TEST_F(Transportadoras, TheRegisterChecksItsFieldsAndDocuments) {
    Semeia();
    auto tela = Abre("MnMotorista");
    ASSERT_TRUE(tela);
    tela->Lista().Locate("CODIGO", 1);
    QStringList erros;
    ui::SetModalHandler([&](QDialog& d) {
        auto& cad = dynamic_cast<registers::TfrmCadTransp&>(d);
        d.show();
        EXPECT_EQ(cad.cbPessoa->currentText(), QString::fromUtf8("JURÍDICA"));
        cad.edtNome->clear();
        // With the name empty the save stops there. The later attempts mend one field at a time,
        // which shows the order of the checks: name, document, state registration, address.
        cad.Salvar();
        cad.edtNome->setText("RAPIDO NORTE S/A");
        cad.edtCNPJ->setText("11.222.333/0001-82"); // wrong check digit
        QTest::keyClick(cad.edtNome, Qt::Key_F5);
        cad.edtCNPJ->setText("11.222.333/0001-81");
        QTest::keyClick(cad.edtNome, Qt::Key_F5); // state registration "123" is no PA registration
        // An empty state registration is accepted, so the next save gets past that check. It stops
        // at the address, which Semeia left unset.
        cad.edtIE->clear();
        cad.edtBairro->clear();
        QTest::keyClick(cad.edtNome, Qt::Key_F5);
        // Copied before Esc, whose two questions would otherwise be mixed in with the four
        // refusals; they are compared separately below, from position 4 on.
        erros = messages.script.Texts();
        // Esc asks; "no" stays, "yes" leaves without saving
        messages.script.answers = {ui::TModalResult::mrNo, ui::TModalResult::mrYes};
        QTest::keyClick(cad.edtNome, Qt::Key_Escape);
        EXPECT_TRUE(d.result() == 0);
        QTest::keyClick(cad.edtNome, Qt::Key_Escape);
        return d.result();
    });
    Tecla(tela->DBGrid1, Qt::Key_F3);
    ASSERT_EQ(erros.size(), 4);
    EXPECT_EQ(erros[0], "Digite NOME!");
    EXPECT_EQ(erros[1], fiscal::ValidarDocCNPJ("11.222.333/0001-82")); // the validator's own words
    EXPECT_EQ(erros[2], fiscal::ValidarDocIE("123", "PA"));
    EXPECT_FALSE(erros[2].isEmpty());
    EXPECT_EQ(erros[3], QString::fromUtf8("Digite ENDEREÇO!"));
    EXPECT_EQ(
        messages.script.Texts().mid(4),
        QStringList(2, QString::fromUtf8("Tem Certeza de que deseja sair do cadastro de transportadoras?")));
    EXPECT_EQ(Sql("SELECT NOME FROM TRANSPORTADORA WHERE CODIGO = 1").toString(), "RAPIDO NORTE LTDA");
    // After an abandoned edit the list has to be browsing again, not left in edit state.
    EXPECT_EQ(tela->Lista().State(), data::TDataSetState::dsBrowse);

    // without rights neither New nor Edit opens anything
    Direitos("MnMotorista", false, false);
    auto outra = Abre("MnMotorista");
    int abertos = 0;
    ui::SetModalHandler([&](QDialog&) { return ++abertos, 0; });
    Tecla(outra->DBGrid1, Qt::Key_F2);
    Tecla(outra->DBGrid1, Qt::Key_F3);
    emit outra->DBGrid1->doubleClicked(outra->Modelo().index(0, 0));
    EXPECT_EQ(abertos, 0);
    EXPECT_TRUE(outra->btnNovo->isHidden());
}

TEST_F(Transportadoras, AddingADriverChecksTheCarrierAndTheCpfBeforeAnyWrite) {
    auto tela = Abre("MnMotorista");
    ASSERT_TRUE(tela);
    ui::SetModalHandler([&](QDialog& d) -> int {
        auto& cad = dynamic_cast<registers::TfrmCadTransp&>(d);
        d.show();
        cad.cbPessoa->setCurrentIndex(cad.cbPessoa->findText(QString::fromUtf8("JURÍDICA")));
        cad.edtCNPJ->setText("11.222.333/0001-81");
        cad.edtIE->setText("123"); // no PA registration
        cad.edtNome->setText("RAPIDO NORTE LTDA");
        cad.edtEndereco->setText("RUA A");
        cad.edtBairro->setText("CENTRO");
        // The state registration is wrong on purpose here. The driver button runs the carrier's
        // checks first, so both tables stay empty and one message appears.
        cad.btnIncluirMotorista->click();
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM TRANSPORTADORA").toInt(), 0);
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM TRANSPORTADORA_MOTORISTA").toInt(), 0);
        EXPECT_EQ(messages.script.Texts(), QStringList{fiscal::ValidarDocIE("123", "PA")});

        cad.edtIE->clear();
        cad.btnIncluirMotorista->click();
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM TRANSPORTADORA_MOTORISTA").toInt(), 1);
        QAbstractItemModel* m = cad.grdMotoristas->model();
        int colCpf = -1;
        // The column is found by its heading, so the test doesn't depend on the order of the
        // grid's columns.
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == "CPF") colCpf = c;
        // An ASSERT can't be used here: it returns without a value, and this handler has to return
        // an int. The failure is recorded by hand instead.
        if (colCpf < 0) {
            ADD_FAILURE() << "no CPF column";
            return 0;
        }
        messages.script.shown.clear();
        // For 529.982.247 the check digits work out as 25, so the ending 24 is refused: setData
        // returns false, one message appears and the column stays empty. With 25 the value is
        // stored without punctuation, as 52998224725.
        EXPECT_FALSE(m->setData(m->index(0, colCpf), "529.982.247-24", Qt::EditRole));
        EXPECT_EQ(messages.script.Texts().size(), 1);
        EXPECT_EQ(Sql("SELECT COALESCE(CPF, '') FROM TRANSPORTADORA_MOTORISTA").toString(), "");
        EXPECT_TRUE(m->setData(m->index(0, colCpf), "529.982.247-25", Qt::EditRole));
        EXPECT_EQ(Sql("SELECT CPF FROM TRANSPORTADORA_MOTORISTA").toString(), "52998224725");
        // Esc answered "no" gives the focus back to the form itself: F5 still saves
        messages.script.shown.clear();
        messages.script.answers = {ui::TModalResult::mrNo};
        QTest::keyClick(cad.edtNome, Qt::Key_Escape);
        // The cleared name makes the save visible without writing anything: if F5 reaches the
        // form, "Digite NOME!" appears.
        cad.edtNome->clear();
        cad.setFocus();
        QTest::keyClick(&cad, Qt::Key_F5);
        // Position 0 holds the question asked on Esc, so the refusal comes second. value() gives
        // an empty string if it is missing, which fails the check instead of reading past the end.
        EXPECT_EQ(messages.script.Texts().value(1), "Digite NOME!");
        messages.script.answers = {ui::TModalResult::mrYes};
        QTest::keyClick(&cad, Qt::Key_Escape);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        return d.result();
    });
    Tecla(tela->DBGrid1, Qt::Key_F2);
    // back on the list, its keys work without a click
    int abertos = 0;
    ui::SetModalHandler([&](QDialog&) { return ++abertos, 0; });
    // The key goes to the list window and not to its grid, unlike the other tests, so it checks
    // that the window itself answers once the register has closed.
    QTest::keyClick(tela, Qt::Key_F2);
    EXPECT_EQ(abertos, 1);
}

} // namespace
