/*
 * Checks the dashboard figures, the JSON document built from them, its posting and the
 * registration of the company. Movimento fills a Firebird file with a few rows dated around today,
 * and the expected totals can be worked out by hand from those rows. TConsultas reads them,
 * BuildDashboardJson turns them into a document and PostDashboardJson sends it to the fixture's
 * server. The last two tests run the same path through TForm1 and its monitor, once with the
 * dashboard off and once with it on.
 */
#include "monitor/Dashboard.h"
#include "MonitorFixture.h"
#include "monitor/Configuracoes.h"
#include "monitor/Consultas.h"
#include "monitor/FormPrincipal.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "support/Paths.h"
#include "support/TempDatabase.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

using namespace qelt;
using namespace qelt::test;
using monitor::TConsultas;

namespace {

// The back-office database with the columns the dashboard reads, and a month of rows.
class DashboardTest : public MonitorFixture {
protected:
    void SetUp() override {
        MonitorFixture::SetUp();
        conn_ = std::make_unique<data::TConnection>("dash_fixture");
        conn_->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db_.Path()});
        conn_->Open();
    }
    // The connection is closed before the base fixture cleans up, and before db_ goes away with
    // the fixture object.
    void TearDown() override {
        conn_.reset();
        MonitorFixture::TearDown();
    }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn_, sql, p); }
    // Adds the column only when the table lacks it, so the tests work whichever columns the
    // database starts with. Names must be passed in upper case, because Firebird stores unquoted
    // identifiers that way and the lookup compares them as text. System names are padded with
    // blanks, hence the trim.
    void Coluna(const QString& tabela, const QString& coluna, const QString& tipo) {
        const int n =
            data::ExecScalar(*conn_,
                             "select count(*) from rdb$relation_fields where rdb$relation_name = :t "
                             "and trim(rdb$field_name) = :c",
                             {{"t", tabela}, {"c", coluna}})
                .toInt();
        // Identifiers and types cannot be bound as parameters, so they are put into the statement
        // text; the callers pass literals.
        if (n == 0) Exec(QStringLiteral("alter table %1 add %2 %3").arg(tabela, coluna, tipo));
    }
    // Must run before any insert of Movimento, whose statements name these columns.
    void PrepararColunas() {
        const QString v = "numeric(15,2)", i = "integer", c = "varchar(1)", d = "date";
        for (auto [t, col, tipo] : std::initializer_list<std::tuple<QString, QString, QString>>{
                 {"VENDAS_MASTER", "DESCONTO", v},
                 {"VENDAS_MASTER", "FK_USUARIO", i},
                 {"VENDAS_MASTER", "FK_CAIXA", i},
                 {"VENDAS_MASTER", "LOTE", i},
                 {"VENDAS_DETALHE", "VDESCONTO", v},
                 {"VENDAS_DETALHE", "SITUACAO", c},
                 {"NFE_MASTER", "TOTAL", v},
                 {"NFE_MASTER", "DATA_EMISSAO", d},
                 {"NFE_MASTER", "DESCONTO", v},
                 {"NFE_MASTER", "FK_USUARIO", i},
                 {"NFE_DETALHE", "TOTAL", v},
                 {"NFE_DETALHE", "DESCONTO", v},
                 {"NFCE_MASTER", "TOTAL", v},
                 {"NFCE_MASTER", "DATA_EMISSAO", d},
                 {"CRECEBER", "VRECEBIDO", v},
                 {"CRECEBER", "DATA_RECEBIMENTO", d},
                 {"CPAGAR", "DTVENCIMENTO", d},
                 {"CPAGAR", "DATA_PAGAMENTO", d},
                 {"PRODUTO", "PR_CUSTO2", "numeric(15,4)"},
                 {"CONTAS", "ID_USUARIO", i},
                 {"CONTAS", "LOTE", i},
                 {"CONTAS", "DATA_ABERTURA", d},
                 {"CONTAS_MOVIMENTO", "LOTE", i},
                 {"CONTAS_MOVIMENTO", "HISTORICO", "varchar(200)"},
                 {"CONTAS_MOVIMENTO", "HORA", "time"},
                 {"CONTAS_MOVIMENTO", "ENTRADA", v},
                 {"CONTAS_MOVIMENTO", "SAIDA", v},
                 {"CONTAS_MOVIMENTO", "ID_USUARIO", i}})
            Coluna(t, col, tipo);
        // The table is created with a lower-case name but looked up in upper case, as Firebird
        // folds unquoted names.
        if (data::ExecScalar(*conn_,
                             "select count(*) from rdb$relations where rdb$relation_name = 'VENDAS_FPG'")
                .toInt() == 0)
            Exec("create table vendas_fpg (codigo integer not null primary key, vendas_master integer, "
                 "valor numeric(15,2), situacao varchar(1), tipo varchar(1))");
    }
    // Writes the rows that the expected figures come from. Most groups pair a row that counts with
    // one that a rule must leave out, by state, by date or by payment, so a lost filter changes a
    // total. Changing an amount here means working out the figures in the tests again.
    void Movimento() {
        PrepararColunas();
        const QDate h = QDate::currentDate();
        // addMonths keeps the date valid by moving back to the last day of a shorter month: 31
        // March gives 28 or 29 February. In January this falls in the previous year.
        const QDate ontem = h.addDays(-1), outroMes = h.addMonths(-1);
        // Users already in the database would alter the count of active users, so the table is
        // emptied first.
        Exec("delete from usuarios");
        Exec("insert into usuarios (codigo, login, ativo) values (1, 'MARIA', 'S')");
        Exec("insert into usuarios (codigo, login, ativo) values (2, 'JOSE', 'N')");
        // The quotes in the description show whether the JSON is escaped properly; the cost of 4
        // feeds the profit figure.
        Exec("insert into produto (codigo, descricao, ativo, pr_custo2) values (10, 'CAFÉ \"ESPECIAL\"', "
             "'S', 4)");
        Exec("insert into produto (codigo, descricao, ativo, pr_custo2) values (11, 'PÃO', 'N', 0.5)");
        // The main sale: 3 units at 10 make 30, with a discount of 1. User 1 and lot 7 tie it to
        // the open till inserted below.
        Exec("insert into vendas_master (codigo, data_emissao, situacao, total, desconto, fk_usuario, "
             "fk_caixa, lote)"
             " values (1, :d, 'F', 30, 1, 1, 5, 7)",
             {{"d", h}});
        // Dated today but in state 'C', so its 12.50 must show up under that state and never be
        // added to the 30.00 of state 'F'.
        Exec("insert into vendas_master (codigo, data_emissao, situacao, total, fk_usuario) "
             "values (2, :d, 'C', 12.5, 1)",
             {{"d", h}});
        // A sale on 1 January of a year that is never the current one. A query that filtered by
        // month and forgot the year would add its 100 to the January figure.
        Exec("insert into vendas_master (codigo, data_emissao, situacao, total) values (3, :d, 'F', 100)",
             {{"d", QDate(h.year() == 2000 ? 2001 : 2000, 1, 1)}});
        Exec("insert into vendas_detalhe (codigo, fkvenda, id_produto, qtd, preco, total, vdesconto, "
             "situacao) "
             "values (1, 1, 10, 3, 10, 30, 0, 'F')");
        Exec("insert into vendas_detalhe (codigo, fkvenda, id_produto, qtd, preco, total, situacao) "
             "values (2, 2, 11, 5, 2.5, 12.5, 'C')");
        // The two payments, 20 and 10, add up to the total of sale 1 and differ in type, so each
        // type has its own figure.
        Exec("insert into vendas_fpg (codigo, vendas_master, valor, situacao, tipo) values (1, 1, 20, 'F', "
             "'D')");
        Exec("insert into vendas_fpg (codigo, vendas_master, valor, situacao, tipo) values (2, 1, 10, 'F', "
             "'I')");
        Exec("insert into nfce_master (codigo, situacao, total, data_emissao) values (1, 'T', 987.6, :d)",
             {{"d", h}});
        Exec("insert into nfce_master (codigo, situacao, total, data_emissao) values (2, 'O', 5, :d)",
             {{"d", h}});
        Exec("insert into caixa (EMPRESA, codigo, entrada, saida, emissao) values (1, 1, 50, 0, :d)",
             {{"d", h}});
        Exec("insert into caixa (EMPRESA, codigo, entrada, saida, emissao) values (1, 2, 0, 80, :d)",
             {{"d", h}});
        // This one is received and the next is not, yet both fell due last month; the receivables
        // figure adds them: 40 + 15 = 55.
        Exec("insert into creceber (codigo, valor, vrecebido, data_recebimento, dtvencimento) "
             "values (1, 40, 40, :r, :v)",
             {{"r", outroMes}, {"v", outroMes}});
        Exec("insert into creceber (codigo, valor, dtvencimento) values (2, 15, :v)", {{"v", outroMes}});
        // The paid 70 must be left out of the payables figure, which leaves the 9 of the next row.
        Exec("insert into cpagar (codigo, valor, data_pagamento, dtvencimento) values (1, 70, :p, :v)",
             {{"p", outroMes}, {"v", outroMes}});
        Exec("insert into cpagar (codigo, valor, dtvencimento) values (2, 9, :v)", {{"v", outroMes}});
        Exec("insert into contas (codigo, descricao, tipo, situacao, id_usuario, lote, data_abertura) "
             "values (5, 'CAIXA 1', 'S', 'A', 1, 7, :d)",
             {{"d", h}});
        // Lot 8 gets no movements, which covers a till without an opening entry.
        Exec("insert into contas (codigo, descricao, tipo, situacao, id_usuario, lote, data_abertura) "
             "values (6, 'CAIXA 2', 'S', 'A', 1, 8, :d)",
             {{"d", ontem}});
        // The opening entry carries the hour and the starting balance of lot 7; the next row takes
        // 25 out, which leaves 75.
        Exec("insert into contas_movimento (codigo, lote, historico, hora, entrada, saida, id_usuario) "
             "values (1, 7, 'ABERTURA DE CAIXA', '08:15:00', 100, 0, 1)");
        Exec("insert into contas_movimento (codigo, lote, historico, entrada, saida, id_usuario) "
             "values (2, 7, 'SANGRIA', 0, 25, 1)");
    }

    // Declared before conn_, so that the connection is destroyed first even if SetUp stops
    // halfway.
    TempDatabase db_;
    std::unique_ptr<data::TConnection> conn_;
};

