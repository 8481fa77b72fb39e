#pragma once
#include "RegrasFixture.h"

#include "core/FrmSplash.h"

// Two active users (ANA supervisor, BIA), one inactive (CAIO), two companies (LOJA,
// ALFA) and this computer's terminal row. The splash opened by the login is recorded.
class AcessoFixture : public RegrasFixture {
protected:
    void SetUp() override {
        RegrasFixture::SetUp();
        GaranteColuna("EMPRESA", "MULTI_IDIOMA", "VARCHAR(1)");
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
    // Columns other screens' schema brings; added here when this database lacks them.
    void GaranteColuna(const QString& tabela, const QString& coluna, const QString& tipo) {
        if (Sql("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = "
                ":C",
                {{"T", tabela}, {"C", coluna}})
                .toInt() == 0)
            Exec("ALTER TABLE " + tabela + " ADD " + coluna + " " + tipo);
    }
    int splashes = 0;
};
