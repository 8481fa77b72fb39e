#pragma once
#include "core/screens/controles/ZormDBEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>

namespace qelt::data {
class TDataSet;
}

namespace qelt::registers {

// A yes/no column ("S"/"N") as a check box; a click on a browsing row puts it in edit.
class TCheckProduto : public QCheckBox {
    Q_OBJECT
public:
    TCheckProduto(const QString& texto, QWidget* parent);
    void SetDataSource(data::TDataSet* dataSet, const QString& dataField);
    void Carrega();
    // runs after the click wrote the column
    std::function<void()> OnClick;

private:
    void grava();
    QPointer<data::TDataSet> dataSet_;
    QString campo_;
    bool carregando_ = false;
};

// A date column typed as dd/mm/yyyy; an empty text stores no date.
class TDataProduto : public core::TZormFoco<QLineEdit> {
    Q_OBJECT
public:
    explicit TDataProduto(QWidget* parent);
    void SetDataSource(data::TDataSet* dataSet, const QString& dataField);
    void Carrega();
    void Grava();

protected:
    void DoExit() override;

private:
    QPointer<data::TDataSet> dataSet_;
    QString campo_;
};

// A column that holds the position (or the text) of a fixed list of options.
class TOpcoesProduto : public core::TZormFoco<QComboBox> {
    Q_OBJECT
public:
    TOpcoesProduto(const QStringList& opcoes, bool guardaTexto, QWidget* parent);
    void SetDataSource(data::TDataSet* dataSet, const QString& dataField);
    void Carrega();

private:
    void grava(int indice);
    QPointer<data::TDataSet> dataSet_;
    QString campo_;
    bool texto_;
    bool carregando_ = false;
};

} // namespace qelt::registers
