// The product list, stock card, stock report, labels and "Buscar Online" offscreen on a
// real database.
#include "ProdutoFixture.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "core/screens/controles/FormMsgConfirmacao.h"
#include "core/screens/controles/ZormComboBox.h"
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "platform/net/TlsTestServer.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "registers/produtos/screens/CadProduto.h"
#include "registers/produtos/screens/CamposProduto.h"
#include "registers/produtos/screens/Cardex.h"
#include "registers/produtos/screens/DMEstoque.h"
#include "registers/produtos/screens/Produtos.h"
#include "registers/produtos/screens/RelEstoque.h"
#include "support/Paths.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace qelt;
using registers::TfrmProdutos;

namespace {

// Waits at most 30 seconds and hands back standard output only. A program that cannot start gives
// an empty string, so a test that looks for text in the output fails on its own expectation, not
// here.
QString Rodar(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ListaProdutos : public ProdutoFixture {
protected:
    void SetUp() override {
        // The base goes first because it creates the connection Exec writes through and points the
        // program folder at the temporary one.
        ProdutoFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (1, 'MnProdutos', 1, 0, "
             "'MnProdutos', "
             "'S')");
        // FKTELA 1 is the TELAS row above and FKUSUARIO 1 is the idUsuario the base SetUp gives to
        // dados, so the tests run as a user with every right on this screen.
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 1, "
             "'S', 'S', 'S', 'S', 'S')");
        // The values are picked to tell rules apart. ARROZ starts one active description and sits
        // inside the other, stock is 5, 0 and -2, and the negative one is also the inactive one.
        // Changing a row shifts the expected lists in several tests.
        const char* const produtos[] = {"(78, 'ARROZ BRANCO', '7891000100103', 'R78', 'S', 5, 7, 10, 1)",
                                        "(2, 'FEIJAO E ARROZ', '7890000000019', '78A', 'S', 0, 0, 20, 1)",
                                        "(3, 'ARROZ INTEGRAL', '2000000000039', 'X1', 'N', -2, 0, 30, 1)"};
        for (const char* p : produtos)
            Exec(QStringLiteral(
                     "INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA, REFERENCIA, ATIVO, QTD_ATUAL, "
                     "QTD_FISCAL, PR_VENDA, EMPRESA) VALUES %1")
                     .arg(QLatin1String(p)));
        // QFile::copy does not create directories, so the folder has to exist before the templates
        // go into it.
        QDir().mkpath(db.Folder() + "/Relatorio");
        for (const QString& f : QDir(test::SourceDir() + "/Relatorio").entryList({"*.qrel"}))
            QFile::copy(test::SourceDir() + "/Relatorio/" + f, db.Folder() + "/Relatorio/" + f);
    }
    std::unique_ptr<TfrmProdutos> AbreLista() {
        auto t = std::make_unique<TfrmProdutos>(core::Contexto());
        t->resize(1000, 600);
        t->show();
        return t;
    }
    // Walks the list's own cursor and leaves it at the end. A test that next presses a key acting
    // on the current row has to call Locate first.
    QList<int> Codigos(TfrmProdutos& t) {
        QList<int> c;
        for (t.Lista().First(); !t.Lista().Eof(); t.Lista().Next())
            c << t.Lista().FieldByName("CODIGO").AsInteger();
        return c;
    }
    void Busca(TfrmProdutos& t, const QString& texto) {
        t.edtLoc->setText(texto);
        QTest::keyClick(t.edtLoc, Qt::Key_Return);
    }
    // Answers the dialogs the list opens; each shown dialog's class is recorded.
    void Dialogos(const std::function<void(QDialog&)>& age) {
        // The handler keeps its own copy of age, but what age captured by reference must live as
        // long as dialogs can open. The dialog is shown before age runs, so whatever it loads on
        // show is there to inspect, and its result goes back to the code that opened it.
        ui::SetModalHandler([this, age](QDialog& d) {
            abertos << d.metaObject()->className();
            d.show();
            age(d);
            d.hide();
            return d.result();
        });
    }
    // Grows through the whole test in opening order and is not emptied between steps, so comparing
    // the full list also proves that no other dialog came up.
    QStringList abertos;
};

TEST_F(ListaProdutos, SearchesSortsAndFiltersTheCodeBox) {
    Empresa("EXIBE_ESTOQUE_FISCAL", "N");
    // Empresa changes the table only. The open query still holds the old row until it is closed
    // and opened again, and here that happens before the list is created.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    auto t = AbreLista();
    EXPECT_EQ(Codigos(*t), QList<int>({78, 2})) << "active ones by description";
    EXPECT_TRUE(t->DBGrid1->isColumnHidden(7));
    EXPECT_EQ(t->DBGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    // Both active products carry 78 in more than one place: product 78 in its code, reference and
    // barcode, product 2 in reference 78A and barcode 7890000000019.
    Busca(*t, "78");
    EXPECT_EQ(Codigos(*t), QList<int>({78, 2}));
    // Lower case still matches. Product 2 is missing because its description, FEIJAO E ARROZ, has
    // the word in the middle and the search by part is not on yet.
    Busca(*t, "arroz");
    EXPECT_EQ(Codigos(*t), QList<int>({78}));
    Empresa("PESQUISA_POR_PARTE", "S");
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    // The box still holds "arroz", so F5 repeats the same search under the new setting and product
    // 2 now comes in too.
    QTest::keyClick(t.get(), Qt::Key_F5);
    EXPECT_EQ(Codigos(*t), QList<int>({78, 2}));
    t->edtLoc->clear();
    t->cbSituacao->setCurrentIndex(1); // searches at once
    EXPECT_EQ(Codigos(*t), QList<int>({3}));
    t->cbSituacao->setCurrentIndex(2);
    // Section 3 is the description, as its header text showed. The list opened ascending on it, so
    // the first click reverses to FEIJAO, ARROZ INTEGRAL, ARROZ BRANCO, which is 2, 3, 78.
    t->DBGrid1->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(Codigos(*t), QList<int>({2, 3, 78})) << "descending first";
    t->DBGrid1->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(Codigos(*t), QList<int>({78, 3, 2}));
    // sorted by code the box takes digits only
    t->DBGrid1->horizontalHeader()->sectionClicked(0);
    t->edtLoc->setFocus();
    // Sent as separate key presses, as a user types: 7 stays, a is dropped, 8 stays, leaving 78.
    QTest::keyClicks(t->edtLoc, "7a8");
    EXPECT_EQ(t->edtLoc->text(), "78");
}

TEST_F(ListaProdutos, NewEditAndDuplicateOpenTheRegister) {
    auto t = AbreLista();
    ASSERT_TRUE(t->btnNovo->isEnabled());
    QStringList vistos;
    // Each opening of the register adds one line made of code, NCM, stock read-only, grade enabled
    // and stock. The flags print as 0 or 1, so "78||1|1|5" is product 78 with no NCM, stock
    // locked, grade enabled and 5 in stock.
    Dialogos([&](QDialog& d) {
        if (auto* f = qobject_cast<registers::TFrmCadProduto*>(&d)) {
            data::TQuery& p = f->qryProdutos;
            vistos << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(p.FieldByName("CODIGO").AsInteger())
                          .arg(p.FieldByName("NCM").AsString())
                          .arg(f->edtEstoque->isReadOnly())
                          .arg(f->chkGrade->isEnabled())
                          .arg(p.FieldByName("QTD_ATUAL").AsFloat());
            // Only a new product is checked for defaults. 060 equals the CST_ICMS of the fixture's
            // company row, while MARGEM starts at 0 even though that row has a LUCRO_PADRAO of 30.
            if (p.State() == data::TDataSetState::dsInsert) {
                EXPECT_EQ(p.FieldByName("TIPO").AsString(), "00-MERCADORIA PARA REVENDA");
                EXPECT_DOUBLE_EQ(p.FieldByName("MARGEM").AsFloat(), 0);
                EXPECT_EQ(p.FieldByName("CSTICMS").AsString(), "060");
            }
        }
        // Approval travels through the shared flag in dados, not through the dialog's result,
        // which stays as it was.
        if (qobject_cast<core::TFrmSupervisor*>(&d)) dados->vAutorizar = true;
    });
    QTest::keyClick(t.get(), Qt::Key_F2);
    // Asserted rather than expected, because the next line indexes the list and must not run when
    // no register opened.
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0], "79|00000000|0|0|0"); // stock editable, grade disabled
    EXPECT_TRUE(t->btnNovo->isEnabled());

