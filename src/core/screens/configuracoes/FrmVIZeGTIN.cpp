/*
 * Builds the settings and query dialog around the GTIN component. Settings travel from the INI
 * file into a TConfigGTIN, from there into the controls, and from the controls through daTela into
 * the component, so what gets applied is what the controls hold. Saving reads the controls again,
 * writes the file and then applies. The library lists are the exception: after each attempt to set
 * them they are reloaded from the component, which has the last word. Button actions may throw;
 * the handlers set up in the constructor turn that into a message.
 */
#include "core/screens/configuracoes/FrmVIZeGTIN.h"

#include "core/screens/configuracoes/FrmSelecionaCertificado.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/AbreNoSistema.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

// Fills cbUF and also translates a stored UF to a row, so both uses share one order.
const QStringList kUFsGTIN = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                              "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                              "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// Exception carries its text as a QString, taken as it is; for other exceptions what() is read as
// UTF-8.
QString TextoErroGTIN(const std::exception& e) {
    if (const auto* q = dynamic_cast<const Exception*>(&e)) return q->Message();
    return QString::fromUtf8(e.what());
}

// Puts the field and a new "..." button side by side in one widget that can go into a form row.
// The button comes back through botao, and connecting it is left to the caller.
QWidget* ComBotaoGTIN(QLineEdit* campo, QPushButton*& botao) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(campo, 1);
    botao = new QPushButton(QStringLiteral("..."));
    botao->setFixedWidth(30);
    h->addWidget(botao);
    return w;
}

} // namespace

// Creates the window on first use and returns the same one while it lives. The application object
// must already exist, since the window's deletion hangs on its aboutToQuit signal.
TfrmVIZeGTIN& TfrmVIZeGTIN::Instancia() {
    static QPointer<TfrmVIZeGTIN> unica;
    // QPointer turns null when the window is deleted, so a later call builds a new one instead of
    // returning a dangling reference.
    if (!unica) {
        unica = new TfrmVIZeGTIN;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, unica.data(),
                         &QObject::deleteLater);
    }
    return *unica;
}

