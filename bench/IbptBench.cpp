// Importing a whole state's IBPTax table (13,000 items, as the larger states publish) as the
// table's screen does (the file read by the reader, then the service's import: the table
// emptied, the placeholder and every item written in one transaction), against its bare side:
// the same file read the least way (its bytes split on ";" outside quotes, the description
// decoded from Windows-1252, each line's code, rates, dates, key and version checked as the
// reader checks them), then the same DELETE and the bound INSERTs of the same rows (the
// placeholder, then each eight-character code not yet written) prepared once, one COMMIT, and the
// table's index statistics recomputed as the import recomputes them. Both
// on the shop's synchronous writes, alternated run by run over the same table (each run replaces
// the rows the other side wrote, the same rows); the server counts each side's rows written per
// table and the bench refuses to report when they differ, or when the two sides leave the
// table with different rows. Target 3x; exit 1 above it.
// Run: taskset -c 0-3 build/bench/bench_ibpt
#include "BaseBench.h"
#include "platform/data/Query.h"
#include "registers/fiscais/ServicoIBPT.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace qelt;

namespace {

constexpr int kItens = 13000;
constexpr int kRodadas = 5;

// The bytes' characters, 0x80..0x9F as Windows-1252 puts them, the rest as Latin-1.
QString Windows1252(const char* b, qsizetype n) {
    static const char16_t faixa80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString s(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(s.data());
    for (qsizetype i = 0; i < n; ++i) {
        const auto u = static_cast<unsigned char>(b[i]);
        d[i] = u >= 0x80 && u <= 0x9F ? faixa80[u - 0x80] : u;
    }
    return s;
}

struct TCampo {
    const char* p;
    qsizetype n;
    bool aspas;
};

// An empty field is bound as null, as the reader leaves it.
QString Texto(const TCampo& c) {
    return c.n ? QString::fromLatin1(c.p, c.n) : QString();
}

// A rate of digits and a point, 0 to 100, as the shortest decimal with a comma ("13,45", "17").
bool Carga(const TCampo& c, QString& texto) {
    double v = 0;
    const auto [fim, erro] = std::from_chars(c.p, c.p + c.n, v);
    if (erro != std::errc() || fim != c.p + c.n || c.n == 0 || v > 100) return false;
    char s[32];
    char* e = std::to_chars(s, s + sizeof s, v, std::chars_format::fixed).ptr;
    std::replace(s, e, '.', ',');
    texto = QString::fromLatin1(s, e - s);
    return true;
}

// dd/mm/yyyy
QDate Data(const TCampo& c) {
    if (c.n != 10 || c.p[2] != '/' || c.p[5] != '/') return {};
    const auto num = [&](int de, int ate) {
        int v = 0;
        for (int i = de; i < ate; ++i) {
            if (c.p[i] < '0' || c.p[i] > '9') return -1;
            v = v * 10 + (c.p[i] - '0');
        }
        return v;
    };
    return QDate(num(6, 10), num(3, 5), num(0, 2));
}

// The bare import of the file's bytes; the rows written.
int ImportaCru(data::TConnection& conn, const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    data::TTransactionGuard transacao(conn);
    QSqlQuery q(conn.Database());
    if (!q.exec(QStringLiteral("DELETE FROM IBPT")) ||
        !q.prepare(QStringLiteral("INSERT INTO IBPT (CODIGO, EX, TIPO, DESCRICAO, NACIONALFEDERAL, "
                                  "IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL, VIGENCIAINICIO, VIGENCIAFIM, "
                                  "CHAVE, VERSAO, FONTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return -1;
    }
    std::vector<TCampo> c;
    c.reserve(16);
    QString cargas[4], inicio, fim, chave, versao, fonte;
    QSet<QByteArray> gravados;
    gravados.reserve(kItens + 1);
    int linhas = 0;
    const auto grava = [&](const QVariantList& v) {
        for (int k = 0; k < v.size(); ++k)
            q.bindValue(k, v.at(k));
        if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    };
    const char* p = bytes.constData();
    const char* const fimBytes = p + bytes.size();
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fimBytes - p)));
    p = eol ? eol + 1 : fimBytes; // the header
    while (p < fimBytes) {
        eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fimBytes - p)));
        const char* e = eol ? eol : fimBytes;
        const char* proxima = eol ? eol + 1 : fimBytes;
        if (e > p && e[-1] == '\r') --e;
        c.clear();
        for (const char* s = p; s <= e;) {
            if (s < e && *s == '"') {
                const char* a =
                    static_cast<const char*>(std::memchr(s + 1, '"', static_cast<size_t>(e - s - 1)));
                if (!a) break;
                c.push_back({s + 1, a - s - 1, true});
                s = a + 2; // past the quote and its ";"
            } else {
                const char* a = static_cast<const char*>(std::memchr(s, ';', static_cast<size_t>(e - s)));
                if (!a) a = e;
                c.push_back({s, a - s, false});
                s = a + 1;
            }
        }
        p = proxima;
        if (c.size() != 13) continue;
        const QDate de = Data(c[8]), ate = Data(c[9]);
        bool ok = c[0].n > 0 && c[2].n > 0 && de.isValid() && ate.isValid() && ate >= de;
        for (qsizetype k = 0; ok && k < c[2].n; ++k)
            ok = c[2].p[k] >= '0' && c[2].p[k] <= '9'; // the type, a whole number
        for (int k = 0; ok && k < 4; ++k)
            ok = Carga(c[4 + static_cast<size_t>(k)], cargas[k]);
        if (!ok) continue;
        const QByteArray codigo = QByteArray::fromRawData(c[0].p, c[0].n);
        if (linhas == 0) {
            inicio = Texto(c[8]);
            fim = Texto(c[9]);
            chave = Texto(c[10]);
            versao = Texto(c[11]);
            fonte = Texto(c[12]);
            const QString zero = QStringLiteral("0");
            grava({QStringLiteral("00000000"), QString(), zero, QStringLiteral("DIVERSOS"), zero, zero, zero,
                   zero, inicio, fim, chave, versao, fonte});
            gravados.insert(QByteArrayLiteral("00000000"));
        } else if (QLatin1String(c[10].p, c[10].n) != chave || QLatin1String(c[11].p, c[11].n) != versao) {
            return -1; // the whole file refused
        }
        ++linhas;
        if (codigo.size() != 8 || gravados.contains(codigo)) continue;
        gravados.insert(QByteArray(codigo.constData(), codigo.size()));
        grava({Texto(c[0]), Texto(c[1]), Texto(c[2]), Windows1252(c[3].p, c[3].n).left(255), cargas[0],
               cargas[1], cargas[2], cargas[3], inicio, fim, chave, versao, fonte});
    }
    transacao.Commit();
    // as the import ends: the table's indexes planned from the new rows, each in a transaction
    QStringList indices;
    {
        data::TTransactionGuard leitura(conn);
        QSqlQuery n(conn.Database());
        n.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'IBPT' "
                              "AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0"));
        while (n.next())
            indices << n.value(0).toString();
        leitura.Commit();
    }
    for (const QString& indice : indices) {
        data::TTransactionGuard estatistica(conn);
        QSqlQuery(conn.Database()).exec(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(indice));
        estatistica.Commit();
    }
    return static_cast<int>(gravados.size());
}

