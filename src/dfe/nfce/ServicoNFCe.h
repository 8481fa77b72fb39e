#pragma once
#include "core/Sessao.h"
#include "dfe/nfce/MontagemNFCe.h"
#include "dfe/nfce/VendaNFCe.h"
#include "platform/Exception.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::dfe {

// A refusal of the NFC-e road, with the message the closing screen shows.
class ENFCe : public Exception {
public:
    using Exception::Exception;
};

// The tax amounts of one NFC-e line, derived from the sale line's net amount, the product's
// rates, the company's regime and the IBPT row of its NCM. The NFC-e list's resend uses the
// same routine.
struct TTributosLinhaNFCe {
    double AliqIcms = 0, BaseIcms = 0, ValorIcms = 0;
    double AliqCofins = 0, BaseCofins = 0, ValorCofins = 0;
    double AliqPis = 0, BasePis = 0, ValorPis = 0;
    double TribMun = 0, TribEst = 0, TribFed = 0, TribImp = 0;
};

// total: the sale line's net amount; crt: the company's regime (1 Simples Nacional);
// produto: ALIQ_ICM, ALIQ_COF, ALIQ_PIS; ibpt: MUNICIPAL, ESTADUAL, NACIONALFEDERAL,
// IMPORTADOSFEDERAL as stored (texts with "." or ",").
TTributosLinhaNFCe TributosLinhaNFCe(double total, int crt, const QVariantMap& produto,
                                     const QVariantMap& ibpt);

// The refusal for a product whose NCM has no IBPT row: names the NCM and the product, and says
// what to do, so the till and the resend read alike.
QString MensagemNCMSemIBPT(const QString& ncm, const QString& produto, const QString& descricao);

// A line's taxes as the bound values of the NFCE_DETALHE statements: AI, BI, VIC (ICMS), AC, BC, VC
// (COFINS), AP, BP, VP (PIS), TM, TE, TF, TI (approximate taxes), added to the statement's others.
QVariantMap ComTributosNFCe(QVariantMap params, const TTributosLinhaNFCe& t);

// The sums of a note's stored lines (bound :CODIGO), read to rewrite or check its header.
QString SqlSomaNFCe();

// An IBPT rate as stored: a text with "." or "," as decimal separator; 0 when empty.
double TaxaIbptNFCe(const QVariant& v);

// The note's header totals summed again from its stored lines (no ICMS under CRT 1). The header's
// OUTROS is rewritten only when asked: a sale's note keeps the surcharge the sale gave it. Returns
// the values written, bound as GravaSomasNFCe takes them.
QVariantMap GravaTotaisNFCe(data::TConnection& banco, int codigo, int crt, bool gravaOutros);
// The same from sums already made, with the columns of SqlSomaNFCe's result.
QVariantMap GravaTotaisNFCe(data::TConnection& banco, int codigo, int crt, bool gravaOutros,
                            const QVariantMap& somas);
// What SqlSomaNFCe gives, summed from a note's lines as written (LinhaItemNFCe).
QVariantMap SomaLinhasNFCe(const std::vector<TLinhaDFe>& itens);

// Where a sale's note departs from the closing screen's: the sales list issues a note of a
// listed sale afterwards, online only.
struct TOpcoesNFCe {
    // Products whose EFISCAL is not "S" get no line; the lines are numbered without gaps.
    bool SoItensFiscais = false;
    // The situation of a new master row: "O" while the closing screen issues, "G" recorded.
    QString SituacaoInicial = QStringLiteral("O");
    // The list's payment map: "A" transfer (18), "G" loyalty (19), "O" no entry, "T", "N", "X"
    // and "V" other (99) with the list's fixed descriptions, cards not integrated.
    bool PagamentosDaLista = false;

    static TOpcoesNFCe ListaVendas();
};

// The NFC-e record of a sale: the master row (one per sale, found by FK_VENDA) and its item
// rows, the note built from them, and the answers written back.
class TServicoNFCe {
public:
    explicit TServicoNFCe(core::TSessao sessao, TOpcoesNFCe opcoes = {})
        : sessao_(std::move(sessao)), opcoes_(std::move(opcoes)) {}

    // Whether an NCM is on the official list; without it any eight digits pass.
    std::function<bool(const QString&)> ValidaNCM;
    // False when the note is signed right after it is filled: the signing generates the XML.
    bool GeraXml = true;

    // Writes or refreshes the sale's master row (numbering a new one once per series), and
    // rebuilds its items with their taxes and the master's totals, in one transaction.
    // Raises ENFCe with the NCM message, before anything is written, when an item's NCM has
    // no IBPT row. Returns the master row's CODIGO; `escritas`, when given, receives the rows
    // as written, for the note to be built from them.
    int GravaNFCe(int venda, TLinhasNFCe* escritas = nullptr);
    // The same from the sale the issue has loaded; the sale is not read again. Its note, as
    // the rows were written, replaces `venda.Nota`, so a second attempt of the same issue
    // (the offline note after an unanswered send) writes the same row.
    int GravaNFCe(TVendaNFCe& venda, TLinhasNFCe* escritas = nullptr);

    // The master row of a sale (0 when none).
    int MasterDaVenda(int venda) const;
    QVariantMap Master(int codigo) const;

    // The note issued offline: key, XML, "O" and the date and time it was issued with (its dhEmi).
    void GravaNFCeOffline(int venda, const QString& chave, const QString& xml, const QDateTime& emissao);

    // Fills the component's only note from the stored rows ("ON" normal, "OFF" offline) and
    // generates its XML. The NFC-e list's resend reuses it. Any failure raises
    // "Erro:" + the message.
    void PreencheNFCe(fiscal::nfe::TVizeNFe& comp, int master, const QString& tipoEmissao,
                      const QDateTime& agora = {});
    // The same from the rows GravaNFCe has just written, without reading them back.
    void PreencheNFCe(fiscal::nfe::TVizeNFe& comp, const TLinhasNFCe& linhas, const QString& tipoEmissao,
                      const QDateTime& agora = {});

private:
    void preenche(fiscal::nfe::TVizeNFe& comp, const std::function<TDadosNFCe()>& dados,
                  const QString& tipoEmissao, const QDateTime& agora);
    int proximoNumero(const QVariantMap& terminal, int empresa, bool& usouInicial) const;
    core::TSessao sessao_;
    TOpcoesNFCe opcoes_;
};

} // namespace qelt::dfe