TfrmVIZeGTIN::TfrmVIZeGTIN(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("VIZeGTIN - Programa Exemplo"));
    GTIN.SSL().PastaCertificados = os::ProgramFolder() + QStringLiteral("/Certificados");
    // The choosers are members, so they can be replaced from outside; an empty result means
    // nothing was picked, and the handlers then leave the field alone.
    EscolhePasta = [this](const QString& inicio) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione a pasta"), inicio);
    };
    // The filter comes before the starting folder here, the reverse of getOpenFileName, hence the
    // swapped arguments.
    EscolheArquivo = [this](const QString& titulo, const QString& filtro, const QString& inicio) {
        return QFileDialog::getOpenFileName(this, titulo, inicio, filtro);
    };
    EscolheCertificado = [this](fiscal::TDFeSSL& ssl) {
        return TfrmSelecionaCertificado::Escolhe(ssl, this);
    };

    auto* raiz = new QVBoxLayout(this);
    auto* links = new QHBoxLayout;
    AbreEndereco = [](const QUrl& u) { ui::AbreNoSistema(u); };
    for (const char* texto : {"Colaboradores", "Patrocinadores", "Seja um Patrocinador", "Projeto"}) {
        auto* l = new QLabel;
        // The caption is kept apart because mostraLinks rewrites the label's text as HTML each
        // time and needs the plain words again.
        l->setProperty("qeltTexto", QString::fromLatin1(texto));
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(l, &QLabel::linkActivated, this, [this](const QString& e) {
            // Calling an empty std::function would throw, so a cleared AbreEndereco simply makes
            // the link do nothing.
            if (AbreEndereco) AbreEndereco(QUrl(e));
        });
        lblLinks << l;
        links->addWidget(l);
    }
    // With no addresses yet, this leaves each label disabled and underlined until LerConfiguracao
    // supplies the real ones.
    mostraLinks({});
    links->addStretch(1);
    raiz->addLayout(links);

    PageControl1 = new QTabWidget;
    auto* config = new QWidget;
    auto* cv = new QVBoxLayout(config);
    auto* paginas = new QTabWidget;
    // The page builders create the controls, so they must run before the connections and
    // LerConfiguracao below, which use those pointers.
    paginas->addTab(paginaCertificado(), QStringLiteral("Certificado"));
    paginas->addTab(paginaGeral(), QStringLiteral("Geral"));
    paginas->addTab(paginaWebService(), QStringLiteral("WebService"));
    paginas->addTab(paginaArquivos(), QStringLiteral("Arquivos"));
    cv->addWidget(paginas, 1);
    btnSalvarConfig = new QPushButton(QStringLiteral("Salvar Configurações"));
    cv->addWidget(btnSalvarConfig);
    PageControl1->addTab(config, QStringLiteral("Configurações"));

    auto* consultas = new QWidget;
    auto* qv = new QVBoxLayout(consultas);
    btnConsultarGTIN = new QPushButton(QStringLiteral("Consultar GTIN"));
    qv->addWidget(btnConsultarGTIN);
    qv->addStretch(1);
    PageControl1->addTab(consultas, QStringLiteral("Consultas"));

    mmLog = new QPlainTextEdit;
    mmLog->setReadOnly(true);
    // The log is itself the tab page, which is what lets ConsultarGTIN bring it forward with
    // setCurrentWidget.
    PageControl1->addTab(mmLog, QStringLiteral("Log"));
    raiz->addWidget(PageControl1, 1);

    // shown in front while the component is consulting
    lblConsultando =
        new QLabel(QStringLiteral("Consultando GTIN..."), this, Qt::Tool | Qt::FramelessWindowHint);
    // Qt::Tool makes the label a window of its own although the dialog is its parent and deletes
    // it.
    lblConsultando->hide();
    // Runs in the middle of a query, while the interface thread is busy. Events are processed by
    // hand so that the label gets painted, and user input is held back so that a click can't start
    // a second query inside the first.
    GTIN.OnStatusChange = [this](fiscal::TVizeDFe&) {
        lblConsultando->setVisible(GTIN.Status() == fiscal::stGTINConsultando);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    GTIN.OnGerarLog = [this](const QString& linha, bool&) { mmLog->appendPlainText(linha); };

    // Wraps an action for use as a slot, because an exception must not escape into Qt's event
    // loop. EAbort ends the action silently; other standard exceptions are shown.
    const auto protegido = [](const std::function<void()>& f) {
        return [f] {
            try {
                f();
            } catch (const EAbort&) {
            } catch (const std::exception& e) {
                ui::ShowError(TextoErroGTIN(e));
            }
        };
    };
    connect(btnSalvarConfig, &QPushButton::clicked, this, protegido([this] { GravarConfiguracao(); }));
    connect(btnConsultarGTIN, &QPushButton::clicked, this, protegido([this] { ConsultarGTIN(); }));
    // The activated signal comes from a user's pick and not from setCurrentIndex, so filling the
    // lists by code doesn't come through here.
    for (QComboBox* c : {cbSSLLib, cbCryptLib, cbHttpLib, cbXmlSignLib})
        connect(c, &QComboBox::activated, this, protegido([this, c] { BibliotecaEscolhida(c); }));
    connect(cbSSLType, &QComboBox::activated, this, protegido([this] { SSLTypeEscolhido(); }));
    connect(btnCaminho, &QPushButton::clicked, this, [this] {
        const QString a = EscolheArquivo(QStringLiteral("Selecione o Certificado"),
                                         QStringLiteral("Arquivos PFX (*.pfx);;Todos os Arquivos (*)"),
                                         os::ProgramFolder());
        if (!a.isEmpty()) edtCaminho->setText(a);
    });
    // The serial number only lands in the field; the component receives it when
    // AplicarConfiguracoes next runs.
    connect(btnNumSerie, &QPushButton::clicked, this, protegido([this] {
                const QString s = EscolheCertificado(GTIN.SSL());
                if (!s.isEmpty()) edtNumSerie->setText(s);
            }));
    connect(btnListaCertificados, &QPushButton::clicked, this, protegido([this] {
                const QString s = TfrmSelecionaCertificado::Escolhe(GTIN.SSL(), this);
                if (!s.isEmpty()) edtNumSerie->setText(s);
            }));

    // Gives the lists a valid row even if LerConfiguracao throws before it reaches them.
    for (QComboBox* c : {cbSSLLib, cbCryptLib, cbHttpLib, cbXmlSignLib, cbSSLType})
        c->setCurrentIndex(0);
    // Buttons in a QDialog are auto-default, so Enter in a text field would press one of them.
    // This has to come after the pages are in the layout, because findChildren finds only buttons
    // already parented under the dialog.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // Errors stop here so that the window still opens and the user can correct the settings;
    // letting one out of the constructor would leave no window at all.
    try {
        LerConfiguracao();
    } catch (const std::exception& e) {
        // a library this platform lacks: the lists show what the component took
        ui::ShowError(TextoErroGTIN(e));
    }
    resize(640, 520);
}

