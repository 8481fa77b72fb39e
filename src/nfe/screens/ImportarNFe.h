#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/ImportaNFe.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace qelt::nfe {

class TfrmNFe;

// "Importar": fills the note open in an entry form from a quote, a sale (or several picked
// in a list), a purchase or sale return, a service order, a web order or an NFC-e.
class TfrmImportarNFe : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmImportarNFe(core::TContextoAplicacao& contexto, TfrmNFe& form, QWidget* parent = nullptr);

    QLineEdit* edtNumero;
    QPushButton *btnOrcamento, *btnVenda, *btnDevCompra, *btnDevVenda, *btnOS, *btnPedidoWeb, *btnNFCe;

    // The button of each source (F2 to F7), and F8's NFC-e with its series.
    void Importa(TFonteNFe fonte);
    void btnNFCeClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPushButton* botao(TFonteNFe fonte) const;
    void importaVendasDaLista();
    void abreLista(int tipo);
    bool executa(const std::function<void()>& f);
    void concluido();

    TfrmNFe& form_;
    TServicoImportaNFe servico_;
};

} // namespace qelt::nfe
