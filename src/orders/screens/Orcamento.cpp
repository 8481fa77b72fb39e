/*
 * Builds the quotes window, fills its grid for the chosen period, tab and search, and runs the
 * commands on the current row. MontaFiltro does the loading: it reads the fields, opens
 * qryOrcamento and appends each record to the grid, codigos_ and situacoes_ together, so a row
 * number means the same quote in all three. CodigoAtual turns the current row into a quote code,
 * and the handlers work from that code through TListaOrcamentos or a modal entry. Buttons,
 * shortcut keys and double clicks end in the same handlers. The first load waits until the window
 * is shown, because the constructor only builds and wires the widgets.
 */
#include "orders/screens/Orcamento.h"

#include "core/ContextoAplicacao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfe/screens/FrmEmail.h"
#include "orders/screens/CadOrcamento.h"
#include "orders/screens/CamposOS.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {

// The titles and the fields below run in parallel by grid column. The position is also what idx
// holds and what goes to the service as f.Coluna, and MontaFiltro formats column 1 as a date and
// column 6 as money, so a change of order has to be made in all these places.
const char* const kTitulos[] = {"Número", "Data", "Cliente", "Vendedor", "Cidade", "UF", "Total"};
const char* const kCampos[] = {"CODIGO", "DATA", "CLIENTE", "VENDEDOR", "CIDADE", "UF", "TOTAL"};

// Runs a command with its button disabled meanwhile; a failure is shown.
void comBotao(QPushButton* botao, const std::function<void()>& f) {
    botao->setEnabled(false);
    // A return inside f leaves only f, and a failure is shown by Protege, so control comes back
    // here and the button is enabled again in both cases.
    Protege(f);
    botao->setEnabled(true);
}

} // namespace

