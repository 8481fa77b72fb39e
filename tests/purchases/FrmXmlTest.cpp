// The XML import screen offscreen: reading a file, linking by search and finishing into the
// purchase entry.
#include "purchases/screens/FrmXml.h"
#include "CompraTelaFixture.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/PesquisaProdutos.h"
#include "registers/produtos/screens/CadProduto.h"
#include "servicos/NotaFornecedor.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;
using test::TItemNotaTeste;
using test::TNotaTeste;

namespace {

class FrmXmlTela : public CompraTelaFixture {
protected:
    void SetUp() override {
        CompraTelaFixture::SetUp();
        // a taxed item classifies a product at the company's default rates, which a shop has set
        Exec("UPDATE EMPRESA SET ALIQ_ICMS = 18, ALIQ_ICMS_EXTERNO = 12");
    }
    QString Arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = db.Folder() + "/" + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }
    TNotaTeste Nota() {
        TNotaTeste n;
        TItemNotaTeste a, b;
        a.cProd = "C1";
        a.xProd = "Cafe do fornecedor";
        a.CFOP = "5405";
        b.cProd = "A2";
        b.xProd = "Acucar do fornecedor";
        b.CFOP = "6102";
        b.qCom = 2;
        n.itens = {a, b};
        n.dups = {{"1", "2027-01-10", 30}};
        return n;
    }
};

TEST_F(FrmXmlTela, ReadsTheChosenFileKeepsACopyAndKeepsTheStagingWhenNothingNewIsRead) {
    purchases::TFrmXml tela(core::Contexto());
    QString escolhido = Arquivo("nota.xml", Nota().Xml().toUtf8());
    tela.EscolheArquivo = [&] { return escolhido; };
    tela.show();
    tela.btnImportar->click(); // nothing read before: no question
    ASSERT_EQ(tela.DBGrid1->rowCount(), 2);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join('|').toStdString();
    EXPECT_EQ(tela.DBGrid1->item(0, 1)->text(), "CAFE DO FORNECEDOR");
    EXPECT_EQ(tela.gridFornecedor->item(1, 0)->text(), "A2");
    // the note's copy waits for the finish
    EXPECT_FALSE(QDir(db.Folder() + "/NFE/Entrada").exists());
    EXPECT_FALSE(QDir(db.Folder() + "/Xml_Compra").exists());
    EXPECT_TRUE(tela.pnlAguarde->isHidden());
    EXPECT_TRUE(tela.btnImportar->isEnabled());

    // a staging is there now: a new file replaces it only on a yes
    messages.script.answers = {ui::TModalResult::mrNo};
    escolhido = Arquivo("outra.xml", "<html/>");
    tela.btnImportar->click();
    EXPECT_EQ(messages.script.shown.back().text, "Deseja Importar Novo XML?");
    EXPECT_EQ(tela.DBGrid1->rowCount(), 2);

    escolhido.clear(); // the dialog cancelled: nothing said, the staging kept
    const size_t antes = messages.script.shown.size();
    tela.btnImportar->click();
    EXPECT_EQ(messages.script.shown.size(), antes + 1); // only the question before the dialog
    EXPECT_EQ(messages.script.shown.back().text, "Deseja Importar Novo XML?");
    EXPECT_EQ(tela.DBGrid1->rowCount(), 2);
    escolhido = Arquivo("outro.xml", "<html/>"); // not a note
    const size_t mostradas = messages.script.shown.size();
    tela.btnImportar->click();
    ASSERT_EQ(messages.script.shown.size(), mostradas + 2); // the question, then the refusal
    EXPECT_TRUE(
        messages.script.shown.back().text.startsWith(QString::fromUtf8("O arquivo XML está danificado")))
        << messages.script.shown.back().text.toStdString();
    EXPECT_TRUE(tela.btnImportar->isEnabled());
    EXPECT_EQ(tela.DBGrid1->rowCount(), 2);

    purchases::TFrmXml reaberta(core::Contexto()); // the user's staging is shown again
    EXPECT_EQ(reaberta.DBGrid1->rowCount(), 2);
}

