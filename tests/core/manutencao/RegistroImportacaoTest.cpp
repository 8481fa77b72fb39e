/*
 * Takes one import kind through its whole life in the registry: emptied, refused, given a factory,
 * built from, emptied again. Registrations outlast the call that makes them, so the steps depend
 * on their order, and the last one leaves Receber with no factory for whatever runs next in the
 * process.
 */
#include "core/manutencao/RegrasImportacao.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

using namespace qelt;
using core::TTipoImportacao;

// The import runs the rules its table's owner gave: without them the kind is refused by
// name; given, the company's rates and the city lookup reach the owner's factory.
TEST(RegistroImportacao, AKindWithoutItsOwnersRulesIsRefusedAndOneGivenIsBuiltWithTheRunsData) {
    // Clears any factory registered earlier in the process, so the refusal below doesn't hang on
    // test order.
    core::RegistraRegrasImportacao(TTipoImportacao::Receber, {});
    try {
        core::RegrasImportacao(TTipoImportacao::Receber, {}, {});
        ADD_FAILURE() << "rules with no owner";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("não está disponível")))
            << e.Message().toStdString();
    }

    core::RegistraRegrasImportacao(TTipoImportacao::Receber,
                                   [](const core::TAliquotasEmpresa& a, const core::TCodigoCidade& cidade) {
                                       core::TRegrasImportacao r;
                                       r.Tipo = TTipoImportacao::Receber;
                                       // Each arg() fills the lowest marker left, so 18, 12 and
                                       // the looked-up 1501402 land in that order.
                                       r.Tabela = QStringLiteral("CRECEBER %1 %2 %3")
                                                      .arg(a.Icms)
                                                      .arg(a.IcmsExterno)
                                                      .arg(cidade(QStringLiteral("BELEM")));
                                       return r;
                                   });
    // The lookup answers 0 for other names, so a wrong city would show in Tabela.
    const auto regras = core::RegrasImportacao(TTipoImportacao::Receber, {18, 12},
                                               [](const QString& m) { return m == "BELEM" ? 1501402 : 0; });
    EXPECT_EQ(regras.Tabela, "CRECEBER 18 12 1501402");
    // Receber still has its factory here, so the throw shows Pessoas doesn't borrow it.
    EXPECT_THROW(core::RegrasImportacao(TTipoImportacao::Pessoas, {}, {}), Exception)
        << "each kind on its own";

    core::RegistraRegrasImportacao(TTipoImportacao::Receber, {});
    EXPECT_THROW(core::RegrasImportacao(TTipoImportacao::Receber, {}, {}), Exception)
        << "an empty factory removes";
}
