/*
 * Fills Evento from stored text by two routes. Event XML is parsed by TRetEventoCTe and copied
 * into one appended entry, while INI text replaces the whole list, one numbered section per event.
 * On the INI route LerFromIni reads the shared fields first and then calls LerDetalhe, which needs
 * tpEvento already set to choose what to read. The XML route also carries the signature over, so a
 * later GerarXml writes it again.
 */
#include "fiscal/core/dfe/LeituraEventoDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/eventos/EventoCTe.h"
#include "fiscal/cte/eventos/RetEventoCTe.h"
#include "fiscal/cte/ini/CamposCTeIni.h"
#include "fiscal/nfe/ini/ValoresIni.h"

#include <QXmlStreamReader>

namespace qelt::fiscal::cte {

namespace {

// The root of a stored event: a request, or a request with the authority's answer.
bool TextoDeEvento(const QString& xml) {
    // Only the first start element decides, so an event nested inside some other root does not
    // count. Text that is empty or breaks before any element ends the loop and gives false,
    // because atEnd also turns true on a parse error.
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            const auto nome = r.name();
            return nome == u"procEventoCTe" || nome == u"eventoCTe" || nome == u"evento";
        }
    return false;
}

// Copies the detail of a parsed answer into a request entry. List items are appended and the
// target's lists are not cleared, so the target should be a fresh entry, as it is in
// LerXMLFromString.
void CopiarDetalhe(const TDetEvento& de, TDetEvento& para) {
    para.descEvento = de.descEvento;
    para.nProt = de.nProt;
    para.xJust = de.xJust;
    para.vICMS = de.vICMS;
    para.vICMSST = de.vICMSST;
    para.vTPrest = de.vTPrest;
    para.vCarga = de.vCarga;
    para.toma = de.toma;
    para.UF = de.UF;
    para.CNPJCPF = de.CNPJCPF;
    para.IE = de.IE;
    para.modal = de.modal;
    para.UFIni = de.UFIni;
    para.UFFim = de.UFFim;
    para.SetxCondUso(de.xCondUso());
    para.xOBS = de.xOBS;
    para.dhEntrega = de.dhEntrega;
    para.nDoc = de.nDoc;
    para.xNome = de.xNome;
    para.latitude = de.latitude;
    para.longitude = de.longitude;
    para.hashEntrega = de.hashEntrega;
    para.dhHashEntrega = de.dhHashEntrega;
    para.nProtCE = de.nProtCE;
    CopiarTentativaEntregaDFe(de, para);
    para.nProtIE = de.nProtIE;
    for (const auto& c : de.infCorrecao)
        *para.infCorrecao.New() = *c;
    // A GTV is copied member by member, with a new infEspecie item made for each one in the
    // source, so the two lists do not share entries.
    for (const auto& g : de.infGTV) {
        TInfGTVCollectionItem& n = *para.infGTV.New();
        n.nDoc = g->nDoc;
        n.id = g->id;
        n.serie = g->serie;
        n.subserie = g->subserie;
        n.dEmi = g->dEmi;
        n.nDV = g->nDV;
        n.qCarga = g->qCarga;
        for (const auto& e : g->infEspecie)
            *n.infEspecie.New() = *e;
        n.rem = g->rem;
        n.dest = g->dest;
        n.placa = g->placa;
        n.UF = g->UF;
        n.RNTRC = g->RNTRC;
    }
    for (const auto& e : de.infEntrega)
        *para.infEntrega.New() = *e;
}

using ini::Dat;
using ini::Int;
using ini::Moe;
using ini::Real;
using ini::S;
using ini::Txt;

QString Numero(int i, int largura) {
    return TVisitaCTeIni::Numero(S("evento"), {}, i, largura);
}

// Shared by the delivery receipt and the failed delivery. A section belongs to the list only if it
// has a chNFe value, and the list is emptied first, so the INI text alone decides its content.
void LerEntregas(const TIniNFe& ini, TDetEvento& d) {
    d.infEntrega.Clear();
    nfe::LerListaIni(
        S("infEntrega"), 4, [&](const QString& s) { return nfe::TemValorIni(ini, s, S("chNFe")); },
        [&](const QString& s, int) { nfe::LerCamposIni(ini, s, {Txt("chNFe", d.infEntrega.New()->chNFe)}); });
}

// The rows write straight into p, so p must still exist when LerCamposIni runs them. The same four
// keys serve sender and recipient.
TCamposIni RemDest(TInfRemDest& p) {
    return {Txt("CNPJCPF", p.CNPJCPF), Txt("IE", p.IE), Txt("UF", p.UF), Txt("xNome", p.xNome)};
}

// Reads the numbered GTV sections until one has no nDoc, so a gap in the numbering hides whatever
// follows it. The sections infGTV, rem, dest and infEspecie of one GTV are tied together by the
// same number n.
void LerGTV(const TIniNFe& ini, TDetEvento& d) {
    d.infGTV.Clear();
    for (int i = 1; i <= nfe::LimiteListaIni(3); ++i) {
        const QString n = Numero(i, 3);
        const QString s = S("infGTV") + n;
        if (!nfe::TemValorIni(ini, s, S("nDoc"))) return;
        // The entry joins the list before its parties are checked. A GTV whose rem section has no
        // CNPJCPF therefore stays as the last entry, with its own fields and species read but
        // neither party filled.
        TInfGTVCollectionItem& g = *d.infGTV.New();
        nfe::LerCamposIni(ini, s,
                          {Txt("nDoc", g.nDoc), Txt("id", g.id), Txt("serie", g.serie),
                           Txt("subserie", g.subserie), Dat("dEmi", g.dEmi, true), Int("nDV", g.nDV),
                           Moe("qCarga", g.qCarga), Txt("placa", g.placa), Txt("UF", g.UF),
                           Txt("RNTRC", g.RNTRC)});
        // The GTV number is part of the base name, and the species have a second counter of width
        // 3 after it, which keeps the species of different GTVs apart.
        nfe::LerListaIni(
            S("infEspecie") + n, 3,
            [&](const QString& e) { return nfe::TemValorIni(ini, e, S("tpEspecie")); },
            [&](const QString& e, int) {
                TInfEspecieEventoCollectionItem& esp = *g.infEspecie.New();
                nfe::LerCamposIni(ini, e,
                                  {CodigoCTeIni("tpEspecie", esp.tpEspecie, StrToEspecie, EspecieToStr),
                                   Moe("vEspecie", esp.vEspecie)});
            });
        // A GTV entry without its sender or recipient ends the series.
        for (auto [base, parte] : {std::pair{"rem", &g.rem}, std::pair{"dest", &g.dest}}) {
            const QString sp = S(base) + n;
            if (!nfe::TemValorIni(ini, sp, S("CNPJCPF"))) return;
            nfe::LerCamposIni(ini, sp, RemDest(*parte));
        }
    }
}

// Reads what is particular to one kind, chosen by e.tpEvento, which the caller must have set.
// Fields that sit in the event's own section are read from s. Corrections, the taker, GTVs and
// deliveries come from sections whose names carry no event number, so two events of the same kind
// in one text read the same ones.
void LerDetalhe(const TIniNFe& ini, const QString& s, TInfEvento& e) {
    TDetEvento& d = e.detEvento;
    switch (e.tpEvento) {
    case teCCe:
        d.infCorrecao.Clear();
        nfe::LerListaIni(
            S("DETEVENTO"), 3, [&](const QString& c) { return nfe::TemValorIni(ini, c, S("grupoAlterado")); },
            [&](const QString& c, int) {
                TInfCorrecaoCollectionItem& i = *d.infCorrecao.New();
                nfe::LerCamposIni(
                    ini, c,
                    {Txt("grupoAlterado", i.grupoAlterado), Txt("campoAlterado", i.campoAlterado),
                     Txt("valorAlterado", i.valorAlterado), Int("nroItemAlterado", i.nroItemAlterado)});
            });
        break;
    case teEPEC:
        nfe::LerCamposIni(ini, s,
                          {Moe("vICMS", d.vICMS), Moe("vICMSST", d.vICMSST), Moe("vTPrest", d.vTPrest),
                           Moe("vCarga", d.vCarga),
                           CodigoCTeIni("modal", d.modal, StrToTpModal, TpModalToStr, "01"),
                           Txt("UFIni", d.UFIni), Txt("UFFim", d.UFFim), Dat("dhEmi", d.dhEmi, true)});
        // The taker has a section of its own. Its UF goes into detEvento.UF, which later supplies
        // the offset written with dhEmi.
        nfe::LerCamposIni(ini, S("TOMADOR"),
                          {CodigoCTeIni("toma", d.toma, StrToTpTomador, TpTomadorToStr, "1"), Txt("UF", d.UF),
                           Txt("CNPJCPF", d.CNPJCPF), Txt("IE", d.IE)});
        break;
    case teMultiModal:
        nfe::LerCamposIni(ini, s, {Txt("xRegistro", d.xRegistro), Txt("nDoc", d.nDoc)});
        break;
    case tePrestDesacordo:
        nfe::LerCamposIni(ini, s, {Txt("xObs", d.xOBS)});
        break;
    case teGTV:
        LerGTV(ini, d);
        break;
    case teComprEntrega:
        nfe::LerCamposIni(ini, s,
                          {Txt("UF", d.UF), Dat("dhEntrega", d.dhEntrega, true), Txt("nDoc", d.nDoc),
                           Txt("xNome", d.xNome), Real("latitude", d.latitude),
                           Real("longitude", d.longitude), Txt("hashEntrega", d.hashEntrega),
                           Dat("dhHashEntrega", d.dhHashEntrega, true)});
        LerEntregas(ini, d);
        break;
    case teInsucessoEntregaCTe:
        nfe::LerCamposIni(
            ini, s,
            {Dat("dhTentativaEntrega", d.dhTentativaEntrega, true), Int("nTentativa", d.nTentativa),
             CodigoCTeIni("tpMotivo", d.tpMotivo, StrToTpMotivo, TpMotivoToStr, "1"),
             Txt("xJustMotivo", d.xJustMotivo), Real("latitude", d.latitude), Real("longitude", d.longitude),
             Txt("hashTentativaEntrega", d.hashTentativaEntrega),
             Dat("dhHashTentativaEntrega", d.dhHashTentativaEntrega, true)});
        LerEntregas(ini, d);
        break;
    // The cancelling kinds end here: the protocols and the justification they use were already
    // read by LerFromIni.
    default:
        break;
    }
}

} // namespace

