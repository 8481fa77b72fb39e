/*
 * Checks the form that splits a sale into instalments, from generating and replacing the plan to
 * printing its booklet and deleting it, and the form that records a deposit. The plan lives in
 * CRECEBER under the sale's number, and each Gerar replaces the rows of the one before. A form
 * moves on only when its data is complete, and reports this through dados->vChamaImpressao, which
 * the tests clear first to see it set.
 */
#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "finance/screens/CRParcela.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

using namespace qelt;

namespace {

class CRParcela : public FinancasFixture {
protected:
    // Reads the plan of sale 123 as one text line per instalment, in code order. The last word
    // joins TIPO, CARTAO and FKEMPRESA, so TF1 is kind T, CARTAO F and company 1. Comparing two
    // such lists shows whether a refused command changed one of these columns.
    QStringList Plano() {
        QStringList l;
        data::TQuery q(conn.get());
        q.SetSQL("SELECT DOC, DTVENCIMENTO, VALOR, VL_RESTANTE, TIPO, CARTAO, FKEMPRESA FROM CRECEBER WHERE "
                 "FK_VENDA = 123 ORDER BY CODIGO");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            l << QStringList{q.Fields(0).AsString(), q.Fields(1).AsDate().toString("dd/MM/yyyy"),
                             q.Fields(2).AsString(), q.Fields(3).AsString(),
                             q.Fields(4).AsString() + q.Fields(5).AsString() + q.Fields(6).AsString()}
                     .join(' ');
        return l;
    }
};

TEST_F(CRParcela, GeneratesReplacesAndChecksThePlan) {
    // A title of no sale takes code 40, so the plan has to start at 41 and leave this row alone.
    Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, VALOR, SITUACAO) VALUES (40, 1, 1, 'A')");
    finance::TfrmCRParcela f(core::Contexto());
    f.eOpcao = "F";
    f.idVenda = 123;
    f.vValor = 100;
    f.PV = true;
    f.vData = QDate(2026, 1, 10);
    f.edtTotal->setText("100.00");
    f.edtParcela->setText("3");
    f.edtIntervalo->setText("30");
    f.Gerar();
    // The spare cent goes to the first instalment, unlike in the title entry form, where the last
    // one takes it. Dates count days from vData: 10/01/2026 plus 30, 60 and 90 days gives 09/02,
    // 11/03 and 10/04.
    EXPECT_EQ(Plano(), (QStringList{"123/1 09/02/2026 33.34 33.34 TF1", "123/2 11/03/2026 33.33 33.33 TF1",
                                    "123/3 10/04/2026 33.33 33.33 TF1"}));
    EXPECT_EQ(Sql("SELECT MIN(CODIGO) FROM CRECEBER WHERE FK_VENDA = 123").toInt(), 41);

    f.edtParcela->setText("4");
    f.vValor = 10;
    f.edtTotal->setText("10.00");
    f.Gerar(); // replaces the first plan
    // Four values and no more prove that the three earlier rows are gone.
    EXPECT_EQ(Sql("SELECT LIST(VALOR) FROM CRECEBER WHERE FK_VENDA = 123").toString(), "2.50,2.50,2.50,2.50");

    // The plan now adds up to 3.00 + 3 x 2.50 = 10.50 against a sale of 10.00, so Avancar must
    // refuse and leave the flag false.
    Exec("UPDATE CRECEBER SET VALOR = 3 WHERE DOC = '123/1'");
    dados->vChamaImpressao = false;
    f.Avancar();
    EXPECT_EQ(messages.script.Texts().value(0),
              "Atenção!Não é possivel avançar. Total das parcelas difere do Valor total da venda!");
    EXPECT_FALSE(dados->vChamaImpressao);