    t->Lista().Locate("CODIGO", 78);
    QTest::keyClick(t.get(), Qt::Key_F3);
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[1], "78||1|1|5") << "a user who is not a supervisor cannot edit the stock";

    // F3 and F4 work on the current row, so the cursor is set again after the register closes in
    // case the list was reloaded.
    t->Lista().Locate("CODIGO", 78);
    QTest::keyClick(t.get(), Qt::Key_F4);
    ASSERT_EQ(vistos.size(), 3);
    // the new product left unsaved drew 79 from the generator: the copy takes the next
    EXPECT_EQ(vistos[2], "80||0|1|0") << "the copy, opened with the supervisor's edit";
    // The list covers F2, F3 and F4 together, so the supervisor was asked once in the whole
    // sequence.
    EXPECT_EQ(abertos.count("qelt::core::TFrmSupervisor"), 1);
    // The copy keeps the fiscal quantity of 7 although its QTD_ATUAL came out as 0, and it drops
    // the barcode. Without COALESCE the NULL barcode would turn the whole concatenation into NULL.
    EXPECT_EQ(Sql("SELECT QTD_FISCAL || '|' || COALESCE(CODBARRA, 'nulo') FROM PRODUTO WHERE CODIGO = 80")
                  .toString(),
              "7.000|nulo");
}

