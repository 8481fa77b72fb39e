/*
 * Ties screen controls to dataset columns in both directions. TVinculos creates the controls and
 * keeps a load and a store action for each, so a screen can refresh or flush them together or for
 * one dataset. Lists and check boxes also store as soon as the user changes them, putting a
 * browsing row in edit mode first. Their carregando_ flag stops a value being loaded from being
 * stored straight back, and equal values are skipped so that a row isn't put in edit mode for
 * nothing.
 */
#include "core/screens/configuracoes/Vinculos.h"

#include "platform/data/DataSet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qelt::core {

namespace {

bool EmEdicaoVinculo(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

// A change typed on a browsing row puts it in edit mode first.
bool PoeEmEdicaoVinculo(data::TDataSet& ds) {
    if (EmEdicaoVinculo(ds)) return true;
    // An empty dataset or any other state is refused, and the caller then drops the change.
    if (ds.State() != data::TDataSetState::dsBrowse || ds.IsEmpty()) return false;
    ds.Edit();
    return true;
}

// Null equals only null, not an empty text. Otherwise the trimmed texts are compared, so the
// number 1 equals "1" and "A  " equals "A".
bool MesmoValorVinculo(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.toString().trimmed() == b.toString().trimmed();
}

} // namespace

// The stored value is the position: {"Não", "Sim"} gives 0 and 1, so reordering the texts changes
// what saved rows mean.
QList<TOpcao> PorPosicao(const QStringList& textos) {
    QList<TOpcao> l;
    for (int i = 0; i < textos.size(); ++i)
        l.append({i, textos[i]});
    return l;
}

QList<TOpcao> PeloTexto(const QStringList& textos) {
    QList<TOpcao> l;
    for (const QString& t : textos)
        l.append({t, t});
    return l;
}

TDBLista::TDBLista(data::TDataSet& ds, QString coluna, QList<TOpcao> opcoes, QWidget* pai)
    : TZormComboBox(pai), ds_(&ds), coluna_(std::move(coluna)) {
    DefineOpcoes(opcoes);
    connect(this, &QComboBox::activated, this, [this](int) { Grava(); });
    // Typed text doesn't raise activated, so an editable list stores on each change of its text.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString&) {
        if (isEditable() && !carregando_) Grava();
    });
}

void TDBLista::DefineOpcoes(const QList<TOpcao>& opcoes) {
    // clear and addItem change the current text, which in an editable list would otherwise be
    // stored. Filling also selects the first entry, so Carrega must follow to show the column's
    // value.
    carregando_ = true;
    opcoes_ = opcoes;
    clear();
    for (const TOpcao& o : opcoes_)
        addItem(o.Texto, o.Valor);
    carregando_ = false;
}

void TDBLista::Carrega() {
    if (!ds_ || !ds_->Active()) return;
    carregando_ = true;
    const data::TField* f = ds_->FindField(coluna_);
    const QVariant v = f ? f->Value() : QVariant();
    int indice = -1;
    // There is no early exit, so with duplicate values the last one is shown, whereas Escolhe
    // takes the first.
    for (int i = 0; i < opcoes_.size(); ++i)
        if (MesmoValorVinculo(opcoes_[i].Valor, v)) indice = i;
    // An editable list shows a value it doesn't offer as plain text; a fixed one is left with no
    // selection.
    if (isEditable() && indice < 0)
        setEditText(v.toString());
    else
        setCurrentIndex(indice);
    carregando_ = false;
}

void TDBLista::Grava() {
    if (carregando_ || !ds_ || !ds_->Active()) return;
    data::TField* f = ds_->FindField(coluna_);
    if (!f) return;
    QVariant novo;
    const int i = currentIndex();
    // Text that differs from the selected entry was typed, so the text itself is stored; otherwise
    // the entry's value is.
    if (isEditable() && (i < 0 || itemText(i) != currentText()))
        novo = currentText();
    else if (i >= 0)
        novo = itemData(i);
    if (MesmoValorVinculo(novo, f->Value())) return;
    if (!PoeEmEdicaoVinculo(*ds_)) return;
    if (novo.isNull())
        f->Clear();
    else
        f->SetValue(novo);
}

