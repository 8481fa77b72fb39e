// Item entry and the product search of the sale engine on 100,000 products, each beside its
// bare limit in the same run. The item is the fast till's entry of a read bar code: the search and
// the item's writes in one unit of work. The bare sides are the least work for the same result through the
// client library: for the item, the indexed SELECT by bar code, the INSERT of the item row and
// the relative stock UPDATE, each prepared once for the whole run, then per item one transaction
// and its COMMIT; for the search, the plain indexed prefix SELECT of the columns the sale reads,
// prepared once, its first 150 rows fetched in a read-only transaction of each search. Targets: item 2x (wall
// and CPU), search 3x; the run exits non-zero above them. Run: build/bench/bench_venda
#include "BaseBench.h"
#include "core/Sessao.h"
#include "pos/venda/ServicoVenda.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <ibase.h>
#include <vector>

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

// Wall and process CPU milliseconds per run (the embedded server works in this process).
struct TTempo {
    double Wall = 0, Cpu = 0;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <typename F> TTempo Mede(F&& f, int vezes) {
    f();
    QElapsedTimer w;
    const double c0 = CpuMs();
    w.start();
    for (int i = 0; i < vezes; ++i)
        f();
    return {w.nsecsElapsed() / 1e6 / vezes, (CpuMs() - c0) / vezes};
}

// A statement of the client library, prepared once; parameters and columns coerced to plain
// C types (the server converts them).
class TComandoCliente {
public:
    TComandoCliente(isc_db_handle* db, isc_tr_handle* tr, const char* sql, int entradas, int saidas)
        : db_(db), in_(aloca(entradas)), out_(aloca(saidas)) {
        if (isc_dsql_allocate_statement(st_, db_, &stmt_) ||
            isc_dsql_prepare(st_, tr, &stmt_, 0, sql, SQL_DIALECT_V6, out_) ||
            isc_dsql_describe_bind(st_, &stmt_, SQL_DIALECT_V6, in_))
            falha(sql);
        prepara(in_);
        prepara(out_);
    }
    ~TComandoCliente() {
        isc_dsql_free_statement(st_, &stmt_, DSQL_drop);
        std::free(in_);
        std::free(out_);
    }
    void Inteiro(int i, int v) { std::memcpy(in_->sqlvar[i].sqldata, &v, sizeof v); }
    void Real(int i, double v) { std::memcpy(in_->sqlvar[i].sqldata, &v, sizeof v); }
    void Texto(int i, const char* v, short n) {
        XSQLVAR& x = in_->sqlvar[i];
        x.sqllen = n;
        std::memcpy(x.sqldata, v, static_cast<size_t>(n));
    }
    int InteiroLido(int i) const {
        int v;
        std::memcpy(&v, out_->sqlvar[i].sqldata, sizeof v);
        return v;
    }
    double RealLido(int i) const {
        double v;
        std::memcpy(&v, out_->sqlvar[i].sqldata, sizeof v);
        return v;
    }
    const char* TextoLido(int i, short& n) const {
        n = *reinterpret_cast<const short*>(out_->sqlvar[i].sqldata);
        return out_->sqlvar[i].sqldata + sizeof(short);
    }
    // Runs it; a read fetches its first row (false when there is none).
    bool Executa(isc_tr_handle* tr) {
        if (isc_dsql_execute(st_, tr, &stmt_, SQL_DIALECT_V6, in_)) falha("execute");
        if (out_->sqld == 0) return true;
        const ISC_STATUS r = isc_dsql_fetch(st_, &stmt_, SQL_DIALECT_V6, out_);
        isc_dsql_free_statement(st_, &stmt_, DSQL_close);
        return r == 0;
    }
    // A read's rows, each handed to `f`.
    template <typename F> int Linhas(isc_tr_handle* tr, F&& f) {
        if (isc_dsql_execute(st_, tr, &stmt_, SQL_DIALECT_V6, in_)) falha("execute");
        int n = 0;
        while (isc_dsql_fetch(st_, &stmt_, SQL_DIALECT_V6, out_) == 0) {
            f(*this);
            ++n;
        }
        isc_dsql_free_statement(st_, &stmt_, DSQL_close);
        return n;
    }

private:
    static XSQLDA* aloca(int n) {
        auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(std::max(n, 1))));
        d->version = SQLDA_VERSION1;
        d->sqln = static_cast<short>(std::max(n, 1));
        return d;
    }
    void prepara(XSQLDA* d) {
        for (int i = 0; i < d->sqld; ++i) {
            XSQLVAR& x = d->sqlvar[i];
            const int tipo = x.sqltype & ~1;
            // numbers with a scale or a float as double, other numbers as int, texts as texts
            if (tipo == SQL_TYPE_DATE || tipo == SQL_TYPE_TIME || tipo == SQL_TIMESTAMP) {
                // dates stay dates: the sale reads them as dates
            } else if (tipo == SQL_VARYING || tipo == SQL_TEXT) {
                x.sqltype = static_cast<short>(d == in_ ? SQL_TEXT : SQL_VARYING);
            } else if (x.sqlscale < 0 || tipo == SQL_DOUBLE || tipo == SQL_FLOAT) {
                x.sqltype = SQL_DOUBLE;
                x.sqllen = sizeof(double);
                x.sqlscale = 0;
            } else {
                x.sqltype = SQL_LONG;
                x.sqllen = sizeof(int);
            }
            x.sqltype |= 1;
            buffers_.emplace_back(static_cast<size_t>(x.sqllen) + 2 + 8, '\0');
            x.sqldata = buffers_.back().data();
            indicadores_.push_back(0);
            x.sqlind = &indicadores_.back();
        }
    }
    [[noreturn]] void falha(const char* onde) {
        std::fprintf(stderr, "%s\n", onde);
        isc_print_status(st_);
        std::exit(3);
    }
    ISC_STATUS_ARRAY st_{};
    isc_db_handle* db_;
    isc_stmt_handle stmt_ = 0;
    XSQLDA* in_;
    XSQLDA* out_;
    std::vector<std::vector<char>> buffers_;
    std::deque<short> indicadores_; // stays in place as it grows

