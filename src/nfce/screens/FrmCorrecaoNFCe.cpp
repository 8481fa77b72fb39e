/*
 * Shows one NFC-e in three grids, header, lines and sums, and lets the first two be typed over
 * when the form is opened as editable. A typed cell goes into the edit buffer of the query behind
 * its grid; the row is posted when the user moves to another line, presses Enter on the last
 * header column or closes the form. Query events refuse inserts and deletes and check the note
 * again before a post. The three queries share one connection, so a commit or rollback made for
 * one of them reaches the others.
 */
#include "nfce/screens/FrmCorrecaoNFCe.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfce/CorrecaoItemNFCe.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::nfce {

// The grid of one of the form's queries: its columns in the form's order and titles, amounts
// as ",0.00", the row being edited shown as typed, and typing only where the column allows it.
class TModeloCorrecaoNFCe : public data::TDataSetModel {
public:
    TModeloCorrecaoNFCe(data::TQuery& q, const QList<TColunaCorrecaoNFCe>& colunas, bool editavel,
                        QObject* parent)
        : data::TDataSetModel(q, parent), q_(q), colunas_(colunas), editavel_(editavel) {}

    // Called at the end of a successful setData. The sums model leaves it empty, hence the test
    // before the call.
    std::function<void()> AposEditar;

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
    }
    // Gives null for a column out of range, a closed query or a field the query lacks. The field
    // is looked up at each call because the queries are closed and reopened while the grids stay
    // on screen.
    data::TField* Campo(int coluna) const {
        return coluna < 0 || coluna >= colunas_.size() || !q_.Active()
                   ? nullptr
                   : q_.FindField(QLatin1String(colunas_[coluna].Campo));
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // All four must hold: an editable form, a real cell, a column open to typing and a field
        // present in the query. setData asks the same flags, so the rule lives here alone.
        if (editavel_ && i.isValid() && colunas_[i.column()].Editavel && Campo(i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant valor(const QModelIndex& i) const {
        data::TField* f = Campo(i.column());
        if (!f) return {};
        // RecNo counts from 1 and model rows from 0: row 2 is record 3. The row being edited is
        // read from the field, since its typed values are not posted yet; the others come from the
        // stored rows.
        const bool editando = (q_.State() == data::TDataSetState::dsEdit) && q_.RecNo() == i.row() + 1;
        return editando ? f->Value() : q_.RowValue(i.row(), f->Index());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const QVariant v = valor(i);
        switch (role) {
        case Qt::DisplayRole:
            return texto(v, false);
        case Qt::EditRole:
            return texto(v, true);
        case Qt::TextAlignmentRole: {
            const int id = v.metaType().id();
            const bool numero = id == QMetaType::Double || id == QMetaType::Int ||
                                id == QMetaType::LongLong || id == QMetaType::Short;
            return QVariant::fromValue(
                Qt::Alignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        }
        default:
            return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) return s + 1;
        return s >= 0 && s < colunas_.size() ? QString::fromUtf8(colunas_[s].Titulo) : QString();
    }
    // Converts the text before touching the query, so a bad value does not put it into edit state.
    // The new value is left in the edit buffer; posting happens elsewhere.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
        data::TField* f = Campo(i.column());
        QVariant novo;
        if (!converte(*f, v.toString(), novo)) {
            ui::ShowError(QStringLiteral("'%1' não é um valor válido para %2")
                              .arg(v.toString(), QString::fromUtf8(colunas_[i.column()].Titulo)));
            return false;
        }
        try {
            // Moves only when the record differs, so typing in a second cell of the same row goes
            // on with the edit already open. A move can post the row left behind, and a refusal of
            // that post is shown below.
            if (q_.RecNo() != i.row() + 1) q_.SetRecNo(i.row() + 1);
            q_.Edit();
            f->SetValue(novo);
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
            return false;
        }
        // Signals the whole row, because entering edit state switches all its cells to the field
        // values.
        emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
        if (AposEditar) AposEditar();
        return true;
    }

private:
    static QString texto(const QVariant& v, bool edicao) {
        if (!v.isValid() || v.isNull()) return QString();
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        switch (v.metaType().id()) {
        case QMetaType::Double:
            // The editor text has four decimals and no thousands separator: 1234.5 becomes
            // "1234,5000", which converte reads back as the same number.
            return edicao ? br.toString(v.toDouble(), 'f', 4).remove(br.groupSeparator())
                          : br::FormataReais(v.toDouble());
        case QMetaType::QDate:
            // The date and time patterns here are the ones converte accepts, so a cell opened and
            // left as it was converts back.
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QTime:
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        default:
            return v.toString();
        }
    }
    // The typed text in the field's type; false when it is none.
    static bool converte(const data::TField& f, const QString& digitado, QVariant& saida) {
        const QString t = digitado.trimmed();
        const int id = f.DataType().id();
        if (t.isEmpty()) {
            // An emptied cell stores an empty string in a text field and a null of the field's own
            // type in the others.
            saida = id == QMetaType::QString ? QVariant(QString()) : QVariant(f.DataType());
            return true;
        }
        bool ok = true;
        switch (id) {
        case QMetaType::Double: {
            QString n = t;
            // With a comma present the points are thousands separators: "1.234,56" becomes
            // "1234.56". Without one the point is the decimal mark, so "1.5" is read as one and a
            // half.
            if (n.contains(u',')) n = n.remove(u'.').replace(u',', u'.');
            saida = n.toDouble(&ok);
            return ok;
        }
        case QMetaType::Int:
        case QMetaType::Short:
            saida = t.toInt(&ok);
            return ok;
        case QMetaType::LongLong:
            saida = t.toLongLong(&ok);
            return ok;
        case QMetaType::QDate: {
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            saida = d;
            return d.isValid();
        }
        case QMetaType::QTime: {
            QTime h = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
            // The seconds may be left out: "14:30" is taken as 14:30:00.
            if (!h.isValid()) h = QTime::fromString(t, QStringLiteral("HH:mm"));
            saida = h;
            return h.isValid();
        }
        default:
            // Text is stored as typed, with its outer spaces, not the trimmed copy used for the
            // other types.
            saida = digitado;
            return true;
        }
    }

    // The query and the column list are held by reference, so both must outlive the use of the
    // model.
    data::TQuery& q_;
    const QList<TColunaCorrecaoNFCe>& colunas_;
    bool editavel_;
};

namespace {

// Cell editors as plain texts; Esc inside one keeps what was typed and closes the form.
class TEditorCorrecaoNFCe : public QStyledItemDelegate {
public:
    TEditorCorrecaoNFCe(QDialog* form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}
    // Uses a line edit for each type instead of Qt's numeric and date editors, so what is typed
    // reaches converte as text.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return new QLineEdit(parent);
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        static_cast<QLineEdit*>(editor)->setText(i.data(Qt::EditRole).toString());
    }
    // The result of setData is not needed: on a bad value the model has already shown the message
    // and the cell keeps its old value.
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        m->setData(i, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            auto* editor = qobject_cast<QWidget*>(o);
            // Commits before closing the editor, where the standard delegate would drop the text
            // on Esc.
            emit const_cast<TEditorCorrecaoNFCe*>(this)->commitData(editor);
            emit const_cast<TEditorCorrecaoNFCe*>(this)->closeEditor(editor, QAbstractItemDelegate::NoHint);
            // The close is queued because the editor is still handling this key press. The
            // QPointer covers a form destroyed before the call is run.
            QMetaObject::invokeMethod(
                form_,
                [f = form_] {
                    if (f) f->close();
                },
                Qt::QueuedConnection);
            return true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    QPointer<QDialog> form_;
};

// Shows the message, then throws EAbort to stop the operation that raised the event. Handlers in
// this form catch EAbort silently, so the user sees a single message.
[[noreturn]] void recusaCorrecaoNFCe(const QString& texto, const QString& titulo) {
    ui::MessageBox(texto, titulo, ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
    throw EAbort();
}

} // namespace

TfrmCorrecaoNFCe::TfrmCorrecaoNFCe(core::TContextoAplicacao& contexto, QWidget* owner, int codigo,
                                   bool editavel)
    : QDialog(owner), contexto_(contexto), iNFCe(codigo), Editavel(editavel) {
    setObjectName(QStringLiteral("frmCorrecaoNFCe"));
    setWindowTitle(QStringLiteral("Correção de NFCe"));
    for (data::TQuery* q : {&qryNFCeM, &qryNFCeD, &qrySomaNFCe})
        if (core::Dados) q->SetConnection(&core::Dados->Conexao);
    qryNFCeM.SetSQL(TCorrecaoNFCe::SqlCapa());
    qryNFCeD.SetSQL(TCorrecaoNFCe::SqlItens());
    qryNFCeD.UpdateTableName = QStringLiteral("NFCE_DETALHE");
    qrySomaNFCe.SetSQL(TCorrecaoNFCe::SqlSoma());
    // Events and grids are in place before the first Open. The models accept a closed query, whose
    // Campo is null.
    ligaEventos();
    montaTela();
    qryNFCeM.ParamByName(QStringLiteral("codigo")).SetAsInteger(iNFCe);
    qryNFCeM.Open();
    AbreItens();
}

TfrmCorrecaoNFCe::~TfrmCorrecaoNFCe() {
    // the grids go before the queries their models read
    delete gridNFCeM;
    delete gridNFCeD;
    delete gridSoma;
}

void TfrmCorrecaoNFCe::ligaEventos() {
    const QString sistema = TCorrecaoNFCe::TituloSistema();
    for (data::TQuery* q : {&qryNFCeM, &qryNFCeD, &qrySomaNFCe}) {
        // The title is captured by value because the handler is kept after this method returns.
        q->BeforeInsert = [sistema](data::TDataSet&) {
            recusaCorrecaoNFCe(TCorrecaoNFCe::MensagemInserir(), sistema);
        };
        q->BeforeDelete = [sistema](data::TDataSet&) {
            recusaCorrecaoNFCe(TCorrecaoNFCe::MensagemExcluir(), sistema);
        };
    }
    // The sums are refused on edit as well, while the header and the lines can be edited.
    qrySomaNFCe.BeforeEdit = [](data::TDataSet&) {
        recusaCorrecaoNFCe(TCorrecaoNFCe::MensagemEditar(), TCorrecaoNFCe::TituloSoma());
    };
    // the note may have been sent from another terminal since the form opened
    const auto exige = [this](data::TDataSet&) {
        // Runs at each post of the header or a line, not just when the form opens. If it raises,
        // the post does not go through and posta returns false.
        if (core::Dados) TCorrecaoNFCe(contexto_.Sessao()).ExigeCorrigivel(iNFCe);
    };
    qryNFCeM.BeforePost = exige;
    qryNFCeD.BeforePost = exige;
    // A header post is committed at once, and the commit takes along lines already posted on the
    // same connection. Lines have no such handler: without a header post they wait for the commit
    // in done.
    qryNFCeM.AfterPost = [](data::TDataSet&) {
        if (core::Dados) core::Dados->Conexao.CommitRetaining();
    };
    // The rollback is the connection's, so it also undoes posted lines that were not committed
    // yet.
    qryNFCeM.AfterCancel = [](data::TDataSet&) {
        if (core::Dados) core::Dados->Conexao.Rollback();
    };
}

void TfrmCorrecaoNFCe::montaTela() {
    auto* raiz = new QVBoxLayout(this);
    // Builds one titled box. The grid and model pointers come in by reference, so the form's
    // members are filled here and can be used for the handlers connected below.
    const auto caixa = [this, raiz](const QString& titulo, QTableView*& grade, TModeloCorrecaoNFCe*& modelo,
                                    data::TQuery& q, const QList<TColunaCorrecaoNFCe>& colunas,
                                    bool editavel) {
        auto* g = new QGroupBox(titulo, this);
        auto* l = new QVBoxLayout(g);
        grade = new QTableView(g);
        modelo = new TModeloCorrecaoNFCe(q, colunas, editavel, this);
        grade->setModel(modelo);
        grade->setItemDelegate(new TEditorCorrecaoNFCe(this, grade));
        grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        // Catches the keys pressed on the grid itself; those typed in an open cell go to the
        // delegate's own filter.
        grade->installEventFilter(this);
        l->addWidget(grade);
        raiz->addWidget(g, 1);
    };
    caixa(QStringLiteral("Dados Capa NFCe"), gridNFCeM, modeloM_, qryNFCeM, TCorrecaoNFCe::ColunasCapa(),
          Editavel);
    caixa(QStringLiteral("Produtos da NFCe"), gridNFCeD, modeloD_, qryNFCeD, TCorrecaoNFCe::ColunasItens(),
          Editavel);
    caixa(QStringLiteral("Totais dos Produtos NFCe"), gridSoma, modeloSoma_, qrySomaNFCe,
          TCorrecaoNFCe::ColunasSoma(), false);
    StatusBar1 = new QLabel(QStringLiteral("[ ESC ] Sair"), this);
    raiz->addWidget(StatusBar1);

    // dsNFCeMDataChange: a header change reloads the lines and the sums
    modeloM_->AposEditar = [this] { AbreItens(); };
    // dsNFCeDDataChange: a line change or a move reloads the sums
    modeloD_->AposEditar = [this] { reabreSoma(); };
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would be to the old one.
    connect(gridNFCeD->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Skips an invalid index, as after a model reset, a closed query, and a row that
                // is already the current record, such as row 2 with RecNo 3.
                if (!atual.isValid() || !qryNFCeD.Active() || qryNFCeD.RecNo() == atual.row() + 1) return;
                try {
                    qryNFCeD.SetRecNo(atual.row() + 1); // moving away posts the line
                } catch (const EAbort&) {
                } catch (const Exception& e) {
                    ui::ShowError(e.Message());
                }
                reabreSoma();
            });
}

// The query is closed first so that Open reads the note's lines again, and the sums follow so the
// two grids match.
void TfrmCorrecaoNFCe::AbreItens() {
    qryNFCeD.Close();
    qryNFCeD.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(iNFCe);
    qryNFCeD.Open();
    reabreSoma();
}

void TfrmCorrecaoNFCe::reabreSoma() {
    qrySomaNFCe.Close();
    qrySomaNFCe.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(iNFCe);
    qrySomaNFCe.Open();
}

// Gives true when there was nothing to post or the post went through, false when it was refused.
// An EAbort passes without a message because its own was already shown.
bool TfrmCorrecaoNFCe::posta(data::TQuery& q) {
    if (q.State() != data::TDataSetState::dsEdit && q.State() != data::TDataSetState::dsInsert) return true;
    try {
        q.Post();
        return true;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    return false;
}

// Moves Enter along the row. With five columns ultima is 4: column 2 goes to 3, and column 4
// returns to 0 on the same row. With no current cell it starts at row 0, column 0.
void TfrmCorrecaoNFCe::proximaColuna(QTableView* grade, bool postaNaUltima) {
    const QModelIndex i = grade->currentIndex();
    const int ultima = grade->model()->columnCount() - 1;
    const int linha = i.isValid() ? i.row() : 0;
    if (i.isValid() && i.column() >= ultima) {
        // In the header grid the last column posts first. A refused post leaves the cursor there,
        // and the lines are not reloaded.
        if (postaNaUltima && !posta(qryNFCeM)) return;
        if (postaNaUltima) AbreItens();
        grade->setCurrentIndex(grade->model()->index(linha, 0));
        return;
    }
    grade->setCurrentIndex(grade->model()->index(linha, i.isValid() ? i.column() + 1 : 0));
}

bool TfrmCorrecaoNFCe::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    auto* grade = qobject_cast<QTableView*>(o);
    if (!grade) return QDialog::eventFilter(o, e);
    data::TQuery& q = grade == gridNFCeM ? qryNFCeM : grade == gridNFCeD ? qryNFCeD : qrySomaNFCe;
    // Stops exceptions here, since Qt does not support letting them leave an event handler. The
    // events' own refusals arrive as EAbort and need no second message.
    const auto tenta = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    };
    switch (k->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        proximaColuna(grade, grade == gridNFCeM);
        return true;
    case Qt::Key_Insert:
        // The attempt is made so that BeforeInsert shows its refusal; the key does not reach the
        // grid.
        tenta([&q] { q.Insert(); });
        return true;
    case Qt::Key_Down:
        // Down on the last row counts as an attempt to add one and is refused the same way. An
        // empty grid gets here too: row -1 against a count of 0 less 1. On other rows the key
        // moves the cursor as usual.
        if (grade->currentIndex().row() >= grade->model()->rowCount() - 1) {
            tenta([&q] { q.Append(); });
            return true;
        }
        break;
    case Qt::Key_Delete:
        // Ctrl+Delete alone asks for a deletion and gets the refusal; a plain Delete goes on to
        // the base class.
        if (k->modifiers() & Qt::ControlModifier) {
            tenta([&q] { q.Delete(); });
            return true;
        }
        break;
    default:
        // The sums have no editable cells, so no editor would open. A printable key calls Edit so
        // that BeforeEdit can explain the refusal; with no row there is nothing to edit and the
        // key is just swallowed.
        if (grade == gridSoma && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            tenta([this] {
                if (qrySomaNFCe.Active() && !qrySomaNFCe.IsEmpty()) qrySomaNFCe.Edit();
            });
            return true;
        }
        break;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmCorrecaoNFCe::done(int resultado) {
    // Every way out (Esc, the title bar, a close call) stores what was typed, and the form
    // closes whatever the post says.
    posta(qryNFCeM);
    // The lines are posted after the header and before the commit below, which is the one that
    // stores them.
    posta(qryNFCeD);
    if (core::Dados) {
        try {
            core::Dados->Conexao.CommitRetaining();
        } catch (const Exception& ex) {
            ui::ShowError(ex.Message());
        }
    }
    QDialog::done(resultado);
}

} // namespace qelt::nfce
