/*
 * Runs the product list: searching, sorting, editing, copying, deleting and label printing over
 * the query shared through Dados. The constructor borrows that query, saving its SQL for the
 * destructor to put back, and the first show event starts FormShow, which runs the first search.
 * Pesquisar is where control keeps returning: it copies the search box, the status and the
 * company's setting into Filtro, reopens the list and selects a row. Grid and dataset stay in step
 * by one rule, row = RecNo - 1. Buttons and shortcut keys lead to the same methods, which do their
 * own checks.
 */
#include "registers/produtos/screens/Produtos.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "core/screens/controles/FormMsgConfirmacao.h"
#include "core/screens/controles/ZormComboBox.h"
#include "core/screens/controles/ZormDBEdit.h"
#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/ConsultasProduto.h"
#include "registers/produtos/screens/CadProduto.h"
#include "registers/produtos/screens/CamposProduto.h"
#include "registers/produtos/screens/Cardex.h"
#include "registers/produtos/screens/RelEstoque.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

namespace {

// The shares add up to 103, or 97 while column 7 is hidden. This table, the field names and the
// titles are read by the same index, and the loops over them run to a fixed 9.
const int kLargurasProdutos[] = {4, 8, 8, 36, 11, 6, 6, 6, 18}; // percent of the screen width

// A position here is also the column number used elsewhere: 0 is the code in eventFilter, 3 the
// initial sort and 7 the column FormShow may hide. Reordering means changing those numbers too.
const char* const kCamposProdutos[] = {"CODIGO",    "REFERENCIA", "CODBARRA",   "DESCRICAO",  "PR_VENDA",
                                       "QTD_ATUAL", "GRUPO_SL",   "QTD_FISCAL", "LOCALIZACAO"};
const char* const kTitulosProdutos[] = {"Código",  "Referência", "Cód. de Barras", "Descrição",  "Preço",
                                        "Estoque", "Grupo",      "Estoque F",      "Localização"};

// With auto-default off, Enter inside a dialog does not press one of these buttons by accident.
QPushButton* botaoLista(QWidget* pai, const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// A column absent from the dataset is skipped without an error, so the defaults in Novo also work
// with a table that lacks some of them.
void defineSeExiste(data::TDataSet& p, const char* campo, const QVariant& valor) {
    if (data::TField* f = p.FindField(QLatin1String(campo))) f->SetValue(valor);
}

} // namespace

// Odd records in blue-grey, even ones white, the current row white bold on dark blue.
class TModeloProdutos : public TModeloLista {
public:
    TModeloProdutos(data::TDataSet& ds, QStringList campos, QObject* parent)
        : TModeloLista(ds, std::move(campos), parent), ds_(ds) {
        SelecaoFundo = QColor(0x00, 0x3C, 0x7A);
        SelecaoTexto = Qt::white;
        SelecaoNegrito = true;
    }
    // Row 0 is record 1, hence an even row index gets the colour for odd records. The current
    // record is left to the base class, which applies the selection colours set in the
    // constructor.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::BackgroundRole && index.isValid() &&
            !(ds_.Active() && index.row() == ds_.RecNo() - 1))
            return index.row() % 2 == 0 ? kImpar : QColor(Qt::white);
        return TModeloLista::data(index, role);
    }

private:
    // A reference, so the dataset has to outlive the model; the destructor of the screen drops the
    // model before it closes the query.
    data::TDataSet& ds_;
};

