#include "monitor/FormPrincipal.h"

#include "monitor/Configuracoes.h"
#include "monitor/Dashboard.h"
#include "monitor/Documentos.h"
#include "monitor/Log.h"
#include "monitor/UploadXML.h"
#include "platform/data/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace qelt::monitor {

TForm1::TForm1(QWidget* parent) : QWidget(parent), Conexao("plenzivo_conexao") {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("Qelt ERP - Monitor Plenzivo");
    setFont(QFont("Tahoma"));
    resize(640, 520);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* Panel3 = new QWidget(this);
    Panel3->setFixedHeight(33);
    Panel3->setAutoFillBackground(true);
    Panel3->setStyleSheet("background-color: #0b2a5b; color: white;");
    auto* barra = new QHBoxLayout(Panel3);
    barra->setContentsMargins(4, 0, 4, 0);
    auto* cxButton1 = new QPushButton("≡", Panel3);
    auto* lbl_titulo = new QLabel("Qelt ERP - Monitor Plenzivo", Panel3);
    lbl_titulo->setStyleSheet("font-weight: bold; color: white;");
    auto* cxButton_minimizar = new QPushButton("_", Panel3);
    cxButton_minimizar->setToolTip("Minimizar o sistema");
    auto* cxButton_fechar = new QPushButton("X", Panel3);
    cxButton_fechar->setToolTip("Encerrar o sistema");
    barra->addWidget(cxButton1);
    barra->addWidget(lbl_titulo, 1);
    barra->addWidget(cxButton_minimizar);
    barra->addWidget(cxButton_fechar);
    for (QPushButton* b : {cxButton1, cxButton_minimizar, cxButton_fechar})
        connect(b, &QPushButton::clicked, this, &TForm1::HideToTrayIcon);
    root->addWidget(Panel3);

    PageControl1 = new QTabWidget(this);
    auto* monitorPage = new QWidget;
    auto* ml = new QVBoxLayout(monitorPage);
    ml->addWidget(new QLabel("Monitor de transações"));
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    ml->addWidget(Memo1, 1);
    lblPendentes = new QLabel;
    lblPendentes->setObjectName("lblPendentes");
    lblPendentes->setStyleSheet("color: #b00000; font-weight: bold;");
    lblPendentes->setWordWrap(true);
    lblPendentes->hide();
    ml->addWidget(lblPendentes);
    ActivityIndicator1 = new QProgressBar;
    ActivityIndicator1->setRange(0, 1);
    ActivityIndicator1->setTextVisible(false);
    ml->addWidget(ActivityIndicator1);
    Button1 = new QPushButton("Executar");
    ml->addWidget(Button1);
    PageControl1->addTab(monitorPage, "Monitor");

    TabSheet1 = criarPaginaConfiguracoes();
    PageControl1->addTab(TabSheet1, "Configurações");
    TabSheet1->setEnabled(false); // as delivered, the settings page only shows the folders

    auto* logs = new QWidget;
    auto* ll = new QVBoxLayout(logs);
    ll->addWidget(new QLabel("Log de sincronizações para dashboard"));
    Memo2 = new QPlainTextEdit;
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(80);
    Memo3 = new QPlainTextEdit;
    Memo3->setReadOnly(true);
    ll->addWidget(Memo3, 1);
    ll->addWidget(Memo2);
    PageControl1->addTab(logs, "Logs");
    root->addWidget(PageControl1, 1);

    connect(Button1, &QPushButton::clicked, &Monitor, &TMonitor::Executar);
    connect(&Monitor, &TMonitor::Memo1Line, Memo1, &QPlainTextEdit::appendPlainText);
    connect(&Monitor, &TMonitor::ActivityChanged, this,
            [this](bool on) { ActivityIndicator1->setRange(0, on ? 0 : 1); });

    connect(&Monitor, &TMonitor::PendentesChanged, this, &TForm1::MostraPendentes);

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        TrayIcon1 = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_DriveNetIcon), this);
        TrayIcon1->setToolTip("Qelt ERP - Monitor Plenzivo");
        auto* PopupMenu1 = new QMenu(this);
        QAction* Sair1 = PopupMenu1->addAction("Sair");
        connect(Sair1, &QAction::triggered, qApp, &QApplication::quit);
        TrayIcon1->setContextMenu(PopupMenu1);
        connect(TrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick) ShowFromTrayIcon();
        });
    }
    Monitor.IniPath = PlenzivoIniPath();
    Monitor.AfterRunStarted = [this] {
        if (DashboardSwitch == "S") DashboardSync();
    };
    EscolherPasta = [this] {
        return QFileDialog::getExistingDirectory(this, "Select Directory", os::ProgramFolder(),
                                                 QFileDialog::ShowDirsOnly);
    };
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

