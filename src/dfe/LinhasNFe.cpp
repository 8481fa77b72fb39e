#include "dfe/LinhasNFe.h"

#include "platform/data/Query.h"

namespace qelt::dfe {

void GravaChaveXMLNFe(data::TConnection& banco, int codigo, const QString& chave, const QString& xml) {
    data::ExecStatement(banco, "UPDATE NFE_MASTER SET CHAVE = :K, XML = :X WHERE CODIGO = :C",
                        {{"K", chave}, {"X", xml}, {"C", codigo}});
}

void GravaEnvioWhatsNFe(data::TConnection& banco, int codigo, const QString& pdf, const QString& numero,
                        const QString& xml) {
    data::ExecStatement(banco,
                        QStringLiteral("UPDATE NFE_MASTER SET ENVIO_WHATS_STATUS = 1, PATH_PDF_WHATS = :PDF, "
                                       "NUMERO_WHATSAPP = :FONE, PATH_XML_WHATS = :XML WHERE CODIGO = :C"),
                        {{QStringLiteral("PDF"), pdf},
                         {QStringLiteral("FONE"), numero},
                         {QStringLiteral("XML"), xml},
                         {QStringLiteral("C"), codigo}});
}

void GravaCombustivelItemNFe(data::TConnection& banco, int item, const QString& codigoANP, const QString& descricao,
                             const QString& uf) {
    data::ExecStatement(banco,
                        "UPDATE NFE_DETALHE SET COD_PROD_ANP_COMB = :C, DESC_ANP_COMB = :D, UF_CON_COMB = :U "
                        "WHERE CODIGO = :I",
                        {{"C", codigoANP}, {"D", descricao}, {"U", uf}, {"I", item}});
}

} // namespace qelt::dfe
