/*
 * Runs the stock adjustment dialog: a list page with period, search and sorting, and an entry page
 * for a new adjustment, both held in one stacked widget. The same dialog serves physical stock
 * (modo_ 1) and fiscal stock (modo_ 2), and the mode selects the quantity column, the titles and
 * the use of the size grid. AtualizaLista refills the list from qryAcerta, which the report also
 * prints. Product choices from four fields all pass through defineProduto, and btnGravarClick
 * gathers the page into one record for TServicoAcerta. Row positions are mapped to database keys
 * by codigos_ and codigosGrade_, which must be filled in step with their tables.
 */
#include "purchases/screens/AcertaEstoque.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Tabelas.h"
#include "purchases/screens/TelaLista.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// The positions matter: they are the column numbers of DBGrid1 and the values of idx, from 0 for
// the date to 3 for the quantity.
const QStringList kTitulos{QStringLiteral("Data"), QStringLiteral("Código"), QStringLiteral("Produto"),
                           QStringLiteral("Estoque Atual")};

QString Quantidade(double v) {
    return br::FormataDecimal(v, 3);
}

} // namespace

// Builds and wires the widgets but loads no data. The mode, the product list and the first listing
// wait for FormShow. The search and sort signals are connected after the widgets are filled, so
// the initial period and texts cause no query.
TfrmAcerta::TfrmAcerta(core::TContextoAplicacao& contexto, int aTag, QWidget* parent)
    : QDialog(parent), contexto_(contexto), tag_(aTag) {
    setObjectName(QStringLiteral("frmAcerta"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(lblTitulo = new QLabel(this), 1);
    btnFechar = ui::BotaoComando(titulo, QStringLiteral("X"), this, "btnFechar");
    raiz->addLayout(titulo);
    PageControl1 = new QStackedWidget(this);
    raiz->addWidget(PageControl1, 1);

    // list page
    auto* lista = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(lista);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Período de "), lista));
    filtro->addWidget(maskInicio = new QLineEdit(lista));
    filtro->addWidget(new QLabel(QStringLiteral(" até "), lista));
    filtro->addWidget(maskFim = new QLineEdit(lista));
    btnFiltrar = ui::BotaoComando(filtro, QStringLiteral("Filtrar Período"), lista, "btnFiltrar");
    gbLocalizar = new QGroupBox(QStringLiteral("F6 | Localizar <<Data>>"), lista);
    auto* loc = new QHBoxLayout(gbLocalizar);
    loc->addWidget(edtLoc = new QLineEdit(gbLocalizar), 1);
    btnLimpar = ui::BotaoComando(loc, QStringLiteral("Limpar"), gbLocalizar, "btnLimpar");
    edtLoc->setMaxLength(TServicoAcerta::TamanhoPesquisa);
    filtro->addWidget(gbLocalizar, 1);
    l->addLayout(filtro);
    ui::PeriodoDoMes(maskInicio, maskFim);
    DBGrid1 = ui::GradeLista(4, lista);
    DBGrid1->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: gray; color: white; }"));
    DBGrid1->setHorizontalHeaderLabels(
        {kTitulos[0], kTitulos[1], kTitulos[2], QStringLiteral("Qtd. Ajust.")}); // until a title is clicked
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);  // the product's name
    l->addWidget(DBGrid1, 1);
    auto* comandos = new QHBoxLayout;
    cxNovo = ui::BotaoComando(comandos, QStringLiteral("F2 | Novo"), lista, "cxNovo");
    cxImprimir = ui::BotaoComando(comandos, QStringLiteral("F4 | Imprimir"), lista, "cxImprimir");
    cxAtualizar = ui::BotaoComando(comandos, QStringLiteral("F5 | Atualizar"), lista, "cxAtualizar");
    comandos->addStretch(1);
    l->addLayout(comandos);
    PageControl1->addWidget(lista);

    // entry page
    auto* cadastro = new QWidget(PageControl1);
    auto* c = new QVBoxLayout(cadastro);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Cód. Ajust."), edtCodigo = new QLineEdit(cadastro));
    f->addRow(QStringLiteral("Data"), edtData = new QLineEdit(cadastro));
    edtCodigo->setReadOnly(true);
    edtData->setReadOnly(true);
    f->addRow(QStringLiteral("Cód. Int."), edtProduto = new QLineEdit(cadastro));
    f->addRow(QStringLiteral("Selecione pela Descrição"), cbDescricao = new QComboBox(cadastro));
    f->addRow(QStringLiteral("Informe Referência"), edtReferencia = new QLineEdit(cadastro));
    f->addRow(QStringLiteral("Código de Barras"), edtCodBarra = new QLineEdit(cadastro));
    f->addRow(QStringLiteral("Tipo"), cbTipo = new QComboBox(cadastro));
    f->addRow(QStringLiteral("Estoque Atual"), edtEstoque = new QLineEdit(cadastro));
    f->addRow(QStringLiteral("Quantidade"), edtQuantidade = new QLineEdit(cadastro));
    edtEstoque->setReadOnly(true);
    for (QLineEdit* e : {edtReferencia, edtCodBarra})
        e->setMaxLength(TServicoAcerta::TamanhoPesquisa);
    cbTipo->addItems({QStringLiteral("ENTRADA"), QStringLiteral("SAÍDA")});
    c->addLayout(f);
    pnlGrade = new QGroupBox(QStringLiteral("Grade"), cadastro);
    auto* g = new QVBoxLayout(pnlGrade);
    gradeGrade = new QTableWidget(0, 2, pnlGrade);
    gradeGrade->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Qtd")});
    g->addWidget(gradeGrade);
    g->addWidget(lblTotalGrade = new QLabel(QStringLiteral("Total:"), pnlGrade));
    pnlGrade->hide();
    c->addWidget(pnlGrade, 1);
    auto* botoes = new QHBoxLayout;
    btnGravar = ui::BotaoComando(botoes, QStringLiteral("F5 | Gravar"), cadastro, "btnGravar");
    btnCancelar = ui::BotaoComando(botoes, QStringLiteral("| Cancelar"), cadastro, "btnCancelar");
    botoes->addStretch(1);
    c->addLayout(botoes);
    PageControl1->addWidget(cadastro);

    const std::pair<QWidget*, const char*> nomes[] = {
        {maskInicio, "maskInicio"},       {maskFim, "maskFim"},         {edtLoc, "edtLoc"},
        {edtCodigo, "edtCodigo"},         {edtData, "edtData"},         {edtProduto, "edtProduto"},
        {edtReferencia, "edtReferencia"}, {edtCodBarra, "edtCodBarra"}, {edtEstoque, "edtEstoque"},
        {edtQuantidade, "edtQuantidade"}};
    for (const auto& [w, n] : nomes)
        w->setObjectName(QLatin1String(n));
    cbDescricao->setObjectName(QStringLiteral("cbDescricao"));
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    gradeGrade->setObjectName(QStringLiteral("gradeGrade"));
    pnlGrade->setObjectName(QStringLiteral("pnlGrade"));

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFiltrar, &QPushButton::clicked, this, &TfrmAcerta::AtualizaLista);
    connect(cxAtualizar, &QPushButton::clicked, this, &TfrmAcerta::AtualizaLista);
    connect(cxNovo, &QPushButton::clicked, this, &TfrmAcerta::cxNovoClick);
    connect(cxImprimir, &QPushButton::clicked, this, &TfrmAcerta::cxImprimirClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfrmAcerta::btnGravarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmAcerta::btnCancelarClick);
    connect(btnLimpar, &QPushButton::clicked, this, [this] { edtLoc->clear(); });
    // textChanged fires for changes made by code as well as by typing, so the clear() calls on
    // this field refresh the list through here. Clearing a field that is already empty emits
    // nothing.
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { AtualizaLista(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmAcerta::TituloClicado);
    // textEdited and activated report user input only. defineProduto can therefore write to the
    // code field and the combo box without calling itself again; textChanged or
    // currentIndexChanged here would make it re-enter.
    connect(edtProduto, &QLineEdit::textEdited, this, [this](const QString& s) { defineProduto(s.toInt()); });
    connect(cbDescricao, &QComboBox::activated, this,
            [this](int i) { defineProduto(cbDescricao->itemData(i).toInt()); });
    connect(edtReferencia, &QLineEdit::textEdited, this,
            [this](const QString& s) { defineProduto(TServicoAcerta(contexto_.Sessao()).PorReferencia(s)); });
    connect(edtCodBarra, &QLineEdit::textEdited, this, [this](const QString& s) {
        defineProduto(TServicoAcerta(contexto_.Sessao()).PorCodigoBarras(s));
    });
    // cellChanged also fires while mostraGrade fills the table, which is why somaGrade tests
    // mudando_ first.
    connect(gradeGrade, &QTableWidget::cellChanged, this, [this] { somaGrade(); });
    // The filter sees keys before these two widgets handle them; it is needed for Ctrl+Delete on
    // the list and for restricting what the search field accepts.
    for (QObject* o : {static_cast<QObject*>(edtLoc), static_cast<QObject*>(DBGrid1)})
        o->installEventFilter(this);

    contexto_.UsaMenu(QStringLiteral("MnAcerta")); // both modes share the rights
    core::Dados->Habilitacoes(QStringLiteral("MnAcerta"), objectName());
    // The button's hidden state also serves as the permission test for the F2 shortcut in
    // cxNovoClick, so showing it elsewhere would open that path too.
    cxNovo->setVisible(core::Dados->Permite(QStringLiteral("INCLUIR")));
}

