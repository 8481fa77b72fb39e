/*
 * Drives the company list window against a database holding three companies and checks what the
 * user would see. A search text or title click changes the rows or the column searched, and
 * Codigos reads the result back from the window's own dataset. Rights, current menu and current
 * company are shared state in dados, set up before the window is built. The register form is
 * replaced by a callback, so a test can fill it in or count how often it would open.
 */
#include "EmpresaFixture.h"
#include "dados/Dados.h"

#include "core/screens/acesso/FrmEmpresas.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QValidator>

using namespace qelt;
using core::TfrmConsEmpresa;

class EmpresasListaFixture : public EmpresaFixture {
protected:
    // The base set-up runs first because the inserts and dados rely on it. TELAS row 10 carries
    // the same name as aMenu, and Direitos writes the rights of user 0 for that row.
    void SetUp() override {
        EmpresaFixture::SetUp();
        InsereEmpresa(1, "PADARIA SOL", "SOL ALIMENTOS LTDA", "BELEM", "11222333000181", "159999995");
        InsereEmpresa(2, "MERCADO LUA", "LUA COMERCIO LTDA", "PARAGOMINAS", "11444777000161", "");
        InsereEmpresa(3, "BAZAR SOLAR", "ESTRELA SOL ME", "MARABA", "33000167000101", "");
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (10, 'MnEmpresa', 1, 0, "
             "'Empresa', 'S')");
        dados->aMenu = "MnEmpresa";
        dados->idEmpresa = 1;
        Direitos("S", "S");
    }
    // MATCHING on user and screen makes a second call overwrite the row SetUp wrote instead of
    // adding another, so a test can withdraw rights with Direitos("N", "N").
    void Direitos(const char* incluir, const char* editar) {
        Exec("UPDATE OR INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR, "
             "VISIVEL) "
             "VALUES (0, 10, 'S', :I, :E, 'S', 'S') MATCHING (FKUSUARIO, FKTELA)",
             {{"I", incluir}, {"E", editar}});
    }
    // Without a WHERE the setting goes to all companies. The company dataset is reopened because
    // an open one would still hold the old value.
    void PorParte(const char* sn) {
        Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = :S", {{"S", sn}});
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
    }
    // Walks the dataset from the first row and leaves it at the end, so a caller that needs a
    // current row afterwards must position it again.
    static QStringList Codigos(TfrmConsEmpresa& l) {
        QStringList r;
        l.qryEmpresas.First();
        while (!l.qryEmpresas.Eof()) {
            r << l.qryEmpresas.FieldByName("CODIGO").AsString();
            l.qryEmpresas.Next();
        }
        return r;
    }
    // sendEvent delivers before it returns, so the event can live on the stack and the effect can
    // be checked on the next line.
    static void Tecla(QWidget* w, int tecla) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &k);
    }
};

TEST_F(EmpresasListaFixture, OpensSortedByCodeWithMarkedTitle) {
    TfrmConsEmpresa l(core::Contexto());
    l.show();
    EXPECT_EQ(l.windowTitle(), "Empresa");
    EXPECT_EQ(l.idx, 0);
    EXPECT_EQ(l.gbLocalizar->title(), "F5 | Localizar <<Código>>");
    EXPECT_EQ(l.Titulo(0), ">>Código");
    EXPECT_EQ(l.Titulo(1), "Fantasia");
    EXPECT_EQ(Codigos(l), QStringList({"1", "2", "3"}));
    // the code search takes digits only
    l.edtLocalizar->setText("2");
    EXPECT_EQ(Codigos(l), QStringList({"2"}));
    QString letra = "2a";
    int pos = 0;
    ASSERT_NE(l.edtLocalizar->validator(), nullptr);
    // setText bypasses a validator in Qt, so the digits rule is asked of the validator itself.
    // validate takes its arguments by reference, hence the two variables.
    EXPECT_NE(l.edtLocalizar->validator()->validate(letra, pos), QValidator::Acceptable);
}

