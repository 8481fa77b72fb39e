// Item entry and the product search of the sale engine on 100,000 products, each beside its
// bare side in the same run. The item is what the till screen does with a read bar code: the
// service's PesquisaCodigo, then AdicionaItem with the product found (the screen's redraw of the
// item list aside). Its bare side runs the same statements plainly through the client library,
// each prepared once for the whole run: the search by bar code, reference or code in a kept
// read-committed transaction, then in one transaction the sale's and product's read, a block of
// 16 item keys from the generator (with its probe) once every 16 items, the item's INSERT giving
// back its number, the sale's totals UPDATE and the relative stock UPDATE, and the COMMIT. The
// sides alternate item by item on the same sale; before the timing, 32 items of each side are
// compared by the server's own count of rows read and written and transactions. The search: the
// plain indexed prefix SELECT of the columns the sale reads, prepared once, its first 150 rows
// fetched in a read-only transaction of each search. Targets: item 2x (wall and CPU), search 3x;
// the run exits non-zero above them or when the sides' writes differ.
// Run: taskset -c 0-3 build/bench/bench_venda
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
    BaseVenda() : TBaseBench("bench_venda", true) {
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
        EscritaSincrona(); // built without waiting on the disk, timed as the shop writes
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
    void Nulo(int i) { *in_->sqlvar[i].sqlind = -1; }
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
    // A statement giving back one row (an INSERT ... RETURNING).
    void ExecutaDevolvendo(isc_tr_handle* tr) {
        if (isc_dsql_execute2(st_, tr, &stmt_, SQL_DIALECT_V6, in_, out_)) falha("execute2");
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

// The till screen's item: the search by the read code, then the item of the product found.
class TItemPrograma {
public:
    void operator()(const QString& barras) {
        const QList<pos::TProdutoVenda> achados = servico_.PesquisaCodigo(barras, 1);
        if (achados.isEmpty()) std::exit(3);
        pos::TItemVenda item;
        item.Venda = Db().venda;
        item.Produto = achados.first();
        item.Quantidade = 1;
        item.Preco = item.Produto.VirtualPreco;
        item.TelaAtual = QStringLiteral("PDV");
        item.FkGrade = -1; // as the screen leaves them for a product without grade or serial
        item.IdSerial = 0;
        if (servico_.AdicionaItem(item) == 0) std::exit(3);
    }

private:
    pos::TServicoVenda servico_{Db().Sessao()};
};

// The same statements, plainly.
class TItemBare {
public:
    ~TItemBare() { isc_commit_transaction(st_, &leitura_); }
    void operator()(const QString& codigo) {
        if (!iniciada_) std::exit(3);
        const QByteArray barras = codigo.toLatin1();
        const short n = static_cast<short>(barras.size());
        busca_.Inteiro(0, 1);
        busca_.Texto(1, barras.constData(), n);
        busca_.Texto(2, barras.constData(), n);
        busca_.Inteiro(3, codigo.left(6).toInt());
        int produto = 0;
        double preco = 0, qtdAtual = 0, medio = 0;
        QByteArray unidade, descricao, codBarra;
        const auto texto = [](const TComandoCliente& c, int i) {
            short t = 0;
            const char* v = c.TextoLido(i, t);
            return QByteArray(v, t);
        };
        if (busca_.Linhas(&leitura_, [&](const TComandoCliente& c) {
                produto = c.InteiroLido(0);
                descricao = texto(c, 1);
                codBarra = texto(c, 3);
                preco = c.RealLido(6);
                qtdAtual = c.RealLido(9);
                unidade = texto(c, 11);
                medio = c.RealLido(13);
            }) != 1)
            std::exit(3);
        const int venda = Db().venda;
        isc_start_transaction(st_, &tr_, 1, &db_, static_cast<unsigned short>(sizeof kTpb), kTpb);
        inicio_.Inteiro(0, venda);
        inicio_.Inteiro(1, produto);
        inicio_.Inteiro(2, venda);
        if (!inicio_.Executa(&tr_)) std::exit(3);
        const double subtotal = inicio_.RealLido(4);
        if (proxima_ > ultima_) {
            chaves_.Inteiro(0, 16);
            if (!chaves_.Executa(&tr_)) std::exit(3);
            ultima_ = chaves_.InteiroLido(0);
            proxima_ = ultima_ - 15;
            sonda_.Inteiro(0, proxima_);
            if (!sonda_.Executa(&tr_) || sonda_.InteiroLido(0) != 0) std::exit(3);
        }
        item_.Inteiro(0, proxima_++);
        item_.Inteiro(1, venda);
        item_.Nulo(2);
        item_.Inteiro(3, produto);
        item_.Inteiro(4, venda);
        item_.Texto(5, codBarra.constData(), static_cast<short>(codBarra.size()));
        item_.Real(6, 1);
        item_.Real(7, medio);
        item_.Real(8, preco);
        item_.Real(9, preco);
        item_.Nulo(10);
        item_.Real(11, preco);
        item_.Texto(12, unidade.constData(), static_cast<short>(unidade.size()));
        item_.Real(13, qtdAtual - 1);
        item_.Nulo(14);
        item_.Texto(15, "", 0);
        item_.Inteiro(16, -1);
        item_.Inteiro(17, 0);
        item_.Texto(18, descricao.constData(), static_cast<short>(descricao.size()));
        item_.ExecutaDevolvendo(&tr_);
        totais_.Real(0, subtotal + preco);
        totais_.Real(1, subtotal + preco);
        totais_.Real(2, 0);
        totais_.Real(3, 0);
        totais_.Inteiro(4, venda);
        totais_.Executa(&tr_);
        estoque_.Real(0, 1);
        estoque_.Inteiro(1, produto);
        estoque_.Executa(&tr_);
        if (isc_commit_transaction(st_, &tr_)) std::exit(3);
    }

private:
    static constexpr char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    static constexpr char kTpbLeitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                           isc_tpb_rec_version};
    isc_db_handle db_ = HandleDoBanco(Db().conn);
    ISC_STATUS_ARRAY st_{};
    isc_tr_handle leitura_ = 0, tr_ = 0;
    // the read transaction the statements are prepared in, begun before them
    bool iniciada_ = isc_start_transaction(st_, &leitura_, 1, &db_,
                                           static_cast<unsigned short>(sizeof kTpbLeitura), kTpbLeitura) == 0;
    int proxima_ = 1, ultima_ = 0;
    TComandoCliente busca_{
        &db_, &leitura_,
        "SELECT FIRST 2147483647 SKIP 0 PRO.CODIGO, PRO.DESCRICAO, PRO.CFOP, PRO.CODBARRA, PRO.NCM, "
        "PRO.REFERENCIA, PRO.PR_VENDA, PRO.PRECO_ATACADO, PRO.QTD_ATACADO, PRO.QTD_ATUAL, PRO.QTD_FISCAL, "
        "PRO.UNIDADE, PRO.EFISCAL, PRO.E_MEDIO, PRO.LOCALIZACAO, PRO.PRODUTO_PESADO, PRO.PRECO_PROMO_VAREJO, "
        "PRO.PRECO_PROMO_ATACADO, PRO.PRECO_VARIAVEL, PRO.DESCONTO, PRO.INICIO_PROMOCAO, PRO.FIM_PROMOCAO, "
        "PRO.SERVICO, PRO.REMEDIO, PRO.GRADE, PRO.SERIAL, PRO.PREFIXO_BALANCA FROM PRODUTO PRO WHERE "
        "(PRO.EMPRESA=?) AND (PRO.ATIVO='S') AND ((PRO.CODBARRA=?) or (PRO.REFERENCIA=?) or (PRO.CODIGO "
        "=?))",
        4, 27};
    TComandoCliente inicio_{
        &db_, &leitura_,
        "SELECT (SELECT FIRST 1 N.NUMERO FROM NFCE_MASTER N WHERE N.FK_VENDA = ? AND N.SITUACAO <> 'G' AND "
        "N.SITUACAO <> 'O' ORDER BY N.CODIGO), (SELECT P.COMPOSICAO FROM PRODUTO P WHERE P.CODIGO = ?), "
        "V.ESTOQUE_BAIXADO, V.CODIGO, V.SUBTOTAL, V.DESCONTO, V.ACRESCIMO, V.FK_OS, V.FKORCAMENTO FROM "
        "RDB$DATABASE LEFT JOIN VENDAS_MASTER V ON V.CODIGO = ?",
        3, 9};
    TComandoCliente chaves_{
        &db_, &leitura_, "SELECT GEN_ID(GEN_VENDAS_DETALHE_ID, CAST(? AS BIGINT)) FROM RDB$DATABASE", 1, 1};
    TComandoCliente sonda_{&db_, &leitura_,
                           "SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM VENDAS_DETALHE "
                           "WHERE CODIGO >= ?)",
                           1, 1};
    TComandoCliente item_{
        &db_, &leitura_,
        "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, FK_MESA, ID_PRODUTO, ITEM, COD_BARRA, QTD, E_MEDIO, "
        "PRECO, VALOR_ITEM, VDESCONTO, TOTAL, SITUACAO, UNIDADE, QTD_DEVOLVIDA, QTD_ATUAL, ACRESCIMO, OS, "
        "OBSERVACAO, FK_GRADE, ID_SERIAL, PRODUTO) VALUES (?, ?, ?, ?, COALESCE((SELECT FIRST 1 D.ITEM FROM "
        "VENDAS_DETALHE D WHERE D.FKVENDA = ? ORDER BY D.FKVENDA DESC, D.ITEM DESC), 0) + 1, ?, ?, ?, ?, ?, "
        "?, ?, NULL, ?, 0, ?, ?, NULL, ?, ?, ?, ?) RETURNING ITEM",
        19, 1};
    TComandoCliente totais_{
        &db_, &leitura_,
        "UPDATE VENDAS_MASTER SET SUBTOTAL=?, TOTAL=?, PERCENTUAL=?, PERCENTUAL_ACRESCIMO=? "
        "WHERE CODIGO=?",
        5, 0};
    TComandoCliente estoque_{&db_, &leitura_,
                             "UPDATE PRODUTO SET QTD_ATUAL = COALESCE(QTD_ATUAL, 0) - ? WHERE CODIGO = ? AND "
                             "(SERVICO IS NULL OR SERVICO IN ('', 'N'))",
                             2, 0};
};

// Both sides' work over 32 items each (two blocks of keys), by the server's count.
bool ConfereTrabalho(TItemPrograma& programa, TItemBare& bare, int& i) {
    const TTrabalhoBench t0 = TrabalhoBench(Db().conn.Database());
    for (int k = 0; k < 32; ++k)
        programa(Barras(++i * 7919));
    const TTrabalhoBench t1 = TrabalhoBench(Db().conn.Database());
    for (int k = 0; k < 32; ++k)
        bare(Barras(++i * 7919));
    const TTrabalhoBench t2 = TrabalhoBench(Db().conn.Database());
    std::printf("work of 32 items:\n");
    (t1 - t0).Imprime("program");
    (t2 - t1).Imprime("bare   ");
    return (t1 - t0).MesmasGravacoes(t2 - t1);
}

// The two sides alternating item by item, `vezes` items each; false when their writes differ.
bool Itens(int vezes, TTempo& programa, TTempo& bare) {
    TItemPrograma p;
    TItemBare b;
    int i = 0;
    const bool mesmas = ConfereTrabalho(p, b, i);
    const qint64 antes = Db().Preparos();
    QElapsedTimer w;
    for (int k = 0; k < vezes; ++k) {
        double c0 = CpuMs();
        w.start();
        p(Barras(++i * 7919));
        programa.Wall += w.nsecsElapsed() / 1e6;
        programa.Cpu += CpuMs() - c0;
        c0 = CpuMs();
        w.start();
        b(Barras(++i * 7919));
        bare.Wall += w.nsecsElapsed() / 1e6;
        bare.Cpu += CpuMs() - c0;
    }
    preparosItens = Db().Preparos() - antes;
    for (TTempo* t : {&programa, &bare}) {
        t->Wall /= vezes;
        t->Cpu /= vezes;
    }
    return mesmas;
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
    TTempo item, bareItem;
    const bool mesmas = Itens(500, item, bareItem);
    const TTempo busca = PesquisaDescricao(200), bareBusca = BarePrimeiros150(200);
    bool ok = mesmas;
    if (!mesmas) std::printf("the item's two sides wrote differently\n");
    ok = Confere("item by bar code (wall)", item.Wall, bareItem.Wall, 2) && ok;
    ok = Confere("item by bar code (CPU)", item.Cpu, bareItem.Cpu, 2) && ok;
    ok = Confere("description search, first 150 rows", busca.Wall, bareBusca.Wall, 3) && ok;
    std::printf("statements prepared by %d timed items: %lld\n", 500, preparosItens);
    ok = preparosItens == 0 && ok;
    std::printf("for reference, the search's CPU: %.3f ms against %.3f ms bare (%.2fx)\n", busca.Cpu,
                bareBusca.Cpu, busca.Cpu / bareBusca.Cpu);
    return ok ? 0 : 1;
}
