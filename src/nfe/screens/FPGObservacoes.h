#pragma once
#include "nfe/Registro.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qelt::nfe {

class TServicoNFe;

// "Operações": one text box used three ways: a sale's observations (the default), an
// NF-e's OBSFISCO, or the note's referenced keys.
class TfrmFPGObservacoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFPGObservacoes(QWidget* parent = nullptr);

    int vCod = 0;
    QString vObservacao;

    // The entry form's "Referenciar": the keys of note `codigo`, changed at once;
    // `mudaram` lets the form reread its references.
    void ModoReferencias(TServicoNFe& servico, int codigo, std::function<void()> mudaram = {});
    // The entry form's "Observações": the header's OBSFISCO, stored on confirm.
    void ModoObservacoesNFe(TServicoNFe& servico, TLinhaNFe& nota);

    QLabel *lbl_titulo, *Panel1;
    QPlainTextEdit *Memo1, *edtOBS;
    QTableWidget* DBGrid1;
    QPushButton *btnInserir, *btnLimpar, *btnConcluir, *btnCancelar;

    void btnConcluirClick();
    void btnCancelarClick();
    void btnInserirClick();
    void btnLimparClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void recarrega();

    TServicoNFe* servico_ = nullptr;
    TLinhaNFe* nota_ = nullptr;
    std::function<void()> mudaram_;
};

} // namespace qelt::nfe
