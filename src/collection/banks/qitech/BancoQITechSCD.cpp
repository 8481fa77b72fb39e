/*
 * Runs Bradesco's collection code under another identity, laid over it once the base constructor
 * has finished, and rewords the inherited motive texts to match.
 */
#include "collection/banks/qitech/BancoQITechSCD.h"

#include "collection/BancoFactory.h"
#include "collection/TextosDados.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoQITechSCD, cobBancoQITechSCD);

// Bradesco's folder stays the layout's: only the name and number are this folder's.
TVizeBancoQITechSCD::TVizeBancoQITechSCD(TVizeBanco* AOwner) : TVizeBancoBradesco(AOwner) {
    AplicarIdentidade(TextosDados::Linhas(u"qitech", u"Identidade"), u"Identidade");
}

QString TVizeBancoQITechSCD::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                          const QString& CodMotivo) {
    QString texto = TVizeBancoBradesco::CodMotivoRejeicaoToDescricao(TipoOcorrencia, CodMotivo);
    // The longer name goes first: replacing "Bradesco" alone would turn "Bradesco Expresso" into
    // "QI Tech Expresso".
    texto.replace(u"Bradesco Expresso"_s, u"QI Tech"_s, Qt::CaseInsensitive);
    texto.replace(u"Bradesco"_s, u"QI Tech"_s, Qt::CaseInsensitive);
    return texto;
}

} // namespace qelt::collection
