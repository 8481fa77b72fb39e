/*
 * Seals and opens the INI secrets with AES-GCM, marking sealed values so that clear ones can be
 * told apart on reading.
 */
#include "collection/BoletoIniCifra.h"

#include "collection/BoletoTipos.h"
#include "fiscal/core/certificados/SeloAesGcm.h"

#include <QCryptographicHash>

namespace qelt::collection {

namespace {

const QString kMarcaCifrado = QStringLiteral("{CIFRADO}");

// SHA-256 turns a caller's key of any length into the fixed 32 bytes used by both sealing and
// opening.
QByteArray ChaveAesIni(const QByteArray& chave) {
    return QCryptographicHash::hash(chave, QCryptographicHash::Sha256);
}

} // namespace

bool SegredoIniCifrado(const QString& valor) {
    return valor.startsWith(kMarcaCifrado);
}

QString CifrarSegredoIni(const QByteArray& texto, const QByteArray& chave) {
    const auto selado = fiscal::SelaAesGcm(texto, ChaveAesIni(chave));
    if (!selado) throw EVizeBoleto(QStringLiteral("Falha ao cifrar a senha do INI."));
    return kMarcaCifrado + QString::fromLatin1(selado->toBase64());
}

QByteArray DecifrarSegredoIni(const QString& valor, const QByteArray& chave) {
    if (!SegredoIniCifrado(valor)) return valor.toUtf8();
    const QString erro = QStringLiteral("Senha cifrada do INI não pôde ser lida com a chave informada.");
    // A marked value needs a key, so an empty one fails with the same message as a wrong one,
    // before any attempt to open.
    if (chave.isEmpty()) throw EVizeBoleto(erro);
    const auto plano = fiscal::AbreAesGcm(QByteArray::fromBase64(valor.mid(kMarcaCifrado.size()).toLatin1()),
                                          ChaveAesIni(chave));
    if (!plano) throw EVizeBoleto(erro);
    return *plano;
}

} // namespace qelt::collection
