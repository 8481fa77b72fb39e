#pragma once
#include "fiscal/core/dfe/ArquivosConfDFe.h"
#include "fiscal/core/webservices/Configuracoes.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

namespace qelt::fiscal::nfe {

// General settings of the NF-e component: model, layout version, the NFC-e consumer
// security code (CSC) and QR-code version, and the writer's options.
class TGeralConfNFe : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    void Assign(const TGeralConf& DeGeralConf) override;

    TpcnModeloDF ModeloDF() const { return modeloDF_; }
    void SetModeloDF(TpcnModeloDF valor);
    int ModeloDFCodigo() const { return modeloDFCodigo_; }
    TpcnVersaoDF VersaoDF() const { return versaoDF_; }
    void SetVersaoDF(TpcnVersaoDF valor) { versaoDF_ = valor; }
    bool AtualizarXMLCancelado = false;
    // Six digits: "1" is kept as "000001", text that is no number as "000000".
    const QString& IdCSC() const { return idCSC_; }
    void SetIdCSC(const QString& valor);
    // The secret of the QR-code hash: supplied by the application, never shown nor logged.
    const QString& CSC() const { return csc_; }
    void SetCSC(const QString& valor);
    TpcnVersaoQrCode VersaoQRCode = veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;

private:
    TpcnModeloDF modeloDF_ = moNFe;
    int modeloDFCodigo_ = 55;
    TpcnVersaoDF versaoDF_ = ve400;
    QString idCSC_;
    QString csc_;
};

// File settings of the NF-e component: folders of notes, voidings and events.
class TArquivosConfNFe : public TArquivosConfDFe {
public:
    using TArquivosConfDFe::TArquivosConfDFe;
    void Assign(const TArquivosConf& DeArquivosConf) override;

    bool EmissaoPathNFe = false;
    bool SalvarApenasNFeProcessadas = false;
    QString PathNFe;

    // Modelo 55 "NFe", 65 "NFCe", 0 the component's model; other numbers no model text.
    QString GetPathNFe(const QDateTime& Data = {}, const QString& CNPJ = {}, const QString& IE = {},
                       int Modelo = 0);
    QString GetPathInu(const QString& CNPJ = {}, const QString& IE = {}, const QString& AModelo = {});
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFe(IDFeComponente* AOwner = nullptr);

    TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
    TArquivosConfNFe& Arquivos() const { return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos()); }
    void Assign(const TConfiguracoes& DeConfiguracoes) override;

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
};

} // namespace qelt::fiscal::nfe
