#pragma once
#include "platform/Exception.h"
#include "platform/data/Connection.h"

#include <QString>
#include <QVariantMap>

namespace qelt::data {
class TQuery;
}

namespace qelt::finance::cobranca {

// A failure of the collection module, with the message the screens show.
class ECobranca : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Keys drawn as the largest value plus one, with no lock (like TDados.Numerador). They
// run on the session's connection and never filter by company.
class TDB {
public:
    explicit TDB(data::TConnection& conn) : conn_(conn) {}
    // vTabela and vCampo must be plain identifiers; the condition is pasted as written by
    // the caller's code and takes its values through params.
    qint64 GetMaximo(const QString& vTabela, const QString& vCampo, const QString& vCondicao = {},
                     const QVariantMap& params = {}) const;

private:
    data::TConnection& conn_;
};

class TCbrTIT {
public:
    explicit TCbrTIT(data::TConnection& conn) : conn_(conn) {}
    qint64 GetNewID() const;

private:
    data::TConnection& conn_;
};

class TCbrREMESSA {
public:
    explicit TCbrREMESSA(data::TConnection& conn) : conn_(conn) {}
    qint64 GetNewID() const;

private:
    data::TConnection& conn_;
};

class TCbrRETORNO {
public:
    explicit TCbrRETORNO(data::TConnection& conn) : conn_(conn) {}
    qint64 GetNewIDCBR_RETORNO() const;
    qint64 GetNewIDCBR_RETORNO_TITULOS(qint64 idRetorno) const;

private:
    data::TConnection& conn_;
};

class TUtil {
public:
    // A new GUID in braces, 38 characters.
    static QString GetGUID();
};

// The collection log: one file a day in the folder "Log" of the program folder.
class TLog {
public:
    explicit TLog(QString pastaPrograma) : pasta_(std::move(pastaPrograma)) {}
    void Logar(const QString& aLog) const;
    // The day's file, e.g. <pasta>/Log/16_12_2026_LOG.Txt.
    QString Arquivo(const QDate& dia) const;

private:
    QString pasta_;
};

// The company's CBR_CONFIG row as the settings screen edits it: the statement, its table
// and key; the caller sets ID_EMPRESA and opens it.
void PreparaConfigCobranca(data::TQuery& q);
// The company's corporate name, the heading of the collection printouts.
QString RazaoEmpresaCobranca(data::TConnection& conn, int empresa);

} // namespace qelt::finance::cobranca
