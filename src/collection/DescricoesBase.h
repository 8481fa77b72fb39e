#pragma once
#include "collection/RegistroCNAB.h"

// The records of the generic CNAB writers of the layout base.
namespace qelt::collection::DescricoesBase {

const TDescricaoRegistro& Header400();
const TDescricaoRegistro& Trailer400();
const TDescricaoRegistro& Mensagens400();
const TDescricaoRegistro& HeaderArquivo240();
const TDescricaoRegistro& HeaderLote240();
const TDescricaoRegistro& TrailerLote240();
const TDescricaoRegistro& TrailerArquivo240();
QList<const TDescricaoRegistro*> Todas();

// The first 17 characters of a detail segment of lot 0001 (bank, lot, record 3, sequence,
// segment, a blank, movement code) followed by the rest of the segment: the bank's number a
// value, or with SegmentoDoBanco240 a constant of the description.
std::vector<TCampoCNAB> Segmento240(const char* segmento, std::initializer_list<TCampoCNAB> resto = {});
std::vector<TCampoCNAB> SegmentoDoBanco240(const char* banco, const char* segmento,
                                           std::initializer_list<TCampoCNAB> resto = {});
// The fields of a followed by those of b.
std::vector<TCampoCNAB> Junto(std::vector<TCampoCNAB> a, std::initializer_list<TCampoCNAB> b);

} // namespace qelt::collection::DescricoesBase
