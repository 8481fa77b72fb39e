#include "platform/data/Estatisticas.h"

#include "platform/data/Query.h"

#include <QtGlobal>

namespace qelt::data {

int AtualizaEstatisticas(TConnection& conn, const QStringList& tabelas) {
    QStringList indices;
    {
        TTransactionGuard leitura(conn);
        QSqlQuery q =
            ExecQuery(conn, QStringLiteral("SELECT TRIM(i.RDB$RELATION_NAME), TRIM(i.RDB$INDEX_NAME) "
                                           "FROM RDB$INDICES i JOIN RDB$RELATIONS r ON "
                                           "r.RDB$RELATION_NAME = i.RDB$RELATION_NAME WHERE "
                                           "COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND "
                                           "COALESCE(i.RDB$INDEX_INACTIVE, 0) = 0"));
        while (ProximaLinha(q))
            if (tabelas.isEmpty() || tabelas.contains(q.value(0).toString(), Qt::CaseInsensitive))
                indices << q.value(1).toString();
        leitura.Commit();
    }
    for (const QString& nome : indices) {
        TTransactionGuard guarda(conn);
        // the name is the catalogue's own, quoted as an identifier
        ExecStatement(conn, QStringLiteral("SET STATISTICS INDEX \"%1\"")
                                .arg(QString(nome).replace('"', QStringLiteral("\"\""))));
        guarda.Commit();
    }
    return int(indices.size());
}

bool AtualizaEstatisticasDepois(TConnection& conn, const QStringList& tabelas) noexcept {
    try {
        AtualizaEstatisticas(conn, tabelas);
        return true;
    } catch (const std::exception& e) {
        // The job before it is committed and stands: stale statistics only slow a plan until the
        // next run recomputes them, so the reason is logged and the caller goes on.
        qWarning("estatísticas dos índices não recalculadas: %s", e.what());
        return false;
    }
}

} // namespace qelt::data
