/*
 * Turns the XML of a CT-e event, its answer or both together into the event model. LerXml picks
 * the route by the root element's name: the request part goes through LerEventoESignature and
 * LerEvento to LerDetalhe, and each infEvento of an answer goes to LerResultado. The small helpers
 * at the top bind one configured TLeitorEventoDFe, so tags are looked up and converted the same
 * way throughout. Results and list entries are appended to whatever the object already holds, so
 * reading twice into one object accumulates them.
 */
#include "fiscal/cte/eventos/RetEventoCTe.h"

#include "fiscal/core/dfe/LeituraEventoDFe.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/MensagensLeitura.h"

#include <map>

namespace qelt::fiscal::cte {

namespace {

// Fits StrToTpAmb to the one-argument form the event reader takes. The success flag is dropped, so
// an unknown text yields whatever value StrToTpAmb returns for it.
TpcnTipoAmbiente AmbienteTextoCTe(const QString& texto) {
    bool ok = false;
    return StrToTpAmb(ok, texto);
}

// A single constant reader serves the helpers below and is also passed to the shared
// LerResultadoEventoDFe and LerTentativaEntregaDFe, so a setting changed here affects local and
// shared reading alike.
constexpr TLeitorEventoDFe kLeitorCTe(true, true, AmbienteTextoCTe, StrToTpEventoCTe);

const TVizeXmlNode* FilhoCTe(const TVizeXmlNode* no, const char* nome) {
    return TLeitorEventoDFe::Filho(no, nome);
}

QString TextoCTe(const TVizeXmlNode* no, const char* nome) {
    return kLeitorCTe.Texto(no, nome);
}

int InteiroCTe(const TVizeXmlNode* no, const char* nome) {
    return kLeitorCTe.Inteiro(no, nome);
}

double DecimalCTe(const TVizeXmlNode* no, const char* nome, TpcnTipoCampo tipo) {
    return kLeitorCTe.Decimal(no, nome, tipo);
}

// Date-times keep the offset written with them.
QDateTime DataHoraCTe(const TVizeXmlNode* no, const char* nome) {
    return kLeitorCTe.DataHora(no, nome);
}

// For tags that hold a date alone: the result is that day at 00:00 local time. A content that also
// carries a time of day loses it, because the conversion to a date is tried first; toDateTime is
// used only when no valid date comes out.
QDateTime DataCTe(const TVizeXmlNode* no, const char* nome) {
    const QVariant v = ObterConteudoTag(FilhoCTe(no, nome), tcDat);
    const QDate d = v.toDate();
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : v.toDateTime();
}

// CPF is looked up only when CNPJ is empty, so an element holding both yields the CNPJ.
QString CNPJCPFCTe(const TVizeXmlNode* no) {
    const QString cnpj = TextoCTe(no, "CNPJ");
    return cnpj.isEmpty() ? TextoCTe(no, "CPF") : cnpj;
}

template <typename T, typename Conversao>
T CodigoCTe(const TVizeXmlNode* no, const char* nome, Conversao conversao) {
    return kLeitorCTe.Codigo<T>(no, nome, conversao);
}

TpcnTipoAmbiente AmbienteCTe(const TVizeXmlNode* no) {
    return kLeitorCTe.Ambiente(no);
}

TpcnTpEvento TipoEventoCTe(const TVizeXmlNode* no) {
    return kLeitorCTe.TipoEvento(no);
}

// Appends one result and copies its status to the enclosing object. With two infEvento whose cStat
// are 135 and then 136, retEvento keeps both while ret.cStat ends at 136: the last one read wins.
void LerResultado(const TVizeXmlNode* e, TRetEventoCTe& ret) {
    TRetInfEvento& r = ret.retEvento.New()->RetInfEvento;
    // Keeps the text of this infEvento element alone, not of the whole answer.
    r.XML = e->OuterXml();
    LerResultadoEventoDFe(kLeitorCTe, e, r);
    r.chCTe = TextoCTe(e, "chCTe");
    ret.tpAmb = r.tpAmb;
    ret.cStat = r.cStat;
    ret.xMotivo = r.xMotivo;
}

// Party groups may be absent: a null node leaves p as it was.
void LerRemDest(const TVizeXmlNode* no, TInfRemDest& p) {
    if (!no) return;
    p.CNPJCPF = CNPJCPFCTe(no);
    p.IE = TextoCTe(no, "IE");
    p.UF = TextoCTe(no, "UF");
    p.xNome = TextoCTe(no, "xNome");
}

// Every field any detail group carries, from the group of the kind. The writer nests the
// EPEC taker in toma4 (toma04 in 2.00): it is read from there, so nothing it writes is lost.
void LerDetalhe(const TVizeXmlNode* g, TDetEvento& d) {
    d.descEvento = TextoCTe(g, "descEvento");
    d.nProt = TextoCTe(g, "nProt");
    // The protocol number may come under either tag and lands in the same field; nProt has
    // precedence.
    if (d.nProt.isEmpty()) d.nProt = TextoCTe(g, "nProtEvPrestDes");
    d.xJust = TextoCTe(g, "xJust");
    d.vICMS = DecimalCTe(g, "vICMS", tcDe2);
    d.vICMSST = DecimalCTe(g, "vICMSST", tcDe2);
    d.vTPrest = DecimalCTe(g, "vTPrest", tcDe2);
    d.vCarga = DecimalCTe(g, "vCarga", tcDe2);
    const TVizeXmlNode* toma = FilhoCTe(g, "toma4");
    if (!toma) toma = FilhoCTe(g, "toma04");
    // Without a nested taker group, the taker fields are looked up directly in the detail group,
    // which serves kinds that carry UF, CNPJ, CPF or IE at that level. When toma4 or toma04
    // exists, these four come from it alone.
    if (!toma) toma = g;
    d.toma = CodigoCTe<TpcteTomador>(toma, "toma", StrToTpTomador);
    d.UF = TextoCTe(toma, "UF");
    d.CNPJCPF = CNPJCPFCTe(toma);
    d.IE = TextoCTe(toma, "IE");
    d.modal = CodigoCTe<TpcteModal>(g, "modal", StrToTpModal);
    d.UFIni = TextoCTe(g, "UFIni");
    d.UFFim = TextoCTe(g, "UFFim");
    d.tpCTe = CodigoCTe<TpcteTipoCTe>(g, "tpCTe", StrToTpCTe);
    d.dhEmi = DataHoraCTe(g, "dhEmi");
    d.xRegistro = TextoCTe(g, "xRegistro");
    d.xOBS = TextoCTe(g, "xOBS");
    // The tag occurs in two spellings, and XML names are case-sensitive, so the second is tried
    // when the first gives nothing.
    if (d.xOBS.isEmpty()) d.xOBS = TextoCTe(g, "xObs");
    d.dhEntrega = DataHoraCTe(g, "dhEntrega");
    d.nDoc = TextoCTe(g, "nDoc");
    d.xNome = TextoCTe(g, "xNome");
    d.latitude = DecimalCTe(g, "latitude", tcDe6);
    d.longitude = DecimalCTe(g, "longitude", tcDe6);
    d.hashEntrega = TextoCTe(g, "hashEntrega");
    d.dhHashEntrega = DataHoraCTe(g, "dhHashEntrega");
    d.nProtCE = TextoCTe(g, "nProtCE");
    LerTentativaEntregaDFe(kLeitorCTe, g, d, StrToTpMotivo);
    d.nProtIE = TextoCTe(g, "nProtIE");
    // The text handed over is ignored by SetxCondUso; what counts is that the tag exists. Without
    // this test, events of other kinds would also receive the correction letter's conditions.
    if (FilhoCTe(g, "xCondUso")) d.SetxCondUso(TextoCTe(g, "xCondUso"));
    // Each group becomes a new entry at the end of the list, in document order; the names are
    // matched whatever the namespace.
    for (const TVizeXmlNode* c : g->Childrens().FindAllAnyNs(QStringLiteral("infCorrecao"))) {
        TInfCorrecaoCollectionItem& i = *d.infCorrecao.New();
        i.grupoAlterado = TextoCTe(c, "grupoAlterado");
        i.campoAlterado = TextoCTe(c, "campoAlterado");
        i.valorAlterado = TextoCTe(c, "valorAlterado");
        i.nroItemAlterado = InteiroCTe(c, "nroItemAlterado");
    }
    for (const TVizeXmlNode* v : g->Childrens().FindAllAnyNs(QStringLiteral("infGTV"))) {
        TInfGTVCollectionItem& i = *d.infGTV.New();
        i.nDoc = TextoCTe(v, "nDoc");
        i.id = TextoCTe(v, "id");
        i.serie = TextoCTe(v, "serie");
        i.subserie = TextoCTe(v, "subserie");
        i.dEmi = DataCTe(v, "dEmi");
        i.nDV = InteiroCTe(v, "nDV");
        i.qCarga = DecimalCTe(v, "qCarga", tcDe4);
        i.placa = TextoCTe(v, "placa");
        i.UF = TextoCTe(v, "UF");
        i.RNTRC = TextoCTe(v, "RNTRC");
        // The search starts at v, not g, so each infGTV receives only the infEspecie entries
        // nested in it.
        for (const TVizeXmlNode* e : v->Childrens().FindAllAnyNs(QStringLiteral("infEspecie"))) {
            TInfEspecieEventoCollectionItem& esp = *i.infEspecie.New();
            esp.tpEspecie = CodigoCTe<TEspecie>(e, "tpEspecie", StrToEspecie);
            esp.vEspecie = DecimalCTe(e, "vEspecie", tcDe2);
        }
        LerRemDest(FilhoCTe(v, "rem"), i.rem);
        LerRemDest(FilhoCTe(v, "dest"), i.dest);
    }
    for (const TVizeXmlNode* e : g->Childrens().FindAllAnyNs(QStringLiteral("infEntrega")))
        d.infEntrega.New()->chNFe = TextoCTe(e, "chNFe");
    // These go to d.MDFe and stay apart from the fields of the same name in d: modal, dhEmi and
    // nProt of the CT-e event are not overwritten by those of the MDF-e.
    if (const TVizeXmlNode* m = FilhoCTe(g, "MDFe")) {
        d.MDFe.chMDFe = TextoCTe(m, "chMDFe");
        d.MDFe.modal = CodigoCTe<TpcteModal>(m, "modal", StrToTpModal);
        d.MDFe.dhEmi = DataHoraCTe(m, "dhEmi");
        d.MDFe.nProt = TextoCTe(m, "nProt");
        d.MDFe.dhRecbto = DataHoraCTe(m, "dhRecbto");
    }
    LerRemDest(FilhoCTe(g, "emit"), d.emit_);
    d.cUFTransito = InteiroCTe(g, "cUFTransito");
    d.cUnidFiscal = InteiroCTe(g, "cUnidFiscal");
    d.xUnidFiscal = TextoCTe(g, "xUnidFiscal");
    d.dhPass = DataHoraCTe(g, "dhPass");
    d.CPFFunc = TextoCTe(g, "CPFFunc");
    d.xFunc = TextoCTe(g, "xFunc");
    d.tpTransm = TextoCTe(g, "tpTransm");
    d.tpSentido = TextoCTe(g, "tpSentido");
    d.placa = TextoCTe(g, "placa");
    d.SegCodBarras = TextoCTe(g, "SegCodBarras");
    d.chMDFe = TextoCTe(g, "chMDFe");
}

// Names the element inside detEvento that holds the details, for example evPrestDesacordo for
// tePrestDesacordo. A kind without an entry gives nullptr, and LerEvento then reads no details. A
// new kind therefore needs an entry here besides its fields in LerDetalhe.
const char* GrupoDoTipo(TpcnTpEvento tipo) {
    static const std::map<TpcnTpEvento, const char*> grupos{
        {teCCe, "evCCeCTe"},
        {teCancelamento, "evCancCTe"},
        {teEPEC, "evEPECCTe"},
        {teMultiModal, "evRegMultimodal"},
        {tePrestDesacordo, "evPrestDesacordo"},
        {teCancPrestDesacordo, "evCancPrestDesacordo"},
        {teGTV, "evGTV"},
        {teMDFeAutorizado2, "evCTeAutorizadoMDFe"},
        {teComprEntrega, "evCECTe"},
        {teCancComprEntrega, "evCancCECTe"},
        {teInsucessoEntregaCTe, "evIECTe"},
        {teCancInsucessoEntregaCTe, "evCancIECTe"},
    };
    const auto it = grupos.find(tipo);
    return it == grupos.end() ? nullptr : it->second;
}

void LerEvento(const TVizeXmlNode* e, TInfEvento& ev) {
    // A missing infEvento leaves ev unchanged and is not reported as a failure.
    if (!e) return;
    ev.Id = AtributoAparado(e, QStringLiteral("Id"));
    ev.tpAmb = AmbienteCTe(e);
    // If 0 is stored here, TInfEvento::cOrgao answers with the first two digits of chCTe, which is
    // read just below.
    ev.SetcOrgao(InteiroCTe(e, "cOrgao"));
    ev.CNPJ = CNPJCPFCTe(e);
    ev.chCTe = TextoCTe(e, "chCTe");
    ev.dhEvento = DataHoraCTe(e, "dhEvento");
    ev.tpEvento = TipoEventoCTe(e);
    ev.nSeqEvento = InteiroCTe(e, "nSeqEvento");
    const TVizeXmlNode* det = FilhoCTe(e, "detEvento");
    // Without detEvento the header fields read so far are kept.
    if (!det) return;
    ev.versaoEvento = AtributoAparado(det, QStringLiteral("versaoEvento"));
    // Depends on ev.tpEvento having been read above: the kind decides which group is opened. A
    // group whose name does not match the kind is skipped.
    if (const char* nome = GrupoDoTipo(ev.tpEvento))
        if (const TVizeXmlNode* g = FilhoCTe(det, nome)) LerDetalhe(g, ev.detEvento);
}

// Signature and infEvento are siblings under the event element, so both are searched from there.
// An unsigned event leaves ret.signature untouched.
void LerEventoESignature(const TVizeXmlNode* evento, TRetEventoCTe& ret) {
    if (const TVizeXmlNode* sig = FilhoCTe(evento, "Signature")) LerSignature(sig, ret.signature);
    LerEvento(FilhoCTe(evento, "infEvento"), ret.InfEvento);
}

} // namespace

bool TRetEventoCTe::LerXml() {
    // The callback cannot return a result of its own, so this flag carries the case of a processed
    // event without its request out to the final return.
    bool semEvento = false;
    const bool lido = LerRaizXml(XmlRetorno, [&](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        const QString nome = raiz->LocalName();
        // The local name is compared, so a namespace prefix on the root does not matter. A root
        // matching none of the branches reads nothing and does not set semEvento; the result is
        // then what LerRaizXml returned.
        if (nome == QLatin1String("procEventoCTe")) {
            versao = AtributoAparado(raiz, QStringLiteral("versao"));
            const TVizeXmlNode* evento = FilhoCTe(raiz, "eventoCTe");
            if (!evento) evento = FilhoCTe(raiz, "evento");
            // Leaving here also skips the results: a retEventoCTe beside the missing event is not
            // read, and LerXml returns false.
            if (!evento) {
                semEvento = true;
                return;
            }
            LerEventoESignature(evento, *this);
            // The answer is optional; without it the request is still read and the call can
            // succeed with nothing added to retEvento.
            if (const TVizeXmlNode* ret = FilhoCTe(raiz, "retEventoCTe"))
                for (const TVizeXmlNode* inf : ret->Childrens().FindAllAnyNs(QStringLiteral("infEvento")))
                    LerResultado(inf, *this);
        } else if (nome == QLatin1String("retEventoCTe")) {
            // An answer on its own has no request, so InfEvento and signature keep their earlier
            // values.
            for (const TVizeXmlNode* inf : raiz->Childrens().FindAllAnyNs(QStringLiteral("infEvento")))
                LerResultado(inf, *this);
        } else if (nome == QLatin1String("eventoCTe") || nome == QLatin1String("evento")) {
            LerEventoESignature(raiz, *this);
        }
    });
    return lido && !semEvento;
}

} // namespace qelt::fiscal::cte
