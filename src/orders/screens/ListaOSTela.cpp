/*
 * Provides the order list used by the repair and uniform screens: status tabs, a period, a search
 * and a grid with a total. Tabs, typing, the filter button and header clicks all end in Filtra,
 * which queries again and rebuilds the grid together with three lists that run parallel to its
 * rows. The code, status and issue date of the current order are read from those lists by row
 * number. It also holds the steps the screens share: running an action with its errors shown,
 * cancelling, and asking leave to change an order.
 */
#include "orders/screens/ListaOSTela.h"

#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/screens/CamposOS.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

TListaOS::TListaOS(core::TContextoAplicacao& contexto, TTipoOrdem tipo, std::vector<TColuna> colunas,
                   QWidget* parent)
    : QWidget(parent), contexto_(contexto), tipo_(tipo), colunas_(std::move(colunas)),
      qryOS_Master(&core::Dados->Conexao) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(TabSet1 = ui::Abas({"Todas", "Aberta", "Finalizada", "Cancelada"}, this));
    DBGrid1 = ui::GradeLista(int(colunas_.size()), this);
    l->addWidget(DBGrid1, 1);
    // The edits, button and label get their pointers in this call, so the connects and the
    // placeholder must come after it.
    l->addWidget(ui::FiltroPeriodo({maskInicio, maskFim, edtLoc, btnFiltrar, lblLocalizar}, this, 35));
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    auto* rodape = ui::RodapeTotal(QStringLiteral("TOTAL  |"), QStringLiteral("0,00"), lblTotal, this);
    rodape->addWidget(lblDescricao = new QLabel(this), 1);
    l->addLayout(rodape);

    QStringList titulos;
    for (const auto& c : colunas_)
        titulos << c.Titulo;
    DBGrid1->setHorizontalHeaderLabels(titulos);

    connect(TabSet1, &QTabBar::currentChanged, this, [this] { Filtra(); });
    // textEdited fires only for the user's typing, so the setText inside does not start this
    // again. setText moves the cursor to the end, hence the position saved and put back.
    connect(edtLoc, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int p = edtLoc->cursorPosition();
            edtLoc->setText(t.toUpper());
            edtLoc->setCursorPosition(p);
        }
        Filtra();
    });
    connect(btnFiltrar, &QPushButton::clicked, this, [this] { Filtra(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TListaOS::TituloClicado);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (DuploClique) DuploClique();
    });
    // Only lists with more than five columns show a description; the five-column uniform list
    // leaves the label blank.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r) {
        lblDescricao->setText(r >= 0 && DBGrid1->columnCount() > 5 && DBGrid1->item(r, 5)
                                  ? DBGrid1->item(r, 5)->text()
                                  : QString());
    });
    edtLoc->installEventFilter(this);
}

// Widths are fractions of the whole screen, not of the window: 0.30 on a 1920-pixel screen gives
// 576. With no screen known, 1024 is used.
void TListaOS::AjustaLarguras() {
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int largura = tela ? tela->geometry().width() : 1024;
    for (int i = 0; i < int(colunas_.size()); ++i)
        DBGrid1->setColumnWidth(i, int(std::lround(largura * colunas_[size_t(i)].Largura)));
}

void TListaOS::TituloClicado(int coluna) {
    // The comparison needs the old idx, so idx is set afterwards. With column 0 ascending, a click
    // on 0 gives descending, the next click ascending again, and a click on column 3 starts
    // ascending.
    Descendente = coluna == idx && !Descendente;
    idx = coluna;
    // The search text belonged to the former column. clear() does not fire textEdited, so the
    // query runs once, at the end.
    edtLoc->clear();
    QStringList titulos;
    for (const auto& c : colunas_)
        titulos << c.Rotulo;
    lblLocalizar->setText(QStringLiteral("Localizar <<") + titulos[coluna] + QStringLiteral(">>"));
    titulos[coluna] = QStringLiteral(">>") + titulos[coluna];
    DBGrid1->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < titulos.size(); ++i) {
        QFont f = DBGrid1->horizontalHeaderItem(i)->font();
        f.setBold(i == coluna);
        DBGrid1->horizontalHeaderItem(i)->setFont(f);
    }
    Filtra();
}

