/*
 * Clicks commands of the main window by their menu keys and judges them by what they leave behind:
 * message texts, the stored key in aMenu, tabs and rows of the database. Answers to questions are
 * queued in messages.script before the click that asks them. Dialogs do not wait for a user: the
 * handler given to ui::SetModalHandler receives the dialog, may work its controls, and returns the
 * modal result. Handler and message list carry over from one click to the next within a test, so
 * counts are taken relative to an earlier value or after a clear.
 */
#include "PrincipalFixture.h"

#include "core/screens/controles/FormMsgConfirmacao.h"
#include "mainwindow/FrmCorrecoes.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"
#include "registers/screens/TelasCadastro.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace qelt;

class ComandosFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        // Written before Abre, so that the user already has the right when the program starts and
        // signs in.
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1"); // the shop's supervisor
        Abre();
    }
};

TEST_F(ComandosFixture, AjustaMenuAsksFirstThenKeepsOnlyTheMenusScreensAndSaysHowMany) {
    // Neither this key nor the next one is in the menu; they differ in FLAG alone. In SQL a
    // comparison with NULL is not true, so a delete that tests FLAG passes over the second row.
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (900, 'MnSumiu', 1, 0, 'Sumiu', "
         "'S')");
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (901, 'MnSemFlag', 1, 0, 'x', "
         "NULL)");
    const int antes = Sql("SELECT COUNT(*) FROM TELAS").toInt();
    // One answer for one click: the No is used up here, and the later clicks run with nothing
    // queued and go ahead.
    messages.script.answers = {ui::TModalResult::mrNo};
    principal->ClicaMenu("MnAjustaMenu");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), antes) << "No changes nothing";
    EXPECT_TRUE(messages.script.Texts().last().startsWith("Ajustar o menu"))
        << messages.script.Texts().last().toStdString();

    principal->ClicaMenu("MnAjustaMenu");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS WHERE TELA = 'MnSumiu'").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS WHERE TELA = 'MnSemFlag'").toInt(), 1)
        << "a null flag survives the delete";
    // antes includes both added rows, so antes - 1 means that MnSumiu left and that no screen of
    // the menu was lost or added with it.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), antes - 1);
    // A null FLAG would not be counted by this condition either; that MnSemFlag now holds "S" is
    // shown by the next run, which removes it.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS WHERE FLAG <> 'S'").toInt(), 0);
    EXPECT_EQ(
        messages.script.Texts().last(),
        QString::fromUtf8("Menu ajustado: 1 tela(s) que não estão mais no menu saíram da lista de telas "
                          "das permissões."));
    // the null flag became "S" above: the next run drops it, and the one after finds nothing
    principal->ClicaMenu("MnAjustaMenu");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS WHERE TELA = 'MnSemFlag'").toInt(), 0);
    principal->ClicaMenu("MnAjustaMenu");
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("Menu ajustado: a lista de telas já era a do menu; nada mudou."));
}

TEST_F(ComandosFixture, SchemaCommandsAskFirstOfferABackupAndSayWhatTheyDid) {
    // Counts the backup dialogs by object name; returning 0 closes them without a backup being
    // made.
    int backups = 0;
    ui::SetModalHandler([&](QDialog& d) {
        if (d.objectName() == "frmBackup") ++backups;
        return 0;
    });
    const QString versao = Sql("SELECT FIRST 1 VERSAO FROM CONFIG").toString();
    messages.script.answers = {ui::TModalResult::mrNo};
    principal->ClicaMenu("MnTabelasCampos");
    // The list was not cleared before the click, so a size of 1 also means that the start itself
    // showed no message.
    ASSERT_EQ(messages.script.shown.size(), 1u) << "No at the question: nothing runs";
    EXPECT_TRUE(messages.script.Texts().last().contains(versao));

    messages.script.shown.clear();
    // Two questions, two answers: the first Yes lets the command run, the second accepts the
    // backup offer, which is why one backup dialog is expected below.
    messages.script.answers = {ui::TModalResult::mrYes, ui::TModalResult::mrYes};
    principal->ClicaMenu("MnTabelasCampos");
    EXPECT_EQ(backups, 1);
    // the start already brought the database up to date: said, not passed off as work done
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("O banco de dados já estava atualizado (versão %1): nada foi alterado.")
                  .arg(versao));

    // Emptied first, so the key found afterwards can only come from this click.
    dados->aMenu.clear();
    principal->ClicaMenu("MnAjustaCampos");
    EXPECT_EQ(dados->aMenu, "MnAjustaCampos");
    EXPECT_TRUE(messages.script.Texts().last().startsWith("Campos ajustados: 0 registro(s)"))
        << messages.script.Texts().last().toStdString();
}

