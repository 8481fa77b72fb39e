#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/DFeStatusConsultado.h"
#include "fiscal/core/webservices/DFeWebServiceDocumento.h"
#include "fiscal/nfe/ConfiguracoesNFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qelt::fiscal::nfe {

class TVizeNFe;
class TNFe;

// What tells one kind of call from another inside the shared frame: its state, layout and
// file suffixes, its service and operation from layout 4.00 on, the one name it had
// before (service and action alike), the integrator's method and the elements that may
// hold the answer. Absent names are null.
struct TServicoNFe {
    TStatusVIZeNFe status;
    TLayOut layout;
    const char* arqEnv;
    const char* arqResp;
    const char* servico4;
    const char* operacao4;
    const char* servicoAnterior;
    const char* metodoIntegrador;
    const char* retornos[6];

    QStringList Retornos() const;
};

// The row of that kind; a kind without one raises.
const TServicoNFe& ServicoNFe(TStatusVIZeNFe AStatus);

// The call base adapted to the NF-e and NFC-e services: addresses and versions through the
// component, the component's state while a call runs, no SOAP header for layout 4.00, and
// NF-e calls kept away from the MF-e integrator.
class TNFeWebService : public TDFeWebServiceDocumento {
public:
    // Without a kind, the state, layout and files are the caller's to set.
    explicit TNFeWebService(TVizeNFe* AOwner, const TServicoNFe* ATipo = nullptr);

    QString ClassName() const override { return QStringLiteral("TNFeWebService"); }
    void Clear() override;

    TStatusVIZeNFe Status() const { return FPStatus; }
    TLayOut Layout() const { return FPLayout; }
    TpcnModeloDF ModeloDaChave(const QString& AChave) const;

    // Raises through the component: the log handler may take it.
    void GerarException(const QString& Msg, const std::exception* E = nullptr) override {
        TDFeWebService::GerarException(Msg, E);
    }

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    // The kind's 4.00 names, else DefinirServicoAnterior.
    void DefinirServicoEAction() override;
    virtual void DefinirServicoAnterior();
    // The layout version that picks the names: the configured one, a batch's own for its kinds.
    virtual TpcnVersaoDF VersaoDoLayout() const;
    // Through the integrator: the kind's method, with the configured version as data version.
    void DefinirParamsIntegrador() override;
    void EnviarDados() override;
    void FinalizarServico() override;
    // An answer that never came whole is a lost answer: the time-out exception, so the
    // caller settles the document by querying it, never as a rejection.
    void VerificarSemResposta() override;
    QString GerarVersaoDadosSoap() override;
    QString GerarPrefixoArquivo() override;

    TVizeNFe& NFe() const;
    TConfiguracoesNFe& Conf() const;
    // "SVC-AN" or "SVC-RS" in those emission modes, else the state's abbreviation.
    QString UFServico(int cUF) const;
    // Fills URL, service, action and version from the address table.
    void LerServico(TpcnModeloDF AModelo, const QString& AUF, TpcnTipoAmbiente AAmbiente, TLayOut ALayout,
                    double AVersao);
    // Layout 4.00 names: the table's service and action when it gives them.
    void DefinirServico4(const QString& ANome, const QString& AOperacao);
    // The integrator's view of an NFC-e: its own version, number, time and value.
    void ParametrosNFCeIntegrador(const TNFe& ANFe);
    // The answer out of the envelope, by the kind's element names; no answer raises.
    void ReceberRetorno();
    // The state authority of Bahia kept its own names before layout 4.00.
    bool BahiaAnterior(bool AModeloNFe) const;
    // Raised whether or not the log handler takes the line: limits and refused input stop
    // the operation.
    [[noreturn]] void GerarExceptionSempre(const QString& Msg);

    TStatusVIZeNFe FPStatus = stIdle;
    TLayOut FPLayout = LayNfeStatusServico;
    TSSLType FPOldSSLType = LT_TLSv1_2;
    QString FPOldHeaderElement;

private:
    const TServicoNFe* tipo_;
};

// The service-status query (consStatServ); also tunes the wait before receipt queries.
class TNFeStatusServico : public TNFeWebService, public TDFeStatusConsultado {
public:
    explicit TNFeStatusServico(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TNFeStatusServico"); }
    void Clear() override;

protected:
    void DefinirServicoAnterior() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception&) override;

private:
    bool UrlDoSVRS() const;
};

} // namespace qelt::fiscal::nfe
