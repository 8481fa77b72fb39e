/*
 * Prepares the ground for tests that need the main window: a started data module, sign-in
 * callbacks that write their names to chamadas, and a counter in place of the application's end.
 * SetUp leaves the window unbuilt, so a test first inserts its company and users, adjusts
 * loginUsuario or salvaEmpresa, and then calls Abre, which runs the sign-in.
 */
#pragma once
#include "CoreFixture.h"

#include "app/Modulos.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "dados/Aplicacao.h"
#include "mainwindow/FrmPrincipal.h"

#include <QAction>
#include <QMenuBar>

// A started data module on a fresh database, the main window built over it with sign-in
// screens that record their calls (the login signs in whoever the test names), and the
// application's end recorded instead of happening.
class PrincipalFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        qelt::app::RegistraServicosDosDonos();
        WriteDefaultBancoIni();
        dados = Start();
        ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
        qelt::core::SetTerminaAplicacao([this] { ++fimAplicacao; });
        telas.Empresa = [this](QWidget*, int codigo) {
            chamadas << QStringLiteral("Empresa %1").arg(codigo);
            // Off by default, which plays a user who leaves the company screen without saving.
            if (salvaEmpresa) CriaEmpresa(codigo);
        };
        telas.PrimeiroUsuario = [this](QWidget*) { chamadas << "PrimeiroUsuario"; };
        telas.Login = [this](QWidget*) {
            chamadas << "Login";
            // Zero stands for a cancelled login: the module is told to close the program and no
            // user is set.
            if (loginUsuario == 0) {
                dados->vFechaPrograma = true;
                return;
            }
            dados->idUsuario = loginUsuario;
            dados->vUsuario =
                Sql("SELECT LOGIN FROM USUARIOS WHERE CODIGO = :C", {{"C", loginUsuario}}).toString();
            dados->idEmpresa = 1;
            // Reopened so that a company inserted after Start is seen.
            dados->qryEmpresa.Close();
            dados->qryEmpresa.Open();
        };
    }
    void TearDown() override {
        // The window goes first because it works on the data module; the termination callback is
        // cleared next, as it captures this fixture.
        principal.reset();
        qelt::core::SetTerminaAplicacao(nullptr);
        dados.reset();
        CoreFixture::TearDown();
    }
    void CriaEmpresa(int codigo = 1) {
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ) VALUES (:C, 'LOJA LTDA', 'LOJA', "
             "'12345678000190')",
             {{"C", codigo}});
    }
    void CriaUsuario(int codigo, const QString& login) {
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (:C, :L, :S, "
             "'C', 'N', "
             "'S')",
             {{"C", codigo}, {"L", login}, {"S", qelt::core::GeraHashSenha("x")}});
    }
    // Builds the window and shows it: the sign-in runs.
    void Abre() {
        principal = std::make_unique<qelt::mainwindow::TfrmPrincipal>(telas);
        principal->show();
    }
    QAction* Item(const QString& chave) const { return principal->Item(chave); }
    // Changes an existing permission row only: without one for this user and screen, the UPDATE
    // touches nothing and raises no error.
    void Direito(int usuario, const QString& tela, const char* visualizar) {
        Exec("UPDATE PEMISSOES SET VISUALIZAR = :V WHERE FKUSUARIO = :U AND FKTELA = (SELECT CODIGO FROM "
             "TELAS "
             "WHERE TELA = :T)",
             {{"V", visualizar}, {"U", usuario}, {"T", tela}});
    }

    std::unique_ptr<qelt::core::TDados> dados;
    std::unique_ptr<qelt::mainwindow::TfrmPrincipal> principal;
    qelt::mainwindow::TTelasEntrada telas;
    QStringList chamadas;
    bool salvaEmpresa = false;
    int loginUsuario = 1;
    int fimAplicacao = 0;
};
