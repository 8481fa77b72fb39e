#pragma once
#include "dfe/LinhaDFe.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// A note's rows as the sale or a batch of quotes and orders first writes them, before the
// fiscal document is built from them. Each function writes on the caller's connection, inside
// the transaction the caller holds.
namespace qelt::dfe {

// The sale's note: p binds C, SERIE, NUM, CNF, MOD, VENDA, FKEMPRESA, DE, DINHEIRO, OBS, CLI,
// USU, CX, VEND, CPF, TD, TROCO, SUB, DESC, OUT, TOT and optionally SIT (the situation, "O" when
// not given).
void InsereNFCeVenda(data::TConnection& banco, const QVariantMap& p);
// the same note written again from its sale; the buyer chosen on the note is kept
void AtualizaNFCeVenda(data::TConnection& banco, const QVariantMap& p);
// a sale's recorded note that got no line: the row goes with its (empty) items
void ExcluiNFCeVenda(data::TConnection& banco, int codigo);
// A batch's note (model 65, situation G): p binds C, NUM, SERIE, CNF, E, HOJE, CLI, USU, CX, SUB.
void InsereNFCeLote(data::TConnection& banco, const QVariantMap& p);

// The number of the next note of a company's series: after the largest stored, else the series'
// initial number, or 1 (a note numbered 0 is refused). Drawn again on a refused insert.
int PrimeiroNumeroNFCe(const QVariant& inicial);
int ProximoNumeroNFCe(data::TConnection& banco, int empresa, const QVariant& serie, const QVariant& inicial);

// the next free key of NFCE_MASTER; the first of `quantas` new keys of NFCE_DETALHE
int ProximaChaveNFCe(data::TConnection& banco);
int ProximaChaveItemNFCe(data::TConnection& banco, int quantas = 1);
void ExcluiItensNFCe(data::TConnection& banco, int codigo);
// One line: p binds C, M (the note), P, I, QTD, PRECO, VI, VD, OUT, BAR, NCM, CFOP, CSOSN, CEST,
// TIPO, UN, CST, CSTS and the tax amounts AI, BI, VIC, AC, BC, VC, AP, BP, VP, TM, TE, TF, TI.
void InsereItemNFCe(data::TConnection& banco, const QVariantMap& p);
// The summed taxes and totals: p binds BI, VI, BS, VS, BP, VP, BC, VC, TM, TI, TE, TF, SUB,
// DESC, TOT and C; OUT too when comOutros.
void GravaSomasNFCe(data::TConnection& banco, const QVariantMap& p, bool comOutros);

// The rows as the statements above store them (numbers to their columns' decimals), so that a
// note is built from what was just written without reading it back. `master` starts as the
// stored row for an update and empty for an insert.
void AplicaNFCeVenda(TLinhaDFe& master, const QVariantMap& p, bool nova);
void AplicaSomasNFCe(TLinhaDFe& master, const QVariantMap& p, bool comOutros);
// `descricao`: the product's current description, which the note carries
TLinhaDFe LinhaItemNFCe(const QVariantMap& p, const QVariant& descricao);

// The sale's note signed for contingency.
void GravaNFCeContingenciaVenda(data::TConnection& banco, int venda, const QString& chave, const QString& xml,
                                const QDateTime& momento);

} // namespace qelt::dfe
