#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qelt::finance {

// An account offered by the finance screens.
struct TConta {
    int Codigo = 0;
    QString Descricao;
};

// What the transfer screen asks for. The texts are as typed.
struct TPedidoTransferencia {
    int Origem = 0, Destino = 0;
    QString NomeOrigem, NomeDestino;
    QString Data;  // "dd/MM/yyyy"
    QString Valor; // "1.234,56" or "1234,56"
};

// A refusal of the checks: the control to focus and the message.
struct TRecusaTransferencia {
    enum TCampo { Origem, Destino, Valor, Nenhum } Campo = Nenhum;
    QString Mensagem;
};

// A transfer between two accounts: an exit from the origin and an entry into the
// destination, sharing TRANSFERENCIA (the exit's CODIGO), written as one unit of work.
class TServicoTransferencia {
public:
    explicit TServicoTransferencia(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Accounts that are not tills, by name; without the one given.
    QList<TConta> Contas(int exceto = 0) const;
    // Sum of entries minus exits of the account up to and including the day, of the
    // session's company (centavos).
    qint64 Saldo(int conta, const QDate& ate) const;

    // The checks in the screen's order; the date and amount texts that are no date or no
    // number raise the platform's conversion message.
    std::optional<TRecusaTransferencia> Confere(const TPedidoTransferencia& p) const;
    // Writes both rows (after Confere); on any failure nothing stays and
    // "Transferência não foi realizada! " is raised. Returns the exit's CODIGO.
    int Transfere(const TPedidoTransferencia& p, int planoDebito, int planoCredito);

    // The transfer's date: the typed day, today when it is no date.
    static QDate DataDe(const QString& texto, const QDate& hoje);

private:
    core::TSessao sessao_;
};

// The history of a transfer row cut to the 50 characters of the column.
QString HistoricoTransferencia(const QString& prefixo, const QString& conta);
// The platform's conversion messages.
QString ErroData(const QString& texto);
QString ErroNumero(const QString& texto);

} // namespace qelt::finance
