#pragma once
#include "core/ContextoAplicacao.h"
#include "core/screens/configuracoes/Vinculos.h"
#include "platform/data/Query.h"
#include "platform/devices/VizeBalanca.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace qelt::core {
class TTeclasTela;
}

namespace qelt::pos {

// This computer's point-of-sale settings: receipt printer, scale (with its test), the sale
// screens' options, the receipt layout, and the company logo, footer, shortcut scheme and
// background of the 2.0 screen.
class TfrmConfig_PDV : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConfig_PDV(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    ~TfrmConfig_PDV() override;

    // The three path lists: serial ports, "RAW:" + each printer, then the fixed devices.
    static QStringList CaminhosImpressora(const QStringList& seriais, const QStringList& impressoras);

    void Salvar();
    void Sair();
    // Closing the window leaves as Esc does.
    void reject() override;
    void EscolheLayout(int layout);
    void EscolheFundo(const QString& cor);
    void CarregaLogomarca(const QString& arquivo);
    void LimparLogomarca();
    void AtivarBalanca();
    void LerPeso();
    // The scale's reading event.
    void PesoLido(double peso, const QByteArray& resposta);

    // Where the lists come from; tests hand their own.
    std::function<QStringList()> PortasSeriais;
    std::function<QStringList()> Impressoras;
    std::function<QString()> EscolheImagem;

    data::TQuery qryTerminal;
    core::TVinculos Vinculos;
    devices::TVizeBalanca VIZeBAL1;
    QStackedWidget* Paginas;
    QPushButton *btnSalvar, *btnImpressora, *btnLayoutImp, *btnBalanca, *btnFPG, *btnLayoutPDV, *btnSair,
        *btnSobre;
    QPushButton *btnAtivarBalanca, *btnLerPeso, *btnLimparLogo;
    QLineEdit *edtPesoLido, *edtResposta;
    QPlainTextEdit* memRodape;
    QLabel* memMensagem;
    QLabel *imgLogo, *imgLayout0, *imgLayout1;
    core::TDBLista *cbLayout80, *cbLayoutA4, *cbAtalhos, *cbFundo;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* paginaImpressora();
    QWidget* paginaBalanca();
    QWidget* paginaPDV();
    QWidget* paginaLayoutImp();
    QWidget* paginaLayoutPDV();
    void protegido(const std::function<void()>& f);
    void mostraLogo();
    void mostraPrevia(int layout);
    core::TTeclasTela* teclas_ = nullptr;
    bool fechando_ = false;
};

} // namespace qelt::pos
