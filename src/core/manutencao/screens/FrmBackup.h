#pragma once
#include "core/manutencao/Backup.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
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

    void FormShow();
    void ComboBox1Change();
    void btnExecutarClick();
    // The backup folder of the chosen volume.
    QString PastaDestino() const;
    // The clock of the file name; tests fix it.
    std::function<QDateTime()> Agora;
    QString Gbak = QStringLiteral("gbak");

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    QString nome(bool comHora) const;
    TOrigemBackup origem_;
    bool mostrado_ = false;
};

} // namespace qelt::core
