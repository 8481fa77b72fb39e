// Adding a purchase item by bar code through the product box on 100,000 products, into a
// purchase already holding 1, 100 and 300 items, beside its bare side on a purchase of the same
// size, alternated item by item: the product by bar code, the item's key from its generator,
// the next item number, one INSERT of the item and the UPDATE of the same header totals, one
// COMMIT, each statement prepared once. Synchronous writes on both sides. The cost must not grow
// with the purchase (the 300-item add within 1.5x of the 1-item add) and stays within 3x of the
// bare side. Run: build/bench/bench_compra
#include "BaseBench.h"
#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "purchases/BuscaProduto.h"
#include "purchases/ServicoCompra.h"
#include "purchases/Tabelas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt;

namespace {

constexpr int kProdutos = 100000;
constexpr int kAdicoes = 60; // items added at each size (the purchase grows by that much)

QString Barra(int i) {
    return QString("789%1").arg(1 + (i * 7919) % kProdutos, 10, 10, QChar('0'));
}

void Prepara(data::TConnection& conn) {
    data::TTransactionGuard t(conn);
    QSqlQuery q(conn.Database());
    q.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF) VALUES (1, 'LOJA', 'PA')");
    q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, FORN, IE, ENDERECO, NUMERO, BAIRRO) VALUES (9, "
           "'FORNECEDOR', 'SP', 'S', '', 'R', '1', 'B')");
    q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_CUSTO, PR_VENDA, "
              "QTD_ATUAL, ATIVO, SERVICO) VALUES (:C, 1, :D, :B, 'UN', :PC, :PV, 10, 'S', 'N')");
    static const char* words[] = {"ARROZ", "FEIJAO", "CAFE", "ACUCAR", "OLEO", "LEITE", "SABAO", "AGUA"};
    for (int i = 1; i <= kProdutos; ++i) {
        q.bindValue(":C", i);
        q.bindValue(":D", QString("%1 TIPO %2").arg(words[i % 8]).arg(i, 6, 10, QChar('0')));
        q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
        q.bindValue(":PC", i * 0.01);
        q.bindValue(":PV", i * 0.02);
        ExecBench(q);
    }
    t.Commit();
}

// A purchase of the program's own header holding `itens` items of value 1 each, its totals summed.
int CompraCom(purchases::TServicoCompra& servico, data::TConnection& conn, int itens) {
    auto c = servico.NovaCompra();
    c.Set("FORNECEDOR", 9);
    const int id = servico.GravaCompra(c);
    data::TTransactionGuard t(conn);
    QSqlQuery q(conn.Database());
    q.prepare(
        "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, EMPRESA, ITEM, FK_PRODUTO, DESCRICAO, CFOP, CST_ICM, QTD, "
        "VL_UNITARIO, VL_ITEM, TOTAL, VL_OPERACAO) VALUES (GEN_ID(GEN_COMPRA_ITENS_ID, 1), :C, 1, :I, :P, "
        "'ITEM', '1102', '000', 1, 1, 1, 1, 1)");
    for (int i = 1; i <= itens; ++i) {
        q.bindValue(":C", id);
        q.bindValue(":I", i);
        q.bindValue(":P", i);
        ExecBench(q);
    }
    q.prepare("UPDATE COMPRA SET SUBTOTAL = :S, TOTAL = :S WHERE ID = :C");
    q.bindValue(":S", itens);
    q.bindValue(":C", id);
    ExecBench(q);
    t.Commit();
    return id;
}

