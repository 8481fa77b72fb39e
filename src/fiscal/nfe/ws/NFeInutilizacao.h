#pragma once
#include "fiscal/core/webservices/ConsCad.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <memory>

namespace qelt::fiscal::nfe {

// Voids a range of note numbers (inutNFe, signed) and keeps the processed voiding.
class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TNFeInutilizacao"); }
    void Clear() override;

    QString CNPJ;
    int Modelo = 55;
    int Serie = 0;
    int Ano = 0;
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    const QString& Justificativa() const { return justificativa_; }
    // Trimmed; empty or shorter than 15 characters is refused through the component.
    void SetJustificativa(const QString& valor);
    QString ID;
    QString Protocolo;
    QString NomeArquivo;

    const QString& versao() const { return versao_; }
    TpcnTipoAmbiente TpAmb() const { return tpAmb_; }
    const QString& verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    const QString& xMotivo() const { return xMotivo_; }
    int cUF() const { return cUF_; }
    const QDateTime& dhRecbto() const { return dhRecbto_; }
    const QString& XML_ProcInutNFe() const { return xmlProcInut_; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirParamsIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TpcnModeloDF ModeloDoPedido() const;

    QString justificativa_, versao_, verAplic_, xMotivo_, xmlProcInut_;
    TpcnTipoAmbiente tpAmb_ = taHomologacao;
    int cStat_ = 0, cUF_ = 0;
    QDateTime dhRecbto_;
};

// The taxpayer register of a state by IE, CNPJ or CPF (ConsCad).
class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TVizeNFe* AOwner);
    QString ClassName() const override { return QStringLiteral("TNFeConsultaCadastro"); }
    void Clear() override;

    QString UF;
    const QString& IE() const { return ie_; }
    const QString& CNPJ() const { return cnpj_; }
    const QString& CPF() const { return cpf_; }
    // Setting one of the three to a value clears the other two.
    void SetIE(const QString& v);
    void SetCNPJ(const QString& v);
    void SetCPF(const QString& v);

    const QString& versao() const { return versao_; }
    const QString& verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    const QString& xMotivo() const { return xMotivo_; }
    const QDateTime& DhCons() const { return dhCons_; }
    int cUF() const { return cUF_; }
    TRetConsCad& RetConsCad() const { return *ret_; }

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirParamsIntegrador() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;

private:
    bool MatoGrosso4() const;

    QString ie_, cnpj_, cpf_, versao_, verAplic_, xMotivo_, oldBodyElement_;
    int cStat_ = 0, cUF_ = 0;
    QDateTime dhCons_;
    std::unique_ptr<TRetConsCad> ret_;
};

} // namespace qelt::fiscal::nfe