// Nothing of them installed, on a system whose PATH holds neither tool: each says what is
// missing in this system's own names, never a Windows program.
TEST_F(ComandosFixture, OutsideToolsAndLinksSayWhyTheyCannotOpen) {
    // An empty folder as the whole PATH: a search through it finds neither tool, whatever the
    // computer running the test has installed.
    QTemporaryDir semNada;
    const QByteArray caminho = qgetenv("PATH");
    // PATH belongs to the whole process and would reach the tests that follow. The checks up to
    // its restoring are EXPECTs, which carry on after a failure, so the old value is put back even
    // then.
    qputenv("PATH", semNada.path().toUtf8());
    principal->ClicaMenu("MnWhatsApp");
    EXPECT_EQ(
        messages.script.Texts().last(),
        QString::fromUtf8("Programa não instalado nesta estação: envio de WhatsApp. Coloque-o em %1/Zabrinel "
                          "e tente de novo.")
            .arg(db.Folder()));
    principal->ClicaMenu("Image9");
    EXPECT_EQ(
        messages.script.Texts().last(),
        QString::fromUtf8("AnyDesk não está instalado nesta estação: instale o AnyDesk para este sistema (o "
                          "comando anydesk) ou coloque o programa em %1/Utils/anydesk e tente de novo.")
            .arg(db.Folder()));
    principal->ClicaMenu("AnyDesk1");
    EXPECT_TRUE(messages.script.Texts().last().startsWith(QString::fromUtf8(
        "TeamViewer não está instalado nesta estação: instale o TeamViewer para este sistema (o "
        "comando teamviewer)")))
        << messages.script.Texts().last().toStdString();
    qputenv("PATH", caminho);
    for (const QString& t : messages.script.Texts())
        EXPECT_FALSE(t.contains(".exe", Qt::CaseInsensitive)) << t.toStdString();
    // there, but not a program this computer runs
    QDir().mkpath(db.Folder() + "/Utils");
    // The file only has to exist where the previous message said to put the program: the command
    // then gets past "não está instalado" and fails at starting it.
    QFile f(db.Folder() + "/Utils/anydesk");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MZ");
    // Closed before the click, so the bytes are on disk when the command tries to run the file.
    f.close();
    principal->ClicaMenu("Image9");
    EXPECT_TRUE(
        messages.script.Texts().last().startsWith(QString::fromUtf8("Não foi possível iniciar AnyDesk")))
        << messages.script.Texts().last().toStdString();
    Exec("UPDATE CONFIG SET LINK_TREINAMENTO = NULL");
    // An open query keeps the row it has read; closing and opening it brings in the NULL just
    // written.
    dados->qryParametro.Close();
    dados->qryParametro.Open();
    principal->ClicaMenu("MnTeinamentos");
    EXPECT_TRUE(messages.script.Texts().last().startsWith(
        QString::fromUtf8("Nenhum endereço de vídeos de treinamento está configurado")))
        << messages.script.Texts().last().toStdString();
}

TEST_F(ComandosFixture, ClosingAsksFirstAndEndsOnYes) {
    QString pergunta;
    // Captured by reference: the same handler cancels at the first question and confirms at the
    // second, once this turns true.
    bool responde = false;
    ui::SetModalHandler([&](QDialog& d) {
        auto* f = dynamic_cast<core::Tform_msg_confirmacao*>(&d);
        if (!f) return 0;
        pergunta = f->lbl_pergunta->text() + " / " + f->lbl_texto->text();
        (responde ? f->btn_confirmar : f->btn_cancelar)->click();
        // The click has set the dialog's result; handing it back gives the caller what a user's
        // click would have given.
        return d.result();
    });
    principal->cxButton_fechar->click();
    EXPECT_EQ(pergunta,
              QString::fromUtf8(
                  "Deseja sair do sistema? / O sistema será fechado, certifique de salvar suas alterações."));
    EXPECT_FALSE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 0);
    responde = true;
    // The second attempt takes the other way out, the ribbon's button, which has to ask the same
    // question and end the program once.
    principal->dxRibbon2->Botao("Atalhos", "Fechar Sistema")->trigger();
    EXPECT_TRUE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 1);
}

