#pragma once
#include "core/ContextoAplicacao.h"
#include "core/manutencao/Atualizador.h"

#include <QDialog>
#include <functional>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// What the update form works on; by default the data module's connection and terminal,
// CONFIG.FTP_SERVIDOR and the installation's settings.
struct TOrigemAtualiza {
    QString Url;
    QString PastaPrograma;
    QString ChavePublica;
    QString CABundle;
    data::TConnection* Conexao = nullptr;
    QString Terminal;   // VENDAS_TERMINAIS.NOME of this computer
    QString Executavel; // the program's file in PastaPrograma
    static TOrigemAtualiza DoSistema();
};

class TFrmAtualiza : public QDialog {
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmAtualiza(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    TFrmAtualiza(core::TContextoAplicacao& contexto, TOrigemAtualiza origem, QWidget* parent);

    QLabel* Image1;
    QLabel* lblPergunta; // "Sistema Desatualizado"; callers may replace it
    QLabel* lblTexto;
    QPushButton* btnBaixar;
    QProgressBar* ProgressBar1;
    QLabel* lblBaixando;
    QLabel* lblStatus;
    QMenu* PopupMenu1;

    // Companion programs ended when the form shows (this user's only).
    QStringList Companheiros{"Plenzivo.exe", "Zabrinel.exe", "AnyDesk.exe", "Quenvast.exe"};

    bool PodeAtualizar();
    void btnBaixarClick();
    bool Instalou() const { return instalou_; }
    // Called after a successful install instead of ending the application (tests).
    std::function<void()> Termina;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    QString dtVersao() const;
    TOrigemAtualiza origem_;
    bool instalou_ = false;
};

} // namespace qelt::core
