/*
 * Keeps one shared library open at a time and looks up its functions by name; pointers from Funcao
 * must not be used after Liberar.
 */
#include "BibliotecaDinamica.h"

#include <QFile>
#include <dlfcn.h>

namespace qelt::platform::devices {

bool BibliotecaDinamica::Carregar(const QString& nome) {
    if (handle_ && nome == nome_) return true;
    // The previous library is released before dlopen, so a failed load leaves none open.
    Liberar();
    const QByteArray caminho = QFile::encodeName(nome);
    handle_ = dlopen(caminho.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* e = dlerror();
        erro_ = e ? QString::fromLocal8Bit(e) : QString();
        return false;
    }
    nome_ = nome;
    erro_.clear();
    return true;
}

void BibliotecaDinamica::Liberar() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    nome_.clear();
}

void* BibliotecaDinamica::Funcao(const char* nome) const {
    if (!handle_) return nullptr;
    return dlsym(handle_, nome);
}

} // namespace qelt::platform::devices
