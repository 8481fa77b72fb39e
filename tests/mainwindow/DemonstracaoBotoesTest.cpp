// Buttons of the main window on the database of `./run.sh --demo`, as a new user tries them:
// the batch price change, the product register left with Cancelar, the spreadsheet imports'
// password.
#include "PrincipalFixture.h"

#include "core/SenhaUsuario.h"
#include "core/instalacao/Instalacao.h"
#include "mainwindow/ComandosManutencao.h"
#include "mainwindow/FrmCorrigePreco.h"
#include "platform/ini/IniFile.h"
#include "registers/produtos/screens/CadProduto.h"
#include "support/Paths.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QPushButton>

using namespace qelt;

namespace {

class DemonstracaoBotoes : public PrincipalFixture {
protected:
    void SetUp() override {
        db.UsaDemo();
        PrincipalFixture::SetUp();
        loginUsuario = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'DEMO'").toInt();
    }
    // Every column of a product, as one text.
    QString Linha(int produto) {
        QStringList colunas;
        for (const QVariantMap& r :
             data::ExecRows(dados->Conexao, "SELECT * FROM PRODUTO WHERE CODIGO = :P", {{"P", produto}}))
            for (auto it = r.begin(); it != r.end(); ++it)
                colunas << it.key() + '=' + it.value().toString();
        return colunas.join('|');
    }
    double Preco(int produto) {
        return Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = :P", {{"P", produto}}).toDouble();
    }
    // The batch change on one group with a new margin; the backup offer declined.
    void CorrigeGrupo(const QString& grupo, double margem) {
        ui::SetModalHandler([&](QDialog& d) {
            if (auto* f = qobject_cast<mainwindow::TfrmCorrigePreco*>(&d)) {
                f->cbGrupo->setCurrentIndex(f->cbGrupo->findText(grupo));
                f->edtLucro->setValue(margem);
                f->btnExecutar->click();
            }
            return 0;
        });
        principal->ClicaMenu("dxCorrigePrecoLote");
        ui::SetModalHandler(nullptr);
    }
};

TEST_F(DemonstracaoBotoes, BatchPriceChangeRepricesTheDemosProductsWithoutARegisterOpenedFirst) {
    Abre();
    // SABONETE 90G: cost 1,20, margin 90,83, price 2,29; at 100 % it sells for 2,40
    CorrigeGrupo("HIGIENE", 100);
    EXPECT_DOUBLE_EQ(Preco(10), 2.40) << messages.script.Texts().join("|").toStdString();
    EXPECT_TRUE(messages.script.Texts().last().contains("Quantidade de produtos alterados: 1"))
        << messages.script.Texts().join("|").toStdString();

    // a row stored without its derived cost (older data, an import) takes the register's one
    Exec("UPDATE PRODUTO SET PR_CUSTO2 = NULL, PERC_CUSTO = 25 WHERE CODIGO = 9"); // DETERGENTE, cost 1,60
    CorrigeGrupo("LIMPEZA", 50);
    EXPECT_DOUBLE_EQ(Preco(9), 3.00) << messages.script.Texts().join("|").toStdString(); // 2,00 + 50 %
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_CUSTO2 FROM PRODUTO WHERE CODIGO = 9").toDouble(), 2.00);
}

TEST_F(DemonstracaoBotoes, OpeningAProductAndCancellingWritesNothing) {
    Exec("UPDATE EMPRESA SET CUSTO_PADRAO = 10"); // a default cost percentage the register proposes
    Abre();
    const QString antes = Linha(10);
    bool aberto = false;
    ui::SetModalHandler([&](QDialog& d) {
        auto* f = qobject_cast<registers::TFrmCadProduto*>(&d);
        if (!f) return 0;
        f->show();
        aberto = f->isVisible();
        f->btnCancelar->click();
        return f->result();
    });
    registers::TFrmCadProduto::Abre(core::Contexto(), 10);
    ui::SetModalHandler(nullptr);
    EXPECT_TRUE(aberto);
    EXPECT_EQ(Linha(10), antes);
}

TEST_F(DemonstracaoBotoes, TheSupervisorOpensTheImportsWithTheReadmesPassword) {
    // what ./run.sh --demo does to the installation
    QProcess p;
    p.start("bash", {test::SourceDir() + "/scripts/demo-instalacao.sh", db.Folder()});
    ASSERT_TRUE(p.waitForFinished(20000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    dados->Instalacao = core::TInstalacao::Load(db.Folder());
    EXPECT_TRUE(core::EhHashSenha(dados->Instalacao.SenhaImportacao)) << "kept as a hash from the start on";
    Abre();
    int escolhas = 0;
    const auto anterior = mainwindow::SetEscolhePlanilha([&](QWidget*) {
        ++escolhas;
        return QString(); // the file dialog cancelled
    });
    messages.script.inputs = {"DEMO1234"};
    principal->ClicaMenu("dxImportarProdutos");
    mainwindow::SetEscolhePlanilha(anterior);
    EXPECT_EQ(escolhas, 1) << messages.script.Texts().join("|").toStdString();

    // a password a shop set is never replaced by the demo's
    platform::TIniFile ini(db.Folder() + "/Instalacao.ini");
    const QString hash = ini.ReadString("ACESSO", "SENHA_IMPORTACAO", QString());
    QProcess de_novo;
    de_novo.start("bash", {test::SourceDir() + "/scripts/demo-instalacao.sh", db.Folder()});
    ASSERT_TRUE(de_novo.waitForFinished(20000));
    EXPECT_EQ(platform::TIniFile(db.Folder() + "/Instalacao.ini")
                  .ReadString("ACESSO", "SENHA_IMPORTACAO", QString()),
              hash);
}

TEST_F(DemonstracaoBotoes, WithoutAnImportPasswordASupervisorDefinesItAtTheFirstUse) {
    Abre();
    int escolhas = 0;
    const auto anterior = mainwindow::SetEscolhePlanilha([&](QWidget*) { return ++escolhas, QString(); });
    // too short, then two that differ: nothing stored, nothing opens
    for (const QStringList& digitadas : {QStringList{"curta"}, QStringList{"umasenha123", "outra12345"}}) {
        messages.script.inputs = {digitadas.begin(), digitadas.end()};
        principal->ClicaMenu("dxImportarClientes");
        EXPECT_TRUE(dados->Instalacao.SenhaImportacao.isEmpty());
    }
    EXPECT_EQ(escolhas, 0);
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("As senhas digitadas não conferem. Nada foi alterado."));

    messages.script.inputs = {"umasenha123", "umasenha123"};
    principal->ClicaMenu("dxImportarClientes");
    EXPECT_EQ(escolhas, 1) << messages.script.Texts().join("|").toStdString();
    const QString gravada = platform::TIniFile(db.Folder() + "/Instalacao.ini")
                                .ReadString("ACESSO", "SENHA_IMPORTACAO", QString());
    EXPECT_TRUE(core::ConfereSenha("umasenha123", gravada)) << "only its hash in the file";
    // the next use asks for it by name
    messages.script.shown.clear();
    messages.script.inputs = {"umasenha123"};
    principal->ClicaMenu("dxImportarClientes");
    EXPECT_EQ(escolhas, 2);
    mainwindow::SetEscolhePlanilha(anterior);
}

} // namespace
