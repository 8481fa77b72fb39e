#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/devolucao/DevolucaoVenda.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::pos {

// The sale return entry: a finished sale's items are imported, the returned quantities
// typed, and finalising puts the goods back into stock and settles the money by kind.
class TfrmCadDevolucao : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    enum class TModo { Novo, Edicao, Visualizacao };
    explicit TfrmCadDevolucao(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    // Opens the screen's return: a new one, or the stored `codigo`.
    void Abre(TModo modo, int codigo = 0);

    QLineEdit *DBEdit3, *edtCliente, *edtVendedor, *edtObs;
    QComboBox* cbTipo;
    QDateEdit* dtData;
    QPushButton *btnImporta, *Button1, *btnGravar, *btnSair, *btnFinalizar;
    QTableWidget* DBGridEh1;
    QLabel *lblTotal, *lblSituacao;

    void btnImportaClick();
    void Button1Click();
    void btnGravarClick();
    void btnFinalizarClick();
    void btnSairClick();
    void ExcluiItem();

    TDevolucaoVenda& Devolucao() { return dev_; }

    // Grid columns: the editable ones are the unit value and the returned quantity.
    static constexpr int kColPreco = 5, kColQtd = 7;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ImportarVenda(const QString& numero);
    void mostra();
    void mostraItens();
    void leCabecalho();
    void celulaAlterada(int linha, int coluna);
    bool finaliza();

    TDevolucaoVenda dev_;
    QList<TItemDevolucao> itens_;
    TModo modo_ = TModo::Novo;
    bool preenchendo_ = false;
};

} // namespace qelt::pos
