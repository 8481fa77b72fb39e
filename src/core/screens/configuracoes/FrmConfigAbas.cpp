// The tabs of the fiscal settings screen: every column with its caption and coded list.
#include "core/EtiquetaBalanca.h"
#include "core/screens/configuracoes/FrameEtiquetas.h"
#include "core/screens/configuracoes/FrmConfig.h"
#include "core/screens/configuracoes/TeclasTela.h"
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

// The 26 states plus DF, 27 codes in alphabetical order. abaWebService hands them to PeloTexto as
// bare texts with no number beside them, so a changed spelling here also changes what the list
// works with, not just what it shows.
const QStringList kUFsConfig = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// A page whose rows scroll when the window is small.
QWidget* PaginaConfig(QFormLayout*& f) {
    // Returns the scroll area to be placed in a tab and hands back, through f, the form layout of
    // the widget inside it. Callers start f at nullptr and can add rows only after this call. The
    // area takes ownership of the inner widget and the widget owns its layout, so nothing here is
    // deleted by hand.
    auto* area = new QScrollArea;
    // Without this the inner widget would keep its own size; with it the rows stretch with the
    // window, and the scroll bars come in only when the rows no longer fit.
    area->setWidgetResizable(true);
    auto* w = new QWidget;
    // The layout has to be on the widget before setWidget: Qt does not show the content of a
    // scroll area whose widget gets its layout afterwards.
    f = new QFormLayout(w);
    area->setWidget(w);
    return area;
}

// Turns pairs of code and caption into list options whose value is a text, such as "N" shown as
// "NFC-e". Both go through fromUtf8 because captions like "COMÉRCIO" hold accented letters. It
// serves the columns that keep a letter or a digit of a fixed table, where the place in the list
// means nothing.
QList<TOpcao> CodigosConfig(std::initializer_list<std::pair<const char*, const char*>> itens) {
    QList<TOpcao> l;
    for (const auto& [codigo, texto] : itens)
        l.append({QString::fromUtf8(codigo), QString::fromUtf8(texto)});
    return l;
}

} // namespace

// The column is always looked up in qryConfig, so this cannot serve a folder kept in
// qrySped_Config. ComBotao fills b through its reference parameter, which is why b may start as
// nullptr and be used on the next line.
QWidget* TfrmConfig::pasta(const QString& coluna) {
    TZormDBEdit* e = Vinculos.Edit(Dados->qryConfig, coluna);
    QPushButton* b = nullptr;
    QWidget* w = Vinculos.ComBotao(e, b);
    // Gives each button a name that can be searched for, since no member keeps a pointer to it:
    // for the column PATHCAN the name is btnPATHCAN. Two folder rows on the same column would
    // share one name.
    b->setObjectName(QStringLiteral("btn") + coluna);
    // Captures the edit by pointer. The connection has the dialog as its context, so it ends with
    // the dialog. EscolhePasta is read at the click and not here, so a replacement set after the
    // tabs are built still takes effect.
    connect(b, &QPushButton::clicked, this, [this, e] {
        const QString atual = e->text().trimmed();
        // The dialog starts at the folder already typed, and at the program's folder when the edit
        // is blank or holds only spaces.
        const QString escolhida = EscolhePasta(atual.isEmpty() ? os::ProgramFolder() : atual);
        // An empty answer means the choice was cancelled: the edit and the state of the row stay
        // as they were.
        if (escolhida.isEmpty()) return;
        data::TDataSet& c = Dados->qryConfig;
        // Only a row that is being browsed is put into edit. One already in edit or insert carries
        // pending changes of other controls and is left in its state.
        if (c.State() == data::TDataSetState::dsBrowse) c.Edit();
        e->setText(escolhida);
        // Comes after setText so that the chosen folder, and not the former text, is what gets
        // passed on; a choice made by button never goes through typing in the edit.
        e->Grava();
    });
    return w;
}