TEST_F(FrmXmlTela, LinksBySearchAndFinishesIntoThePurchaseEntry) {
    purchases::TFrmXml tela(core::Contexto());
    tela.JaLeuXml = true; // as the download screen hands a stored note in
    tela.VIZeNFe.NotasFiscais().LoadFromString(Nota().Xml());
    tela.show();
    tela.btnImportar->click();
    ASSERT_EQ(tela.DBGrid1->rowCount(), 2);
    EXPECT_TRUE(messages.script.shown.empty()); // no question for a note already read

    tela.btnFinalizar->click();
    EXPECT_EQ(messages.script.shown.back().text, "Existem produtos sem vincular!");

    int escolha = 1;
    dialogos["frmPesquisaProduto"] = [&](QDialog&) {
        core::Contexto().EscolheProduto(escolha);
        return 1;
    };
    for (int r = 0; r < 2; ++r, ++escolha) {
        tela.DBGrid1->setCurrentCell(r, 1);
        tela.btnLoc->click();
    }
    EXPECT_EQ(tela.Itens()[0].I("ID_PRODUTO_LOC"), 1);
    EXPECT_EQ(tela.DBGrid1->item(0, 1)->text(), "CAFE");
    EXPECT_EQ(tela.DBGrid1->item(0, 1)->foreground().color(), QColor(Qt::blue));
    tela.btnLoc->click();
    EXPECT_EQ(messages.script.shown.back().text, "Produto já vinculado!");

    int aberta = 0;
    bool ajusta = false;
    dialogos["frmCadCompra"] = [&](QDialog& d) {
        auto& entrada = static_cast<purchases::TfrmCadCompra&>(d);
        aberta = entrada.Compra().I("ID");
        ajusta = entrada.chkAjustaPV->isChecked();
        return 0;
    };
    messages.script.answers = {ui::TModalResult::mrYes}; // ACUCAR: no margin, costs more than it sells for
    tela.btnFinalizar->click();
    EXPECT_TRUE(messages.script.shown.back().text.contains("- ACUCAR DO FORNECEDOR"));
    ASSERT_GT(aberta, 0);
    EXPECT_TRUE(ajusta);
    EXPECT_EQ(
        Sql("SELECT STATUS || CFOP FROM COMPRA C JOIN COMPRA_ITENS I ON I.FK_COMPRA = C.ID WHERE C.ID = :C "
            "AND I.FK_PRODUTO = 1",
            {{"C", aberta}})
            .toString(),
        "A1403"); // the PA supplier's 5405: resale under ST from the shop's state
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CPAGAR WHERE FK_COMPRA = :C", {{"C", aberta}}).toInt(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XML_DETAIL").toInt(), 0);
    QFile copia(db.Folder() + "/NFE/Entrada/" + Nota().chave + "-procNFe.xml");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(copia.readAll()), Nota().Xml());
}