// The widget pointers have no initial value; the ui helpers below fill them in as they build each
// part. A pointer may therefore be used only after the helper that creates it. The query takes its
// connection from core::Dados, which must exist before this window does.
TfrmOrcamento::TfrmOrcamento(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryOrcamento(&core::Dados->Conexao) {
    setObjectName(QStringLiteral("frmOrcamento"));
    setWindowTitle(QStringLiteral("Orçamentos"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(ui::FiltroPeriodo({maskInicio, maskFim, edtLoc, btnFiltrar, lblLocalizar}, this, 35));
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    l->addWidget(TabSet1 = ui::Abas({"Todos", "Aberto", "Fechado", "Cancelado", "Importado"}, this));
    DBGrid1 = ui::GradeLista(7, this);
    const int larguras[] = {80, 90, 550, 80, 170, 38, 90};
    for (int i = 0; i < 7; ++i)
        DBGrid1->setColumnWidth(i, larguras[i]);
    l->addWidget(DBGrid1, 1);
    auto* rodape = ui::RodapeTotal(QStringLiteral("TOTAL  |"), QStringLiteral("0,00"), lblTotal, this);
    rodape->addStretch(1);
    l->addLayout(rodape);
    // The bar gets the address of each button pointer and fills it, so this call has to come
    // before the connects and the setVisible calls below.
    l->addLayout(ui::BarraComandos({{&cxNovo, "F2 | Novo"},
                                    {&cxAlterar, "F3 | Alterar"},
                                    {&cxCancelar, "F4 | Cancelar"},
                                    {&cxAtualizar, "F5 | Atualizar"},
                                    {&cxImp, "F6 | Imprimir"},
                                    {&cxView, "F7 | Visualizar"},
                                    {&cxEmail, "F9 | Email"},
                                    {&cxWhats, "F10 | Whats"}},
                                   this));
    pnlImpressao = new QGroupBox(QStringLiteral("Impressão | Orçamento"), this);
    auto* pl = new QHBoxLayout(pnlImpressao);
    Button1 = new QPushButton(QStringLiteral("Visualizar"), pnlImpressao);
    Button2 = new QPushButton(QStringLiteral("Bobina"), pnlImpressao);
    Button3 = new QPushButton(QStringLiteral("Sair"), pnlImpressao);
    for (QPushButton* b : {Button1, Button2, Button3})
        pl->addWidget(b);
    pnlImpressao->hide();
    l->addWidget(pnlImpressao);

    ui::LigaFiltro(TabSet1, edtLoc, btnFiltrar, this, [this] { MontaFiltro(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmOrcamento::TituloClicado);
    // A double click goes through the Alterar handler, so a user whose Alterar button is hidden
    // cannot open the entry this way either.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { cxAlterarClick(); });
    connect(cxNovo, &QPushButton::clicked, this, &TfrmOrcamento::cxNovoClick);
    connect(cxAlterar, &QPushButton::clicked, this, &TfrmOrcamento::cxAlterarClick);
    connect(cxCancelar, &QPushButton::clicked, this, &TfrmOrcamento::cxCancelarClick);
    connect(cxAtualizar, &QPushButton::clicked, this, &TfrmOrcamento::cxAtualizarClick);
    connect(cxImp, &QPushButton::clicked, pnlImpressao, &QWidget::show);
    connect(cxView, &QPushButton::clicked, this, &TfrmOrcamento::cxViewClick);
    connect(cxEmail, &QPushButton::clicked, this, &TfrmOrcamento::cxEmailClick);
    connect(cxWhats, &QPushButton::clicked, this, &TfrmOrcamento::cxWhatsClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmOrcamento::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmOrcamento::ImprimeBobina);
    connect(Button3, &QPushButton::clicked, pnlImpressao, &QWidget::hide);
    // The filter sees the keys before these widgets use them, which lets eventFilter redirect
    // Enter, the arrows and the function keys.
    for (QObject* o : std::initializer_list<QObject*>{edtLoc, maskInicio, maskFim, DBGrid1})
        o->installEventFilter(this);

    // The menu and its rights are loaded before Permite is asked about them. Habilitacoes also
    // gets objectName(), so the name must already be set. Change and cancel hang on the same
    // right, EDITAR.
    contexto_.UsaMenu(QStringLiteral("MnOrcamento"));
    core::Dados->Habilitacoes(QStringLiteral("MnOrcamento"), objectName());
    cxNovo->setVisible(core::Dados->Permite(QStringLiteral("INCLUIR")));
    cxAlterar->setVisible(core::Dados->Permite(QStringLiteral("EDITAR")));
    cxCancelar->setVisible(core::Dados->Permite(QStringLiteral("EDITAR")));
}

// Qt sends a show event each time the window reappears; mostrado_ keeps the search, the column and
// the current row from being reset after the first one.
void TfrmOrcamento::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    TituloClicado(0);
    edtLoc->setFocus();
}

// Makes a column the search column and reloads. The search text is cleared because it was typed
// for the previous column. A number outside 0 to 6 falls back to column 0.
void TfrmOrcamento::TituloClicado(int coluna) {
    idx = coluna >= 0 && coluna < 7 ? coluna : 0;
    edtLoc->clear();
    QStringList titulos;
    for (const char* t : kTitulos)
        titulos << QString::fromUtf8(t);
    lblLocalizar->setText(QStringLiteral("Localizar <<") + titulos[idx] + QStringLiteral(">>"));
    titulos[idx] = QStringLiteral(">>") + titulos[idx];
    DBGrid1->setHorizontalHeaderLabels(titulos);
    // The header items exist only once setHorizontalHeaderLabels has created them, so the fonts
    // are set after the titles.
    for (int i = 0; i < titulos.size(); ++i) {
        QFont f = DBGrid1->horizontalHeaderItem(i)->font();
        f.setBold(i == idx);
        DBGrid1->horizontalHeaderItem(i)->setFont(f);
    }
    (idx == 1 ? maskInicio : edtLoc)->setFocus();
    MontaFiltro();
}

// Both dates are checked before anything is cleared, so a wrong date such as 31/02/2024 leaves the
// old list in place. Once past that check the old rows are gone: a query that fails leaves an
// empty grid and a zero total.
void TfrmOrcamento::MontaFiltro() {
    TFiltroOrcamento f;
    for (QLineEdit* m : {maskInicio, maskFim})
        if (!QDate::fromString(m->text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            ui::ShowError(QStringLiteral("'") + m->text() + QStringLiteral("' não é uma data válida"));
            return; // the list keeps what it shows
        }
    f.Inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(maskFim->text(), QStringLiteral("dd/MM/yyyy"));
    f.Coluna = idx;
    f.Texto = edtLoc->text();
    f.Aba = TabSet1->currentIndex();
    // The two lists are emptied together with the grid rows, since CodigoAtual and situacaoAtual
    // index them by grid row.
    codigos_.clear();
    situacoes_.clear();
    DBGrid1->setRowCount(0);
    lblTotal->setText(Valor(0));
    try {
        TListaOrcamentos(contexto_.Sessao()).PreparaLista(qryOrcamento, f);
        qryOrcamento.Open();
    } catch (const Exception& e) {
        qryOrcamento.Close(); // the list is left closed
        ui::ShowError(e.Message());
        return;
    }
    // The total is summed from the rows as they are read, so it covers exactly the quotes listed.
    double total = 0;
    const QColor impar(0xE7, 0xEC, 0xF1), par(0xF5, 0xF8, 0xFA);
    for (qryOrcamento.First(); !qryOrcamento.Eof(); qryOrcamento.Next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        codigos_ << qryOrcamento.FieldByName("CODIGO").AsInteger();
        situacoes_ << qryOrcamento.FieldByName("SITUACAO").AsString();
        total += qryOrcamento.FieldByName("TOTAL").AsFloat();
        for (int c = 0; c < 7; ++c) {
            const QVariant v = qryOrcamento.FieldByName(QLatin1String(kCampos[c])).Value();
            QString texto = v.toString();
            // A null date turns into an invalid QDate, whose text is empty, so the cell stays
            // blank.
            if (c == 1) texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            if (c == 6) texto = Valor(v.toDouble());
            auto* it = new QTableWidgetItem(texto);
            // Rows count from 0 and records from 1: r = 0 is record 1 and gets the odd colour, r =
            // 1 is record 2 and gets the even one.
            it->setBackground(r % 2 == 0 ? impar : par);
            // The table takes ownership of the item and deletes it when setRowCount(0) drops the
            // row.
            DBGrid1->setItem(r, c, it);
        }
    }
    lblTotal->setText(Valor(total));
    // With rows present, the first becomes current so that the commands have a quote to act on. An
    // empty grid has current row -1, and CodigoAtual then gives 0.
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, 0);
}

int TfrmOrcamento::CodigoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < codigos_.size() ? codigos_[r] : 0;
}

QString TfrmOrcamento::situacaoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < situacoes_.size() ? situacoes_[r] : QString();
}

// A quote that the new list no longer holds gives index -1, and the first row chosen by
// MontaFiltro stays current.
void TfrmOrcamento::seleciona(int codigo) {
    const int r = int(codigos_.indexOf(codigo));
    if (r >= 0) DBGrid1->setCurrentCell(r, 0);
}

void TfrmOrcamento::cxAtualizarClick() {
    cxAtualizar->setEnabled(false);
    // The code is read before MontaFiltro empties codigos_. The code is kept, not the row: if
    // quote 120 stood in row 5 and a new quote pushes it to row 6, row 6 becomes current.
    const int atual = CodigoAtual();
    MontaFiltro();
    seleciona(atual);
    cxAtualizar->setEnabled(true);
}

void TfrmOrcamento::cxNovoClick() {
    // F2 reaches this handler without the button, so the right is checked here through the hidden
    // button. isHidden tells a button hidden on purpose from one that is merely not on screen yet.
    if (cxNovo->isHidden()) return;
    Protege([&] {
        TfrmCadOrcamento entrada(contexto_, this);
        entrada.AbreNovo();
        ui::ExecModal(entrada);
    });
    cxAtualizarClick();
    edtLoc->setFocus();
}

void TfrmOrcamento::cxAlterarClick() {
    const int codigo = CodigoAtual();
    if (cxAlterar->isHidden() || codigo <= 0) return;
    // The status is asked from the service at this moment instead of being taken from situacoes_,
    // which dates from the last load. C is refused, F needs a confirmation and a supervisor, and
    // other values go straight to the entry.
    const QString situacao = TListaOrcamentos(contexto_.Sessao()).Situacao(codigo);
    if (situacao == QLatin1String("C")) {
        ui::ShowMessage(QStringLiteral("Orçamento Cancelado não pode ser Alterado!"));
        return;
    }
    bool autorizado = true;
    if (situacao == QLatin1String("F")) {
        if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja REABRIR ORÇAMENTO"),
                          QStringLiteral("Confirmação")))
            return;
        autorizado = core::TFrmSupervisor::Libera(contexto_, cxAlterar); // a supervisor signed in goes on
    }
    comBotao(cxAlterar, [&] {
        // A refused release skips only the entry; the list is still reloaded below. Answering No
        // to the reopening question has already returned without a reload.
        if (!autorizado) return;
        TfrmCadOrcamento entrada(contexto_, this);
        entrada.AbreOrcamento(codigo, TModoOrcamento::Alterar);
        ui::ExecModal(entrada);
    });
    cxAtualizarClick();
}

