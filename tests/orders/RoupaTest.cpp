/*
 * Takes uniform orders through their entry and list screens against a test database and checks the
 * stock, totals, messages and PDF that result. A dialog opened by a click is answered by the
 * handler stored under its name in dialogos, so the handler has to be in place before the click.
 * The first test enters, finishes and prints an order that way; the second makes one through the
 * service and then changes and cancels it from the list. Both follow the stock of product 3, which
 * starts at 10.
 */
#include "OrdemTelaFixture.h"
#include "dados/Dados.h"

#include "core/ContextoAplicacao.h"
#include "dados/SessaoDados.h"
#include "orders/OrdemServico.h"
#include "orders/screens/CadOSRoupa.h"
#include "orders/screens/ConsOSRoupa.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;

class RoupaTest : public OrdemTelaFixture {
protected:
    void SetUp() override {
        OrdemTelaFixture::SetUp();
        Exec("UPDATE EMPRESA SET LOJA_ROUPA = 'S'");
        Exec("INSERT INTO TIPO_TECIDO (CODIGO, DESCRICAO) VALUES (1, 'DRY FIT')");
    }
    void TearDown() override {
        // A test's chooser captures its local variables by reference, so it must not stay
        // installed after the test body ends.
        orders::TfrmCadOS_Roupa::EscolheArquivo() = anterior;
        OrdemTelaFixture::TearDown();
    }
    // Reads one grid column from top to bottom through its items; the product column (4) holds a
    // combo box and is reached through cellWidget instead.
    QStringList Pecas(const orders::TfrmCadOS_Roupa& e, int coluna) {
        QStringList r;
        for (int i = 0; i < e.DBGridEh1->rowCount(); ++i)
            r << e.DBGridEh1->item(i, coluna)->text();
        return r;
    }
    // Saved while the fixture is constructed, which is before a test body can replace the chooser.
    std::function<QString(QWidget*)> anterior = orders::TfrmCadOS_Roupa::EscolheArquivo();
};

