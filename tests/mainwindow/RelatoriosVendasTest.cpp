// The dashboard tab and the two sales reports, opened from their commands on a signed-in
// window, printing through our own templates of the Relatorio folder.
#include "PrincipalFixture.h"

#include "core/screens/controles/TDI.h"
#include "mainwindow/FrmCorrigePreco.h"
#include "mainwindow/FrmDashboard.h"
#include "mainwindow/FrmParProdLiq.h"
#include "mainwindow/FrmRelatorioVendedor.h"
#include "platform/os/RelogioLoja.h"
#include "support/FusoDoProcesso.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace qelt;

namespace {

// Runs the external pdftotext tool and returns what it writes to standard output ("-"); -layout
// keeps text that shares a printed line on one line, which the phrase checks below rely on. If the
// tool can't start or prints nothing, the result is an empty string, so a contains() check fails
// instead of passing unnoticed.
QString TextoPdf(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Shared start for the tests: the company, user 1 and the report templates are in place before
// Abre() opens the window. Sales are added later by each test through Venda, so a screen sees them
// when it is opened or filtered.
class RelatoriosVendas : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        QDir().mkpath(db.Folder() + "/Relatorio");
        // The templates are copied from the source tree into the test database's own folder.
        // QFile::copy refuses to overwrite, so the target must not hold them yet; a failed copy
        // ends SetUp before the window opens.
        for (const char* modelo : {"RelVendedor.qrel", "RelVendasFpgT.qrel"})
            ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QELT_SOURCE_DIR") + "/Relatorio/" + modelo,
                                    db.Folder() + "/Relatorio/" + modelo));
        Abre();
    }
    // A finished sale of company 1 by salesperson 1, paid in the lines given (method, value).
    void Venda(int codigo, const QDate& dia, double total, QList<QPair<int, double>> pagamentos) {
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, DATA_EMISSAO, TOTAL, SITUACAO, FKEMPRESA, FK_VENDEDOR) "
             "VALUES (:C, :D, :T, 'F', 1, 1)",
             {{"C", codigo}, {"D", dia}, {"T", total}});
        // An empty list leaves the sale with no payment lines. Each line takes the next free
        // CODIGO, and COALESCE makes the first one 1 when the table is empty. Nothing here
        // compares the sum of the lines with the sale's total, so the caller has to keep them
        // equal.
        for (const auto& [forma, valor] : pagamentos)
            Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, SITUACAO, TIPO, VALOR) "
                 "VALUES ((SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM VENDAS_FPG), :V, :F, 'F', 'D', :T)",
                 {{"V", codigo}, {"F", forma}, {"T", valor}});
    }
};

} // namespace

