/*
 * Drives the finance forms as a user would, by filling their fields and calling their commands,
 * then checks the database rows, the messages shown and the text of what is printed. It covers
 * entering a title, settling one title or a marked batch, and a customer's account card. The forms
 * share the fixture's database and company record, so settings are written before a form is built.
 * Questions are answered from messages.script, whose answers must be queued before the call that
 * asks.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"
#include "finance/screens/BaixaLote.h"
#include "finance/screens/BaixaTitulo.h"
#include "finance/screens/CadTitulo.h"
#include "finance/screens/FichaCliente.h"
#include "platform/report/Relatorio.h"
#include "registers/screens/ModeloLista.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <tuple>

using namespace qelt;

namespace {

class BaixasTela : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        // These settings decide figures checked below: 0.33 is a daily percentage, and
        // ID_CAIXA_GERAL = 1 makes the settlement form open with account 1 chosen.
        Exec("UPDATE EMPRESA SET CARENCIA_JUROS = 5, JUROS_DIA = 0.33, ID_CAIXA_GERAL = 1, "
             "ID_PLANO_TAXA_CARTAO = 9 WHERE CODIGO = 1");
        // The company record is reopened so that the forms work with the values just updated.
        ReabreEmpresa();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, FORN, IE, ENDERECO, NUMERO, BAIRRO) "
             "VALUES (7, 'MARIA SOUZA', '123.456.789-09', 'S', 'N', '', '', '', '')");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, TAXA) VALUES (1, 'DINHEIRO', 'D', 0)");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (1, 1, 'CAIXA GERAL', 'X')");
        Exec("INSERT INTO PLANO (CODIGO, EMPRESA, DESCRICAO, DC) VALUES (3, 1, 'RECEBIMENTODE CONTAS', 'C')");
    }
    // Adds an open title of customer 7 and returns its code, one above the highest in use, or 1 in
    // an empty table. Nothing is received yet, so VL_RESTANTE starts equal to VALOR. A flag of "S"
    // marks the title for batch settlement.
    int Titulo(double valor, const QDate& venc, const QString& flag = "N") {
        const int c = Sql("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM CRECEBER").toInt();
        Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, DTVENCIMENTO, VALOR, VRECEBIDO, DESCONTO, "
             "JUROS, "
             "VL_RESTANTE, SITUACAO, TIPO, FKEMPRESA, FLAG) VALUES (:C, CURRENT_DATE, 7, 'X', :V, :VALOR, 0, "
             "0, 0, "
             ":VALOR2, 'A', 'B', 1, :F)",
             {{"C", c}, {"V", venc}, {"VALOR", valor}, {"VALOR2", valor}, {"F", flag}});
        return c;
    }
};

TEST_F(BaixasTela, EntryFormChecksAndSavesCopies) {
    finance::TfrmCadReceber cad(core::Contexto(), 0);
    // The customer is checked before the value, so each refusal needs the earlier fields filled.
    // The three rows read at the end also show that the refused saves stored nothing.
    EXPECT_FALSE(cad.Salvar());
    EXPECT_EQ(messages.script.Texts().last(), "Digite o Cliente!");
    cad.cbPessoa->setCurrentIndex(cad.cbPessoa->findData(7));
    EXPECT_EQ(cad.cbPessoa->currentText(), "MARIA SOUZA | 123.456.789-09");
    cad.edtDocumento->setText("NF1");
    cad.edtVencimento->setText("31/01/2027");
    cad.edtValor->setText("0");
    EXPECT_FALSE(cad.Salvar());
    EXPECT_EQ(messages.script.Texts().last(), "Digite o Valor!");
    cad.edtValor->setText("80,00");
    cad.edtParcelas->setValue(3);
    // The share is cut to the cent, not rounded, and the last instalment takes what is left: 80.00
    // / 3 gives 26.66, and 80.00 - 2 x 26.66 is 26.68.
    EXPECT_EQ(cad.lblParcela->text(), QString::fromUtf8("3 parcelas de 26,66 (última 26,68)"));
    EXPECT_TRUE(cad.Salvar());
    // Due dates step by calendar month from the first one. February is cut to the 28th, yet March
    // returns to the 31st, so the shortened day is not carried forward.
    EXPECT_EQ(Sql("SELECT LIST(DTVENCIMENTO || ' ' || VALOR || ' ' || TIPO, ',') FROM (SELECT * FROM "
                  "CRECEBER ORDER BY CODIGO)")
                  .toString(),
              "2027-01-31 26.66 T,2027-02-28 26.66 T,2027-03-31 26.68 T");
}

TEST_F(BaixasTela, NewTitleInInstalmentsSplitsItsValueAndKeepsItsKind) {
    // Each case gives the value, the number of instalments, the kind and the rows expected. The
    // last mark of a row is N when the title has a boleto number and - when it has none; only the
    // kind B case expects one.
    for (const auto& [valor, parcelas, tipo, esperado] :
         {std::tuple{"150,00", 2, "T", "75.00 T -,75.00 T -"},
          std::tuple{"100,00", 3, "C", "33.33 C -,33.33 C -,33.34 C -"},
          std::tuple{"150,00", 1, "B", "150.00 B N"}}) {
        // The table is emptied for each case, since LIST joins every title in it.
        Exec("DELETE FROM CRECEBER");
        finance::TfrmCadReceber cad(core::Contexto(), 0);
        cad.cbPessoa->setCurrentIndex(cad.cbPessoa->findData(7));
        cad.cbTipo->setCurrentIndex(cad.cbTipo->findData(QString(tipo)));
        cad.edtDocumento->setText("NF2");
        cad.edtVencimento->setText("10/02/2027");
        cad.edtValor->setText(valor);
        cad.edtParcelas->setValue(parcelas);
        ASSERT_TRUE(cad.Salvar()) << valor;
        EXPECT_EQ(Sql("SELECT LIST(VALOR || ' ' || TIPO || ' ' || IIF(NBOLETO IS NULL, '-', 'N'), ',') FROM "
                      "(SELECT * "
                      "FROM CRECEBER ORDER BY CODIGO)")
                      .toString(),
                  esperado)
            << valor << " " << parcelas;
    }
}

TEST_F(BaixasTela, SingleSettlementOfAnOverdueTitleAndItsReceipt) {
    // Ten days late is past the grace period of 5, and interest then runs over all ten days, not
    // just the five beyond it: 200.00 x 0.33% x 10 is 6.60.
    const int t = Titulo(200, QDate::currentDate().addDays(-10));
    finance::TfrmBaixaReceber frm(core::Contexto(), t);
    EXPECT_EQ(frm.lblAtraso->text(), "10 dias de atraso");
    EXPECT_EQ(frm.edtJuros->text(), "6,60");
    EXPECT_EQ(frm.edtSaldo->text(), "206,60");
    EXPECT_EQ(frm.cbConta->currentText(), "CAIXA GERAL");
    // The account is preselected but the plan is not, so the first save is refused.
    EXPECT_FALSE(frm.Salvar());
    EXPECT_EQ(messages.script.Texts().last(), "Digite PLANO DE CONTAS!");
    frm.cbPlano->setCurrentIndex(0);
    frm.edtDesconto->setText("10,00");
    // Setting the text from code does not move the focus, so the exit handler is called by hand to
    // recalculate. A discount of 10.00 on the original 200.00 is 5%, and the balance becomes
    // 206.60 - 10.00 = 196.60.
    frm.DescontoExit();
    EXPECT_EQ(frm.edtPercDesconto->text(), "5,00");
    EXPECT_EQ(frm.edtSaldo->text(), "196,60");
    frm.edtRecebido->setText("196,60");
    messages.script.answers.push_back(ui::TModalResult::mrNo); // no receipt now
    EXPECT_TRUE(frm.Salvar());
    // The receipt equals the balance with interest and discount, so the title ends as fully
    // settled, T.
    EXPECT_EQ(Sql(QString("SELECT SITUACAO FROM CRECEBER WHERE CODIGO = %1").arg(t)).toString(), "T");
    const QString texto = ImprimePdf([&] { frm.ImprimeComprovante(); });
    EXPECT_TRUE(texto.contains("COMPROVANTE DE PAGAMENTO")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("MARIA SOUZA"));
    EXPECT_TRUE(texto.contains("196,60"));
    EXPECT_TRUE(texto.contains("USUARIO:ANA"));
}

TEST_F(BaixasTela, BatchFormTakesThePlanAndPrintsTheBatchReceipt) {
    const QDate venc = QDate::currentDate().addDays(2);
    // Only the two titles marked S enter the batch, so the form opens with 100.00 + 50.00 = 150.00
    // due.
    Titulo(100, venc, "S");
    Titulo(50, venc.addDays(1), "S");
    Titulo(70, venc.addDays(1)); // not marked
    finance::TfrmBaixaReceberLote frm(core::Contexto(), 7);
    EXPECT_EQ(frm.cbPlano->currentText(), "RECEBIMENTODE CONTAS");
    EXPECT_EQ(frm.edtSaldo->text(), "150,00");
    frm.cbForma->setCurrentIndex(0);
    frm.edtTotalRecebido->setText("120,00");
    // Saving prints the receipt itself, so Salvar has to run inside the capture.
    const QString texto = ImprimePdf([&] { EXPECT_TRUE(frm.Salvar()); });
    EXPECT_TRUE(texto.contains("Saldo Devedor:")) << texto.toStdString();
    // 70.00 not marked + the 30.00 compensation title
    EXPECT_TRUE(texto.contains("100,00")) << texto.toStdString();
    // No mark may survive the batch, neither on the settled titles nor on the compensation title
    // created for the unpaid 30.00.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FLAG = 'S'").toInt(), 0);
}

// The batch receipt is previewed on the printer this terminal's settings name.
TEST_F(BaixasTela, BatchReceiptIsPreviewedOnTheTerminalsPrinter) {
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, PORTA) VALUES (:N, 'Bobina Caixa 2')",
         {{"N", dados->NomeTerminal}});
    // The terminal query is closed and run again with this terminal's name, so that it holds the
    // row inserted above.
    dados->qryTerminal.Close();
    dados->qryTerminal.ParamByName("NOME").SetAsString(dados->NomeTerminal);
    dados->qryTerminal.Open();
    const QDate venc = QDate::currentDate().addDays(2);
    Titulo(100, venc, "S");
    Titulo(50, venc, "S");
    finance::TfrmBaixaReceberLote frm(core::Contexto(), 7);
    frm.cbForma->setCurrentIndex(0);
    frm.edtTotalRecebido->setText("150,00");
    QStringList impressoras;
    // The hook is static and shared by all reports. It records the printer name in place of
    // preparing a printer, and the previous hook is put back after the save. The check between
    // them is an EXPECT, which does not leave the test early and skip that restoration.
    const auto anterior = report::TRelatorio::SetPreparaImpressora(
        [&](QPrinter&, const QString& impressora) { impressoras << impressora; });
    EXPECT_TRUE(frm.Salvar());
    report::TRelatorio::SetPreparaImpressora(anterior);
    EXPECT_EQ(impressoras, QStringList{"Bobina Caixa 2"});
}

TEST_F(BaixasTela, AccountCardBalanceGuardsAndPrintout) {
    // The screen is registered and user 1 gets every right on it, so the refusals below come from
    // the link to the sale and not from missing permissions.
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (20, 'MnFichadeCliente', 1, 0, "
         "'MnFichadeCliente', 'S')");
    Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
         "VALUES (1, 20, 'S', 'S', 'S', 'S', 'S')");
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // This is the one entry with FKVENDA filled. That link is what blocks both changing and
    // deleting it further down.
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, DATA_EMISSAO, HISTORICO, ENTRADA, SAIDA, FKEMPRESA, "
         "FKVENDA) "
         "VALUES (1, 7, :D, 'VENDA 12', 0, 100, 1, 12)",
         {{"D", hoje}});
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, DATA_EMISSAO, HISTORICO, ENTRADA, SAIDA, FKEMPRESA) "
         "VALUES (2, 7, :D, 'COMPRA', 0, 50, 1)",
         {{"D", hoje}});
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKPESSOA, DATA_EMISSAO, HISTORICO, ENTRADA, SAIDA, FKEMPRESA) "
         "VALUES (3, 7, :D, 'PAGOU', 30, 0, 1)",
         {{"D", hoje}});
    auto* frm =
        static_cast<finance::TfrmFichaCliente*>(Abre(finance::CriaFichaCliente(core::Contexto(), nullptr)));
    EXPECT_EQ(frm->lblSaldo->text(), "-120,00"); // 0 + 30 - 100 - 50, pt-BR
    // The >> in front of the title marks the column the list is sorted by.
    EXPECT_EQ(frm->Modelo().Titulo(0), QString::fromUtf8(">>Código"));
    // The cursor is put on the sale's entry because Alterar and Excluir act on the current row.
    frm->qryFicha.Locate("CODIGO", 1);
    frm->Alterar();
    EXPECT_EQ(messages.script.Texts().last(),
              QString::fromUtf8("Lançamento gerado pela VENDA Nº12\rNão pode ser alterado por esta tela!\r"
                                "É necessário alterar a Venda!"));
    frm->Excluir();
    EXPECT_TRUE(messages.script.Texts().last().contains("É necessário Cancelar a Venda!"));
    const QString texto = ImprimePdf([&] { frm->Imprimir(); });
    EXPECT_TRUE(texto.contains(QString::fromUtf8("RELATÓRIO - FICHA DE CLIENTE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SALDO>>>"));
    EXPECT_TRUE(texto.contains("-120,00"));
    EXPECT_TRUE(texto.contains("MARIA SOUZA"));
}

} // namespace
