#include "PrincipalFixture.h"

#include "app/Modulos.h"
#include "core/Segredos.h"
#include "core/screens/configuracoes/ModuloSAT.h"
#include "dados/Crypt.h"
#include "mainwindow/FormPadrao.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"
#include "registers/pessoas/screens/CadPessoa.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>

using namespace qelt;

TEST_F(PrincipalFixture, WithoutCompanyTheRegisterOpensAndCancellingEndsTheProgram) {
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME) VALUES ('OUTRO')");
    Abre();
    EXPECT_EQ(chamadas, QStringList({"Empresa 1"})) << "next company code, no login";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS WHERE NOME = 'OUTRO'").toInt(), 0)
        << "every terminal row is deleted first";
    EXPECT_TRUE(messages.script.Texts().contains(
        QString::fromUtf8("Não existe empresa cadastrada, sistema será finalizado!")));
    EXPECT_TRUE(dados->vFechaPrograma);
    EXPECT_GE(fimAplicacao, 1);
    EXPECT_FALSE(principal->Timer3.isActive());
}

TEST_F(PrincipalFixture, CompanySavedThenNoUserOpensTheFirstUserAndAppliesNothing) {
    salvaEmpresa = true;
    Abre();
    EXPECT_EQ(chamadas, QStringList({"Empresa 1", "PrimeiroUsuario"}));
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP") << "caption untouched in this run";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), 0) << "menu rights not applied";
    EXPECT_EQ(fimAplicacao, 0);
}

TEST_F(PrincipalFixture, LoginSignsInAndAppliesCaptionUserAndRights) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    CriaUsuario(2, "BIA");
    Abre();
    EXPECT_EQ(chamadas, QStringList({"Login"}));
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP | LOJA");
    EXPECT_EQ(principal->lbl_usuario->text(), "ANA");
    // every menu item has its TELAS row, and every user all rights on each but the twelve
    // supervisors' commands among them (those that rewrite data wholesale included)
    int itens = 0;
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction*, int, int) { ++itens; });
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), itens);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE VISUALIZAR = 'S'").toInt(), 2 * itens - 2 * 12);
    // the sign-in's work is one unit, committed before the window is used
    EXPECT_EQ(Sql("SELECT EMPRESA_ATIVA FROM VENDAS_TERMINAIS WHERE NOME = :N", {{"N", dados->Getcomputer()}})
                  .toInt(),
              1);
    EXPECT_FALSE(dados->Conexao.InTransaction());
    EXPECT_TRUE(Item("MnAcesso")->isVisible());
    EXPECT_FALSE(Item("MnUsuarios")->isEnabled());
    EXPECT_TRUE(Item("MnAlterarSenha")->isEnabled());
    EXPECT_TRUE(dados->vLiberaProduto);
    EXPECT_TRUE(dados->vLiberaPessoa);
    EXPECT_TRUE(principal->Timer3.isActive()) << "the chain starts once the window is shown";
    // the home tab is the first tab
    ASSERT_TRUE(principal->TDI);
    EXPECT_NE(dynamic_cast<mainwindow::TFormPadrao*>(principal->TDI->Formulario(0)), nullptr);
}

// The sign-in opens before the window's widgets and home tab are made (it shows sooner); they
// are there once it signed in, and for the first user's register too.
TEST_F(PrincipalFixture, WindowPartsAreMadeAfterTheSignInOpens) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    const auto login = telas.Login;
    bool semPartes = false;
    telas.Login = [&](QWidget* dono) {
        semPartes = !principal->MmPrincipal && !principal->dxRibbon2 && !principal->TDI &&
                    !principal->centralWidget();
        login(dono);
    };
    Abre();
    EXPECT_TRUE(semPartes);
    ASSERT_TRUE(principal->centralWidget() && principal->TDI);
    EXPECT_TRUE(principal->centralWidget()->isVisible());
    EXPECT_TRUE(principal->dxRibbon2->isVisible());

    Exec("DELETE FROM USUARIOS");
    principal = std::make_unique<mainwindow::TfrmPrincipal>(telas);
    principal->show();
    EXPECT_TRUE(chamadas.endsWith("PrimeiroUsuario"));
    ASSERT_TRUE(principal->centralWidget());
    EXPECT_TRUE(principal->dxRibbon2->isVisible());
}

// Nothing of the older secrets' sealing is needed to show the window: it waits for the first paint.
TEST_F(PrincipalFixture, OlderSecretsAreSealedOnceTheWindowHasPainted) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    const QString antigo = core::CryptLegado(QStringLiteral("C"), QStringLiteral("cs-1"),
                                             dados->Instalacao.ChaveCrypt, dados->Instalacao.InicioCrypt);
    Exec("UPDATE EMPRESA SET CLIENTSECRET_BB = :S", {{"S", antigo}});
    Abre();
    ASSERT_TRUE(principal->TDI);
    EXPECT_EQ(Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString(), antigo);
    QDeadlineTimer prazo(30000);
    while (Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString() == antigo && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString selado = Sql("SELECT CLIENTSECRET_BB FROM EMPRESA").toString();
    EXPECT_TRUE(core::EhSegredoSelado(selado)) << selado.toStdString();
    EXPECT_EQ(core::AbreSegredo(selado), "cs-1");
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
}

