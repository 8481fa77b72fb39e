// A month of 20,000 NFC-e (60,000 items) and 1,000 purchases staged and written as the
// EFD Contribuições file, against the bare work of the same run: the source SELECTs plus
// one INSERT per staged row under one COMMIT. The limit is five times the bare side.
// Run: build/bench/bench_sped (BENCH_SPED_COPIA=<path> keeps a copy of the file)
#include "BaseBench.h"
#include "platform/data/Query.h"
#include "reports/ServicoSped.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

using namespace qelt;

namespace {

constexpr int kNFCe = 20000, kItensPorNFCe = 3, kCompras = 1000, kItensPorCompra = 2, kProdutos = 500;
const QDate kInicio(2025, 3, 1), kFim(2025, 3, 31);

// A statement the fixture cannot prepare ends the run at once.
void Prepara(QSqlQuery& q, const char* sql) {
    if (!q.prepare(QString::fromLatin1(sql))) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        std::exit(2);
    }
}

struct Fixture : TBaseBench {
    Fixture() : TBaseBench("bench_sped") {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec(
            "INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, UF, ID_CIDADE) VALUES (1, 'LOJA', 'LOJA', "
            "'11222333000181', 'SP', 3550308)");
        q.exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        q.exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, CODMUN) VALUES (1, 1, 'FORNECEDOR', "
               "'00000000000191', 3550308)");
        Prepara(q, "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM) VALUES (?, 1, ?, "
                   "'UN', '00', "
                   "'22021000')");
        for (int p = 1; p <= kProdutos; ++p) {
            q.addBindValue(p);
            q.addBindValue(QString("PRODUTO %1").arg(p));
            q.exec();
        }
        Prepara(q, "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, MODELO, "
                   "SERIE, STATUS, "
                   "SUBTOTAL, TOTAL, BASE_ICM, TOTAL_ICM) VALUES (?, 1, ?, ?, 1, ?, '55', '1', 'F', 20, 20, "
                   "20, 3.6)");
        for (int c = 1; c <= kCompras; ++c) {
            const QDate d = kInicio.addDays(c % 31);
            for (const QVariant& v : {QVariant(c), QVariant(d), QVariant(d), QVariant(QString::number(c))})
                q.addBindValue(v);
            q.exec();
        }
        Prepara(q,
                "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, CFOP, CST_ICM, CST_PIS, "
                "CST_COF, QTD, "
                "VL_ITEM, BASE_ICMS, ALIQ_ICMS, VL_ICMS) VALUES (?, ?, ?, ?, '1102', '000', '01', '01', 1, "
                "10, 10, 18, "
                "1.8)");
        for (int i = 0; i < kCompras * kItensPorCompra; ++i) {
            for (const QVariant& v : {QVariant(i + 1), QVariant(1 + i / kItensPorCompra),
                                      QVariant(1 + i % kItensPorCompra), QVariant(1 + i % kProdutos)})
                q.addBindValue(v);
            q.exec();
        }
        Prepara(
            q, "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, DATA_EMISSAO, SITUACAO, FKEMPRESA, SUBTOTAL, "
               "DESCONTO, TOTAL, BASEICMS, TOTALICMS) VALUES (?, ?, '1', ?, 'T', 1, 9, 0, 9, 9, 1.62)");
        for (int n = 1; n <= kNFCe; ++n) {
            for (const QVariant& v : {QVariant(n), QVariant(n), QVariant(kInicio.addDays(n % 31))})
                q.addBindValue(v);
            q.exec();
        }
        Prepara(
            q, "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM, VDESCONTO, "
               "CFOP, CST, "
               "UNIDADE, BASE_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS) VALUES (?, ?, ?, ?, 1, 3, 0, "
               "'5102', "
               "'000', 'UN', 3, 18, 0.54, '01', '01')");
        for (int i = 0; i < kNFCe * kItensPorNFCe; ++i) {
            for (const QVariant& v : {QVariant(i + 1), QVariant(1 + i / kItensPorNFCe),
                                      QVariant(1 + i % kItensPorNFCe), QVariant(1 + i % kProdutos)})
                q.addBindValue(v);
            q.exec();
        }
        t.Commit();
    }
};

