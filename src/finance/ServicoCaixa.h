#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"

#include <QDate>
#include <QLocale>
#include <QVariant>
#include <memory>

namespace qelt::finance {

// A till as the data module's till fields hold it.
struct TCaixaCarregado {
    int idCaixa = 0, idPeriodo = 0;
    QString vDescCaixa, vSitCaixa = QStringLiteral("F"), vTipoCaixa;
    QDate vDataCaixa;
    int Lote = 0;
    bool Aberto() const { return vSitCaixa == QLatin1String("A"); }
};

// The cash book: a transfer between two cash accounts is two rows, the one typed and its
// mirror on the other account, written in one transaction.
class TServicoCaixa {
public:
    explicit TServicoCaixa(core::TSessao sessao);
    ~TServicoCaixa();

    // The plans of the two sides of a transfer: the receiving side's, the paying side's.
    QVariant PlanoCredito, PlanoDebito;

    // Called before a cash row is posted: a transfer row opens the transaction both rows
    // are written in.
    void AntesDeGravar(const data::TDataSet& lancamento);
    // Called after the row was posted: a transfer gets its mirror row (bound SQL, a fresh
    // key inside the same transaction) and both are committed, or neither when the mirror
    // fails; any other row is committed as it stands.
    void DepoisDeGravar(const data::TDataSet& lancamento);
    // The row was not posted (cancelled, closed, or the post failed and was given up).
    void Desistir();

    bool EmTransferencia() const { return static_cast<bool>(guarda_); }

    // One cash-book row under the key given; not committed: it joins the caller's
    // transaction (or opens one the caller's commit ends), and nothing stays when it fails.
    void InsereCaixa(int codigo, int Empresa, int IDCR, int FKPLANO, int FKCONTA, int ID_USUARIO,
                     const QString& TIPO_MOVIMENTO, const QString& FPG, const QString& DOC,
                     const QString& HISTORICO, const QString& TRANSFERENCIA, const QString& ECARTAO,
                     double ENTRADA);
    // Deletes the rows of a receivable's settlement and commits.
    void LimpaCaixa(int codigo);
    // The till and its open period; an unknown till comes back closed, dated today.
    TCaixaCarregado CarregaCaixa(int PIdCaixa) const;
    // The sum of a sale's payment lines of one kind above 0.
    double BuscaValor(int Codigo, const QString& tp) const;
    // The payment form behind a shortcut key; 0 when none.
    int GetIdFormaForAtalho(const QString& sAtalho) const;
    // A sale's instalments as one line: " <due date> <amount>" per instalment.
    QString GetParcelas(int codigo, const QLocale& local = QLocale()) const;

private:
    core::TSessao sessao_;
    std::unique_ptr<data::TTransactionGuard> guarda_;
};

} // namespace qelt::finance
