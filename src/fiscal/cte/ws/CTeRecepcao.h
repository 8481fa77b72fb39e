#pragma once
#include "fiscal/core/webservices/ConsReciDFe.h"
#include "fiscal/core/webservices/DFeReciboConsultado.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/RetEnvDFe.h"
#include "fiscal/cte/ws/CTeConsulta.h"
#include "fiscal/cte/ws/CTeWebService.h"

#include <memory>

namespace qelt::fiscal::cte {

class Conhecimento;
class TConhecimentos;

// Sends the signed documents of the list: a CT-e batch (answered with a receipt), or one
// synchronous CT-e, CT-e OS, GTV-e or simplified CT-e (answered with its protocol, which is
// attached to its document at once).
class TCTeRecepcao : public TCTeWebService, public TDFeLoteEnviado {
public:
    TCTeRecepcao(TVizeCTe* AOwner, TConhecimentos& AConhecimentos);
    QString ClassName() const override { return QStringLiteral("TCTeRecepcao"); }
    void Clear() override;

    bool Sincrono = false;

    const QString& MsgUnZip() const { return msgUnZip_; }
    TretEnvDFe& CTeRetorno() const { return *retLote_; }
    TRetConsSitCTe& CTeRetornoSincrono() const { return *retSincrono_; }

protected:
    void InicializarServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool Lote3() const;

    TConhecimentos& conhecimentos_;
    QString msgUnZip_;
    TVersaoCTe versaoDF_ = ve400;
    std::unique_ptr<TretEnvDFe> retLote_;
    std::unique_ptr<TRetConsSitCTe> retSincrono_;
};

// What the receipt result and the receipt query share: the receipt request of the list's
// documents and the reading of its answer.
class TCTeReciboBase : public TCTeWebService, public TDFeReciboConsultado {
public:
    TCTeReciboBase(TVizeCTe* AOwner, TConhecimentos& AConhecimentos);
    void Clear() override;

    QString Recibo() const { return recibo_.trimmed(); }
    void SetRecibo(const QString& valor) { recibo_ = valor; }
    TRetConsReciDFe& CTeRetorno() const { return *retorno_; }

protected:
    void InicializarServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    // Reads the answer into the fields; Msg takes its text.
    void LerResposta();
    // The environment the request names.
    virtual TpcnTipoAmbiente AmbientePedido() const = 0;

    TConhecimentos& conhecimentos_;
    QString recibo_;
    TVersaoCTe versaoDF_ = ve400;
};

// The result of a CT-e batch by its receipt: waits, polls while the batch is in processing
// (105) and, once processed (104), attaches every protocol to its document.
class TCTeRetRecepcao : public TCTeReciboBase {
public:
    TCTeRetRecepcao(TVizeCTe* AOwner, TConhecimentos& AConhecimentos);
    QString ClassName() const override { return QStringLiteral("TCTeRetRecepcao"); }
    void Clear() override;
    // True when at least one document of the list is confirmed after a processed batch.
    bool Executar() override;

    const QString& Protocolo() const { return protocolo_; }
    const QString& ChaveCTe() const { return chaveCTe_; }

protected:
    bool TratarResposta() override;
    void FinalizarServico() override {}
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;
    TpcnTipoAmbiente AmbientePedido() const override;

private:
    bool AplicarProtocolos();

    QString protocolo_, chaveCTe_;
};

// One receipt query: only reports the answer; true when the batch is processed (104).
class TCTeRecibo : public TCTeReciboBase {
public:
    TCTeRecibo(TVizeCTe* AOwner, TConhecimentos& AConhecimentos);
    QString ClassName() const override { return QStringLiteral("TCTeRecibo"); }
    void Clear() override;

protected:
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    TpcnTipoAmbiente AmbientePedido() const override { return tpAmb_; }
};

} // namespace qelt::fiscal::cte