TfrmProdutos::TfrmProdutos(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto) {
    setObjectName("frmProdutos");
    setWindowTitle(QStringLiteral("Produtos"));
    contexto_.UsaMenu(QStringLiteral("MnProdutos"));
    Dados->Habilitacoes(Dados->aMenu, QStringLiteral("frmProdutos"));

    btnNovo = botaoLista(this, QStringLiteral("Novo F2"), "btnNovo");
    btnEditar = botaoLista(this, QStringLiteral("Editar"), "btnEditar");
    btnDuplicar = botaoLista(this, QStringLiteral("Duplicar"), "btnDuplicar");
    btnApagar = botaoLista(this, QStringLiteral("Apagar"), "btnApagar");
    btnAtualizar = botaoLista(this, QStringLiteral("Atualizar F5"), "btnAtualizar");
    btnHistorico = botaoLista(this, QStringLiteral("Histórico F6"), "btnHistorico");
    btnImprimir = botaoLista(this, QStringLiteral("Imprimir F7"), "btnImprimir");
    btnEtiquetas = new QToolButton(this);
    btnEtiquetas->setObjectName("btnEtiquetas");
    btnEtiquetas->setText(QStringLiteral("Gerar Etiquetas"));
    // A click opens the menu straight away; the button itself has no action.
    btnEtiquetas->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(btnEtiquetas);
    actEtiquetaA4 = menu->addAction(QStringLiteral("Etiqueta A4"));
    actEtiquetaGondola = menu->addAction(QStringLiteral("Etiqueta de Gondola"));
    actEtiquetaTermica = menu->addAction(QStringLiteral("Etiqueta de Gondola Térmica"));
    actFila = menu->addAction(QStringLiteral("Enviar para fila"));
    btnEtiquetas->setMenu(menu);

    edtLoc = new core::TZormEdit(this);
    edtLoc->setObjectName("edtLoc");
    btnPesquisar = botaoLista(this, QStringLiteral("Pesquisar"), "btnPesquisar");
    cbSituacao = new core::TZormComboBox(this);
    cbSituacao->setObjectName("cbSituacao");
    cbSituacao->addItems({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnNovo, btnEditar, btnDuplicar, btnApagar,
                                                      btnAtualizar, btnHistorico, btnImprimir, btnEtiquetas})
        barra->addWidget(w);
    barra->addStretch();
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Filtro:"), this));
    busca->addWidget(edtLoc, 1);
    busca->addWidget(btnPesquisar);
    busca->addWidget(cbSituacao);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(barra);
    tudo->addLayout(busca);
    tudo->addWidget(DBGrid1, 1);

    data::TQuery& lista = Lista();
    // The query may have been in use by another screen, so it is closed before its text is saved
    // and its connection and SQL are replaced.
    lista.Close();
    sqlAnterior_ = lista.DesignSQL();
    lista.SetConnection(&Dados->Conexao);
    lista.SetSQL(TServicoListaProdutos::SQLLista());
    QStringList campos;
    for (const char* c : kCamposProdutos)
        campos << QLatin1String(c);
    modelo_ = std::make_unique<TModeloProdutos>(lista, campos, nullptr);
    for (int i = 0; i < 9; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosProdutos[i]));
    DBGrid1->setModel(modelo_.get());
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Moves the dataset when the user picks another row: row 4 asks for record 5. When
                // code moved the dataset first and then called selectRow, the numbers already
                // agree and nothing moves twice.
                if (atual.isValid() && Lista().Active() && Lista().RecNo() != atual.row() + 1)
                    Lista().SetRecNo(atual.row() + 1);
            });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Protegido([this, c] { TituloClick(c); }); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { Protegido([this] { Editar(); }); });

    // The enabled state doubles as the permission: Novo and Editar test it themselves, so F2, F3
    // and the double click obey it as well.
    btnNovo->setEnabled(Dados->Permite(QStringLiteral("INCLUIR")));
    btnEditar->setEnabled(Dados->Permite(QStringLiteral("EDITAR")));
    // Connects a button to a member function, with the call run through Protegido; acao below does
    // the same for menu actions.
    auto liga = [this](QPushButton* b, void (TfrmProdutos::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { Protegido([this, m] { (this->*m)(); }); });
    };
    liga(btnNovo, &TfrmProdutos::Novo);
    liga(btnEditar, &TfrmProdutos::Editar);
    liga(btnDuplicar, &TfrmProdutos::Duplicar);
    liga(btnApagar, &TfrmProdutos::Apagar);
    liga(btnAtualizar, &TfrmProdutos::Pesquisar);
    liga(btnHistorico, &TfrmProdutos::Historico);
    liga(btnImprimir, &TfrmProdutos::Imprimir);
    liga(btnPesquisar, &TfrmProdutos::Pesquisar);
    auto acao = [this](QAction* a, void (TfrmProdutos::*m)()) {
        connect(a, &QAction::triggered, this, [this, m] { Protegido([this, m] { (this->*m)(); }); });
    };
    acao(actEtiquetaA4, &TfrmProdutos::EtiquetaA4);
    acao(actEtiquetaGondola, &TfrmProdutos::EtiquetaGondola);
    acao(actEtiquetaTermica, &TfrmProdutos::EtiquetaGondolaTermica);
    acao(actFila, &TfrmProdutos::EnviarFila);
    connect(cbSituacao, &QComboBox::currentIndexChanged, this, [this] {
        // Before the first show, a change of status must not search, since FormShow has not yet
        // set the sort column and order.
        if (mostrada_) Protegido([this] { Pesquisar(); });
    });
    edtLoc->installEventFilter(this);
}

