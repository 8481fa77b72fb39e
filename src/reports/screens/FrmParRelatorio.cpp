/*
 * Base of the report parameter dialogs: it lays out the form, offers helpers that add filter rows,
 * and runs the print. btnImpClick drives it: the derived Imprime opens and registers the data and
 * names the template, the variables are collected, then the report is loaded and shown. Derived
 * forms set shared pointers such as MaskInicio, cbTipo and cbOrdem, directly or through the
 * helpers, and Filtro copies whichever exist.
 */
#include "reports/screens/FrmParRelatorio.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::reports {

TfrmParRelatorio::TfrmParRelatorio(core::TContextoAplicacao& contexto, const QString& titulo, QWidget* parent)
    : QDialog(parent), contexto_(contexto), btnImp(new QPushButton(QStringLiteral("F4 | Imprimir"), this)),
      bbSair(new QPushButton(QStringLiteral("Esc | Sair"), this)), form(new QFormLayout) {
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImp);
    botoes->addWidget(bbSair);
    layout->addLayout(botoes);
    // Otherwise Enter in a field could press one of the buttons, as QDialog does with auto-default
    // ones.
    for (QPushButton* b : {btnImp, bbSair})
        b->setAutoDefault(false);
    connect(btnImp, &QPushButton::clicked, this, [this] { btnImpClick(); });
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);
    // the keys reach the form before its controls
    qApp->installEventFilter(this);
}

// Installed on the application, it sees the events of other windows too, hence the test for a
// widget inside this form; the widget check must come before the cast. Returning true keeps the
// key from the control.
bool TfrmParRelatorio::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && isAncestorOf(static_cast<QWidget*>(o)) &&
        ui::TeclaDeRelatorio(*this, static_cast<QKeyEvent*>(e), [this] { btnImpClick(); }))
        return true;
    return QDialog::eventFilter(o, e);
}

void TfrmParRelatorio::keyPressEvent(QKeyEvent* e) {
    if (!ui::TeclaDeRelatorio(*this, e, [this] { btnImpClick(); })) QDialog::keyPressEvent(e);
}

void TfrmParRelatorio::showEvent(QShowEvent* e) {
    // The lookups go back to key 0, or to the first row when there is none, as findData then gives
    // -1. Boxes from Escolha are not in this list and keep their choice.
    for (QComboBox* box : lookups_)
        box->setCurrentIndex(qMax(0, box->findData(0)));
    QDialog::showEvent(e);
}

QComboBox* TfrmParRelatorio::Lookup(const QString& rotulo, TLista lista, const QString& todos) {
    auto* box = new QComboBox(this);
    // The list is read once, when the box is built; the key rides as item data for Chave to
    // return.
    for (const auto& [chave, texto] : reports::Lista(contexto_.Sessao(), lista, todos))
        box->addItem(texto, chave);
    box->setCurrentIndex(qMax(0, box->findData(0)));
    form->addRow(rotulo, box);
    lookups_.append(box);
    return box;
}

QComboBox* TfrmParRelatorio::Escolha(const QString& rotulo, const QStringList& itens) {
    auto* box = new QComboBox(this);
    box->addItems(itens);
    box->setCurrentIndex(0);
    form->addRow(rotulo, box);
    return box;
}

void TfrmParRelatorio::Periodo(bool comCaixa) {
    if (comCaixa) {
        ckPeriodo = new QCheckBox(QStringLiteral("Informar Periodo"), this);
        form->addRow(ckPeriodo);
    }
    MaskInicio = new QDateEdit(this);
    MaskFim = new QDateEdit(this);
    auto* linha = new QHBoxLayout;
    for (QDateEdit* d : {MaskInicio, MaskFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        linha->addWidget(d);
    }
    form->addRow(QString::fromUtf8("Período de"), linha);
    DefinePeriodoPadrao();
}

void TfrmParRelatorio::DefinePeriodoPadrao() {
    const QDate hoje = contexto_.Relogio().Hoje();
    if (MaskInicio) MaskInicio->setDate({hoje.year(), hoje.month(), 1});
    if (MaskFim) MaskFim->setDate(hoje);
}

void TfrmParRelatorio::FimDoMesAoSair() {
    // Runs when editing ends, not on setDate: leaving the box at 15/02/2024 puts 29/02/2024 in the
    // end date, over whatever was there.
    connect(MaskInicio, &QDateEdit::editingFinished, this, [this] {
        const QDate d = MaskInicio->date();
        MaskFim->setDate({d.year(), d.month(), d.daysInMonth()});
    });
}

int TfrmParRelatorio::Chave(const QComboBox* box) {
    return box && box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
}

QString TfrmParRelatorio::Data(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

bool TfrmParRelatorio::PeriodoMarcado() const {
    // With a checkbox its state decides; without one, having a start date box at all means the
    // period applies.
    return ckPeriodo ? ckPeriodo->isChecked() : MaskInicio != nullptr;
}

QString TfrmParRelatorio::PeriodoTexto(const QString& de, const QString& ate) const {
    return de + Data(MaskInicio->date()) + ate + Data(MaskFim->date());
}

QString TfrmParRelatorio::PeriodoOuTodos() const {
    if (ckPeriodo && ckPeriodo->isChecked())
        return PeriodoTexto(QString::fromUtf8("PERÍODO DE "), QString::fromUtf8(" ATÉ "));
    return QStringLiteral("TODOS");
}

TFiltroRelatorio TfrmParRelatorio::Filtro() const {
    TFiltroRelatorio f;
    // The dates below are copied even when the period is not marked, so this flag is what says
    // whether they count. Chaves is left for the derived form to fill.
    f.InformarPeriodo = PeriodoMarcado();
    if (MaskInicio) f.Inicio = MaskInicio->date();
    if (MaskFim) f.Fim = MaskFim->date();
    if (cbTipo) f.Tipo = cbTipo->currentText();
    if (cbOrdem) f.Ordem = cbOrdem->currentText();
    return f;
}

QVariant TfrmParRelatorio::Variavel(const QString& nome) const {
    if (nome == "PARAMETRO") return Parametro();
    return {};
}

void TfrmParRelatorio::btnImpClick() {
    // Drops the datasets of the previous print before Imprime registers its own.
    datasets_.clear();
    const QString modelo = Imprime();
    if (modelo.isEmpty()) return;
    // A fresh report keeps the last print's variables from carrying over.
    frxReport = report::TRelatorio();
    if (core::Dados) frxReport.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    for (const auto& [nome, ds] : datasets_)
        frxReport.RegistrarDataSet(nome, *ds);
    // Asked after Imprime, because derived forms answer from values it computes. An invalid
    // QVariant leaves the variable unset.
    for (const char* v : {"PARAMETRO", "SALDO", "TITULO"}) {
        const QVariant valor = Variavel(QString::fromLatin1(v));
        if (valor.isValid()) frxReport.Variavel(QString::fromLatin1(v), valor);
    }
    // a missing template is said, never an empty silence
    if (!frxReport.LoadFromFile(modelo)) {
        ui::ShowMessage(QStringLiteral("Relatório não encontrado: ") +
                        report::TRelatorio::CaminhoModelo(modelo));
        return;
    }
    frxReport.ShowReport();
    AposVisualizar();
}

} // namespace qelt::reports
