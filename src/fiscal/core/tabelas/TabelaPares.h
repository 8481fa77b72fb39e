#pragma once
#include <QString>
#include <span>

namespace qelt::fiscal {

// One pair of a code table: the code text of a layout and the value it stands for.
// Texts are UTF-8 literals; a table may repeat a value or a text, and may hold a raw
// byte that is no named value of the enumeration.
template <typename T> struct TParCodigo {
    const char* texto;
    T valor;
};

// Text to value: the whole table is walked and the last matching pair wins; the match
// ignores letter case and trims nothing. No match gives the first pair's value (the
// table's default) with ok false.
template <typename T> T TabelaStrToEnum(bool& ok, const QString& s, std::span<const TParCodigo<T>> tabela) {
    const TParCodigo<T>* achado = nullptr;
    for (const auto& par : tabela) {
        if (QString::compare(QString::fromUtf8(par.texto), s, Qt::CaseInsensitive) == 0) achado = &par;
    }
    ok = achado != nullptr;
    if (achado) return achado->valor;
    return tabela.empty() ? T{} : tabela.front().valor;
}

// Value to text: the last pair holding the value wins; a value outside the table gives
// the empty text.
template <typename T> QString TabelaEnumToStr(T valor, std::span<const TParCodigo<T>> tabela) {
    const char* texto = nullptr;
    for (const auto& par : tabela) {
        if (par.valor == valor) texto = par.texto;
    }
    return texto ? QString::fromUtf8(texto) : QString();
}

template <typename T, std::size_t N>
T TabelaStrToEnum(bool& ok, const QString& s, const TParCodigo<T> (&tabela)[N]) {
    return TabelaStrToEnum<T>(ok, s, std::span<const TParCodigo<T>>(tabela));
}

template <typename T, std::size_t N> QString TabelaEnumToStr(T valor, const TParCodigo<T> (&tabela)[N]) {
    return TabelaEnumToStr<T>(valor, std::span<const TParCodigo<T>>(tabela));
}

} // namespace qelt::fiscal