// Builds the whole window once. The control pointers of the class have no initial value and are
// filled here or in the tab builders called from here, for example btnLogo in abaNFCe and cbRegime
// in abaSped, so code that touches a control has to run after this method.
void TfrmConfig::criaAbas() {
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Empresa:")));
    // The name is read only from an open query that has a row; otherwise the label stays blank. It
    // is taken once, so a later change of the company row does not reach it.
    lblEmpresa = new QLabel(Dados->qryEmpresa.Active() && !Dados->qryEmpresa.IsEmpty()
                                ? Dados->qryEmpresa.FieldByName("FANTASIA").AsString()
                                : QString());
    topo->addWidget(lblEmpresa, 1);
    raiz->addLayout(topo);

    PageControl1 = new QTabWidget;
    PageControl1->addTab(abaWebService(), QStringLiteral("WebService"));
    PageControl1->addTab(abaCertificado(), QStringLiteral("Certificado"));
    PageControl1->addTab(abaNFe(), QStringLiteral("NF-e"));
    PageControl1->addTab(abaNFCe(), QStringLiteral("NFC-e"));
    PageControl1->addTab(abaCTe(), QStringLiteral("CT-e"));
    PageControl1->addTab(abaMDFe(), QStringLiteral("MDF-e"));
    PageControl1->addTab(abaBalanca(), QStringLiteral("Balança"));
    PageControl1->addTab(abaSAT(), QStringLiteral("SAT"));
    PageControl1->addTab(abaMFe(), QStringLiteral("MFe"));
    PageControl1->addTab(abaEmail(), QStringLiteral("Email"));
    PageControl1->addTab(abaSped(), QStringLiteral("Sped"));
    // The labels tab is a frame of its own, but it gets the same Vinculos object as the other tabs
    // and so shares one set of bindings with them.
    Etiquetas = new TFrameEtiquetas(contexto_, Vinculos);
    PageControl1->addTab(Etiquetas, QStringLiteral("Etiquetas"));
    raiz->addWidget(PageControl1, 1);

    auto* botoes = new QHBoxLayout;
    btnGTIN = new QPushButton(QStringLiteral("Consulta GTIN"));
    btnGravar = new QPushButton(QStringLiteral("F2 | Gravar"));
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"));
    botoes->addWidget(btnGTIN);
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);
    // The buttons call the public commands through lambdas, so a command run by a click and one
    // called directly follow the same path.
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Sair(); });
    connect(btnGTIN, &QPushButton::clicked, this, [this] { AbreGTIN(); });
    resize(900, 640);
}

// Groups of rows get their own form layout inside a box, which then goes into the page as a single
// row. The rows must go to the layout of their box, g or pf, and not to f, or they would land
// outside its frame.
QWidget* TfrmConfig::abaWebService() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    // PorPosicao receives captions and no codes, so the order of the captions carries the meaning.
    // Swapping the two would turn production rows into test ones and the reverse.
    Linha(f, QStringLiteral("Ambiente"),
          Vinculos.Lista(c, "AMBIENTE", PorPosicao({"Produção", "Homologação"})));
    Linha(f, QStringLiteral("Selecione UF de Destino:"), Vinculos.Lista(c, "UF", PeloTexto(kUFsConfig)));
    auto* grupo = new QGroupBox(QStringLiteral("Retorno de Envio de NFe"));
    auto* g = new QFormLayout(grupo);
    TZormDBEdit* aguardar = Vinculos.Edit(c, "AGUARDAR");
    aguardar->setToolTip(
        QStringLiteral("Aguardar quantos segundos para primeira consulta de retorno de envio"));
    Linha(g, QStringLiteral("Aguardar"), aguardar);
    Linha(g, QStringLiteral("Tentativas"), Vinculos.Edit(c, "TENTATIVAS"));
    Linha(g, QStringLiteral("Intervalo"), Vinculos.Edit(c, "INTERVALO"));
    f->addRow(grupo);
    // The stored value is a letter here, N or S, so the codes are written out and the captions can
    // be reworded without touching saved rows.
    Linha(f, QStringLiteral("Tipo de Aplicativo"),
          Vinculos.Lista(c, "TIPO_APLICATIVO", CodigosConfig({{"N", "NFC-e"}, {"S", "SAT"}})));
    auto* proxy = new QGroupBox(QStringLiteral("Proxy WebService"));
    auto* pf = new QFormLayout(proxy);
    Linha(pf, QStringLiteral("Host"), Vinculos.Edit(c, "PROXY_HOST"));
    Linha(pf, QStringLiteral("Porta"), Vinculos.Edit(c, "PROXY_PORTA"));
    Linha(pf, QStringLiteral("Usuário"), Vinculos.Edit(c, "PROXY_USUARIO"));
    // The extra true goes with the passwords, tokens and keys edited on these tabs, as in
    // SENHACERTIFICADO, TOKEN and EMAILSENHA. A new row for a column of that kind should pass it
    // as well.
    Linha(pf, QStringLiteral("Senha"), Vinculos.Edit(c, "PROXY_SENHA", true));
    f->addRow(proxy);
    return p;
}

