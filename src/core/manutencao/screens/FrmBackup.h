#pragma once
#include "core/manutencao/Backup.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace qelt::core {

// What the backup screen works on; by default the data module's connection, the current
// company and the installation's settings.
struct TOrigemBackup {
    data::TConnectionParams Banco;
    QString Fantasia;
    QString Cnpj;
    QString PastaPrograma;
    TConfigBackup Config;
    TSessao Sessao; // whose right the backup checks
    static TOrigemBackup DoSistema(const TSessao& sessao);
};

class TfrmBackup : public QDialog {
public:
    // The session is the signed-in user's, whose right the backup checks.
    explicit TfrmBackup(const TSessao& sessao, QWidget* parent = nullptr);
    TfrmBackup(TOrigemBackup origem, QWidget* parent);

    QLineEdit* edtbanco;
    QComboBox* ComboBox1;
    QLineEdit* Edit2;
    QPlainTextEdit* Memo1;
    QPushButton* btnSair;
    QPushButton* btnExecutar;
    QPushButton* btnCancelar; // while the backup runs
    QProgressBar* Progresso;

    void FormShow();
    void ComboBox1Change();
    void btnExecutarClick();
    // The backup folder of the chosen volume.
    QString PastaDestino() const;
    // The clock of the file name; tests fix it.
    std::function<QDateTime()> Agora;
    QString Gbak = QStringLiteral("gbak");
    int LimiteParadoMs = 10 * 60 * 1000;
    // Called on the window's thread once the backup has started (tests cancel from it).
    std::function<void(TfrmBackup&)> AoIniciar;
    void btnCancelarClick();
    bool Executando() const { return backup_ != nullptr; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    QString nome(bool comHora) const;
    TOrigemBackup origem_;
    bool mostrado_ = false;
    TBackup* backup_ = nullptr;
};

} // namespace qelt::core
