/*
 * Runs purchase returns through two Qt screens: a list filtered by period, tab and sorted column,
 * and a modal dialog in which one return is edited. The list finds the selected return through
 * codigos_, whose positions match the grid rows, and hands its code and a mode to the dialog. The
 * dialog keeps the header in devolucao_ and the item rows in itens_, writes through servico_, and
 * then redraws from stored data with mostra(). That redraw raises mostrando_, because filling the
 * grid emits the same signal as a user's edit. Back in the list, MontaFiltro() runs again unless
 * the return was only viewed.
 */
#include "purchases/screens/DevolucaoCompra.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Tabelas.h"
#include "purchases/screens/TelaLista.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

const char* const kTitulosLista[] = {"Código", "NºCompra", "Data", "Fornecedor", "Total"};
// Read by position together with kTitulosLista: column 2 is formatted as a date and column 4 as
// money in MontaFiltro(), so a reordering must change both arrays and those indexes.
const char* const kCamposLista[] = {"CODIGO", "NUMERO_COMPRA", "DATA", "RAZAO", "TOTAL"};

const char* const kTitulosItens[] = {"Código", "Descrição", "Quantidade", "Qtd.Devolvida", "Preço", "Total"};
// Same order as kTitulosItens. mostra() depends on the positions: 2 and 3 are printed as
// quantities, 4 and 5 as money, the rest as plain text.
const char* const kCamposItens[] = {"ID_PRODUTO",    "DESCRICAO", "QTD_COMPRADA",
                                    "QTD_DEVOLVIDA", "PRECO",     "TOTAL"};
// The one column the user may type in. mostra() strips the editable flag from the others, and
// celulaAlterada() ignores changes outside it.
constexpr int kColDevolvida = 3;

// A code other than A, F or C, including the empty one of a record with no status, gives an empty
// label.
QString TextoSituacao(const QString& s) {
    return s == QLatin1String("A")   ? QStringLiteral("ABERTO")
           : s == QLatin1String("F") ? QStringLiteral("FECHADA")
           : s == QLatin1String("C") ? QStringLiteral("CANCELADA")
                                     : QString();
}