// The table's rows as text, in code order: what both sides must leave.
QByteArray Tabela(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QByteArray r;
    if (!q.exec(QStringLiteral("SELECT * FROM IBPT ORDER BY CODIGO"))) return {};
    while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            r += (q.value(i).isNull() ? QByteArray("<null>") : q.value(i).toString().toUtf8()) + '|';
        r += '\n';
    }
    return r;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-ibpt");
    QTemporaryDir& dir = banco.dir;
    data::TConnection& conn = banco.conn;
    banco.EscritaSincrona();

    QByteArray csv = "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                     "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";
    for (int i = 0; i < kItens; ++i)
        csv += QByteArray::number(10000000 + i * 7) + ";;0;\"Mercadoria " + QByteArray::number(i) +
               "; descri\xe7\xe3o\";13.45;15.45;17.00;0.00;20/11/2026;31/01/2027;A1B2C3;26.2.A;IBPT\r\n";
    const QString arquivo = dir.path() + "/PA.csv";
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size()) return 2;
    f.close();

    core::TSessao sessao(&conn);
    int escritasPrograma = 0, escritasCru = 0;
    const auto programa = [&] {
        registers::TLeitorIBPT leitor;
        leitor.AbrirTabela(arquivo);
        escritasPrograma = registers::TServicoIBPT(sessao).Importa(leitor);
    };
    const auto cru = [&] { escritasCru = ImportaCru(conn, arquivo); };
    // Each side once before the timing; each must leave the same rows, by the server's count too.
    const TTrabalhoBench t0 = TrabalhoBench(conn.Database());
    programa();
    const TTrabalhoBench t1 = TrabalhoBench(conn.Database());
    const QByteArray depoisPrograma = Tabela(conn.Database());
    const TTrabalhoBench t2 = TrabalhoBench(conn.Database());
    cru();
    const TTrabalhoBench t3 = TrabalhoBench(conn.Database());
    const QByteArray depoisCru = Tabela(conn.Database());
    std::printf("rows written: program %d, bare %d; the server's count of a run of each (the second "
                "replacing the first's rows):\n",
                escritasPrograma, escritasCru);
    const TTrabalhoBench wp = t1 - t0, wc = t3 - t2;
    wp.Imprime("program");
    wc.Imprime("bare");
    if (escritasPrograma != kItens + 1 || escritasCru != escritasPrograma || depoisPrograma.isEmpty() ||
        depoisPrograma != depoisCru) {
        std::fprintf(stderr, "the two sides did not leave the same rows\n");
        const QList<QByteArray> a = depoisPrograma.split('\n'), b = depoisCru.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                std::fprintf(stderr, "program: %s\nbare:    %s\n", a.value(i).constData(),
                             b.value(i).constData());
                break;
            }
        return 2;
    }

    std::vector<double> tp, tc;
    for (int r = 0; r < kRodadas; ++r) {
        const TTrabalhoBench a = TrabalhoBench(conn.Database());
        QElapsedTimer t;
        t.start();
        programa();
        tp.push_back(t.nsecsElapsed() / 1e6);
        const TTrabalhoBench b = TrabalhoBench(conn.Database());
        t.start();
        cru();
        tc.push_back(t.nsecsElapsed() / 1e6);
        const TTrabalhoBench c = TrabalhoBench(conn.Database());
        if (!(b - a).MesmasGravacoes(c - b)) {
            std::fprintf(stderr, "run %d: the two sides wrote different rows\n", r + 1);
            (b - a).Imprime("program");
            (c - b).Imprime("bare");
            return 2;
        }
        if (r == kRodadas - 1) {
            std::printf("the server's count of the last timed run of each:\n");
            (b - a).Imprime("program");
            (c - b).Imprime("bare");
        }
    }
    // The reader's part of the program's run, apart.
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < kRodadas; ++r) {
        registers::TLeitorIBPT leitor;
        leitor.AbrirTabela(arquivo);
    }
    const double leitura = t.nsecsElapsed() / 1e6 / kRodadas;
    const double p = Mediana(tp), c = Mediana(tc);
    std::printf("import (reader and service): %.1f ms, of which the reader %.1f ms\n"
                "bare read and bound INSERTs: %.1f ms\nratio %.2fx (target 3x), medians of %d alternated\n",
                p, leitura, c, p / c, kRodadas);
    return p <= 3 * c ? 0 : 1;
}
