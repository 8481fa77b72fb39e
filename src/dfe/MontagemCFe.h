#pragma once
#include "platform/Exception.h"
#include "platform/data/Connection.h"

#include <QString>

namespace qelt::fiscal::sat {
class TVizeSAT;
}

namespace qelt::dfe {

class EMontagemCFe : public Exception {
public:
    using Exception::Exception;
};

// The row the CF-e takes its walk-in buyer, its total and the cash handed over from: the sale
// when a sale issues it, the stored coupon itself when the coupon list sends it again.
struct TReferenciaCFe {
    int IdCliente = 0;
    QString CpfNota;
    double Total = 0, Dinheiro = 0;
};

// Fills the SAT component's CF-e from the stored note `nfce` (NFCE_MASTER and its items) and
// the payment lines of its sale. Raises EMontagemCFe with the user's message on a missing row,
// no items, a bad GTIN or a code outside its table; nothing else is read or written.
void PreencheCFe(data::TConnection& banco, int empresa, fiscal::sat::TVizeSAT& sat, int nfce, int caixa,
                 const TReferenciaCFe* referencia = nullptr);

} // namespace qelt::dfe
