/*
 * Writes the query for one access key and turns the answer into fields. The reading runs inside
 * one callback on the root: its own fields come first, because the cStat just read decides whether
 * the protocol and cancellation groups are looked at. The registered events are read last,
 * whatever cStat says, and each goes as separate text to its own TRetEventoNFe.
 */
#include "fiscal/nfe/eventos/ConsSitNFe.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/LeituraEventos.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

namespace {

// Contains the three codes of SituacaoCancelada, so a cancelled note yields its protocol as well:
// 101 passes both tests, 100 only this one.
bool SituacaoComProtocolo(int cStat) {
    return cStat == 100 || cStat == 101 || cStat == 104 || cStat == 150 || cStat == 151 || cStat == 155;
}

bool SituacaoCancelada(int cStat) {
    return cStat == 101 || cStat == 151 || cStat == 155;
}

// What the authorisation and the cancellation groups both state; the key's member is
// spelt differently in each.
template <typename G> void LerAtendimentoSituacao(const TVizeXmlNode* inf, G& g, QString G::*chave) {
    g.tpAmb = AmbienteEvento(inf);
    g.verAplic = TextoEvento(inf, "verAplic");
    g.*chave = TextoEvento(inf, "chNFe");
    g.dhRecbto = MomentoRespostaEvento(inf, "dhRecbto");
    g.nProt = TextoEvento(inf, "nProt");
    g.cStat = CStatEvento(inf);
    g.xMotivo = TextoEvento(inf, "xMotivo");
}

void LerProtocoloSituacao(const TVizeXmlNode* inf, TProcDFe& p) {
    LerAtendimentoSituacao(inf, p, &TProcDFe::chDFe);
    p.digVal = TextoEvento(inf, "digVal");
    p.cMsg = InteiroEvento(inf, "cMsg");
    p.xMsg = TextoEvento(inf, "xMsg");
}

void LerCancelamentoSituacao(const TVizeXmlNode* inf, TRetCancNFe& c) {
    LerAtendimentoSituacao(inf, c, &TRetCancNFe::chNFE);
    c.cUF = InteiroEvento(inf, "cUF");
}

} // namespace

QString TConsSitNFe::GerarXML() const {
    return QStringLiteral("<consSitNFe xmlns=\"") + QLatin1String(kNameSpaceNFe) +
           QStringLiteral("\" versao=\"") + EscaparXml(Versao) + QStringLiteral("\"><tpAmb>") +
           TpAmbToStr(tpAmb) + QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chNFe>") + EscaparXml(chNFe) +
           QStringLiteral("</chNFe></consSitNFe>");
}

QString TConsSitNFe::ObterNomeArquivo() const {
    return SomenteDigitos(chNFe) + QStringLiteral("-ped-sit.xml");
}

TRetConsSitNFe::TRetConsSitNFe(const QString& Versao)
    : protNFe(Versao, QStringLiteral("xmlns=\"") + QLatin1String(kNameSpaceNFe) + u'"',
              QStringLiteral("nfeProc"), QStringLiteral("NFe")) {}

// An empty XmlRetorno answers false before any field is touched. Otherwise the answer is true only
// when the text was read and the callback also received a root, which comRaiz records.
bool TRetConsSitNFe::LerXml() {
    if (XmlRetorno.isEmpty()) return false;
    bool comRaiz = false;
    const bool lido = LerRaizXml(XmlRetorno, [&](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        comRaiz = true;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        verAplic = TextoEvento(raiz, "verAplic");
        tpAmb = AmbienteEvento(raiz);
        cUF = InteiroEvento(raiz, "cUF");
        nRec = TextoEvento(raiz, "nRec");
        cStat = CStatEvento(raiz);
        xMotivo = TextoEvento(raiz, "xMotivo");
        dhRecbto = MomentoRespostaEvento(raiz, "dhRecbto");
        chNFe = TextoEvento(raiz, "chNFe");

        if (SituacaoComProtocolo(cStat)) {
            if (const TVizeXmlNode* prot = FilhoEvento(raiz, "protNFe")) {
                // The text of protNFe is kept even when it has no infProt to take fields from.
                XMLprotNFe = prot->OuterXml();
                if (const TVizeXmlNode* inf = FilhoEvento(prot, "infProt"))
                    LerProtocoloSituacao(inf, protNFe);
            }
        }

        // The published layout nests infCanc in retCancNFe; older answers carry it bare.
        retCancNFe.cStat = 0;
        // With cStat 100 this block is skipped and retCancNFe.cStat stays at the 0 just set.
        if (SituacaoCancelada(cStat)) {
            const TVizeXmlNode* infCanc = FilhoEvento(raiz, "infCanc");
            if (!infCanc) infCanc = FilhoEvento(FilhoEvento(raiz, "retCancNFe"), "infCanc");
            if (infCanc) LerCancelamentoSituacao(infCanc, retCancNFe);
        }

        // The old list is destroyed here, so a pointer taken earlier from procEventoNFe() must not
        // be used after another read. An answer without events leaves an empty list, not a null
        // one.
        procEventoNFe_ = std::make_unique<TRetEventoNFeCollection>();
        for (const TVizeXmlNode* proc : raiz->Childrens().FindAllAnyNs(QStringLiteral("procEventoNFe"))) {
            TRetEventoNFe& ret = procEventoNFe_->New()->RetEventoNFe;
            const QString xml = proc->OuterXml();
            // Both forms of the text are set before LerXml runs. Its result does not matter here:
            // the item is already in the list and keeps its place.
            ret.XmlRetorno = xml;
            ret.XML = xml.toUtf8();
            ret.LerXml();
        }
    });
    return lido && comRaiz;
}

} // namespace qelt::fiscal::nfe