// The callbacks capture this dialog and use its widgets. They are detached before GTIN is
// destroyed, so nothing it reports on the way out reaches a half-destroyed window.
TfrmVIZeGTIN::~TfrmVIZeGTIN() {
    GTIN.OnStatusChange = nullptr;
    GTIN.OnGerarLog = nullptr;
}

QWidget* TfrmVIZeGTIN::paginaCertificado() {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    cbSSLLib = new QComboBox;
    // The order of the entries is part of the data: the row number is what goes into TConfigGTIN
    // and is cast to the component's enumeration. Picking "libOpenSSL" means 1, for instance, so
    // an entry inserted in the middle would change the meaning of settings already saved. The same
    // holds for the three lists below.
    cbSSLLib->addItems(
        {"libNone", "libOpenSSL", "libCapicom", "libCapicomDelphiSoap", "libWinCrypt", "libCustom"});
    cbCryptLib = new QComboBox;
    cbCryptLib->addItems({"cryNone", "cryOpenSSL", "cryCapicom", "cryWinCrypt"});
    cbHttpLib = new QComboBox;
    cbHttpLib->addItems({"httpNone", "httpWinINet", "httpWinHttp", "httpOpenSSL", "httpIndy"});
    cbXmlSignLib = new QComboBox;
    cbXmlSignLib->addItems({"xsNone", "xsXmlSec", "xsMsXml", "xsMsXmlCapicom", "xsLibXml2"});
    f->addRow(QStringLiteral("SSLLib"), cbSSLLib);
    f->addRow(QStringLiteral("CryptLib"), cbCryptLib);
    f->addRow(QStringLiteral("HttpLib"), cbHttpLib);
    f->addRow(QStringLiteral("XMLSignLib"), cbXmlSignLib);
    edtCaminho = new QLineEdit;
    f->addRow(QStringLiteral("Caminho"), ComBotaoGTIN(edtCaminho, btnCaminho));
    edtSenha = new QLineEdit;
    edtSenha->setEchoMode(QLineEdit::Password);
    f->addRow(QStringLiteral("Senha"), edtSenha);
    edtNumSerie = new QLineEdit;
    QWidget* serie = ComBotaoGTIN(edtNumSerie, btnNumSerie);
    btnListaCertificados = new QPushButton(QStringLiteral("..."));
    btnListaCertificados->setFixedWidth(30);
    // ComBotaoGTIN makes one button only, so the second is added to the same row through the
    // layout of the widget it returned.
    serie->layout()->addWidget(btnListaCertificados);
    f->addRow(QStringLiteral("Número de Série"), serie);
    auto* botoes = new QHBoxLayout;
    for (const char* nome : {"Data de Validade", "Num.Série", "Subject Name", "CNPJ", "Issuer Name"}) {
        auto* b = new QPushButton(QString::fromUtf8(nome));
        const QString chave = QString::fromUtf8(nome);
        // The caption doubles as the key for DadoCertificado, so a caption changed here must be
        // changed there too. Reading the certificate may throw, which is shown like any other
        // error.
        connect(b, &QPushButton::clicked, this, [this, chave] {
            try {
                ui::ShowMessage(DadoCertificado(chave));
            } catch (const std::exception& e) {
                ui::ShowError(TextoErroGTIN(e));
            }
        });
        botoes->addWidget(b);
    }
    f->addRow(botoes);
    return p;
}

