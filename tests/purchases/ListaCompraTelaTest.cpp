/*
 * Exercises the purchase list and the purchase return list on a real database: period and sort
 * order, rights, reopening and cancelling, printing, the monthly package and a full return.
 * Purchases are stored through the services, then a screen is driven by calling its handlers
 * directly. Dialogs the screens open are answered by the functions in dialogos and recorded by
 * name in abertos, while messages are read back with Ultima. Most checks compare the STATUS column
 * or the stock of product 1 before and after, so the order of the steps inside a test matters.
 */
#include "CompraTelaFixture.h"
#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "purchases/DevolucaoCompra.h"
#include "purchases/ServicoCompra.h"
#include "purchases/ServicoFinalizaCompra.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/Compra.h"
#include "purchases/screens/DevolucaoCompra.h"
#include "servicos/NotaFornecedor.h"
#include "support/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

using namespace qelt;

namespace {

class ListaCompraTelaTest : public CompraTelaFixture {
protected:
    void SetUp() override {
        CompraTelaFixture::SetUp();
        // QFile::copy does not create directories, so the folder has to exist before the report
        // templates are copied into it.
        QDir(db.Folder()).mkpath("Relatorio");
        for (const char* m : {"RelCompra", "RelCompras", "RelDevolucaoCompra"})
            QFile::copy(test::SourceDir() + "/Relatorio/" + m + ".qrel",
                        db.Folder() + "/Relatorio/" + m + ".qrel");
        Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (950, 'MnCompra')");
        Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (951, 'MnDevolucaodeCompra')");
        Direitos("S");
    }
    // Replaces every stored permission by one row per screen for user 1. Only EXCLUIR varies: 'N'
    // leaves viewing, including and editing allowed. Call it before building the screen that is to
    // show the effect.
    void Direitos(const char* excluir) {
        Exec("DELETE FROM PEMISSOES");
        for (int tela : {950, 951})
            Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
                 ":T, 'S', "
                 "'S', 'S', :E)",
                 {{"T", tela}, {"E", QLatin1String(excluir)}});
    }
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack. The
    // key goes straight to the given object, whatever has the focus.
    static void Tecla(QObject* o, int tecla) {
        QKeyEvent ev(QEvent::KeyPress, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(o, &ev);
    }
    // A typed purchase of `qtd` CAFE, finished when asked; `nota` is its invoice number.
    int Compra(double qtd, bool finaliza, const QString& nota = "5") {
        // The header is saved first because the item is added to a stored purchase, read back by
        // its id. The item is typed as at the entry box, quantity then an asterisk: 3 becomes
        // "3*", applied to product 1. Unless finished, the purchase stays in status A and does not
        // count in stock.
        purchases::TServicoCompra s(core::SessaoAtual());
        auto c = s.NovaCompra();
        c.Set("FORNECEDOR", 9);
        c.Set("NR_NOTA", nota);
        const int id = s.GravaCompra(c);
        s.AdicionaPelaCaixa(s.Compra(id), QString::number(qtd) + "*", 1);
        if (finaliza)
            purchases::TServicoFinalizaCompra(core::SessaoAtual()).Finaliza(id, false, std::nullopt);
        return id;
    }
    QString Status(int id) { return Sql("SELECT STATUS FROM COMPRA WHERE ID = :I", {{"I", id}}).toString(); }
    double Estoque() { return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(); }
    // Reads the ids from top to bottom, so comparing the result checks the sort order as well as
    // the content.
    static QList<int> Ids(const QTableWidget* g) {
        QList<int> r;
        for (int i = 0; i < g->rowCount(); ++i)
            r << g->item(i, 0)->text().toInt();
        return r;
    }
    QString Ultima() {
        return messages.script.Texts().isEmpty() ? QString() : messages.script.Texts().last();
    }
};

TEST_F(ListaCompraTelaTest, OpensOnThisMonthNewestFirstAndTheButtonsFollowTheRights) {
    const int a = Compra(1, false), b = Compra(1, false), antiga = Compra(1, false),
              de2021 = Compra(1, false);
    // No month is longer than 31 days, so 40 days back is before the first of this month whatever
    // day the test runs.
    Exec("UPDATE COMPRA SET DTENTRADA = DATEADD(-40 DAY TO CURRENT_DATE) WHERE ID = :I", {{"I", antiga}});
    // entered this month, its note issued in 2021: this month's purchase
    Exec("UPDATE COMPRA SET DTEMISSAO = '2021-03-10' WHERE ID = :I", {{"I", de2021}});
    Direitos("N");
    purchases::TfrmCompra t(core::Contexto());
    t.show();
    EXPECT_EQ(Ids(t.DBGrid1), (QList<int>{de2021, b, a}));
    EXPECT_TRUE(t.grpFiltro->title().contains("Dt.Entrada"));
    // the emission column chosen: the period is the issue's, and the box says so
    t.TituloClicado(1);
    // A newly chosen column sorts ascending. The purchase issued in 2021 drops out, and antiga
    // comes in because just its entry date was moved back, not its issue date.
    EXPECT_EQ(Ids(t.DBGrid1), (QList<int>{a, b, antiga}));
    EXPECT_TRUE(t.grpFiltro->title().contains(QString::fromUtf8("Dt.Emissão")));
    // The first click returns to the entry column in ascending order, the second turns it to
    // descending.
    t.TituloClicado(0);
    t.TituloClicado(0);
    EXPECT_TRUE(t.DBGrid1->horizontalHeaderItem(0)->text().startsWith(">>"));
    EXPECT_FALSE(t.cxNovo->isHidden());
    EXPECT_FALSE(t.cxLerXML->isHidden());
    // Cancelling is the action tied to the EXCLUIR right, so its button is hidden while the new
    // and read-XML buttons stay.
    EXPECT_TRUE(t.cxCancelar->isHidden());
    t.DBGrid1->setCurrentCell(0, 0);
    Tecla(&t, Qt::Key_F4); // no right: the key does nothing either
    EXPECT_EQ(Status(b), "A");
    EXPECT_TRUE(abertos.isEmpty());

    // This column is searched by number, so letters are refused with a message.
    t.TituloClicado(6);
    t.edtLoc->setText("ABC");
    t.MontaFiltro();
    EXPECT_EQ(Ultima(), QString::fromUtf8("'ABC' não é um valor numérico válido"));
    EXPECT_EQ(t.DBGrid1->rowCount(), 3); // the list stays
    t.TituloClicado(0);
    t.TituloClicado(0);
    EXPECT_EQ(Ids(t.DBGrid1), (QList<int>{de2021, b, a})); // descending again after ascending
}

TEST_F(ListaCompraTelaTest, AFinishedPurchaseReopensOnlyAfterTheSupervisor) {
    const double antes = Estoque();
    const int id = Compra(3, true);
    purchases::TfrmCompra t(core::Contexto());
    t.show();
    t.DBGrid1->setCurrentCell(0, 0);
    dialogos["FrmSupervisor"] = [](QDialog&) { return 0; }; // closed without a password
    t.cxAlterarClick();
    // Just the supervisor dialog was opened: without the authorisation the purchase entry is never
    // reached.
    EXPECT_EQ(abertos, QStringList{"FrmSupervisor"});
    EXPECT_EQ(Status(id), "F");
    EXPECT_DOUBLE_EQ(Estoque(), antes + 3);
    dialogos["FrmSupervisor"] = [](QDialog&) {
        core::Contexto().Autoriza(true);
        return 1;
    };
    QString situacaoNaEntrada;
    // The status is read while the entry dialog is open, which shows that the purchase was
    // reopened before the entry appeared and not when it closed.
    dialogos["frmCadCompra"] = [&](QDialog& d) {
        situacaoNaEntrada = static_cast<purchases::TfrmCadCompra&>(d).Compra().S("STATUS");
        return 0;
    };
    t.cxAlterarClick();
    EXPECT_EQ(situacaoNaEntrada, "A");
    EXPECT_EQ(Status(id), "A");
    // Reopening has taken the 3 units out of stock again, which is why the cancelling below must
    // leave the stock as it is.
    EXPECT_DOUBLE_EQ(Estoque(), antes);

    // cancelling the now open purchase asks no supervisor and moves no stock
    abertos.clear();
    t.cxCancelarClick();
    EXPECT_EQ(abertos, QStringList{});
    EXPECT_EQ(Ultima(), "Compra Cancelada com Sucesso!");
    EXPECT_EQ(Status(id), "C");
    EXPECT_DOUBLE_EQ(Estoque(), antes);
    t.DBGrid1->setCurrentCell(0, 0);
    t.cxAlterarClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Compra Cancelada não pode ser Alterada!"));
}

TEST_F(ListaCompraTelaTest, PrintsTheDanfeOfAStoredXmlElseThePurchaseReport) {
    const int digitada = Compra(1, false);
    const int lida = Compra(1, false);
    Exec("UPDATE COMPRA SET XML = :X WHERE ID = :I", {{"X", test::TNotaTeste{}.Xml()}, {"I", lida}});
    purchases::TfrmCompra t(core::Contexto());
    QStringList danfes;
    // The hook collects the XML it is handed, so the test can tell a DANFE print from a report.
    t.ImprimeDanfe = [&](const QString& xml) { danfes << xml; };
    QStringList relatorios;
    dialogos[""] = [&](QDialog& d) {
        relatorios << d.windowTitle();
        return 0;
    };
    t.show();
    // The newest purchase is on top, so row 0 has the XML and row 1 was typed. The first print
    // relies on row 0 being current as the list opens.
    ASSERT_EQ(Ids(t.DBGrid1), (QList<int>{lida, digitada}));
    t.cxImprimirClick();
    EXPECT_EQ(danfes.size(), 1);
    EXPECT_TRUE(danfes.value(0).contains("<nNF>555</nNF>"));
    EXPECT_TRUE(relatorios.isEmpty());
    t.DBGrid1->setCurrentCell(1, 0);
    t.cxImprimirClick();
    EXPECT_EQ(danfes.size(), 1);
    EXPECT_EQ(relatorios, QStringList{"Compra"}) << Ultima().toStdString();
}

TEST_F(ListaCompraTelaTest, TheMonthPackageHoldsFinishedPurchasesWithXmlOnly) {
    test::TNotaTeste n1, n2, n3;
    n2.nNF = "556";
    // Number and key differ per note, because the files in the package are named after the key.
    n2.chave = "15261211222333000181550010000005561000005560";
    n3.nNF = "557";
    n3.chave = "15261211222333000181550010000005571000005570";
    // Four cases: two finished purchases with XML, one still open that also gets XML, and a
    // finished one without. The first two belong in the package.
    const int c1 = Compra(1, true, "555"), c2 = Compra(1, true, "556"), aberta = Compra(1, false, "557");
    Compra(1, true, "558"); // finished, typed in: no XML
    for (const auto& [id, n] : {std::pair{c1, &n1}, std::pair{c2, &n2}, std::pair{aberta, &n3}})
        Exec("UPDATE COMPRA SET XML = :X, CHAVE = :C WHERE ID = :I",
             {{"X", n->Xml()}, {"C", n->chave}, {"I", id}});
    purchases::TfrmCompra t(core::Contexto());
    t.show();
    // Less than 31 days, but across two months: the period has to stay inside one.
    t.maskInicio->setText("15/01/2024");
    t.maskFim->setText("10/02/2024");
    t.btnGerarClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Período Inválido"));
    // Both dates are in January, but of different years, so comparing the month number alone would
    // let this through.
    t.maskFim->setText("31/01/2025");
    t.btnGerarClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Período Inválido"));

    // The date is read once, so the period, the folder and the file names agree on the month.
    const QDate hoje = QDate::currentDate();
    t.maskInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    t.maskFim->setText(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString("dd/MM/yyyy"));
    t.cxPDFClick();
    const QString mes = hoje.toString("yyyyMM");
    const QString pasta = QDir(os::ProgramFolder()).filePath("Xml_Compra/" + mes);
    EXPECT_EQ(t.edtArquivo->text(), pasta + "/Compras " + mes + ".ZIP");
    // a file an earlier run left in the folder does not go into this package
    QFile velho(pasta + "/velho-nfe.xml");
    // Opening for writing does not create directories, so this also proves that the PDF step made
    // the month's folder.
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();
    t.btnGerarClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Compactação concluída!"));

    QProcess unzip;
    // The -Z1 option lists bare entry names, one per line, which the split below depends on.
    unzip.start("unzip", {"-Z1", pasta + "/Compras " + mes + ".ZIP"});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    QStringList nomes = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Sorted so that the order of the entries inside the ZIP does not matter.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{n1.chave + "-nfe.xml", n2.chave + "-nfe.xml"}));
    QProcess pdf;
    pdf.start("pdftotext", {"-layout", pasta + "/Lista Compras " + mes + ".pdf", "-"});
    ASSERT_TRUE(pdf.waitForFinished(60000));
    const QString texto = QString::fromUtf8(pdf.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("555") && texto.contains("556")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("557")) << texto.toStdString();
}

