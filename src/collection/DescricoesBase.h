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
// The FEBRABAN CNAB 240 records as most banks write them: a bank states only its differences,
// each field it gives taking the place of the standard fields it overlaps.
enum class TRegistroFebraban { HeaderArquivo, HeaderLote, TrailerLote, TrailerArquivo };
std::vector<TCampoCNAB> RegistroFebraban240(TRegistroFebraban registro,
                                            std::initializer_list<TCampoCNAB> diferencas = {});
// A detail segment (P, Q, R or S) likewise, after its start (see SegmentoDoBanco240).
std::vector<TCampoCNAB> SegmentoFebraban240(const char* segmento,
                                            std::initializer_list<TCampoCNAB> diferencas = {},
                                            const char* banco = nullptr);
// The fields of padrao with those of diferencas in place of the ones they overlap.
std::vector<TCampoCNAB> ComDiferencas(const std::vector<TCampoCNAB>& padrao,
                                      std::initializer_list<TCampoCNAB> diferencas);
std::vector<TCampoCNAB> ComDiferencas(const std::vector<TCampoCNAB>& padrao,
                                      const std::vector<TCampoCNAB>& diferencas);

// The fields of a followed by those of b.
std::vector<TCampoCNAB> Junto(std::vector<TCampoCNAB> a, std::initializer_list<TCampoCNAB> b);

} // namespace qelt::collection::DescricoesBase
