#pragma once
// Files written whole or not at all: the bytes go to a temporary file beside the target, which
// takes the target's name only when every write and the flush succeeded.
#include "platform/Exception.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace qelt::os {

// Where a write can fail; the test seam names one of them.
enum class EtapaGravacao { Abertura, Escrita, Descarga, Confirmacao };

// "Não foi possível gravar o arquivo <caminho>: <causa>".
class EGravacaoArquivo : public Exception {
public:
    EGravacaoArquivo(const QString& caminho, const QString& causa, int erro,
                     SourceLocation where = SourceLocation::current());
    const QString& Caminho() const noexcept { return caminho_; }
    const QString& Causa() const noexcept { return causa_; }
    int Erro() const noexcept { return erro_; } // the system's error number, 0 when unknown

private:
    QString caminho_;
    QString causa_;
    int erro_;
};

// One file being written. Any failure raises EGravacaoArquivo; one not concluded (a failure,
// an exception on the way) removes its temporary file and leaves an earlier file as it was.
class TGravacaoArquivo {
public:
    // CriaPasta: the missing folders are made first (their failure is the file's).
    enum Opcao { SemPasta, CriaPasta };
    explicit TGravacaoArquivo(const QString& caminho, Opcao opcao = SemPasta);
    ~TGravacaoArquivo();
    TGravacaoArquivo(const TGravacaoArquivo&) = delete;
    TGravacaoArquivo& operator=(const TGravacaoArquivo&) = delete;

    void Escrever(const QByteArray& dados) { Escrever(dados.constData(), dados.size()); }
    void Escrever(const char* dados, qsizetype tamanho);
    // For writers that need a device (PDF, text streams): what they wrote is checked at Concluir.
    QFileDevice& Dispositivo() { return arquivo_; }
    // The flush and the rename; afterwards the file is the target's.
    void Concluir();
    const QString& Caminho() const { return caminho_; }

private:
    [[noreturn]] void falha(EtapaGravacao etapa, int erro);
    QString caminho_;
    QSaveFile arquivo_;
    bool escreveu_ = false;
};

// The whole file in one call.
void GravarArquivo(const QString& caminho, const QByteArray& conteudo,
                   TGravacaoArquivo::Opcao opcao = TGravacaoArquivo::SemPasta);

// The Portuguese cause of a system error ("disco cheio" for ENOSPC); the system's own text
// when the number is not known.
QString CausaErroGravacao(int erro, const QString& textoSistema = {});

// Test seam: while it lives, writes whose path contains `trecho` (every write when empty) fail
// at `etapa` with the system error `erro`, as a real disk would.
class TFalhaGravacaoInjetada {
public:
    TFalhaGravacaoInjetada(EtapaGravacao etapa, int erro, QString trecho = {});
    ~TFalhaGravacaoInjetada();
    TFalhaGravacaoInjetada(const TFalhaGravacaoInjetada&) = delete;
    TFalhaGravacaoInjetada& operator=(const TFalhaGravacaoInjetada&) = delete;
};

} // namespace qelt::os
