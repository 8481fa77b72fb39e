/*
 * Drives the terminals screen as a user would, with keys and control changes, and reads the
 * outcome back from VENDAS_TERMINAIS with separate SQL. The fixture puts two other terminals in
 * the table before a screen is built, and este holds this computer's name, the row the screen must
 * open, save and delete. Message boxes are scripted through messages.script: answers are set
 * before the key that raises the question, and the texts are read from shown afterwards.
 */
#include "ConfigFixture.h"
#include "dados/Dados.h"

#include "core/screens/configuracoes/FrmTerminais.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTabWidget>

using namespace qelt;
using core::TDBLista;
using core::TfrmTerminais;
using core::TZormDBEdit;

class TerminaisFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // One name from each end of the alphabet: a screen that opened the first or the last row
        // by name would land on one of these instead of este.
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME) VALUES ('AAA-CAIXA')");
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME) VALUES ('ZZZ-BALCAO')");
        este = dados->Getcomputer();
    }
    // Reads the stored row, not the form's dataset, so an edit still pending in the form does not
    // show here. The column goes into the SQL as text because a parameter cannot stand for an
    // identifier; the row's name is bound.
    QVariant Coluna(const char* coluna) {
        return Sql(
            QStringLiteral("SELECT %1 FROM VENDAS_TERMINAIS WHERE NOME = :N").arg(QLatin1String(coluna)),
            {{"N", este}});
    }
    QString este;
};

TEST_F(TerminaisFixture, OpensOnThisComputersRowAndSavesWithF10) {
    TfrmTerminais f(core::Contexto());
    f.show();
    EXPECT_EQ(f.windowTitle(), "Terminais");
    EXPECT_EQ(f.qryTerminais.FieldByName("NOME").AsString(), este);
    // The dataset is in edit state from the start, so the tests type into the controls without a
    // key to begin editing.
    EXPECT_EQ(f.qryTerminais.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
    EXPECT_EQ(f.Vinculos.Controle<TDBLista>("PAGINA_CODIGO")->count(), 7);
    EXPECT_EQ(f.Vinculos.Controle<TDBLista>("TIPO_SAT_DLL")->itemText(3), "mfe_Integrador_XML");
    // the scale ports: COM1 to COM10, then this computer's serial ports
    TDBLista* portas = f.Vinculos.Controle<TDBLista>("BALANCA_PORTA");
    EXPECT_EQ(portas->itemText(0), "COM1");
    EXPECT_EQ(portas->itemText(9), "COM10");
    // On a machine without serial ports the list is empty and the loop checks nothing.
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        EXPECT_GE(portas->findText(p.portName()), 0) << p.portName().toStdString();
    EXPECT_TRUE(f.Vinculos.Controle<TDBLista>("PORTA")->isEditable());

    // no print speed: refused, nothing written, the screen stays
    TZormDBEdit* serie = f.Vinculos.Controle<TZormDBEdit>("SERIE");
    // An edit made before the refused F10, so that the null column further down proves that
    // nothing was posted.
    serie->setText("9");
    Tecla(serie, Qt::Key_F10);
    EXPECT_EQ(messages.script.shown.back().text, "Selecione campo velocidade de impressão!");
    EXPECT_EQ(f.result(), 0);
    EXPECT_TRUE(Coluna("SERIE").isNull());

    f.Vinculos.Controle<TDBLista>("VELOCIDADE")->Escolhe("9600");
    f.Vinculos.Controle<TDBLista>("BALANCA_MARCA")->Escolhe("2");
    f.Vinculos.Controle<TDBLista>("BALANCA_PARIDADE")->Escolhe(2);
    f.Vinculos.Controle<TDBLista>("TEF_GERENCIADOR")->Escolhe(17);
    f.Vinculos.Controle<QCheckBox>("PDV_NOVO")->setChecked(true);
    // SERIE still holds the 9 typed before the refusal: the refused save kept the pending edit,
    // and this one writes it together with the new choices.
    Tecla(serie, Qt::Key_F10);
    EXPECT_EQ(messages.script.shown.back().text,
              "Dados gravado com sucesso! Reinicie o sistema para aplicar as configurações.");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Coluna("VELOCIDADE").toInt(), 9600);
    EXPECT_EQ(Coluna("SERIE").toString(), "9");
    EXPECT_EQ(Coluna("BALANCA_MARCA").toString(), "2");
    EXPECT_EQ(Coluna("BALANCA_PARIDADE").toInt(), 2);
    EXPECT_EQ(Coluna("TEF_GERENCIADOR").toInt(), 17);
    // The ticked box is stored as the letter S, not as a number or boolean.
    EXPECT_EQ(Coluna("PDV_NOVO").toString(), "S");
}

