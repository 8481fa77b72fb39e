#include "VendaTelaFixture.h"
#include "platform/devices/VizeBalanca.h"
#include "pos/screens/FrmPDV.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace qelt;

namespace {

// A scripted scale on a pseudo-terminal pair: each ENQ the program sends is answered with
// the next scripted reply (an empty reply stays silent).
class BalancaFalsa {
public:
    BalancaFalsa() {
        mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(mestre_);
        unlockpt(mestre_);
        escravo_ = QString::fromLatin1(ptsname(mestre_));
        notificador_ = std::make_unique<QSocketNotifier>(mestre_, QSocketNotifier::Read);
        QObject::connect(notificador_.get(), &QSocketNotifier::activated, [this] {
            char c[64];
            const ssize_t n = ::read(mestre_, c, sizeof c);
            for (ssize_t i = 0; i < n; ++i)
                if (c[i] == 0x05) {
                    ++pedidos;
                    const QByteArray r = respostas.isEmpty() ? QByteArray() : respostas.takeFirst();
                    if (!r.isEmpty()) ::write(mestre_, r.constData(), size_t(r.size()));
                }
        });
    }
    ~BalancaFalsa() {
        notificador_.reset();
        ::close(mestre_);
    }
    QString Porta() const { return escravo_; }
    QList<QByteArray> respostas;
    int pedidos = 0;

private:
    int mestre_ = -1;
    QString escravo_;
    std::unique_ptr<QSocketNotifier> notificador_;
};

QByteArray Quadro(const char* corpo) {
    return QByteArray("\x02") + corpo + "\x03";
}

TEST(VizeBalanca, ToledoExchangeGivesTheWeightOrTheFaultCode) {
    BalancaFalsa falsa;
    falsa.respostas = {Quadro("01234"), Quadro("IIIII"), Quadro("NNNNN"), Quadro("SSSSS"), {}};
    devices::TVizeBalanca b;
    b.Modelo = devices::balToledo;
    b.Porta = falsa.Porta();
    b.Ativar();
    QList<QByteArray> brutas;
    QObject::connect(&b, &devices::TVizeBalanca::LePesoTerminado,
                     [&](double, const QByteArray& r) { brutas << r; });
    EXPECT_DOUBLE_EQ(b.LePeso(2000), 1.234);
    EXPECT_EQ(b.LePeso(2000), -1.0);
    EXPECT_EQ(b.LePeso(2000), -2.0);
    EXPECT_EQ(b.LePeso(2000), -10.0);
    EXPECT_EQ(b.LePeso(300), 0.0); // no answer: time-out
    EXPECT_EQ(falsa.pedidos, 5);
    ASSERT_EQ(brutas.size(), 5);
    EXPECT_EQ(brutas[0], Quadro("01234"));
}

TEST(VizeBalanca, AModelWithoutADriverSaysSoAtSetUp) {
    devices::TVizeBalanca b;
    b.Modelo = devices::balUrano;
    b.Porta = "/dev/null";
    try {
        b.Ativar();
        FAIL() << "sem erro";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Modelo de balança sem driver nesta versão: balUrano");
    }
    EXPECT_FALSE(b.Ativo());
    EXPECT_EQ(devices::NomesModelosBalanca().size(), 29);
    EXPECT_EQ(devices::NomesModelosBalanca()[devices::balLibratekWT3000IR], "balLibratekWT3000IR");
}

class BalancaTela : public VendaTelaFixture {};

TEST_F(BalancaTela, TheScaleFillsTheQuantityAndABadSetUpIsReported) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    BalancaFalsa falsa;
    falsa.respostas = {Quadro("01234")};
    Exec("UPDATE EMPRESA SET LER_PESO = 'S'");
    Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '2', BALANCA_VELOCIDADE = '9600', BALANCA_DATABITS = "
         "'8', "
         "BALANCA_PORTA = :P",
         {{"P", falsa.Porta()}});
    pos::TFrmPDV tela;
    tela.ConfiguraBalanca();
    ASSERT_TRUE(tela.VIZeBAL1.Ativo()) << messages.script.Texts().join("|").toStdString();
    tela.VIZeBAL1.LePeso(2000);
    EXPECT_EQ(tela.Pagina().Qtd->text(), "1,2340");

    Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '5'");
    tela.ConfiguraBalanca();
    EXPECT_EQ(messages.script.Texts().last(), "Balança Habilitada! Verifique a configuração da "
                                              "Balança:\r\nModelo de balança sem driver nesta versão: "
                                              "balUrano");
    QLocale::setDefault(QLocale::c());
}

} // namespace