// The bare side's statements, prepared once for the run.
struct TBare {
    QSqlQuery produto, chave, item, insere, totais;
    explicit TBare(const QSqlDatabase& db) : produto(db), chave(db), item(db), insere(db), totais(db) {
        produto.prepare("SELECT CODIGO, DESCRICAO, PR_CUSTO, PR_VENDA FROM PRODUTO WHERE CODBARRA = :B");
        chave.prepare("SELECT GEN_ID(GEN_COMPRA_ITENS_ID, 1) FROM RDB$DATABASE");
        item.prepare("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM COMPRA_ITENS WHERE FK_COMPRA = :K");
        insere.prepare(
            "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, EMPRESA, ITEM, FK_PRODUTO, DESCRICAO, CFOP, "
            "CST_ICM, QTD, VL_UNITARIO, PR_VENDA, VL_ITEM, TOTAL, VL_OPERACAO) VALUES (:ID, :C, 1, :I, "
            ":P, :D, '1102', '000', 1, :U, :PV, :U, :U, :U)");
        totais.prepare(
            "UPDATE COMPRA SET SUBTOTAL = COALESCE(SUBTOTAL, 0) + :V, TOTAL = COALESCE(SUBTOTAL, 0) "
            "+ :V + COALESCE(TOTAL_IPI, 0) + COALESCE(FRETE, 0) + COALESCE(DESPESAS, 0) + "
            "COALESCE(SEGURO, 0) - COALESCE(DESCONTO, 0) WHERE ID = :C");
    }
    void Adiciona(data::TConnection& conn, int compra, const QString& barra) {
        conn.StartTransaction();
        produto.bindValue(":B", barra);
        ExecBench(produto);
        produto.next();
        ExecBench(chave);
        chave.next();
        item.bindValue(":K", compra);
        ExecBench(item);
        item.next();
        insere.bindValue(":ID", chave.value(0));
        insere.bindValue(":C", compra);
        insere.bindValue(":I", item.value(0));
        insere.bindValue(":P", produto.value(0));
        insere.bindValue(":D", produto.value(1));
        insere.bindValue(":U", produto.value(2));
        insere.bindValue(":PV", produto.value(3));
        ExecBench(insere);
        totais.bindValue(":V", produto.value(2));
        totais.bindValue(":C", compra);
        ExecBench(totais);
        produto.finish();
        chave.finish();
        item.finish();
        conn.Commit();
    }
};

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // the data build writes without waiting for the disk on each page; the adds wait as the
    // shop's database does
    TBaseBench base("bench_compra", true);
    data::TConnection& conn = base.conn;
    Prepara(conn);
    conn.Close();
    QProcess::execute("gfix", {"-write", "sync", base.dir.path() + "/BENCH.FDB"});
    conn.Open();
    core::TSessao s(&conn);
    s.Empresa = 1;
    purchases::TServicoCompra servico(s);
    TBare bare(conn.Database());

    bool dentro = true;
    double primeiro = 0;
    int serie = 0;
    for (const int tamanho : {1, 100, 300}) {
        const purchases::TRegistro compra = servico.Compra(CompraCom(servico, conn, tamanho));
        const int compraBare = CompraCom(servico, conn, tamanho);
        std::vector<double> programa, cru;
        QElapsedTimer t;
        for (int i = 0; i < kAdicoes; ++i) {
            const QString barra = Barra(++serie);
            t.start();
            // what the search dialog runs for the scanned code, then the insert of the chosen product
            const auto busca = purchases::MontaBuscaProduto(conn, barra, true);
            const auto achados = purchases::LeLinhas(conn, busca.Sql, busca.Params);
            servico.AdicionaPelaCaixa(compra, QStringLiteral("1*"), achados.front().I("CODIGO"));
            programa.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            bare.Adiciona(conn, compraBare, Barra(serie));
            cru.push_back(t.nsecsElapsed() / 1e6);
        }
        const double p = Mediana(programa), b = Mediana(cru);
        if (tamanho == 1) primeiro = p;
        const int itens = data::ExecScalar(conn, "SELECT COUNT(*) FROM COMPRA_ITENS WHERE FK_COMPRA = :C",
                                           {{"C", compra.I("ID")}})
                              .toInt();
        // the header the adds kept agrees with its items
        const bool soma =
            data::ExecScalar(
                conn,
                "SELECT COUNT(*) FROM COMPRA C WHERE C.ID = :C AND C.SUBTOTAL = (SELECT SUM(I.VL_ITEM) "
                "FROM COMPRA_ITENS I WHERE I.FK_COMPRA = C.ID) AND C.TOTAL = C.SUBTOTAL",
                {{"C", compra.I("ID")}})
                .toInt() == 1;
        if (!soma) std::printf("the purchase's totals disagree with its items\n");
        std::printf("purchase of %3d items (%d after): add %.3f ms, bare %.3f ms, ratio %.2f (target 3), "
                    "against the 1-item purchase %.2f (target 1.5)\n",
                    tamanho, itens, p, b, p / b, p / primeiro);
        dentro = dentro && p / b <= 3 && p / primeiro <= 1.5 && itens == tamanho + kAdicoes && soma;
    }
    return dentro ? 0 : 1;
}
