#include "registers/ServicoContador.h"

#include "platform/data/Query.h"

namespace qelt::registers {

void GravaEmailContador(const core::TSessao& sessao, const QString& email) {
    data::TTransactionGuard guarda(sessao.Banco());
    if (data::ExecStatement(sessao.Banco(), QStringLiteral("UPDATE CONTADOR SET EMAIL = :EMAIL WHERE CODIGO = 1"),
                            {{QStringLiteral("EMAIL"), email}}) == 0)
        data::ExecStatement(sessao.Banco(),
                            QStringLiteral("INSERT INTO CONTADOR (CODIGO, FK_EMPRESA, EMAIL) VALUES (1, :EMPRESA, :EMAIL)"),
                            {{QStringLiteral("EMAIL"), email}, {QStringLiteral("EMPRESA"), sessao.Empresa}});
    guarda.Commit();
}

} // namespace qelt::registers
