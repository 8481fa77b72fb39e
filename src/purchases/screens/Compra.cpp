/*
 * Shows purchases in a grid and starts the work on the selected one. MontaFiltro gathers period,
 * search text, status tab and sorted column into a filter, TListaCompras prepares qryCompra from
 * it, and the rows fill the grid while ids_ keeps their IDs in the same order. The button slots
 * take the purchase from CompraAtual, leave the rules to TListaCompras and reload the list after a
 * change. Function keys call those slots directly, so the ones under permission check for
 * themselves that their button is not hidden. The month's package takes two steps: one shows a
 * panel with the target paths, the other generates the files.
 */
#include "purchases/screens/Compra.h"

#include "core/ContextoAplicacao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/PacoteCompras.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/FrmXml.h"
#include "purchases/screens/TelaLista.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// Both arrays share one column index: position c gives the heading, the field read into the cell
// and the TFiltroCompra::Coluna sent to the query. Adding or moving a column means changing both
// together, along with the literal 7s and the tests on columns 1 and 2 (dates) and 6 (money).
const char* const kTitulosCompra[] = {"Número",     "Dt.Emissão", "Dt.Entrada", "NºNota",
                                      "Fornecedor", "Chave",      "Total"};
const char* const kCamposCompra[] = {"ID", "DTEMISSAO", "DTENTRADA", "NR_NOTA", "RAZAO", "CHAVE", "TOTAL"};

// Shared by cxPDFClick and btnGerarClick, so the paths shown and the files generated start from
// the same root.
QString PastaXmlCompra() {
    return QDir(os::ProgramFolder()).filePath(QStringLiteral("Xml_Compra"));
}

} // namespace

