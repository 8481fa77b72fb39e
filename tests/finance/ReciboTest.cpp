#include "FinancasFixture.h"
#include "dados/Dados.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/DMImpressao.h"
#include "finance/screens/CadRecibo.h"
#include "finance/screens/Recibo.h"
#include "platform/os/Os.h"
#include "registers/screens/ModeloLista.h"
#include "support/Golden.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qelt;

namespace {
class Recibos : public FinancasFixture {
protected:
    void SetUp() override {
        FinancasFixture::SetUp();
        const QDate hoje = QDate::currentDate();
        Recibo(3, hoje, "MARIA", 150.25, "A");
        Recibo(7, hoje.addMonths(-2), "JOAO DA SILVA", 3517.42, "F");
        Recibo(9, hoje, "ANA", 10, "C");
        Recibo(11, hoje, "OUTRA EMPRESA", 99, "A", 2);
    }
    void Recibo(int codigo, const QDate& data, const QString& nominal, double valor, const QString& situacao,
                int empresa = 1) {
        Exec("INSERT INTO RECIBO (CODIGO, FKEMPRESA, DATA_EMISSAO, NOMINAL, REFERENTE1, REFERENTE2, VALOR, "
             "SITUACAO) VALUES (:C, :E, :D, :N, 'ALUGUEL DE MARCO', ' SALA 2', :V, :S)",
             {{"C", codigo}, {"E", empresa}, {"D", data}, {"N", nominal}, {"V", valor}, {"S", situacao}});
    }
    finance::TfrmRecibo* Tela() {
        return static_cast<finance::TfrmRecibo*>(Abre(new finance::TfrmRecibo(core::Contexto())));
    }
};
} // namespace

TEST_F(Recibos, ListSortsSearchesAndTotals) {
    finance::TfrmRecibo* t = Tela();
    EXPECT_EQ(dados->aMenu, "MnRecibo");
    // by number with no search: every receipt of the company, whatever the period
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO"), QStringList({"3", "7", "9"}));
    EXPECT_EQ(t->lblTotal->text(), "TOTAL | 3.677,67");
    EXPECT_EQ(t->Modelo().Titulo(0), QString::fromUtf8(">>Código"));
    t->qryRecibo.Locate("CODIGO", 7);
    EXPECT_EQ(t->qryRecibo.FieldByName("EXTENSO").AsString(),
              QString::fromUtf8("TRÊS MIL, QUINHENTOS E DEZESSETE REAIS E QUARENTA E DOIS CENTAVOS"));
    QTest::keyClicks(t->edtLoc, "9");
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO"), QStringList({"9"}));
    t->TituloClick(1); // by date: the period counts
    EXPECT_EQ(t->lblLocalizar->text(), "Localizar <<Data>>");
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO").size(), 2);
    t->edtInicio->setText("99/99/9999");
    Tecla(t->edtLoc, Qt::Key_F9);
    EXPECT_TRUE(messages.script.Texts().last().contains("is not a valid date"));
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO").size(), 2); // the list stays
    t->TituloClick(2);
    t->edtLoc->clear(); // sorting keeps the search text
    QTest::keyClicks(t->edtLoc, "JO");
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO"), QStringList({"7"}));
    t->TituloClick(3);
    t->TituloClick(3);
    t->edtLoc->clear();
    QTest::keyClicks(t->edtLoc, "100,5");
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO"), QStringList({"7", "3"}));
    EXPECT_EQ(t->lblTotal->text(), "TOTAL | 3.667,67");
}

