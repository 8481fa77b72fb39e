#pragma once
// Small readers shared by the answer classes that read a parsed document: the first
// child of a local name in any namespace, converted by field type (absent: empty, 0 or
// a null date-time).
#include "fiscal/core/XmlDocument.h"

namespace qelt::fiscal {

inline QString AtributoAparado(const TVizeXmlNode* no, const QString& nome) {
    return ObterConteudoAtributo(no ? no->Attributes().Items(nome) : nullptr);
}

inline QString TextoTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcStr).toString();
}

inline int InteiroTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcInt).toInt();
}

inline QDateTime DataHoraTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcDatHor).toDateTime();
}

inline QDateTime DataTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcDat).toDateTime();
}

// "1" production, "2" homologation; any other text counts as production.
inline TVizeTipoAmbiente AmbienteXml(const QString& texto) {
    bool ok = false;
    return StrToTipoAmbienteXml(ok, texto);
}

} // namespace qelt::fiscal
