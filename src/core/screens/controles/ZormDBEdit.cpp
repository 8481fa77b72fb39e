/*
 * Ties a line edit to one dataset column in both directions. Dataset signals run Carrega, which
 * puts the column's edit text in the box. The end of editing runs Grava, which calls GravaOuLanca
 * and turns a refusal into an error box and a reload. Text equal to the column's edit text is not
 * written, so a save from editingFinished followed by one from DoExit does no double work.
 */
#include "core/screens/controles/ZormDBEdit.h"

#include "core/screens/controles/ZormCor.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

namespace qelt::core {

QString MaiusculaAZ(const QString& s) {
    QString r = s;
    // An 'a' (97) becomes 'A' (65); a 'ç' lies outside the range and stays as typed.
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

TZormDBEdit::TZormDBEdit(QWidget* owner) : TZormFoco<QLineEdit>(owner) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!Maiusculas) return;
        const QString m = MaiusculaAZ(t);
        if (m == t) return;
        // setText moves the cursor to the end, which would break typing in the middle of the text.
        const int pos = cursorPosition();
        setText(m);
        setCursorPosition(pos);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { Grava(); });
}

void TZormDBEdit::SetDataSource(data::TDataSet* dataSet, const QString& dataField) {
    // Without this the former dataset would go on reloading the box.
    if (dataSet_) disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    dataField_ = dataField;
    if (dataSet) {
        for (auto sig : {&data::TDataSet::Opened, &data::TDataSet::Closed, &data::TDataSet::StateChanged})
            connect(dataSet, sig, this, [this] { Carrega(); });
        connect(dataSet, &data::TDataSet::CurrentChanged, this, [this](int) { Carrega(); });
        connect(dataSet, &data::TDataSet::RowChanged, this, [this](int) { Carrega(); });
    }
    Carrega();
}

void TZormDBEdit::Carrega() {
    carregando_ = true;
    QString t;
    if (dataSet_ && dataSet_->Active())
        if (const data::TField* f = dataSet_->FindField(dataField_)) t = f->EditText();
    if (ZeroVazio && t == QLatin1String("0")) t.clear();
    setText(t);
    setModified(false);
    carregando_ = false;
}

QString TZormDBEdit::valorTexto() const {
    QString t = text();
    if (GravaSoDigitos) t = br::SomenteDigitos(t);
    return t;
}

void TZormDBEdit::GravaOuLanca() {
    if (carregando_ || !dataSet_ || !dataSet_->Active() || isReadOnly()) return;
    data::TField* f = dataSet_->FindField(dataField_);
    if (!f || f->ReadOnly) return;
    const QString novo = Maiusculas ? MaiusculaAZ(valorTexto()) : valorTexto();
    if (novo == f->EditText()) return;
    // a change on a browsing row puts it in edit, as the screens' data sources do
    if (dataSet_->State() == data::TDataSetState::dsBrowse) {
        if (!AutoEdit || dataSet_->IsEmpty()) {
            Carrega();
            return;
        }
        // A state change reloads the box through Carrega, so the typed text must already be in
        // novo.
        dataSet_->Edit();
    }
    // An emptied box stores null, not an empty string or a zero.
    if (novo.isEmpty()) {
        f->SetValue(QVariant());
        Carrega();
        return;
    }
    // numbers as the user types them, with a decimal comma or point
    const int tipo = f->DataType().id();
    bool ok = true;
    if (tipo == QMetaType::Int || tipo == QMetaType::Short || tipo == QMetaType::LongLong) {
        const qlonglong v = novo.trimmed().toLongLong(&ok);
        if (ok) f->SetValue(v);
    } else if (tipo == QMetaType::Double || tipo == QMetaType::Float) {
        const std::optional<double> v = br::LeDecimal(novo);
        ok = v.has_value();
        if (ok) f->SetValue(*v);
    } else {
        f->SetAsString(novo);
    }
    // Typing "12a" in an integer column ends here, with the column still unchanged.
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor válido.").arg(novo));
    // The box now shows the value in the column's own form.
    Carrega();
}

bool TZormDBEdit::Grava() {
    try {
        GravaOuLanca();
        return true;
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
        Carrega();
        return false;
    }
}

void TZormDBEdit::DoExit() {
    Grava(); // the text is the column's before the screen's handler reads it
    TZormFoco<QLineEdit>::DoExit();
}

} // namespace qelt::core
