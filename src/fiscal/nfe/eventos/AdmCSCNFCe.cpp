/*
 * Builds the XML request that manages a taxpayer's CSC codes and reads the answer back into an
 * object. GerarXML joins the text by hand and escapes the free-text fields; LerXml fills the
 * members from XmlRetorno, which must be set before the call.
 */
#include "fiscal/nfe/eventos/AdmCSCNFCe.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/LeituraEventos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>

namespace qelt::fiscal::nfe {

QString TAdmCSCNFCe::GerarXML() const {
    QString xml = QStringLiteral("<admCscNFCe xmlns=\"") + QLatin1String(kNameSpaceNFe) +
                  QStringLiteral("\" versao=\"") + EscaparXml(Versao) + QStringLiteral("\"><tpAmb>") +
                  TpAmbToStr(tpAmb) + QStringLiteral("</tpAmb><indOp>") + IndOperacaoToStr(indOP) +
                  QStringLiteral("</indOp><raizCNPJ>") + EscaparXml(raizCNPJ) + QStringLiteral("</raizCNPJ>");
    if (indOP == ioRevogaCSC) {
        // The number is padded with zeros to six digits: 7 becomes 000007, and a longer one stays
        // whole.
        xml += QStringLiteral("<dadosCsc><idCsc>") + QString::number(idCsc).rightJustified(6, u'0') +
               QStringLiteral("</idCsc><codigoCsc>") + EscaparXml(codigoCsc) +
               QStringLiteral("</codigoCsc></dadosCsc>");
    }
    return xml + QStringLiteral("</admCscNFCe>");
}

// Reads the clock on each call, so a caller that needs the same name again must keep it.
QString TAdmCSCNFCe::ObterNomeArquivo() const {
    return os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("-ped-csc.xml");
}

bool TRetAdmCSCNFCe::LerXml() {
    return LerRaizXml(XmlRetorno, [this](const TVizeXmlNode* raiz) {
        // Without a root the members keep their earlier values, the list included.
        if (!raiz) return;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        tpAmb = AmbienteEvento(raiz);
        indOP = CodigoEvento<TpcnIndOperacao>(raiz, "indOp", StrToIndOperacao);
        cStat = InteiroEvento(raiz, "cStat");
        xMotivo = TextoEvento(raiz, "xMotivo");
        // Emptied first, so a second reading does not add to the items of the one before.
        dadosCsc.Clear();
        for (const TVizeXmlNode* dados : raiz->Childrens().FindAllAnyNs(QStringLiteral("dadosCsc"))) {
            TRetdadosCscCollectionItem* item = dadosCsc.New();
            item->idCsc = InteiroEvento(dados, "idCsc");
            item->codigoCsc = TextoEvento(dados, "codigoCsc");
        }
    });
}

} // namespace qelt::fiscal::nfe
