/*
 * Drives the receivables browser against a seeded database and checks its lower half, its focus
 * after a command and its background totals. The fixture stores one title that came from a sale
 * and one that did not, so moving between them shows what the detail panel loads and what it
 * clears. Rows and totals arrive separately: the rows can be read as soon as a filter is set,
 * while the total labels need EsperaFiltro first. The last test owns its screen, because it also
 * checks what closing the screen releases.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/ConsReceber.h"
#include "registers/screens/ModeloLista.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>

using namespace qelt;

namespace {

// The browser's lower half (receipts panel, items of the title's sale) and where the
// focus goes after a command.
class ConsReceberDetalhes : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (50, 'MnContasReceber', 1, 0, "
             "'MnContasReceber', 'S')");
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, 50, 'S', 'S', 'S', 'S', 'S')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI) VALUES (7, 'MARIA', '111', 'S')");
        Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, HISTORICO, DTVENCIMENTO, VALOR, VRECEBIDO, "
             "DESCONTO, JUROS, VL_RESTANTE, SITUACAO, TIPO, FKEMPRESA, FLAG, FK_VENDA) VALUES (1, "
             "'2026-01-05', "
             "7, '55/1', 'REF.VENDA', '2026-02-05', 1234.5, 0, 0, 0, 1234.5, 'A', 'T', 1, 'N', 55)");
        Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, VALOR, VRECEBIDO, VL_RESTANTE, SITUACAO, "
             "TIPO, FKEMPRESA, FLAG, FK_VENDA) VALUES (2, CURRENT_DATE, 7, 'AVULSO', 10, 0, 10, 'A', 'T', 1, "
             "'N', 0)");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (10, 'CAFE')");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (11, 'ACUCAR')");
        // Codes and item order disagree on purpose: code 1 is item 2 and code 2 is item 1, so a
        // list sorted by code would fail the order check.
        const auto item = [this](int c, int ordem, int produto, const QVariant& situacao) {
            Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
                 "VDESCONTO, TOTAL, UNIDADE, SITUACAO) VALUES (:C, 55, :I, :P, 2, 5, 10, 1, 9, 'UN', :S)",
                 {{"C", c}, {"I", ordem}, {"P", produto}, {"S", situacao}});
        };
        item(1, 2, 11, QStringLiteral("F"));
        item(2, 1, 10, QVariant()); // no situation written: not cancelled
        item(3, 3, 10, QStringLiteral("C"));
    }
    // Moves the dataset first and then the grid, since RecNo counts from 1 and model rows from 0.
    // The ASSERT leaves only this helper when the title is not listed; the calling test goes on.
    void Linha(finance::TfrmConsReceber* t, int codigo) {
        ASSERT_TRUE(dados->qryCR.Locate("CODIGO", codigo));
        t->dbGrid1->setCurrentIndex(t->dbGrid1->model()->index(dados->qryCR.RecNo() - 1, 1));
    }
};

TEST_F(ConsReceberDetalhes, ItemsOfTheTitlesSaleAndItsPanel) {
    auto* t = static_cast<finance::TfrmConsReceber*>(Abre(new finance::TfrmConsReceber(core::Contexto())));
    t->EsperaFiltro();
    Linha(t, 1);
    // Item 3 is cancelled and drops out, while item 1, whose situation is null, must stay. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Coluna(t->qryItens, "ITEM"), (QStringList{"1", "2"}));
    EXPECT_EQ(Coluna(t->qryItens, "DESCRICAO"), (QStringList{"CAFE", "ACUCAR"}));
    QStringList titulos;
    for (int i = 0; i < t->DBGrid3->model()->columnCount(); ++i)
        titulos << t->DBGrid3->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Ord.", "Cód.", "Produto", "Barras", "Und", "Qtade.", "Valor",
                                    "Sub Total", "Desconto", "Total", "Nº da Venda"}));
    EXPECT_EQ(t->lblCliente->text(), "MARIA");
    EXPECT_EQ(t->lblDocumento->text(), "55/1");
    EXPECT_EQ(t->lblVencimento->text(), "05/02/2026");
    EXPECT_EQ(t->lblValor->text(), "1.234,50");
    EXPECT_EQ(t->lblSaldo->text(), "1.234,50");

    Linha(t, 2); // no sale: no items left over from the previous title
    EXPECT_EQ(t->qryItens.RecordCount(), 0);
    EXPECT_EQ(t->lblDocumento->text(), "AVULSO");

    Tecla(t->DBGrid3, Qt::Key_Delete, Qt::ControlModifier); // swallowed: nothing asked, nothing gone
    EXPECT_TRUE(messages.script.Texts().isEmpty());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 2);
}

TEST_F(ConsReceberDetalhes, CommandsOnAListByModalityOrDueDateReturnToTheStartDate) {
    auto* t = static_cast<finance::TfrmConsReceber*>(Abre(new finance::TfrmConsReceber(core::Contexto())));
    t->EsperaFiltro();
    // Columns 6 and 3 must send the focus back to maskInicio after the command; column 7 is the
    // counterexample, where it must be elsewhere.
    for (const auto& [coluna, inicio] : {std::pair{6, true}, std::pair{3, true}, std::pair{7, false}}) {
        t->TituloClick(coluna);
        t->EsperaFiltro();
        t->dbGrid1->setFocus();
        Tecla(t->dbGrid1, Qt::Key_F2); // the entry form is dismissed by the fixture
        EXPECT_EQ(t->focusWidget() == t->maskInicio, inicio) << coluna;
    }
}

TEST_F(ConsReceberDetalhes, RowsOpenBeforeTheTotalsAnswerAndTheLatestRequestWins) {
    const auto conexoes = [this] { return Sql("SELECT COUNT(*) FROM MON$ATTACHMENTS").toInt(); };
    // Counted before the screen exists, so the later checks measure only what the screen itself
    // adds.
    const int antes = conexoes();
    // Held as a plain pointer because the test deletes it at the end to see its connection close.
    auto* t = new finance::TfrmConsReceber(core::Contexto());
    t->show();
    t->EsperaFiltro();
    EXPECT_EQ(conexoes(), antes + 1); // the totals' own connection
    EXPECT_EQ(Coluna(dados->qryCR, "CODIGO"), (QStringList{"1", "2"}));
    EXPECT_EQ(t->lTotalReceber->text(), "1.244,50");

    // Written straight to the table, so the open list does not have it until the next filter runs.
    Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, VALOR, VRECEBIDO, VL_RESTANTE, SITUACAO, TIPO, "
         "FKEMPRESA, FLAG) VALUES (3, CURRENT_DATE, 7, 5, 5, 0, 'T', 'T', 1, 'N')");
    // Attached after the first filter has finished, so that one is not in the count.
    QSignalSpy filtrado(t, &finance::TfrmConsReceber::Filtrado);
    t->TabSet1->setCurrentIndex(2); // "Recebidas", overtaken before its totals came
    t->TabSet1->setCurrentIndex(3); // "Todos": the one shown
    // no event has run since: the rows are the new filter's, the totals not yet arrived
    EXPECT_TRUE(t->Filtrando());
    EXPECT_EQ(Coluna(dados->qryCR, "CODIGO"), (QStringList{"1", "2", "3"}));
    // Both labels are blank rather than still showing 1.244,50, so old totals never stand beside
    // new rows.
    EXPECT_EQ(t->lTotalRecebido->text(), "");
    EXPECT_EQ(t->lTotalReceber->text(), "");
    t->EsperaFiltro();
    EXPECT_FALSE(t->Filtrando());
    // Two tab changes give one signal: the overtaken request ends without announcing itself.
    EXPECT_EQ(filtrado.count(), 1);
    EXPECT_EQ(t->lTotalRecebido->text(), "5,00");
    EXPECT_EQ(t->lTotalReceber->text(), "1.244,50");

    delete t; // the background connection goes with the screen
    EXPECT_EQ(conexoes(), antes);
}

} // namespace
