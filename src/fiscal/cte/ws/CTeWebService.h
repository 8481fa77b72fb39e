#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/DFeStatusConsultado.h"
#include "fiscal/core/webservices/DFeWebServiceDocumento.h"
#include "fiscal/cte/ConfiguracoesCTe.h"
#include "fiscal/cte/ConversaoCTe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qelt::fiscal::cte {

class TVizeCTe;
class TConhecimentos;

// The call base adapted to the CT-e services: the component's state while a call runs,
// the address and version from the CT-e service table, no SOAP header for layout 4.00.
class TCTeWebService : public TDFeWebServiceDocumento {
public:
    explicit TCTeWebService(TVizeCTe* AOwner);

    QString ClassName() const override { return QStringLiteral("TCTeWebService"); }
    void Clear() override;

    TStatusVIZeCTe Status() const { return FPStatus; }
    TLayOutCTe Layout() const { return FPLayout; }

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;
    QString GerarPrefixoArquivo() override;

    TVizeCTe& CTe() const;
    TConfiguracoesCTe& Conf() const;
    bool Layout400() const { return Conf().Geral().VersaoDF() == ve400; }
    // "SVC-RS" or "SVC-SP" in those emission modes, else the state's letters.
    QString UFServico(int cUF) const;
    // URL and version from the table for that section prefix, authority and environment.
    void LerServico(const QString& APrefixo, const QString& AUF, TpcnTipoAmbiente AAmbiente,
                    TLayOutCTe ALayout, double AVersao);
    // The reception's endpoint rule: the kind, state and version of the list's first document
    // (the settings' with an empty list); a document of another environment raises.
    void LerServicoDoLote(const TConhecimentos& lista, TVersaoCTe AVersao, TpcnTipoAmbiente& tpAmb, int& cUF);
    // The namespace and action of a service: the WSDL name and the operation.
    void DefinirServico(const QString& AWsdl, const QString& AOperacao);

    TStatusVIZeCTe FPStatus = stCTeIdle;
    TLayOutCTe FPLayout = LayCTeStatusServico;
};

// The service-status query (consStatServCTe); also tunes the wait before receipt queries.
class TCTeStatusServico : public TCTeWebService, public TDFeStatusConsultado {
public:
    explicit TCTeStatusServico(TVizeCTe* AOwner);
    QString ClassName() const override { return QStringLiteral("TCTeStatusServico"); }
    void Clear() override;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception&) override;
};

} // namespace qelt::fiscal::cte
