/*
 * Lists scale models and serial ports, and reads weights from a scale on a serial port. Ativar
 * opens the port; each request then clears old input, sends the model's query and starts a timer.
 * Incoming bytes gather in a buffer that is interpreted after each arrival, and either a whole
 * reply or the timer ends the request. A waiting flag joins the two ends, so one request gives at
 * most one weight event.
 */
#include "platform/devices/VizeBalanca.h"

#include "platform/Exception.h"
#include "platform/devices/VizeBalancaProtocolos.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace qelt::devices {

QStringList PortasBalanca() {
    QStringList portas;
    for (int i = 1; i <= 10; ++i)
        portas << QStringLiteral("COM%1").arg(i);
    // Where the system itself names a port COM3, it is already in the fixed list and is not added
    // twice.
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        if (!portas.contains(p.portName())) portas << p.portName();
    return portas;
}

// The order must match TBalancaModelo: Ativar uses the model number as an index into this list and
// the list's size as its upper limit.
QStringList NomesModelosBalanca() {
    return {"balNenhum",
            "balFilizola",
            "balToledo",
            "balToledo2090",
            "balToledo2180",
            "balUrano",
            "balLucasTec",
            "balMagna",
            "balDigitron",
            "balMagellan",
            "balUranoPOP",
            "balLider",
            "balRinnert",
            "balMuller",
            "balSaturno",
            "balAFTS",
            "balGenerica",
            "balLibratek",
            "balMicheletti",
            "balAlfa",
            "balToledo9091_8530_8540",
            "balWeightechWT1000",
            "balMarelCG62XL",
            "balWeightechWT3000_ABS",
            "balToledo2090N",
            "balToledoBCS21",
            "balPrecision",
            "balDigitron_UL",
            "balLibratekWT3000IR"};
}

TVizeBalanca::TVizeBalanca(QObject* parent) : QObject(parent) {
    espera_.setSingleShot(true);
    // A time-out ends the request as a weight of 0, with the bytes received so far as the raw
    // reply.
    connect(&espera_, &QTimer::timeout, this, [this] { termina(0); });
}

// Defined here because unique_ptr needs the whole QSerialPort type to delete it, and the header
// only declares its name.
TVizeBalanca::~TVizeBalanca() = default;

bool TVizeBalanca::TemDriver(int modelo) {
    return ProtocoloBalanca(modelo).Formato != TFormatoBalanca::Nenhum;
}

// COM numbers count from 1 and the Linux devices from 0: " com3 " gives /dev/ttyS2. Other names,
// COM0 among them, come back trimmed but otherwise unchanged.
QString TVizeBalanca::CaminhoPorta(const QString& porta) {
    const QString p = porta.trimmed();
    if (p.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int n = p.mid(3).toInt(&ok);
        if (ok && n > 0) return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    }
    return p;
}

// Closes an open port first, so calling it again applies changed settings. A failure on the way
// leaves the scale inactive, as porta_ is set in the last step.
void TVizeBalanca::Ativar() {
    Desativar();
    const QStringList nomes = NomesModelosBalanca();
    if (Modelo <= balNenhum || Modelo >= nomes.size())
        throw Exception(QStringLiteral("Modelo de balança não informado"));
    if (!TemDriver(Modelo))
        throw Exception(QStringLiteral("Modelo de balança sem driver nesta versão: ") + nomes[Modelo]);
    // Held locally until set up: an exception destroys the object, which closes the port.
    auto p = std::make_unique<QSerialPort>();
    p->setPortName(CaminhoPorta(Porta));
    if (!p->open(QIODevice::ReadWrite))
        throw Exception(QStringLiteral("Não foi possível abrir a porta ") + Porta + ": " + p->errorString());
    p->setBaudRate(Velocidade > 0 ? Velocidade : 9600);
    p->setDataBits(DataBits == 5   ? QSerialPort::Data5
                   : DataBits == 6 ? QSerialPort::Data6
                   : DataBits == 7 ? QSerialPort::Data7
                                   : QSerialPort::Data8);
    // As with the other port settings, a number outside the codes falls to the last choice: a
    // parity of 9 means none.
    p->setParity(Paridade == 1   ? QSerialPort::OddParity
                 : Paridade == 2 ? QSerialPort::EvenParity
                 : Paridade == 3 ? QSerialPort::MarkParity
                 : Paridade == 4 ? QSerialPort::SpaceParity
                                 : QSerialPort::NoParity);
    p->setStopBits(StopBits == 1   ? QSerialPort::OneAndHalfStop
                   : StopBits == 2 ? QSerialPort::TwoStop
                                   : QSerialPort::OneStop);
    p->setFlowControl(HandShaking == 1   ? QSerialPort::SoftwareControl
                      : HandShaking == 2 ? QSerialPort::HardwareControl
                                         : QSerialPort::NoFlowControl);
    // QSerialPort has no DTR/DSR flow control, so this choice opens without one and just raises
    // the DTR line.
    if (HandShaking == 3) p->setDataTerminalReady(true);
    connect(p.get(), &QSerialPort::readyRead, this, [this] { chegou(); });
    porta_ = std::move(p);
}

void TVizeBalanca::Desativar() {
    espera_.stop();
    aguardando_ = false;
    if (porta_) porta_->close();
    porta_.reset();
}

bool TVizeBalanca::Ativo() const {
    return porta_ && porta_->isOpen();
}

void TVizeBalanca::SolicitarPeso(int timeoutMs) {
    if (!Ativo()) throw Exception(QStringLiteral("Balança não está ativa"));
    // Both this buffer and the port's input are emptied, or the rest of an earlier reply could be
    // taken for the new weight.
    buffer_.clear();
    porta_->clear(QSerialPort::Input);
    aguardando_ = true;
    porta_->write(ProtocoloBalanca(Modelo).Pedido);
    porta_->flush();
    espera_.start(timeoutMs > 0 ? timeoutMs : 2000);
}

double TVizeBalanca::LePeso(int timeoutMs) {
    QEventLoop laco;
    // Connected before the request goes out, so an early event is not missed.
    const auto c = connect(this, &TVizeBalanca::LePesoTerminado, &laco, &QEventLoop::quit);
    SolicitarPeso(timeoutMs);
    // If the request has already ended, its quit came before the loop started and the loop would
    // wait for an event that has passed.
    if (aguardando_) laco.exec();
    disconnect(c);
    return UltimoPesoLido;
}

void TVizeBalanca::chegou() {
    // A reply may come in several pieces, so the whole buffer is interpreted again each time.
    buffer_ += porta_->readAll();
    if (!aguardando_) return;
    bool completa = false;
    const double peso = InterpretaResposta(Modelo, buffer_, &completa);
    if (completa) termina(peso);
}

void TVizeBalanca::termina(double peso) {
    // Whichever comes first, reply or time-out, ends the request; the later one stops here.
    if (!aguardando_) return;
    aguardando_ = false;
    espera_.stop();
    // Both results are stored before the event, so a slot that reads them finds this weight and
    // not the previous one.
    UltimoPesoLido = peso;
    UltimaResposta = buffer_;
    emit LePesoTerminado(peso, buffer_);
}

double TVizeBalanca::InterpretaResposta(int modelo, const QByteArray& resposta, bool* completa) {
    return InterpretaRespostaBalanca(modelo, resposta, completa);
}

} // namespace qelt::devices
