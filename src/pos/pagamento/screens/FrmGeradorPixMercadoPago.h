#pragma once
#include "pix/PixConfiguracao.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace qelt::core {
class TDados;
}
namespace qelt::posprinter {
class TVizePosPrinter;
}

namespace qelt::pos {

// The gateway PIX charge of a sale's PIX amount: creates the charge, shows its QR code,
// polls the gateway once a second until it is paid or its time is up, records each paid
// charge in PIX and prints its receipt. The classic and the 2.0 closing screens open
// the same class; they hand it the sale, the payment line, the payer and their receipt
// printer, and read bAprovado afterwards.
class TfrmGeradorPixMercadoPago : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGeradorPixMercadoPago(core::TDados& dados, QWidget* parent = nullptr);
    ~TfrmGeradorPixMercadoPago() override;

    // Set by the opener
    double rValorTotalPix = 0;
    QString sDescricao;
    QString sEmail;
    QString sNome;
    QString sSobreNome;
    QString sDoc;
    int idVenda = 0;    // PIX.FK_VENDA: the open sale
    int idVendaFPG = 0; // PIX.FK_VENDA_FPG: the closing screen's current payment line
    posprinter::TVizePosPrinter* VIZePosPrinter1 = nullptr; // the closing screen's receipt printer
    bool VerificarImpressora = true;                        // its printer-status check
    pix::TPixConfiguracao Configuracao;                     // section PIX of Instalacao.ini
    std::function<QDateTime()> Agora = [] { return os::RelogioDoProcesso().Agora(); };

    // Set by the screen
    bool bAprovado = false;
    double rValorRestante = 0;
    QString sIDPix;
    QString sDirQrCodePNG;

    QLabel* imgQrDefault;
    QLabel* imgQrCode = nullptr;
    QLineEdit* edtValorPix;
    QProgressBar* cxProgressBar;
    QLabel* lblStatusPagamento;
    QPushButton* btnGerarPix;
    QPushButton* btnImpQrCode;
    QPushButton* btnCancelar;
    QWidget* pnlEmpresa;
    QLabel* lblCodPIX;
    QPlainTextEdit* memChaveCopiaeCola;
    QLabel* lblTotPix;
    QLabel* lblRestantePix;
    QTimer* tmrStatus;

    // One polling step, as the timer runs it.
    void tmrStatusTimer();
    // The text the progress bar shows.
    QString TextoProgresso() const;

    // The receipt lines of a paid charge, in the receipt-printer tag language.
    QStringList LinhasComprovante(const QString& dataAprovacao, const QString& nomePagador,
                                  const QString& valorPago, const QString& idTransferencia,
                                  const QString& idTransacao, const QString& idCollector) const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void done(int r) override;

private:
    void FormCreate();
    void FormShow();
    void btnGerarPixClick();
    void btnImpQrCodeClick();
    void btnCancelarClick();
    bool FormKeyDown(int key);
    void GravarPix();
    void ImprimirComprovante(const QString& dataAprovacao, const QString& nomePagador,
                             const QString& valorPago, const QString& idTransferencia,
                             const QString& idTransacao, const QString& idCollector);
    void ConfigurarImpressora();
    void CriarImagemQrCode();
    void PagamentoRecebido(const QString& dataAprovacao, const QString& nomePagador, const QString& valorPago,
                           const QString& idTransferencia, const QString& idTransacao,
                           const QString& idCollector);
    void LimparCobranca();
    void Progresso(const QString& texto);
    QString Token() const;
    void ConsultarAoSair();

    core::TDados& dados_;
    bool mostrado_ = false;
    bool consultando_ = false;
    bool saindo_ = false;
};

// The 2.0 closing screen's twin is the same screen.
using TfrmGeradorPixMercadoPago_N = TfrmGeradorPixMercadoPago;

} // namespace qelt::pos
