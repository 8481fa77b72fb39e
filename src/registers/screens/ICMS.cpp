// The interstate ICMS rates: one row per origin state, edited in place. The rows are the
// ones the database holds; the screen neither adds nor removes any.
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"
#include "registers/screens/Registros.h"

#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

namespace {

// The rates with two decimals and thousands grouping, typed in place (a comma is the
// decimal point) and posted at once; the origin is read-only.
class TModeloICMS : public data::TDataSetModel {
public:
    using data::TDataSetModel::TDataSetModel;
    // Stays false until the dialog has read the user's rights; flags() then opens the rate cells
    // from it.
    bool Editavel = false;

    // Editing needs both Editavel and a column other than ORIGEM. setData asks the same flags
    // again, so a write to a closed cell is refused even when the call does not come from the
    // grid's editor.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        const bool origem = FieldOfColumn(i.column()).FieldName() == "ORIGEM";
        return data::TDataSetModel::flags(i) | (Editavel && !origem ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }
    // Roles not handled here go to the base class, EditRole included, so an editor is given the
    // unformatted value while the cell shows two decimals. A rate of 18 shows as 18,00, and a null
    // one as an empty cell, not as 0,00.
    QVariant data(const QModelIndex& i, int role) const override {
        const bool atual = i.isValid() && i.row() == Atual.row() && i.column() == Atual.column();
        if (role == Qt::BackgroundRole)
            return atual              ? QColor(0xC0, 0xC0, 0xC0)
                   : i.row() % 2 == 0 ? QColor(0xE7, 0xEC, 0xF1)
                                      : QColor(Qt::white);
        if (role == Qt::ForegroundRole && atual) return QColor(Qt::black);
        if (role == Qt::FontRole && atual) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (role == Qt::DisplayRole && FieldOfColumn(i.column()).FieldName() != "ORIGEM") {
            const QVariant v = data::TDataSetModel::data(i, Qt::EditRole);
            return v.isNull() ? QString() : br::FormataDecimal(v.toDouble(), 2);
        }
        return data::TDataSetModel::data(i, role);
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) {
            const QString campo = FieldOfColumn(s).FieldName();
            if (campo == "ORIGEM") return QStringLiteral("UF>>");
            if (campo == "P_I") return QStringLiteral("PI");
            if (campo == "T_O") return QStringLiteral("TO");
            return campo;
        }
        return data::TDataSetModel::headerData(s, o, role);
    }
    // The text is read with Brazilian separators: "18,5" stores 18.5 and "101" is refused with a
    // message. Blank text fails the parse but skips the refusal, so it arrives below with ok false
    // and clears the field to null.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
        bool ok = false;
        const double taxa =
            QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v.toString().trimmed(), &ok);
        if (!v.toString().trimmed().isEmpty() && (!ok || taxa < 0 || taxa > 100)) {
            // a rate is a percentage: a text or 1.234,5 is refused, not saved as something else
            ui::ShowMessage(QStringLiteral("Informe a alíquota como um número de 0,00 a 100,00."));
            return false;
        }
        data::TDataSet& ds = FieldOfColumn(i.column()).DataSet();
        // Model rows count from 0 and records from 1, so row 4 is record 5. The dataset has to
        // stand on that record before Edit, because the field writes go to the current one.
        ds.SetRecNo(i.row() + 1);
        ds.Edit();
        if (ok)
            ds.FieldByName(FieldOfColumn(i.column()).FieldName()).SetAsFloat(taxa);
        else
            ds.FieldByName(FieldOfColumn(i.column()).FieldName()).Clear();
        ds.Post();
        // Commits each cell on its own but keeps the transaction context, so the open list can go
        // on being used.
        core::Dados->Conexao.CommitRetaining();
        return true;
    }
    // Set by the dialog when the grid's current cell changes. It is a plain index that the model
    // does not keep up to date; data() compares only its row and column.
    QModelIndex Atual;
};

