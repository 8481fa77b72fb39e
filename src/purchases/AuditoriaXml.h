#pragma once
#include "purchases/ImportacaoXml.h"

namespace qelt::purchases {

// The staging rows of the purchase-invoice auditor: several notes per user, each marked as
// the auditor's (ORIGEM 'A') and keyed below zero, so they never meet the purchase XML
// import's note, whose key is the user's code. Every routine runs inside the caller's unit.
class TStagingAuditor {
public:
    explicit TStagingAuditor(TServicoXml& staging) : xml_(staging) {}

    // The note's supplier (found or registered), header and items; returns the header's key.
    int InsereNota(const fiscal::nfe::NotaFiscal& nota);
    // The auditor's notes of the signed-in user in the company, with their items and
    // instalments; the purchase XML import's note stays.
    void DescartaNotas();
    // An item edited on the auditor: a new one takes the next key; then its check mark, its
    // values and, when linked, the supplier's link.
    void GravaItem(TRegistro& item, int fornecedor);

private:
    TServicoXml& xml_;
};

} // namespace qelt::purchases
