#include "collection/banks/industrial/TextosAutBank.h"
#include "collection/TextosDados.h"

namespace qelt::collection::TextosAutBank {

namespace {

struct TTextoAutBank {
    const char* codigo;
    const char* texto;
};

const std::vector<TTextoAutBank>& kEntradasAutBank() {
    static const std::vector<TTextoAutBank> linhas =
        TextosDados::Como<TTextoAutBank>(u"industrial", u"kEntradasAutBank");
    return linhas;
}

const std::vector<TTextoAutBank>& kBaixasAutBank() {
    static const std::vector<TTextoAutBank> linhas =
        TextosDados::Como<TTextoAutBank>(u"industrial", u"kBaixasAutBank");
    return linhas;
}

const std::vector<TTextoAutBank>& kInstrucoesAutBank() {
    static const std::vector<TTextoAutBank> linhas =
        TextosDados::Como<TTextoAutBank>(u"industrial", u"kInstrucoesAutBank");
    return linhas;
}

QString BuscarAutBank(const std::vector<TTextoAutBank>& tabela, const QString& codigo) {
    for (const TTextoAutBank& t : tabela)
        if (codigo == QLatin1StringView(t.codigo)) return QString::fromUtf8(t.texto);
    return {};
}

} // namespace

QString Entrada(const QString& codigo) {
    return BuscarAutBank(kEntradasAutBank(), codigo);
}
QString Baixa(const QString& codigo) {
    return BuscarAutBank(kBaixasAutBank(), codigo);
}
QString Instrucao(const QString& codigo) {
    return BuscarAutBank(kInstrucoesAutBank(), codigo);
}

} // namespace qelt::collection::TextosAutBank
