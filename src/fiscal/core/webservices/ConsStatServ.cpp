/*
 * Builds the service-status request by joining strings and reads the answer from XmlRetorno
 * through a callback over the parsed root. NameSpace must be a whole attribute, since it is put
 * into the start tag unchanged.
 */
#include "fiscal/core/webservices/ConsStatServ.h"

#include "fiscal/core/xml/MensagensLeitura.h"
#include "platform/os/RelogioLoja.h"

namespace qelt::fiscal {

QString TConsStatServ::GerarXML() const {
    QString xml = QStringLiteral("<consStatServ") + tagGrupoMsg + u' ' + NameSpace +
                  QStringLiteral(" versao=\"") + Versao + QStringLiteral("\">");
    xml += QStringLiteral("<tpAmb>") + TpAmbToStr(tpAmb) + QStringLiteral("</tpAmb>");
    // cUF is written just for the document kinds whose constructor call asked for it.
    if (GerarcUF) xml += QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
    xml += QStringLiteral("<xServ>STATUS</xServ>");
    return xml + QStringLiteral("</consStatServ") + tagGrupoMsg + u'>';
}

QString TConsStatServ::ObterNomeArquivo() const {
    // MM is the month and mm the minutes; the name is exact to the second, so two requests within
    // one second share it.
    return os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddhhmmss")) +
           QStringLiteral("-ped-sta.xml");
}

bool TRetConsStatServ::LerXml() {
    return LerRaizXml(XmlRetorno, [this](const TVizeXmlNode* raiz) {
        // A null root leaves the fields as they were.
        if (!raiz) return;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        const TVizeXMLNodeList& f = raiz->Childrens();
        tpAmb = AmbienteXml(TextoTag(f, "tpAmb"));
        verAplic = TextoTag(f, "verAplic");
        cStat = CStatTag(f);
        xMotivo = TextoTag(f, "xMotivo");
        cUF = InteiroTag(f, "cUF");
        dhRecbto = DataHoraRespostaTag(f, "dhRecbto");
        tMed = InteiroTag(f, "tMed");
        dhRetorno = DataHoraRespostaTag(f, "dhRetorno");
        xObs = TextoTag(f, "xObs");
    });
}

} // namespace qelt::fiscal
