// The financial report dialogs, each opened from its command and printed.
#include "RelatorioFixture.h"

#include "dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "reports/ServicoFinanceiro.h"
#include "reports/screens/FrmParFinanceiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace qelt;

namespace {

// Seeds cash movements on fixed dates and receivables on dates relative to today, because being
// overdue depends on the day the test runs. The amounts differ from one another: the reports are
// checked as text, and an amount is what tells one row from another.
class Financeiro : public RelatorioFixture {
protected:
    void SetUp() override {
        RelatorioFixture::SetUp();
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, CLI, FORN) VALUES (10, 'MARIA CLIENTE', 'MARIA', "
             "'S', 'S')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (1, 'BANCO', 'B')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (2, 'CAIXA PDV', 'S')");
        Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO, CONTA_COMPLETA) VALUES ('C', 1, 'VENDAS BALCAO', "
             "'1.1')");
        // This movement comes before March, so in a March report it shows only as the opening
        // balance of 100,00.
        Caixa(1, "2026-02-10", 1, 100, 0, "N");
        Caixa(2, "2026-02-10", 2, 1000, 0, "N"); // a till before the period
        Caixa(3, "2026-03-05", 1, 50.55, 10, "N");
        Caixa(4, "2026-03-06", 2, 777.77, 0, "N"); // a till in the period
        Caixa(5, "2026-03-07", 1, 44.44, 0, "C");  // card
        const QDate hoje = QDate::currentDate();
        Titulo(1, hoje.addDays(-1), "N", 11.11, 1);
        // Due today is not yet overdue: "Atrasadas" must list 11,11 but not this one.
        Titulo(2, hoje, "N", 22.22, 1);
        // Overdue by date, yet its situation 'T' keeps it out of the receivables and of the
        // balance.
        Titulo(3, hoje.addDays(-7), "T", 33.33, 1);
        Titulo(4, hoje, "N", 44.04, 101); // a company outside 1 to 100
    }
    // Every movement goes to company 1 and plan 1, so the tests vary only the day, account,
    // amounts and card flag.
    void Caixa(int codigo, const char* dia, int conta, double entrada, double saida, const char* cartao) {
        Exec("INSERT INTO CAIXA (CODIGO, EMISSAO, FKCONTA, FKPLANO, EMPRESA, HISTORICO, ENTRADA, SAIDA, "
             "ECARTAO) "
             "VALUES (:C, :D, :K, 1, 1, 'MOVIMENTO', :E, :S, :T)",
             {{"C", codigo},
              {"D", QDate::fromString(dia, Qt::ISODate)},
              {"K", conta},
              {"E", entrada},
              {"S", saida},
              {"T", cartao}});
    }
    // The open amount equals the full value, as nothing has been paid. The issue date lies 30 days
    // before the due date, so a filter on the wrong date picks other rows: a title due today was
    // issued outside a period of the last 10 days.
    void Titulo(int codigo, const QDate& vencimento, const char* situacao, double valor, int empresa) {
        Exec("INSERT INTO CRECEBER (CODIGO, DATA, DTVENCIMENTO, DOC, FKCLIENTE, FKEMPRESA, HISTORICO, "
             "SITUACAO, "
             "VALOR, VL_RESTANTE, TIPO) VALUES (:C, :D, :V, 'D1', 10, :E, 'PARCELA', :S, :X, :X, 'R')",
             {{"C", codigo},
              {"D", vencimento.addDays(-30)},
              {"V", vencimento},
              {"E", empresa},
              {"S", situacao},
              {"X", valor}});
    }
    static void Periodo(TDialogo& d, const QDate& de, const QDate& ate) {
        // Dialogs without this checkbox leave the pointer null; where it exists, it must be ticked
        // for the period to count.
        if (d.ckPeriodo) d.ckPeriodo->setChecked(true);
        d.MaskInicio->setDate(de);
        d.MaskFim->setDate(ate);
    }
    // A text not in the list gives index -1, which clears the selection, so the texts must match
    // the box's items exactly.
    static void Escolhe(QComboBox* box, const QString& texto) { box->setCurrentIndex(box->findText(texto)); }
};

// One report to print: the command, the dialog title expected, what to do in the dialog, and the
// texts that must and must not be printed. An empty step prints the dialog as it opens.
struct TCaso {
    const char* comando;
    const char* titulo;
    RelatorioFixture::TPasso passo;
    QStringList tem;
    QStringList naoTem;
};

} // namespace

