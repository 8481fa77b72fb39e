#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/LivroCaixa.h"
#include "platform/data/Query.h"

#include <QWidget>
#include <memory>

namespace qelt::data {
class TConexaoFundo;
}

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qelt::registers {
class TModeloLista;
}

namespace qelt::finance {

// The cash book of the current company: a period's movements, optionally of one account,
// with the balance before the period and the period's totals; manual entries are
// recorded, corrected and deleted here under a supervisor's approval.
class TfrmCaixa : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCaixa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmCaixa() override;

    data::TQuery qryCaixa;  // the list
    data::TQuery qryResumo; // the summary by payment kind, for the printout
    QGroupBox* grpFiltro;
    QComboBox* cbConta;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    QLabel* lblLocalizar;
    QLineEdit* edtLoc;
    QPushButton* btnFiltrar;
    QTableView* DBGrid1;
    QLabel* lblSaldoAnterior;
    QLabel* lblValorSaldoAnterior;
    QLabel* lblValorEntrada;
    QLabel* lblValorSaida;
    QLabel* lblValorSaldo;
    QPushButton* btnNovo;
    QPushButton* btnAlterar;
    QPushButton* btnExcluir;
    QPushButton* btnImprimir;

    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");
    QString vSql; // the last list statement
    TTotaisCaixa Totais;
    registers::TModeloLista& Modelo() const { return *modelo_; }

    void TituloClick(int coluna);
    // The rows open at once; the four totals follow from a connection of their own (their
    // labels blank until then).
    void Atualiza(bool manterPosicao = false);
    // Waits (events running, user input held) until every total asked for has arrived.
    void EsperaTotais();
    void Novo();
    void Alterar();
    void Excluir();
    void Imprimir();
    // The printout's lines, the listing's then a line per till still open, and its balance.
    double LinhasImpressao(data::TMemDataSet& linhas);
    void CarregaContas();

signals:
    void Totalizado();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TFiltroCaixa filtro() const;
    void larguras();
    std::unique_ptr<registers::TModeloLista> modelo_;
    bool podeIncluir_ = true, podeEditar_ = true, podeExcluir_ = true;
    bool abrindo_ = false;
    void pedeTotais(const TFiltroCaixa& f);
    std::unique_ptr<data::TConexaoFundo> fundo_;
    int totaisPendentes_ = 0;
};

} // namespace qelt::finance