void TfrmAcerta::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt sends a show event each time the dialog is shown again. The flag keeps later ones from
    // returning to the list page and reloading the products.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfrmAcerta::FormShow() {
    // Tag 1 selects physical stock; any other tag selects fiscal stock.
    modo_ = tag_ == 1 ? 1 : 2;
    const QString novo = QStringLiteral("\"Novo\"");
    setWindowTitle(
        modo_ == 1
            ? QStringLiteral("Lista de Ajustes de Estoque - Para criar um novo ajuste clique no botão ") +
                  novo
            : QStringLiteral(
                  "Lista de Ajustes de Estoque Fiscal - Para criar um novo ajuste clique no botão ") +
                  novo);
    lblTitulo->setText(windowTitle());
    cbDescricao->clear();
    for (const TRegistro& p : TServicoAcerta(contexto_.Sessao()).Produtos())
        cbDescricao->addItem(p.S("DESCRICAO"), p.I("CODIGO"));
    PageControl1->setCurrentIndex(0);
    AtualizaLista();
}

// Reads the screen as it stands, so a date that does not parse as dd/MM/yyyy comes out invalid.
// AtualizaLista passes both dates through LePeriodo before it queries.
TFiltroAcerta TfrmAcerta::filtro() const {
    TFiltroAcerta f;
    f.Modo = modo_;
    f.Inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(maskFim->text(), QStringLiteral("dd/MM/yyyy"));
    f.Coluna = idx;
    f.Descendente = ordem == QLatin1String(" DESC");
    f.Texto = edtLoc->text();
    return f;
}

