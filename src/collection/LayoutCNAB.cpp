/*
 * Turns a layout's code rows into lookups: occurrence type to code, code to type, code to text,
 * and motive texts by type and code. The searches run from the front and stop at the first match,
 * so the order of the rows decides between duplicates. Texts and two-digit codes are prepared when
 * a table is built and kept in vectors that run parallel to the rows, the index found in one being
 * used in the other; rows must not change without their parallel vector.
 */
#include "collection/LayoutCNAB.h"

#include "collection/BoletoUtil.h"

#include <algorithm>

namespace qelt::collection {

// Matches single variants alone: a combination such as vcTodas (15) falls to the default and is
// named just "CNAB".
QString NomeVarianteCNAB(TVarianteCNAB variante) {
    switch (variante) {
    case vcRemessa240:
        return QStringLiteral("remessa CNAB 240");
    case vcRetorno240:
        return QStringLiteral("retorno CNAB 240");
    case vcRemessa400:
        return QStringLiteral("remessa CNAB 400");
    case vcRetorno400:
        return QStringLiteral("retorno CNAB 400");
    default:
        return QStringLiteral("CNAB");
    }
}

TTabelaOcorrencias::TTabelaOcorrencias(
    std::initializer_list<std::initializer_list<TOcorrenciaCodigo>> paraCodigo,
    std::initializer_list<std::initializer_list<TOcorrenciaCodigo>> paraTipo,
    std::vector<TCodigoTexto> textos, int codigoPadrao, TVizeTipoOcorrencia tipoPadrao,
    const std::vector<TOcorrenciaCodigo>& paraCodigoBase)
    : fTextos(std::move(textos)), fCodigoPadrao(codigoPadrao), fTipoPadrao(tipoPadrao) {
    // The parts are joined in the order given, which is their precedence in the searches.
    for (const auto& parte : paraCodigo)
        fParaCodigo.insert(fParaCodigo.end(), parte.begin(), parte.end());
    fParaCodigo.insert(fParaCodigo.end(), paraCodigoBase.begin(), paraCodigoBase.end());
    for (const auto& parte : paraTipo)
        fParaTipo.insert(fParaTipo.end(), parte.begin(), parte.end());
    // Comes last, as it reads the whole of fParaCodigo, the base rows included.
    PrepararCodigos();
}

// Rebuilds fCodigos from nothing, one string for each row and at the same index; it must run after
// any change to fParaCodigo.
void TTabelaOcorrencias::PrepararCodigos() {
    fCodigos.clear();
    for (const TOcorrenciaCodigo& c : fParaCodigo)
        fCodigos.push_back(CampoZ(c.codigo, 2));
}

TTabelaOcorrencias TTabelaOcorrencias::DeLinhas(std::vector<TOcorrenciaCodigo> paraCodigo,
                                                std::vector<TOcorrenciaCodigo> paraTipo,
                                                std::vector<TCodigoTexto> textos, int codigoPadrao,
                                                TVizeTipoOcorrencia tipoPadrao,
                                                std::optional<std::vector<int>> conhecidos) {
    // Built without rows and filled afterwards, so the codes the constructor prepared are none and
    // PrepararCodigos has to run again below.
    TTabelaOcorrencias tabela({}, {}, std::move(textos), codigoPadrao, tipoPadrao);
    tabela.fParaCodigo = std::move(paraCodigo);
    tabela.fParaTipo = std::move(paraTipo);
    tabela.fConhecidos = std::move(conhecidos);
    tabela.PrepararCodigos();
    return tabela;
}

// The position of the row found picks the ready string in fCodigos; the default code alone is
// formatted at the call.
QString TTabelaOcorrencias::Codigo(TVizeTipoOcorrencia tipo) const {
    const auto it = std::ranges::find(fParaCodigo, tipo, &TOcorrenciaCodigo::tipo);
    return it != fParaCodigo.end() ? fCodigos[size_t(it - fParaCodigo.begin())] : CampoZ(fCodigoPadrao, 2);
}

TVizeTipoOcorrencia TTabelaOcorrencias::Tipo(int codigo) const {
    const auto it = std::ranges::find(fParaTipo, codigo, &TOcorrenciaCodigo::codigo);
    return it != fParaTipo.end() ? it->tipo : fTipoPadrao;
}

// A list of known codes replaces the rows altogether, even when it is empty: a code in fParaTipo
// but not in that list is then unknown, though Tipo still translates it.
bool TTabelaOcorrencias::ConheceCodigo(int codigo) const {
    if (fConhecidos) return std::ranges::find(*fConhecidos, codigo) != fConhecidos->end();
    return std::ranges::find(fParaTipo, codigo, &TOcorrenciaCodigo::codigo) != fParaTipo.end();
}

// Separates a type with a row of its own from one to which Codigo gives the default code.
bool TTabelaOcorrencias::ListaTipo(TVizeTipoOcorrencia tipo) const {
    return std::ranges::find(fParaCodigo, tipo, &TOcorrenciaCodigo::tipo) != fParaCodigo.end();
}

QString TTabelaOcorrencias::TextoDoCodigo(int codigo) const {
    return fTextos.Texto(codigo);
}

// Goes through the code, so a type without a row gets the default code's text, if there is one.
QString TTabelaOcorrencias::Descricao(TVizeTipoOcorrencia tipo) const {
    return TextoDoCodigo(Codigo(tipo).toInt());
}

TTextosCodigos::TTextosCodigos(std::vector<TCodigoTexto> linhas) : fLinhas(std::move(linhas)) {
    fTextos.reserve(fLinhas.size());
    for (const TCodigoTexto& l : fLinhas)
        fTextos.push_back(QString::fromUtf8(l.texto));
}

bool TTextosCodigos::Tem(int codigo) const {
    return std::ranges::find(fLinhas, codigo, &TCodigoTexto::codigo) != fLinhas.end();
}

QString TTextosCodigos::Texto(int codigo) const {
    const auto it = std::ranges::find(fLinhas, codigo, &TCodigoTexto::codigo);
    return it != fLinhas.end() ? fTextos[size_t(it - fLinhas.begin())] : QString();
}

// Texts are kept at their group's index, which Texto relies on.
TTabelaMotivos::TTabelaMotivos(std::vector<TGrupo> grupos) : fGrupos(std::move(grupos)) {
    for (const TGrupo& grupo : fGrupos)
        fTextos.emplace_back(grupo.textos);
}

// A group that lists the type but lacks the code does not end the search: a later group with the
// same type may still have it. Tem is asked first, so a row whose text is empty does end it.
QString TTabelaMotivos::Texto(TVizeTipoOcorrencia tipo, int codigo) const {
    for (size_t i = 0; i < fGrupos.size(); ++i) {
        if (std::ranges::find(fGrupos[i].tipos, tipo) == fGrupos[i].tipos.end()) continue;
        if (fTextos[i].Tem(codigo)) return fTextos[i].Texto(codigo);
    }
    return {};
}

// Looks at the types alone; Texto may still come back empty for a given code.
bool TTabelaMotivos::Trata(TVizeTipoOcorrencia tipo) const {
    return std::ranges::any_of(
        fGrupos, [tipo](const TGrupo& g) { return std::ranges::find(g.tipos, tipo) != g.tipos.end(); });
}

} // namespace qelt::collection