// Changes only what is shown; the column keeps its value.
void TDBLista::Mostra(int indice) {
    carregando_ = true;
    setCurrentIndex(indice);
    carregando_ = false;
}

// Acts as if the user had picked the value: setCurrentIndex doesn't raise activated, so it is
// emitted by hand and the store follows from it. A fixed list ignores a value it doesn't offer.
void TDBLista::Escolhe(const QVariant& valor) {
    for (int i = 0; i < opcoes_.size(); ++i)
        if (MesmoValorVinculo(opcoes_[i].Valor, valor)) {
            setCurrentIndex(i);
            emit activated(i);
            return;
        }
    if (isEditable()) {
        setEditText(valor.toString());
        Grava();
    }
}

TDBCheck::TDBCheck(const QString& texto, data::TDataSet& ds, QString coluna, QWidget* pai)
    : QCheckBox(texto, pai), ds_(&ds), coluna_(std::move(coluna)) {
    connect(this, &QCheckBox::toggled, this, [this](bool) { Grava(); });
}

void TDBCheck::Carrega() {
    if (!ds_ || !ds_->Active()) return;
    carregando_ = true;
    const data::TField* f = ds_->FindField(coluna_);
    // Only "S" checks the box; null, a missing column or any other text leaves it clear.
    setChecked(f && f->AsString() == QLatin1String("S"));
    carregando_ = false;
}

void TDBCheck::Grava() {
    if (carregando_ || !ds_ || !ds_->Active()) return;
    data::TField* f = ds_->FindField(coluna_);
    if (!f) return;
    const QString novo = isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // The comparison is with the text, so storing a clear box over an empty column writes "N".
    if (f->AsString() == novo) return;
    if (PoeEmEdicaoVinculo(*ds_)) f->SetAsString(novo);
}

TZormDBEdit* TVinculos::Edit(data::TDataSet& ds, const QString& coluna, bool senha) {
    auto* e = new TZormDBEdit;
    e->SetDataSource(&ds, coluna);
    if (senha) e->setEchoMode(QLineEdit::Password);
    itens_.append({e, &ds, [e] { e->Carrega(); }, [e] { e->Grava(); }});
    // The first control made for a column keeps the entry; a later one, even for another dataset,
    // is loaded and stored but not indexed.
    if (!porColuna_.contains(coluna)) porColuna_.insert(coluna, e);
    return e;
}

TDBLista* TVinculos::Lista(data::TDataSet& ds, const QString& coluna, const QList<TOpcao>& opcoes,
                           bool editavel) {
    auto* l = new TDBLista(ds, coluna, opcoes);
    l->setEditable(editavel);
    itens_.append({l, &ds, [l] { l->Carrega(); }, [l] { l->Grava(); }});
    if (!porColuna_.contains(coluna)) porColuna_.insert(coluna, l);
    return l;
}

TDBCheck* TVinculos::Check(const QString& texto, data::TDataSet& ds, const QString& coluna) {
    auto* c = new TDBCheck(texto, ds, coluna);
    itens_.append({c, &ds, [c] { c->Carrega(); }, [c] { c->Grava(); }});
    if (!porColuna_.contains(coluna)) porColuna_.insert(coluna, c);
    return c;
}

void TVinculos::Carrega(const data::TDataSet* ds) {
    // A null ds means every dataset. The control is tested first because the stored actions hold a
    // bare pointer to it.
    for (const TItem& i : itens_)
        if (i.controle && (!ds || i.ds == ds)) i.carrega();
}

void TVinculos::Grava(const data::TDataSet* ds) {
    // Only datasets already in edit or insert are flushed, so this never puts a browsing row in
    // edit mode.
    for (const TItem& i : itens_)
        if (i.controle && (!ds || i.ds == ds) && EmEdicaoVinculo(*i.ds)) i.grava();
}

QWidget* TVinculos::ComBotao(QWidget* campo, QPushButton*& botao) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(campo, 1);
    botao = new QPushButton(QStringLiteral("..."));
    botao->setFixedWidth(30);
    h->addWidget(botao);
    return w;
}

void Linha(QFormLayout* f, const QString& legenda, QWidget* controle) {
    f->addRow(new QLabel(legenda), controle);
}

} // namespace qelt::core
