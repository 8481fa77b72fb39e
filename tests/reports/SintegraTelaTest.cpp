/*
 * Drives the Sintegra dialog from its menu command and checks both the messages shown and the text
 * file written. A modal handler receives the dialog and runs the test's steps on it in turn, so
 * fields keep their values from one step to the next. Gera fills in the period, clicks the button
 * and, when asked to, waits for the Concluido signal. The messages are collected by the fixture's
 * script and compared, in order, once the menu command has returned.
 */
#include "PrincipalFixture.h"

#include "reports/screens/FrmSintegra.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using qelt::reports::TfrmSintegra;

namespace {

// The Sintegra dialog opened from the main window; each step sets the period, presses
// "Gerar" and waits for the run's outcome.
class SintegraTela : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        // records 10 and 11 require the company's town, state and address
        Exec("UPDATE EMPRESA SET UF = 'SP', CIDADE = 'SAO PAULO', ENDERECO = 'AV PAULISTA', BAIRRO = 'BELA "
             "VISTA', "
             "CEP = '01310-100' WHERE CODIGO = 1");
        CriaUsuario(1, "ANA");
        Abre();
    }
    void TearDown() override {
        // The handler holds a reference to the steps passed to Executa, so it must not stay
        // installed after the test that owns them.
        qelt::ui::SetModalHandler(nullptr);
        PrincipalFixture::TearDown();
    }

    using TPasso = std::function<void(TfrmSintegra&)>;
    void Executa(const QList<TPasso>& passos) {
        qelt::ui::SetModalHandler([&](QDialog& d) {
            auto* f = qobject_cast<TfrmSintegra*>(&d);
            if (!f) return 0;
            f->FormShow();
            for (const TPasso& p : passos)
                p(*f);
            return 0;
        });
        Item("MnSintegra")->trigger();
    }
    // The spy is created before the click so that a signal emitted during the click itself is
    // counted; waiting alone would miss it and time out. Refused periods pass false for espera and
    // go on without waiting.
    static void Gera(TfrmSintegra& f, const QString& inicio, const QString& fim, bool espera = true) {
        f.MaskEdit1->setText(inicio);
        f.MaskEdit2->setText(fim);
        QSignalSpy concluido(&f, &TfrmSintegra::Concluido);
        f.Button1->click();
        if (espera) EXPECT_TRUE(concluido.count() > 0 || concluido.wait(60000));
    }
};

} // namespace

TEST_F(SintegraTela, GeraOArquivoDoMesERecusaDatas) {
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    const QString amanha = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    QString ie, memo;
    Executa({
        [&](TfrmSintegra& f) {
            ie = f.Edit3->text();
            // The proposed end is the day before the first of the current month: on 10/06/2025
            // that is 31/05/2025.
            EXPECT_EQ(f.MaskEdit2->text(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1)
                                               .addDays(-1)
                                               .toString("dd/MM/yyyy"));
            EXPECT_FALSE(f.CheckBox1->isChecked());
            Gera(f, "01/05/2025", "31/05/2025");
            memo = f.Memo1->toPlainText();
        },
        [&](TfrmSintegra& f) { Gera(f, "10/05/2025", "09/05/2025", false); },
        [&](TfrmSintegra& f) { Gera(f, hoje, amanha, false); },
        [&](TfrmSintegra& f) { Gera(f, "31/02/2025", hoje, false); },
    });
    const QStringList textos = messages.script.Texts();
    // One message per step: a finished run, an end before the start, an end of tomorrow, and a
    // date that does not exist. The exact count also proves that a refused period says nothing
    // more.
    ASSERT_EQ(textos.size(), 4) << textos.join("|").toStdString();
    EXPECT_EQ(textos[0], "Geração concluída");
    EXPECT_EQ(textos[1], "Data Final não pode ser menor que a inicial");
    EXPECT_EQ(textos[2], "Data Final não pode ser maior que a data atual");
    EXPECT_EQ(textos[3], "Intervalo de datas inválido.");

    QFile f(db.Folder() + "/Sintegra/052025.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is Latin-1 with CRLF line ends, while the memo's text uses plain line feeds, so the
    // lines are joined again with "\n" before comparing.
    const QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.join('\n'), memo.trimmed());
    // With no invoices in May, what remains is the two header records, 10 and 11, and the closing
    // record 90.
    ASSERT_EQ(linhas.size(), 3);
    // Positions are fixed: two characters of record type, then 14 for the CNPJ and 14 for the
    // state registration, padded with spaces on the right. A value of the wrong width would shift
    // the rest of the line.
    EXPECT_EQ(linhas[0].mid(2, 14), "12345678000190");
    EXPECT_EQ(linhas[0].mid(16, 14), ie.leftJustified(14, ' '));
    EXPECT_EQ(linhas[0].right(3), "331"); // the header's three codes
    EXPECT_EQ(linhas[1].mid(86, 28), "ADM                         ");
}

TEST_F(SintegraTela, DizOQueFicouDeForaDoArquivo) {
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SERIE, MODELO, DATA_EMISSAO, SITUACAO, FKEMPRESA) VALUES "
         "(1, 77, '1', '55', '2025-05-10', '2', 1)");
    // The empty CFOP says neither entry nor exit. The run still finishes, but its single message
    // must name the note, the series and the item left out.
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, TOTAL, CFOP) VALUES (1, 1, 1, 10, '')");
    Executa({[&](TfrmSintegra& f) { Gera(f, "01/05/2025", "31/05/2025"); }});
    const QStringList textos = messages.script.Texts();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(textos[0],
              "Geração concluída, mas ficou de fora do arquivo:\r\nNF-e 77 (série 1), item 1: o CFOP "
              "\"\" não é de entrada nem de saída; o item ficou fora dos registros 50 e 54.");
}
