/*
 * Shows a dataset column as a choice among the rows of a list dataset. CarregaLista makes an item
 * of each list row, with the row's key as item data, and Carrega selects the item that matches the
 * column. A choice by the user goes through escolheu, which moves the list dataset to that row and
 * writes the key to the column.
 */
#include "core/screens/controles/ZormDBLookupComboBox.h"

#include "core/screens/controles/ZormCor.h"
#include "platform/data/DataSet.h"

#include <QFocusEvent>

namespace qelt::core {

TZormDBLookupComboBox::TZormDBLookupComboBox(QWidget* owner) : TZormFoco<QComboBox>(owner) {
    // activated comes from the user's choice and not from setCurrentIndex, so Carrega does not
    // write back what it has just read.
    connect(this, &QComboBox::activated, this, [this](int i) { escolheu(i); });
}

void TZormDBLookupComboBox::SetDataSource(data::TDataSet* dataSet, const QString& dataField) {
    if (dataSet_) disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    dataField_ = dataField;
    if (dataSet) {
        for (auto sig : {&data::TDataSet::Opened, &data::TDataSet::Closed, &data::TDataSet::StateChanged})
            connect(dataSet, sig, this, [this] { Carrega(); });
        connect(dataSet, &data::TDataSet::CurrentChanged, this, [this](int) { Carrega(); });
    }
    Carrega();
}

void TZormDBLookupComboBox::SetListSource(data::TDataSet* lista, const QString& keyField,
                                          const QStringList& listFields) {
    if (lista_) disconnect(lista_, nullptr, this, nullptr);
    lista_ = lista;
    keyField_ = keyField;
    listFields_ = listFields;
    // Rows changed while the list stays open need a call to CarregaLista.
    if (lista) connect(lista, &data::TDataSet::Opened, this, [this] { CarregaLista(); });
    CarregaLista();
}

void TZormDBLookupComboBox::CarregaLista() {
    carregando_ = true;
    clear();
    if (lista_ && lista_->Active()) {
        const int n = lista_->RecordCount();
        const int chave = lista_->FieldByName(keyField_).Index();
        std::vector<int> colunas;
        for (const QString& c : listFields_)
            colunas.push_back(lista_->FieldByName(c).Index());
        for (int r = 0; r < n; ++r) {
            QStringList partes;
            for (const int c : colunas)
                partes << lista_->RowValue(r, c).toString();
            // List columns holding 5 and ANA give the item "5 - ANA".
            addItem(partes.join(QStringLiteral(" - ")), lista_->RowValue(r, chave));
        }
    }
    carregando_ = false;
    // clear() dropped the selection, so the column's item is looked up again.
    Carrega();
}

void TZormDBLookupComboBox::Carrega() {
    carregando_ = true;
    QVariant valor;
    if (dataSet_ && dataSet_->Active())
        if (const data::TField* f = dataSet_->FindField(dataField_)) valor = f->Value();
    // A null, or a key absent from the list, leaves nothing selected.
    const int i = valor.isNull() ? -1 : findData(valor);
    setCurrentIndex(i);
    if (i >= 0 && lista_ && lista_->Active()) lista_->Locate(keyField_, itemData(i));
    carregando_ = false;
}

void TZormDBLookupComboBox::escolheu(int index) {
    if (carregando_ || index < 0) return;
    const QVariant chave = itemData(index);
    if (lista_ && lista_->Active()) lista_->Locate(keyField_, chave);
    if (!dataSet_) return;
    const auto st = dataSet_->State();
    if (st != data::TDataSetState::dsInsert && st != data::TDataSetState::dsEdit) {
        Carrega(); // a browsing row keeps its value
        return;
    }
    if (data::TField* f = dataSet_->FindField(dataField_)) f->SetValue(chave);
}

} // namespace qelt::core