TEST_F(DashboardTest, FiguresFollowTheirRules) {
    Movimento();
    TConsultas c(*conn_);
    const int m = c.Hoje.month();
    // Gives 2 in January and 1 in any other month. From February on, the month asked for is thus
    // the one holding the sale of another year, so the expected "0" also proves the filter by
    // year.
    const int vazio = m == 1 ? 2 : 1; // a month of this year without movements (when not the current one)
    EXPECT_EQ(c.MonthlyFiscalTotal(m, "T"), "987.60");
    EXPECT_EQ(c.MonthlyFiscalTotal(m, "O"), "5.00");
    // With no source there is nothing to add up and the text is a plain "0", not "0.00".
    EXPECT_EQ(c.MonthlySalesTotal(m, "F"), "0"); // both sources off
    c.SincVendas = true;
    EXPECT_EQ(c.MonthlySalesTotal(m, "F"), "30.00");
    EXPECT_EQ(c.MonthlySalesTotal(m, "C"), "12.50");
    if (vazio != m) {
        EXPECT_EQ(c.MonthlySalesTotal(vazio, "F"), "0");
    }
    EXPECT_EQ(c.PaymentTypeTotal("D"), "20.00");
    EXPECT_EQ(c.PaymentTypeTotal("I"), "10.00");
    // 50 in less 80 out; the result may be negative.
    EXPECT_EQ(c.MonthlyTillBalance(m), "-30.00");
    EXPECT_EQ(c.CurrentTillFigure("ENTRADA"), "50.00");
    EXPECT_EQ(c.CurrentTillFigure("SAIDA"), "80.00");
    EXPECT_EQ(c.CurrentReceivables("VENCIDAS"), "55.00"); // received or not
    EXPECT_EQ(c.CurrentPayables("VENCIDAS"), "9.00");     // only unpaid
    // The line of the sale in state 'C' is left out; it would add 5 x (2.5 - 0.5) = 10. The
    // discount of 1 on the sale does not lower the figure either.
    EXPECT_EQ(c.MonthlyProfit(m), "18.00");               // 3 x (10 - 4)
    // One product and one user are inactive and are not counted.
    EXPECT_EQ(c.RegisterCount("P"), "1");
    EXPECT_EQ(c.RegisterCount("U"), "1");

    c.LoadTopProducts(); // one product line: it fills both places
    EXPECT_EQ(c.TopsProdutos.produto01, "CAFÉ \"ESPECIAL\"");
    EXPECT_EQ(c.TopsProdutos.produto02, c.TopsProdutos.produto01);
    // The figure counts sale lines, not units: the single line sold 3 pieces.
    EXPECT_EQ(c.TopsProdutos.quantidade02, "1");
    c.LoadCompletedSales();
    // Sale 3 is in state 'F' too; its 100 is missing here because of its date.
    EXPECT_EQ(c.Vendasconcluidas.valorVendas, "30.00");
    EXPECT_EQ(c.Vendasconcluidas.totalDescontos, "1.00");
    c.LoadSalesByUser();
    EXPECT_EQ(c.VendasUsuarios.usuario, "MARIA");
    c.LoadDailySales();
    EXPECT_EQ(c.RelDiario.VendasDiarias, "30.00");
    c.SincVendas = false;
    c.LoadDailySales();
    // With the source off again, the daily figure becomes "0.00", unlike the monthly one, which
    // gives "0".
    EXPECT_EQ(c.RelDiario.VendasDiarias, "0.00");

    // OpenTillsJson returns the objects separated by commas but without brackets, so they are
    // added before parsing.
    const auto tills = nlohmann::json::parse("[" + c.OpenTillsJson().toStdString() + "]");
    ASSERT_EQ(tills.size(), 2u);
    EXPECT_EQ(tills[0]["horaAbertura"], "08:15:00");
    EXPECT_EQ(tills[0]["saldoInicial"].get<double>(), 100);
    // 100 at opening less the 25 taken out.
    EXPECT_EQ(tills[0]["saldoAtual"].get<double>(), 75);
    // The payment of type 'D' of sale 1, which reaches this till through lot 7.
    EXPECT_EQ(tills[0]["dinheiro"].get<double>(), 20);
    EXPECT_EQ(tills[1]["horaAbertura"], ""); // no opening movement
    EXPECT_EQ(tills[1]["saldoInicial"].get<double>(), 0);
}

