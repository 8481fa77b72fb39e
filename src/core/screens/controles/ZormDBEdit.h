#pragma once
#include "core/screens/controles/ZormCor.h"

#include <QLineEdit>
#include <QPointer>

namespace qelt::data {
class TDataSet;
}

namespace qelt::core {

// Upper case as the screens type it: only the letters a to z change.
QString MaiusculaAZ(const QString& s);

// A line edit tied to one column of a dataset, painted in MudarColor while focused. It
// shows the column of the current row and writes the text back when editing finishes,
// while the dataset is inserting or editing. A value the column refuses (its OnValidate
// raises) is shown in an error box and the column's value comes back.
class TZormDBEdit : public TZormFoco<QLineEdit> {
    Q_OBJECT
public:
    explicit TZormDBEdit(QWidget* owner = nullptr);

    void SetDataSource(data::TDataSet* dataSet, const QString& dataField);
    data::TDataSet* DataSet() const { return dataSet_; }
    const QString& DataField() const { return dataField_; }
    bool Maiusculas = false;     // typed text becomes upper case
    bool GravaSoDigitos = false; // the column keeps only the digits (masked edits)
    bool AutoEdit = true;        // a change puts a browsing row in edit
    bool ZeroVazio = false;      // a 0 shows empty: the column's 0 means none

    void Carrega();      // column -> text
    bool Grava();        // text -> column; false when the column refused it
    void GravaOuLanca(); // the same, raising the column's refusal

protected:
    void DoExit() override;

private:
    QString valorTexto() const;
    QPointer<data::TDataSet> dataSet_;
    QString dataField_;
    bool carregando_ = false;
};

} // namespace qelt::core