TEST_F(RelatoriosVendas, DashboardTabShowsThisAndLastMonth) {
    const QDate hoje = QDate::currentDate();
    // Going to day 1 before stepping back keeps the date valid for any month length and crosses
    // the year: 15/1/2026 gives 1/12/2025.
    const QDate anterior = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    Venda(1, hoje, 120, {});
    Venda(2, anterior, 80, {});
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, 'CLIENTE NOVO', "
         "'S', '', "
         "'', '', '')");
    // The tab count is taken before the clicks, so the check holds however many tabs the window
    // starts with.
    const int abas = principal->TDI->PageControl()->count();
    principal->ClicaMenu("dxNavBar1Item1");
    principal->ClicaMenu("dxNavBar1Item1"); // a second click shows the same tab
    ASSERT_EQ(principal->TDI->PageControl()->count(), abas + 1);
    auto* painel = principal->TDI->PageControl()->currentWidget()->findChild<mainwindow::Tfrm_dashboard*>();
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->windowTitle(), QString::fromUtf8("Painel Comercial"));
    EXPECT_EQ(painel->DBEditVendaAtual->text(), mainwindow::Tfrm_dashboard::TextoValor(120.0));
    EXPECT_EQ(painel->DBEditVendaAnterior->text(), mainwindow::Tfrm_dashboard::TextoValor(80.0));
    // no purchase this month: the card still shows an amount, zero reais
    EXPECT_TRUE(painel->DBEditCompraAtual->text().startsWith(QStringLiteral("R$")));
    EXPECT_TRUE(painel->DBEditCompraAtual->text().endsWith(QStringLiteral("0,00")));
    EXPECT_EQ(painel->DBEditItensNegativo->text(), "0 Produto(s)");
    EXPECT_EQ(painel->ListaClientes->item(0)->text(), "CLIENTE NOVO");
    // Series 0 is the current month. It has one point because sales fall on a single day: x is the
    // day of the month and y that day's total, so on the 14th the point is (14, 120). Last month's
    // sale must not add a point to it.
    const auto linhas = painel->GraficoLine->chart()->series();
    ASSERT_EQ(linhas.size(), 2);
    auto* atual = qobject_cast<QLineSeries*>(linhas[0]);
    ASSERT_EQ(atual->count(), 1);
    EXPECT_EQ(atual->at(0), QPointF(hoje.day(), 120));
    EXPECT_EQ(atual->name(), QString::fromUtf8("Vendas - Mês Atual"));
    EXPECT_EQ(atual->color(), QColor(253, 202, 0));
    auto* barras = qobject_cast<QAbstractBarSeries*>(painel->GraficoBarraHorizontal->chart()->series().at(0));
    EXPECT_EQ(barras->barSets().at(0)->label(), QString::fromUtf8("Contas a Receber"));
    EXPECT_EQ(barras->barSets().at(1)->color(), QColor(57, 57, 57));
    EXPECT_EQ(painel->GraficoPie->chart()->title(), QString::fromUtf8("Caixa Geral - Entrada/Saída de Hoje"));
    // the value axes write 0,25, not 0.25
    for (QChartView* v :
         {painel->GraficoBarraVertical, painel->GraficoBarraHorizontal, painel->GraficoLine}) {
        // Both checks are needed: Qt Charts applies the chart's locale to axis labels when
        // localizeNumbers is on, so the locale by itself would not change them.
        EXPECT_TRUE(v->chart()->localizeNumbers());
        EXPECT_EQ(v->chart()->locale().toString(0.25, 'f', 2), QStringLiteral("0,25"));
    }
}