TEST_F(ListaCompraTelaTest, AReturnIsImportedTypedAndFinishedFromItsList) {
    const int compra = Compra(10, true);
    // Taken after the purchase is finished, so its 10 units are already included.
    const double antes = Estoque();
    purchases::TfrmDevolucaoCompra lista(core::Contexto());
    lista.show();
    lista.cxImprimirClick(); // nothing listed yet: said, not silently ignored
    EXPECT_EQ(Ultima(), QString::fromUtf8("Nenhuma devolução na lista para imprimir: escolha o período ou "
                                          "registre uma devolução."));
    // The checks in here are EXPECT, since a gtest ASSERT returns without a value and cannot be
    // used in a function that returns int.
    dialogos["frmCadDevolucaoCompra"] = [&](QDialog& d) {
        auto& e = static_cast<purchases::TfrmCadDevolucaoCompra&>(d);
        e.btnImportaClick();
        EXPECT_EQ(Ultima(), "Digite o número da Compra");
        e.edtCompra->setText(QString::number(compra));
        e.btnImportaClick();
        EXPECT_EQ(e.edtFornecedor->text(), "DISTRIBUIDORA PARA");
        EXPECT_EQ(e.DBGrid1->rowCount(), 1);
        // One more than the 10 bought: the grid refuses it and puts the returned quantity back to
        // zero.
        e.DBGrid1->item(0, 3)->setText("11");
        EXPECT_EQ(Ultima(), "Quantidade Devolvida não pode ser miaor que Quantidade");
        EXPECT_EQ(e.DBGrid1->item(0, 3)->text(), "0.000");
        e.DBGrid1->item(0, 3)->setText("2");
        // Returning 2 units gives 5,00, so each is worth 2,50.
        EXPECT_EQ(e.lblTotal->text(), "5,00");
        e.btnFinalizarClick(); // the question is answered yes
        return d.result();
    };
    lista.cxNovoClick();
    EXPECT_DOUBLE_EQ(Estoque(), antes - 2);
    ASSERT_EQ(lista.DBGrid1->rowCount(), 1);
    lista.DBGrid1->setCurrentCell(0, 0);
    // Emptied so that the check after the edit attempt sees just the dialogs opened by it.
    abertos.clear();
    lista.cxAlterarClick();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Devolução FINALIZADA não pode ser alterada!"));
    EXPECT_TRUE(abertos.isEmpty());
    dialogos[""] = [](QDialog&) { return 0; };
    lista.cxImprimirClick();
    EXPECT_EQ(abertos, QStringList{""}) << Ultima().toStdString();
}

} // namespace
