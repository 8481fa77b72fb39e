// The promotion, label, flyer and room commands each open their own screen modally.
#include "PrincipalFixture.h"

#include "platform/ui/Dialogs.h"
#include "registers/screens/TelaCadastro.h"

#include <QDialog>
#include <QPushButton>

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
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Módulo de Promoção"), "Etiquetas", "Encartes",
                                    "Qelt ERP - Apartamentos"}));
    EXPECT_EQ(dados->aMenu, "MnQuartos");
}

// Opened from its menu item, the room list has its generate button and makes the rooms the
// user asks for, numbered after every row of MESAS, tables included.
TEST_F(ComandosRelatorios, RoomListFromTheMenuGeneratesRooms) {
    Exec("UPDATE PEMISSOES SET INCLUIR = 'S', EDITAR = 'S' WHERE FKUSUARIO = 1 AND FKTELA = (SELECT CODIGO "
         "FROM TELAS WHERE TELA = 'MnMesas')");
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (4, 'MESA 4', 'L', 'N')");
    bool botao = false;
    ui::SetModalHandler([&](QDialog& d) {
        auto* tela = dynamic_cast<registers::TTelaCadastro*>(&d);
        if (!tela) return 0;
        tela->show();
        botao = tela->btnNovo->isVisible() && tela->btnNovo->text() == "F2 | Gerar";
        messages.script.inputs = {"2"};
        tela->btnNovo->click();
        return 0;
    });
    principal->ClicaMenu("dxApartamentos");
    ui::SetModalHandler(nullptr);
    EXPECT_TRUE(botao);
    EXPECT_TRUE(messages.script.Texts().contains("Tem certeza de que deseja gerar apartamentos?"));
    EXPECT_EQ(
        Sql("SELECT LIST(CODIGO || ':' || DESCRICAO || ':' || EH_QUARTO, ',') FROM (SELECT * FROM MESAS "
            "WHERE EH_QUARTO = 'S' ORDER BY CODIGO)")
            .toString(),
        "5:AP 05:S,6:AP 06:S");
}

} // namespace
