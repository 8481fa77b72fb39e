// Construction and layout of the company register; its rules are in FrmEmpresaRegras.cpp.
#include "core/screens/acesso/FrmEmpresa.h"

#include "core/ServicoEmpresa.h"
#include "core/screens/acesso/FrmEmpresaSegredos.h"
#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

// Accepts a string made up wholly of digits, the empty one included, so a field can still be
// cleared: "123" passes and "12a" is refused as it is typed. The validator belongs to pai, so
// passing the control itself lets the two be deleted together.
QValidator* soDigitos(QObject* pai) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pai);
}

// A caption above its control, as the form's panels lay them out.
QWidget* rotulado(const QString& legenda, QWidget* controle) {
    // The wrapper starts without a parent and takes over both the new label and controle through
    // its layout, so the caller must place it in a layout of its own. The caption is added first,
    // and montaDadosBasicos() finds it again by type.
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(legenda));
    l->addWidget(controle);
    return w;
}

} // namespace

// Builds the whole form in a fixed order: datasets first, then the controls bound to them, then
// the event filter, which reaches just the widgets that exist by then. Along the way the helpers
// add to leitores_ one function per control that has no binding of its own; each copies the
// current row to the screen. A widget created after the filter loop would need its own
// installEventFilter().
TfrmEmpresa::TfrmEmpresa(core::TContextoAplicacao& contexto, QWidget* owner)
    : QDialog(owner), contexto_(contexto) {
    // Comes before the pages because the edits, lookups and tax grid built below are bound to
    // these four datasets.
    TServicoEmpresa(contexto_.Sessao()).PreparaCadastro(qryEmpresa, qryCidade, qryPaises, qryProdImpPadrao);
    preparaEmpresa();

    setWindowTitle(QStringLiteral("Dados da Empresa"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Held in a member rather than called directly, so the way a logo file is picked can be
    // replaced from outside this constructor. As set here it gives an empty string when the dialog
    // is cancelled, which the caller has to take as no choice.
    EscolheArquivoLogo = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Bitmaps (*.bmp)"));
    };

    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    raiz->addWidget(PageControl1);
    // Adds a tab and returns the widget inside its scroll area, which is where the caller lays out
    // its controls. With widgetResizable on, the page follows the width of the tab, and scroll
    // bars appear once its contents need more room than the fixed window gives.
    auto pagina = [this](const QString& titulo) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        auto* w = new QWidget;
        area->setWidget(w);
        PageControl1->addTab(area, titulo);
        return w;
    };
    montaDadosBasicos(pagina(QStringLiteral("Dados Básico")));
    montaParametros(pagina(QStringLiteral("Parâmetros")));
    // Titles carry accents and are read as UTF-8 below, while the column names are plain ASCII.
    // The order here is the order of the tabs.
    const std::pair<const char*, const char*> textos[] = {
        {"Observação Fisco", "OBSFISCO"},
        {"Observação Carne", "OBS_CARNE"},
        {"Observações NFC-e", "OBSNFCE"},
        {"Mensagem de Cobrança (WhatsApp)", "MENSAGEM_COBRANCA"}};
    for (const auto& [titulo, coluna] : textos) {
        QPlainTextEdit* m = memo(QString::fromLatin1(coluna));
        auto* w = pagina(QString::fromUtf8(titulo));
        (new QVBoxLayout(w))->addWidget(m);
        // The last branch takes whatever the tests before it did not match, at present
        // MENSAGEM_COBRANCA. A new entry in the table needs a branch of its own, or it would
        // replace the pointer in memoMensagemCobranca.
        if (QLatin1String(coluna) == QLatin1String("OBSFISCO"))
            memoObsFisco = m;
        else if (QLatin1String(coluna) == QLatin1String("OBS_CARNE"))
            memoObsCarne = m;
        else if (QLatin1String(coluna) == QLatin1String("OBSNFCE"))
            memoObsNFCe = m;
        else
            memoMensagemCobranca = m;
    }
    montaPermissoes(pagina(QStringLiteral("Permissões")));
    montaPix(pagina(QStringLiteral("API PIX")));

    auto* botoes = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("F5 | Gravar"));
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"));
    // Push buttons in a QDialog are auto-default, so Enter typed in a field could press one of
    // them. Turning this off keeps Enter from saving or closing the form by accident.
    for (QPushButton* b : {btnGravar, btnSair})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Sair(); });

    // the form previews its keys
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Runs once every control has been created, bound and filtered, so it may use them all. The
    // size is fixed afterwards, when sizeHint() can take the finished pages into account.
    FormCreate();
    // a fixed border
    setFixedSize(sizeHint().expandedTo(QSize(1120, 680)));
}

// Members such as modelImpostos_ are destroyed before the QDialog base deletes the child widgets,
// so nothing that runs while a control is being deleted may count on them.
TfrmEmpresa::~TfrmEmpresa() = default;

// Creates an edit bound to one column and returns it without a parent, for the caller to place. A
// null ds means the company row. Company edits are registered in Edits and those of another
// dataset in EditsImpostos, both under the column name, so equal column names in the two tables do
// not clash. For example, edit("CNPJ") gives an object named edtCNPJ, bound to qryEmpresa.
TZormDBEdit* TfrmEmpresa::edit(const QString& coluna, data::TDataSet* ds) {
    auto* e = new TZormDBEdit;
    e->setObjectName(QStringLiteral("edt") + coluna);
    e->SetDataSource(ds ? ds : &qryEmpresa, coluna);
    if (!ds || ds == &qryEmpresa) {
        e->AutoEdit = false; // the opener puts the row in insert or edit
        Edits.insert(coluna, e);
    } else
        EditsImpostos.insert(coluna, e);
    return e;
}

