#pragma once
#include "core/ServicoEmpresa.h"
#include "pix/PixCD.h"
#include "pix/PixPSPBancoDoBrasil.h"
#include "platform/os/RelogioLoja.h"

#include <QDialog>
#include <exception>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qelt::core {
class TDados;
}
namespace qelt::report {
class TRelatorio;
}

namespace qelt::pos {

// The static PIX QR code of a sale's PIX line: built from the payment form's key, the
// line's amount and the company's name, city, CEP and state; the operator confirms that
// the money arrived, which prints the receipt and sets bAprovado.
class TPixEstatico : public QDialog {
    Q_OBJECT
public:
    explicit TPixEstatico(core::TDados& dados, QWidget* parent = nullptr);
    ~TPixEstatico() override;

    QString bChave; // the key as stored in the payment form, for the receipt
    bool bAprovado = false;
    std::function<QDateTime()> Agora = [] { return os::RelogioDoProcesso().Agora(); };

    pix::TVizePixCD& VIZePixCD1; // the context's
    pix::TVizePSPBancoDoBrasil VIZePSPBancoDoBrasil1;
    QLineEdit* edtValorPix;
    QPlainTextEdit* mQRE;
    QLabel* Image1;
    QPushButton* btnConcluir;
    QPushButton* cxImprimir;
    QPushButton* btnCancelar;

    // Shows the screen modally. A failure while building the QR code ends the showing
    // and reaches the caller as the exception it was.
    void Mostrar();

    void PintarQRCodeEstatico();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void FormShow();
    void btnConcluirClick();
    void cxImprimirClick();
    void btnCancelarClick();
    void VariaveisRelatorio(report::TRelatorio& rel) const;
    QString PortaTerminal() const;

    core::TDados& dados_;
    bool mostrado_ = false;
    std::exception_ptr falha_;
};

using core::TrocaAcentosPix;

} // namespace qelt::pos
