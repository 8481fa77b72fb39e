#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QVariantMap>

// The writes a supplier invoice import makes on products and units. Each joins the caller's
// transaction, or commits on its own.
namespace qelt::registers {

// A product's tax classification, NCM and CEST from a supplier's item: only these columns
// (SITUACAO_TRIBUTARIA, CSOSN, CSTICMS, CSTE, CSTS, CFOP, ALIQ_ICM, ALIQ_ICMS_EXTERNO,
// CFOP_EXTERNO, CSOSN_EXTERNO, CST_EXTERNO, REDUCAO_BASE, ALIQ_PIS, ALIQ_COF, ALIQ_IPI, NCM,
// CEST); any other is refused.
void AtualizaTributacaoProduto(const core::TSessao& sessao, int produto, const QVariantMap& colunas);
// The same columns as a link to a supplier's item gives them: it fills, never rewrites. A
// product that has its sale taxation (an ICMS CST or CSOSN) keeps every sale column; the entry
// code, NCM and CEST are written only where empty. Returns the columns written.
QVariantMap PreencheTributacaoProduto(const core::TSessao& sessao, int produto, const QVariantMap& colunas);
// A new product under the next code with the columns given; returns the code.
int InsereProdutoImportado(const core::TSessao& sessao, QVariantMap colunas);
// The unit `codigo` registered when missing; true when it was.
bool RegistraUnidade(const core::TSessao& sessao, const QString& codigo, const QString& descricao);

} // namespace qelt::registers