// Ties a plain text box to a company column by hand, in two halves: a reader that fills it from
// the row, and a textChanged handler that writes back as the user types. A closed dataset or a
// missing column shows as empty text.
QPlainTextEdit* TfrmEmpresa::memo(const QString& coluna) {
    auto* m = new QPlainTextEdit;
    m->setObjectName(QStringLiteral("memo") + coluna);
    leitores_.push_back([this, m, coluna] {
        const data::TField* f = qryEmpresa.Active() ? qryEmpresa.FindField(coluna) : nullptr;
        m->setPlainText(f ? f->AsString() : QString());
    });
    connect(m, &QPlainTextEdit::textChanged, this, [this, m, coluna] {
        // setPlainText() in the reader fires textChanged too, so carregando_ must be set while
        // rows are loaded or loading would count as typing. Outside insert or edit the typed text
        // simply does not reach the row.
        if (carregando_ || !editando()) return;
        if (data::TField* f = qryEmpresa.FindField(coluna)) {
            const QString t = m->toPlainText();
            // Comparing first avoids a SetValue() that changes nothing. A text that was emptied is
            // stored as null, not as an empty string.
            if (t != f->AsString()) f->SetValue(t.isEmpty() ? QVariant() : QVariant(t));
        }
    });
    return m;
}

// Ties a box to a column that holds "S" or "N". Anything other than "S", null included, shows as
// unticked. Checks is keyed by the caption because two boxes may share a column; captions must
// therefore differ across the whole form, while the object name, built from the column, is what
// marks two boxes as twins.
QCheckBox* TfrmEmpresa::check(const QString& legenda, const QString& coluna) {
    auto* c = new QCheckBox(legenda);
    c->setObjectName(QStringLiteral("chk") + coluna);
    Checks.insert(legenda, c);
    leitores_.push_back([this, c, coluna] {
        const data::TField* f = qryEmpresa.Active() ? qryEmpresa.FindField(coluna) : nullptr;
        // Without the blocker, setChecked() would fire toggled and run the handler below as if the
        // user had clicked.
        const QSignalBlocker b(c);
        c->setChecked(f && f->AsString() == QLatin1String("S"));
    });
    connect(c, &QCheckBox::toggled, this, [this, c, coluna](bool marcado) {
        if (carregando_) return;
        // By now the click has already flipped the box on screen although the row is not open for
        // editing, so the form is reloaded instead of the field being written.
        if (!editando()) {
            Recarrega();
            return;
        }
        if (data::TField* f = qryEmpresa.FindField(coluna)) f->SetAsString(marcado ? "S" : "N");
        // a column may have two boxes
        for (QCheckBox* outro : std::as_const(Checks))
            if (outro != c && outro->objectName() == c->objectName()) {
                // Signals of the twin are blocked so that its own handler does not run and write
                // the same column again. SEGUNDA_VIA_NFCE is such a case: ticking its box among
                // the PDV settings also ticks the one among the fiscal settings.
                const QSignalBlocker b(outro);
                outro->setChecked(marcado);
            }
    });
    return c;
}

// Builds a titled group of radio buttons for an integer column and adds it to pai, which must
// already have a layout. The position in opcoes is the stored value, so reordering the options
// would change the meaning of saved rows. In the Ambiente group, for instance, "Homologação" is
// the second option and is stored as 1.
QButtonGroup* TfrmEmpresa::radios(QWidget* pai, const QString& titulo, const QString& coluna,
                                  const QStringList& opcoes) {
    auto* caixa = new QGroupBox(titulo, pai);
    auto* l = new QVBoxLayout(caixa);
    auto* grupo = new QButtonGroup(caixa);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* r = new QRadioButton(opcoes[i]);
        grupo->addButton(r, i);
        l->addWidget(r);
    }
    grupo->setExclusive(true);
    pai->layout()->addWidget(caixa);
    leitores_.push_back([this, grupo, coluna] {
        const data::TField* f = qryEmpresa.Active() ? qryEmpresa.FindField(coluna) : nullptr;
        // Null, a missing column or a closed dataset gives -1, an id no button has. A stored
        // number beyond the last option finds no button either, and both cases clear the selection
        // below.
        const int v = f && !f->IsNull() ? f->AsInteger() : -1;
        if (QAbstractButton* b = grupo->button(v)) {
            const QSignalBlocker bl(grupo);
            b->setChecked(true);
        } else if (grupo->checkedButton()) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for that one call. Otherwise the choice of the row shown before would stay on
            // screen.
            grupo->setExclusive(false);
            grupo->checkedButton()->setChecked(false);
            grupo->setExclusive(true);
        }
    });
    // idClicked answers to clicks and not to setChecked(), so loading a row does not write to it.
    // As with the check boxes, a click outside insert or edit leads to a reload because the button
    // has already moved.
    connect(grupo, &QButtonGroup::idClicked, this, [this, coluna](int id) {
        if (carregando_) return;
        if (!editando()) {
            Recarrega();
            return;
        }
        if (data::TField* f = qryEmpresa.FindField(coluna)) f->SetAsInteger(id);
    });
    return grupo;
}

