/*
 * Ties three input widgets to one column of a dataset each: a check box, a typed date and a list
 * of options. SetDataSource stores the dataset and column name, subscribes Carrega to the
 * dataset's signals and loads once, so the widget follows the current row. User input travels the
 * other way through grava or Grava, which ask EmEdicaoCampo for a writable row before touching the
 * column. If that is refused, the widget reloads and shows the stored value again.
 */
#include "registers/produtos/screens/CamposProduto.h"

#include "platform/data/DataSet.h"

#include <QDate>

namespace qelt::registers {

namespace {
// Insert and edit states pass as they are. A browsing dataset with a row is switched to edit
// first; a closed or empty one is refused.
bool EmEdicaoCampo(data::TDataSet& ds) {
    if (ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit) return true;
    if (ds.State() != data::TDataSetState::dsBrowse || ds.IsEmpty()) return false;
    ds.Edit();
    return true;
}

// The widget serves as context object, so Qt drops these connections when it is destroyed and the
// captured pointer is not used afterwards.
void SegueDataSet(QObject* alvo, data::TDataSet* ds, const std::function<void()>& carrega) {
    for (auto sig : {&data::TDataSet::Opened, &data::TDataSet::Closed, &data::TDataSet::StateChanged})
        QObject::connect(ds, sig, alvo, carrega);
    QObject::connect(ds, &data::TDataSet::CurrentChanged, alvo, carrega);
    QObject::connect(ds, &data::TDataSet::RowChanged, alvo, carrega);
}
} // namespace

TCheckProduto::TCheckProduto(const QString& texto, QWidget* parent) : QCheckBox(texto, parent) {
    // clicked fires for the user's action but not for setChecked, so a reload by Carrega does not
    // write back.
    connect(this, &QCheckBox::clicked, this, [this] {
        grava();
        if (OnClick) OnClick();
    });
}

void TCheckProduto::SetDataSource(data::TDataSet* dataSet, const QString& dataField) {
    dataSet_ = dataSet;
    campo_ = dataField;
    SegueDataSet(this, dataSet, [this] { Carrega(); });
    Carrega();
}

void TCheckProduto::Carrega() {
    carregando_ = true;
    const data::TField* f = dataSet_ && dataSet_->Active() ? dataSet_->FindField(campo_) : nullptr;
    setChecked(f && f->AsString() == QLatin1String("S"));
    carregando_ = false;
}

void TCheckProduto::grava() {
    if (carregando_ || !dataSet_ || !dataSet_->Active()) return;
    // Read the box before EmEdicaoCampo: a state change there runs Carrega, which resets the box.
    // With "N" stored and the box just ticked, marcado keeps true and "S" is written.
    const bool marcado = isChecked();
    if (!EmEdicaoCampo(*dataSet_)) return Carrega();
    dataSet_->FieldByName(campo_).SetAsString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
}

TDataProduto::TDataProduto(QWidget* parent) : core::TZormFoco<QLineEdit>(parent) {
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    connect(this, &QLineEdit::editingFinished, this, [this] { Grava(); });
}

void TDataProduto::SetDataSource(data::TDataSet* dataSet, const QString& dataField) {
    dataSet_ = dataSet;
    campo_ = dataField;
    SegueDataSet(this, dataSet, [this] { Carrega(); });
    Carrega();
}

void TDataProduto::Carrega() {
    const data::TField* f = dataSet_ && dataSet_->Active() ? dataSet_->FindField(campo_) : nullptr;
    setText(f && !f->IsNull() ? f->AsDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TDataProduto::Grava() {
    if (!dataSet_ || !dataSet_->Active() || isReadOnly()) return;
    const QString t = text().trimmed();
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    data::TField& f = dataSet_->FieldByName(campo_);
    // An unchanged date stops here, so merely leaving the box does not put a browsing row in edit.
    if ((t.isEmpty() && f.IsNull()) || (d.isValid() && f.AsDate() == d)) return;
    if (!EmEdicaoCampo(*dataSet_)) return Carrega();
    if (t.isEmpty())
        f.Clear();
    else if (d.isValid())
        f.SetValue(d);
    // Reloading normalises the display. Text such as 31/02/2024 gives an invalid date, so nothing
    // is stored and the previous value returns.
    Carrega();
}

void TDataProduto::DoExit() {
    Grava();
    core::TZormFoco<QLineEdit>::DoExit();
}

TOpcoesProduto::TOpcoesProduto(const QStringList& opcoes, bool guardaTexto, QWidget* parent)
    : core::TZormFoco<QComboBox>(parent), texto_(guardaTexto) {
    addItems(opcoes);
    connect(this, &QComboBox::activated, this, [this](int i) { grava(i); });
}

void TOpcoesProduto::SetDataSource(data::TDataSet* dataSet, const QString& dataField) {
    dataSet_ = dataSet;
    campo_ = dataField;
    SegueDataSet(this, dataSet, [this] { Carrega(); });
    Carrega();
}

void TOpcoesProduto::Carrega() {
    carregando_ = true;
    const data::TField* f = dataSet_ && dataSet_->Active() ? dataSet_->FindField(campo_) : nullptr;
    if (!f || f->IsNull())
        setCurrentIndex(-1);
    else
        setCurrentIndex(texto_ ? findText(f->AsString()) : f->AsInteger());
    carregando_ = false;
}

// In position mode the third option stores 2; in text mode it stores its caption. Carrega reverses
// this, and a text absent from the list leaves nothing selected.
void TOpcoesProduto::grava(int indice) {
    if (carregando_ || !dataSet_ || !dataSet_->Active() || indice < 0) return;
    if (!EmEdicaoCampo(*dataSet_)) return Carrega();
    if (texto_)
        dataSet_->FieldByName(campo_).SetAsString(itemText(indice));
    else
        dataSet_->FieldByName(campo_).SetAsInteger(indice);
}

} // namespace qelt::registers
