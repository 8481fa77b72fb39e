/*
 * Reads the answer to a batch from XmlRetorno into the object's fields, walking the root's
 * children once; XmlRetorno must be set before LerXml is called.
 */
#include "fiscal/core/webservices/RetEnvDFe.h"

#include "fiscal/core/xml/MensagensLeitura.h"

namespace qelt::fiscal {

bool TretEnvDFe::LerXml() {
    return LerRaizXml(XmlRetorno, [this](const TVizeXmlNode* raiz) {
        // Without a root the fields keep the values they had.
        if (!raiz) return;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        const TVizeXMLNodeList& f = raiz->Childrens();
        tpAmb = AmbienteXml(TextoTag(f, "tpAmb"));
        cUF = InteiroTag(f, "cUF");
        verAplic = TextoTag(f, "verAplic");
        cStat = CStatTag(f);
        xMotivo = TextoTag(f, "xMotivo");
        // The namespace is ignored in this search. An answer without infRec leaves nRec and tMed
        // untouched.
        if (const TVizeXmlNode* rec = f.FindAnyNs(QStringLiteral("infRec"))) {
            const TVizeXMLNodeList& r = rec->Childrens();
            infRec.nRec = TextoTag(r, "nRec");
            infRec.dhRecbto = DataHoraRespostaTag(r, "dhRecbto");
            infRec.tMed = InteiroTag(r, "tMed");
        }
        // The NF-e batch answer carries the moment of receipt beside infRec.
        if (!infRec.dhRecbto.isValid()) infRec.dhRecbto = DataHoraRespostaTag(f, "dhRecbto");
    });
}

} // namespace qelt::fiscal
