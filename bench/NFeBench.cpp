// Saving a 300-item NF-e (apportioning, partition and totals of every item) beside its bare
// side in the same run: the same statements on the same driver, each prepared once for the run,
// binding the values the save wrote: the check that the note has items, then in one transaction
// the number's check, the header's UPDATE, the items' read with their product and IBPT rows, the
// company's and customer's rows and the states' rate, the UPDATE of each of the 300 items' apportioned
// and partition columns, the sums, the header's UPDATE with its totals, and the COMMIT. The sides
// alternate, 20 saves each, on the same note; the medians are compared, and the server's count of
// rows read and written and transactions of one save of each is printed. Target 4x; the run exits
// non-zero above it or when the sides' writes differ. Run: taskset -c 0-3 build/bench/bench_nfe
#include "BaseBench.h"
#include "core/Sessao.h"
#include "nfe/ServicoNFe.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace qelt;

namespace {

constexpr int kItens = 300;

struct BaseNFe : TBaseBench {
    nfe::TLinhaNFe nota;
    BaseNFe() : TBaseBench("bench_nfe") {
        {
            data::TTransactionGuard t(conn);
            QSqlQuery q(conn.Database());
            q.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, N_INICIAL_NFE, RECOLHE_FCP) VALUES (1, "
                   "'LOJA', 'SP', "
                   "1, 'S')");
            q.exec("INSERT INTO PESSOA (CODIGO, RAZAO, UF, ISENTO, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES "
                   "(9, "
                   "'CLIENTE', 'BA', '2', 'S', '', 'R', '1', 'B')");
            q.exec("INSERT INTO CFOP (CODIGO, DESCRICAO, ATIVO) VALUES (5102, 'VENDA', 'S')");
            q.exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, ATIVO, FCP) VALUES "
                   "(1, 1, "
                   "'CAFE', 'UN', 3, 'S', 2)");
            t.Commit();
        }
        nfe::TServicoNFe s(Sessao());
        nota = s.NovaNota(nfe::TOrigemNFe::Lista);
        nota.Set("ID_CLIENTE", 9);
        nota.Set("CONSUMIDOR_FINAL", "S");
        for (int i = 1; i <= kItens; ++i) {
            nfe::TLinhaNFe item;
            item.Set("ID_PRODUTO", 1);
            item.Set("QTD", i % 7 + 1);
            item.Set("PRECO", 3.0);
            item.Set("CST", "000");
            item.Set("BASE_ICMS", (i % 7 + 1) * 3.0);
            s.InsereItem(nota, item);
        }
        nota.Set("DESCONTO", 10.0);
        nota.Set("FRETE", 25.0);
    }
    core::TSessao Sessao() {
        core::TSessao s(&conn);
        s.Empresa = 1;
        s.Usuario = 1;
        return s;
    }
};

BaseNFe& Db() {
    static BaseNFe b;
    return b;
}

// A statement prepared once on the bench's connection; a failure ends the run.
class TComando {
public:
    explicit TComando(const QString& sql) : q_(Db().conn.Database()) {
        q_.setForwardOnly(true);
        if (!q_.prepare(sql)) falha();
        colunas_ = q_.record().count(); // the driver asks the catalogue for it: once
    }
    QSqlQuery& Executa(const QVariantList& valores) {
        for (qsizetype i = 0; i < valores.size(); ++i)
            q_.bindValue(static_cast<int>(i), valores[i]);
        if (!q_.exec()) falha();
        return q_;
    }
    // Runs a read and fetches every value of every row; the rows read.
    int Le(const QVariantList& valores) {
        Executa(valores);
        int n = 0;
        while (q_.next()) {
            for (int c = 0; c < colunas_; ++c)
                q_.value(c);
            ++n;
        }
        return n;
    }

private:
    [[noreturn]] void falha() {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q_.lastQuery()), qPrintable(q_.lastError().text()));
        std::exit(3);
    }
    QSqlQuery q_;
    int colunas_ = 0;
};

