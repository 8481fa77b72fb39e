// The cash book's balance before a period at five years, as 4 tills leave the kept balance when
// each is started 3 times a day (a row per connection, account and day: 2 accounts, about 43,800
// rows), then after the fold the program runs at its start (a row per account and day). Prints
// each read's median of 31 and the server's count of rows it read by index and in full, and the
// fold's own time and rows. Target: the read under 10 ms once folded; the run exits non-zero
// above it or when the fold changes the balance. Run: taskset -c 0-3 build/bench/bench_saldo_caixa
#include "BaseBench.h"
#include "finance/LivroCaixa.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

using namespace qelt;

namespace {

constexpr int kDias = 5 * 365, kConexoes = 12, kContas = 2;

double medianaMs(const std::function<void()>& f, int vezes = 31) {
    f();
    QList<double> t;
    QElapsedTimer r;
    for (int i = 0; i < vezes; ++i) {
        r.start();
        f();
        t << r.nsecsElapsed() / 1e6;
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench b("bench_saldo_caixa", true);
    const QDate hoje = QDate::currentDate();
    {
        data::TTransactionGuard g(b.conn);
        QSqlQuery q(b.conn.Database());
        q.prepare(
            "INSERT INTO CAIXA_SALDO (EMPRESA, FKCONTA, DIA, CONEXAO, VALOR) VALUES (1, :C, :D, :K, :V)");
        for (int d = 0; d < kDias; ++d)
            for (int c = 1; c <= kContas; ++c)
                for (int k = 1; k <= kConexoes; ++k) {
                    q.bindValue(":C", c);
                    q.bindValue(":D", hoje.addDays(-kDias + d));
                    q.bindValue(":K", k);
                    q.bindValue(":V", 1.25 * k);
                    ExecBench(q);
                }
        g.Commit();
    }
    b.EscritaSincrona();
    // the fold takes connections older than its own: this one must come after the 12 above
    while (data::ExecScalar(b.conn, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toLongLong() <=
           kConexoes) {
        b.conn.Close();
        b.conn.Open();
    }
    finance::TFiltroCaixa f;
    f.Empresa = 1;
    f.Inicio = hoje;
    QVariantMap v;
    const QString sql = finance::TServicoLivroCaixa::SqlSaldoAnterior(b.conn, f, v);
    const QSqlDatabase db = b.conn.Database();
    qint64 saldo = 0;
    // prepared once, as the program keeps its statements
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    const auto leitura = [&] {
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            q.bindValue(':' + it.key(), it.value());
        if (q.exec() && q.next()) saldo = q.value(0).toLongLong();
        q.finish();
    };
    const auto linhas = [&] {
        return data::ExecScalar(b.conn, "SELECT COUNT(*) FROM CAIXA_SALDO").toLongLong();
    };

    const qint64 antes = linhas();
    const double msAntes = medianaMs(leitura);
    const qint64 saldoAntes = saldo;
    TTrabalhoBench t0 = TrabalhoBench(db);
    leitura();
    const TTrabalhoBench lidoAntes = TrabalhoBench(db) - t0;

    QElapsedTimer relogio;
    relogio.start();
    const int dobradas = finance::TServicoLivroCaixa::DobraSaldos(b.conn);
    const double msDobra = relogio.nsecsElapsed() / 1e6;

    const qint64 depois = linhas();
    const double msDepois = medianaMs(leitura);
    t0 = TrabalhoBench(db);
    leitura();
    const TTrabalhoBench lidoDepois = TrabalhoBench(db) - t0;
    relogio.start();
    const int segunda = finance::TServicoLivroCaixa::DobraSaldos(b.conn);
    const double msNada = relogio.nsecsElapsed() / 1e6;

    std::printf("kept balance, 5 years, %d accounts, %d connections a day\n", kContas, kConexoes);
    std::printf("  unfolded: %lld rows, read %.2f ms (median of 31): %lld rows by index, %lld in full\n",
                static_cast<long long>(antes), msAntes, static_cast<long long>(lidoAntes.indice),
                static_cast<long long>(lidoAntes.sequencial));
    std::printf("  fold: %d rows folded in %.0f ms (one transaction, synchronous writes)\n", dobradas,
                msDobra);
    std::printf("  folded: %lld rows, read %.2f ms (median of 31): %lld rows by index, %lld in full\n",
                static_cast<long long>(depois), msDepois, static_cast<long long>(lidoDepois.indice),
                static_cast<long long>(lidoDepois.sequencial));
    std::printf("  a start with nothing to fold: %d rows, %.2f ms\n", segunda, msNada);
    const bool ok = saldo == saldoAntes && depois == qint64(kDias) * kContas && msDepois < 10;
    std::printf("balance %s, target 10 ms %s\n", saldo == saldoAntes ? "unchanged" : "CHANGED",
                msDepois < 10 ? "met" : "NOT met");
    return ok ? 0 : 1;
}