// core::Dados must exist before this screen is built: the query binds to its connection in the
// initializer list, and the company name and the permissions are read from it further down.
TfrmCompra::TfrmCompra(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryCompra(&core::Dados->Conexao) {
    setObjectName(QStringLiteral("frmCompra"));
    setWindowTitle(QStringLiteral("Compras"));
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Compras"), this));
    topo->addWidget(
        lblEmpresa = new QLabel(core::Dados->qryEmpresa.TextoCampo(QStringLiteral("RAZAO")), this), 1);
    l->addLayout(topo);
    l->addWidget(grpFiltro = ui::FiltroPeriodo({maskInicio, maskFim, edtLoc, btnFiltrar, lblLocalizar}, this,
                                               TListaCompras::TamanhoPesquisa));
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    l->addWidget(TabSet1 = ui::Abas({"Todas", "Aberta", "Fechada", "Cancelada"}, this));
    l->addWidget(DBGrid1 = GradeCompras(7, this), 1);
    auto* rodape = ui::RodapeTotal(QStringLiteral("TOTAL DE COMPRAS |"), br::FormataReais(0), lblTotal, this);
    rodape->addStretch(1);
    l->addLayout(rodape);
    l->addLayout(ui::BarraComandos({{&cxNovo, "F2 | Novo"},
                                    {&cxAlterar, "F3 | Alterar"},
                                    {&cxCancelar, "F4 | Cancelar"},
                                    {&cxAtualizar, "F5 | Atualizar"},
                                    {&cxLerXML, "F6 | Ler XML"},
                                    {&cxImprimir, "F7 | Imprimir"},
                                    {&cxVisualizar, "F8 | Visualizar"},
                                    {&cxPDF, "F9 | Fechar Mês"}},
                                   this));
    pnlGerar = new QGroupBox(QStringLiteral("Gerar PDF / XML"), this);
    auto* gl = new QFormLayout(pnlGerar);
    edtArquivo = new QLineEdit(pnlGerar);
    edtCaminho = new QLineEdit(pnlGerar);
    for (QLineEdit* e : {edtArquivo, edtCaminho})
        e->setReadOnly(true);
    gl->addRow(QStringLiteral("Arquivo"), edtArquivo);
    gl->addRow(QStringLiteral("Caminho Relatório"), edtCaminho);
    gl->addRow(pbGerar = new QProgressBar(pnlGerar));
    auto* gb = new QHBoxLayout;
    gb->addWidget(btnGerar = new QPushButton(QStringLiteral("Gerar"), pnlGerar));
    gb->addWidget(btnSairGerar = new QPushButton(QStringLiteral("Sair"), pnlGerar));
    gl->addRow(gb);
    pnlGerar->hide();
    l->addWidget(pnlGerar);

    // The widget members have no initial value, so the wiring below has to come after the layout
    // code that creates them.
    ui::LigaFiltro(TabSet1, edtLoc, btnFiltrar, this, [this] { MontaFiltro(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmCompra::TituloClicado);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { cxAlterarClick(); });
    connect(cxNovo, &QPushButton::clicked, this, &TfrmCompra::cxNovoClick);
    connect(cxAlterar, &QPushButton::clicked, this, &TfrmCompra::cxAlterarClick);
    connect(cxCancelar, &QPushButton::clicked, this, &TfrmCompra::cxCancelarClick);
    connect(cxAtualizar, &QPushButton::clicked, this, &TfrmCompra::cxAtualizarClick);
    connect(cxLerXML, &QPushButton::clicked, this, &TfrmCompra::cxLerXMLClick);
    connect(cxImprimir, &QPushButton::clicked, this, &TfrmCompra::cxImprimirClick);
    connect(cxVisualizar, &QPushButton::clicked, this, &TfrmCompra::cxVisualizarClick);
    connect(cxPDF, &QPushButton::clicked, this, &TfrmCompra::cxPDFClick);
    connect(btnGerar, &QPushButton::clicked, this, &TfrmCompra::btnGerarClick);
    connect(btnSairGerar, &QPushButton::clicked, pnlGerar, &QWidget::hide);
    for (QObject* o : std::initializer_list<QObject*>{edtLoc, maskInicio, maskFim})
        o->installEventFilter(this);

    // The data module is looked up when a document is printed, not when the screen is built. The
    // list therefore opens without it, and the printout fails with ECompra.
    ImprimeDanfe = [](const QString& xml) {
        if (!dfe::dmNFe) throw ECompra(QStringLiteral("Módulo de NF-e não iniciado"));
        dfe::dmNFe->ImprimirNFe(xml, QStringLiteral("T"), QStringLiteral("NFe"), 0, 0, 0);
    };

    // The permissions for this menu are requested before Permite is asked about them. A refused
    // action has its button hidden rather than disabled, and the slots later read that state
    // through isHidden(). Reading an XML counts as an inclusion, so it shares INCLUIR with the new
    // purchase.
    contexto_.UsaMenu(QStringLiteral("MnCompra"));
    core::Dados->Habilitacoes(QStringLiteral("MnCompra"), objectName());
    cxNovo->setVisible(core::Dados->Permite(QStringLiteral("INCLUIR")));
    cxLerXML->setVisible(core::Dados->Permite(QStringLiteral("INCLUIR")));
    cxAlterar->setVisible(core::Dados->Permite(QStringLiteral("EDITAR")));
    cxCancelar->setVisible(core::Dados->Permite(QStringLiteral("EXCLUIR")));
}

void TfrmCompra::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Qt sends a show event again when a hidden or minimized window comes back. The flag keeps the
    // user's search, order and selection in that case.
    if (mostrado_) return;
    mostrado_ = true;
    // Done here rather than in the constructor because width() has its laid-out value only once
    // the widget is shown.
    ui::LargurasProporcionais(DBGrid1, {6, 7, 8, 7, 32, 28, 7}, width());
    // idx starts at 0, so with the order at ASC the call below counts as a second click on column
    // 0 and flips it to DESC. That call also runs the first query.
    vOrdem = QStringLiteral(" ASC");
    TituloClicado(0); // the same column again: newest first
    edtLoc->setFocus();
}

// Sorts by running the query again, not by reordering the grid, which would break the match
// between rows and ids_. A click on the current column toggles the order and another column starts
// ascending: from column 0 ASC, a click on 0 gives DESC, another gives ASC, and a click on 4 gives
// column 4 ASC. The search text is cleared because it belonged to the previous column.
void TfrmCompra::TituloClicado(int coluna) {
    // An index outside 0 to 6 falls back to column 0, which keeps idx valid for the arrays above.
    const int c = coluna >= 0 && coluna < 7 ? coluna : 0;
    edtLoc->clear();
    vOrdem = c == idx && vOrdem == QLatin1String(" ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    idx = c;
    QStringList titulos;
    for (const char* t : kTitulosCompra)
        titulos << QString::fromUtf8(t);
    lblLocalizar->setText(MarcaTitulo(DBGrid1, titulos, idx));
    // The period applies to the issue date only when that column is the sorted one; any other
    // column leaves it on the entry date. Both date columns send the focus to the period, the rest
    // to the search box.
    grpFiltro->setTitle(idx == 1 ? QStringLiteral("F12 Filtro - Período pela Dt.Emissão")
                                 : QStringLiteral("F12 Filtro - Período pela Dt.Entrada"));
    (idx == 1 || idx == 2 ? maskInicio : edtLoc)->setFocus();
    MontaFiltro();
}

bool TfrmCompra::periodo(QDate& inicio, QDate& fim) const {
    return LePeriodo(maskInicio, maskFim, inicio, fim);
}

// Reloads the grid from the current filter. The old rows are cleared only after the query has
// opened, so an unreadable period or a database error leaves grid, ids_ and total as they were,
// still matching each other.
void TfrmCompra::MontaFiltro() {
    TFiltroCompra f;
    if (!periodo(f.Inicio, f.Fim)) return; // the list keeps what it shows
    f.Coluna = idx;
    f.Descendente = vOrdem == QLatin1String(" DESC");
    f.Texto = edtLoc->text();
    // The tab index is passed as it is, so the order of the tabs in the constructor is part of the
    // filter: 0 Todas, 1 Aberta, 2 Fechada, 3 Cancelada.
    f.Aba = TabSet1->currentIndex();
    try {
        TListaCompras(contexto_.Sessao()).PreparaLista(qryCompra, f);
        qryCompra.Open();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return; // the list keeps what it shows
    }
    ids_.clear();
    DBGrid1->setRowCount(0);
    double total = 0;
    for (qryCompra.First(); !qryCompra.Eof(); qryCompra.Next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        // Appended in step with insertRow, so ids_[r] is the purchase on row r. CompraAtual and
        // seleciona depend on this.
        ids_ << qryCompra.FieldByName(QStringLiteral("ID")).AsInteger();
        total += qryCompra.FieldByName(QStringLiteral("TOTAL")).AsFloat();
        for (int c = 0; c < 7; ++c) {
            const QVariant v = qryCompra.FieldByName(QLatin1String(kCamposCompra[c])).Value();
            QString texto = v.toString();
            // A missing date becomes an invalid QDate, whose toString is empty, so the cell stays
            // blank.
            if (c == 1 || c == 2) texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            if (c == 6) texto = br::FormataReais(v.toDouble());
            DBGrid1->setItem(r, c, new QTableWidgetItem(texto));
        }
        PintaLinha(DBGrid1, r);
    }
    // The sum covers the rows just loaded, so it follows the tab, the period and the search.
    lblTotal->setText(br::FormataReais(total));
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, 0);
}

// Returns 0 when no row is current, as with an empty list. The slots treat an id of 0 or less as
// nothing selected and return.
int TfrmCompra::CompraAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < ids_.size() ? ids_[r] : 0;
}

