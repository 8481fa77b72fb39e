#pragma once
#include <QByteArray>
#include <QString>

namespace qelt::posprinter {

// Where the bytes go, from the port text of the terminal settings:
//   "tcp:host[:port]"   a network printer (port 9100 when not given);
//   "fila:name"         a printer queue by name, sent raw through the print spooler;
//   "comN", "lptN"      the serial and parallel devices of this computer;
//   anything else       a device file or a plain file, appended to.
struct TPosPrinterPorta {
    enum class TTipo { tpArquivo, tpTCP, tpFila };
    TTipo Tipo = TTipo::tpArquivo;
    QString Caminho; // file, host or queue
    quint16 PortaTCP = 9100;

    static TPosPrinterPorta Interpretar(const QString& porta);
    // Sends the bytes; failures raise qelt::Exception with the port's name.
    void Enviar(const QByteArray& bytes, int velocidade = 0, int esperaMs = 5000) const;
};

} // namespace qelt::posprinter
