#include "registers/ServicoFormaPagamento.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;

namespace {

using ServicoFormaPagamento = ServicoFixture;

// A till account (TIPO 'S') is never a payment method's account; one without a type is.
TEST_F(ServicoFormaPagamento, AccountsLeaveOutTheTillsOnly) {
    for (const char* c : {"(1, 1, 'CAIXA PDV', 'S')", "(2, 1, 'BANCO', 'B')", "(3, 1, 'APLICACAO', NULL)",
                          "(4, 1, 'CAIXA LOJA', 'S')"})
        Exec(QStringLiteral("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES %1")
                 .arg(QLatin1String(c)));
    QStringList contas;
    for (const registers::TItemLista& c : registers::TServicoFormaPagamento(sessao).Contas())
        contas << QStringLiteral("%1 %2").arg(c.Codigo.toInt()).arg(c.Descricao);
    EXPECT_EQ(contas, (QStringList{"3 APLICACAO", "2 BANCO"}));
}

} // namespace