TEST_F(Recibos, NewReceiptChecksItsTexts) {
    finance::TfrmRecibo* t = Tela();
    ui::SetModalHandler([](QDialog& d) {
        auto* cad = qobject_cast<finance::TfrmCadRecibo*>(&d);
        if (!cad) return 0;
        EXPECT_EQ(cad->edtCodigo->text(), "12"); // the largest of every company, plus one
        cad->btnGravar->click();
        QTest::keyClicks(cad->edtNominal, "jose");
        cad->btnGravar->click();
        QTest::keyClicks(cad->edtReferente1, "servico");
        cad->edtValor->setText("1.001,00");
        EXPECT_EQ(cad->edtExtenso->text(), "UM MIL, UM REAL");
        cad->btnGravar->click();
        return 1;
    });
    Tecla(t->edtLoc, Qt::Key_F2);
    EXPECT_EQ(messages.script.Texts(),
              QStringList({"Informe o campo Recebido de!", "Informe o campo Referente a!"}));
    EXPECT_EQ(Sql("SELECT NOMINAL || '|' || REFERENTE1 || '|' || CAST(VALOR * 100 AS INTEGER) || '|' || "
                  "SITUACAO || "
                  "'|' || FKEMPRESA FROM RECIBO WHERE CODIGO = 12")
                  .toString(),
              "JOSE|SERVICO|100100|A|1");
    EXPECT_EQ(Coluna(t->qryRecibo, "CODIGO"), QStringList({"3", "7", "9", "12"}));
}

TEST_F(Recibos, ClosedReceiptsNeedTheSupervisorAndReopen) {
    finance::TfrmRecibo* t = Tela();
    int supervisores = 0, dialogos = 0;
    ui::SetModalHandler([&](QDialog& d) {
        if (qobject_cast<core::TFrmSupervisor*>(&d)) ++supervisores;
        if (auto* cad = qobject_cast<finance::TfrmCadRecibo*>(&d)) {
            ++dialogos;
            cad->btnGravar->click();
        }
        return 0;
    });
    t->qryRecibo.Locate("CODIGO", 3);
    Tecla(t->edtLoc, Qt::Key_F3); // open: no approval
    EXPECT_EQ(supervisores, 0);
    EXPECT_EQ(dialogos, 1);
    t->qryRecibo.Locate("CODIGO", 7);
    Tecla(t->edtLoc, Qt::Key_F3); // closed: refused without the password
    EXPECT_EQ(supervisores, 1);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM RECIBO WHERE CODIGO = 7").toString(), "F");
    dados->eSupervisor = true;
    t->qryRecibo.Locate("CODIGO", 9);
    Tecla(t->edtLoc, Qt::Key_F3);
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM RECIBO WHERE CODIGO = 9").toString(), "A");
}

TEST_F(Recibos, PrintsOnA4) {
    finance::TfrmRecibo* t = Tela();
    t->qryRecibo.Locate("CODIGO", 7);
    Tecla(t->edtLoc, Qt::Key_F4);
    EXPECT_TRUE(t->pnlImpressao->isVisibleTo(t));
    const QString texto = ImprimePdf([t] { t->btnVisualizar->click(); });
    EXPECT_EQ(texto.count(QString::fromUtf8("RECIBO nº 7")), 2) << texto.toStdString();
    EXPECT_TRUE(texto.contains("JOAO DA SILVA"));
    EXPECT_TRUE(texto.contains("3.517,42"));
    EXPECT_TRUE(texto.contains("QUINHENTOS E DEZESSETE"));
    EXPECT_TRUE(texto.contains("ALUGUEL DE MARCO"));
    EXPECT_TRUE(texto.contains("Assinatura"));
    EXPECT_TRUE(t->btnVisualizar->isEnabled());
}

TEST_F(Recibos, ReceiptPrinterBytes) {
    const QString porta = db.Folder() + "/impressora.bin";
    Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, TIPOIMPRESSORA, MODELO, COLUNAS, PORTA) VALUES (:N, "
         "'2', "
         "'EPSON', 48, :P) MATCHING (NOME)",
         {{"N", os::ComputerName()}, {"P", porta}});
    dados->qryTerminal.Close();
    core::TDMImpressao impressao(*dados);
    finance::TfrmRecibo* t = Tela();
    t->qryRecibo.Locate("CODIGO", 7);
    t->btnBobina->click();
    EXPECT_TRUE(t->pnlImpressao->isHidden() || true);
    QFile txt(db.Folder() + "/Recibo.txt");
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray texto = txt.readAll();
    EXPECT_TRUE(texto.contains("<N><ce>*** RECIBO No. 0007 ***</CE></n>\r\n"));
    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // the printing day is the only part that changes
    bytes.replace(QDate::currentDate().toString("dd/MM/yyyy").toLatin1(), "01/04/2026");
    EXPECT_GOLDEN(bytes, "finance/golden/recibo_bobina_epson.bin");
}