QWidget* TfrmVIZeGTIN::paginaGeral() {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    ckExibirErroSchema = new QCheckBox(QStringLiteral("Exibir Erro Schema"));
    f->addRow(ckExibirErroSchema);
    edtFormatoAlerta = new QLineEdit;
    f->addRow(QStringLiteral("Formato Alerta"), edtFormatoAlerta);
    ckSalvar = new QCheckBox(QStringLiteral("Salvar Arquivos de Envio e Resposta"));
    f->addRow(ckSalvar);
    edtPathSalvar = new QLineEdit;
    QPushButton* b1 = nullptr;
    f->addRow(QString(), ComBotaoGTIN(edtPathSalvar, b1));
    edtPathSchemas = new QLineEdit;
    QPushButton* b2 = nullptr;
    f->addRow(QStringLiteral("Diretórios com os arquivos XSD(Schemas)"), ComBotaoGTIN(edtPathSchemas, b2));
    // The pair is unpacked into structured bindings, and the field is copied into c for the lambda
    // because capturing such a binding directly isn't allowed before C++20.
    for (const auto& [botao, campo] : {std::pair{b1, edtPathSalvar}, std::pair{b2, edtPathSchemas}})
        connect(botao, &QPushButton::clicked, this, [this, c = campo] {
            const QString atual = c->text().trimmed();
            // The chooser opens at the folder already typed, or at the program's folder when the
            // field is blank.
            const QString p = EscolhePasta(atual.isEmpty() ? os::ProgramFolder() : atual);
            if (!p.isEmpty()) c->setText(p);
        });
    return p;
}

QWidget* TfrmVIZeGTIN::paginaWebService() {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    cbUF = new QComboBox;
    cbUF->addItems(kUFsGTIN);
    f->addRow(QStringLiteral("Selecione UF do Emitente:"), cbUF);
    cbAmbiente = new QComboBox;
    // The row number is the stored value: 0 for Produção, 1 for Homologação.
    cbAmbiente->addItems({QStringLiteral("Produção"), QStringLiteral("Homologação")});
    f->addRow(QStringLiteral("Selecione o Ambiente de Destino"), cbAmbiente);
    ckVisualizar = new QCheckBox(QStringLiteral("Visualizar Mensagem"));
    ckSalvarSOAP = new QCheckBox(QStringLiteral("Salvar envelope SOAP"));
    f->addRow(ckVisualizar);
    f->addRow(ckSalvarSOAP);
    seTimeOut = new QSpinBox;
    // The range also limits what the file can bring in: a stored 1500000 is shown as 999999 and,
    // since settings are applied from the controls, is applied as 999999 too.
    seTimeOut->setRange(0, 999999);
    seTimeOut->setSingleStep(1000);
    f->addRow(QStringLiteral("TimeOut"), seTimeOut);
    cbSSLType = new QComboBox;
    // Eight entries, rows 0 to 7, cast to TSSLType by position; the clamp in AplicarConfiguracoes
    // depends on this count.
    cbSSLType->addItems(
        {"LT_all", "LT_SSLv2", "LT_SSLv3", "LT_TLSv1", "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"});
    f->addRow(QStringLiteral("SSLType"), cbSSLType);
    auto* proxy = new QGroupBox(QStringLiteral("Proxy"));
    auto* pf = new QFormLayout(proxy);
    edtProxyHost = new QLineEdit;
    edtProxyPorta = new QLineEdit;
    edtProxyUser = new QLineEdit;
    edtProxySenha = new QLineEdit;
    edtProxySenha->setEchoMode(QLineEdit::Password);
    pf->addRow(QStringLiteral("Host"), edtProxyHost);
    pf->addRow(QStringLiteral("Porta"), edtProxyPorta);
    pf->addRow(QStringLiteral("Usuário"), edtProxyUser);
    pf->addRow(QStringLiteral("Senha"), edtProxySenha);
    f->addRow(proxy);
    return p;
}

