#include "PrincipalFixture.h"
#include "dados/Dados.h"

#include "dfe/screens/DmNFe.h"
#include "finance/screens/ConsReceber.h"
#include "nfe/screens/CadNFe.h"
#include "nfe/screens/CadNFe2.h"
#include "orders/screens/CadOS.h"
#include "orders/screens/CadOrcamento.h"
#include "platform/ui/Tela.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/produtos/screens/CadProduto.h"
#include "registers/screens/TelasCadastro.h"

#include <QApplication>
#include <QLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <memory>

using namespace qelt;

namespace {

class TamanhoJanelas : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        dados->idEmpresa = 1;
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
    }
};

} // namespace

// Every register window, the NF-e entry, the service order and the quote fit a 1366x768 display
// less its title bar and task bar, so "Salvar" is never below the screen's edge.
TEST_F(TamanhoJanelas, EveryRegisterWindowFits1366x768) {
    dfe::TdmNFe dmNFe; // the NF-e entry's data module, as the program creates it
    std::vector<std::pair<QString, std::function<QWidget*()>>> janelas = {
        {"TFrmCadProduto", [] { return new registers::TFrmCadProduto(core::Contexto()); }},
        {"TfrmCadPessoa", [] { return new registers::TfrmCadPessoa(core::Contexto()); }},
        {"TfrmCadNFe2", [] { return new nfe::TfrmCadNFe2(core::Contexto()); }},
        {"TfrmCadNFe", [] { return new nfe::TfrmCadNFe(core::Contexto()); }},
        {"TfrmCadOS", [] { return new orders::TfrmCadOS(core::Contexto()); }},
        {"TfrmCadOrcamento", [] { return new orders::TfrmCadOrcamento(core::Contexto()); }},
    };
    for (const auto& t : registers::TelasCadastro())
        janelas.emplace_back(t.Menu, [&t] { return t.Cria(core::Contexto(), nullptr); });
    const QSize area = ui::AreaJanela();
    for (const auto& [nome, cria] : janelas) {
        SCOPED_TRACE(nome.toStdString());
        std::unique_ptr<QWidget> w(cria());
        ASSERT_NE(w, nullptr);
        w->show();
        QApplication::processEvents();
        // what the layout demands can always be given, and the window opens within the area
        const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
        EXPECT_LE(minimo.width(), area.width());
        EXPECT_LE(minimo.height(), area.height());
        EXPECT_LE(w->width(), area.width());
        EXPECT_LE(w->height(), area.height());
        // its save button lies inside the window, not scrolled off with the page
        for (QPushButton* salvar : w->findChildren<QPushButton*>())
            if (salvar->text() == QStringLiteral("Salvar") && salvar->isVisible())
                EXPECT_LE(salvar->mapTo(w.get(), QPoint(0, salvar->height())).y(), w->height());
        w->hide();
    }
}

// The receivables list on a 768 px screen keeps several rows of titles in sight.
TEST_F(TamanhoJanelas, TheReceivablesGridKeepsRowsInSightAt1366x768) {
    finance::TfrmConsReceber t(core::Contexto());
    t.resize(ui::AreaJanela());
    t.show();
    QApplication::processEvents();
    EXPECT_LE(t.minimumSizeHint().height(), ui::AreaJanela().height());
    EXPECT_GE(t.dbGrid1->height(), 6 * t.dbGrid1->verticalHeader()->defaultSectionSize());
    for (QPushButton* b : {t.btnNovo, t.btnBaixar})
        EXPECT_LE(b->mapTo(&t, QPoint(0, b->height())).y(), t.height());
}
