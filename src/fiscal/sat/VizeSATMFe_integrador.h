#pragma once
#include "VizeSATClass.h"

#include <functional>
#include <memory>

namespace qelt::fiscal {
class TVizeIntegrador;
class TEnviarPagamento;
class TStatusPagamento;
class TVerificarStatusValidador;
class TRespostaFiscal;
class TRespostaPagamento;
class TRespostaStatusPagamento;
class TRespostaVerificarStatusValidador;
class TRetornoRespostaFiscal;
} // namespace qelt::fiscal

// The driver of the MF-e: each SAT command becomes one request to the state's
// integrator program, through the integrator client of the SAT component.
namespace qelt::fiscal::sat {

class TVizeSATMFe_integrador_XML : public TVizeSATClass {
public:
    explicit TVizeSATMFe_integrador_XML(TVizeSAT* AOwner);
    ~TVizeSATMFe_integrador_XML() override;

    // The integrator went away first: its handlers are not restored and commands refuse.
    void IntegradorRemovido() { FIntegrador = nullptr; }
    void LoadDLLFunctions() override {}
    void FreeDLLFunctions() override {}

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

    // The payment validator's messages, inside the SAT component's frame.
    std::unique_ptr<TRespostaPagamento> EnviarPagamento(TEnviarPagamento& Pagamento);
    std::unique_ptr<TRespostaStatusPagamento> EnviarStatusPagamento(TStatusPagamento& StatusPagamento);
    std::unique_ptr<TRespostaVerificarStatusValidador>
    VerificarStatusValidador(TVerificarStatusValidador& AVerificarStatusValidador);
    std::unique_ptr<TRetornoRespostaFiscal> RespostaFiscal(TRespostaFiscal& ARespostaFiscal);

    // One line, blanks between tags removed, inside a CDATA section closed by AFim.
    static QString FormatarCDATA(const QString& xml, const QString& AFim = QStringLiteral("]]>"));

private:
    template <typename Resposta, typename Chamada>
    std::unique_ptr<Resposta> Pagamento(const QString& log, Chamada chamada);
    QByteArray Comando(const QString& metodo, const QStringList& parametros);
    QString Codigo() const;

    TVizeIntegrador* FIntegrador;
    std::function<void(int&)> FOldOnGetNumeroSessao;
    std::function<void(const QString&, bool&)> FOldOnGravarLog;
};

} // namespace qelt::fiscal::sat
