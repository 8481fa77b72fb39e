#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/nfe/campos/CampoNFe.h"

// The field writer's walk of a group's table (CampoNFe.h).
namespace qelt::fiscal::nfe {

// The kind and the largest size a row is written with in that layout version.
inline TpcnTipoCampo TipoNaVersao(TpcnTipoCampo tipo, double versao, int& max) {
    if (tipo == tcPercentualNFe) {
        const bool de4 = versao >= 3.10 - 1e-9;
        max = de4 ? 7 : 5;
        return de4 ? tcDe4 : tcDe2;
    }
    if (tipo == tcUnitarioNFe) return versao >= 2.00 - 1e-9 ? tcDe10 : tcDe4;
    return tipo;
}

// One row with the value the code computed for it (a check digit, digits only, a text the
// layout fixes).
template <class G>
void EscreverCampoNFe(TGerador& gerador, double versao, const TCampoNFe<G>& c, const QVariant& valor,
                      bool parse = true) {
    int max = c.max;
    const TpcnTipoCampo tipo = TipoNaVersao(c.tipo, versao, max);
    gerador.wCampo(tipo, c.Id(), c.Tag(), c.min, max, c.oc, valor, c.Descricao(), parse);
}

template <class G>
void EscreverCampoNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, QStringView tag,
                      const QVariant& valor, bool parse = true) {
    EscreverCampoNFe(gerador, versao, CampoNFe(tabela, tag, versao), valor, parse);
}

// Every row of the table the writer takes in the version, in table order: a group with
// nothing of the code's between its rows.
template <class G>
void EscreverCamposNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g) {
    for (const auto& c : tabela)
        if (c.Em(versao, ucEscrita)) EscreverCampoNFe(gerador, versao, c, c.Valor(g));
}

// Every row of that part (PartesNFe) the writer takes in the version.
template <class G>
void EscreverParteNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g,
                      std::uint8_t parte) {
    for (const auto& c : tabela)
        if (c.parte == parte && c.Em(versao, ucEscrita)) EscreverCampoNFe(gerador, versao, c, c.Valor(g));
}

// The part that begins at the row of that tag.
template <class G>
void EscreverParteNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g,
                      QStringView inicio) {
    EscreverParteNFe(gerador, versao, tabela, g, ParteNFe(tabela, inicio));
}

// The part after the row of that tag the code writes (ParteAposNFe), when there is one.
template <class G>
void EscreverAposNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g,
                     QStringView codigo) {
    if (const auto parte = ParteAposNFe(tabela, codigo)) EscreverParteNFe(gerador, versao, tabela, g, *parte);
}

} // namespace qelt::fiscal::nfe
