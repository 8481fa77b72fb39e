#pragma once
#include "dfe/LinhaDFe.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "platform/Exception.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qelt::fiscal::nfe {
class TVizeNFe;
struct TDetCollectionItem;
struct TICMS;
struct TEmit;
struct TIde;
struct TDest;
struct TICMSTot;
struct TNFe;
} // namespace qelt::fiscal::nfe

// The one builder of the NF-e model from stored rows: the items of an NF-e (model 55, from
// NFE_DETALHE) and of an NFC-e (model 65, from NFCE_DETALHE) with one CST/CSOSN mapping, and the
// whole NF-e of a stored note (the whole NFC-e: dfe/nfce/MontagemNFCe.h).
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
    // NF-e: the older entry form (retained ST from the register, no CSOSN 202 zeroing)
    bool FormaAntiga = false;
    QString PedidoNota;     // NF-e: the buyer's order number of the whole note
    QString UFDestinatario; // NFC-e: the fuel's state of use; NF-e older form: the ST rate's state
    QString UFEmitente;     // NFC-e: the state of the relief's internal rate
    TBuscaIcms BuscaIcms;
    double AliqCreditoSN = 0; // NF-e: the Simples bracket's credit rate (EMPRESA.ALIQ_CREDITO_SN)
};

// The NF-e items' running values: the sum of the item values as generated, the item the sum
// is reconciled on (the first with the largest value) and the CSOSN 202 flag.
struct TSomaItensNFe {
    double Soma = 0;
    int Contados = 0;
    int Posicao = -1; // in the document's item list
    double Valor = 0, Quantidade = 0;
    bool Csosn202 = false;
    qint64 CreditoSN = 0; // centavos of the Simples credit the items grant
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
// Whether a stored item's goods are under substitution: CST x10, x30, x60, x70 under the regime
// normal, CSOSN 201, 202, 203, 500 under Simples Nacional.
bool SubstituicaoItemNFe(const TLinhaDFe& item, int crt);
// The instant (now when invalid) as the clock of the company's state shows it, whatever the
// machine's zone: the wall time and the offset the document writes.
QDateTime HoraDoEstadoNFe(const QDateTime& instante, const QString& uf);
// The environment and the place of issue: the company's state and city, the environment of its
// sales settings (VENDAS_PARAMETROS).
void LocalAmbienteNFe(fiscal::nfe::TIde& ide, const TLinhaDFe& empresa, const TLinhaDFe& parametros);
// The recipient's name and address from a PESSOA row, all but the CEP, which each model reads
// its own way.
void DestinatarioPessoaNFe(fiscal::nfe::TDest& dest, const TLinhaDFe& pessoa);
// The recipient's IE and its indicator from a PESSOA row (ISENTO and IE), by the register's one
// rule (platform/brasil/Contribuinte.h).
void IndicadorIEDestinatarioNFe(fiscal::nfe::TDest& dest, const TLinhaDFe& pessoa);
// The totals the model's header row stores, its table's columns the builder reads: products,
// other charges, PIS, COFINS and the note's total; the NFC-e's discount (the NF-e's is its
// items' sum); the NF-e's freight, insurance and IPI. No import tax.
void TotaisNotaNFe(fiscal::nfe::TICMSTot& t, const TLinhaDFe& nota, int modelo);
// The bar code as the document carries it: a valid GTIN, else "SEM GTIN".
QString GtinNFe(const QString& codigoBarras);

// One item group from one stored item: an NFE_DETALHE row with its product's P_DESCRICAO,
// P_REDUCAO, P_MVA, P_FCP, P_CEST and P_ORIGEM for model 55; an NFCE_DETALHE row with the product's
// DESCRICAO, and `produto` its fiscal extras (COD_BENEFICIO, ORIGEM, MOTIVO_DESONERACAO,
// COMBUSTIVEL, ANP, GLP, GNN, GNI, PESO_LIQ, DESCRICAO), for model 65. Returns the item's relief.
double PreencheItemNFe(fiscal::nfe::TDetCollectionItem& det, const TLinhaDFe& item, const TLinhaDFe& produto,
                       const TRegrasItemNFe& regras, TSomaItensNFe& soma);

// What the NF-e form adds to the stored note when it asks for the document.
struct TOpcoesMontagemNFe {
    // the older entry form (no CSOSN 202 zeroing, fewer finalities without payment)
    bool FormaAntiga = false;
    // The main form's "Venda presencial", or the older form's "Cód. Presencial" filled in:
    // the operation is taken as internal.
    bool VendaPresencial = false;
    // The exit time; the current time when not given.
    QDateTime Agora;
};

// Everything one stored NF-e is made of, as read from the database.
struct TDadosNFe {
    TLinhaDFe Nota;                 // NFE_MASTER
    QString DescricaoCfop;          // of the note's CFOP
    std::vector<TLinhaDFe> Itens;   // NFE_DETALHE by ITEM, with the product's P_DESCRICAO,
                                    // P_REDUCAO, P_MVA, P_FCP (the company's active products),
                                    // P_CEST (any active product) and P_ORIGEM
    QStringList Referencias;        // NFE_REFERENCIA.REFERENCIA by CODIGO
    std::vector<TLinhaDFe> Faturas; // NFE_FATURA by CODIGO
    QStringList Autorizados;        // NFE_AUTXML.CNPJ by CODIGO
    TLinhaDFe Empresa;              // EMPRESA of the note
    TLinhaDFe Config;               // VENDAS_PARAMETROS of the company
    TLinhaDFe Cliente;              // PESSOA of the recipient (empty when missing)
    TLinhaDFe Transportadora;       // TRANSPORTADORA of the note (empty when missing)
    TLinhaDFe RespTec;              // first RESPONSAVEL_TECNICO row (empty when none)
    // The ICMS rate between two states (origin, destination), for the older form's ST.
    TBuscaIcms BuscaIcms;
};

// Every group of the NF-e but the items and the totals.
void PreencheCabecalhoNFe(fiscal::nfe::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& op);
// The NF-e's totals; `csosn202` (an item of CSOSN 202 in the main form) zeroes own ICMS.
void PreencheTotaisNFe(fiscal::nfe::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& op,
                       bool csosn202);
// The approximate taxes of the NF-e: the items' four amounts, or, when the company gives a Simples
// rate, the sum of each item's share (TributoAproximadoItemNFe).
double TributosAproximadosNFe(const TDadosNFe& d);
// An item's approximate taxes at the Simples rate: ALIQUOTA_SIMPLES % of what it adds to the note
// (value less discount, with its freight, insurance, other costs, ST, FCP-ST and IPI).
double TributoAproximadoItemNFe(const TLinhaDFe& item, double aliquota);

// Goods under substitution (SubstituicaoItemNFe) travel with their CEST: an item whose product has
// none raises EMontagemNFe naming the product and the field.
void ExigeCestNFe(const TLinhaDFe& item, int crt);

// The sentence a Simples sale with credit carries in infCpl (LC 123/2006, art. 23): its value and
// the bracket's rate.
QString TextoCreditoSimplesNFe(double valor, double aliquota);

// The NF-e as the only note of the component: built, generated and reconciled (the largest
// item takes the difference between its items' values and the note's SUBTOTAL, the document
// read back from its own XML in memory until the two agree), generated once more. Returns the
// access key. A note that cannot be built raises EMontagemNFe naming the field, before anything
// leaves the component.
QString MontaNFe(fiscal::nfe::TVizeNFe& comp, const TDadosNFe& d, const TOpcoesMontagemNFe& op);

} // namespace qelt::dfe
