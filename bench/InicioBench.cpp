// Benchmark, not a test: the start-up's database work (the data module TDados, made first as the
// program does, from reading Banco.ini to the settings rows the sign-in needs; the other modules
// are made while the sign-in's password is checked, the splash is not part of it) against a bare
// connect and query in the same run. Also counts the transactions a start commits.
// The bare side is the client driver alone (no data layer): connect, one statement that reads the
// rows the start-up reads for the sign-in (the settings row, the companies with their city's codes,
// the company's sale settings and the users' passwords), every value fetched, close. The server
// loads each table's metadata on its first read after the database opens, and the wide company and
// sale settings tables cost the most of it: a bare read of the settings row alone pays little of
// that, so it is printed for reference only. Target 1.5x.
// Then the whole start as a user feels it, each side a process of its own started the same way:
// from the process start to the main window's first paint and to the sign-in window's, and the
// resident memory then (bench_inicio_programa: the program's start, the splash's specified time
// aside), against a bare Qt Widgets program with one connection and one query showing a window
// and a dialog (bench_inicio_bare). Targets 2x the time, 1.5x the memory.
// Run: build/bench/bench_inicio (QELT_BENCH_GUARDA=1 keeps the program folder, to run a child alone)
#include "BaseBench.h"
#include "InicioMarcas.h"
#include "app/Modulos.h"
#include "core/SenhaUsuario.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt;

namespace {

constexpr int kVezes = 15;

qint64 ProximaTransacao(const QString& banco) {
    data::TConnection c("bench_inicio_mon");
    c.SetParams({"SYSDBA", qelt::bench::SenhaBanco(), "", "", banco});
    c.Open();
    return data::ExecScalar(c, "SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE").toLongLong();
}

// The same rows the start-up reads before the sign-in, in one statement (no company is chosen yet).
const char* const kLinhasDoInicio =
    "SELECT P.*, E.*, C.CODUF, C.UF, V.*, U.CODIGO, U.SENHA, U.ECAIXA FROM CONFIG P "
    "LEFT JOIN EMPRESA E ON 1 = 1 LEFT JOIN CIDADE C ON C.CODIGO = E.ID_CIDADE "
    "LEFT JOIN VENDAS_PARAMETROS V ON V.EMPRESA = 0 LEFT JOIN USUARIOS U ON 1 = 1";

// Connect, run one statement, fetch every value (of `colunas` columns: the driver's record() would
// ask the catalogue once per decimal column), close; -1 on a failure. With `colunas` 0 it counts
// them first: a call made before the timed ones.
double LeituraCrua(const QString& banco, const char* sql, int& colunas) {
    QElapsedTimer t;
    t.start();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "bench_inicio_bare");
        db.setUserName("SYSDBA");
        db.setPassword(qelt::bench::SenhaBanco());
        db.setDatabaseName(banco);
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.prepare(QString::fromLatin1(sql)) && q.exec()) {
                if (colunas == 0) colunas = q.record().count();
                qsizetype validos = 0;
                while (q.next())
                    for (int i = 0; i < colunas; ++i)
                        validos += q.value(i).isValid();
                ok = validos > 0;
            }
        }
    }
    QSqlDatabase::removeDatabase("bench_inicio_bare");
    return ok ? t.nsecsElapsed() / 1e6 : -1;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One whole start: milliseconds from the process start to the main window's and the sign-in's
