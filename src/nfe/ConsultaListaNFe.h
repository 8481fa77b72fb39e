#pragma once
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qelt::data {
class TConnection;
}

namespace qelt::nfe {

// What a search of the NF-e list reads from the screen, taken on the main thread when the
// search starts and handed to the thread that builds the query.
struct TFiltroListaNFe {
    int Cliente = 0; // 0: every customer
    int Empresa = 0;
    QString Inicio, Fim; // the period's texts as typed, "dd/MM/yyyy"
    int Coluna = 0;      // search and sort column, in grid order
    QString Texto;       // the search text as typed
    int Aba = 0;         // situation tab
    bool Decrescente = false;
};

// The list query with its values bound: no typed text ever becomes SQL.
struct TConsultaListaNFe {
    QString Sql;
    QString SqlTotal; // the sum of TOTAL over every row of the list
    QVariantMap Params;
};

// The list's columns in grid order: field, title, share of the screen width in percent and the
// most characters a search in it can hold (its column's size; 0: no text is searched).
struct TColunaListaNFe {
    const char* Campo;
    const char* Titulo;
    int Largura;
    int Tamanho;
};
extern const TColunaListaNFe kColunasListaNFe[7];

// The situation of each tab, in tab order, with the tab's caption.
QString SituacaoDaAbaNFe(int aba);
QString TituloDaAbaNFe(int aba);
constexpr int kAbasListaNFe = 7;
// The text shown for a stored situation ("2" "TRANSMITIDA"); any other value: empty.
QString TextoSituacaoNFe(const QString& situacao);

// Builds the list query; no database work, safe on any thread. A period that does not
// read as dates, or a minimum total that is no number, gives no query.
std::optional<TConsultaListaNFe> MontaConsultaListaNFe(const TFiltroListaNFe& f);

// The bottom totals of a list query over all its rows, fetched or not: exits and entries
// apart, so a customer's return is never added to the sales.
struct TTotaisListaNFe {
    double Saidas = 0;
    double Entradas = 0;
};
TTotaisListaNFe TotaisListaNFe(data::TConnection& banco, const TConsultaListaNFe& c);

// The customer choices: "<Todos os Clientes>" (0) first, then every person as its name,
// " | " and its CNPJ.
QString SqlClientesListaNFe();
// The items of one note (:CODIGO) as the list shows them.
QString SqlItensListaNFe();

} // namespace qelt::nfe
