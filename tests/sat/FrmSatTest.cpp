#include "SatFixture.h"
#include "dados/Dados.h"

#include "platform/net/ServidorSmtpTeste.h"
#include "sat/screens/FrmSat.h"
#include "support/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace qelt;

namespace {

QByteArray ArquivoSat(const char* nome) {
    QFile f(test::SourceDir() + "/tests/fiscal/sat/fixtures/" + nome);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

const QString kOperacaoTela = QStringLiteral("{sessao}|08000|SAT em operação||");

} // namespace

class FrmSat : public SatFixture {
protected:
    void SetUp() override {
        SatFixture::SetUp();
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'ANA', 'x', "
             "'C', 'N', "
             "'S')");
        Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (900, 'MnNFCe', 'SAT')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
             "900, 'S', "
             "'S', 'S', 'S')");
        dados->idUsuario = 1;
        dados->aMenu = QStringLiteral("MnNFCe");
        dados->eSupervisor = true;
        sat::TfrmSat::EsperaGerarMs = 0;
    }
    std::unique_ptr<sat::TfrmSat> Tela() {
        auto f = std::make_unique<sat::TfrmSat>(core::Contexto());
        f->edtInicio->setDate(QDate(2026, 3, 1));
        f->edtFim->setDate(QDate(2026, 3, 31));
        f->show();
        EXPECT_TRUE(f->AguardaLista());
        return f;
    }
    static QStringList Coluna(const QTableWidget* g, int c) {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            r << g->item(i, c)->text();
        return r;
    }
};

TEST_F(FrmSat, TabsSearchAndTitleClicks) {
    auto f = Tela();
    EXPECT_EQ(f->windowTitle(), u"SAT -  Cupom Fiscal Eletrônico");
    EXPECT_EQ(Coluna(f->grdVendas, 1), QStringList{"001"}); // loaded by the show, tab "Transmitidos"
    EXPECT_EQ(f->grdVendas->horizontalHeaderItem(0)->text(), u">>Série");
    f->tabSituacao->setCurrentIndex(1);
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(f->Linhas.size(), 1);
    EXPECT_EQ(f->Linhas[0].CODIGO, 2);
    EXPECT_EQ(f->grdItens->rowCount(), 1); // the items of the selected coupon
    f->tabSituacao->setCurrentIndex(3);
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(Coluna(f->grdVendas, 1), QStringList{"0015"});
    EXPECT_EQ(f->lblChave->text(), u"CHAVE NFC-e: 35260361478004000174599000040190000040000044");

    Cupom(5, "T", 20.00, "0019", QDate(2026, 3, 11),
          {{"CHAVE", "35260361478004000174599000040190000050000055"}});
    f->tabSituacao->setCurrentIndex(0);
    ASSERT_TRUE(f->AguardaLista());
    f->grdVendas->horizontalHeader()->sectionClicked(3);
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(f->vOrdem, u" ASC");
    EXPECT_EQ(Coluna(f->grdVendas, 1), (QStringList{"001", "0019"}));
    f->grdVendas->horizontalHeader()->sectionClicked(3);
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(f->vOrdem, u" DESC");
    EXPECT_EQ(Coluna(f->grdVendas, 1), (QStringList{"0019", "001"}));
    EXPECT_EQ(f->lblLocalizar->text(), u"Localizar <<Chave>>");
    EXPECT_EQ(f->lblTotalNFCe->text(), u"TOTAL DE NFC-E  |34,90");

    f->grdVendas->horizontalHeader()->sectionClicked(1);
    ASSERT_TRUE(f->AguardaLista());
    f->edtLocalizar->setText("0019");
    f->localiza();
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(Coluna(f->grdVendas, 1), QStringList{"0019"});
    // a row deleted with the keyboard: nothing happens
    f->grdVendas->setFocus();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f->grdVendas, &del);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFCE_MASTER").toInt(), 5);
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
}

// The search runs on a worker: the screen answers at once, and of two searches in a row only
// the latter's rows are shown, whichever ends first.
TEST_F(FrmSat, SearchesOffTheScreenThreadAndTheLatestWins) {
    auto f = Tela();
    f->tabSituacao->setCurrentIndex(1);
    f->tabSituacao->setCurrentIndex(3);
    EXPECT_TRUE(f->Procurando());
    EXPECT_EQ(Coluna(f->grdVendas, 1), QStringList{"001"}); // still the list shown before
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(Coluna(f->grdVendas, 1), QStringList{"0015"});
    EXPECT_EQ(f->Linhas.size(), 1);
    QCoreApplication::processEvents(); // the first search's late rows change nothing
    EXPECT_EQ(Coluna(f->grdVendas, 1), QStringList{"0015"});
}

TEST_F(FrmSat, RightsHideTheThreeButtons) {
    Exec("UPDATE PEMISSOES SET EDITAR = 'N'");
    auto f = Tela();
    EXPECT_FALSE(f->btnCancelar->isVisible());
    EXPECT_FALSE(f->btnTodos->isVisible());
    EXPECT_FALSE(f->btnTransmitir->isVisible());
    EXPECT_TRUE(f->btnImprimir->isVisible());
    f->tabSituacao->setCurrentIndex(1);
    ASSERT_TRUE(f->AguardaLista());
    f->btnTransmitirClick(); // hidden: does nothing
    EXPECT_TRUE(Chamadas().isEmpty());
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 2").toString(), u"G");
}

