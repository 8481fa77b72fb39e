// Sofisa's motive texts. The rejected-entry group lists what the bank publishes; a code
// the bank words in another group keeps that wording.
#include "collection/banks/sofisa/MotivosSofisa.h"
#include "collection/TextosDados.h"

#include <QStringList>

namespace qelt::collection::MotivosSofisa {

namespace {

// One row of a motive table; the code is read as Latin-1 and the text as UTF-8, so accents belong
// only in the text.
struct TMotivoSofisa {
    const char* codigo;
    const char* texto;
};

// clang-format off
// clang-format on

QString Procurar(const std::vector<TMotivoSofisa>& tabela, const QString& codigo) {
    // The match is exact, so 5 does not find 05, and the first row wins if a code is repeated.
    for (const TMotivoSofisa& m : tabela)
        if (codigo == QLatin1StringView(m.codigo)) return QString::fromUtf8(m.texto);
    // An unknown code gives an empty string, not an error.
    return {};
}

QStringList Listar(const std::vector<TMotivoSofisa>& tabela) {
    QStringList codigos;
    // Keeps the table's order, and a repeated code would appear twice.
    for (const TMotivoSofisa& m : tabela)
        codigos << QString::fromLatin1(m.codigo);
    return codigos;
}

} // namespace

QString Texto(TGrupoSofisa grupo, const QString& codigo) {
    switch (grupo) {
    case gsEntradaRejeitada:
        return Procurar(TextosDados::Tabela<TMotivoSofisa>(u"sofisa", u"kEntradaRejeitadaSofisa"), codigo);
    case gsBaixaRejeitada:
        return Procurar(TextosDados::Tabela<TMotivoSofisa>(u"sofisa", u"kBaixaRejeitadaSofisa"), codigo);
    // Rejected instructions, and any group value without its own case, end up here.
    default:
        return Procurar(TextosDados::Tabela<TMotivoSofisa>(u"sofisa", u"kInstrucaoRejeitadaSofisa"), codigo);
    }
}

QStringList Codigos(TGrupoSofisa grupo) {
    // The same choice of tables as in Texto; the two must change together, or a listed code could
    // find no text.
    switch (grupo) {
    case gsEntradaRejeitada:
        return Listar(TextosDados::Tabela<TMotivoSofisa>(u"sofisa", u"kEntradaRejeitadaSofisa"));
    case gsBaixaRejeitada:
        return Listar(TextosDados::Tabela<TMotivoSofisa>(u"sofisa", u"kBaixaRejeitadaSofisa"));
    default:
        return Listar(TextosDados::Tabela<TMotivoSofisa>(u"sofisa", u"kInstrucaoRejeitadaSofisa"));
    }
}

} // namespace qelt::collection::MotivosSofisa