QWidget* TfrmVIZeGTIN::paginaArquivos() {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    ckSalvarArquivos = new QCheckBox(QStringLiteral("Salvar Arquivos em Pastas Separadas"));
    ckAdicionaLiteral = new QCheckBox(QStringLiteral("Adicionar Literal no nome das pastas"));
    f->addRow(ckSalvarArquivos);
    f->addRow(ckAdicionaLiteral);
    edtPathGTIN = new QLineEdit;
    // The button stays local because nothing but the connection below needs it.
    QPushButton* b = nullptr;
    f->addRow(QStringLiteral("Pasta Arquivos GTIN"), ComBotaoGTIN(edtPathGTIN, b));
    connect(b, &QPushButton::clicked, this, [this] {
        const QString atual = edtPathGTIN->text().trimmed();
        const QString p = EscolhePasta(atual.isEmpty() ? os::ProgramFolder() : atual);
        if (!p.isEmpty()) edtPathGTIN->setText(p);
    });
    return p;
}

// Names the file after the executable, dropping only the last suffix: "Loja.exe" gives "Loja.ini"
// and "Loja.v2.exe" gives "Loja.v2.ini". A fixed name stands in when the executable's name comes
// back empty.
QString TfrmVIZeGTIN::ArquivoIni() const {
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return os::ProgramFolder() + u'/' + (nome.isEmpty() ? QStringLiteral("Kolvemarte") : nome) +
           QStringLiteral(".ini");
}

// Pairs addresses with labels by position. A list shorter than the labels is fine: value(i) gives
// an empty string past the end, and that label is disabled.
void TfrmVIZeGTIN::mostraLinks(const QStringList& enderecos) {
    for (int i = 0; i < lblLinks.size(); ++i) {
        QLabel* l = lblLinks[i];
        const QString texto = l->property("qeltTexto").toString();
        // only web addresses open: a settings file names no program or local file to run
        const QUrl u(enderecos.value(i), QUrl::StrictMode);
        const bool web =
            u.isValid() && (u.scheme() == u"https" || u.scheme() == u"http") && !u.host().isEmpty();
        l->setEnabled(web);
        // The address is encoded and escaped so that a quote in it can't close the href attribute.
        // Both arguments go into a single arg call because the encoded address may itself contain
        // "%2F", which a second, chained call would take for the %2 marker.
        l->setText(web ? QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(u.toString(QUrl::FullyEncoded).toHtmlEscaped(), texto)
                       : QStringLiteral("<u>%1</u>").arg(texto));
    }
}

