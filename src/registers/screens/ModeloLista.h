#pragma once
#include "platform/data/DataSetModel.h"

#include <QHash>
#include <QStringList>

namespace qelt::registers {

// The list grid of a register: the columns it names in its order, the titles the title
// clicks rewrite (the clicked one bold), odd and even rows in their colours and the
// current row in the register's selection colours.
class TModeloLista : public data::TDataSetModel {
    Q_OBJECT
public:
    TModeloLista(data::TDataSet& dataSet, QStringList campos, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void SetTitulo(int coluna, const QString& titulo);
    QString Titulo(int coluna) const { return titulos_.value(coluna); }
    void SetNegrito(int coluna);
    int Negrito() const { return negrito_; }
    QString Campo(int coluna) const { return campos_.value(coluna); }
    // The word a column shows for a stored code (one the table does not name shows as stored).
    void SetTextos(int coluna, const QList<QPair<QString, QString>>& textos);
    // A number stored as text shown with the decimal comma and `casas` places.
    void SetDecimais(int coluna, int casas);

    QColor SelecaoFundo, SelecaoTexto;
    bool SelecaoNegrito = false;
    static const QColor kImpar, kPar;

private:
    int colunaBase(int coluna) const;
    data::TDataSet& ds_;
    QStringList campos_;
    QStringList titulos_;
    int negrito_ = -1;
    QHash<int, QHash<QString, QString>> textos_;
    QHash<int, int> decimais_;
};

} // namespace qelt::registers
