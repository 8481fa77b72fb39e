/*
 * Gives fixed names to records of the "febraban" folder; each call looks its record up anew, so
 * after that folder's text is swapped the next call returns the new record.
 */
#include "collection/DescricoesBase.h"

#include "collection/DescricoesDados.h"

namespace qelt::collection::DescricoesBase {

namespace {

const TDescricaoRegistro& Febraban(QStringView chave) {
    return DescricoesDados::Registro(u"febraban", chave);
}

} // namespace

const TDescricaoRegistro& Header400() {
    return Febraban(u"Header400");
}
const TDescricaoRegistro& Trailer400() {
    return Febraban(u"Trailer400");
}
const TDescricaoRegistro& Mensagens400() {
    return Febraban(u"Mensagens400");
}
const TDescricaoRegistro& HeaderArquivo240() {
    return Febraban(u"HeaderArquivo240");
}
const TDescricaoRegistro& HeaderLote240() {
    return Febraban(u"HeaderLote240");
}
const TDescricaoRegistro& TrailerLote240() {
    return Febraban(u"TrailerLote240");
}
const TDescricaoRegistro& TrailerArquivo240() {
    return Febraban(u"TrailerArquivo240");
}

// Members and order come from the folder's "lista" line of this key, not from the accessors above.
QList<const TDescricaoRegistro*> Todas() {
    return DescricoesDados::Lista(u"febraban", u"Todas");
}

} // namespace qelt::collection::DescricoesBase
