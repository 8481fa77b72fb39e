// The detail (detEvento) of every event kind, laid out as a table: per kind, the children
// after descEvento with identifier, type, sizes and occurrence, and the value each takes.
#include "fiscal/core/dfe/DetalheEventoDFe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/eventos/EventoNFe.h"

#include <map>
#include <vector>

namespace qelt::fiscal::nfe {

namespace {

using TValorDet = QVariant (*)(const TEventoNFe&, const TInfEvento&);
using TCondicaoDet = bool (*)(const TInfEvento&);

// How a row is written: a plain field, or one of the groups with rules of their own.
enum TGrupoDet : std::uint8_t { gdCampo, gdChaveRef, gdItemPedido, gdAutXML, gdDetPag, gdDestEPEC };

using TCampoDet = TCampoDetalheDFe<TGrupoDet, TValorDet, TCondicaoDet>;

// The rows are written in the order they stand in campos, so a new field belongs at its place in
// the layout and not simply at the end.
struct TLeiauteDet {
    const char* idDesc; // identifier of descEvento
    std::vector<TCampoDet> campos;
};

// One payment of a reconciliation, in the same form: every row a plain field.
using TValorPag = QVariant (*)(const TdetPagCollectionItem&);
using TCondicaoPag = bool (*)(const TdetPagCollectionItem&);
using TCampoPag = TCampoDetalheDFe<TGrupoDet, TValorPag, TCondicaoPag>;

// The accents here reach the XML because GerarInfEvento switches RetirarAcentos off for this kind.
// The pieces are joined without a separator, so the space that ends a piece is part of the
// sentence.
const QString kCondUsoAtorInteressado =
    QStringLiteral("O emitente ou destinatário da NF-e, declara que permite o transportador declarado no "
                   "campo CNPJ/CPF deste "
                   "evento a autorizar os transportadores subcontratados ou redespachados a terem acesso ao "
                   "download da NF-e");

// For the kinds whose moments take their offset from the authoring body; the delivery-failure rows
// use detEvento.UF instead.
QString UFDoOrgaoAutor(const TInfEvento& e) {
    return CodigoUFToUF(e.detEvento.cOrgaoAutor);
}

// clang-format off
#define QELT_DET(expr) [](const TEventoNFe&, const TInfEvento& e) -> QVariant { const TDetEvento& d = e.detEvento; (void)d; return QVariant(expr); }
// Values receive the writer as well as the event because of this macro: the offset depends on the
// writer's TimeZoneConf. These macros make lambdas without captures, which is what lets them
// convert to the plain function pointers of the rows; an expression can therefore use only the
// parameters, and d in QELT_DET.
#define QELT_MOMENTO(campo, uf) [](const TEventoNFe& w, const TInfEvento& e) -> QVariant { return w.MomentoComFuso(e.detEvento.campo, uf); }
#define QELT_PAG(expr) [](const TdetPagCollectionItem& p) -> QVariant { return QVariant(expr); }

// The shared rows are copied into the tables below. Objects at this level are initialised from top
// to bottom, so these must stay above the tables that use them, or a table would copy a row not
// yet filled.
const TCampoDet kOrgaoAutor{gdCampo, "HP20", "cOrgaoAutor", tcInt, 1, 2, 1, "", QELT_DET(d.cOrgaoAutor), nullptr};
// Writes the constant "1" and ignores detEvento.tpAutor. The interested-party kind needs the real
// value and so has a tpAutor row of its own.
const TCampoDet kAutorEmitente{gdCampo, "HP21", "tpAutor", tcStr, 1, 1, 1, "", QELT_DET(QStringLiteral("1")), nullptr};
const TCampoDet kVerAplic{gdCampo, "HP22", "verAplic", tcStr, 1, 20, 1, "", QELT_DET(d.verAplic), nullptr};
// The delivery-failure kinds number the same two fields in their own series.
const TCampoDet kOrgaoAutorInsucesso{gdCampo, "P20", "cOrgaoAutor", tcInt, 1, 2, 1, "", QELT_DET(d.cOrgaoAutor), nullptr};
const TCampoDet kVerAplicInsucesso{gdCampo, "P21", "verAplic", tcStr, 1, 20, 1, "", QELT_DET(d.verAplic), nullptr};

// The numbers in a row are smallest size, largest size and occurrence: xCorrecao takes 15 to 1000
// characters and is required. An occurrence of 0, as in latGPS further down, marks an optional
// field.
const TLeiauteDet kCCe{"HP19", {
    {gdCampo, "HP20", "xCorrecao", tcStr, 15, 1000, 1, "", QELT_DET(d.xCorrecao), nullptr},
    {gdCampo, "HP20a", "xCondUso", tcStr, 1, 5000, 1, "", QELT_DET(d.xCondUso()), nullptr},
}};

const TLeiauteDet kCancelamento{"HP19", {
    {gdCampo, "HP20", "nProt", tcStr, 15, 15, 1, "", QELT_DET(d.nProt), nullptr},
    {gdCampo, "HP21", "xJust", tcStr, 15, 255, 1, "", QELT_DET(d.xJust), nullptr},
}};

// Without rows the detail holds descEvento alone. Three of the recipient's manifestation kinds
// share this table; the fourth needs a justification and has the next one.
const TLeiauteDet kManifestacao{"HP19", {}};

const TLeiauteDet kOperNaoRealizada{"HP19", {
    {gdCampo, "HP20", "xJust", tcStr, 15, 255, 1, "", QELT_DET(d.xJust), nullptr},
}};

// The dest row has no value function because its group is written by DestinatarioEPEC. A gdCampo
// or gdChaveRef row must have one, since Escrever calls it without a test.
const TLeiauteDet kEPEC{"HP19", {
    kOrgaoAutor, kAutorEmitente, kVerAplic,
    {gdCampo, "HP23", "dhEmi", tcStr, 1, 50, 1, "", QELT_MOMENTO(dhEmi, UFDoOrgaoAutor(e)), nullptr},
    {gdCampo, "HP24", "tpNF", tcStr, 1, 1, 1, "", QELT_DET(TpNFToStr(d.tpNF)), nullptr},
    {gdCampo, "HP25", "IE", tcStr, 2, 14, 1, "", QELT_DET(d.IE), nullptr},
    {gdDestEPEC, "", "dest", tcStr, 0, 0, 1, "", nullptr, nullptr},
}};

// Type and sizes in the itemPedido row have no effect: for a group row Escrever looks only at the
// condition and at the kind of group, and ItensPedido states the sizes itself.
const TLeiauteDet kPedProrrog{"HP19", {
    {gdCampo, "HP20", "nProt", tcStr, 15, 15, 1, "", QELT_DET(d.nProt), nullptr},
    {gdItemPedido, "HP22", "itemPedido", tcDe2, 1, 15, 1, "", nullptr, nullptr},
}};

const TLeiauteDet kCanPedProrrog{"HP19", {
    {gdCampo, "HP20", "idPedidoCancelado", tcStr, 54, 54, 1, "", QELT_DET(d.idPedidoCancelado), nullptr},
    {gdCampo, "HP21", "nProt", tcStr, 15, 15, 1, "", QELT_DET(d.nProt), nullptr},
}};

const TLeiauteDet kCancSubst{"HP19", {
    kOrgaoAutor, kAutorEmitente, kVerAplic,
    {gdCampo, "HP23", "nProt", tcStr, 15, 15, 1, "", QELT_DET(d.nProt), nullptr},
    {gdCampo, "HP24", "xJust", tcStr, 15, 255, 1, "", QELT_DET(d.xJust), nullptr},
    {gdChaveRef, "HP25", "chNFeRef", tcStr, 44, 44, 1, "Chave do DFe", QELT_DET(d.chNFeRef), nullptr},
}};

// A moment with its offset has exactly 25 characters, as "2025-03-10T10:00:00-03:00" does: 10 for
// the date, 1 for the T, 8 for the time and 6 for the offset. A null moment gives an empty text,
// which does not meet that size.
const TLeiauteDet kComprEntrega{"HP19", {
    kOrgaoAutor, kAutorEmitente, kVerAplic,
    {gdCampo, "HP23", "dhEntrega", tcStr, 25, 25, 1, "Data de emissão", QELT_MOMENTO(dhEntrega, UFDoOrgaoAutor(e)), nullptr},
    {gdCampo, "HP24", "nDoc", tcStr, 2, 20, 1, "", QELT_DET(d.nDoc), nullptr},
    {gdCampo, "HP25", "xNome", tcStr, 2, 60, 1, "", QELT_DET(d.xNome), nullptr},
    {gdCampo, "HP26", "latGPS", tcDe6, 1, 10, 0, "", QELT_DET(d.latGPS), nullptr},
    {gdCampo, "HP27", "longGPS", tcDe6, 1, 11, 0, "", QELT_DET(d.longGPS), nullptr},
    {gdCampo, "HP28", "hashComprovante", tcStr, 28, 28, 1, "", QELT_DET(d.hashComprovante), nullptr},
    {gdCampo, "HP29", "dhHashComprovante", tcStr, 25, 25, 1, "Data de emissão", QELT_MOMENTO(dhHashComprovante, UFDoOrgaoAutor(e)), nullptr},
}};

const TLeiauteDet kCancComprEntrega{"HP19", {
    kOrgaoAutor, kAutorEmitente, kVerAplic,
    {gdCampo, "HP23", "nProtEvento", tcStr, 15, 15, 1, "", QELT_DET(d.nProtEvento), nullptr},
}};

// xCondUso goes out only when tpAutorizacao is taPermite, and then it is required. Its text is the
// constant above, not a field of the event.
const TLeiauteDet kAtorInteressado{"HP19", {
    kOrgaoAutor,
    {gdCampo, "HP21", "tpAutor", tcStr, 1, 1, 1, "", QELT_DET(TipoAutorToStr(d.tpAutor)), nullptr},
    kVerAplic,
    {gdAutXML, "", "autXML", tcStr, 0, 0, 1, "", nullptr, nullptr},
    {gdCampo, "HP27", "tpAutorizacao", tcStr, 1, 1, 0, "", QELT_DET(AutorizacaoToStr(d.tpAutorizacao)), nullptr},
    {gdCampo, "HP28", "xCondUso", tcStr, 1, 255, 1, "", QELT_DET(kCondUsoAtorInteressado),
     [](const TInfEvento& e) { return e.detEvento.tpAutorizacao == taPermite; }},
}};

// The layout gives hashTentativaEntrega 20 bytes of Base64, which is 28 characters, as in
// the proof of delivery; checking 20 characters would flag every valid hash.
const TLeiauteDet kInsucessoEntrega{"HP19", {
    kOrgaoAutorInsucesso, kVerAplicInsucesso,
    {gdCampo, "P30", "dhTentativaEntrega", tcStr, 1, 50, 1, "", QELT_MOMENTO(dhTentativaEntrega, e.detEvento.UF), nullptr},
    {gdCampo, "P31", "nTentativa", tcInt, 3, 3, 0, "", QELT_DET(d.nTentativa), nullptr},
    {gdCampo, "P32", "tpMotivo", tcStr, 1, 1, 1, "", QELT_DET(TpMotivoNFeToStr(d.tpMotivo)), nullptr},
    {gdCampo, "P33", "xJustMotivo", tcStr, 25, 250, 0, "", QELT_DET(d.xJustMotivo),
     [](const TInfEvento& e) { return e.detEvento.tpMotivo == tmOutro; }},
    {gdCampo, "P34", "latGPS", tcDe6, 1, 10, 0, "", QELT_DET(d.latGPS), nullptr},
    {gdCampo, "P35", "longGPS", tcDe6, 1, 11, 0, "", QELT_DET(d.longGPS), nullptr},
    {gdCampo, "P36", "hashTentativaEntrega", tcStr, 28, 28, 1, "", QELT_DET(d.hashTentativaEntrega), nullptr},
    {gdCampo, "P37", "dhHashTentativaEntrega", tcStr, 25, 25, 0, "", QELT_MOMENTO(dhHashTentativaEntrega, e.detEvento.UF), nullptr},
}};

const TLeiauteDet kCancInsucessoEntrega{"HP19", {
    kOrgaoAutorInsucesso, kVerAplicInsucesso,
    {gdCampo, "HP23", "nProtEvento", tcStr, 15, 15, 1, "", QELT_DET(d.nProtEvento), nullptr},
}};

// verAplic is numbered P20 here and P22 in the cancellation, so neither table can reuse the shared
// kVerAplic row with its HP22.
const TLeiauteDet kConcFinanceira{"P19", {
    {gdCampo, "P20", "verAplic", tcStr, 1, 20, 1, "", QELT_DET(d.verAplic), nullptr},
    {gdDetPag, "", "detPag", tcStr, 0, 0, 1, "", nullptr, nullptr},
}};

const TLeiauteDet kCancConcFinanceira{"P19", {
    {gdCampo, "P22", "verAplic", tcStr, 1, 20, 1, "", QELT_DET(d.verAplic), nullptr},
    {gdCampo, "P23", "nProtEvento", tcStr, 15, 15, 1, "", QELT_DET(d.nProtEvento), nullptr},
}};

// One filled field is enough to bring in the whole payer block. With UFPag "SP" and no CNPJPag,
// the required CNPJPag row is processed too, with an empty value. With both empty, CNPJIF, tBand
// and cAut are left out even if they are filled.
bool TemPagamentoTransacional(const TdetPagCollectionItem& p) { return !p.CNPJPag.isEmpty() || !p.UFPag.isEmpty(); }
bool TemRecebedor(const TdetPagCollectionItem& p) { return !p.CNPJReceb.isEmpty() || !p.UFReceb.isEmpty(); }

// The order of the rows is the order inside detPag. P28 and P29 occur twice, once for the payer
// and once for the receiver, so an identifier alone does not single out a row; the tag name does.
const TCampoPag kCamposPagamento[] = {
    {gdCampo, "P22", "indPag", tcStr, 1, 1, 0, "Indicador da forma de pagamento", QELT_PAG(IndPagToStr(p.indPag)), nullptr},
    {gdCampo, "P23", "tPag", tcStr, 2, 2, 1, "Forma de Pagamento", QELT_PAG(TPagToStr(p.tPag)), nullptr},
    {gdCampo, "P24", "xPag", tcStr, 2, 60, 0, "Descrição da forma de Pagamento", QELT_PAG(p.xPag), nullptr},
    {gdCampo, "P25", "vPag", tcDe2, 1, 15, 1, "Valor do Pagamento", QELT_PAG(p.vPag), nullptr},
    {gdCampo, "P26", "dPag", tcDat, 10, 10, 1, "Data de pagamento do Documento de Arrecadação", QELT_PAG(p.dPag), nullptr},
    {gdCampo, "P28", "CNPJPag", tcStr, 14, 14, 1, "CNPJ Transacional do Pagamento", QELT_PAG(p.CNPJPag), TemPagamentoTransacional},
    {gdCampo, "P29", "UFPag", tcStr, 2, 2, 1, "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido", QELT_PAG(p.UFPag), TemPagamentoTransacional},
    {gdCampo, "P30", "CNPJIF", tcStr, 14, 14, 0, "CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente.", QELT_PAG(p.CNPJIF), TemPagamentoTransacional},
    {gdCampo, "P31", "tBand", tcStr, 2, 2, 0, "Bandeira da Operadora de Cartão", QELT_PAG(TBandToStr(p.tBand)), TemPagamentoTransacional},
    {gdCampo, "P32", "cAut", tcStr, 1, 128, 0, "Número da Autorização", QELT_PAG(p.cAut), TemPagamentoTransacional},
    {gdCampo, "P28", "CNPJReceb", tcStr, 14, 14, 1, "CNPJ do beneficiário do pagamento", QELT_PAG(p.CNPJReceb), TemRecebedor},
    {gdCampo, "P29", "UFReceb", tcStr, 2, 2, 1, "UF do CNPJ do estabelecimento beneficiário do pagamento.", QELT_PAG(p.UFReceb), TemRecebedor},
};

#undef QELT_DET
#undef QELT_MOMENTO
#undef QELT_PAG
// clang-format on

const TLeiauteDet* LeiauteDetalhe(TpcnTpEvento tipo) {
    // Built on the first call and kept; it holds pointers to the tables above, which live as long
    // as the program. A new kind needs an entry here, or GerarDetalhe produces nothing for it.
    static const std::map<TpcnTpEvento, const TLeiauteDet*> leiautes{
        {teCCe, &kCCe},
        {teCancelamento, &kCancelamento},
        {teManifDestConfirmacao, &kManifestacao},
        {teManifDestCiencia, &kManifestacao},
        {teManifDestDesconhecimento, &kManifestacao},
        {teManifDestOperNaoRealizada, &kOperNaoRealizada},
        {teEPECNFe, &kEPEC},
        {tePedProrrog1, &kPedProrrog},
        {tePedProrrog2, &kPedProrrog},
        {teCanPedProrrog1, &kCanPedProrrog},
        {teCanPedProrrog2, &kCanPedProrrog},
        {teCancSubst, &kCancSubst},
        {teComprEntregaNFe, &kComprEntrega},
        {teCancComprEntregaNFe, &kCancComprEntrega},
        {teAtorInteressadoNFe, &kAtorInteressado},
        {teInsucessoEntregaNFe, &kInsucessoEntrega},
        {teCancInsucessoEntregaNFe, &kCancInsucessoEntrega},
        {teConcFinanceira, &kConcFinanceira},
        {teCancConcFinanceira, &kCancConcFinanceira},
    };
    const auto it = leiautes.find(tipo);
    return it == leiautes.end() ? nullptr : it->second;
}

// Writes the rows of one kind and the groups with rules of their own.
class TEscritorDetalhe : public TEscritorDetalheDFe {
public:
    // Keeps references only, so the writer and the event must outlive it. GerarDetalhe uses it as
    // a temporary for a single call.
    TEscritorDetalhe(TEventoNFe& w, const TInfEvento& e) : TEscritorDetalheDFe(w), w_(w), e_(e) {}

