/*
 * Dialogs for looking up a tax code or a state: one shared frame owns a query and its grid, and
 * small screens on top of it supply the statements. Showing a dialog calls the screen's Lista, and
 * a change in the search box calls its Busca; both hand a statement to Abre, which reopens the
 * same query. Codigo reads the query's current record, not the grid's selection, so clicks and
 * Enter first move the query to the picked row. Fields such as filtro1, cons or tipo must be set
 * before the dialog is shown, because Lista reads them then.
 */
#include "registers/fiscais/screens/ConsultasFiscais.h"

#include "dados/SessaoDados.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

namespace {

// Upper case as it is typed.
void maiusculasConsulta(QLineEdit* e) {
    // textEdited comes only from the user's own edits, so the setText below does not call this
    // handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = t.toUpper();
        if (u == t) return;
        // setText moves the cursor to the end. Typing "b" between "A" and "C" leaves it at 2;
        // without putting it back the next letter would land after "C".
        const int pos = e->cursorPosition();
        e->setText(u);
        e->setCursorPosition(pos);
    });
}

} // namespace

// contexto_ is declared before qry, so it is already set when qry takes its connection. An empty
// rotuloBusca means no search box: edtBusca then stays null, and the other methods test for that.
// titulos follows the order of campos, one title per column.
TConsultaFiscal::TConsultaFiscal(core::TContextoAplicacao& contexto, QWidget* parent, const QString& caption,
                                 const QString& rotuloBusca, QString campoCodigo, const QStringList& campos,
                                 const QStringList& titulos)
    : QDialog(parent), contexto_(contexto), qry(contexto_.Sessao().Conexao),
      campoCodigo_(std::move(campoCodigo)) {
    setWindowTitle(caption);
    resize(640, 420);
    auto* lay = new QVBoxLayout(this);
    if (!rotuloBusca.isEmpty()) {
        lay->addWidget(new QLabel(rotuloBusca, this));
        edtBusca = new QLineEdit(this);
        edtBusca->setObjectName(QStringLiteral("edtBusca"));
        edtBusca->setMaxLength(35);
        maiusculasConsulta(edtBusca);
        edtBusca->installEventFilter(this);
        lay->addWidget(edtBusca);
        connect(edtBusca, &QLineEdit::textChanged, this,
                [this](const QString& t) { Protegido([this, t] { Busca(t); }); });
    }
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->installEventFilter(this);
    modelo_ = new TModeloLista(qry, campos, this);
    for (int i = 0; i < titulos.size(); ++i)
        modelo_->SetTitulo(i, titulos.at(i));
    DBGrid1->setModel(modelo_);
    lay->addWidget(DBGrid1, 1);
    // Grid rows count from 0 and records from 1, so row 0 is record 1.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { qry.SetRecNo(i.row() + 1); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        qry.SetRecNo(i.row() + 1);
        Escolhe();
    });
}

// qry is a member and is destroyed before the base class deletes the child widgets. Detaching the
// model first keeps the grid from asking it for rows of a query that is gone.
TConsultaFiscal::~TConsultaFiscal() {
    DBGrid1->setModel(nullptr);
}

// The parameters belong to the statement, so they are filled after SetSQL and before Open.
void TConsultaFiscal::Abre(const TConsultaSQL& consulta) {
    qry.Close();
    qry.SetSQL(consulta.Texto);
    for (auto it = consulta.Parametros.cbegin(); it != consulta.Parametros.cend(); ++it)
        qry.ParamByName(it.key()).Value = it.value();
    qry.Open();
}

// Gives an empty string when the query is closed or has no rows.
QString TConsultaFiscal::Codigo() const {
    if (!qry.Active() || qry.IsEmpty()) return {};
    return qry.FieldByName(campoCodigo_).AsString().trimmed();
}

// Fecha has the last word. With the base rule a row whose code is "0" keeps the dialog open and
// returns to the search box, while "00" is a different string and closes it.
void TConsultaFiscal::Escolhe() {
    if (!qry.Active() || qry.IsEmpty()) return;
    if (Fecha(Codigo())) {
        accept();
        return;
    }
    if (edtBusca) edtBusca->setFocus();
}

// A spontaneous event comes from the window system, as when a minimised window is restored;
// listing again then would throw away the search and the current row. Lista is called here and not
// in the constructor, where the derived screen does not exist yet and its fields are not set.
void TConsultaFiscal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Protegido([this] { Lista(); });
    if (edtBusca)
        edtBusca->setFocus();
    else
        DBGrid1->setFocus();
}

