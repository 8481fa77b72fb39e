#pragma once
// Small readers shared by the answer classes that read a parsed document: the first
// child of a local name in any namespace, converted by field type (absent: empty, 0 or
// a null date-time).
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/XmlDocument.h"
#include "platform/brasil/NumeroEstrito.h"

#include <exception>

namespace qelt::fiscal {

inline QString AtributoAparado(const TVizeXmlNode* no, const QString& nome) {
    return ObterConteudoAtributo(no ? no->Attributes().Items(nome) : nullptr);
}

inline QString TextoTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcStr).toString();
}

// The answers' integers (cStat, tpAmb, ...) carry no sign: digits only, or it raises.
inline int InteiroTag(const TVizeXMLNodeList& filhos, const char* nome) {
    const QString texto = TextoTag(filhos, nome).trimmed();
    if (texto.isEmpty()) return 0;
    const auto v = br::LerInteiroEstrito(texto);
    if (!v)
        throw EVizeXmlException(QStringLiteral("Tag <%1> com valor numérico inválido: \"%2\"")
                                    .arg(QLatin1String(nome), texto.left(60)));
    return int(*v);
}

inline QDateTime DataHoraTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcDatHor).toDateTime();
}

// The answer's cStat (a positive number) and date-times (with their offset), read strictly.
inline int CStatTag(const TVizeXMLNodeList& filhos) {
    return LerCStatResposta(TextoTag(filhos, "cStat").trimmed());
}
inline QDateTime DataHoraRespostaTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return LerDataHoraResposta(TextoTag(filhos, nome).trimmed(), QLatin1String(nome));
}

inline QDateTime DataTag(const TVizeXMLNodeList& filhos, const char* nome) {
    return ObterConteudoTag(filhos.FindAnyNs(QLatin1String(nome)), tcDat).toDateTime();
}

// "1" production, "2" homologation; any other text counts as production.
inline TVizeTipoAmbiente AmbienteXml(const QString& texto) {
    bool ok = false;
    return StrToTipoAmbienteXml(ok, texto);
}

// Parses an answer and hands its root (null when there is none) to `ler`. An empty answer,
// one that does not parse or one the reader cannot convert reads as false.
template <typename Leitura> bool LerRaizXml(const QString& xml, Leitura&& ler) {
    if (xml.isEmpty()) return false;
    try {
        TVizeXmlDocument doc;
        doc.LoadFromXml(xml);
        ler(doc.Root());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qelt::fiscal
