#pragma once
#include "core/ServicoConsultas.h"
#include "orders/OrdemServico.h"

#include <QDate>
#include <QStringList>

namespace qelt::data {
class TQuery;
}

namespace qelt::orders {

// What the list shows: the period, the search column and its text, the status tab and the
// sort. Columns of the repair list: 0 number, 1 serial, 2 start, 3 end, 4 requester,
// 5 description, 6 total; of the uniform list: 0 number, 1 order date, 2 delivery date,
// 3 customer, 4 total. Tabs: 0 all, 1 open, 2 finished, 3 cancelled.
struct TFiltroOS {
    QDate Inicio{}, Fim{};
    int Coluna = 0;
    QString Texto{};
    int Aba = 0;
    bool Descendente = false;
};

// Queues one chat message under the next key, drawn again when another terminal took it.
void EnfileiraZap(const core::TSessao& sessao, const core::TMensagemZap& m);

// The service-order lists: the list query, the printouts' datasets and the WhatsApp queue.
class TListaOrdens {
public:
    TListaOrdens(core::TSessao sessao, TTipoOrdem tipo);

    // Sets the list's text and bound values on the dataset. A number or total search whose
    // text is not a number raises, and the caller keeps the list it has.
    void PreparaLista(data::TQuery& q, const TFiltroOS& f) const;
    // The order being printed (with the attendant's name; for a uniform order the customer
    // and team as RAZAO, the fabric and the remaining balance), its lines and its images.
    void PreparaImpressao(data::TQuery& ordem, data::TQuery& linhas, data::TQuery& imagens, int codigo) const;
    // The files of the order's first two images that exist, in order (Logo1, Logo2).
    QStringList ImagensDoPedido(int ordem) const;

    // "OS Numero 12-Data 05.03.2026.pdf" in the folder.
    static QString ArquivoPdf(const QString& pasta, int ordem, const QDate& emissao);
    // 10 or 11 characters, as typed; otherwise "Numero de Celular Inválido!".
    static void ConfereCelular(const QString& numero);
    // Queues the order's PDF for the chat sender.
    void EnviaWhats(int ordem, const QString& pdf, const QString& numero) const;

    bool PesquisaPorParte() const;

private:
    core::TSessao sessao_;
    TTipoOrdem tipo_;
};

} // namespace qelt::orders
