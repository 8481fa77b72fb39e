/*
 * Builds the taxpayer-register query as text and reads the reply into plain fields plus one record
 * per infCad element. A caller fills the request, sends what GerarXML returns, puts the reply in
 * XmlRetorno and then calls LerXML. The reading runs as a callback over the parsed root and goes
 * down from the root to infCons, to each infCad and to its optional ender, searching each level in
 * its own child list.
 */
#include "fiscal/core/webservices/ConsCad.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/MensagensLeitura.h"

namespace qelt::fiscal {

namespace {

// Restores the leading zeros of a short number: "191" with a size of 11 becomes "00000000191".
// Empty text stays empty, so an absent number isn't turned into a row of zeros, and longer text
// comes back uncut.
QString PreencherZeros(const QString& s, int tamanho) {
    return !s.isEmpty() && s.size() < tamanho ? s.rightJustified(tamanho, u'0') : s;
}

} // namespace

// Typed values go escaped: a stray "<" or "&" would change the request's shape.
QString TConsCad::GerarXML() const {
    QString id;
    if (!IE.isEmpty())
        id = QStringLiteral("<IE>") + EscaparXml(IE) + QStringLiteral("</IE>");
    else if (!CNPJ.isEmpty())
        id = QStringLiteral("<CNPJ>") + EscaparXml(CNPJ) + QStringLiteral("</CNPJ>");
    else
        id = QStringLiteral("<CPF>") + EscaparXml(CPF) + QStringLiteral("</CPF>");
    return QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"") +
           EscaparXml(Versao) + QStringLiteral("\"><infCons><xServ>CONS-CAD</xServ><UF>") + EscaparXml(UF) +
           QStringLiteral("</UF>") + id + QStringLiteral("</infCons></ConsCad>");
}

bool TRetConsCad::LerXML() {
    return LerRaizXml(XmlRetorno, [this](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        const TVizeXmlNode* infCons = raiz->Childrens().FindAnyNs(QStringLiteral("infCons"));
        // Without infCons nothing below runs, so the records and the other fields stay as they
        // were.
        if (!infCons) return;
        const TVizeXMLNodeList& f = infCons->Childrens();
        CNPJ = PreencherZeros(TextoTag(f, "CNPJ"), 14);
        CPF = PreencherZeros(TextoTag(f, "CPF"), 11);
        verAplic = TextoTag(f, "verAplic");
        cStat = InteiroTag(f, "cStat");
        xMotivo = TextoTag(f, "xMotivo");
        UF = TextoTag(f, "UF");
        IE = TextoTag(f, "IE");
        dhCons = DataHoraTag(f, "dhCons");
        cUF = InteiroTag(f, "cUF");

        const QList<TVizeXmlNode*> registros = f.FindAllAnyNs(QStringLiteral("infCad"));
        // Emptied before filling, so reading a second answer with the same object doesn't append
        // to the first one's records.
        InfCad.Clear();
        for (const TVizeXmlNode* no : registros) {
            TInfCadCollectionItem& item = InfCad.New();
            const TVizeXMLNodeList& c = no->Childrens();
            item.CNPJ = PreencherZeros(TextoTag(c, "CNPJ"), 14);
            item.CPF = PreencherZeros(TextoTag(c, "CPF"), 11);
            item.IE = TextoTag(c, "IE");
            item.UF = TextoTag(c, "UF");
            item.cSit = InteiroTag(c, "cSit");
            item.indCredNFe = InteiroTag(c, "indCredNFe");
            item.indCredCTe = InteiroTag(c, "indCredCTe");
            item.xNome = TextoTag(c, "xNome");
            item.xFant = TextoTag(c, "xFant");
            item.xRegApur = TextoTag(c, "xRegApur");
            item.CNAE = InteiroTag(c, "CNAE");
            item.dIniAtiv = DataTag(c, "dIniAtiv");
            item.dUltSit = DataTag(c, "dUltSit");
            item.dBaixa = DataTag(c, "dBaixa");
            item.IEUnica = TextoTag(c, "IEUnica");
            item.IEAtual = TextoTag(c, "IEAtual");
            // The address is optional; without it the address fields of the record keep their
            // empty defaults.
            if (const TVizeXmlNode* ender = c.FindAnyNs(QStringLiteral("ender"))) {
                const TVizeXMLNodeList& e = ender->Childrens();
                item.xLgr = TextoTag(e, "xLgr");
                item.nro = TextoTag(e, "nro");
                item.xCpl = TextoTag(e, "xCpl");
                item.xBairro = TextoTag(e, "xBairro");
                item.cMun = InteiroTag(e, "cMun");
                item.xMun = TextoTag(e, "xMun");
                item.Cep = TextoTag(e, "CEP");
            }
        }
    });
}

} // namespace qelt::fiscal
