#pragma once
#include <QString>

// Small text helpers shared by the parts of the NF-e writer.
namespace qelt::fiscal::nfe::escrita {

inline QString S(const char* texto) {
    return QString::fromUtf8(texto);
}

inline const QString kInvalido = QStringLiteral("Conteúdo inválido");

} // namespace qelt::fiscal::nfe::escrita