TfrmProdutos::~TfrmProdutos() {
    // The grid is a child widget and outlives this body, so it is detached before its model is
    // deleted, and the model goes before the query is closed.
    DBGrid1->setModel(nullptr);
    modelo_.reset();
    // the shared query goes back to the text other screens expect
    Lista().Close();
    Lista().SetSQL(sqlAnterior_);
}

data::TQuery& TfrmProdutos::Lista() const {
    return Dados->qryProdutos;
}

// Guards the commands that act on the current record; a closed query and an empty result both
// count as no row.
bool TfrmProdutos::temLinha() const {
    return Lista().Active() && !Lista().IsEmpty();
}

void TfrmProdutos::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Later shows skip the setup, which keeps the user's sort, filter and position.
    if (mostrada_) return;
    mostrada_ = true;
    Protegido([this] { FormShow(); });
}

void TfrmProdutos::tamanhoColunas() {
    // Integer arithmetic rounds down: at a width of 1366, the description gets 1366 * 36 / 100 =
    // 491 pixels. FormShow is the one caller, so a later resize leaves the columns as they are.
    const int largura = width();
    for (int c = 0; c < 9; ++c)
        DBGrid1->setColumnWidth(c, largura * kLargurasProdutos[c] / 100);
}

void TfrmProdutos::FormShow() {
    tamanhoColunas();
    // The list opens sorted by description, column 3 of kCamposProdutos.
    Filtro.Coluna = 3;
    Filtro.Ordem = QStringLiteral(" ASC");
    const data::TQuery& empresa = Dados->qryEmpresa;
    // Gives an empty text when the company query is closed or lacks the column, so the fiscal
    // stock column then stays hidden.
    auto campoEmpresa = [&](const char* c) {
        const data::TField* f = empresa.Active() ? empresa.FindField(QLatin1String(c)) : nullptr;
        return f ? f->AsString() : QString();
    };
    DBGrid1->setColumnHidden(7, campoEmpresa("EXIBE_ESTOQUE_FISCAL") != "S");
    Pesquisar();
}

void TfrmProdutos::Pesquisar() {
    const data::TQuery& empresa = Dados->qryEmpresa;
    const data::TField* parte =
        empresa.Active() ? empresa.FindField(QStringLiteral("PESQUISA_POR_PARTE")) : nullptr;
    Filtro.PorParte = parte && parte->AsString() == "S";
    Filtro.Texto = edtLoc->text();
    Filtro.Situacao = cbSituacao->currentIndex();
    TServicoListaProdutos::Pesquisa(Lista(), Filtro);
    modelo_->SetNegrito(Filtro.Coluna);
    // The list was reopened, so the selection is set again from the dataset's current record.
    if (temLinha()) DBGrid1->selectRow(Lista().RecNo() - 1);
}

// The filter is changed first and the search then applies it; the clicked column also becomes the
// bold one.
void TfrmProdutos::TituloClick(int coluna) {
    TServicoListaProdutos::ClicaTitulo(Filtro, coluna);
    Pesquisar();
}