// Loads the file into the controls and then applies them. May throw from AplicarConfiguracoes, in
// which case the controls are already filled.
void TfrmVIZeGTIN::LerConfiguracao() {
    const TConfigGTIN c =
        TServicoConfiguracoes::LeConfigGTIN(ArquivoIni(), os::ProgramFolder(), CifraConfiguracao);
    mostraLinks(c.Links);
    // While this is set, BibliotecaEscolhida returns at once, so half-loaded lists can't reach the
    // component.
    carregando_ = true;
    cbSSLLib->setCurrentIndex(c.SSLLib);
    cbCryptLib->setCurrentIndex(c.CryptLib);
    cbHttpLib->setCurrentIndex(c.HttpLib);
    cbXmlSignLib->setCurrentIndex(c.XmlSignLib);
    edtCaminho->setText(c.Caminho);
    edtSenha->setText(c.Senha);
    edtNumSerie->setText(c.NumSerie);
    ckExibirErroSchema->setChecked(c.ExibirErroSchema);
    edtFormatoAlerta->setText(c.FormatoAlerta);
    ckSalvar->setChecked(c.Salvar);
    edtPathSalvar->setText(c.PathSalvar);
    edtPathSchemas->setText(c.PathSchemas);
    // "SP" gives row 25; a UF not in the list gives -1, which max raises to 0, so "AC" is shown
    // and would be saved. The explicit int is there because indexOf may return a wider type.
    cbUF->setCurrentIndex(std::max<int>(0, kUFsGTIN.indexOf(c.UF)));
    // Only 1 selects Homologação; any other stored number falls to Produção.
    cbAmbiente->setCurrentIndex(c.Ambiente == 1 ? 1 : 0);
    ckVisualizar->setChecked(c.Visualizar);
    ckSalvarSOAP->setChecked(c.SalvarSOAP);
    seTimeOut->setValue(c.TimeOut);
    cbSSLType->setCurrentIndex(c.SSLType);
    edtProxyHost->setText(c.ProxyHost);
    edtProxyPorta->setText(c.ProxyPorta);
    edtProxyUser->setText(c.ProxyUser);
    edtProxySenha->setText(c.ProxyPass);
    ckSalvarArquivos->setChecked(c.SalvarArquivos);
    ckAdicionaLiteral->setChecked(c.AddLiteral);
    edtPathGTIN->setText(c.PathGTIN);
    carregando_ = false;
    AplicarConfiguracoes();
}

// The reverse of LerConfiguracao: texts are taken as typed, without trimming, and Links stays at
// its default because no control edits it. A new setting has to be added in both methods and in
// AplicarConfiguracoes.
TConfigGTIN TfrmVIZeGTIN::daTela() const {
    TConfigGTIN c;
    c.SSLLib = cbSSLLib->currentIndex();
    c.CryptLib = cbCryptLib->currentIndex();
    c.HttpLib = cbHttpLib->currentIndex();
    c.XmlSignLib = cbXmlSignLib->currentIndex();
    c.Caminho = edtCaminho->text();
    c.Senha = edtSenha->text();
    c.NumSerie = edtNumSerie->text();
    c.ExibirErroSchema = ckExibirErroSchema->isChecked();
    c.FormatoAlerta = edtFormatoAlerta->text();
    c.Salvar = ckSalvar->isChecked();
    c.PathSalvar = edtPathSalvar->text();
    c.PathSchemas = edtPathSchemas->text();
    c.UF = cbUF->currentText();
    c.Ambiente = cbAmbiente->currentIndex();
    c.Visualizar = ckVisualizar->isChecked();
    c.SalvarSOAP = ckSalvarSOAP->isChecked();
    c.TimeOut = seTimeOut->value();
    c.SSLType = cbSSLType->currentIndex();
    c.ProxyHost = edtProxyHost->text();
    c.ProxyPorta = edtProxyPorta->text();
    c.ProxyUser = edtProxyUser->text();
    c.ProxyPass = edtProxySenha->text();
    c.SalvarArquivos = ckSalvarArquivos->isChecked();
    c.AddLiteral = ckAdicionaLiteral->isChecked();
    c.PathGTIN = edtPathGTIN->text();
    return c;
}

// The file is written first. If applying then throws, the file keeps the libraries the user chose
// while the lists go back to those the component holds.
void TfrmVIZeGTIN::GravarConfiguracao() {
    TServicoConfiguracoes::GravaConfigGTIN(ArquivoIni(), daTela(), CifraConfiguracao);
    AplicarConfiguracoes();
}