    // Puts descEvento first and then goes through the rows: plain fields are written straight from
    // the row, groups by the private methods, which append to the same node.
    void Escrever(TVizeXmlNode& det, const TLeiauteDet& leiaute) {
        det.AppendChild(Descricao(leiaute.idDesc, e_.DescEvento()));
        for (const TCampoDet& c : leiaute.campos) {
            // A null condition means the row always applies.
            if (c.condicao && !c.condicao(e_)) continue;
            switch (c.linha) {
            case gdCampo:
                det.AppendChild(CampoDaLinha(c, c.valor(w_, e_)));
                break;
            case gdChaveRef:
                det.AppendChild(CampoDaLinha(c, c.valor(w_, e_)));
                // The check follows the writing, so an invalid key still stands in the text and
                // the alert only reports it.
                if (!ValidarChave(e_.detEvento.chNFeRef))
                    w_.wAlerta(QStringLiteral("HP31"), QStringLiteral("chNFeRef"), QString(),
                               QStringLiteral("Chave de NF-e Refenciada inválida"));
                break;
            case gdItemPedido:
                ItensPedido(det);
                break;
            case gdAutXML:
                AutorizadosXML(det);
                break;
            case gdDetPag:
                Pagamentos(det);
                break;
            case gdDestEPEC:
                DestinatarioEPEC(det);
                break;
            }
        }
    }

private:
    void ItensPedido(TVizeXmlNode& det) {
        const TitemPedidoCollection& itens = e_.detEvento.itemPedido;
        for (int i = 0; i < itens.Count(); ++i) {
            auto item = w_.CreateElement(QStringLiteral("itemPedido"));
            item->SetAttribute(QStringLiteral("numItem"), QString::number(itens[i].numItem));
            item->AppendChild(Campo("HP22", "qtdeItem", tcDe2, 1, 15, 1, "", itens[i].qtdeItem));
            det.AppendChild(std::move(item));
        }
        // The count is checked after the loop, so with 991 items all of them are already in the
        // tree.
        Limite(itens.Count(), 990, "itemPedido");
    }