TEST_F(FrmXmlTela, ANoteForAnotherCnpjIsAskedAboutNamingBothAndARefusalLeavesNothing) {
    purchases::TFrmXml tela(core::Contexto());
    TNotaTeste alheia = Nota();
    alheia.destCnpj = "99888777000166";
    alheia.destNome = "OUTRA LOJA";
    alheia.cnpj = "06117473000150"; // an issuer the shop has never bought from
    tela.EscolheArquivo = [&] { return Arquivo("alheia.xml", alheia.Xml().toUtf8()); };
    tela.show();
    const int pessoas = Sql("SELECT COUNT(*) FROM PESSOA").toInt();
    tela.btnImportar->click(); // no answer scripted: Enter takes the default button, "Não"
    EXPECT_EQ(messages.script.shown.back().buttons, ui::TMsgButtons::mbYesNoDefaultNo);
    const QString pergunta = messages.script.shown.back().text;
    EXPECT_TRUE(pergunta.contains("OUTRA LOJA (CNPJ/CPF 99.888.777/0001-66)")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("LOJA LTDA (CNPJ 11.222.333/0001-81)")) << pergunta.toStdString();
    EXPECT_EQ(tela.DBGrid1->rowCount(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XML_MASTER").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), pessoas);

    messages.script.answers = {ui::TModalResult::mrYes};
    tela.btnImportar->click();
    EXPECT_EQ(tela.DBGrid1->rowCount(), 2);
    EXPECT_EQ(Sql("SELECT DEST_ACEITO_POR FROM XML_MASTER").toInt(), core::Contexto().Sessao().Usuario);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA").toInt(), pessoas); // registered only at the finish
}

// "Cadastrar" twice in a row: each new product is linked to the row it was registered from.
TEST_F(FrmXmlTela, ProductsRegisteredBackToBackAreEachLinkedToTheirRow) {
    purchases::TFrmXml tela(core::Contexto());
    tela.JaLeuXml = true;
    tela.VIZeNFe.NotasFiscais().LoadFromString(Nota().Xml());
    tela.show();
    tela.btnImportar->click();
    ASSERT_EQ(tela.DBGrid1->rowCount(), 2);
    QStringList salvos;
    dialogos["FrmCadProduto"] = [&](QDialog& d) {
        // the item's cost is stored as the register opens: the user only confirms
        auto& cadastro = static_cast<registers::TFrmCadProduto&>(d);
        d.show();
        cadastro.btnSalvar->click();
        salvos << cadastro.qryProdutos.FieldByName("DESCRICAO").AsString();
        return d.result();
    };
    tela.DBGrid1->setCurrentCell(0, 1);
    tela.btnCadastrar->click();
    tela.btnCadastrar->click(); // on the next row, where the first left the cursor
    ASSERT_EQ(salvos.size(), 2) << messages.script.Texts().join("|").toStdString();
    for (int r = 0; r < 2; ++r) {
        const int produto = tela.Itens()[size_t(r)].I("ID_PRODUTO_LOC");
        EXPECT_GT(produto, 0) << r << " " << messages.script.Texts().join("|").toStdString();
        EXPECT_EQ(Sql("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = :C", {{"C", produto}}).toString(),
                  salvos[r]);
        EXPECT_EQ(tela.DBGrid1->item(r, 1)->foreground().color(), QColor(Qt::blue));
    }
    EXPECT_NE(tela.Itens()[0].I("ID_PRODUTO_LOC"), tela.Itens()[1].I("ID_PRODUTO_LOC"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO").toInt(), 5);
}

} // namespace

// The import reads as the clerk writes: amounts and quantities in the Brazilian form, titles
// and values of every column whole, and a Simples supplier's item with its CSOSN.
TEST_F(FrmXmlTela, ShowsAmountsQuantitiesTitlesAndTheCsosnWhole) {
    TNotaTeste n;
    n.crt = "1";
    n.itens[0].vUnCom = 14405.72;
    n.itens[0].icms = "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>";
    purchases::TFrmXml tela(core::Contexto());
    const QString arquivo = Arquivo("simples.xml", n.Xml().toUtf8());
    tela.EscolheArquivo = [&] { return arquivo; };
    tela.show();
    tela.btnImportar->click();
    ASSERT_EQ(tela.DBGrid1->rowCount(), 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_TRUE(tela.lblTotais->text().contains("Total: 14.405,72")) << tela.lblTotais->text().toStdString();
    auto coluna = [](const QTableWidget* g, const QString& titulo) {
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c)->text() == titulo) return c;
        return -1;
    };
    EXPECT_EQ(tela.DBGrid1->item(0, coluna(tela.DBGrid1, "Qtd.Total"))->text(), "1,0000");
    EXPECT_EQ(tela.gridFornecedor->item(0, coluna(tela.gridFornecedor, "Preço"))->text(), "14.405,7200");
    EXPECT_EQ(tela.gridFornecedor->item(0, coluna(tela.gridFornecedor, "CSOSN"))->text(), "102");
    for (const QTableWidget* g : {tela.DBGrid1, tela.gridFornecedor})
        for (int c = 0; c < g->columnCount(); ++c) {
            EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c))
                << g->horizontalHeaderItem(c)->text().toStdString();
            EXPECT_GE(g->columnWidth(c), static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(c))
                << g->horizontalHeaderItem(c)->text().toStdString();
        }
}
