#include "PrincipalFixture.h"
#include "dados/Dados.h"

#include "../purchases/servicos/NotaFornecedor.h"
#include "dfe/screens/DmNFe.h"
#include "finance/screens/ConsReceber.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/screens/CadNFe.h"
#include "nfe/screens/CadNFe2.h"
#include "orders/screens/CadOS.h"
#include "orders/screens/CadOSRoupa.h"
#include "orders/screens/CadOrcamento.h"
#include "platform/ui/Tela.h"
#include "purchases/screens/FrmXml.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/produtos/screens/CadProduto.h"
#include "registers/screens/TelasCadastro.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <memory>

using namespace qelt;

namespace {

// Whether the button is drawn whole inside `janela`: no ancestor up to it clips it.
bool Inteiro(const QAbstractButton& b, const QWidget& janela) {
    QRect r(b.mapTo(&janela, QPoint(0, 0)), b.size());
    for (const QWidget* w = b.parentWidget(); w && w != &janela; w = w->parentWidget()) {
        // a button inside a scrolled page is reached by scrolling: its page is what must fit
        if (qobject_cast<const QAbstractScrollArea*>(w->parentWidget())) return true;
        if (!QRect(w->mapTo(&janela, QPoint(0, 0)), w->size()).contains(r)) return false;
    }
    return janela.rect().contains(r);
}

// What makes `janela` not fit a 1366x768 display, empty when it fits.
QStringList Excessos(QWidget& janela) {
    QStringList r;
    const QSize area = ui::AreaJanela();
    const QSize minimo = janela.minimumSizeHint().expandedTo(janela.minimumSize());
    if (minimo.width() > area.width() || minimo.height() > area.height())
        r << QStringLiteral("pede %1x%2").arg(minimo.width()).arg(minimo.height());
    // a window that takes the whole display (maximized, or sized to the screen) fits any display
    const QScreen* tela = janela.screen();
    const bool inteira =
        janela.isMaximized() || janela.isFullScreen() || (tela && janela.geometry() == tela->geometry());
    if (!inteira && (janela.width() > area.width() || janela.height() > area.height()))
        r << QStringLiteral("abre com %1x%2").arg(janela.width()).arg(janela.height());
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&janela) && !b->text().isEmpty() && !Inteiro(*b, janela))
            r << QStringLiteral("botão \"%1\" fora da vista").arg(b->text());
    // a grid's columns carry captions, not the names of the columns they show
    static const QRegularExpression nomeDeColuna(QStringLiteral("^[A-Z][A-Z0-9]*_[A-Z0-9_]+$"));
    for (QTableView* grade : janela.findChildren<QTableView*>()) {
        if (!grade->isVisibleTo(&janela) || !grade->model()) continue;
        for (int c = 0; c < grade->model()->columnCount(); ++c) {
            const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
            if (!grade->isColumnHidden(c) && nomeDeColuna.match(titulo).hasMatch())
                r << QStringLiteral("coluna \"%1\" sem título").arg(titulo);
        }
    }
    return r;
}

// What `janela` keeps out of sight behind its scroll bars (beside it only, or also below it),
// empty when it shows it all.
QStringList Escondidos(QWidget& janela, bool abaixo = true) {
    QStringList r;
    for (QScrollArea* a : janela.findChildren<QScrollArea*>())
        if (a->isVisibleTo(&janela) &&
            ((abaixo && a->verticalScrollBar()->maximum() > 0) || a->horizontalScrollBar()->maximum() > 0))
            r << QStringLiteral("%1 rola %2x%3")
                     .arg(a->objectName())
                     .arg(a->horizontalScrollBar()->maximum())
                     .arg(a->verticalScrollBar()->maximum());
    return r;
}

class TamanhoJanelas : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        Exec("UPDATE EMPRESA SET USA_PDV = 'S'");
        CriaUsuario(1, "ANA");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S'"); // every right: every command runs
    }
    // Records what does not fit, under the window's name.
    void Confere(QWidget& janela, const QString& nome) {
        const QStringList excessos = Excessos(janela);
        if (!excessos.isEmpty())
            falhas << nome + " (" + janela.metaObject()->className() +
                          "): " + excessos.join(QStringLiteral(", "));
    }
    QStringList falhas;
};

