// The promotion, label, flyer and room commands each open their own screen modally.
#include "PrincipalFixture.h"

#include "platform/ui/Dialogs.h"

#include <QDialog>

using namespace qelt;

namespace {

class ComandosRelatorios : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Abre();
    }
};

TEST_F(ComandosRelatorios, EachCommandOpensItsScreen) {
    QStringList titulos;
    ui::SetModalHandler([&](QDialog& d) {
        titulos << d.windowTitle();
        return 0;
    });
    for (const char* chave : {"dxNavBar1Item2", "MnImpressaoEtiquetas", "DxEncarte", "dxApartamentos"})
        principal->ClicaMenu(QString::fromLatin1(chave));
    ui::SetModalHandler(nullptr);
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Modulo de Promoção"), "Etiquetas", "Encartes",
                                    "Qelt ERP - Apartamentos"}));
    EXPECT_EQ(dados->aMenu, "MnQuartos");
}

} // namespace
