#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/mesas/ServicoMesas.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qelt::pos {

class TFrmPDV;

// Moves what was consumed at one table (or room) to another of the sale screen's mode.
class TfrmTransfComanda : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmTransfComanda(core::TContextoAplicacao& contexto, TFrmPDV& tela, TTipoMesa tipo,
                      QWidget* parent = nullptr);

    QLabel *Label4, *Label2; // origin and destination captions
    QLineEdit *edtOrigem, *edtDestino;
    QPushButton *btnTransferir, *btnCancelar;
    void Transferir();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TFrmPDV& tela_;
    TTipoMesa tipo_;
};

} // namespace qelt::pos
