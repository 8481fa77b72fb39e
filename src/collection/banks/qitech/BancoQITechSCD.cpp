#include "collection/banks/qitech/BancoQITechSCD.h"

#include "collection/BancoFactory.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoQITechSCD, cobBancoQITechSCD);

TVizeBancoQITechSCD::TVizeBancoQITechSCD(TVizeBanco* AOwner) : TVizeBancoBradesco(AOwner) {
    fpNome = u"QI SCD"_s;
    fpNumero = 329;
}

QString TVizeBancoQITechSCD::GetLocalPagamento() {
    return u"Pagável preferencialmente na QI SCD"_s;
}

QString TVizeBancoQITechSCD::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                          const QString& CodMotivo) {
    QString texto = TVizeBancoBradesco::CodMotivoRejeicaoToDescricao(TipoOcorrencia, CodMotivo);
    texto.replace(u"Bradesco Expresso"_s, u"QI Tech"_s, Qt::CaseInsensitive);
    texto.replace(u"Bradesco"_s, u"QI Tech"_s, Qt::CaseInsensitive);
    return texto;
}

} // namespace qelt::collection