void TfrmOrcamento::cxCancelarClick() {
    const int codigo = CodigoAtual();
    if (cxCancelar->isHidden() || codigo <= 0) return;
    // The order is status, supervisor, question, cancellation, so nothing is changed until all
    // three checks have passed. Each return here ends only the lambda.
    comBotao(cxCancelar, [&] {
        TListaOrcamentos lista(contexto_.Sessao());
        if (lista.Situacao(codigo) == QLatin1String("C")) {
            ui::ShowMessage(QStringLiteral("Orçamento já está CANCELADO!"));
            return;
        }
        if (lista.PedeSupervisor(codigo) && !core::TFrmSupervisor::Libera(contexto_, cxCancelar)) return;
        if (!ui::AskYesNo(QStringLiteral("Tem certeza que CANCELAR ORÇAMENTO?"),
                          QStringLiteral("Confirmação")))
            return;
        lista.Cancela(codigo);
        // The index is valid because codigo > 0 proves that a row within codigos_ is current, and
        // situacoes_ has the same length. The grid has no status column, so no cell needs
        // changing.
        situacoes_[DBGrid1->currentRow()] = QStringLiteral("C"); // the row stays until the next rebuild
        ui::ShowMessage(QStringLiteral("Orçamento Cancelado Com Sucesso!"));
    });
}

