// Adding a quote item by bar code on 100,000 products, into a quote already holding 1, 20 and 100
// items, beside its bare side on a quote of the same size, alternated add by add. The program side
// is what the quote screen calls for a read code (the grid's redraw aside): the header saved as the
// screen holds it, the item inserted by bar code with the quote's totals, the items read again for
// the grid, the header read back, the discount ceiling read. The bare side runs the
// same statements on the same driver, each prepared once, in the same transactions, binding the
// same values. Synchronous writes on both sides; the server counts each side's rows written and a
// difference refuses the figures. Target 5x. Run: taskset -c 0-3 build/bench/bench_orcamento
#include "BaseBench.h"
#include "core/Sessao.h"
#include "orders/ServicoOrcamento.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qelt;

namespace {

constexpr int kProdutos = 100000;
constexpr int kAdicoes = 40; // items added at each size (the quote grows by that much)

QString Barras(int i) {
    return QString("789%1").arg(1 + (i * 7919) % kProdutos, 10, 10, QChar('0'));
}

void Prepara(data::TConnection& conn) {
    data::TTransactionGuard t(conn);
    QSqlQuery e(conn.Database());
    e.exec("INSERT INTO EMPRESA (CODIGO, FANTASIA) VALUES (1, 'LOJA')");
    QSqlQuery q(conn.Database());
    q.prepare("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, PRECO_ATACADO, "
              "QTD_ATACADO, ATIVO) VALUES (:C, 1, :D, :B, 'UN', :PV, :PA, 10, 'S')");
    for (int i = 1; i <= kProdutos; ++i) {
        q.bindValue(":C", i);
        q.bindValue(":D", QString("PRODUTO %1").arg(i, 6, 10, QChar('0')));
        q.bindValue(":B", QString("789%1").arg(i, 10, 10, QChar('0')));
        q.bindValue(":PV", 1 + i * 0.01);
        q.bindValue(":PA", i * 0.01);
        ExecBench(q);
    }
    t.Commit();
    QSqlQuery s(conn.Database());
    s.exec("SET STATISTICS INDEX IX_PRODUTO_CODBARRA");
}

// A quote holding `itens` items of value 1 each, its totals summed, keyed from the generators.
int OrcamentoCom(data::TConnection& conn, int itens) {
    data::TTransactionGuard t(conn);
    const int id = data::ExecScalar(conn, "SELECT GEN_ID(GEN_ORCAMENTO_ID, 1) FROM RDB$DATABASE").toInt();
    QSqlQuery q(conn.Database());
    q.prepare("INSERT INTO ORCAMENTO (CODIGO, FKEMPRESA, DATA, SITUACAO, CLIENTE, SUBTOTAL, DESCONTO, "
              "PERCENTUAL, TOTAL) VALUES (:C, 1, CURRENT_DATE, 'A', 'CONSUMIDOR', :S, 0, 0, :S)");
    q.bindValue(":C", id);
    q.bindValue(":S", itens);
    ExecBench(q);
    q.prepare("INSERT INTO ORCAMENTO_ITEM (CODIGO, FK_ORCAMENTO, ITEM, FK_PRODUTO, DESCRICAO, QTD, PRECO, "
              "TOTAL) VALUES (GEN_ID(GEN_ORCAMENTO_ITEM_ID, 1), :O, :I, :P, 'ITEM', 1, 1, 1)");
    for (int i = 1; i <= itens; ++i) {
        q.bindValue(":O", id);
        q.bindValue(":I", i);
        q.bindValue(":P", i);
        ExecBench(q);
    }
    t.Commit();
    return id;
}

// The header columns the quote's save writes, as its table list names them.
const QStringList kColunasCabecalho{
    "CODIGO",     "DATA",       "SITUACAO",        "FKEMPRESA", "FK_CLIENTE", "CLIENTE",  "CNPJ",
    "ENDERECO",   "NUMERO",     "BAIRRO",          "CIDADE",    "UF",         "CEP",      "TELEFONE",
    "CELULAR",    "FKVENDEDOR", "FORMA_PAGAMENTO", "VALIDADE",  "OBS",        "SUBTOTAL", "DESCONTO",
    "PERCENTUAL", "TOTAL",      "NUMERO_WHATSAPP", "CODIGO_WEB"};

void LeAteOFim(QSqlQuery& q) {
    ExecBench(q);
    while (q.next()) {
    }
}

// The bare side's statements, prepared once for the run, and the header it holds as the screen
// holds its own.
struct TBare {
    QSqlQuery existe, cabecalho, produto, preco, item, chave, sonda, insere, soma, totais, itens, orcamento,
        config;
    QVariantMap orc;
    QStringList colunas; // of the header's UPDATE, the key aside
    int id = 0;
    TBare(const QSqlDatabase& db, int orcamentoId)
        : existe(db), cabecalho(db), produto(db), preco(db), item(db), chave(db), sonda(db), insere(db),
          soma(db), totais(db), itens(db), orcamento(db), config(db), id(orcamentoId) {
        for (QSqlQuery* q : {&existe, &cabecalho, &produto, &preco, &item, &chave, &sonda, &insere, &soma,
                             &totais, &itens, &orcamento, &config})
            q->setForwardOnly(true);
        orcamento.prepare("SELECT * FROM ORCAMENTO WHERE CODIGO = :C");
        LeCabecalho();
        QStringList sets;
        for (auto it = orc.cbegin(); it != orc.cend(); ++it)
            if (it.key() != QLatin1String("CODIGO") && kColunasCabecalho.contains(it.key())) {
                colunas << it.key();
                sets << it.key() + " = :" + it.key();
            }
        existe.prepare("SELECT COUNT(*) FROM ORCAMENTO WHERE CODIGO = :C");
        cabecalho.prepare("UPDATE ORCAMENTO SET " + sets.join(", ") + " WHERE CODIGO = :CODIGO__");
        produto.prepare(
            "SELECT FIRST 1 CODIGO, DESCRICAO FROM PRODUTO WHERE CODBARRA = :COD ORDER BY CODIGO");
        preco.prepare(
            "select INICIO_PROMOCAO, FIM_PROMOCAO, PR_VENDA, PRECO_PROMO_VAREJO, PRECO_PROMO_ATACADO, "
            "PRECO_ATACADO, QTD_ATACADO from PRODUTO WHERE CODIGO=:COD");
        item.prepare("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM ORCAMENTO_ITEM WHERE FK_ORCAMENTO = :O");
        chave.prepare("SELECT GEN_ID(GEN_ORCAMENTO_ITEM_ID, CAST(:PASSO AS BIGINT)) FROM RDB$DATABASE");
        sonda.prepare("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM ORCAMENTO_ITEM WHERE "
                      "CODIGO >= :A)");
        insere.prepare(
            "INSERT INTO ORCAMENTO_ITEM (CODIGO, DESCRICAO, FK_ORCAMENTO, FK_PRODUTO, ITEM, PRECO, QTD, "
            "TOTAL) VALUES (:CODIGO, :DESCRICAO, :FK_ORCAMENTO, :FK_PRODUTO, :ITEM, :PRECO, :QTD, "
            ":TOTAL)");
        soma.prepare("SELECT COALESCE(SUM(TOTAL), 0) AS TOTAL, COALESCE(SUM(DESCONTO), 0) AS DESCONTO FROM "
                     "ORCAMENTO_ITEM WHERE FK_ORCAMENTO = :O");
        totais.prepare("UPDATE ORCAMENTO SET DESCONTO = :DESCONTO, PERCENTUAL = :PERCENTUAL, SUBTOTAL = "
                       ":SUBTOTAL, TOTAL = :TOTAL WHERE CODIGO = :CODIGO__");
        itens.prepare(
            "SELECT I.*, P.DESCRICAO AS VIRTUAL_PRODUTO, P.UNIDADE AS VIRTUAL_UNIDADE, P.LOCALIZACAO "
            "AS VIRTUAL_LOCAL, G.DESCRICAO AS VIRTUAL_GRADE, COALESCE(I.TOTAL, 0) - "
            "COALESCE(I.DESCONTO, 0) AS VIRTUAL_TOT_C_DESC FROM ORCAMENTO_ITEM I LEFT JOIN PRODUTO P "
            "ON P.CODIGO = I.FK_PRODUTO LEFT JOIN PRODUTO_GRADE G ON G.CODIGO = I.FK_GRADE WHERE "
            "I.FK_ORCAMENTO = :O ORDER BY I.ITEM, I.CODIGO");
        config.prepare(
            "SELECT E.PESQUISA_POR_PARTE, E.DESCONTO_MAXIMO, (SELECT FIRST 1 V.VENDEDOR_PADRAO FROM "
            "VENDAS_PARAMETROS V WHERE V.EMPRESA = E.CODIGO) AS VENDEDOR FROM EMPRESA E WHERE "
            "E.CODIGO = :E");
    }
    QVariantMap LeCabecalho() {
        orcamento.bindValue(":C", id);
        ExecBench(orcamento);
        QVariantMap r;
        if (orcamento.next()) {
            const QSqlRecord rec = orcamento.record();
            for (int c = 0; c < rec.count(); ++c)
                r.insert(rec.fieldName(c).toUpper(), orcamento.value(c));
        }
        while (orcamento.next()) {
        }
        if (orc.isEmpty()) orc = r;
        return r;
    }
    void Totais() {
        soma.bindValue(":O", id);
        ExecBench(soma);
        soma.next();
        const double subtotal = br::ArredondaReais(soma.value(0).toDouble()),
                     desconto = br::ArredondaReais(soma.value(1).toDouble());
        soma.finish();
        totais.bindValue(":DESCONTO", desconto);
        totais.bindValue(":PERCENTUAL", subtotal > 0
                                            ? QVariant(br::ArredondarMeioAcima(
                                                  100.0 - (subtotal - desconto) * 100.0 / subtotal, 4))
                                            : QVariant());
        totais.bindValue(":SUBTOTAL", subtotal);
        totais.bindValue(":TOTAL", br::ArredondaReais(subtotal - desconto));
        totais.bindValue(":CODIGO__", id);
        ExecBench(totais);
    }
    void Adiciona(data::TConnection& conn, const QString& barras) {
        // the header saved as held
        orc["TOTAL"] =
            br::ArredondaReais(orc.value("SUBTOTAL").toDouble() - orc.value("DESCONTO").toDouble());
        conn.StartTransaction();
        existe.bindValue(":C", id);
        ExecBench(existe);
        existe.next();
        existe.finish();
        for (const QString& c : colunas)
            cabecalho.bindValue(':' + c, orc.value(c));
        cabecalho.bindValue(":CODIGO__", id);
        ExecBench(cabecalho);
        conn.Commit();
        // the product and its price, each read in a transaction of its own
        produto.bindValue(":COD", barras);
        ExecBench(produto);
        produto.next();
        const QVariant codigo = produto.value(0), descricao = produto.value(1);
        while (produto.next()) {
        }
        preco.bindValue(":COD", codigo);
        ExecBench(preco);
        preco.next();
        const QDate inicio = preco.value(0).toDate(), fim = preco.value(1).toDate(),
                    hoje = QDate::currentDate();
        const double atacado = preco.value(6).toDouble();
        const bool porAtacado = atacado > 0 && 1 >= atacado;
        double valor = 0;
        if ((!inicio.isValid() || hoje >= inicio) && fim.isValid() && hoje <= fim)
            valor = porAtacado && preco.value(4).toDouble() > 0 ? preco.value(4).toDouble()
                                                                : preco.value(3).toDouble();
        else
            valor = porAtacado && preco.value(5).toDouble() > 0 ? preco.value(5).toDouble()
                                                                : preco.value(2).toDouble();
        while (preco.next()) {
        }
        // the item and the totals
        conn.StartTransaction();
        item.bindValue(":O", id);
        ExecBench(item);
        item.next();
        chave.bindValue(":PASSO", qint64(1));
        ExecBench(chave);
        chave.next();
        sonda.bindValue(":A", chave.value(0));
        ExecBench(sonda);
        sonda.next();
        insere.bindValue(":CODIGO", chave.value(0));
        insere.bindValue(":DESCRICAO", descricao);
        insere.bindValue(":FK_ORCAMENTO", id);
        insere.bindValue(":FK_PRODUTO", codigo);
        insere.bindValue(":ITEM", item.value(0));
        insere.bindValue(":PRECO", valor);
        insere.bindValue(":QTD", 1.0);
        insere.bindValue(":TOTAL", br::ArredondarMeioAcima(valor, 2));
        item.finish();
        chave.finish();
        sonda.finish();
        ExecBench(insere);
        Totais();
        conn.Commit();
        // the grid's items, the header read back, the discount ceiling
        itens.bindValue(":O", id);
        LeAteOFim(itens);
        const QVariantMap lido = LeCabecalho();
        for (const char* c : {"SUBTOTAL", "DESCONTO", "PERCENTUAL", "TOTAL"})
            orc[QLatin1String(c)] = lido.value(QLatin1String(c));
        if (orc.value("SUBTOTAL").toDouble() > 0) {
            config.bindValue(":E", 1);
            LeAteOFim(config);
        }
    }
};

// What the quote screen calls for a read code, on the quote it holds.
struct TPrograma {
    orders::TServicoOrcamento& servico;
    orders::TLinhaOrc orc;
    int id;
    void Adiciona(const QString& barras) {
        servico.Grava(orc);
        servico.InsereItemCodigoBarras(id, barras, 1);
        const auto itens = servico.Itens(id);
        const orders::TLinhaOrc t = servico.Orcamento(id);
        for (const char* c : {"SUBTOTAL", "DESCONTO", "PERCENTUAL", "TOTAL"})
            orc[QLatin1String(c)] = t.value(c);
        if (orc.value("SUBTOTAL").toDouble() > 0)
            servico.ExcedeDescontoMaximo(orc.value("PERCENTUAL").toDouble());
        if (itens.empty()) std::fprintf(stderr, "the quote shows no items\n");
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
    TBaseBench base("bench_orcamento", true);
    data::TConnection& conn = base.conn;
    Prepara(conn);
    base.EscritaSincrona();
    core::TSessao s(&conn);
    s.Empresa = 1;
    s.Usuario = 1;
    orders::TServicoOrcamento servico(s);

    bool dentro = true;
    double primeiro = 0;
    int serie = 0;
    for (const int tamanho : {1, 20, 100}) {
        const int idPrograma = OrcamentoCom(conn, tamanho);
        TPrograma programa{servico, servico.Orcamento(idPrograma), idPrograma};
        TBare bare(conn.Database(), OrcamentoCom(conn, tamanho));
        std::vector<double> tp, tb;
        TTrabalhoBench trabalhoPrograma, trabalhoBare;
        QElapsedTimer t;
        for (int i = 0; i < kAdicoes; ++i) {
            const QString barras = Barras(++serie);
            // the last add of each side is counted by the server, outside the timing
            const bool conta = i == kAdicoes - 1;
            const TTrabalhoBench antesP = conta ? TrabalhoBench(conn.Database()) : TTrabalhoBench{};
            t.start();
            programa.Adiciona(barras);
            tp.push_back(t.nsecsElapsed() / 1e6);
            if (conta) trabalhoPrograma = TrabalhoBench(conn.Database()) - antesP;
            const TTrabalhoBench antesB = conta ? TrabalhoBench(conn.Database()) : TTrabalhoBench{};
            t.start();
            bare.Adiciona(conn, barras);
            tb.push_back(t.nsecsElapsed() / 1e6);
            if (conta) trabalhoBare = TrabalhoBench(conn.Database()) - antesB;
        }
        const double p = Mediana(tp), b = Mediana(tb);
        if (tamanho == 1) primeiro = p;
        // both quotes hold the same items and the same totals
        const auto resumo = [&](int id) {
            return data::ExecRow(
                conn,
                "SELECT O.SUBTOTAL, O.TOTAL, O.PERCENTUAL, (SELECT COUNT(*) FROM ORCAMENTO_ITEM I "
                "WHERE I.FK_ORCAMENTO = O.CODIGO) AS ITENS, (SELECT SUM(I.TOTAL) FROM "
                "ORCAMENTO_ITEM I WHERE I.FK_ORCAMENTO = O.CODIGO) AS SOMA FROM ORCAMENTO O "
                "WHERE O.CODIGO = :C",
                {{"C", id}});
        };
        const QVariantMap rp = resumo(idPrograma), rb = resumo(bare.id);
        std::printf("quote of %3d items (%d after):\n", tamanho, rp.value("ITENS").toInt());
        trabalhoPrograma.Imprime("program");
        trabalhoBare.Imprime("bare");
        const bool iguais = trabalhoPrograma.MesmasGravacoes(trabalhoBare) && rp == rb &&
                            rp.value("ITENS").toInt() == tamanho + kAdicoes &&
                            qAbs(rp.value("SOMA").toDouble() - rp.value("SUBTOTAL").toDouble()) < 0.005;
        if (!iguais) {
            std::printf("the two sides did not write the same rows: no figures\n");
            return 1;
        }
        std::printf(
            "  add %.2f ms, bare %.2f ms (medians of %d by turns), ratio %.2f (target 5), against the "
            "1-item quote %.2f\n",
            p, b, kAdicoes, p / b, p / primeiro);
        dentro = dentro && p / b <= 5;
    }
    return dentro ? 0 : 1;
}
