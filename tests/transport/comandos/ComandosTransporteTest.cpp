// The seven transport commands of the main window: three lists as tabs, four registers as
// modal dialogs, each under its menu key's rights.
#include "PrincipalFixture.h"

#include "core/Direitos.h"
#include "transport/screens/CadastrosTransporte.h"
#include "transport/screens/FrmConsDocumentos.h"

#include <QDialog>

using namespace qelt;

namespace {

class ComandosTransporte : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        // Stands in for running each dialog: it notes the class and the menu key current at that
        // moment, then returns 0, the value of QDialog::Rejected, so no test waits for a user.
        ui::SetModalHandler([this](QDialog& d) {
            modais << QString::fromLatin1(d.metaObject()->className());
            menus << dados->aMenu;
            return 0;
        });
        Abre();
    }
    // Counts by exact text every refusal shown so far, so a test that wants only its own takes the
    // difference between two calls.
    int Negados() const {
        int n = 0;
        for (const auto& m : messages.script.shown)
            n += m.text == core::MensagemSemDireito();
        return n;
    }
    // Filled together, one entry each per dialog, so the same index in both describes the same
    // dialog.
    QStringList modais, menus;
};

TEST_F(ComandosTransporte, TheListsOpenAsTabsOnePerCommand) {
    const struct {
        const char* chave;
        const char* titulo;
        bool (*eh)(QWidget*);
    } listas[] = {
        {"MnCTE", "Consulta CT-e",
         [](QWidget* w) { return qobject_cast<transport::TfrmConsCTe_Rodo*>(w) != nullptr; }},
        {"MnCTEOS", "Consulta CT-e OS",
         [](QWidget* w) { return qobject_cast<transport::TfrmConsCTe*>(w) != nullptr; }},
        {"MnMDFe", "Consulta MDF-e",
         [](QWidget* w) { return qobject_cast<transport::TfrmConsMDFe*>(w) != nullptr; }},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(l.chave);
        ASSERT_TRUE(principal->Comandos.Disponivel(l.chave));
        ASSERT_TRUE(Item(l.chave) && Item(l.chave)->isEnabled());
        // The count before the click is also the index of the tab about to be added: with 2 tabs
        // open, the new one is at index 2.
        const int abas = principal->TDI->PageControl()->count();
        principal->ClicaMenu(l.chave);
        // Must be an ASSERT, since the lines below read the tab at that index.
        ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 1);
        EXPECT_TRUE(l.eh(principal->TDI->Formulario(abas)));
        EXPECT_EQ(principal->TDI->PageControl()->tabText(abas).trimmed(), l.titulo);
        EXPECT_EQ(dados->aMenu, l.chave);
        // A second click on the same command must not add another tab.
        principal->ClicaMenu(l.chave);
        EXPECT_EQ(principal->TDI->PageControl()->count(), abas + 1);
    }
    EXPECT_TRUE(modais.isEmpty());
}

TEST_F(ComandosTransporte, TheRegistersOpenModallyUnderTheirKeys) {
    const int abas = principal->TDI->PageControl()->count();
    for (const char* chave : {"MnVeiculos", "MnTomador", "MnDestinatario", "MnRemetente"})
        principal->ClicaMenu(chave);
    // className() includes the namespace, and the list comparison also checks the order of the
    // clicks and that each opened exactly one dialog.
    EXPECT_EQ(modais, (QStringList{"qelt::transport::TfrmVeiculos", "qelt::transport::TfrmTomador",
                                   "qelt::transport::TfrmDestinatario", "qelt::transport::TfrmRemetente"}));
    EXPECT_EQ(menus, (QStringList{"MnVeiculos", "MnTomador", "MnDestinatario", "MnRemetente"}));
    EXPECT_EQ(principal->TDI->PageControl()->count(), abas);
}

TEST_F(ComandosTransporte, AUserWithoutTheRightOpensNothing) {
    const char* const chaves[] = {"MnCTE",     "MnCTEOS",        "MnMDFe",     "MnVeiculos",
                                  "MnTomador", "MnDestinatario", "MnRemetente"};
    // SetUp has already opened the main window, so these rights are withdrawn behind a menu that
    // is already built.
    for (const char* chave : chaves)
        Direito(1, chave, "N");
    const int abas = principal->TDI->PageControl()->count();
    // the service refuses at once, whatever the menu still shows
    const int antes = Negados();
    // Executa is called by key instead of clicking, which puts the command's own check under test
    // and not the state of the menu item.
    for (const char* chave : chaves)
        principal->Executa(chave);
    EXPECT_EQ(principal->TDI->PageControl()->count(), abas);
    EXPECT_TRUE(modais.isEmpty()) << modais.join(",").toStdString();
    // One refusal for each of the seven keys; subtracting antes leaves out messages from before
    // the loop.
    EXPECT_EQ(Negados() - antes, 7);
    // signed in again, the menu follows the rights
    principal->Executa("MnTroca");
    for (const char* chave : chaves)
        EXPECT_FALSE(Item(chave)->isEnabled()) << chave;
}

} // namespace
