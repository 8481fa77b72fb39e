/*
 * Presents a dataset as a grid with a chosen set of columns, matching each grid column to a query
 * column by field name whenever a cell is read. Colours and bold type follow the dataset's current
 * record, and its CurrentChanged signal triggers the repaint. Cell text can be replaced by a word
 * or formatted as a decimal on the way out, while the stored value stays unchanged.
 */
#include "registers/screens/ModeloLista.h"

#include <QFont>
#include <QLocale>
#include <QPalette>

namespace qelt::registers {

const QColor TModeloLista::kImpar(0xE7, 0xEC, 0xF1);
const QColor TModeloLista::kPar(0xF5, 0xF8, 0xFA);

// The dataset is held by reference and must outlive the model. Titles start empty, one for each
// field, until SetTitulo fills them.
TModeloLista::TModeloLista(data::TDataSet& dataSet, QStringList campos, QObject* parent)
    : data::TDataSetModel(dataSet, parent), ds_(dataSet), campos_(std::move(campos)) {
    for (int i = 0; i < campos_.size(); ++i)
        titulos_ << QString();
    // the current row follows the dataset, so its colours must be repainted
    connect(&ds_, &data::TDataSet::CurrentChanged, this, [this] {
        // Without rows or columns the last index would be invalid, so nothing is emitted.
        if (columnCount() > 0 && rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                             {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
    });
}

int TModeloLista::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(campos_.size());
}

// Goes through the base class's column count, because the override counts only the named fields.
// Letter case is ignored, and -1 means the query has no such field, which leaves the cell empty.
int TModeloLista::colunaBase(int coluna) const {
    const QString& campo = campos_.value(coluna);
    for (int c = 0; c < data::TDataSetModel::columnCount(); ++c)
        if (FieldOfColumn(c).FieldName().compare(campo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// Adds to what the column already has; a code given again takes the later word. No change signal
// is sent, so a grid already on screen shows the words only at its next repaint.
void TModeloLista::SetTextos(int coluna, const QList<QPair<QString, QString>>& textos) {
    QHash<QString, QString>& t = textos_[coluna];
    for (const auto& [codigo, texto] : textos)
        t.insert(codigo, texto);
}

QVariant TModeloLista::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const bool atual = ds_.Active() && index.row() == ds_.RecNo() - 1;
    switch (role) {
    // a grid that sets no selection colours paints its current row in the palette's, not in
    // the black an unset colour would give both the row and its text
    case Qt::BackgroundRole:
        if (atual) return SelecaoFundo.isValid() ? QVariant(SelecaoFundo) : QVariant(QPalette().highlight());
        return index.row() % 2 == 0 ? kImpar : kPar; // record numbers start at 1
    case Qt::ForegroundRole:
        if (!atual) return {};
        return SelecaoTexto.isValid() ? QVariant(SelecaoTexto) : QVariant(QPalette().highlightedText());
    case Qt::FontRole:
        if (atual && SelecaoNegrito) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default: {
        const int base = colunaBase(index.column());
        if (base < 0) return {};
        // our own index() stops at the named columns; the query's column may stand beyond them
        const QVariant v = data::TDataSetModel::data(createIndex(index.row(), base), role);
        if (role == Qt::DisplayRole && decimais_.contains(index.column())) {
            // rates stored as the file wrote them ("0", "4.2"): one way on screen
            bool ok = false;
            // "4.2" and "4,2" both become 4.2 and show as 4,20 with two places; text that is no
            // number shows as stored. This branch returns first, so a column with decimals never
            // uses its words.
            const double n = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
            return ok ? QVariant(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                     .toString(n, 'f', decimais_.value(index.column())))
                      : v;
        }
        if (role != Qt::DisplayRole || !textos_.contains(index.column())) return v;
        // The lookup ignores padding, so "S " finds the word for "S"; an unknown code is shown
        // untrimmed.
        return textos_[index.column()].value(v.toString().trimmed(), v.toString());
    }
    }
}

QVariant TModeloLista::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) return data::TDataSetModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return titulos_.value(section);
    if (role == Qt::FontRole) {
        QFont f;
        f.setBold(section == negrito_);
        return f;
    }
    return {};
}

void TModeloLista::SetTitulo(int coluna, const QString& titulo) {
    if (coluna < 0 || coluna >= titulos_.size()) return;
    titulos_[coluna] = titulo;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

// All titles are announced as changed because the one that was bold must be redrawn too. A value
// of -1 leaves none bold.
void TModeloLista::SetNegrito(int coluna) {
    negrito_ = coluna;
    if (!titulos_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(titulos_.size()) - 1);
}

void TModeloLista::SetDecimais(int coluna, int casas) {
    decimais_[coluna] = casas;
}

} // namespace qelt::registers
