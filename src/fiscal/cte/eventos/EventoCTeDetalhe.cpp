// The detail group of every CT-e event kind, laid out as a table: per kind, the group's
// element and its children after descEvento with identifier, type, sizes and occurrence,
// and the value each takes.
#include "fiscal/core/dfe/DetalheEventoDFe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/eventos/EventoCTe.h"

#include <map>
#include <vector>

namespace qelt::fiscal::cte {

namespace {

using TValorDetCTe = QVariant (*)(const TInfEvento&);
using TCondicaoDetCTe = bool (*)(const TInfEvento&, TVersaoCTe);

// How a row is written: a plain field (checked as a state when asked), or one of the groups
// with rules of their own.
enum TLinhaDetCTe : std::uint8_t { ldCampo, ldCampoUF, ldCorrecao, ldTomador, ldGTV, ldEntrega };

using TCampoDetCTe = TCampoDetalheDFe<TLinhaDetCTe, TValorDetCTe, TCondicaoDetCTe>;

// The layout of one kind. Row order is the order of the XML children, since Escrever appends them
// one after another, so moving a row changes the document.
struct TLeiauteDetCTe {
    const char* grupo;  // evCancCTe, ...
    const char* idDesc; // identifier of descEvento
    // A ldCampo or ldCampoUF row must have a value function, because Escrever calls it without a
    // test. The group rows leave it null and take their content from the lists and fields of the
    // event.
    std::vector<TCampoDetCTe> campos;
};

// Moments inside the detail take the offset of detEvento.UF, while dhEvento in the header takes
// that of the authority's state. The two can differ within one document.
QString MomentoUF(const QDateTime& momento, const TInfEvento& e) {
    return TEventoCTe::MomentoComFuso(momento, e.detEvento.UF);
}

// Condition for rows that version 2.00 does not have; every other version gets them.
bool Desde300(const TInfEvento&, TVersaoCTe v) {
    return v != ve200;
}

// clang-format off
#define QELT_DETCTE(expr) [](const TInfEvento& e) -> QVariant { const TDetEvento& d = e.detEvento; (void)d; return QVariant(expr); }

// Each QELT_DETCTE cell is a lambda without captures, which converts to the plain function pointer
// TValorDetCTe. It runs when the row is written, so these constant tables hold no event data.
const TLeiauteDetCTe kCancCTe{"evCancCTe", "EP02", {
    {ldCampo, "EP03", "nProt", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProt), nullptr},
    {ldCampo, "EP04", "xJust", tcStr, 15, 255, 1, "", QELT_DETCTE(d.xJust), nullptr},
}};

// The single infCorrecao row stands for the whole list: Correcoes writes one element per entry,
// all of them ahead of xCondUso.
const TLeiauteDetCTe kCCeCTe{"evCCeCTe", "HP19", {
    {ldCorrecao, "", "infCorrecao", tcStr, 0, 0, 1, "", nullptr, nullptr},
    {ldCampo, "HP20a", "xCondUso", tcStr, 1, 5000, 1, "", QELT_DETCTE(d.xCondUso()), nullptr},
}};

// Version 2.00 ends this group at UFFim. Later versions add tpCTe, fixed at "0" instead of taken
// from the event, and dhEmi. The toma4 row is only a marker for Tomador, which chooses the element
// name itself.
const TLeiauteDetCTe kEPECCTe{"evEPECCTe", "EP02", {
    {ldCampo, "EP04", "xJust", tcStr, 15, 255, 1, "", QELT_DETCTE(d.xJust), nullptr},
    {ldCampo, "EP05", "vICMS", tcDe2, 1, 15, 1, "Valor do ICMS", QELT_DETCTE(double(d.vICMS)), nullptr},
    {ldCampo, "EP05", "vICMSST", tcDe2, 1, 15, 1, "Valor do ICMS", QELT_DETCTE(double(d.vICMSST)), nullptr},
    {ldCampo, "EP06", "vTPrest", tcDe2, 1, 15, 1, "Valor total da prestação do serviço", QELT_DETCTE(double(d.vTPrest)), nullptr},
    {ldCampo, "EP07", "vCarga", tcDe2, 1, 15, 1, "Valor total da mercadoria", QELT_DETCTE(double(d.vCarga)), nullptr},
    {ldTomador, "", "toma4", tcStr, 0, 0, 1, "", nullptr, nullptr},
    {ldCampo, "EP14", "modal", tcStr, 2, 2, 1, "Tipo de Modal", QELT_DETCTE(TpModalToStr(d.modal)), nullptr},
    {ldCampoUF, "EP15", "UFIni", tcStr, 2, 2, 1, "Sigla da UF", QELT_DETCTE(d.UFIni), nullptr},
    {ldCampoUF, "EP16", "UFFim", tcStr, 2, 2, 1, "Sigla da UF", QELT_DETCTE(d.UFFim), nullptr},
    {ldCampo, "EP17", "tpCTe", tcStr, 1, 1, 1, "Tipo do Conhecimento", QELT_DETCTE(QStringLiteral("0")), Desde300},
    {ldCampo, "EP18", "dhEmi", tcStr, 25, 25, 1, "Data de emissão", QELT_DETCTE(MomentoUF(d.dhEmi, e)), Desde300},
}};

const TLeiauteDetCTe kRegMultimodal{"evRegMultimodal", "HP19", {
    {ldCampo, "EP03", "xRegistro", tcStr, 15, 1000, 1, "", QELT_DETCTE(d.xRegistro), nullptr},
    {ldCampo, "EP04", "nDoc", tcStr, 1, 43, 0, "", QELT_DETCTE(d.nDoc), nullptr},
}};

// indDesacordoOper is the constant "1"; of the event's data only the observation is written.
const TLeiauteDetCTe kPrestDesacordo{"evPrestDesacordo", "EP02", {
    {ldCampo, "EP03", "indDesacordoOper", tcStr, 1, 1, 1, "", QELT_DETCTE(QStringLiteral("1")), nullptr},
    {ldCampo, "EP04", "xObs", tcStr, 15, 255, 1, "", QELT_DETCTE(d.xOBS), nullptr},
}};

// The element nProtEvPrestDes is filled from the general nProt field, so a caller puts the
// protocol of the disagreement event there.
const TLeiauteDetCTe kCancPrestDesacordo{"evCancPrestDesacordo", "EP02", {
    {ldCampo, "EP03", "nProtEvPrestDes", tcStr, 1, 15, 1, "", QELT_DETCTE(d.nProt), nullptr},
}};

const TLeiauteDetCTe kGTV{"evGTV", "EP02", {
    {ldGTV, "", "infGTV", tcStr, 0, 0, 1, "", nullptr, nullptr},
}};

// The rows do not follow their identifiers: dhEntrega (EP05) comes before nDoc (EP04). Sorting
// them by identifier would reorder the XML.
const TLeiauteDetCTe kCECTe{"evCECTe", "EP02", {
    {ldCampo, "EP03", "nProt", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProt), nullptr},
    {ldCampo, "EP05", "dhEntrega", tcStr, 25, 25, 1, "Data de emissão", QELT_DETCTE(MomentoUF(d.dhEntrega, e)), nullptr},
    {ldCampo, "EP04", "nDoc", tcStr, 2, 20, 1, "", QELT_DETCTE(d.nDoc), nullptr},
    {ldCampo, "EP06", "xNome", tcStr, 2, 60, 1, "", QELT_DETCTE(d.xNome), nullptr},
    {ldCampo, "EP07", "latitude", tcDe6, 1, 10, 0, "", QELT_DETCTE(d.latitude), nullptr},
    {ldCampo, "EP08", "longitude", tcDe6, 1, 11, 0, "", QELT_DETCTE(d.longitude), nullptr},
    {ldCampo, "EP09", "hashEntrega", tcStr, 28, 28, 1, "", QELT_DETCTE(d.hashEntrega), nullptr},
    {ldCampo, "EP10", "dhHashEntrega", tcStr, 25, 25, 1, "Data de emissão", QELT_DETCTE(MomentoUF(d.dhHashEntrega, e)), nullptr},
    {ldEntrega, "", "infEntrega", tcStr, 0, 0, 1, "", nullptr, nullptr},
}};

