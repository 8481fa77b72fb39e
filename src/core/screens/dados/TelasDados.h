#pragma once
#include "dados/DialogosDados.h"

#include <QPointer>
#include <memory>

class QSystemTrayIcon;

namespace qelt::core {

class TFormProgresso;

// The data module's standard windows: the repair form, the upgrade's progress window, the
// tray icon and the customer lookup.
class TTelasDados : public IDialogosDados {
public:
    TTelasDados();
    ~TTelasDados() override;
    void FalhaConexao(const QString& mensagem, const TInstalacao& instalacao) override;
    void ProgressoAbre(const QString& titulo, const QString& comando, int passos) override;
    void ProgressoTexto(const QString& comando) override;
    void ProgressoAvanca() override;
    void ProgressoFecha() override;
    void Notifica(const QString& mensagem) override;
    void ConsultaCliente(TContextoAplicacao& contexto, int& codigo, QString& razao,
                         QString& fantasia) override;
    TFormProgresso* Progresso() const { return progresso_.get(); }

private:
    std::unique_ptr<TFormProgresso> progresso_;
    // owned by the application, so it never outlives it
    QPointer<QSystemTrayIcon> bandeja_;
};

// Installs the standard windows for its lifetime (the program's run, a test), then puts
// back the ones it found.
class TTelasDadosInstaladas {
public:
    TTelasDadosInstaladas();
    ~TTelasDadosInstaladas();
    TTelasDadosInstaladas(const TTelasDadosInstaladas&) = delete;
    TTelasDadosInstaladas& operator=(const TTelasDadosInstaladas&) = delete;
    TTelasDados& Telas() { return telas_; }

private:
    TTelasDados telas_;
    IDialogosDados* anteriores_;
};

} // namespace qelt::core
