/*
 * Turns entry, baixa and instruction codes into their texts, each function passing its own table
 * to one shared search.
 */
#include "collection/banks/industrial/TextosAutBank.h"
#include "collection/TextosDados.h"

namespace qelt::collection::TextosAutBank {

namespace {

struct TTextoAutBank {
    const char* codigo;
    const char* texto;
};

// The match is exact, so "3" does not find "03", and the first of two equal codes wins. An unknown
// code gives an empty string.
QString BuscarAutBank(const std::vector<TTextoAutBank>& tabela, const QString& codigo) {
    for (const TTextoAutBank& t : tabela)
        if (codigo == QLatin1StringView(t.codigo)) return QString::fromUtf8(t.texto);
    return {};
}

} // namespace

QString Entrada(const QString& codigo) {
    return BuscarAutBank(TextosDados::Tabela<TTextoAutBank>(u"industrial", u"kEntradasAutBank"), codigo);
}
QString Baixa(const QString& codigo) {
    return BuscarAutBank(TextosDados::Tabela<TTextoAutBank>(u"industrial", u"kBaixasAutBank"), codigo);
}
QString Instrucao(const QString& codigo) {
    return BuscarAutBank(TextosDados::Tabela<TTextoAutBank>(u"industrial", u"kInstrucoesAutBank"), codigo);
}

} // namespace qelt::collection::TextosAutBank