TEST_F(DashboardTest, DocumentIsValidJsonInTheFixedOrder) {
    Movimento();
    TConsultas c(*conn_);
    c.SincVendas = true;
    QStringList memo;
    // The callback receives the error lines, so an empty memo means that no statement failed.
    const QString doc = monitor::BuildDashboardJson(c, [&](const QString& l) { memo << l; });
    EXPECT_TRUE(memo.isEmpty()) << memo.join('\n').toStdString();
    EXPECT_FALSE(doc.contains('\n'));
    // ordered_json keeps the keys in the order of the text. The plain json type sorts them by name
    // and could not show a change of order.
    const auto j = nlohmann::ordered_json::parse(doc.toStdString());
    std::vector<std::string> chaves;
    for (auto it = j.begin(); it != j.end(); ++it)
        chaves.push_back(it.key());
    EXPECT_EQ(chaves, (std::vector<std::string>{"notasFiscais", "vendas", "f_pagamentos", "caixa",
                                                "cadastros", "contasReceber", "contasPagar", "caixasAbertos",
                                                "topProdutos", "lucrosPresumidos"}));
    EXPECT_EQ(j["topProdutos"][0]["produto"], "CAFÉ \"ESPECIAL\"");
    EXPECT_EQ(j["cadastros"]["produtos"], "1");
    EXPECT_EQ(j["notasFiscais"]["TotalEnviadas"].size(), 12u);
    EXPECT_TRUE(j["notasFiscais"]["TotalEnviadas"].contains("feveiro"));
    EXPECT_EQ(j["lucrosPresumidos"]["relatorioVendas"]["concluidas"]["TempoMedioAtendimento"], "00:00:00");
}

