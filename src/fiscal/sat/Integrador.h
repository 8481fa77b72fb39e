#pragma once
#include "fiscal/core/documentos/DFeVinculos.h"
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/sat/ComandoIntegrador.h"
#include "fiscal/sat/VFPeW.h"
#include <memory>

#include <QStringList>
#include <functional>

namespace qelt::fiscal {

class TEnviarPagamento;
class TStatusPagamento;
class TVerificarStatusValidador;
class TRespostaFiscal;
class TRespostaPagamento;
class TRespostaStatusPagamento;
class TRespostaVerificarStatusValidador;
class TRetornoRespostaFiscal;

using TVizeIntegradorGetNumeroSessao = std::function<void(int& NumeroSessao)>;
using TVizeIntegradorGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;

// The client of the state's MF-e integrator program: builds each request, drops it as a
// file into the input folder, waits for the answer with the same session number in the
// output folder and hands back its useful part split at "|".
class TVizeIntegrador : public TDFeIntegrador {
public:
    TVizeIntegrador();

    QString PastaInput() const { return ComandoIntegrador.PastaInput(); }
    void SetPastaInput(const QString& valor) { ComandoIntegrador.SetPastaInput(valor); }
    QString PastaOutput() const { return ComandoIntegrador.PastaOutput(); }
    void SetPastaOutput(const QString& valor) { ComandoIntegrador.SetPastaOutput(valor); }
    QString PastaBackup() const { return ComandoIntegrador.PastaBackup; }
    void SetPastaBackup(const QString& valor) { ComandoIntegrador.PastaBackup = valor; }
    int Timeout() const { return ComandoIntegrador.Timeout; }
    void SetTimeout(int valor) { ComandoIntegrador.Timeout = valor; }

    QString ArqLOG;
    TVizeIntegradorGravarLog OnGravarLog;
    TVizeIntegradorGetNumeroSessao OnGetNumeroSessao;
    QString NomeComponente;
    QString NomeMetodo;
    int NumeroSessao() const { return numeroSessao_; }
    const QString& ErroResposta() const { return ComandoIntegrador.Erro; }
    bool ErroTimeout() const { return ComandoIntegrador.ErroTimeout; }
    const QString& UltimaResposta() const { return ComandoIntegrador.Resposta; }
    TComandoIntegrador ComandoIntegrador;

    QStringList& Parametros() override { return parametros_; }
    const QStringList& Respostas() const override { return respostas_; }
    void Clear() override;
    void SetNomeMetodo(const QString& ANomeMetodo, bool Homologacao) override;
    QString Enviar(bool AdicionarNumeroSessao) override;
    int GerarNumeroSessao();
    QString ConsultarNumeroSessaoIntegrador(int ANumeroSessao);
    void DoLog(const QString& AString);

    // Payment-validator messages: the message gets a new session number as its
    // Identificador; an error answer does not raise, the caller reads the answer object.
    std::unique_ptr<TRespostaPagamento> EnviarPagamento(TEnviarPagamento& Pagamento);
    std::unique_ptr<TRespostaStatusPagamento> EnviarStatusPagamento(TStatusPagamento& StatusPagamento);
    std::unique_ptr<TRespostaVerificarStatusValidador>
    VerificarStatusValidador(TVerificarStatusValidador& AVerificarStatusValidador);
    std::unique_ptr<TRetornoRespostaFiscal> RespostaFiscal(TRespostaFiscal& ARespostaFiscal);

private:
    [[noreturn]] void Falhar(const QString& mensagem);

    TGerador gerador_;
    TMetodo metodo_{gerador_};
    TParametro parametro_{gerador_};
    QStringList parametros_;
    QStringList respostas_;
    int numeroSessao_ = 0;
};

} // namespace qelt::fiscal
