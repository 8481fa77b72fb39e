#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/CRParcela.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace qelt;

namespace {

// In-place editing of the instalment plan's grid.
class PlanoGrade : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        f = std::make_unique<finance::TfrmCRParcela>(core::Contexto());
        f->eOpcao = "F";
        f->idVenda = 321;
        f->vValor = 100;
        f->PV = true;
        f->vData = QDate(2026, 1, 10);
        f->edtTotal->setText("100.00");
        f->edtParcela->setText("3");
        f->edtIntervalo->setText("30");
        f->show();
        f->Gerar();
    }
    void TearDown() override {
        f.reset();
        FinancasFixture::TearDown();
    }
    bool Edita(int linha, int coluna, const QVariant& v) {
        QAbstractItemModel* m = f->cxGrid->model();
        return m->setData(m->index(linha, coluna), v, Qt::EditRole);
    }
    QStringList Plano() {
        return Sql("SELECT LIST(DOC || ' ' || DTVENCIMENTO || ' ' || VALOR || ' ' || VL_RESTANTE, '|') FROM "
                   "(SELECT * FROM CRECEBER WHERE FK_VENDA = 321 ORDER BY CODIGO)")
            .toString()
            .split('|');
    }
    std::unique_ptr<finance::TfrmCRParcela> f;
};

TEST_F(PlanoGrade, EditedCellsAreSavedWithTheBalanceFollowingTheValue) {
    EXPECT_TRUE(Edita(0, 2, 40.0));                    // as the spin box hands it
    EXPECT_TRUE(Edita(1, 2, QStringLiteral("26,67"))); // as typed
    EXPECT_TRUE(Edita(2, 1, QStringLiteral("15/05/2026")));
    EXPECT_TRUE(Edita(2, 0, QStringLiteral("321/F")));
    EXPECT_EQ(Plano(), (QStringList{"321/1 2026-02-09 40.00 40.00", "321/2 2026-03-11 26.67 26.67",
                                    "321/F 2026-05-15 33.33 33.33"}));
    EXPECT_EQ(f->lblTotalParcelas->text(), "100,00");
    EXPECT_TRUE(messages.script.Texts().isEmpty());

    EXPECT_TRUE(Edita(0, 2, QStringLiteral("10")));
    EXPECT_EQ(f->lblTotalParcelas->text(), "70,00");
    dados->vChamaImpressao = false;
    f->Avancar();
    EXPECT_EQ(messages.script.Texts().value(0),
              "Atenção!Não é possivel avançar. Total das parcelas difere do Valor total da venda!");
    EXPECT_TRUE(Edita(0, 2, 40.0));
    f->Avancar();
    EXPECT_TRUE(dados->vChamaImpressao);
}

TEST_F(PlanoGrade, BadCellsAndSettledInstalmentsAreRefused) {
    const QStringList antes = Plano();
    struct Caso {
        int linha, coluna;
        QVariant valor;
        const char* mensagem;
    } casos[] = {
        {0, 1, QStringLiteral("31/02/2026"), "'31/02/2026' is not a valid date"},
        {0, 2, QStringLiteral("abc"), "'abc' is not a valid floating point value"},
        {0, 2, -5.0, "Valor inválido!"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Edita(c.linha, c.coluna, c.valor)) << c.mensagem;
        EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8(c.mensagem));
    }
    Exec("UPDATE CRECEBER SET VRECEBIDO = 10 WHERE DOC = '321/2'");
    EXPECT_FALSE(Edita(1, 2, 50.0));
    EXPECT_EQ(messages.script.Texts().last(),
              "Não é permitido alterar contas baixadas Parcialmente ou Totalmente!");
    EXPECT_EQ(Plano(), antes);
}

TEST_F(PlanoGrade, EnterMovesToTheNextCell) {
    QAbstractItemModel* m = f->cxGrid->model();
    f->cxGrid->setCurrentIndex(m->index(0, 1));
    Tecla(f->cxGrid, Qt::Key_Return);
    EXPECT_EQ(f->cxGrid->currentIndex(), m->index(0, 2));
    Tecla(f->cxGrid, Qt::Key_Enter);
    EXPECT_EQ(f->cxGrid->currentIndex(), m->index(1, 0));
}

} // namespace
