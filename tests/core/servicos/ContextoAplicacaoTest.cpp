#include "core/ContextoAplicacao.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qelt;
using core::TContextoAplicacao;

// The session follows the sign-in and the till; the company row and the rights, kept by the
// data module, are read when given, and a context without them denies every right.
TEST(ContextoAplicacao, SessionFollowsSignInAndTheTillOpened) {
    data::TConnection conexao(QStringLiteral("ContextoAplicacaoTest"));
    int empresaAtiva = 7;
    TContextoAplicacao ctx(&conexao, {[&] { return empresaAtiva; },
                                      [](const QString& d) { return d == QLatin1String("INCLUIR"); }});
    ctx.Entra({12, QStringLiteral("ANA"), 3, true});
    const core::TSessao s = ctx.UsaCaixa(4, 90);
    EXPECT_EQ(s.Conexao, &conexao);
    EXPECT_EQ(s.Usuario, 12);
    EXPECT_EQ(s.NomeUsuario, "ANA");
    EXPECT_TRUE(s.Supervisor);
    EXPECT_EQ(s.Empresa, 7); // the active row, not the sign-in's choice
    EXPECT_EQ(s.Caixa, 4);
    EXPECT_EQ(s.Lote, 90);
    EXPECT_TRUE(s.Permite("INCLUIR"));
    EXPECT_FALSE(s.Permite("EXCLUIR"));
    empresaAtiva = 8;
    EXPECT_EQ(ctx.Sessao().Empresa, 8);

    TContextoAplicacao semLeitores;
    semLeitores.Entra({1, QStringLiteral("BIA"), 5, false});
    EXPECT_EQ(semLeitores.Sessao().Empresa, 5);
    EXPECT_FALSE(semLeitores.Sessao().Permite("INCLUIR"));
    EXPECT_THROW(semLeitores.Sessao().Banco(), Exception);
}

// Settlements opened from the till post in its batch only while the scope lives, also when
// the screen opened inside it fails; an inner scope leaves the outer one standing.
TEST(ContextoAplicacao, TillPostingEndsWithItsScope) {
    TContextoAplicacao ctx;
    ctx.UsaCaixa(2, 41);
    try {
        const auto noCaixa = ctx.LancaNoCaixa();
        EXPECT_TRUE(ctx.Estado().LancamentoCaixa);
        EXPECT_EQ(ctx.Estado().LoteLancamento, 41);
        { const auto dentro = ctx.LancaNoCaixa(); }
        EXPECT_TRUE(ctx.Estado().LancamentoCaixa);
        throw std::runtime_error("tela falhou");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(ctx.Estado().LancamentoCaixa);
}
