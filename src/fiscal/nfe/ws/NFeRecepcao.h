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

// What the sending of a batch and its receipt queries share: the batch's layout version,
// and the address of its model and state, under the authorisation layout or the older
// reception one (the kind's own layout, with a service of its own).
class TNFeServicoLote : public TNFeWebService {
protected:
    TNFeServicoLote(TVizeNFe* AOwner, const TServicoNFe& ATipo, TNotasFiscais& ANotasFiscais,
                    TLayOut ALayoutAutorizacao, const char* AServicoRecepcao)
        : TNFeWebService(AOwner, &ATipo), notas_(ANotasFiscais), layoutAutorizacao_(ALayoutAutorizacao),
          layoutRecepcao_(ATipo.layout), servicoRecepcao_(AServicoRecepcao) {}
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoAnterior() override;
    TpcnVersaoDF VersaoDoLayout() const override { return versaoDF_; }

    TNotasFiscais& notas_;
    TpcnVersaoDF versaoDF_ = ve400;

private:
    TLayOut layoutAutorizacao_;
    TLayOut layoutRecepcao_;
    const char* servicoRecepcao_;
};

// Sends the component's notes as one authorisation batch (enviNFe), synchronously (the
// answer carries the note's protocol) or asynchronously (it carries a receipt).
class TNFeRecepcao : public TNFeServicoLote, public TDFeLoteEnviado {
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

    std::unique_ptr<TRetConsSitNFe> retSincrono_;
    std::unique_ptr<TretEnvDFe> retAssincrono_;
};

// What both receipt queries share: the batch's version, address, service and action, the
// request by the receipt's number and the answer's fields.
class TNFeConsultaRecibo : public TNFeServicoLote, public TDFeReciboConsultado {
public:
    TRetConsReciDFe& NFeRetorno() const { return *retorno_; }
    void Clear() override;

protected:
    // ACStatAtendido: the status TratarResposta reports as true.
    TNFeConsultaRecibo(TVizeNFe* AOwner, const TServicoNFe& ATipo, TNotasFiscais& ANotasFiscais,
                       int ACStatAtendido)
        : TNFeServicoLote(AOwner, ATipo, ANotasFiscais, LayNfeRetAutorizacao, "NfeRetRecepcao2"),
          cStatAtendido_(ACStatAtendido) {}
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    virtual QString NumeroRecibo() const = 0;

private:
    int cStatAtendido_;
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
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;
    QString NumeroRecibo() const override { return Recibo(); }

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

    QString Recibo;

protected:
    QString GerarMsgLog() override;
    QString NumeroRecibo() const override { return Recibo.trimmed(); }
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
