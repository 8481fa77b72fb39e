/*
 * Edits one person in a dialog laid over the current row of the shared dataset Dados->qryPessoas.
 * Showing the dialog loads the city list, then copies the row into the widgets with carrega; grava
 * copies the widgets back into the row without posting it. Saving goes through postaPessoa, which
 * has TServicoPessoa check the row and then store it. The CEP and CNPJ lookups write into the row
 * and reload the widgets from it, so they call grava first to keep what was typed. Writes to the
 * row depend on editando(), as the dataset may also be open for reading only.
 */
#include "registers/pessoas/screens/CadPessoa.h"

#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/brasil/UF.h"
#include "platform/os/RelogioLoja.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tela.h"
#include "registers/pessoas/CidadePessoa.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/pessoas/screens/FinanceiroPessoa.h"
#include "registers/screens/Protegido.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

// Null while no dialog is registered here; the destructor resets it if it still points to the
// dialog being destroyed.
TfrmCadPessoa* frmCadPessoa = nullptr;

namespace {

// Borrowed pointer, never deleted here. While it is null, PesquisarCNPJ skips the state
// registration lookup and only logs that it did.
IConsultaIE* consultaIEPessoa = nullptr;
const QString kSemTelaPessoa = QStringLiteral("Tela ainda não disponível nesta versão.");
const QString kFormatoDataPessoa = QStringLiteral("dd/MM/yyyy");

// A null or unreadable value gives an empty string, which leaves a masked date field blank instead
// of showing a made-up date.
QString DataPessoa(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(kFormatoDataPessoa) : QString();
}

// Gives a null QVariant for whatever is not a real day in dd/MM/yyyy, so both a blank field (whose
// masked text is just "//") and a 31st of February end up null. A caller that must tell the two
// apart has to look for digits first, as AdicionarContato does.
QVariant DataDoTexto(const QString& texto) {
    const QDate d = QDate::fromString(texto.trimmed(), kFormatoDataPessoa);
    return d.isValid() ? QVariant(d) : QVariant();
}

// Reads a number in Brazilian notation: dots only group thousands and the comma is the decimal
// mark. "1.234,56" loses its dot, becomes "1234.56" and yields 1234.56, while "12.50" reads as
// 1250. Text that is still no number raises an Exception quoting what was typed.
QVariant ValorDoTexto(const QString& texto) {
    QString t = texto.trimmed();
    // An emptied amount is stored as zero, not as null and not as an error.
    if (t.isEmpty()) return 0.0;
    t.remove('.').replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor válido").arg(texto));
    return v;
}

} // namespace

// Returns the previous lookup so that a caller can put it back afterwards. Ownership stays with
// the caller, who must keep the object alive for as long as it is set.
IConsultaIE* SetConsultaIEPessoa(IConsultaIE* consulta) {
    IConsultaIE* anterior = consultaIEPessoa;
    consultaIEPessoa = consulta;
    return anterior;
}

// Snapshot of the company settings that the checks in postaPessoa need, read again at each save.
TEmpresaPessoa EmpresaDaPessoa() {
    TEmpresaPessoa e;
    // Set before the early return, so today's date is filled in even when the company query is
    // closed or empty; the other fields then keep their defaults.
    e.Hoje = os::RelogioDoProcesso().Hoje();
    const data::TQuery& q = Dados->qryEmpresa;
    if (!q.Active() || q.IsEmpty()) return e;
    e.Codigo = q.FieldByName("CODIGO").AsInteger();
    e.UF = q.FieldByName("UF").AsString();
    e.IdCidade = q.FieldByName("ID_CIDADE").Value();
    e.Cidade = q.FieldByName("CIDADE").AsString();
    e.BloquearCpf = q.FieldByName("BLOQUEAR_CPF").AsString();
    e.PesquisaPorParte = q.FieldByName("PESQUISA_POR_PARTE").AsString() == QLatin1String("S");
    return e;
}