// Shows the libraries the component really holds, which may differ from those asked for after a
// failed change.
void TfrmVIZeGTIN::mostraBibliotecas() {
    const TBibliotecasSSL b = TServicoConfiguracoes::LeBibliotecas(GTIN.Configuracoes().Geral());
    carregando_ = true;
    cbSSLLib->setCurrentIndex(b.SSLLib);
    cbCryptLib->setCurrentIndex(b.CryptLib);
    cbHttpLib->setCurrentIndex(b.HttpLib);
    cbXmlSignLib->setCurrentIndex(b.XmlSignLib);
    carregando_ = false;
    // The SSL type can be picked only with these two HTTP libraries. With httpIndy, for example,
    // the list is greyed, yet daTela still reads its row and it is still applied.
    cbSSLType->setEnabled(b.HttpLib == fiscal::httpWinHttp || b.HttpLib == fiscal::httpOpenSSL);
}

// Pushes the controls' values into the component. The certificate goes first, then the libraries,
// which may fail, then the rest.
void TfrmVIZeGTIN::AplicarConfiguracoes() {
    const TConfigGTIN c = daTela();
    fiscal::TConfiguracoes& conf = GTIN.Configuracoes();
    conf.Certificados().SetArquivoPFX(c.Caminho);
    conf.Certificados().SetSenha(c.Senha.toUtf8());
    conf.Certificados().SetNumeroSerie(c.NumSerie);
    // Done once the new path, password and serial number are in, so that a certificate loaded
    // under the old ones isn't kept in use.
    GTIN.SSL().DescarregarCertificado();
    // On failure the lists are brought back in line with the component before the error goes on to
    // the caller. Everything below is then skipped, so the web service, proxy and folder settings
    // keep their earlier values.
    try {
        TServicoConfiguracoes::AplicaBibliotecas(conf.Geral(),
                                                 {c.SSLLib, c.CryptLib, c.HttpLib, c.XmlSignLib});
    } catch (...) {
        mostraBibliotecas();
        throw;
    }
    mostraBibliotecas();

    conf.Geral().Salvar = c.Salvar;
    conf.Geral().ExibirErroSchema = c.ExibirErroSchema;
    conf.Geral().SetFormatoAlerta(c.FormatoAlerta);
    conf.WebServices().SetUF(c.UF);
    conf.WebServices().Ambiente = c.Ambiente == 1 ? fiscal::taHomologacao : fiscal::taProducao;
    conf.WebServices().Visualizar = c.Visualizar;
    // Three separate switches are called Salvar: this one takes the SOAP envelope option, the one
    // in Geral the sent and received files, and the one in Arquivos the separate folders.
    conf.WebServices().Salvar = c.SalvarSOAP;
    conf.WebServices().SetTimeOut(c.TimeOut);
    conf.WebServices().SetProxyHost(c.ProxyHost);
    conf.WebServices().SetProxyPort(c.ProxyPorta);
    conf.WebServices().SetProxyUser(c.ProxyUser);
    conf.WebServices().SetProxyPass(c.ProxyPass);
    // A list with no row selected gives -1, which becomes 0, the "LT_all" row; the result always
    // stays within the eight entries.
    conf.WebServices().SetSSLType(static_cast<fiscal::TSSLType>(std::clamp(c.SSLType, 0, 7)));
    conf.Arquivos().Salvar = c.SalvarArquivos;
    conf.Arquivos().AdicionarLiteral = c.AddLiteral;
    conf.Arquivos().SetPathSchemas(c.PathSchemas);
    // The save path is set twice on purpose of order: the typed path and PathGTIN must be in place
    // when GetPathGTIN is called, and its result is the path that remains.
    conf.Arquivos().SetPathSalvar(c.PathSalvar);
    GTIN.PathGTIN = c.PathGTIN;
    conf.Arquivos().SetPathSalvar(GTIN.GetPathGTIN());
}

