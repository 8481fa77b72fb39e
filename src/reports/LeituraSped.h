#pragma once
#include "platform/Exception.h"
#include "platform/data/Query.h"

#include <QByteArray>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>
#include <cstring>

namespace qelt::reports {

// A forward-only read walked row by row, its columns found by name through an index made
// once: no map of each row built, copied and freed, for reads of many rows.
class TLeitura {
public:
    TLeitura(data::TConnection& banco, const QString& sql, const QVariantMap& params)
        : q_(data::ExecQuery(banco, sql, params)) {
        const QSqlRecord r = q_.record();
        for (int i = 0; i < r.count(); ++i)
            colunas_.insert(r.fieldName(i).toUpper().toLatin1(), i);
        tem_ = data::ProximaLinha(q_);
    }
    bool Tem() const { return tem_; }
    void Avanca() { tem_ = data::ProximaLinha(q_); }
    // The current row's column; invalid when the read has no such column.
    QVariant value(const char* coluna) const {
        const int i = colunas_.value(QByteArray::fromRawData(coluna, qsizetype(std::strlen(coluna))), -1);
        return i < 0 ? QVariant() : q_.value(i);
    }
    // The rows of children walked beside their parents' read must all have been claimed.
    void Fim(const char* colunaPai) const {
        if (tem_)
            throw Exception(QStringLiteral("Itens fora da ordem dos documentos (documento %1 não lido).")
                                .arg(value(colunaPai).toLongLong()));
    }

private:
    QSqlQuery q_;
    QHash<QByteArray, int> colunas_;
    bool tem_ = false;
};

} // namespace qelt::reports
