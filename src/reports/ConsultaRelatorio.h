#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QHash>
#include <QVariantMap>

namespace qelt::reports {

// What a report dialog collected: the period, the key of each lookup by its name (0 or
// absent is the "all" row), and the texts of its kind and sort boxes.
struct TFiltroRelatorio {
    bool InformarPeriodo = false;
    QDate Inicio;
    QDate Fim;
    QHash<QString, int> Chaves;
    QString Tipo;
    QString Ordem;

    int Chave(const QString& nome) const { return Chaves.value(nome, 0); }
    // The dates asked for, or the wide range when no period is asked.
    QPair<QDate, QDate> Periodo(const QDate& de, const QDate& ate) const {
        return InformarPeriodo ? qMakePair(Inicio, Fim) : qMakePair(de, ate);
    }
};

// The conditions a print puts in place of the text's markers. A key narrows the report only
// when one was chosen, and it is bound, never written into the text.
class TCondicoes {
public:
    // Adds `condicao` (naming :parametro) under `marcador` when `chave` is not 0.
    void Chave(const QString& marcador, int chave, const QString& condicao, const QString& parametro);
    void Texto(const QString& marcador, const QString& texto) { marcadores_[marcador] += texto; }
    void Valor(const QString& parametro, const QVariant& valor) { parametros_[parametro] = valor; }

    // Starts the query again from its designed text, fills the markers and the values, opens it.
    void Abre(data::TQuery& q, const QString& sql) const;

private:
    QMap<QString, QString> marcadores_;
    QVariantMap parametros_;
};

inline const QString kWhere = QStringLiteral("/*where*/");
inline const QString kWhere1 = QStringLiteral("/*where1*/");
inline const QString kOrdem = QStringLiteral("/*ordem*/");

} // namespace qelt::reports
