#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/xml/EscritaCampos.h"

// Whole groups whose every field is a row of their table, nothing computed between them.
namespace qelt::fiscal::nfe {

// True when a text row of the version holds more than blanks.
template <class G> bool TemTextoNFe(const TTabelaNFe<G>& tabela, const G& g, double versao) {
    for (const auto& c : tabela)
        if (c.Em(versao, ucEscrita) && !c.Valor(g).toString().trimmed().isEmpty()) return true;
    return false;
}

template <class G>
void EscreverGrupoNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g,
                      const QString& tag, const QString& id) {
    gerador.wGrupo(tag, id);
    EscreverCamposNFe(gerador, versao, tabela, g);
    gerador.wGrupo(u'/' + tag);
}

// A group of texts, left out when none is filled.
template <class G>
void EscreverGrupoPreenchidoNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const G& g,
                                const QString& tag, const QString& id) {
    if (TemTextoNFe(tabela, g, versao)) EscreverGrupoNFe(gerador, versao, tabela, g, tag, id);
}

// One group per entry of the list.
template <class G>
void EscreverListaNFe(TGerador& gerador, double versao, const TTabelaNFe<G>& tabela, const TColecao<G>& lista,
                      const QString& tag, const QString& id) {
    for (int i = 0; i < lista.Count(); ++i)
        EscreverGrupoNFe(gerador, versao, tabela, lista[i], tag, id);
}

} // namespace qelt::fiscal::nfe
