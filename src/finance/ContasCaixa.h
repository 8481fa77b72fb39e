#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace qelt::data {
class TConnection;
}

namespace qelt::finance {

// The till accounts (CONTAS) and their movements (CONTAS_MOVIMENTO), written on the
// caller's connection so they join the caller's transaction.

// Marks the shop's day `hoje` as the closing date of the till the user holds open.
void DataFechamentoContaAberta(data::TConnection& banco, int usuario, const QDate& hoje);
// Opens a closed till for the user under the batch on the shop's day `hoje`; the number of
// tills opened (0 when it was already open).
int AbreContaCaixa(data::TConnection& banco, int caixa, int lote, int usuario, const QDate& hoje);
// Releases a till: no user, no batch, closed.
void FechaContaCaixa(data::TConnection& banco, int caixa);

// The opening movement of a till, at the shop's wall-clock moment `quando`.
void InsereMovimentoAbertura(data::TConnection& banco, int codigo, int caixa, const QDateTime& quando,
                             double entrada, int lote, int usuario);

// A withdrawal or supply of a till.
struct TMovimentoConta {
    int Codigo = 0, Caixa = 0, Usuario = 0, Lote = 0;
    QDate Data;
    QTime Hora;
    QString Historico;
    double Entrada = 0, Saida = 0;
};
void InsereMovimentoConta(data::TConnection& banco, const TMovimentoConta& m);

// A concluded sale's movement: rewrites the sale's first movement when it has one, or adds
// one under the next code.
struct TMovimentoVenda {
    int Caixa = 0, Usuario = 0, Lote = 0, Venda = 0;
    QString Historico;
    QDate Data;
    QTime Hora;
    double Entrada = 0, Troca = 0;
};
void GravaMovimentoVenda(data::TConnection& banco, const TMovimentoVenda& m);

} // namespace qelt::finance