QWidget* TfrmConfig::abaCertificado() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    // only the back-ends this build has, under their stored positions
    cbTipoEmissao = Vinculos.Lista(c, "TIPO_EMISSAO", {{1, QStringLiteral("Certificado digital (OpenSSL)")}});
    // activated fires only when the user picks an entry, not when code sets the index, so showing
    // the saved row does not run TipoEmissaoEscolhido. The exception is caught inside the lambda
    // because Qt does not support one leaving a slot through its event loop.
    connect(cbTipoEmissao, &QComboBox::activated, this, [this](int) {
        try {
            TipoEmissaoEscolhido();
        } catch (const std::exception& e) {
            ui::ShowError(QString::fromUtf8(e.what()));
        }
    });
    // Leaving the list is handled apart from changing it: OnExit calls TipoEmissaoSaida even when
    // the entry stayed the same.
    cbTipoEmissao->OnExit = [this] { TipoEmissaoSaida(); };
    Linha(f, QStringLiteral("Tipo de Emissão"), cbTipoEmissao);
    Linha(f, QStringLiteral("Senha"), Vinculos.Edit(c, "SENHACERTIFICADO", true));
    Linha(f, QStringLiteral("Número de Série"),
          Vinculos.ComBotao(Vinculos.Edit(c, "NUMEROSERIECERTFICADO"), btnNumeroSerie));
    // Has to follow the ComBotao call above, which creates the button and fills btnNumeroSerie.
    // The same order holds for btnCertificado below and for btnLogo on the NFC-e tab.
    connect(btnNumeroSerie, &QPushButton::clicked, this, [this] {
        try {
            EscolheCertificadoStore();
        } catch (const std::exception& e) {
            ui::ShowError(QString::fromUtf8(e.what()));
        }
    });
    Linha(f, QStringLiteral("IdToken/IdCSC"), Vinculos.Edit(c, "IDTOKEN"));
    Linha(f, QStringLiteral("Token/CSC"), Vinculos.Edit(c, "TOKEN", true));
    // the stored positions keep their engines; the shop reads what each one does
    Linha(f, QStringLiteral("Criptografia"), Vinculos.Lista(c, "CRYPTLIB", {{1, QStringLiteral("OpenSSL")}}));
    // The number is given explicitly because a list of one caption says nothing about its place:
    // the single entries of CRYPTLIB, HTTPLIB and XMLSIGN carry 1, 3 and 4. Building them by
    // position would give all three the same number.
    Linha(f, QStringLiteral("Comunicação"), Vinculos.Lista(c, "HTTPLIB", {{3, QStringLiteral("OpenSSL")}}));
    Linha(f, QStringLiteral("Assinatura do XML"),
          Vinculos.Lista(c, "XMLSIGN", {{4, QStringLiteral("LibXml2")}}));
    Linha(f, QStringLiteral("Protocolo de segurança"),
          Vinculos.Lista(c, "SSL_TIPO",
                         PorPosicao({"Automático", "SSL 2", "SSL 3", "TLS 1.0", "TLS 1.1", "TLS 1.2",
                                     "TLS 1.3", "SSH 2"})));
    Linha(f, QStringLiteral("Caminho do Certificado"),
          Vinculos.ComBotao(Vinculos.Edit(c, "CAMINHO_CERTIFICADO"), btnCertificado));
    connect(btnCertificado, &QPushButton::clicked, this, [this] { EscolheCertificadoArquivo(); });
    btnVerificarValidade = new QPushButton(QStringLiteral("Verificar Data de Validade"));
    // The check reports trouble by throwing, for instance when the certificate cannot be loaded;
    // the text then appears in a message and the screen stays open.
    connect(btnVerificarValidade, &QPushButton::clicked, this, [this] {
        try {
            VerificarValidade();
        } catch (const std::exception& e) {
            ui::ShowError(QString::fromUtf8(e.what()));
        }
    });
    f->addRow(btnVerificarValidade);
    return p;
}

