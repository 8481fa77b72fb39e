/*
 * Exercises the TEF exchange of the finishing page and of the administrative menu with a separate
 * manager process. Program and manager talk through request and response files, whose paths SetUp
 * writes to Instalacao.ini and Inicia passes to the process, so both sides must agree on them. A
 * case starts the manager, acts on the screen, and then checks the stored CPF, the last message or
 * the log of requests.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace qelt;

namespace {

// Sale 950 on a TEF terminal whose client (TEFDial) has its folders named in the program's
// Instalacao.ini, and the stand-in manager process answering them.
class TefTela : public VendaTelaFixture {
protected:
    // The two exchange folders must exist before either side writes to them. The ini file is
    // opened for appending to keep its present content, and the leading line break puts the
    // section header on a line of its own.
    void SetUp() override {
        VendaTelaFixture::SetUp();
        if (Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO=1").toInt() == 0)
            Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, 'CONSUMIDOR', "
                 "'ISENTO', 'RUA', '1', 'CENTRO')");
        Exec("UPDATE FORMA_PAGAMENTO SET ATIVO='S', ATALHO='D' WHERE CODIGO=5");
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, ID_CLIENTE, FK_VENDEDOR, SUBTOTAL, TOTAL, SITUACAO) VALUES "
             "(950, 1, 1, 50, 50, 'X')");
        Exec("UPDATE VENDAS_TERMINAIS SET USA_TEF='S', TEF_GERENCIADOR=1, TEF_MAX_CARTOES=-1, "
             "TEF_SOFT_HOUSE=' QELT ', TEF_APLICACAO='Kolvemarte', TEF_VERSAO='1.0', TEF_LOG=:L",
             {{"L", Arquivo("tef.log")}});
        QDir(Arquivo("tef")).mkpath("req");
        QDir(Arquivo("tef")).mkpath("resp");
        QFile ini(Arquivo("Instalacao.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Append));
        ini.write(QStringLiteral("\n[TEFDial]\nArqReq=%1/req/intpos.001\nArqTemp=%1/req/intpos.tmp\n"
                                 "ArqSTS=%1/resp/intpos.sts\nArqResp=%1/resp/intpos.001\n")
                      .arg(Arquivo("tef"))
                      .toUtf8());
    }
    // The manager is stopped before the base fixture cleans up, since it works on files in that
    // fixture's folder.
    void TearDown() override {
        if (gerenciador.state() != QProcess::NotRunning) {
            gerenciador.kill();
            gerenciador.waitForFinished(5000);
        }
        VendaTelaFixture::TearDown();
    }
    // The last argument is the document the manager gives as typed on the PIN pad; an empty one
    // stands for no answer.
    void Inicia(const QString& documento) {
        gerenciador.start(QELT_GERENCIADOR_TEF_FALSO,
                          {Arquivo("tef/req/intpos.001"), Arquivo("tef/resp/intpos.sts"),
                           Arquivo("tef/resp/intpos.001"), Arquivo("pedidos.log"), documento});
        ASSERT_TRUE(gerenciador.waitForStarted(60000));
    }
    // Only installs the callback; the typing happens when F6 opens the dialog. The text is
    // captured by value because the callback runs after this method has returned.
    void DigitaCpf(const QString& digitado) {
        ao = [digitado](QDialog& d) {
            auto* c = qobject_cast<pos::TfrmInsereCPF*>(&d);
            if (!c) return 0;
            c->edtCNPJ->setText(digitado);
            QTest::keyClick(c->edtCNPJ, Qt::Key_Return);
            QTest::keyClick(c->edtCNPJ, Qt::Key_Escape);
            return 0;
        };
    }
    QString CpfNota() { return Sql("SELECT CPF_NOTA FROM VENDAS_MASTER WHERE CODIGO=950").toString(); }
    QString ultimaMensagem() const {
        return messages.script.Texts().value(messages.script.Texts().size() - 1);
    }
    QProcess gerenciador;
};

// Two different numbers show which one wins: the PIN pad's is stored in CPF_NOTA, while the
// details pane still lists the one typed in the dialog.
TEST_F(TefTela, F6GuardaOCpfDigitadoEDepoisOTeclarDoPinPad) {
    Inicia("11144477735");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    DigitaCpf("52998224725");
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(CpfNota(), "11144477735");
    EXPECT_TRUE(f.vInformou_CPF);
    EXPECT_TRUE(f.mmDetalhes->toPlainText().contains(" • CPF/CNPJ: 529.982.247-25"));
    QFile pedidos(Arquivo("pedidos.log"));
    ASSERT_TRUE(pedidos.open(QIODevice::ReadOnly));
    const QString p = QString::fromLatin1(pedidos.readAll());
    EXPECT_TRUE(p.contains("000-000 = CDP")) << p.toStdString();
    // The terminal holds the name as ' QELT ', so finding the line end directly after it shows
    // that the spaces were trimmed.
    EXPECT_TRUE(p.contains("716-000 = QELT\r\n"));
    // The component's own log goes to the terminal's TEF_LOG file.
    EXPECT_TRUE(QFile::exists(Arquivo("tef.log")));
}

TEST_F(TefTela, PinPadSemRespostaDeixaODigitadoEMostraOErro) {
    Inicia("");
    pos::TfrmFechaVenda f(core::Contexto(), 950, true);
    f.FormShow();
    DigitaCpf("52998224725");
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(CpfNota(), "52998224725"); // an empty PIN-pad answer keeps the dialog's
    gerenciador.kill();
    gerenciador.waitForFinished(5000);
    // Changes the manager while the page stays open. The second F6 must pick up the new setting,
    // store the typed number and report the unavailable manager.
    Exec("UPDATE VENDAS_TERMINAIS SET TEF_GERENCIADOR=6");
    DigitaCpf("11144477735");
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(CpfNota(), "11144477735");
    EXPECT_EQ(ultimaMensagem(), "Gerenciador TEFVeSPague: não disponível nesta plataforma");
}

// The request log must hold the administrative request and also a confirmation.
TEST_F(TefTela, MenuAdministrativoPeloComandoDaTelaDeVenda) {
    Inicia("");
    pos::AbreTelaVenda(core::Contexto(), "TFrmTEF", nullptr);
    EXPECT_EQ(ultimaMensagem(), "Operação administrativa concluída");
    QFile pedidos(Arquivo("pedidos.log"));
    ASSERT_TRUE(pedidos.open(QIODevice::ReadOnly));
    const QString p = QString::fromLatin1(pedidos.readAll());
    EXPECT_TRUE(p.contains("000-000 = ADM"));
    EXPECT_TRUE(p.contains("000-000 = CNF")); // the receipt it printed is confirmed
}

} // namespace