bool TEventoCTe::LerXMLFromString(const QString& AXML) {
    TRetEventoCTe ret;
    ret.XmlRetorno = AXML;
    // LerXml runs before the root is tested, so ret holds whatever could be parsed even when the
    // text turns out to be no event. The result is only reported; the copying below goes ahead
    // either way.
    const bool lido = ret.LerXml() && TextoDeEvento(AXML);
    TInfEventoCollectionItem& item = *Evento.New();
    item.XML = AXML;
    TInfEvento& e = item.InfEvento;
    const TInfEvento& r = ret.InfEvento;
    e.Id = r.Id;
    e.chCTe = r.chCTe;
    CopiarCabecalhoEventoDFe(r, e);
    CopiarDetalhe(r.detEvento, e.detEvento);
    // A request without an answer has no retEvento and keeps the default RetInfEvento. When there
    // are several, the first one is taken, with its NomeArquivo emptied.
    if (ret.retEvento.Count() > 0) {
        item.RetInfEvento = ret.retEvento[0].RetInfEvento;
        item.RetInfEvento.NomeArquivo.clear();
    }
    item.signature.URI = ret.signature.URI;
    item.signature.DigestValue = ret.signature.DigestValue;
    item.signature.SignatureValue = ret.signature.SignatureValue;
    item.signature.X509Certificate = ret.signature.X509Certificate;
    return lido;
}