void TListaOS::Filtra() {
    TFiltroOS f;
    f.Inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(maskFim->text(), QStringLiteral("dd/MM/yyyy"));
    // Both dates are checked before the query and the grid are touched, so a bad date leaves the
    // old list in place.
    for (QLineEdit* m : {maskInicio, maskFim})
        if (!QDate::fromString(m->text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            ui::ShowError(QStringLiteral("'") + m->text() + QStringLiteral("' não é uma data válida"));
            return;
        }
    f.Coluna = idx;
    f.Texto = edtLoc->text();
    f.Aba = TabSet1->currentIndex();
    f.Descendente = Descendente;
    try {
        TListaOrdens(contexto_.Sessao(), tipo_).PreparaLista(qryOS_Master, f);
        qryOS_Master.Open();
    } catch (const EOrdemServico& e) {
        ui::ShowMessage(e.Message()); // the list shown stays
        return;
    }
    // These three lists must be cleared and filled together with the grid rows; a row skipped in
    // one would pair an order with another's code.
    codigos_.clear();
    situacoes_.clear();
    emissoes_.clear();
    DBGrid1->setRowCount(0);
    double total = 0;
    const QColor impar(231, 235, 241), par(245, 248, 250);
    for (qryOS_Master.First(); !qryOS_Master.Eof(); qryOS_Master.Next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        const QString sit = qryOS_Master.FieldByName("SITUACAO").AsString();
        codigos_ << qryOS_Master.FieldByName("CODIGO").AsInteger();
        situacoes_ << sit;
        emissoes_ << qryOS_Master.FieldByName("DATA_EMISSAO").Value().toDate();
        total += qryOS_Master.FieldByName("TOTAL_GERAL").AsFloat();
        for (int c = 0; c < int(colunas_.size()); ++c) {
            const QVariant v = qryOS_Master.FieldByName(colunas_[size_t(c)].Campo).Value();
            QString texto = v.toString();
            if (v.typeId() == QMetaType::QDate) texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            if (colunas_[size_t(c)].Campo == QLatin1String("TOTAL_GERAL")) texto = Valor(v.toDouble());
            auto* it = new QTableWidgetItem(texto);
            // Rows count from 0, so the first, third and fifth rows have an even r and take the
            // odd-row colour.
            it->setBackground(r % 2 == 0 ? impar : par);
            // Red marks status C and blue status F; other statuses keep the default text colour.
            if (CoresDaSituacao && sit == QLatin1String("C")) it->setForeground(QColor(255, 0, 0));
            if (CoresDaSituacao && sit == QLatin1String("F")) it->setForeground(QColor(0, 0, 255));
            DBGrid1->setItem(r, c, it);
        }
    }
    lblTotal->setText(Valor(total));
    // Done after the cells exist, because the row change reads the description cell.
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, 0);
}

// Filtra goes back to the first row, so the current code is saved first. If the order has left the
// filter, such as one cancelled under the open tab, the first row stays selected.
void TListaOS::Atualiza() {
    const int atual = CodigoAtual();
    Filtra();
    Seleciona(atual);
    edtLoc->setFocus();
}

void TListaOS::Seleciona(int codigo) {
    const int r = int(codigos_.indexOf(codigo));
    if (r >= 0) DBGrid1->setCurrentCell(r, 0);
}

int TListaOS::CodigoAtual() const {
    // The range test covers an empty grid, where the row is -1, and the moment in Filtra when the
    // lists are already cleared; 0 then means no order.
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < codigos_.size() ? codigos_[r] : 0;
}

QString TListaOS::SituacaoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < situacoes_.size() ? situacoes_[r] : QString();
}

QDate TListaOS::EmissaoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < emissoes_.size() ? emissoes_[r] : QDate();
}

// EOrdemServico is caught ahead of Exception and shown as a message, the rest as an error. The
// button is switched on at the end whatever its state was before, so pass only one that may be
// enabled.
void TListaOS::Executa(QWidget* botao, const std::function<void()>& f) {
    if (botao) botao->setEnabled(false);
    try {
        f();
    } catch (const EOrdemServico& e) {
        ui::ShowMessage(e.Message());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    if (botao) botao->setEnabled(true);
}

void TListaOS::CancelaAtual(QWidget* botao) {
    const int codigo = CodigoAtual();
    if (codigo <= 0) return;
    Executa(nullptr, [&] {
        TServicoOrdemServico servico(contexto_.Sessao(), tipo_);
        // The supervisor comes before the question here. Refusing either one leaves the order as
        // it was, without a message.
        if (servico.PedeSupervisorParaCancelar(codigo) && !core::TFrmSupervisor::Libera(contexto_, botao))
            return;
        if (!ui::AskYesNo(QStringLiteral("Tem certeza que CANCELAR OS?"), QStringLiteral("Confirmação")))
            return;
        servico.Cancela(codigo); // every line and piece back to stock
        ui::ShowMessage(QStringLiteral("OS Cancelado Com Sucesso!"));
    });
    // The reload follows even after a refusal or a failure, so the grid shows what is stored.
    Atualiza();
}

// The need for a supervisor is worked out first, the question comes next, and the supervisor is
// called last and only if needed. The service may throw, so callers run this inside Executa.
bool TListaOS::LiberaAlteracao(QWidget* botao, const QString& pergunta) const {
    const bool supervisor =
        TServicoOrdemServico(contexto_.Sessao(), tipo_).PedeSupervisorParaAlterar(CodigoAtual());
    if (!pergunta.isEmpty() && !ui::AskYesNo(pergunta, QStringLiteral("Confirmação"))) return false;
    return !supervisor || core::TFrmSupervisor::Libera(contexto_, botao);
}

// A key that SetaNaGrade reports as handled stops here and does not reach the search edit, so the
// grid can be moved through while typing.
bool TListaOS::eventFilter(QObject* o, QEvent* e) {
    if (o == edtLoc && e->type() == QEvent::KeyPress && ui::SetaNaGrade(DBGrid1, static_cast<QKeyEvent*>(e)))
        return true;
    return QWidget::eventFilter(o, e);
}

} // namespace qelt::orders
