/*
 * Runs the CT-e web service calls that take several steps: sending a batch and polling its
 * receipt, sending a CT-e OS, and voiding a range of numbers. The service objects are built once
 * and reused, so each send clears the old answers before it sets the batch number and executes. A
 * service that answers false has its message passed to the owner's GerarException, which may raise
 * or may let the log handler take it, so the send methods still return false afterwards.
 */
#include "fiscal/cte/ws/WebServices.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/eventos/EventoCTe.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"

namespace qelt::fiscal::cte {

// The owner must already hold its document list and event request, because both are dereferenced
// here. Four of the services are given that same list.
TWebServices::TWebServices(TVizeCTe& AOwner)
    : owner_(AOwner), statusServico_(std::make_unique<TCTeStatusServico>(&AOwner)),
      enviar_(std::make_unique<TCTeRecepcao>(&AOwner, AOwner.Conhecimentos())),
      retorno_(std::make_unique<TCTeRetRecepcao>(&AOwner, AOwner.Conhecimentos())),
      recibo_(std::make_unique<TCTeRecibo>(&AOwner, AOwner.Conhecimentos())),
      consulta_(std::make_unique<TCTeConsulta>(&AOwner, AOwner.Conhecimentos())),
      inutilizacao_(std::make_unique<TCTeInutilizacao>(&AOwner)),
      envEvento_(std::make_unique<TCTeEnvEvento>(&AOwner, AOwner.EventoCTe())),
      consultaCadastro_(std::make_unique<TCTeConsultaCadastro>(&AOwner)),
      distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(&AOwner)),
      envioWebService_(std::make_unique<TCTeEnvioWebService>(&AOwner)) {}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(std::int64_t ALote, bool ASincrono) {
    return Envia(QString::number(ALote), ASincrono);
}

bool TWebServices::Envia(const QString& ALote, bool ASincrono) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(ALote);
    enviar_->Sincrono = ASincrono;
    // A refusal taken by the log handler ends the send as a failure: nothing to poll.
    if (!enviar_->Executar()) {
        owner_.GerarException(enviar_->Msg());
        return false;
    }
    // A synchronous send is finished unless it came back with status 103 and a receipt. With
    // status 100 nothing is polled; with 103 and a receipt the result is fetched below, as for a
    // batch.
    if (enviar_->Sincrono && (enviar_->Recibo().isEmpty() || enviar_->cStat() != 103)) return true;
    retorno_->SetRecibo(enviar_->Recibo());
    if (!retorno_->Executar()) {
        owner_.GerarException(retorno_->Msg());
        return false;
    }
    return true;
}

bool TWebServices::EnviaOS(std::int64_t ALote) {
    return EnviaOS(QString::number(ALote));
}

bool TWebServices::EnviaOS(const QString& ALote) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(ALote);
    if (!enviar_->Executar()) {
        owner_.GerarException(enviar_->Msg());
        return false;
    }
    return true;
}

void TWebServices::Inutiliza(const QString& CNPJ, const QString& AJustificativa, int Ano, int Modelo,
                             int Serie, int NumeroInicial, int NumeroFinal) {
    const QString digitos = SomenteDigitos(CNPJ);
    // Thrown directly, before the service is touched, so the log handler has no say in it.
    if (!ValidarCNPJ(digitos))
        throw EVizeCTeException(QStringLiteral("CNPJ: ") + digitos + QStringLiteral(", inválido."));
    TCTeInutilizacao& s = *inutilizacao_;
    s.DefinirFaixa(digitos, Ano, Modelo, Serie, NumeroInicial, NumeroFinal);
    s.SetJustificativa(AJustificativa);
    if (!s.Executar()) owner_.GerarException(s.Msg());
}

} // namespace qelt::fiscal::cte
