#include "pos/venda/screens/FrmConfigPDV.h"

#include "core/TextoVisivel.h"
#include "core/screens/configuracoes/TeclasTela.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/devices/VizeETQ.h"
#include "platform/ui/Dialogs.h"
#include "pos/venda/ServicoConfigPDV.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

QStringList ImpressorasConfigPDV() {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!p.waitForFinished(3000) || p.exitCode() != 0) return {};
    QStringList nomes;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
        if (!l.trimmed().isEmpty()) nomes << QString::fromLocal8Bit(l.trimmed());
    return nomes;
}

QList<core::TOpcao> OpcoesConfigPDV(std::initializer_list<std::pair<const char*, const char*>> l) {
    QList<core::TOpcao> r;
    for (const auto& [valor, texto] : l)
        r.append({QString::fromUtf8(valor), QString::fromUtf8(texto)});
    return r;
}

QList<core::TOpcao> InteirosConfigPDV(const QStringList& textos) {
    QList<core::TOpcao> r;
    for (int i = 0; i < textos.size(); ++i)
        r.append({i, textos[i]});
    return r;
}

QFormLayout* FormConfigPDV(QWidget* w) {
    auto* f = new QFormLayout(w);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return f;
}

bool EditandoRowConfigPDV(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsEdit || ds.State() == data::TDataSetState::dsInsert;
}

} // namespace

