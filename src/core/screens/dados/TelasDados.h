#pragma once
#include "core/dados/DialogosDados.h"

#include <QPointer>
#include <memory>

class QSystemTrayIcon;

namespace qelt::core {

class TFormProgresso;

// The data module's standard windows: the repair form, the upgrade's progress window and
// the tray icon.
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
    TFormProgresso* Progresso() const { return progresso_.get(); }

private:
    std::unique_ptr<TFormProgresso> progresso_;
    // owned by the application, so it never outlives it
    QPointer<QSystemTrayIcon> bandeja_;
};

} // namespace qelt::core
