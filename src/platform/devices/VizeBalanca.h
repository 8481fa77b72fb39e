#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QSerialPort;

namespace qelt::devices {

// The scale models in the order their index is stored (VENDAS_TERMINAIS.BALANCA_MARCA).
enum TBalancaModelo {
    balNenhum,
    balFilizola,
    balToledo,
    balToledo2090,
    balToledo2180,
    balUrano,
    balLucasTec,
    balMagna,
    balDigitron,
    balMagellan,
    balUranoPOP,
    balLider,
    balRinnert,
    balMuller,
    balSaturno,
    balAFTS,
    balGenerica,
    balLibratek,
    balMicheletti,
    balAlfa,
    balToledo9091_8530_8540,
    balWeightechWT1000,
    balMarelCG62XL,
    balWeightechWT3000_ABS,
    balToledo2090N,
    balToledoBCS21,
    balPrecision,
    balDigitron_UL,
    balLibratekWT3000IR
};
QStringList NomesModelosBalanca();
// The scale's port choices: COM1 to COM10, then this computer's serial ports not among them.
QStringList PortasBalanca();

// A serial scale. A weight request sends the model's query and waits up to the time-out
// for its reply; the weight event carries the weight and the raw reply. A reading that
// is not a weight gives 0 (time-out), -1 (unstable), -2 (negative) or -10 (overweight),
// also kept in UltimoPesoLido.
class TVizeBalanca : public QObject {
    Q_OBJECT
public:
    explicit TVizeBalanca(QObject* parent = nullptr);
    ~TVizeBalanca() override;

    int Modelo = balNenhum;
    int HandShaking = 0; // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 DTR/DSR
    int Paridade = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int StopBits = 0;    // 0 one, 1 one and a half, 2 two
    int DataBits = 8;
    int Velocidade = 9600;
    QString Porta; // COM1..COM10 or a device path

    // Opens the port; raises Exception when the model has no driver or the port fails.
    void Ativar();
    void Desativar();
    bool Ativo() const;

    // Asks for a weight; the answer comes through LePesoTerminado.
    void SolicitarPeso(int timeoutMs);
    // Asks and waits for the weight (the event is also sent).
    double LePeso(int timeoutMs);
    double UltimoPesoLido = 0;
    QByteArray UltimaResposta;

    // The weight in a reply of the model's protocol (the codes above when it is no weight).
    static double InterpretaResposta(int modelo, const QByteArray& resposta, bool* completa = nullptr);
    static bool TemDriver(int modelo);
    static QString CaminhoPorta(const QString& porta);

signals:
    void LePesoTerminado(double peso, const QByteArray& resposta);

private:
    void chegou();
    void termina(double peso);
    std::unique_ptr<QSerialPort> porta_;
    QTimer espera_;
    QByteArray buffer_;
    bool aguardando_ = false;
};

} // namespace qelt::devices