void TfrmProdutos::Novo() {
    if (!btnNovo->isEnabled()) return;
    // Disabled while the form is open, so a second F2 or click stops at the test above.
    btnNovo->setEnabled(false);
    // The destructor does the closing work on a normal return and also when Abre throws. The
    // search goes through Protegido because an exception escaping a destructor would end the
    // program.
    struct Fim {
        TfrmProdutos* t;
        ~Fim() {
            t->btnNovo->setEnabled(true);
            Protegido([this] { t->Pesquisar(); });
            t->edtLoc->setFocus();
        }
    } fim{this};
    // The code -1 stands for a product that does not exist yet; abreRegistro passes a real code.
    // The callback fills in the new record and sets up the form.
    TFrmCadProduto::Abre(
        contexto_, -1,
        [](TFrmCadProduto& f) {
            data::TQuery& p = f.qryProdutos;
            p.FieldByName("CODIGO").SetAsInteger(Dados->Numerador("PRODUTO", "CODIGO", "N", "", ""));
            for (const char* c : {"ATIVO", "EFISCAL"})
                defineSeExiste(p, c, "S");
            for (const char* c : {"REMEDIO", "GRADE", "PRECO_VARIAVEL", "PAGA_COMISSAO", "SERVICO",
                                  "COMPOSICAO", "COMBUSTIVEL", "RESTAUTANTE"})
                defineSeExiste(p, c, "N");
            defineSeExiste(p, "APLICACAO", QString());
            for (const char* c :
                 {"PR_CUSTO2", "PERC_CUSTO", "PR_VENDA", "PR_CUSTO", "ESTOQUE_INICIAL", "E_MEDIO", "MARGEM",
                  "QTD_ATUAL", "QTD_ATACADO", "PR_CUSTO_ANTERIOR", "PR_VENDA_ANTERIOR", "PRECO_ATACADO",
                  "COMISSAO", "DESCONTO", "MVA", "REDUCAO_BASE", "FCP"})
                defineSeExiste(p, c, 0.0);
            for (const char* c : {"ULT_COMPRA", "ULT_COMPRA_ANTERIOR"})
                defineSeExiste(p, c, 0);
            defineSeExiste(p, "QTD_MIN", 1.0);
            defineSeExiste(p, "NCM", QStringLiteral("00000000"));
            defineSeExiste(p, "EMPRESA", Dados->EmpresaAtual());
            defineSeExiste(p, "TIPO", QStringLiteral("00-MERCADORIA PARA REVENDA"));
            // Tax defaults come from the configuration, and a key missing there leaves its column
            // untouched.
            const QVariantMap& impostos = f.Servico().Config().ImpostosPadrao;
            for (const char* c : {"CFOP", "ALIQ_ICM", "ALIQ_PIS", "ALIQ_COF", "ALIQ_IPI", "CSTICMS", "CSTE",
                                  "CSTS", "CSTIPI", "CSOSN"})
                if (impostos.contains(QLatin1String(c)))
                    defineSeExiste(p, c, impostos.value(QLatin1String(c)));
            f.Tag = 0;
            // A new product may have its opening stock typed in. The grade and composition boxes
            // stay disabled until the product is opened through abreRegistro, which enables them.
            f.edtEstoque->setReadOnly(false);
            f.edtPesoB->setReadOnly(false);
            f.chkGrade->setEnabled(false);
            f.chkComposicao->setEnabled(false);
            // Comes after the columns are filled, so the fields are reloaded with the defaults
            // above.
            f.RecarregaCampos();
        },
        this);
}

// Opens the current product for editing; estoqueLivre unlocks the stock box even for a user who is
// not a supervisor.
void TfrmProdutos::abreRegistro(bool estoqueLivre) {
    const int codigo = Lista().FieldByName("CODIGO").AsInteger();
    // The previous state is restored instead of forcing true, because EditarSupervisor gets here
    // without testing the button and a user lacking the right must find it disabled again.
    const bool editar = btnEditar->isEnabled();
    btnEditar->setEnabled(false);
    struct Fim {
        TfrmProdutos* t;
        int codigo;
        bool editar;
        ~Fim() {
            t->btnEditar->setEnabled(editar);
            Protegido([this] {
                t->Pesquisar();
                // The search reopens the list, so the edited product is looked up again by code.
                // If the filter now excludes it, for instance after being made inactive under
                // Ativos, the row chosen by Pesquisar stays.
                if (t->Lista().Locate("CODIGO", codigo)) t->DBGrid1->selectRow(t->Lista().RecNo() - 1);
            });
            t->edtLoc->setFocus();
        }
    } fim{this, codigo, editar};
    TFrmCadProduto::Abre(
        contexto_, codigo,
        [estoqueLivre](TFrmCadProduto& f) {
            f.Tag = 0;
            f.edtPesoB->setReadOnly(true);
            f.edtEstoque->setReadOnly(!(estoqueLivre || Dados->eSupervisor));
            f.chkGrade->setEnabled(true);
            f.chkComposicao->setEnabled(true);
        },
        this);
}

void TfrmProdutos::Editar() {
    if (!btnEditar->isEnabled() || !temLinha()) return;
    abreRegistro(false);
}

// Opens the product with the stock box free. A supervisor passes directly; for another user the
// authorisation is withdrawn first, so vAutorizar depends on what happens in the supervisor
// dialog.
void TfrmProdutos::EditarSupervisor() {
    if (!temLinha()) return;
    contexto_.Autoriza(true);
    if (!Dados->eSupervisor) {
        contexto_.Autoriza(false);
        core::TFrmSupervisor supervisor(contexto_, this);
        ui::ExecModal(supervisor);
    }
    if (Dados->vAutorizar) abreRegistro(true);
}