public:
    TComandoCliente(const TComandoCliente&) = delete;
    TComandoCliente& operator=(const TComandoCliente&) = delete;
};

isc_db_handle HandleDoBanco(data::TConnection& conn) {
    const QVariant h = conn.Database().driver()->handle();
    return *static_cast<const isc_db_handle*>(h.constData());
}

qint64 preparosItens = 0; // statements prepared by the timed items, after the first

TTempo ItemPorCodigoDeBarras(int vezes) {
    pos::TServicoVenda servico(Db().Sessao());
    int i = 0;
    qint64 antes = -1;
    const TTempo t = Mede(
        [&] {
            pos::TItemVenda item;
            item.Venda = Db().venda;
            if (servico.AdicionaPorCodigo(item, Barras(++i * 7919)).Item == 0) std::exit(3);
            if (antes < 0) antes = Db().Preparos();
        },
        vezes);
    preparosItens = Db().Preparos() - antes;
    return t;
}

TTempo BareItem(int vezes) {
    isc_db_handle db = HandleDoBanco(Db().conn);
    ISC_STATUS_ARRAY st{};
    isc_tr_handle tr = 0;
    isc_start_transaction(st, &tr, 1, &db, 0, nullptr);
    TComandoCliente sel(&db, &tr, "SELECT CODIGO, PR_VENDA, UNIDADE FROM PRODUTO WHERE CODBARRA = ?", 1, 3);
    TComandoCliente ins(
        &db, &tr,
        "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
        "TOTAL, UNIDADE) VALUES (?, 0, 1, ?, 1, ?, ?, ?, ?)",
        6, 0);
    TComandoCliente up(&db, &tr, "UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - ? WHERE CODIGO = ?", 2, 0);
    isc_commit_transaction(st, &tr);
    int i = 0, chave = 1000000000;
    const TTempo t = Mede(
        [&] {
            const QByteArray barras = Barras(++i * 7919).toLatin1();
            isc_start_transaction(st, &tr, 1, &db, 0, nullptr);
            sel.Texto(0, barras.constData(), static_cast<short>(barras.size()));
            if (!sel.Executa(&tr)) std::exit(3);
            const int produto = sel.InteiroLido(0);
            const double preco = sel.RealLido(1);
            short n = 0;
            const char* unidade = sel.TextoLido(2, n);
            ins.Inteiro(0, ++chave);
            ins.Inteiro(1, produto);
            ins.Real(2, preco);
            ins.Real(3, preco);
            ins.Real(4, preco);
            ins.Texto(5, unidade, n);
            ins.Executa(&tr);
            up.Real(0, 1.0);
            up.Inteiro(1, produto);
            up.Executa(&tr);
            if (isc_commit_transaction(st, &tr)) std::exit(3);
        },
        vezes);
    return t;
}