TEST_F(RelatoriosVendas, SalesPerSalespersonPrintsTheTotals) {
    Exec("INSERT INTO VENDEDORES (CODIGO, NOME) VALUES (1, 'JOANA')");
    // Sale 1 is split over two payment lines (60 + 40) and sale 2 has one, which gives 100 + 35.5
    // = 135.5. Adding the sale total once per payment line would give 100 + 100 + 35.5 = 235.5.
    Venda(1, {2026, 3, 10}, 100, {{1, 60}, {2, 40}});
    Venda(2, {2026, 3, 20}, 35.5, {{1, 35.5}});
    QString titulo, texto;
    // The handler stands in for the user at every modal dialog. The parameter screen matches the
    // cast and is filled in; any other dialog falls through to the last return. Checks inside it
    // are EXPECT, since gtest's ASSERT macros return void and this lambda returns a number.
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* f = qobject_cast<mainwindow::TfrmRelatorioVendedor*>(&d)) {
            titulo = f->windowTitle();
            EXPECT_EQ(f->cbEmpresa->currentText(), "<todas as empresas>");
            EXPECT_EQ(f->DBLookupComboboxEh1->itemText(1), "JOANA");
            EXPECT_FALSE(f->cbUsuario->isVisible());
            f->DBLookupComboboxEh1->setCurrentIndex(1);
            f->MaskInicio->setDate({2026, 3, 1});
            f->MaskFim->setDate({2026, 3, 31});
            // F4 in the salesperson's combo prints: the combo would take it to open its list
            QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
            // sendEvent delivers the key at once, so the printing it starts, preview included, has
            // run before the next line.
            QCoreApplication::sendEvent(f->DBLookupComboboxEh1, &f4);
            EXPECT_TRUE(f4.isAccepted());
            const QString pdf = db.Folder() + "/vendedor.pdf";
            // Export and text extraction happen here because the dialog and its report are
            // reachable only inside the handler; the text is kept for the checks after the menu
            // click.
            f->frxReport.ExportarPDF(pdf);
            texto = TextoPdf(pdf);
            return f->result();
        }
        return 0; // the preview
    });
    principal->ClicaMenu("MnHistoricodeVendas2");
    EXPECT_EQ(titulo, QString::fromUtf8("Parâmetros - Vendas por vendedor"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Vendedor:JOANA | Periodo de :01/03/2026 até 31/03/2026")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("135,50")) << texto.toStdString(); // both sales, three payment lines
    EXPECT_TRUE(texto.contains("JOANA"));
}

TEST_F(RelatoriosVendas, NetProfitFiltersOnlyOnRequestAndPrints) {
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TAXA) VALUES (1, 'DINHEIRO', 0)");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TAXA) VALUES (2, 'CARTAO', 10)");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, PR_CUSTO) VALUES (7, 1, 'ARROZ', 4)");
    // Half of the sale is paid at 0% and half at 10%, so the weighted rate is (25 x 0 + 25 x 10) /
    // 50 = 5%, a fee of 2.50 on the 50 sold.
    Venda(1, QDate::currentDate(), 50, {{1, 25}, {2, 25}});
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, TOTAL, VDESCONTO) VALUES (1, 1, 7, "
         "5, 50, 2)");

    mainwindow::TfrmParProdLiq tela;
    tela.show();
    EXPECT_EQ(tela.MaskFim->date(), QDate::currentDate());
    EXPECT_EQ(tela.grdDiario->rowCount(), 0); // nothing before the first filter
    EXPECT_FALSE(tela.btnImp->isVisible());
    tela.btnFiltro->click();
    // One product sold fills two grid rows: the name is read from the first and the profit from
    // the second.
    ASSERT_EQ(tela.grdDiario->rowCount(), 2);
    EXPECT_EQ(tela.grdDiario->item(0, 1)->text(), "ARROZ");
    // 50 - (4 x 5 + 2 + 50 x 5%) = 25.50: the sale counts once, at the lines' weighted rate
    EXPECT_EQ(tela.grdDiario->item(1, 5)->text(), "R$ 25,50");
    EXPECT_EQ(tela.grdDiarioTotal->item(0, 4)->text(), "R$ 2,50");

    // A period from tomorrow on leaves out today's sale, so the next filter must empty the grid
    // and blank the totals cell, not leave the old figures.
    tela.MaskInicio->setDate(QDate::currentDate().addDays(1));
    tela.MaskFim->setDate(QDate::currentDate().addDays(2));
    EXPECT_EQ(tela.grdDiario->rowCount(), 2); // dates alone change nothing
    tela.btnFiltro->click();
    EXPECT_EQ(tela.grdDiario->rowCount(), 0);
    EXPECT_TRUE(tela.grdDiarioTotal->item(0, 0)->text().isEmpty());

    // The period covers today again, but the filter button is not clicked, so the grid is still
    // empty. Finding ARROZ in the PDF shows that F4 fetches the rows for the new dates by itself.
    tela.MaskInicio->setDate(QDate::currentDate());
    int previas = 0;
    ui::SetModalHandler([&](QDialog&) {
        ++previas;
        return 0;
    });
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QCoreApplication::sendEvent(&tela, &f4);
    EXPECT_EQ(previas, 1);
    const QString pdf = db.Folder() + "/lucro.pdf";
    tela.frxReport.ExportarPDF(pdf);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("ARROZ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("25,50"));
    EXPECT_TRUE(texto.contains("Periodo de :")) << texto.toStdString();
}

