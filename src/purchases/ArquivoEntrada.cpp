/*
 * Copies a supplier's note to disk under a file name built only from the digits of its access key.
 * The key and the text are checked before the path is formed, so a refused note writes nothing.
 */
#include "purchases/ArquivoEntrada.h"

#include "platform/os/GravacaoArquivo.h"
#include "purchases/Registro.h"

#include <QDir>

namespace qelt::purchases {

QString PastaXmlEntrada(const QString& pastaPrograma) {
    return QDir(pastaPrograma).filePath(QStringLiteral("NFE/Entrada"));
}

QString GravaXmlEntrada(const QString& pastaPrograma, const QString& chave, const QString& xml) {
    QString digitos;
    // Spaces between groups of digits are dropped, so a key typed in fours still yields its 44.
    for (const QChar c : chave)
        if (c.isDigit()) digitos += c;
    // the key names the file: anything else in it must not reach the path
    if (digitos.size() != 44 || xml.trimmed().isEmpty())
        throw ECompra(QStringLiteral("A nota não tem chave de acesso válida: o XML não foi copiado."));
    const QString arquivo =
        QDir(PastaXmlEntrada(pastaPrograma)).filePath(digitos + QStringLiteral("-procNFe.xml"));
    os::GravarArquivo(arquivo, xml.toUtf8(), os::TGravacaoArquivo::CriaPasta);
    return arquivo;
}

} // namespace qelt::purchases
