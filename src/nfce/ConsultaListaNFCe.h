#pragma once
#include <QString>
#include <QVariantMap>
#include <atomic>
#include <optional>

namespace qelt::data {
class TConnection;
struct TConnectionParams;
} // namespace qelt::data

namespace qelt::nfce {

// What a search of the NFC-e list reads from the screen, taken on the main thread when the
// search starts and handed to the thread that builds the query.
struct TFiltroListaNFCe {
    int Empresa = 0;
    bool PesquisaPorParte = false; // the company's PESQUISA_POR_PARTE is "S"
    QString Inicio, Fim;           // the period's texts as typed, "dd/MM/yyyy"
    int Coluna = 0;                // search and sort column, in grid order
    QString Texto;                 // the search text as typed
    int Aba = 0;                   // situation tab
    bool Decrescente = false;
    // The contingency monitor lists only offline notes and has no tabs.
    bool Monitor = false;
};

// The list query with its values bound: no typed text ever becomes SQL.
struct TConsultaListaNFCe {
    QString Sql;
    QString SqlTotal; // the sum of TOTAL over every listed row
    QVariantMap Params;
    // The search cannot run (a total that is no number): the list is shown closed and empty.
    bool Vazia = false;
};

// The note grid's columns in grid order: field and title.
struct TColunaListaNFCe {
    const char* Campo;
    const char* Titulo;
};
constexpr int kColunasNFCe = 12;
extern const TColunaListaNFCe kColunasListaNFCe[kColunasNFCe];

constexpr int kAbasListaNFCe = 7;
// The situation letter and the caption of each tab, in tab order.
QString SituacaoDaAbaNFCe(int aba);
QString TituloDaAbaNFCe(int aba);
// The grid text of a stored situation ("O" "OFF Line"); the report's is upper case. Any
// other letter: empty.
QString TextoSituacaoNFCe(const QString& situacao, bool relatorio = false);

// Sort state after a click on a column title: the same column clicked again while ascending
// turns descending; any other click starts ascending.
struct TOrdemListaNFCe {
    int Coluna = 0;
    bool Decrescente = false;
};
TOrdemListaNFCe ClicaTituloNFCe(TOrdemListaNFCe atual, int coluna);

// Builds the list query; no database work, safe on any thread. A period that does not read as
// dates gives no query (the list keeps its rows).
std::optional<TConsultaListaNFCe> MontaConsultaListaNFCe(const TFiltroListaNFCe& f);

// The header total of a list query: one SUM over all its rows.
double TotalListaNFCe(data::TConnection& banco, const TConsultaListaNFCe& c);

// The items of one note (:CODIGO) in item order.
QString SqlItensListaNFCe();

// Searches start on worker threads at every keystroke and may finish out of order: each takes
// a ticket when it starts, and its rows are shown only when no later search has been shown.
class TSequenciaBuscaNFCe {
public:
    quint64 Inicia() { return ++emitidas_; }
    // Called on the GUI thread when a search's rows arrive.
    bool Aceita(quint64 ticket) {
        if (ticket <= mostrada_) return false;
        mostrada_ = ticket;
        return true;
    }
    // The search whose rows the list shows now (results arriving later for it still count).
    bool Atual(quint64 ticket) const { return ticket == mostrada_; }

private:
    std::atomic<quint64> emitidas_{0};
    quint64 mostrada_ = 0;
};

} // namespace qelt::nfce
