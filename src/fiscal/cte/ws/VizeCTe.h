#pragma once
#include "fiscal/core/dfe/ComponenteDFe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/cte/ConfiguracoesCTe.h"
#include "fiscal/cte/ws/DACTe.h"
#include "platform/os/Relogio.h"
#include "platform/os/RelogioLoja.h"

#include <QDateTime>
#include <QIODevice>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace qelt::fiscal::cte {

class TCTe;
class TConhecimentos;
class TEventoCTe;
class TinutCTe;
class TWebServices;

class EVizeCTeException : public EVizeDFeException {
public:
    using EVizeDFeException::EVizeDFeException;
};

// The CT-e facts the component base is written with.
struct TFamiliaCTe {
    using TStatus = TStatusVIZeCTe;
    static constexpr TStatus kOcioso = stCTeIdle;
    static constexpr TStatus kEmail = stCTeEmail;
    using TConf = TConfiguracoesCTe;
    using TLayout = TLayOutCTe;
    static const char* NameSpace();
    static QString Prefixo(TModeloCTe modelo);
    static QString Servico(TLayOutCTe layout);
    static double Versao(TVersaoCTe versao);
};

// The CT-e component: the fiscal component base with the CT-e settings, the document list,
// the event request, the web services and the link to the DACTE printout; plus what every
// service and the list ask of it: table sections, schema names, the QR code and the
// contingency key.
class TVizeCTe : public TComponenteDFe<TFamiliaCTe> {
public:
    TVizeCTe();
    ~TVizeCTe() override;

    TConhecimentos& Conhecimentos() const { return *conhecimentos_; }
    TEventoCTe& EventoCTe() const { return *evento_; }
    TinutCTe& InutCTe() const { return *inutCTe_; }
    TWebServices& WebServices() const { return *webServices_; }
    // The current instant of file names and folders; tests inject a fixed one.
    std::function<QDateTime()> Relogio = [] { return os::RelogioDoProcesso().Agora(); };
    // The clock of the waits between receipt queries and of transport retries.
    os::TRelogio* RelogioEspera = &os::RelogioSistema();

    TVizeCTeDACTEClass* DACTE() const { return dacte_; }
    void SetDACTE(TVizeCTeDACTEClass* valor);
    void ComponenteRemovido(TComponenteVinculavel* AComponente) override;

    // Model facts.
    QString GetNomeSchema(const QString& NomeServico) const override;
    static bool cStatConfirmado(int AValue) { return AValue == 100 || AValue == 150; }
    static bool cStatProcessado(int AValue) { return AValue == 100 || AValue == 150; }
    static bool cStatCancelado(int AValue) { return AValue == 101 || AValue == 151 || AValue == 155; }

    // Addresses of the service table.
    QString GetUFServico() const;
    void LerServicoDeParams(TLayOutCTe LayOutServico, double& Versao, QString& URL);
    using TVizeDFe::LerServicoDeParams;
    QString GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, TpcnTipoEmissao TipoEmissao,
                         const QString& AChaveCTe, double Versao);
    QString GetURLQRCode(const TCTe& FCTe);
    QString GetURLConsulta(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao);

    // Schemas.
    TSchemaCTe IdentificaSchema(const QString& AXML) const;
    static TSchemaCTe IdentificaSchemaModal(const QString& AXML);
    static TSchemaCTe IdentificaSchemaEvento(const QString&) { return schErro; }
    QString GerarNomeArqSchemaModal(const QString& AXML, double VersaoServico) const;
    QString GerarNomeArqSchemaEvento(TSchemaCTe ASchemaEventoCTe, double VersaoServico) const;

    // The 36 digits printed on the DACTE of a document sent in contingency.
    static QString GerarChaveContingencia(const TCTe& FCTe);

    // Operations. Checks are logged and raised unless the log handler takes the line.
    bool Enviar(std::int64_t ALote, bool Imprimir = false, bool ASincrono = false);
    bool Enviar(const QString& ALote, bool Imprimir = false, bool ASincrono = false);
    bool Consultar(const QString& AChave = {}, bool AExtrairEventos = false);
    // Cancels every loaded document in turn. Raises the authority's refusal, or the original
    // failure when no answer came.
    bool Cancelamento(const QString& AJustificativa, std::int64_t ALote = 0);
    // Every event of the request is signed, checked, sent and stored on its own, in order.
    bool EnviarEvento(std::int64_t idLote);
    bool Inutilizar(const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie,
                    int ANumInicial, int ANumFinal);
    // The documents and events of interest to a CNPJ or CPF; a false answer is reported (raised
    // unless the log handler takes it). The national service has no query by key yet: those
    // forms report so and send nothing.
    bool DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU, const QString& ANSU,
                         const QString& AchNFe = {});
    bool DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU);
    bool DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU);
    bool DistribuicaoDFePorChaveCTe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchCTe);
    void EnviarEmailEvento(const QString& sPara, const QString& sAssunto,
                           const QStringList* sMensagem = nullptr, const QStringList* sCC = nullptr,
                           const QStringList* Anexos = nullptr, const QStringList* sReplyTo = nullptr);
    void ImprimirEvento();
    void ImprimirEventoPDF();
    void ImprimirInutilizacao();
    void ImprimirInutilizacaoPDF();
    bool GravarStream(QIODevice& AStream);

private:
    TVizeCTeDACTEClass& DACTEExigido() const;

    TVizeCTeDACTEClass* dacte_ = nullptr;
    std::unique_ptr<TConhecimentos> conhecimentos_;
    std::unique_ptr<TEventoCTe> evento_;
    std::unique_ptr<TinutCTe> inutCTe_;
    std::unique_ptr<TWebServices> webServices_;
};

} // namespace qelt::fiscal::cte