// Two protocols are needed here, nProt and the one in nProtCE, each of exactly 15 characters.
const TLeiauteDetCTe kCancCECTe{"evCancCECTe", "IP02", {
    {ldCampo, "IP03", "nProt", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProt), nullptr},
    {ldCampo, "IP04", "nProtCE", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProtCE), nullptr},
}};

// As in the receipt, EP05 is written ahead of EP04. xJustMotivo appears only when tpMotivo is
// tmOutro; with another reason the row is skipped, even if the field holds text.
const TLeiauteDetCTe kIECTe{"evIECTe", "EP02", {
    {ldCampo, "EP03", "nProt", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProt), nullptr},
    {ldCampo, "EP05", "dhTentativaEntrega", tcStr, 25, 25, 1, "Data de emissão", QELT_DETCTE(MomentoUF(d.dhTentativaEntrega, e)), nullptr},
    {ldCampo, "EP04", "nTentativa", tcInt, 3, 3, 0, "", QELT_DETCTE(d.nTentativa), nullptr},
    {ldCampo, "EP06", "tpMotivo", tcStr, 1, 1, 1, "", QELT_DETCTE(TpMotivoToStr(d.tpMotivo)), nullptr},
    {ldCampo, "EP07", "xJustMotivo", tcStr, 25, 250, 0, "", QELT_DETCTE(d.xJustMotivo),
     [](const TInfEvento& e, TVersaoCTe) { return e.detEvento.tpMotivo == tmOutro; }},
    {ldCampo, "EP08", "latitude", tcDe6, 1, 10, 0, "", QELT_DETCTE(d.latitude), nullptr},
    {ldCampo, "EP09", "longitude", tcDe6, 1, 11, 0, "", QELT_DETCTE(d.longitude), nullptr},
    {ldCampo, "EP10", "hashTentativaEntrega", tcStr, 28, 28, 1, "", QELT_DETCTE(d.hashTentativaEntrega), nullptr},
    {ldCampo, "EP11", "dhHashTentativaEntrega", tcStr, 25, 25, 0, "", QELT_DETCTE(MomentoUF(d.dhHashTentativaEntrega, e)), nullptr},
    {ldEntrega, "", "infEntrega", tcStr, 0, 0, 1, "", nullptr, nullptr},
}};

