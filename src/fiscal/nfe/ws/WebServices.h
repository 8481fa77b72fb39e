#pragma once
#include "fiscal/nfe/ws/NFeConsulta.h"
#include "fiscal/nfe/ws/NFeEnvEvento.h"
#include "fiscal/nfe/ws/NFeInutilizacao.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/ws/NFeServicosDiversos.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <cstdint>
#include <memory>

namespace qelt::fiscal::nfe {

// The NF-e component's service objects, and the two operations that chain or prepare
// them: sending a batch (then polling its receipt) and voiding a number range.
class TWebServices {
public:
    explicit TWebServices(TVizeNFe& AOwner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TVizeNFe& VIZeNFe() const { return owner_; }
    TNFeStatusServico& StatusServico() const { return *statusServico_; }
    TNFeRecepcao& Enviar() const { return *enviar_; }
    TNFeRetRecepcao& Retorno() const { return *retorno_; }
    TNFeRecibo& Recibo() const { return *recibo_; }
    TNFeConsulta& Consulta() const { return *consulta_; }
    TNFeInutilizacao& Inutilizacao() const { return *inutilizacao_; }
    TNFeConsultaCadastro& ConsultaCadastro() const { return *consultaCadastro_; }
    TNFeEnvEvento& EnvEvento() const { return *envEvento_; }
    TAdministrarCSCNFCe& AdministrarCSCNFCe() const { return *administrarCSCNFCe_; }
    TDistribuicaoDFe& DistribuicaoDFe() const { return *distribuicaoDFe_; }
    TNFeEnvioWebService& EnvioWebService() const { return *envioWebService_; }

    // Every failure is an exception; a rejection of the batch or of its notes is never
    // taken by the log handler.
    bool Envia(const QString& ALote, bool ASincrono = false, bool AZipado = false);
    bool Envia(std::int64_t ALote, bool ASincrono = false, bool AZipado = false);
    void Inutiliza(const QString& ACNPJ, const QString& AJustificativa, int Ano, int Modelo, int Serie,
                   int NumeroInicial, int NumeroFinal);

private:
    TVizeNFe& owner_;
    std::unique_ptr<TNFeStatusServico> statusServico_;
    std::unique_ptr<TNFeRecepcao> enviar_;
    std::unique_ptr<TNFeRetRecepcao> retorno_;
    std::unique_ptr<TNFeRecibo> recibo_;
    std::unique_ptr<TNFeConsulta> consulta_;
    std::unique_ptr<TNFeInutilizacao> inutilizacao_;
    std::unique_ptr<TNFeConsultaCadastro> consultaCadastro_;
    std::unique_ptr<TNFeEnvEvento> envEvento_;
    std::unique_ptr<TAdministrarCSCNFCe> administrarCSCNFCe_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TNFeEnvioWebService> envioWebService_;
};

} // namespace qelt::fiscal::nfe
