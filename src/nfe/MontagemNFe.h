#pragma once
#include "nfe/Registro.h"
#include "nfe/RegrasNFe.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace qelt::fiscal::nfe {
class TNFe;
class TVizeNFe;
} // namespace qelt::fiscal::nfe

namespace qelt::nfe {

// What the form adds to the stored note when it asks for the document.
struct TOpcoesMontagem {
    TFormaNFe Forma = TFormaNFe::Principal;
    // The main form's "Venda presencial", or the older form's "Cód. Presencial" filled in:
    // the operation is taken as internal.
    bool VendaPresencial = false;
    // The exit time; the current time when not given.
    QDateTime Agora;
};

// Everything one note's document is made of, as read from the database.
struct TDadosMontagem {
    TLinhaNFe Nota;                 // NFE_MASTER
    QString DescricaoCfop;          // of the note's CFOP
    std::vector<TLinhaNFe> Itens;   // NFE_DETALHE by ITEM, with the product's P_DESCRICAO,
                                    // P_REDUCAO, P_MVA, P_FCP (the company's active products),
                                    // P_CEST (any active product) and P_ORIGEM
    QStringList Referencias;        // NFE_REFERENCIA.REFERENCIA by CODIGO
    std::vector<TLinhaNFe> Faturas; // NFE_FATURA by CODIGO
    QStringList Autorizados;        // NFE_AUTXML.CNPJ by CODIGO
    TLinhaNFe Empresa;              // EMPRESA of the note
    TLinhaNFe Config;               // VENDAS_PARAMETROS of the company
    TLinhaNFe Cliente;              // PESSOA of the recipient (empty when missing)
    TLinhaNFe Transportadora;       // TRANSPORTADORA of the note (empty when missing)
    TLinhaNFe RespTec;              // first RESPONSAVEL_TECNICO row (empty when none)
    // The ICMS rate between two states (origin, destination), for the older form's ST.
    std::function<double(const QString&, const QString&)> BuscaIcms;
};

// The text with blanks, "(", ")", ",", "-", "." and "/" removed.
QString DigitosNFe(const QString& texto);

// Every group of the document but the items and the totals.
void PreencheCabecalhoNFe(fiscal::nfe::TNFe& nfe, const TDadosMontagem& d, const TOpcoesMontagem& op);
// The note's totals; `csosn202` (an item of CSOSN 202 in the main form) zeroes own ICMS.
void PreencheTotaisNFe(fiscal::nfe::TNFe& nfe, const TDadosMontagem& d, const TOpcoesMontagem& op,
                       bool csosn202);

// The approximate taxes of the note: the items' four amounts, or TOTAL × ALIQUOTA_SIMPLES / 100
// when the company gives a Simples rate.
double TributosAproximadosNFe(const TDadosMontagem& d);

// The note as the only note of the component: built, generated and reconciled (the largest
// item takes the difference between its items' values and the note's SUBTOTAL, the document
// read back from its own XML in memory until the two agree), generated once more. Returns
// the access key. A note that cannot be built raises ENFe naming the field, before anything
// leaves the component.
QString MontaNFe(fiscal::nfe::TVizeNFe& comp, const TDadosMontagem& d, const TOpcoesMontagem& op);

} // namespace qelt::nfe