// If the purchase is no longer listed, for example because its status moved it off the current
// tab, the selection stays where MontaFiltro put it, on the first row.
void TfrmCompra::seleciona(int id) {
    const int r = int(ids_.indexOf(id));
    if (r >= 0) DBGrid1->setCurrentCell(r, 0);
}

void TfrmCompra::cxAtualizarClick() {
    cxAtualizar->setEnabled(false);
    // Read before the reload, since MontaFiltro moves the selection to the first row.
    const int atual = CompraAtual();
    MontaFiltro();
    seleciona(atual);
    cxAtualizar->setEnabled(true);
}

// Opens the entry modally and returns once it is closed. An id of 0 means a new purchase, which
// has no stored supplier name to look up. View mode is set after the purchase is loaded.
void TfrmCompra::abreEntrada(int id, bool visualizar) {
    TfrmCadCompra entrada(contexto_, this);
    entrada.vpessoa = id > 0 ? TListaCompras(contexto_.Sessao()).Compra(id).S("NOME") : QString();
    entrada.AbreCompra(id);
    if (visualizar) entrada.ModoVisualizacao();
    ui::ExecModal(entrada);
}

void TfrmCompra::cxNovoClick() {
    // F2 reaches this slot even when the button is hidden, so the permission is tested again.
    // isHidden() reports the button's own state, while isVisible() would also depend on its
    // parents.
    if (cxNovo->isHidden()) return;
    ComBotao(nullptr, [&] { abreEntrada(0, false); });
    cxAtualizarClick();
    maskInicio->setFocus();
}