// The search box reopens the query by prefix, the model shows its rows, and the grid's current
// cell and the dataset's current record are kept on the same row. Keys are caught centrally in
// eventFilter.
class TFrmICMS : public QDialog {
public:
    explicit TFrmICMS(QWidget* parent) : QDialog(parent), qryICMS(&core::Dados->Conexao) {
        setObjectName("FrmICMS");
        setWindowTitle(QStringLiteral("Tabela de ICMS"));
        resize(900, 500);
        // "SP%" would not fit the two-letter parameter of a LIKE
        qryICMS.SetSQL("select * from TABELA_ICMS where ORIGEM starting with :ORIGEM order by ORIGEM");
        // the table keeps exactly the rows the database holds
        qryICMS.BeforeInsert = [](data::TDataSet&) { throw EAbort(); };
        qryICMS.BeforeDelete = [](data::TDataSet&) { throw EAbort(); };

        auto* grupo = new QGroupBox(QStringLiteral("F6 | Localizar  <<UF>>"), this);
        edtLoc = new QLineEdit(grupo);
        edtLoc->setObjectName("edtLoc");
        edtLoc->setMaxLength(2);
        (new QVBoxLayout(grupo))->addWidget(edtLoc);
        modelo = std::make_unique<TModeloICMS>(qryICMS);
        DBGrid1 = new QTableView(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setModel(modelo.get());
        DBGrid1->verticalHeader()->hide();
        auto* lay = new QVBoxLayout(this);
        lay->addWidget(grupo);
        lay->addWidget(DBGrid1, 1);

        // The object name is passed on here, so setObjectName must already have run. The answer is
        // read once: both the model's flag and the grid's triggers keep it for the life of the
        // dialog.
        core::Dados->Habilitacoes(core::Dados->aMenu, objectName());
        modelo->Editavel = core::Dados->Permite("EDITAR");
        DBGrid1->setEditTriggers(modelo->Editavel ? QAbstractItemView::AllEditTriggers
                                                  : QAbstractItemView::NoEditTriggers);

        connect(edtLoc, &QLineEdit::textChanged, this, [this] { Protegido([this] { Abre(); }); });
        // setText emits textChanged but not textEdited, so rewriting the text in capitals does not
        // call this handler again.
        connect(edtLoc, &QLineEdit::textEdited, edtLoc,
                [this](const QString& t) { edtLoc->setText(t.toUpper()); });
        connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this] { edtLoc->setFocus(); });
        // The selection model exists only once setModel has run, and another setModel call would
        // replace it and lose this connection.
        connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& atual) {
                    modelo->Atual = atual;
                    // Moves the dataset only when it stands elsewhere: row 2 matches record 3 and
                    // needs no move.
                    if (atual.isValid() && atual.row() != qryICMS.RecNo() - 1)
                        qryICMS.SetRecNo(atual.row() + 1);
                    // The highlight comes from Atual, whose change emits no model signal, so the
                    // grid is told to repaint.
                    DBGrid1->viewport()->update();
                });
    }

    // Declared before modelo, which reads from it: members are destroyed in reverse order, so the
    // model goes first.
    data::TQuery qryICMS;
    std::unique_ptr<TModeloICMS> modelo;
    QLineEdit* edtLoc;
    QTableView* DBGrid1;

    // The query is closed so that it runs again with the new prefix. "M" lists the origins that
    // begin with M, and an empty box lists them all.
    void Abre() {
        qryICMS.Close();
        qryICMS.ParamByName("ORIGEM").SetAsString(edtLoc->text().trimmed().toUpper());
        qryICMS.Open();
        qryICMS.RecordCount();
    }

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        // The filter goes on every child so that F6 and Esc work wherever the focus is. Installing
        // it again at a later show does not make it run twice.
        for (QWidget* w : findChildren<QWidget*>())
            w->installEventFilter(this);
        // A spontaneous show comes from the window system, as when a minimized window is restored;
        // the list and the focus are then left as they were.
        if (e->spontaneous()) return;
        Protegido([this] { Abre(); });
        edtLoc->setFocus();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_F6:
            edtLoc->setFocus();
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Only the search box borrows the arrows to walk the list; in the grid they keep their
            // normal effect.
            if (o != edtLoc) break;
            if (qryICMS.Active()) {
                // walking the list never appends a row
                const int linha = qryICMS.RecNo() - 1 + (k->key() == Qt::Key_Up ? -1 : 1);
                // From record 3, Down gives row 3, which is record 4; from record 1, Up gives -1
                // and nothing moves. Setting the grid's index is enough, as its currentChanged
                // handler moves the dataset.
                if (linha >= 0 && linha < qryICMS.RecordCount())
                    DBGrid1->setCurrentIndex(
                        modelo->index(linha, std::max(0, DBGrid1->currentIndex().column())));
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (o == DBGrid1) {
                // Enter moves on like Tab
                const QModelIndex i = DBGrid1->currentIndex();
                // On the last column Enter stays where it is, but is still consumed and so never
                // reaches the dialog.
                if (i.isValid() && i.column() + 1 < modelo->columnCount())
                    DBGrid1->setCurrentIndex(modelo->index(i.row(), i.column() + 1));
                return true;
            }
            break;
        default:
            break;
        }
        return QDialog::eventFilter(o, e);
    }
};

} // namespace

// The context is not used: the connection and the rights come from core::Dados.
QWidget* CriaICMS(core::TContextoAplicacao&, QWidget* parent) {
    return new TFrmICMS(parent);
}

} // namespace qelt::registers
