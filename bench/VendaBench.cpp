// Item entry and the product search of the sale engine on 100,000 products, each beside its
// bare limit in the same run: adding an item by bar code against the bare indexed SELECT by
// bar code + INSERT of the item row + relative stock UPDATE + COMMIT; the description
// search's first 150 rows against the bare indexed SELECT of 150 rows.
// Run: build/bench/bench_venda
#include "BaseBench.h"
#include "core/Sessao.h"
#include "pos/ServicoVenda.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

using namespace qelt;

namespace {

struct BaseVenda : TBaseBench {
    int venda = 0;
    BaseVenda() : TBaseBench("bench_venda") {
        QSqlQuery g(conn.Database());
        g.exec("CREATE SEQUENCE GEN_VENDAS_DETALHE_ID"); // the program's upgrade creates it at start
        data::TTransactionGuard t(conn);
        QSqlQuery e(conn.Database());
        e.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, CHECA_ESTOQUE_FISCAL) VALUES (1, 'LOJA', 'S')");
        e.exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, VENDEDOR_PADRAO) VALUES (1, 1, 1)");
        e.exec("INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA) VALUES ('CAIXA01', 'S')");
        QSqlQuery q(conn.Database());
        q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, PR_VENDA, "
                  "QTD_ATUAL, ATIVO, SERVICO, GRADE, COMPOSICAO) VALUES (:C, 1, :D, :B, :R, 'UN', :PV, "
                  "1000000, 'S', "
                  "'N', 'N', 'N')");
        static const char* words[] = {"ARROZ", "FEIJAO", "CAFE", "ACUCAR", "OLEO", "LEITE", "SABAO", "AGUA"};
        for (int i = 1; i <= 100000; ++i) {
            q.bindValue(":C", i);
            q.bindValue(":D", QString("%1 TIPO %2").arg(words[i % 8]).arg(i, 6, 10, QChar('0')));
            q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
            q.bindValue(":R", QString("R%1").arg(i));
            q.bindValue(":PV", 1 + i * 0.01);
            q.exec();
        }
        t.Commit();
        QSqlQuery s(conn.Database());
        s.exec("SET STATISTICS INDEX IX_PRODUTO_DESCRICAO");
        s.exec("SET STATISTICS INDEX IX_PRODUTO_CODBARRA");
        pos::TServicoVenda servico(Sessao());
        venda = servico.InsereVenda({});
    }
    core::TSessao Sessao() {
        core::TSessao s(&conn);
        s.Empresa = 1;
        s.Usuario = 1;
        s.Terminal = "CAIXA01";
        return s;
    }
};

BaseVenda& Db() {
    static BaseVenda b;
    return b;
}

QString Barras(int i) {
    return QString("789%1").arg(i % 100000 + 1, 10, 10, QChar('0'));
}

void ItemPorCodigoDeBarras(benchmark::State& state) {
    pos::TServicoVenda servico(Db().Sessao());
    int i = 0;
    for (auto _ : state) {
        const auto achados = servico.PesquisaCodigo(Barras(++i * 7919), 1);
        pos::TItemVenda item;
        item.Venda = Db().venda;
        item.Produto = achados.first();
        item.Preco = item.Produto.VirtualPreco;
        benchmark::DoNotOptimize(servico.AdicionaItem(item));
    }
}

// The bare limit: the indexed SELECT by bar code, the item row, the stock, one commit.
void BareItem(benchmark::State& state) {
    int i = 0, chave = 1000000000;
    for (auto _ : state) {
        Db().conn.StartTransaction();
        QSqlQuery s(Db().conn.Database());
        s.setForwardOnly(true);
        s.prepare("SELECT CODIGO, PR_VENDA, UNIDADE FROM PRODUTO WHERE CODBARRA = :B");
        s.bindValue(":B", Barras(++i * 7919));
        s.exec();
        s.next();
        const int produto = s.value(0).toInt();
        const double preco = s.value(1).toDouble();
        QSqlQuery ins(Db().conn.Database());
        ins.prepare(
            "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, TOTAL, "
            "UNIDADE) VALUES (:C, 0, 1, :P, 1, :PR, :V, :T, :U)");
        ins.bindValue(":C", ++chave);
        ins.bindValue(":P", produto);
        ins.bindValue(":PR", preco);
        ins.bindValue(":V", preco);
        ins.bindValue(":T", preco);
        ins.bindValue(":U", s.value(2));
        ins.exec();
        QSqlQuery up(Db().conn.Database());
        up.prepare("UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - :Q WHERE CODIGO = :C");
        up.bindValue(":Q", 1.0);
        up.bindValue(":C", produto);
        up.exec();
        Db().conn.Commit();
    }
}

void PesquisaDescricao(benchmark::State& state) {
    pos::TServicoVenda servico(Db().Sessao());
    for (auto _ : state)
        benchmark::DoNotOptimize(servico.PesquisaDescricao("CAFE", 1).size());
}

void BarePrimeiros150(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(Db().conn.Database());
        q.setForwardOnly(true);
        q.prepare("SELECT FIRST 150 * FROM PRODUTO WHERE DESCRICAO STARTING WITH 'CAFE' ORDER BY DESCRICAO");
        q.exec();
        const int colunas = q.record().count();
        int n = 0;
        while (q.next()) {
            for (int c = 0; c < colunas; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

BENCHMARK(ItemPorCodigoDeBarras)->Unit(benchmark::kMillisecond);
BENCHMARK(BareItem)->Unit(benchmark::kMillisecond);
BENCHMARK(PesquisaDescricao)->Unit(benchmark::kMillisecond);
BENCHMARK(BarePrimeiros150)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 rows are written before any timing starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
