#pragma once
#include <QString>
#include <QVariant>

namespace qelt::report {

// Where an expression finds its names: "dataset.FIELD" of a bound dataset, or a variable
// ("Page", "TotalPages", "Date", "Time", or one the caller set); and the aggregates
// SUM, COUNT, AVG, MIN and MAX over the rows of the band's scope (the group or the report).
class IContextoExpressao {
public:
    virtual ~IContextoExpressao() = default;
    virtual QVariant Valor(const QString& nome) = 0;
    virtual QVariant Agregado(const QString& funcao, const QString& campo) = 0;
};

// Small expressions: numbers, 'texts', names, + - * / with brackets, and the aggregate
// functions. "+" joins texts when either side is a text. Raises qelt::Exception on a
// syntax error.
QVariant AvaliarExpressao(const QString& expressao, IContextoExpressao& contexto);

// A text with "[expression]" parts replaced by their formatted values.
QString ExpandirTexto(const QString& texto, IContextoExpressao& contexto, const QString& formato = QString());

// Display text of a value, in Brazilian form whatever the process locale: decimal comma,
// "." between thousands when the format asks ("#,##0.00"), dates as "dd/MM/yyyy".
QString FormatarValor(const QVariant& valor, const QString& formato = QString());

} // namespace qelt::report
