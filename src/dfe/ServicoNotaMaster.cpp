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

void TServicoNotaMaster::atualiza(const char* tabela, const TResultadoNota& r, int codigo) const {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco,
                        QStringLiteral("UPDATE ") + QLatin1String(tabela) +
                            QStringLiteral(" SET CHAVE=:CHAVE, PROTOCOLO=:PROTOCOLO, XML=:XML, "
                                           "SITUACAO=:SITUACAO, FLAG=:FLAG WHERE CODIGO=:CODIGO"),
                        {{QStringLiteral("CHAVE"), r.Chave},
                         {QStringLiteral("PROTOCOLO"), r.Protocolo},
                         {QStringLiteral("XML"), r.XML},
                         {QStringLiteral("SITUACAO"), r.Situacao},
                         {QStringLiteral("FLAG"), r.Flag},
                         {QStringLiteral("CODIGO"), codigo}});
    guarda.Commit();
}

void TServicoNotaMaster::GravaCancelamentoRegistrado(const QString& tipo, int codigo,
                                                     const TResultadoNota& r) const {
    const QString tabela =
        tipo == QLatin1String("NFe") ? QStringLiteral("NFE_MASTER") : QStringLiteral("NFCE_MASTER");
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::ExecStatement(banco,
                        QStringLiteral("UPDATE ") + tabela +
                            QStringLiteral(" SET CHAVE=:CHAVE, PROTOCOLO=:PROTOCOLO, XML_CANCELAMENTO=:XML, "
                                           "SITUACAO=:SITUACAO, FLAG=:FLAG WHERE CODIGO=:CODIGO"),
                        {{QStringLiteral("CHAVE"), r.Chave},
                         {QStringLiteral("PROTOCOLO"), r.Protocolo},
                         {QStringLiteral("XML"), r.XML},
                         {QStringLiteral("SITUACAO"), r.Situacao},
                         {QStringLiteral("FLAG"), r.Flag},
                         {QStringLiteral("CODIGO"), codigo}});
    guarda.Commit();
}

} // namespace qelt::dfe
