#pragma once
#include <QDate>
#include <QVariant>
#include <QVariantMap>

namespace qelt::data {
class TConnection;
}

namespace qelt::finance {

// Cash-book rows (CAIXA) and customer-account rows (PESSOA_CONTA) the sale terminal
// posts, on the caller's connection so they join its transaction. Each takes the values of
// its statement's placeholders, named in its line.

// A till's opening money leaving the general cash book (C, E, SAIDA, H, HORA, U, PLANO, CONTA, FPG,
// and DIA the shop's day).
void InsereCaixaAberturaTerminal(data::TConnection& banco, const QVariantMap& valores);

// A till's withdrawal or supply in the general cash book (C, D, D2, E, DOC, ENT, SAI, HIST, PLANO, HORA, U,
// CONTA, FPG).
void InsereCaixaSangriaSuprimento(data::TConnection& banco, const QVariantMap& valores);

// Money paid back on a sale's return (C, EM, H, EMP, DOC, HIST, SAIDA, U, PLANO, CONTA, FPG, DEV).
void InsereCaixaDevolucao(data::TConnection& banco, const QVariantMap& valores);

// A till's closing with the counted and expected sums (C, EM, E, DOC, H, EN, HR, U, P, CG, F, V1..V5, R1..R5,
// L).
void InsereCaixaFechamento(data::TConnection& banco, const QVariantMap& valores);

// A sale's payment line in the cash book under the next free code, drawn again when
// another terminal took it (CODIGO is set here; EMISSAO, EMPRESA, DOC, HISTORICO, TIPO,
// ENTRADA, SAIDA, HORA, USUARIO, PLANO, CONTA, CARTAO, FPG, ECARTAO, VENDA, and CADASTRO the
// shop's day). Returns the code.
int InsereCaixaVenda(data::TConnection& banco, const QVariantMap& valores);

// A sale charged to the customer's account on the shop's day `hoje`, blocked until settled.
void InsereContaCliente(data::TConnection& banco, int venda, double valor, const QVariant& cliente,
                        int empresa, const QDate& hoje);

} // namespace qelt::finance