void TfrmProdutos::Duplicar() {
    if (!temLinha()) return;
    int novo = 0;
    try {
        novo = TServicoListaProdutos(contexto_.Sessao()).Duplica(Lista().FieldByName("CODIGO").AsInteger());
    } catch (const std::exception&) {
        // The list is refreshed on failure too, and the bare throw then passes on the same
        // exception.
        Pesquisar();
        throw; // a failed copy shows its error
    }
    Pesquisar();
    // The copy may fall outside the current filter text or status; it is then not found and the
    // editor does not open.
    if (Lista().Locate("CODIGO", novo)) {
        DBGrid1->selectRow(Lista().RecNo() - 1);
        EditarSupervisor();
    }
}

void TfrmProdutos::Apagar() {
    if (!temLinha()) return;
    if (!core::Tform_msg_confirmacao::Pergunta(
            QStringLiteral("Exclusão de Registro?"),
            QStringLiteral("Tem certeza que deseja excluir esse registro?"), this))
        return;
    // Any earlier authorisation is cancelled before asking. Unlike EditarSupervisor, this path
    // shows the supervisor dialog even to a supervisor.
    contexto_.Autoriza(false);
    core::TFrmSupervisor supervisor(contexto_, this);
    ui::ExecModal(supervisor);
    if (!Dados->vAutorizar) return;
    TServicoListaProdutos(contexto_.Sessao()).Exclui(Lista().FieldByName("CODIGO").AsInteger());
    Pesquisar();
}

void TfrmProdutos::EnviarFila() {
    if (!temLinha()) return;
    const QString texto = ui::Messages().InputBox(QStringLiteral("Quantidade"),
                                                  QStringLiteral("Confirme a quantidade de etiquetas"),
                                                  QString::number(ultimaQtdEtiquetas_), false);
    const std::optional<int> quantidade = QuantidadeEtiquetas(texto);
    if (!quantidade) {
        ui::ShowMessage(QStringLiteral("Quantidade invalida, digite uma quantidade valida."));
        return;
    }
    // Kept only after the text was accepted, so the next prompt proposes the last valid quantity.
    ultimaQtdEtiquetas_ = *quantidade;
    try {
        TServicoListaProdutos::EnviaEtiquetas(Lista(), Dados->cdsProduto, *quantidade);
        ui::ShowMessage(QStringLiteral("Etiquetas enviadas para fila de impressão!"));
    } catch (const std::exception& e) {
        // Exception carries its message as a QString; other exceptions offer what(), read as
        // UTF-8. The failure is shown here and does not reach the caller.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        ui::ShowMessage(QStringLiteral("Falha: \r\n") + (ex ? ex->Message() : QString::fromUtf8(e.what())));
    }
}

// Opens the product's data and loads the template; false means the user was already told and
// nothing should be printed. The caller owns the query because the report still reads it after
// this returns.
bool TfrmProdutos::PreparaEtiqueta(report::TRelatorio& relatorio, const QString& modelo,
                                   data::TQuery& produto) {
    TConsultasProduto::AbreEtiqueta(produto, Dados->Conexao, Lista().FieldByName("CODIGO").AsInteger());
    if (!relatorio.LoadFromFile(modelo)) {
        // a missing template is said, not a command that does nothing
        ui::ShowError(
            QStringLiteral("Modelo de etiqueta \"%1\" não encontrado na pasta Relatorio do programa.")
                .arg(modelo));
        return false;
    }
    relatorio.RegistrarDataSet(QStringLiteral("frxDBProduto"), produto);
    relatorio.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), Dados->qryEmpresa);
    return true;
}

// A name ending in .pdf, in upper or lower case, is taken as an output file, and copias has no
// effect there. An empty name leaves Qt's default printer in place.
void ImprimeNaImpressora(report::TRelatorio& relatorio, const QString& impressora, int copias) {
    const QString nome = impressora.trimmed();
    if (nome.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        relatorio.ExportarPDF(nome);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!nome.isEmpty()) printer.setPrinterName(nome);
    printer.setCopyCount(copias);
    relatorio.Imprimir(printer);
}