    // Every entry of the list gets its own autXML group, although more than one is over the limit
    // checked at the end.
    void AutorizadosXML(TVizeXmlNode& det) {
        const TautXMLCollection& autorizados = e_.detEvento.autXML;
        for (int i = 0; i < autorizados.Count(); ++i) {
            auto aut = w_.CreateElement(QStringLiteral("autXML"));
            aut->AppendChild(
                w_.AddNodeCNPJCPF(QStringLiteral("HP24"), QStringLiteral("HP25"), autorizados[i].CNPJCPF));
            det.AppendChild(std::move(aut));
        }
        Limite(autorizados.Count(), 1, "autXML");
    }

    void Pagamentos(TVizeXmlNode& det) {
        const TdetPagCollection& pagamentos = e_.detEvento.detPag;
        for (int i = 0; i < pagamentos.Count(); ++i) {
            const TdetPagCollectionItem& p = pagamentos[i];
            auto grupo = w_.CreateElement(QStringLiteral("detPag"));
            for (const TCampoPag& c : kCamposPagamento) {
                // The conditions are tested per payment: in one event a payment may carry the
                // payer block while the next one goes without it.
                if (c.condicao && !c.condicao(p)) continue;
                grupo->AppendChild(CampoDaLinha(c, c.valor(p)));
            }
            det.AppendChild(std::move(grupo));
        }
        Limite(pagamentos.Count(), 100, "dePag");
    }