// Returns a tab widget rather than a scrolling page: the settings split into two inner tabs, each
// with its own PaginaConfig, so that each scrolls by itself.
QWidget* TfrmConfig::abaNFe() {
    data::TDataSet& c = Dados->qryConfig;
    auto* abas = new QTabWidget;
    QFormLayout* g = nullptr;
    QWidget* geral = PaginaConfig(g);
    Linha(g, QStringLiteral("Versão"),
          Vinculos.Lista(c, "VERSAONFE", PorPosicao({"2.00", "3.00", "3.10", "4.00"})));
    Linha(g, QStringLiteral("Forma de Emissão"),
          Vinculos.Lista(c, "FORMAEMISSAO",
                         PorPosicao({"Normal", "Contingência", "SCAN", "DPEC", "FSDA", "SVCAN", "SVCRS",
                                     "SVCSP", "OffLine"})));
    Linha(g, QStringLiteral("Salvar Arquivos de Envio e Resposta"), pasta("PATHSALVARNFE"));
    Linha(g, QStringLiteral("Diretórios com os arquivos XSD(Schemas)"), pasta("PATHSCHEMAS_NFE"));
    abas->addTab(geral, QStringLiteral("Geral"));
    QFormLayout* a = nullptr;
    QWidget* arquivos = PaginaConfig(a);
    // Caption and column travel together in one table, so a new folder is one more line here. The
    // columns of this tab end in _NFE; those of the NFC-e tab have the same stems without it, as
    // in PATHCAN_NFE and PATHCAN, and mixing them up would point one document at the folders of
    // the other.
    const std::pair<const char*, const char*> pastas[] = {
        {"Pasta Enviadas", "PATHENVIADA_NFE"},
        {"Pasta Arquivos Cancelamento", "PATHCAN_NFE"},
        {"Pasta Arquivos CC-e - Carta de Correção", "PATHCCE_NFE"},
        {"Pasta Arquivos Inutilização", "PATHINUTI_NFE"},
        {"Pasta Arquivos DPEC", "PATHDPEC_NFE"},
        {"Pasta PDF", "PATHPDF_NFE"},
        {"Pasta Arquivos Evento", "PATHEVENTO_NFE"}};
    // Captions are read as UTF-8 since they hold accents: "ç" takes two bytes and would show as
    // two characters if read as Latin-1. Column names are plain ASCII, so QLatin1String is enough
    // for them.
    for (const auto& [legenda, coluna] : pastas)
        Linha(a, QString::fromUtf8(legenda), pasta(QLatin1String(coluna)));
    abas->addTab(arquivos, QStringLiteral("Arquivos"));
    return abas;
}