// Only builds and wires the widgets; the row is not read until the dialog is shown. Widgets end up
// as children of the dialog, directly or through a page, and Qt deletes them with it, so the raw
// pointers need no cleanup.
TfrmCadPessoa::TfrmCadPessoa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmCadPessoa");
    setWindowTitle(QStringLiteral("Qelt ERP - Cadastro de Pessoas"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // room for the fields without a scroll bar, inside a 1366x768 screen
    resize(980, 660);

    // A tamanho of 0 leaves Qt's default length limit in place, which suits read-only, masked and
    // numeric fields. Letters are turned to capitals while typing unless maiusculas is false.
    const auto edit = [this](const char* nome, int tamanho, bool maiusculas = true) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho) e->setMaxLength(tamanho);
        if (maiusculas)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                // Masks are set after this helper returns, so the test has to run at each edit and
                // not when connecting. Rewriting masked text here would disturb its blanks and
                // cursor.
                if (!e->inputMask().isEmpty()) return;
                // setText moves the cursor to the end, so without restoring it a letter typed
                // mid-word would throw the user to the end of the field. setText does not emit
                // textEdited, so the handler does not call itself.
                const int pos = e->cursorPosition();
                e->setText(MaiusculasAZ(t));
                e->setCursorPosition(pos);
            });
        return e;
    };
    const auto combo = [this](const char* nome, const QStringList& itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        return c;
    };
    const auto rotulo = [this](const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    // Registers the box under its column name. carrega and grava walk marcas_, so a new flag
    // created here is loaded and stored with no further code.
    const auto marca = [this](const char* nome, const QString& texto, const char* coluna) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nome));
        marcas_[QLatin1String(coluna)] = c;
        return c;
    };
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        // In a QDialog, buttons are auto-default and Enter could press one of them; here Enter is
        // used to move between fields.
        b->setAutoDefault(false);
        return b;
    };

    lblTitulo = rotulo("lblTitulo", QStringLiteral("Cadastro de Clientes"));
    lblSubtitulo = rotulo("lblSubtitulo", QStringLiteral("Alteração e cadastro de pessoas"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 4);
    lblTitulo->setFont(titulo);

    // header
    edtCodigo = edit("edtCodigo", 0);
    edtCodigo->setReadOnly(true);
    edtNome = edit("edtNome", 100);
    edtFantasia = edit("edtFantasia", 50);
    lblFantasia = rotulo("lblFantasia", QStringLiteral("Apelido:*"));
    cbPessoa = combo("cbPessoa", {kFisica, kJuridica});
    edtCNPJ = edit("edtCNPJ", 0);
    edtIE = edit("edtIE", 20);
    edtCEP = edit("edtCEP", 0);
    edtCEP->setInputMask("99999-999");
    btnPesquisarCEP = botao("btnPesquisarCEP", QStringLiteral("Pesquisar CEP"));
    edtEndereco = edit("edtEndereco", 50);
    edtNumero = edit("edtNumero", 10);
    edtComplemento = edit("edtComplemento", 50);
    edtBairro = edit("edtBairro", 35);
    cbCidade = combo("cbCidade", {});
    cbUF = combo("cbUF", br::SiglasUF());
    btnPesquisarCNPJ = botao("btnPesquisarCNPJ", QStringLiteral("Pesquisar Pessoa Jurídica"));
    // Keys are column names of qryPessoas; carrega, grava and editorDe all rely on them. This
    // assignment replaces the whole map, so the contact and parent fields have to be added after
    // it.
    textos_ = {{"RAZAO", edtNome},        {"FANTASIA", edtFantasia}, {"IE", edtIE},
               {"ENDERECO", edtEndereco}, {"NUMERO", edtNumero},     {"COMPLEMENTO", edtComplemento},
               {"BAIRRO", edtBairro}};

    auto* cabecalho = new QFormLayout;
    cabecalho->addRow(QStringLiteral("Código:"), edtCodigo);
    cabecalho->addRow(QStringLiteral("Nome:*"), edtNome);
    cabecalho->addRow(lblFantasia, edtFantasia);
    cabecalho->addRow(QStringLiteral("Pessoa:"), cbPessoa);
    auto* documento = new QHBoxLayout;
    documento->addWidget(edtCNPJ, 1);
    documento->addWidget(btnPesquisarCNPJ);
    cabecalho->addRow(QStringLiteral("CPF/CNPJ:*"), documento);
    cabecalho->addRow(QStringLiteral("RG/IE:"), edtIE);
    auto* cep = new QHBoxLayout;
    cep->addWidget(edtCEP, 1);
    cep->addWidget(btnPesquisarCEP);
    cabecalho->addRow(QStringLiteral("CEP:*"), cep);
    cabecalho->addRow(QStringLiteral("Endereço:"), edtEndereco);
    cabecalho->addRow(QStringLiteral("Número:"), edtNumero);
    cabecalho->addRow(QStringLiteral("Complemento:"), edtComplemento);
    cabecalho->addRow(QStringLiteral("Bairro:"), edtBairro);
    cabecalho->addRow(QStringLiteral("Cidade:*"), cbCidade);
    cabecalho->addRow(QStringLiteral("UF:*"), cbUF);

    // "Outras Informações"
    edtFone1 = edit("edtFone1", 14);
    edtFone2 = edit("edtFone2", 14);
    edtCelular1 = edit("edtCelular1", 14);
    edtCelular2 = edit("edtCelular2", 14);
    edtWhatsApp = edit("edtWhatsApp", 14);
    // The one contact field that keeps the case as typed.
    edtEmail = edit("edtEmail", 60, false);
    for (auto [c, e] : {std::pair{"FONE1", edtFone1},
                        {"FONE2", edtFone2},
                        {"CELULAR1", edtCelular1},
                        {"CELULAR2", edtCelular2},
                        {"WHATSAPP", edtWhatsApp},
                        {"EMAIL1", edtEmail}})
        textos_[QLatin1String(c)] = e;
    // Stored by its text, so changing an item's wording would stop existing rows from matching it
    // in carrega.
    cbRegime = combo("cbRegime", {"SIMPLES", "NORMAL"});
    // Stored by position, not by text: ISENTO holds "0", "1" or "2" for these three items.
    // Reordering them would change the meaning of stored rows, and tipoChange and ieExit also
    // select by these indexes.
    cbContribuinte = combo("cbContribuinte", {"CONTRIBUINTE", "ISENTO ", QStringLiteral("NÃO CONTRIBUINTE")});
    cbRecebimento = combo("cbRecebimento", {"MENSALIDADE", "ANUIDADE"});
    edtLimite = edit("edtLimite", 0);
    auto* pgOutras = new QWidget(this);
    pgOutras->setObjectName("pgOutras");
    auto* contatos = new QGroupBox(QStringLiteral("Contatos"), pgOutras);
    auto* fContatos = new QFormLayout(contatos);
    fContatos->addRow(QStringLiteral("Fone 1:"), edtFone1);
    fContatos->addRow(QStringLiteral("Fone 2:"), edtFone2);
    fContatos->addRow(QStringLiteral("Celular 1:"), edtCelular1);
    fContatos->addRow(QStringLiteral("Celular 2:"), edtCelular2);
    fContatos->addRow(QStringLiteral("WhatsApp:"), edtWhatsApp);
    fContatos->addRow(QStringLiteral("Email:"), edtEmail);
    auto* contribuinte = new QGroupBox(QStringLiteral("Contribuinte"), pgOutras);
    auto* fContribuinte = new QFormLayout(contribuinte);
    fContribuinte->addRow(QStringLiteral("Regime Trib.:"), cbRegime);
    fContribuinte->addRow(QStringLiteral("Tipo de Cont.:"), cbContribuinte);
    auto* financeiro = new QGroupBox(QStringLiteral("Financeiro"), pgOutras);
    auto* fFinanceiro = new QFormLayout(financeiro);
    fFinanceiro->addRow(QStringLiteral("Tipo de Recebimento:"), cbRecebimento);
    fFinanceiro->addRow(QStringLiteral("Limite de Crédito:"), edtLimite);
    auto* lOutras = new QVBoxLayout(pgOutras);
    lOutras->addWidget(contatos);
    lOutras->addWidget(contribuinte);
    lOutras->addWidget(financeiro);

    // "Adicionais"
    edtPai = edit("edtPai", 50);
    edtMae = edit("edtMae", 50);
    textos_[QStringLiteral("PAI")] = edtPai;
    textos_[QStringLiteral("MAE")] = edtMae;
    edtNascimento = edit("edtNascimento", 0);
    edtNascimento->setInputMask("99/99/9999");
    memoObs = new QPlainTextEdit(this);
    memoObs->setObjectName("memoObs");
    // The blank first item stands for "not informed"; carrega falls back to it when the stored
    // text matches no item.
    cbSexo = combo("cbSexo", {QString(), "MASCULINO", "FEMININO"});
    cbECivil = combo("cbECivil", {QString(), "CASADO", "SOLTEIRO", "DIVORCIADO", QStringLiteral("VIÚVO")});
    lblPai = rotulo("lblPai", QStringLiteral("Nome do Pai"));
    lblMae = rotulo("lblMae", QStringLiteral("Nome da Mãe"));
    lblNascimento = rotulo("lblNascimento", QStringLiteral("DT.Nascimento"));
    lblSexo = rotulo("lblSexo", QStringLiteral("Sexo"));
    lblECivil = rotulo("lblECivil", QStringLiteral("Estado Civil"));
    auto* pgAdicionais = new QWidget(this);
    pgAdicionais->setObjectName("pgAdicionais");
    auto* fAdicionais = new QFormLayout(pgAdicionais);
    fAdicionais->addRow(lblPai, edtPai);
    fAdicionais->addRow(lblMae, edtMae);
    fAdicionais->addRow(lblNascimento, edtNascimento);
    fAdicionais->addRow(QStringLiteral("Observações"), memoObs);
    fAdicionais->addRow(lblSexo, cbSexo);
    fAdicionais->addRow(lblECivil, cbECivil);

    // "Parâmetros"
    auto* pgParametros = new QWidget(this);
    pgParametros->setObjectName("pgParametros");
    auto* lParametros = new QVBoxLayout(pgParametros);
    chkCliente = marca("chkCliente", QStringLiteral("Clientes"), "CLI");
    chkFuncionario = marca("chkFuncionario", QStringLiteral("Funcionários"), "FUN");
    chkFornecedor = marca("chkFornecedor", QStringLiteral("Fornecedores"), "FORN");
    chkAtivo = marca("chkAtivo", QStringLiteral("Ativo"), "ATIVO");
    chkCCF = marca("chkCCF", QStringLiteral("CCF/SPC"), "CCF");
    chkAdm = marca("chkAdm", QStringLiteral("Administradoras"), "ADM");
    chkParceiro = marca("chkParceiro", QStringLiteral("Parceiros"), "PARC");
    chkAtendente = marca("chkAtendente", QStringLiteral("Atendente"), "ATENDENTE");
    chkTecnico = marca("chkTecnico", QStringLiteral("Técnico"), "TECNICO");
    for (QCheckBox* c : {chkCliente, chkFuncionario, chkFornecedor, chkAtivo, chkCCF, chkAdm, chkParceiro,
                         chkAtendente, chkTecnico})
        lParametros->addWidget(c);

    // "Trabalhista"
    edtSalario = edit("edtSalario", 0);
    edtAdmissao = edit("edtAdmissao", 0);
    edtAdmissao->setInputMask("99/99/9999");
    edtDemissao = edit("edtDemissao", 0);
    edtDemissao->setInputMask("99/99/9999");
    lblSalario = rotulo("lblSalario", QStringLiteral("Salário"));
    lblAdmissao = rotulo("lblAdmissao", QStringLiteral("Dt. Admissão"));
    lblDemissao = rotulo("lblDemissao", QStringLiteral("Dt.Demissão"));
    auto* pgTrabalhista = new QWidget(this);
    pgTrabalhista->setObjectName("pgTrabalhista");
    auto* fTrabalhista = new QFormLayout(pgTrabalhista);
    fTrabalhista->addRow(lblSalario, edtSalario);
    fTrabalhista->addRow(lblAdmissao, edtAdmissao);
    fTrabalhista->addRow(lblDemissao, edtDemissao);

    // "Foto"
    auto* pgFoto = new QWidget(this);
    pgFoto->setObjectName("pgFoto");
    imgFoto = rotulo("imgFoto", QString());
    imgFoto->setMinimumSize(160, 160);
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setAlignment(Qt::AlignCenter);
    // A QLabel has no clicked signal, so eventFilter catches the mouse release that opens the file
    // dialog.
    imgFoto->installEventFilter(this);
    btnLimparImagem = botao("btnLimparImagem", QStringLiteral("Limpar Imagem"));
    auto* lFoto = new QVBoxLayout(pgFoto);
    lFoto->addWidget(imgFoto, 1);
    lFoto->addWidget(new QLabel(QStringLiteral("*Somente imagens no formato .jpg ou .jpeg"), pgFoto));
    lFoto->addWidget(btnLimparImagem);

    // "Contatos"
    auto* pgContatos = new QWidget(this);
    pgContatos->setObjectName("pgContatos");
    grdContatos = new QTableWidget(0, 4, pgContatos);
    grdContatos->setObjectName("grdContatos");
    grdContatos->setHorizontalHeaderLabels({QStringLiteral("Data/Hora"), QStringLiteral("Retorno"),
                                            QStringLiteral("Título"), QStringLiteral("Motivo")});
    grdContatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContatos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContatos->horizontalHeader()->setStretchLastSection(true);
    edtContatoTitulo = edit("edtContatoTitulo", 200, false);
    edtContatoRetorno = edit("edtContatoRetorno", 0);
    edtContatoRetorno->setInputMask("99/99/9999");
    memoContatoMotivo = new QPlainTextEdit(pgContatos);
    memoContatoMotivo->setObjectName("memoContatoMotivo");
    memoContatoMotivo->setMaximumHeight(80);
    btnAdicionarContato = botao("btnAdicionarContato", QStringLiteral("Adicionar Contato"));
    auto* fContato = new QFormLayout;
    fContato->addRow(QStringLiteral("Título:"), edtContatoTitulo);
    fContato->addRow(QStringLiteral("Retorno:"), edtContatoRetorno);
    fContato->addRow(QStringLiteral("Motivo:"), memoContatoMotivo);
    auto* lContatos = new QVBoxLayout(pgContatos);
    lContatos->addWidget(grdContatos, 1);
    lContatos->addLayout(fContato);
    lContatos->addWidget(btnAdicionarContato);

    pgPaginas = new QStackedWidget(this);
    pgPaginas->setObjectName("pgPaginas");
    auto* lateral = new QVBoxLayout;
    int pagina = 0;
    // The order of this list decides the page index. The nomes and textos arrays below are read
    // with the same counter, so all three must be changed together. Index 0 is the page that
    // FormShow and postaPessoa return to.
    for (auto [b, p] : {std::pair{&btnOutras, pgOutras},
                        {&btnAdicionais, pgAdicionais},
                        {&btnParametros, pgParametros},
                        {&btnTrabalhista, pgTrabalhista},
                        {&btnFoto, pgFoto},
                        {&btnContatos, pgContatos}}) {
        pgPaginas->addWidget(p);
        static const char* const nomes[] = {"btnOutras",      "btnAdicionais", "btnParametros",
                                            "btnTrabalhista", "btnFoto",       "btnContatos"};
        static const char* const textos[] = {"Outras Informações", "Adicionais", "Parâmetros",
                                             "Trabalhista",        "Foto",       "Contatos"};
        *b = botao(nomes[pagina], QString::fromUtf8(textos[pagina]));
        // pagina is captured by value, so each button keeps its own index although the counter
        // goes on increasing.
        connect(*b, &QPushButton::clicked, this, [this, pagina] { pgPaginas->setCurrentIndex(pagina); });
        lateral->addWidget(*b);
        ++pagina;
    }
    lateral->addStretch();

    btnSalvar = botao("btnSalvar", QStringLiteral("Salvar"));
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancelar"));
    btnFinanceiro = botao("btnFinanceiro", QStringLiteral("Financeiro"));
    // Checked once, when the dialog is built; abreFinanceiro looks at the button's state again
    // because F9 reaches it without a click.
    btnFinanceiro->setEnabled(FinanceiroPessoaDisponivel());
    if (!btnFinanceiro->isEnabled()) btnFinanceiro->setToolTip(kSemTelaPessoa);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnFinanceiro);
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(lateral);
    corpo->addWidget(pgPaginas, 1);
    // the register scrolls on a small display; its buttons stay in sight below it
    auto* conteudo = new QWidget(this);
    conteudo->setObjectName("pnlConteudo");
    auto* dentro = new QVBoxLayout(conteudo);
    dentro->setContentsMargins(0, 0, 0, 0);
    dentro->addLayout(cabecalho);
    dentro->addLayout(corpo, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblTitulo);
    lay->addWidget(lblSubtitulo);
    lay->addWidget(ui::Rolavel(conteudo, this), 1);
    lay->addLayout(botoes);

    // The button actions can throw, and Qt does not support exceptions passing through its event
    // loop, so they run inside Protegido and not directly in the slot.
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Protegido([this] { Salvar(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Protegido([this] { Cancelar(); }); });
    connect(btnFinanceiro, &QPushButton::clicked, this, [this] { Protegido([this] { abreFinanceiro(); }); });
    connect(btnPesquisarCEP, &QPushButton::clicked, this, [this] { Protegido([this] { PesquisarCEP(); }); });
    connect(btnPesquisarCNPJ, &QPushButton::clicked, this,
            [this] { Protegido([this] { PesquisarCNPJ(); }); });
    connect(btnLimparImagem, &QPushButton::clicked, this, [this] { Protegido([this] { LimparImagem(); }); });
    connect(btnAdicionarContato, &QPushButton::clicked, this,
            [this] { Protegido([this] { AdicionarContato(); }); });
    // Connected after the combo was filled, so adding its items does not trigger it. The mask has
    // to follow the type in any case, but tipoChange sets default tax choices and must run only
    // when the user changes the type, not while carrega is loading a row.
    connect(cbPessoa, &QComboBox::currentIndexChanged, this, [this] {
        mascaraDocumento();
        if (!carregando_) tipoChange();
    });
    connect(edtFantasia, &QLineEdit::editingFinished, this, [this] { fantasiaExit(); });
    // activated fires only on a choice by the user, so selecting the stored city in carrega does
    // not write MUNICIPIO.
    connect(cbCidade, &QComboBox::activated, this, [this] { cidadeExit(); });
    connect(edtIE, &QLineEdit::editingFinished, this, [this] { ieExit(); });
}