// One failing query must give an empty string, never a document with some parts missing, and the
// error goes to the callback as two lines. Movimento is not called, since PrepararColunas would
// add the dropped column again.
TEST_F(DashboardTest, FailingStatementGivesAnEmptyDocumentAndTwoLines) {
    // a column the dashboard reads, gone
    if (data::ExecScalar(*conn_, "select count(*) from rdb$relation_fields where rdb$relation_name = "
                                 "'VENDAS_DETALHE' and trim(rdb$field_name) = 'VDESCONTO'")
            .toInt() > 0)
        Exec("alter table vendas_detalhe drop vdesconto");
    TConsultas c(*conn_);
    QStringList memo;
    EXPECT_TRUE(monitor::BuildDashboardJson(c, [&](const QString& l) { memo << l; }).isEmpty());
    ASSERT_EQ(memo.size(), 2);
    EXPECT_TRUE(memo[0].startsWith("Falha ao Criar JSON - "));
}

TEST_F(DashboardTest, PostSucceedsOnlyOnTheBodyOne) {
    QStringList memo3;
    const auto linhas = [&](const QString& l) { memo3 << l; };
    const QString host = servidor_.Url("");
    // The line break after the digit shows that white space around the answer is ignored.
    servidor_.DefinirCorpo("1\r\n");
    EXPECT_TRUE(monitor::PostDashboardJson(host, false, "a@b.com", "{\"x\":\"a&b\"}", linhas));
    const auto r = servidor_.Requisicoes().last();
    EXPECT_EQ(r.linha, "POST /api/app.php HTTP/1.1");
    EXPECT_EQ(r.Cabecalho("User-Agent"), "Mozilla/4.0");
    EXPECT_TRUE(r.Cabecalho("Content-Type").startsWith("application/x-www-form-urlencoded"));
    const QUrlQuery q(QString::fromLatin1(r.corpo));
    EXPECT_EQ(q.queryItemValue("email", QUrl::FullyDecoded), "a@b.com");
    // The & inside the document must be encoded; sent as it is, it would end the field after
    // {"x":"a and start another.
    EXPECT_EQ(q.queryItemValue("json", QUrl::FullyDecoded), "{\"x\":\"a&b\"}");
    servidor_.DefinirCorpo("ok");
    // An answer other than "1" is a failure but no error: false is returned and nothing is
    // reported. The HTTP 500 below returns false as well and also writes two lines.
    EXPECT_FALSE(monitor::PostDashboardJson(host, false, "a@b.com", "", linhas));
    EXPECT_TRUE(memo3.isEmpty());
    servidor_.status = 500;
    EXPECT_FALSE(monitor::PostDashboardJson(host, false, "a@b.com", "", linhas));
    ASSERT_EQ(memo3.size(), 2);
    EXPECT_TRUE(memo3[0].startsWith("Falha ao atualizar JSON - "));
}