void TfrmCompra::cxAlterarClick() {
    const int id = CompraAtual();
    if (cxAlterar->isHidden() || id <= 0) return;
    // A return inside the lambda leaves only the lambda. This flag tells the code after it whether
    // the entry was reached, so a refused reopening skips the reload and the focus change.
    bool abriu = false;
    ComBotao(cxAlterar, [&] {
        TListaCompras lista(contexto_.Sessao());
        // A true result means the purchase has to be reopened first, which takes the user's
        // confirmation and then a supervisor's release. The reopening is carried out before the
        // entry appears, and closing the entry without changes does not undo it here.
        if (lista.ValidaReabertura(id)) {
            if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja REABRIR COMPRA?"),
                              QStringLiteral("Confirmação")))
                return;
            if (!core::TFrmSupervisor::Libera(contexto_, cxAlterar)) return;
            lista.Reabre(id);
        }
        abriu = true;
        abreEntrada(id, false);
    });
    if (!abriu) return;
    cxAtualizarClick();
    maskFim->setFocus();
}

void TfrmCompra::cxCancelarClick() {
    const int id = CompraAtual();
    if (cxCancelar->isHidden() || id <= 0) return;
    ComBotao(cxCancelar, [&] {
        TListaCompras lista(contexto_.Sessao());
        // The supervisor is asked only when ValidaCancelamento returns true; otherwise the code
        // goes straight to the confirmation.
        if (lista.ValidaCancelamento(id) && !core::TFrmSupervisor::Libera(contexto_, cxCancelar)) return;
        cxCancelar->setEnabled(false); // the supervisor prompt gives it back
        if (!ui::AskYesNo(QStringLiteral("Tem certeza que CANCELAR COMPRA?"), QStringLiteral("Confirmação")))
            return;
        lista.Cancela(id);
        ui::ShowMessage(QStringLiteral("Compra Cancelada com Sucesso!"));
    });
    // Runs after a refusal too, and keeps the purchase selected if it is still listed.
    cxAtualizarClick();
}

void TfrmCompra::cxVisualizarClick() {
    const int id = CompraAtual();
    if (id <= 0) return;
    ComBotao(cxVisualizar, [&] { abreEntrada(id, true); });
    maskInicio->setFocus();
}

void TfrmCompra::cxImprimirClick() {
    const int id = CompraAtual();
    if (id <= 0) return;
    ComBotao(cxImprimir, [&] {
        TListaCompras lista(contexto_.Sessao());
        const QString xml = lista.Compra(id).S("XML");
        // A purchase with a stored XML prints as its DANFE. One without it, or with only blanks
        // there, goes on to the RelCompra report built from the two queries below.
        if (!xml.trimmed().isEmpty()) {
            ImprimeDanfe(xml);
            return;
        }
        data::TQuery compra, itens;
        lista.PreparaCompra(compra, id);
        compra.Open();
        lista.PreparaItens(itens, id);
        itens.Open();
        // Declared after the queries it registers, so it is destroyed before them.
        report::TRelatorio rel;
        CarregaRelatorio(rel, QStringLiteral("RelCompra"));
        rel.RegistrarDataSet(QStringLiteral("frxDBCompra"), compra);
        rel.RegistrarDataSet(QStringLiteral("frxDBItens"), itens);
        rel.ShowReport();
    });
    edtLoc->setFocus();
}