QWidget* TfrmConfig::abaNFCe() {
    data::TDataSet& c = Dados->qryConfig;
    auto* abas = new QTabWidget;
    QFormLayout* g = nullptr;
    QWidget* geral = PaginaConfig(g);
    g->addRow(Vinculos.Check(QStringLiteral("Atualizar XML"), c, "ATUALIZARXML"));
    g->addRow(Vinculos.Check(QStringLiteral("Exibir Erro Schema"), c, "VISUALIZAERROSCHEMA"));
    g->addRow(Vinculos.Check(QStringLiteral("Retirar Acentos dos XMLs enviados"), c, "RETIRARACENTOS"));
    Linha(g, QStringLiteral("Formato Alerta"), Vinculos.Edit(c, "FORMATOALERTA"));
    g->addRow(Vinculos.Check(QStringLiteral("Salvar Arquivos de Envio e Resposta"), c, "SALVARARQUIVO"));
    // This row has no caption of its own because the check box above it names it: the check says
    // whether the files are saved, the folder says where.
    g->addRow(pasta("PATHSALVAR"));
    Linha(g, QStringLiteral("Diretórios com os arquivos XSD(Schemas)"), pasta("PATHSCHEMAS"));
    // Offers the same four captions as the version on the NF-e tab but writes to VERSAODF instead
    // of VERSAONFE, so the two documents can be on different versions.
    Linha(g, QStringLiteral("Versão NFC-e"),
          Vinculos.Lista(c, "VERSAODF", PorPosicao({"2.00", "3.00", "3.10", "4.00"})));
    Linha(g, QStringLiteral("Versão QrCode"),
          Vinculos.Lista(c, "VERSAOQRCODE", PorPosicao({"veqr000", "veqr100", "veqr200"})));
    Linha(g, QStringLiteral("Cliente Padrão"), Vinculos.Edit(c, "CLIENTE_PADRAO"));
    Linha(g, QStringLiteral("Vendedor Padrão"), Vinculos.Edit(c, "VENDEDOR_PADRAO"));
    Linha(g, QStringLiteral("Transportador Padrão"), Vinculos.Edit(c, "TRANSPORTADOR_PADRAO"));
    Linha(g, QStringLiteral("Logo Marca"), Vinculos.ComBotao(Vinculos.Edit(c, "LOGOMARCA"), btnLogo));
    connect(btnLogo, &QPushButton::clicked, this, [this] { EscolheLogo(); });
    abas->addTab(geral, QStringLiteral("Geral"));
    QFormLayout* a = nullptr;
    QWidget* arquivos = PaginaConfig(a);
    // Here the folder of sent files is PATHNFE, while the NF-e tab uses PATHENVIADA_NFE for its
    // own; this pair does not follow the rule of the same stem with a suffix.
    const std::pair<const char*, const char*> pastas[] = {
        {"Pasta Arquivos NFe", "PATHNFE"},
        {"Pasta Arquivos Cancelamento", "PATHCAN"},
        {"Pasta Arquivos CC-e - Carta de Correção", "PATHCCE"},
        {"Pasta Arquivos Inutilização", "PATHINUTI"},
        {"Pasta Arquivos DPEC", "PATHDPEC"},
        {"Pasta PDF", "PATHPDF"},
        {"Pasta Arquivos Evento", "PATHEVENTO"}};
    for (const auto& [legenda, coluna] : pastas)
        Linha(a, QString::fromUtf8(legenda), pasta(QLatin1String(coluna)));
    abas->addTab(arquivos, QStringLiteral("Arquivos"));
    return abas;
}

