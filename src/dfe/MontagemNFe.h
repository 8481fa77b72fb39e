#pragma once
#include "core/Sessao.h"
#include "dfe/LinhaDFe.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "platform/Exception.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace qelt::fiscal::nfe {
class TVizeNFe;
struct TDetCollectionItem;
struct TICMS;
struct TEmit;
} // namespace qelt::fiscal::nfe

// The one builder of the NF-e model from stored rows: the items of an NF-e (model 55, from
// NFE_DETALHE) and of an NFC-e (model 65, from NFCE_DETALHE) with one CST/CSOSN mapping, and
// the whole NFC-e of a sale.
namespace qelt::dfe {

class EMontagemNFe : public Exception {
public:
    using Exception::Exception;
};

// The ICMS rate between two states (origin, destination).
using TBuscaIcms = std::function<double(const QString& origem, const QString& destino)>;

// What an item takes from its note besides its own row.
struct TRegrasItemNFe {
    int Modelo = 55; // 55 NF-e, 65 NFC-e
    int Crt = 3;     // the company's regime; 1 Simples Nacional
    // NF-e: the older entry form (retained ST from the register, no FCP-ST, no CSOSN 202 zeroing)
    bool FormaAntiga = false;
    QString PedidoNota;     // NF-e: the buyer's order number of the whole note
    QString UFDestinatario; // NFC-e: the fuel's state of use; NF-e older form: the ST rate's state
    QString UFEmitente;     // NFC-e: the state of the relief's internal rate
    TBuscaIcms BuscaIcms;
};

// The NF-e items' running values: the sum of the item values as generated, the item the sum
// is reconciled on (the first with the largest value) and the CSOSN 202 flag.
struct TSomaItensNFe {
    double Soma = 0;
    int Contados = 0;
    int Posicao = -1; // in the document's item list
    double Valor = 0, Quantidade = 0;
    bool Csosn202 = false;
};

// The ICMS situation of a stored item: under the regime normal characters 2 and 3 of `cst`
// (the first is the origin digit), under Simples Nacional `csosn`.
void SituacaoIcmsNFe(fiscal::nfe::TICMS& icms, int modelo, int crt, const QString& cst, const QString& csosn);
// The text with blanks, "(", ")", ",", "-", "." and "/" removed, as documents and phones go
// into the document.
QString SemPontuacaoDFe(const QString& texto);
// The issuer group from the company row (EMPRESA), all but the CEP, which each model reads its
// own way (the NF-e refuses one without digits, the NFC-e takes 0).
void EmitenteNFe(fiscal::nfe::TEmit& em, const TLinhaDFe& empresa);
// The bar code as the document carries it: a valid GTIN, else "SEM GTIN".
QString GtinNFe(const QString& codigoBarras);

// One item group from one stored item: an NFE_DETALHE row with its product's P_DESCRICAO,
// P_REDUCAO, P_MVA, P_FCP, P_CEST and P_ORIGEM for model 55; an NFCE_DETALHE row with the product's
// DESCRICAO, and `produto` its fiscal extras (COD_BENEFICIO, ORIGEM, MOTIVO_DESONERACAO,
// COMBUSTIVEL, ANP, GLP, GNN, GNI, PESO_LIQ, DESCRICAO), for model 65. Returns the item's relief.
double PreencheItemNFe(fiscal::nfe::TDetCollectionItem& det, const TLinhaDFe& item, const TLinhaDFe& produto,
                       const TRegrasItemNFe& regras, TSomaItensNFe& soma);

// A sale's note as its rows stand: NFCE_MASTER and its NFCE_DETALHE lines by ITEM, each with
// the product's current DESCRICAO.
struct TLinhasNFCe {
    TLinhaDFe Master;
    std::vector<TLinhaDFe> Itens;
};

// Everything an NFC-e is made of.
struct TDadosNFCe {
    TLinhasNFCe Linhas;
    QHash<int, TLinhaDFe> Produtos; // the items' fiscal extras by product
    TLinhaDFe Venda, Empresa, Parametros, Config, Cliente;
    std::vector<TLinhaDFe> Pagamentos; // the sale's payment forms: DESCRICAO, TIPO, USA_API, VALOR
    TBuscaIcms BuscaIcms;
};

// A stored note read whole, to be rebuilt later (resend, list); raises EMontagemNFe
// "Nota não encontrada!" when there is no such row.
TDadosNFCe LeDadosNFCe(const core::TSessao& sessao, int master);
// The rows the sale's closing has just written, with the rest of what the note needs.
TDadosNFCe LeDadosNFCe(const core::TSessao& sessao, TLinhasNFCe linhas);

struct TOpcoesMontagemNFCe {
    QString TipoEmissao;            // "ON" normal, "OFF" offline; any other leaves the mode alone
    QDateTime Agora;                // the issue time; now when not given
    bool PagamentosDaLista = false; // the sales list's payment map
};

// The component's only note filled from the data, its XML generated. Any failure raises
// EMontagemNFe "Erro:" + the message.
void PreencheNFCe(fiscal::nfe::TVizeNFe& comp, const TDadosNFCe& d, const TOpcoesMontagemNFCe& op);

} // namespace qelt::dfe