    // Zero instalments or a zero interval is refused before the old plan is deleted, which the
    // count of 4 after the loop confirms.
    for (const auto& [parcelas, intervalo, msg] :
         {std::tuple{"0", "30", "Digite o numero de parcelas "},
          std::tuple{"2", "0", "Digite o Intervalo entre parcelas "}}) {
        f.edtParcela->setText(parcelas);
        f.edtIntervalo->setText(intervalo);
        f.Gerar();
        EXPECT_EQ(messages.script.Texts().last(), msg);
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 123").toInt(), 4);

    f.Excluir(); // answered yes: an empty plan may be concluded
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE FK_VENDA = 123").toInt(), 0);
    f.Avancar();
    EXPECT_TRUE(dados->vChamaImpressao);
    EXPECT_TRUE(f.PodeFechar);
}

TEST_F(CRParcela, BookletPrintsEachInstalmentOfTheSale) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI) VALUES (7, 'MARIA SOUZA', 'S')");
    // The note is read from the company record, so it is written before the record is reopened and
    // the form built.
    Exec("UPDATE EMPRESA SET OBS_CARNE = 'PAGUE EM DIA' WHERE CODIGO = 1");
    ReabreEmpresa();
    finance::TfrmCRParcela f(core::Contexto());
    f.idVenda = 123;
    f.idCliente = 7;
    f.vValor = 100;
    f.edtTotal->setText("100.00");
    f.edtParcela->setText("3");
    f.edtIntervalo->setText("30");
    f.Gerar();
    // The instalments still add up to 100.00, so a total of 90.00 makes Carne stop before it shows
    // the panel with the print buttons.
    f.edtTotal->setText("90.00");
    f.Carne();
    EXPECT_EQ(messages.script.Texts().value(0),
              "Atenção!Não é possivel avançar. Total das parcelas difere do Valor total da venda!");
    // isVisibleTo asks whether the panel would show along with its form, so the form need not be
    // on screen.
    EXPECT_FALSE(f.pnlCarne->isVisibleTo(&f));
    f.edtTotal->setText("100.00");
    f.Carne();
    EXPECT_TRUE(f.pnlCarne->isVisibleTo(&f));
    // Both buttons must print the customer and the company's note exactly once for each of the
    // three instalments.
    for (QPushButton* b : {f.Button1, f.Button2}) {
        const QString texto = ImprimePdf([&] { b->click(); });
        EXPECT_EQ(texto.count("MARIA SOUZA"), 3) << b->objectName().toStdString() << texto.toStdString();
        for (const char* doc : {"123/1", "123/2", "123/3"})
            EXPECT_TRUE(texto.contains(QLatin1String(doc))) << doc;
        EXPECT_TRUE(texto.contains("33,34"));
        EXPECT_EQ(texto.count("PAGUE EM DIA"), 3);
    }
}

TEST_F(CRParcela, DepositWritesItsCashRowOnlyWithAnAccount) {
    Exec("UPDATE EMPRESA SET ID_PLANO_VENDA = 4 WHERE CODIGO = 1");
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (1, 1, 'CAIXA', 'X')");
    Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO) VALUES (2, 1, 'BANCO', 'B')");
    finance::TFrmContaDeposito d(core::Contexto());
    d.idCodigo = 77;
    d.idForma = 3;
    d.vValor = 250.4;
    // The account of type X is left out of the list. The blank entry comes first, so a destination
    // has to be chosen on purpose and the bank is index 1.
    EXPECT_EQ(d.cbConta->count(), 2); // blank and the bank
    d.Avancar();
    EXPECT_EQ(messages.script.Texts().value(0), "Informe a conta de destino!");
    // Closing the window is no way round the choice: PodeFechar stays false until Avancar
    // succeeds.
    d.close();
    EXPECT_FALSE(d.PodeFechar);
    d.cbConta->setCurrentIndex(1);
    dados->vChamaImpressao = false;
    d.Avancar();
    EXPECT_TRUE(dados->vChamaImpressao);
    // The cash row takes account 2 from the list, plan 4 from ID_PLANO_VENDA, and the sale number
    // 77 both as FKVENDA and as DOC.
    EXPECT_EQ(Sql("SELECT TIPO_MOVIMENTO || '|' || HISTORICO || '|' || ENTRADA || '|' || FKCONTA || '|' || "
                  "FKPLANO || "
                  "'|' || FKVENDA || '|' || FPG || '|' || DOC FROM CAIXA")
                  .toString(),
              "DP|VENDA Nº77 DINHEIRO|250.40|2|4|77|3|77");
}