    // The recipient's identification: a foreign one, or the CNPJ or CPF with its check.
    void IdentificacaoDestinatario(TVizeXmlNode& dest) {
        const TDestinatario& d = e_.detEvento.dest;
        // A foreign id wins over CNPJCPF when both are filled. UF "EX" leads here even with an
        // empty id, and then idEstrangeiro is written empty and CNPJCPF is not considered.
        if (!d.idEstrangeiro.isEmpty() || d.UF == QLatin1String("EX")) {
            dest.AppendChild(Campo("HP30", "idEstrangeiro", tcStr, 5, 20, 1, "", d.idEstrangeiro));
            return;
        }
        // Punctuation is removed before the length decides: a CNPJ typed as 18 characters with
        // dots, slash and dash comes down to 14. Any other length, an empty document included, is
        // treated as a CPF.
        const QString documento = SomenteDigitos(d.CNPJCPF);
        if (documento.size() == 14) {
            dest.AppendChild(Campo("HP28", "CNPJ", tcStr, 14, 14, 1, "CNPJ(MF)", documento));
            if (!ValidarCNPJ(documento)) Invalido("HP28", "CNPJ", "CNPJ(MF)");
        } else {
            dest.AppendChild(Campo("HP29", "CPF", tcStr, 11, 11, 1, "CPF", documento));
            if (!ValidarCPF(documento)) Invalido("HP29", "CPF", "CPF");
        }
    }

