/*
 * Drives two hooks kept outside the session: one stores the accountant's e-mail, the other, held
 * per document kind, marks a document as imported. A handler is registered, the core function is
 * called, and the test reads what the handler noted, or expects an Exception where an empty
 * handler stands.
 */
#include "core/EmailContador.h"
#include "core/MarcasImportacao.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

using namespace qelt;

// What core and the importing areas reach of a higher owner goes through what the owner gave:
// nothing given is a refusal, never a write skipped in silence.
TEST(RegistrosDonos, TheAccountantsEmailAndTheImportMarksRaiseUntilTheirOwnerGivesThem) {
    core::TSessao sessao;
    sessao.Empresa = 7;
    // Registering hands back the handler that stood before, kept so that it can be put back once
    // this part is done.
    const core::TGravaEmailContador anterior = core::RegistraGravaEmailContador({});
    EXPECT_THROW(core::GravaEmailContador(sessao, "a@b.com"), Exception);
    QStringList gravados;
    core::RegistraGravaEmailContador([&](const core::TSessao& s, const QString& email) {
        gravados << QStringLiteral("%1 %2").arg(s.Empresa).arg(email);
    });
    core::GravaEmailContador(sessao, "a@b.com");
    EXPECT_EQ(gravados, QStringList({"7 a@b.com"}));
    core::RegistraGravaEmailContador(anterior);

    using core::TDocumentoImportado;
    core::RegistraMarcaImportado(TDocumentoImportado::Orcamento, {});
    core::RegistraMarcaImportado(TDocumentoImportado::OrdemServico, {});
    EXPECT_THROW(core::MarcaImportado(sessao, TDocumentoImportado::Orcamento, 5), Exception);
    QStringList marcas;
    core::RegistraMarcaImportado(TDocumentoImportado::OrdemServico, [&](const core::TSessao& s, int codigo) {
        marcas << QStringLiteral("%1 OS %2").arg(s.Empresa).arg(codigo);
    });
    core::MarcaImportado(sessao, TDocumentoImportado::OrdemServico, 4);
    EXPECT_EQ(marcas, QStringList({"7 OS 4"}));
    EXPECT_THROW(core::MarcaImportado(sessao, TDocumentoImportado::Orcamento, 5), Exception)
        << "each kind on its own";
    // The handler holds the local marcas by reference, so it is taken out before that list goes
    // out of scope.
    core::RegistraMarcaImportado(TDocumentoImportado::OrdemServico, {});
}
