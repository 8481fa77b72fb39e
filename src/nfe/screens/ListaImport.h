#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/ImportaNFe.h"

#include <QDialog>

class QDateEdit;
class QPushButton;
class QTableWidget;

namespace qelt::nfe {

class TfrmNFe;

// "Listar Importação": the closed quotes (Tag 2) or service orders (Tag 6) of a period; the
// ticked ones go into the entry form's note, and imported service orders become "I".
class TfrmListaImport : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmListaImport(core::TContextoAplicacao& contexto, TfrmNFe& form, QWidget* parent = nullptr);

    int Tag = 2;
    QDateEdit *edtDTini, *edtDTfim;
    QTableWidget* cdsGrid; // ATIVO (check box), CODIGO, DATA, CLIENTE, TOTAL
    QPushButton *btnPesquisar, *btnImportar;

    void Carrega();
    // A click on the ATIVO cell ticks or unticks its row.
    void cdsGridCellClick(int linha, int coluna);
    void btnImportarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pintaLinha(int linha);
    TFonteNFe fonte() const { return Tag == 6 ? TFonteNFe::OrdemServico : TFonteNFe::Orcamento; }

    TfrmNFe& form_;
    TServicoImportaNFe servico_;
};

} // namespace qelt::nfe
