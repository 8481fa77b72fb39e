/*
 * Builds the dashboard's JSON document from TConsultas and posts it to the web server, and also
 * reads the dashboard settings and registers a company in the remote database. BuildDashboardJson
 * first runs the Load methods, then assembles nested objects from small text helpers and returns
 * an empty text on failure. PostDashboardJson sends a document as a form and tells whether the
 * server accepted it. Failures in these two go to line callbacks instead of reaching the caller as
 * exceptions from the build or as error codes from the post.
 */
#include "monitor/Dashboard.h"
#include "core/Segredos.h"

#include "platform/Exception.h"
#include "platform/ini/IniFile.h"
#include "platform/net/HttpClient.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace qelt::monitor {

namespace {

// These are member names in the document sent, so the spelling is part of the format and changing
// one renames a member for the reader.
const char* const kMeses[12] = {"janeiro", "feveiro", "marco",    "abril",   "maio",     "junho",
                                "julho",   "agosto",  "setembro", "outubro", "novembro", "dezembro"};

// Quotes and escapes a text through the JSON library; needed wherever a value is not already a
// number or an object.
QString Str(const QString& t) {
    return QString::fromStdString(nlohmann::json(t.toStdString()).dump());
}

// A member "name":value; values are already JSON texts.
QString M(const char* nome, const QString& valor) {
    // Both placeholders are replaced in one call, so a percent sign and digit inside valor are not
    // taken for a placeholder.
    return QStringLiteral("\"%1\":%2").arg(nome, valor);
}

QString Obj(const QStringList& membros) {
    return '{' + membros.join(',') + '}';
}

// Calls figura for months 1 to 12 in order. Each call usually costs at least one statement, so one
// use of Meses with MonthlyFiscalTotal, which runs two, means 24 statements.
QString Meses(const std::function<QString(int)>& figura) {
    QStringList m;
    for (int i = 1; i <= 12; ++i)
        m << M(kMeses[i - 1], figura(i));
    return Obj(m);
}

QString Agora() {
    return os::RelogioDoProcesso().Agora().toString("dd/MM/yyyy HH:mm:ss");
}

} // namespace

// Reads the DASHBOARD section. A missing DRIVERID falls back to "MySQL", and the two passwords go
// through LeSegredoIni instead of a plain ReadString.
TDashboardSettings LerDashboard(const QString& iniPath) {
    platform::TIniFile ini(iniPath);
    TDashboardSettings s;
    s.Host = ini.ReadString("DASHBOARD", "HOST", QString());
    s.Banco.DriverID = ini.ReadString("DASHBOARD", "DRIVERID", "MySQL");
    s.Banco.Server = ini.ReadString("DASHBOARD", "SERVER", QString());
    s.Banco.Port = ini.ReadString("DASHBOARD", "PORT", QString());
    s.Banco.Database = ini.ReadString("DASHBOARD", "DATABASE", QString());
    s.Banco.User = ini.ReadString("DASHBOARD", "USER", QString());
    s.Banco.Password = core::LeSegredoIni(ini, "DASHBOARD", "PASSWORD");
    s.SenhaInicial = core::LeSegredoIni(ini, "DASHBOARD", "SENHA_INICIAL");
    return s;
}

