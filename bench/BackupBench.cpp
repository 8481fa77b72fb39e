// The backup of a database of some hundred MB (rows given as the first argument), as the backup
// screen runs it: gbak's output streamed into the ZIP at level 1 while gbak runs. Against the
// way it was done before, with the same tools and libraries: gbak writing the whole .fbk, then
// that file read back and deflated into the ZIP at the same level. The two alternate (program,
// before, program, before), each into a folder of its own; medians and ranges. The program's
// archive is checked with unzip. Run: taskset -c 0-3 build/bench/bench_backup [rows]
#include "BaseBench.h"
#include "core/Gbak.h"
#include "core/manutencao/Backup.h"
#include "platform/data/Query.h"
#include "platform/os/Zip.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt;

namespace {

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The former way: the whole .fbk by gbak, then the file into the ZIP (deflate level 1).
bool Antes(const data::TConnectionParams& banco, const QString& fbk, const QString& zip, double& gbakS) {
    QElapsedTimer t;
    t.start();
    QProcess gbak;
    core::PreparaGbak(gbak, banco);
    gbak.start(QStringLiteral("gbak"), {"-b", "-g", banco.Database, fbk});
    if (!gbak.waitForFinished(-1) || gbak.exitCode() != 0) return false;
    gbakS = t.nsecsElapsed() / 1e9;
    int erro = 0;
    zip_t* z = os::Zip().open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z) return false;
    zip_source_t* fonte = os::Zip().source_file(z, QFile::encodeName(fbk).constData(), 0, -1);
    const zip_int64_t i = os::Zip().file_add(z, QFileInfo(fbk).fileName().toUtf8().constData(), fonte, 0);
    os::Zip().set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 1);
    const bool ok = os::Zip().close(z) == 0;
    QFile::remove(fbk);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int linhas = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;
    TBaseBench banco("bench-backup", true);
    {
        // rows of mixed texts and numbers, as a shop's tables are: partly repeated, partly not
        data::ExecStatement(banco.conn,
                            "CREATE TABLE BENCH_BACKUP (ID INTEGER NOT NULL PRIMARY KEY, "
                            "NOME VARCHAR(120), CHAVE VARCHAR(44), VALOR NUMERIC(18,2), DIA DATE)");
        data::ExecStatement(
            banco.conn,
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                           "BEGIN INSERT INTO BENCH_BACKUP VALUES (:I, 'CLIENTE ' || MOD(:I, 5000) "
                           "|| ' RUA DAS FLORES ' || MOD(:I, 977) || ' CENTRO', "
                           "UUID_TO_CHAR(GEN_UUID()), MOD(:I, 100000) / 100.0, DATEADD(MOD(:I, "
                           "3650) DAY TO DATE '2017-01-01')); I = I + 1; END END")
                .arg(linhas));
    }
    banco.conn.Close();
    const QString arquivo = banco.dir.path() + "/BENCH.FDB";
    std::printf("database: %d rows, %.0f MB\n", linhas, QFileInfo(arquivo).size() / 1048576.0);
    banco.conn.Open();
    const data::TConnectionParams params = banco.conn.Params();
    core::TBackup backup(core::TSessao(&banco.conn), params, core::TConfigBackup{});
    std::vector<double> programa, antes, soGbak;
    qint64 zipPrograma = 0, zipAntes = 0;
    bool ok = true;
    for (int volta = 0; volta < 2; ++volta) {
        const QString pasta = banco.dir.path() + QStringLiteral("/p%1").arg(volta);
        QElapsedTimer t;
        t.start();
        const auto r = backup.Executa(pasta, "programa");
        programa.push_back(t.nsecsElapsed() / 1e9);
        zipPrograma = QFileInfo(r.Zip).size();
        ok = ok && QProcess::execute("unzip", {"-qq", "-t", r.Zip}) == 0;
        QFile::remove(r.Zip);

        QDir().mkpath(banco.dir.path() + "/a");
        double g = 0;
        t.restart();
        ok = ok && Antes(params, banco.dir.path() + "/a/antes.fbk", banco.dir.path() + "/a/antes.zip", g);
        antes.push_back(t.nsecsElapsed() / 1e9);
        soGbak.push_back(g);
        zipAntes = QFileInfo(banco.dir.path() + "/a/antes.zip").size();
        QFile::remove(banco.dir.path() + "/a/antes.zip");
    }
    const auto faixa = [](const std::vector<double>& v) {
        return QString::asprintf("%.2f-%.2f s", *std::min_element(v.begin(), v.end()),
                                 *std::max_element(v.begin(), v.end()));
    };
    std::printf("streamed (program): %.2f s (%s), ZIP %.1f MB\n", Mediana(programa),
                qPrintable(faixa(programa)), zipPrograma / 1048576.0);
    std::printf("before (gbak to .fbk, then the ZIP): %.2f s (%s), of it gbak %.2f s, ZIP %.1f MB\n",
                Mediana(antes), qPrintable(faixa(antes)), Mediana(soGbak), zipAntes / 1048576.0);
    std::printf("ratio streamed / before: %.2f; streamed / gbak alone: %.2f\n",
                Mediana(programa) / Mediana(antes), Mediana(programa) / Mediana(soGbak));
    if (!ok) std::printf("an archive failed its test or a side failed\n");
    return ok && Mediana(programa) < Mediana(antes) ? 0 : 1;
}
