#pragma once
#include "core/Sessao.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qelt::nfce {

// The user's list of quotes and orders read back by the batch tab.
inline constexpr const char* kSqlDocumentoNFCe = "select * from NFCE_DOCUMENTOS where ID_USUARIO=:ID";

// One row of the list.
struct TDocumentoNFCe {
    int Codigo = 0;
    QString Tipo; // "ORCAMENTO" or "PEDIDO"
    int Numero = 0;
    double Total = 0;
};

// What one press of "Transmitir" came to.
struct TLoteNFCe {
    int Nota = 0;          // NFCE_MASTER.CODIGO of the note made, "G"; 0 when none was made
    QStringList Mensagens; // one per document cut short by an NCM without IBPT row
};

// One NFC-e made from the quotes (ORCAMENTO) and orders (VENDAS_MASTER) a user lists: the note
// waits in "G" for the list's resend. The list belongs to the session's user.
class TServicoDocumentosNFCe {
public:
    explicit TServicoDocumentosNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Opening the batch tab starts from an empty list.
    void LimpaDocumentos();
    QList<TDocumentoNFCe> Documentos() const;
    // Sum of the listed TOTAL.
    double TotalDocumentos() const;

    // The typed number (a text that is no number counts as 0); a number already listed is not
    // added again. Raise "Orçamento não foi localizado!" / "Pedido não foi localizado!".
    void AdicionaOrcamento(const QString& numero);
    void AdicionaPedido(const QString& numero);
    void ExcluiDocumento(int codigo);

    // The batch header ("G", numbered one above the series' highest, the terminal's initial
    // number for the first note); subtotal: the current list row's total until recalculated.
    int InsereNFCeLote(double subtotal);
    // The next line number of a note: its highest plus 1, or 1.
    int ProximoItem(int nota) const;
    // The lines of one document appended to the note. A product whose NCM has no IBPT row ends
    // that document's lines; the returned message names it (empty when all were written).
    QString GravaItensOrcamento(int nota, int numero);
    QString GravaItensPedido(int nota, int numero);

    // The whole build in one unit of work: header, the lines of every listed document in list
    // order, the recalculation; then the list is emptied, so a second press makes no second
    // note. atual: the list row current on the screen (its total is the interim subtotal).
    // A list that gives no line makes no note and is kept.
    TLoteNFCe TransmiteLote(int atual = 0);

private:
    void adiciona(const QString& tipo, const QString& numero);
    QString gravaItens(int nota, const QString& sql, int numero, bool orcamento);
    // Why an order may not go into a note: cancelled, or it has its own NFC-e; empty when it may.
    QString recusaPedido(int venda) const;
    core::TSessao sessao_;
};

} // namespace qelt::nfce
