// Benchmark, not a test: over 100,000 boleto receivables of one company, importing a
// Banco do Brasil return file of 5,000 liquidations (match, receipt, cash row, title,
// item with its history, one commit) against the same rows written by the same statements
// plainly, each run on a fresh copy of the database, the sides alternated (program, bare, program,
// bare) and the server's counts of the rows each wrote compared (no ratio when they differ); and generating a
// 5,000-title remittance from the screen's service against the same statements and file write done plainly
// (TRemessaBare). One run prints both; the bare sides are prepared once and bound per boleto, with no data
// layer between them and the driver. Exits non-zero when the import is above 1.5x its bare statements or the
// two sides wrote different rows. Run: build/bench/bench_cobranca
#include "BaseBench.h"
#include "collection/Boleto.h"
#include "finance/Baixas.h"
#include "finance/Titulos.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace qelt;
using namespace qelt::finance::cobranca;

namespace {

// The import settles receivables 1 to 5,000 and Remessas takes 60,001 to 90,000, so this cannot
// drop below 90,000 without leaving the last remittances short of titles. The other rows only give
// the table its size.
constexpr int kReceber = 100000;
// Shared by the return file and the remittances. Other literals lean on this value: the 5,000 and
// 10,000 steps between the ranges in Remessas, and the CODIGO <= 5000 filter in main. Above 5,000,
// a program range would run into the bare range that follows it.
constexpr int kBoletos = 5000;

// Overwrites a fixed-width field in place, with inicio counted from 1 as in the bank's layout. The
// line arrives by value, so the caller's copy is untouched, and its length holds as long as the
// field fits: campo("ABCDE", 2, "xy") gives "AxyDE".
QString campo(QString linha, int inicio, const QString& valor) {
    return linha.replace(inicio - 1, valor.size(), valor);
}

// A CNAB 400 return (7-digit convênio) of kBoletos liquidations of boletos 1..kBoletos,
// built from the first detail of the hand-made test file.
QByteArray arquivoRetorno() {
    QFile f(QStringLiteral(QELT_BUILD_DIR
                           "/testdata/gerados/collection/banks/brasil/fixtures/brasil400_convenio7.ret"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "arquivo de retorno de teste ausente: %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    // Latin-1 maps one byte to one character, so column positions in the string equal byte
    // positions in the file. Skipping empty parts matters because the final line break would
    // otherwise leave an empty last element, and linhas.last() below must be the trailer.
    const QStringList linhas =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList saida{linhas[0]};
    for (int i = 1; i <= kBoletos; ++i) {
        QString d = linhas[1];
        // Fills columns 64 to 80 with the fixture's seven-digit convênio and the boleto number in
        // ten digits: boleto 42 becomes 76543210000000042. The prefix has to agree with CONVENIO
        // in CBR_CONFIG.
        d = campo(d, 64, QStringLiteral("7654321%1").arg(i, 10, 10, QLatin1Char('0')));
        // The negative width aligns to the left, so 42 is followed by eight blanks and the
        // ten-character field is fully overwritten, leaving nothing of the sample's own number.
        d = campo(d, 117, QStringLiteral("%1").arg(i, -10, 10, QLatin1Char(' ')));
        // The record's sequence number. The header is record 1, so detail i is i + 1, running from
        // 000002 to 005001.
        d = campo(d, 395, QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        saida << d;
    }
    // The trailer closes the sequence: one header plus 5,000 details makes it record 005002. Its
    // other columns stay as in the sample file.
    saida << campo(linhas.last(), 395, QStringLiteral("%1").arg(kBoletos + 2, 6, 10, QLatin1Char('0')));
    return (saida.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Holds what both benchmarks share: the loaded database from the base class, the working folders,
// and a session and data module pointing at them. The session keeps the address of conn, which
// belongs to the base class and therefore outlives it. Code that needs another connection copies
// the session and replaces Conexao in the copy.
struct Fixture : TBaseBench {
    QTemporaryDir pasta;
    core::TSessao sessao;
    TdtmCBR dtm;
    Fixture() : TBaseBench("bench_cobranca", true) {
        sessao.Conexao = &conn;
        sessao.Empresa = 1;
        sessao.Usuario = 1;
        QDir(pasta.path()).mkpath("Retorno");
        QDir(pasta.path()).mkpath("Remessa");
        // One transaction covers the whole load, 100,000 receivables and 60,000 remittance rows,
        // so the build does not pay for a commit per row.
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 30, 'BOLETOS')");
        // Plan 30 and cash account 7 are repeated as literals where the bare import binds :PLANO,
        // :CONTA, :FKPLANO and :FKCONTA. Change them together, or the two sides book to different
        // accounts.
        q.exec(
            "INSERT INTO EMPRESA (CODIGO, RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, "
            "ID_PLANO_BOLETO, ID_CAIXA_GERAL) VALUES (1, 'COMERCIO DE PECAS RIBEIRA LTDA', '11222333000181', "
            "'RUA A', '10', 'CENTRO', 'SAO PAULO', 'SP', '01001000', 30, 7)");
        // The two folders are the ones created above under the temporary directory. The import's
        // file is written to the first, so DIRRECEBE and the path used in ladoPrograma must stay
        // the same folder.
        q.prepare(
            "INSERT INTO CBR_CONFIG (ID_EMPRESA, TIPOCOBRANCA, CNAB, CODBANCO, DIRRECEBE, DIRENVIA, AGENCIA, "
            "AGENCIAD, CONTA, CONTADIG, CODCEDENTE, CONVENIO, CARTEIRA, MODALIDADE, ESPECIEDOC) VALUES (1, "
            "'cobBancoDoBrasil', 'CNAB 400', 1, :R, :E, 1234, '5', '67890', '1', '7654321', '7654321', '17', "
            "'019', 'DM')");
        q.bindValue(":R", QDir(pasta.path()).filePath("Retorno"));
        q.bindValue(":E", QDir(pasta.path()).filePath("Remessa"));
        q.exec();
        // Every receivable belongs to this one customer. The CNPJ and CEP hold digits only, so the
        // remittance's search for documents to clean finds no rows.
        q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, UF, MUNICIPIO) "
               "VALUES "
               "(1, 'JOSE DA SILVA', '52998224725', 'ISENTO', 'RUA B', '1', 'CENTRO', '01310100', 'SP', 'SAO "
               "PAULO')");
        // Parent row of the 60,000 snapshot rows below, through which the import goes from a
        // boleto number to its receivable.
        q.exec(
            "INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES (1, 1, 'X')");
        QSqlQuery r(conn.Database());
        // :C is bound once and used twice, so NBOLETO equals CODIGO and boleto 42 is title 42.
        // Each title starts open ('A') with its full 150 outstanding.
        r.prepare(
            "INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, DATA, DTVENCIMENTO, VALOR, VL_RESTANTE, "
            "TIPO, SITUACAO, NBOLETO, REMESSA) VALUES (:C, 1, 1, '2025-03-10', '2025-04-15', 150, 150, 'B', "
            "'A', :C, 'N')");
        QSqlQuery s(conn.Database());
        s.prepare(
            "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, NBOLETO, VALOR, "
            "CLI_RAZAOSOCIAL) VALUES (1, 1, :C, :C, 150, 'JOSE DA SILVA')");
        // Only the first 60,000 titles get a snapshot row. The lookup by boleto number thus
        // searches a table much larger than the 5,000 it settles, while the titles above stay out
        // of any remittance for Remessas to use.
        for (int i = 1; i <= kReceber; ++i) {
            r.bindValue(":C", i);
            r.exec();
            if (i <= 60000) {
                s.bindValue(":C", i);
                s.exec();
            }
        }
        t.Commit();
        EscritaSincrona(); // built without waiting on the disk, timed as the shop writes
        dtm.Sessao = sessao;
        dtm.PastaPrograma = pasta.path();
    }
};

// Fractional milliseconds taken from the nanosecond count, since QElapsedTimer::elapsed() would
// give whole ones. Reading does not stop or reset the timer.
double ms(QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

// The remittance's bare side, the same statements on the same driver plainly, each prepared once:
// the remittance's row, then in one transaction the snapshot's DELETE and INSERT ... SELECT, the
// search for documents to clean, the collection settings, the snapshot's rows, the remittance's
// and the titles' UPDATEs, the file written whole under a temporary name, synced and renamed as
// the platform writer does, and the COMMIT. The file's bytes are the program's own remittance
// (its CNAB writer is timed alone by bench_cnab).
class TRemessaBare {
public:
    // Prepares everything up front, so that no preparation falls inside a timed call. The queries
    // belong to the connection open at this moment; build the object only once that connection is
    // open, and keep it open while the object is in use.
    explicit TRemessaBare(Fixture& f) : f_(f) {
        // The position in this array is the number passed to executa and le, so inserting or
        // reordering a statement means renumbering the calls in operator(). Placeholders are
        // positional: the order of the question marks is the order of the values in each list.
        const char* const textos[] = {
            "SELECT * FROM CBR_REMESSA WHERE ID_EMPRESA = ? AND ID_CBR_REMESSA = ?",
            "DELETE FROM CBR_REMESSA_TITULOS WHERE ID_EMPRESA = ? AND ID_CBR_REMESSA = ?",
            "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, DT_EMISSAO, "
            "DT_VENCIMENTO, VALOR, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, DT_PAGAMENTO, CANCELAMENTO_LOJA, "
            "PAGAMENTO_LOJA, ALTERACAO_LOJA, NBOLETO) SELECT COALESCE(C.FKEMPRESA, ?), ?, C.CODIGO, "
            "C.DATA, C.DTVENCIMENTO, C.VALOR, SUBSTRING(P.RAZAO FROM 1 FOR 100), "
            "SUBSTRING(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(COALESCE(P.CNPJ, ''), ' "
            "', ''), '(', ''), ')', ''), ',', ''), '-', ''), '.', ''), '/', '') FROM 1 FOR 15), "
            "SUBSTRING(P.ENDERECO FROM 1 FOR 100), SUBSTRING(P.NUMERO FROM 1 FOR 20), SUBSTRING(P.BAIRRO "
            "FROM 1 FOR 100), SUBSTRING(P.MUNICIPIO FROM 1 FOR 100), SUBSTRING(P.UF FROM 1 FOR 2), "
            "SUBSTRING(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(COALESCE(P.CEP, ''), ' ', "
            "''), '(', ''), ')', ''), ',', ''), '-', ''), '.', ''), '/', '') FROM 1 FOR 8), "
            "C.DATA_RECEBIMENTO, C.CANCELAMENTO_LOJA, C.PAGAMENTO_LOJA, C.ALTERACAO_LOJA, C.NBOLETO FROM "
            "CRECEBER C LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE WHERE C.ID_CBR_REMESSA_UUID = ?",
            "SELECT RT.ID_EMPRESA, RT.ID_CBR_TITULOS, P.CNPJ, P.CEP FROM CBR_REMESSA_TITULOS RT JOIN "
            "CRECEBER C "
            "ON C.CODIGO = RT.ID_CBR_TITULOS LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE WHERE "
            "RT.ID_CBR_REMESSA "
            "= ? AND (NOT RT.CLI_CNPJCPF SIMILAR TO '[0-9]*' OR NOT RT.CLI_ENDCEP SIMILAR TO '[0-9]*')",
            "SELECT C.*, E.RAZAO AS EMP_RAZAOSOCIAL, E.CNPJ AS EMP_CNPJ, TRIM(COALESCE(E.ENDERECO, '')) || "
            "', ' "
            "|| TRIM(COALESCE(E.NUMERO, '')) AS EMP_ENDERECO, E.COMPLEMENTO AS EMP_COMPLEMENTO, E.BAIRRO AS "
            "EMP_BAIRRO, E.CIDADE, E.UF AS EMP_UF, E.CEP AS EMP_CEP, E.FONE AS EMP_TELEFONE, E.EMAIL AS "
            "EMP_EMAIL FROM CBR_CONFIG C JOIN EMPRESA E ON E.CODIGO = C.ID_EMPRESA WHERE C.ID_EMPRESA = ?",
            "SELECT * FROM CBR_REMESSA_TITULOS WHERE ID_EMPRESA = ? AND ID_CBR_REMESSA = ? ORDER BY "
            "ID_CBR_TITULOS",
            "UPDATE CBR_REMESSA SET DATA_GERACAO = ?, LOCAL_ARQUIVO = ?, ARQUIVO = ? WHERE ID_EMPRESA = ? "
            "AND "
            "ID_CBR_REMESSA = ?",
            "UPDATE CRECEBER SET REMESSA = 'S', REMESSA_REENVIAR = 'N', REMESSA_DATA = ?, REMESSA_ARQUIVO = "
            "? "
            "WHERE ID_CBR_REMESSA_UUID = ?"};
        for (const char* t : textos) {
            auto q = std::make_unique<QSqlQuery>(f.conn.Database());
            // Rows are read once from first to last, so the result need not be kept for moving
            // backwards. It has to be set before the query runs.
            q->setForwardOnly(true);
            if (!q->prepare(QString::fromLatin1(t))) falha(*q);
            colunas_.push_back(q->record().count()); // the driver asks the catalogue for it: once
            q_.push_back(std::move(q));
        }
    }
    // The remittance `id` of the titles marked `uuid`, its file at `caminho` holding `bytes`.
    void operator()(qint64 id, const QString& uuid, const QString& caminho, const QByteArray& bytes) {
        // Read before the transaction guard opens, so it is not part of the transaction that
        // writes. Anything but exactly one row means the remittance was not prepared, and the run
        // stops with status 3.
        if (le(0, {1, id}) != 1) std::exit(3);
        data::TTransactionGuard g(f_.conn);
        // The DELETE comes first so that the snapshot is replaced rather than added to. Remessas
        // passes a new id each time, so it removes nothing here, but its cost is still counted.
        executa(1, {1, id});
        // The first 1 is the company used when a receivable has none; id and uuid then select the
        // remittance's number and the titles marked for it.
        executa(2, {1, id, uuid});
        // The row count is ignored: with this fixture the search returns nothing, and it runs only
        // for the time it takes.
        le(3, {id});
        // A snapshot of any size other than kBoletos would make the timing describe different
        // work, so it ends the run instead of giving a figure.
        if (le(4, {1}) != 1 || le(5, {1, id}) != kBoletos) std::exit(3);
        // Taken once, so the remittance's timestamp and the date written on its titles cannot fall
        // on different days around midnight.
        const QDateTime agora = QDateTime::currentDateTime();
        executa(6, {agora, caminho, QString::fromLatin1(bytes), 1, id});
        executa(7, {agora.date(), caminho, uuid});
        // The temporary file sits in the same folder as the final one, because rename replaces a
        // name in one step only within a file system.
        const QByteArray destino = caminho.toLocal8Bit(), temporario = destino + ".tmp";
        const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The order matters: all bytes written, then synced, then closed, and only then renamed,
        // so the final name does not appear before the content is on disk. The chain stops at the
        // first failure, and a partial write counts as one.
        if (fd < 0 || ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size() ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporario.constData(), destino.constData()) != 0)
            std::exit(3);
        // Committed after the rename. If the file could not be written, the process has already
        // ended without sending the COMMIT, so no row points to a file that was not produced.
        g.Commit();
    }

private:
    // Being noreturn, it lets executa go on without an error path of its own. Status 3 tells a
    // broken run apart from status 1, which main returns for a missed target.
    [[noreturn]] static void falha(const QSqlQuery& q) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
        std::exit(3);
    }
    // Binds the values by position and runs the statement. The list must have one value per
    // placeholder: bound values stay in a query between runs, so a short list would silently reuse
    // one from the previous call. The returned query is positioned before its first row.
    QSqlQuery& executa(int i, const QVariantList& valores) {
        QSqlQuery& q = *q_[static_cast<size_t>(i)];
        for (qsizetype k = 0; k < valores.size(); ++k)
            q.bindValue(static_cast<int>(k), valores[k]);
        if (!q.exec()) falha(q);
        return q;
    }
    // A read, every value of every row fetched; the rows read.
    int le(int i, const QVariantList& valores) {
        // Asking for each value, even though it is discarded, makes the driver convert and hand
        // over the data as it would for a real reader; stepping through the rows alone would cost
        // less.
        QSqlQuery& q = executa(i, valores);
        int n = 0;
        for (; q.next(); ++n)
            for (int c = 0; c < colunas_[static_cast<size_t>(i)]; ++c)
                q.value(c);
        return n;
    }
    Fixture& f_;
    // Parallel to colunas_: entry i of both belongs to statement i of the constructor's array.
    std::vector<std::unique_ptr<QSqlQuery>> q_;
    std::vector<int> colunas_;
};

// Takes a copy, so sorting leaves the caller's order alone. {9, 4, 6} sorts to {4, 6, 9} and gives
// index 1, which is 6. With an even count it gives the upper of the two middle values, and the
// vector must not be empty.
double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Three remittances of 5,000 titles from the screen's service, alternating with three of the bare
// side, each over receivables of its own (60,001 to 90,000); the medians are printed, and the
// server's count of the first of each.
void Remessas(Fixture& f) {
    // Setup kept outside the timed part: creates the remittance and marks kBoletos consecutive
    // titles with its uuid. BETWEEN includes both ends, hence the - 1: starting at 60,001 it marks
    // up to 65,000.
    const auto prepara = [&](qint64 id, const QString& uuid, int primeiro) {
        data::WithTransaction(f.conn, [&] {
            data::ExecStatement(
                f.conn,
                "INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, DATA, "
                "IDBANCO, CARTEIRA, INSTRUCAO1) VALUES (1, :R, :U, CURRENT_TIMESTAMP, 1, '17', "
                "'01')",
                {{"R", id}, {"U", uuid}});
            data::ExecStatement(f.conn,
                                "UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = :U WHERE CODIGO BETWEEN :A AND :B",
                                {{"U", uuid}, {"A", primeiro}, {"B", primeiro + kBoletos - 1}});
        });
    };
    TRemessaBare bare(f);
    std::vector<double> programa, cru;
    // Filled from the program's first file and reused by the bare runs, so the program has to go
    // first in the loop.
    QByteArray bytes;
    TTrabalhoBench trabalhoPrograma, trabalhoBare;
    QElapsedTimer t;
    for (int k = 0; k < 3; ++k) {
        // Even ids go to the program and odd ones to the bare side. For k = 1 the program has
        // remittance 12 over titles 70,001 to 75,000 and the bare side has 13 over 75,001 to
        // 80,000; no title is used twice.
        const qint64 idPrograma = 10 + 2 * k, idBare = 11 + 2 * k;
        prepara(idPrograma, QStringLiteral("REM%1").arg(idPrograma), 60001 + 10000 * k);
        prepara(idBare, QStringLiteral("REM%1").arg(idBare), 65001 + 10000 * k);
        // The server's counters are compared by difference, so this reading comes after prepara,
        // whose writes would otherwise be charged to the program.
        TTrabalhoBench antes = TrabalhoBench(f.conn.Database());
        t.start();
        const QString caminho = TServicoRemessa(f.sessao, f.dtm).GerarRemessa(idPrograma);
        // The clock is read before the counters are queried, which keeps that query out of the
        // measured time.
        programa.push_back(ms(t));
        if (k == 0) trabalhoPrograma = TrabalhoBench(f.conn.Database()) - antes;
        if (bytes.isEmpty()) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly)) std::exit(3);
            bytes = arquivo.readAll();
        }
        // Read again rather than carried over, so that the bare side is charged only for what
        // happens from here on.
        antes = TrabalhoBench(f.conn.Database());
        t.start();
        bare(idBare, QStringLiteral("REM%1").arg(idBare),
             QDir(f.pasta.path()).filePath(QStringLiteral("Remessa/BARE%1.REM").arg(k)), bytes);
        cru.push_back(ms(t));
        if (k == 0) trabalhoBare = TrabalhoBench(f.conn.Database()) - antes;
    }
    std::printf("work of one remittance:\n");
    trabalhoPrograma.Imprime("program");
    trabalhoBare.Imprime("bare   ");
    const double a = Mediana(programa), b = Mediana(cru);
    // A difference in the writes only adds a note to this line. The remittance's ratio has no
    // limit and does not affect the exit status, which main decides from the import.
    std::printf("Remessa de %d títulos (%lld bytes), medianas de 3: %.1f ms; cru %.1f ms; razão %.2f%s\n",
                kBoletos, static_cast<long long>(bytes.size()), a, b, a / b,
                trabalhoPrograma.MesmasGravacoes(trabalhoBare) ? "" : " (os lados gravaram diferente)");
}

} // namespace