TTempo PesquisaDescricao(int vezes) {
    pos::TServicoVenda servico(Db().Sessao());
    return Mede([&] { servico.PesquisaDescricao("CAFE", 1).size(); }, vezes);
}

// The same rows the sale's search returns here (no reference starts with the word), every column
// it reads fetched.
TTempo BarePrimeiros150(int vezes) {
    isc_db_handle db = HandleDoBanco(Db().conn);
    ISC_STATUS_ARRAY st{};
    isc_tr_handle tr = 0;
    isc_start_transaction(st, &tr, 1, &db, 0, nullptr);
    const QByteArray sql =
        "SELECT FIRST 150 PRO.CODIGO, PRO.DESCRICAO, PRO.CFOP, PRO.CODBARRA, PRO.NCM, "
        "PRO.REFERENCIA, PRO.PR_VENDA, PRO.PRECO_ATACADO, PRO.QTD_ATACADO, PRO.QTD_ATUAL, "
        "PRO.QTD_FISCAL, PRO.UNIDADE, PRO.EFISCAL, PRO.E_MEDIO, PRO.LOCALIZACAO, "
        "PRO.PRODUTO_PESADO, PRO.PRECO_PROMO_VAREJO, PRO.PRECO_PROMO_ATACADO, "
        "PRO.PRECO_VARIAVEL, PRO.DESCONTO, PRO.INICIO_PROMOCAO, PRO.FIM_PROMOCAO, "
        "PRO.SERVICO, PRO.REMEDIO, PRO.GRADE, PRO.SERIAL, PRO.PREFIXO_BALANCA FROM PRODUTO "
        "PRO WHERE PRO.EMPRESA = 1 AND PRO.ATIVO = 'S' AND PRO.DESCRICAO STARTING WITH ? "
        "ORDER BY PRO.DESCRICAO";
    TComandoCliente q(&db, &tr, sql.constData(), 1, 27);
    isc_commit_transaction(st, &tr);
    // each search in a read-only transaction of its own that sees what is committed, as a
    // search at the till sees today's products
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    return Mede(
        [&] {
            isc_start_transaction(st, &tr, 1, &db, static_cast<unsigned short>(sizeof tpb), tpb);
            q.Texto(0, "CAFE", 4);
            const int n = q.Linhas(&tr, [](const TComandoCliente&) {});
            if (n != 150 || isc_commit_transaction(st, &tr)) std::exit(3);
        },
        vezes);
}

bool Confere(const char* nome, double a, double b, double limite) {
    std::printf("%s: %.3f ms against %.3f ms bare, ratio %.2fx (target %.0fx)\n", nome, a, b, a / b, limite);
    return a / b <= limite;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Db(); // the 100,000 rows are written before any timing starts
    const TTempo item = ItemPorCodigoDeBarras(500), bareItem = BareItem(500);
    const TTempo busca = PesquisaDescricao(200), bareBusca = BarePrimeiros150(200);
    bool ok = Confere("item by bar code (wall)", item.Wall, bareItem.Wall, 2);
    ok = Confere("item by bar code (CPU)", item.Cpu, bareItem.Cpu, 2) && ok;
    ok = Confere("description search, first 150 rows", busca.Wall, bareBusca.Wall, 3) && ok;
    std::printf("statements prepared by %d items after the first: %lld\n", 500, preparosItens);
    ok = preparosItens == 0 && ok;
    std::printf("for reference, the search's CPU: %.3f ms against %.3f ms bare (%.2fx)\n", busca.Cpu,
                bareBusca.Cpu, busca.Cpu / bareBusca.Cpu);
    return ok ? 0 : 1;
}