void TfrmCompra::cxLerXMLClick() {
    if (cxLerXML->isHidden()) return;
    ComBotao(nullptr, [&] {
        TFrmXml xml(contexto_, this);
        xml.JaLeuXml = false;
        ui::ExecModal(xml);
    });
    MontaFiltro();
}

// Prepares and shows the panel without generating anything; btnGerarClick does that and reads the
// period again. Folder and zip name both derive from the start date alone.
void TfrmCompra::cxPDFClick() {
    QDate inicio, fim;
    if (!periodo(inicio, fim)) return;
    const TPacoteCompras pacote(contexto_.Sessao(), PastaXmlCompra());
    QDir().mkpath(pacote.Pasta(inicio));
    edtArquivo->setText(pacote.Zip(inicio));
    edtCaminho->setText(pacote.Pasta(inicio) + QLatin1Char('/'));
    pnlGerar->show();
}

void TfrmCompra::btnGerarClick() {
    QDate inicio, fim;
    if (!periodo(inicio, fim)) return;
    try {
        // Checked before any work starts, so a refused period only shows its message and leaves
        // the progress bar untouched.
        TPacoteCompras::ValidaPeriodo(inicio, fim);
    } catch (const ECompra& e) {
        ui::ShowMessage(e.Message());
        return;
    }
    ComBotao(btnGerar, [&] {
        const TPacoteCompras pacote(contexto_.Sessao(), PastaXmlCompra());
        // Read once before the work starts: processEvents below also delivers user input, and a
        // mask edited meanwhile must not change the period printed on the report.
        const QString periodoTexto = maskInicio->text() + QStringLiteral(" a ") + maskFim->text();
        pacote.Gera(
            inicio, fim,
            [&](data::TQuery& compras, const QString& pdf) {
                report::TRelatorio rel;
                CarregaRelatorio(rel, QStringLiteral("RelCompras"));
                rel.RegistrarDataSet(QStringLiteral("frxDBCompra"), compras);
                rel.Variavel(QStringLiteral("PERIODO"), periodoTexto);
                rel.PrepareReport();
                rel.ExportarPDF(pdf);
            },
            [&](int feitos, int total) {
                // With nothing to do, total is 0, and a QProgressBar with the range 0 to 0 turns
                // into an endless busy indicator. The minimum of 1 prevents that.
                pbGerar->setRange(0, std::max(1, total));
                pbGerar->setValue(feitos);
                // The work runs on the interface thread, so the bar would not repaint without
                // this.
                QCoreApplication::processEvents();
            });
        ui::MessageBox(QStringLiteral("Compactação concluída!"), QString(), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtInformation);
    });
}

void TfrmCompra::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        cxNovoClick();
        break;
    case Qt::Key_F3:
        cxAlterarClick();
        break;
    case Qt::Key_F4:
        cxCancelarClick();
        break;
    case Qt::Key_F5:
        cxAtualizarClick();
        break;
    case Qt::Key_F6:
        cxLerXMLClick();
        break;
    case Qt::Key_F7:
        cxImprimirClick();
        break;
    case Qt::Key_F8:
        cxVisualizarClick();
        break;
    case Qt::Key_F9:
        cxPDFClick();
        break;
    case Qt::Key_F12:
        maskInicio->setFocus();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts as Tab for the controls that let the key through to the screen.
        focusNextChild();
        break;
    default:
        QWidget::keyPressEvent(e);
        // Skips the accept() below, so a key not handled here can travel on to the parent widget.
        return;
    }
    e->accept();
}

bool TfrmCompra::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter walks from the start date to the end date and then to the filter button. Returning
    // true swallows the key; otherwise keyPressEvent would receive it as well and move the focus
    // one control too far.
    if (o == maskInicio && enter) {
        maskFim->setFocus();
        return true;
    }
    if (o == maskFim && enter) {
        btnFiltrar->setFocus();
        return true;
    }
    // Keys typed in the search box are offered to the grid first, and those SetaNaGrade does not
    // take go on as normal typing.
    if (o == edtLoc && ui::SetaNaGrade(DBGrid1, k)) return true;
    return QWidget::eventFilter(o, e);
}

} // namespace qelt::purchases
