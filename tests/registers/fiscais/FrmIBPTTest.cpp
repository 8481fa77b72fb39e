/*
 * Drives the IBPT import screen through its own widgets and then checks the outcome twice, on the
 * screen and in the IBPT table read by a separate query. A test puts a CSV where the screen looks
 * for it, clicks the update button, and compares the codes, labels, grid and error memo. The
 * failure cases take the codes before the import and expect the same list afterwards, so they
 * check that a refused or interrupted import leaves the old table in place. Mensagens()
 * accumulates the boxes shown during a test, which is why later checks count them.
 */
#include "registers/fiscais/screens/FrmIBPT.h"
#include "FiscaisFixture.h"
#include "dados/Dados.h"
#include "platform/Exception.h"
#include "support/Paths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace qelt;
using registers::TfrmIBPT;

class FrmIBPTTest : public FiscaisFixture {
protected:
    // Puts the state's fixture in the IBPT folder under the database folder, the path the state
    // check box proposes, and returns that path. QFile::copy does not overwrite, so a second call
    // for the same state in one test keeps the first copy.
    QString Estado(const QString& uf) {
        QDir(db.Folder()).mkpath("IBPT");
        const QString destino = db.Folder() + "/IBPT/" + uf + ".csv";
        QFile::copy(test::SourceDir() + "/tests/fiscal/ibpt/fixtures/" + uf + ".csv", destino);
        return destino;
    }
    // Reads through the test's own connection, not the screen's dataset, so it sees what the
    // import stored. The ORDER BY lets two lists be compared position by position.
    QStringList Codigos() {
        QStringList r;
        data::TQuery q(conn.get());
        q.SetSQL("SELECT CODIGO FROM IBPT ORDER BY CODIGO");
        for (q.Open(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }
};

TEST_F(FrmIBPTTest, CaixaDoEstadoPropoeOArquivoEImportaSubstituindoATabela) {
    TfrmIBPT tela(core::Contexto());
    EXPECT_EQ(tela.windowTitle(), "IBPT");
    ASSERT_EQ(tela.cbEstados.size(), 27);
    EXPECT_EQ(tela.pgc->tabText(0), "Dados importados");
    EXPECT_EQ(tela.qryIBPT.RecordCount(), 4); // the rows the schema brings

    Estado("PA");
    QCheckBox* pa = tela.findChild<QCheckBox*>("cbPA");
    pa->click();
    EXPECT_EQ(QDir::fromNativeSeparators(tela.edtCaminho->text()), db.Folder() + "/IBPT/PA.csv");
    // AC.csv was never copied, so the path is proposed without looking for the file; its absence
    // matters when the update button is clicked.
    tela.findChild<QCheckBox*>("cbAC")->click();
    EXPECT_TRUE(tela.edtCaminho->text().endsWith("AC.csv")); // the last click decides
    // Unchecking the last clicked state empties the path even though PA is still checked: the path
    // does not fall back to another checked box.
    tela.findChild<QCheckBox*>("cbAC")->click();
    EXPECT_TRUE(tela.edtCaminho->text().isEmpty());
    EXPECT_TRUE(pa->isChecked());

    tela.btnAtualizar->click();
    EXPECT_EQ(Mensagens(), QStringList{"Arquivo não existe!"});
    tela.findChild<QCheckBox*>("cbAC")->click(); // AC.csv is not there either
    tela.btnAtualizar->click();
    EXPECT_EQ(Mensagens().size(), 2);

    // PA is still checked, so the first click unchecks it and the second checks it again and
    // proposes PA.csv. A single click would leave no path.
    pa->click();
    pa->click();
    tela.btnAtualizar->click();
    EXPECT_EQ(Codigos(), (QStringList{"00000000", "01012100", "22021000", "33051000"}));
    EXPECT_EQ(tela.lblVersao->text(), "Versão: 26.2.A");
    EXPECT_EQ(tela.lblVigencia->text(), "Vigência: 20/11/2026 a 31/01/2027");
    EXPECT_EQ(tela.lblChave->text(), "Chave: A1B2C3");
    EXPECT_EQ(tela.lblFonte->text(), "Fonte: IBPT/empresometro.com.br");
    EXPECT_EQ(tela.lblQuantidade->text(), "Quantidade de itens: 4");
    EXPECT_EQ(tela.qryIBPT.RecordCount(), 4);
    // PA.csv's 01012100: 4.20;6.30;18.00;0.00, shown with the decimal comma, two places each
    QStringList taxas;
    // Row 1 is the second row, after the placeholder 00000000, and columns 4 to 7 hold the four
    // rates.
    for (int c = 4; c < 8; ++c)
        taxas << tela.DBGrid1->model()->index(1, c).data().toString();
    EXPECT_EQ(taxas, (QStringList{"4,20", "6,30", "18,00", "0,00"}));
    const QStringList erros = tela.memoErros->toPlainText().split('\n');
    ASSERT_EQ(erros.size(), 9); // three refused lines: the line, the reason, a blank line
    EXPECT_TRUE(erros[0].startsWith("19053100;;x;Bolachas"));
    EXPECT_EQ(erros[1], "Linha 7: Tipo inválido: \"x\"");
    EXPECT_EQ(erros[2], "");
    EXPECT_TRUE(tela.btnAtualizar->isEnabled());
}

TEST_F(FrmIBPTTest, FalhaNoMeioDeixaATabelaAnteriorInteira) {
    TfrmIBPT tela(core::Contexto());
    const QStringList antes = Codigos();
    tela.edtCaminho->setText(QDir::toNativeSeparators(Estado("SP")));
    // Throwing from the progress callback at the second item stops the import after it has begun,
    // when part of the new table may already be written.
    tela.OnProgresso = [](int feitos, int) {
        if (feitos == 2) throw Exception("Falha de gravação forçada");
    };
    tela.btnAtualizar->click();
    EXPECT_EQ(Mensagens(), QStringList{"Falha de gravação forçada"});
    EXPECT_EQ(Codigos(), antes);
    EXPECT_TRUE(tela.btnAtualizar->isEnabled());
    // The screen's own dataset has to be open again after the failure, or the grid would stay
    // empty although the table is intact.
    EXPECT_TRUE(tela.qryIBPT.Active());
    EXPECT_EQ(tela.qryIBPT.RecordCount(), antes.size());
}

TEST_F(FrmIBPTTest, ArquivoQueNaoEhTabelaNaoMexeNaTabela) {
    TfrmIBPT tela(core::Contexto());
    const QStringList antes = Codigos();
    const QString f = db.Folder() + "/invalido.csv";
    QFile::copy(test::SourceDir() + "/tests/fiscal/ibpt/fixtures/invalido.csv", f);
    tela.edtCaminho->setText(f);
    tela.btnAtualizar->click();
    EXPECT_EQ(Codigos(), antes);
    EXPECT_TRUE(Mensagens().isEmpty());
    // the file dialog closed without a file
    tela.btnArquivo->click();
    EXPECT_EQ(Mensagens(), QStringList{"Arquivo Inválido!"});
}

// A line of another table refuses the file: the message names the line and the table stays.
TEST_F(FrmIBPTTest, LinhaDeOutraVersaoRecusaOArquivoInteiro) {
    TfrmIBPT tela(core::Contexto());
    const QStringList antes = Codigos();
    const QString f = db.Folder() + "/misturada.csv";
    QFile arq(f);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    arq.write("codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;"
              "vigenciafim;chave;versao;fonte\n"
              "01012100;;0;Cavalos;4.20;6.30;18.00;0.00;20/11/2026;31/01/2027;A1B2C3;26.2.A;IBPT\n"
              "33051000;;0;Xampus;21.78;26.53;18.50;0.00;20/11/2026;31/01/2027;A1B2C3;25.1.B;IBPT\n");
    // Closing flushes the buffered text to disk; the screen opens the file by its path and has to
    // find both rows there.
    arq.close();
    tela.edtCaminho->setText(f);
    tela.btnAtualizar->click();
    EXPECT_EQ(Mensagens(),
              QStringList{"Tabela IBPT recusada, nada foi importado. Linha 3: chave \"A1B2C3\" e "
                          "versão \"25.1.B\" diferentes das do arquivo (\"A1B2C3\", \"26.2.A\")."});
    EXPECT_EQ(Codigos(), antes);
    EXPECT_TRUE(tela.btnAtualizar->isEnabled());
}