// The entry generates pieces, colours two and clears them, prices them into 200.00 with
// 10 % off (180.00) and a 50.00 down payment, refuses finishing without the delivery date;
// the printout carries the first two of three images.
TEST_F(RoupaTest, PiecesColoursTotalsFinishingAndThePrintoutsImages) {
    QStringList imagens;
    for (int i = 0; i < 3; ++i) {
        imagens << db.Folder() + QStringLiteral("/arte%1.png").arg(i);
        // The widths 40, 50 and 60 tell the three images apart when the PDF is inspected.
        QImage img(40 + 10 * i, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(imagens.last()));
    }
    int proxima = 0;
    // Replaces the file dialog: successive calls give successive paths, and an empty string once
    // the list is used up.
    orders::TfrmCadOS_Roupa::EscolheArquivo() = [&](QWidget*) { return imagens.value(proxima++); };
    int numero = 0;
    dialogos["frmCadOS_Roupa"] = [&](QDialog& d) {
        auto& e = static_cast<orders::TfrmCadOS_Roupa&>(d);
        e.cbCliente->setCurrentIndex(e.cbCliente->findData(20));
        e.Edit1->setText("2");
        e.BitBtn2Click();
        numero = e.OrdemAtual().value("CODIGO").toInt();
        EXPECT_EQ(Pecas(e, 2), QStringList({"1", "2"}));
        EXPECT_EQ(Pecas(e, 1), QStringList({"M", "M"}));
        EXPECT_DOUBLE_EQ(Estoque(3), 10); // no product yet
        e.btnCores->click();
        e.findChild<QPushButton*>("corAzulClaro")->click();
        e.PecaDuploClique(1);
        // Only row 1 was double-clicked, so it takes the chosen colour and row 0 stays as it was.
        EXPECT_EQ(Sql("SELECT LIST(COR, ',') FROM (SELECT COR FROM OS_DETALHE ORDER BY CODIGO)").toString(),
                  "Preto,Azul Claro");
        e.BitBtn1Click();
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM OS_DETALHE WHERE COR = 'Branco'").toInt(), 2);
        for (int r = 0; r < 2; ++r) {
            auto* prod = qobject_cast<QComboBox*>(e.DBGridEh1->cellWidget(r, 4));
            prod->setCurrentIndex(prod->findData(3));
            // Qt does not emit activated when code sets the index, so the user's choice has to be
            // signalled by hand.
            emit prod->activated(prod->currentIndex());
            e.DBGridEh1->item(r, 6)->setText("100,00");
        }
        // Two rows of one piece each: 10 - 2 = 8.
        EXPECT_DOUBLE_EQ(Estoque(3), 8);
        e.DBGridEh1->item(0, 0)->setText("3"); // 1 -> 3: two more leave
        EXPECT_DOUBLE_EQ(Estoque(3), 6);
        e.DBGridEh1->item(0, 0)->setText("1");
        EXPECT_DOUBLE_EQ(Estoque(3), 8);
        EXPECT_EQ(e.edtSubTotal->text(), "200,00");
        e.edtDescontoPerc->setText("10");
        // Setting the text moves no focus, so the exit handler is called directly; 10 % of 200,00
        // gives 20,00.
        e.descontoPercentualExit();
        EXPECT_EQ(e.edtDescontoValor->text(), "20,00");
        EXPECT_EQ(e.edtTotal->text(), "180,00");
        e.edtEntrada->setText("50,00");
        for (int i = 0; i < 3; ++i)
            e.AdicionaImagem();
        e.cxFinalizarClick();
        EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Informe a data do témino do serviço!"));
        EXPECT_EQ(Situacao(numero), "A");
        e.edtDataEntrega->setText(QDate::currentDate().toString("dd/MM/yyyy"));
        e.cxFinalizarClick();
        return 0;
    };
    orders::TfrmConsOS_Roupa lista(core::Contexto());
    lista.show();
    lista.bbNovoClick();
    // Zero means the handler stored no order, so the expectations inside it may never have run.
    ASSERT_GT(numero, 0);
    EXPECT_EQ(Situacao(numero), "F");
    EXPECT_DOUBLE_EQ(Estoque(3), 8); // finishing moved nothing
    // 130 is the 180.00 total less the 50.00 down payment, the balance looked for in the printout
    // as well.
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL_GERAL - TOTAL_PRODUTOS FROM OS_MASTER").toDouble(), 130);

    lista.Lista->Atualiza();
    lista.Lista->Seleciona(numero);
    const QString pdf = db.Folder() + "/roupas.pdf";
    lista.btnImpClick(pdf);
    QProcess p;
    p.start("pdfimages", {"-list", pdf});
    // This is also false when the program cannot start, so the machine needs pdfimages, and
    // pdftotext further down.
    ASSERT_TRUE(p.waitForFinished(60000));
    // The first two lines of the listing are its headings; in the rows after them the fourth
    // column is the image's width.
    const QStringList linhas =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
    QStringList larguras;
    for (const QString& l : linhas)
        larguras << l.simplified().split(' ').value(3);
    EXPECT_EQ(larguras, QStringList({"40", "50"})) << linhas.join('\n').toStdString();
    QProcess t;
    t.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(t.waitForFinished(60000));
    const QString texto = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("OS %1").arg(numero)));
    EXPECT_TRUE(texto.contains("JOAO DA SILVA"));
    EXPECT_TRUE(texto.contains("FILTRO"));
    EXPECT_TRUE(texto.contains("180,00"));
    EXPECT_TRUE(texto.contains("130,00"));
}

// Changing or cancelling a finished uniform order needs the supervisor; cancelling returns
// every piece to stock.
TEST_F(RoupaTest, AFinishedOrderChangesOnlyWithTheSupervisorAndCancellingReturnsThePieces) {
    orders::TServicoOrdemServico s(core::SessaoAtual(), orders::TTipoOrdem::Uniforme);
    auto o = s.NovaOrdem();
    o["FK_CLIENTE"] = 20;
    o["DATA_TERMINO"] = QDate::currentDate();
    const int os = s.Grava(o);
    s.GeraPecas(os, "2");
    // The line is a copy: AplicaProduto fills it in and GravaLinha has to store it.
    for (auto p : s.Linhas(os)) {
        s.AplicaProduto(p, 3);
        s.GravaLinha(p);
    }
    s.FinalizaUniforme(os);
    ASSERT_DOUBLE_EQ(Estoque(3), 8);
    orders::TfrmConsOS_Roupa lista(core::Contexto());
    lista.show();
    lista.bbAlterarClick();
    // The list holds one name, so the entry itself did not open and the order stays finished.
    EXPECT_EQ(abertos, QStringList({"FrmSupervisor"}));
    EXPECT_EQ(Situacao(os), "F");
    dialogos["FrmSupervisor"] = [](QDialog&) {
        core::Contexto().Autoriza(true);
        return 1;
    };
    lista.btnCancelarClick();
    EXPECT_EQ(Situacao(os), "C");
    EXPECT_DOUBLE_EQ(Estoque(3), 10);
    // The supervisor's handler is still installed, yet a cancelled order stays closed to changes.
    lista.bbAlterarClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Não é possível alterar OS Cancelada!"));
}