TEST_F(TerminaisFixture, EscLeavesSavingWithoutTheSpeedCheckAndF5SavesFromTheOperationList) {
    {
        TfrmTerminais f(core::Contexto());
        f.show();
        TZormDBEdit* serie = f.Vinculos.Controle<TZormDBEdit>("SERIE");
        // VELOCIDADE is left unset, the same condition that makes F10 refuse in the test above.
        serie->setText("7");
        Tecla(serie, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(messages.script.shown.size(), 0u);
    }
    EXPECT_EQ(Coluna("SERIE").toString(), "7");
    {
        TfrmTerminais f(core::Contexto());
        f.show();
        f.Vinculos.Controle<TDBLista>("VELOCIDADE")->Escolhe("115200");
        f.cbFlag->Escolhe("P");
        Tecla(f.Vinculos.Controle<TZormDBEdit>("SERIE"), Qt::Key_F5); // elsewhere F5 is nothing
        EXPECT_EQ(f.result(), 0);
        // The page has to be the current one before cbFlag can take the focus, as Qt gives none to
        // a widget on a hidden tab. The events are then processed so that the activation arrives,
        // and the ASSERT stops the test if it did not, since F5 depends on where the focus is.
        f.PageControl1->setCurrentIndex(4); // "PDV"
        f.activateWindow();
        f.cbFlag->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.cbFlag->hasFocus());
        Tecla(f.cbFlag, Qt::Key_F5);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(Coluna("FLAG").toString(), "P");
    }
}

TEST_F(TerminaisFixture, F4AsksOnceAndDeletesOneRow) {
    TfrmTerminais f(core::Contexto());
    f.show();
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(f.Vinculos.Controle<TZormDBEdit>("SERIE"), Qt::Key_F4);
    EXPECT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown.back().text, "Deseja realmente excluir terminal?");
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtConfirmation);
    // Three rows are the two of SetUp and this computer's own.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS").toInt(), 3);

    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(f.Vinculos.Controle<TZormDBEdit>("SERIE"), Qt::Key_F4);
    EXPECT_EQ(messages.script.shown.size(), 2u);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS").toInt(), 2);
    // With the total down to 2, this shows that the one row deleted was este and not a neighbour.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS WHERE NOME = :N", {{"N", este}}).toInt(), 0);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(TerminaisFixture, RestaurantModesShowOnlyForRestaurants) {
    {
        TfrmTerminais f(core::Contexto());
        f.show();
        // isHidden reads the widget's own flag. isVisible would also be false for a box that
        // merely sits on a tab not selected.
        EXPECT_TRUE(f.ckDelivery->isHidden());
        EXPECT_TRUE(f.ckMesas->isHidden());
    }
    Exec("UPDATE EMPRESA SET AUTOPECAS = 'Restaurante/Lanchonete'");
    // The UPDATE went straight to the table, so the data module's open EMPRESA dataset has to be
    // read again before the next form looks at it.
    dados->qryEmpresa.Refresh();
    TfrmTerminais f(core::Contexto());
    f.show();
    EXPECT_FALSE(f.ckDelivery->isHidden());
    EXPECT_FALSE(f.ckMesas->isHidden());
}

TEST_F(TerminaisFixture, CompanionProgramsStoreTheFileNameAndTheSatTestSaysWhatItFound) {
    TfrmTerminais f(core::Contexto());
    f.show();
    QString titulo;
    // Stands in for the file picker and returns a full path, of which only the last part,
    // Plenzivo, must reach the field.
    f.EscolheArquivo = [&](const QString& t, const QString&, const QString&) {
        titulo = t;
        return QStringLiteral("/opt/outra/pasta/Plenzivo");
    };
    f.findChild<QPushButton*>("btnCAMINHO_PLENZIVO")->click();
    EXPECT_EQ(titulo, "Selecione o caminho");
    EXPECT_EQ(f.qryTerminais.FieldByName("CAMINHO_PLENZIVO").AsString(), "Plenzivo");
    // A picker that returns no name, as when it is cancelled, must leave the field null.
    f.EscolheArquivo = [](const QString&, const QString&, const QString&) { return QString(); };
    f.btnDLL->click();
    EXPECT_TRUE(f.qryTerminais.FieldByName("CAMINHO_SAT_DLL").IsNull());

    QString aberto;
    // Takes the place of opening the file: the bare name tef.log must arrive joined to the
    // database's folder.
    f.AbreArquivo = [&](const QString& a) { aberto = a; };
    Digita(f.Vinculos.Controle<TZormDBEdit>("TEF_LOG"), "tef.log");
    f.btnLogTEF->click();
    EXPECT_EQ(aberto, db.Folder() + "/tef.log");

    f.btnTestarSAT->click();
    EXPECT_EQ(messages.script.shown.back().text,
              "Módulo DF-e ainda não foi configurado, impossível continuar!");
    // Without a VENDAS_PARAMETROS row the SAT test stops at the configuration message; this row
    // takes the second click on to the next check.
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
    f.btnTestarSAT->click();
    EXPECT_EQ(messages.script.shown.back().text, "SAT/MFE não Inicializado");
}
