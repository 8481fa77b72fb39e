/*
 * Drives the two SPED dialogs, EFD ICMS/IPI and EFD Contribuições, from their menu commands and
 * checks the file, the SPED table and the messages. A modal handler receives the dialog, sets its
 * period and starts the run, then the test reads the results once the command returns. Answers to
 * message boxes are queued in messages.script beforehand and used in order, so a new message in
 * the dialogs shifts the answers after it. Runs end with the Concluido signal, including those
 * refused before any work is done.
 */
#include "PrincipalFixture.h"

#include "reports/screens/FrmSped.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using qelt::reports::TFrmSpedSf;
using qelt::ui::TModalResult;

namespace {

// The EFD ICMS/IPI dialog opened from the main window, a March 2025 run started with F2.
class SpedFiscalTela : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        // the fields the files require are there (state registration, the accountant's e-mail);
        // the rest of the accountant's record is missing, which the writers' checks report
        Exec("UPDATE EMPRESA SET IE = '110.042.490.114' WHERE CODIGO = 1");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (1, 'ANA CONTADORA', "
             "'ana@contab.com.br', 1)");
        // This accountant belongs to company 2 and exists to be filtered out: Gera expects one
        // entry in the dialog's list.
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, EMAIL, FK_EMPRESA) VALUES (2, 'DE OUTRA EMPRESA', "
             "'outra@contab.com.br', 2)");
        Abre();
    }
    void TearDown() override {
        qelt::ui::SetModalHandler(nullptr);
        PrincipalFixture::TearDown();
    }

    // Runs the command; returns the file name the dialog showed.
    QString Gera() {
        QString arquivo;
        qelt::ui::SetModalHandler([&](QDialog& d) {
            auto* f = qobject_cast<TFrmSpedSf*>(&d);
            if (!f) return 0;
            EXPECT_EQ(f->cbContador->count(), 1); // the company's accountants only
            f->dtIni->setDate(QDate(2025, 3, 10));
            // setDate() does not emit editingFinished, so it is emitted by hand to make the dialog
            // react as it does to a typed date: from 10 March it moves the end to 31 March and
            // names the file after the month.
            emit f->dtIni->editingFinished();
            EXPECT_EQ(f->dtFim->date(), QDate(2025, 3, 31));
            arquivo = f->edArq->text();
            // The spy must exist before F2 is sent, because a refused run can finish inside
            // sendEvent; the wait covers a run that finishes later.
            QSignalSpy fim(f, &TFrmSpedSf::Concluido);
            QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QCoreApplication::sendEvent(f, &f2);
            EXPECT_TRUE(fim.count() > 0 || fim.wait(60000));
            EXPECT_TRUE(f->btnExecute->isEnabled());
            return 0;
        });
        Item("MnSpedFiscal")->trigger();
        return arquivo;
    }
    // The name combines the company's CNPJ with the month that Gera uses, so it must change
    // together with the dates set there.
    QString Caminho() const { return db.Folder() + "/Sped/12345678000190_SPF_032025.txt"; }
};

TEST_F(SpedFiscalTela, ArquivoComAvisosNuncaDizSucessoERegeracaoRecusadaNadaMuda) {
    // mrYes accepts the offer to view the errors, and mrOk closes the box that lists them.
    messages.script.answers = {TModalResult::mrYes, TModalResult::mrOk};
    EXPECT_EQ(Gera(), "12345678000190_SPF_032025.txt");
    ASSERT_TRUE(QFile::exists(Caminho()));
    const QStringList textos = messages.script.Texts();
    ASSERT_GE(textos.size(), 2) << textos.join("|").toStdString();
    EXPECT_EQ(textos[0], "Sped está com erro!\rDeseja visualizar erro?");
    EXPECT_FALSE(textos[1].trimmed().isEmpty()); // the writer's check messages
    EXPECT_FALSE(textos.join("|").contains("Gerado com sucesso"));
    // The table keeps the start date as chosen, the 10th, and not the first day of the month.
    EXPECT_EQ(Sql("SELECT DATA_INI FROM SPED").toDate(), QDate(2025, 3, 10));

    QFile f(Caminho());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // The script gathers messages across runs, so it is cleared for the next comparison to see the
    // second run alone.
    messages.script.shown.clear();
    // Declining must leave both traces of the first run as they were: the same bytes in the file
    // and a single row in SPED.
    messages.script.answers = {TModalResult::mrNo};
    Gera();
    ASSERT_EQ(messages.script.Texts(),
              QStringList{"O SPED Fiscal deste mês já foi gerado!\rDeseja gerar o SPED Fiscal novamente?"});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 1);
}