// Same shape and identifiers as the cancelled receipt, but the second protocol comes from nProtIE.
const TLeiauteDetCTe kCancIECTe{"evCancIECTe", "IP02", {
    {ldCampo, "IP03", "nProt", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProt), nullptr},
    {ldCampo, "IP04", "nProtIE", tcStr, 15, 15, 1, "", QELT_DETCTE(d.nProtIE), nullptr},
}};

#undef QELT_DETCTE
// clang-format on

const TLeiauteDetCTe* LeiauteDetalheCTe(TpcnTpEvento tipo) {
    // Built once, on the first call, and holds pointers to the constant tables above. A new kind
    // needs its table and an entry here; without the entry its detEvento is written with no group.
    static const std::map<TpcnTpEvento, const TLeiauteDetCTe*> leiautes{
        {teCancelamento, &kCancCTe},
        {teCCe, &kCCeCTe},
        {teEPEC, &kEPECCTe},
        {teMultiModal, &kRegMultimodal},
        {tePrestDesacordo, &kPrestDesacordo},
        {teCancPrestDesacordo, &kCancPrestDesacordo},
        {teGTV, &kGTV},
        {teComprEntrega, &kCECTe},
        {teCancComprEntrega, &kCancCECTe},
        {teInsucessoEntregaCTe, &kIECTe},
        {teCancInsucessoEntregaCTe, &kCancIECTe},
    };
    const auto it = leiautes.find(tipo);
    return it == leiautes.end() ? nullptr : it->second;
}

// Writes the rows of one kind and the groups with rules of their own.
class TEscritorDetalheCTe : public TEscritorDetalheDFe {
public:
    // The base class gets the writer too, but w_ keeps it as TEventoCTe, because the rows and
    // groups need VersaoDF.
    TEscritorDetalheCTe(TEventoCTe& w, const TInfEvento& e) : TEscritorDetalheDFe(w), w_(w), e_(e) {}