TEST_F(DashboardTest, CompanyIsRegisteredOnce) {
    const QString banco = Pasta("dash.db");
    {
        // The inner scope destroys the QSqlDatabase object before removeDatabase runs; Qt warns
        // and leaves queries unusable when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "dash_setup");
        db.setDatabaseName(banco);
        db.open();
        QSqlQuery(db).exec(
            "create table CADASTRO_EMPRESA (CNPJ varchar(20), razao_social varchar(150), "
            "fanstasia varchar(150), proprietario varchar(15), email varchar(100), pass varchar(3), "
            "ULTIMA_ATUALIZACAO_APP varchar(30), JSON_APP text)");
    }
    QSqlDatabase::removeDatabase("dash_setup");
    monitor::TDashboardSettings s;
    s.Banco.DriverID = "SQLite";
    s.Banco.Database = banco;
    s.SenhaInicial = "123";
    monitor::RegistrarEmpresa(s,
                              {"11222333000181", "LOJA TESTE COMERCIO LTDA", "LOJA", "Contato@Loja.com.br"});
    // The same CNPJ with other data must neither add a second row nor change the first.
    monitor::RegistrarEmpresa(s, {"11222333000181", "OUTRA", "OUTRA", "x@y"});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "dash_read");
        db.setDatabaseName(banco);
        db.open();
        // The window count puts the number of rows in the table beside each row, so one fetch
        // checks both the content and that there is a single row.
        QSqlQuery q("select CNPJ, proprietario, email, pass, count(*) over () from CADASTRO_EMPRESA", db);
        ASSERT_TRUE(q.next());
        // The name is cut to 15 characters, the width of the column. SQLite does not enforce
        // varchar lengths, so the cut must come from the code that registers the company.
        EXPECT_EQ(q.value(1).toString(), "LOJA TESTE COME");
        EXPECT_EQ(q.value(2).toString(), "contato@loja.com.br");
        EXPECT_EQ(q.value(3).toString(), "123");
        EXPECT_EQ(q.value(4).toInt(), 1);
    }
    QSqlDatabase::removeDatabase("dash_read");
}

