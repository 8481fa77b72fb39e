/*
 * Checks how scales are read over a serial port: a request goes out, and a weight or a negative
 * fault code comes back. A scripted peer on a pseudo-terminal answers from the test's own thread,
 * so it replies only while an event loop runs. Some tests use the port, others hand reply bytes
 * straight to the interpreter, and the last follows a reading into the quantity box of the sale
 * screen. A scale needs its model and port before Ativar.
 */
#include "pos/venda/Balanca.h"
#include "VendaTelaFixture.h"
#include "dados/Dados.h"
#include "platform/devices/VizeBalanca.h"
#include "platform/devices/VizeBalancaProtocolos.h"
#include "pos/venda/screens/DispositivosPDV.h"
#include "pos/venda/screens/FrmPDV.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace qelt;

namespace {

// A scripted scale on a pseudo-terminal pair: each request the program sends (ENQ unless
// told otherwise) is answered with the next scripted reply (an empty reply stays silent).
class BalancaFalsa {
public:
    // The object keeps the master end and gives out only the path of the slave end, which the
    // scale opens like a serial port. A locked slave cannot be opened, so grantpt and unlockpt
    // have to come first.
    BalancaFalsa() {
        mestre_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(mestre_);
        unlockpt(mestre_);
        escravo_ = QString::fromLatin1(ptsname(mestre_));
        notificador_ = std::make_unique<QSocketNotifier>(mestre_, QSocketNotifier::Read);
        QObject::connect(notificador_.get(), &QSocketNotifier::activated, [this] {
            char c[64];
            const ssize_t n = ::read(mestre_, c, sizeof c);
            // A read may stop inside a request, so bytes are gathered before matching: "S1"
            // followed by "1\r" still counts as one "S11\r".
            if (n > 0) recebido_.append(c, int(n));
            // Two requests in one read take two replies. Bytes ahead of a request are dropped with
            // it, and an unfinished tail waits for the next read.
            for (int i = recebido_.indexOf(pedido); i >= 0; i = recebido_.indexOf(pedido)) {
                recebido_.remove(0, i + pedido.size());
                ++pedidos;
                const QByteArray r = respostas.isEmpty() ? QByteArray() : respostas.takeFirst();
                if (!r.isEmpty()) ::write(mestre_, r.constData(), size_t(r.size()));
            }
        });
    }
    ~BalancaFalsa() {
        // The notifier goes first so that it does not watch a descriptor already closed.
        notificador_.reset();
        ::close(mestre_);
    }
    QString Porta() const { return escravo_; }
    void Escreve(const QByteArray& b) { ::write(mestre_, b.constData(), size_t(b.size())); }
    // Needs at least one byte: an empty pattern is found at index 0 every time, and the matching
    // loop would not end.
    QByteArray pedido = QByteArray(1, 0x05);
    QList<QByteArray> respostas;
    int pedidos = 0;

private:
    int mestre_ = -1;
    QString escravo_;
    QByteArray recebido_;
    std::unique_ptr<QSocketNotifier> notificador_;
};

// Waits while still serving events; a plain sleep would stop the notifier, and no request would be
// answered meanwhile.
void Espera(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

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
    // The signal also ends a reading that timed out, which is why four answers leave five entries.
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

// 1.234 kg as each model answers it, over the port, after the model's own request.
TEST(VizeBalanca, EveryModelReadsOneKiloTwoHundredThirtyFour) {
    using namespace devices;
    const QByteArray stx = Quadro("01234"), linha = "\x02 1,234 kg\r", magellan = "S1101234\r",
                     indicador = "ST,GS,+001.234kg\r\n", continuo = "\x02%0 001234000000\r";
    const QMap<int, QByteArray> respostas = {
        {balFilizola, stx},
        {balToledo, stx},
        {balToledo2090, Quadro("001234")},
        {balToledo2180, Quadro("1.234")},
        {balUrano, linha},
        {balLucasTec, stx},
        {balMagna, stx},
        {balDigitron, stx},
        {balMagellan, magellan},
        {balUranoPOP, "PESO: 1.234kg\x03"},
        {balLider, stx},
        {balRinnert, stx},
        {balMuller, stx},
        {balSaturno, " 001,234\r"},
        {balAFTS, stx},
        {balGenerica, stx},
        {balLibratek, stx},
        {balMicheletti, linha},
        {balAlfa, stx},
        {balToledo9091_8530_8540, continuo},
        {balWeightechWT1000, indicador},
        {balMarelCG62XL, "1.234 kg\r\n"},
        {balWeightechWT3000_ABS, "ST,NT,+  1.234 kg\r\n"},
        {balToledo2090N, stx},
        {balToledoBCS21, stx},
        {balPrecision, stx},
        {balDigitron_UL, stx},
        {balLibratekWT3000IR, indicador},
    };
    // The name list holds one extra entry for balNenhum, so 29 names need 28 replies. A model
    // added without a reply fails here.
    ASSERT_EQ(respostas.size(), NomesModelosBalanca().size() - 1);
    for (auto it = respostas.cbegin(); it != respostas.cend(); ++it) {
        SCOPED_TRACE(NomesModelosBalanca()[it.key()].toStdString());
        BalancaFalsa falsa;
        // With the default ENQ the peer would stay silent for a model such as balMagellan, which
        // asks with S11 and a CR.
        falsa.pedido = ProtocoloBalanca(it.key()).Pedido;
        falsa.respostas = {it.value()};
        TVizeBalanca b;
        b.Modelo = it.key();
        b.Porta = falsa.Porta();
        b.Ativar();
        EXPECT_DOUBLE_EQ(b.LePeso(2000), 1.234);
        EXPECT_EQ(b.UltimaResposta, it.value());
        EXPECT_EQ(falsa.pedidos, 1);
    }
    EXPECT_EQ(ProtocoloBalanca(balMagellan).Pedido, "S11\r");
}

// The faults of each reply form, and replies that are not whole yet.
TEST(VizeBalanca, EachReplyFormGivesItsFaultCodes) {
    using namespace devices;
    // The flag is needed beside the weight because an unfinished reply and a true zero both give
    // 0.
    struct Caso {
        int modelo;
        QByteArray resposta;
        double peso;
        bool completa;
    };
    // In the continuous form the character after STX scales the six digits: 001234 is 1.234 with %
    // and 12.34 with $. The next one is the state: 8 unstable, 4 overweight, 2 negative. The
    // cut-off STX frame is written as two literals because the hex escape would otherwise swallow
    // the digits 012.
    const Caso casos[] = {
        {balFilizola, Quadro("IIIII"), -1, true},
        {balFilizola, Quadro("-0150"), -2, true},
        {balFilizola,
         "\x02"
         "012",
         0, false},
        {balUrano, "\x02INSTAVEL\r", -1, true},
        {balUrano, "\x02 -0,150 kg\r", -2, true},
        {balUrano, "SOBRECARGA\r", -10, true},
        {balUrano, "\x02\r 0,000 kg\r", 0, true}, // a bare CR after STX is no line yet
        {balUrano, " 1,2", 0, false},
        {balMagellan, "S141\r", -1, true},
        {balMagellan, "S142\r", -10, true},
        {balMagellan, "S143\r", 0, true},
        {balMagellan, "S144\r", -2, true},
        {balMagellan, "S1101", 0, false},
        {balWeightechWT1000, "US,GS,+001.234kg\r\n", -1, true},
        {balWeightechWT1000, "OL,GS,+999.999kg\r\n", -10, true},
        {balWeightechWT1000, "ST,GS,-000.150kg\r\n", -2, true},
        // a line caught halfway through is skipped for the next whole one
        {balWeightechWT1000, ".234kg\r\nST,GS,+002.500kg\r\n", 2.5, true},
        {balWeightechWT1000, "ST,GS,+002.5", 0, false},
        {balToledo9091_8530_8540, "\x02%8 001234000000\r", -1, true},
        {balToledo9091_8530_8540, "\x02%4 001234000000\r", -10, true},
        {balToledo9091_8530_8540, "\x02%2 000150000000\r", -2, true},
        {balToledo9091_8530_8540, "\x02$0 001234000000\r", 12.34, true},
        {balToledo9091_8530_8540, "\x02%0 0012", 0, false},
        // more than the model's weight field holds is overweight, never a weight
        {balToledo2090, Quadro("999999"), 999.999, true},
        {balToledo2090, Quadro("1000000"), -10, true},
        {balToledo2180, Quadro("1000000000.0"), -10, true}, // 1e9 kg
        {balUrano, "\x02 1000,000 kg\r", -10, true},
        {balUrano, "\x02 999999999999999999999999999999,5 kg\r", -10, true},
        {balMagellan, "S1199999\r", 99.999, true},
        {balMagellan, "S11100000\r", -10, true},
        {balWeightechWT1000, "ST,GS,+1000.000kg\r\n", -10, true},
        {balToledo9091_8530_8540, "\x02\"0 999999000000\r", 999999, true},
        {balToledo9091_8530_8540, "\x02 0 999999000000\r", -10, true}, // hundreds of kg per step
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool completa = !c.completa;
        EXPECT_DOUBLE_EQ(TVizeBalanca::InterpretaResposta(c.modelo, c.resposta, &completa), c.peso);
        EXPECT_EQ(completa, c.completa);
    }
}

TEST(VizeBalanca, AReplySplitAcrossReadsIsAssembled) {
    BalancaFalsa falsa;
    falsa.respostas = {"US,GS,+001."};
    devices::TVizeBalanca b;
    b.Modelo = devices::balWeightechWT1000;
    b.Porta = falsa.Porta();
    b.Ativar();
    double lido = 99;
    QObject::connect(&b, &devices::TVizeBalanca::LePesoTerminado,
                     [&](double p, const QByteArray&) { lido = p; });
    // Unlike LePeso, this returns before the answer is in, and the result comes through the
    // signal. The two waits add up to 300 ms, well inside the 2000 ms allowed, so the late half
    // still belongs to this request.
    b.SolicitarPeso(2000);
    Espera(100);
    EXPECT_EQ(lido, 99.0); // half a line is no answer yet
    // The halves join into US,GS,+001.234kg, and US marks it unstable: hence -1, not 1.234.
    falsa.Escreve("234kg\r\n");
    Espera(200);
    EXPECT_EQ(lido, -1.0);
}

TEST(VizeBalanca, SetUpRefusesAnUnknownModelOrAPortThatWillNotOpen) {
    devices::TVizeBalanca b;
    // Gives the text of the exception, or an empty string when the set-up succeeds, which then
    // fails the comparison.
    const auto erro = [&b] {
        try {
            b.Ativar();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    // With 29 names the last valid index is 28, so 29 is the first past the end. The port can be
    // opened, which leaves the model as the reason for refusal.
    for (int modelo : {int(devices::balNenhum), 29, -1}) {
        b.Modelo = modelo;
        b.Porta = "/dev/null";
        EXPECT_EQ(erro(), "Modelo de balança não informado");
        EXPECT_FALSE(b.Ativo());
    }
    b.Modelo = devices::balUrano;
    b.Porta = "/dev/qelt-sem-balanca";
    EXPECT_TRUE(erro().startsWith("Não foi possível abrir a porta /dev/qelt-sem-balanca"));
    EXPECT_EQ(devices::NomesModelosBalanca().size(), 29);
    EXPECT_EQ(devices::NomesModelosBalanca()[devices::balLibratekWT3000IR], "balLibratekWT3000IR");
}

class BalancaTela : public VendaTelaFixture {};

TEST_F(BalancaTela, TheScaleFillsTheQuantityAndABadSetUpIsReported) {
    // The comma in 1,2340 depends on this default locale; the C locale is put back at the end for
    // the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    BalancaFalsa falsa;
    falsa.respostas = {Quadro("01234"), Quadro("IIIII")};
    Exec("UPDATE EMPRESA SET LER_PESO = 'S'");
    Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '2', BALANCA_VELOCIDADE = '9600', BALANCA_DATABITS = "
         "'8', "
         "BALANCA_PORTA = :P",
         {{"P", falsa.Porta()}});
    pos::TFrmPDV tela(core::Contexto());
    tela.ConfiguraBalanca();
    ASSERT_TRUE(tela.VIZeBAL1.Ativo()) << messages.script.Texts().join("|").toStdString();
    tela.VIZeBAL1.LePeso(2000);
    EXPECT_EQ(tela.Pagina().Qtd->text(), "1,2340");
    // an unstable reading leaves the quantity; the item step that asked refuses it and says why
    tela.VIZeBAL1.LePeso(2000);
    EXPECT_EQ(tela.Pagina().Qtd->text(), "1,2340");
    EXPECT_EQ(
        pos::AvisoSemPeso(true, pos::MensagemBalanca(tela.VIZeBAL1.UltimoPesoLido), "QUEIJO"),
        "Peso Instavel ! \r\nTente Nova Leitura\r\nOu digite o peso antes do produto (ex.: 0,500*QUEIJO).");

    Exec("UPDATE VENDAS_TERMINAIS SET BALANCA_MARCA = '0'");
    // The terminal's row is read again on this call, and the failed set-up ends as a message, not
    // as an exception leaving the screen.
    tela.ConfiguraBalanca();
    EXPECT_EQ(messages.script.Texts().last(), "Balança Habilitada! Verifique a configuração da "
                                              "Balança:\r\nModelo de balança não informado");
    QLocale::setDefault(QLocale::c());
}

} // namespace