TEST_F(FrmSat, SendsAllThenCancelsAndReprints) {
    Item(2, 3,
         {{"ITEM", 1},
          {"ID_PRODUTO", 11},
          {"COD_BARRA", ""},
          {"UNIDADE", "UN"},
          {"QTD", 1},
          {"PRECO", 12.5},
          {"CST", "000"},
          {"CSOSN", "102"}});
    dm->VIZeSAT1.OnGetNumeroSessao = [this](int& s) { s = proximaSessao++; };
    const QByteArray assinado = ArquivoSat("cfe-assinado.xml");
    Roteiro(
        {Linha("ConsultarSAT", kOperacaoTela),
         Linha("EnviarDadosVenda", fiscal::sat::teste::Resposta6000(assinado)),
         Linha("CancelarUltimaVenda", fiscal::sat::teste::Resposta7000(ArquivoSat("cfe-cancelamento.xml")))});
    auto f = Tela();
    dm->ConfiguraSAT();
    dm->VIZeSAT1.Inicializar();
    f->tabSituacao->setCurrentIndex(1);
    ASSERT_TRUE(f->AguardaLista());
    f->btnTodos->click();
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 2").toString(), u"T");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 3").toString(), u"O"); // other tab
    EXPECT_TRUE(f->Linhas.isEmpty());
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();

    // cancel the one just sent, then reprint its cancellation
    f->tabSituacao->setCurrentIndex(0);
    ASSERT_TRUE(f->AguardaLista());
    f->edtInicio->setDate(QDate(2024, 1, 1));
    f->btnFiltrar->click();
    ASSERT_TRUE(f->AguardaLista());
    int linha = -1;
    for (int i = 0; i < f->Linhas.size(); ++i)
        if (f->Linhas[i].CODIGO == 2) linha = i;
    ASSERT_GE(linha, 0);
    f->Seleciona(linha);
    f->btnCancelar->click();
    ASSERT_TRUE(f->AguardaLista());
    EXPECT_EQ(messages.script.Texts().value(1), u"Cancelamento realizado com sucesso!")
        << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = 2").toString(), u"C");
    EXPECT_TRUE(Impresso().contains("CANCELAMENTO"));
    QFile::remove(Pasta("Impressora.bin"));
    f->tabSituacao->setCurrentIndex(3);
    ASSERT_TRUE(f->AguardaLista());
    for (int i = 0; i < f->Linhas.size(); ++i)
        if (f->Linhas[i].CODIGO == 2) f->Seleciona(i);
    f->btnImprimir->click();
    EXPECT_TRUE(Impresso().contains("DADOS DO CUPOM FISCAL ELETR")); // the code page encodes the accents
    EXPECT_TRUE(Impresso().contains("3524 0161 4780 0400 0174 5990 0004 0190 0012 3482 9100"));
}

TEST_F(FrmSat, MonthlyPackagePanel) {
    auto f = Tela();
    f->tabSituacao->setCurrentIndex(2);
    ASSERT_TRUE(f->AguardaLista());
    f->edtLocalizar->setText("NADA");
    f->localiza();
    ASSERT_TRUE(f->AguardaLista());
    f->btnFecharMes->click(); // empty list: folders only
    EXPECT_TRUE(QFileInfo(db.Folder() + "/CFe/Remessa/61478004000174/202603").isDir());
    EXPECT_EQ(f->pgcPaginas->indexOf(f->pnlGerar), -1);
    f->edtLocalizar->clear();
    f->localiza();
    ASSERT_TRUE(f->AguardaLista());
    f->btnFecharMes->click();
    ASSERT_GE(f->pgcPaginas->indexOf(f->pnlGerar), 0);
    EXPECT_EQ(f->edtEmailContador->currentText(), u"Contador@Exemplo.com.br");
    EXPECT_EQ(f->edtArquivo->text(), db.Folder() + "/CFe/Remessa/61478004000174/202603.ZIP");

    f->btnEnviarEmail->click(); // before "Gerar"
    EXPECT_EQ(messages.script.Texts().value(0), u"Arquivo não existe");
    f->btnGerar->click(); // the recorded and contingency coupons block it
    EXPECT_EQ(messages.script.Texts().value(1), u"Existem SATs não enviados!\r\nNão é Possivel Continuar!");
    Exec("UPDATE NFCE_MASTER SET SITUACAO = 'T', XML = '<CFe>x</CFe>', CHAVE = "
         "'3526036147800400017459900004019000002000002' || CODIGO WHERE CODIGO IN (2, 3)");
    f->btnGerar->click();
    EXPECT_EQ(messages.script.Texts().value(2), u"Compactação concluída!");
    EXPECT_TRUE(QFileInfo(db.Folder() + "/CFe/Remessa/61478004000174/202603.zip").isFile());
    EXPECT_TRUE(QFileInfo(db.Folder() + "/CFe/Remessa/61478004000174/202603/Lista SAT.pdf").isFile());
    EXPECT_EQ(f->ListaArquivosGerados.size(), 4);

    test::TServidorSmtpTeste smtp;
    Exec("UPDATE VENDAS_PARAMETROS SET EMAILPORTA = :P", {{"P", QString::number(smtp.Porta())}});
    f->btnEnviarEmail->click();
    EXPECT_EQ(messages.script.Texts().value(3), u"E-mail Enviado Com Sucesso!")
        << messages.script.Texts().join("|").toStdString();
    ASSERT_EQ(smtp.Mails().size(), 1);
    EXPECT_TRUE(smtp.Mails()[0].dados.contains("202603.zip"));
}
