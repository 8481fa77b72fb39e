/*
 * Finds the text of a return motive by occurrence type and code in a table loaded from the hsbc
 * data, with a generic text for pairs not found.
 */
#include "collection/banks/hsbc/MotivosHSBC.h"
#include "collection/TextosDados.h"

#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection::motivos_hsbc {

namespace {

const TTabelaMotivos& TabelaMotivosHSBC() {
    // Built on the first call and shared by all later ones.
    static const TTabelaMotivos tabela(TextosDados::GruposMotivos(u"hsbc", u"TabelaMotivosHSBC"));
    return tabela;
}

} // namespace

QString Descricao(TVizeTipoOcorrencia tipo, int motivo) {
    const QString texto = TabelaMotivosHSBC().Texto(tipo, motivo);
    if (!texto.isEmpty()) return texto;
    return PadLeft(QString::number(motivo), 2, u'0').left(2) + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection::motivos_hsbc
