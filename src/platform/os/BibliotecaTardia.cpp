/*
 * Opens a shared library by name and interface number and looks up its functions, turning a failed
 * load or an absent symbol into an Exception.
 */
#include "platform/os/BibliotecaTardia.h"

#include "platform/Exception.h"

namespace qelt::os {

TBibliotecaTardia::TBibliotecaTardia(const QString& nome, const char* versao)
    : biblioteca_(nome, QString::fromLatin1(versao)) {
    if (!biblioteca_.load())
        throw Exception(QString::fromUtf8("Não foi possível carregar a biblioteca %1: %2")
                            .arg(nome, biblioteca_.errorString()));
}

QFunctionPointer TBibliotecaTardia::Endereco(const char* simbolo) {
    const QFunctionPointer f = biblioteca_.resolve(simbolo);
    // Tested before Resolve casts the pointer, so its funcao keeps its old value on a throw.
    if (!f)
        throw Exception(QString::fromUtf8("A biblioteca %1 não tem a função %2.")
                            .arg(biblioteca_.fileName(), QString::fromLatin1(simbolo)));
    return f;
}

} // namespace qelt::os
