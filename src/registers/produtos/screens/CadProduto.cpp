// The product register's construction: its controls, pages and bindings. The handlers
// are in CadProdutoAcoes.cpp.
#include "registers/produtos/screens/CadProduto.h"

#include "core/screens/controles/ZormDBEdit.h"
#include "core/screens/controles/ZormDBLookupComboBox.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Tela.h"
#include "registers/produtos/ConsultasProduto.h"
#include "registers/produtos/screens/CamposProduto.h"
#include "registers/produtos/screens/TabelaIcms.h"
#include "registers/screens/Protegido.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

namespace {

// A detail grid whose named columns are typed in place, each change posted at once.
class TModeloDetalheProduto : public data::TDataSetModel {
public:
    // editaveis holds dataset field names, not column positions or titles, so the columns can be
    // reordered without touching the list. A name that matches no field simply makes nothing
    // editable.
    TModeloDetalheProduto(data::TDataSet& ds, QStringList editaveis, QObject* parent = nullptr)
        : data::TDataSetModel(ds, parent), editaveis_(std::move(editaveis)) {}
    // The base flags are kept and the editable bit is added on top. Qt::NoItemFlags is zero, so
    // for a column outside the list the OR changes nothing.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        const bool editavel = editaveis_.contains(FieldOfColumn(i.column()).FieldName());
        return data::TDataSetModel::flags(i) | (editavel ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }
    // Writes one cell straight through to the dataset: move to the row, edit, assign, post. The
    // result is true only when the lambda ran to its last line, so a step that is cut short by an
    // exception cannot be reported to the view as an accepted edit.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        // Views also call setData for other roles, such as check state. Only a finished text edit
        // on a real cell may reach the dataset.
        if (role != Qt::EditRole || !i.isValid()) return false;
        bool ok = false;
        Protegido([&] {
            data::TField& f = FieldOfColumn(i.column());
            data::TDataSet& ds = f.DataSet();
            // Model rows count from 0 and records from 1, so row 0 is record 1. The move must come
            // before Edit, because the field is written on the dataset's current record and not on
            // the row the view points at.
            ds.SetRecNo(i.row() + 1);
            ds.Edit();
            QString t = v.toString().trimmed();
            const int tipo = f.DataType().id();
            if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong)
                f.SetValue(t.replace(',', '.').toDouble());
            else
                f.SetAsString(t);
            // Posting here means no half-finished edit stays open on a detail row when the user
            // moves to another cell, page or button.
            ds.Post();
            ok = true;
        });
        return ok;
    }

private:
    // Field names that flags() opens for typing; fixed for the life of the model.
    QStringList editaveis_;
};

// Makes a button that can be found by its object name. The name goes through QLatin1String, so it
// has to be plain ASCII, while the caption may carry accents.
QPushButton* Botao(QWidget* pai, const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Inside a QDialog push buttons are auto-default, and Enter in an edit would press one of
    // them. Turning it off keeps Enter from triggering an action by accident.
    b->setAutoDefault(false);
    return b;
}