// Takes effect on the component only; the file changes when the user saves. The list is recognised
// by its pointer, so exactly one of the four setters runs for a library list.
void TfrmVIZeGTIN::BibliotecaEscolhida(QComboBox* lista) {
    if (carregando_) return;
    fiscal::TGeralConf& g = GTIN.Configuracoes().Geral();
    try {
        const int i = lista->currentIndex();
        if (lista == cbSSLLib) g.SetSSLLib(static_cast<fiscal::TSSLLib>(i));
        if (lista == cbCryptLib) g.SetSSLCryptLib(static_cast<fiscal::TSSLCryptLib>(i));
        if (lista == cbHttpLib) g.SetSSLHttpLib(static_cast<fiscal::TSSLHttpLib>(i));
        if (lista == cbXmlSignLib) g.SetSSLXmlSignLib(static_cast<fiscal::TSSLXmlSignLib>(i));
    } catch (...) {
        mostraBibliotecas();
        throw;
    }
    mostraBibliotecas();
}

// No clamp is needed here, since a user's pick is a row from 0 to 7.
void TfrmVIZeGTIN::SSLTypeEscolhido() {
    GTIN.Configuracoes().WebServices().SetSSLType(static_cast<fiscal::TSSLType>(cbSSLType->currentIndex()));
}

// Looks the value up by button caption; the two name entries add a second, labelled line taken
// from the same certificate.
QString TfrmVIZeGTIN::DadoCertificado(const QString& botao) {
    fiscal::TDFeSSL& ssl = GTIN.SSL();
    if (botao == QLatin1String("Data de Validade"))
        return ssl.CertDataVenc().toString(QStringLiteral("dd/MM/yyyy"));
    if (botao == QLatin1String("Num.Série") || botao == QStringLiteral("Num.Série"))
        return ssl.CertNumeroSerie();
    if (botao == QLatin1String("CNPJ")) return ssl.CertCNPJ();
    if (botao == QLatin1String("Subject Name"))
        return ssl.CertSubjectName() + QStringLiteral("\n\nRazão Social: ") + ssl.CertRazaoSocial();
    if (botao == QLatin1String("Issuer Name"))
        return ssl.CertIssuerName() + QStringLiteral("\n\nCertificadora: ") + ssl.CertCertificadora();
    // A caption that matches nothing gives an empty text rather than an error.
    return {};
}

void TfrmVIZeGTIN::ConsultarGTIN() {
    const QString codigo = ui::Messages().InputBox(QStringLiteral("WebServices Consultar"),
                                                   QStringLiteral("GTIN:"), QString(), false);
    // A blank code, or one made only of spaces, ends the action before the component is called.
    if (codigo.trimmed().isEmpty()) return;
    GTIN.Consultar(codigo.trimmed());
    // A reference to the component's own result, read straight away because another query may
    // replace it.
    const fiscal::TRetConsGTIN& r = GTIN.RetConsGTIN();
    // Clearing after the query means that a query that throws leaves the earlier log untouched,
    // while lines added through OnGerarLog during a successful one are dropped here.
    mmLog->clear();
    mmLog->appendPlainText(QStringLiteral("GTIN Consultado: ") + codigo.trimmed());
    mmLog->appendPlainText(QStringLiteral("--- Retorno ---"));
    mmLog->appendPlainText(QStringLiteral("Retorno..: ") +
                           r.dhResp.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    mmLog->appendPlainText(QStringLiteral("Status...: ") + QString::number(r.cStat));
    mmLog->appendPlainText(QStringLiteral("Motivo...: ") + r.xMotivo);
    mmLog->appendPlainText(QStringLiteral("Tipo GTIN: ") + QString::number(r.tpGTIN));
    mmLog->appendPlainText(QStringLiteral("Produto..: ") + r.xProd);
    mmLog->appendPlainText(QStringLiteral("NCM......: ") + r.NCM);
    // A product may carry several CEST codes, shown on one line separated by commas.
    mmLog->appendPlainText(QStringLiteral("CEST.....: ") + r.CEST.join(QStringLiteral(", ")));
    PageControl1->setCurrentWidget(mmLog);
}

} // namespace qelt::core
