/*
 * Gathers label texts and bar codes as printer commands and sends them to a port as one job.
 * Ativar picks the encoder for the model and starts an empty item buffer, the print calls append
 * to that buffer, and Imprimir wraps it between the opening and closing commands before handing it
 * to Enviar. Printing calls raise unless Ativar came first. By default Enviar leads to
 * EnviarParaPorta, which turns the user's port text into the form the shared printer port code
 * reads.
 */
#include "platform/devices/VizeETQ.h"

#include "platform/Exception.h"
#include "platform/devices/EtqEpl2.h"
#include "platform/devices/EtqPpla.h"
#include "platform/devices/EtqZplII.h"
#include "platform/posprinter/PosPrinterPorta.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::devices {

TVizeETQ::TVizeETQ() {
    // The lambda reads Porta when a job is sent, not now, so a port set later still applies. It
    // holds this, which ties it to this very object.
    Enviar = [this](const QByteArray& bytes) { EnviarParaPorta(Porta, bytes); };
}

TVizeETQ::~TVizeETQ() = default;

void TVizeETQ::SetModelo(TVizeETQModelo valor) {
    // The encoder is created in Ativar from modelo_, and itens_ already holds commands in its
    // language, so a change halfway would leave the two out of step.
    if (ativo_) throw Exception(QStringLiteral("Não é possível mudar o modelo com a impressora ativa"));
    modelo_ = valor;
}

std::unique_ptr<TVizeETQClass> TVizeETQ::CriarClasse(TVizeETQModelo modelo) {
    switch (modelo) {
    case etqPpla:
        return std::make_unique<TVizeETQPpla>();
    case etqPplb:
        return std::make_unique<TVizeETQPplb>();
    case etqZPLII:
        return std::make_unique<TVizeETQZplII>();
    case etqEpl2:
        return std::make_unique<TVizeETQEpl2>();
    case etqNenhum:
        break;
    }
    return nullptr;
}

void TVizeETQ::Ativar() {
    // A second call changes nothing, so items already gathered survive it.
    if (ativo_) return;
    classe_ = CriarClasse(modelo_);
    if (!classe_) throw Exception(QStringLiteral("Modelo de impressora de etiquetas não definido"));
    if (Porta.trimmed().isEmpty())
        throw Exception(QStringLiteral("Porta da impressora de etiquetas não definida"));
    itens_.clear();
    // Set last, so a missing encoder or an empty port leaves the component inactive.
    ativo_ = true;
}

void TVizeETQ::Desativar() {
    ativo_ = false;
    itens_.clear();
    classe_.reset();
}

void TVizeETQ::ConfereAtivo() const {
    if (!ativo_) throw Exception(QStringLiteral("Impressora de etiquetas não está ativa"));
}

void TVizeETQ::ImprimirTexto(TVizeETQOrientacao orientacao, const QString& fonte, int multH, int multV,
                             double vertical, double horizontal, const QString& texto, int subFonte,
                             bool reverso) {
    ConfereAtivo();
    itens_ += classe_->ComandoTexto(Ajustes, orientacao, fonte, multH, multV, vertical, horizontal, texto,
                                    subFonte, reverso);
}

void TVizeETQ::ImprimirTexto(TVizeETQOrientacao orientacao, int fonte, int multH, int multV, double vertical,
                             double horizontal, const QString& texto, int subFonte, bool reverso) {
    // The numeric font goes on as its decimal text, 3 as "3", so both overloads produce the same
    // command.
    ImprimirTexto(orientacao, QString::number(fonte), multH, multV, vertical, horizontal, texto, subFonte,
                  reverso);
}

void TVizeETQ::ImprimirBarras(TVizeETQOrientacao orientacao, TVizeETQBarras tipo, int larga, int fina,
                              double vertical, double horizontal, const QString& texto, double altura,
                              bool exibeCodigo) {
    ConfereAtivo();
    itens_ += classe_->ComandoBarras(Ajustes, orientacao, tipo, larga, fina, vertical, horizontal, texto,
                                     altura, exibeCodigo);
}

QByteArray TVizeETQ::Pendente() const {
    // Without an encoder there is no opening command to build, so the result is empty.
    if (!classe_) return {};
    return classe_->ComandoAbertura(Ajustes) + itens_;
}

void TVizeETQ::Imprimir(int copias) {
    ConfereAtivo();
    const QByteArray job = Pendente() + classe_->ComandoImprimir(Ajustes, copias);
    // The job is already a complete copy, so the buffer can be emptied before sending. If Enviar
    // raises, the next label starts clean instead of repeating these items, and the caller has to
    // add them again to retry.
    itens_.clear();
    Enviar(job);
}

QStringList TVizeETQ::PortasSeriais() {
    // A tty with a device behind it is a port this computer really has.
    QStringList portas;
    const QDir sys(QStringLiteral("/sys/class/tty"));
    for (const QString& nome : sys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (portas.size() >= 64) break;
        // Entries without a device link, such as virtual consoles, are skipped.
        if (!QFileInfo::exists(sys.filePath(nome + QStringLiteral("/device")))) continue;
        const QString dispositivo = QStringLiteral("/dev/") + nome;
        if (QFileInfo::exists(dispositivo)) portas << dispositivo;
    }
    return portas;
}

void TVizeETQ::EnviarParaPorta(const QString& porta, const QByteArray& bytes) {
    const QString p = porta.trimmed();
    if (p.isEmpty()) throw Exception(QStringLiteral("Porta da impressora de etiquetas não definida"));
    QString interna;
    static const QRegularExpression hostPorta(
        QStringLiteral("^([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:]+\\]):(\\d{1,5})$"));
    static const QRegularExpression fila(QStringLiteral("^[A-Za-z0-9_.@-]+$"));
    static const QRegularExpression windows(QStringLiteral("^(com|lpt)\\d+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Tested before host:port because "RAW:9100" matches that pattern too: here it means the queue
    // named 9100, not port 9100 of a host called RAW.
    if (p.startsWith(QLatin1String("RAW:"), Qt::CaseInsensitive)) {
        const QString nome = p.mid(4).trimmed();
        if (!fila.match(nome).hasMatch())
            throw Exception(QStringLiteral("Fila de impressão inválida: ") + nome);
        interna = QStringLiteral("fila:") + nome;
    } else if (const auto m = hostPorta.match(p); m.hasMatch()) {
        QString host = m.captured(1);
        // The pattern accepts an IPv6 host only in brackets. They are dropped here, so in the
        // result the port is what follows the last colon.
        if (host.startsWith(u'[')) host = host.mid(1, host.size() - 2);
        interna = QStringLiteral("tcp:") + host + u':' + m.captured(2);
    } else if (windows.match(p).hasMatch() || QDir::isAbsolutePath(p)) {
        interna = p;
    } else {
        // a Windows share or a relative name would write where nobody prints
        throw Exception(QStringLiteral("Porta da impressora de etiquetas não disponível nesta plataforma: ") +
                        p);
    }
    posprinter::TPosPrinterPorta::Interpretar(interna).Enviar(bytes);
}

} // namespace qelt::devices