QWidget* TfrmConfig::abaCTe() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    Linha(f, QStringLiteral("Série"), Vinculos.Edit(c, "CTE_SERIE"));
    // 4.00 is the layout the authorities take; 3.00 stays for rows written before
    Linha(f, QStringLiteral("Versão"), Vinculos.Lista(c, "VERSAO_CTE", PorPosicao({"2.00", "3.00", "4.00"})));
    // The text itself identifies the entry, unlike the version above, where the place does. "CTE
    // OS" therefore has to keep its exact spelling, space included.
    Linha(f, QStringLiteral("Modelo"), Vinculos.Lista(c, "MODELO_CTE", PeloTexto({"CTE", "CTE OS"})));
    Linha(f, QStringLiteral("Processo Emissão"),
          Vinculos.Lista(c, "PROCESSO_EMISSAO_CTE",
                         PorPosicao({"AplicativoContribuinte", "AvulsaFisco", "AvulsaContribuinte",
                                     "ContribuinteAplicativoFisco"})));
    Linha(f, QStringLiteral("Tipo Contribuinte"),
          Vinculos.Lista(c, "TIPO_CONTRIBUINTE_CTE",
                         PorPosicao({"Contribuinte", "Isento", "NaoContribuinte"})));
    Linha(f, QStringLiteral("Tipo Dacte"), Vinculos.Lista(c, "TIPO_DACTE", PeloTexto({"Fast", "Fortes"})));
    // The schema folder closes this table because this tab has a single page; on the NF-e and
    // NFC-e tabs it sits on the general page instead.
    const std::pair<const char*, const char*> pastas[] = {
        {"Pasta Arquivos CTe", "PATH_ENVIADAS_CTE"},
        {"Pasta Arquivos CC-e - Carta de Correção", "PATH_CCE_CTE"},
        {"Pasta Arquivos Inutilização", "PATH_INU_CTE"},
        {"Pasta Arquivos Evento", "PATH_EVENTO_CTE"},
        {"Pasta PDF", "PATH_PDF_CTE"},
        {"Diretórios com os arquivos XSD(Schemas)", "PATH_SCHEMA_CTE"}};
    for (const auto& [legenda, coluna] : pastas)
        Linha(f, QString::fromUtf8(legenda), pasta(QLatin1String(coluna)));
    return p;
}

QWidget* TfrmConfig::abaMDFe() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    // Positions cannot be carried from one document to another: "4.00" is the fourth entry for
    // NF-e, the third for CT-e and absent here. A version is only meaningful together with its own
    // column and list.
    Linha(f, QStringLiteral("Versão"), Vinculos.Lista(c, "MDFE_VERSAO", PorPosicao({"1.00", "3.00"})));
    Linha(f, QStringLiteral("Série"), Vinculos.Edit(c, "MDFE_SERIE"));
    const std::pair<const char*, const char*> pastas[] = {
        {"Pasta Arquivos MDFe", "MDFE_PATH_MDFE"},
        {"Pasta Arquivos Evento", "MDFE_PATH_EVENTO"},
        {"Pasta Arquivos Salvar", "MDFE_PATH_SALVAR"},
        {"Pasta Arquivos PDF", "MDFE_PATH_PDF"},
        {"Diretórios com os arquivos XSD(Schemas)", "MDFE_PATH_SCHEMA"}};
    for (const auto& [legenda, coluna] : pastas)
        Linha(f, QString::fromUtf8(legenda), pasta(QLatin1String(coluna)));
    return p;
}

// Besides binding the scale columns, keeps a description of the printed label in step with the
// model and the prefix while they are being changed, before anything is saved.
QWidget* TfrmConfig::abaBalanca() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    // The models carry their numbers, 1 to 4, as values and the two-digit form only as caption, so
    // mostra can read the number back from currentData without parsing "01".
    TDBLista* modelo =
        Vinculos.Lista(c, "MODELO_BALANCA", QList<TOpcao>{{1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}});
    Linha(f, QStringLiteral("Modelo"), modelo);
    TZormDBEdit* prefixo = Vinculos.Edit(c, "PREFIXO_BALANCA");
    Linha(f, QStringLiteral("Prefixo Cód.Barra"), prefixo);
    Linha(f, QStringLiteral("Digitos"), Vinculos.Edit(c, "ZERO_BALANCA"));
    // the label the chosen model prints, from the one layout the sale reads
    auto* layout = new QLabel(p);
    layout->setObjectName(QStringLiteral("lblLayoutEtiqueta"));
    layout->setWordWrap(true);
    f->addRow(layout);
    // Captures the three pointers by value, since the lambda outlives this method. With no model
    // selected currentData is invalid and toInt gives 0, so the description is then asked for
    // model 0. The number of digits below the prefix takes no part in it.
    const auto mostra = [modelo, prefixo, layout] {
        layout->setText(core::DescreveLayoutEtiqueta(modelo->currentData().toInt(), prefixo->text()));
    };
    // currentIndexChanged, and not activated, because the text must also follow a model set by
    // code when the row is loaded. The label is the context of both connections, so they end with
    // it.
    connect(modelo, &QComboBox::currentIndexChanged, layout, mostra);
    connect(prefixo, &QLineEdit::textChanged, layout, mostra);
    // Fills the label for the state at hand; otherwise it would stay empty until the first change
    // of either control.
    mostra();
    return p;
}

