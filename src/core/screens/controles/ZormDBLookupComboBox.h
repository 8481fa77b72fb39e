#pragma once
#include "core/screens/controles/ZormCor.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>

namespace qelt::data {
class TDataSet;
}

namespace qelt::core {

// A drop-down that stores in one column of a dataset the key of a row chosen from a list
// dataset, showing that row's list columns; painted in MudarColor while focused. The
// list dataset's current row follows the choice, so the screen can read its other
// columns.
class TZormDBLookupComboBox : public TZormFoco<QComboBox> {
    Q_OBJECT
public:
    explicit TZormDBLookupComboBox(QWidget* owner = nullptr);

    void SetDataSource(data::TDataSet* dataSet, const QString& dataField);
    void SetListSource(data::TDataSet* lista, const QString& keyField, const QStringList& listFields);

    void CarregaLista(); // list dataset -> items
    void Carrega();      // column -> chosen item (and the list's current row)
    QVariant ChaveEscolhida() const { return currentData(); }

private:
    void escolheu(int index);
    QPointer<data::TDataSet> dataSet_, lista_;
    QString dataField_, keyField_;
    QStringList listFields_;
    bool carregando_ = false;
};

} // namespace qelt::core
