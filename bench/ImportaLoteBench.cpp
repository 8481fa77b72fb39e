// The batch purchase import of 1,000 supplier NF-e files of 20 items each against its bare
// limit in the same run: the NF-e reader's parse of the same files plus the bound INSERTs of
// the purchase and its items, one transaction per file. The import should stay within 4×.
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

} // namespace

int main() {
    TBaseBench base("bench_importa_lote");
    {
        QSqlQuery q(base.conn.Database());
        q.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF) VALUES (1, 'LOJA', 'PA')");
        base.conn.Commit();
    }
    QTemporaryDir pasta;
    const QStringList nomes = GravaArquivos(pasta.path());
    core::TSessao sessao(&base.conn);
    sessao.Empresa = 1;

    // least work for the same rows, first and on a database of its own so that neither side
    // runs on the other's rows: parse, then one bound INSERT per row, one transaction per file
    TBaseBench limpa("bench_importa_lote_bare");
    QElapsedTimer t;
    t.start();
    fiscal::nfe::TVizeNFe nfe;
    const QString sqlCab =
        "INSERT INTO COMPRA (ID, EMPRESA, FORNECEDOR, STATUS, DTENTRADA, DTEMISSAO, NR_NOTA, CHAVE, "
        "SUBTOTAL, TOTAL, XML) VALUES (:ID, 1, 1, 'F', :D, :D2, :N, :K, :S, :T, :X)";
    const QString sqlItem =
        "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, EMPRESA, ITEM, FK_PRODUTO, QTD, VL_UNITARIO, "
        "VL_ITEM, CST_ICM, CFOP) VALUES (:ID, :C, 1, :I, :P, :Q, :U, :V, '000', '1102')";
    int id = 10000000, idItem = 10000000;
    for (const QString& nome : nomes) {
        QFile f(pasta.path() + "/" + nome);
        f.open(QIODevice::ReadOnly);
        const QString xml = QString::fromUtf8(f.readAll());
        nfe.NotasFiscais().Clear();
        nfe.NotasFiscais().LoadFromString(xml);
        const auto& n = nfe.NotasFiscais()[0].NFe();
        data::TTransactionGuard g(limpa.conn);
        data::TComandoPreparado cab(limpa.conn, sqlCab), item(limpa.conn, sqlItem);
        cab.Executa({{"ID", ++id},
                     {"D", n.Ide.dEmi.date()},
                     {"D2", n.Ide.dEmi.date()},
                     {"N", QString::number(n.Ide.nNF)},
                     {"K", "B" + n.procNFe.chNFe.left(43)},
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
        g.Commit();
    }
    const double bare = t.nsecsElapsed() / 1e6;
    t.restart();
    purchases::TImportaCompraLote lote(sessao);
    const QStringList erros = lote.Processa(pasta.path(), nomes);
    const double importacao = t.nsecsElapsed() / 1e6;
    if (!erros.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(erros.first()));
    std::printf("import of %d files of %d items: %.0f ms (%d imported, %d errors)\n", kArquivos, kItens,
                importacao, lote.Importados(), int(erros.size()));

    std::printf("bare parse and INSERTs of the same rows: %.0f ms\n", bare);
    const bool ok = erros.isEmpty() && lote.Importados() == kArquivos && importacao <= 4 * bare;
    std::printf("ratio: %.2f (limit 4.00) %s\n", importacao / bare, ok ? "ok" : "OVER");
    return ok ? 0 : 1;
}