// Works in three passes: create and bind the controls, place them on a grid four columns wide,
// then connect the controls that need code. The two combo boxes are not bound to a column; the
// reader and the activated handlers further down carry their values.
void TfrmEmpresa::montaDadosBasicos(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    edtCodigo = edit(QStringLiteral("CODIGO"));
    edtCodigo->setReadOnly(true);
    cbTipo = new TZormComboBox;
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->addItems({QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")});
    edtCNPJ = edit(QStringLiteral("CNPJ"));
    edtCNPJ->setValidator(soDigitos(edtCNPJ));
    edtIE = edit(QStringLiteral("IE"));
    edtIM = edit(QStringLiteral("IM"));
    edtCNAE = edit(QStringLiteral("CNAE"));
    cbCRT = new TZormComboBox;
    cbCRT->setObjectName(QStringLiteral("cbCRT"));
    // The number given with each item is what goes to the CRT column, and it is not the row in the
    // list: "NORMAL" is at index 2 but stored as 3. Reading and writing must therefore go through
    // the item data.
    cbCRT->addItem(QStringLiteral("SIMPLES NACIONAL"), 1);
    cbCRT->addItem(QStringLiteral("EXCESSO SUBLIMITE"), 2);
    cbCRT->addItem(QStringLiteral("NORMAL"), 3);
    edtRazao = edit(QStringLiteral("RAZAO"));
    edtFantasia = edit(QStringLiteral("FANTASIA"));
    edtCEP = edit(QStringLiteral("CEP"));
    // Each 9 in the mask requires a digit and shows _ until one is typed, while the dot and the
    // hyphen are fixed. A complete entry looks like 12.345-678.
    edtCEP->setInputMask(QStringLiteral("99.999-999;_"));
    edtCEP->GravaSoDigitos = true;
    btnCEP = new QPushButton(QStringLiteral("..."));
    btnCEP->setAutoDefault(false);
    edtEndereco = edit(QStringLiteral("ENDERECO"));
    edtNumero = edit(QStringLiteral("NUMERO"));
    edtComplemento = edit(QStringLiteral("COMPLEMENTO"));
    edtBairro = edit(QStringLiteral("BAIRRO"));
    edtIdCidade = edit(QStringLiteral("ID_CIDADE"));
    edtIdCidade->setReadOnly(true);
    cbCidade = new TZormDBLookupComboBox;
    cbCidade->setObjectName(QStringLiteral("cbCidade"));
    // Shares ID_CIDADE with the read-only edtIdCidade, so the code beside the list belongs to the
    // same field of the row. The country list and edtCodigoPais are paired in the same way over
    // CODIGO_PAIS.
    cbCidade->SetDataSource(&qryEmpresa, QStringLiteral("ID_CIDADE"));
    cbCidade->SetListSource(&qryCidade, QStringLiteral("CODIGO"),
                            {QStringLiteral("DESCRICAO"), QStringLiteral("UF")});
    edtUF = edit(QStringLiteral("UF"));
    cbPais = new TZormDBLookupComboBox;
    cbPais->setObjectName(QStringLiteral("cbPais"));
    cbPais->SetDataSource(&qryEmpresa, QStringLiteral("CODIGO_PAIS"));
    cbPais->SetListSource(&qryPaises, QStringLiteral("CODIGO"), {QStringLiteral("NOME")});
    edtCodigoPais = edit(QStringLiteral("CODIGO_PAIS"));
    edtCodigoPais->setReadOnly(true);
    edtEmail = edit(QStringLiteral("EMAIL"));
    edtSite = edit(QStringLiteral("SITE"));
    edtFone = edit(QStringLiteral("FONE"));
    for (TZormDBEdit* e : {edtCNPJ, edtIE, edtIM, edtCNAE, edtRazao, edtFantasia, edtEndereco, edtNumero,
                           edtComplemento, edtBairro, edtUF, edtEmail, edtSite, edtFone})
        e->Maiusculas = true;
    // Limits on what can be typed, in characters. The 14 for edtCNPJ fits a CNPJ without
    // punctuation and also leaves room for the 11 digits of a CPF, since the field takes either.
    // edtIE and edtIM get no limit here.
    const std::pair<TZormDBEdit*, int> larguras[] = {{edtRazao, 50},  {edtFantasia, 50},    {edtEndereco, 50},
                                                     {edtNumero, 10}, {edtComplemento, 40}, {edtBairro, 35},
                                                     {edtUF, 2},      {edtEmail, 100},      {edtSite, 60},
                                                     {edtFone, 30},   {edtCNAE, 7},         {edtCNPJ, 14}};
    for (const auto& [e, n] : larguras)
        e->setMaxLength(n);
    imgLogo = new QLabel;
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(120, 80);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setCursor(Qt::PointingHandCursor);
    btnLimparLogo = new QPushButton(QStringLiteral("Limpar Logomarca"));
    btnLimparLogo->setAutoDefault(false);

    // Current grid row, raised after each line of the page. Where a call has two more numbers
    // after the column, they are the row and column spans: r, 1, 1, 2 fills columns 1 and 2.
    int r = 0;
    g->addWidget(rotulado(QStringLiteral("Código"), edtCodigo), r, 0);
    g->addWidget(rotulado(QStringLiteral("Tipo Pessoa *"), cbTipo), r, 1);
    g->addWidget(rotulado(QStringLiteral("F2 | CPF/CNPJ *"), edtCNPJ), r, 2);
    g->addWidget(rotulado(QStringLiteral("RG / IE"), edtIE), r, 3);
    ++r;
    g->addWidget(rotulado(QStringLiteral("IM"), edtIM), r, 0);
    auto* caixaCNAE = rotulado(QStringLiteral("CNAE"), edtCNAE);
    // rotulado() returns just the wrapper, so its caption is fetched by type. This relies on the
    // caption being the first QLabel under that wrapper, and the pointer is kept because the text
    // changes with the kind of person.
    lblCNAE = caixaCNAE->findChild<QLabel*>();
    lblCNAE->setObjectName(QStringLiteral("lblCNAE"));
    g->addWidget(caixaCNAE, r, 1);
    g->addWidget(rotulado(QStringLiteral("Regime Tributário"), cbCRT), r, 2);
    ++r;
    g->addWidget(rotulado(QStringLiteral("Nome / Razão Social *"), edtRazao), r, 0, 1, 2);
    g->addWidget(rotulado(QStringLiteral("Apelido / Nome Fantasia * "), edtFantasia), r, 2, 1, 2);
    ++r;
    auto* cep = new QWidget;
    auto* lc = new QHBoxLayout(cep);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(edtCEP);
    lc->addWidget(btnCEP);
    g->addWidget(rotulado(QStringLiteral("F2 | CEP *"), cep), r, 0);
    g->addWidget(rotulado(QStringLiteral("Endereço *"), edtEndereco), r, 1, 1, 2);
    g->addWidget(rotulado(QStringLiteral("Número *"), edtNumero), r, 3);
    ++r;
    g->addWidget(rotulado(QStringLiteral("Complemento"), edtComplemento), r, 0, 1, 2);
    g->addWidget(rotulado(QStringLiteral("Bairro *"), edtBairro), r, 2, 1, 2);
    ++r;
    g->addWidget(rotulado(QStringLiteral("Código"), edtIdCidade), r, 0);
    g->addWidget(rotulado(QStringLiteral("Cidade *"), cbCidade), r, 1, 1, 2);
    g->addWidget(rotulado(QStringLiteral("UF *"), edtUF), r, 3);
    ++r;
    g->addWidget(rotulado(QStringLiteral("País"), cbPais), r, 0, 1, 2);
    g->addWidget(rotulado(QStringLiteral("Código"), edtCodigoPais), r, 2);
    ++r;
    g->addWidget(rotulado(QStringLiteral("Email"), edtEmail), r, 0, 1, 2);
    g->addWidget(rotulado(QStringLiteral("Site"), edtSite), r, 2);
    g->addWidget(rotulado(QStringLiteral("Telefone *"), edtFone), r, 3);
    ++r;
    auto* logo = new QWidget;
    auto* ll = new QHBoxLayout(logo);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(imgLogo);
    ll->addWidget(btnLimparLogo, 0, Qt::AlignBottom);
    ll->addStretch();
    g->addWidget(rotulado(QStringLiteral("Logomarca"), logo), r, 0, 1, 4);
    // kept with the row, never shown
    for (const char* c : {"RESPONSAVEL_EMPRESA", "CNPJ_REPRESENTANTE", "AUTOPECAS"}) {
        // Going through edit() binds these columns and registers them in Edits like the visible
        // ones. As no layout takes them, the page is made their parent so that they are deleted
        // with it, and the explicit hide keeps them hidden when the page is shown.
        TZormDBEdit* e = edit(QString::fromLatin1(c));
        e->setReadOnly(true);
        e->setVisible(false);
        e->setParent(pagina);
    }

    // Fills both combo boxes from the row. TIPO is matched by its text, accents included, and CRT
    // by item data, so a stored 2 selects index 1. A null or unknown value gives -1, which leaves
    // the box blank rather than showing the previous row's choice.
    leitores_.push_back([this] {
        const data::TField* f = qryEmpresa.Active() ? qryEmpresa.FindField(QStringLiteral("TIPO")) : nullptr;
        cbTipo->setCurrentIndex(f ? cbTipo->findText(f->AsString()) : -1);
        const data::TField* crt = qryEmpresa.Active() ? qryEmpresa.FindField(QStringLiteral("CRT")) : nullptr;
        cbCRT->setCurrentIndex(crt && !crt->IsNull() ? cbCRT->findData(crt->AsInteger()) : -1);
    });
    // a legal person must give the CNAE: its label says so as the other required ones do
    connect(cbTipo, &QComboBox::currentTextChanged, this, [this](const QString& tipo) {
        // currentTextChanged also fires when the reader above changes the index, so the asterisk
        // follows the loaded row as well as the user's own choice.
        lblCNAE->setText(tipo == QStringLiteral("JURÍDICA") ? QStringLiteral("CNAE *")
                                                            : QStringLiteral("CNAE"));
    });
    // activated is sent for a choice made by the user and not for setCurrentIndex(), so the reader
    // can set the box without writing back to the row.
    connect(cbTipo, &QComboBox::activated, this, [this](int) {
        if (editando())
            qryEmpresa.FieldByName(QStringLiteral("TIPO")).SetAsString(cbTipo->currentText());
        else
            Recarrega();
    });
    connect(cbCRT, &QComboBox::activated, this, [this](int) {
        if (editando())
            qryEmpresa.FieldByName(QStringLiteral("CRT")).SetAsInteger(cbCRT->currentData().toInt());
        else
            Recarrega();
    });
    connect(btnCEP, &QPushButton::clicked, this, [this] { BuscaCEP(); });
    connect(btnLimparLogo, &QPushButton::clicked, this, [this] { LimpaLogo(); });
    edtFantasia->OnExit = [this] { saiFantasia(); };
    // Leaving the city list and leaving the country list both run escolheCidade(), so a change to
    // that method has to hold for either of them.
    cbCidade->OnExit = [this] { escolheCidade(); };
    cbPais->OnExit = [this] { escolheCidade(); };
    leitores_.push_back([this] { mostraLogo(); });
}

// Driven by the table below: each pair is a column of the company row and its caption. Adding a
// parameter takes one more line there, and its place on the grid follows from its position.
void TfrmEmpresa::montaParametros(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    const std::pair<const char*, const char*> campos[] = {
        {"ID_CAIXA_GERAL", "Código do Caixa Geral"},
        {"DESCONTO_MAXIMO", "Desconto Máximo"},
        {"ID_PLANO_TAXA_CARTAO", "Plano de Contas Taxa Cartão"},
        {"ID_PLANO_TRANSFERENCIA_C", "Plano de Contas Transferência (Crédito)"},
        {"ID_PLANO_ABERTURA", "Plano de Contas Abertura de Caixa"},
        {"ID_PLANO_CONTA_DEVOLUCAO", "Plano de Contas Devolução"},
        {"ID_PLANO_TRANSFERENCIA_D", "Plano de Contas Transferência (Débito)"},
        {"COD_FPG_DINHEIRO", "Código Padrão Dinheiro - FPG"},
        {"ID_PLANO_COMPRA", "Plano de Contas de Compra"},
        {"EMPRESA_PADRAO", "Empresa Padrão Relatórios"},
        {"N_INICIAL_NFE", "Nº Inicial NFe"},
        {"ID_PLANO_BOLETO", "Plano de Conta Boleto"},
        {"PRAZO_MAXIMO", "Prazo Máximo da Nota Cliente"},
        {"NFE_SERIE", "NFe Série"},
        {"CARENCIA_JUROS", "Carência Juros"},
        {"ID_PLA_CONTA_FICHA_CLI", "Cód. Plano de Conta Ficha Cliente"},
        {"ID_PLANO_CONTA_RETIRADA", "Plano de Contas Sangria"},
        {"JUROS_DIA", "% de Juros Diário"},
        {"ULTIMONSU", "Último NSU"},
        {"ID_PLANO_VENDA", "Plano de Contas Venda"},
        {"LUCRO_PADRAO", "Lucro Padrão"},
        {"ACRESC_PRAZO", "Acréscimo padrão a prazo"},
        {"VALOR_SANGRIA", "Valor sugerido para sangria"},
        {"CUSTO_PADRAO", "Custo operacional padrão"}};
    int i = 0;
    for (const auto& [coluna, legenda] : campos) {
        TZormDBEdit* e = edit(QString::fromLatin1(coluna));
        // Fills the grid three to a row from left to right. ID_PLANO_ABERTURA, at index 4, lands
        // in row 1, column 1.
        g->addWidget(rotulado(QString::fromUtf8(legenda), e), i / 3, i % 3);
        ++i;
    }
    // Gives the spare height to an empty row below the fields so that they stay together at the
    // top. With 24 fields the last used row is 7 and the stretch goes to row 9.
    g->setRowStretch(i / 3 + 1, 1);
}

// Builds the inner tabs: the check boxes in three groups, the default taxes and the DIFAL states.
// The box captions double as keys in Checks, so rewording one also changes the key by which it is
// found.
void TfrmEmpresa::montaPermissoes(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    pcPermissoes = new QTabWidget;
    l->addWidget(pcPermissoes);

    auto* perm = new QWidget;
    auto* lp = new QHBoxLayout(perm);
    struct Caixa {
        const char* legenda;
        const char* coluna;
    };
    // Makes one titled column of boxes and appends it to the row of groups. It captures by
    // reference, so it may be used only while this method runs.
    auto grupo = [&](const char* titulo, std::initializer_list<Caixa> caixas) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo));
        auto* lg = new QVBoxLayout(g);
        for (const Caixa& c : caixas)
            lg->addWidget(check(QString::fromUtf8(c.legenda), QString::fromLatin1(c.coluna)));
        lg->addStretch();
        lp->addWidget(g);
    };
    grupo("Ajustes no PDV", {{"Habilitar Tabela Preço", "TABELA_PRECO"},
                             {"Exibir Resumo Caixa", "EXIBE_RESUMO_CAIXA"},
                             {"Caixa Rápido (sem enter)", "CAIXA_RAPIDO"},
                             {"Exibir Produto c/ Estoque Negativo - PDV", "CHECA_ESTOQUE_FISCAL"},
                             {"Permitir Desconto Item (PDV)", "DESCONTO_ITEM_PDV"},
                             {"Habilitar Acréscimo no PDV", "HABILITA_ACRESCIMO"},
                             {"Habilitar Desconto no PDV", "HABILITA_DESCONTO_PDV"},
                             {"Lançar pagamento manual", "PAGAMENTO_DINHEIRO"},
                             {"Ler Peso de Balança", "LER_PESO"},
                             {"Checar Limite de Cliente", "CHECA_LIMITE"},
                             {"Pesquisar por Parte no PDV", "PESQUISA_POR_PARTE"},
                             {"Pedir Autorização  p/ Excluir Item PDV", "EXCLUI_PDV"},
                             {"Bloquear Preço no PDV", "BLOQUEAR_PRECO"},
                             {"Pedido em Duas Vias (PDV)", "SEGUNDA_VIA_NFCE"},
                             {"Gerar NF-e PDV", "GERAR_NFE_PDV"},
                             {"Imprime Confissao Automatico", "IMPRIME_VIALOJA"},
                             {"Contagem Crediário", "EXIBE_CREDIARIO"},
                             {"Contagem Cartões", "EXIBE_CARTOES"},
                             {"Contagem PIX", "EXIBE_PIX"}});
    grupo("Ajustes Fiscais", {{"Perguntar - Imprimir Segunda via NFC-e", "SEGUNDA_VIA_NFCE"},
                              {"Enviar Email  NFe", "ENVIAR_EMAIL_NFE"},
                              {"Usar Nº Inicial da NFe", "USAR_NUMERO_INICIAL"},
                              {"Usar Crédito ICMS ", "USA_CREDITO_SIMPLES"},
                              {"Puxar CFOP do Produto", "PUXA_CFOP_PRODUTO"},
                              {"Controlar Estoque Fiscal", "EXIBE_ESTOQUE_FISCAL"},
                              {"Baixar Estoque pela NFe", "BAIXAR_ESTOQUE_NFE"},
                              {"Empresa Recolhe FCP", "RECOLHE_FCP"},
                              {"Informar Responsável Técnico XML NFe/NFCe", "RESPONSAVEL_TECNICO"},
                              {"Perguntar - Cadastrar Whatsapp", "RESPONSAVEL_TECNICO"}});
    grupo("Ajustes Gerais", {{"Transmitir Cartão Auto", "TRANSMITIR_CARTAO_AUTO"},
                             {"Usar PDV no Kolvemarte", "USA_PDV"},
                             {"Informar GTIN", "INFORMAR_GTIN"},
                             {"Ocultar Saldo Anterior no Livro Caixa", "OCULTAR_SALDO_ANTERIOR"},
                             {"Usar Transportadora", "TRANSPORTADORA"},
                             {"Bloquear Estoque Negativo", "BLOQUEAR_ESTOQUE_NEGATIVO"},
                             {"Usar Servidor SMTP próprio", "SERVIDOR_SMTP_PROPRIO"},
                             {"Ratear Preço de Custo (Compra XML)", "RATEAR_FRETE"},
                             {"Bloquear Cadastro de CPF repetido", "BLOQUEAR_CPF"},
                             {"Cadastrar Produtos Auto", "AUTO_CADASTRO_PRODUTO"},
                             {"Dar Desconto Prod. Promoção", "DESCONTO_PROD_PROMO"},
                             {"Lançar Cartão no Caixa", "LANCAR_CARTAO_CR"},
                             {"Mostra Rateio por pessoa no PDV", "MOSTRA_RATEIO"},
                             {"Usa Preço de Custo", "USA_PR_CUSTO"}});
    pcPermissoes->addTab(perm, QStringLiteral("Permissões"));

    auto* impostos = new QWidget;
    montaImpostos(impostos);
    pcPermissoes->addTab(impostos, QStringLiteral("Imposto Padrão - Consulte seu contador"));

    auto* difal = new QWidget;
    auto* ld = new QHBoxLayout(difal);
    ld->addWidget(rotulado(QStringLiteral("UF Origem"), edit(QStringLiteral("DIFAL_ORIGEM"))));
    ld->addWidget(rotulado(QStringLiteral("UF Destino"), edit(QStringLiteral("DIFAL_DESTINO"))));
    ld->addStretch();
    pcPermissoes->addTab(difal, QStringLiteral("DIFAL"));

    // Tab 1 is the tax page because it is the second one added, so a tab put before it would call
    // for another number here. AbrePaginaImpostos() runs each time the user turns to that page,
    // not while the form is being built.
    connect(pcPermissoes, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) AbrePaginaImpostos();
    });
}