// Compares first, so that destroying one dialog does not clear the pointer to another.
TfrmCadPessoa::~TfrmCadPessoa() {
    if (frmCadPessoa == this) frmCadPessoa = nullptr;
}

// Prefers the application's shared module. If there is none, it creates a private one at first use
// and keeps it for the life of the dialog, so repeated calls return the same object and results
// left in its Pessoa can still be read after the lookup.
core::TDMRotinas& TfrmCadPessoa::rotinas() {
    if (core::DMRotinas) return *core::DMRotinas;
    if (!rotinasProprias_) rotinasProprias_ = std::make_unique<core::TDMRotinas>(contexto_.Instalacao());
    return *rotinasProprias_;
}

// True only while the dataset has an open insert or edit. Outside these states grava does nothing
// and Salvar merely closes the dialog.
bool TfrmCadPessoa::editando() const {
    const data::TDataSetState s = Dados->qryPessoas.State();
    return s == data::TDataSetState::dsInsert || s == data::TDataSetState::dsEdit;
}

void TfrmCadPessoa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Reloading then would overwrite what the user has typed with the row's older
    // values.
    if (e->spontaneous()) return;
    // The shortcuts in eventFilter must work whichever field has focus, so every descendant gets
    // the filter. Installing it again at a later show does not stack it: Qt keeps one entry per
    // filter object.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Protegido([this] { FormShow(); });
}