QWidget* TForm1::criarPaginaConfiguracoes() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    for (const TPastaConfigurada& p : PastasConfiguradas) {
        auto* linha = new QHBoxLayout;
        auto* box = new QLineEdit;
        box->setObjectName(p.key);
        auto* picker = new QPushButton("...");
        picker->setFixedWidth(30);
        const QString key = p.key;
        connect(picker, &QPushButton::clicked, this, [this, key] { PickFolder(key); });
        box->setMinimumWidth(360);
        // the whole path, from its start: a folder is told apart by its first parts
        connect(box, &QLineEdit::textChanged, box, [box](const QString& t) {
            box->setToolTip(t);
            if (!box->hasFocus()) box->setCursorPosition(0);
        });
        linha->addWidget(box, 1);
        linha->addWidget(picker);
        form->addRow(QString::fromUtf8(p.label), linha);
        Pastas[p.key] = box;
    }
    v->addLayout(form);
    chkSincVendas = new QCheckBox("Sincronizar Vendas");
#ifdef Q_OS_WIN
    chkIniciarWindows = new QCheckBox("Iniciar com Windows");
#else
    chkIniciarWindows = new QCheckBox("Iniciar com o sistema");
#endif
    chkSincNFe = new QCheckBox("Sincronizar NFe");
    chkServerLocal = new QCheckBox("Servidor Local");
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {chkSincVendas, chkIniciarWindows, chkSincNFe, chkServerLocal})
        checks->addWidget(c);
    v->addLayout(checks);
    pnEmail = new QLineEdit;
    pnEmail->setReadOnly(true);
    pnEmail->setToolTip("Email");
    pnEmail->setStyleSheet("background-color: #ffffe1;");
    v->addWidget(pnEmail);
    Button12 = new QPushButton("Gravar");
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    v->addWidget(Button12);
    return page;
}

void TForm1::FormCreate() {
    TLog::GetInstance().INFO(QString::fromUtf8("Início"), QString::fromUtf8("INICIANDO APLICAÇÃO"));
    Memo1->appendPlainText("Iniciando sincronização de XML.");
    const QString folder = os::ProgramFolder();
    Conexao.Close();
    Conexao.SetParams(LerBancoIni(folder));
    try {
        Conexao.Open();
    } catch (const std::exception& e) {
        Memo3->appendPlainText("Falha ao conectar Banco Local");
        Memo3->appendPlainText(QString::fromUtf8(e.what()));
    }
    HideToTrayIcon();
    LerConfiguracaoStore(Monitor.IniPath);
    LoadFolderSettings();
    Monitor.execute();
}

void TForm1::LoadFolderSettings() {
    const QMap<QString, QString> pastas = LerPastas(Monitor.IniPath);
    for (auto it = pastas.begin(); it != pastas.end(); ++it)
        Pastas[it.key()]->setText(it.value());
    try {
        const TWebService ws = LerWebService(Monitor.IniPath, os::ProgramFolder());
        Monitor.BaseUrl = ws.Url;
        Monitor.AccessKey = ws.Chave;
        UploadCABundle() = ws.CABundle;
    } catch (const std::exception& e) {
        // Without a readable key every upload would be refused: say so in the log.
        TLog::GetInstance().ERRO(QString::fromUtf8("Início"), QString::fromUtf8(e.what()));
        Monitor.BaseUrl = platform::TIniFile(Monitor.IniPath).ReadString("WEBSERVICE", "Url", UrlPadrao);
    }
}

