#pragma once
#include <QString>

namespace qelt::core {

// A printout that failed, with what the shop checks and where: the receipt printer is a
// setting of this terminal.
inline QString MensagemImpressora(const QString& causa = QString()) {
    QString texto = QStringLiteral("Erro ao imprimir!");
    if (!causa.trimmed().isEmpty()) texto += QStringLiteral("\r\n") + causa.trimmed();
    return texto +
           QStringLiteral("\r\nVerifique a impressora do terminal (\"Caminho impressora térmica\") em "
                          "Configurações > Terminais.");
}

} // namespace qelt::core
