// Importing a whole state's IBPTax table (13,000 items, as the larger states publish)
// against the bare bound INSERTs of the same rows in one transaction. The import reads the
// file, writes the placeholder and drops repeated codes; it should stay within 3x.
// Run: build/bench/bench_ibpt
#include "BaseBench.h"
#include "platform/data/Query.h"
#include "registers/fiscais/ServicoIBPT.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace qelt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBaseBench banco("bench-ibpt");
    QTemporaryDir& dir = banco.dir;
    data::TConnection& conn = banco.conn;

    const int itens = 13000;
    QByteArray csv = "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
                     "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";
    for (int i = 0; i < itens; ++i)
        csv += QByteArray::number(10000000 + i * 7) + ";;0;\"Mercadoria " + QByteArray::number(i) +
               "; descri\xe7\xe3o\";13.45;15.45;17.00;0.00;20/11/2026;31/01/2027;A1B2C3;26.2.A;IBPT\r\n";
    const QString arquivo = dir.path() + "/PA.csv";
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(csv);
    f.close();

    auto bare = [&] {
        data::TTransactionGuard t(conn);
        QSqlQuery q(conn.Database());
        q.exec("DELETE FROM IBPT");
        q.prepare(
            "INSERT INTO IBPT (CODIGO, EX, TIPO, DESCRICAO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, "
            "MUNICIPAL, VIGENCIAINICIO, VIGENCIAFIM, CHAVE, VERSAO, FONTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "?, "
            "?, ?, ?, ?)");
        for (int i = 0; i <= itens; ++i) {
            const QVariantList v{QString::number(10000000 + i * 7),
                                 QString(),
                                 "0",
                                 QString("Mercadoria %1; descrição").arg(i),
                                 "13,45",
                                 "15,45",
                                 "17",
                                 "0",
                                 "20/11/2026",
                                 "31/01/2027",
                                 "A1B2C3",
                                 "26.2.A",
                                 "IBPT"};
            for (int k = 0; k < v.size(); ++k)
                q.bindValue(k, v.at(k));
            if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        }
        t.Commit();
    };
    core::TSessao sessao(&conn);
    auto importa = [&] {
        registers::TLeitorIBPT leitor;
        leitor.AbrirTabela(arquivo);
        registers::TServicoIBPT(sessao).Importa(leitor);
    };
    auto mede = [](const std::function<void()>& fn) {
        fn();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 3; ++i)
            fn();
        return t.nsecsElapsed() / 1e6 / 3;
    };
    const double b = mede(bare);
    const double i = mede(importa);
    std::printf("bare INSERTs: %.1f ms\nimport:       %.1f ms (%.2fx)\n", b, i, i / b);
    return i <= 3 * b ? 0 : 1;
}