TEST_F(ListaProdutos, DeleteAsksThenTheSupervisor) {
    auto t = AbreLista();
    // Captured by reference, so changing it later alters the answer of the handler already
    // installed.
    bool confirma = false;
    Dialogos([&](QDialog& d) {
        if (auto* m = qobject_cast<core::Tform_msg_confirmacao*>(&d)) {
            EXPECT_EQ(m->lbl_pergunta->text(), QStringLiteral("Exclusão de Registro?"));
            m->bResposta = confirma ? 1 : 0;
        }
        if (qobject_cast<core::TFrmSupervisor*>(&d)) dados->vAutorizar = true;
    });
    t->Lista().Locate("CODIGO", 2);
    t->DBGrid1->setFocus();
    QTest::keyClick(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(abertos, QStringList{"qelt::core::Tform_msg_confirmacao"}) << "no supervisor after no";
    confirma = true;
    // An invoice item pointing at product 2 is what makes the next deletion be refused, even with
    // a yes and the supervisor's approval.
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD) VALUES (1, 1, 2, 1)");
    t->Lista().Locate("CODIGO", 2);
    QTest::keyClick(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Mensagens().last(),
              QStringLiteral("O produto possui movimentações e não pode ser excluído!\r\n"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = 2").toInt(), 1);
    // With the invoice item gone the same key and the same answers succeed, which shows that the
    // item alone was the obstacle.
    Exec("DELETE FROM NFE_DETALHE");
    t->Lista().Locate("CODIGO", 2);
    QTest::keyClick(t->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = 2").toInt(), 0);
    // Nothing here searches again: the list has dropped the deleted row by itself.
    EXPECT_EQ(Codigos(*t), QList<int>({78}));
}

TEST_F(ListaProdutos, LabelQueueAndTheThreeLabels) {
    auto t = AbreLista();
    t->Lista().Locate("CODIGO", 78);
    // Each EnviarFila takes one answer from this script: the first call gets "duas" and is
    // refused, the second gets "3".
    messages.script.inputs = {"duas", "3"};
    t->EnviarFila();
    EXPECT_EQ(Mensagens().last(), "Quantidade invalida, digite uma quantidade valida.");
    // The refused quantity must leave the queue empty, otherwise the count of 3 below would not
    // stand for the second call alone.
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 0);
    t->EnviarFila();
    EXPECT_EQ(Mensagens().last(), QStringLiteral("Etiquetas enviadas para fila de impressão!"));
    // The queue holds one row per label, not one row with a quantity, so asking for 3 adds three
    // rows.
    ASSERT_EQ(dados->cdsProduto.RecordCount(), 3);
    dados->cdsProduto.First();
    EXPECT_EQ(dados->cdsProduto.FieldByName("CODBARRA").AsString(), "7891000100103");
    EXPECT_DOUBLE_EQ(dados->cdsProduto.FieldByName("PRECO_ATACADO").AsFloat(), 0);

    for (const char* modelo : {"EtiqA4.fr3", "EtiquetaG.fr3", "Etiqueta.fr3"}) {
        SCOPED_TRACE(modelo);
        // Report and query are created anew on each pass, so no template sees what the one before
        // it loaded.
        report::TRelatorio relatorio;
        data::TQuery produto;
        ASSERT_TRUE(t->PreparaEtiqueta(relatorio, QLatin1String(modelo), produto));
        const QString pdf = db.Folder() + "/etiqueta.pdf";
        registers::ImprimeNaImpressora(relatorio, pdf, 1);
        EXPECT_TRUE(Rodar("pdftotext", {pdf, "-"}).contains("ARROZ BRANCO"));
        // zbarimg reads pictures, not PDF, so the page is first drawn at 300 dpi. The -singlefile
        // option writes only one page and keeps a page number out of the name, which gives exactly
        // etiqueta.png. Decoding it proves that the bars can be scanned, beyond the digits being
        // printed.
        Rodar("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, db.Folder() + "/etiqueta"});
        EXPECT_TRUE(Rodar("zbarimg", {"-q", db.Folder() + "/etiqueta.png"}).contains("7891000100103"));
    }
    // a gondola quantity that is not a whole number, or none, ends the command with nothing printed
    for (const char* quantidade : {"x", "0", "-2"}) {
        SCOPED_TRACE(quantidade);
        messages.script.inputs = {quantidade};
        EXPECT_THROW(t->EtiquetaGondola(), Exception);
    }
    // a template missing from the program's folder is said
    messages.script.shown.clear();
    report::TRelatorio semModelo;
    data::TQuery produto;
    EXPECT_FALSE(t->PreparaEtiqueta(semModelo, QStringLiteral("NaoExiste.fr3"), produto));
    // The shown messages were emptied just before, so one entry means one message for this call.
    // The assertion also guards front(), which needs a non-empty list.
    ASSERT_EQ(messages.script.Texts().size(), 1);
    EXPECT_TRUE(messages.script.Texts().front().contains("NaoExiste.fr3"))
        << messages.script.Texts().front().toStdString();
}

TEST_F(ListaProdutos, StockCardListsAndTotals) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO) VALUES (9, 'CLIENTE UM')");
    Exec("INSERT INTO COMPRA (ID, FORNECEDOR, DTENTRADA) VALUES (1, 9, CURRENT_DATE)");
    Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD, VL_UNITARIO, TOTAL) VALUES (1, 1, "
         "78, 2, 5, "
         "10)");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, ID_CLIENTE, SITUACAO) VALUES (1, CURRENT_DATE, 9, "
         "'F')");
    // Situation A against F above: this sale is expected in the grid of cancelled ones and outside
    // the sales total.
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, ID_CLIENTE, SITUACAO) VALUES (2, CURRENT_DATE, 9, "
         "'A')");
    // TOTAL differs from quantity times price on purpose, 10.5 against 10, so the label of R$
    // 10,50 shows that the card adds up TOTAL.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, VALOR_ITEM, TOTAL) VALUES (1, 1, 78, "
         "1, 10, "
         "10.5)");
    // The amount of 99 would stand out if the parked sale were counted: the grand total would read
    // 129,50.
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, VALOR_ITEM, TOTAL) VALUES (2, 2, 78, "
         "1, 10, "
         "99)");
    Exec("INSERT INTO NFE_MASTER (SITUACAO, CODIGO, NUMERO, ID_CLIENTE) VALUES ('1', 1, 100, 9)");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES (1, 1, 78, 1, 20, "
         "20)");
    // The log row names no product, which is why the card of another product lists it as well.
    Exec("INSERT INTO LOG_MASTER (CODIGO, DATA, OPERACAO, DESCRICAO, VALOR) VALUES (1, CURRENT_DATE, "
         "'CANCELAMENTO', "
         "'ITEM CANCELADO', 1)");
    registers::TFrmCardex cardex;
    // Set before show, because the checks that follow rely on show alone to load the card for this
    // product.
    cardex.iCodProd = 78;
    cardex.show();
    EXPECT_EQ(cardex.windowTitle(), QStringLiteral("Histórico de Movimentação"));
    EXPECT_EQ(cardex.lblProduto->text(), "ARROZ BRANCO");
    EXPECT_EQ(cardex.grdCompras->model()->rowCount(), 1);
    EXPECT_EQ(cardex.grdVendas->model()->rowCount(), 1);
    EXPECT_EQ(cardex.grdCanceladas->model()->rowCount(), 1) << "a parked sale";
    EXPECT_EQ(cardex.grdLog->model()->rowCount(), 1);
    EXPECT_EQ(cardex.lblCompras->text(), "R$ 10,00");
    EXPECT_EQ(cardex.lblVendas->text(), "R$ 10,50");
    EXPECT_EQ(cardex.lblNFe->text(), "R$ 20,00");
    EXPECT_EQ(cardex.lblNFCe->text(), "R$ 0,00");
    // Sales 10.50 plus NFe 20.00 plus NFCe 0.00. The purchases of 10.00 have their own label and
    // stay out of the sum.
    EXPECT_EQ(cardex.lblTotalGeral->text(), "R$ 30,50");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO) VALUES (1, 5)");
    Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, PRECO, VALOR_ITEM) VALUES (1, 1, 78, "
         "1, 4, "
         "4)");
    // The NFCe item was inserted while the card was open, so F5 has to read everything again:
    // 30.50 plus 4.00 gives 34.50.
    QTest::keyClick(&cardex, Qt::Key_F5);
    EXPECT_EQ(cardex.lblNFCe->text(), "R$ 4,00");
    EXPECT_EQ(cardex.lblTotalGeral->text(), "R$ 34,50");

    registers::TFrmCardex vazio;
    vazio.iCodProd = 3;
    vazio.show();
    EXPECT_EQ(vazio.grdCompras->model()->rowCount(), 0);
    EXPECT_EQ(vazio.lblVendas->text(), "R$ 0,00");
    EXPECT_EQ(vazio.lblTotalGeral->text(), "R$ 0,00");
    EXPECT_EQ(vazio.grdLog->model()->rowCount(), 1) << "the same cancellations for every product";
}

