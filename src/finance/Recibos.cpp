/*
 * Builds the query of the receipt list, sums that list, opens one receipt, checks its two required
 * texts and lays out its printed text. SqlLista writes the SQL and fills the parameter map side by
 * side, and Total reuses both so that the sum follows the same filter as the list.
 */
#include "finance/Recibos.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QLocale>

namespace qelt::finance {

// A parameter enters valores only when the SQL names it, so the caller can bind the whole map. The
// chosen column decides both the filter and the ordering.
QString TServicoRecibo::SqlLista(const TFiltroRecibo& f, QVariantMap& valores) {
    QString sql = QStringLiteral("SELECT * FROM RECIBO WHERE FKEMPRESA = :EMPRESA");
    valores["EMPRESA"] = f.Empresa;
    const QString texto = f.Texto.trimmed();
    QString ordem;
    switch (f.Coluna) {
    case TColunaRecibo::Numero:
        ordem = QStringLiteral("CODIGO");
        if (!texto.isEmpty()) {
            bool ok = false;
            const qlonglong n = texto.toLongLong(&ok);
            // Text that is not a whole number gets a condition that is never true, so the list
            // comes back empty instead of unfiltered.
            sql += ok ? QStringLiteral(" AND CODIGO = :LOC") : QStringLiteral(" AND 1 = 0");
            if (ok) valores["LOC"] = n;
        }
        break;
    case TColunaRecibo::Data:
        ordem = QStringLiteral("DATA_EMISSAO");
        // The period applies even when a search text is present, which this column ignores. Both
        // end dates are included.
        sql += QStringLiteral(" AND DATA_EMISSAO BETWEEN :DATA1 AND :DATA2");
        valores["DATA1"] = f.Inicio;
        valores["DATA2"] = f.Fim;
        break;
    case TColunaRecibo::Nominal:
        ordem = QStringLiteral("NOMINAL");
        if (!texto.isEmpty()) {
            sql += QStringLiteral(" AND NOMINAL LIKE :LOC");
            valores["LOC"] = f.Texto + "%";
        }
        break;
    case TColunaRecibo::Valor:
        ordem = QStringLiteral("VALOR");
        if (!texto.isEmpty()) {
            QString t = texto;
            // The C locale takes a point as the decimal mark, so "12,5" becomes 12.5 and finds
            // receipts of 12.50 and above.
            t.replace(',', '.');
            bool ok = false;
            const double n = QLocale::c().toDouble(t, &ok);
            sql += ok ? QStringLiteral(" AND VALOR >= :LOC") : QStringLiteral(" AND 1 = 0");
            if (ok) valores["LOC"] = n;
        }
        break;
    }
    // Total cuts the SQL at the last " ORDER BY ", so this clause has to stay at the end with
    // exactly that spacing and case.
    return sql + " ORDER BY " + ordem + (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

qint64 TServicoRecibo::Total(data::TConnection& conn, const TFiltroRecibo& f) {
    QVariantMap valores;
    const QString sql = SqlLista(f, valores);
    return data::ExecScalar(conn,
                            "SELECT CAST(COALESCE(SUM(VALOR), 0) * 100 AS BIGINT) FROM (" +
                                sql.left(sql.lastIndexOf(QStringLiteral(" ORDER BY "))) + ")",
                            valores)
        .toLongLong();
}

// An unknown code leaves the query open with no rows.
void TServicoRecibo::AbreRecibo(data::TQuery& q, int codigo) {
    q.Close();
    q.SetSQL(QStringLiteral("SELECT * FROM RECIBO WHERE CODIGO = :CODIGO"));
    q.ParamByName("CODIGO").SetAsInteger(codigo);
    q.Open();
}

// Gives the field name first and the message second, for the first empty field only; blanks count
// as empty.
std::optional<std::pair<QString, QString>> TServicoRecibo::Confere(const QString& nominal,
                                                                   const QString& referente1) {
    if (nominal.trimmed().isEmpty())
        return std::make_pair(QStringLiteral("NOMINAL"), QStringLiteral("Informe o campo Recebido de!"));
    if (referente1.trimmed().isEmpty())
        return std::make_pair(QStringLiteral("REFERENTE1"), QStringLiteral("Informe o campo Referente a!"));
    return std::nullopt;
}

QStringList TServicoRecibo::TextoBobina(const TDadosRecibo& r, const QDate& hoje) {
    // Each element is one line of the receipt. The shop name is cut to 44 characters, and the
    // number is padded to four digits: 57 prints as 0057, while 12345 stays whole.
    return {"<N>" + r.Fantasia.left(44) + "</n>",
            r.Endereco + "," + r.Numero,
            r.Bairro.trimmed() + " - " + r.Cidade.trimmed() + "-" + r.UF.trimmed(),
            "Fone: " + r.Fone.trimmed(),
            QStringLiteral("</linha_simples>"),
            "<N><ce>*** RECIBO No. " + QStringLiteral("%1").arg(r.Codigo, 4, 10, QChar('0')) +
                " ***</CE></n>",
            QString(),
            "<N><ad>VALOR R$" + br::FormataReais(r.Valor) + " ***</AD></n>",
            QString(),
            "Recebi de " + r.Nominal,
            "A quantia de " + r.Extenso,
            "Referente a " + r.Referente1 + r.Referente2,
            QString(),
            r.Cidade + "-" + r.UF + "," + hoje.toString(QStringLiteral("dd/MM/yyyy")),
            QString(),
            QStringLiteral("Assinatura:"),
            QString(),
            QStringLiteral("<ce><<Obrigado Pela Preferencia>></CE>"),
            QStringLiteral("</corte>")};
}

} // namespace qelt::finance
