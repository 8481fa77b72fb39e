/*
 * Builds and runs the customer search as one statement. A fixed select on PESSOA gets an optional
 * condition for the chosen column, and values travel in a map of named parameters until they are
 * bound. For four text columns a TBuscaPorParte also supplies a join, which replaces the marker
 * left in the text. A failed prepare or exec raises EDatabaseError with the driver's message and
 * code.
 */
#include "core/ServicoConsultaCliente.h"
#include "platform/data/Query.h"

#include "core/BuscaPorParte.h"
#include "platform/data/Connection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::core {

TServicoConsultaCliente::TServicoConsultaCliente(TSessao sessao) : sessao_(std::move(sessao)) {}

QList<TClienteConsulta> TServicoConsultaCliente::Clientes(int coluna, const QString& texto) const {
    static const char* const colunas[] = {"CODIGO", "RAZAO",    "FANTASIA",  "CNPJ",
                                          "IE",     "ENDERECO", "MUNICIPIO", "UF"};
    QString sql =
        "select CODIGO, RAZAO, FANTASIA, CNPJ, IE, ENDERECO, MUNICIPIO, UF from PESSOA /*juncao*/where "
        "empresa=:EMP and cli='S' and ativo='S' ";
    TBuscaPorParte parte;
    QVariantMap p{{"EMP", sessao_.Empresa}};
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        // Columns outside 1 to 7 all search by code, which keeps the index into colunas in range.
        // With column 0, " 12 " finds CODIGO 12, while "12a" returns an empty list before the
        // database is touched.
        if (coluna <= 0 || coluna > 7) {
            bool ok = false;
            const int codigo = t.toInt(&ok);
            if (!ok) return {}; // not a code: the list stays empty
            sql += " and CODIGO = :V";
            p["V"] = codigo;
        } else {
            // Cast: a short column (UF) would describe the pattern parameter as its own size.
            sql +=
                QStringLiteral(" and CAST(%1 AS VARCHAR(200)) LIKE :V").arg(QLatin1String(colunas[coluna]));
            p["V"] = "%" + t + "%";
            // the groups' columns: RAZAO, FANTASIA, ENDERECO and MUNICIPIO are there by their index
            if (coluna == 1 || coluna == 2 || coluna == 5 || coluna == 6)
                parte = PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PESSOA_TRIGRAMA"), {coluna}, t,
                                             TComparaBusca::PadraoLike);
            parte.Vincula(p);
        }
    }
    // Runs for an empty text too, so the marker is always replaced by whatever the default parte
    // gives.
    sql.replace(QStringLiteral("/*juncao*/"), parte.Juncao(QStringLiteral("PESSOA.CODIGO")));
    data::TConnection& banco = sessao_.Banco();
    banco.Open();
    QSqlQuery q(banco.Database());
    // Has to be set before the query runs; rows are then read once, in order.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bindValue(':' + it.key(), it.value());
    if (!q.exec()) throw data::EDatabaseError(q.lastError().text(), q.lastError().nativeErrorCode());
    QList<TClienteConsulta> r;
    while (data::ProximaLinha(q))
        r << TClienteConsulta{q.value(0).toInt(),    q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                              q.value(6).toString(), q.value(7).toString()};
    return r;
}

} // namespace qelt::core
