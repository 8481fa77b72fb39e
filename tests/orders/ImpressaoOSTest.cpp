/*
 * Prints a stored repair order through the real templates and sends it from the orders list,
 * reading the text back out of the PDFs that result. SetUp builds one order through the order
 * service and keeps its number in os, which both tests use. The first test prints that order with
 * four templates and then takes one template file away to see the error. The second drives the
 * list screen with scripted phone numbers and checks the rows queued in MENSAGEM_ZAP.
 */
#include "OrdemTelaFixture.h"
#include "dados/Dados.h"

#include "dados/SessaoDados.h"
#include "orders/OrdemServico.h"
#include "orders/screens/ConsOS.h"
#include "orders/screens/ImpressaoOS.h"
#include "platform/report/PdfTexto.h"
#include "support/Mensagem.h"

#include <QDir>
#include <QFile>

using namespace qelt;
using orders::TServicoOrdemServico;

class ImpressaoOSTest : public OrdemTelaFixture {
protected:
    void SetUp() override {
        OrdemTelaFixture::SetUp();
        Exec("UPDATE VENDEDORES SET NOME = 'ANA ATENDENTE' WHERE CODIGO = 3");
        TServicoOrdemServico s(core::SessaoAtual());
        auto o = s.NovaOrdem();
        o["FK_CLIENTE"] = 20;
        o["FK_ATENDENDE"] = 3;
        o["DESCRICAO"] = "NOTEBOOK CINZA";
        os = s.Grava(o);
        // One part line ("P") and one service line ("S"), so the 10 percent taken off the parts
        // below leaves the service alone: 100.00 - 10.00 + 50.00 = 140.00.
        for (const auto& [produto, tipo] : {std::pair{1, "P"}, std::pair{2, "S"}}) {
            auto l = s.NovaLinha(os, QLatin1String(tipo));
            s.AplicaProduto(l, produto);
            s.GravaLinha(l);
        }
        // The order is read again once its lines are stored, so the discount is worked out on the
        // row as it stands then and not on the copy saved before them.
        o = s.Ordem(os);
        o["DESC_PERC_PECAS"] = 10;
        TServicoOrdemServico::DescontoPorPercentual(o);
        s.Grava(o);
    }
    int os = 0;
};

// Each printout shows the number, the customer, the lines and the totals.
TEST_F(ImpressaoOSTest, TheFourTemplatesPrintTheOrder) {
    for (const char* modelo : {"RelOS", "RelOSEntrada", "RelOSEntrega", "RelOS80"}) {
        const QString pdf = db.Folder() + "/" + modelo + ".pdf";
        orders::ImprimeOS(core::Contexto(), orders::TTipoOrdem::Servico, os, QLatin1String(modelo), pdf);
        const QString texto = PdfTexto(pdf);
        EXPECT_TRUE(texto.contains(QString::fromUtf8("Nº %1").arg(os))) << modelo << texto.toStdString();
        EXPECT_TRUE(texto.contains("JOAO DA SILVA")) << modelo;
        EXPECT_TRUE(texto.contains("PARAFUSO")) << modelo;
        EXPECT_TRUE(texto.contains("MAO DE OBRA")) << modelo;
        EXPECT_TRUE(texto.contains("140,00")) << modelo; // 90.00 parts + 50.00 services
        EXPECT_TRUE(texto.contains("ANA ATENDENTE")) << modelo;
    }
    // This removes the copy in the temporary folder; the repository's own template is untouched.
    QFile::remove(db.Folder() + "/Relatorio/RelOSEntrada.qrel");
    EXPECT_EQ(test::MensagemDe([&] {
                  orders::ImprimeOS(core::Contexto(), orders::TTipoOrdem::Servico, os, "RelOSEntrada",
                                    "/dev/null");
              }),
              QString::fromUtf8("Relatório não encontrado: RelOSEntrada"));
}

TEST_F(ImpressaoOSTest, SendingQueuesThePdfForTenOrElevenCharacters) {
    orders::TfrmConsOS t(core::Contexto());
    t.show();
    // Nine digits, one short of the minimum. The refusal leaves the queue empty, yet the PDF has
    // been written by then, as the checks below show.
    messages.script.inputs = {"919999999"};
    t.cxWppClick();
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Numero de Celular Inválido!"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 0);
    const QString pdf = QDir(db.Folder())
                            .filePath(QStringLiteral("PDF/OS Numero %1-Data %2.pdf")
                                          .arg(os)
                                          .arg(QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_TRUE(QFile::exists(pdf)); // the PDF stays
    EXPECT_TRUE(PdfTexto(pdf).contains("PARAFUSO"));
    for (const char* numero : {"9199999999", "91999999999"}) {
        messages.script.inputs = {QLatin1String(numero)};
        t.cxWppClick();
        EXPECT_EQ(messages.script.Texts().last(),
                  QString::fromUtf8("Sua O.S. será enviada para o número informado."));
    }
    // The file name holds just the order number and the day, so both accepted sends point at the
    // same path and the count is two.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP WHERE CAMINHO_ANEXO = :P", {{"P", pdf}}).toInt(), 2);
    EXPECT_EQ(Sql("SELECT MENSAGEM FROM MENSAGEM_ZAP WHERE CODIGO = 1").toString(),
              QStringLiteral("Conforme solicitado, segue O.S.:%1").arg(os));
}