TEST_F(ListaProdutos, StockReportPrintsItsTypes) {
    registers::TfrmRelEstoque tela;
    EXPECT_EQ(tela.cbGrupo->itemText(0), "<Todos os grupos>");
    EXPECT_EQ(tela.cbGrupo->itemText(1), "GERAL");
    EXPECT_TRUE(tela.chkZerados->isChecked());
    // Indexed by the position in cbTipo. The negative stock report expects its title only, since
    // the active products have 5 and 0 and the one with -2 is inactive.
    const QStringList esperado[] = {{"ARROZ BRANCO", "Com preço de custo - Grupo: <Todos os grupos>"},
                                    {"ARROZ BRANCO"},
                                    {"ARROZ BRANCO", "CFOP, CST e CSOSN"},
                                    {"Estoque negativo"},
                                    {"ARROZ BRANCO", "Contagem de estoque"}};
    for (int tipo = 0; tipo < 5; ++tipo) {
        SCOPED_TRACE(tipo);
        tela.cbTipo->setCurrentIndex(tipo);
        report::TRelatorio relatorio;
        ASSERT_TRUE(tela.Prepara(relatorio));
        // One file for each type, so a report that fails to export cannot be checked against the
        // text of the previous one.
        const QString pdf = db.Folder() + QStringLiteral("/rel%1.pdf").arg(tipo);
        relatorio.ExportarPDF(pdf);
        const QString texto = Rodar("pdftotext", {"-layout", pdf, "-"});
        for (const QString& e : esperado[tipo])
            EXPECT_TRUE(texto.contains(e)) << e.toStdString();
        EXPECT_FALSE(texto.contains("ARROZ INTEGRAL")) << "inactive";
        // chkZerados is still checked here, and checked means that products with zero stock are
        // left out.
        EXPECT_EQ(texto.contains("FEIJAO E ARROZ"), false) << "zero stock left out";
    }
    // Unchecked, zero counts for the negative report too: product 2 with exactly 0 gives the one
    // record, while product 3 stays out for being inactive.
    tela.chkZerados->setChecked(false);
    tela.cbTipo->setCurrentIndex(3);
    report::TRelatorio relatorio;
    ASSERT_TRUE(tela.Prepara(relatorio));
    EXPECT_EQ(tela.qryRelProdFiscal.RecordCount(), 1) << "stock exactly 0 with zero included";
}

