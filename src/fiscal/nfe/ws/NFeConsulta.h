#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/nfe/modelo/ProcNFe.h"
#include "fiscal/nfe/eventos/ConsSitNFe.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <memory>

namespace qelt::fiscal::nfe {

class NotaFiscal;
class TNotasFiscais;

// The situation of one note by its key (consSitNFe), brought back into the note of the
// list that has the key: protocol, cancellation, events, the processed note and files.
class TNFeConsulta : public TNFeWebService, public TDFeRespostaServico {
public:
    TNFeConsulta(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais);
    QString ClassName() const override { return QStringLiteral("TNFeConsulta"); }
    void Clear() override;

    const QString& NFeChave() const { return chave_; }
    // Stores the digits; a value that is no valid key raises.
    void SetNFeChave(const QString& valor);
    bool ExtrairEventos = false;

    const QString& Protocolo() const { return protocolo_; }
    const QDateTime& DhRecbto() const { return dhRecbto_; }
    const QString& XMotivo() const { return xMotivo_; }
    const QString& RetNFeDFe() const { return retNFeDFe_; }
    TProcNFe& protNFe() const { return *protNFe_; }
    TRetCancNFe& retCancNFe() const { return *retCancNFe_; }
    TRetEventoNFeCollection& procEventoNFe() const { return *procEventoNFe_; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirParamsIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;

private:
    void AtualizarNota(NotaFiscal& nota, const TRetConsSitNFe& r, bool cancelada);
    QString TextoEventos() const;
    void SalvarEventos(const QString& eventos);

    TNotasFiscais& notas_;
    QString chave_, protocolo_, retNFeDFe_;
    std::unique_ptr<TProcNFe> protNFe_;
    std::unique_ptr<TRetCancNFe> retCancNFe_;
    std::unique_ptr<TRetEventoNFeCollection> procEventoNFe_;
};

} // namespace qelt::fiscal::nfe
