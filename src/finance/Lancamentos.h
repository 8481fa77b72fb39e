#pragma once
#include "core/Sessao.h"
#include "finance/Titulos.h"

#include <QDate>
#include <QString>
#include <optional>

namespace qelt::finance {

// One receivable or payable title as the entry forms edit it. Money in centavos.
struct TTitulo {
    int Codigo = 0; // 0: a new title (its key is drawn when saved)
    QDate Data, Vencimento;
    int Pessoa = 0; // customer or supplier
    QString Tipo;   // receivables: "T", "C", "R", "B"
    QString Doc, Historico, Obs;
    qint64 Valor = 0, Recebido = 0;
    int Empresa = 0;
    std::optional<int> NumeroBoleto;
};

// The kinds of receivable title in the order the entry form offers them.
struct TTipoTitulo {
    const char* Codigo;
    const char* Texto;
};
inline constexpr TTipoTitulo TiposTitulo[] = {
    {"T", "CARTEIRA"}, {"C", "CHEQUE"}, {"R", "CARTÃO"}, {"B", "BOLETO"}};

// Entry of titles and their monthly copies, for both sides.
class TServicoLancamentos {
public:
    explicit TServicoLancamentos(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The first check the entry form fails, with its message (the column names the field).
    static std::optional<core::TCampoFaltando> Valida(TLado lado, const TTitulo& t);

    // The stored title as the entry form edits it; none when there is no such code.
    std::optional<TTitulo> Le(TLado lado, int codigo);

    // Saves the title and parcelas - 1 monthly copies in one transaction (joining the
    // caller's). A receivable saved here ends as a numbered boleto; a boleto title is
    // queued again for the next remittance. Returns the title's code.
    int Grava(TLado lado, const TTitulo& t, int parcelas = 1);
    // A renegotiation's compensation title ("C", no document) through the same save rules.
    int GravaCompensacao(int cliente, qint64 valor, const QDate& vencimento, const QString& obs);

    // The next boleto number: after the largest one of the boleto titles, else the
    // collection settings' first number, at least 1.
    int ProximoBoleto();
    // The title gets "B" and the next number when it has none.
    void NumeraBoleto(int titulo);

private:
    int Salva(TLado lado, const TTitulo& t, int parcelas);
    core::TSessao sessao_;
};

} // namespace qelt::finance