// Returns the whole document or an empty text. One failing figure raises out of the assembly and
// discards what was already built, so a partial document is not returned.
QString BuildDashboardJson(TConsultas& c, const TLinhas& memo1) {
    try {
        // The Load calls must come before the assembly, because the later sections read the fields
        // they fill. The flags SincVendas and SincNFe have to be set by the caller before this
        // point.
        c.LoadTopProducts();
        c.LoadCompletedSales();
        c.LoadCancelledSales();
        c.LoadSalesByUser();
        c.LoadDailySales();
        c.LoadDailyProfit();
        QStringList doc;
        doc << M("notasFiscais",
                 Obj({M("TotalEnviadas", Meses([&](int m) { return c.MonthlyFiscalTotal(m, "T"); })),
                      M("TotalCanceladas", Meses([&](int m) { return c.MonthlyFiscalTotal(m, "C"); })),
                      M("TotalContigencia", Meses([&](int m) { return c.MonthlyFiscalTotal(m, "O"); }))}));
        doc << M("vendas", Obj({M("canceladas", Meses([&](int m) { return c.MonthlySalesTotal(m, "C"); })),
                                M("concluidas", Meses([&](int m) { return c.MonthlySalesTotal(m, "F"); }))}));
        doc << M("f_pagamentos",
                 Obj({M("dinheiro", c.PaymentTypeTotal("D")), M("credito", c.PaymentTypeTotal("C")),
                      M("debito", c.PaymentTypeTotal("E")), M("pix", c.PaymentTypeTotal("I")),
                      M("prazo", c.PaymentTypeTotal("V"))}));
        doc << M("caixa", Obj({M("saldo", Meses([&](int m) { return c.MonthlyTillBalance(m); })),
                               M("entradas", Meses([&](int m) { return c.MonthlyTillIn(m); })),
                               M("saidas", Meses([&](int m) { return c.MonthlyTillOut(m); })),
                               M("saldoAtual", c.CurrentTillFigure("SALDO")),
                               M("EntradaAtual", c.CurrentTillFigure("ENTRADA")),
                               M("SaidaAtual", c.CurrentTillFigure("SAIDA"))}));
        // The register counts are sent as quoted strings, unlike the amounts around them, which
        // are bare numbers.
        doc << M(
            "cadastros",
            Obj({M("produtos", Str(c.RegisterCount("P"))), M("clientes", Str(c.RegisterCount("C"))),
                 M("usuarios", Str(c.RegisterCount("U"))), M("fornecedores", Str(c.RegisterCount("F")))}));
        doc << M("contasReceber",
                 Obj({M("receber", Meses([&](int m) { return c.MonthlyReceivablesOpen(m); })),
                      M("recebidas", Meses([&](int m) { return c.MonthlyReceivablesReceived(m); })),
                      M("vencidasAtual", c.CurrentReceivables("VENCIDAS")),
                      M("pendentesAtual", c.CurrentReceivables("PENDENTES")),
                      M("pagasAtual", c.CurrentReceivables("PAGAS"))}));
        doc << M("contasPagar",
                 Obj({M("pagas", Meses([&](int m) { return c.MonthlyPayablesPaid(m); })),
                      M("pendendentes", Meses([&](int m) { return c.MonthlyPayablesOpen(m); })),
                      M("vencidasAtual", c.CurrentPayables("VENCIDAS")),
                      M("pendentesAtual", c.CurrentPayables("PENDENTES")),
                      M("pagasAtual", c.CurrentPayables("PAGAS"))}));
        // OpenTillsJson leaves out the brackets; with no open till this becomes an empty array.
        doc << M("caixasAbertos", '[' + c.OpenTillsJson() + ']');
        const TTopsProdutos& t = c.TopsProdutos;
        // The array has two entries in every case. With no sales this month both carry empty
        // texts.
        doc << M("topProdutos",
                 '[' + Obj({M("produto", Str(t.produto01)), M("quantidade", Str(t.quantidade01))}) + ',' +
                     Obj({M("produto", Str(t.produto02)), M("quantidade", Str(t.quantidade02))}) + ']');
        const TVendasconcluidas& vc = c.Vendasconcluidas;
        const TVendascanceladas& vx = c.Vendascanceladas;
        const TVendasUsuarios& vu = c.VendasUsuarios;
        // Several members are constants with no query behind them: perdidos is 0 for each month,
        // TicketMedio is 0 and the two service times are "00:00:00". In vendasUsuarios the total
        // and commission are quoted while the quantities are not, so keep each form when editing.
        doc << M(
            "lucrosPresumidos",
            Obj({M("ganhos", Meses([&](int m) { return c.MonthlyProfit(m); })),
                 M("perdidos", Meses([](int) { return QStringLiteral("0"); })),
                 M("relatorioVendas",
                   Obj({M("concluidas",
                          Obj({M("valorVendas", vc.valorVendas), M("quantidadeVendas", vc.quantidadeVendas),
                               M("totalDescontos", vc.totalDescontos), M("totalLucros", vc.totalLucros),
                               M("TicketMedio", "0"), M("TempoMedioAtendimento", Str("00:00:00")),
                               M("QuantidadeProdutosVendidos", vc.QuantidadeProdutosVendidos)})),
                        M("canceladas",
                          Obj({M("valorVendas", vx.valorVendas), M("LurosPerdidos", vx.LurosPerdidos),
                               M("QuantidadeProdutosPerdidos", vx.QuantidadeProdutosPerdidos),
                               M("QuantidadeVendasPerdidas", vx.QuantidadeVendasPerdidas)})),
                        M("diario", Obj({M("vendasDia", c.RelDiario.VendasDiarias),
                                         M("lucroDia", c.RelDiario.LucroDiario)})),
                        M("vendasUsuarios",
                          '[' +
                              Obj({M("usuario", Str(vu.usuario)), M("totalVendas", Str(vu.totalVendas)),
                                   M("comissoes", Str(vu.comissoes)),
                                   M("quantidadeVendas", vu.quantidadeVendas),
                                   M("quantidadeProdutos", vu.quantidadeProdutos),
                                   M("tempoAtendimento", Str("00:00:00"))}) +
                              ']')}))}));
        return Obj(doc);
    } catch (const std::exception& e) {
        // The callback may be empty, so it is tested before use.
        if (memo1) {
            memo1("Falha ao Criar JSON - " + Agora());
            memo1(QString::fromUtf8(e.what()));
        }
        // An empty text is the failure signal; a finished document starts with a brace.
        return {};
    }
}