TEST_F(ComandosFixture, ListOfChangesIsReadOnlyAndNewestFirst) {
    QString titulo;
    ui::SetModalHandler([&](QDialog& d) {
        // The checks inside run only for this dialog. Had another one opened, or none, titulo
        // would stay empty and the comparison after the click would fail.
        if (auto* f = dynamic_cast<mainwindow::TfrmCorrecoes*>(&d)) {
            titulo = f->windowTitle();
            EXPECT_TRUE(f->RichEdit1->isReadOnly());
            EXPECT_EQ(f->RichEdit1->currentFont().family(), "Courier New");
        }
        return 0;
    });
    principal->ClicaMenu("MnListaCorrecoes");
    EXPECT_EQ(titulo, QString::fromUtf8("Lista de Correções"));
    // In the notes an entry starts with its date at the margin and its text is indented, so the
    // lines without a leading blank are the dates.
    const QStringList linhas = mainwindow::TfrmCorrecoes::Notas().split('\n', Qt::SkipEmptyParts);
    QStringList datas;
    for (const QString& l : linhas)
        if (!l.startsWith(' ')) datas << l;
    // An ASSERT because the next line reads datas[1], which does not exist in a shorter list.
    ASSERT_GE(datas.size(), 2);
    EXPECT_GT(QDate::fromString(datas[0], "dd/MM/yyyy"), QDate::fromString(datas[1], "dd/MM/yyyy"));
}

// The terminal's row written after "Lista de Updates" can fail (server gone, row locked): the
// failure is shown and the program goes on.
TEST_F(ComandosFixture, AFailedTerminalWriteAfterTheListOfChangesIsShown) {
    // the database gone while the dialog was open
    const data::TConnectionParams certos = dados->Conexao.Params();
    // A copy that differs in the database path alone, naming a file that was never created, so the
    // next attempt to connect fails.
    data::TConnectionParams fora = certos;
    fora.Database = db.Folder() + "/fora-do-ar.fdb";
    dados->Conexao.Close();
    dados->Conexao.SetParams(fora);
    int dialogos = 0;
    ui::SetModalHandler([&](QDialog&) { return ++dialogos, 0; });
    principal->ClicaMenu("MnListaCorrecoes");
    // The good connection comes back before the checks, since one of them is an ASSERT that would
    // leave the test early.
    dados->Conexao.SetParams(certos);
    dados->Conexao.Open();
    EXPECT_EQ(dialogos, 1);
    ASSERT_FALSE(messages.script.shown.empty());
    const QString texto = messages.script.shown.back().text;
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Não foi possível atualizar o registro deste terminal")))
        << texto.toStdString();
}

TEST_F(ComandosFixture, CertificateNotice) {
    // A fixed mid-afternoon time, passed in as now, keeps the cases independent of the clock and
    // leaves room on both sides within the same day.
    const QDateTime agora(QDate(2026, 5, 10), QTime(15, 0));
    struct Caso {
        QDateTime validade;
        bool visivel;
        QString texto;
        QColor cor;
    };
    // Yellow reaches up to 30 days and white starts at 31. Midnight of the same day is 15 hours
    // back, less than a whole day, and still counts as expired, whereas 14:00, one hour back,
    // gives no notice.
    const Caso casos[] = {
        {agora.addDays(30), true, "Faltam 30 dias para o vencimento do certificado digital.",
         QColor(255, 255, 0)},
        {agora.addDays(31), true, "Faltam 31 dias para o vencimento do certificado digital.",
         QColor(255, 255, 255)},
        {agora.addDays(1), true, "Faltam 1 dias para o vencimento do certificado digital.",
         QColor(255, 255, 0)},
        {agora.addDays(-1), true, "Certificado Digital encrontra-se vencido!", QColor(255, 0, 0)},
        {QDateTime(agora.date(), QTime(0, 0)), true, "Certificado Digital encrontra-se vencido!",
         QColor(255, 0, 0)},
        // less than a whole day either side of now, after today's midnight: no notice
        {agora.addSecs(3600 * 5), false, "", QColor()},
        {agora.addSecs(-3600), false, "", QColor()},
    };
    for (const Caso& c : casos) {
        // Hidden before each case, so that a notice left by the previous one cannot pass for this
        // one's.
        principal->val_certificado->hide();
        principal->AvisoCertificado(c.validade, agora);
        // isVisibleTo asks whether the label would show if the window did; isVisible would be
        // false for as long as the window itself is not on screen.
        EXPECT_EQ(principal->val_certificado->isVisibleTo(principal.get()), c.visivel)
            << c.texto.toStdString();
        if (!c.visivel) continue;
        EXPECT_EQ(principal->val_certificado->text(), c.texto);
        EXPECT_EQ(principal->val_certificado->palette().color(QPalette::WindowText), c.cor);
    }
}