// The period's dates are typed as the clerk reads them, day first, whatever day the box held.
TEST_F(SpedFiscalTela, DatasDigitadas) {
    // The expectations inside the handler run only if the right dialog opens; without this flag
    // the test would pass when it never did.
    bool abriu = false;
    qelt::ui::SetModalHandler([&](QDialog& d) {
        auto* f = qobject_cast<TFrmSpedSf*>(&d);
        if (!f) return 0;
        abriu = true;
        // Starting in February is the hard case: 31 is typed while the box still holds a month of
        // 28 days, so a box that checked the day against that month would not reach 31/03.
        f->dtIni->setDate(QDate(2025, 2, 1));
        f->dtIni->setFocus();
        f->dtIni->selectAll();
        QTest::keyClicks(f->dtIni, "31032025");
        emit f->dtIni->editingFinished();
        EXPECT_EQ(f->dtIni->date(), QDate(2025, 3, 31));
        f->dtFim->setFocus();
        f->dtFim->selectAll();
        QTest::keyClicks(f->dtFim, "15/04/2025");
        emit f->dtFim->editingFinished();
        EXPECT_EQ(f->dtFim->date(), QDate(2025, 4, 15));
        // An end in another month pulls the start along, from 31/03 to 01/04, so the period stays
        // within one month.
        EXPECT_EQ(f->dtIni->date(), QDate(2025, 4, 1));
        return 0;
    });
    Item("MnSpedFiscal")->trigger();
    EXPECT_TRUE(abriu);
}

} // namespace

namespace {

using qelt::reports::TFrmSpedSP;

// The EFD Contribuições dialog: a substitute file asks first for the receipt it replaces.
TEST_F(SpedFiscalTela, ContribuicoesSubstitutoSemReciboRecusadoComReciboGeraEGuarda) {
    // The first answer closes the message about the missing receipt, and the second declines to
    // view the errors of the run that follows.
    messages.script.answers = {TModalResult::mrOk, TModalResult::mrNo, TModalResult::mrOk};
    bool abriu = false;
    qelt::ui::SetModalHandler([&](QDialog& d) {
        auto* f = qobject_cast<TFrmSpedSP*>(&d);
        if (!f) return 0;
        abriu = true;
        EXPECT_EQ(f->windowTitle(), "Sped Contribuições");
        EXPECT_EQ(f->ckInventario, nullptr);
        f->dtIni->setDate(QDate(2025, 3, 1));
        emit f->dtIni->editingFinished();
        EXPECT_EQ(f->edArq->text(), "12345678000190_SPC_032025.txt");
        f->CbTipo->setCurrentText("SUBSTITUTO");
        // Spaces alone must count as no receipt.
        f->Edit1->setText("   ");
        QSignalSpy fim(f, &TFrmSpedSP::Concluido);
        f->btnExecute->click();
        // The refusal signals its end within the click, with no waiting. This first signal is also
        // why the second run below is recognised by a count above 1.
        EXPECT_EQ(fim.count(), 1);
        EXPECT_TRUE(f->btnExecute->isEnabled());
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 0);
        f->Edit1->setText("4455");
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(f, &f2);
        EXPECT_TRUE(fim.count() > 1 || fim.wait(60000));
        EXPECT_TRUE(f->btnExecute->isEnabled());
        return 0;
    });
    Item("MnSpedContribuicoes")->trigger();
    ASSERT_TRUE(abriu);
    const QStringList textos = messages.script.Texts();
    ASSERT_GE(textos.size(), 2) << textos.join("|").toStdString();
    EXPECT_EQ(textos[0], "Digite o número do recibo do sped declarado anteriomente!");
    EXPECT_EQ(textos[1], "Sped está com erro!\rDeseja visualizar erro?");
    EXPECT_TRUE(QFile::exists(db.Folder() + "/Sped/12345678000190_SPC_032025.txt"));
    // One string checks three columns: the type C, the receipt 4455 just as typed, and S for the
    // substitute file. A NULL in one of them would make the whole result NULL.
    EXPECT_EQ(Sql("SELECT TIPO || RECIBO || REMESSA FROM SPED").toString(), "C4455S");
}

// With no accountant the dialog says so and what to do, and a run is refused before it starts;
// the period proposed is the last month that is over, which the file's own check accepts.
TEST_F(SpedFiscalTela, SemContadorAvisaERecusaPeriodoPropostoEOMesPassado) {
    // The accountant of company 2 goes as well, so the table is empty.
    Exec("DELETE FROM CONTADOR");
    bool abriu = false;
    qelt::ui::SetModalHandler([&](QDialog& d) {
        auto* f = qobject_cast<TFrmSpedSP*>(&d);
        if (!f) return 0;
        abriu = true;
        // addMonths() shortens the day where needed, so 31 March gives 28 or 29 February; just its
        // year and month are used to build the expected dates. In January it gives December of the
        // year before.
        const QDate passado = QDate::currentDate().addMonths(-1);
        EXPECT_EQ(f->dtIni->date(), QDate(passado.year(), passado.month(), 1));
        EXPECT_EQ(f->dtFim->date(), QDate(passado.year(), passado.month(), passado.daysInMonth()));
        EXPECT_LE(f->dtFim->date(), QDate::currentDate());
        EXPECT_TRUE(f->avisoContador && f->avisoContador->text().contains("Pessoas > Contador"));
        QSignalSpy fim(f, &TFrmSpedSP::Concluido);
        f->btnExecute->click();
        EXPECT_EQ(fim.count(), 1);
        return 0;
    });
    Item("MnSpedContribuicoes")->trigger();
    ASSERT_TRUE(abriu);
    const QStringList textos = messages.script.Texts();
    // A single message shows that the run stopped at the missing accountant and did not reach the
    // writer's checks.
    ASSERT_EQ(textos.size(), 1) << textos.join("|").toStdString();
    EXPECT_TRUE(textos[0].startsWith("Nenhum contador cadastrado")) << textos[0].toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 0);
}

} // namespace
