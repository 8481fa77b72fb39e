#include "collection/LayoutCNAB.h"

#include "collection/BoletoUtil.h"

#include <algorithm>

namespace qelt::collection {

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
    for (const auto& parte : paraCodigo)
        fParaCodigo.insert(fParaCodigo.end(), parte.begin(), parte.end());
    fParaCodigo.insert(fParaCodigo.end(), paraCodigoBase.begin(), paraCodigoBase.end());
    for (const auto& parte : paraTipo)
        fParaTipo.insert(fParaTipo.end(), parte.begin(), parte.end());
}

TTabelaOcorrencias TTabelaOcorrencias::DeLinhas(std::vector<TOcorrenciaCodigo> paraCodigo,
                                                std::vector<TOcorrenciaCodigo> paraTipo,
                                                std::vector<TCodigoTexto> textos, int codigoPadrao,
                                                TVizeTipoOcorrencia tipoPadrao) {
    TTabelaOcorrencias tabela({}, {}, std::move(textos), codigoPadrao, tipoPadrao);
    tabela.fParaCodigo = std::move(paraCodigo);
    tabela.fParaTipo = std::move(paraTipo);
    return tabela;
}

QString TTabelaOcorrencias::Codigo(TVizeTipoOcorrencia tipo) const {
    const auto it = std::ranges::find(fParaCodigo, tipo, &TOcorrenciaCodigo::tipo);
    return CampoZ(it != fParaCodigo.end() ? it->codigo : fCodigoPadrao, 2);
}

TVizeTipoOcorrencia TTabelaOcorrencias::Tipo(int codigo) const {
    const auto it = std::ranges::find(fParaTipo, codigo, &TOcorrenciaCodigo::codigo);
    return it != fParaTipo.end() ? it->tipo : fTipoPadrao;
}

QString TTabelaOcorrencias::TextoDoCodigo(int codigo) const {
    const auto it = std::ranges::find(fTextos, codigo, &TCodigoTexto::codigo);
    return it != fTextos.end() ? QString::fromUtf8(it->texto) : QString();
}

QString TTabelaOcorrencias::Descricao(TVizeTipoOcorrencia tipo) const {
    return TextoDoCodigo(Codigo(tipo).toInt());
}

QString TTabelaMotivos::Texto(TVizeTipoOcorrencia tipo, int codigo) const {
    for (const TGrupo& grupo : fGrupos) {
        if (std::ranges::find(grupo.tipos, tipo) == grupo.tipos.end()) continue;
        const auto it = std::ranges::find(grupo.textos, codigo, &TCodigoTexto::codigo);
        if (it != grupo.textos.end()) return QString::fromUtf8(it->texto);
    }
    return {};
}

bool TTabelaMotivos::Trata(TVizeTipoOcorrencia tipo) const {
    return std::ranges::any_of(
        fGrupos, [tipo](const TGrupo& g) { return std::ranges::find(g.tipos, tipo) != g.tipos.end(); });
}

} // namespace qelt::collection
