/*
 * Writes an authority's answer into one NFE_MASTER or NFCE_MASTER row. The public methods only
 * choose the table and the XML column; the private update runs the single statement and commits
 * it.
 */
#include "dfe/ServicoNotaMaster.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

void TServicoNotaMaster::AtualizaNFeMaster(const TResultadoNota& r, int codigo) const {
    atualiza("NFE_MASTER", r, codigo);
}

void TServicoNotaMaster::AtualizaNFCeMaster(const TResultadoNota& r, int codigo) const {
    atualiza("NFCE_MASTER", r, codigo);
}

void TServicoNotaMaster::atualiza(const char* tabela, const TResultadoNota& r, int codigo,
                                  const char* colunaXml) const {
    data::TConnection& banco = sessao_.Banco();
    // The guard opens before the statement and commits after it, so an exception from the update
    // skips the commit.
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco,
                        QStringLiteral("UPDATE %1 SET CHAVE=:CHAVE, PROTOCOLO=:PROTOCOLO, %2=:XML, "
                                       "SITUACAO=:SITUACAO, FLAG=:FLAG WHERE CODIGO=:CODIGO")
                            .arg(QLatin1String(tabela), QLatin1String(colunaXml)),
                        {{QStringLiteral("CHAVE"), r.Chave},
                         {QStringLiteral("PROTOCOLO"), r.Protocolo},
                         {QStringLiteral("XML"), r.XML},
                         {QStringLiteral("SITUACAO"), r.Situacao},
                         {QStringLiteral("FLAG"), r.Flag},
                         {QStringLiteral("CODIGO"), codigo}});
    guarda.Commit();
}

// Only the exact text "NFe" selects NFE_MASTER; any other goes to NFCE_MASTER. The caller fills
// r.Situacao and r.Chave too, since both are overwritten here.
void TServicoNotaMaster::GravaCancelamentoRegistrado(const QString& tipo, int codigo,
                                                     const TResultadoNota& r) const {
    atualiza(tipo == QLatin1String("NFe") ? "NFE_MASTER" : "NFCE_MASTER", r, codigo, "XML_CANCELAMENTO");
}

} // namespace qelt::dfe