void TfrmOrcamento::cxViewClick() {
    const int codigo = CodigoAtual();
    if (codigo <= 0) return;
    comBotao(cxView, [&] {
        TfrmCadOrcamento entrada(contexto_, this);
        entrada.AbreOrcamento(codigo, TModoOrcamento::Visualizar);
        ui::ExecModal(entrada);
    });
    edtLoc->setFocus();
}

// Works in two ways, chosen by nome. An empty name shows the report on screen and returns an empty
// string; a name such as ORCAMENTO120.pdf writes that file and returns its full path. Failures
// leave as exceptions, which the callers' comBotao shows.
QString TfrmOrcamento::exportaPdf(int codigo, const QString& nome) {
    const QString pasta = QDir(os::ProgramFolder()).filePath(QStringLiteral("Temp"));
    QDir().mkpath(pasta);
    const QString arquivo = QDir(pasta).filePath(nome);
    // The report reads these queries while it is shown or exported, so they must outlive rel.
    // Declared before it, they are destroyed after it.
    data::TQuery orcamento(&core::Dados->Conexao), itens(&core::Dados->Conexao);
    TListaOrcamentos(contexto_.Sessao()).PreparaImpressao(orcamento, itens, codigo);
    orcamento.Open();
    itens.Open();
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelOrcamento")))
        throw EOrcamento(QStringLiteral("Relatório não encontrado: RelOrcamento"));
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    rel.RegistrarDataSet(QStringLiteral("frxDBOrcamento"), orcamento);
    rel.RegistrarDataSet(QStringLiteral("frxDBItensO"), itens);
    if (nome.isEmpty()) {
        rel.ShowReport();
        return {};
    }
    rel.ExportarPDF(arquivo);
    return arquivo;
}

void TfrmOrcamento::Button1Click() {
    comBotao(cxImp, [&] { exportaPdf(CodigoAtual(), QString()); });
    pnlImpressao->hide();
    edtLoc->setFocus();
}

void TfrmOrcamento::ImprimeBobina() {
    // The lines are built once and used for both the printer and the file. Without DMImpressao
    // only the file is written; if printing throws, the file step is not reached.
    Protege([&] {
        const QStringList linhas =
            TListaOrcamentos(contexto_.Sessao()).TextoBobina(CodigoAtual(), contexto_.Relogio().AgoraLocal());
        if (core::DMImpressao) {
            core::DMImpressao->ConfiguraImpressora();
            core::DMImpressao->ImprimeLogo();
            core::DMImpressao->ImprimeTexto(linhas);
        }
        QFile arquivo(QDir(os::ProgramFolder()).filePath(QStringLiteral("orcamento.txt")));
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EOrcamento(QStringLiteral("Não foi possível gravar ") + arquivo.fileName());
        QTextStream s(&arquivo);
        // The file is open without the Text flag, so the explicit CR LF is written as it is and
        // not expanded again on Windows. The stream is destroyed before the file and flushes into
        // it.
        for (const QString& l : linhas)
            s << l << "\r\n";
    });
}

