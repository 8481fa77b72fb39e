#include "registers/produtos/ServicoCorrigePreco.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QDate>
#include <cmath>

namespace qelt::registers {

namespace {
int ProximaChaveAcerta(data::TConnection& banco) {
    return data::ProximaChave(banco, QStringLiteral("GEN_ACERTA_ESTOQUE_ID"),
                              QStringLiteral("ACERTA_ESTOQUE"));
}
} // namespace

double TServicoCorrigePreco::NovoPreco(const TProdutoPreco& p, double percentual) {
    const double base = p.PR_CUSTO + p.PR_CUSTO * p.PERC_CUSTO / 100.0;
    const double margem = percentual > 0 ? percentual : p.MARGEM;
    const double novo = br::ArredondaReais(base + p.PR_CUSTO2 * margem / 100.0);
    return novo > br::ArredondaReais(p.PR_VENDA) ? novo : p.PR_VENDA;
}

QVector<QPair<int, QString>> TServicoCorrigePreco::Grupos() const {
    QVector<QPair<int, QString>> grupos{{0, QStringLiteral("<Todos os grupos>")}};
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM GRUPO WHERE CODIGO <> 0 ORDER BY DESCRICAO"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        grupos.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    return grupos;
}

QVector<TProdutoPreco> TServicoCorrigePreco::Produtos(int grupo) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, PR_CUSTO, PERC_CUSTO, PR_CUSTO2, MARGEM, PR_VENDA FROM PRODUTO "
                            "WHERE PR_CUSTO2 > 0 AND MARGEM > 0") +
             (grupo != 0 ? QStringLiteral(" AND GRUPO = :GRUPO") : QString()) +
             QStringLiteral(" ORDER BY CODIGO"));
    if (grupo != 0) q.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(grupo);
    q.Open();
    QVector<TProdutoPreco> produtos;
    for (q.First(); !q.Eof(); q.Next()) {
        TProdutoPreco p;
        p.CODIGO = q.Fields(0).AsInteger();
        p.PR_CUSTO = q.Fields(1).AsFloat();
        p.PERC_CUSTO = q.Fields(2).AsFloat();
        p.PR_CUSTO2 = q.Fields(3).AsFloat();
        p.MARGEM = q.Fields(4).AsFloat();
        p.PR_VENDA = q.Fields(5).AsFloat();
        produtos.push_back(p);
    }
    return produtos;
}

int TServicoCorrigePreco::Executa(int grupo, double percentual,
                                  const std::function<void(int feitos, int total)>& passo) const {
    data::TConnection& banco = sessao_.Banco();
    const QVector<TProdutoPreco> produtos = Produtos(grupo);
    const QDate hoje = QDate::currentDate();
    const QString insere =
        QString::fromUtf8("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO, E_S, TRANSACAO, DATA) "
                          "VALUES (:CODIGO, :PRODUTO, 'P', 'AJUSTE DE PREÇO EM LOTE', :DATA)");
    // each key from the generator: an indexed look-up per product, no scan of the log
    int chave = 0;
    int alterados = 0;
    for (int i = 0; i < produtos.size(); ++i) {
        const TProdutoPreco& p = produtos[i];
        const double preco = NovoPreco(p, percentual);
        const bool mudou = preco != p.PR_VENDA;
        data::TTransactionGuard transacao(banco);
        if (mudou) {
            data::ExecStatement(banco,
                                QStringLiteral("UPDATE PRODUTO SET PR_VENDA = :PRECO WHERE CODIGO = :CODIGO"),
                                {{QStringLiteral("PRECO"), preco}, {QStringLiteral("CODIGO"), p.CODIGO}});
            chave = ProximaChaveAcerta(banco);
            QVariantMap log{{QStringLiteral("CODIGO"), chave},
                            {QStringLiteral("PRODUTO"), p.CODIGO},
                            {QStringLiteral("DATA"), hoje}};
            try {
                data::ExecStatement(banco, insere, log);
            } catch (const data::EDatabaseError&) {
                // another terminal took the key: draw it again, as the numbering does
                chave = ProximaChaveAcerta(banco);
                log.insert(QStringLiteral("CODIGO"), chave);
                data::ExecStatement(banco, insere, log);
            }
        }
        data::ExecStatement(
            banco, QStringLiteral("UPDATE PRODUTO SET MARGEM = :MARGEM WHERE CODIGO = :CODIGO"),
            {{QStringLiteral("MARGEM"), Margem(preco, p.PR_CUSTO2)}, {QStringLiteral("CODIGO"), p.CODIGO}});
        transacao.Commit();
        if (mudou) ++alterados;
        if (passo) passo(i + 1, produtos.size());
    }
    return alterados;
}

} // namespace qelt::registers
