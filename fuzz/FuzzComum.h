#pragma once
// Shared by the fuzz targets: the input as text, and a Qt core application for what needs one.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace qelt::fuzz {

inline QByteArray Bytes(const uint8_t* dados, size_t tamanho) {
    return QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
}

inline QString Texto(const uint8_t* dados, size_t tamanho) {
    return QString::fromUtf8(Bytes(dados, tamanho));
}

inline void Aplicacao() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace qelt::fuzz