TfrmConfig_PDV::TfrmConfig_PDV(core::TContextoAplicacao& contexto, QWidget* owner)
    : QDialog(owner), contexto_(contexto), qryTerminal(&Dados->Conexao) {
    setObjectName("frmConfig_PDV");
    setWindowTitle(QStringLiteral("Configurações do PDV"));
    setWindowFlag(Qt::FramelessWindowHint);
    PortasSeriais = [] { return devices::TVizeETQ::PortasSeriais(); };
    Impressoras = [] { return ImpressorasConfigPDV(); };
    EscolheImagem = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Logomarca"), QString(),
                                            QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
    };
    // 1: this computer's row.
    TServicoConfigPDV(contexto_.Sessao()).AbreTerminais(qryTerminal);
    if (!Dados->qryParametro.Active()) Dados->qryParametro.Open();

    auto* raiz = new QVBoxLayout(this);
    auto* faixa = new QHBoxLayout;
    auto* grupoMenu = new QGroupBox(QString::fromUtf8("Menu de configurações"));
    auto* menu = new QHBoxLayout(grupoMenu);
    const auto botao = [this](QBoxLayout* l, const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        return b;
    };
    btnSalvar = botao(menu, "btnSalvar", "Salvar F5");
    btnImpressora = botao(menu, "btnImpressora", "Config. Impressora");
    btnLayoutImp = botao(menu, "btnLayoutImp", "Layout de Impressão");
    btnBalanca = botao(menu, "btnBalanca", "Config. Balança");
    btnFPG = botao(menu, "btnFPG", "Config. FPG");
    btnLayoutPDV = botao(menu, "btnLayoutPDV", "Layout PDV");
    faixa->addWidget(grupoMenu);
    auto* grupoSair = new QGroupBox;
    auto* sair = new QHBoxLayout(grupoSair);
    btnSair = botao(sair, "btnSair", "Sair ESC");
    faixa->addWidget(grupoSair);
    auto* grupoAjuda = new QGroupBox(QStringLiteral("Ajuda"));
    auto* ajuda = new QHBoxLayout(grupoAjuda);
    btnSobre = botao(ajuda, "btnSobre", "Sobre");
    faixa->addWidget(grupoAjuda);
    faixa->addStretch(1);
    raiz->addLayout(faixa);
    auto* cabecalho = new QLabel(QString::fromUtf8("QELT ERP - CONFIGURAÇÕES DO PDV"));
    cabecalho->setStyleSheet("font-weight: bold; font-size: 16px;");
    raiz->addWidget(cabecalho);

    Paginas = new QStackedWidget;
    Paginas->addWidget(paginaImpressora());
    Paginas->addWidget(paginaBalanca());
    Paginas->addWidget(paginaPDV());
    Paginas->addWidget(paginaLayoutImp());
    Paginas->addWidget(paginaLayoutPDV());
    raiz->addWidget(Paginas, 1);

    connect(btnImpressora, &QPushButton::clicked, this, [this] { Paginas->setCurrentIndex(0); });
    connect(btnBalanca, &QPushButton::clicked, this, [this] { Paginas->setCurrentIndex(1); });
    connect(btnFPG, &QPushButton::clicked, this, [this] { Paginas->setCurrentIndex(2); });
    connect(btnLayoutImp, &QPushButton::clicked, this, [this] { Paginas->setCurrentIndex(3); });
    connect(btnLayoutPDV, &QPushButton::clicked, this, [this] { Paginas->setCurrentIndex(4); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { protegido([this] { Salvar(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { protegido([this] { Sair(); }); });
    connect(&VIZeBAL1, &devices::TVizeBalanca::LePesoTerminado, this, &TfrmConfig_PDV::PesoLido);

    teclas_ = new core::TTeclasTela(this);
    teclas_->Registra(Qt::Key_F5, [this] {
        protegido([this] { Salvar(); });
        return true;
    });
    teclas_->Registra(Qt::Key_Escape, [this] {
        protegido([this] { Sair(); });
        return true;
    });
    // 9: Enter moves on like Tab (the footer memo keeps its new lines).
    const auto proximo = [this] {
        if (qobject_cast<QPlainTextEdit*>(focusWidget())) return false;
        focusNextChild();
        return true;
    };
    teclas_->Registra(Qt::Key_Return, proximo);
    teclas_->Registra(Qt::Key_Enter, proximo);
    teclas_->Observa();
    resize(900, 620);
}

TfrmConfig_PDV::~TfrmConfig_PDV() {
    VIZeBAL1.Desativar();
}

QStringList TfrmConfig_PDV::CaminhosImpressora(const QStringList& seriais, const QStringList& impressoras) {
    QStringList r = seriais;
    for (const QString& i : impressoras)
        r << QStringLiteral("RAW:") + i;
    r << QStringLiteral("/Dev/ttyS0") << QStringLiteral("/Dev/ttyS1") << QStringLiteral("/Dev/USB0")
      << QStringLiteral("/Dev/USB1");
    return r;
}

QWidget* TfrmConfig_PDV::paginaImpressora() {
    auto* w = new QWidget;
    w->setObjectName("Impressora");
    QFormLayout* f = FormConfigPDV(w);
    data::TQuery& t = qryTerminal;
    f->addRow(QStringLiteral("Tipo de Impressora"),
              Vinculos.Lista(t, "TIPOIMPRESSORA", OpcoesConfigPDV({{"1", "Papel A4"}, {"2", "Bobina"}})));
    f->addRow(QStringLiteral("Modelo da Impressora"),
              Vinculos.Lista(t, "MODELO",
                             core::PeloTexto({"TEXTO", "ELGIN", "EPSON", "BEMATECH", "DARUMA", "VOX",
                                              "DIEBOLD", "EPSONP2", "POSSTAR", "GPRINTER", "JIANG"})));
    f->addRow(QStringLiteral("Caminho impressora térmica"), Vinculos.Lista(t, "PORTA", {}, true));
    f->addRow(QStringLiteral("Caminho da impressora etiqueta"),
              Vinculos.Lista(t, "CAMINHO_COZINHA", {}, true));
    f->addRow(QStringLiteral("Caminho impressora A4"), Vinculos.Lista(t, "CAMINHO_BAR", {}, true));
    return w;
}

QWidget* TfrmConfig_PDV::paginaBalanca() {
    auto* w = new QWidget;
    w->setObjectName("Balancas");
    QFormLayout* f = FormConfigPDV(w);
    data::TQuery& t = qryTerminal;
    f->addRow(QString::fromUtf8("Balança"), Vinculos.Lista(t, "BALANCA_MARCA", [] {
        QList<core::TOpcao> r;
        const QStringList nomes = devices::NomesModelosBalanca();
        for (int i = 0; i < nomes.size(); ++i)
            r.append({QString::number(i), nomes[i]});
        return r;
    }()));
    QStringList portas;
    for (int i = 1; i <= 10; ++i)
        portas << QStringLiteral("COM%1").arg(i);
    f->addRow(QStringLiteral("Porta"), Vinculos.Lista(t, "BALANCA_PORTA", core::PeloTexto(portas)));
    f->addRow(QStringLiteral("Velocidade"),
              Vinculos.Lista(t, "BALANCA_VELOCIDADE",
                             core::PeloTexto({"110", "300", "600", "1200", "2400", "4800", "9600", "14400",
                                              "19200", "38400", "56000", "57600"})));
    f->addRow(QStringLiteral("Stop Bits"),
              Vinculos.Lista(t, "BALANCA_STOPBITS", InteirosConfigPDV({"s1", "s1,5", "s2"})));
    f->addRow(
        QStringLiteral("Paridade"),
        Vinculos.Lista(t, "BALANCA_PARIDADE", InteirosConfigPDV({"none", "odd", "even", "mark", "space"})));
    f->addRow(QStringLiteral("Data Bits"),
              Vinculos.Lista(t, "BALANCA_DATABITS", core::PeloTexto({"5", "6", "7", "8"})));
    f->addRow(QStringLiteral("Handshaking"),
              Vinculos.Lista(t, "BALANCA_HANDSHAKING",
                             InteirosConfigPDV({"Nenhum", "XON/XOFF", "RTS/CTS", "DTR/DSR"})));
    f->addRow(QString::fromUtf8("Tentativas de Conexão"), Vinculos.Edit(t, "QTD_TENTATIVA_CONECT_BAL"));
    f->addRow(QStringLiteral("TimeOut em Segundos"), Vinculos.Edit(t, "TIMEOUT_BAL"));
    auto* botoes = new QHBoxLayout;
    btnAtivarBalanca = new QPushButton(QString::fromUtf8("Ativar Balança"));
    btnLerPeso = new QPushButton(QStringLiteral("Ler Peso"));
    btnLerPeso->setEnabled(false);
    botoes->addWidget(btnAtivarBalanca);
    botoes->addWidget(btnLerPeso);
    f->addRow(botoes);
    edtPesoLido = new QLineEdit;
    edtPesoLido->setReadOnly(true);
    edtResposta = new QLineEdit;
    edtResposta->setReadOnly(true);
    memMensagem = new QLabel;
    memMensagem->setFrameShape(QFrame::Box);
    memMensagem->setMinimumHeight(40);
    f->addRow(QStringLiteral("Ultimo Peso Lido:"), edtPesoLido);
    f->addRow(QStringLiteral("Ultima Resposta"), edtResposta);
    f->addRow(QStringLiteral("Mensagem"), memMensagem);
    connect(btnAtivarBalanca, &QPushButton::clicked, this,
            [this] { protegido([this] { AtivarBalanca(); }); });
    connect(btnLerPeso, &QPushButton::clicked, this, [this] { protegido([this] { LerPeso(); }); });
    return w;
}

QWidget* TfrmConfig_PDV::paginaPDV() {
    auto* w = new QWidget;
    w->setObjectName("PDV");
    auto* l = new QHBoxLayout(w);
    auto* grupo = new QGroupBox(QString::fromUtf8("Configurações do PDV"));
    auto* g = new QVBoxLayout(grupo);
    data::TQuery& t = qryTerminal;
    for (const auto& [texto, coluna] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Exibe F3 - CONTINGÊNCIA", "EXIBE_F3"},
             {"Exibe F4 - TRANSMITIR ", "EXIBE_F4"},
             {"Exibe F5 - PEDIDO", "EXIBE_F5"},
             {"Exibe F6 - FINALIZAR", "EXIBE_F6"},
             {"Usa Gaveta", "USAGAVETA"},
             {"Usa controle de Caixa", "EH_CAIXA"},
             {"Perguntar se quer Imprimir", "IMPRIME"},
             {"Exibe - Delivery", "DELIVERY"},
             {"Exibe - Mesas", "RESTAURANTE"},
             {"Exibe - PDV", "PDV"},
             {"Selecionar vendedor na FPG", "VENDEDOR_FPG"},
             {"Visualizar impressão", "VISUALIZA"}})
        g->addWidget(Vinculos.Check(QString::fromUtf8(texto), t, QLatin1String(coluna)));
    auto* fl = new QFormLayout;
    fl->addRow(QString::fromUtf8("Tipo de Operação Padrão"),
               Vinculos.Lista(t, "FLAG",
                              OpcoesConfigPDV({{"", ""},
                                               {"O", "NFCe - Contingência"},
                                               {"N", "NFCe - Transmitir "},
                                               {"P", "Pedido Não Fiscal"},
                                               {"F", "ECF Fiscal - Finalizar"}})));
    g->addLayout(fl);
    l->addWidget(grupo);
    auto* lado = new QWidget;
    QFormLayout* f = FormConfigPDV(lado);
    f->addRow(QString::fromUtf8("Nº Inicial"), Vinculos.Edit(t, "NUMERACAO_INICIAL"));
    f->addRow(QString::fromUtf8("Nº Vias"), Vinculos.Edit(t, "NVIAS"));
    core::TZormDBEdit* serie = Vinculos.Edit(t, "SERIE");
    serie->setMaxLength(3);
    f->addRow(QString::fromUtf8("Série"), serie);
    f->addRow(Vinculos.Check(QString::fromUtf8("Usar Nº Inicial"), t, "USAR_NUMERO_INICIAL"));
    l->addWidget(lado);
    return w;
}

QWidget* TfrmConfig_PDV::paginaLayoutImp() {
    auto* w = new QWidget;
    w->setObjectName("LayoutImpressao");
    QFormLayout* f = FormConfigPDV(w);
    cbLayout80 = Vinculos.Lista(
        qryTerminal, "LAYOUT_IMP",
        InteirosConfigPDV({QString::fromUtf8("Modelo Padrão 80mm"), QStringLiteral("Modelo Tarvo 80mm"),
                           QStringLiteral("Modelo WhatsApp 80mm")}));
    cbLayoutA4 = Vinculos.Lista(qryTerminal, "LAYOUT_IMPA4",
                                InteirosConfigPDV({QString::fromUtf8("Modelo Padrão A4")}));
    f->addRow(QStringLiteral("Modelos 80mm"), cbLayout80);
    f->addRow(QStringLiteral("Modelos A4"), cbLayoutA4);
    // The previews only show the look of each layout: a title line over the item columns.
    imgLayout0 = new QLabel(
        QString::fromUtf8("PADARIA\nCNPJ ...\n--------------------------\nITEM  CÓDIGO  DESCRIÇÃO\n"
                          "QTD x UNIT          TOTAL\n--------------------------\nTOTAL R$"));
    imgLayout1 = new QLabel(QString::fromUtf8("== PADARIA ==\n\nDESCRIÇÃO            TOTAL\n  QTD x UNIT\n"
                                              "==========================\nTOTAL R$"));
    for (QLabel* p : {imgLayout0, imgLayout1}) {
        p->setFrameShape(QFrame::Box);
        p->setStyleSheet("background: white; font-family: monospace;");
        p->hide();
    }
    auto* previas = new QHBoxLayout;
    previas->addWidget(imgLayout0);
    previas->addWidget(imgLayout1);
    f->addRow(previas);
    connect(cbLayout80, &QComboBox::activated, this,
            [this](int i) { protegido([this, i] { EscolheLayout(cbLayout80->itemData(i).toInt()); }); });
    connect(cbLayoutA4, &QComboBox::activated, this, [this](int) {
        protegido([this] { TServicoConfigPDV(contexto_.Sessao()).GravaLayout(qryTerminal); });
    });
    return w;
}

QWidget* TfrmConfig_PDV::paginaLayoutPDV() {
    auto* w = new QWidget;
    w->setObjectName("LayoutPDV");
    QFormLayout* f = FormConfigPDV(w);
    imgLogo = new QLabel;
    imgLogo->setObjectName("imgLogo");
    imgLogo->setFixedSize(220, 120);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setScaledContents(true);
    imgLogo->installEventFilter(this);
    btnLimparLogo = new QPushButton(QStringLiteral("Limpar Logomarca"));
    auto* logo = new QHBoxLayout;
    logo->addWidget(imgLogo);
    logo->addWidget(btnLimparLogo);
    f->addRow(QStringLiteral("Logomarca"), logo);
    memRodape = new QPlainTextEdit;
    f->addRow(QString::fromUtf8("Mensagem no rodapé do PDV"), memRodape);
    cbAtalhos = Vinculos.Lista(Dados->qryParametro, "ATALHOS_SYS",
                               OpcoesConfigPDV({{"N", "Qelt ERP"}, {"S", "Vantrel"}}));
    f->addRow(QString::fromUtf8("Atalhos de funções"), cbAtalhos);
    cbFundo =
        Vinculos.Lista(Dados->qryParametro, "BACKGROUND",
                       core::PeloTexto({"white", "whitesmoke", "lightgray", "silver", "gray", "black", "navy",
                                        "blue", "steelblue", "teal", "green", "olive", "maroon", "purple"}),
                       true);
    f->addRow(QStringLiteral("Cor de fundo"), cbFundo);
    connect(btnLimparLogo, &QPushButton::clicked, this, [this] { protegido([this] { LimparLogomarca(); }); });
    connect(cbFundo, &QComboBox::activated, this,
            [this](int i) { protegido([this, i] { EscolheFundo(cbFundo->itemText(i)); }); });
    return w;
}

bool TfrmConfig_PDV::eventFilter(QObject* o, QEvent* e) {
    if (o == imgLogo && e->type() == QEvent::MouseButtonRelease) {
        protegido([this] {
            const QString arquivo = EscolheImagem ? EscolheImagem() : QString();
            if (!arquivo.isEmpty()) CarregaLogomarca(arquivo);
        });
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmConfig_PDV::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // 2-3: first page, the path lists, the stored layout's preview, the row in edit.
    Paginas->setCurrentIndex(0);
    const QStringList caminhos = CaminhosImpressora(PortasSeriais ? PortasSeriais() : QStringList(),
                                                    Impressoras ? Impressoras() : QStringList());
    for (const char* coluna : {"PORTA", "CAMINHO_COZINHA", "CAMINHO_BAR"})
        Vinculos.Controle<core::TDBLista>(QLatin1String(coluna))->DefineOpcoes(core::PeloTexto(caminhos));
    imgLayout0->hide();
    imgLayout1->hide();
    if (!qryTerminal.IsEmpty()) {
        const data::TField& l = qryTerminal.FieldByName("LAYOUT_IMP");
        if (!l.IsNull()) mostraPrevia(l.AsInteger());
        if (!EditandoRowConfigPDV(qryTerminal)) qryTerminal.Edit();
    }
    Vinculos.Carrega();
    memRodape->setPlainText(Dados->qryEmpresa.Active() ? Dados->qryEmpresa.FieldByName("OBSNFCE").AsString()
                                                       : QString());
    mostraLogo();
}

void TfrmConfig_PDV::protegido(const std::function<void()>& f) {
    try {
        f();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmConfig_PDV::mostraPrevia(int layout) {
    if (layout == 0 || layout == 1) {
        imgLayout0->setVisible(layout == 0);
        imgLayout1->setVisible(layout == 1);
    }
}

void TfrmConfig_PDV::mostraLogo() {
    QPixmap p;
    if (Dados->qryEmpresa.Active() && !Dados->qryEmpresa.IsEmpty())
        p.loadFromData(Dados->qryEmpresa.FieldByName("LOGOMARCA").AsBytes());
    imgLogo->setPixmap(p);
}

void TfrmConfig_PDV::Salvar() {
    Vinculos.Grava();
    data::TQuery& empresa = Dados->qryEmpresa;
    if (empresa.Active() && !empresa.IsEmpty() &&
        empresa.FieldByName("OBSNFCE").AsString() != memRodape->toPlainText()) {
        if (!EditandoRowConfigPDV(empresa)) empresa.Edit();
        empresa.FieldByName("OBSNFCE").SetAsString(memRodape->toPlainText());
    }
    TServicoConfigPDV(contexto_.Sessao()).Grava(qryTerminal, empresa, Dados->qryParametro);
    ui::ShowMessage(
        QStringLiteral("Dados gravado com sucesso! Reinicie o sistema para aplicar as configurações."));
    fechando_ = true;
    accept();
}

void TfrmConfig_PDV::Sair() {
    Vinculos.Grava(&qryTerminal);
    TServicoConfigPDV(contexto_.Sessao()).Sai(qryTerminal);
    // Company and CONFIG edits wait for the save: leaving drops them, so the shared rows are
    // not left half-edited for whoever posts them next.
    for (data::TQuery* q : {&Dados->qryEmpresa, &Dados->qryParametro})
        if (q->Active() && EditandoRowConfigPDV(*q)) q->Cancel();
    fechando_ = true;
    QDialog::reject();
}

void TfrmConfig_PDV::reject() {
    if (fechando_) {
        QDialog::reject();
        return;
    }
    protegido([this] { Sair(); });
}

void TfrmConfig_PDV::EscolheLayout(int layout) {
    Vinculos.Grava(&qryTerminal);
    if (qryTerminal.IsEmpty()) return;
    if (!EditandoRowConfigPDV(qryTerminal)) qryTerminal.Edit();
    qryTerminal.FieldByName("LAYOUT_IMP").SetAsInteger(layout);
    TServicoConfigPDV(contexto_.Sessao()).GravaLayout(qryTerminal);
    mostraPrevia(layout);
}

void TfrmConfig_PDV::EscolheFundo(const QString& cor) {
    TServicoConfigPDV(contexto_.Sessao()).GravaFundo(Dados->qryParametro, cor);
    Vinculos.Carrega(&Dados->qryParametro);
}

void TfrmConfig_PDV::CarregaLogomarca(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Não foi possível abrir ") + arquivo);
    TServicoConfigPDV(contexto_.Sessao()).GravaLogomarca(Dados->qryEmpresa, f.readAll());
    mostraLogo();
}

void TfrmConfig_PDV::LimparLogomarca() {
    TServicoConfigPDV(contexto_.Sessao()).LimpaLogomarca(Dados->qryEmpresa);
    imgLogo->setPixmap(QPixmap());
}

void TfrmConfig_PDV::AtivarBalanca() {
    if (VIZeBAL1.Ativo()) {
        VIZeBAL1.Desativar();
        btnAtivarBalanca->setText(QString::fromUtf8("Ativar Balança"));
        btnLerPeso->setEnabled(false);
        return;
    }
    // The settings the program loaded (the last save), not the boxes being edited.
    VIZeBAL1.Desativar();
    data::TQuery& t = Dados->qryTerminal;
    const auto inteiro = [&t](const char* coluna, int padrao) {
        bool ok = false;
        const int v = t.FieldByName(QLatin1String(coluna)).AsString().trimmed().toInt(&ok);
        return ok ? v : padrao;
    };
    VIZeBAL1.Modelo = inteiro("BALANCA_MARCA", 0);
    VIZeBAL1.HandShaking = inteiro("BALANCA_HANDSHAKING", 0);
    VIZeBAL1.Paridade = inteiro("BALANCA_PARIDADE", 0);
    VIZeBAL1.StopBits = inteiro("BALANCA_STOPBITS", 0);
    VIZeBAL1.DataBits = inteiro("BALANCA_DATABITS", 8);
    VIZeBAL1.Velocidade = inteiro("BALANCA_VELOCIDADE", 9600);
    VIZeBAL1.Porta = t.FieldByName("BALANCA_PORTA").AsString();
    VIZeBAL1.Ativar();
    btnAtivarBalanca->setText(QString::fromUtf8("Desativar Balança"));
    btnLerPeso->setEnabled(true);
}

void TfrmConfig_PDV::LerPeso() {
    VIZeBAL1.SolicitarPeso(2000);
}

void TfrmConfig_PDV::PesoLido(double peso, const QByteArray& resposta) {
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    edtPesoLido->setText(br.toString(peso, 'f', 3));
    edtResposta->setText(core::TextoVisivel(QString::fromLatin1(resposta)));
    if (peso > 0) {
        memMensagem->setText(QStringLiteral("Leitura OK !"));
        return;
    }
    switch (int(VIZeBAL1.UltimoPesoLido)) {
    case -10:
        memMensagem->setText(QStringLiteral("Sobrepeso !"));
        break;
    case -2:
        memMensagem->setText(QStringLiteral("Peso Negativo !"));
        break;
    case -1:
        memMensagem->setText(QStringLiteral("Peso Instavel ! \r\nTente Nova Leitura"));
        break;
    case 0:
        memMensagem->setText(QString::fromUtf8("TimeOut !\r\nColoque o produto sobre a Balança!"));
        break;
    default:
        break;
    }
}

} // namespace qelt::pos