bool TConsultaFiscal::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        const int k = ke->key();
        // Swallows a printable character that is no digit: "A" stops here and "5" goes on. Control
        // characters below 0x20, such as Backspace, and Ctrl shortcuts pass.
        if (o == edtBusca && somenteDigitos_ && !ke->text().isEmpty() && !ke->text().at(0).isDigit() &&
            ke->text().at(0).unicode() >= 0x20 && !(ke->modifiers() & Qt::ControlModifier))
            return true;
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == edtBusca) {
                // Enter in the search box only moves to the grid; a second Enter there chooses.
                // Returning true keeps the key from the dialog's own Enter handling.
                DBGrid1->setFocus();
                return true;
            }
            if (o == DBGrid1) {
                // The arrow keys move the grid's current row but not the query, so the two are
                // brought together before Escolhe reads the code.
                if (DBGrid1->currentIndex().isValid()) qry.SetRecNo(DBGrid1->currentIndex().row() + 1);
                Escolhe();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

// --- NCM ---

TfrmBuscaNCM::TfrmBuscaNCM(core::TContextoAplicacao& contexto, QWidget* parent)
    : TConsultaFiscal(contexto, parent, QStringLiteral("Buscar NCM"),
                      QStringLiteral("Buscar NCM / Descrição"), QStringLiteral("CODIGO"),
                      {"CODIGO", "DESCRICAO"}, {"NCM", "Descrição"}) {
    setObjectName(QStringLiteral("frmBuscaNCM"));
}

void TfrmBuscaNCM::Lista() {
    Abre(TServicoConsultasFiscais::NCMs());
}

void TfrmBuscaNCM::Busca(const QString& texto) {
    // An emptied box starts no new search, so the rows already listed stay.
    if (texto.isEmpty()) return;
    Abre(TServicoConsultasFiscais::BuscaNCM(texto));
}

// --- states ---

TfrmConsEstado::TfrmConsEstado(core::TContextoAplicacao& contexto, QWidget* parent)
    : TConsultaFiscal(contexto, parent, QStringLiteral("Consulta Estado"),
                      QStringLiteral("Pesquisar Sigla/Estado"), QStringLiteral("SIGLA"),
                      {"CODIGO", "DESCRICAO", "SIGLA"}, {"Código", "Estado", "Sigla"}) {
    setObjectName(QStringLiteral("frmConsEstado"));
}

// "N" stands for no preset. Another value, say "SP", is searched once and then reset, so the next
// showing of the same dialog lists with an empty text.
void TfrmConsEstado::Lista() {
    if (cons == QLatin1String("N")) {
        Busca(QString());
        return;
    }
    Busca(cons);
    cons = QStringLiteral("N");
}

// Empty text is let through on purpose, since Lista uses it for the plain list.
void TfrmConsEstado::Busca(const QString& texto) {
    Abre(TServicoConsultasFiscais::Estados(texto));
}

// --- CFOP ---

TfrmConsultaCFOP::TfrmConsultaCFOP(core::TContextoAplicacao& contexto, QWidget* parent)
    : TConsultaFiscal(contexto, parent, QStringLiteral("Consulta CFOP"), QStringLiteral("Pesquisar CFOP"),
                      QStringLiteral("CODIGO"), {"CODIGO", "DESCRICAO", "OPERACAO", "TIPO"},
                      {"CFOP", "DESCRICAO", "OPERACAO", "TIPO"}) {
    setObjectName(QStringLiteral("frmConsultaCFOP"));
    // typed keys: digits only; a pasted text that is no number reaches the search's error
    somenteDigitos_ = true;
}

// The search below passes the same two filters, so both must change together.
void TfrmConsultaCFOP::Lista() {
    Abre(TServicoConsultasFiscais::CFOPs(filtro1, filtro2));
}

void TfrmConsultaCFOP::Busca(const QString& texto) {
    if (texto.isEmpty()) return;
    Abre(TServicoConsultasFiscais::BuscaCFOP(texto, filtro1, filtro2));
}

// --- CST / CSOSN, PIS/COFINS, IPI ---

TfrmConsultaCST::TfrmConsultaCST(core::TContextoAplicacao& contexto, QWidget* parent)
    : TConsultaFiscal(contexto, parent, QStringLiteral("Consulta CST De ICMS"), QString(),
                      QStringLiteral("CODIGO"), {"CODIGO", "DESCRICAO"}, {"Código", "Descrição"}) {
    setObjectName(QStringLiteral("frmConsultaCST"));
}

// The comparison is exact: a value other than "CST" lists CSOSN. The title is set at each listing
// because the field can change after construction.
void TfrmConsultaCST::Lista() {
    const bool cst = CSOSNorCST == QLatin1String("CST");
    setWindowTitle(cst ? QStringLiteral("Consulta CST De ICMS") : QStringLiteral("Consulta CSOSN"));
    Abre(TServicoConsultasFiscais::SituacoesICMS(cst));
}

TfrmConsultaPisCofins::TfrmConsultaPisCofins(core::TContextoAplicacao& contexto, QWidget* parent)
    : TConsultaFiscal(contexto, parent, QStringLiteral("Consulta Pis e Cofins"), QString(),
                      QStringLiteral("CODIGO"), {"CODIGO", "DESCRICAO"}, {"Código", "Descrição"}) {
    setObjectName(QStringLiteral("frmConsultaPisCofins"));
}

// Unlike the base rule, this screen's Fecha accepts every row, code "0" included.
void TfrmConsultaPisCofins::Lista() {
    Abre(TServicoConsultasFiscais::PisCofins(tipo));
}

TfrmConsultaIPI::TfrmConsultaIPI(core::TContextoAplicacao& contexto, QWidget* parent)
    : TConsultaFiscal(contexto, parent, QStringLiteral("Consulta IPI"), QString(), QStringLiteral("CODIGO"),
                      {"CODIGO", "DESCRICAO"}, {"Código", "Descrição"}) {
    setObjectName(QStringLiteral("frmConsultaIPI"));
}

void TfrmConsultaIPI::Lista() {
    Abre(TServicoConsultasFiscais::IPI(tipo));
}

} // namespace qelt::registers
