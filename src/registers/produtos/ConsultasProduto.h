#pragma once
#include "platform/data/Query.h"

namespace qelt::registers {

// The texts of the product register's datasets, of the shared lookup lists it reopens and
// of the product row a label prints. Each function sets the text on a dataset the caller
// has given its connection; the caller binds and opens.
class TConsultasProduto {
public:
    // The product row (:ID) with its group's name, written back to PRODUTO.
    static void PreparaProduto(data::TQuery& q);
    // The product's variants, components and serials (:CODIGO).
    static void PreparaGrade(data::TQuery& q);
    static void PreparaComposicao(data::TQuery& q);
    static void PreparaSerial(data::TQuery& q);
    // Every product with its group's and brand's names, by description: the components' lookup.
    static void PreparaProdutos(data::TQuery& q);
    // The tax page's choices: PIS/COFINS and IPI situations, eight-digit NCMs, and the CESTs
    // whose NCM matches the LIKE pattern :NCM.
    static void PreparaCSTPisCofins(data::TQuery& q);
    static void PreparaCSTIPI(data::TQuery& q);
    static void PreparaNCM(data::TQuery& q);
    static void PreparaCEST(data::TQuery& q);

    // The data module's shared lists put back on their own register's text and opened:
    // another screen may have left its search in them.
    static void ReabreMarcas(data::TQuery& q);
    static void ReabrePrincipios(data::TQuery& q);
    static void ReabreUnidades(data::TQuery& q);

    // Opens the product with its group's and brand's names, as the label templates read it.
    static void AbreEtiqueta(data::TQuery& q, data::TConnection& conexao, int codigo);
};

} // namespace qelt::registers