// The title names the shop once, whatever the settings and however many sign-ins.
TEST_F(PrincipalFixture, TitleSettingsAndUserSwitchNameTheShopOnce) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    Abre();
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP | LOJA");
    principal->Executa("MnTroca");
    principal->Executa("MnTroca");
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP | LOJA");
    EXPECT_TRUE(principal->Timer1.isActive()) << "a user switch runs the companion step again";
    Exec("UPDATE CONFIG SET TITULO_SISTEMA = 'QELT', SUB_TITULO_SISTEMA = 'GESTAO'");
    principal->ConfiguraSistema();
    principal->Executa("MnTroca");
    EXPECT_EQ(principal->windowTitle(), "QELT | GESTAO | LOJA");
}

TEST_F(PrincipalFixture, CancelledLoginLeavesCaptionAndRightsAlone) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    loginUsuario = 0;
    Abre();
    EXPECT_EQ(chamadas, QStringList({"Login"}));
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), 0);
    EXPECT_FALSE(principal->Timer3.isActive());
}

TEST_F(PrincipalFixture, HomeTabShowsTheCompany) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    Abre();
    auto* home = dynamic_cast<mainwindow::TFormPadrao*>(principal->TDI->Formulario(0));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->lblEmpresa->text(), QString::fromUtf8("Razão: LOJA LTDA"));
    EXPECT_EQ(home->lblFantasia->text(), "Fantasia: LOJA");
    EXPECT_EQ(home->lblCNPJ->text(), "CNPJ: 12.345.678/0001-90");
    EXPECT_TRUE(home->lblDtVersao->text().startsWith("Atualizado em: "));
    EXPECT_EQ(principal->TDI->PageControl()->tabText(0).trimmed(), QString::fromUtf8("Início"));
    EXPECT_EQ(mainwindow::TFormPadrao::FormataCNPJ("1234"), "1234");
}

namespace {
const QStringList kOrdemModulos = {"TDados",       "TDadosSped", "TDadosWeb", "TDMRotinas", "TdtmCBR",
                                   "TDMImpressao", "TdmNFe",     "TDMSat",    "TDmMDFe",    "TdmCTe",
                                   "TdmPDV",       "TdmForte",   "TDMEstoque"};
}

// The run's data modules are created once, in their fixed order, TDados first.
TEST_F(CoreFixture, DataModulesAreCreatedInTheirOrder) {
    WriteDefaultBancoIni();
    app::TModulos modulos;
    EXPECT_FALSE(modulos.Encerrar());
    EXPECT_EQ(modulos.Ordem(), kOrdemModulos);
    // the people register asks the NF-e module for the state registration
    registers::IConsultaIE* consulta = registers::SetConsultaIEPessoa(nullptr);
    EXPECT_NE(consulta, nullptr);
    registers::SetConsultaIEPessoa(consulta);
    // and "Testar SAT" reaches the SAT module, whose device is not started by a configuration
    ASSERT_NE(core::ModuloSAT(), nullptr);
    EXPECT_FALSE(core::ModuloSAT()->Inicializado());
}

// The program's start makes TDados alone, and the others, once, when it asks for them.
TEST_F(CoreFixture, ModulesAfterTDadosWaitUntilAskedFor) {
    WriteDefaultBancoIni();
    app::TModulos modulos(app::TModulos::TCriacao::DadosPrimeiro);
    EXPECT_EQ(modulos.Ordem(), QStringList{"TDados"});
    EXPECT_EQ(core::ModuloSAT(), nullptr);
    modulos.CriaDemais();
    modulos.CriaDemais();
    EXPECT_EQ(modulos.Ordem(), kOrdemModulos);
    EXPECT_NE(core::ModuloSAT(), nullptr);
}

TEST_F(CoreFixture, TheHooksGoWithTheirModules) {
    WriteDefaultBancoIni();
    { app::TModulos modulos; }
    EXPECT_EQ(core::ModuloSAT(), nullptr);
    EXPECT_EQ(registers::SetConsultaIEPessoa(nullptr), nullptr);
}

TEST_F(CoreFixture, NoOtherModuleAgainstAnUnreachableDatabase) {
    WriteBancoIni("[BD]\r\nPATH=/nao/existe/DADOS.FDB\r\n");
    app::TModulos modulos;
    EXPECT_TRUE(modulos.Encerrar());
    EXPECT_EQ(modulos.Ordem(), QStringList({"TDados"}));
}

TEST_F(PrincipalFixture, CompanyAndTerminalFlagsAdjustTheCommands) {
    CriaEmpresa();
    CriaUsuario(1, "ANA");
    Exec("UPDATE EMPRESA SET USA_PDV = 'N', TIPO_APLICATIVO = 'S'");
    principal = std::make_unique<mainwindow::TfrmPrincipal>(telas);
    Exec("UPDATE VENDAS_TERMINAIS SET PDV_NOVO = 'S' WHERE NOME = :N", {{"N", dados->NomeTerminal}});
    // the fiscal settings row holds the application kind
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, TIPO_APLICATIVO) VALUES (1, 'S') MATCHING "
         "(EMPRESA)");
    dados->qryTerminal.Refresh();
    dados->qryConfig.Close();
    principal->show();
    EXPECT_FALSE(Item("MnPDV")->isVisible());
    EXPECT_EQ(Item("MnNFCe")->text(), "SAT");
    // only the 2.0 sale screen is offered on the shortcuts tab
    EXPECT_FALSE(principal->dxRibbon2->BotaoPorNome("btnPDV")->isVisible());
    EXPECT_TRUE(principal->dxRibbon2->BotaoPorNome("dxBarLargeButton53")->isVisible());
}
