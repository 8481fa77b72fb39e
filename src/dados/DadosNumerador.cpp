// Record numbering of the shared data module: keys drawn as the largest plus one, and
// the boleto numbers of receivables.
#include "dados/Dados.h"
#include "finance/MarcasTitulos.h"

#include <QRegularExpression>

namespace qelt::core {

namespace {
// Table and column names cannot be bound as parameters, so Numerador joins them into the SQL text
// and this test limits what they may hold. "CAIXA" passes; "CAIXA C" and an empty name throw.
void CheckIdentifier(const QString& name) {
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!ident.match(name).hasMatch())
        throw Exception(QStringLiteral("Nome inválido para numeração: %1").arg(name));
}

// Callers hand the filter value as it would stand in SQL: digits, or a text in single
// quotes. It is bound, never pasted.
QVariant FilterValue(const QString& valor) {
    // For example, 12 becomes a number, '12' in quotes stays the text 12, and 'D''AGUA' becomes
    // D'AGUA. A text without quotes that is not a number is passed on trimmed.
    const QString v = valor.trimmed();
    if (v.size() >= 2 && v.startsWith('\'') && v.endsWith('\''))
        return v.mid(1, v.size() - 2).replace("''", "'");
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok) return n;
    return v;
}
} // namespace

// Only "S" in filtra turns the filter on; with other values, where and Valor are ignored. A
// largest key of 41 gives 42. Nothing reserves the number: until a row is saved with it, a second
// call returns the same one.
int TDados::Numerador(const QString& Tabela, const QString& Campo, const QString& filtra,
                      const QString& where, const QString& Valor) {
    CheckIdentifier(Tabela);
    CheckIdentifier(Campo);
    qryNumerador.Close();
    if (filtra == "S") {
        CheckIdentifier(where);
        qryNumerador.SetSQL("SELECT MAX(" + Campo + ")MAIOR FROM " + Tabela + " WHERE " + where + "=:VALOR");
        const QVariant v = FilterValue(Valor);
        if (v.metaType().id() == QMetaType::LongLong)
            qryNumerador.ParamByName("VALOR").SetAsLargeInt(v.toLongLong());
        else
            qryNumerador.ParamByName("VALOR").SetAsString(v.toString());
    } else {
        qryNumerador.SetSQL("SELECT MAX(" + Campo + ")MAIOR FROM " + Tabela);
    }
    qryNumerador.Open();
    const int next = qryNumerador.Fields(0).AsInteger() + 1;
    qryNumerador.Close();
    return next;
}

// The table and column names are copied into the generator because it runs long after this call
// has returned.
void TDados::UsaNumerador(data::TQuery& query, const QString& tabela, const QString& campo) {
    query.KeyGenerator = [this, tabela, campo](data::TQuery&) {
        return QVariant(Numerador(tabela, campo, "N", "", ""));
    };
}

// Numbers already used win over the configured one: with 120 as the largest, the next is 121
// whatever cbr_config says. With none used, a configured 500 is returned as it is, being the first
// number to use; zero, a negative number or no row gives 1.
int TDados::RetornoNumeroBoleto() {
    qryNumeroBoleto.Close();
    qryNumeroBoleto.SetSQL("select coalesce(max(nboleto),0) as numero from creceber where tipo='B' ");
    qryNumeroBoleto.Open();
    const int maior = qryNumeroBoleto.Fields(0).AsInteger();
    qryNumeroBoleto.Close();
    if (maior > 0) return maior + 1;
    qryNumeroBoleto.SetSQL("select coalesce(numero_boleto,0) from cbr_config");
    qryNumeroBoleto.Open();
    const int configurado = qryNumeroBoleto.IsEmpty() ? 0 : qryNumeroBoleto.Fields(0).AsInteger();
    qryNumeroBoleto.Close();
    return configurado < 1 ? 1 : configurado;
}

void TDados::UpdateTipoBoleto(int codigo) {
    qryConsulta.Close();
    qryConsulta.SetSQL("select nboleto from creceber where codigo=:codigo");
    qryConsulta.ParamByName("codigo").SetAsInteger(codigo);
    qryConsulta.Open();
    // A number once given is kept, so a repeated call changes nothing. Only a null counts as not
    // numbered; a stored 0 does not.
    const bool numerado = !qryConsulta.IsEmpty() && !qryConsulta.Fields(0).IsNull();
    qryConsulta.Close();
    if (numerado) return;
    finance::MarcaBoleto(Conexao, codigo, RetornoNumeroBoleto());
}

} // namespace qelt::core
