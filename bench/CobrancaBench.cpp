// Benchmark, not a test: over 100,000 boleto receivables of one company, importing a
// Banco do Brasil return file of 5,000 liquidations (match, receipt, cash row, title,
// item, one commit) against the bare indexed SELECT, two INSERTs and one UPDATE per
// boleto under one COMMIT; and generating a 5,000-title remittance from the screen's service
// against the same statements and file write done plainly (TRemessaBare). One run prints both; the
// bare sides are prepared once and bound per boleto, with no data layer between them and the
// driver. Exits non-zero when the import is above 5x its bare statements.
// Run: build/bench/bench_cobranca
#include "BaseBench.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

constexpr int kReceber = 100000;
constexpr int kBoletos = 5000;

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
    const QStringList linhas =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList saida{linhas[0]};
    for (int i = 1; i <= kBoletos; ++i) {
        QString d = linhas[1];
        d = campo(d, 64, QStringLiteral("7654321%1").arg(i, 10, 10, QLatin1Char('0')));
        d = campo(d, 117, QStringLiteral("%1").arg(i, -10, 10, QLatin1Char(' ')));
        d = campo(d, 395, QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        saida << d;
    }
    saida << campo(linhas.last(), 395, QStringLiteral("%1").arg(kBoletos + 2, 6, 10, QLatin1Char('0')));
    return (saida.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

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
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 30, 'BOLETOS')");
        q.exec(
            "INSERT INTO EMPRESA (CODIGO, RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, "
            "ID_PLANO_BOLETO, ID_CAIXA_GERAL) VALUES (1, 'COMERCIO DE PECAS RIBEIRA LTDA', '11222333000181', "
            "'RUA A', '10', 'CENTRO', 'SAO PAULO', 'SP', '01001000', 30, 7)");
        q.prepare(
            "INSERT INTO CBR_CONFIG (ID_EMPRESA, TIPOCOBRANCA, CNAB, CODBANCO, DIRRECEBE, DIRENVIA, AGENCIA, "
            "AGENCIAD, CONTA, CONTADIG, CODCEDENTE, CONVENIO, CARTEIRA, MODALIDADE, ESPECIEDOC) VALUES (1, "
            "'cobBancoDoBrasil', 'CNAB 400', 1, :R, :E, 1234, '5', '67890', '1', '7654321', '7654321', '17', "
            "'019', 'DM')");
        q.bindValue(":R", QDir(pasta.path()).filePath("Retorno"));
        q.bindValue(":E", QDir(pasta.path()).filePath("Remessa"));
        q.exec();
        q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, UF, MUNICIPIO) "
               "VALUES "
               "(1, 'JOSE DA SILVA', '52998224725', 'ISENTO', 'RUA B', '1', 'CENTRO', '01310100', 'SP', 'SAO "
               "PAULO')");
        q.exec(
            "INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES (1, 1, 'X')");
        QSqlQuery r(conn.Database());
        r.prepare(
            "INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, DATA, DTVENCIMENTO, VALOR, VL_RESTANTE, "
            "TIPO, SITUACAO, NBOLETO, REMESSA) VALUES (:C, 1, 1, '2025-03-10', '2025-04-15', 150, 150, 'B', "
            "'A', :C, 'N')");
        QSqlQuery s(conn.Database());
        s.prepare(
            "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, NBOLETO, VALOR, "
            "CLI_RAZAOSOCIAL) VALUES (1, 1, :C, :C, 150, 'JOSE DA SILVA')");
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
    explicit TRemessaBare(Fixture& f) : f_(f) {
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
            q->setForwardOnly(true);
            if (!q->prepare(QString::fromLatin1(t))) falha(*q);
            colunas_.push_back(q->record().count()); // the driver asks the catalogue for it: once
            q_.push_back(std::move(q));
        }
    }
    // The remittance `id` of the titles marked `uuid`, its file at `caminho` holding `bytes`.
    void operator()(qint64 id, const QString& uuid, const QString& caminho, const QByteArray& bytes) {
        if (le(0, {1, id}) != 1) std::exit(3);
        data::TTransactionGuard g(f_.conn);
        executa(1, {1, id});
        executa(2, {1, id, uuid});
        le(3, {id});
        if (le(4, {1}) != 1 || le(5, {1, id}) != kBoletos) std::exit(3);
        const QDateTime agora = QDateTime::currentDateTime();
        executa(6, {agora, caminho, QString::fromLatin1(bytes), 1, id});
        executa(7, {agora.date(), caminho, uuid});
        const QByteArray destino = caminho.toLocal8Bit(), temporario = destino + ".tmp";
        const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size() ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporario.constData(), destino.constData()) != 0)
            std::exit(3);
        g.Commit();
    }

