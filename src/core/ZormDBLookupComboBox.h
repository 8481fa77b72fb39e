#pragma once
#include <QColor>
#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace qelt::data {
class TDataSet;
}

namespace qelt::core {

// A drop-down that stores in one column of a dataset the key of a row chosen from a list
// dataset, showing that row's list columns; painted in MudarColor while focused. The
// list dataset's current row follows the choice, so the screen can read its other
// columns.
class TZormDBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TZormDBLookupComboBox(QWidget* owner = nullptr);

    QColor MudarColor() const { return mudarColor_; }
    void SetMudarColor(const QColor& c) { mudarColor_ = c; }
    QColor Color() const;
    void SetColor(const QColor& c);

    void SetDataSource(data::TDataSet* dataSet, const QString& dataField);
    void SetListSource(data::TDataSet* lista, const QString& keyField, const QStringList& listFields);

    void CarregaLista(); // list dataset -> items
    void Carrega();      // column -> chosen item (and the list's current row)
    QVariant ChaveEscolhida() const { return currentData(); }

    std::function<void()> OnEnter, OnExit;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    virtual void DoEnter();
    virtual void DoExit();

private:
    void escolheu(int index);
    QColor mudarColor_;
    QPointer<data::TDataSet> dataSet_, lista_;
    QString dataField_, keyField_;
    QStringList listFields_;
    bool carregando_ = false;
};

} // namespace qelt::core