TEST_F(Financeiro, EachDialogPrintsItsRowsAndFilters) {
    const QDate hoje = QDate::currentDate();
    // For March the cash book opens with 100,00 and ends at 100 + 50,55 - 10 + 44,44 = 184,99.
    // Counting the till's earlier 1000 would give 1.184,99, which contains "184,99" as text, so
    // that figure must also be ruled out by name.
    const QDate marco1(2026, 3, 1), marco31(2026, 3, 31);
    const QString hojeTexto = hoje.toString("dd/MM/yyyy");
    const TCaso casos[] = {
        // the till is neither listed nor counted in the balance before the period
        {"MnRelatoriodeLivroCaixa",
         "Parâmetros - Caixa",
         [&](TDialogo& d) { Periodo(d, marco1, marco31); },
         {"PERÍODO DE 01/03/2026 ATÉ 31/03/2026", "50,55", "100,00", "184,99"},
         {"777,77", "1.184,99"}},
        {"MnRelatoriodeLivroCaixa",
         "Parâmetros - Caixa",
         [&](TDialogo& d) {
             // April has no movements, so the whole 184,99 moves into the previous balance and the
             // period's own balance is 0,00.
             Periodo(d, {2026, 4, 1}, {2026, 4, 30});
         },
         {"PERÍODO DE 01/04/2026", "SALDO ANTERIOR | 184,99", "SALDO | 0,00"},
         {"50,55", "1.184,99"}},
        {"MnRelatoriodeLivroCaixa",
         "Parâmetros - Caixa",
         [](TDialogo&) {},
         {"<Todos>", "100,00", "44,44"},
         {"777,77"}},
        {"MnRelatoriodeContasReceber",
         "Parâmetros - Contas à Receber",
         [](TDialogo& d) { Escolhe(static_cast<reports::TfrmParReceber&>(d).cbSituacao, "Atrasadas"); },
         {"<TODO O PERÍODO>", "11,11"},
         {"22,22", "33,33"}},
        {"MnRelatoriodeContasReceber",
         "Parâmetros - Contas à Receber",
         [&](TDialogo& d) {
             // The cast is unchecked: it relies on this command opening a TfrmParReceber.
             auto& f = static_cast<reports::TfrmParReceber&>(d);
             Escolhe(f.cbSituacao, "À Receber");
             // The box that chooses which date the period applies to is reached as the last combo
             // box among the dialog's children, so one added after it would be picked instead.
             Escolhe(f.findChildren<QComboBox*>().last(), "Vencimento");
             Periodo(d, hoje.addDays(-10), hoje);
         },
         {"Vencimento DE " + hoje.addDays(-10).toString("dd/MM/yyyy") + " ATÉ " + hojeTexto, "22,22"},
         {"11,11", "33,33"}},
        {"MnRelatoriodeContasPagar",
         "Parâmetros - Contas à Pagar",
         [](TDialogo&) {},
         {"<TODO O PERÍODO>"},
         {}},
        {"MnBalancoFinanceiro",
         "Parâmetros - Balanço Financeiro",
         [&](TDialogo& d) { Periodo(d, hoje.addDays(-10), hoje); },
         {"EMPRESA:<todas as empresas>", "CONTAS À RECEBER", "PARCELA-MARIA", "11,11", "22,22",
          "CAIXA E BANCOS"},
         {"44,04", "33,33"}},
        {"MnFluxodeCaixa",
         "Parâmetros - Resumo Financeiro",
         [](TDialogo&) {},
         {"DATA:" + hojeTexto + " | EMPRESA:<todas as empresas>", "BANCO", "CONTAS A RECEBER"},
         {}},
        {"MnRelatoriodeCartao",
         "Parâmetros - Financeiro Cartão",
         [&](TDialogo& d) { Periodo(d, marco1, marco31); },
         {"Empresa:<todas as empresas> | Periodo de :01/03/2026 até 31/03/2026", "44,44"},
         {"50,55"}},
        {"MnRelatorioporPlanodeContas",
         "Parâmetros - Financeiro Plano Conta",
         [&](TDialogo& d) { Periodo(d, marco1, marco31); },
         {"Periodo de :01/03/2026 até 31/03/2026", "VENDAS BALCAO", "1.1"},
         {}},
    };
    for (const TCaso& c : casos) {
        // Several cases share a command and a title; a failure shows the command here and the text
        // concerned in its own message.
        SCOPED_TRACE(c.comando);
        QStringList textos;
        EXPECT_EQ(Executa(c.comando, {c.passo}, &textos), QString::fromUtf8(c.titulo));
        // Exactly one report must be printed. Stopping here also keeps `textos[0]` from being read
        // on an empty list.
        ASSERT_EQ(textos.size(), 1) << messages.script.Texts().join("|").toStdString();
        // Runs of spaces and line breaks become single spaces, so an expected text may span the
        // report's layout.
        const QString texto = textos[0].simplified();
        for (const QString& t : c.tem)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << textos[0].toStdString();
        for (const QString& t : c.naoTem)
            EXPECT_FALSE(texto.contains(t)) << t.toStdString();
    }
}

// An overdrawn account (60,00 out, nothing in) stands in the outflow column as 60,00, not as
// -60,00: the balance lists what is owed, each amount on its own side.
TEST_F(Financeiro, OverdrawnAccountIsAnOutflowOfItsBalance) {
    // The type is not 'S', so this account isn't left out as a till.
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (3, 'CAIXA GERAL', 'X')");
    Caixa(6, "2026-03-08", 3, 0, 60, "N");
    reports::TFiltroRelatorio f;
    f.Inicio = QDate::currentDate().addDays(-10);
    f.Fim = QDate::currentDate();
    data::TQuery q;
    // Reads the query itself instead of the printed text, because only the columns tell which side
    // an amount stands on.
    reports::TServicoFinanceiro(core::SessaoAtual()).AbreBalanco(f, q);
    bool achou = false;
    for (; !q.Eof(); q.Next()) {
        // `continue` still runs `q.Next()` in the loop header, so skipping a row can't loop
        // forever.
        if (q.FieldByName("NOME").AsString() != "CAIXA GERAL") continue;
        achou = true;
        EXPECT_DOUBLE_EQ(q.FieldByName("ENTRADA").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(q.FieldByName("SAIDA").AsFloat(), 60);
    }
    // Without this, a balance that left the account out would pass with no amount compared.
    EXPECT_TRUE(achou);
}