// 01:35 UTC of 1/1/2027 is 22:35 of 31/12/2026 in São Paulo: the net-profit and salesperson
// screens offer December (1/12 to 31/12), the shop's month, with the process in UTC.
TEST_F(RelatoriosVendas, ThePeriodsOfferTheShopsMonthWithTheProcessInUtc) {
    // The clock is declared before the guard below, so it is destroyed after it: the guard's
    // destructor detaches the clock from the context while the clock still exists, even when a
    // check ends the test early.
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    struct Fonte {
        core::TContextoAplicacao& contexto;
        ~Fonte() { contexto.DefineFonteRelogio(nullptr); }
    } relogio{dados->Contexto()};
    relogio.contexto.DefineFonteRelogio(&fonte);
    const test::FusoDoProcesso utc("UTC");
    // Built after the clock and the time zone are set, since its default dates come from them. A
    // month worked out in the process's zone would be January 2027.
    mainwindow::TfrmParProdLiq lucro;
    lucro.show();
    EXPECT_EQ(lucro.MaskInicio->date(), QDate(2026, 12, 1));
    EXPECT_EQ(lucro.MaskFim->date(), QDate(2026, 12, 31));
    QDate inicio, fim;
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* f = qobject_cast<mainwindow::TfrmRelatorioVendedor*>(&d)) {
            f->show();
            inicio = f->MaskInicio->date();
            fim = f->MaskFim->date();
        }
        return 0;
    });
    principal->ClicaMenu("MnHistoricodeVendas2");
    // Both dates start out invalid, so these checks also fail if the dialog never opened.
    EXPECT_EQ(inicio, QDate(2026, 12, 1));
    EXPECT_EQ(fim, QDate(2026, 12, 31));
}

TEST_F(RelatoriosVendas, BatchPriceChangeRepricesAGroupAfterAskingAndSaysWhenAGroupHasNothing) {
    // the batch change rewrites prices wholesale: a supervisor runs it
    principal.reset();
    // The window from SetUp was opened before this right was granted, so it is closed first and
    // Abre() opens a new one with the user as a supervisor.
    Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
    Abre();
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO) VALUES (0, 1, 'BEBIDAS')");
    Exec("INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO) VALUES (0, 2, 'LIMPEZA')");
    // The second cost is 10 + 10% = 11, and the margin of 20 typed below gives 11 x 1.20 = 13.20.
    // The stored margin of 30 would give 14.30, and the first cost would give 12.00, the same as
    // the old price.
    Exec("INSERT INTO PRODUTO (CODIGO, GRUPO, PR_CUSTO, PERC_CUSTO, PR_CUSTO2, MARGEM, PR_VENDA) "
         "VALUES (1, 1, 10, 10, 11, 30, 12)");
    QStringList modais;
    QString progresso;
    // Titles are recorded in the order the dialogs open. The backup dialog opens while the price
    // screen is still being handled, so this handler is entered again from within a click.
    ui::SetModalHandler([&](QDialog& d) {
        modais << d.windowTitle();
        if (auto* f = qobject_cast<mainwindow::TfrmCorrigePreco*>(&d)) {
            EXPECT_EQ(f->cbGrupo->currentText(), "<Todos os grupos>");
            f->cbGrupo->setCurrentIndex(f->cbGrupo->findText("LIMPEZA"));
            f->btnExecutar->click(); // a group with nothing to reprice: said, no backup offered
            f->cbGrupo->setCurrentIndex(f->cbGrupo->findText("BEBIDAS"));
            f->edtLucro->setValue(20);
            f->btnExecutar->click();
            EXPECT_TRUE(f->btnExecutar->isEnabled());
            EXPECT_EQ(f->ProgressBar1->value(), 1);
            progresso = f->lblProgresso->text();
        }
        return 0;
    });
    principal->ClicaMenu("dxCorrigePrecoLote");
    EXPECT_EQ(modais, QStringList({QString::fromUtf8("Ajuste de Preço em Lote"), "Backup"}));
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 13.20);
    // Messages come in the order of the clicks: the refusal for LIMPEZA, then for BEBIDAS the
    // backup question and the final count. The size is asserted first because the entries are read
    // by index.
    const auto& mostradas = messages.script.shown;
    ASSERT_EQ(mostradas.size(), 3u) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(mostradas[0].text,
              QString::fromUtf8("Nenhum preço foi alterado: o grupo LIMPEZA não tem produtos "
                                "com preço de custo e margem para ajustar."));
    EXPECT_EQ(mostradas[1].caption, QString::fromUtf8("Backup antes do ajuste de preços"));
    EXPECT_TRUE(mostradas[1].text.contains(QString::fromUtf8("até 1 produto(s) de BEBIDAS")))
        << mostradas[1].text.toStdString();
    EXPECT_EQ(mostradas[2].text,
              QString::fromUtf8("Atualização concluída com sucesso!\r\nQuantidade de produtos alterados: 1"));
    EXPECT_EQ(progresso, "1 produto(s) com o preço alterado.");
}
