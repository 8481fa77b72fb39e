/*
 * Shows the list dialog of taxation rules by NCM, with a second tab for the products that carry
 * the NCM of the current rule. Buttons and keys run their actions under the shared flag ocupado_,
 * so one action cannot start inside another. Searches fill qryTrib through the service, and
 * abreProdutos then reloads qryProdutos from its current record. Leaving the CFOP field stores the
 * direction and scope that the CFOP lookup later uses as filters. Printing has a query of its own,
 * so the list keeps its position.
 */
#include "registers/fiscais/screens/BuscaTribNCM.h"

#include "core/screens/controles/ZormEdit.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/fiscais/ServicoIBPT.h"
#include "registers/fiscais/screens/CadTribNcm.h"
#include "registers/fiscais/screens/ConsultasFiscais.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

namespace {

// In-place editing is off, which leaves double-click and Enter free to open the rule editor.
QTableView* gradeTrib(QWidget* dono, const char* nome) {
    auto* g = new QTableView(dono);
    g->setObjectName(QLatin1String(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

// Builds the widgets first, then the models, then the connections. That order matters: the signals
// use the models and the current record, and the selection model exists only after setModel.
TfrmBuscaTribNCM::TfrmBuscaTribNCM(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryTrib(contexto_.Sessao().Conexao),
      qryProdutos(contexto_.Sessao().Conexao), qryImpressao(contexto_.Sessao().Conexao),
      servico_(std::make_unique<TServicoTribNcm>(contexto_.Sessao())) {
    setObjectName(QStringLiteral("frmBuscaTribNCM"));
    setWindowTitle(QStringLiteral("Tributação Por NCM"));
    auto edit = [this](const char* nome, int max) {
        auto* e = new core::TZormEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(max);
        // The filter on each edit and on DBGrid1 is what makes the function keys and Enter work
        // there.
        e->installEventFilter(this);
        return e;
    };
    auto botao = [this](const QString& texto) {
        auto* b = new QPushButton(texto, this);
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them instead of moving through the fields.
        b->setAutoDefault(false);
        return b;
    };
    edtNCM = edit("edtNCM", 10);
    edtOrigem = edit("edtOrigem", 2);
    edtDestino = edit("edtDestino", 2);
    edtCFOP = edit("edtCFOP", 4);
    btnNCM = botao(QStringLiteral("..."));
    btnOrigem = botao(QStringLiteral("..."));
    btnDestino = botao(QStringLiteral("..."));
    btnCFOP = botao(QStringLiteral("..."));
    btnPesquisar = botao(QStringLiteral("&Pesquisar"));
    chkVendaPDV = new QCheckBox(QStringLiteral("Venda PDV"), this);
    auto* busca = new QHBoxLayout;
    const std::tuple<const char*, core::TZormEdit*, QPushButton*> campos[] = {
        {"NCM", edtNCM, btnNCM},
        {"Origem", edtOrigem, btnOrigem},
        {"Destino", edtDestino, btnDestino},
        {"CFOP", edtCFOP, btnCFOP}};
    for (const auto& [rotulo, e, b] : campos) {
        busca->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        busca->addWidget(e);
        b->setMaximumWidth(28);
        // A click on a lookup button leaves the focus in the edit, so it does not count as leaving
        // the CFOP field.
        b->setFocusPolicy(Qt::NoFocus);
        busca->addWidget(b);
    }
    busca->addWidget(btnPesquisar);
    busca->addWidget(chkVendaPDV);
    busca->addWidget(new QLabel(QStringLiteral("F4| Localizar "), this));
    busca->addStretch();

    pgc = new QTabWidget(this);
    DBGrid1 = gradeTrib(pgc, "DBGrid1");
    DBGridProdutos = gradeTrib(pgc, "DBGridProdutos");
    modeloTrib_ = new TModeloLista(qryTrib,
                                   {"NCM", "ORIGEM", "DESTINO", "CFOP", "CSOSN", "CSTICMS", "ALIQ_ICMS",
                                    "CSTE", "CSTS", "ALIQ_PIS", "ALIQ_COF", "CSTIPI", "ALIQ_IPI"},
                                   this);
    // Titles are matched to the model's columns by position, so both lists must keep the same
    // order and length. VENDA_PDV is read by the query but has no column here.
    const QStringList titulos{"NCM",
                              "ORIGEM",
                              "DESTINO",
                              "CFOP",
                              "CSOSN",
                              "CST.ICMS",
                              "ALIQ.ICMS",
                              "PIS/COFINS ENTRADA",
                              "PIS/COFINS SAIDA",
                              "ALIQ.PIS",
                              "ALIQ.COFINS",
                              "CST.IPI",
                              "ALIQ.IPI"};
    for (int i = 0; i < titulos.size(); ++i)
        modeloTrib_->SetTitulo(i, titulos.at(i));
    DBGrid1->setModel(modeloTrib_);
    modeloProdutos_ = new TModeloLista(qryProdutos, {"EMPRESA", "CODIGO", "CODBARRA", "DESCRICAO"}, this);
    const QStringList titulosP{"EMPRESA", "CÓDIGO", "CÓD. BARRAS", "DESCRIÇÃO"};
    for (int i = 0; i < titulosP.size(); ++i)
        modeloProdutos_->SetTitulo(i, titulosP.at(i));
    DBGridProdutos->setModel(modeloProdutos_);
    pgc->addTab(DBGrid1, QStringLiteral("Tributações"));
    pgc->addTab(DBGridProdutos, QStringLiteral("Produtos Com NCM"));
    DBGrid1->installEventFilter(this);

    btnNovo = botao(QStringLiteral("F2 | Novo"));
    btnAlterar = botao(QStringLiteral("F3 | Alterar"));
    btnImprimir = botao(QStringLiteral("F4 | Imprimir"));
    btnAtualizar = botao(QStringLiteral("F5 | Atualizar"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnImprimir, btnAtualizar})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(busca);
    lay->addWidget(pgc, 1);
    lay->addLayout(botoes);

    // Wraps an action for a signal: it is dropped while another one runs, for instance when a
    // modal dialog opened by the first lets further events in. The flag is cleared once Protegido
    // returns.
    auto seguro = [this](std::function<void()> f) {
        return [this, f] {
            if (ocupado_) return;
            ocupado_ = true;
            Protegido(f);
            ocupado_ = false;
        };
    };
    connect(btnNovo, &QPushButton::clicked, this, seguro([this] { Novo(); }));
    connect(btnAlterar, &QPushButton::clicked, this, seguro([this] { Editar(); }));
    connect(btnImprimir, &QPushButton::clicked, this, seguro([this] { Imprimir(); }));
    connect(btnAtualizar, &QPushButton::clicked, this, seguro([this] { Atualizar(); }));
    connect(btnPesquisar, &QPushButton::clicked, this, seguro([this] { Pesquisar(); }));
    connect(btnNCM, &QPushButton::clicked, this, seguro([this] { LocalizaNcm(); }));
    connect(btnCFOP, &QPushButton::clicked, this, seguro([this] { LocalizaCfop(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, seguro([this] { Editar(); }));
    // View rows count from 0 and records from 1, so a click on row 0 selects record 1. The dataset
    // has to follow the click because the editor and the products tab read its current record, not
    // the grid's selection.
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { qryTrib.SetRecNo(i.row() + 1); });
    // Not tied to ocupado_: the record can change while a guarded action such as Pesquisar is
    // running, and the products must follow then too.
    connect(&qryTrib, &data::TDataSet::CurrentChanged, this,
            [this] { Protegido([this] { abreProdutos(); }); });
    // Checks the NCM on arrival at the next field, and skips a blank one. The active-window test
    // ignores focus moves caused by a message or dialog in front. ConfereNcm and foca move the
    // focus again, and ocupado_ keeps that from starting a second check.
    edtOrigem->OnEnter = [this, s = seguro([this] {
                                    if (!edtNCM->text().trimmed().isEmpty() && ConfereNcm()) foca(edtOrigem);
                                })] {
        if (isActiveWindow()) s();
    };
    edtCFOP->OnExit = [this, s = seguro([this] { SaiCfop(); })] {
        if (isActiveWindow()) s();
    };
    DBGrid1->setCurrentIndex({});
    // Reacts to a change of column only; moving up or down within a column shows nothing. A later
    // setModel would bring a new selection model and lose this connection.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, [this] {
        if (qryTrib.Active() && !qryTrib.IsEmpty()) ui::ShowMessage(qryTrib.FieldByName("NCM").AsString());
    });
}

// The query members are destroyed before the child widgets and models, so the views let go of the
// models while the queries still exist.
TfrmBuscaTribNCM::~TfrmBuscaTribNCM() {
    DBGrid1->setModel(nullptr);
    DBGridProdutos->setModel(nullptr);
}

void TfrmBuscaTribNCM::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, as when the window is restored after being
    // minimised; reloading then would throw away the user's search.
    if (e->spontaneous()) return;
    Protegido([this] { Atualizar(); });
    foca(edtNCM);
}

// foco_ holds the last widget asked for, which can differ from the one Qt reports as focused while
// the window is inactive.
void TfrmBuscaTribNCM::foca(QWidget* w) {
    foco_ = w;
    w->setFocus();
}

// Handles key presses of the four edits and DBGrid1. Returning true consumes the key, so the
// widget does not see it.
bool TfrmBuscaTribNCM::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    auto roda = [this](const std::function<void()>& f) {
        // A key pressed during another action is swallowed, not passed on to the widget.
        if (ocupado_) return true;
        ocupado_ = true;
        Protegido(f);
        ocupado_ = false;
        return true;
    };
    switch (k->key()) {
    case Qt::Key_F2:
        return roda([this] { Novo(); });
    case Qt::Key_F3:
        return roda([this] { Editar(); });
    case Qt::Key_F5:
        return roda([this] { Atualizar(); });
    // F4 depends on where it is pressed: lookup in the NCM and CFOP fields, nothing in the state
    // fields, and printing from the grid.
    case Qt::Key_F4:
        if (o == edtNCM) return roda([this] { LocalizaNcm(); });
        if (o == edtCFOP) return roda([this] { LocalizaCfop(); });
        if (o == edtOrigem || o == edtDestino) return true; // no lookup there
        return roda([this] { Imprimir(); });
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter walks NCM, Origem, Destino, CFOP, Pesquisar. These moves go through setFocus, so
        // the NCM and CFOP checks tied to entering and leaving a field apply to them as well.
        if (o == edtNCM)
            foca(edtOrigem);
        else if (o == edtOrigem)
            foca(edtDestino);
        else if (o == edtDestino)
            foca(edtCFOP);
        else if (o == edtCFOP)
            foca(btnPesquisar);
        else if (o == DBGrid1)
            return roda([this] { Editar(); });
        else
            return QDialog::eventFilter(o, e);
        return true;
    default:
        break;
    }
    // Lets only digits be typed into NCM and CFOP. Control characters such as Backspace (0x08),
    // keys without text and Ctrl shortcuts pass, so pasted text is not filtered here.
    if ((o == edtNCM || o == edtCFOP) && !k->text().isEmpty() && k->text().at(0).unicode() >= 0x20 &&
        !k->text().at(0).isDigit() && !(k->modifiers() & Qt::ControlModifier))
        return true;
    return QDialog::eventFilter(o, e);
}

// Lists all rules of the company and ignores the search fields, which keep their text.
void TfrmBuscaTribNCM::Atualizar() {
    servico_->PreparaBusca(qryTrib, {}, QString(), false);
    qryTrib.Open();
    abreProdutos();
}

void TfrmBuscaTribNCM::Pesquisar() {
    // The 0 only fills the key's CFOP member; the CFOP filter is the text passed beside it.
    servico_->PreparaBusca(qryTrib, {edtNCM->text(), edtOrigem->text(), edtDestino->text(), 0},
                           edtCFOP->text(), chkVendaPDV->isChecked());
    qryTrib.Open();
    abreProdutos();
}

// Without a current rule the query still runs, with an empty NCM, so the products of an earlier
// rule do not stay on screen.
void TfrmBuscaTribNCM::abreProdutos() {
    const QString ncm =
        qryTrib.Active() && !qryTrib.IsEmpty() ? qryTrib.FieldByName("NCM").AsString() : QString();
    servico_->PreparaProdutos(qryProdutos, ncm);
    qryProdutos.Open();
}

// The message comes before the focus change, so the focus is set after the message box has closed.
bool TfrmBuscaTribNCM::ConfereNcm() {
    if (TServicoIBPT(contexto_.Sessao()).ExisteNcm(edtNCM->text())) return true;
    ui::ShowMessage(QStringLiteral("NCM não encontrado!"));
    foca(edtNCM);
    return false;
}

// A blank CFOP is not checked and leaves cfopEouS and cfopEstInt as they were. Otherwise
// ConfereCfop updates both, and its result says where the focus goes; Fica leaves it alone.
void TfrmBuscaTribNCM::SaiCfop() {
    if (edtCFOP->text().trimmed().isEmpty()) return;
    const TChecagemCfop r =
        servico_->ConfereCfop(edtOrigem->text(), edtDestino->text(), edtCFOP->text(), cfopEouS, cfopEstInt);
    if (!r.Mensagem.isEmpty()) ui::ShowMessage(r.Mensagem);
    switch (r.Foco) {
    case TChecagemCfop::Pesquisar:
        foca(btnPesquisar);
        break;
    case TChecagemCfop::Cfop:
        foca(edtCFOP);
        break;
    case TChecagemCfop::Origem:
        foca(edtOrigem);
        break;
    case TChecagemCfop::Fica:
        break;
    }
}

void TfrmBuscaTribNCM::LocalizaNcm() {
    TfrmBuscaNCM dlg(contexto_, this);
    ui::ExecModal(dlg);
    // The dialog's code replaces the field even when it is empty. The code 00000000 is the
    // placeholder row that Importa writes, so it can be found in the table but is refused here.
    edtNCM->setText(dlg.Codigo());
    if (edtNCM->text() == QLatin1String("00000000")) {
        ui::ShowMessage(QStringLiteral("NCM Invalido"));
        edtNCM->clear();
    } else if (edtNCM->text().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("NCM Não informado!"));
    }
    foca(edtNCM);
}

void TfrmBuscaTribNCM::LocalizaCfop() {
    TfrmConsultaCFOP dlg(contexto_, this);
    dlg.filtro1 = cfopEouS;
    dlg.filtro2 = cfopEstInt;
    ui::ExecModal(dlg);
    // An empty or non-numeric code converts to 0 and keeps the CFOP already typed, unlike the NCM
    // lookup.
    if (dlg.Codigo().toInt() != 0) edtCFOP->setText(dlg.Codigo());
    foca(edtCFOP);
}

// Opens the rule form, filled with the current rule's key when comChave is set. The inner block
// destroys the form before the list is read again. That reload is unfiltered, so an earlier search
// is gone after the form closes.
void TfrmBuscaTribNCM::editor(bool comChave) {
    {
        TfrmCadTribNcm tela(contexto_, this);
        if (comChave) {
            // With no current rule the method returns at once: no form, and no reload either.
            if (!qryTrib.Active() || qryTrib.IsEmpty()) return;
            tela.edtNCM->setText(qryTrib.FieldByName("NCM").AsString().trimmed());
            tela.edtOrigem->setText(qryTrib.FieldByName("ORIGEM").AsString().trimmed());
            tela.edtDestino->setText(qryTrib.FieldByName("DESTINO").AsString().trimmed());
            tela.edtCFOP->setText(qryTrib.FieldByName("CFOP").AsString().trimmed());
        }
        // The hook runs after the key is filled in and before the modal loop, so it sees the form
        // as the user will.
        if (OnEditor) OnEditor(tela);
        ui::ExecModal(tela);
    }
    Atualizar();
}

void TfrmBuscaTribNCM::Novo() {
    editor(false);
}
void TfrmBuscaTribNCM::Editar() {
    editor(true);
}

// The visible tab chooses the report: rules, or products of the current rule's NCM. The rules
// report uses the search fields as they stand now, which may differ from what the grid was last
// loaded with.
void TfrmBuscaTribNCM::Imprimir() {
    const bool regras = pgc->currentWidget() == DBGrid1;
    if (regras) {
        servico_->PreparaBusca(qryImpressao, {edtNCM->text(), edtOrigem->text(), edtDestino->text(), 0},
                               edtCFOP->text(), chkVendaPDV->isChecked(), true);
    } else {
        const QString ncm =
            qryTrib.Active() && !qryTrib.IsEmpty() ? qryTrib.FieldByName("NCM").AsString() : QString();
        servico_->PreparaProdutosImpressao(qryImpressao, ncm, chkVendaPDV->isChecked());
    }
    qryImpressao.Open();
    if (qryImpressao.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Informações não encontradas!"));
        return;
    }
    btnImprimir->setEnabled(false);
    // The destructor enables the button and returns the focus on every way out from here on: a
    // report that does not load, an exception or a normal end. An empty result leaves earlier,
    // before the button is disabled.
    struct TVolta {
        TfrmBuscaTribNCM* t;
        ~TVolta() {
            t->btnImprimir->setEnabled(true);
            t->foca(t->edtNCM);
        }
    } volta{this};
    report::TRelatorio rel;
    if (!rel.LoadFromFile(regras ? QStringLiteral("RelTribNCM") : QStringLiteral("RelTribNCMProdutos")))
        return;
    rel.RegistrarDataSet(regras ? QStringLiteral("frxDBTribNCM") : QStringLiteral("frxDBProdutosNCM"),
                         qryImpressao);
    // Without core::Dados the report is still shown, just without the company dataset.
    if (core::Dados) rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    rel.ShowReport();
}

} // namespace qelt::registers