// Makes an empty grid with no model. criaDetalhes attaches the models once all the views exist,
// and the destructor takes them off again.
QTableView* Grade(QWidget* pai, const char* nome) {
    auto* g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

// servico_ is built from contexto_, and members are initialised in the order they are declared in
// the class, so contexto_ has to stay declared before servico_. The body then runs in a fixed
// order: connections, statements, service set-up, event handlers, controls, and last the signals
// that need those controls.
TFrmCadProduto::TFrmCadProduto(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(std::make_unique<TServicoProduto>(contexto_.Sessao())) {
    setObjectName("FrmCadProduto");
    setWindowTitle(QStringLiteral("Qelt ERP - Cadastro de Produtos"));
    setWindowFlag(Qt::FramelessWindowHint);
    // A query added to the form must be listed here too, or it has no connection when it is
    // opened.
    for (data::TQuery* q : {&qryProdutos, &qryGrade, &qryComposicao, &qrySerial, &qryProd, &qryCSTE,
                            &qryCSTIPI, &qryIBPT, &qryCEST})
        q->SetConnection(&Dados->Conexao);
    TConsultasProduto::PreparaProduto(qryProdutos);
    TConsultasProduto::PreparaGrade(qryGrade);
    TConsultasProduto::PreparaComposicao(qryComposicao);
    TConsultasProduto::PreparaSerial(qrySerial);
    TConsultasProduto::PreparaProdutos(qryProd);
    TConsultasProduto::PreparaCSTPisCofins(qryCSTE);
    TConsultasProduto::PreparaCSTIPI(qryCSTIPI);
    TConsultasProduto::PreparaNCM(qryIBPT);
    TConsultasProduto::PreparaCEST(qryCEST);
    // Gives each component row a DESCRICAO taken from qryProd, by matching the row's ID_PRODUTO
    // with the product's CODIGO. It is declared before criaDetalhes builds the model over
    // qryComposicao, so the column is there from the start.
    qryComposicao.AddLookupField("DESCRICAO", QMetaType::fromType<QString>(), "ID_PRODUTO", qryProd, "CODIGO",
                                 "DESCRICAO");

    servico_->LeConfiguracao();
    servico_->Prepara(qryProdutos);
    servico_->PreparaGrade(qryGrade);
    servico_->PreparaComposicao(qryComposicao);
    servico_->PreparaSerial(qrySerial);
    // Opening the product is what brings the lists along, so callers that open qryProdutos do not
    // open them separately.
    qryProdutos.AfterOpen = [this](data::TDataSet&) { abreListas(); };
    // the details follow the product: a new product's code is drawn again when it is stored
    data::TDataSet::TDataSetEvent depois = qryProdutos.AfterPost;
    // Chains to the handler found in AfterPost instead of replacing it, and runs that one first.
    // depois is captured by value because the local variable is gone when the constructor returns.
    // Assigning AfterPost again later would drop both halves of the chain.
    qryProdutos.AfterPost = [this, depois](data::TDataSet& ds) {
        if (depois) depois(ds);
        // The CODIGO parameter of qryGrade tells which product the details were last opened for.
        // If they were opened for 15 and the record was stored as 16, abreDetalhes runs; if both
        // are 15, an ordinary save leaves the open details and their current rows alone.
        if (qryGrade.ParamByName("CODIGO").Value.toInt() != ds.FieldByName("CODIGO").AsInteger())
            abreDetalhes();
    };
    // State and current record are watched separately, since moving to another product need not
    // change the state, and starting an edit does not change the record.
    connect(&qryProdutos, &data::TDataSet::StateChanged, this, [this] { AplicaFlags(); });
    connect(&qryProdutos, &data::TDataSet::CurrentChanged, this, [this](int) { AplicaFlags(); });
    criaControles();
    // Adds up QTD over the grid rows. Rows are read by number through RowValue, so the current
    // record is not moved while the user is working in the grid. The label shows no decimals: 3
    // and 4.4 give "7".
    const auto total = [this] {
        double soma = 0;
        // The same lambda also answers the Closed signal. With the query closed there is nothing
        // to read, and the label goes back to 0.
        if (qryGrade.Active()) {
            const int n = qryGrade.RecordCount();
            // The field index is looked up once, outside the loop, as it is the same for every
            // row.
            const int qtd = qryGrade.FieldByName("QTD").Index();
            for (int r = 0; r < n; ++r)
                soma += qryGrade.RowValue(r, qtd).toDouble();
        }
        lblTotalGrade->setText(QString::number(soma, 'f', 0));
    };
    // The signals are split over two loops because a braced list needs one common pointer type,
    // and the row signals do not share the signature of Opened and Closed. They are connected
    // after criaControles, which creates the label that total writes to.
    for (auto sig : {&data::TDataSet::Opened, &data::TDataSet::Closed})
        connect(&qryGrade, sig, this, total);
    for (auto sig : {&data::TDataSet::RowChanged, &data::TDataSet::RowInserted, &data::TDataSet::RowRemoved})
        connect(&qryGrade, sig, this, total);
}

// The grids are child widgets, deleted by the QObject base after the members of this class, while
// the models are members held by unique_ptr. Detaching the views first means none of them still
// points to a model, or through it to a query, that has already been destroyed.
TFrmCadProduto::~TFrmCadProduto() {
    for (QTableView* g : {grdGrade, grdComposicao, grdSerial})
        g->setModel(nullptr);
}

// Builds everything in dependency order: header controls, pages, side buttons, layouts, then
// handlers. The handler tables further down copy pointers such as btnPrazo and edtPrCusto, which
// are filled in by the page builders, so those calls must stay ahead of the tables.
void TFrmCadProduto::criaControles() {
    // Makes an edit bound to a field of qryProdutos. A tamanho of 0 means no limit is set and the
    // QLineEdit default stays. Length and upper case are settled before the binding.
    const auto edit = [this](const char* nome, const char* campo, int tamanho = 0, bool maiusculas = false) {
        auto* e = new core::TZormDBEdit(this);
        e->setObjectName(QLatin1String(nome));
        if (tamanho) e->setMaxLength(tamanho);
        e->Maiusculas = maiusculas;
        e->SetDataSource(&qryProdutos, QLatin1String(campo));
        return e;
    };
    // Makes a combo that stores the list's key in the product's field and shows other columns. For
    // cbGrupo, GRUPO receives CODIGO from the group list while the user reads DESCRICAO.
    const auto lookup = [this](const char* nome, const char* campo, data::TDataSet* lista, const char* chave,
                               QStringList mostra) {
        auto* c = new core::TZormDBLookupComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->SetListSource(lista, QLatin1String(chave), mostra);
        c->SetDataSource(&qryProdutos, QLatin1String(campo));
        return c;
    };

    edtCodigo = edit("edtCodigo", "CODIGO");
    // Read-only but still enabled, so the code can be clicked, selected and copied.
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    edtCodBarras = edit("edtCodBarras", "CODBARRA", 20);
    edtDescricao = edit("edtDescricao", "DESCRICAO", 150, true);
    edtAplicacao = edit("edtAplicacao", "APLICACAO", 50, true);
    edtLocalizacao = edit("edtLocalizacao", "LOCALIZACAO", 40, true);
    edtNCM = edit("edtNCM", "NCM", 8);
    edtCEST = edit("edtCEST", "CEST", 8);
    edtDataCadastro = edit("edtDataCadastro", "DT_CADASTRO");
    edtDataPreco = edit("edtDataPreco", "DATA_PRECO");
    // Both dates are shown for information and cannot be typed here.
    edtDataCadastro->setEnabled(false);
    edtDataPreco->setEnabled(false);
    edtBalanca = edit("edtBalanca", "PREFIXO_BALANCA", 7);
    edtReferencia = edit("edtReferencia", "REFERENCIA", 20, true);
    edtEstoqueMin = edit("edtEstoqueMin", "QTD_MIN");
    edtEstoque = edit("edtEstoque", "QTD_ATUAL");
    cbUnidade = lookup("cbUnidade", "UNIDADE", &Dados->qryUnidade, "CODIGO", {"CODIGO", "DESCRICAO"});
    cbGrupo = lookup("cbGrupo", "GRUPO", &Dados->qryGrupo, "CODIGO", {"DESCRICAO"});
    cbMarca = lookup("cbMarca", "FK_MARCA", &Dados->qryMarca, "CODIGO", {"DESCRICAO"});
    // Bound to the same NCM field as edtNCM, so a product's code can be typed in the edit or
    // picked here by its description. cbCEST is paired with edtCEST in the same way.
    cbNCM = lookup("cbNCM", "NCM", &qryIBPT, "CODIGO", {"DESCRICAO"});
    // This list is keyed by its CEST column, unlike the other lookups of the header, which use
    // CODIGO.
    cbCEST = lookup("cbCEST", "CEST", &qryCEST, "CEST", {"CEST", "DESCRICAO"});
    cbCEST->setVisible(false);
    // the codes are read whole; a long description never widens the window past its display
    for (QLineEdit* codigo : {static_cast<QLineEdit*>(edtNCM), static_cast<QLineEdit*>(edtCEST)})
        codigo->setMinimumWidth(codigo->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    // With this policy the combo's size hint comes from the minimum contents length, here 16
    // characters, and not from its longest item.
    for (QComboBox* descricao : {static_cast<QComboBox*>(cbNCM), static_cast<QComboBox*>(cbCEST)}) {
        descricao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        descricao->setMinimumContentsLength(16);
    }
    cbTipo = new TOpcoesProduto(TiposItem(), true, this);
    cbTipo->setObjectName("cbTipo");
    cbTipo->SetDataSource(&qryProdutos, "TIPO");
    btnBuscarOnline = Botao(this, "Buscar Online", "btnBuscarOnline");
    connect(btnBuscarOnline, &QPushButton::clicked, this, [this] { BuscarOnline(); });
    memoLog = new QPlainTextEdit(this);
    memoLog->setObjectName("memoLog");
    memoLog->setReadOnly(true);
    memoLog->setVisible(false);
    btnUnidade = Botao(this, "...", "btnUnidade");
    btnGrupo = Botao(this, "...", "btnGrupo");
    btnMarca = Botao(this, "...", "btnMarca");
    btnBalanca = Botao(this, "...", "btnBalanca");

    // The tax situation has no bound control. The radio buttons are loaded by carregaSit below,
    // and a choice is handed to SitTribClick.
    rgSitTrib = new QGroupBox(QStringLiteral("Situação Tributaria*"), this);
    rgSitTrib->setObjectName("rgSitTrib");
    grupoSitTrib = new QButtonGroup(this);
    auto* laySit = new QHBoxLayout(rgSitTrib);
    // The first item is the letter kept in SITUACAO_TRIBUTARIA, the second is the caption. The
    // captions are UTF-8 bytes, hence fromUtf8 in the loop.
    const std::pair<const char*, const char*> situacoes[] = {
        {"T", "Tributado"}, {"F", "Substituição Tributaria"}, {"I", "Isento"}, {"N", "Não Tributado"}};
    for (const auto& [sigla, texto] : situacoes) {
        auto* r = new QRadioButton(QString::fromUtf8(texto), rgSitTrib);
        r->setObjectName(QStringLiteral("rbSit") + QLatin1String(sigla));
        // The letter travels with the button as a property, so carregaSit can find the right
        // button without depending on the order in which they were added.
        r->setProperty("sigla", QLatin1String(sigla));
        grupoSitTrib->addButton(r);
        laySit->addWidget(r);
        // clicked is emitted for a press by the user and not for setChecked, so loading a record
        // through carregaSit neither raises sSitTribClicou nor calls SitTribClick. The letter is
        // copied into the lambda as a QString.
        connect(r, &QRadioButton::clicked, this, [this, s = QString::fromLatin1(sigla)] {
            // Raised before the handler runs, so SitTribClick can already see that the choice came
            // from a click.
            sSitTribClicou = true;
            Protegido([&] { SitTribClick(s); });
        });
    }
    // Checks the button whose letter equals the field. For "I" that is Isento; for a letter
    // outside the table, or a closed query, no button is left checked.
    const auto carregaSit = [this] {
        const QString s = qryProdutos.Active() ? qryProdutos.TextoCampo("SITUACAO_TRIBUTARIA") : QString();
        // An exclusive group does not let its checked button be cleared by itself. Without this
        // switch, a record with no matching letter would keep showing the choice of the previous
        // one.
        grupoSitTrib->setExclusive(false);
        for (QAbstractButton* b : grupoSitTrib->buttons())
            b->setChecked(b->property("sigla").toString() == s);
        // Turned on again before the user can act, so that a click once more leaves exactly one
        // button checked.
        grupoSitTrib->setExclusive(true);
    };
    // Connected to the same two signals as AplicaFlags, so cancelling an edit as well as changing
    // the record brings the buttons back to what the field holds.
    connect(&qryProdutos, &data::TDataSet::StateChanged, this, carregaSit);
    connect(&qryProdutos, &data::TDataSet::CurrentChanged, this, carregaSit);

    // Four columns are used as two pairs, with a label in columns 0 and 2 and its control in
    // columns 1 and 3.
    auto* cab = new QGridLayout;
    auto rotulo = [this](const QString& t) { return new QLabel(t, this); };
    // `extraLargo`: the extra (a description beside a code) takes the room, not the edit
    const auto linha = [&](int r, int c, const QString& t, QWidget* w, QWidget* extra = nullptr,
                           bool extraLargo = false) {
        cab->addWidget(rotulo(t), r, c);
        if (!extra) {
            cab->addWidget(w, r, c + 1);
            return;
        }
        // The control and its extra share a single grid cell through an inner row, which keeps the
        // two label and control pairs aligned. By default the control stretches and the extra,
        // usually a "..." button, keeps its own size.
        auto* h = new QHBoxLayout;
        h->addWidget(w, extraLargo ? 0 : 1);
        h->addWidget(extra, extraLargo ? 1 : 0);
        cab->addLayout(h, r, c + 1);
    };
    linha(0, 0, QStringLiteral("Código:"), edtCodigo);
    linha(0, 2, QStringLiteral("Cód.Barras:*"), edtCodBarras, btnBuscarOnline);
    linha(1, 0, QStringLiteral("Descrição:*"), edtDescricao);
    linha(1, 2, QStringLiteral("Unidade:*"), cbUnidade, btnUnidade);
    linha(2, 0, QStringLiteral("Grupo:*"), cbGrupo, btnGrupo);
    linha(2, 2, QStringLiteral("Marca:"), cbMarca, btnMarca);
    linha(3, 0, QStringLiteral("Aplicação:"), edtAplicacao);
    linha(3, 2, QStringLiteral("Localização:"), edtLocalizacao);
    linha(4, 0, QStringLiteral("Tipo:"), cbTipo);
    linha(4, 2, QStringLiteral("NCM:*"), edtNCM, cbNCM, true);
    linha(5, 0, QStringLiteral("CEST:"), edtCEST, cbCEST, true);
    linha(5, 2, QStringLiteral("Data de cadastro:"), edtDataCadastro);
    linha(6, 0, QStringLiteral("Ult. alteração preço:"), edtDataPreco);
    linha(6, 2, QStringLiteral("Cód. Balança:"), edtBalanca, btnBalanca);
    linha(7, 0, QStringLiteral("Referência:"), edtReferencia);
    linha(7, 2, QStringLiteral("Estoque Minímo:"), edtEstoqueMin);
    linha(8, 0, QStringLiteral("Estoque:*"), edtEstoque);
    // The group box has its own title, so it needs no label and spans the label and control
    // columns of the right-hand pair.
    cab->addWidget(rgSitTrib, 8, 2, 1, 2);

    pgcProduto = new QStackedWidget(this);
    pgcProduto->setObjectName("pgcProduto");
    tsBasico = criaBasico();
    tsImpostos = criaImpostos();
    tsPromocao = criaPromocao();
    // The return value is not used here: this builder fills tsGrade, tsComposicao, tsSerial and
    // tsRestaurante itself, and all four must be set before the loop that adds the pages.
    criaDetalhes();
    tsParametros = criaParametros();
    // A stacked widget shows the first page it receives, so tsBasico is the one in view until
    // MostraPagina picks another.
    for (QWidget* p :
         {tsBasico, tsImpostos, tsPromocao, tsGrade, tsComposicao, tsSerial, tsRestaurante, tsParametros})
        pgcProduto->addWidget(p);

    btnEstoque = Botao(this, "Estoque", "btnEstoque");
    btnParametros = Botao(this, QStringLiteral("Parâmetros"), "btnParametros");
    btnGrade = Botao(this, "Grade", "btnGrade");
    btnSeriais = Botao(this, "Seriais", "btnSeriais");
    btnComposicao = Botao(this, QStringLiteral("Composição"), "btnComposicao");
    btnPromocoes = Botao(this, QStringLiteral("Promoções"), "btnPromocoes");
    btnTributacao = Botao(this, QStringLiteral("Tributação"), "btnTributacao");
    btnRestaurante = Botao(this, "Restaurante/Delivery", "btnRestaurante");
    btnEncarte = Botao(this, "Enviar para encarte", "btnEncarte");
    btnEtiquetas = Botao(this, "Gerar etiquetas", "btnEtiquetas");
    btnSalvar = Botao(this, "Salvar", "btnSalvar");
    btnCancelar = Botao(this, "Cancelar", "btnCancelar");
    auto* lateral = new QVBoxLayout;
    // Ties each side button to its page. The order here is the order of the buttons from top to
    // bottom; it may differ from the order in the stack because MostraPagina gets the page itself
    // and not an index.
    const std::pair<QPushButton*, QWidget*> paginas[] = {
        {btnEstoque, tsBasico},      {btnParametros, tsParametros},  {btnGrade, tsGrade},
        {btnSeriais, tsSerial},      {btnComposicao, tsComposicao},  {btnPromocoes, tsPromocao},
        {btnTributacao, tsImpostos}, {btnRestaurante, tsRestaurante}};
    for (const auto& [b, p] : paginas) {
        lateral->addWidget(b);
        // The p = p form is needed because C++17 does not let a lambda capture a structured
        // binding by its plain name. The page pointer is copied, so it outlives the loop.
        connect(b, &QPushButton::clicked, this, [this, p = p] { MostraPagina(p); });
    }
    // These two start an action instead of showing a page, so they stay outside the table and get
    // their handlers through clique below.
    lateral->addWidget(btnEncarte);
    lateral->addWidget(btnEtiquetas);
    lateral->addStretch();

    auto* titulo =
        new QLabel(QStringLiteral("<b>Cadastro de Produto</b><br>Alteração e cadastro de produto"), this);
    titulo->setObjectName("lblTitulo");
    auto* centro = new QHBoxLayout;
    centro->addLayout(lateral);
    centro->addWidget(pgcProduto, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnSalvar);
    rodape->addWidget(btnCancelar);
    // the register scrolls on a small display; "Salvar" stays in sight below it
    auto* conteudo = new QWidget(this);
    conteudo->setObjectName("pnlConteudo");
    auto* dentro = new QVBoxLayout(conteudo);
    dentro->setContentsMargins(0, 0, 0, 0);
    // The controls in this grid were created as children of the dialog. Adding the layout to one
    // installed on conteudo moves them under conteudo, and that is why they scroll together with
    // it.
    dentro->addLayout(cab);
    dentro->addLayout(centro, 1);
    // Title and footer are added to the dialog's own layout, outside the scrolled part, and the
    // stretch of 1 gives all spare height to the register.
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(titulo);
    lay->addWidget(ui::Rolavel(conteudo, this), 1);
    lay->addLayout(rodape);

    // Every action connected this way runs inside Protegido. The function object is copied into
    // the connection, so temporary lambdas can be passed.
    const auto clique = [this](QPushButton* b, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [f] { Protegido(f); });
    };
    clique(btnSalvar, [this] { Salvar(); });
    clique(btnCancelar, [this] { Cancelar(); });
    clique(btnEtiquetas, [this] { GerarEtiquetas(); });
    clique(btnEncarte, [this] { EnviarEncarte(); });
    clique(btnBalanca, [this] { GeraBalanca(); });
    clique(btnPrazo, [this] { btnPrazoClick(); });
    clique(btnUnidade, [this] { AbreCadastro("MnUnidades"); });
    clique(btnGrupo, [this] { AbreCadastro("MnGrupo"); });
    clique(btnMarca, [this] { AbreCadastro("MnMarca"); });
    clique(btnLimparFoto, [this] { LimparFoto(); });
    clique(btnInfoInterna, [] { TFrmTabela::Mostra(); });
    clique(btnInfoExterna, [] { TFrmTabela::Mostra(); });
    clique(btnGradeIncluir, [this] { IncluiGrade(); });
    clique(btnCompIncluir, [this] { IncluiComposicao(); });
    clique(btnSerialIncluir, [this] { IncluiSerial(); });
    // Deleting needs a current row, so with an empty grid the button does nothing. The same test
    // guards the two other detail grids.
    clique(btnGradeExcluir, [this] {
        if (!qryGrade.IsEmpty()) qryGrade.Delete();
    });
    clique(btnCompExcluir, [this] {
        if (!qryComposicao.IsEmpty()) qryComposicao.Delete();
    });
    clique(btnSerialExcluir, [this] {
        if (!qrySerial.IsEmpty()) qrySerial.Delete();
    });
    // Methods to run when the focus leaves an edit. The two wholesale edits use the handler of the
    // sale price, so a change to edtPrVendaExit affects three controls.
    const std::pair<core::TZormDBEdit*, void (TFrmCadProduto::*)()> saidas[] = {
        {edtCodBarras, &TFrmCadProduto::edtCodBarrasExit},
        {edtReferencia, &TFrmCadProduto::edtReferenciaExit},
        {edtNCM, &TFrmCadProduto::edtNCMExit},
        {edtPrCusto, &TFrmCadProduto::edtPrCustoExit},
        {edtPercCusto, &TFrmCadProduto::edtPercCustoExit},
        {edtPrCusto2, &TFrmCadProduto::edtPrCusto2Exit},
        {edtMargem, &TFrmCadProduto::edtMargemExit},
        {edtPrVenda, &TFrmCadProduto::edtPrVendaExit},
        {edtQtdAtacado, &TFrmCadProduto::edtPrVendaExit},
        {edtPrecoAtacado, &TFrmCadProduto::edtPrVendaExit}};
    // The handlers given here to edtMargem and edtPrVenda are replaced further down by versions
    // that call the same methods under extra conditions. Those assignments must stay after this
    // loop, or the plain versions would win.
    for (const auto& [e, f] : saidas)
        e->OnExit = [this, f = f] { Protegido([&] { (this->*f)(); }); };
    // Passing through the margin leaves a typed price alone: only a margin typed there replaces it.
    edtMargem->OnEnter = [this] { margemAoEntrar_ = qryProdutos.FieldByName("MARGEM").AsFloat(); };
    // Recalculates from the margin unless the sale price was typed and the margin is unchanged.
    // With a typed price and a margin of 50, tabbing through keeps the price; changing 50 to 60
    // runs edtMargemExit. While no price has been typed, leaving the edit runs it even when the
    // margin is the same.
    edtMargem->OnExit = [this] {
        Protegido([&] {
            // An exact comparison of doubles works because both values are read from the same
            // field in the same way, so an untouched margin gives an identical number. It relies
            // on the typed text having reached the field by the time OnExit runs.
            if (!vendaDigitada_ || qryProdutos.FieldByName("MARGEM").AsFloat() != margemAoEntrar_)
                edtMargemExit();
        });
    };
    // Selecting the whole text lets a new price replace the old one without erasing it first. The
    // value on entry is kept so that OnExit can tell typing from passing through.
    edtPrVenda->OnEnter = [this] {
        edtPrVenda->selectAll();
        vendaAoEntrar_ = qryProdutos.FieldByName("PR_VENDA").AsFloat();
    };
    edtPrVenda->OnExit = [this] {
        Protegido([&] {
            // The flag is raised only by a real change: entering with 10 and leaving with 10 does
            // not count as typing a price. It is set before edtPrVendaExit, which runs in either
            // case, and it is what the margin's OnExit looks at.
            if (qryProdutos.FieldByName("PR_VENDA").AsFloat() != vendaAoEntrar_) vendaDigitada_ = true;
            edtPrVendaExit();
        });
    };
    // Keeps the text as it was on entry, to be compared when the focus leaves.
    edtBalanca->OnEnter = [this] { textoBalanca_ = edtBalanca->text(); };
    // GeraBalanca runs when the edit is blank or its text has changed. Entering with "123" and
    // leaving with "123" returns early; leaving it blank generates a code even if nothing was
    // typed.
    edtBalanca->OnExit = [this] {
        // leaving the edit untouched keeps the code it holds
        if (!edtBalanca->text().trimmed().isEmpty() && edtBalanca->text() == textoBalanca_) return;
        Protegido([this] { GeraBalanca(); });
    };

    // the flags' check boxes switch the side buttons and pages
    chkGrade->OnClick = [this] { btnGrade->setVisible(chkGrade->isChecked()); };
    chkImprimeTicket->OnClick = chkGrade->OnClick;
    // Composition and manufactured exclude each other. Ticking this box while the other is ticked
    // clears the other box and writes "N" to its field, so that screen and record agree.
    chkComposicao->OnClick = [this] {
        btnComposicao->setVisible(chkComposicao->isChecked());
        if (chkComposicao->isChecked() && chkFabricado->isChecked()) {
            chkFabricado->setChecked(false);
            qryProdutos.FieldByName("FABRICADO").SetAsString("N");
        }
    };
    chkPrecoVariavel->OnClick = chkComposicao->OnClick;
    chkServico->OnClick = chkComposicao->OnClick;
    // The counterpart of the composition handler: it clears COMPOSICAO when both would be on. Both
    // flags lead to the same page and button, so the page's label is changed to suit a
    // manufactured product.
    chkFabricado->OnClick = [this] {
        const bool marcado = chkFabricado->isChecked();
        btnComposicao->setVisible(marcado);
        if (marcado) {
            lblComposicao->setText(QStringLiteral("Itens Produto"));
            if (chkComposicao->isChecked()) {
                chkComposicao->setChecked(false);
                qryProdutos.FieldByName("COMPOSICAO").SetAsString("N");
            }
        }
    };
    chkSerial->OnClick = [this] { btnSeriais->setVisible(chkSerial->isChecked()); };
    // The restaurant page has no flag of its own; its button follows the box that lists the
    // product in the tables app.
    chkMesas->OnClick = [this] { btnRestaurante->setVisible(chkMesas->isChecked()); };

    // Must come after every control has been created. The search goes down through all levels, but
    // a widget made later would not pass its events through this form's filter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The height is taken from the smallest supported screen less 100 pixels, so the dialog opens
    // without filling even that display.
    resize(1000, ui::kTelaMinima.height() - 100);
}

// Builds the page with prices and photo, and sets members that criaControles uses afterwards for
// its click and exit handlers.
QWidget* TFrmCadProduto::criaBasico() {
    auto* p = new QWidget(this);
    p->setObjectName("tsBasico");
    const auto edit = [this, p](const char* nome, const char* campo) {
        auto* e = new core::TZormDBEdit(p);
        e->setObjectName(QLatin1String(nome));
        e->SetDataSource(&qryProdutos, QLatin1String(campo));
        return e;
    };
    // The captions tell the two cost fields apart: PR_CUSTO is the purchase price and PR_CUSTO2
    // the cost price, with PERC_CUSTO as the percentage between them on the form. They are easy to
    // mix up by name.
    edtPrCusto = edit("edtPrCusto", "PR_CUSTO");
    edtPercCusto = edit("edtPercCusto", "PERC_CUSTO");
    edtPrCusto2 = edit("edtPrCusto2", "PR_CUSTO2");
    edtPrVenda = edit("edtPrVenda", "PR_VENDA");
    edtMargem = edit("edtMargem", "MARGEM");
    edtPrazo = edit("edtPrazo", "PR_VENDA_PRAZO");
    // Not bound to any field. It is a read-only display whose text has to be set by code, so it
    // does not follow the record by itself.
    edtAcresc = new core::TZormDBEdit(p);
    edtAcresc->setObjectName("edtAcresc");
    edtAcresc->setReadOnly(true);
    edtQtdAtacado = edit("edtQtdAtacado", "QTD_ATACADO");
    edtPrecoAtacado = edit("edtPrecoAtacado", "PRECO_ATACADO");
    btnPrazo = Botao(p, "Calcular", "btnPrazo");
    btnLimparFoto = Botao(p, "Limpar Foto", "btnLimparFoto");
    imgFoto = new QLabel(p);
    imgFoto->setObjectName("imgFoto");
    // The fixed size keeps the page layout the same whatever the dimensions of the picture shown
    // in it.
    imgFoto->setFixedSize(128, 128);
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setToolTip(QStringLiteral("Clique aqui para alterar a foto."));

    auto* preco = new QGroupBox(QStringLiteral("Precificação"), p);
    auto* custos = new QGroupBox("Custos", preco);
    auto* fc = new QFormLayout(custos);
    fc->addRow(QStringLiteral("Preço Compra:"), edtPrCusto);
    fc->addRow("% Custos:", edtPercCusto);
    fc->addRow(QStringLiteral("Preço Custo:"), edtPrCusto2);
    auto* venda = new QGroupBox("Venda", preco);
    auto* fv = new QFormLayout(venda);
    fv->addRow(QStringLiteral("Preço Venda:*"), edtPrVenda);
    fv->addRow("% Lucro", edtMargem);
    grpPrazo = new QGroupBox("Venda a Prazo", preco);
    grpPrazo->setObjectName("grpPrazo");
    auto* fp = new QFormLayout(grpPrazo);
    fp->addRow(QStringLiteral("Preço Prazo:"), edtPrazo);
    fp->addRow(QStringLiteral("% Acrés"), edtAcresc);
    fp->addRow(btnPrazo);
    // Starts hidden. A hidden box takes no room in the row of groups, so the others close up until
    // it is shown.
    grpPrazo->setVisible(false);
    auto* atacado = new QGroupBox("Venda a Atacarejo", preco);
    auto* fa = new QFormLayout(atacado);
    fa->addRow("A partir de:", edtQtdAtacado);
    fa->addRow(QStringLiteral("Preço Atacado:"), edtPrecoAtacado);
    auto* lp = new QHBoxLayout(preco);
    for (QGroupBox* g : {custos, venda, grpPrazo, atacado})
        lp->addWidget(g);
    auto* foto = new QGroupBox("Foto do Produto", p);
    auto* lf = new QVBoxLayout(foto);
    lf->addWidget(imgFoto);
    lf->addWidget(btnLimparFoto);
    auto* lay = new QHBoxLayout(p);
    lay->addWidget(preco, 1);
    lay->addWidget(foto);
    return p;
}

// Builds the tax page. Internal and external operations have the same set of controls but separate
// fields, so a change to one side does not carry over to the other.
QWidget* TFrmCadProduto::criaImpostos() {
    auto* p = new QWidget(this);
    p->setObjectName("tsImpostos");
    const auto edit = [this, p](const char* nome, const char* campo, int tamanho = 0) {
        auto* e = new core::TZormDBEdit(p);
        e->setObjectName(QLatin1String(nome));
        if (tamanho) e->setMaxLength(tamanho);
        e->SetDataSource(&qryProdutos, QLatin1String(campo));
        return e;
    };
    // Differs from the header's version in that the key is fixed to CODIGO, so a list used on this
    // page must have that column.
    const auto lookup = [this, p](const char* nome, const char* campo, data::TDataSet* lista,
                                  QStringList mostra) {
        auto* c = new core::TZormDBLookupComboBox(p);
        c->setObjectName(QLatin1String(nome));
        c->SetListSource(lista, "CODIGO", mostra);
        c->SetDataSource(&qryProdutos, QLatin1String(campo));
        // each drop-down opens by itself when it receives the focus
        c->OnEnter = [c] {
            // Controls on a page that is not the current one are not visible. Focus given to them
            // by code then opens no list over another page.
            if (c->isVisible()) c->showPopup();
        };
        return c;
    };
    cbOrigem = new TOpcoesProduto(TextosOrigem(), false, p);
    cbOrigem->setObjectName("cbOrigem");
    cbOrigem->SetDataSource(&qryProdutos, "ORIGEM");
    edtCFOP = edit("edtCFOP", "CFOP", 4);
    edtCST = edit("edtCST", "CSTICMS", 3);
    // The internal and external combos read the same list from Dados and differ in the field they
    // store to.
    cbCSOSN = lookup("cbCSOSN", "CSOSN", &Dados->qryCSOSN, {"CODIGO"});
    edtAliqICMS = edit("edtAliqICMS", "ALIQ_ICM");
    edtCFOPExterno = edit("edtCFOPExterno", "CFOP_EXTERNO", 4);
    edtCSTExterno = edit("edtCSTExterno", "CST_EXTERNO", 3);
    cbCSOSNExterno = lookup("cbCSOSNExterno", "CSOSN_EXTERNO", &Dados->qryCSOSN, {"CODIGO"});
    edtAliqICMSExterno = edit("edtAliqICMSExterno", "ALIQ_ICMS_EXTERNO");
    btnInfoInterna = Botao(p, "?", "btnInfoInterna");
    btnInfoExterna = Botao(p, "?", "btnInfoExterna");
    chkMonofasica = new TCheckProduto(QStringLiteral("Produto com tributação monofásica"), p);
    chkMonofasica->setObjectName("chkMonofasica");
    chkMonofasica->SetDataSource(&qryProdutos, "TRIBUTACAO_MONOFASICA");
    edtFCP = edit("edtFCP", "FCP");
    edtReducao = edit("edtReducao", "REDUCAO_BASE");
    // One list of codes serves both entry (CSTE) and exit (CSTS).
    cbCSTE = lookup("cbCSTE", "CSTE", &qryCSTE, {"CODIGO"});
    cbCSTS = lookup("cbCSTS", "CSTS", &qryCSTE, {"CODIGO"});
    edtAliqPis = edit("edtAliqPis", "ALIQ_PIS");
    edtAliqCofins = edit("edtAliqCofins", "ALIQ_COF");
    // PESO_LIQ appears on this page as a value per kilogram without ICMS. The net weight of the
    // packaging is a different field, PESO_L, on the parameters page.
    edtPesoLiq = edit("edtPesoLiq", "PESO_LIQ");
    edtAliqIPI = edit("edtAliqIPI", "ALIQ_IPI");
    cbCSTIPI = lookup("cbCSTIPI", "CSTIPI", &qryCSTIPI, {"CODIGO"});
    edtCodBeneficio = edit("edtCodBeneficio", "COD_BENEFICIO", 20);
    cbDesoneracao = lookup("cbDesoneracao", "MOTIVO_DESONERACAO", &Dados->qryDesoneracao, {"DESCRICAO"});
    edtANP = edit("edtANP", "ANP", 20);
    edtGLP = edit("edtGLP", "GLP");
    edtGNN = edit("edtGNN", "GNN");
    edtGNI = edit("edtGNI", "GNI");
    // Two separate percentages: MVA_NORMAL is captioned "% MVA Normal" and MVA is captioned "% MVA
    // Simples".
    edtMVANormal = edit("edtMVANormal", "MVA_NORMAL");
    edtMVA = edit("edtMVA", "MVA");
    edtICMSDiferido = edit("edtICMSDiferido", "ICMS_DIFERIDO");

    // Builds a titled box from caption and control pairs. A pair with an empty caption, such as
    // the "?" buttons or the monofásica check box, gets a row of its own across both form columns.
    const auto grupo = [p](const QString& titulo,
                           std::initializer_list<std::pair<QString, QWidget*>> campos) {
        auto* g = new QGroupBox(titulo, p);
        auto* f = new QFormLayout(g);
        for (const auto& [t, w] : campos)
            if (t.isEmpty())
                f->addRow(w);
            else
                f->addRow(t, w);
        return g;
    };
    // Three columns: the origin runs across the top, the three tax groups sit side by side below
    // it, and in the last row "Outros" takes two columns and the fuel group one.
    auto* lay = new QGridLayout(p);
    lay->addWidget(grupo(QString(), {{QStringLiteral("Origem:"), cbOrigem}}), 0, 0, 1, 3);
    lay->addWidget(grupo(QStringLiteral("Operação interna"), {{"CFOP:", edtCFOP},
                                                              {"CST:", edtCST},
                                                              {"CSOSN:", cbCSOSN},
                                                              {QStringLiteral("% Alíq. ICMS:"), edtAliqICMS},
                                                              {QString(), btnInfoInterna}}),
                   1, 0);
    lay->addWidget(
        grupo(QStringLiteral("Operação externa"), {{"CFOP:", edtCFOPExterno},
                                                   {"CST:", edtCSTExterno},
                                                   {"CSOSN:", cbCSOSNExterno},
                                                   {QStringLiteral("% Alíq. ICMS:"), edtAliqICMSExterno},
                                                   {QString(), btnInfoExterna}}),
        1, 1);
    lay->addWidget(grupo("PIS/COFINS e IPI", {{QString(), chkMonofasica},
                                              {"CST PIS/Cofins Entrada", cbCSTE},
                                              {QStringLiteral("CST PIS/Cofins Saída"), cbCSTS},
                                              {"Aliq. Pis %", edtAliqPis},
                                              {"Aliq. Cofins %", edtAliqCofins},
                                              {QStringLiteral("% Alíquota IPI"), edtAliqIPI},
                                              {QStringLiteral("IPI Código"), cbCSTIPI}}),
                   1, 2);
    lay->addWidget(grupo("Outros", {{"Fundo Pobreza %", edtFCP},
                                    {QStringLiteral("Redução %"), edtReducao},
                                    {"Valor p/ Kg s/ ICMS", edtPesoLiq},
                                    {QStringLiteral("Cód. Benefício Fiscal"), edtCodBeneficio},
                                    {QStringLiteral("Motivo Desoneração"), cbDesoneracao},
                                    {"% MVA Normal", edtMVANormal},
                                    {"% MVA Simples", edtMVA},
                                    {"% ICMS Diferenciado", edtICMSDiferido}}),
                   2, 0, 1, 2);
    lay->addWidget(grupo(QStringLiteral("Combustível"),
                         {{"ANP", edtANP}, {"GLP %", edtGLP}, {"GNn %", edtGNN}, {"GNi %", edtGNI}}),
                   2, 2);
    return p;
}

// Builds the promotion page. Prices and dates are fields of the product record itself, so they are
// posted and cancelled together with the rest of the product and need no dataset of their own.
QWidget* TFrmCadProduto::criaPromocao() {
    auto* p = new QWidget(this);
    p->setObjectName("tsPromocao");
    edtPromoVarejo = new core::TZormDBEdit(p);
    edtPromoVarejo->setObjectName("edtPromoVarejo");
    edtPromoVarejo->SetDataSource(&qryProdutos, "PRECO_PROMO_VAREJO");
    edtPromoAtacado = new core::TZormDBEdit(p);
    edtPromoAtacado->setObjectName("edtPromoAtacado");
    edtPromoAtacado->SetDataSource(&qryProdutos, "PRECO_PROMO_ATACADO");
    // Dates use TDataProduto instead of the plain bound edit used for the prices.
    edtInicioPromo = new TDataProduto(p);
    edtInicioPromo->setObjectName("edtInicioPromo");
    edtInicioPromo->SetDataSource(&qryProdutos, "INICIO_PROMOCAO");
    edtFimPromo = new TDataProduto(p);
    edtFimPromo->setObjectName("edtFimPromo");
    edtFimPromo->SetDataSource(&qryProdutos, "FIM_PROMOCAO");
    auto* g = new QGroupBox("Defina os campos", p);
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Preço Venda Varejo:"), edtPromoVarejo);
    f->addRow(QStringLiteral("Preço Venda Atacado:"), edtPromoAtacado);
    f->addRow(QStringLiteral("Data de início:"), edtInicioPromo);
    f->addRow("Data do Fim:", edtFimPromo);
    auto* lay = new QVBoxLayout(p);
    lay->addWidget(g);
    lay->addStretch();
    return p;
}

// Builds four pages in one go and stores them in members; the returned page is just the first. The
// grids are created first and the models attached at the end.
QWidget* TFrmCadProduto::criaDetalhes() {
    tsGrade = new QWidget(this);
    tsGrade->setObjectName("tsGrade");
    grdGrade = Grade(tsGrade, "grdGrade");
    // Left empty here. The constructor's total lambda writes it whenever the grid query opens,
    // closes or has a row changed, inserted or removed.
    lblTotalGrade = new QLabel(tsGrade);
    lblTotalGrade->setObjectName("lblTotalGrade");
    btnGradeIncluir = Botao(tsGrade, "Incluir", "btnGradeIncluir");
    btnGradeExcluir = Botao(tsGrade, "Excluir", "btnGradeExcluir");
    auto* lg = new QVBoxLayout(tsGrade);
    lg->addWidget(grdGrade, 1);
    auto* bg = new QHBoxLayout;
    bg->addWidget(btnGradeIncluir);
    bg->addWidget(btnGradeExcluir);
    bg->addStretch();
    bg->addWidget(new QLabel("Quantidade:", tsGrade));
    bg->addWidget(lblTotalGrade);
    lg->addLayout(bg);

    tsComposicao = new QWidget(this);
    tsComposicao->setObjectName("tsComposicao");
    lblComposicao = new QLabel(QStringLiteral("Composição"), tsComposicao);
    lblComposicao->setObjectName("lblComposicao");
    grdComposicao = Grade(tsComposicao, "grdComposicao");
    // Code and quantity are plain line edits, not bound to qryComposicao, so typing in them
    // changes no component row. The quantity starts at 1.
    edtCompCodigo = new QLineEdit(tsComposicao);
    edtCompCodigo->setObjectName("edtCompCodigo");
    edtCompCodigo->setPlaceholderText(QStringLiteral("Cód."));
    edtCompQtd = new QLineEdit(QStringLiteral("1"), tsComposicao);
    edtCompQtd->setObjectName("edtCompQtd");
    btnCompIncluir = Botao(tsComposicao, "+", "btnCompIncluir");
    btnCompExcluir = Botao(tsComposicao, "-", "btnCompExcluir");
    auto* lc = new QVBoxLayout(tsComposicao);
    lc->addWidget(lblComposicao);
    auto* nav = new QHBoxLayout;
    nav->addWidget(edtCompCodigo);
    nav->addWidget(edtCompQtd);
    nav->addWidget(btnCompIncluir);
    nav->addWidget(btnCompExcluir);
    nav->addStretch();
    lc->addLayout(nav);
    lc->addWidget(grdComposicao, 1);

    tsSerial = new QWidget(this);
    tsSerial->setObjectName("tsSerial");
    grdSerial = Grade(tsSerial, "grdSerial");
    btnSerialIncluir = Botao(tsSerial, "Incluir", "btnSerialIncluir");
    btnSerialExcluir = Botao(tsSerial, "Excluir", "btnSerialExcluir");
    auto* ls = new QVBoxLayout(tsSerial);
    ls->addWidget(grdSerial, 1);
    auto* bs = new QHBoxLayout;
    bs->addWidget(btnSerialIncluir);
    bs->addWidget(btnSerialExcluir);
    bs->addStretch();
    ls->addLayout(bs);

    // Unlike the three detail pages, this one has no grid: both edits are bound to the product
    // record.
    tsRestaurante = new QWidget(this);
    tsRestaurante->setObjectName("tsRestaurante");
    edtComplemento = new core::TZormDBEdit(tsRestaurante);
    edtComplemento->setObjectName("edtComplemento");
    edtComplemento->setMaxLength(100);
    edtComplemento->SetDataSource(&qryProdutos, "COMPLEMENTO");
    edtQtdSabores = new core::TZormDBEdit(tsRestaurante);
    edtQtdSabores->setObjectName("edtQtdSabores");
    edtQtdSabores->SetDataSource(&qryProdutos, "QTD_SABORES");
    auto* lr = new QFormLayout(tsRestaurante);
    lr->addRow(QStringLiteral("Descrição Complementar"), edtComplemento);
    lr->addRow("Quantidade Sabores", edtQtdSabores);

    // The lists name the columns that may be typed in place. In the composition, DESCRICAO is left
    // out because it is looked up from qryProd, whereas in the grid it belongs to the row and can
    // be edited.
    modeloGrade_ =
        std::make_unique<TModeloDetalheProduto>(qryGrade, QStringList{"DESCRICAO", "QTD", "PRECO"});
    modeloComposicao_ =
        std::make_unique<TModeloDetalheProduto>(qryComposicao, QStringList{"QUANTIDADE", "PRECO"});
    modeloSerial_ = std::make_unique<TModeloDetalheProduto>(qrySerial, QStringList{"NUMERO_SERIE"});
    // setModel does not take ownership. The models stay with the unique_ptr members, and that is
    // why the destructor has to detach them from the views.
    grdGrade->setModel(modeloGrade_.get());
    grdComposicao->setModel(modeloComposicao_.get());
    grdSerial->setModel(modeloSerial_.get());
    return tsGrade;
}

// Builds the page of flags and packaging data. The check boxes made here receive their OnClick
// handlers at the end of criaControles, so this must run before that point.
QWidget* TFrmCadProduto::criaParametros() {
    auto* p = new QWidget(this);
    p->setObjectName("tsParametros");
    const auto edit = [this, p](const char* nome, const char* campo) {
        auto* e = new core::TZormDBEdit(p);
        e->setObjectName(QLatin1String(nome));
        e->SetDataSource(&qryProdutos, QLatin1String(campo));
        return e;
    };
    // Makes a check box bound to a flag field of the product. The caption and the field name often
    // differ, so look for a flag by its field and not by its text.
    const auto check = [this, p](const QString& texto, const char* nome, const char* campo) {
        auto* c = new TCheckProduto(texto, p);
        c->setObjectName(QLatin1String(nome));
        c->SetDataSource(&qryProdutos, QLatin1String(campo));
        return c;
    };
    edtUltCompra = edit("edtUltCompra", "ULT_COMPRA");
    edtUltCompra->setEnabled(false);
    edtUltCompra->ZeroVazio = true; // no purchase yet
    // edit() has already bound the field before ZeroVazio was set, so the value is loaded again
    // for the option to take effect on what is shown.
    edtUltCompra->Carrega();
    // Has no data source: the supplier is not read from a product field here, and the text must be
    // filled in by code.
    edtFornecedor = new core::TZormDBEdit(p);
    edtFornecedor->setObjectName("edtFornecedor");
    edtFornecedor->setEnabled(false);
    edtPesoB = edit("edtPesoB", "PESO_B");
    edtPesoL = edit("edtPesoL", "PESO_L");
    edtQtdFiscal = edit("edtQtdFiscal", "QTD_FISCAL");
    edtComissao = edit("edtComissao", "COMISSAO");
    edtDesconto = edit("edtDesconto", "DESCONTO");
    chkAtivo = check("Ativo", "chkAtivo", "ATIVO");
    chkImprimeTicket = check("Imprime Ticket", "chkImprimeTicket", "IMPRIME_TICKET");
    // Stored in EFISCAL, which its name does not suggest. Likewise "Ler Peso" is kept in
    // PRODUTO_PESADO and "Gás" in COMBUSTIVEL.
    chkPermiteVenda = check("Permite Venda", "chkPermiteVenda", "EFISCAL");
    chkPrecoVariavel = check("Preço Variavel", "chkPrecoVariavel", "PRECO_VARIAVEL");
    chkPagaComissao = check("Paga Comissão", "chkPagaComissao", "PAGA_COMISSAO");
    chkComposicao = check("Composição", "chkComposicao", "COMPOSICAO");
    chkServico = check("Serviço", "chkServico", "SERVICO");
    chkSerial = check("Serial", "chkSerial", "SERIAL");
    chkGrade = check("Grade", "chkGrade", "GRADE");
    chkLerPeso = check("Ler Peso", "chkLerPeso", "PRODUTO_PESADO");
    // The field name is spelled RESTAUTANTE. It is looked up by this exact text, so correcting the
    // spelling here alone would break the binding.
    chkMesas = check("Listar no App Mesas", "chkMesas", "RESTAUTANTE");
    chkGas = check("Gás", "chkGas", "COMBUSTIVEL");
    chkFabricado = check("Fabricado", "chkFabricado", "FABRICADO");
    chkChatBoot = check("ChatBoot", "chkChatBoot", "CHATBOOT");
    // Hidden but still created and bound, so code that reads or sets them, such as the composition
    // and manufactured handlers, works without testing for null.
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkGas, chkFabricado, chkChatBoot, edtComissao, edtDesconto})
        w->setVisible(false);

    auto* compra = new QGroupBox(QStringLiteral("Última Compra"), p);
    auto* fc = new QFormLayout(compra);
    fc->addRow("Data:", edtUltCompra);
    fc->addRow("Fonecedor:", edtFornecedor);
    auto* emb = new QGroupBox("Embalagem", p);
    auto* fe = new QFormLayout(emb);
    fe->addRow("Bruto:", edtPesoB);
    fe->addRow(QStringLiteral("Líquido:"), edtPesoL);
    fe->addRow("Quantidade:", edtQtdFiscal);
    auto* par = new QGroupBox(QStringLiteral("Parametrização"), p);
    auto* gp = new QGridLayout(par);
    int i = 0;
    // The order decides the place in the grid. The five hidden controls come last, so they leave
    // no gaps between the visible ones.
    for (QWidget* c : std::initializer_list<QWidget*>{
             chkAtivo, chkImprimeTicket, chkPermiteVenda, chkPrecoVariavel, chkPagaComissao, chkComposicao,
             chkServico, chkSerial, chkGrade, chkLerPeso, chkMesas, chkGas, chkFabricado, chkChatBoot,
             edtComissao, edtDesconto}) {
        // Fills three columns row by row: chkPrecoVariavel, with i = 3, goes to row 1, column 0,
        // and chkMesas, with i = 10, to row 3, column 1.
        gp->addWidget(c, i / 3, i % 3);
        ++i;
    }
    auto* outras = new QGroupBox(QStringLiteral("Outras Informações"), p);
    auto* lo = new QVBoxLayout(outras);
    lo->addWidget(compra);
    lo->addWidget(emb);
    lo->addWidget(par);
    auto* lay = new QVBoxLayout(p);
    lay->addWidget(outras);
    return p;
}

} // namespace qelt::registers