private:
    [[noreturn]] static void falha(const QSqlQuery& q) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
        std::exit(3);
    }
    QSqlQuery& executa(int i, const QVariantList& valores) {
        QSqlQuery& q = *q_[static_cast<size_t>(i)];
        for (qsizetype k = 0; k < valores.size(); ++k)
            q.bindValue(static_cast<int>(k), valores[k]);
        if (!q.exec()) falha(q);
        return q;
    }
    // A read, every value of every row fetched; the rows read.
    int le(int i, const QVariantList& valores) {
        QSqlQuery& q = executa(i, valores);
        int n = 0;
        for (; q.next(); ++n)
            for (int c = 0; c < colunas_[static_cast<size_t>(i)]; ++c)
                q.value(c);
        return n;
    }
    Fixture& f_;
    std::vector<std::unique_ptr<QSqlQuery>> q_;
    std::vector<int> colunas_;
};

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Three remittances of 5,000 titles from the screen's service, alternating with three of the bare
// side, each over receivables of its own (60,001 to 90,000); the medians are printed, and the
// server's count of the first of each.
void Remessas(Fixture& f) {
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
    QByteArray bytes;
    TTrabalhoBench trabalhoPrograma, trabalhoBare;
    QElapsedTimer t;
    for (int k = 0; k < 3; ++k) {
        const qint64 idPrograma = 10 + 2 * k, idBare = 11 + 2 * k;
        prepara(idPrograma, QStringLiteral("REM%1").arg(idPrograma), 60001 + 10000 * k);
        prepara(idBare, QStringLiteral("REM%1").arg(idBare), 65001 + 10000 * k);
        TTrabalhoBench antes = TrabalhoBench(f.conn.Database());
        t.start();
        const QString caminho = TServicoRemessa(f.sessao, f.dtm).GerarRemessa(idPrograma);
        programa.push_back(ms(t));
        if (k == 0) trabalhoPrograma = TrabalhoBench(f.conn.Database()) - antes;
        if (bytes.isEmpty()) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly)) std::exit(3);
            bytes = arquivo.readAll();
        }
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
    std::printf("Remessa de %d títulos (%lld bytes), medianas de 3: %.1f ms; cru %.1f ms; razão %.2f%s\n",
                kBoletos, static_cast<long long>(bytes.size()), a, b, a / b,
                trabalhoPrograma.MesmasGravacoes(trabalhoBare) ? "" : " (os lados gravaram diferente)");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer preparo;
    preparo.start();
    Fixture f;
    std::printf("Base preparada em %.1f s\n", preparo.nsecsElapsed() / 1e9);
    std::fflush(stdout);
    const QByteArray retorno = arquivoRetorno();

    // bare: boletos 50,001 to 55,000
    QElapsedTimer t;
    t.start();
    {
        data::TTransactionGuard g(f.conn);
        QSqlQuery sel(f.conn.Database()), rec(f.conn.Database()), cx(f.conn.Database()),
            up(f.conn.Database());
        sel.prepare(
            "SELECT RT.CLI_RAZAOSOCIAL, RT.VALOR, C.CODIGO, C.SITUACAO FROM CBR_REMESSA_TITULOS RT JOIN "
            "CRECEBER C ON C.CODIGO = RT.ID_CBR_TITULOS WHERE RT.ID_EMPRESA = 1 AND RT.NBOLETO = :N");
        rec.prepare("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, DATA, VALOR_RECEBIDO) VALUES (:C, :R, "
                    "CURRENT_DATE, 100)");
        cx.prepare(
            "INSERT INTO CAIXA (CODIGO, EMPRESA, EMISSAO, ENTRADA, FKRECEBER) VALUES (:C, 1, CURRENT_DATE, "
            "100, :R)");
        up.prepare("UPDATE CRECEBER SET SITUACAO = 'T', VL_RESTANTE = 0, VRECEBIDO = 100 WHERE CODIGO = :C");
        for (int i = 1; i <= kBoletos; ++i) {
            const int n = 50000 + i;
            sel.bindValue(":N", n);
            sel.exec();
            sel.next();
            rec.bindValue(":C", 900000 + i);
            rec.bindValue(":R", n);
            rec.exec();
            cx.bindValue(":C", 900000 + i);
            cx.bindValue(":R", 900000 + i);
            cx.exec();
            up.bindValue(":C", n);
            up.exec();
        }
        g.Commit();
    }
    const double bareImport = ms(t);
    std::printf("cru do retorno: %.1f ms\n", bareImport);
    std::fflush(stdout);
    data::WithTransaction(f.conn, [&] {
        data::ExecStatement(f.conn, "DELETE FROM CRRECEBIMENTO WHERE CODIGO > 900000");
        data::ExecStatement(f.conn, "DELETE FROM CAIXA WHERE CODIGO > 900000");
    });

    QFile arq(QDir(f.pasta.path()).filePath("Retorno/BENCH.RET"));
    arq.open(QIODevice::WriteOnly);
    arq.write(retorno);
    arq.close();
    t.restart();
    const TResultadoImportacao r =
        TServicoRetorno(f.sessao, f.dtm).Importar([](const QString&) { return true; });
    const double importa = ms(t);
    const int liquidados =
        data::ExecScalar(f.conn, "SELECT COUNT(*) FROM CRECEBER WHERE SITUACAO = 'T' AND CODIGO <= 5000")
            .toInt();
    std::printf(
        "Retorno de %d liquidações sobre %d títulos (%d arquivo, %d baixados): %.1f ms; cru %.1f ms; razão "
        "%.2f\n",
        kBoletos, kReceber, r.Arquivos, liquidados, importa, bareImport, importa / bareImport);

    Remessas(f);
    // The import's target: 5x its bare statements.
    return importa / bareImport <= 5 ? 0 : 1;
}
