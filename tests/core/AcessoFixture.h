#pragma once
#include "RegrasFixture.h"

#include "core/screens/acesso/FrmSplash.h"

// Two active users (ANA supervisor, BIA), one inactive (CAIO), two companies (LOJA,
// ALFA) and this computer's terminal row. The splash opened by the login is recorded.
class AcessoFixture : public RegrasFixture {
protected:
    void SetUp() override {
        RegrasFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA) VALUES (2, 'ALFA')");
        CriaUsuario(1, "ANA", "SENHA1", true);
        CriaUsuario(2, "BIA", "B2", false);
        CriaUsuario(3, "CAIO", "C3", false, false);
        dados->CriaTerminal();
        qelt::ui::SetModalHandler([this](QDialog& d) {
            if (dynamic_cast<qelt::core::TfrmSplash*>(&d)) ++splashes;
            return 0;
        });
    }
    int splashes = 0;
};