// Lays out two tabs over different data. "Normal" edits columns of the company row itself, while
// the second edits rows of qryProdImpPadrao, with a grid to pick the row and fields beside it for
// the values.
void TfrmEmpresa::montaImpostos(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    pcImpostos = new QTabWidget;
    l->addWidget(pcImpostos);

    auto* normal = new QWidget;
    auto* ln = new QHBoxLayout(normal);
    // Unlike the group titles, the field captions here are read as Latin-1, so they must stay
    // plain ASCII. An accented one would have to go through fromUtf8() to show correctly.
    auto grupo = [&](const char* titulo, std::initializer_list<std::pair<const char*, const char*>> campos) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo));
        auto* lg = new QVBoxLayout(g);
        for (const auto& [coluna, legenda] : campos)
            lg->addWidget(rotulado(QString::fromLatin1(legenda), edit(QString::fromLatin1(coluna))));
        lg->addStretch();
        ln->addWidget(g);
    };
    grupo("ICMS Interno",
          {{"CFOP", "CFOP"}, {"CST_ICMS", "CST"}, {"CSOSN", "CSOSN"}, {"ALIQ_ICMS", "Aliq. ICMS"}});
    grupo("ICMS Externo", {{"CFOP_EXTERNO", "CFOP"},
                           {"CST_EXTERNO", "CST"},
                           {"CSOSN_EXTERNO", "CSOSN"},
                           {"ALIQ_ICMS_EXTERNO", "Aliq. ICMS"}});
    grupo("PIS/COFINS", {{"CST_ENTRADA", "CST Entrada"},
                         {"CST_SAIDA", "CST Saida"},
                         {"ALIQ_PIS", "Aliq. PIS"},
                         {"ALIQ_COF", "Aliq. COFINS"}});
    grupo("IPI", {{"CST_IPI", "CST"}, {"ALIQ_IPI", "Aliq. IPI"}});
    grupo("Simples Nacional", {{"ALIQUOTA_SIMPLES", "Aliquota"}, {"ALIQ_CREDITO_SN", "Aliq. Credito ICMS"}});
    pcImpostos->addTab(normal, QStringLiteral("Normal"));

    auto* tipo = new QWidget;
    auto* lt = new QHBoxLayout(tipo);
    gridImpostos = new QTableView;
    gridImpostos->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridImpostos->setSelectionMode(QAbstractItemView::SingleSelection);
    gridImpostos->verticalHeader()->hide();
    gridImpostos->horizontalHeader()->setStretchLastSection(true);
    // setModel() does not take ownership of a model, so the form keeps it in modelImpostos_. It
    // has to exist before the selection signals are connected below, because setModel() is what
    // gives the grid the selection model for it.
    modelImpostos_ = std::make_unique<data::TDataSetModel>(qryProdImpPadrao);
    gridImpostos->setModel(modelImpostos_.get());
    lt->addWidget(gridImpostos, 1);
    // Leaves DESCRICAO as the one visible column, under an accented heading. It is run from the
    // Opened signal, so it is applied again at each opening of the dataset, whose columns it goes
    // through one by one.
    auto ocultaColunas = [this] {
        if (data::TField* d = qryProdImpPadrao.FindField(QStringLiteral("DESCRICAO")))
            d->DisplayLabel = QStringLiteral("Descrição");
        for (int c = 0; c < modelImpostos_->columnCount(); ++c)
            gridImpostos->setColumnHidden(c, modelImpostos_->FieldOfColumn(c).FieldName() !=
                                                 QLatin1String("DESCRICAO"));
    };
    connect(&qryProdImpPadrao, &data::TDataSet::Opened, this, ocultaColunas);
    connect(gridImpostos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Moves the dataset to the row picked in the grid, so the fields at the side show
                // that record. Grid rows count from 0 and RecNo() from 1: row 0 is record 1. The
                // comparison skips the move when the dataset is already there.
                if (atual.isValid() && qryProdImpPadrao.Active() &&
                    qryProdImpPadrao.RecNo() != atual.row() + 1)
                    qryProdImpPadrao.SetRecNo(atual.row() + 1);
            });

    auto* lado = new QWidget;
    auto* ll = new QVBoxLayout(lado);
    // Passing the dataset makes edit() bind the field to the tax row and list it in EditsImpostos.
    // It also leaves AutoEdit as the control sets it by default, whereas edits of the company row
    // have it turned off.
    TZormDBEdit* sigla = edit(QStringLiteral("SIGLA"), &qryProdImpPadrao);
    sigla->setMaxLength(1);
    ll->addWidget(rotulado(QStringLiteral("Sigla"), sigla));
    // Makes the four fields for one destination, building the column names from the suffix:
    // "DENTRO" gives CFOP_DENTRO, CST_DENTRO, CSOSN_DENTRO and ALIQ_ICMS_P_DENTRO. The rate is
    // left out of the digits-only validator, as it may need decimals.
    auto bloco = [&](const char* titulo, const QString& sufixo) {
        auto* g = new QGroupBox(QString::fromLatin1(titulo));
        auto* lg = new QHBoxLayout(g);
        TZormDBEdit* cfop = edit("CFOP_" + sufixo, &qryProdImpPadrao);
        TZormDBEdit* cst = edit("CST_" + sufixo, &qryProdImpPadrao);
        TZormDBEdit* csosn = edit("CSOSN_" + sufixo, &qryProdImpPadrao);
        TZormDBEdit* aliq = edit("ALIQ_ICMS_P_" + sufixo, &qryProdImpPadrao);
        cfop->setMaxLength(4);
        for (TZormDBEdit* e : {cst, csosn})
            e->setMaxLength(3);
        for (TZormDBEdit* e : {cfop, cst, csosn})
            e->setValidator(soDigitos(e));
        // Runs when the user leaves the field, with the list of codes to test against and the text
        // that introduces it. The pointer is captured by value because the local variable is gone
        // long before this is called.
        cst->OnExit = [this, cst] {
            testaCodigo(cst, 3, QStringLiteral("CST Inválido.\r\nSegue a lista de CSTs válidos\r\n"),
                        ListaCST());
        };
        csosn->OnExit = [this, csosn] {
            testaCodigo(csosn, 3, QStringLiteral("CSOSN Inválido.\r\nSegue a lista de CSOSNs válidos\r\n"),
                        ListaCSOSN());
        };
        lg->addWidget(rotulado(QStringLiteral("CFOP"), cfop));
        lg->addWidget(rotulado(QStringLiteral("CST"), cst));
        lg->addWidget(rotulado(QStringLiteral("CSOSN"), csosn));
        lg->addWidget(rotulado(QStringLiteral("Aliq. ICMS"), aliq));
        ll->addWidget(g);
    };
    bloco("Dentro", QStringLiteral("DENTRO"));
    bloco("Fora", QStringLiteral("FORA"));
    TZormDBEdit* ipi = edit(QStringLiteral("CSTIPI"), &qryProdImpPadrao);
    ipi->setMaxLength(5);
    ipi->setValidator(soDigitos(ipi));
    ipi->OnExit = [this, ipi] {
        testaCodigo(ipi, 2, QStringLiteral("IPI Inválido.\r\nSegue a lista de IPIs válidos\r\n"), ListaIPI());
    };
    ll->addWidget(rotulado(QStringLiteral("IPI CST"), ipi));
    ll->addStretch();
    lt->addWidget(lado);
    pcImpostos->addTab(tipo, QStringLiteral("Por Tipo de Tributação"));
    // Same arrangement as the outer tabs: index 1 is the page by kind of taxation, and
    // AbrePorTipoTributacao() is called when the user turns to it.
    connect(pcImpostos, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) AbrePorTipoTributacao();
    });
}