TEST_F(DashboardTest, SwitchedOffNothingRuns) {
    // The program folder is shared by the whole test process, so the previous one is kept and put
    // back at the end.
    const QString anterior = os::ProgramFolder();
    os::SetProgramFolder(db_.Folder());
    Gravar(db_.Folder() + "/Banco.ini", "[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                                            "\r\nPATH=" + db_.Path().toUtf8() + "\r\n");
    // Host and database are filled in but the switch is not, so staying quiet has to come from the
    // switch and not from missing settings.
    Gravar(ini_, "[DASHBOARD]\r\nHOST=" + servidor_.Url("").toUtf8() +
                     "\r\nDRIVERID=SQLite\r\nDATABASE=" + Pasta("nada.db").toUtf8() + "\r\n");
    ui::TScopedMessages mensagens;
    {
        monitor::TForm1 form;
        form.Monitor.IniPath = ini_;
        // The spy is attached before FormCreate, which starts the first run; attached later, it
        // might miss the signal.
        QSignalSpy fim(&form.Monitor, &monitor::TMonitor::RunFinished);
        form.FormCreate();
        ASSERT_TRUE(fim.wait(60000));
        form.ShowFromTrayIcon();
        form.Button1->click();
        ASSERT_TRUE(fim.wait(60000));
        EXPECT_TRUE(form.Memo2->toPlainText().isEmpty());
        EXPECT_TRUE(form.UltimoDashboard.isEmpty());
        EXPECT_TRUE(mensagens.script.shown.empty()); // no registration attempted
    }
    // The server saw no request after two runs, the one at start and the one from the button.
    EXPECT_TRUE(servidor_.Requisicoes().isEmpty());
    os::SetProgramFolder(anterior);
}

TEST_F(DashboardTest, SwitchedOnExecutarPostsTheDocument) {
    Movimento();
    const QString anterior = os::ProgramFolder();
    os::SetProgramFolder(db_.Folder());
    Gravar(db_.Folder() + "/Banco.ini", "[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                                            "\r\nPATH=" + db_.Path().toUtf8() + "\r\n");
    Gravar(ini_, "[DASHBOARD]\r\nHOST=" + servidor_.Url("").toUtf8() + "\r\n");
    // "1" is the answer that counts as success when posting.
    servidor_.DefinirCorpo("1");
    {
        monitor::TForm1 form;
        form.Monitor.IniPath = ini_;
        // FormCreate is not called in this test, so the switch, the connection and the e-mail that
        // the run needs are set by hand.
        form.DashboardSwitch = "S";
        form.Conexao.SetParams(monitor::LerBancoIni(db_.Folder()));
        form.Conexao.Open();
        form.pnEmail->setText("contato@loja.com.br");
        QSignalSpy fim(&form.Monitor, &monitor::TMonitor::RunFinished);
        form.Monitor.Executar();
        ASSERT_TRUE(fim.wait(60000));
        // On failure Memo1 is printed, as the log of the run tells why no document was made.
        ASSERT_FALSE(form.UltimoDashboard.isEmpty()) << form.Memo1->toPlainText().toStdString();
        EXPECT_EQ(form.Memo2->toPlainText(), form.UltimoDashboard);
        ASSERT_EQ(servidor_.Requisicoes().size(), 1);
        const QUrlQuery q(QString::fromLatin1(servidor_.Requisicoes()[0].corpo));
        // What was sent must be the very text kept in the form, after undoing the form encoding.
        EXPECT_EQ(q.queryItemValue("json", QUrl::FullyDecoded), form.UltimoDashboard);
        EXPECT_TRUE(form.Memo3->toPlainText().contains("Sincronização foi feita com sucesso "));
    }
    os::SetProgramFolder(anterior);
}

} // namespace