// Cities come first because carrega selects the person's city by looking up CODMUN among the item
// data; with an empty combo nothing would be selected.
void TfrmCadPessoa::FormShow() {
    data::TQuery& cidades = Dados->qryCidade;
    cidades.Close();
    cidades.Open();
    cbCidade->clear();
    // The text is built as "name - UF", which cidadeExit takes apart again, so both must keep the
    // same separator. The city code travels as item data and is what grava stores in CODMUN.
    for (cidades.First(); !cidades.Eof(); cidades.Next())
        cbCidade->addItem(cidades.FieldByName("DESCRICAO").AsString() + " - " +
                              cidades.FieldByName("UF").AsString(),
                          cidades.FieldByName("CODIGO").AsInteger());
    pgPaginas->setCurrentIndex(0);
    carrega();
    listaContatos();
    // carrega holds back tipoChange, so the search button and the label that depend on the person
    // type are set here.
    const bool juridica = cbPessoa->currentText() == kJuridica;
    btnPesquisarCNPJ->setVisible(juridica);
    if (juridica) lblFantasia->setText(QStringLiteral("Fantasia:*"));
    edtNome->setFocus();
}

// Copies the row into the widgets and replaces whatever they show. Callers that want to keep typed
// text must run grava before it.
void TfrmCadPessoa::carrega() {
    // Tells the cbPessoa handler that the change comes from the row, so it does not apply the
    // defaults of tipoChange.
    carregando_ = true;
    const data::TQuery& p = Dados->qryPessoas;
    const auto texto = [&p](const QString& c) { return p.FieldByName(c).AsString(); };
    edtCodigo->setText(texto("CODIGO"));
    cbPessoa->setCurrentIndex(cbPessoa->findText(texto("TIPO")));
    // Called explicitly because cbPessoa emits nothing when the index stays the same. The right
    // mask must be in place before the digits go in, since it adds the punctuation and limits the
    // length.
    mascaraDocumento();
    edtCNPJ->setText(br::SomenteDigitos(texto("CNPJ")));
    if (br::SomenteDigitos(texto("CNPJ")).isEmpty()) edtCNPJ->setCursorPosition(0);
    for (auto it = textos_.cbegin(); it != textos_.cend(); ++it)
        it.value()->setText(texto(it.key()));
    edtCEP->setText(texto("CEP"));
    if (texto("CEP").isEmpty()) edtCEP->setCursorPosition(0);
    cbCidade->setCurrentIndex(cbCidade->findData(p.FieldByName("CODMUN").AsInteger()));
    cbUF->setCurrentIndex(cbUF->findText(texto("UF")));
    cbRegime->setCurrentIndex(cbRegime->findText(texto("REGIME_TRIBUTARIO")));
    const QString isento = texto("ISENTO");
    // An empty column selects nothing; otherwise the stored digit is the item index, so "2"
    // selects NÃO CONTRIBUINTE.
    cbContribuinte->setCurrentIndex(isento.isEmpty() ? -1 : isento.toInt());
    cbRecebimento->setCurrentIndex(cbRecebimento->findText(texto("TIPO_RECEBIMENTO")));
    edtLimite->setText(br::FormataReais(p.FieldByName("LIMITE").AsFloat()));
    edtSalario->setText(br::FormataReais(p.FieldByName("SALARIO").AsFloat()));
    edtNascimento->setText(DataPessoa(p.FieldByName("DT_NASC").Value()));
    edtAdmissao->setText(DataPessoa(p.FieldByName("DT_ADMISSAO").Value()));
    edtDemissao->setText(DataPessoa(p.FieldByName("DT_DEMISSAO").Value()));
    memoObs->setPlainText(texto("OBS"));
    // findText gives -1 for a null or unknown value; max turns that into 0, the blank item.
    cbSexo->setCurrentIndex(std::max(0, cbSexo->findText(texto("SEXO"))));
    cbECivil->setCurrentIndex(std::max(0, cbECivil->findText(texto("ECIVIL"))));
    // Only "S" ticks a box; "N", null and other values leave it clear.
    for (auto it = marcas_.cbegin(); it != marcas_.cend(); ++it)
        it.value()->setChecked(texto(it.key()) == QLatin1String("S"));
    // Empty or undecodable bytes leave the pixmap null, so a person without a photo also clears
    // the picture of the one shown before.
    QPixmap foto;
    foto.loadFromData(p.FieldByName("FOTO").AsBytes());
    imgFoto->setPixmap(foto);
    exibeLinha();
    // the title names what is registered: a supplier that is not a customer is a supplier
    lblTitulo->setText(texto("FORN") == QLatin1String("S") && texto("CLI") != QLatin1String("S")
                           ? QStringLiteral("Cadastro de Fornecedores")
                           : QStringLiteral("Cadastro de Clientes"));
    carregando_ = false;
}