bool TEventoCTe::LerXML(const QString& CaminhoArquivo) {
    // The file is read while the argument is evaluated, before an entry is appended, so a read
    // error cannot leave a half-filled event behind.
    return LerXMLFromString(LerArquivoLinhas(CaminhoArquivo, true));
}

bool TEventoCTe::LerFromIni(const QString& AIniString) {
    Evento.Clear();
    TIniNFe ini;
    ini.LerTexto(nfe::CarregarTextoIniNFe(AIniString));
    // A missing or unreadable idLote becomes 0.
    idLote = nfe::InteiroIni(ini.Valor(S("EVENTO"), S("idLote")).value_or(QString())).value_or(0);
    for (int i = 1; i <= nfe::LimiteListaIni(3); ++i) {
        const QString s = S("EVENTO") + Numero(i, 3);
        // The first numbered section without chCTe ends the list: with sections 1, 2 and 4 filled,
        // only 1 and 2 are read.
        if (!nfe::TemValorIni(ini, s, S("chCTe"))) break;
        TInfEvento& e = Evento.New()->InfEvento;
        TDetEvento& d = e.detEvento;
        // cOrgao is set through SetcOrgao, so it needs a row with its own assignment instead of a
        // bound variable. Text that is no number is passed on as 0.
        TCampoIni orgao;
        orgao.chave = S("cOrgao");
        orgao.atribuir = [&e](const QString& v) { e.SetcOrgao(int(nfe::InteiroIni(v).value_or(0))); };
        TCampoIni tipo;
        tipo.chave = S("tpEvento");
        tipo.atribuir = [&e](const QString& v) {
            bool ok = false;
            const TpcnTpEvento t = StrToTpEventoCTe(ok, v.trimmed());
            // An empty or unknown code becomes teNaoMapeado. LerDetalhe then reads nothing more,
            // and GerarDetalhe finds no layout for it.
            e.tpEvento = ok && !v.trimmed().isEmpty() ? t : teNaoMapeado;
        };
        nfe::LerCamposIni(ini, s,
                          {Txt("chCTe", e.chCTe), orgao, Txt("CNPJ", e.CNPJ),
                           Dat("dhEvento", e.dhEvento, true), tipo, Int("nSeqEvento", e.nSeqEvento, "1"),
                           Txt("xJust", d.xJust), Txt("nProt", d.nProt), Txt("nProtCE", d.nProtCE),
                           Txt("nProtIE", d.nProtIE)});
        d.SetxCondUso({});
        // Must follow LerCamposIni above, because the tipo row there is what sets e.tpEvento.
        LerDetalhe(ini, s, e);
    }
    return true;
}

} // namespace qelt::fiscal::cte