// The sources read once and one row inserted per staged document and item.
void Bare(Fixture& f) {
    data::TTransactionGuard t(f.conn);
    QSqlQuery ins(f.conn.Database());
    int codigo = 1000000;
    auto copia = [&](const char* sql, const char* insert) {
        QSqlQuery s(f.conn.Database());
        s.setForwardOnly(true);
        s.prepare(sql);
        s.addBindValue(kInicio);
        s.addBindValue(kFim);
        s.exec();
        ins.prepare(insert);
        while (s.next()) {
            ins.addBindValue(++codigo);
            ins.addBindValue(s.value(0));
            ins.exec();
        }
    };
    copia("SELECT NR_NOTA FROM COMPRA WHERE EMPRESA = 1 AND DTENTRADA BETWEEN ? AND ?",
          "INSERT INTO SPED_C100 (CODIGO, FK_SPED, NUM_DOC) VALUES (?, -1, ?)");
    copia(
        "SELECT I.FK_PRODUTO FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE C.EMPRESA = 1 AND "
        "C.DTENTRADA BETWEEN ? AND ?",
        "INSERT INTO SPED_C170 (CODIGO, FK_C100, FK_PRODUTO) VALUES (?, -1, ?)");
    copia("SELECT NUMERO FROM NFCE_MASTER WHERE FKEMPRESA = 1 AND DATA_EMISSAO BETWEEN ? AND ?",
          "INSERT INTO SPED_C100 (CODIGO, FK_SPED, NUM_DOC) VALUES (?, -1, ?)");
    copia("SELECT D.ID_PRODUTO FROM NFCE_DETALHE D JOIN NFCE_MASTER N ON N.CODIGO = D.FKVENDA WHERE "
          "N.FKEMPRESA = 1 "
          "AND N.DATA_EMISSAO BETWEEN ? AND ?",
          "INSERT INTO SPED_C170 (CODIGO, FK_C100, FK_PRODUTO) VALUES (?, -1, ?)");
    copia("SELECT DISTINCT I.FK_PRODUTO FROM COMPRA_ITENS I JOIN COMPRA C ON C.ID = I.FK_COMPRA WHERE "
          "C.EMPRESA = 1 "
          "AND C.DTENTRADA BETWEEN ? AND ?",
          "INSERT INTO SPED_PRODUTOS (CODIGO, FK_SPED, FK_PRODUTO) VALUES (?, -1, ?)");
    t.Commit();
}

} // namespace

int main() {
    Fixture f;
    QElapsedTimer relogio;
    relogio.start();
    Bare(f);
    const double bare = relogio.nsecsElapsed() / 1e6;
    data::ExecStatement(f.conn, "DELETE FROM SPED_C170 WHERE FK_C100 = -1");
    data::ExecStatement(f.conn, "DELETE FROM SPED_C100 WHERE FK_SPED = -1");
    data::ExecStatement(f.conn, "DELETE FROM SPED_PRODUTOS WHERE FK_SPED = -1");
    // the bare rows' garbage collected here, untimed, not by the first reads of the timed run
    for (const char* t : {"SPED_C170", "SPED_C100", "SPED_PRODUTOS"})
        data::ExecScalar(f.conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));

    core::TSessao sessao(&f.conn);
    sessao.Empresa = 1;
    reports::TPedidoSped pedido;
    pedido.Tipo = reports::TTipoSped::Contribuicoes;
    pedido.Inicio = kInicio;
    pedido.Fim = kFim;
    pedido.PastaPrograma = f.dir.path();
    relogio.restart();
    const auto r = reports::TServicoSped(sessao).Gera(pedido, {});
    const double run = relogio.nsecsElapsed() / 1e6;
    const int linhas = data::ExecScalar(f.conn, "SELECT COUNT(*) FROM SPED_C170").toInt();
    // BENCH_SPED_COPIA=<path> keeps the file written, to compare it across builds
    if (const QString copia = qEnvironmentVariable("BENCH_SPED_COPIA"); !copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(r.Arquivo, copia);
    }
    std::printf("bare (SELECTs + one INSERT per row, one COMMIT): %.0f ms\n", bare);
    std::printf("staging and writing the file (%d items staged, %s): %.0f ms\n", linhas,
                r.Gerado ? "written" : "not written", run);
    std::printf("ratio %.2f (limit 5.00)\n", run / bare);
    return run / bare <= 5 ? 0 : 1;
}
