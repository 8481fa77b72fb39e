#pragma once
#include "fiscal/core/dfe/ComponenteDFe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/nfe/ConfiguracoesNFe.h"
#include "fiscal/nfe/DANFeReport.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "platform/os/Relogio.h"

#include <QIODevice>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace qelt::fiscal::nfe {

class TNFe;
class TNotasFiscais;
class TEventoNFe;
class TinutNFe;
class TWebServices;

// Correction letters prepared apart from the event batch.
class TCartaCorrecao {
public:
    TCartaCorrecao();
    ~TCartaCorrecao();
    TEventoNFe& CCe() const { return *cce_; }

private:
    std::unique_ptr<TEventoNFe> cce_;
};

// The NF-e and NFC-e facts the component base is written with.
struct TFamiliaNFe {
    using TStatus = TStatusVIZeNFe;
    static constexpr TStatus kOcioso = stIdle;
    static constexpr TStatus kEmail = stNFeEmail;
    using TConf = TConfiguracoesNFe;
    using TLayout = TLayOut;
    static const char* NameSpace();
    static QString Prefixo(TpcnModeloDF modelo);
    static QString Servico(TLayOut layout);
    static double Versao(TpcnVersaoDF versao);
};

// The NF-e/NFC-e component (models 55 and 65): the fiscal component base with the NF-e
// settings, the link to the DANFE printout, the model facts every service and the note
// list ask of it, the NFC-e QR code and consultation address, and its note list.
class TVizeNFe : public TComponenteDFe<TFamiliaNFe> {
public:
    TVizeNFe();
    ~TVizeNFe() override;

    TNotasFiscais& NotasFiscais() const { return *notas_; }
    TEventoNFe& EventoNFe() const { return *evento_; }
    TCartaCorrecao& CartaCorrecao() const { return *cartaCorrecao_; }
    TinutNFe& InutNFe() const { return *inutNFe_; }
    TWebServices& WebServices() const { return *webServices_; }
    // The current instant of the rules that read the clock; tests inject a fixed one.
    TRelogio Relogio = RelogioSistema;
    // The clock of the waits between receipt queries and of transport retries.
    os::TRelogio* RelogioEspera = &os::RelogioSistema();

    TVizeDFeDANFeReport* DANFE() const { return danfe_; }
    void SetDANFE(TVizeDFeDANFeReport* valor);
    void ComponenteRemovido(TComponenteVinculavel* AComponente) override;

    // Model facts.
    QString GetNomeSchema(const QString& NomeServico) const override;
    static bool CstatConfirmada(int AValue) { return AValue == 100 || AValue == 150; }
    static bool CstatProcessado(int AValue) { return AValue == 100 || AValue == 150; }
    // Use denied: the number is spent at the authority and its protocol is the note's record.
    static bool CstatDenegado(int AValue) {
        return AValue == 110 || AValue == 301 || AValue == 302 || AValue == 303;
    }
    static bool CstatCancelada(int AValue) {
        return AValue == 101 || AValue == 135 || AValue == 151 || AValue == 155;
    }
    bool EhAutorizacao(TpcnVersaoDF AVersao, TpcnModeloDF AModelo, int AUFCodigo) const;
    TSchemaNFe IdentificaSchema(const QString& AXML) const;
    QString GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico);
    void LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico,
                            QString& SoapAction);
    using TVizeDFe::LerServicoDeParams;
    QString GerarChaveContingencia(const TNFe& FNFe) const;

    // NFC-e QR code and consultation address.
    static TpcnVersaoQrCode AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode, TpcnVersaoDF AVersaoXML);
    QString GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao);
    QString GetURLQRCode(const TNFe& FNFe);
    QString GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& AChaveNFe,
                         const QString& Destinatario, const QDateTime& DataHoraEmissao, double ValorTotalNF,
                         double ValorTotalICMS, const QString& DigestValue, double VersaoNFe);

    // Operations: each failure is logged and raised; limits, refused input and rejected
    // results are raised even when the log handler takes the line.
    bool Enviar(const QString& ALote, bool Imprimir = true, bool ASincrono = false, bool AZipado = false);
    bool Enviar(std::int64_t ALote, bool Imprimir = true, bool ASincrono = false, bool AZipado = false);
    // Enviar without printing for notes the caller has just signed and validated: the same
    // bytes are not signed and checked against the schema a second time.
    bool EnviarAssinadas(const QString& ALote, bool ASincrono = false, bool AZipado = false);
    bool Consultar(const QString& AChave = {}, bool AExtrairEventos = false);
    bool Cancelamento(const QString& AJustificativa, int ALote = 0);
    bool EnviarCartaCorrecao(int idLote);
    bool EnviarEvento(std::int64_t idLote);
    bool Inutilizar(const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie,
                    int ANumInicial, int ANumFinal);
    bool AdministrarCSC(const QString& ARaizCNPJ, TpcnIndOperacao AIndOP, int AIdCSC,
                        const QString& ACodigoCSC);
    bool DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU, const QString& ANSU,
                         const QString& AchNFe = {});
    bool DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU);
    bool DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU);
    bool DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchNFe);
    void ImprimirEvento();
    void ImprimirEventoPDF();
    void ImprimirInutilizacao();
    void ImprimirInutilizacaoPDF();
    void EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                           const QStringList& sCC = {}, const QStringList& Anexos = {},
                           const QStringList& sReplyTo = {});
    void GravarStream(QIODevice& AStream);

private:
    void confereLote(); // the answers cleared and the batch's size checked before a send
    // A batch of one to `maximo` items; `vazio` and `excedido` say what it holds.
    void ConferirTamanhoLote(int n, int maximo, const QString& vazio, const QString& excedido);
    QString QRCodeV1ouV2(int versaoQR, int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& chave,
                         const QString& destinatario, const QDateTime& dhEmi, double vNF, double vICMS,
                         const QString& digest);
    QString QRCodeV3(const TNFe& FNFe);
    QString URLDaTabela(int CUF, TpcnTipoAmbiente TipoAmbiente, const QString& chave, double versaoTabela);

    TVizeDFeDANFeReport* danfe_ = nullptr;
    TVizeDFeDANFeReport& DANFEExigido();
    [[noreturn]] void GerarExceptionSempre(const QString& Msg);

    std::unique_ptr<TNotasFiscais> notas_;
    std::unique_ptr<TCartaCorrecao> cartaCorrecao_;
    std::unique_ptr<TEventoNFe> evento_;
    std::unique_ptr<TinutNFe> inutNFe_;
    std::unique_ptr<TWebServices> webServices_;
};

// The versions of the layout as numbers: 2.00 and below ve200, up to below 3.10 ve300,
// up to below 4.00 ve310, then ve400.
TpcnVersaoDF VersaoNumeroToVersaoDF(double versao);

} // namespace qelt::fiscal::nfe