// Moves the widgets into the row's edit buffer; nothing is posted until TServicoPessoa::Gravar.
// ValorDoTexto may throw on a bad amount, in which case the columns set before it keep their new
// values and the dataset stays in edit.
void TfrmCadPessoa::grava() {
    if (!editando()) return;
    data::TQuery& p = Dados->qryPessoas;
    const auto poe = [&p](const char* c, const QVariant& v) { p.FieldByName(QLatin1String(c)).SetValue(v); };
    if (cbPessoa->currentIndex() >= 0)
        poe("TIPO", cbPessoa->currentText());
    else
        p.FieldByName("TIPO").Clear();
    // a document with no digit typed is no document
    poe("CNPJ", br::SomenteDigitos(edtCNPJ->text()).isEmpty() ? QString() : edtCNPJ->text());
    for (auto it = textos_.cbegin(); it != textos_.cend(); ++it)
        p.FieldByName(it.key()).SetAsString(it.value()->text());
    // Unlike the CPF/CNPJ, the CEP is stored without punctuation: "12345-678" becomes "12345678".
    poe("CEP", br::SomenteDigitos(edtCEP->text()));
    if (cbCidade->currentIndex() >= 0)
        poe("CODMUN", cbCidade->currentData());
    else
        p.FieldByName("CODMUN").Clear();
    // With no state selected this writes an empty string, whereas the combos below write null.
    poe("UF", cbUF->currentText());
    poe("REGIME_TRIBUTARIO", cbRegime->currentIndex() >= 0 ? QVariant(cbRegime->currentText()) : QVariant());
    // The index is the stored value, the reverse of what carrega does with ISENTO.
    poe("ISENTO", cbContribuinte->currentIndex() >= 0
                      ? QVariant(QString::number(cbContribuinte->currentIndex()))
                      : QVariant());
    poe("TIPO_RECEBIMENTO",
        cbRecebimento->currentIndex() >= 0 ? QVariant(cbRecebimento->currentText()) : QVariant());
    poe("LIMITE", ValorDoTexto(edtLimite->text()));
    poe("SALARIO", ValorDoTexto(edtSalario->text()));
    poe("DT_NASC", DataDoTexto(edtNascimento->text()));
    poe("DT_ADMISSAO", DataDoTexto(edtAdmissao->text()));
    poe("DT_DEMISSAO", DataDoTexto(edtDemissao->text()));
    poe("OBS", memoObs->toPlainText());
    poe("SEXO", cbSexo->currentText());
    poe("ECIVIL", cbECivil->currentText());
    // Each flag is written as "S" or "N", so saving also replaces nulls that came with the row.
    for (auto it = marcas_.cbegin(); it != marcas_.cend(); ++it)
        p.FieldByName(it.key()).SetAsString(it.value()->isChecked() ? QStringLiteral("S")
                                                                    : QStringLiteral("N"));
}

