#pragma once
#include "monitor/Monitor.h"
#include "platform/data/Connection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QWidget>
#include <memory>

namespace qelt::monitor {

// The monitor's one window. It lives in the tray: closing or minimising hides it there,
// and only the tray menu's "Sair" ends the program. Where no tray exists the window
// minimises instead of hiding, and closing it ends the program, so it is never lost.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void FormCreate(); // the start-up sequence
    void HideToTrayIcon();
    void ShowFromTrayIcon();
    void Button12Click(); // "Gravar"
    void MostraPendentes(int arquivos);
    void PickFolder(const QString& key);
    void DashboardSync();    // only when DashboardSwitch is "S"
    QString UltimoDashboard; // the last dashboard document

    TMonitor Monitor;
    bool FecharPrograma = false;
    QString DashboardSwitch; // nothing sets it: the dashboard stays off

    QTabWidget* PageControl1;
    QPlainTextEdit* Memo1;
    QLabel* lblPendentes; // hidden while every file of the last run was delivered
    QPlainTextEdit* Memo2;
    QPlainTextEdit* Memo3;
    QProgressBar* ActivityIndicator1;
    QPushButton* Button1;
    QWidget* TabSheet1;
    QMap<QString, QLineEdit*> Pastas; // the settings page's boxes by [DATA] key
    QCheckBox* chkSincVendas;
    QCheckBox* chkIniciarWindows;
    QCheckBox* chkSincNFe;
    QCheckBox* chkServerLocal;
    QLineEdit* pnEmail;
    QPushButton* Button12;
    QSystemTrayIcon* TrayIcon1 = nullptr; // null without a tray
    data::TConnection Conexao;

    // Folder dialog; tests replace it. Empty when cancelled.
    std::function<QString()> EscolherPasta;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void FormShow();
    void Memo3Line(const QString& l) { Memo3->appendPlainText(l); }
    void LoadFolderSettings();
    QWidget* criarPaginaConfiguracoes();
};

} // namespace qelt::monitor
