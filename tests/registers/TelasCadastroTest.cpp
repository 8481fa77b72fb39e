// The command entries the main window wires: each menu item makes its screen, stores its
// key for the rights and says by its kind whether it is a modal dialog or a tab.
#include "CadastroFixture.h"
#include "dados/Dados.h"

#include "registers/screens/TelasCadastro.h"

#include <QDialog>

using namespace qelt;

namespace {

using TelasCadastro = CadastroFixture;

TEST_F(TelasCadastro, EveryCommandMakesItsScreen) {
    const struct {
        const char* menu;
        const char* titulo;
        bool modal;
    } esperadas[] = {
        {"MnGrupo", "Grupos", true},
        {"MnUnidades", "Unidade", true},
        {"MnMarca", "Marcas", true},
        {"MnVendedores", "Qelt ERP - Vendedores", true},
        {"MnEntregador", "Entregador", true},
        {"MnTabelaPreco", "Tabela de Preço", true},
        {"MnMesas", "Mesas", true},
        {"MnFormadePagamento", "Formas de Pagamento", true},
        {"MnMotorista", "Transportadores", false},
        {"MnCFOP", "CFOP", false},
        {"MnTabelaICMS", "Tabela de ICMS", true},
        {"MnContador", "Contadores", true},
    };
    EXPECT_EQ(registers::TelasCadastro().size(), std::size(esperadas));
    for (const auto& e : esperadas) {
        const registers::TTelaCadastroMenu* t = registers::TelaCadastro(QString::fromLatin1(e.menu));
        ASSERT_NE(t, nullptr) << e.menu;
        dados->aMenu.clear();
        std::unique_ptr<QWidget> w(t->Cria(core::Contexto(), nullptr));
        EXPECT_EQ(dados->aMenu, QString::fromLatin1(e.menu));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(e.titulo)) << e.menu;
        EXPECT_EQ(qobject_cast<QDialog*>(w.get()) != nullptr, e.modal) << e.menu;
        // the rights are read under the menu item
        EXPECT_FALSE(Sql("SELECT GRUPO FROM TELAS WHERE TELA = :T", {{"T", e.menu}}).toString().isEmpty())
            << e.menu;
    }
    EXPECT_EQ(registers::TelaCadastro("MnProdutos"), nullptr);
}

} // namespace
