// Benchmark, not a test: over 100,000 boleto receivables of one company, importing a
// Banco do Brasil return file of 5,000 liquidations (match, receipt, cash row, title,
// item, one commit) against the bare indexed SELECT, two INSERTs and one UPDATE per
// boleto under one COMMIT; and generating a 5,000-title remittance against the bare
// SELECT and INSERT per title plus writing a file of the same size. One run prints both; the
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
#include <cstdio>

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
    Fixture() : TBaseBench("bench_cobranca") {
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
        dtm.Sessao = sessao;
        dtm.PastaPrograma = pasta.path();
    }
};

double ms(QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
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

    // the remittance: receivables 60,001 to 65,000
    data::WithTransaction(f.conn, [&] {
        data::ExecStatement(
            f.conn,
            "INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, DATA, IDBANCO, "
            "CARTEIRA, INSTRUCAO1) VALUES (1, 2, 'REM2', CURRENT_TIMESTAMP, 1, '17', '01')");
        data::ExecStatement(f.conn,
                            "UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = 'REM2' WHERE CODIGO BETWEEN 60001 AND "
                            "65000");
        data::ExecStatement(f.conn,
                            "UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = 'BARE' WHERE CODIGO BETWEEN 70001 AND "
                            "75000");
    });
    t.restart();
    const QString caminho = TServicoRemessa(f.sessao, f.dtm).GerarRemessa(2);
    const double remessa = ms(t);
    const qint64 tamanho = QFileInfo(caminho).size();

    t.restart();
    {
        data::TTransactionGuard g(f.conn);
        QSqlQuery sel(f.conn.Database()), ins(f.conn.Database());
        sel.prepare(
            "SELECT C.CODIGO, C.NBOLETO, C.VALOR, C.DTVENCIMENTO, P.RAZAO, P.CNPJ FROM CRECEBER C LEFT JOIN "
            "PESSOA P ON P.CODIGO = C.FKCLIENTE WHERE C.ID_CBR_REMESSA_UUID = 'BARE'");
        ins.prepare(
            "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, NBOLETO, VALOR, "
            "CLI_RAZAOSOCIAL, CLI_CNPJCPF) VALUES (1, 3, :C, :N, :V, :R, :D)");
        data::ExecStatement(
            f.conn, "INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID) VALUES "
                    "(1, 3, 'BARE')");
        sel.exec();
        while (sel.next()) {
            ins.bindValue(":C", sel.value(0));
            ins.bindValue(":N", sel.value(1));
            ins.bindValue(":V", sel.value(2));
            ins.bindValue(":R", sel.value(4));
            ins.bindValue(":D", sel.value(5));
            ins.exec();
        }
        QFile bruto(QDir(f.pasta.path()).filePath("bruto.rem"));
        bruto.open(QIODevice::WriteOnly);
        bruto.write(QByteArray(tamanho, 'X'));
        bruto.close();
        g.Commit();
    }
    const double bareRemessa = ms(t);
    std::printf("Remessa de %d títulos (%lld bytes): %.1f ms; cru %.1f ms; razão %.2f\n", kBoletos, tamanho,
                remessa, bareRemessa, remessa / bareRemessa);
    // The import's target: 5x its bare statements.
    return importa / bareImport <= 5 ? 0 : 1;
}
