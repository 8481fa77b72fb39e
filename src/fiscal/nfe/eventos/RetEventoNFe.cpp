/*
 * Reads the XML messages about NF-e events into TRetEventoNFe. The name of the root element
 * decides the path: a processed event or a sent batch gives the event and any results, a batch
 * answer gives only results, and a bare event gives only the event. The event goes through its
 * infEvento to the header fields and then to the detail; each result becomes a new entry of
 * retEvento. Absent elements mostly end as empty values rather than errors, the exception being a
 * processed event or batch without its event.
 */
#include "fiscal/nfe/eventos/RetEventoNFe.h"

#include "fiscal/nfe/eventos/LeituraEventos.h"

namespace qelt::fiscal::nfe {

namespace {

TpcnTpEvento TipoEventoLido(const TVizeXmlNode* no) {
    return CodigoEvento<TpcnTpEvento>(no, "tpEvento", StrToTpEventoNFe);
}

void LerResultadoEvento(const TVizeXmlNode* e, TRetInfEvento& r) {
    // Keeps the result's own element as UTF-8 bytes beside the parsed fields.
    r.XML = e->OuterXml().toUtf8();
    LerResultadoEventoDFe(kLeitorEventoNFe, e, r);
    r.chNFe = TextoEvento(e, "chNFe");
    // Has to follow the shared reader: CPFDest is used only if CNPJDest is still empty after it.
    if (r.CNPJDest.isEmpty()) r.CNPJDest = TextoEvento(e, "CPFDest");
    r.emailDest = TextoEvento(e, "emailDest");
    r.cOrgaoAutor = InteiroEvento(e, "cOrgaoAutor");
    // This element may be repeated, and each occurrence adds an entry of its own.
    for (const TVizeXmlNode* pend : e->Childrens().FindAll(QStringLiteral("chNFePend")))
        r.chNFePend.New()->ChavePend = ObterConteudoTag(pend, tcStr).toString();
}

// lote: the authority's batch answer (retEnvEvento), whose own cStat is read strictly; a
// processed event carries none beside its results.
void LerRespostaEvento(const TVizeXmlNode* raiz, TRetEventoNFe& ret, bool lote) {
    ret.versao = AtributoAparado(raiz, QStringLiteral("versao"));
    ret.idLote = Inteiro64Evento(raiz, "idLote");
    ret.tpAmb = AmbienteEvento(raiz);
    ret.verAplic = TextoEvento(raiz, "verAplic");
    ret.cOrgao = InteiroEvento(raiz, "cOrgao");
    ret.cStat = lote ? CStatEvento(raiz) : InteiroEvento(raiz, "cStat");
    ret.xMotivo = TextoEvento(raiz, "xMotivo");
    for (const TVizeXmlNode* retEvento : raiz->Childrens().FindAll(QStringLiteral("retEvento"))) {
        // The entry is created only once infEvento is found, so a retEvento without it leaves no
        // blank result in the collection.
        if (const TVizeXmlNode* inf = FilhoEvento(retEvento, "infEvento"))
            LerResultadoEvento(inf, ret.retEvento.New()->RetInfEvento);
    }
}

// Reads the fields without asking for the kind of event; those the kind does not use are simply
// absent and get their empty values.
void LerDetalheEvento(const TVizeXmlNode* d, TDetEvento& det) {
    det.descEvento = TextoEvento(d, "descEvento");
    det.xCorrecao = TextoEvento(d, "xCorrecao");
    // A detail without this element, such as one that is not a correction letter, ends up with the
    // standard conditions of use, since the setter replaces an empty text.
    det.SetxCondUso(TextoEvento(d, "xCondUso"));
    det.nProt = TextoEvento(d, "nProt");
    det.xJust = TextoEvento(d, "xJust");
    det.cOrgaoAutor = InteiroEvento(d, "cOrgaoAutor");
    det.tpAutor = CodigoEvento<TpcnTipoAutor>(d, "tpAutor", StrToTipoAutor);
    det.verAplic = TextoEvento(d, "verAplic");
    det.dhEmi = DataHoraEvento(d, "dhEmi");
    det.tpNF = CodigoEvento<TpcnTipoNFe>(d, "tpNF", StrToTpNF);
    det.IE = TextoEvento(d, "IE");
    det.dhEntrega = DataHoraEvento(d, "dhEntrega");
    det.nDoc = TextoEvento(d, "nDoc");
    det.xNome = TextoEvento(d, "xNome");
    det.latGPS = DecimalEvento(d, "latGPS", tcDe6);
    det.longGPS = DecimalEvento(d, "longGPS", tcDe6);
    det.hashComprovante = TextoEvento(d, "hashComprovante");
    det.dhHashComprovante = DataHoraEvento(d, "dhHashComprovante");
    det.nProtEvento = TextoEvento(d, "nProtEvento");
    det.tpAutorizacao = CodigoEvento<TAutorizacao>(d, "tpAutorizacao", StrToAutorizacao);
    LerTentativaEntregaDFe(kLeitorEventoNFe, d, det, StrToTpMotivoNFe);

    // The NF-e EPEC layout keeps the values inside dest; the NFC-e one beside it (not read).
    if (const TVizeXmlNode* dest = FilhoEvento(d, "dest")) {
        // A recipient is identified by CNPJ, CPF or idEstrangeiro; the first two share the field
        // CNPJCPF, with CPF used when CNPJ is empty.
        det.dest.UF = TextoEvento(dest, "UF");
        det.dest.CNPJCPF = TextoEvento(dest, "CNPJ");
        if (det.dest.CNPJCPF.isEmpty()) det.dest.CNPJCPF = TextoEvento(dest, "CPF");
        det.dest.idEstrangeiro = TextoEvento(dest, "idEstrangeiro");
        det.dest.IE = TextoEvento(dest, "IE");
        det.vNF = DecimalEvento(dest, "vNF", tcDe2);
        det.vICMS = DecimalEvento(dest, "vICMS", tcDe2);
        det.vST = DecimalEvento(dest, "vST", tcDe2);
    }
    // Takes the first autXML only, and adds the entry even when neither document number is filled
    // in.
    if (const TVizeXmlNode* aut = FilhoEvento(d, "autXML")) {
        QString doc = TextoEvento(aut, "CNPJ");
        if (doc.isEmpty()) doc = TextoEvento(aut, "CPF");
        det.autXML.New()->CNPJCPF = doc;
    }
}

void LerEventoDoInf(const TVizeXmlNode* e, TInfEvento& ev) {
    ev.id = AtributoAparado(e, QStringLiteral("Id"));
    // An absent cOrgao is stored as 0, so the getter answers with the state code of chNFe, which
    // is read further down; the order is harmless because the getter computes on demand.
    ev.SetcOrgao(InteiroEvento(e, "cOrgao"));
    ev.tpAmb = AmbienteEvento(e);
    ev.CNPJ = ObterConteudoTag(e->Childrens().Find(QStringLiteral("CNPJ")), tcStr).toString();
    if (ev.CNPJ.isEmpty()) ev.CNPJ = TextoEvento(e, "CPF");
    ev.chNFe = TextoEvento(e, "chNFe");
    ev.dhEvento = DataHoraEvento(e, "dhEvento");
    ev.tpEvento = TipoEventoLido(e);
    ev.nSeqEvento = InteiroEvento(e, "nSeqEvento");
    ev.versaoEvento = TextoEvento(e, "verEvento");
    // Without detEvento the detail is left untouched, so even xCondUso stays empty instead of
    // receiving the standard text.
    if (const TVizeXmlNode* det = FilhoEvento(e, "detEvento")) LerDetalheEvento(det, ev.detEvento);
}

void LerEventoDe(const TVizeXmlNode* evento, TInfEvento& ev) {
    if (const TVizeXmlNode* inf = FilhoEvento(evento, "infEvento")) LerEventoDoInf(inf, ev);
}

} // namespace

bool TRetEventoNFe::LerXml() {
    // Results are appended to retEvento and not cleared first, so reusing a reader for a second
    // text adds to the earlier results. A root with another name fills neither event nor results.
    return LerRaizXml(XmlRetorno, [this](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        const QString nome = raiz->LocalName();
        if (nome == QLatin1String("procEventoNFe") || nome == QLatin1String("envEvento")) {
            versao = AtributoAparado(raiz, QStringLiteral("versao"));
            const TVizeXmlNode* evento = FilhoEvento(raiz, "evento");
            // The event is mandatory under these two roots, whereas the results are optional: a
            // batch that was only sent has no retEvento yet.
            if (!evento) throw EventoException(QStringLiteral("Evento não encontrado em ") + nome);
            LerEventoDe(evento, InfEvento);
            LerRespostaEvento(raiz, *this, false);
        } else if (nome == QLatin1String("retEnvEvento")) {
            LerRespostaEvento(raiz, *this, true);
        } else if (nome == QLatin1String("evento")) {
            LerEventoDe(raiz, InfEvento);
        }
        if (const TVizeXmlNode* sig = raiz->Childrens().Find(QStringLiteral("Signature")))
            LerSignature(sig, signature);
    });
}

} // namespace qelt::fiscal::nfe
