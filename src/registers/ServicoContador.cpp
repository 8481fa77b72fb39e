/*
 * Stores the accountant's e-mail for the session's company, updating the row it already has or
 * inserting one. The lookup and the write share one transaction, committed at the end.
 */
#include "registers/ServicoContador.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

namespace qelt::registers {

void GravaEmailContador(const core::TSessao& sessao, const QString& email) {
    // The company's own accountant row: another company's is never touched.
    data::TTransactionGuard guarda(sessao.Banco());
    // MIN returns one row in any case, with NULL when the company has no accountant. With codes 4
    // and 9 it gives 4, so repeated calls change the same row.
    const QVariant codigo = data::ExecScalar(
        sessao.Banco(), QStringLiteral("SELECT MIN(CODIGO) FROM CONTADOR WHERE FK_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), sessao.Empresa}});
    if (!codigo.isNull())
        data::ExecStatement(sessao.Banco(),
                            QStringLiteral("UPDATE CONTADOR SET EMAIL = :EMAIL WHERE CODIGO = :C"),
                            {{QStringLiteral("EMAIL"), email}, {QStringLiteral("C"), codigo}});
    else
        data::InsereComGerador(sessao.Banco(), QStringLiteral("GEN_CONTADOR_ID"), QStringLiteral("CONTADOR"),
                               QStringLiteral("CODIGO"), [&](int chave) {
                                   // The new row's key comes in as chave from InsereComGerador, so
                                   // the statement must use it for CODIGO.
                                   data::ExecStatement(
                                       sessao.Banco(),
                                       QStringLiteral("INSERT INTO CONTADOR (CODIGO, FK_EMPRESA, EMAIL) "
                                                      "VALUES (:C, :EMPRESA, :EMAIL)"),
                                       {{QStringLiteral("C"), chave},
                                        {QStringLiteral("EMAIL"), email},
                                        {QStringLiteral("EMPRESA"), sessao.Empresa}});
                               });
    guarda.Commit();
}

} // namespace qelt::registers
