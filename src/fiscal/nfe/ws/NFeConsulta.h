#pragma once
#include "fiscal/core/dfe/SituacaoConsultadaDFe.h"
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/nfe/eventos/ConsSitNFe.h"
#include "fiscal/nfe/modelo/ProcNFe.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <memory>

namespace qelt::fiscal::nfe {

class NotaFiscal;
class TNotasFiscais;

// The situation of one note by its key (consSitNFe), brought back into the note of the
// list that has the key: protocol, cancellation, events, the processed note and files.
class TNFeConsulta : public TNFeWebService,
                     public TDFeSituacaoConsultada<TProcNFe, TRetCancNFe, TRetEventoNFeCollection> {
public:
    TNFeConsulta(TVizeNFe* AOwner, TNotasFiscais& ANotasFiscais);
    QString ClassName() const override { return QStringLiteral("TNFeConsulta"); }
    void Clear() override;

    const QString& NFeChave() const { return chave_; }
    // Stores the digits; a value that is no valid key raises.
    void SetNFeChave(const QString& valor);

    const QString& RetNFeDFe() const { return retDFe_; }
    TProcNFe& protNFe() const { return *prot_; }
    TRetCancNFe& retCancNFe() const { return *retCanc_; }
    TRetEventoNFeCollection& procEventoNFe() const { return *procEvento_; }

protected:
    void DefinirURL() override;
    void DefinirServicoAnterior() override;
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
};

} // namespace qelt::fiscal::nfe