void TfrmAcerta::AtualizaLista() {
    TFiltroAcerta f = filtro();
    // A refused period leaves the current rows and selection untouched.
    if (!LePeriodo(maskInicio, maskFim, f.Inicio, f.Fim)) return;
    // The selected key has to be read before codigos_ and the grid are emptied, or there would be
    // nothing to select again afterwards.
    const int atual = AcertoAtual();
    try {
        // The query is opened before the grid is cleared, so a failure shows its message with the
        // former rows still on screen.
        TServicoAcerta(contexto_.Sessao()).PreparaLista(qryAcerta, f);
        qryAcerta.Open();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    const QString qtd = modo_ == 1 ? QStringLiteral("QTD_A") : QStringLiteral("QTD_F");
    codigos_.clear();
    DBGrid1->setRowCount(0);
    for (qryAcerta.First(); !qryAcerta.Eof(); qryAcerta.Next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        // One key is added per inserted row, in the same order; AcertoAtual depends on row r and
        // codigos_[r] being the same adjustment.
        codigos_ << qryAcerta.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        const QString textos[] = {qryAcerta.FieldByName(QStringLiteral("DATA"))
                                      .Value()
                                      .toDate()
                                      .toString(QStringLiteral("dd/MM/yyyy")),
                                  qryAcerta.FieldByName(QStringLiteral("FKPRODUTO")).AsString(),
                                  qryAcerta.FieldByName(QStringLiteral("VIRTUAL_PRODUTO")).AsString(),
                                  Quantidade(qryAcerta.FieldByName(qtd).AsFloat())};
        for (int c = 0; c < 4; ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(textos[c]));
        PintaLinha(DBGrid1, r);
    }
    // If the former adjustment is no longer listed, indexOf gives -1 and the selection falls to
    // row 0. An empty list gets no selection.
    const int r = int(codigos_.indexOf(atual));
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(std::max(r, 0), 0);
}

// Returns 0 when no row is current or the row has no key, and ExcluiAcerto takes that as nothing
// to delete.
int TfrmAcerta::AcertoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < codigos_.size() ? codigos_[r] : 0;
}

