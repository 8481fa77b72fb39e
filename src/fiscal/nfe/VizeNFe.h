#pragma once
#include "fiscal/core/webservices/DFeComponente.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/nfe/ConfiguracoesNFe.h"
#include "fiscal/nfe/DANFeReport.h"

#include <memory>

namespace qelt::fiscal::nfe {

class TNFe;
class TNotasFiscais;

class EVizeNFeException : public EVizeDFeException {
public:
    using EVizeDFeException::EVizeDFeException;
};

// The NF-e/NFC-e component (models 55 and 65): the fiscal component base with the NF-e
// settings, the link to the DANFE printout, the model facts every service and the note
// list ask of it, the NFC-e QR code and consultation address, and its note list.
class TVizeNFe : public TVizeDFe {
public:
    TVizeNFe();
    ~TVizeNFe() override;

    TConfiguracoesNFe& Configuracoes() const {
        return static_cast<TConfiguracoesNFe&>(TVizeDFe::Configuracoes());
    }
    TNotasFiscais& NotasFiscais() const { return *notas_; }
    // The current instant of the rules that read the clock; tests inject a fixed one.
    TRelogio Relogio = RelogioSistema;

    TVizeDFeDANFeReport* DANFE() const { return danfe_; }
    void SetDANFE(TVizeDFeDANFeReport* valor);
    void ComponenteRemovido(TComponenteVinculavel* AComponente) override;

    TStatusVIZeNFe Status() const { return status_; }
    void SetStatus(TStatusVIZeNFe stNewStatus);

    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                     const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                     const QByteArray* StreamNFe = nullptr, const QString& NomeArq = {},
                     const QStringList* sReplyTo = nullptr, const QStringList* sBCC = nullptr) override;

    // Model facts.
    QString GetNomeModeloDFe() override;
    QString GetNameSpaceURI() const override;
    QString GetNomeSchema(const QString& NomeServico) const override;
    static bool CstatConfirmada(int AValue) { return AValue == 100 || AValue == 150; }
    static bool CstatProcessado(int AValue) { return AValue == 100 || AValue == 150; }
    static bool CstatCancelada(int AValue) {
        return AValue == 101 || AValue == 135 || AValue == 151 || AValue == 155;
    }
    bool EhAutorizacao(TpcnVersaoDF AVersao, TpcnModeloDF AModelo, int AUFCodigo) const;
    TSchemaNFe IdentificaSchema(const QString& AXML) const;
    QString GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico);
    QString GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico);
    QString LerVersaoDeParams(TLayOut LayOutServico);
    void LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico,
                            QString& SoapAction);
    using TVizeDFe::LerServicoDeParams;
    using TVizeDFe::LerVersaoDeParams;
    QString GerarChaveContingencia(const TNFe& FNFe) const;

    // NFC-e QR code and consultation address.
    static TpcnVersaoQrCode AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode, TpcnVersaoDF AVersaoXML);
    QString GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao);
    QString GetURLQRCode(const TNFe& FNFe);
    QString GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& AChaveNFe,
                         const QString& Destinatario, const QDateTime& DataHoraEmissao, double ValorTotalNF,
                         double ValorTotalICMS, const QString& DigestValue, double VersaoNFe);

protected:
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

private:
    QString QRCodeV1ouV2(int versaoQR, int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& chave,
                         const QString& destinatario, const QDateTime& dhEmi, double vNF, double vICMS,
                         const QString& digest);
    QString QRCodeV3(const TNFe& FNFe);
    QString URLDaTabela(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& chave, double versaoTabela);

    TVizeDFeDANFeReport* danfe_ = nullptr;
    TStatusVIZeNFe status_ = stIdle;
    std::unique_ptr<TNotasFiscais> notas_;
};

// The versions of the layout as numbers: 2.00 and below ve200, up to below 3.10 ve300,
// up to below 4.00 ve310, then ve400.
TpcnVersaoDF VersaoNumeroToVersaoDF(double versao);

} // namespace qelt::fiscal::nfe
