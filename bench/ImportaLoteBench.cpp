// The batch purchase import of 1,000 supplier NF-e files of 20 items each against its bare
// limit in the same run, each on a fresh copy of the database after every file was read and
// parsed once: the NF-e reader's parse of the same files, the stored-key check and the bound
// INSERTs of the purchase and its items, prepared once, one transaction per block of files as
// the import commits. The import should stay within 4×.
// Run: build/bench/bench_importa_lote
#include "BaseBench.h"
#include "core/Sessao.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Query.h"
#include "purchases/ImportaLote.h"
#include "purchases/servicos/NotaFornecedor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

using namespace qelt;

namespace {

const int kArquivos = qEnvironmentVariableIntValue("QELT_ARQUIVOS") > 0
                          ? qEnvironmentVariableIntValue("QELT_ARQUIVOS")
                          : 1000;
constexpr int kItens = 20;

QStringList GravaArquivos(const QString& pasta) {
    QStringList nomes;
    for (int n = 1; n <= kArquivos; ++n) {
        test::TNotaTeste nota;
        nota.nNF = QString::number(n);
        nota.chave = QString("1526121122233300018155001%1100000555").arg(n, 9, 10, QChar('0')) + "0";
        nota.itens.clear();
        for (int i = 1; i <= kItens; ++i) {
            test::TItemNotaTeste item;
            item.cProd = QString("P%1").arg(i);
            item.xProd = QString("PRODUTO DE TESTE %1").arg(i);
            item.cEAN = QString("789%1").arg(i, 10, 10, QChar('0'));
            item.qCom = i;
            item.vUnCom = 1.5 * i;
            nota.itens.push_back(item);
        }
        const QString nome = nota.chave + "-nfe.xml";
        QFile f(pasta + "/" + nome);
        f.open(QIODevice::WriteOnly);
        f.write(nota.Xml().toUtf8());
        nomes << nome;
    }
    return nomes;
}

// The least work for the same purchases: parse, the stored-key check, then one bound INSERT of
// the header and of each item, the statements prepared once for the run, one COMMIT per block
// of files as the import commits.
double Bare(data::TConnection& conn, const QString& pasta, const QStringList& nomes) {
    QElapsedTimer t;
    t.start();
    fiscal::nfe::TVizeNFe nfe;
    data::TComandoPreparado existe(conn, "SELECT COUNT(*) FROM COMPRA WHERE CHAVE = :K"),
        cab(conn,
            "INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, STATUS, DTENTRADA, DTEMISSAO, NR_NOTA, CHAVE, "
            "SUBTOTAL, TOTAL, XML, LEUXML) VALUES (:ID, 1, 1, 'F', :D, :D2, :N, :K, :S, :T, :X, 'S')"),
        item(conn,
             "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, EMPRESA, ITEM, FK_PRODUTO, QTD, VL_UNITARIO, VL_ITEM, "
             "TOTAL, VL_OPERACAO, CST_ICM, CFOP) VALUES (:ID, :C, 1, :I, :P, :Q, :U, :V, :V, :V, '000', "
             "'1102')");
    int id = 10000000, idItem = 10000000;
    for (int inicio = 0; inicio < nomes.size(); inicio += purchases::TImportaLote::kBloco) {
        data::TTransactionGuard g(conn);
        const int fim = std::min<int>(inicio + purchases::TImportaLote::kBloco, nomes.size());
        for (int a = inicio; a < fim; ++a) {
            QFile f(pasta + "/" + nomes[a]);
            f.open(QIODevice::ReadOnly);
            const QString xml = QString::fromUtf8(f.readAll());
            nfe.NotasFiscais().Clear();
            nfe.NotasFiscais().LoadFromString(xml);
            const auto& n = nfe.NotasFiscais()[0].NFe();
            QSqlQuery& e = existe.Executa({{"K", n.procNFe.chNFe.left(44)}});
            e.next();
            e.finish();
            cab.Executa({{"ID", ++id},
                         {"D", n.Ide.dEmi.date()},
                         {"D2", n.Ide.dEmi.date()},
                         {"N", QString::number(n.Ide.nNF)},
                         {"K", n.procNFe.chNFe.left(44)},
                         {"S", n.Total.ICMSTot.vProd},
                         {"T", n.Total.ICMSTot.vNF},
                         {"X", xml}});
            for (int i = 0; i < n.Det.Count(); ++i) {
                const auto& p = n.Det[i].Prod;
                item.Executa({{"ID", ++idItem},
                              {"C", id},
                              {"I", p.nItem},
                              {"P", i + 1},
                              {"Q", p.qCom},
                              {"U", p.vUnCom},
                              {"V", p.vProd}});
            }
        }
        g.Commit();
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main() {
    // each side on a fresh copy of the prepared database, with the same company
    TBaseBench base("bench_importa_lote"), limpa("bench_importa_lote_bare");
    for (TBaseBench* b : {&base, &limpa}) {
        QSqlQuery q(b->conn.Database());
        q.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF) VALUES (1, 'LOJA', 'PA')");
        b->conn.Commit();
    }
    QTemporaryDir pasta;
    const QStringList nomes = GravaArquivos(pasta.path());
    core::TSessao sessao(&base.conn);
    sessao.Empresa = 1;
    {
        // neither side runs first on cold files or a cold reader: every file read and parsed once
        fiscal::nfe::TVizeNFe nfe;
        for (const QString& nome : nomes) {
            QFile f(pasta.path() + "/" + nome);
            f.open(QIODevice::ReadOnly);
            nfe.NotasFiscais().Clear();
            nfe.NotasFiscais().LoadFromString(QString::fromUtf8(f.readAll()));
        }
    }

    const TTrabalhoBench antes = TrabalhoBench(base.conn.Database());
    QElapsedTimer t;
    t.start();
    purchases::TImportaCompraLote lote(sessao);
    const QStringList erros = lote.Processa(pasta.path(), nomes);
    const double importacao = t.nsecsElapsed() / 1e6;
    if (!erros.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(erros.first()));
    std::printf("import of %d files of %d items: %.0f ms (%d imported, %d errors)\n", kArquivos, kItens,
                importacao, lote.Importados(), int(erros.size()));

    const TTrabalhoBench programa = TrabalhoBench(base.conn.Database()) - antes;
    const TTrabalhoBench antesBare = TrabalhoBench(limpa.conn.Database());
    const double bare = Bare(limpa.conn, pasta.path(), nomes);
    std::printf("bare parse and INSERTs of the same rows: %.0f ms\n", bare);
    // what each side read and wrote, by the server's count: the program also finds or registers
    // the supplier and each product, and recomputes the statistics at the end
    programa.Imprime("program");
    programa.ImprimeLeituras("program");
    const TTrabalhoBench trabalhoBare = TrabalhoBench(limpa.conn.Database()) - antesBare;
    trabalhoBare.Imprime("bare   ");
    trabalhoBare.ImprimeLeituras("bare   ");
    const int compras = data::ExecScalar(base.conn, "SELECT COUNT(*) FROM COMPRA").toInt(),
              comprasBare = data::ExecScalar(limpa.conn, "SELECT COUNT(*) FROM COMPRA").toInt();
    const bool ok =
        erros.isEmpty() && lote.Importados() == kArquivos && compras == comprasBare && importacao <= 4 * bare;
    std::printf("ratio: %.2f (limit 4.00) %s\n", importacao / bare, ok ? "ok" : "OVER");
    return ok ? 0 : 1;
}
