#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// An NF-e group is declared once, as a table of its elements: tag, id, kind, sizes,
// occurrence, the member of the model it reads and writes, its description and the layout
// versions it belongs to. The XML writer (EscritaCampos.h), the XML reader (LerCampos below),
// the INI exchange (CamposIniNFe.h) and the TXT layout (LayoutTXT.h) walk the same rows, so a
// new element is one row and its member.
namespace qelt::fiscal::nfe {

// Kinds whose form depends on the layout: a rate (tcDe4 with 1-7 digits from 3.10, tcDe2
// with 1-5 before) and a unit price (tcDe10 from 2.00, tcDe4 before).
inline constexpr auto tcPercentualNFe = static_cast<TpcnTipoCampo>(200);
inline constexpr auto tcUnitarioNFe = static_cast<TpcnTipoCampo>(201);

// A coded member (an enumeration of the model), carried as its layout text.
template <class G> struct TCodigoNFe {
    std::function<QString(const G&)> texto;
    // Sets the member from the text; false when the text is no code of the table.
    std::function<bool(G&, const QString&)> atribuir;
};

template <class G, class E>
TCodigoNFe<G> Codigo(E G::*membro, QString (*para)(E), E (*de)(bool&, const QString&)) {
    return {[membro, para](const G& g) { return para(g.*membro); },
            [membro, de](G& g, const QString& v) {
                bool ok = false;
                const E e = de(ok, v);
                g.*membro = ok ? e : E{};
                return ok;
            }};
}

// A code whose unknown values fail the reading (the conversion raises).
template <class G, class E>
TCodigoNFe<G> CodigoEstrito(E G::*membro, QString (*para)(E), E (*de)(const QString&)) {
    return {[membro, para](const G& g) { return para(g.*membro); },
            [membro, de](G& g, const QString& v) {
                g.*membro = de(v);
                return true;
            }};
}

template <class G>
using TMembroNFe = std::variant<QString G::*, int G::*, double G::*, QDateTime G::*, TCodigoNFe<G>>;

// Which walkers take a row: a field another row or the code writes under the same tag is
// kept out of the walk it does not belong to.
enum TUsoCampoNFe : std::uint8_t {
    ucEscrita = 1,
    ucLeitura = 2,
    ucIni = 4,
    ucXml = ucEscrita | ucLeitura,
    ucTodos = ucEscrita | ucLeitura | ucIni,
    // a row the writer's code writes with a value it computes (digits only, a key, a city
    // resolved, one of two rows): the table gives its id, sizes and description, the reader
    // and the INI its member
    ucCalculado = ucLeitura | ucIni
};

// The layout versions a row belongs to: from `desde` up to, not including, `ate`.
struct TVersoesNFe {
    double desde = 0;
    double ate = 99;
    bool Contem(double versao) const { return versao + 1e-9 >= desde && versao + 1e-9 < ate; }
};
inline constexpr TVersoesNFe Desde(double v) {
    return {v, 99};
}
inline constexpr TVersoesNFe Antes(double v) {
    return {0, v};
}

template <class G> struct TCampoNFe {
    TpcnTipoCampo tipo;
    const char* id;
    const char* tag;
    int min;
    int max;
    int oc; // 1 required, 0 optional
    TMembroNFe<G> membro;
    const char* descricao = "";
    TVersoesNFe versoes = {};
    std::uint8_t uso = ucTodos;
    const char* ini = nullptr; // the INI key when it is not the tag
    // Where sub-groups or the code's own rows split a group's rows (PartesNFe): the writer
    // walks one part at a time.
    std::uint8_t parte = 0;
    // The row begins a part by a mark of PartesNFe (not for following one the code writes).
    bool marca = false;

    QString Tag() const { return QString::fromLatin1(tag); }
    QString Id() const { return QString::fromLatin1(id); }
    QString Descricao() const { return QString::fromUtf8(descricao); }
    QString ChaveIni() const { return QString::fromLatin1(ini ? ini : tag); }
    bool Em(double versao, std::uint8_t u) const { return (uso & u) && versoes.Contem(versao); }

    // The member's value as the field writer takes it.
    QVariant Valor(const G& g) const {
        return std::visit(
            [&g](const auto& m) -> QVariant {
                using M = std::decay_t<decltype(m)>;
                if constexpr (std::is_same_v<M, TCodigoNFe<G>>)
                    return m.texto(g);
                else
                    return QVariant::fromValue(g.*m);
            },
            membro);
    }
};

template <class G> using TTabelaNFe = std::vector<TCampoNFe<G>>;

// Marks the split of a group whose rows sub-groups stand between: the rows from each tag of
// `inicios` on begin a new part, and so do the rows after one the XML has but the writer's
// walk does not take (ucCalculado: the code writes it with a value of its own). A row added
// inside a part is written with it. A tag the table does not have raises (every test of the
// group meets it).
template <class G> TTabelaNFe<G> PartesNFe(TTabelaNFe<G> t, std::initializer_list<const char*> inicios) {
    const auto marcada = [&inicios](const char* tag) {
        for (const char* x : inicios)
            if (qstrcmp(x, tag) == 0) return true;
        return false;
    };
    for (const char* tag : inicios)
        if (std::none_of(t.begin(), t.end(), [tag](const auto& c) { return qstrcmp(c.tag, tag) == 0; }))
            throw std::logic_error(std::string("marca de parte fora da tabela do grupo: ") + tag);
    std::uint8_t parte = 0;
    bool aposForaDaEscrita = false; // after a row the code writes
    const char* anterior = nullptr; // the walk's rows of one tag in several versions stay together
    for (auto& c : t) {
        if (!(c.uso & ucEscrita)) {
            aposForaDaEscrita = aposForaDaEscrita || (c.uso & ucLeitura);
            anterior = nullptr;
            c.parte = parte;
            continue;
        }
        const bool mesmaTag = anterior && qstrcmp(anterior, c.tag) == 0;
        c.marca = !mesmaTag && marcada(c.tag);
        if (!mesmaTag && (aposForaDaEscrita || c.marca)) ++parte;
        aposForaDaEscrita = false;
        anterior = c.tag;
        c.parte = parte;
    }
    return t;
}

// The part that begins at the row of that tag; raises when the tag is not where a part
// begins (a writer that names a row inside a part would leave the rows before it out).
template <class G> std::uint8_t ParteNFe(const TTabelaNFe<G>& t, QStringView tag) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (QLatin1StringView(t[i].tag) != tag || !(t[i].uso & ucEscrita)) continue;
        // the first of its part the walk takes: rows it does not take may stand before it
        std::size_t j = i;
        while (j > 0 && t[j - 1].parte == t[i].parte && !(t[j - 1].uso & ucEscrita))
            --j;
        if (j == 0 || t[j - 1].parte != t[i].parte) return t[i].parte;
        break;
    }
    throw std::logic_error("nenhuma parte do grupo começa em " + tag.toString().toStdString());
}

