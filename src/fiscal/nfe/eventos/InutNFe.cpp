/*
 * Writes the request that voids a range of note numbers and reads back a request, an answer or the
 * processed pair of both. One routine reads the infInut fields of an answer, and the request
 * reader parses the same text twice: first for its own fields, then through TRetInutNFe for the
 * outcome. GerarXML composes the identifier that ObterNomeArquivo later uses, so it, or a reading,
 * has to come before the file name is asked for.
 */
#include "fiscal/nfe/eventos/InutNFe.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/LeituraEventos.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QFile>

namespace qelt::fiscal::nfe {

namespace {

// resposta: the authority's answer, whose cStat and time are read strictly (a request has neither).
void LerDadosInutilizacao(const TVizeXmlNode* inf, TRetInutNFe& r, bool resposta) {
    r.Id = AtributoAparado(inf, QStringLiteral("Id"));
    r.tpAmb = AmbienteEvento(inf);
    r.verAplic = TextoEvento(inf, "verAplic");
    r.cStat = resposta ? CStatEvento(inf) : InteiroEvento(inf, "cStat");
    r.xMotivo = TextoEvento(inf, "xMotivo");
    r.cUF = InteiroEvento(inf, "cUF");
    r.ano = InteiroEvento(inf, "ano");
    r.CNPJ = TextoEvento(inf, "CNPJ");
    // The document number may be in either element; CNPJ is tried first and CPF fills the same
    // field.
    if (r.CNPJ.isEmpty()) r.CNPJ = TextoEvento(inf, "CPF");
    r.Modelo = InteiroEvento(inf, "mod");
    r.Serie = InteiroEvento(inf, "serie");
    r.nNFIni = InteiroEvento(inf, "nNFIni");
    r.nNFFin = InteiroEvento(inf, "nNFFin");
    r.dhRecbto = resposta ? MomentoRespostaEvento(inf, "dhRecbto") : DataHoraEvento(inf, "dhRecbto");
    r.nProt = TextoEvento(inf, "nProt");
    r.xJust = TextoEvento(inf, "xJust");
}

} // namespace

bool TRetInutNFe::LerXml() {
    return LerRaizXml(XmlRetorno, [this](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        // A processed voiding has the answer as a child, while in a bare one the root itself holds
        // infInut. A bare request also gets through by its own infInut, and is then read with the
        // lenient rules because neither test finds a retInutNFe.
        const TVizeXmlNode* ret = FilhoEvento(raiz, "retInutNFe");
        const TVizeXmlNode* inf = FilhoEvento(ret ? ret : raiz, "infInut");
        if (inf) LerDadosInutilizacao(inf, *this, ret || raiz->LocalName() == u"retInutNFe");
    });
}

QString TinutNFe::GerarXML() {
    const QString digitos = SomenteDigitos(CNPJ);
    // An 11-digit document in state 51 is written as CPF and gets "000" in front within the Id,
    // which brings it to the 14 digits of a CNPJ.
    const bool cpfMT = cUF == 51 && digitos.size() == 11;
    // Composed before the year is reduced: of the four digits, mid(2, 2) keeps the last two, so
    // 2024 contributes 24. The element itself carries the number without the "000".
    IDInutilizacao =
        QStringLiteral("ID") + LarguraInutilizacao(cUF, 2) + LarguraInutilizacao(ano, 4).mid(2, 2) +
        (cpfMT ? QStringLiteral("000") + digitos : digitos) + LarguraInutilizacao(modelo, 2) +
        LarguraInutilizacao(serie, 3) + LarguraInutilizacao(nNFIni, 9) + LarguraInutilizacao(nNFFin, 9);
    // Changes the object, not just the output: 2024 becomes 24, and a second call leaves 24 as it
    // is.
    if (ano > 2000) ano -= 2000;

    QString xml = QStringLiteral("<inutNFe xmlns=\"") + QLatin1String(kNameSpaceNFe) +
                  QStringLiteral("\" versao=\"") + EscaparXml(Versao) + QStringLiteral("\"><infInut Id=\"") +
                  EscaparXml(IDInutilizacao) + QStringLiteral("\">");
    xml += ElementoInut("tpAmb", TpAmbToStr(tpAmb)) + ElementoInut("xServ", QStringLiteral("INUTILIZAR")) +
           ElementoInut("cUF", QString::number(cUF)) + ElementoInut("ano", QString::number(ano)) +
           ElementoInut(cpfMT ? "CPF" : "CNPJ", digitos) + ElementoInut("mod", QString::number(modelo)) +
           ElementoInut("serie", QString::number(serie)) + ElementoInut("nNFIni", QString::number(nNFIni)) +
           ElementoInut("nNFFin", QString::number(nNFFin)) + ElementoInut("xJust", EscaparXml(xJust));
    xml += QStringLiteral("</infInut>");
    // The URI tells whether there is a signature to write; its own GerarXML has to run before the
    // generated text is fetched.
    if (!signature.URI.isEmpty()) {
        signature.GerarXML();
        xml += signature.Gerador().ArquivoFormatoXML;
    }
    return xml + QStringLiteral("</inutNFe>");
}

QString TinutNFe::ObterNomeArquivo() const {
    // Takes the digits of the current identifier, so before GerarXML or a reading the name has no
    // number in front of its suffix.
    return SomenteDigitos(IDInutilizacao) + QStringLiteral("-ped-inu.xml");
}

bool TinutNFe::LerXMLFromString(const QString& AXML) {
    const bool lido = LerRaizXml(AXML, [&](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        XML = AXML;
        const TVizeXmlNode* pedido = raiz;
        // The root name is compared in lower case, so its capitals don't matter. For a processed
        // voiding the request is one level down; if it is absent nothing is read in this pass, but
        // the answer is still sought below.
        if (raiz->LocalName().toLower() == QLatin1String("procinutnfe")) {
            Versao = AtributoAparado(raiz, QStringLiteral("versao"));
            pedido = FilhoEvento(raiz, "inutNFe");
        }
        if (!pedido) return;
        if (const TVizeXmlNode* inf = FilhoEvento(pedido, "infInut")) {
            IDInutilizacao = AtributoAparado(inf, QStringLiteral("Id"));
            tpAmb = AmbienteEvento(inf);
            cUF = InteiroEvento(inf, "cUF");
            ano = InteiroEvento(inf, "ano");
            modelo = InteiroEvento(inf, "mod");
            serie = InteiroEvento(inf, "serie");
            nNFIni = InteiroEvento(inf, "nNFIni");
            nNFFin = InteiroEvento(inf, "nNFFin");
            CNPJ = TextoEvento(inf, "CNPJ");
            if (CNPJ.isEmpty()) CNPJ = TextoEvento(inf, "CPF");
            xJust = TextoEvento(inf, "xJust");
        }
        if (const TVizeXmlNode* sig = pedido->Childrens().Find(QStringLiteral("Signature")))
            LerSignature(sig, signature);
    });
    if (!lido) return false;

    TRetInutNFe resposta;
    resposta.XmlRetorno = AXML;
    if (resposta.LerXml()) {
        // The request's identifier has priority; only when none was found do the identifier and
        // the environment come from the answer.
        if (IDInutilizacao.isEmpty()) {
            IDInutilizacao = resposta.Id;
            tpAmb = resposta.tpAmb;
        }
        // CopiarResultado belongs to the base class, which does not know the two range limits
        // declared in TRetInutNFe, so they are copied by hand. An answer without a justification
        // takes the request's.
        RetInutNFe.CopiarResultado(resposta);
        if (resposta.xJust.isEmpty()) RetInutNFe.xJust = xJust;
        RetInutNFe.nNFIni = resposta.nNFIni;
        RetInutNFe.nNFFin = resposta.nNFFin;
    }
    return true;
}

bool TinutNFe::LerXML(const QString& CaminhoArquivo) {
    return LerXMLFromString(LerArquivoLinhas(CaminhoArquivo, false));
}

} // namespace qelt::fiscal::nfe
