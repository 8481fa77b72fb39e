/*
 * Keeps motive texts in groups, each pairing a set of occurrence types with its codes and texts,
 * and looks them up by type and code. Folder tables are parsed on first request and kept in one
 * map behind a mutex; callers get a const reference, so a layout that needs other texts edits a
 * copy. The row-driven edits go through Grupo, which first gives a type sharing its group a group
 * of its own, so the other types keep their texts. Lookups and Grupo both stop at the first group
 * listing the type.
 */
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include "collection/BoletoTipos.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace qelt::collection {

namespace {

// The number a code stands for, or -1 when it is not a number.
int NumeroDoCodigo(const QString& codigo) {
    const QString t = codigo.trimmed();
    // A blank code counts as no number, so it matches only another blank one.
    if (t.isEmpty()) return -1;
    for (const QChar c : t)
        if (!c.isDigit()) return -1;
    return int(StrToInt64Def(t, -1));
}

bool MesmoCodigo(const QString& a, const QString& b) {
    const int na = NumeroDoCodigo(a), nb = NumeroDoCodigo(b);
    // One number is enough to decide here: "07" and "7" are both 7, while "A1" gives -1 and cannot
    // equal 1. Only two non-numbers reach the text comparison, which is case-sensitive.
    if (na >= 0 || nb >= 0) return na == nb;
    return a.trimmed() == b.trimmed();
}

// The rows of a motive table, "<type> <code> <text>"; raises on a row of another form.
const std::vector<std::vector<const char*>>& LinhasMotivos(QStringView pasta, QStringView tabela) {
    const std::vector<std::vector<const char*>>& linhas = TextosDados::Linhas(pasta, tabela);
    // Callers read l[0] to l[2] without looking at the size, so the whole table is checked before
    // any row is used.
    for (const std::vector<const char*>& l : linhas)
        if (l.size() != 3)
            throw EVizeBoleto(
                QStringLiteral("Tabela \"%1\" do banco \"%2\" não é de motivos").arg(tabela, pasta));
    return linhas;
}

} // namespace

const TTabelaMotivosTexto& TTabelaMotivosTexto::Dados(QStringView pasta, QStringView tabela) {
    static std::mutex guarda;
    static std::map<QString, TTabelaMotivosTexto> lidas;
    const QString chave = pasta.toString() + u'/' + tabela.toString();
    // Held through search, parsing and insertion, so two threads asking for the same new table
    // cannot both fill the map. If the parsing raises, nothing is stored and the next call tries
    // again.
    const std::lock_guard trava(guarda);
    auto it = lidas.find(chave);
    if (it != lidas.end()) return it->second;
    std::vector<TGrupo> grupos;
    const char* anteriores = nullptr;
    for (const std::vector<const char*>& l : LinhasMotivos(pasta, tabela)) {
        // Only the previous row's types are compared, as text. The same types coming back after
        // another group would open a second group that Buscar never reaches.
        if (!anteriores || qstrcmp(anteriores, l[0]) != 0) {
            TGrupo& grupo = grupos.emplace_back();
            for (const QByteArray& tipo : QByteArray(l[0]).split(','))
                grupo.tipos.push_back(TextosDados::TColuna(tipo.constData()));
            anteriores = l[0];
        }
        grupos.back().motivos.push_back({QString::fromUtf8(l[1]), QString::fromUtf8(l[2])});
    }
    // Map nodes stay in place when others are inserted, so references already handed out remain
    // valid.
    return lidas.emplace(chave, TTabelaMotivosTexto(std::move(grupos))).first->second;
}

bool TTabelaMotivosTexto::Trata(TVizeTipoOcorrencia tipo) const {
    return std::ranges::any_of(
        fGrupos, [tipo](const TGrupo& g) { return std::ranges::find(g.tipos, tipo) != g.tipos.end(); });
}

bool TTabelaMotivosTexto::Buscar(TVizeTipoOcorrencia tipo, const QString& codigo, QString& texto) const {
    for (const TGrupo& g : fGrupos) {
        if (std::ranges::find(g.tipos, tipo) == g.tipos.end()) continue;
        for (const TMotivoTexto& m : g.motivos)
            if (MesmoCodigo(m.codigo, codigo)) {
                texto = m.texto;
                return true;
            }
        // The type's first group settles the search; later groups are not tried.
        return false;
    }
    return false;
}

QString TTabelaMotivosTexto::TextoOuOutros(TVizeTipoOcorrencia tipo, int codigo) const {
    QString texto;
    const QString numero = QString::number(codigo);
    return Buscar(tipo, numero, texto) ? texto
                                       : PadLeft(numero, 2, u'0') + QStringLiteral(" - Outros Motivos");
}

TTabelaMotivosTexto::TGrupo& TTabelaMotivosTexto::Grupo(TVizeTipoOcorrencia tipo) {
    for (TGrupo& g : fGrupos) {
        auto it = std::ranges::find(g.tipos, tipo);
        if (it == g.tipos.end()) continue;
        if (g.tipos.size() == 1) return g;
        // A type shared with others gets its own copy before it changes.
        g.tipos.erase(it);
        // The motives are copied before push_back, which may reallocate fGrupos and invalidate g
        // and any reference an earlier call returned.
        TGrupo copia{{tipo}, g.motivos};
        fGrupos.push_back(std::move(copia));
        return fGrupos.back();
    }
    fGrupos.push_back({{tipo}, {}});
    return fGrupos.back();
}

void TTabelaMotivosTexto::DefinirDados(QStringView pasta, QStringView tabela) {
    for (const std::vector<const char*>& l : LinhasMotivos(pasta, tabela)) {
        // The first column is read as one type here, not as the comma-separated list that Dados
        // accepts.
        TGrupo& g = Grupo(TextosDados::TColuna(l[0]));
        const QString codigo = QString::fromUtf8(l[1]), texto = QString::fromUtf8(l[2]);
        const auto m = std::ranges::find_if(
            g.motivos, [&](const TMotivoTexto& m) { return MesmoCodigo(m.codigo, codigo); });
        if (m != g.motivos.end())
            m->texto = texto;
        else
            g.motivos.push_back({codigo, texto});
    }
}

void TTabelaMotivosTexto::ManterDados(QStringView pasta, QStringView tabela) {
    // Read without LinhasMotivos, which would refuse these two-column rows.
    for (const std::vector<const char*>& l : TextosDados::Linhas(pasta, tabela)) {
        const TVizeTipoOcorrencia tipo = TextosDados::TColuna(l[0]);
        if (qstrcmp(l[1], "-") == 0) {
            RemoverGrupo(tipo);
            continue;
        }
        const QList<QByteArray> codigos = QByteArray(l[1]).split(',');
        // Rows for one type apply in turn, so "1,2" followed by "2,3" leaves only 2. A type
        // without a group gains an empty one, for which Trata is true and Buscar false.
        std::erase_if(Grupo(tipo).motivos, [&codigos](const TMotivoTexto& m) {
            return std::ranges::none_of(
                codigos, [&m](const QByteArray& c) { return MesmoCodigo(m.codigo, QString::fromLatin1(c)); });
        });
    }
}

void TTabelaMotivosTexto::RemoverGrupo(TVizeTipoOcorrencia tipo) {
    // A shared group loses just this type and stays for the others; it goes only once no type is
    // left.
    for (TGrupo& g : fGrupos)
        std::erase(g.tipos, tipo);
    std::erase_if(fGrupos, [](const TGrupo& g) { return g.tipos.empty(); });
}

} // namespace qelt::collection
