#pragma once
#include "fiscal/core/dfe/DistribuicaoDFe.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/nfe/eventos/AdmCSCNFCe.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <QStringList>
#include <memory>

namespace qelt::fiscal::nfe {

// The NFC-e security code (CSC) of a taxpayer: list, new code or revocation.
class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TAdministrarCSCNFCe"); }
    void Clear() override;

    QString RaizCNPJ;
    TpcnIndOperacao indOP = ioConsultaCSC;
    int idCsc = 0;
    QString codigoCsc;
    TRetAdmCSCNFCe& retAdmCSCNFCe() const { return *ret_; }

protected:
    void InicializarServico() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception&) override;

private:
    std::unique_ptr<TRetAdmCSCNFCe> ret_;
};

// The documents of interest to a taxpayer from the national environment (distDFeInt):
// after the last NSU, one NSU or one key; each returned document named, listed and saved.
class TDistribuicaoDFe : public TDFeDistribuicaoDe<TNFeWebService> {
public:
    explicit TDistribuicaoDFe(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TDistribuicaoDFe"); }
    void Clear() override;

    QString chNFe;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;

private:
    QString GerarPathDistribuicao(const TdocZipCollectionItem& doc);
};

// Sends a ready-made XML to a given address and action and returns the raw SOAP body.
class TNFeEnvioWebService : public TDFeEnvioWebServiceDe<TNFeWebService> {
public:
    explicit TNFeEnvioWebService(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TNFeEnvioWebService"); }
    void Clear() override;
    bool Executar() override { return TNFeWebService::Executar(); }
};

} // namespace qelt::fiscal::nfe