// Switches between the CPF and CNPJ masks while keeping the digits. They are read before the mask
// changes, because the new mask would reinterpret the old text. Going from company to person keeps
// only the first 11 digits: 12345678000199 becomes 123.456.780-00. With no type selected the CPF
// mask applies.
void TfrmCadPessoa::mascaraDocumento() {
    const QString digitos = br::SomenteDigitos(edtCNPJ->text());
    // the mask's literals are stored with the value
    edtCNPJ->setInputMask(cbPessoa->currentText() == kJuridica ? "99.999.999/9999-99;_" : "999.999.999-99;_");
    edtCNPJ->setText(digitos);
    // setText leaves the cursor at the end of the mask, where there is no room to type; a blank
    // field should start at its first position.
    if (digitos.isEmpty()) edtCNPJ->setCursorPosition(0);
}

// Runs only when the user changes the type. It overwrites the tax regime and contributor type,
// even if they were chosen by hand before.
void TfrmCadPessoa::tipoChange() {
    const bool juridica = cbPessoa->currentText() == kJuridica;
    btnPesquisarCNPJ->setVisible(juridica);
    lblFantasia->setText(juridica ? QStringLiteral("Fantasia:*") : QStringLiteral("Apelido:*"));
    cbRegime->setCurrentText(QStringLiteral("SIMPLES"));
    // Companies start as NÃO CONTRIBUINTE (2) and natural persons as ISENTO (1). Typing a
    // registration number later moves the choice to CONTRIBUINTE through ieExit.
    cbContribuinte->setCurrentIndex(juridica ? 2 : 1);
    exibeLinha();
}

