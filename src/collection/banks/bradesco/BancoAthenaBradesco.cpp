/*
 * Takes the detail built by Bradesco's code, changes it and appends it alone, without the message
 * and guarantor records.
 */
#include "collection/banks/bradesco/BancoAthenaBradesco.h"
#include "collection/DescricoesDados.h"

#include "collection/BancoFactory.h"

namespace qelt::collection {

QELT_REGISTRAR_BANCO(TVizeBancoAthenaBradesco, cobBancoAthenaBradesco);

void TVizeBancoAthenaBradesco::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    QString detalhe = MontarDetalheTransacao400(ATitulo, aRemessa);
    // Index 20 is position 21; seventeen characters give way to seventeen zeros, so later fields
    // keep their places.
    detalhe.replace(20, 17, QString(17, u'0'));
    aRemessa.append(detalhe);
}

QList<const TDescricaoRegistro*> TVizeBancoAthenaBradesco::DescricoesRegistros() const {
    return TVizeBancoClass::DescricoesRegistros()
           << &DescricoesDados::Registro(u"bradesco", u"HeaderAthena400");
}

} // namespace qelt::collection