// first paint, and the resident memory (MB) then; false when the child failed.
struct TInicio {
    double janela = 0, acesso = 0, rss = 0;
};
bool IniciaProcesso(const QString& programa, const QStringList& args, TInicio& r) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QELT_BENCH_SENHA", qelt::bench::SenhaBanco());
    p.setProcessEnvironment(env);
    const long long inicio = bench::AgoraNs();
    p.start(programa, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        p.kill();
        std::fprintf(stderr, "%s: exit %d\n%s", qPrintable(programa), p.exitCode(),
                     p.readAllStandardError().constData());
        return false;
    }
    for (const QByteArray& linha : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> c = linha.split(' ');
        if (c.size() != 3) continue;
        const double ms = (c[1].toLongLong() - inicio) / 1e6;
        if (c[0] == "janela") r.janela = ms;
        if (c[0] == "acesso") {
            r.acesso = ms;
            r.rss = c[2].toLongLong() / 1024.0; // at the sign-in
        }
    }
    return r.janela > 0 && r.acesso > 0 && r.rss > 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", QELT_BUILD_DIR "/bin/firebird");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("QELT_BENCH_GUARDA"));
    const QString banco = dir.path() + "/DADOS.FDB";
    QFile::copy(QELT_BUILD_DIR "/testdata/template.fdb", banco);
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    QFile::copy(QELT_SOURCE_DIR "/config/Instalacao.ini", dir.path() + "/Instalacao.ini");
    {
        QFile ini(dir.path() + "/Banco.ini");
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::bench::SenhaBanco().toUtf8() +
                  "\r\nPATH=" + banco.toUtf8() + "\r\n");
    }
    os::SetProgramFolder(dir.path());
    ui::SetModalHandler([](QDialog&) { return 0; });

    { app::TModulos primeira; } // the first start brings the new database up to date
    const qint64 antes = ProximaTransacao(banco);
    { app::TModulos segunda; }
    const qint64 transacoes = ProximaTransacao(banco) - antes - 1; // less the monitor's own

    int colunasInicio = 0, colunasConfig = 0;
    if (LeituraCrua(banco, kLinhasDoInicio, colunasInicio) < 0 ||
        LeituraCrua(banco, "SELECT * FROM CONFIG", colunasConfig) < 0)
        return 1;
    std::vector<double> inicio, bare, config;
    for (int i = 0; i < kVezes; ++i) {
        QElapsedTimer t;
        t.start();
        {
            app::TModulos m(app::TModulos::TCriacao::DadosPrimeiro); // as the program starts
            if (m.Encerrar()) return 1;
        }
        inicio.push_back(t.nsecsElapsed() / 1e6);
        bare.push_back(LeituraCrua(banco, kLinhasDoInicio, colunasInicio));
        config.push_back(LeituraCrua(banco, "SELECT * FROM CONFIG", colunasConfig));
        if (bare.back() < 0 || config.back() < 0) return 1;
    }
    const double a = Mediana(inicio), b = Mediana(bare), c = Mediana(config);
    std::printf(
        "start-up (data modules): %.1f ms, bare connect and query of the same rows: %.1f ms, ratio %.2fx "
        "(target 1.5x)\n",
        a, b, a / b);
    std::printf("for reference, bare connect and query of the settings row alone: %.1f ms (%.2fx)\n", c,
                a / c);
    std::printf("transactions started by one start: %lld\n", static_cast<long long>(transacoes));

    // The sign-in needs a company and a user.
    {
        data::TConnection c("bench_inicio_dados");
        c.SetParams({"SYSDBA", qelt::bench::SenhaBanco(), "", "", banco});
        c.Open();
        data::ExecStatement(
            c, "INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ) VALUES (1, 'LOJA LTDA', 'LOJA', "
               "'12345678000190')");
        data::ExecStatement(
            c,
            "INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, "
            "'ANA', :S, 'C', 'S', 'S')",
            {{"S", core::GeraHashSenha("A1")}});
    }
    if (!dir.autoRemove()) std::printf("program folder kept: %s\n", qPrintable(dir.path()));
    std::vector<double> janela, acesso, rss, janelaBare, acessoBare, rssBare;
    for (int i = 0; i < 7; ++i) {
        TInicio p, n;
        if (!IniciaProcesso(QELT_INICIO_PROGRAMA, {dir.path()}, p) ||
            !IniciaProcesso(QELT_INICIO_BARE, {banco}, n))
            return 1;
        janela.push_back(p.janela);
        acesso.push_back(p.acesso);
        rss.push_back(p.rss);
        janelaBare.push_back(n.janela);
        acessoBare.push_back(n.acesso);
        rssBare.push_back(n.rss);
    }
    const double jp = Mediana(janela), jb = Mediana(janelaBare), ap = Mediana(acesso),
                 ab = Mediana(acessoBare), rp = Mediana(rss), rb = Mediana(rssBare);
    std::printf("whole start, process start to the main window painted: %.0f ms, bare Qt program: %.0f ms, "
                "ratio %.2fx (target 2x)\n",
                jp, jb, jp / jb);
    std::printf(
        "whole start, process start to the sign-in window painted: %.0f ms, bare Qt program: %.0f ms, "
        "ratio %.2fx (target 2x)\n",
        ap, ab, ap / ab);
    std::printf(
        "resident memory at the sign-in: %.1f MB, bare Qt program: %.1f MB, ratio %.2fx (target 1.5x)\n", rp,
        rb, rp / rb);
    return a / b <= 1.5 && jp / jb <= 2 && ap / ab <= 2 && rp / rb <= 1.5 ? 0 : 1;
}