// The apportioned and partition columns the save writes on each item.
const char* const kColunasItem[] = {"DESCONTO",       "SEGURO",     "OUTROS",      "FRETE",
                                    "TRIB_IMP",       "TRIB_FED",   "TRIB_EST",    "TRIB_MUN",
                                    "VBCUFDEST",      "PFCPUFDEST", "PICMSUFDEST", "PICMSINTER",
                                    "PICMSINTERPART", "VFCPUFDEST", "VICMSUFDEST", "VICMSUFREMET"};

// The save done plainly: the values the program wrote (read back once, outside the timing) bound
// to the same statements.
class TSalvaBare {
public:
    explicit TSalvaBare(const nfe::TLinhaNFe& salva) : cod_(salva.I("CODIGO")) {
        data::TConnection& conn = Db().conn;
        QSqlQuery catalogo(conn.Database());
        catalogo.exec("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                      "'NFE_MASTER'");
        QStringList existentes, sets;
        while (catalogo.next())
            existentes << catalogo.value(0).toString();
        QSqlQuery cab(conn.Database());
        cab.exec("SELECT * FROM NFE_MASTER WHERE CODIGO = " + QString::number(cod_));
        cab.next();
        for (auto it = salva.Valores().begin(); it != salva.Valores().end(); ++it)
            if (existentes.contains(it.key()) && it.key() != "CODIGO") {
                sets << it.key() + " = ?";
                cabecalho_ << cab.value(it.key());
            }
        cabecalho_ << cod_;
        cabecalhoSql_ = "UPDATE NFE_MASTER SET " + sets.join(", ") + " WHERE CODIGO = ?";
        QStringList colunas;
        for (const char* c : kColunasItem)
            colunas << QLatin1String(c);
        QSqlQuery itens(conn.Database());
        itens.exec("SELECT " + colunas.join(", ") +
                   ", CODIGO FROM NFE_DETALHE WHERE FKNFE = " + QString::number(cod_) + " ORDER BY ITEM");
        while (itens.next()) {
            QVariantList v;
            for (int c = 0; c <= colunas.size(); ++c)
                v << itens.value(c);
            itens_ << v;
        }
        itemSql_ = colunas.join(" = ?, ") + " = ? WHERE CODIGO = ?";
        numero_ = {salva.V("NUMERO"), cod_, 0, salva.V("FKEMPRESA"), salva.S("SERIE")};
        empresa_ = salva.V("FKEMPRESA");
        cliente_ = salva.V("ID_CLIENTE");
        prepara();
    }
    void operator()() {
        TComando &temItens = *c_[0], &numero = *c_[1], &cabecalho = *c_[2], &itens = *c_[3],
                 &empresa = *c_[4], &cliente = *c_[5], &icms = *c_[6], &item = *c_[7], &somas = *c_[8];
        if (temItens.Le({cod_}) != 1) std::exit(3);
        data::TTransactionGuard t(Db().conn);
        numero.Le(numero_);
        cabecalho.Executa(cabecalho_);
        if (itens.Le({cod_}) != kItens || empresa.Le({empresa_}) != 1 || cliente.Le({cliente_}) != 1 ||
            icms.Le({QStringLiteral("SP")}) != 1)
            std::exit(3);
        for (const QVariantList& v : itens_)
            item.Executa(v);
        somas.Le({cod_});
        cabecalho.Executa(cabecalho_);
        t.Commit();
    }

private:
    void prepara() {
        for (
            const QString& sql :
            {QStringLiteral("SELECT FIRST 1 1 FROM NFE_DETALHE WHERE FKNFE = ?"),
             QStringLiteral("SELECT COUNT(*) FROM NFE_MASTER WHERE NUMERO = ? AND (CODIGO <> ? OR ? = 1) AND "
                            "FKEMPRESA = ? AND SERIE = ?"),
             cabecalhoSql_,
             QStringLiteral(
                 "SELECT D.CODIGO, D.TOTAL, D.CST, D.CSOSN, D.BASE_ICMS, P.FCP, P.NCM, I.NACIONALFEDERAL, "
                 "I.IMPORTADOSFEDERAL, I.ESTADUAL, I.MUNICIPAL FROM NFE_DETALHE D LEFT JOIN PRODUTO P ON "
                 "P.CODIGO = D.ID_PRODUTO LEFT JOIN IBPT I ON I.CODIGO = P.NCM WHERE D.FKNFE = ? ORDER BY "
                 "D.ITEM"),
             QStringLiteral(
                 "SELECT UF, RECOLHE_FCP, DIFAL_ORIGEM, DIFAL_DESTINO FROM EMPRESA WHERE CODIGO = ?"),
             QStringLiteral("SELECT RAZAO, UF, ISENTO FROM PESSOA WHERE CODIGO = ?"),
             QStringLiteral("select BA from TABELA_ICMS where origem=?"),
             "UPDATE NFE_DETALHE SET " + itemSql_,
             QStringLiteral(
                 "SELECT COALESCE(SUM(TOTAL), 0), COALESCE(SUM(BASE_ICMS), 0), COALESCE(SUM(VALOR_ICMS), 0), "
                 "COALESCE(SUM(BASE_ICMS_ST), 0), COALESCE(SUM(VALOR_ICMS_ST), 0), COALESCE(SUM(BASE_IPI), "
                 "0), "
                 "COALESCE(SUM(VALOR_IPI), 0), COALESCE(SUM(BASE_PIS_ICMS), 0), "
                 "COALESCE(SUM(VALOR_PIS_ICMS), 0), COALESCE(SUM(BASE_COFINS_ICMS), 0), "
                 "COALESCE(SUM(VALOR_COFINS_ICMS), 0), COALESCE(SUM(VALOR_FCP_ST), 0), "
                 "COALESCE(SUM(VICMSDESON), 0), COALESCE(SUM(VFCPUFDEST), 0), COALESCE(SUM(VICMSUFDEST), 0), "
                 "COALESCE(SUM(VICMSUFREMET), 0), COALESCE(SUM(TRIB_MUN), 0), COALESCE(SUM(TRIB_IMP), 0), "
                 "COALESCE(SUM(TRIB_EST), 0), COALESCE(SUM(TRIB_FED), 0), COALESCE(SUM(FRETE), 0) FROM "
                 "NFE_DETALHE WHERE FKNFE = ?")})
            c_.push_back(std::make_unique<TComando>(sql));
    }
    int cod_;
    QString cabecalhoSql_, itemSql_;
    QVariantList cabecalho_, numero_;
    QVariant empresa_, cliente_;
    QList<QVariantList> itens_;
    std::vector<std::unique_ptr<TComando>> c_;
};

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    nfe::TServicoNFe servico(Db().Sessao());
    nfe::TLinhaNFe salva = Db().nota;
    servico.Salva(salva); // the first save stores the note; the timed ones write it again
    TSalvaBare bare(salva);
    const auto programa = [&] {
        nfe::TLinhaNFe nota = salva; // as the screen holds it after the first save
        servico.Salva(nota);
    };
    bare();
    const TTrabalhoBench t0 = TrabalhoBench(Db().conn.Database());
    programa();
    const TTrabalhoBench t1 = TrabalhoBench(Db().conn.Database());
    bare();
    const TTrabalhoBench t2 = TrabalhoBench(Db().conn.Database());
    std::printf("work of one save:\n");
    (t1 - t0).Imprime("program");
    (t2 - t1).Imprime("bare   ");
    const bool mesmas = (t1 - t0).MesmasGravacoes(t2 - t1);
    std::vector<double> a, b;
    QElapsedTimer t;
    for (int i = 0; i < 20; ++i) {
        t.start();
        programa();
        a.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        bare();
        b.push_back(t.nsecsElapsed() / 1e6);
    }
    const double ma = Mediana(a), mb = Mediana(b);
    std::printf("saving a %d-item NF-e: %.2f ms against %.2f ms bare, ratio %.2fx (target 4x)\n", kItens, ma,
                mb, ma / mb);
    if (!mesmas) std::printf("the two sides wrote differently\n");
    return mesmas && ma / mb <= 4 ? 0 : 1;
}
