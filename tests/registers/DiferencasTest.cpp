// What single registers do beyond the shared pattern.
#include "CadastroFixture.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "core/screens/controles/FormMsgConfirmacao.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Registros.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace qelt;

namespace {

using Diferencas = CadastroFixture;

TEST_F(Diferencas, SalespeopleOfTheCompanyOnlyAndDeleteNeedsTheSupervisor) {
    // the database keeps salesperson 1 (as sales referring to him would)
    Exec("CREATE EXCEPTION E_VENDEDOR_USADO 'em uso'");
    Exec("CREATE TRIGGER VENDEDORES_BD FOR VENDEDORES BEFORE DELETE AS BEGIN IF (OLD.CODIGO = 1) THEN "
         "EXCEPTION E_VENDEDOR_USADO; END");
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME, ATIVO) VALUES (1, 1, 'ANA', 'S')");
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME, ATIVO) VALUES (2, 2, 'BETO', 'S')");
    Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME, ATIVO) VALUES (3, 1, 'CAIO', 'S')");
    auto tela = Abre("MnVendedores");
    ASSERT_TRUE(tela);
    EXPECT_EQ(Coluna(*tela, "NOME"), (QStringList{"ANA", "CAIO"}));
    Digita(*tela, "2");
    EXPECT_TRUE(Coluna(*tela, "NOME").isEmpty()) << "another company's code";
    tela->edtLoc->clear();

    // answered "no": nothing deleted, no supervisor prompt
    QStringList abertos;
    bool confirma = false, autoriza = false;
    ui::SetModalHandler([&](QDialog& d) {
        abertos << d.metaObject()->className();
        if (auto* m = qobject_cast<core::Tform_msg_confirmacao*>(&d)) {
            EXPECT_EQ(m->lbl_pergunta->text(), QString::fromUtf8("Exclusão de Registro?"));
            EXPECT_EQ(m->lbl_texto->text(), "Tem certeza que deseja excluir esse registro?");
            m->bResposta = confirma ? 1 : 0;
        }
        if (qobject_cast<core::TFrmSupervisor*>(&d)) dados->vAutorizar = autoriza;
        return 0;
    });
    tela->Lista().Locate("CODIGO", 3);
    Tecla(tela->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(abertos.size(), 1);
    // "yes" with a refused supervisor: nothing deleted
    confirma = true;
    Tecla(tela->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(abertos.size(), 3);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDEDORES").toInt(), 3);
    autoriza = true;
    Tecla(tela->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDEDORES WHERE CODIGO = 3").toInt(), 0);
    EXPECT_EQ(Coluna(*tela, "NOME"), QStringList{"ANA"});

    // a salesperson whose row the database keeps cannot be deleted
    Tecla(tela->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Não foi possível excluir o vendedor!\r\n")});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDEDORES WHERE CODIGO = 1").toInt(), 1);
    ui::SetModalHandler([](QDialog&) { return 0; });
}

TEST_F(Diferencas, PriceTablesSearchTheSurchargeAtLeastAndEscCloses) {
    Exec("INSERT INTO TABELA_PRECO (CODIGO, FKEMPRESA, DESCRICAO, ACRESCIMO, ATIVO) VALUES (1, 1, 'VAREJO', "
         "2, 'S')");
    Exec("INSERT INTO TABELA_PRECO (CODIGO, FKEMPRESA, DESCRICAO, ACRESCIMO, ATIVO) VALUES (2, 1, 'ATACADO', "
         "2.5, 'S')");
    Exec("INSERT INTO TABELA_PRECO (CODIGO, FKEMPRESA, DESCRICAO, ACRESCIMO, ATIVO) VALUES (3, 1, 'PRAZO', "
         "10, 'S')");
    Exec("INSERT INTO TABELA_PRECO (CODIGO, FKEMPRESA, DESCRICAO, ACRESCIMO, ATIVO) VALUES (7, 2, 'FILIAL', "
         "30, 'S')");
    auto tela = Abre("MnTabelaPreco");
    ASSERT_TRUE(tela);
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"1", "2", "3"}));
    tela->TituloClick(2);
    Digita(*tela, "2,5");
    EXPECT_EQ(Coluna(*tela, "DESCRICAO"), (QStringList{"ATACADO", "PRAZO"}));
    Digita(*tela, "abc");
    EXPECT_TRUE(Coluna(*tela, "DESCRICAO").isEmpty());
    tela->edtLoc->clear();

    // a new table: active, no surcharge, one code above every company's
    Tecla(tela->DBGrid1, Qt::Key_F2);
    auto* acrescimo = tela->findChild<QLineEdit*>("edtAcrescimo");
    ASSERT_TRUE(acrescimo);
    EXPECT_EQ(acrescimo->text(), "0,00");
    QTest::keyClicks(tela->findChild<QLineEdit*>("edtNome"), "especial");
    acrescimo->setText("-1,5");
    Tecla(acrescimo, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT CODIGO || '/' || FKEMPRESA || '/' || ACRESCIMO FROM TABELA_PRECO WHERE DESCRICAO = "
                  "'ESPECIAL'")
                  .toString(),
              "8/1/-1.50");

    // Esc drops an edit, then closes the screen from the list
    Tecla(tela->DBGrid1, Qt::Key_F3);
    Tecla(tela->findChild<QLineEdit*>("edtNome"), Qt::Key_Escape);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    EXPECT_TRUE(tela->isVisible());
    Tecla(tela->edtLoc, Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(Diferencas, RestaurantTablesAreGeneratedInBatches) {
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (5, 'MESA 5', 'L', 'N')");
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (10, 'AP 10', 'L', 'S')");
    auto tela = Abre("MnMesas");
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->btnNovo->text(), "F2 | Gerar");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"5"}) << "rooms never show";

    // "abc" and an empty quantity create nothing; "no" asks nothing more
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts(), QStringList{"Tem Certeza de que Deseja Gerar Mesas?"});
    for (const char* qtd : {"abc", ""}) {
        messages.script.inputs = {QString::fromLatin1(qtd)};
        Tecla(tela->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MESAS").toInt(), 2);

    messages.script.inputs = {"3"};
    Tecla(tela->DBGrid1, Qt::Key_F2);
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || DESCRICAO || ':' || SITUACAO || ':' || EH_QUARTO || ':' || "
                  "FK_EMPRESA, ',') FROM (SELECT * FROM MESAS WHERE CODIGO > 10 ORDER BY CODIGO)")
                  .toString(),
              "11:MESA 11:L:N:1,12:MESA 12:L:N:1,13:MESA 13:L:N:1");
    EXPECT_EQ(Coluna(*tela, "VIRTUAL_MESA"), (QStringList{"MESA 005", "MESA 011", "MESA 012", "MESA 013"}));

    tela->TituloClick(0);
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"13", "12", "11", "5"}));
    Digita(*tela, "5");
    EXPECT_EQ(Coluna(*tela, "CODIGO"), QStringList{"5"});
    Digita(*tela, "");
    EXPECT_EQ(Coluna(*tela, "CODIGO").size(), 4);

    // without the insert right nothing is generated
    Direitos("MnMesas", false, true);
    auto outra = Abre("MnMesas");
    messages.script.shown.clear();
    Tecla(outra->DBGrid1, Qt::Key_F2);
    EXPECT_TRUE(messages.script.Texts().isEmpty());
    Tecla(outra->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(outra->pgc->currentWidget(), outra->pgCadastro);
    EXPECT_EQ(outra->findChild<QLineEdit*>("edtCodigo")->text(), "005");
    EXPECT_EQ(outra->findChild<QLineEdit*>("edtNome")->text(), "MESA 005");
    Tecla(outra->pgCadastro, Qt::Key_F5);
    EXPECT_EQ(outra->pgc->currentWidget(), outra->pgLista);
}