    // NF-e: the whole recipient group with the three values inside; NFC-e: a short group and
    // two values beside it. The NFC-e detail's schema asks for the group even for a consumer
    // without a document: the issuer's state and an empty foreign id, as the note itself says it.
    void DestinatarioEPEC(TVizeXmlNode& det) {
        const TDetEvento& d = e_.detEvento;
        // Functions and not ready nodes, because the two models put these values in different
        // parents; each call makes a new node that its parent takes over.
        auto vNF = [&] { return Campo("HP32", "vNF", tcDe2, 1, 15, 1, "Valor Total do DF-e", d.vNF); };
        auto vICMS = [&] { return Campo("HP33", "vICMS", tcDe2, 1, 15, 1, "Valor do ICMS", d.vICMS); };
        // The model comes from the note's access key, not from a field of the event. Whatever does
        // not give "55" takes the short form below.
        if (ExtrairModeloChaveAcesso(SomenteDigitos(e_.chNFe)) == QLatin1String("55")) {
            auto dest = w_.CreateElement(QStringLiteral("dest"));
            dest->AppendChild(Campo("HP27", "UF", tcStr, 2, 2, 1, "", d.dest.UF));
            IdentificacaoDestinatario(*dest);
            dest->AppendChild(Campo("HP31", "IE", tcStr, 2, 14, 0, "", d.dest.IE));
            dest->AppendChild(vNF());
            dest->AppendChild(vICMS());
            dest->AppendChild(
                Campo("HP34", "vST", tcDe2, 1, 15, 1, "Valor TOTAL Icms substituição Tributária", d.vST));
            det.AppendChild(std::move(dest));
            return;
        }
        // An empty UF alone is enough, and then a filled document is not written. With UF "SP" and
        // neither CNPJCPF nor idEstrangeiro the result is also true, but "SP" is kept as the
        // state.
        const bool semDestinatario =
            d.dest.UF.isEmpty() || (d.dest.CNPJCPF.isEmpty() && d.dest.idEstrangeiro.isEmpty());
        auto dest = w_.CreateElement(QStringLiteral("dest"));
        if (semDestinatario) {
            // The first two digits of an access key are the issuer's state code: a key starting
            // with 35 gives "SP".
            const QString uf =
                d.dest.UF.isEmpty() ? CodigoUFToUF(SomenteDigitos(e_.chNFe).left(2).toInt()) : d.dest.UF;
            dest->AppendChild(Campo("HP27", "UF", tcStr, 2, 2, 1, "", uf));
            // The smallest size is 0 here, against 5 in IdentificacaoDestinatario, so that the
            // empty id is accepted.
            dest->AppendChild(Campo("HP30", "idEstrangeiro", tcStr, 0, 20, 1, "", QString()));
        } else {
            dest->AppendChild(Campo("HP27", "UF", tcStr, 2, 2, 1, "", d.dest.UF));
            IdentificacaoDestinatario(*dest);
        }
        det.AppendChild(std::move(dest));
        // Beside dest and after it, in contrast to the NF-e form; vST is not written at all.
        det.AppendChild(vNF());
        det.AppendChild(vICMS());
    }

    TEventoNFe& w_;
    const TInfEvento& e_;
};

} // namespace

// The result is null for a kind that LeiauteDetalhe does not know. Alerts raised while the rows
// are written land in this same writer, because it is passed on to TEscritorDetalhe.
std::unique_ptr<TVizeXmlNode> TEventoNFe::GerarDetalhe(const TInfEvento& ev) {
    const TLeiauteDet* leiaute = LeiauteDetalhe(ev.tpEvento);
    if (!leiaute) return nullptr;
    auto det = CreateElement(QStringLiteral("detEvento"));
    det->SetAttribute(QStringLiteral("versao"), Versao);
    TEscritorDetalhe(*this, ev).Escrever(*det, *leiaute);
    return det;
}

} // namespace qelt::fiscal::nfe
