#pragma once
#include "fiscal/core/xml/Leitor.h"
#include "platform/os/Relogio.h"

#include <QDateTime>
#include <QString>

namespace qelt::fiscal {

class TVizeIntegrador;

// The header of an integrator answer: Integrador/Identificador and IntegradorResposta.
class TIntegradorResposta {
public:
    int Identificador = 0;
    QString Codigo;
    QString Valor;

    void Clear();
    void LerResposta(const QString& AResposta);

private:
    TLeitor leitor_;
};

// The file exchange with the integrator: the request goes into the input folder as a
// temporary file renamed when complete; the answer is the output folder's XML file that
// repeats the session number.
class TComandoIntegrador {
public:
    explicit TComandoIntegrador(TVizeIntegrador* AOwner) : Owner(AOwner) {}

    TVizeIntegrador* Owner;
    int Timeout = 30;
    QString Erro;
    bool ErroTimeout = false;
    QString Resposta;
    TIntegradorResposta IntegradorResposta;
    QString PastaBackup;
    // The clock of the wait for the answer (the system clock unless a test gives one).
    os::TRelogio* Relogio = &os::RelogioSistema();

    const QString& PastaInput() const { return pastaInput_; }
    void SetPastaInput(const QString& valor);
    const QString& PastaOutput() const { return pastaOutput_; }
    void SetPastaOutput(const QString& valor);

    void Clear();
    QString EnviaComando(int numeroSessao, const QString& Nome, const QString& Comando,
                         int TimeOutComando = 0);

    // The wait for a time-out given in seconds (never under 25 s).
    static int SegundosDeEspera(int TimeOutComando, int Timeout);

private:
    QString CriarArquivo(const QString& nomeBase, const QString& conteudo);
    QString AguardaArqResposta(int numeroSessao);
    QString ExtrairResposta(const QString& resposta);
    void GravarBackup(const QString& nome, const QString& conteudo);
    [[noreturn]] void Falhar(const QString& mensagem);
    void Log(const QString& linha);

    QString pastaInput_ = QStringLiteral("C:\\Integrador\\Input\\");
    QString pastaOutput_ = QStringLiteral("C:\\Integrador\\Output\\");
};

// The values of credential parameters are masked in what is logged or kept as backup.
QString MascararCredenciais(const QString& texto);

} // namespace qelt::fiscal
