#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/caixa/ServicoResumoCaixa.h"

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qelt::pos {

// The closing summary of a till shift: the current shift's close (tag 1), its view only
// (VwResumo), the available amounts, and the reprint of a past batch (tag 2).
class TfrmResumoCaixa : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmResumoCaixa(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    int FLote = 0, FUsuario = 0, Tag = 1;
    bool VwResumo = false, Reimpressao = false;
    int VendaAberta = -1;         // the till close: the open sale whose money goes with the till (0: none)
    QString data, usuario, caixa; // what a reprint prints

    QLabel *Label1, *lblDisponivel, *Label2, *Label3, *Label5, *Label6, *Label12;
    QLabel* lblSituacao; // shown on a reprint: the till is closed
    QWidget *pnlDinheiro, *pnlCredito, *pnlDebito, *pnlPix, *pnlCrediario, *pnImpressao;
    QLineEdit *edtDinheiro, *edtCredito, *edtDebito, *edtPIX, *edtCrediario;
    QLineEdit *edtDDinheiro, *edtDCredito, *edtDDebito, *edtDPIX, *edtDCrediario;
    QPushButton *btnRecibo, *btnFinalizar, *Button2, *Button3;

    // The sale screens' view of the amounts the till holds.
    void ModoDisponivel();
    // Shows the stored closing amounts of a reprint.
    void MostraFechamento(const TFechamentoGravado& f);
    void FormShow();
    void btnFinalizarClick();
    void btnReciboClick();
    // Prints the closing report on the terminal's printer, or shows it (previa).
    void Imprime(bool previa = false);
    // Prints; a failure is told with the setting to check, and the report offered on screen.
    // False when it did not print. `antes` opens the message (what did succeed).
    bool ImprimeOuMostra(const QString& antes = QString());
    // A counted amount other than the expected one asks first, naming it; false: not closed.
    bool ConfirmaDiferenca();
    TValoresFechamento Contado() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QDate aberturaFechada_; // the opening day of the till this screen closed
    TServicoResumoCaixa servico() const;
    bool mostrado_ = false;
};

// Opens the summary for the current shift of the signed-in operator: the till close
// (VwResumo false) or the available amounts (disponivel true).
void AbreResumoCaixa(core::TContextoAplicacao& contexto, QWidget* dono, bool disponivel,
                     int vendaAberta = -1);
// The summary command of the sale screens: the current shift shown, nothing to finalize.
void AbreResumoCaixaConsulta(core::TContextoAplicacao& contexto, QWidget* dono);

} // namespace qelt::pos