namespace {
// A closed or empty terminal query, or a missing column, gives an empty text, which
// ImprimeNaImpressora treats as the default printer.
QString campoTerminal(const char* coluna) {
    const data::TQuery& t = Dados->qryTerminal;
    const data::TField* f = t.Active() && !t.IsEmpty() ? t.FindField(QLatin1String(coluna)) : nullptr;
    return f ? f->AsString() : QString();
}
} // namespace

void TfrmProdutos::EtiquetaA4() {
    if (!temLinha()) return;
    report::TRelatorio relatorio;
    data::TQuery produto;
    if (PreparaEtiqueta(relatorio, QStringLiteral("EtiqA4.fr3"), produto)) relatorio.ShowReport();
}

void TfrmProdutos::EtiquetaGondola() {
    if (!temLinha()) return;
    const QString texto = ui::Messages().InputBox(QStringLiteral("Quantidade"),
                                                  QStringLiteral("Informe a quantidade"), QString(), false);
    bool ok = false;
    // Surrounding spaces are accepted, so " 3 " gives 3; an empty text or "2,5" leaves ok false.
    // The check comes before the report and its query are created.
    const int copias = texto.trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("Quantidade inválida: '%1'.").arg(texto));
    // no copies asked, none printed
    if (copias <= 0) throw Exception(QStringLiteral("Quantidade de etiquetas deve ser maior que zero."));
    report::TRelatorio relatorio;
    data::TQuery produto;
    if (PreparaEtiqueta(relatorio, QStringLiteral("EtiquetaG.fr3"), produto))
        ImprimeNaImpressora(relatorio, campoTerminal("CAMINHO_COZINHA"), copias);
}

// Prints one copy without asking, on the printer named in PORTA, while EtiquetaGondola takes its
// printer from CAMINHO_COZINHA.
void TfrmProdutos::EtiquetaGondolaTermica() {
    if (!temLinha()) return;
    report::TRelatorio relatorio;
    data::TQuery produto;
    if (PreparaEtiqueta(relatorio, QStringLiteral("Etiqueta.fr3"), produto))
        ImprimeNaImpressora(relatorio, campoTerminal("PORTA"), 1);
}

void TfrmProdutos::Historico() {
    if (!temLinha()) return;
    TFrmCardex cardex(this);
    // Set before ExecModal, because the dialog loads its lists for this code as it is shown.
    cardex.iCodProd = Lista().FieldByName("CODIGO").AsInteger();
    ui::ExecModal(cardex);
}

void TfrmProdutos::Imprimir() {
    TfrmRelEstoque relatorio(this);
    ui::ExecModal(relatorio);
}

// Shortcuts arrive here when the focused child has not used the key. F3, F4 and Delete work as
// well, though their buttons do not mention them.
void TfrmProdutos::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Delete:
        Protegido([this] { Apagar(); });
        return;
    case Qt::Key_F2:
        Protegido([this] { Novo(); });
        return;
    case Qt::Key_F3:
        Protegido([this] { Editar(); });
        return;
    case Qt::Key_F4:
        Protegido([this] { Duplicar(); });
        return;
    case Qt::Key_F5:
        Protegido([this] { Pesquisar(); });
        return;
    case Qt::Key_F6:
        Protegido([this] { Historico(); });
        return;
    case Qt::Key_F7:
        Protegido([this] { Imprimir(); });
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

// Lets the user steer the list while typing in the search box. Returning true swallows the key,
// returning false hands it to the box.
bool TfrmProdutos::eventFilter(QObject* o, QEvent* e) {
    if (o == edtLoc && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (temLinha()) {
                if (k->key() == Qt::Key_Up)
                    Lista().Prior();
                else
                    Lista().Next();
                // The dataset has already moved, so the grid follows it, and the currentRowChanged
                // handler finds both in agreement.
                DBGrid1->selectRow(Lista().RecNo() - 1);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Protegido([this] { Pesquisar(); });
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Tab:
        case Qt::Key_Escape:
            // Leaves these keys to the box before the digit test below can look at them.
            return false;
        default:
            break;
        }
        // sorted by code, the box takes digits only
        if (Filtro.Coluna == 0 && !k->text().isEmpty() && k->text().at(0).isPrint() &&
            !(k->text().at(0) >= '0' && k->text().at(0) <= '9'))
            return true;
    }
    // Other objects and the keys not handled above take the default route; with the list sorted by
    // code, that includes digits and keys without text.
    return QWidget::eventFilter(o, e);
}

} // namespace qelt::registers
