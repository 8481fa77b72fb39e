#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace qelt::data {
class TConnection;
class TQuery;
} // namespace qelt::data

namespace qelt::finance {

// The receipts list's columns.
enum class TColunaRecibo { Numero, Data, Nominal, Valor };

struct TFiltroRecibo {
    int Empresa = 0;
    TColunaRecibo Coluna = TColunaRecibo::Numero;
    bool Descendente = false;
    QString Texto;
    QDate Inicio, Fim; // only while sorted by Data
};

// The company lines and the receipt a receipt-printer text is made of.
struct TDadosRecibo {
    QString Fantasia, Endereco, Numero, Bairro, Cidade, UF, Fone;
    int Codigo = 0;
    double Valor = 0;
    QString Nominal, Extenso, Referente1, Referente2;
};

// The receipts' rules: the list statement, the save checks and the printer text.
struct TServicoRecibo {
    static QString SqlLista(const TFiltroRecibo& f, QVariantMap& valores);
    // The sum of VALOR over what the list shows, in centavos.
    static qint64 Total(data::TConnection& conn, const TFiltroRecibo& f);
    // The register form's receipt, opened; empty for a code that is not there.
    static void AbreRecibo(data::TQuery& q, int codigo);
    // (field, message) of the first missing text.
    static std::optional<std::pair<QString, QString>> Confere(const QString& nominal,
                                                              const QString& referente1);
    // The 19 lines in the receipt printer's tag language, printed on `hoje`.
    static QStringList TextoBobina(const TDadosRecibo& r, const QDate& hoje);
    // A receipt in "F" or "C" needs a supervisor before it is edited.
    static bool PedeAprovacao(const QString& situacao) {
        return situacao == QLatin1String("F") || situacao == QLatin1String("C");
    }
};

} // namespace qelt::finance
