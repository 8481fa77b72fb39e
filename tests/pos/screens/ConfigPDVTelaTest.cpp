/*
 * Drives the till configuration screen against the fixture's database and checks what each way of
 * using or leaving it writes to VENDAS_TERMINAIS, EMPRESA and CONFIG. Tests open the form through
 * Mostra, change bound controls found in Vinculos or call the form's own methods, and then read
 * the tables back with Sql. The scale test puts a pseudo-terminal in place of the serial port and
 * spins a local event loop until the reading ends. Terminal columns are read for the row named by
 * dados->NomeTerminal.
 */
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "pos/venda/screens/FrmConfigPDV.h"

#include <QImage>

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace qelt;

namespace {

// A scale on a pseudo-terminal answering each ENQ with the next scripted reply.
class BalancaConfigFalsa {
public:
    // Keeps the master side here and publishes the slave's path, which the form opens as if it
    // were a serial port. The slave can be opened only after grantpt and unlockpt, and O_NOCTTY
    // keeps it from becoming the test process's controlling terminal.
    BalancaConfigFalsa() {
        mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(mestre_);
        unlockpt(mestre_);
        porta_ = QString::fromLatin1(ptsname(mestre_));
        // The notifier fires only while an event loop runs, so a reply goes out during
        // EsperaLeitura and not while a test merely calls the form.
        aviso_ = std::make_unique<QSocketNotifier>(mestre_, QSocketNotifier::Read);
        QObject::connect(aviso_.get(), &QSocketNotifier::activated, [this] {
            char c[64];
            const ssize_t n = ::read(mestre_, c, sizeof c);
            // One read may carry several bytes, so each is checked: two ENQs take two replies,
            // other bytes are dropped, and an ENQ after the last reply gets no answer.
            for (ssize_t i = 0; i < n; ++i)
                if (c[i] == 0x05 && !respostas.isEmpty()) {
                    const QByteArray r = respostas.takeFirst();
                    // An empty entry still uses up its request but writes nothing, which is how a
                    // test scripts a silent scale.
                    if (!r.isEmpty()) ::write(mestre_, r.constData(), size_t(r.size()));
                }
        });
    }
    ~BalancaConfigFalsa() {
        // The notifier watches mestre_, so it has to go before the descriptor is closed.
        aviso_.reset();
        ::close(mestre_);
    }
    QString Porta() const { return porta_; }
    QList<QByteArray> respostas;

private:
    int mestre_ = -1;
    QString porta_;
    std::unique_ptr<QSocketNotifier> aviso_;
};

// Returns on LePesoTerminado or after ms, whichever comes first, without telling which; callers
// must judge by the form's fields. A signal emitted before the loop starts is missed and costs the
// full wait.
void EsperaLeitura(pos::TfrmConfig_PDV& f, int ms) {
    QEventLoop laco;
    QObject::connect(&f.VIZeBAL1, &devices::TVizeBalanca::LePesoTerminado, &laco, &QEventLoop::quit);
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

class ConfigPDVTela : public VendaTelaFixture {
protected:
    void SetUp() override {
        VendaTelaFixture::SetUp();
        Exec("UPDATE OR INSERT INTO CONFIG (CODIGO, ATALHOS_SYS) VALUES (1, 'N') MATCHING (CODIGO)");
        // The query is reopened so that dados sees the row just written and not what it read
        // earlier.
        dados->qryParametro.Close();
        dados->qryParametro.Open();
    }
    // A column name cannot be a bound parameter, so it is put into the text; the terminal's name
    // is bound.
    QVariant Terminal(const char* coluna) {
        return Sql(
            QStringLiteral("SELECT %1 FROM VENDAS_TERMINAIS WHERE NOME = :N").arg(QLatin1String(coluna)),
            {{"N", dados->NomeTerminal}});
    }
    // Both listings are replaced before show(), so the expected entries do not depend on the ports
    // and printers of the machine running the test.
    void Mostra(pos::TfrmConfig_PDV& f) {
        f.PortasSeriais = [] { return QStringList{"/dev/ttyS4"}; };
        f.Impressoras = [] { return QStringList{"Caixa", "PDF"}; };
        f.show();
    }
    void Tecla(QWidget* w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(ConfigPDVTela, PathListsHoldSerialPortsThenRawPrintersThenFixedDevices) {
    pos::TfrmConfig_PDV f(core::Contexto());
    Mostra(f);
    // One port, two printers and four fixed paths make seven entries; a printer gains the RAW:
    // prefix, so "Caixa" becomes "RAW:Caixa". The comparison covers order as well as content.
    const QStringList esperado = {"/dev/ttyS4", "RAW:Caixa", "RAW:PDF",  "/Dev/ttyS0",
                                  "/Dev/ttyS1", "/Dev/USB0", "/Dev/USB1"};
    for (const char* coluna : {"PORTA", "CAMINHO_COZINHA", "CAMINHO_BAR"}) {
        auto* l = f.Vinculos.Controle<core::TDBLista>(QLatin1String(coluna));
        QStringList itens;
        for (int i = 0; i < l->count(); ++i)
            itens << l->itemText(i);
        EXPECT_EQ(itens, esperado) << coluna;
    }
    f.reject();
}

TEST_F(ConfigPDVTela, SaveWithoutPrinterSpeedIsRefusedYetLeavingKeepsTheTerminal) {
    pos::TfrmConfig_PDV f(core::Contexto());
    Mostra(f);
    f.Vinculos.Controle<core::TDBCheck>("USAGAVETA")->setChecked(true);
    f.Vinculos.Controle<core::TDBLista>("FLAG")->Escolhe("O");
    Tecla(&f, Qt::Key_F5);
    EXPECT_TRUE(
        messages.script.Texts().contains(QString::fromUtf8("Selecione campo velocidade de impressão!")));
    EXPECT_TRUE(f.isVisible());
    // The refused save has written nothing yet: the column is still null until Escape below.
    EXPECT_TRUE(Terminal("USAGAVETA").isNull());
    f.cbAtalhos->Escolhe("S");
    Tecla(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    // Escape treats the two tables differently: the shortcut choice for CONFIG is dropped, while
    // the terminal's edits are stored. The query must also be back in browse state, not left
    // editing.
    EXPECT_EQ(Sql("SELECT ATALHOS_SYS FROM CONFIG").toString(), "N");
    EXPECT_EQ(dados->qryParametro.State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(Terminal("USAGAVETA").toString(), "S");
    EXPECT_EQ(Terminal("FLAG").toString(), "O");
}

TEST_F(ConfigPDVTela, SaveStoresTerminalCompanyAndConfigColumns) {
    // Without a printing speed the save would be refused, as in the test above.
    Exec("UPDATE VENDAS_TERMINAIS SET VELOCIDADE = 115200");
    pos::TfrmConfig_PDV f(core::Contexto());
    Mostra(f);
    f.Vinculos.Controle<core::TDBCheck>("VENDEDOR_FPG")->setChecked(true);
    f.Vinculos.Controle<core::TDBLista>("BALANCA_MARCA")->Escolhe("5");
    f.Vinculos.Controle<core::TDBLista>("BALANCA_STOPBITS")->Escolhe(2);
    f.memRodape->setPlainText("OBRIGADO\nVOLTE LOGO");
    f.cbAtalhos->Escolhe("S");
    f.Salvar();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.script.Texts().contains(
        "Dados gravado com sucesso! Reinicie o sistema para aplicar as configurações."));
    EXPECT_EQ(Terminal("VENDEDOR_FPG").toString(), "S");
    EXPECT_EQ(Terminal("BALANCA_MARCA").toString(), "5");
    EXPECT_EQ(Terminal("BALANCA_STOPBITS").toInt(), 2);
    EXPECT_EQ(Sql("SELECT OBSNFCE FROM EMPRESA WHERE CODIGO = 1").toString(), "OBRIGADO\nVOLTE LOGO");
    EXPECT_EQ(Sql("SELECT ATALHOS_SYS FROM CONFIG").toString(), "S");
}

TEST_F(ConfigPDVTela, ReceiptLayoutAndBackgroundAreStoredAtOnce) {
    pos::TfrmConfig_PDV f(core::Contexto());
    Mostra(f);
    f.cbLayout80->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it to reach the form's handler.
    emit f.cbLayout80->activated(1);
    EXPECT_EQ(Terminal("LAYOUT_IMP").toInt(), 1);
    EXPECT_FALSE(f.imgLayout1->isHidden());
    EXPECT_TRUE(f.imgLayout0->isHidden());
    // The WhatsApp layout has no preview: the pictures stay as they were.
    f.EscolheLayout(2);
    EXPECT_EQ(Terminal("LAYOUT_IMP").toInt(), 2);
    EXPECT_FALSE(f.imgLayout1->isHidden());
    f.EscolheFundo("steelblue");
    EXPECT_EQ(Sql("SELECT BACKGROUND FROM CONFIG").toString(), "steelblue");
    f.reject();
}

TEST_F(ConfigPDVTela, ScaleTestReadsTheStoredSettingsAndShowsTheReply) {
    BalancaConfigFalsa falsa;
    // The first request gets a weight framed by STX and CR, the second gets silence. The space
    // after \x02 also ends the escape; a digit there would be read as part of it.
    falsa.respostas = {"\x02 1,500 kg\r", {}};
    Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '5', BALANCA_VELOCIDADE = '9600', BALANCA_DATABITS = "
         "'8', "
         "BALANCA_PORTA = :P",
         {{"P", falsa.Porta()}});
    dados->ChecaPDV();
    pos::TfrmConfig_PDV f(core::Contexto());
    Mostra(f);
    EXPECT_FALSE(f.btnLerPeso->isEnabled());
    f.AtivarBalanca();
    // Stops here if the port did not open, printing the messages shown, since the readings below
    // need an active scale.
    ASSERT_TRUE(f.VIZeBAL1.Ativo()) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(f.btnAtivarBalanca->text(), QString::fromUtf8("Desativar Balança"));
    f.LerPeso();
    EsperaLeitura(f, 3000);
    EXPECT_EQ(f.edtPesoLido->text(), "1,500");
    // The raw reply is shown with control characters spelled out: the closing CR appears as "#13
    // ".
    EXPECT_TRUE(f.edtResposta->text().contains("#13 ")) << f.edtResposta->text().toStdString();
    EXPECT_EQ(f.memMensagem->text(), "Leitura OK !");
    // No answer within the time-out reads 0.
    f.LerPeso();
    EsperaLeitura(f, 3000);
    EXPECT_EQ(f.memMensagem->text(), QString::fromUtf8("TimeOut !\r\nColoque o produto sobre a Balança!"));
    // The same call switches both ways: it opened the port above and closes it here.
    f.AtivarBalanca();
    EXPECT_FALSE(f.VIZeBAL1.Ativo());
    EXPECT_FALSE(f.btnLerPeso->isEnabled());
    f.reject();
}

} // namespace

namespace {

TEST_F(ConfigPDVTela, LogoIsStoredWhenChosenAndClearedByTheSave) {
    Exec("UPDATE VENDAS_TERMINAIS SET VELOCIDADE = 9600");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString arquivo = Arquivo("logo.png");
    ASSERT_TRUE(img.save(arquivo));
    pos::TfrmConfig_PDV f(core::Contexto());
    Mostra(f);
    f.CarregaLogomarca(arquivo);
    // The picture is in the table before any save, whereas the clearing below is checked there
    // only after Salvar.
    EXPECT_FALSE(Sql("SELECT LOGOMARCA FROM EMPRESA WHERE CODIGO = 1").toByteArray().isEmpty());
    EXPECT_FALSE(f.imgLogo->pixmap().isNull());
    f.LimparLogomarca();
    EXPECT_TRUE(f.imgLogo->pixmap().isNull());
    f.Salvar();
    EXPECT_TRUE(Sql("SELECT LOGOMARCA FROM EMPRESA WHERE CODIGO = 1").isNull());
}

} // namespace
