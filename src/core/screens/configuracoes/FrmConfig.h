#pragma once
#include "core/ContextoAplicacao.h"
#include "core/screens/configuracoes/Vinculos.h"
#include "core/screens/controles/ZormEdit.h"
#include "fiscal/core/webservices/DFeComponente.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace qelt::core {

class TFrameEtiquetas;
class TTeclasTela;

// "Configurações": the fiscal settings of the signed-in company, edited in place on the
// shared rows of the data module (VENDAS_PARAMETROS, SPED_CONFIG, CONFIG, the label
// layouts) and the accountant's e-mail. Saves with F10 (the caption says F2), leaves with Esc.
class TfrmConfig : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmConfig(core::TContextoAplicacao& contexto, QWidget* owner = nullptr);
    ~TfrmConfig() override;

    TVinculos Vinculos;
    // The fiscal component whose core derives the back-ends and loads the certificate.
    fiscal::TVizeDFe NFe;

    // Commands
    void Gravar(); // "F2 | Gravar" (key F10): raises a refused post, leaving the screen open
    void btnGravarClick();
    void Sair(); // "ESC | Sair"
    void VerificarValidade();
    void TipoEmissaoEscolhido(); // the list "Tipo de Emissão" changed
    void TipoEmissaoSaida();     // leaving it
    void RegimeSaida();          // leaving "Regime Tributário"
    void EmailContadorSaida();   // leaving the accountant's e-mail
    void EscolheCertificadoArquivo();
    void EscolheCertificadoStore();
    void EscolheLogo();
    void AbreGTIN();

    // Dialogs, replaceable by tests: a folder (start folder), a file (title, filter,
    // start folder), a certificate of this platform's store (empty: cancelled).
    std::function<QString(const QString&)> EscolhePasta;
    std::function<QString(const QString&, const QString&, const QString&)> EscolheArquivo;
    std::function<QString(fiscal::TDFeSSL&)> EscolheCertificado;

    // Controls
    QTabWidget* PageControl1;
    QLabel* lblEmpresa;
    QPushButton* btnGravar;
    QPushButton* btnSair;
    QPushButton* btnVerificarValidade;
    QPushButton* btnGTIN;
    QPushButton* btnCertificado;
    QPushButton* btnNumeroSerie;
    QPushButton* btnLogo;
    TDBLista* cbTipoEmissao;
    TDBLista* cbRegime;
    TZormEdit* edtEmailContador;
    QLabel* lblEmailContador;
    TFrameEtiquetas* Etiquetas;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void abre();
    void criaAbas();
    QWidget* abaWebService();
    QWidget* abaCertificado();
    QWidget* abaNFe();
    QWidget* abaNFCe();
    QWidget* abaCTe();
    QWidget* abaMDFe();
    QWidget* abaBalanca();
    QWidget* abaSAT();
    QWidget* abaMFe();
    QWidget* abaEmail();
    QWidget* abaSped();
    // A folder edit of a column with its choice button.
    QWidget* pasta(const QString& coluna);
    void aplicaBibliotecasDaLinha();

    TTeclasTela* teclas_;
    bool mostrou_ = false;
};

} // namespace qelt::core