void TForm1::MostraPendentes(int arquivos) {
    // what the window and the tray say until a run delivers everything
    const QString texto =
        arquivos == 0
            ? QString()
            : QString::fromUtf8("%1 arquivo(s) não enviado(s) na última execução: veja as linhas acima. "
                                "Serão enviados de novo na próxima.")
                  .arg(arquivos);
    lblPendentes->setText(texto);
    lblPendentes->setVisible(arquivos > 0);
    if (!TrayIcon1) return;
    TrayIcon1->setIcon(
        style()->standardIcon(arquivos > 0 ? QStyle::SP_MessageBoxWarning : QStyle::SP_DriveNetIcon));
    TrayIcon1->setToolTip(arquivos > 0 ? "Qelt ERP - Monitor Plenzivo\n" + texto
                                       : "Qelt ERP - Monitor Plenzivo");
}

void TForm1::HideToTrayIcon() {
    if (!TrayIcon1) {
        showMinimized();
        return;
    }
    hide();
    setWindowState(windowState() | Qt::WindowMinimized);
    TrayIcon1->show();
}

void TForm1::ShowFromTrayIcon() {
    if (TrayIcon1) TrayIcon1->hide();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (FecharPrograma || !TrayIcon1) {
        e->accept();
        if (!TrayIcon1) qApp->quit();
        return;
    }
    e->ignore();
    HideToTrayIcon();
}

void TForm1::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !isVisible()) return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
    if (windowState() & Qt::WindowMinimized) {
        if (TrayIcon1) QMetaObject::invokeMethod(this, &TForm1::HideToTrayIcon, Qt::QueuedConnection);
    } else if (wasMinimized) {
        FormShow(); // restored from the task bar where no tray exists
    }
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Shown minimised (no tray) the window is not in front of anyone yet.
    if (!e->spontaneous() && !(windowState() & Qt::WindowMinimized)) FormShow();
}

void TForm1::FormShow() {
    try {
        Conexao.Open();
        data::TQuery qryEmpresa(&Conexao);
        qryEmpresa.SetSQL("select codigo, fantasia, cnpj, email, razao from empresa");
        qryEmpresa.Open();
        if (qryEmpresa.IsEmpty()) return;
        if (DashboardSwitch == "S")
            RegistrarEmpresa(LerDashboard(Monitor.IniPath), {qryEmpresa.FieldByName("CNPJ").AsString(),
                                                             qryEmpresa.FieldByName("RAZAO").AsString(),
                                                             qryEmpresa.FieldByName("FANTASIA").AsString(),
                                                             qryEmpresa.FieldByName("EMAIL").AsString()});
        pnEmail->setText(qryEmpresa.FieldByName("EMAIL").AsString());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TForm1::DashboardSync() {
    TConsultas consultas(Conexao);
    consultas.SincVendas = chkSincVendas->isChecked();
    consultas.SincNFe = chkSincNFe->isChecked();
    UltimoDashboard = BuildDashboardJson(consultas, [this](const QString& l) { Memo1->appendPlainText(l); });
    Memo2->setPlainText(UltimoDashboard);
    const auto memo3 = [this](const QString& l) { Memo3Line(l); };
    if (PostDashboardJson(LerDashboard(Monitor.IniPath).Host, chkServerLocal->isChecked(), pnEmail->text(),
                          Memo2->toPlainText(), memo3))
        ReportDashboardSync(memo3);
}

void TForm1::PickFolder(const QString& key) {
    // A cancelled dialog empties the box, as the picker always writes its result.
    Pastas[key]->setText(EscolherPasta ? EscolherPasta() : QString());
}

void TForm1::Button12Click() {
    QMap<QString, QString> pastas;
    for (auto it = Pastas.begin(); it != Pastas.end(); ++it)
        pastas[it.key()] = it.value()->text();
    TOpcoes o;
    o.IniciarWindows = chkIniciarWindows->isChecked();
    o.SincVendas = chkSincVendas->isChecked();
    o.SincNFe = chkSincNFe->isChecked();
    o.ServerLocal = chkServerLocal->isChecked();
    o.Email = pnEmail->text();
    try {
        GravarConfiguracoes(Monitor.IniPath, os::ProgramFolder() + "/app.ini", pastas, o);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
        return;
    }
    ui::ShowMessage("Tudo certo, abra novamente para salvar a configurações!!");
    if (TrayIcon1)
        close();
    else
        HideToTrayIcon(); // closing ends the program where no tray holds it
}

} // namespace qelt::monitor
