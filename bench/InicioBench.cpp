// Benchmark, not a test: the start-up's database work (the data modules, from reading Banco.ini to
// the settings rows the sign-in needs; the splash is not part of it) against a bare connect and
// query in the same run. Also counts the transactions a start commits.
// The bare side is the client driver alone (no data layer): connect, one statement that reads the
// rows the start-up reads for the sign-in (the settings row, the companies with their city's codes,
// the company's sale settings and the users' passwords), every value fetched, close. The server
// loads each table's metadata on its first read after the database opens, and the wide company and
// sale settings tables cost the most of it: a bare read of the settings row alone pays little of
// that, so it is printed for reference only. Target 1.5x. Run: build/bench/bench_inicio
#include "BaseBench.h"
#include "app/Modulos.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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
                    for (int i = 0; i < colunas; ++i) validos += q.value(i).isValid();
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
        ini.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::bench::SenhaBanco().toUtf8() + "\r\nPATH=" + banco.toUtf8() + "\r\n");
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
            app::TModulos m;
            if (m.Encerrar()) return 1;
        }
        inicio.push_back(t.nsecsElapsed() / 1e6);
        bare.push_back(LeituraCrua(banco, kLinhasDoInicio, colunasInicio));
        config.push_back(LeituraCrua(banco, "SELECT * FROM CONFIG", colunasConfig));
        if (bare.back() < 0 || config.back() < 0) return 1;
    }
    const double a = Mediana(inicio), b = Mediana(bare), c = Mediana(config);
    std::printf("start-up (data modules): %.1f ms, bare connect and query of the same rows: %.1f ms, ratio %.2fx "
                "(target 1.5x)\n",
                a, b, a / b);
    std::printf("for reference, bare connect and query of the settings row alone: %.1f ms (%.2fx)\n", c, a / c);
    std::printf("transactions started by one start: %lld\n", static_cast<long long>(transacoes));
    return a / b <= 1.5 ? 0 : 1;
}
