#pragma once
#include "VizeSATClass.h"

// The drivers of a SAT device reached through its maker's shared library. This platform
// has one calling convention, so both models share the code and differ in their text.
namespace qelt::fiscal::sat {

class TVizeSATDinamico_cdecl : public TVizeSATClass {
public:
    explicit TVizeSATDinamico_cdecl(TVizeSAT* AOwner);
    ~TVizeSATDinamico_cdecl() override;

    void LoadDLLFunctions() override;
    void FreeDLLFunctions() override;

    QByteArray AssociarAssinatura(const QByteArray& CNPJvalue, const QByteArray& assinaturaCNPJs) override;
    QByteArray AtivarSAT(int subComando, const QByteArray& CNPJ, int cUF) override;
    QByteArray AtualizarSoftwareSAT() override;
    QByteArray BloquearSAT() override;
    QByteArray CancelarUltimaVenda(const QByteArray& chave, const QByteArray& dadosCancelamento) override;
    QByteArray ComunicarCertificadoICPBRASIL(const QByteArray& certificado) override;
    QByteArray ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao) override;
    QByteArray ConsultarNumeroSessao(int cNumeroDeSessao) override;
    QByteArray ConsultarSAT() override;
    QByteArray ConsultarStatusOperacional() override;
    QByteArray DesbloquearSAT() override;
    QByteArray EnviarDadosVenda(const QByteArray& dadosVenda) override;
    QByteArray ExtrairLogs() override;
    QByteArray TesteFimAFim(const QByteArray& dadosVenda) override;
    QByteArray TrocarCodigoDeAtivacao(const QByteArray& codigoDeAtivacaoOuEmergencia, int opcao,
                                      const QByteArray& novoCodigo) override;
    QByteArray ConsultarUltimaSessaoFiscal() override;

private:
    enum Ponto {
        pAssociarAssinatura,
        pAtivarSAT,
        pAtualizarSoftwareSAT,
        pBloquearSAT,
        pCancelarUltimaVenda,
        pComunicarCertificadoICPBRASIL,
        pConfigurarInterfaceDeRede,
        pConsultarNumeroSessao,
        pConsultarSAT,
        pConsultarStatusOperacional,
        pDesbloquearSAT,
        pEnviarDadosVenda,
        pExtrairLogs,
        pTesteFimAFim,
        pTrocarCodigoDeAtivacao,
        pConsultarUltimaSessaoFiscal,
        pTotal
    };
    void* fpPontos[pTotal] = {};
    void* Ponto(enum Ponto p) const;
};

class TVizeSATDinamico_stdcall : public TVizeSATDinamico_cdecl {
public:
    explicit TVizeSATDinamico_stdcall(TVizeSAT* AOwner);
};

} // namespace qelt::fiscal::sat