// The choice in rgApiPix decides which page of pcPix is shown, with the option number used
// directly as the page index. Options and pages must therefore keep the same order and the same
// count, seven of each.
void TfrmEmpresa::montaPix(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    auto* topo = new QWidget;
    // radios() adds its box to the layout of the parent it is given, so this one has to be set
    // before the three calls below.
    topo->setLayout(new QHBoxLayout);
    l->addWidget(topo);
    rgApiPix = radios(topo, QStringLiteral("Selecione a API para Usar"), QStringLiteral("API_PIX_BANCO"),
                      {QStringLiteral("Pix Estático"), QStringLiteral("Gerencia Net"),
                       QStringLiteral("Santander"), QStringLiteral("Sicoob"), QStringLiteral("Bradesco"),
                       QStringLiteral("Outros"), QStringLiteral("Mercado Pago")});
    rgAmbientePix = radios(topo, QStringLiteral("Ambiente"), QStringLiteral("API_PIX_AMBIENTE"),
                           {QStringLiteral("Produção"), QStringLiteral("Homologação")});
    rgTipoChavePix = radios(topo, QStringLiteral("Tipo Chave Pix"), QStringLiteral("API_PIX_TIPO_CHAVE_PIX"),
                            {QStringLiteral("CPF"), QStringLiteral("CNPJ"), QStringLiteral("Telefone"),
                             QStringLiteral("Email"), QStringLiteral("Chave Aleatória")});

    // one page per choice, without tab headers
    pcPix = new QStackedWidget;
    l->addWidget(pcPix, 1);
    auto* estatico = new QGroupBox(QStringLiteral("PIX Estático"));
    auto* le = new QVBoxLayout(estatico);
    le->addWidget(check(QStringLiteral("Ativo"), QStringLiteral("USAAPIPIX_BB")));
    // Bound to the row and registered in Edits, but not offered for editing. They take the group
    // box as parent because no layout holds them.
    for (const char* c : {"CHAVE_PIX_BB", "CLIENTID_BB", "CLIENTSECRET_BB", "APPKEY_BB", "BASICTOKEN_BB"}) {
        TZormDBEdit* e = edit(QString::fromLatin1(c));
        e->setReadOnly(true);
        e->setVisible(false);
        e->setParent(estatico);
    }
    le->addStretch();
    pcPix->addWidget(estatico);
    // Blank pages for options 1 to 5, which have no settings of their own. They keep the numbering
    // in step, so that the last option, number 6, meets the page added after them.
    for (int i = 1; i <= 5; ++i)
        pcPix->addWidget(new QWidget);
    auto* mp = new QGroupBox(QStringLiteral("Mercado Pago"));
    auto* lm = new QVBoxLayout(mp);
    lm->addWidget(check(QStringLiteral("Usar API"), QStringLiteral("USAAPIPIX_MERCADOPAGO")));
    // A plain edit that is not bound to a column: mostraToken() is called when the row is read,
    // and gravaToken() when the user finishes editing. It appears in neither Edits nor
    // EditsImpostos, so code that walks those lists does not meet it.
    edtAccessToken = new TZormEdit;
    edtAccessToken->setObjectName(QStringLiteral("edtACCESSTOKEN_MERCADOPAGO"));
    edtAccessToken->setMaxLength(250);
    edtAccessToken->setEchoMode(QLineEdit::Password); // a token is a password: never on screen
    lm->addWidget(rotulado(QStringLiteral("Access Token"), edtAccessToken));
    lm->addStretch();
    pcPix->addWidget(mp);
    // Added after the reader that radios() registered for rgApiPix, since checkedId() must already
    // reflect the new row. Run before that one, it would show the page of the previous choice.
    leitores_.push_back([this] {
        mostraToken();
        const int id = rgApiPix->checkedId();
        // checkedId() is -1 when the column is null or holds an unknown number, and page 0 is
        // shown then.
        pcPix->setCurrentIndex(id >= 0 ? id : 0);
    });
    // Outside insert or edit the page stays as it is, because the handler connected in radios()
    // has already asked for a reload, which runs the click back to the stored choice.
    connect(rgApiPix, &QButtonGroup::idClicked, this, [this](int id) {
        if (editando()) pcPix->setCurrentIndex(id);
    });
    // editingFinished comes on Enter or when the field loses focus, not at each key, so the token
    // is handled once as a whole.
    connect(edtAccessToken, &QLineEdit::editingFinished, this, [this] { gravaToken(); });
}

} // namespace qelt::core