TEST_F(EmpresasListaFixture, SearchByColumnBeginsOrContainsAsTheCompanyAsks) {
    TfrmConsEmpresa l(core::Contexto());
    l.show();
    l.TituloClick(1);
    EXPECT_EQ(l.Titulo(1), ">>Fantasia");
    EXPECT_EQ(l.Titulo(0), "Código");
    EXPECT_EQ(l.gbLocalizar->title(), "F5 | Localizar <<Fantasia>>");
    EXPECT_EQ(Codigos(l), QStringList({"3", "2", "1"})); // by trade name
    l.edtLocalizar->setText("sol");                      // typed lower case, searched upper case
    EXPECT_EQ(l.edtLocalizar->text(), "SOL");
    // PADARIA SOL and BAZAR SOLAR contain SOL but do not begin with it.
    EXPECT_TRUE(Codigos(l).isEmpty()); // begins with
    PorParte("S");
    // The search text has not changed, so the list must be told to apply the new setting.
    l.Atualiza();
    EXPECT_EQ(Codigos(l), QStringList({"3", "1"})); // anywhere
    l.TituloClick(2);
    // The search text survives the change of column: without it LUA COMERCIO LTDA would stand
    // between ESTRELA SOL ME and SOL ALIMENTOS LTDA.
    EXPECT_EQ(Codigos(l), QStringList({"3", "1"})); // by company name
    EXPECT_TRUE(l.SQLAtual.contains("order by RAZAO"));
    // CNPJ and IE always begin
    l.TituloClick(4);
    l.edtLocalizar->setText("4447");
    // 4447 does occur inside 11444777000161, so an empty list shows that the search by part is not
    // applied here.
    EXPECT_TRUE(Codigos(l).isEmpty());
    l.edtLocalizar->setText("1144");
    EXPECT_EQ(Codigos(l), QStringList({"2"}));
    // what is typed stays a value
    l.TituloClick(1);
    l.edtLocalizar->setText("' OR 1=1 --");
    EXPECT_TRUE(Codigos(l).isEmpty());
}

TEST_F(EmpresasListaFixture, RightsDecideNewAndEdit) {
    Direitos("N", "N");
    TfrmConsEmpresa l(core::Contexto());
    int aberturas = 0;
    // The comma expression counts the call and returns 0 as the form's result, so no window opens.
    l.MostraCadastro = [&](core::TfrmEmpresa&) { return ++aberturas, 0; };
    l.show();
    EXPECT_FALSE(l.btnNovo->isVisible());
    EXPECT_FALSE(l.btnAlterar->isVisible());
    Tecla(l.DBGrid1, Qt::Key_F3);
    Tecla(l.DBGrid1, Qt::Key_F2);
    emit l.DBGrid1->doubleClicked(l.DBGrid1->model()->index(0, 0));
    EXPECT_EQ(aberturas, 0);
}

TEST_F(EmpresasListaFixture, EditAndNewOpenTheRegisterAndTheListFollows) {
    TfrmConsEmpresa l(core::Contexto());
    l.show();
    l.TituloClick(1);
    // Narrows the list to company 2, which makes it the current row that F3 edits.
    l.edtLocalizar->setText("MERCADO");
    l.MostraCadastro = [&](core::TfrmEmpresa& f) {
        EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(f.qryEmpresa.FieldByName("CODIGO").AsInteger(), 2);
        f.show();
        Digita(f.edtFantasia, "MERCADO LUA NOVA");
        f.btnGravar->click();
        return f.result();
    };
    // The callback runs inside this call; when it returns, the register is saved and the list
    // already read again.
    Tecla(l.DBGrid1, Qt::Key_F3);
    EXPECT_EQ(l.qryEmpresas.FieldByName("FANTASIA").AsString(), "MERCADO LUA NOVA");
    EXPECT_TRUE(l.btnAlterar->isEnabled());

    l.MostraCadastro = [&](core::TfrmEmpresa& f) {
        EXPECT_EQ(f.qryEmpresa.State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(f.qryEmpresa.FieldByName("CODIGO").AsInteger(), 4);
        f.show();
        PreencheValida(f);
        Digita(f.edtCNPJ, "12345678000195"); // company 1 has the usual one
        Digita(f.edtFantasia, "MERCADO NOVO");
        f.btnGravar->click();
        return f.result();
    };
    l.btnNovo->click();
    // The search for MERCADO is still in force after the insert, so the new company 4 shows beside
    // company 2, in trade name order.
    EXPECT_EQ(Codigos(l), QStringList({"2", "4"}));
    EXPECT_TRUE(l.btnNovo->isEnabled());

    // edit on an empty list opens nothing
    int aberturas = 0;
    l.MostraCadastro = [&](core::TfrmEmpresa&) { return ++aberturas, 0; };
    l.edtLocalizar->setText("NINGUEM");
    l.btnAlterar->click();
    EXPECT_EQ(aberturas, 0);
    EXPECT_TRUE(l.btnAlterar->isEnabled());
}
