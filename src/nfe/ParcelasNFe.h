#pragma once
#include "core/Sessao.h"
#include "nfe/Registro.h"

#include <QDate>
#include <vector>

namespace qelt::nfe {

class TServicoNFe;

// The instalments of a note (NFE_FATURA) as the "Pagamento" tab keeps them, and the note's
// receivables. Writes go through the fiscal-document rows' owner; each call is one transaction.
class TServicoParcelasNFe {
public:
    explicit TServicoParcelasNFe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The instalments by CODIGO, each with BOLETO_GERADO: "SIM" once it has a PDF, else "NÃO".
    std::vector<TLinhaNFe> Parcelas(int nfe);
    // TTOTAL: the sum of the instalments' VALOR.
    static double Total(const std::vector<TLinhaNFe>& parcelas);
    static bool TemBoleto(const TLinhaNFe& parcela);

    // "Parcelas" as a whole number; refused with the conversion's message otherwise.
    static int LeQuantidade(const QString& texto);
    // "Gerar": nothing for a note paid "À VISTA" (false). Otherwise the count is read first,
    // the header stored and its discount, insurance, other expenses and freight spread over
    // the items; then the old instalments are replaced in one transaction by `quantidade`
    // instalments due 30, 60, ... days after `hoje`, numbered "001", "002", ..., splitting
    // the note's total with the remainder on the first. A count of 0 or less leaves none.
    bool Gera(TServicoNFe& notas, TLinhaNFe& nota, const QString& quantidade, QDate hoje = {});

    // The grid's edits, on a note still open. Returns the new instalment's CODIGO.
    int InsereParcela(const TLinhaNFe& nota, const QString& numero, const QDate& vencimento, double valor);
    void AlteraParcela(int codigo, const QString& numero, const QDate& vencimento, double valor);
    void ExcluiParcela(int codigo);

    // The boleto's document number: the instalment's CODIGO in nine digits.
    static QString NumeroDocumento(int codigo);
    // The PDF of the instalment's registered boleto.
    void GravaBoleto(int codigo, const QString& pdf);
    // The nosso número the collection manager recorded for the instalment's boleto; empty
    // when it has none.
    QString NossoNumeroRegistrado(int codigo);

    // The note's receivables (CRECEBER.FK_NFE), every column, by CODIGO.
    std::vector<TLinhaNFe> Receber(int nfe);
    // TVALOR: the sum of their VALOR.
    static double TotalReceber(const std::vector<TLinhaNFe>& receber);

private:
    void verificaAberta(int nfe);
    void verificaParcelaAberta(int codigo);

    core::TSessao sessao_;
};

} // namespace qelt::nfe
