#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <memory>

namespace qelt::fiscal::nfe {

// Voids a range of note numbers (inutNFe, signed) and keeps the processed voiding.
class TNFeInutilizacao : public TNFeWebService, public TDFeNumerosInutilizados {
public:
    explicit TNFeInutilizacao(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TNFeInutilizacao"); }
    void Clear() override;

    // Trimmed; empty or shorter than 15 characters is refused through the component.
    void SetJustificativa(const QString& valor);
    QString ID;
    QString Protocolo;
    QString NomeArquivo;
    const QString& XML_ProcInutNFe() const { return xmlProcInut_; }

protected:
    void DefinirURL() override;
    void DefinirServicoAnterior() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TpcnModeloDF ModeloDoPedido() const;

    QString xmlProcInut_;
};

// The taxpayer register of a state by IE, CNPJ or CPF (ConsCad).
class TNFeConsultaCadastro : public TNFeWebService, public TDFeCadastroConsultado {
public:
    explicit TNFeConsultaCadastro(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TNFeConsultaCadastro"); }
    void Clear() override;

    QString UF;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;

private:
    bool MatoGrosso4() const;

    QString oldBodyElement_;
};

} // namespace qelt::fiscal::nfe