QWidget* TfrmConfig::abaSAT() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    TZormDBEdit* ativacao = Vinculos.Edit(c, "CODIGO_ATIVACAO", true);
    // The limit counts for text set by code as well as for typing: a stored code longer than 32
    // characters shows only its first 32.
    ativacao->setMaxLength(32);
    Linha(f, QStringLiteral("Código de Ativação"), ativacao);
    Linha(f, QStringLiteral("Assinatura AC"), Vinculos.Edit(c, "CODIGO_VINCULACAO"));
    const std::pair<const char*, const char*> pastas[] = {
        {"Pasta CFe Schemas", "PASTA_CFE_SCHEMA"},
        {"Pasta CFe Cancelamento", "PASTA_CFE_CANCELAMENTO"},
        {"Pasta CFe Venda", "PASTA_CFE_VENDA"},
        {"Pasta CFe Envio", "PASTA_CFE_ENVIO"},
        {"Pasta CFe PDF", "PASTA_CFE_PDF"}};
    for (const auto& [legenda, coluna] : pastas)
        Linha(f, QString::fromUtf8(legenda), pasta(QLatin1String(coluna)));
    return p;
}

QWidget* TfrmConfig::abaMFe() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    // Two columns here differ almost only in word order: CHAVE_ACESSO_MFE holds the real key and
    // is edited with the extra true, MFE_CHAVE_ACESSO holds the test key and is not. Keep each
    // with its own caption.
    Linha(f, QStringLiteral("Chave de Acesso MFe"), Vinculos.Edit(c, "CHAVE_ACESSO_MFE", true));
    // the validator's published test key, for test payments
    Linha(f, QStringLiteral("Chave de Teste do Validador"), Vinculos.Edit(c, "MFE_CHAVE_ACESSO"));
    Linha(f, QStringLiteral("MFe Entrada"), pasta("MFE_INPUT"));
    Linha(f, QStringLiteral("MFe Saída"), pasta("MFE_OUTPUT"));
    return p;
}

QWidget* TfrmConfig::abaEmail() {
    data::TDataSet& c = Dados->qryConfig;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    Linha(f, QStringLiteral("Servidor SMTP"), Vinculos.Edit(c, "EMAILHOST"));
    Linha(f, QStringLiteral("Porta"), Vinculos.Edit(c, "EMAILPORTA"));
    Linha(f, QStringLiteral("Usuário"), Vinculos.Edit(c, "EMAILUSER"));
    Linha(f, QStringLiteral("Senha"), Vinculos.Edit(c, "EMAILSENHA", true));
    // SSL and TLS are two independent columns, so both can be ticked, or neither; nothing on this
    // tab makes one exclude the other.
    f->addRow(Vinculos.Check(QStringLiteral("SSL"), c, "EMAILSSL"));
    f->addRow(Vinculos.Check(QStringLiteral("TLS"), c, "EMAILTLS"));
    f->addRow(Vinculos.Check(QStringLiteral("Enviar XML automaticamente"), c, "ENVIARXMLAUTO"));
    // A plain edit, not created through Vinculos, because the accountant's e-mail is not a column
    // of qryConfig. Loading and saving the bindings passes it by; the value is taken up by
    // EmailContadorSaida when the edit is left.
    edtEmailContador = new TZormEdit;
    // The limit covers the whole list, separators included: two addresses of 30 characters and one
    // ";" make 61 and fit, a third would bring it to 92 and is cut off.
    edtEmailContador->setMaxLength(70);
    edtEmailContador->OnExit = [this] {
        try {
            EmailContadorSaida();
        } catch (const std::exception& e) {
            ui::ShowError(QString::fromUtf8(e.what()));
        }
    };
    lblEmailContador = new QLabel(QStringLiteral("E-mail - ( Use ; para adicionar mais de um e-mail)"));
    f->addRow(lblEmailContador, edtEmailContador);
    return p;
}