    // Writes descEvento first, as it is common to all layouts and is not a row, and then the rows
    // in table order.
    void Escrever(TVizeXmlNode& grupo, const TLeiauteDetCTe& leiaute) {
        grupo.AppendChild(Descricao(leiaute.idDesc, e_.DescEvento()));
        for (const TCampoDetCTe& c : leiaute.campos) {
            // A failed condition drops the whole row, so neither an element nor an alert comes
            // from it.
            if (c.condicao && !c.condicao(e_, w_.VersaoDF)) continue;
            switch (c.linha) {
            case ldCampo:
                grupo.AppendChild(CampoDaLinha(c, c.valor(e_)));
                break;
            case ldCampoUF:
                grupo.AppendChild(CampoDaLinha(c, c.valor(e_)));
                // The state is checked after the field was appended, so an unknown one such as
                // "XX" still appears in the text, along with its alert.
                if (!ValidarUF(c.valor(e_).toString())) Invalido(c.id, c.tag, c.descricao);
                break;
            case ldCorrecao:
                Correcoes(grupo);
                break;
            case ldTomador:
                Tomador(grupo);
                break;
            case ldGTV:
                GTVs(grupo);
                break;
            case ldEntrega:
                Entregas(grupo);
                break;
            }
        }
    }

private:
    // ISENTO as it is, any other registration as its digits; none when empty.
    void IE(TVizeXmlNode& pai, const char* id, const QString& ie, const QString& uf) {
        if (ie.isEmpty()) return;
        // ISENTO is recognised with blanks around it and written without them. Another
        // registration loses its punctuation, so "123.456.789" is written as "123456789".
        const QString valor =
            ie.trimmed() == QLatin1String("ISENTO") ? QStringLiteral("ISENTO") : SomenteDigitos(ie);
        pai.AppendChild(Campo(id, "IE", tcStr, 0, 14, 0, "Inscrição Estadual", valor));
        // The check gets the registration as it was given, not the reduced valor, together with
        // the state whose rules apply.
        if (!ValidarIE(ie, uf)) Invalido(id, "IE", "Inscrição Estadual");
    }

    void Correcoes(TVizeXmlNode& grupo) {
        const TInfCorrecaoCollection& lista = e_.detEvento.infCorrecao;
        for (const auto& c : lista) {
            auto inf = w_.CreateElement(QStringLiteral("infCorrecao"));
            inf->AppendChild(Campo("EP04", "grupoAlterado", tcStr, 1, 20, 1, "", c->grupoAlterado));
            inf->AppendChild(Campo("EP05", "campoAlterado", tcStr, 1, 20, 1, "", c->campoAlterado));
            inf->AppendChild(Campo("EP06", "valorAlterado", tcStr, 1, 500, 1, "", c->valorAlterado));
            inf->AppendChild(Campo("EP07", "nroItemAlterado", tcInt, 2, 2, 0, "", c->nroItemAlterado));
            grupo.AppendChild(std::move(inf));
        }
        // The count is checked once all entries are written, so a list above 990 is not cut short.
        Limite(lista.Count(), 990, "infCorrecao");
    }

    void Tomador(TVizeXmlNode& grupo) {
        const TDetEvento& d = e_.detEvento;
        // The element is toma04 in version 2.00 and toma4 in the others; the tag in the table row
        // is not used for it.
        auto toma =
            w_.CreateElement(w_.VersaoDF == ve200 ? QStringLiteral("toma04") : QStringLiteral("toma4"));
        toma->AppendChild(
            Campo("EP09", "toma", tcStr, 1, 1, 1, "Tomador do Serviço", TpTomadorToStr(d.toma)));
        toma->AppendChild(Campo("EP10", "UF", tcStr, 2, 2, 1, "Sigla da UF", d.UF));
        if (!ValidarUF(d.UF)) Invalido("EP10", "UF", "Sigla da UF");
        // Two identifiers are passed because one field holds either a CNPJ or a CPF: EP11 and
        // EP12.
        toma->AppendChild(w_.AddNodeCNPJCPF(QStringLiteral("EP11"), QStringLiteral("EP12"), d.CNPJCPF));
        IE(*toma, "EP13", d.IE, d.UF);
        grupo.AppendChild(std::move(toma));
    }

    // Writes the sender or the recipient of a GTV, which differ only in tag and identifiers. These
    // count up from base: with 15, rem uses EP15 and EP16 for the CNPJ or CPF, EP17 for IE, EP18
    // for UF and EP19 for xNome; with 21, dest uses EP21 to EP25.
    void Parte(TVizeXmlNode& gtv, const char* tag, const TInfRemDest& p, int base) {
        // Returns a temporary byte array. The pointer from constData() is valid only until the end
        // of the statement that calls id, so it must be passed on directly and not kept in a
        // variable.
        auto id = [base](int n) { return QStringLiteral("EP%1").arg(base + n).toLatin1(); };
        auto grupo = w_.CreateElement(QLatin1String(tag));
        grupo->AppendChild(w_.AddNodeCNPJCPF(QLatin1String(id(0)), QLatin1String(id(1)), p.CNPJCPF));
        IE(*grupo, id(2).constData(), p.IE, p.UF);
        grupo->AppendChild(Campo(id(3).constData(), "UF", tcStr, 2, 2, 1, "", p.UF));
        grupo->AppendChild(Campo(id(4).constData(), "xNome", tcStr, 2, 60, 1, "", p.xNome));
        gtv.AppendChild(std::move(grupo));
    }

