#include "fiscal/nfe/ws/WebServices.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/VizeNFe.h"

namespace qelt::fiscal::nfe {

namespace {

// A failed result ends the operation whatever the log handler says: the line is still
// offered to it, but a rejected batch never reads as sent.
[[noreturn]] void FalhaDoServicoNFe(TVizeNFe& comp, const QString& msg) {
    bool tratado = false;
    comp.FazerLog(QStringLiteral("ERRO: ") + msg, tratado);
    throw EVizeDFeException(msg);
}

} // namespace

TWebServices::TWebServices(TVizeNFe& AOwner) : owner_(AOwner) {
    statusServico_ = std::make_unique<TNFeStatusServico>(&AOwner);
    enviar_ = std::make_unique<TNFeRecepcao>(&AOwner, AOwner.NotasFiscais());
    retorno_ = std::make_unique<TNFeRetRecepcao>(&AOwner, AOwner.NotasFiscais());
    recibo_ = std::make_unique<TNFeRecibo>(&AOwner, AOwner.NotasFiscais());
    consulta_ = std::make_unique<TNFeConsulta>(&AOwner, AOwner.NotasFiscais());
    inutilizacao_ = std::make_unique<TNFeInutilizacao>(&AOwner);
    consultaCadastro_ = std::make_unique<TNFeConsultaCadastro>(&AOwner);
    envEvento_ = std::make_unique<TNFeEnvEvento>(&AOwner, AOwner.EventoNFe());
    administrarCSCNFCe_ = std::make_unique<TAdministrarCSCNFCe>(&AOwner);
    distribuicaoDFe_ = std::make_unique<TDistribuicaoDFe>(&AOwner);
    envioWebService_ = std::make_unique<TNFeEnvioWebService>(&AOwner);
}

TWebServices::~TWebServices() {
    statusServico_.reset();
    enviar_.reset();
    retorno_.reset();
    recibo_.reset();
    consulta_.reset();
    inutilizacao_.reset();
    consultaCadastro_.reset();
    envEvento_.reset();
    administrarCSCNFCe_.reset();
    distribuicaoDFe_.reset();
    envioWebService_.reset();
}

bool TWebServices::Envia(const QString& ALote, bool ASincrono, bool AZipado) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(ALote);
    enviar_->Sincrono = ASincrono;
    enviar_->Zipado = AZipado;
    if (!enviar_->Executar()) FalhaDoServicoNFe(owner_, enviar_->Msg());
    if (ASincrono && (enviar_->Recibo().isEmpty() || enviar_->cStat() != 103)) return true;
    retorno_->SetRecibo(enviar_->Recibo());
    if (!retorno_->Executar()) FalhaDoServicoNFe(owner_, retorno_->Msg());
    return true;
}

bool TWebServices::Envia(std::int64_t ALote, bool ASincrono, bool AZipado) {
    return Envia(QString::number(ALote), ASincrono, AZipado);
}

void TWebServices::Inutiliza(const QString& ACNPJ, const QString& AJustificativa, int Ano, int Modelo,
                             int Serie, int NumeroInicial, int NumeroFinal) {
    const QString cnpj = SomenteDigitos(ACNPJ);
    if (!ValidarCNPJouCPF(cnpj))
        throw EVizeNFeException(QStringLiteral("CNPJ: ") + cnpj + QStringLiteral(", inválido."));
    TNFeInutilizacao& inu = *inutilizacao_;
    inu.DefinirFaixa(cnpj, Ano, Modelo, Serie, NumeroInicial, NumeroFinal);
    inu.SetJustificativa(AJustificativa);
    if (!inu.Executar()) FalhaDoServicoNFe(owner_, inu.Msg());
}

} // namespace qelt::fiscal::nfe