// Resets all these widgets before applying the exception for companies. Without the reset,
// chkFuncionario would stay disabled after switching from company back to person.
void TfrmCadPessoa::exibeLinha() {
    for (QWidget* w : std::initializer_list<QWidget*>{edtSalario, edtAdmissao, edtDemissao, lblSalario,
                                                      lblAdmissao, lblDemissao, lblSexo, lblECivil, edtPai,
                                                      edtMae, lblPai, lblMae, chkFuncionario}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    const bool juridica = cbPessoa->currentText() == kJuridica;
    lblNascimento->setText(juridica ? QStringLiteral("DT.Abertura") : QStringLiteral("DT.Nascimento"));
    if (juridica) chkFuncionario->setEnabled(false);
}

// A blank trade name or nickname takes the person's name. setText respects the field's limit, so a
// name longer than 50 characters is cut to its first 50.
void TfrmCadPessoa::fantasiaExit() {
    if (editando() && edtFantasia->text().trimmed().isEmpty()) edtFantasia->setText(edtNome->text());
}

// Derives the city name and state from the chosen item. MUNICIPIO is written to the row here
// because grava copies only CODMUN and UF; the state goes through cbUF, so this must run before
// grava.
void TfrmCadPessoa::cidadeExit() {
    if (!editando() || cbCidade->currentIndex() < 0) return;
    const QString nome = cbCidade->currentText();
    // Searching from the right keeps a city name that itself contains " - " whole. For "RIO DE
    // JANEIRO - RJ" the separator is at 14, so left(14) is the name and mid(17) is "RJ". Without a
    // separator traco is -1 and left returns the full text.
    const int traco = nome.lastIndexOf(" - ");
    Dados->qryPessoas.FieldByName("MUNICIPIO").SetAsString(nome.left(traco));
    // the state is the city's: a customer of RIO DE JANEIRO - RJ is an RJ one in every note
    if (traco >= 0) {
        const int uf = cbUF->findText(nome.mid(traco + 3).trimmed());
        // A state missing from the list leaves the current selection as it was.
        if (uf >= 0) cbUF->setCurrentIndex(uf);
    }
}

// Keeps the contributor type in step with the registration field. Blank text, or text with no
// digits other than ISENTO, leaves the current choice alone.
void TfrmCadPessoa::ieExit() {
    if (!editando()) return;
    const QString ie = edtIE->text().trimmed();
    // a typed registration makes a contributor; "ISENTO" an exempt one
    if (ie.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0)
        cbContribuinte->setCurrentIndex(1);
    else if (!br::SomenteDigitos(ie).isEmpty())
        cbContribuinte->setCurrentIndex(0);
}

// Translates the column named by a failed check into the widget to focus. A column with no entry
// here or in textos_ gives null, and postaPessoa then leaves the focus where it is.
QWidget* TfrmCadPessoa::editorDe(const QString& coluna) const {
    if (coluna == QLatin1String("TIPO")) return cbPessoa;
    if (coluna == QLatin1String("REGIME_TRIBUTARIO")) return cbRegime;
    if (coluna == QLatin1String("CODMUN")) return cbCidade;
    return textos_.value(coluna);
}

// With no edit open there is nothing to store, so the dialog just closes as accepted. After a
// refused check it stays open with the row still in edit.
void TfrmCadPessoa::Salvar() {
    if (!editando()) {
        accept();
        return;
    }
    if (postaPessoa()) accept();
}

// Common save path of Salvar and AdicionarContato. Returns false if the check stops the save, and
// leaves closing the dialog to the caller.
bool TfrmCadPessoa::postaPessoa() {
    pgPaginas->setCurrentIndex(0);
    // F5 does not move the focus by itself. Taking it away from the field being typed in makes
    // that field emit editingFinished, so fantasiaExit and ieExit apply their rules before grava
    // reads the widgets.
    edtComplemento->setFocus();
    // Has to precede grava, which copies the state that this call may change in cbUF.
    cidadeExit();
    grava();
    const TServicoPessoa servico(contexto_.Sessao());
    // The callback lets the service put yes/no questions to the user without depending on the
    // dialog classes.
    const TConferenciaPessoa r =
        servico.Conferir(Dados->qryPessoas, EmpresaDaPessoa(), [](const QString& pergunta) {
            return ui::AskYesNo(pergunta, QStringLiteral("Confirmação"));
        });
    if (!r.Seguir) {
        // A refusal may come without a message; then no box appears and only the focus may move.
        if (!r.Mensagem.isEmpty()) ui::ShowMessage(r.Mensagem);
        if (QWidget* foco = editorDe(r.Coluna)) foco->setFocus();
        return false;
    }
    servico.Gravar(Dados->qryPessoas);
    return true;
}

// A contact is recorded under the person's CODIGO, so a person being edited is stored first. If
// that save is refused, the contact fields keep their text for another try.
void TfrmCadPessoa::AdicionarContato() {
    if (edtContatoTitulo->text().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe o título do contato!"));
        edtContatoTitulo->setFocus();
        return;
    }
    const QString retorno = edtContatoRetorno->text();
    // The return date is optional. DataDoTexto gives null for blank and for impossible dates
    // alike, so digits are checked first: a blank field passes, a 31st of February is refused.
    if (!br::SomenteDigitos(retorno).isEmpty() && !DataDoTexto(retorno).isValid())
        throw Exception(QStringLiteral("'%1' não é uma data válida").arg(retorno));
    data::TQuery& p = Dados->qryPessoas;
    if (editando()) {
        if (!postaPessoa()) return;
        // the screen goes on editing the person it has just stored
        p.Edit();
        // A person who was just inserted may only now have a code to show.
        edtCodigo->setText(p.FieldByName("CODIGO").AsString());
        // postaPessoa turned to the first page; this goes back to the contacts page, which is the
        // grid's parent.
        pgPaginas->setCurrentWidget(grdContatos->parentWidget());
    }
    // A blank return date arrives as an invalid QDate, which listaContatos later shows as an empty
    // cell.
    TServicoPessoa(contexto_.Sessao())
        .RegistraContato(p.FieldByName("CODIGO").AsInteger(), DataDoTexto(retorno).toDate(),
                         edtContatoTitulo->text(), memoContatoMotivo->toPlainText());
    edtContatoTitulo->clear();
    edtContatoRetorno->clear();
    memoContatoMotivo->clear();
    listaContatos();
}

// Rebuilds the grid from the stored contacts. It is emptied before the early return, so entries of
// a person shown earlier do not remain.
void TfrmCadPessoa::listaContatos() {
    grdContatos->setRowCount(0);
    const data::TQuery& p = Dados->qryPessoas;
    // a person not stored yet has no entries
    if (!p.Active() || p.State() == data::TDataSetState::dsInsert) return;
    const std::vector<TContatoPessoa> contatos =
        TServicoPessoa(contexto_.Sessao()).Contatos(p.FieldByName("CODIGO").AsInteger());
    grdContatos->setRowCount(int(contatos.size()));
    for (int i = 0; i < int(contatos.size()); ++i) {
        const TContatoPessoa& c = contatos[std::size_t(i)];
        // The cells follow the order of the column headers set in the constructor; the loop's 4 is
        // both the number of cells and of columns.
        const QString celulas[] = {c.DataHora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                   DataPessoa(c.DataRetorno), c.Titulo, c.Motivo};
        for (int j = 0; j < 4; ++j)
            grdContatos->setItem(i, j, new QTableWidgetItem(celulas[j]));
    }
}

// The dataset is shared and outlives the dialog, so an open insert or edit is cancelled before
// closing. The base class is called by name because this class's own reject() leads back here.
void TfrmCadPessoa::Cancelar() {
    if (editando()) Dados->qryPessoas.Cancel();
    QDialog::reject();
}

// QDialog also calls this when the window is closed, so that route drops the pending edit too.
void TfrmCadPessoa::reject() {
    Protegido([this] { Cancelar(); });
}

// Only the Escape route asks for confirmation; the Cancelar button closes at once.
void TfrmCadPessoa::sairComPergunta() {
    if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                     QStringLiteral("Confirmação")))
        Cancelar();
}

