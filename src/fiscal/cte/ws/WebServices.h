#pragma once
#include "fiscal/cte/ws/CTeConsulta.h"
#include "fiscal/cte/ws/CTeEnvEvento.h"
#include "fiscal/cte/ws/CTeInutilizacao.h"
#include "fiscal/cte/ws/CTeRecepcao.h"
#include "fiscal/cte/ws/CTeServicosDiversos.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <cstdint>
#include <memory>

namespace qelt::fiscal::cte {

class TVizeCTe;

// The CT-e component's service objects; each is reused for every call of its kind and
// keeps the results of its last call until the next one.
class TWebServices {
public:
    explicit TWebServices(TVizeCTe& AOwner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TVizeCTe& VIZeCTe() const { return owner_; }
    TCTeStatusServico& StatusServico() const { return *statusServico_; }
    TCTeRecepcao& Enviar() const { return *enviar_; }
    TCTeRetRecepcao& Retorno() const { return *retorno_; }
    TCTeRecibo& Recibo() const { return *recibo_; }
    TCTeConsulta& Consulta() const { return *consulta_; }
    TCTeInutilizacao& Inutilizacao() const { return *inutilizacao_; }
    TCTeEnvEvento& EnvEvento() const { return *envEvento_; }
    TCTeConsultaCadastro& ConsultaCadastro() const { return *consultaCadastro_; }
    TDistribuicaoDFe& DistribuicaoDFe() const { return *distribuicaoDFe_; }
    TCTeEnvioWebService& EnvioWebService() const { return *envioWebService_; }

    // Sends the list and, for a batch answered with a receipt, polls its result. True;
    // every failure raises.
    bool Envia(std::int64_t ALote, bool ASincrono = false);
    bool Envia(const QString& ALote, bool ASincrono = false);
    // A CT-e OS is answered at once and never polled.
    bool EnviaOS(std::int64_t ALote);
    bool EnviaOS(const QString& ALote);
    void Inutiliza(const QString& CNPJ, const QString& AJustificativa, int Ano, int Modelo, int Serie,
                   int NumeroInicial, int NumeroFinal);

private:
    TVizeCTe& owner_;
    std::unique_ptr<TCTeStatusServico> statusServico_;
    std::unique_ptr<TCTeRecepcao> enviar_;
    std::unique_ptr<TCTeRetRecepcao> retorno_;
    std::unique_ptr<TCTeRecibo> recibo_;
    std::unique_ptr<TCTeConsulta> consulta_;
    std::unique_ptr<TCTeInutilizacao> inutilizacao_;
    std::unique_ptr<TCTeEnvEvento> envEvento_;
    std::unique_ptr<TCTeConsultaCadastro> consultaCadastro_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TCTeEnvioWebService> envioWebService_;
};

} // namespace qelt::fiscal::cte