// Prepares the database, times three rounds of the import on copies of it, reports, and then times
// the remittances on the original. The copies come before any timing, so each import starts from
// the same unsettled titles.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer preparo;
    preparo.start();
    Fixture f;
    std::printf("Base preparada em %.1f s\n", preparo.nsecsElapsed() / 1e9);
    // Output to a pipe or file is buffered, and the rounds that follow take a while; flushing
    // shows the preparation time at once.
    std::fflush(stdout);
    const QByteArray retorno = arquivoRetorno();

    // each run on a fresh copy of the prepared database, settling the same boletos 1 to 5,000; the
    // sides alternate (program, bare, program, bare, ...), so neither always pays the first run;
    // three of each give a median
    constexpr int kVoltas = 3;
    // Closed so that the file is copied with no attachment of this process still writing to it.
    f.conn.Close();
    const QString origem = f.dir.path() + "/BENCH.FDB";
    // Gives each side and round its own file, such as PROGRAMA0.FDB or BARE2.FDB, beside the
    // original.
    const auto copia = [&](const char* lado, int volta) {
        return f.dir.path() + QStringLiteral("/%1%2.FDB").arg(QLatin1String(lado)).arg(volta);
    };
    // Settling a title changes it, so a copy serves a single run. QFile::copy refuses to
    // overwrite, which is why the names must differ.
    for (int volta = 0; volta < kVoltas; ++volta)
        for (const char* lado : {"PROGRAMA", "BARE"})
            if (!QFile::copy(origem, copia(lado, volta))) {
                std::fprintf(stderr, "copy of the database failed\n");
                return 1;
            }
    // the data build wrote without waiting for the disk on each page; both sides wait as the
    // shop's database does
    QProcess::execute("gfix", {"-write", "sync", origem});
    for (int volta = 0; volta < kVoltas; ++volta)
        for (const char* lado : {"PROGRAMA", "BARE"})
            QProcess::execute("gfix", {"-write", "sync", copia(lado, volta)});
    // Reopened for Remessas, which works on the original database through f.conn; the import
    // rounds open connections of their own.
    f.conn.Open();

    // bare: the rows the program writes, by the statements it runs, prepared once and bound per
    // boleto: the file read by the same reader, its row, then per liquidation the match, the
    // receipt, the cash row, the title's totals and the item with its history; keys drawn a
    // file at a time; one COMMIT
    const auto ladoBare = [&](data::TConnection& bareConn) {
        // A copy of the session, so that pointing it at this run's connection leaves the fixture's
        // session as it was.
        core::TSessao sb = f.sessao;
        sb.Conexao = &bareConn;
        TdtmCBR dtmBare;
        dtmBare.Sessao = sb;
        dtmBare.PastaPrograma = f.pasta.path();
        dtmBare.ConfigurarBoleta();
        collection::TVizeBoleto& b = dtmBare.VIZeBoleto1;
        // Emptied first, because n below is taken from this list and must count only the titles
        // read from this file.
        b.ListadeBoletos().Clear();
        // QBuffer needs a modifiable array, while retorno is const and shared by all the runs.
        QByteArray bytes = retorno;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        b.LerRetorno(&buffer);
        const int n = b.ListadeBoletos().Count();
        data::TTransactionGuard g(bareConn);
        QSqlQuery gen(bareConn.Database()), cab(bareConn.Database()), sel(bareConn.Database()),
            rec(bareConn.Database()), cx(bareConn.Database()), up(bareConn.Database()),
            it(bareConn.Database()), marca(bareConn.Database());
        // Reserves a block of keys in one round trip. GEN_ID advances the generator and returns
        // the last key of the block, so the first is that value minus quantas plus 1: from 0,
        // asking for 5,000 returns 5,000 and the block starts at 1.
        const auto chaves = [&](const char* gerador, int quantas) {
            gen.exec(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(gerador).arg(quantas));
            gen.next();
            return gen.value(0).toLongLong() - quantas + 1;
        };
        const qint64 idRetorno = chaves("GEN_CBR_RETORNO_ID", 1);
        // Twice as many cash keys as titles, since a title may need two cash rows, the credit and
        // the bank's fee. Keys left over become gaps in the numbering.
        qint64 chaveRec = chaves("GEN_CRRECEBIMENTO_ID", n), chaveCaixa = chaves("GEN_CAIXA_ID", 2 * n);
        // The file's row goes in with SITUACAO 0 and is set to 1 by the last UPDATE, within the
        // same transaction.
        cab.prepare(
            "INSERT INTO CBR_RETORNO (ID_EMPRESA, ID_CBR_RETORNO, DTHORA_CADASTRO, ARQUIVO, ARQUIVO_NOME, "
            "ARQUIVO_DATA, ARQUIVO_NUMERO, ARQUIVO_LOCAL, ARQUIVO_MD5, ARQUIVO_QUANT_TITULOS, SITUACAO) "
            "VALUES (1, :R, CURRENT_TIMESTAMP, :A, 'BENCH.RET', :AD, :AN, :L, :M, :Q, 0)");
        cab.bindValue(":R", idRetorno);
        cab.bindValue(":A", QString::fromLatin1(retorno));
        cab.bindValue(":AD", b.DataArquivo.startOfDay());
        cab.bindValue(":AN", b.NumeroArquivo);
        cab.bindValue(":L", f.pasta.path());
        cab.bindValue(
            ":M", QString::fromLatin1(QCryptographicHash::hash(retorno, QCryptographicHash::Md5).toHex()));
        cab.bindValue(":Q", n);
        cab.exec();
        // A boleto number may appear in several remittances; the descending order with FIRST 1
        // takes the latest. Money comes back as whole cents, 150.00 as 15000, so the arithmetic
        // below is exact. IS NOT DISTINCT FROM makes two null dates match, which a plain equals
        // sign would not.
        sel.prepare(
            "SELECT FIRST 1 RT.CLI_RAZAOSOCIAL, C.CODIGO, C.SITUACAO, CAST(COALESCE(C.VL_RESTANTE, C.VALOR, "
            "0) * 100 "
            "AS BIGINT), CAST(C.VALOR * 100 AS BIGINT), (SELECT COUNT(*) FROM CBR_RETORNO_TITULOS A WHERE "
            "A.ID_EMPRESA = 1 AND A.NOSSO_NUMERO = :NN AND A.TIPO_OCORRENCIA = :T AND A.DATA_OCORRENCIA IS "
            "NOT "
            "DISTINCT FROM :D AND A.ID_CRRECEBIMENTO IS NOT NULL) FROM CBR_REMESSA_TITULOS RT JOIN CRECEBER "
            "C ON "
            "C.CODIGO = RT.ID_CBR_TITULOS WHERE RT.ID_EMPRESA = 1 AND RT.NBOLETO = :N ORDER BY "
            "RT.ID_CBR_REMESSA "
            "DESC");
        // The SQL text comes from the finance module, so the names bound in the loop must follow
        // any change to its placeholders.
        rec.prepare(finance::SqlInsereRecebimento());
        cx.prepare(finance::SqlInsereCaixa());
        // The amounts are added to what the title already holds, and COALESCE is needed because
        // null plus a number is null. VL_RESTANTE and SITUACAO are replaced outright with values
        // worked out beforehand.
        up.prepare(
            "UPDATE CRECEBER SET DESCONTO = COALESCE(DESCONTO, 0) + :D, JUROS = COALESCE(JUROS, 0) + :J, "
            "VRECEBIDO = COALESCE(VRECEBIDO, 0) + :R, VL_RESTANTE = :V, DATA_RECEBIMENTO = :U, SITUACAO = "
            ":S, FK_USUARIO = :USUARIO WHERE CODIGO = :T");
        it.prepare(
            "INSERT INTO CBR_RETORNO_TITULOS (ID_EMPRESA, ID_CBR_RETORNO, ID_CBR_RETORNO_TITULOS, TITULO, "
            "TITULO_LOCALIZADO, TITULO_JALIQUIDADO, TITULO_SEMREGISTRO, TITULO_LIQUIDADO_LIMITEP, "
            "TITULO_RECUSADO, SEU_NUMERO, NOSSO_NUMERO, VALOR_DOCUMENTO, VALOR_PAGO, VALOR_RECEBIDO, "
            "VALOR_DESCONTO, VALOR_JUROS, VALOR_DESPESA, DATA_OCORRENCIA, ID_BANCO, ID_AGENCIA, ORIGEM, "
            "FORMA_PAGAMENTO, TIPO_OCORRENCIA, TIPO_OCORRENCIA_DESC, MOT_REJ_COMANDO, MOT_REJ_COMANDO_DESC, "
            "HISTORICO, ID_CRECEBER, ID_CRRECEBIMENTO) VALUES (1, :R, :S, :TITULO, 'S', 'N', 'N', 'N', 'N', "
            ":SEU, :NOSSO, :VD, :VP, :VR, :VDESC, :VJ, :VDESP, :DO, :BANCO, :AG, :ORIGEM, :FORMA, :TIPO, "
            ":TIPODESC, :MOT, :MOTDESC, :HIST, :CR, :CRR)");
        marca.prepare("UPDATE CRECEBER SET RETORNO_ID_CBR_RETORNO = :R WHERE CODIGO = :T AND FKEMPRESA = 1");
        const QDate hoje = QDate::currentDate();
        for (int i = 0; i < n; ++i) {
            collection::TVizeTitulo& tt = *b.ListadeBoletos()[i];
            const QString nosso = tt.NossoNumero();
            // An invalid date is passed as null, both in the search and in the item's row.
            const QVariant ocorrencia =
                tt.DataOcorrencia.isValid() ? QVariant(tt.DataOcorrencia) : QVariant();
            sel.bindValue(":NN", nosso);
            sel.bindValue(":T", static_cast<int>(tt.OcorrenciaOriginal.Tipo));
            sel.bindValue(":D", ocorrencia);
            sel.bindValue(":N", tt.NumeroDocumento.trimmed().toLongLong());
            sel.exec();
            // The result is not tested: the fixture gives boletos 1 to 5,000 a snapshot row each,
            // and the file names no others.
            sel.next();
            const QString razao = sel.value(0).toString();
            const int titulo = sel.value(1).toInt();
            const qint64 saldo = sel.value(3).toLongLong(), valor = sel.value(4).toLongLong();
            // Releases the cursor before the next round, once the needed values have been copied
            // out.
            sel.finish();
            // the paid value, else the received one; what the bank took beyond the balance is interest
            const qint64 pago = br::Centavos(tt.ValorPago) > 0 ? br::Centavos(tt.ValorPago)
                                                               : br::Centavos(tt.ValorRecebido),
                         desconto = br::Centavos(tt.ValorDesconto) + br::Centavos(tt.ValorAbatimento);
            qint64 juros = br::Centavos(tt.ValorMoraJuros);
            // Leaves the interest at whatever balances the receipt. With a balance of 15000, no
            // discount, 100 of interest stated and 15200 paid, the excess is 15200 - 15100 = 100,
            // so the interest becomes 200. A payment at or below the expected amount changes
            // nothing.
            if (pago > saldo + juros - desconto) juros += pago - (saldo + juros - desconto);
            const int recebimento = int(chaveRec++);
            rec.bindValue(":CODIGO", recebimento);
            rec.bindValue(":TITULO", titulo);
            // A null that still carries the int type, so the driver knows what kind of parameter
            // it is binding.
            rec.bindValue(":PESSOA", QVariant(QMetaType::fromType<int>()));
            rec.bindValue(":DATA", hoje);
            rec.bindValue(":PLANO", 30);
            rec.bindValue(":CONTA", 7);
            rec.bindValue(":FORMA", 1);
            rec.bindValue(":CHEQUE", QVariant(QMetaType::fromType<int>()));
            rec.bindValue(":USUARIO", QVariant(QMetaType::fromType<int>()));
            rec.bindValue(":EMPRESA", 1);
            rec.bindValue(":SUB", QVariant(QMetaType::fromType<int>()));
            rec.bindValue(":LOTE", QVariant(QMetaType::fromType<int>()));
            // The balance before this receipt, converted from cents back to currency as are the
            // other amounts bound here.
            rec.bindValue(":PARCELA", br::Reais(saldo));
            rec.bindValue(":PJUROS", 0.0);
            rec.bindValue(":JUROS", br::Reais(juros));
            rec.bindValue(":PDESC", 0.0);
            rec.bindValue(":DESC", br::Reais(desconto));
            rec.bindValue(":RECEBIDO", br::Reais(pago));
            rec.exec();
            cx.bindValue(":CODIGO", int(chaveCaixa++));
            cx.bindValue(":EMISSAO", hoje);
            cx.bindValue(":HORA", QTime::currentTime());
            // Ties the cash row to its origin: title 42 settled by receipt 57 gives REC.42/57. The
            // fee's row carries the same text.
            cx.bindValue(":DOC", QStringLiteral("REC.%1/%2").arg(titulo).arg(recebimento));
            cx.bindValue(":HISTORICO", razao.left(50));
            cx.bindValue(":FKPLANO", 30);
            cx.bindValue(":FKCONTA", 7);
            cx.bindValue(":ENTRADA", br::Reais(pago));
            cx.bindValue(":SAIDA", 0.0);
            cx.bindValue(":TIPO", QStringLiteral("RE"));
            cx.bindValue(":FPG", 1);
            cx.bindValue(":FKVENDA", 0);
            cx.bindValue(":FKCOMPRA", QVariant());
            cx.bindValue(":FKPAGAR", QVariant());
            cx.bindValue(":FKRECEBER", recebimento);
            cx.bindValue(":FK_FICHA_CLI", QVariant());
            cx.bindValue(":FK_DEVOLUCAO", QVariant());
            cx.bindValue(":ID_SUBCAIXA", QVariant());
            cx.bindValue(":BLOQUEADO", QStringLiteral("N"));
            cx.bindValue(":ECARTAO", QString());
            cx.bindValue(":ID_USUARIO", 1);
            cx.bindValue(":EMPRESA", 1);
            cx.exec();
            // the bank's fee, booked as an expense beside the credit as the program books it
            const qint64 tarifa = std::clamp<qint64>(br::Centavos(tt.ValorDespesaCobranca), 0, pago);
            // Only what differs from the credit is bound again; QSqlQuery keeps the other values,
            // so the fee shares its document, time, accounts and receipt. The next title's credit
            // rebinds these same fields, so nothing of the fee carries over.
            if (tarifa > 0) {
                cx.bindValue(":CODIGO", int(chaveCaixa++));
                cx.bindValue(":HISTORICO", (razao + QString::fromUtf8(" - TARIFA BANCÁRIA")).left(50));
                cx.bindValue(":ENTRADA", 0.0);
                cx.bindValue(":SAIDA", br::Reais(tarifa));
                cx.exec();
            }
            // Takes and returns cents. The new balance and status come from the finance module's
            // own rule instead of being worked out again here.
            const finance::TSaldoTitulo s = finance::SaldoTitulo(valor, pago, juros, desconto, true);
            up.bindValue(":D", br::Reais(desconto));
            up.bindValue(":J", br::Reais(juros));
            up.bindValue(":R", br::Reais(pago));
            up.bindValue(":V", br::Reais(s.Restante));
            up.bindValue(":U", hoje);
            up.bindValue(":S", s.Situacao);
            up.bindValue(":USUARIO", 1);
            up.bindValue(":T", titulo);
            up.exec();
            it.bindValue(":R", idRetorno);
            // Items are numbered from 1 within their file, in the order the reader listed them.
            it.bindValue(":S", i + 1);
            it.bindValue(":TITULO", nosso.toLongLong());
            // Texts are cut to a fixed length here and below, because Firebird rejects a string
            // longer than its column instead of shortening it.
            it.bindValue(":SEU", tt.SeuNumero.left(50));
            it.bindValue(":NOSSO", nosso.left(50));
            it.bindValue(":VD", tt.ValorDocumento());
            it.bindValue(":VP", tt.ValorPago);
            it.bindValue(":VR", tt.ValorRecebido);
            it.bindValue(":VDESC", tt.ValorDesconto);
            it.bindValue(":VJ", tt.ValorMoraJuros);
            it.bindValue(":VDESP", tt.ValorDespesaCobranca);
            it.bindValue(":DO", ocorrencia);
            it.bindValue(":BANCO", QString::number(tt.Liquidacao.Banco).left(3));
            it.bindValue(":AG", tt.Liquidacao.Agencia.left(11));
            it.bindValue(":ORIGEM", tt.Liquidacao.Origem.left(300));
            it.bindValue(":FORMA", tt.Liquidacao.FormaPagto.left(300));
            it.bindValue(":TIPO", static_cast<int>(tt.OcorrenciaOriginal.Tipo));
            it.bindValue(":TIPODESC", tt.OcorrenciaOriginal.Descricao().left(300));
            it.bindValue(":MOT", tt.MotivoRejeicaoComando.join(u'\n').left(300));
            it.bindValue(":MOTDESC", tt.DescricaoMotivoRejeicaoComando.join(u'\n').left(300));
            it.bindValue(":HIST", QString::fromUtf8("Título Liquidado."));
            it.bindValue(":CR", titulo);
            // The receipt's key marks the item as one that settled a title: both the lookup's
            // count of earlier settlements and the final comparison pick items where it is not
            // null.
            it.bindValue(":CRR", recebimento);
            it.exec();
            // the import processes its file: each title it settled carries the file's mark
            marca.bindValue(":R", idRetorno);
            marca.bindValue(":T", titulo);
            marca.exec();
        }
        QSqlQuery processado(bareConn.Database());
        processado.prepare(
            "UPDATE CBR_RETORNO SET SITUACAO = 1, DTHORA_PROCESSAMENTO = CURRENT_TIMESTAMP WHERE "
            "ID_EMPRESA = 1 AND ID_CBR_RETORNO = :R");
        processado.bindValue(":R", idRetorno);
        processado.exec();
        g.Commit();
    };
    // Receives the timer by reference so it can restart it once its own setup is done; the data
    // module and the file are therefore outside the program's time.
    const auto ladoPrograma = [&](data::TConnection& progConn, QElapsedTimer& t) {
        core::TSessao sp = f.sessao;
        sp.Conexao = &progConn;
        TdtmCBR dtmProg;
        dtmProg.Sessao = sp;
        dtmProg.PastaPrograma = f.pasta.path();
        QFile arq(QDir(f.pasta.path()).filePath("Retorno/BENCH.RET"));
        // Opening for writing alone truncates, so each round starts with the full file whatever
        // the last import left in the folder. It is closed before the import starts, so that the
        // buffered bytes are on file when it is read.
        arq.open(QIODevice::WriteOnly);
        arq.write(retorno);
        arq.close();
        t.restart(); // the file in the folder is the person's doing, not the import's
        // The callback answers yes to whatever the import asks, so the run needs nobody at the
        // screen.
        return TServicoRetorno(sp, dtmProg).Importar([](const QString&) { return true; });
    };
    std::vector<double> tempoPrograma, tempoBare;
    // Overwritten in every round, as are r and the two result strings, so the comparison of rows
    // covers the last pair of runs while the times keep all three.
    TTrabalhoBench wPrograma, wBare;
    TResultadoImportacao r;
    QString feitoPrograma, feitoBare;
    int liquidados = 0;
    // both sides wrote the same: titles settled, their totals, receipts, cash and items
    const char* conferencia =
        "SELECT (SELECT COUNT(*) FROM CRECEBER WHERE SITUACAO = 'T') || '/' || (SELECT SUM(VRECEBIDO) FROM "
        "CRECEBER) || '/' || (SELECT SUM(VL_RESTANTE) FROM CRECEBER) || '/' || (SELECT COUNT(*) FROM "
        "CRRECEBIMENTO) || '/' || (SELECT SUM(VALOR_RECEBIDO) FROM CRRECEBIMENTO) || '/' || (SELECT "
        "SUM(ENTRADA) "
        "FROM CAIXA) || '/' || (SELECT COUNT(*) FROM CBR_RETORNO_TITULOS WHERE ID_CRRECEBIMENTO IS NOT NULL) "
        "FROM RDB$DATABASE";
    for (int volta = 0; volta < kVoltas; ++volta) {
        for (const bool programa : {true, false}) {
            // Lives for a single run and is destroyed before the next one, which lets the same two
            // connection names serve every round.
            data::TConnection c(programa ? "bench_cobranca_programa" : "bench_cobranca_bare");
            c.SetParams(
                {"SYSDBA", bench::SenhaBanco(), "", "", copia(programa ? "PROGRAMA" : "BARE", volta)});
            c.Open();
            // Taken after connecting, so the work of opening the database is not counted.
            const TTrabalhoBench antes = TrabalhoBench(c.Database());
            QElapsedTimer t;
            t.start();
            if (programa)
                r = ladoPrograma(c, t);
            else
                ladoBare(c);
            (programa ? tempoPrograma : tempoBare).push_back(ms(t));
            (programa ? wPrograma : wBare) = TrabalhoBench(c.Database()) - antes;
            (programa ? feitoPrograma : feitoBare) = data::ExecScalar(c, conferencia).toString();
            // Counted on the program's side and limited to the codes in the file. It runs after
            // the clock and the counters have been read, like the comparison query above it.
            if (programa)
                liquidados = data::ExecScalar(
                                 c, "SELECT COUNT(*) FROM CRECEBER WHERE SITUACAO = 'T' AND CODIGO <= 5000")
                                 .toInt();
        }
    }
    std::printf("what each side wrote (the last run of each):\n");
    wPrograma.Imprime("program");
    wBare.Imprime("bare   ");
    const double importa = Mediana(tempoPrograma), bareImport = Mediana(tempoBare);
    // The lowest and highest times, printed beside the median to show how much the rounds vary.
    const auto faixa = [](const std::vector<double>& v) {
        return QString::asprintf("%.1f-%.1f ms", *std::min_element(v.begin(), v.end()),
                                 *std::max_element(v.begin(), v.end()));
    };
    // the program's reads take transactions of their own: the rows written are what must agree
    const bool mesmas = feitoPrograma == feitoBare && wPrograma.MesmasLinhas(wBare);
    if (!mesmas) {
        // no ratio between sides that did different work
        std::printf("the sides wrote different rows: program %s, bare %s\n", qPrintable(feitoPrograma),
                    qPrintable(feitoBare));
    } else {
        std::printf("Retorno de %d liquidações sobre %d títulos (%d arquivo, %d baixados), medianas de %d "
                    "alternadas: %.1f ms (%s); cru %.1f ms (%s); razão %.2f\n",
                    kBoletos, kReceber, r.Arquivos, liquidados, kVoltas, importa,
                    qPrintable(faixa(tempoPrograma)), bareImport, qPrintable(faixa(tempoBare)),
                    importa / bareImport);
    }
    // All three must hold. The count of settled titles is needed besides the agreement, since two
    // sides that both settled nothing would also agree.
    const bool retornoOk = mesmas && liquidados == kBoletos && importa / bareImport <= 1.5;

    // Run after the verdict on the import is fixed, so its timings cannot change it; a failure
    // inside it still ends the process with status 3.
    Remessas(f);
    // The import's target: 1.5x its bare statements, the same rows on both sides.
    return retornoOk ? 0 : 1;
}