TEST_F(ComandosFixture, EveryMenuCommandIsDisabledOrRuns) {
    // each key of the menu either has its command here or is shown as not yet available
    int disponiveis = 0;
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction* a, int, int) {
        // An item that opens a submenu runs nothing itself.
        if (a->menu()) return;
        if (!a->isVisible()) return; // hidden by the company's flags (and so disabled by Qt)
        if (principal->Comandos.Disponivel(a->objectName())) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
            ++disponiveis;
        } else {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        }
    });
    // Without a lower bound the walk would also pass on an empty menu or on one with everything
    // disabled.
    EXPECT_GE(disponiveis, 10);
}

TEST_F(ComandosFixture, RestrictionListTakesCustomersInSpcAndAnyoneInCcf) {
    // The three rows separate the two rules: SPC counts for a customer (1) but not for a supplier
    // (3), while CCF counts without the customer flag (2).
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, SPC, CCF) VALUES (1, 'CLIENTE SPC', 'S', 'S', 'N')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, SPC, CCF) VALUES (2, 'FORNECEDOR CCF', 'N', 'N', 'S')");
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, SPC, CCF) VALUES (3, 'FORNECEDOR SPC', 'N', 'S', 'N')");
    QDir().mkpath(db.Folder() + "/Relatorio");
    {
        // The inner block ends the file's life, which closes it, before the window that looks for
        // it is built.
        QFile modelo(db.Folder() + "/Relatorio/RelRestricoes.qrel");
        ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
        modelo.write(R"({"titulo": "Restrições", "bandas": [{"tipo": "Detalhe", "dataset": "frxDBRestricoes",
            "altura": 6, "itens": [{"tipo": "texto", "x": 0, "y": 0, "largura": 100, "altura": 6,
            "texto": "[frxDBRestricoes.RAZAO] [frxDBEmpresa.FANTASIA] [PARAMETRO]"}]}]})");
    }
    // the template is looked for when the window is built
    principal.reset();
    Abre();
    int previas = 0;
    ui::SetModalHandler([&](QDialog&) {
        ++previas;
        return 0;
    });
    principal->ClicaMenu("MnListaSPCCCF");
    EXPECT_EQ(previas, 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(dados->aMenu, "MnListaSPCCCF");
    QStringList nomes;
    // The command leaves its query open, so the rows it printed from can be read again here, in
    // the order of the report.
    for (principal->qryRelatorio.First(); !principal->qryRelatorio.Eof(); principal->qryRelatorio.Next())
        nomes << principal->qryRelatorio.FieldByName("RAZAO").AsString();
    EXPECT_EQ(nomes, QStringList({"CLIENTE SPC", "FORNECEDOR CCF"}));
    // a missing template: clicked, the command prints nothing and names the file
    const int mensagens = static_cast<int>(messages.script.shown.size());
    principal->ClicaMenu("MnEstoqueNegativo");
    // Compared with the count taken just before, because the list still holds whatever the earlier
    // steps showed.
    EXPECT_EQ(static_cast<int>(messages.script.shown.size()), mensagens + 1);
    EXPECT_TRUE(messages.script.Texts().last().contains("RelEstoqueNegativoR.qrel"))
        << messages.script.Texts().last().toStdString();
    // Still the one preview of the first report: the command without a template opened no dialog.
    EXPECT_EQ(previas, 1);
}

TEST_F(ComandosFixture, RegisterCommandsOpenTheirScreens) {
    for (const auto& t : registers::TelasCadastro())
        EXPECT_TRUE(principal->Comandos.Disponivel(t.Menu)) << t.Menu.toStdString();
    // a register dialog runs modally with its key stored first
    QString aberto;
    ui::SetModalHandler([&](QDialog& d) {
        aberto = d.windowTitle();
        return 0;
    });
    principal->ClicaMenu("MnGrupo");
    EXPECT_EQ(dados->aMenu, "MnGrupo");
    EXPECT_FALSE(aberto.isEmpty());
    // a list screen opens as a tab captioned by its title, once per key
    const int abas = principal->TDI->PageControl()->count();
    // Clicked twice on purpose: the second click has to return to the tab the first one opened, at
    // index abas, instead of adding another.
    principal->ClicaMenu("MnCFOP");
    principal->ClicaMenu("MnCFOP");
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 1);
    EXPECT_EQ(principal->TDI->PageControl()->currentIndex(), abas);
    EXPECT_FALSE(principal->TDI->PageControl()->tabText(abas).isEmpty());
}