void TfrmOrcamento::cxEmailClick() {
    const int codigo = CodigoAtual();
    if (codigo <= 0) return;
    comBotao(cxEmail, [&] {
        // The PDF comes first: if the report fails, the exception ends the lambda and the e-mail
        // form never opens. The fixed name means the next e-mail overwrites this file, whereas the
        // WhatsApp handler puts the quote code in the name.
        const QString pdf = exportaPdf(codigo, QStringLiteral("ORCAMENTO.PDF"));
        const QString assunto = QStringLiteral("ORCAMENTO N.") + QString::number(codigo);
        nfe::TFrmEmail email(this);
        email.vNome = core::Dados->qryEmpresa.FieldByName("FANTASIA").AsString();
        email.vTipo = QStringLiteral("ORCAMENTO");
        email.vTituloAnexo = assunto;
        email.eNotaFiscal = false;
        email.AnexaArquivo = true;
        email.edtEmail->setText(TListaOrcamentos(contexto_.Sessao()).EmailCliente(codigo));
        email.EdtAssunto->setText(assunto);
        email.edtMensagem->setText(QStringLiteral("SEGUE EM ANEXO ") + assunto);
        email.LstAnexo->clear();
        email.LstAnexo->addItem(pdf);
        ui::ExecModal(email);
    });
}

void TfrmOrcamento::cxWhatsClick() {
    const int codigo = CodigoAtual();
    if (codigo <= 0) return;
    comBotao(cxWhats, [&] {
        const QString pdf = exportaPdf(codigo, QStringLiteral("ORCAMENTO%1.pdf").arg(codigo));
        // exportaPdf returns the path without looking at the disk, so the file is checked here
        // before the user is asked for a number.
        if (!QFile::exists(pdf)) throw EOrcamento(QStringLiteral("O PDF do orçamento não foi gerado."));
        const TListaOrcamentos lista(contexto_.Sessao());
        const auto numero =
            ui::Messages().InputQuery(QStringLiteral("Digite o numero do whatsapp"),
                                      QStringLiteral("Número:"), lista.NumeroWhats(codigo), false);
        if (!numero) return; // Cancel sends nothing, even with the customer's number proposed
        lista.EnviaWhats(codigo, pdf, *numero);
        ui::ShowMessage(QStringLiteral("Solicatação enviada com sucesso!")); // only once queued
    });
}

// The keys call the button handlers directly, past any hidden or disabled button, which is why the
// handlers check rights and the current quote themselves. Enter moves to the next field.
void TfrmOrcamento::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        cxNovoClick();
        return;
    case Qt::Key_F3:
        cxAlterarClick();
        return;
    case Qt::Key_F4:
        cxCancelarClick();
        return;
    case Qt::Key_F5:
        cxAtualizarClick();
        return;
    case Qt::Key_F6:
        pnlImpressao->show();
        return;
    case Qt::Key_F7:
        cxViewClick();
        return;
    case Qt::Key_F9:
        cxEmailClick();
        return;
    case Qt::Key_F10:
        cxWhatsClick();
        return;
    case Qt::Key_F12:
        maskInicio->setFocus();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

// Returning true consumes the key. Arrow keys typed in the search field move the grid while the
// field keeps the focus, and Enter walks from the start date to the end date to the filter button.
bool TfrmOrcamento::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == edtLoc && ui::SetaNaGrade(DBGrid1, static_cast<QKeyEvent*>(e))) return true;
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == maskInicio) {
                maskFim->setFocus();
                return true;
            }
            if (o == maskFim) {
                btnFiltrar->setFocus();
                return true;
            }
        }
        // Function keys pressed in the grid are handed straight to the window. The range also
        // takes in F8 and F11, which have no command there but still count as handled.
        if ((k >= Qt::Key_F2 && k <= Qt::Key_F12) && o == DBGrid1) {
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace qelt::orders
