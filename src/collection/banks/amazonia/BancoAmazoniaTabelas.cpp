// Banco da Amazônia code tables: occurrence codes of each layout both ways with their
// descriptions, and the motive texts.
#include "collection/TextosDados.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Boleto.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TTabelaOcorrencias& OcorrenciasAmazonia400() {
    return TextosDados::Ocorrencias(u"febraban", u"CodigosBancoBrasil400", u"amazonia:Ocorrencias400");
}

const TTabelaOcorrencias& OcorrenciasAmazonia240() {
    return TextosDados::Ocorrencias(u"febraban", u"CodigosBancoBrasil240", u"amazonia:Ocorrencias240");
}

const TTabelaOcorrencias& OcorrenciasAmazonia(const TVizeBoleto& boleto) {
    return boleto.LayoutRemessa == c240 ? OcorrenciasAmazonia240() : OcorrenciasAmazonia400();
}

} // namespace

const TTabelaOcorrencias* TVizeBancoAmazonia::TabelaOcorrencias() const {
    return &OcorrenciasAmazonia(VIZeBoleto());
}

QString TVizeBancoAmazonia::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return TextosDados::Motivos(u"amazonia",
                                VIZeBoleto().LayoutRemessa == c240 ? u"Motivos240" : u"Motivos400")
        .Texto(TipoOcorrencia, CodMotivo);
}

} // namespace qelt::collection
