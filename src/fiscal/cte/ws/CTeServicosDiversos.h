#pragma once
#include "fiscal/core/dfe/DistribuicaoDFe.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <QStringList>
#include <memory>

namespace qelt::fiscal::cte {

// A state's taxpayer register by IE, CNPJ or CPF, through the CT-e addresses but with the
// register messages and namespace of the NF-e.
class TCTeConsultaCadastro : public TCTeWebService, public TDFeCadastroConsultado {
public:
    explicit TCTeConsultaCadastro(TVizeCTe* AOwner);
    QString ClassName() const override { return QStringLiteral("TCTeConsultaCadastro"); }
    void Clear() override;

    // Empty: the configured state.
    QString UF;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;

private:
    QString oldBodyElement_;
};

// The CT-e documents and events of interest to a CNPJ or CPF from the national environment:
// after the last NSU, one NSU or one key; each one named, listed and saved in the download
// folders. Names come from the answer, so a key or identifier that is not all digits is
// refused with an alert and never reaches a path.
class TDistribuicaoDFe : public TDFeDistribuicaoDe<TCTeWebService> {
public:
    explicit TDistribuicaoDFe(TVizeCTe* AOwner);
    QString ClassName() const override { return QStringLiteral("TDistribuicaoDFe"); }
    void Clear() override;

    QString chCTe;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;

private:
    // The file name of an entry; empty for schemas without one and for refused entries.
    QString NomeDoDocumento(const TdocZipCollectionItem& doc);
    QString PastaDoDocumento(const TdocZipCollectionItem& doc);
    void Recusar(const TdocZipCollectionItem& doc, const QString& motivo);
};

// Sends a ready-made XML to a given address and action and returns the SOAP body as it came.
class TCTeEnvioWebService : public TDFeEnvioWebServiceDe<TCTeWebService> {
public:
    explicit TCTeEnvioWebService(TVizeCTe* AOwner);
    QString ClassName() const override { return QStringLiteral("TCTeEnvioWebService"); }
    void Clear() override;

protected:
    void InicializarServico() override;
};

} // namespace qelt::fiscal::cte