void TfrmCadPessoa::keyPressEvent(QKeyEvent* e) {
    // Reached when the dialog itself receives the key and not one of its filtered children.
    // QDialog's own handling would reject without asking.
    if (e->key() == Qt::Key_Escape) {
        Protegido([this] { sairComPergunta(); });
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmCadPessoa::abreFinanceiro() {
    const data::TQuery& p = Dados->qryPessoas;
    // the lookup hides the button: no receivables from there
    if (btnFinanceiro->isHidden() || !btnFinanceiro->isEnabled() || !p.Active()) return;
    AbreFinanceiroPessoa(contexto_, this, p.FieldByName("CODIGO").AsInteger());
}

// Handles the photo click and the keyboard shortcuts for all child widgets. Returning true stops
// the event from reaching the widget.
bool TfrmCadPessoa::eventFilter(QObject* o, QEvent* e) {
    if (o == imgFoto && e->type() == QEvent::MouseButtonRelease) {
        // The click is consumed in any case, but the file dialog opens only while the row can be
        // changed.
        if (editando())
            Protegido([this] {
                const QString arquivo = QFileDialog::getOpenFileName(
                    this, QString(), QString(),
                    QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
                if (!arquivo.isEmpty()) CarregaFoto(arquivo);
            });
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Starts as true and is cleared only when no shortcut matched, so a key whose action ended
    // early through an exception is not passed on as ordinary input.
    bool tratada = true;
    Protegido([&] {
        // F2 depends on the focused field, while F5, F9 and Escape work from any field. Enter
        // moves to the next field, except in memoObs, where it adds a line, and on buttons, which
        // handle it themselves.
        if (k->key() == Qt::Key_F2 && o == edtCEP)
            PesquisarCEP();
        else if (k->key() == Qt::Key_F2 && o == edtCNPJ)
            PesquisarCNPJ();
        else if (k->key() == Qt::Key_F5)
            Salvar();
        else if (k->key() == Qt::Key_F9)
            abreFinanceiro();
        else if (k->key() == Qt::Key_Escape)
            sairComPergunta();
        else if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && o != memoObs &&
                 !qobject_cast<QPushButton*>(o))
            focusNextChild();
        else
            tratada = false;
    });
    return tratada || QDialog::eventFilter(o, e);
}

// Fills in the address for the typed CEP. The row is the meeting point: grava puts the typed text
// into it, AplicaEndereco changes it, and carrega shows the result. Without the first step,
// carrega would bring back old values over unsaved typing.
void TfrmCadPessoa::PesquisarCEP() {
    grava();
    const QString cep = br::SomenteDigitos(edtCEP->text());
    edtEndereco->setFocus();
    const std::optional<core::TEnderecoCEP> e = rotinas().PrimeiroEnderecoCEP(cep, &Dados->Conexao);
    // With no address found, or no edit open, the widgets are left as typed and the row gets no
    // address.
    if (!e || !editando()) return;
    TServicoPessoa(contexto_.Sessao())
        .AplicaEndereco(Dados->qryPessoas,
                        {e->Tipo_Logradouro, e->Logradouro, e->Bairro, e->Complemento, e->Municipio, e->UF});
    carrega();
}

// Follows the same grava, apply, carrega sequence as PesquisarCEP, using the company data found
// for the CNPJ. The row already holds the typed values when a natural person is turned away below.
void TfrmCadPessoa::PesquisarCNPJ() {
    grava();
    data::TQuery& p = Dados->qryPessoas;
    const QString documento = edtCNPJ->text();
    if (cbPessoa->currentText() == kJuridica) {
        QString numero = documento;
        numero.remove('.').remove('/').remove('-');
        // A document without digits skips the validation and goes on to the lookup. ValidarDocCNPJ
        // returns the error text, empty when the number is accepted; throwing here, outside the
        // try, leaves the message unwrapped.
        if (!br::SomenteDigitos(numero).isEmpty()) {
            const QString erro = br::ValidarDocCNPJ(numero);
            if (!erro.isEmpty()) throw Exception(erro);
        }
    } else {
        ui::ShowMessage(QStringLiteral("Não é possivel buscar informações de pessoas físicas!"));
        return;
    }
    try {
        QString digitos = documento;
        for (const QChar c : {u' ', u'(', u')', u',', u'-', u'.', u'/'})
            digitos.remove(c);
        core::TDMRotinas& r = rotinas();
        // BuscaCNPJ leaves its answer in r.Pessoa, and the module is reused between searches.
        // Clearing it first keeps the previous company from passing for the new one when nothing
        // is found.
        r.Pessoa.Clear();
        r.BuscaCNPJ(digitos);
        const core::TPessoa& d = r.Pessoa;
        // nothing came back: the lookup has shown its box, and what the user typed stays
        if (d.razao.isEmpty() && d.fantasia.isEmpty() && d.logradouro.isEmpty() && d.municipio.isEmpty())
            return;
        if (!editando()) return;
        const TServicoPessoa servico(contexto_.Sessao());
        // Applied before the registration lookup, which takes the state from the row's UF column
        // and so sees the value left by this step.
        servico.AplicaCNPJ(
            p, {d.razao, d.fantasia, d.logradouro, d.numero, d.bairro, d.municipio, d.uf, d.cep, d.email});
        if (consultaIEPessoa) {
            if (const std::optional<TRespostaIE> ie =
                    consultaIEPessoa->ConsultaIE(digitos, p.FieldByName("UF").AsString()))
                TServicoPessoa::AplicaIE(p, *ie);
        } else {
            qInfo("Consulta de cadastro de contribuinte indisponível: inscrição estadual não consultada");
        }
        carrega();
    } catch (const std::exception& e) {
        // Rethrows with the original exception nested, so a handler can still reach the cause.
        std::throw_with_nested(Exception({}, {}, e));
    }
}

// Clearing the column changes only the edit buffer; it takes effect when the person is saved and
// is undone by Cancelar.
void TfrmCadPessoa::LimparImagem() {
    if (editando()) Dados->qryPessoas.FieldByName("FOTO").Clear();
    imgFoto->clear();
}

// Loads the chosen picture into the row and the preview. An unreadable file throws before either
// is touched, so the previous photo stays.
void TfrmCadPessoa::CarregaFoto(const QString& arquivo) {
    QImage imagem(arquivo, "JPEG");
    if (imagem.isNull()) throw Exception(QStringLiteral("Imagem inválida: %1").arg(arquivo));
    // stored as a bitmap
    QByteArray bytes;
    // Encodes in memory through a QBuffer that writes into bytes. carrega can read the result
    // because loadFromData recognises the format from the data.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "BMP");
    if (editando()) Dados->qryPessoas.FieldByName("FOTO").SetValue(bytes);
    // Only the preview is scaled to the label, keeping its proportions; the row receives the
    // picture at full size.
    imgFoto->setPixmap(QPixmap::fromImage(imagem).scaled(imgFoto->size(), Qt::KeepAspectRatio));
}

} // namespace qelt::registers
