#pragma once
#include "platform/data/Connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

namespace qelt::finance {

// A statement prepared once and run many times inside the caller's transaction (a return
// file's rows); it must not outlive that transaction.
class TComandoPreparado {
public:
    TComandoPreparado(data::TConnection& conn, const QString& sql) : q_(conn.Database()) {
        q_.setForwardOnly(true);
        if (!q_.prepare(sql)) throw Falha();
    }
    // Binds the values by name and runs it; a read is positioned before its first row.
    QSqlQuery& Executa(const QVariantMap& valores) {
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            q_.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!q_.exec()) throw Falha();
        return q_;
    }

private:
    data::EDatabaseError Falha() const {
        const QSqlError e = q_.lastError();
        return data::EDatabaseError(e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                                    e.nativeErrorCode());
    }
    QSqlQuery q_;
};

} // namespace qelt::finance