// The part of the rows that follow the row of that tag the code writes, up to the next mark:
// the writer names it by the code's row, so a row added there, or taken out, needs no edit to
// it. None when a marked part follows at once; raises when the table has no such row.
template <class G> std::optional<std::uint8_t> ParteAposNFe(const TTabelaNFe<G>& t, QStringView tag) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (QLatin1StringView(t[i].tag) != tag || (t[i].uso & ucEscrita)) continue;
        for (std::size_t j = i + 1; j < t.size(); ++j)
            if (t[j].uso & ucEscrita) return t[j].marca ? std::nullopt : std::optional(t[j].parte);
        return std::nullopt;
    }
    throw std::logic_error("nenhuma linha escrita pelo código no grupo: " + tag.toString().toStdString());
}

// Lists of rows or fields laid end to end, in the order given: a group made of parts.
template <class L> L JuntarListas(std::initializer_list<L> partes) {
    L r;
    for (const L& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// The row of that tag valid in the version; raises when the table has none (a misspelt tag
// in the code that asks, which every test of the group would meet).
template <class G>
const TCampoNFe<G>& CampoNFe(const TTabelaNFe<G>& tabela, QStringView tag, double versao = 4.00) {
    for (const auto& c : tabela)
        if (QLatin1StringView(c.tag) == tag && c.versoes.Contem(versao)) return c;
    throw std::logic_error("campo fora da tabela do grupo: " + tag.toString().toStdString());
}

// The typed readers of the group being read (the reader's current element).
class TLeituraCamposNFe {
public:
    virtual ~TLeituraCamposNFe() = default;
    virtual QString Str(const QString& tag) const = 0;
    virtual QString Esp(const QString& tag) const = 0;
    virtual int Int(const QString& tag) const = 0;
    virtual double Dec(const QString& tag) const = 0;
    virtual QDateTime Dat(const QString& tag) const = 0;
    virtual QDateTime DatHor(const QString& tag) const = 0;
    virtual QDateTime Hor(const QString& tag) const = 0;
};

// Reads one row into its member.
template <class G> void LerCampo(const TLeituraCamposNFe& leitura, const TCampoNFe<G>& c, G& g) {
    const QString tag = c.Tag();
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, TCodigoNFe<G>>)
                m.atribuir(g, leitura.Str(tag));
            else if constexpr (std::is_same_v<M, QString G::*>)
                g.*m = c.tipo == tcEsp ? leitura.Esp(tag) : leitura.Str(tag);
            else if constexpr (std::is_same_v<M, int G::*>)
                g.*m = leitura.Int(tag);
            else if constexpr (std::is_same_v<M, double G::*>)
                g.*m = leitura.Dec(tag);
            else
                g.*m = c.tipo == tcDatHor ? leitura.DatHor(tag)
                       : c.tipo == tcHor  ? leitura.Hor(tag)
                                          : leitura.Dat(tag);
        },
        c.membro);
}

// Reads every row the reader takes in that version (every version when 0).
template <class G>
void LerCampos(const TLeituraCamposNFe& leitura, const TTabelaNFe<G>& tabela, G& g, double versao = 0) {
    for (const auto& c : tabela)
        if ((c.uso & ucLeitura) && (versao == 0 || c.versoes.Contem(versao))) LerCampo(leitura, c, g);
}

// Whether a number the writer's walk takes in that part (every part when none) is not zero:
// these groups are written only then, and a text alone does not fill them.
template <class G>
bool AlgumValorNFe(const TTabelaNFe<G>& tabela, const G& g, std::optional<std::uint8_t> parte = {}) {
    for (const auto& c : tabela) {
        if (!(c.uso & ucEscrita) || (parte && c.parte != *parte)) continue;
        const QVariant v = c.Valor(g);
        const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
        if (numero && v.toDouble() != 0) return true;
    }
    return false;
}

template <class G> bool AlgumValorNFe(const TTabelaNFe<G>& tabela, const G& g, QStringView inicio) {
    return AlgumValorNFe(tabela, g, std::optional<std::uint8_t>(ParteNFe(tabela, inicio)));
}

} // namespace qelt::fiscal::nfe
