#pragma once
#include <QString>

// Small text helpers shared by the parts of the CT-e writer.
namespace qelt::fiscal::cte::escritacte {

inline QString S(const char* texto) {
    return QString::fromUtf8(texto);
}

// The id text of a field numbered in its group's table: 7 gives "#007".
inline QString IdCampo(int numero) {
    return u'#' + QString::number(numero).rightJustified(3, u'0');
}

inline const QString kInvalidoCTe = QStringLiteral("Conteúdo inválido");
inline const QString kLimiteCTe =
    QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

} // namespace qelt::fiscal::cte::escritacte