// True needs both a 2xx status and a body of "1" after trimming. A 2xx reply with any other body
// returns false and writes nothing to memo3, so the caller can't count on a logged line for each
// false.
bool PostDashboardJson(const QString& host, bool servidorLocal, const QString& email, const QString& json,
                       const TLinhas& memo3) {
    net::THttpClient http;
    http.UserAgent = "Mozilla/4.0";
    http.Headers << "Accept: text/html, image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
    // Both values are percent-encoded because JSON text may contain & or +, which would otherwise
    // split the form or be read as a space.
    const QByteArray body =
        "email=" + QUrl::toPercentEncoding(email) + "&json=" + QUrl::toPercentEncoding(json);
    // With servidorLocal set, host is ignored.
    QString base = servidorLocal ? QStringLiteral("http://localhost") : host;
    // A host without a scheme gets http, and trailing slashes are removed so that the appended
    // path follows a single slash. The name "painel//" ends up as "painel" after the scheme.
    if (!base.contains("://")) base = "http://" + base;
    while (base.endsWith('/'))
        base.chop(1);
    QString erro;
    // Checked in this order because the status code has meaning only once a reply has arrived.
    if (!http.Post(base + "/api/app.php", body, "application/x-www-form-urlencoded"))
        erro = http.ErrorText();
    else if (http.ResultCode() < 200 || http.ResultCode() > 299)
        erro = QStringLiteral("HTTP %1").arg(http.ResultCode());
    if (!erro.isEmpty()) {
        if (memo3) {
            memo3("Falha ao atualizar JSON - " + Agora());
            memo3(erro);
        }
        return false;
    }
    return http.ResponseBody().trimmed() == "1";
}

// Calls memo3 without testing it, so the caller must pass a usable callback.
void ReportDashboardSync(const TLinhas& memo3) {
    const QLocale l;
    // The clock is read once, so the date and time in the line belong to the same moment.
    const QDateTime agora = os::RelogioDoProcesso().Agora();
    memo3("Sincronização foi feita com sucesso " + l.toString(agora.date(), QLocale::ShortFormat) + " - " +
          l.toString(agora.time(), QLocale::LongFormat));
    memo3(QString());
}

// Adds the company only when its CNPJ is not in the table yet, so calling it again leaves an
// existing row unchanged. The connection has no transaction, so the insert commits as it runs.
// Database errors are raised to the caller.
void RegistrarEmpresa(const TDashboardSettings& settings, const TEmpresa& e) {
    TConnection conn(false, settings.Banco);
    conn.Exec("select * \nfrom CADASTRO_EMPRESA\nwhere CNPJ=:cnpj", {{"cnpj", e.cnpj}});
    if (conn.Query().next()) return;
    // Releases the select's result before the same query object is used for the insert.
    conn.Query().finish();
    // The owner is filled with the first 15 characters of the company name, and the e-mail is
    // stored in lower case.
    conn.Exec(
        "INSERT INTO CADASTRO_EMPRESA (CNPJ, razao_social, fanstasia, proprietario, email, pass, "
        "ULTIMA_ATUALIZACAO_APP, JSON_APP) VALUES (:CNPJ, :RAZAO, :FANTASIA, :PROPRIETARIO, :EMAIL, :PASS, "
        ":ULT, :JSON)",
        {{"CNPJ", e.cnpj},
         {"RAZAO", e.razao},
         {"FANTASIA", e.fantasia},
         {"PROPRIETARIO", e.razao.left(15)},
         {"EMAIL", e.email.toLower()},
         {"PASS", settings.SenhaInicial},
         {"ULT", QString("")},
         {"JSON", QString("")}});
}

} // namespace qelt::monitor