// Fixed at three decimals, so 2.5 is shown as 2.500.
QString TextoQuantidade(double v) {
    return QString::number(v, 'f', 3);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Entry

TfrmCadDevolucaoCompra::TfrmCadDevolucaoCompra(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao()) {
    setObjectName(QStringLiteral("frmCadDevolucaoCompra"));
    setWindowTitle(QStringLiteral("Lançamento de Devolução de Compra"));
    auto* l = new QVBoxLayout(this);
    pnlCabecalho = new QGroupBox(this);
    auto* f = new QFormLayout(pnlCabecalho);
    edtObservacao = new QLineEdit(pnlCabecalho);
    edtObservacao->setMaxLength(100);
    edtFornecedor = new QLineEdit(pnlCabecalho);
    edtFornecedor->setReadOnly(true);
    edtData = new QDateEdit(pnlCabecalho);
    edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtEmpresa = new QLineEdit(core::Dados->qryEmpresa.TextoCampo(QStringLiteral("RAZAO")), pnlCabecalho);
    edtEmpresa->setReadOnly(true);
    edtCompra = new QLineEdit(pnlCabecalho);
    btnImporta = new QPushButton(QStringLiteral("Importa"), pnlCabecalho);
    lblSituacao = new QLabel(pnlCabecalho);
    f->addRow(QStringLiteral("Observação"), edtObservacao);
    f->addRow(QStringLiteral("Fornecedor"), edtFornecedor);
    f->addRow(QStringLiteral("Data"), edtData);
    f->addRow(QStringLiteral("Empresa"), edtEmpresa);
    auto* compra = new QHBoxLayout;
    compra->addWidget(edtCompra);
    compra->addWidget(btnImporta);
    compra->addWidget(lblSituacao, 1);
    f->addRow(QStringLiteral("Compra nº"), compra);
    l->addWidget(pnlCabecalho);
    // The six columns are the six entries of kTitulosItens and kCamposItens; mostra() loops over
    // the same number.
    DBGrid1 = new QTableWidget(0, 6, this);
    QStringList titulos;
    for (const char* t : kTitulosItens)
        titulos << QString::fromUtf8(t);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(DBGrid1, 1);
    l->addWidget(new QLabel(QStringLiteral("     Clique nas teclas CTRL + Delete para excluir ITEM"), this));
    pnlTotal = new QGroupBox(this);
    auto* t = new QHBoxLayout(pnlTotal);
    t->addWidget(new QLabel(QStringLiteral("TOTAL  |"), pnlTotal));
    t->addWidget(lblTotal = new QLabel(br::FormataReais(0), pnlTotal));
    t->addStretch(1);
    l->addWidget(pnlTotal);
    auto* b = new QHBoxLayout;
    b->addWidget(btnGravar = new QPushButton(QStringLiteral("F2 | Gravar"), this));
    b->addWidget(btnFinalizar = new QPushButton(QStringLiteral("F3 - Finalizar"), this));
    b->addWidget(btnSair = new QPushButton(QStringLiteral("F12 | Sair"), this));
    // Inside a QDialog, push buttons are auto-default and Enter could press one. Turning that off
    // leaves Enter to keyPressEvent(), which moves the focus on.
    for (QPushButton* p : {btnImporta, btnGravar, btnFinalizar, btnSair})
        p->setAutoDefault(false);
    l->addLayout(b);
    connect(btnImporta, &QPushButton::clicked, this, &TfrmCadDevolucaoCompra::btnImportaClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfrmCadDevolucaoCompra::btnGravarClick);
    connect(btnFinalizar, &QPushButton::clicked, this, &TfrmCadDevolucaoCompra::btnFinalizarClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableWidget::cellChanged, this, &TfrmCadDevolucaoCompra::celulaAlterada);
    // textEdited fires for typing only, not for setText(), so replacing the text with its
    // upper-case form does not call this handler again.
    connect(edtObservacao, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (s != s.toUpper()) edtObservacao->setText(s.toUpper());
    });
    // Ctrl+Delete has to be caught before the table handles the key itself; see eventFilter().
    DBGrid1->installEventFilter(this);
}