// "Buscar Online" in the register: the first service's spent token, then the product.
TEST_F(ListaProdutos, BuscarOnlineFillsTheProduct) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    // The buffer must be open before the image is saved into it, and the format is named because a
    // buffer has no file extension to tell it.
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    test::TServidorTesteHttp servidor{nullptr};
    servidor.DefinirResponder([&](const test::TRequisicaoRecebida& r, int& status, QByteArray& corpo, int&) {
        // The request line reads method, path, version, so the second word is the path. A
        // malformed line gives an empty one and ends in the 404.
        const QByteArray caminho = r.linha.split(' ').value(1);
        status = 200;
        // The first token is answered with 429 whatever the path, so the product can only arrive
        // if the search goes on to the second token.
        if (r.Cabecalho("X-Cosmos-Token") == "PRIMEIRO") {
            status = 429;
        } else if (caminho == "/p/gtins/7894900011517.json") {
            corpo =
                QStringLiteral(R"({"description":"REFRIGERANTE LIMÃO","ncm":{"code":"22021000"}})").toUtf8();
        } else if (caminho == "/p/products/7894900011517") {
            corpo = jpeg;
        } else {
            status = 404;
        }
    });
    QFile ini(db.Folder() + "/Instalacao.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(ini.readAll());
    ini.close();
    // Each replacement needs the key to be empty in the copied file, because replace does nothing
    // when the text is not found. Tokens are written encrypted and separated by a semicolon. The
    // /d address matches no branch of the responder, so that service answers 404.
    texto.replace("URL_PRODUTOS=\n", "URL_PRODUTOS=" + servidor.Url("/p") + "\n")
        .replace("URL_IMAGENS=\n", "URL_IMAGENS=" + servidor.Url("/p") + "\n")
        .replace("TOKENS=\n",
                 "TOKENS=" + dados->Crypt("C", "PRIMEIRO") + ";" + dados->Crypt("C", "SEGUNDO") + "\n")
        .replace("URL_DATALOAD=\n", "URL_DATALOAD=" + servidor.Url("/d") + "\n");
    // The whole text is already in memory and the file closed, so truncating it here loses
    // nothing.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(texto.toUtf8());
    ini.close();
    Abre(-1, [&](registers::TFrmCadProduto& f) {
        f.edtCodBarras->setText("7894900011517");
        f.btnBuscarOnline->click();
        // The field receives the description without its accent, while the log keeps LIMÃO as the
        // service sent it.
        EXPECT_EQ(f.qryProdutos.FieldByName("DESCRICAO").AsString(), "REFRIGERANTE LIMAO");
        EXPECT_EQ(f.qryProdutos.FieldByName("NCM").AsString(), "22021000");
        EXPECT_EQ(f.qryProdutos.FieldByName("UNIDADE").AsString(), "UN");
        EXPECT_TRUE(
            f.memoLog->toPlainText().contains(QStringLiteral("Produto encontrado: REFRIGERANTE LIMÃO")));
        EXPECT_FALSE(f.memoLog->toPlainText().contains("SEGUNDO"));
        f.Cancelar();
    });
    // One request refused with the first token, one for the product with the second, one for the
    // picture. The other service is not called once the product is found.
    EXPECT_EQ(servidor.Requisicoes().size(), 3);
    EXPECT_TRUE(QFile::exists(db.Folder() + "/img/7894900011517.jpg"));
    EXPECT_FALSE(Sql("SELECT FOTO FROM PRODUTO WHERE DESCRICAO = 'REFRIGERANTE LIMAO'").isNull())
        << "the picture's post stored the new product";

    // an unknown code: no box, the typed fields stay
    const int mensagens = Mensagens().size();
    // The responder knows only the first barcode, so this one gets 404 from both services.
    Abre(-1, [&](registers::TFrmCadProduto& f) {
        f.qryProdutos.FieldByName("DESCRICAO").SetAsString("DIGITADO");
        f.edtCodBarras->setText("7890000000002");
        f.btnBuscarOnline->click();
        EXPECT_EQ(f.qryProdutos.FieldByName("DESCRICAO").AsString(), "DIGITADO");
        // The edit is checked along with the field, since the screen and the dataset could drift
        // apart.
        EXPECT_EQ(f.edtDescricao->text(), "DIGITADO");
        f.Cancelar();
    });
    // Compared with the count taken before the register opened, so an earlier message does not
    // matter.
    EXPECT_EQ(Mensagens().size(), mensagens);
}

} // namespace

