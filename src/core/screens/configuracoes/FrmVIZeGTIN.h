#pragma once
#include "core/ServicoConfiguracoes.h"
#include "fiscal/core/gtin/VizeGTIN.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QUrl;

namespace qelt::core {

// "VIZeGTIN - Programa Exemplo": queries the tax authority's GTIN register for a bar code
// and shows the product registered for it. Its connection and certificate settings live
// in the program's INI file, passwords enciphered with the settings cipher.
class TfrmVIZeGTIN : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVIZeGTIN(QWidget* owner = nullptr);
    ~TfrmVIZeGTIN() override;
    // The one window of the run, owned by the application.
    static TfrmVIZeGTIN& Instancia();

    fiscal::TVizeGTIN GTIN;
    QString ArquivoIni() const;

    void LerConfiguracao();
    void GravarConfiguracao(); // "Salvar Configurações"
    void AplicarConfiguracoes();
    void ConsultarGTIN(); // "Consultar GTIN"
    // A library list changed: that choice at once on the component, all four shown again.
    void BibliotecaEscolhida(QComboBox* lista);
    void SSLTypeEscolhido();
    // The certificate's data: "Data de Validade", "Num.Série", "Subject Name", "CNPJ", "Issuer Name".
    QString DadoCertificado(const QString& botao);

    std::function<QString(const QString&)> EscolhePasta;
    std::function<QString(const QString&, const QString&, const QString&)> EscolheArquivo;
    std::function<QString(fiscal::TDFeSSL&)> EscolheCertificado;
    // Opens a link's address (the system's browser; a stand-in in tests).
    std::function<void(const QUrl&)> AbreEndereco;

    // Controls
    QTabWidget* PageControl1;
    QComboBox *cbSSLLib, *cbCryptLib, *cbHttpLib, *cbXmlSignLib, *cbSSLType, *cbUF, *cbAmbiente;
    QLineEdit *edtCaminho, *edtSenha, *edtNumSerie, *edtFormatoAlerta, *edtPathSalvar, *edtPathSchemas;
    QLineEdit *edtProxyHost, *edtProxyPorta, *edtProxyUser, *edtProxySenha, *edtPathGTIN;
    QCheckBox *ckExibirErroSchema, *ckSalvar, *ckVisualizar, *ckSalvarSOAP, *ckSalvarArquivos,
        *ckAdicionaLiteral;
    QSpinBox* seTimeOut;
    QPushButton *btnSalvarConfig, *btnConsultarGTIN, *btnCaminho, *btnNumSerie, *btnListaCertificados;
    QPlainTextEdit* mmLog;
    QLabel* lblConsultando;
    // "Colaboradores", "Patrocinadores", "Seja um Patrocinador", "Projeto"
    QList<QLabel*> lblLinks;

private:
    QWidget* paginaCertificado();
    QWidget* paginaGeral();
    QWidget* paginaWebService();
    QWidget* paginaArquivos();
    TConfigGTIN daTela() const;
    void mostraBibliotecas();
    void mostraLinks(const QStringList& enderecos);
    bool carregando_ = false;
};

} // namespace qelt::core
