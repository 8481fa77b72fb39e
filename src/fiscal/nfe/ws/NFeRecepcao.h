#pragma once
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/core/webservices/DFeReciboConsultado.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/RetEnvDFe.h"
#include "fiscal/nfe/eventos/ConsSitNFe.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <memory>

namespace qelt::fiscal::nfe {

class TNotasFiscais;
class NotaFiscal;

// Sends the component's notes as one authorisation batch (enviNFe), synchronously (the
// answer carries the note's protocol) or asynchronously (it carries a receipt).
class TNFeRecepcao : public TNFeWebService, public TDFeLoteEnviado {
public:
    TNFeRecepcao(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais);
    QString ClassName() const override { return QStringLiteral("TNFeRecepcao"); }
    void Clear() override;

    bool Sincrono = false;
    bool Zipado = false;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirParamsIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool CaminhoAssincrono() const;

    TNotasFiscais& notas_;
    TpcnVersaoDF versaoDF_ = ve400;
    std::unique_ptr<TRetConsSitNFe> retSincrono_;
    std::unique_ptr<TretEnvDFe> retAssincrono_;
};

// What both receipt queries share: the batch's version, address, service and action, and
// the answer's fields.
class TNFeConsultaRecibo : public TNFeWebService, public TDFeReciboConsultado {
public:
    TRetConsReciDFe& NFeRetorno() const { return *retorno_; }

protected:
    TNFeConsultaRecibo(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais)
        : TNFeWebService(AOwner), notas_(ANotasFiscais) {}
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirParamsIntegrador() override;

    TNotasFiscais& notas_;
    TpcnVersaoDF versaoDF_ = ve400;
};

// The receipt query of a batch (consReciNFe): polls until the batch is processed, then
// puts every protocol into its note and builds and saves the processed notes.
class TNFeRetRecepcao : public TNFeConsultaRecibo {
public:
    TNFeRetRecepcao(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais);
    QString ClassName() const override { return QStringLiteral("TNFeRetRecepcao"); }
    void Clear() override;
    bool Executar() override;

    QString Recibo() const { return recibo_.trimmed(); }
    void SetRecibo(const QString& v) { recibo_ = v; }
    QString Protocolo;
    QString ChaveNFe;

    // How many receipt queries the last Executar made.
    int Consultas() const { return consultas_; }

protected:
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool TratarRespostaFinal();

    QString recibo_;
    int consultas_ = 0;
};

// One receipt query, reported as answered, leaving the notes alone.
class TNFeRecibo : public TNFeConsultaRecibo {
public:
    TNFeRecibo(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais);
    QString ClassName() const override { return QStringLiteral("TNFeRecibo"); }
    void Clear() override;

    QString Recibo;

protected:
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
};

// Shared by the sending and receipt kinds: the batch's layout version (the configured one
// for an empty list, else the first note's), and its model and state (the first note's,
// whose environment must be the configured one).
TpcnVersaoDF VersaoDoLoteNFe(TNotasFiscais& notas, TpcnVersaoDF configurada);
struct TDestinoLoteNFe {
    TpcnModeloDF modelo = moNFe;
    int cUF = 0;
};
TDestinoLoteNFe DestinoDoLoteNFe(TNotasFiscais& notas, const TConfiguracoesNFe& conf);
// Puts one protocol into its note; an authorised note also becomes its processed form and
// is saved. The digest is compared as written.
void AplicarProtocoloNFe(TVizeNFe& comp, NotaFiscal& nota, const TProtDFeCollectionItem& prot,
                         const QString& versao);

} // namespace qelt::fiscal::nfe