void TfrmAcerta::TituloClicado(int coluna) {
    if (coluna < 0 || coluna > 3) return;
    // The direction is worked out while idx still holds the previous column, so it must come
    // before the assignment below. A second click on an ascending column turns it descending, a
    // third turns it ascending again, and a different column starts ascending.
    ordem =
        coluna == idx && ordem == QLatin1String(" ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    idx = coluna;
    gbLocalizar->setTitle(QStringLiteral("F6 | ") + MarcaTitulo(DBGrid1, kTitulos, idx));
    // The date column is searched through the period fields, so the focus goes there and any
    // search text is kept.
    if (idx == 0) {
        maskInicio->setFocus();
        AtualizaLista();
    } else {
        edtLoc->setFocus();
        // An empty field would emit no textChanged on clear(), so the list is refreshed directly.
        // Otherwise clear() alone does it, which avoids running the query twice.
        if (edtLoc->text().isEmpty())
            AtualizaLista();
        else
            edtLoc->clear(); // refreshes
    }
}

void TfrmAcerta::cxNovoClick() {
    // F2 reaches this method without going through the button. isHidden() reports the button's own
    // hidden flag, which the constructor sets when the user may not include records.
    if (cxNovo->isHidden()) return;
    mudando_ = true;
    edtCodigo->clear();
    edtData->setText(contexto_.Relogio().Hoje().toString(QStringLiteral("dd/MM/yyyy")));
    for (QLineEdit* e : {edtProduto, edtReferencia, edtCodBarra, edtEstoque})
        e->clear();
    edtQuantidade->setText(QStringLiteral("0"));
    cbDescricao->setCurrentIndex(-1);
    // No movement type is preselected, so the user has to choose between entry and exit.
    cbTipo->setCurrentIndex(-1);
    produto_ = 0;
    mudando_ = false;
    pnlGrade->hide();
    PageControl1->setCurrentIndex(1);
    edtProduto->setFocus();
}

// Makes one product current, whichever field it was chosen in; a code of 0 or less means none. It
// brings the code field, the combo box, the stock figure and the size grid into line, while the
// reference and bar code fields keep what was typed.
void TfrmAcerta::defineProduto(int codigo) {
    produto_ = codigo;
    mudando_ = true;
    // The text is rewritten only when its number differs. Someone typing "012" for product 12
    // keeps that text and the cursor position, whereas a product found by bar code replaces the
    // field's content.
    if (edtProduto->text().toInt() != codigo)
        edtProduto->setText(codigo > 0 ? QString::number(codigo) : QString());
    // findData returns -1 for a code that is not in the list, which leaves the combo box blank.
    cbDescricao->setCurrentIndex(cbDescricao->findData(codigo));
    mudando_ = false;
    const TRegistro p = codigo > 0 ? TServicoAcerta(contexto_.Sessao()).Produto(codigo) : TRegistro();
    // The record is empty when no product is chosen, and the missing CODIGO field then blanks the
    // stock instead of showing 0,000.
    edtEstoque->setText(p.Tem("CODIGO") ? Quantidade(p.N(modo_ == 1 ? "QTD_ATUAL" : "QTD_FISCAL"))
                                        : QString());
    // Sizes are handled for physical stock only, so in fiscal mode the panel stays hidden even for
    // a product that has them.
    if (modo_ == 1 && p.S("GRADE") == QLatin1String("S"))
        mostraGrade(codigo);
    else
        pnlGrade->hide();
}

void TfrmAcerta::mostraGrade(int produto) {
    // Each setItem below emits cellChanged. The flag holds those sums back and has to be cleared
    // before the closing somaGrade call, which would otherwise return without updating the total.
    mudando_ = true;
    codigosGrade_.clear();
    gradeGrade->setRowCount(0);
    for (const TRegistro& g : TServicoAcerta(contexto_.Sessao()).Grade(produto)) {
        const int r = gradeGrade->rowCount();
        gradeGrade->insertRow(r);
        // Keeps the key of each size at its row number, for btnGravarClick to pair with the
        // quantity typed in that row.
        codigosGrade_ << g.I("CODIGO");
        auto* d = new QTableWidgetItem(g.S("DESCRICAO"));
        // Only the quantity column can be edited; the description merely identifies the size.
        d->setFlags(d->flags() & ~Qt::ItemIsEditable);
        gradeGrade->setItem(r, 0, d);
        gradeGrade->setItem(r, 1, new QTableWidgetItem(br::FormataDecimal(g.N("QTD"), 3)));
    }
    mudando_ = false;
    somaGrade();
    pnlGrade->show();
}

void TfrmAcerta::somaGrade() {
    if (mudando_) return;
    double total = 0;
    for (int r = 0; r < gradeGrade->rowCount(); ++r)
        total += LeNumero(gradeGrade->item(r, 1) ? gradeGrade->item(r, 1)->text() : QString());
    lblTotalGrade->setText(QStringLiteral("Total: ") + Quantidade(total));
}

void TfrmAcerta::btnGravarClick() {
    // Taking the focus away from the size table closes an open cell editor and commits its text.
    // Without this, saving with F5 could read the quantity as it was before the last edit.
    edtEstoque->setFocus();
    TNovoAcerto a;
    a.Modo = modo_;
    a.Produto = produto_;
    // The letters follow the order in which the constructor adds the items: index 0 is entry and
    // index 1 is exit. With nothing selected, an empty movement goes on to Grava.
    a.Movimento = cbTipo->currentIndex() == 0   ? QStringLiteral("E")
                  : cbTipo->currentIndex() == 1 ? QStringLiteral("S")
                                                : QString();
    bool lida = false;
    a.Quantidade = LeNumero(edtQuantidade->text(), &lida);
    if (!lida) {
        // letters would have saved an adjustment of 0
        ui::ShowMessage(QStringLiteral("A quantidade \"%1\" não é um número. Informe só algarismos, com "
                                       "vírgula nas casas decimais (ex.: 12,5).")
                            .arg(edtQuantidade->text().trimmed()));
        edtQuantidade->setFocus();
        return;
    }
    // isHidden() asks about the panel itself and does not depend on whether its parent page is
    // showing. When the sizes do not apply, the loop below ends before its first pass.
    a.ComGrade = modo_ == 1 && !pnlGrade->isHidden();
    for (int r = 0; a.ComGrade && r < gradeGrade->rowCount(); ++r)
        a.Grade.append({codigosGrade_.value(r), LeNumero(gradeGrade->item(r, 1)->text())});
    try {
        const int codigo = TServicoAcerta(contexto_.Sessao()).Grava(a);
        edtCodigo->setText(QString::number(codigo));
    } catch (const ECompra& e) {
        // The kind of dialog depends on the start of the message text, so rewording that message
        // in the service would also change how it is shown here.
        if (e.Message().startsWith(QStringLiteral("Quantidade em Grade")))
            ui::ShowError(e.Message());
        else
            ui::ShowMessage(e.Message());
        return; // the row stays on the entry page
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    // Reached only after a successful save. The reload brings in the new adjustment, but the
    // selection stays with the adjustment that was current before.
    PageControl1->setCurrentIndex(0);
    AtualizaLista();
}

// Stores nothing and leaves the typed values in place; cxNovoClick clears them when the page is
// next opened.
void TfrmAcerta::btnCancelarClick() {
    PageControl1->setCurrentIndex(0);
    pnlGrade->hide();
}

void TfrmAcerta::ExcluiAcerto() {
    const int codigo = AcertoAtual();
    if (codigo <= 0) return;
    if (!ui::AskYesNo(
            QStringLiteral("Deseja excluir o ajuste %1? O estoque do produto será desfeito.").arg(codigo),
            QStringLiteral("Confirmação")))
        return;
    // There is no button behind this action, hence the null argument. The mode goes with the code
    // because physical and fiscal adjustments share this screen.
    ComBotao(nullptr, [&] { TServicoAcerta(contexto_.Sessao()).Exclui(codigo, modo_); });
    AtualizaLista();
}

void TfrmAcerta::cxImprimirClick() {
    ComBotao(cxImprimir, [&] {
        // Refreshing first makes qryAcerta follow the filter now on screen. The report then reads
        // that same query, so it prints the rows of the grid in the same order, and PARAMETRO is
        // built from the same fields.
        AtualizaLista();
        report::TRelatorio rel;
        CarregaRelatorio(rel, QStringLiteral("RelAcerta"));
        rel.RegistrarDataSet(QStringLiteral("frxDBAcerta"), qryAcerta);
        rel.Variavel(QStringLiteral("PARAMETRO"), TServicoAcerta::Parametro(filtro()));
        rel.ShowReport();
    });
}

// F5 depends on the page: it refreshes the list but saves on the entry page. Escape on the entry
// page asks first and returns to the list, while on the list page it falls through to QDialog,
// which closes the dialog.
void TfrmAcerta::keyPressEvent(QKeyEvent* e) {
    const bool lista = PageControl1->currentIndex() == 0;
    if (lista) {
        switch (e->key()) {
        case Qt::Key_F2:
            cxNovoClick();
            return e->accept();
        case Qt::Key_F4:
            cxImprimirClick();
            return e->accept();
        case Qt::Key_F5:
            AtualizaLista();
            return e->accept();
        case Qt::Key_F6:
            edtLoc->setFocus();
            return e->accept();
        default:
            break;
        }
    } else if (e->key() == Qt::Key_F5) {
        btnGravarClick();
        return e->accept();
    } else if (e->key() == Qt::Key_Escape) {
        if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                         QStringLiteral("Confirmação")))
            btnCancelarClick();
        return e->accept();
    }
    // Enter moves to the next field on both pages; returning here keeps QDialog from pressing a
    // default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return e->accept();
    }
    QDialog::keyPressEvent(e);
}

bool TfrmAcerta::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Plain Delete is left to the grid; deleting an adjustment takes Ctrl+Delete and then the
    // confirmation in ExcluiAcerto.
    if (o == DBGrid1 && k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
        ExcluiAcerto();
        return true;
    }
    if (o == edtLoc) {
        // Keys that SetaNaGrade handles act on the list while the cursor stays in the search
        // field.
        if (ui::SetaNaGrade(DBGrid1, k)) return true;
        const QString t = k->text();
        const bool controle = t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
                              k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                              k->key() == Qt::Key_Escape;
        const bool digito = t.size() == 1 && t[0].isDigit();
        // Returning true swallows the key. The product column (2) accepts any character, the date
        // and code columns accept digits only, and the quantity column (3) also accepts a comma.
        // Typing "12,5" therefore arrives whole when sorting by quantity but as "125" when sorting
        // by code.
        if (!controle && idx != 2 && !digito && !(idx == 3 && t == QLatin1String(","))) return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::purchases