TEST_F(CRParcela, PlanWithAReceiptIsKeptAndEveryRemittanceOfADeletedOneIsVoid) {
    // Two remittances are needed so that voiding only the one of the current row would be noticed.
    for (int i : {1, 2})
        Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, CANCELADA) VALUES "
             "(1, :I, :U, 'N')",
             {{"I", i}, {"U", QString("REM-%1").arg(i)}});
    finance::TfrmCRParcela f(core::Contexto());
    f.eOpcao = "F";
    f.idVenda = 123;
    f.vValor = 90;
    f.edtTotal->setText("90.00");
    f.edtParcela->setText("3");
    f.edtIntervalo->setText("30");
    f.Gerar();
    const QStringList codigos =
        Sql("SELECT LIST(CODIGO) FROM CRECEBER WHERE FK_VENDA = 123").toString().split(',');
    ASSERT_EQ(codigos.size(), 3);
    // The set drops repeated codes, so a size of 3 proves that each instalment has its own.
    EXPECT_EQ(QSet<QString>(codigos.begin(), codigos.end()).size(), 3);
    // the second and third instalments went out in a remittance each; the first is the grid's current row
    const QString arquivo = QDir(db.Folder()).filePath("REM-2.rem");
    QFile rem(arquivo);
    ASSERT_TRUE(rem.open(QIODevice::WriteOnly));
    rem.write("01REMESSA\r\n");
    rem.close();
    Exec("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = 'REM-1' WHERE DOC = '123/2'");
    // Only this instalment names a file, which must later disappear from disk together with the
    // plan.
    Exec("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = 'REM-2', REMESSA_ARQUIVO = :A WHERE DOC = '123/3'",
         {{"A", arquivo}});

    // a partly settled instalment: neither a new plan nor the deletion touches the plan
    Exec("UPDATE CRECEBER SET VRECEBIDO = 10, VL_RESTANTE = 20, SITUACAO = 'P' WHERE DOC = '123/2'");
    const QStringList antes = Plano();
    const QString recusa = QString::fromUtf8(
        "A parcela 123/2 já foi baixada parcialmente ou totalmente e não pode ser excluída! Estorne o "
        "recebimento antes.");
    // Asking for 2 instalments would give a visibly different plan if the refusal failed. One
    // partly paid instalment protects the whole plan, its remittances and the file.
    f.edtParcela->setText("2");
    f.Gerar();
    EXPECT_EQ(messages.script.Texts().value(0), recusa);
    f.Excluir(); // asked, answered yes, refused
    EXPECT_EQ(messages.script.Texts().last(), recusa);
    EXPECT_EQ(Plano(), antes);
    EXPECT_EQ(Sql("SELECT LIST(CANCELADA) FROM CBR_REMESSA").toString(), "N,N");
    EXPECT_TRUE(QFile::exists(arquivo));

    // settled through a receipt row alone, still refused
    Exec("UPDATE CRECEBER SET VRECEBIDO = 0, VL_RESTANTE = VALOR, SITUACAO = 'A' WHERE DOC = '123/2'");
    // The title's own columns say open and unpaid again, so only a look into CRRECEBIMENTO can
    // find this receipt. The refusal names the instalment that holds it, now 123/1.
    Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, VALOR_RECEBIDO) SELECT 1, CODIGO, 5 FROM CRECEBER "
         "WHERE DOC = '123/1'");
    const QStringList comRecibo = Plano();
    f.Gerar();
    EXPECT_EQ(messages.script.Texts().last(), QString(recusa).replace("123/2", "123/1"));
    EXPECT_EQ(Plano(), comRecibo);

    // With the receipt gone nothing blocks the plan, and the unchanged message count shows that
    // Gerar neither refuses nor asks. The 90.00 becomes 2 x 45.00.
    Exec("DELETE FROM CRRECEBIMENTO");
    const qsizetype mostradas = messages.script.Texts().size();
    f.Gerar(); // regenerating voids the remittance of each instalment it deletes
    EXPECT_EQ(messages.script.Texts().size(), mostradas);
    EXPECT_EQ(Sql("SELECT LIST(VALOR) FROM CRECEBER WHERE FK_VENDA = 123").toString(), "45.00,45.00");
    EXPECT_EQ(Sql("SELECT LIST(CANCELADA) FROM CBR_REMESSA").toString(), "S,S");
    EXPECT_FALSE(QFile::exists(arquivo));
}

} // namespace
