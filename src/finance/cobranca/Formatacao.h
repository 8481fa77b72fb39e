#pragma once
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qelt::data {
class TQuery;
}

// Masks while typing, display formats of stored identifiers and SQL date literals of the
// collection screens. "Digits" is the text with every non-digit removed.
namespace qelt::finance::cobranca {

QString FiltrarCaracteres(const QString& texto, std::optional<QChar> caractere = std::nullopt);
QString PreencherTamanho(const QString& texto, QChar caractere, int tamanho);
QString MascararCNPJ(const QString& digitos);
QString MascararCPF(const QString& digitos);
QString MascararCEP(const QString& digitos);
QString FormatarCPFCNPJ(const QString& texto);
QString FormatarDocumento(const QString& texto);
QString FormatarCEST(const QString& texto);
QString FormatarNCM(const QString& texto);
QString FormatarCNAE(const QString& texto);
QString FormatarFone(const QString& texto);
QString FormatarIE(const QString& texto, const QString& uf);
// The state-registration mask of a state, empty for one outside the table.
QString MascaraIE(const QString& uf);
QString DataHoraSQL(const QDateTime& valor);
// A null date (or the zero date, 30/12/1899) raises "Erro, data não informada".
QString DataSQL(const QDate& valor);
// Closes and opens the query and goes back to the row of the key value (the current one's,
// or chave when given).
void ReabrirQuery(data::TQuery& query, const QString& campoChave = {}, const QString& chave = {});

// The SQL conditions a list applies: blank ones are not stored.
class TParametrosSelecao : public QStringList {
public:
    ~TParametrosSelecao() { clear(); }
    // The count after adding (the current count for a blank condition).
    int Add(const QString& condicao);
    // Each condition as a line break, " AND " and the condition, in order.
    QString GetCondicaoSQL() const;
};

} // namespace qelt::finance::cobranca
