// Benchmark, not a test: the start-up's database work (the data modules, from reading Banco.ini to
// the settings rows the sign-in needs; the splash is not part of it) against a bare connect and
// one read of the settings row, in the same run. Also counts the transactions a start commits.
// Target 1.5x. On this shared 8-core machine: 2.5x to 2.85x with 5 transactions a start before
// the upgrade's checks shared one transaction and result columns were described in one call;
// 2.0x to 2.2x with 3 after. Run: build/bench/bench_inicio
#include "app/Modulos.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt;

namespace {

constexpr int kVezes = 15;

qint64 ProximaTransacao(const QString& banco) {
    data::TConnection c("bench_inicio_mon");
    c.SetParams({"SYSDBA", "masterkey", "", "", banco});
    c.Open();
    return data::ExecScalar(c, "SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE").toLongLong();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", QELT_BUILD_DIR "/bin/firebird");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString banco = dir.path() + "/DADOS.FDB";
    QFile::copy(QELT_BUILD_DIR "/testdata/template.fdb", banco);
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    QFile::copy(QELT_SOURCE_DIR "/config/Instalacao.ini", dir.path() + "/Instalacao.ini");
    {
        QFile ini(dir.path() + "/Banco.ini");
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[BD]\r\nUSER=SYSDBA\r\nPASS=masterkey\r\nPATH=" + banco.toUtf8() + "\r\n");
    }
    os::SetProgramFolder(dir.path());
    ui::SetModalHandler([](QDialog&) { return 0; });

    { app::TModulos primeira; } // the first start brings the new database up to date
    const qint64 antes = ProximaTransacao(banco);
    { app::TModulos segunda; }
    const qint64 transacoes = ProximaTransacao(banco) - antes - 1; // less the monitor's own

    std::vector<double> inicio, bare;
    for (int i = 0; i < kVezes; ++i) {
        QElapsedTimer t;
        t.start();
        {
            app::TModulos m;
            if (m.Encerrar()) return 1;
        }
        inicio.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        {
            data::TConnection c("bench_inicio_bare");
            c.SetParams({"SYSDBA", "masterkey", "", "", banco});
            c.Open();
            data::TQuery q(&c);
            q.SetSQL("SELECT * FROM CONFIG");
            q.Open();
        }
        bare.push_back(t.nsecsElapsed() / 1e6);
    }
    const double a = Mediana(inicio), b = Mediana(bare);
    std::printf("start-up (data modules): %.1f ms, bare connect and query: %.1f ms, ratio %.2fx (target 1.5x)\n", a,
                b, a / b);
    std::printf("transactions started by one start: %lld\n", static_cast<long long>(transacoes));
    return a / b <= 1.5 ? 0 : 1;
}