// Commands that leave the program, change the user or start another program: no window of ours.
const QSet<QString> kSemJanela = {
    "cxButton_fechar", "cxButton_minimizar", "MnTroca",      "MonitorContingenciaSaida", "MnWhatsApp",
    "Image9",          "AnyDesk1",           "MnTeinamentos"};

} // namespace

// Every window and dialog a command of the menu opens fits a 1366x768 display less its title
// bar and task bar, with its buttons in sight; a tab screen fits the main window there.
TEST_F(TamanhoJanelas, EveryWindowTheCommandsOpenFits1366x768) {
    Abre();
    principal->resize(ui::AreaJanela());
    QString comando;
    int dialogos = 0, abas = 0;
    const auto anterior = ui::SetModalHandler([&](QDialog& d) {
        ++dialogos;
        d.show();
        QApplication::processEvents();
        Confere(d, comando);
        d.hide();
        return 0;
    });
    QSet<QWidget*> vistas;
    for (const QString& chave : principal->Comandos.Chaves()) {
        if (kSemJanela.contains(chave)) continue;
        comando = chave;
        try {
            principal->Comandos.Executa(chave);
        } catch (const std::exception&) {
            // a command refused on an empty shop opens nothing more
        }
        QApplication::processEvents();
        if (!principal->TDI) continue;
        QTabWidget* paginas = principal->TDI->PageControl();
        for (int i = 0; i < paginas->count(); ++i) {
            QWidget* tela = principal->TDI->Formulario(i);
            if (!tela || vistas.contains(tela)) continue;
            vistas.insert(tela);
            ++abas;
            paginas->setCurrentIndex(i);
            QApplication::processEvents();
            Confere(*principal, chave);
            const QStringList excessos = Excessos(*tela);
            if (!excessos.isEmpty())
                falhas << chave + " (" + tela->metaObject()->className() + "): " + excessos.join(", ");
        }
        principal->Comandos.Executa(QStringLiteral("MnFecharJanelas")); // each tab on its own
    }
    ui::SetModalHandler(anterior);
    EXPECT_GT(dialogos, 20);
    EXPECT_GT(abas, 20);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The windows those screens open in turn: the registers, the NF-e entry, the service orders, the quote.
TEST_F(TamanhoJanelas, TheWindowsTheListsOpenFit1366x768) {
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dfe::TdmNFe dmNFe; // the NF-e entry's data module, as the program creates it
    std::vector<std::pair<QString, std::function<QWidget*()>>> janelas = {
        {"TFrmCadProduto", [] { return new registers::TFrmCadProduto(core::Contexto()); }},
        {"TfrmCadPessoa", [] { return new registers::TfrmCadPessoa(core::Contexto()); }},
        {"TfrmCadNFe2", [] { return new nfe::TfrmCadNFe2(core::Contexto()); }},
        {"TfrmCadNFe", [] { return new nfe::TfrmCadNFe(core::Contexto()); }},
        {"TfrmCadOS", [] { return new orders::TfrmCadOS(core::Contexto()); }},
        {"TfrmCadOrcamento", [] { return new orders::TfrmCadOrcamento(core::Contexto()); }},
        {"TfrmCadOS_Roupa", [] { return new orders::TfrmCadOS_Roupa(core::Contexto()); }},
    };
    for (const auto& t : registers::TelasCadastro())
        janelas.emplace_back(t.Menu, [&t] { return t.Cria(core::Contexto(), nullptr); });
    for (const auto& [nome, cria] : janelas) {
        std::unique_ptr<QWidget> w(cria());
        ASSERT_NE(w, nullptr) << nome.toStdString();
        // opened twice: a window must not grow each time it is shown
        for (int vez = 0; vez < 2; ++vez) {
            w->show();
            QApplication::processEvents();
            Confere(*w, nome);
            w->hide();
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The receivables list on a 768 px screen keeps several rows of titles in sight.
TEST_F(TamanhoJanelas, TheReceivablesGridKeepsRowsInSightAt1366x768) {
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    finance::TfrmConsReceber t(core::Contexto());
    t.resize(ui::AreaJanela());
    t.show();
    QApplication::processEvents();
    Confere(t, "TfrmConsReceber");
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    EXPECT_GE(t.dbGrid1->height(), 6 * t.dbGrid1->verticalHeader()->defaultSectionSize());
}

// The NF-e entry forms open showing every field of the note at 1366x768, with no scroll bar.
TEST_F(TamanhoJanelas, TheNoteFormsOpenWithTheirFieldsInSight) {
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dfe::TdmNFe dmNFe;
    for (int forma = 0; forma < 2; ++forma) {
        std::unique_ptr<nfe::TfrmNFe> f;
        if (forma == 0)
            f = std::make_unique<nfe::TfrmCadNFe2>(core::Contexto());
        else
            f = std::make_unique<nfe::TfrmCadNFe>(core::Contexto());
        f->AbreNova(nfe::TOrigemNFe::Lista);
        f->show();
        QApplication::processEvents();
        const QString nome = f->metaObject()->className();
        Confere(*f, nome);
        if (const QStringList e = Escondidos(*f); !e.isEmpty()) falhas << nome + ": " + e.join(", ");
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The product register the supplier import opens on an item whose NCM has a long description
// fits its window's width, its NCM box wide enough for the 8 digits.
TEST_F(TamanhoJanelas, TheProductRegisterFromTheImportFitsItsWindow) {
    // a taxed item classifies a product at the company's default rates, which a shop has set
    Exec("UPDATE EMPRESA SET ALIQ_ICMS = 18, ALIQ_ICMS_EXTERNO = 12 WHERE CODIGO = 1");
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    Exec("INSERT INTO IBPT (CODIGO, DESCRICAO) VALUES ('09012100', :D)",
         {{"D", QStringLiteral("CAFE TORRADO NAO DESCAFEINADO ").repeated(8)}});
    test::TNotaTeste nota;
    nota.destCnpj = "12345678000190"; // the shop's
    nota.itens[0].xProd = "Cafe torrado e moido tradicional embalagem almofada de quinhentos gramas";
    purchases::TFrmXml importa(core::Contexto());
    importa.JaLeuXml = true;
    importa.VIZeNFe.NotasFiscais().LoadFromString(nota.Xml());
    importa.show();
    importa.btnImportar->click();
    ASSERT_EQ(importa.DBGrid1->rowCount(), 1) << messages.script.Texts().join("|").toStdString();
    int aberto = 0;
    const auto anterior = ui::SetModalHandler([&](QDialog& d) {
        if (d.objectName() != QLatin1String("FrmCadProduto")) return 0;
        ++aberto;
        d.show();
        QApplication::processEvents();
        Confere(d, QStringLiteral("FrmCadProduto"));
        // its pages are taller than a display and scroll down, never sideways
        if (const QStringList e = Escondidos(d, false); !e.isEmpty())
            falhas << "FrmCadProduto: " + e.join(", ");
        auto& cadastro = static_cast<registers::TFrmCadProduto&>(d);
        const QLineEdit* ncm = cadastro.findChild<QLineEdit*>(QStringLiteral("edtNCM"));
        if (!ncm || ncm->width() < ncm->fontMetrics().horizontalAdvance(QStringLiteral("00000000")))
            falhas << QStringLiteral("edtNCM estreito");
        else if (ncm->text() != QLatin1String("09012100"))
            falhas << "edtNCM mostra " + ncm->text();
        d.hide();
        return 0;
    });
    importa.DBGrid1->setCurrentCell(0, 1);
    importa.btnCadastrar->click();
    ui::SetModalHandler(anterior);
    EXPECT_EQ(aberto, 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}
