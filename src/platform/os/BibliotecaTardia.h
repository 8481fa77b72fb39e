#pragma once
// A shared library opened on its first use instead of at the program's start, so a start that
// never sends mail or protects a PDF does not load it and the libraries it brings along.
#include <QLibrary>
#include <QString>

namespace qelt::os {

class TBibliotecaTardia {
public:
    // `nome` as the linker knows it ("curl"), `versao` its interface number (the "4" of
    // libcurl.so.4, the "2.11" of libzint.so.2.11).
    TBibliotecaTardia(const QString& nome, const char* versao);

    // The function `simbolo`; throws Exception when the library or the function is missing.
    template <typename F> void Resolve(F& funcao, const char* simbolo) {
        funcao = reinterpret_cast<F>(Endereco(simbolo));
    }

private:
    QFunctionPointer Endereco(const char* simbolo);
    QLibrary biblioteca_;
};

} // namespace qelt::os
