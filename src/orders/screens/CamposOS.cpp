/*
 * Moves an order's values between a row keyed by column name and the edits of an entry screen, and
 * holds small helpers the order screens share. Screens first tie each column to its edit, then
 * show a row in the edits and later read it back, both walking the same list of ties. Reading
 * turns text that does not parse into an empty value or zero instead of failing.
 */
#include "orders/screens/CamposOS.h"

#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "registers/pessoas/screens/CadPessoa.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTime>

namespace qelt::orders {

namespace {
const QLocale kBr(QLocale::Portuguese, QLocale::Brazil);
}

// Only Exception is caught; anything else thrown by f passes on to the caller.
void Protege(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

int CadastraPessoa(core::TContextoAplicacao& contexto, QWidget* dono) {
    registers::TfrmCadPessoa cadastro(contexto, dono);
    int codigo = 0;
    Protege([&] {
        data::TQuery& p = core::Dados->qryPessoas;
        if (!p.Active()) p.Open();
        p.Append();
        const int r = ui::ExecModal(cadastro);
        // Accepting the dialog is not enough: the query must also be back in browse, so a person
        // still being edited gives 0. A failure inside Protege leaves 0 as well.
        if (r == QDialog::Accepted && p.State() == data::TDataSetState::dsBrowse && !p.IsEmpty())
            codigo = p.FieldByName("CODIGO").AsInteger();
    });
    return codigo;
}

QString Valor(double v, int casas) {
    return br::FormataDecimal(v, casas);
}

// The dot counts only as a thousands mark and is dropped before parsing: "1.234,56" becomes
// "1234,56" and reads 1234.56, while "12.50" reads 1250. Empty or unreadable text gives 0.
double LeValor(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    bool ok = false;
    const double v = kBr.toDouble(t, &ok);
    return ok ? v : 0;
}

// The tipo must fit the real class of the edit, since Mostra and Le cast by it without a check.
void TCamposOS::Liga(const QString& coluna, QWidget* edit, TTipo tipo, const QStringList& valores) {
    campos_.push_back({coluna, edit, tipo, valores});
}

void TCamposOS::Mostra(const TLinhaOS& ordem) const {
    for (const TCampo& c : campos_) {
        const QVariant v = ordem.value(c.Coluna);
        switch (c.Tipo) {
        case TTipo::Memo:
            static_cast<QPlainTextEdit*>(c.Edit)->setPlainText(v.toString());
            break;
        case TTipo::Lista: {
            auto* cb = static_cast<QComboBox*>(c.Edit);
            // A value found in neither list gives -1, which leaves the combo with nothing
            // selected.
            const int i =
                c.Valores.isEmpty() ? cb->findText(v.toString()) : int(c.Valores.indexOf(v.toString()));
            cb->setCurrentIndex(i);
            break;
        }
        case TTipo::Data:
            static_cast<QLineEdit*>(c.Edit)->setText(v.toDate().toString(QStringLiteral("dd/MM/yyyy")));
            break;
        case TTipo::Hora:
            static_cast<QLineEdit*>(c.Edit)->setText(v.toTime().toString(QStringLiteral("HH:mm")));
            break;
        case TTipo::Decimal:
            static_cast<QLineEdit*>(c.Edit)->setText(v.isNull() ? QString() : Valor(v.toDouble()));
            break;
        default:
            static_cast<QLineEdit*>(c.Edit)->setText(v.toString());
        }
    }
}

void TCamposOS::Le(TLinhaOS& ordem) const {
    for (const TCampo& c : campos_) {
        QVariant v;
        if (c.Tipo == TTipo::Memo) {
            v = static_cast<QPlainTextEdit*>(c.Edit)->toPlainText();
        } else if (c.Tipo == TTipo::Lista) {
            auto* cb = static_cast<QComboBox*>(c.Edit);
            v = c.Valores.isEmpty() ? cb->currentText() : c.Valores.value(cb->currentIndex());
        } else {
            const QString t = static_cast<QLineEdit*>(c.Edit)->text().trimmed();
            if (c.Tipo == TTipo::Data) {
                const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
                // A failed parse stores a null that still carries its type, so the column is
                // emptied and not left at its old value.
                v = d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
            } else if (c.Tipo == TTipo::Hora) {
                const QTime h = QTime::fromString(t, QStringLiteral("HH:mm"));
                v = h.isValid() ? QVariant(h) : QVariant(QMetaType::fromType<QTime>());
            } else if (c.Tipo == TTipo::Inteiro) {
                bool ok = false;
                const int n = t.toInt(&ok);
                v = ok ? QVariant(n) : QVariant(QMetaType::fromType<int>());
            } else if (c.Tipo == TTipo::Decimal) {
                v = LeValor(t);
            } else {
                v = t;
            }
        }
        // Only tied columns are written; the row's other columns keep what they had.
        ordem[c.Coluna] = v;
    }
}

} // namespace qelt::orders