TEST_F(Diferencas, ServiceCodesAreTypedAndEscAsksBeforeLeaving) {
    Exec("INSERT INTO NFSE_LCP (CODIGO, DESCRICAO, ATIVO) VALUES ('0107', 'SUPORTE TECNICO', 'S')");
    Exec("INSERT INTO NFSE_LCP (CODIGO, DESCRICAO, ATIVO) VALUES ('0105', 'LICENCIAMENTO', 'S')");
    Direitos("MnGrupo", false, false); // no rights are read here
    dados->idUsuario = 99;
    std::unique_ptr<registers::TTelaCadastro> tela(
        static_cast<registers::TTelaCadastro*>(registers::CriaLCP(core::Contexto(), nullptr)));
    tela->show();
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Lista de Serviços"));
    EXPECT_EQ(Coluna(*tela, "CODIGO"), (QStringList{"0105", "0107"}));
    EXPECT_EQ(tela->Modelo().Titulo(0), QString::fromUtf8(">>Código"));
    EXPECT_EQ(tela->grpLocalizar->title(), "F6 | Localizar ");
    QTest::keyClicks(tela->edtLoc, "01a07");
    EXPECT_EQ(tela->edtLoc->text(), "0107") << "digits only on the code column";
    EXPECT_EQ(Coluna(*tela, "DESCRICAO"), QStringList{"SUPORTE TECNICO"});
    tela->edtLoc->clear();

    Tecla(tela->DBGrid1, Qt::Key_F2);
    auto* codigo = tela->findChild<QLineEdit*>("edtCodigo");
    ASSERT_TRUE(codigo);
    EXPECT_FALSE(codigo->isReadOnly());
    QTest::keyClicks(tela->findChild<QLineEdit*>("edtNome"), "hospedagem");
    Tecla(codigo, Qt::Key_F5);
    EXPECT_EQ(messages.script.Texts(), QStringList{QString::fromUtf8("Digite o Código!")});
    QTest::keyClicks(codigo, "0901");
    // Esc asks; "no" keeps the edit page
    messages.script.shown.clear();
    messages.script.answers = {ui::TModalResult::mrNo};
    Tecla(codigo, Qt::Key_Escape);
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Tem Certeza de que deseja sair de Lista de Serviços?")});
    EXPECT_EQ(messages.script.shown[0].caption, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgCadastro);
    Tecla(codigo, Qt::Key_F5);
    EXPECT_EQ(Sql("SELECT DESCRICAO || ATIVO FROM NFSE_LCP WHERE CODIGO = '0901'").toString(), "HOSPEDAGEMS");

    Tecla(tela->DBGrid1, Qt::Key_F3);
    EXPECT_TRUE(codigo->isReadOnly());
    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(codigo, Qt::Key_Escape);
    EXPECT_EQ(tela->pgc->currentWidget(), tela->pgLista);
    Tecla(tela->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(Diferencas, TheUnitGridKeepsItsOwnDeleteOthersSwallowIt) {
    Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
    Exec("INSERT INTO MARCA (CODIGO, DESCRICAO, ATIVO) VALUES (1, 'ACME', 'S')");
    auto marcas = Abre("MnMarca");
    Tecla(marcas->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MARCA").toInt(), 1);
    EXPECT_TRUE(messages.script.Texts().isEmpty());
    auto unidades = Abre("MnUnidades");
    messages.script.answers = {ui::TModalResult::mrCancel};
    Tecla(unidades->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM UNIDADE").toInt(), 1);
    Tecla(unidades->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM UNIDADE").toInt(), 0);
    EXPECT_EQ(messages.script.Texts().size(), 2);
}

} // namespace
