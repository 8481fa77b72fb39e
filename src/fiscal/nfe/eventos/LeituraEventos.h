#pragma once
// Typed readers of the event messages over a parsed document: the first child of a local
// name in any namespace (absent: empty text, 0, a null date-time).
#include "fiscal/core/dfe/LeituraEventoDFe.h"
#include "fiscal/core/xml/MensagensLeitura.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <cstdint>

namespace qelt::fiscal::nfe {

inline TpcnTipoAmbiente AmbienteTextoNFe(const QString& texto) {
    return AmbienteXml(texto);
}

inline constexpr TLeitorEventoDFe kLeitorEventoNFe(false, false, AmbienteTextoNFe, StrToTpEventoNFe);

inline const TVizeXmlNode* FilhoEvento(const TVizeXmlNode* no, const char* nome) {
    return no ? no->Childrens().FindAnyNs(QLatin1String(nome)) : nullptr;
}

inline QString TextoEvento(const TVizeXmlNode* no, const char* nome) {
    return ObterConteudoTag(FilhoEvento(no, nome), tcStr).toString();
}

inline int InteiroEvento(const TVizeXmlNode* no, const char* nome) {
    return ObterConteudoTag(FilhoEvento(no, nome), tcInt).toInt();
}

inline std::int64_t Inteiro64Evento(const TVizeXmlNode* no, const char* nome) {
    return ObterConteudoTag(FilhoEvento(no, nome), tcInt64).toLongLong();
}

inline double DecimalEvento(const TVizeXmlNode* no, const char* nome, TpcnTipoCampo tipo) {
    return ObterConteudoTag(FilhoEvento(no, nome), tipo).toDouble();
}

inline QDateTime DataHoraEvento(const TVizeXmlNode* no, const char* nome) {
    return ObterConteudoTag(FilhoEvento(no, nome), tcDatHor).toDateTime();
}

// The authority's answer: a cStat that is a positive number, a time with its offset.
inline int CStatEvento(const TVizeXmlNode* no) {
    return kLeitorEventoNFe.CStat(no);
}
inline QDateTime MomentoRespostaEvento(const TVizeXmlNode* no, const char* nome) {
    return kLeitorEventoNFe.MomentoResposta(no, nome);
}

inline TpcnTipoAmbiente AmbienteEvento(const TVizeXmlNode* no, const char* nome = "tpAmb") {
    return AmbienteXml(TextoEvento(no, nome));
}

// A code through its table: a text outside it gives the table's first value.
template <typename T, typename Conversao>
T CodigoEvento(const TVizeXmlNode* no, const char* nome, Conversao conversao) {
    bool ok = false;
    return conversao(ok, TextoEvento(no, nome));
}

} // namespace qelt::fiscal::nfe
