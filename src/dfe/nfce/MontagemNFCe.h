#pragma once
#include "core/Sessao.h"
#include "dfe/MontagemNFe.h"
#include "dfe/nfce/VendaNFCe.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

// The whole NFC-e of a sale (model 65; 59 for the SAT application) from its note rows: as the
// issue has just written them, or read back when a stored note is rebuilt.
namespace qelt::dfe {

// A sale's note as its rows stand: NFCE_MASTER and its NFCE_DETALHE lines by ITEM, each with
// the product's current DESCRICAO.
struct TLinhasNFCe {
    TLinhaDFe Master;
    std::vector<TLinhaDFe> Itens;
    // the sale (with its payments), company and sale parameter rows read with them in the same
    // unit of work (empty: LeDadosNFCe reads them)
    TVendaNFCe Venda;
    TLinhaDFe Empresa, Parametros;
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
    bool GeraXml = true;            // false when a signing follows, which generates it anyway
};

// The component's only note filled from the data, its XML generated (see GeraXml). Any failure raises
// EMontagemNFe "Erro:" + the message.
void PreencheNFCe(fiscal::nfe::TVizeNFe& comp, const TDadosNFCe& d, const TOpcoesMontagemNFCe& op);

// Goods under substitution (CST 10, 30, 60, 70; CSOSN 201, 202, 203, 500) go out with their CEST:
// checked on the filled note before its first signing (a note already signed is sent as it was),
// raising EMontagemNFe naming the product and the field.
void ExigeCestNFCe(const fiscal::nfe::TNFe& nfe);

// The total from which an NFC-e names its consumer (every state keeps the national limit today).
double LimiteConsumidorNFCe(const QString& uf);

} // namespace qelt::dfe
