#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qelt::purchases {

// A manufactured product of the active company, as the product drop-down lists it.
struct TProdutoFabricado {
    int CODIGO = 0;
    QString DESCRICAO;
    double QTD_ATUAL = 0;
    double PR_VENDA = 0;
};

// A production run (PRODUTO_FABRICADOS).
struct TFabricacao {
    int CODIGO = 0; // 0 until stored
    QDate DATA;
    int FK_PRODUTO = 0;
    QString DESCRICAO;
    double QUANTIDADE = 0;
    int NUMERO_NFE = 0; // 0: none
};

// Manufacturing: a stored run puts the product into the physical stock and takes its
// components out in the proportions of its composition, with one journal row per movement
// (ACERTA_ESTOQUE, TRANSACAO "PRODUTO FABRICADO", FK_FABRICA the run); deleting it undoes
// exactly those rows. Runs are never changed.
class TServicoFabricacao {
public:
    explicit TServicoFabricacao(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString Transacao() { return QStringLiteral("PRODUTO FABRICADO"); }

    // The active company's manufactured products by description; a text of digits finds
    // the code, any other the descriptions starting with it (anywhere with the company's
    // partial search).
    QVector<TProdutoFabricado> Produtos(const QString& texto = {}) const;
    // The runs of every company from `inicio` to `fim`, by date.
    QVector<TFabricacao> Lista(const QDate& inicio, const QDate& fim) const;
    // A new run: today, nothing chosen.
    static TFabricacao Nova(const QDate& hoje);

    // Stores a new run with its stock and journal moves in one transaction and returns its
    // key; raises (nothing stored) on a missing product or quantity or a refused NF-e.
    int Grava(TFabricacao& run) const;
    // Deletes a run, its journal rows and their stock moves, in one transaction.
    void Exclui(int codigo) const;
    // The printout's rows (frxDBFabrica): the runs of the period with their product.
    void PreparaImpressao(data::TQuery& q, const QDate& inicio, const QDate& fim) const;

private:
    void confereNota(int numero, int produto) const;
    int proximoCodigo() const;
    core::TSessao sessao_;
};

} // namespace qelt::purchases
