#pragma once
#include "CoreFixture.h"

#include "dados/Aplicacao.h"

// A started data module on a database with one company (code 1, city 1505502 of state
// 15) signed in as user 0; the application's end is recorded instead of happening.
class RegrasFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Exec("UPDATE OR INSERT INTO CIDADE (CODIGO, DESCRICAO, CODUF, UF) VALUES (1505502, 'PARAGOMINAS', "
             "15, 'PA') MATCHING (CODIGO)");
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, ID_CIDADE, CIDADE, ID_PLANO_TRANSFERENCIA_C, "
             "ID_PLANO_TRANSFERENCIA_D) VALUES (1, 'LOJA', 'PA', 1505502, 'PARAGOMINAS', 3, 4)");
        WriteDefaultBancoIni();
        dados = Start();
        ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
        dados->idEmpresa = 1;
        qelt::core::SetTerminaAplicacao([this] { ++fimAplicacao; });
    }
    void TearDown() override {
        qelt::core::SetTerminaAplicacao(nullptr);
        dados.reset();
        CoreFixture::TearDown();
    }
    // A user with its password hashed as the register stores it.
    void CriaUsuario(int codigo, const QString& login, const QString& senha, bool supervisor,
                     bool ativo = true);

    std::unique_ptr<qelt::core::TDados> dados;
    int fimAplicacao = 0;
};
