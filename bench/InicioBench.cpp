// Benchmark, not a test: the start as a user feels it, in absolute times and memory (no bare
// program does the same work: none checks a password). The program's own start runs as a process
// of its own (bench_inicio_programa, the splash's specified time aside), seven times; the medians
// of the time from the process start to the sign-in window's first paint, of the time to the main
// window's first paint after the password check, and of the resident memory at each are printed.
// Before them, the data module's part of the start (TModulos made first as the program does, from
// reading Banco.ini to the settings rows the sign-in needs) in process, and the transactions one
// start commits.
// Run: taskset -c 0-3 build/bench/bench_inicio (QELT_BENCH_GUARDA=1 keeps the program folder, to
// run the child alone)
#include "BaseBench.h"
#include "InicioMarcas.h"
#include "app/Modulos.h"
#include "core/Segredos.h"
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

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One whole start: milliseconds from the process start to the main window's and the sign-in's
// first paint, and the resident memory (MB) at each; false when the child failed.
struct TInicio {
    double janela = 0, acesso = 0, rssAcesso = 0, rssJanela = 0;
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
        const double mb = c[2].toLongLong() / 1024.0;
        if (c[0] == "janela") {
            r.janela = ms;
            r.rssJanela = mb;
        }
        if (c[0] == "acesso") {
            r.acesso = ms;
            r.rssAcesso = mb;
        }
    }
    return r.janela > 0 && r.acesso > 0 && r.rssAcesso > 0 && r.rssJanela > 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", QELT_BUILD_DIR "/bin/firebird");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("QELT_BENCH_GUARDA"));
    const QString banco = dir.path() + "/DADOS.FDB";
    // QELT_BANCO_BENCH: a shop's database to start on (scripts/gera-tres-anos.sh), copied as the
    // template is: the start's fold of the kept balance and its reads then meet its history
    const QString origem = qEnvironmentVariableIsEmpty("QELT_BANCO_BENCH")
                               ? QStringLiteral(QELT_BUILD_DIR "/testdata/template.fdb")
                               : qEnvironmentVariable("QELT_BANCO_BENCH");
    if (!QFile::copy(origem, banco)) {
        std::fprintf(stderr, "could not copy %s\n", qPrintable(origem));
        return 1;
    }
    std::fprintf(stderr, "database: %s\n", qPrintable(origem));
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    QFile::copy(QELT_SOURCE_DIR "/config/Instalacao.ini", dir.path() + "/Instalacao.ini");
    {
        QFile ini(dir.path() + "/Banco.ini");
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::bench::SenhaBanco().toUtf8() +
                  "\r\nPATH=" + banco.toUtf8() + "\r\n");
    }
    os::SetProgramFolder(dir.path());
    core::CriaChaveInstalacao(core::ArquivoChaveInstalacao(dir.path())); // as the installation makes it
    ui::SetModalHandler([](QDialog&) { return 0; });

    { app::TModulos primeira; } // the first start brings the new database up to date
    const qint64 antes = ProximaTransacao(banco);
    { app::TModulos segunda; }
    const qint64 transacoes = ProximaTransacao(banco) - antes - 1; // less the monitor's own

    std::vector<double> inicio;
    for (int i = 0; i < kVezes; ++i) {
        QElapsedTimer t;
        t.start();
        {
            app::TModulos m(app::TModulos::TCriacao::DadosPrimeiro); // as the program starts
            if (m.Encerrar()) return 1;
        }
        inicio.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("data module's part of the start (median of %d): %.1f ms\n", kVezes, Mediana(inicio));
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
    std::vector<double> janela, acesso, rssAcesso, rssJanela;
    for (int i = 0; i < 7; ++i) {
        TInicio p;
        if (!IniciaProcesso(QELT_INICIO_PROGRAMA, {dir.path()}, p)) return 1;
        janela.push_back(p.janela);
        acesso.push_back(p.acesso);
        rssAcesso.push_back(p.rssAcesso);
        rssJanela.push_back(p.rssJanela);
    }
    std::printf("whole start (medians of 7), process start to the sign-in window painted: %.0f ms, %.1f MB "
                "resident\n",
                Mediana(acesso), Mediana(rssAcesso));
    std::printf("process start to the main window painted after the password check: %.0f ms, %.1f MB "
                "resident\n",
                Mediana(janela), Mediana(rssJanela));
    return 0;
}
