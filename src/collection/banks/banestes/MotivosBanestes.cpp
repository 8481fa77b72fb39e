// Banestes motive texts by occurrence.
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/banestes/BancoBanestes.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Maps each group of occurrences to its list of motive texts and answers the lookup by occurrence
// and motive number. The table is built once, on the first call, and shared afterwards.
// Occurrences that stand in one row share one list, so a text changed there changes for the whole
// row.
const TTabelaMotivos& MotivosBanestes() {
    static const TTabelaMotivos tabela({
        {{toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoInstrucaoRejeitada,
          toRetornoAlteracaoDadosRejeitados},
         TextosDados::Textos(u"febraban", u"BanestesRejeicoes")},
        {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoBaixado},
         TextosDados::Textos(u"banestes", u"MotivosBanestes.Liquidado")},
        {{toRetornoDebitoTarifas, toRetornoTarifaOcorrencias},
         TextosDados::Textos(u"febraban", u"BanestesTarifas")},
        {{toRetornoOutrasOcorrencias},
         TextosDados::Textos(u"banestes", u"MotivosBanestes.OutrasOcorrencias")},
    });
    return tabela;
}

} // namespace

QString TVizeBancoBanestes::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const TTabelaMotivos& motivos = MotivosBanestes();
    // Without a row for the occurrence the answer is empty, and no fallback is made up for it.
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    // The file-level rejections have no fallback text.
    if (!texto.isEmpty() || TipoOcorrencia == toRetornoOutrasOcorrencias) return texto;
    // An unlisted motive 7 reads "07 - Outros Motivos", which keeps the bank's number visible.
    return PadLeft(QString::number(CodMotivo), 2, u'0') + u" - Outros Motivos"_s;
}

} // namespace qelt::collection
