#pragma once
#include "platform/data/Query.h"
#include "purchases/producao/ServicoFabricacao.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::purchases {

// "Fabricar Produto": the production runs of a period in one grid. A new run is added at
// the foot of the grid and stored when the cursor leaves it; a stored run is only deleted.
class TfrmFabricar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFabricar(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QGroupBox* grpLocalizar;
    QLineEdit *edtInicio, *edtFim, *edtLocalizar;
    QPushButton* btnFiltrar;
    QPushButton *btnNovo, *btnExcluir; // the grid's Insert (F2) and Ctrl+Delete, in sight
    QTableWidget* DBGrid1;
    QComboBox* cbxProduto; // the drop-down of the new run's product cell; null without one

    void Lista();
    // A new run at the foot of the grid (Insert, or Down on the last row).
    void NovoRegistro();
    // What typing into the product cell does, one key at a time.
    void DigitaProduto(QChar c);
    void ApagaDigitado();
    void EscolheProduto(int codigo);
    // Stores the new run; false (the row kept) when refused.
    bool GravaNovo();
    // Deletes the current run after confirmation.
    void ExcluiAtual();
    // F4: the preview; with a file name, that PDF instead.
    void Imprime(const QString& pdf = {});
    const QVector<TFabricacao>& Runs() const { return runs_; }
    const TFabricacao* Novo() const { return temNovo_ ? &novo_ : nullptr; }
    QString Digitado() const { return digitado_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void mostraNovo();
    void carregaProdutos(const QString& texto);
    void esqueceDigitado();
    void celulaAlterada(int r, int c);
    void celulaMudou(int r, int c, int rAnterior, int cAnterior);

    core::TContextoAplicacao& contexto_;
    TServicoFabricacao servico_;
    QVector<TFabricacao> runs_;
    QVector<TProdutoFabricado> produtos_;
    TFabricacao novo_;
    bool temNovo_ = false;
    bool editavel_ = false;
    bool mostrando_ = false;
    QString digitado_;
    data::TQuery qryFabrica;
};

} // namespace qelt::purchases