QWidget* TfrmConfig::abaSped() {
    // The only tab built here on qrySped_Config; every control below has to be bound to s, as the
    // columns do not belong to qryConfig.
    data::TDataSet& s = Dados->qrySped_Config;
    QFormLayout* f = nullptr;
    QWidget* p = PaginaConfig(f);
    Linha(f, QStringLiteral("Perfil:"), Vinculos.Lista(s, "IND_PERFIL", PeloTexto({"A", "B", "C"})));
    // The letters count only within their own column: P is presumed profit here and services in
    // IND_ATIV below.
    cbRegime = Vinculos.Lista(s, "COD_REGIME_TRIBUTARIO",
                              CodigosConfig({{"R", "LUCRO REAL"}, {"P", "LUCRO PRESUMIDO"}}));
    cbRegime->OnExit = [this] { RegimeSaida(); };
    Linha(f, QStringLiteral("Regime Tributário"), cbRegime);
    Linha(f, QStringLiteral("Atividade"),
          Vinculos.Lista(
              s, "IND_ATIV",
              CodigosConfig({{"O", "OUTROS"}, {"I", "INDUSTRIAL"}, {"C", "COMÉRCIO"}, {"P", "SERVIÇOS"}})));
    Linha(f, QStringLiteral("Incidência Tributária"),
          Vinculos.Lista(s, "COD_INC_TRIB",
                         CodigosConfig({{"1", "REGIME NÃO CUMULATIVO"},
                                        {"2", "REGIME CUMULATIVO"},
                                        {"3", "REGIME CUMULATIVO E NÃO CUMULATIVO"}})));
    Linha(f, QStringLiteral("Método de Apropriação"),
          Vinculos.Lista(s, "IND_APRO_CRED",
                         CodigosConfig({{"0", ""}, {"1", "APROPRIAÇÃO DIRETA"}, {"2", "RECEITA BRUTA"}})));
    // The codes run 1, 2, 9, with a gap, so they must be written out; counting positions would
    // give the third entry a wrong code.
    Linha(f, QStringLiteral("Regime Cumulativo"),
          Vinculos.Lista(
              s, "IND_REG_CUM",
              CodigosConfig({{"1", "CAIXA"}, {"2", "COMPETÊNCIA"}, {"9", "COMPETÊNCIA DETALHADA"}})));
    Linha(f, QStringLiteral("Tipo de Contribuição"),
          Vinculos.Lista(s, "COD_TIPO_CONT",
                         CodigosConfig({{"1", "ALÍQUOTA BÁSICA"}, {"2", "ALÍQUOTA ESPECÍFICA"}})));
    const std::pair<const char*, const char*> marcas[] = {
        {"Ocorreu averbação de exportação no período", "IND_EXP"},
        {"Existem informações acerca de créditos de ICMS a serem controlados", "IND_CCRF"},
        {"Usinas de açúcar e/álcool ", "IND_USINA"},
        {"É comercio varejista de combustíveis com movimentação e/ou estoque no período", "IND_COMB"},
        {"Realizou vendas com Cartão de Crédito ou de débito", "IND_CART"},
        {"A empresa é distribuidora de energia ", "IND_EE"},
        {"Existem informações de Valor Agregado", "IND_VA"},
        {"Foram emitidos documentos fiscais em papel", "IND_FORM"},
        {"A empresa prestou serviços de transporte aéreo", "IND_AER"}};
    // Each pair becomes a check box on its own row, with the caption in the box itself, so addRow
    // is used without a label.
    for (const auto& [legenda, coluna] : marcas)
        f->addRow(Vinculos.Check(QString::fromUtf8(legenda), s, QLatin1String(coluna)));
    return p;
}

} // namespace qelt::core