namespace {

TEST_F(ListaProdutos, RowColoursHistoryPrintAndAFailedCopy) {
    auto t = AbreLista();
    auto* m = t->DBGrid1->model();
    t->Lista().Locate("CODIGO", 2); // second row current
    // Rows alternate: the first is grey and the second white when neither is current. The current
    // row overrides this with dark blue and white text, so the second row turns white again once
    // the cursor leaves it.
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xE7, 0xEC, 0xF1));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0x00, 0x3C, 0x7A));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    t->Lista().Locate("CODIGO", 78);
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    // Starts at 0, which is no product in this test, so 78 below can only come from the card that
    // F6 opened.
    int cardex = 0;
    Dialogos([&](QDialog& d) {
        if (auto* c = qobject_cast<registers::TFrmCardex*>(&d)) cardex = c->iCodProd;
    });
    QTest::keyClick(t.get(), Qt::Key_F6);
    EXPECT_EQ(cardex, 78);
    QTest::keyClick(t.get(), Qt::Key_F7);
    EXPECT_EQ(abertos, QStringList({"qelt::registers::TFrmCardex", "qelt::registers::TfrmRelEstoque"}));

    // a copy that fails shows its error and the list is searched again
    Exec("DELETE FROM PRODUTO WHERE CODIGO = 78");
    // The row was deleted behind the list's back, so the cursor still stands on 78 and the copy
    // only finds out when it looks for the product.
    QTest::keyClick(t.get(), Qt::Key_F4);
    EXPECT_EQ(Mensagens().last(), QStringLiteral("Produto 78 não encontrado."));
    EXPECT_EQ(Codigos(*t), QList<int>({2}));
}

// The data module moves stock through the service and shows the refusal in the box.
TEST_F(ListaProdutos, TheStockModuleShowsANegativeQuantity) {
    registers::TDMEstoque modulo;
    ASSERT_EQ(registers::DMEstoque, &modulo);
    // Refused although the fixture's company row has BLOQUEAR_ESTOQUE_NEGATIVO at N.
    modulo.AtualizaEstoque(78, -1, 0, "S", "R");
    EXPECT_EQ(Mensagens().last(), QStringLiteral("Saldo do estoque não pode ser negativo !"));
    modulo.AtualizaEstoque(78, 2, 0, "S", "R");
    // 5 minus 2 gives 3, which also proves that the refused call before it left the stock alone.
    EXPECT_DOUBLE_EQ(Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 78").toDouble(), 3);
    // Here the failure reaches the caller as an exception and is not turned into a message box.
    EXPECT_THROW(modulo.AtualizaEstoqueFiscal("XML", 1, "S", "S"), Exception);
}

} // namespace