// A code above zero loads a stored return, and zero starts a new record. The mode only decides
// what is enabled; the same fields are filled in each case.
void TfrmCadDevolucaoCompra::Abre(int codigo, TModoDevolucao modo) {
    devolucao_ = codigo > 0 ? servico_.Devolucao(codigo) : servico_.Nova();
    const bool edita = modo != TModoDevolucao::Visualizar;
    for (QPushButton* p : {btnGravar, btnFinalizar, btnImporta})
        p->setEnabled(edita);
    pnlCabecalho->setEnabled(edita);
    pnlTotal->setEnabled(edita);
    DBGrid1->setEditTriggers(edita ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    mostra();
}

// Copies just the two header values the user edits here. The callers run it before handing
// devolucao_ to the service, since the widgets do not write to the record by themselves.
void TfrmCadDevolucaoCompra::leCabecalho() {
    devolucao_.Set("DATA", edtData->date());
    devolucao_.Set("OBSERVACAO", edtObservacao->text());
}

// Redraws the whole dialog from devolucao_ and the stored items. mostrando_ stays raised
// throughout, because each setItem() emits cellChanged and would otherwise reach celulaAlterada()
// as if the user had typed.
void TfrmCadDevolucaoCompra::mostra() {
    mostrando_ = true;
    // For a stored return, the fields that the service may have changed are read again. DATA and
    // OBSERVACAO are left out so that values just taken by leCabecalho() are not replaced by the
    // stored ones.
    if (devolucao_.I("CODIGO") > 0) {
        const TRegistro guardada = servico_.Devolucao(devolucao_.I("CODIGO"));
        for (const char* c : {"TOTAL", "RAZAO", "NUMERO_COMPRA", "FK_FORNECEDOR", "SITUACAO"})
            devolucao_.Set(QLatin1String(c), guardada.V(QLatin1String(c)));
    }
    edtObservacao->setText(devolucao_.S("OBSERVACAO"));
    edtData->setDate(devolucao_.D("DATA").isValid() ? devolucao_.D("DATA") : contexto_.Relogio().Hoje());
    edtFornecedor->setText(devolucao_.S("RAZAO"));
    // With no purchase number in the record, the field is left alone and keeps what the user has
    // typed.
    if (devolucao_.I("NUMERO_COMPRA") > 0) edtCompra->setText(QString::number(devolucao_.I("NUMERO_COMPRA")));
    lblSituacao->setText(TextoSituacao(devolucao_.S("SITUACAO")));
    lblTotal->setText(br::FormataReais(devolucao_.N("TOTAL")));
    // A return without a code has no stored rows to ask for, so the grid is emptied instead. Row r
    // of the grid is itens_[r] from here on, which celulaAlterada() and ExcluiItem() rely on.
    itens_ = devolucao_.I("CODIGO") > 0 ? servico_.Itens(devolucao_.I("CODIGO")) : std::vector<TRegistro>{};
    DBGrid1->setRowCount(int(itens_.size()));
    for (int r = 0; r < int(itens_.size()); ++r)
        for (int c = 0; c < 6; ++c) {
            const TRegistro& i = itens_[r];
            const QString campo = QLatin1String(kCamposItens[c]);
            const QString texto = c == 2 || c == 3 ? TextoQuantidade(i.N(campo))
                                  : c >= 4         ? br::FormataReais(i.N(campo))
                                                   : i.S(campo);
            auto* it = new QTableWidgetItem(texto);
            if (c != kColDevolvida) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            DBGrid1->setItem(r, c, it);
        }
    mostrando_ = false;
}

// Stores a typed quantity at once, without waiting for the save button. The range check on r
// guards the lookup in itens_.
void TfrmCadDevolucaoCompra::celulaAlterada(int r, int c) {
    if (mostrando_ || c != kColDevolvida || r < 0 || r >= int(itens_.size())) return;
    bool ok = false;
    const double qtd = LeNumero(DBGrid1->item(r, c)->text(), &ok);
    try {
        // Text that is not a number is thrown rather than handled here, so it ends in the same
        // place as a refusal from the service: message shown, old quantity put back.
        if (!ok)
            throw ECompra(QStringLiteral("'") + DBGrid1->item(r, c)->text() +
                          QStringLiteral("' não é um valor numérico válido"));
        servico_.GravaItem(itens_[r].I("CODIGO"), qtd);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        // setText() emits cellChanged too. Without the flag, restoring the old value would be
        // taken for a new edit and sent to the service.
        mostrando_ = true;
        DBGrid1->item(r, c)->setText(TextoQuantidade(itens_[r].N("QTD_DEVOLVIDA"))); // the stored value stays
        mostrando_ = false;
        return;
    }
    // The item total and the return total depend on the stored data, so everything is read back
    // rather than only this cell.
    mostra();
}

void TfrmCadDevolucaoCompra::btnImportaClick() {
    ComBotao(btnImporta, [&] {
        // The header is taken first because mostra() writes DATA and OBSERVACAO back to the
        // widgets; what was typed before the import would be lost otherwise.
        leCabecalho();
        servico_.Importa(devolucao_, edtCompra->text());
        mostra();
    });
}

void TfrmCadDevolucaoCompra::btnGravarClick() {
    ComBotao(btnGravar, [&] {
        leCabecalho();
        servico_.Salva(devolucao_);
        ui::ShowMessage(QStringLiteral("Devolução salva com sucesso!"));
    });
}

void TfrmCadDevolucaoCompra::btnFinalizarClick() {
    // Moving the focus out of the grid makes an open cell editor commit its text, so a quantity
    // still being typed goes through celulaAlterada() before the items are checked. This matters
    // for F3, which does not move the focus by itself.
    edtObservacao->setFocus();
    ComBotao(btnFinalizar, [&] {
        // The code is tested first, so the items are not requested for a return that has none yet.
        if (devolucao_.I("CODIGO") <= 0 || servico_.Itens(devolucao_.I("CODIGO")).empty())
            throw ECompra(QStringLiteral("Informe os Itens da Devolução!"));
        // Answering no leaves the lambda before anything is written, and the dialog stays open.
        if (!ui::AskYesNo(QStringLiteral("Tem certeza que FINALIZAR DEVOLUÇÃO?"),
                          QStringLiteral("Confirmação")))
            return;
        // The header is stored before the return is finished, and accept() is reached only if
        // neither call throws, so a failure does not close the dialog as accepted.
        leCabecalho();
        servico_.Grava(devolucao_);
        servico_.Finaliza(devolucao_.I("CODIGO"));
        accept();
    });
}

void TfrmCadDevolucaoCompra::ExcluiItem() {
    const int r = DBGrid1->currentRow();
    // The state of btnGravar stands for edit mode here. Ctrl+Delete arrives from the grid and not
    // from a button, so in view mode nothing else would stop it.
    if (!btnGravar->isEnabled() || r < 0 || r >= int(itens_.size())) return;
    ComBotao(nullptr, [&] {
        servico_.ExcluiItem(itens_[r].I("CODIGO"));
        mostra();
    });
}

// These keys call the handlers directly, and a disabled button does not block a direct call, hence
// the isEnabled() tests. A key whose button is disabled is still consumed.
void TfrmCadDevolucaoCompra::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        btnGravar->isEnabled() ? btnGravarClick() : void();
        break;
    case Qt::Key_F3:
        btnFinalizar->isEnabled() ? btnFinalizarClick() : void();
        break;
    case Qt::Key_F12:
        // F12 closes the dialog only while the grid itself is without focus; with the grid focused
        // the key is consumed and nothing happens.
        if (!DBGrid1->hasFocus()) reject();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        break;
    default:
        QDialog::keyPressEvent(e);
        return;
    }
    e->accept();
}