    // Writes one infGTV per entry. The order is part of the layout: the species come after qCarga,
    // followed by the sender, the recipient and the vehicle fields.
    void GTVs(TVizeXmlNode& grupo) {
        const TInfGTVCollection& lista = e_.detEvento.infGTV;
        for (const auto& g : lista) {
            auto inf = w_.CreateElement(QStringLiteral("infGTV"));
            inf->AppendChild(Campo("EP04", "nDoc", tcStr, 20, 20, 1, "", g->nDoc));
            inf->AppendChild(Campo("EP05", "id", tcStr, 20, 20, 1, "", g->id));
            inf->AppendChild(Campo("EP06", "serie", tcStr, 3, 3, 0, "", g->serie));
            inf->AppendChild(Campo("EP07", "subserie", tcStr, 3, 3, 0, "", g->subserie));
            inf->AppendChild(Campo("EP08", "dEmi", tcDat, 10, 10, 1, "", g->dEmi));
            inf->AppendChild(Campo("EP09", "nDV", tcInt, 1, 1, 1, "", g->nDV));
            inf->AppendChild(Campo("EP10", "qCarga", tcDe4, 1, 15, 1, "", double(g->qCarga)));
            for (const auto& esp : g->infEspecie) {
                auto e = w_.CreateElement(QStringLiteral("infEspecie"));
                e->AppendChild(Campo("EP12", "tpEspecie", tcStr, 1, 1, 1, "", EspecieToStr(esp->tpEspecie)));
                e->AppendChild(Campo("EP13", "vEspecie", tcDe2, 1, 15, 0, "", double(esp->vEspecie)));
                inf->AppendChild(std::move(e));
            }
            Parte(*inf, "rem", g->rem, 15);
            Parte(*inf, "dest", g->dest, 21);
            inf->AppendChild(Campo("EP26", "placa", tcStr, 7, 7, 0, "", g->placa));
            inf->AppendChild(Campo("EP27", "UF", tcStr, 2, 2, 0, "", g->UF));
            inf->AppendChild(Campo("EP28", "RNTRC", tcStr, 6, 8, 0, "", g->RNTRC));
            grupo.AppendChild(std::move(inf));
        }
        Limite(lista.Count(), 990, "infGTV");
    }

    // Serves both the delivery receipt and the failed delivery, whose tables end with this group.
    // Its limit is 2000 entries, against 990 for corrections and GTVs, and it too is checked after
    // writing.
    void Entregas(TVizeXmlNode& grupo) {
        const TInfEntregaCollection& lista = e_.detEvento.infEntrega;
        for (const auto& i : lista) {
            auto inf = w_.CreateElement(QStringLiteral("infEntrega"));
            inf->AppendChild(Campo("EP12", "chNFe", tcStr, 44, 44, 1, "", i->chNFe));
            grupo.AppendChild(std::move(inf));
        }
        Limite(lista.Count(), 2000, "infEntrega");
    }

    // Both members are references, so the object must not outlive the event or its writer;
    // GerarDetalhe uses it as a temporary within one statement.
    TEventoCTe& w_;
    const TInfEvento& e_;
};

} // namespace

// Looks up the layout by kind and fills a new group from it. The caller must test for null, which
// means that the kind has no layout. VersaoDF has to be current by now, as it decides which rows
// appear.
std::unique_ptr<TVizeXmlNode> TEventoCTe::GerarDetalhe(const TInfEvento& ev) {
    const TLeiauteDetCTe* leiaute = LeiauteDetalheCTe(ev.tpEvento);
    if (!leiaute) return nullptr;
    auto grupo = CreateElement(QLatin1String(leiaute->grupo));
    TEscritorDetalheCTe(*this, ev).Escrever(*grupo, *leiaute);
    return grupo;
}

} // namespace qelt::fiscal::cte
