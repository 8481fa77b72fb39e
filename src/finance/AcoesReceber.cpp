#include "finance/AcoesReceber.h"

#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QMap>

namespace qelt::finance {

std::optional<QString> TServicoAcoesReceber::RecusaExcluir(int codigo) const {
    if (data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COUNT(*) FROM CRRECEBIMENTO WHERE FKRECEBER = :C"),
                         {{"C", codigo}})
            .toInt() > 0)
        return QString::fromUtf8("Não é possivel excluir conta baixada!");
    // any sale code marks a sale's title, 1 included
    if (data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COALESCE(FK_VENDA, 0) FROM CRECEBER WHERE CODIGO = :C"),
                         {{"C", codigo}})
            .toInt() >= 1)
        return QString::fromUtf8(
            "Lançamento do Contas a Receber foi feito pela Venda!\nNão pode ser excluido por aqui!");
    return std::nullopt;
}

void TServicoAcoesReceber::Exclui(int codigo) {
    data::WithTransaction(sessao_.Banco(), [&] {
        data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM CRECEBER WHERE CODIGO = :C"),
                            {{"C", codigo}});
    });
}

QVector<int> TServicoAcoesReceber::Marcados(int cliente) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        QStringLiteral("SELECT CODIGO FROM CRECEBER WHERE FLAG = 'S' AND FKCLIENTE = :C AND FKEMPRESA = :E "
                       "ORDER BY CODIGO"));
    q.ParamByName("C").SetAsInteger(cliente);
    q.ParamByName("E").SetAsInteger(sessao_.Empresa);
    q.Open();
    QVector<int> v;
    for (q.First(); !q.Eof(); q.Next())
        v.append(q.Fields(0).AsInteger());
    return v;
}

void TServicoAcoesReceber::LimpaMarcas(int cliente) {
    data::WithTransaction(sessao_.Banco(), [&] {
        data::ExecStatement(sessao_.Banco(),
                            QStringLiteral("UPDATE CRECEBER SET FLAG = 'N' WHERE FKCLIENTE = :C"),
                            {{"C", cliente}});
    });
}

QString TServicoAcoesReceber::LinhaCobranca(const QDate& vencimento, qint64 saldo) {
    return vencimento.toString(QStringLiteral("dd/MM/yyyy")) + "  R$ " + br::FormataValor(saldo);
}

QVector<TCobranca> TServicoAcoesReceber::Cobrancas(int cliente) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral(
        "SELECT CR.FKCLIENTE, CR.DTVENCIMENTO, CAST(CR.VL_RESTANTE * 100 AS BIGINT) AS SALDO, P.WHATSAPP, "
        "P.FANTASIA FROM CRECEBER CR JOIN PESSOA P ON P.CODIGO = CR.FKCLIENTE WHERE CR.FLAG = 'S' AND "
        "CR.DTVENCIMENTO < :HOJE AND CR.SITUACAO <> 'T' AND CR.VL_RESTANTE > 0 AND CR.FKEMPRESA = :E "
        "AND CR.FKCLIENTE BETWEEN :C1 AND :C2 ORDER BY CR.FKCLIENTE, CR.DTVENCIMENTO, CR.CODIGO"));
    q.ParamByName("E").SetAsInteger(sessao_.Empresa);
    q.ParamByName("HOJE").SetAsDate(sessao_.Hoje()); // overdue by the shop's day
    q.ParamByName("C1").SetAsInteger(cliente ? cliente : 1);
    q.ParamByName("C2").SetAsInteger(cliente ? cliente : 99999);
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Selecione as parcelas!"));
    QVector<TCobranca> v;
    int atual = -1;
    bool usavel = false;
    for (q.First(); !q.Eof(); q.Next()) {
        const int c = q.Fields(0).AsInteger();
        const QString linha = LinhaCobranca(q.Fields(1).AsDate(), q.Fields(2).Value().toLongLong());
        if (c != atual) {
            atual = c;
            const QString fone = q.Fields(3).AsString().trimmed();
            usavel = fone.size() == 10 || fone.size() == 11;
            if (usavel) v.append({fone, q.Fields(4).AsString(), linha});
            continue;
        }
        if (usavel) v.last().Texto += QStringLiteral("\\n") + linha;
    }
    for (TCobranca& c : v)
        c.Texto += QStringLiteral("\r\n\r\n");
    return v;
}

} // namespace qelt::finance
