/*
 * Follows the contacts command from its menu key to the tab it opens, and checks LegendaAba on
 * plain strings, with no window or database. The company and the user are created before Abre
 * starts the program.
 */
#include "PrincipalFixture.h"

#include "registers/pessoas/screens/Pessoas.h"

#include <QAction>

using namespace qelt;

namespace {
class ComandosPessoas : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
    }
};
} // namespace

TEST_F(ComandosPessoas, ContactsOpenThePeopleListAsATab) {
    ASSERT_TRUE(principal->Comandos.Disponivel("MnContatos"));
    const int abas = principal->TDI->PageControl()->count();
    principal->ClicaMenu("MnContatos");
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 1);
    // abas was counted before the click, so it is also the index of the tab just added: with 1 tab
    // open, the list sits at index 1.
    QWidget* tela = principal->TDI->Formulario(abas);
    ASSERT_NE(qobject_cast<registers::TfrmPessoas*>(tela), nullptr);
    EXPECT_EQ(principal->TDI->PageControl()->tabText(abas).trimmed(), "Contatos"); // the tab pads its caption
    EXPECT_EQ(dados->aMenu, "MnPessoas"); // the list stores its own key
    principal->ClicaMenu("MnContatos");   // one tab per screen
    EXPECT_EQ(principal->TDI->PageControl()->count(), abas + 1);
}

TEST(LegendaAba, DropsTheEmptySystemNamesDash) {
    // The dash goes when nothing but blanks stands before it; with a name in front, as in "Loja -
    // ", the title stays whole.
    const std::pair<QString, QString> casos[] = {
        {QString::fromUtf8(" - Ordem de Serviço"), QString::fromUtf8("Ordem de Serviço")},
        {QString::fromUtf8("- Contas à Receber"), QString::fromUtf8("Contas à Receber")},
        {QString::fromUtf8("Loja - Contas à Receber"), QString::fromUtf8("Loja - Contas à Receber")},
        {"Contatos", "Contatos"},
        {"", ""},
    };
    for (const auto& [titulo, legenda] : casos)
        EXPECT_EQ(qelt::core::LegendaAba(titulo), legenda) << titulo.toStdString();
}
