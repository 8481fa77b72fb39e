/*
 * Converts between the text of form fields and dates, cents, percentages and list codes, and
 * builds the line edits that hold them. Empty or unreadable input becomes a neutral value (an
 * invalid date or 0) instead of an error, so callers must check the result themselves.
 */
#include "finance/screens/CamposBaixa.h"

#include "platform/brasil/Dinheiro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

namespace qelt::finance::campos {

QLineEdit* Edit(QWidget* dono, const char* nome, bool somenteLeitura) {
    auto* e = new QLineEdit(dono);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QLineEdit* Data(QWidget* dono, const char* nome, const QDate& d) {
    QLineEdit* e = Edit(dono, nome);
    e->setInputMask(QStringLiteral("00/00/0000;_"));
    PoeData(e, d);
    return e;
}

QLineEdit* Maiusculo(QLineEdit* ed) {
    // textEdited ignores setText, so this does not loop; the cursor is restored because setText
    // sends it to the end.
    QObject::connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
        const int pos = ed->cursorPosition();
        ed->setText(t.toUpper());
        ed->setCursorPosition(pos);
    });
    return ed;
}

// An untouched mask leaves just the slashes, which do not parse and give an invalid date.
QDate LeData(const QLineEdit* ed) {
    return QDate::fromString(ed->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void PoeData(QLineEdit* ed, const QDate& d) {
    ed->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// Example: 1.234,56 loses its dot, is parsed as 1234,56 and returns 123456 cents.
qint64 LeDinheiro(const QLineEdit* ed) {
    QString t = ed->text().trimmed();
    t.remove('.');
    return t.isEmpty() ? 0 : br::TDinheiro::LeOpcional(t).value_or(br::TDinheiro()).Centavos();
}

void PoeDinheiro(QLineEdit* ed, qint64 centavos) {
    ed->setText(br::FormataValor(centavos));
}

double LePercentual(const QLineEdit* ed) {
    QString t = ed->text().trimmed();
    t.remove('%');
    t.replace(',', '.');
    return t.toDouble();
}

void PoePercentual(QLineEdit* ed, double p) {
    ed->setText(br::FormataReais(p));
}

void Carrega(QComboBox* cb, const QVector<TItemLista>& itens) {
    cb->clear();
    for (const TItemLista& i : itens)
        cb->addItem(i.Texto, i.Codigo);
    // Adding the first item to an empty drop-down selects it, so the selection is cleared
    // afterwards.
    cb->setCurrentIndex(-1);
}

int Codigo(const QComboBox* cb) {
    return cb->currentIndex() >= 0 ? cb->currentData().toInt() : 0;
}

// A code that is not listed gives index -1, which clears the selection.
void Seleciona(QComboBox* cb, int codigo) {
    cb->setCurrentIndex(cb->findData(codigo));
}

void SelecionaTexto(QComboBox* cb, const QString& texto) {
    const int i = cb->findText(texto);
    if (i >= 0) cb->setCurrentIndex(i);
}

} // namespace qelt::finance::campos