bool TfrmCadDevolucaoCompra::eventFilter(QObject* o, QEvent* e) {
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            ExcluiItem();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------
// List

TfrmDevolucaoCompra::TfrmDevolucaoCompra(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryDevolucao(&core::Dados->Conexao) {
    setObjectName(QStringLiteral("frmDevolucaoCompra"));
    setWindowTitle(QStringLiteral("Devolução de Compra"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(ui::FiltroPeriodo({maskInicio, maskFim, edtLoc, btnFiltrar, lblLocalizar}, this,
                                   TServicoDevolucaoCompra::TamanhoPesquisa));
    l->addWidget(TabSet1 = ui::Abas({"Todas", "Aberta", "Fechada"}, this));
    l->addWidget(DBGrid1 = GradeCompras(5, this), 1);
    auto* rodape =
        ui::RodapeTotal(QStringLiteral("TOTAL DE DEVOLUÇÕES |"), br::FormataReais(0), lblTotal, this);
    rodape->addStretch(1);
    l->addLayout(rodape);
    l->addLayout(ui::BarraComandos({{&cxNovo, "F2 | Novo"},
                                    {&cxAlterar, "F3 | Alterar"},
                                    {&cxVisualizar, "F4 | Visualizar"},
                                    {&cxAtualizar, "F5 | Atualizar"},
                                    {&cxImprimir, "F7 | Imprimir"}},
                                   this));
    ui::LigaFiltro(TabSet1, edtLoc, btnFiltrar, this, [this] { MontaFiltro(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmDevolucaoCompra::TituloClicado);
    // The clicked cell's position is dropped because cxAlterarClick() works on the current row.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { cxAlterarClick(); });
    connect(cxNovo, &QPushButton::clicked, this, &TfrmDevolucaoCompra::cxNovoClick);
    connect(cxAlterar, &QPushButton::clicked, this, &TfrmDevolucaoCompra::cxAlterarClick);
    connect(cxVisualizar, &QPushButton::clicked, this, &TfrmDevolucaoCompra::cxVisualizarClick);
    connect(cxAtualizar, &QPushButton::clicked, this, &TfrmDevolucaoCompra::MontaFiltro);
    connect(cxImprimir, &QPushButton::clicked, this, &TfrmDevolucaoCompra::cxImprimirClick);
    edtLoc->installEventFilter(this);

    contexto_.UsaMenu(QStringLiteral("MnDevolucaodeCompra"));
    core::Dados->Habilitacoes(QStringLiteral("MnDevolucaodeCompra"), objectName());
    // Hiding a button also switches off its other routes: cxNovoClick() and cxAlterarClick() test
    // isHidden(), which covers F2, F3 and the double click.
    cxNovo->setVisible(core::Dados->Permite(QStringLiteral("INCLUIR")));
    cxAlterar->setVisible(core::Dados->Permite(QStringLiteral("EDITAR")));
}

// Column widths need the real width of the widget, so this first setup waits for the first show.
// Later shows leave order, filter and selection as they were.
void TfrmDevolucaoCompra::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    ui::LargurasProporcionais(DBGrid1, {6, 8, 8, 50, 10}, width());
    // -1 matches no column, so the call below counts as a new choice and sorts ascending. Were idx
    // still 0, column 0 would look like a second click and start out descending.
    idx = -1;
    TituloClicado(0);
}

// Clicking the column already in use flips the direction; another column starts ascending. For
// example, with idx 2 ascending, a click on 2 gives descending, and a click on 4 then gives
// ascending. An index outside 0 to 4 is treated as 0.
void TfrmDevolucaoCompra::TituloClicado(int coluna) {
    const int c = coluna >= 0 && coluna < 5 ? coluna : 0;
    descendente = c == idx ? !descendente : false;
    idx = c;
    edtLoc->clear();
    QStringList titulos;
    for (const char* t : kTitulosLista)
        titulos << QString::fromUtf8(t);
    lblLocalizar->setText(MarcaTitulo(DBGrid1, titulos, idx));
    MontaFiltro();
}

// Reloads the list from the current period, column, direction, text and tab. An unreadable period
// or a failing query returns before the grid is touched.
void TfrmDevolucaoCompra::MontaFiltro() {
    TFiltroDevolucao f;
    if (!LePeriodo(maskInicio, maskFim, f.Inicio, f.Fim)) return;
    f.Coluna = std::max(idx, 0);
    f.Descendente = descendente;
    f.Texto = edtLoc->text();
    f.Aba = TabSet1->currentIndex();
    try {
        TServicoDevolucaoCompra(contexto_.Sessao()).PreparaLista(qryDevolucao, f);
        qryDevolucao.Open();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return; // the list keeps what it shows
    }
    // The selected code must be read before codigos_ and the rows are cleared, so that the
    // selection can follow the return and not the row number.
    const int atual = DevolucaoAtual();
    codigos_.clear();
    DBGrid1->setRowCount(0);
    double total = 0;
    for (qryDevolucao.First(); !qryDevolucao.Eof(); qryDevolucao.Next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        // One code is appended for each inserted row; DevolucaoAtual() needs the two to stay in
        // step.
        codigos_ << qryDevolucao.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        total += qryDevolucao.FieldByName(QStringLiteral("TOTAL")).AsFloat();
        for (int c = 0; c < 5; ++c) {
            const QVariant v = qryDevolucao.FieldByName(QLatin1String(kCamposLista[c])).Value();
            const QString texto = c == 2   ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                  : c == 4 ? br::FormataReais(v.toDouble())
                                           : v.toString();
            DBGrid1->setItem(r, c, new QTableWidgetItem(texto));
        }
        PintaLinha(DBGrid1, r);
    }
    lblTotal->setText(br::FormataReais(total));
    // With code 9 selected and a new list of 7, 9, 12, row 1 is selected. If the code is gone,
    // indexOf() gives -1 and the first row is taken.
    const int r = int(codigos_.indexOf(atual));
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(std::max(r, 0), 0);
}

// Zero means that no row is selected, and the callers treat it as nothing to act on.
int TfrmDevolucaoCompra::DevolucaoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < codigos_.size() ? codigos_[r] : 0;
}

void TfrmDevolucaoCompra::abre(int codigo, TModoDevolucao modo) {
    ComBotao(nullptr, [&] {
        TfrmCadDevolucaoCompra entrada(contexto_, this);
        entrada.Abre(codigo, modo);
        ui::ExecModal(entrada);
    });
    // Reloaded however the dialog was closed, because imports and typed quantities are stored
    // while it is open, not on acceptance.
    if (modo != TModoDevolucao::Visualizar) MontaFiltro();
}

void TfrmDevolucaoCompra::cxNovoClick() {
    if (cxNovo->isHidden()) return;
    abre(0, TModoDevolucao::Novo);
}

void TfrmDevolucaoCompra::cxAlterarClick() {
    const int codigo = DevolucaoAtual();
    if (cxAlterar->isHidden() || codigo <= 0) return;
    try {
        // The status is read from the service and not from the grid, whose rows may have been
        // loaded before the return was finished.
        if (TServicoDevolucaoCompra(contexto_.Sessao()).Devolucao(codigo).S("SITUACAO") ==
            QLatin1String("F")) {
            ui::ShowMessage(QStringLiteral("Devolução FINALIZADA não pode ser alterada!"));
            return;
        }
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    abre(codigo, TModoDevolucao::Alterar);
}

void TfrmDevolucaoCompra::cxVisualizarClick() {
    const int codigo = DevolucaoAtual();
    if (codigo > 0) abre(codigo, TModoDevolucao::Visualizar);
}

void TfrmDevolucaoCompra::cxImprimirClick() {
    const int codigo = DevolucaoAtual();
    if (codigo <= 0) {
        ui::ShowMessage(QString::fromUtf8("Nenhuma devolução na lista para imprimir: escolha o período ou "
                                          "registre uma devolução."));
        return;
    }
    ComBotao(cxImprimir, [&] {
        // Both queries are declared before rel, so they are destroyed after the report that uses
        // them.
        data::TQuery cabecalho, itens;
        TServicoDevolucaoCompra(contexto_.Sessao()).PreparaImpressao(cabecalho, itens, codigo);
        cabecalho.Open();
        itens.Open();
        report::TRelatorio rel;
        CarregaRelatorio(rel, QStringLiteral("RelDevolucaoCompra"));
        rel.RegistrarDataSet(QStringLiteral("frxDBPV"), cabecalho);
        rel.RegistrarDataSet(QStringLiteral("frxDBItens"), itens);
        rel.ShowReport();
    });
}

void TfrmDevolucaoCompra::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        cxNovoClick();
        break;
    case Qt::Key_F3:
        cxAlterarClick();
        break;
    case Qt::Key_F4:
        cxVisualizarClick();
        break;
    case Qt::Key_F5:
        MontaFiltro();
        break;
    case Qt::Key_F7:
        cxImprimirClick();
        break;
    case Qt::Key_F8:
        MontaFiltro();
        edtLoc->setFocus();
        break;
    case Qt::Key_F12:
        maskInicio->setFocus();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

bool TfrmDevolucaoCompra::eventFilter(QObject* o, QEvent* e) {
    // While the search field has the focus, its keys are offered to the grid first, and those
    // SetaNaGrade() takes do not reach the field. The type test comes before the cast, which is
    // valid only for key events.
    if (o == edtLoc && e->type() == QEvent::KeyPress && ui::SetaNaGrade(DBGrid1, static_cast<QKeyEvent*>(e)))
        return true;
    return QWidget::eventFilter(o, e);
}

} // namespace qelt::purchases
