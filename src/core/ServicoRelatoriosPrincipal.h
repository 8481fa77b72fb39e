#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QVector>

namespace qelt::core {

// One report the main window prints itself: its command key, whether it sets the menu
// key of the rights, the dataset name its template reads and the template's file.
struct TRelatorioPrincipal {
    QString Chave;
    bool DefineChave = false;
    QString DataSet;
    QString Modelo;
    QString Sql;
};

// The queries behind the main window's own reports.
class TServicoRelatoriosPrincipal {
public:
    explicit TServicoRelatoriosPrincipal(TSessao sessao) : sessao_(std::move(sessao)) {}

    // The single-query reports, in the menu's order.
    static const QVector<TRelatorioPrincipal>& Relatorios();
    // Whether this database has the tables and columns a report reads.
    bool Pronto(const TRelatorioPrincipal& relatorio) const;
    bool ComposicaoPronta() const;
    // The report's query on the session's connection.
    void Prepara(const TRelatorioPrincipal& relatorio, data::TQuery& consulta) const;
    // The products made of others, and the parts of the one bound to :CODIGO.
    void PreparaComposicao(data::TQuery& mestre, data::TQuery& detalhe) const;

private:
    bool preparaSe(const QString& sql) const;
    TSessao sessao_;
};

} // namespace qelt::core
