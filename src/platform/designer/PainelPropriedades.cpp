/*
 * Builds a form of editors from a list of property descriptions and reports edits, as a key and a
 * JSON value, through one callback. DoItem and DaBanda supply the descriptions, Mostra turns them
 * into rows filled from a JSON object, and Limpa empties the form. That object is only read:
 * changes leave through define_, which the editors look up at the moment of the edit, so the
 * callback stored last receives them.
 */
#include "platform/designer/PainelPropriedades.h"

#include "platform/designer/DocumentoModelo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace qelt::designer {

using namespace Qt::StringLiterals;
using T = TPropriedade::TTipo;

TPainelPropriedades::TPainelPropriedades(QWidget* parent) : QWidget(parent), form_(new QFormLayout(this)) {
    form_->setContentsMargins(4, 4, 4, 4);
    // the panel scrolls rather than squeezing its rows
    form_->setSizeConstraint(QLayout::SetMinimumSize);
}

// removeRow deletes the label and editor along with the row, so pointers to earlier editors are
// invalid after this call. With define_ empty, nothing is reported until the next Mostra.
void TPainelPropriedades::Limpa(const QString& titulo) {
    while (form_->rowCount() > 0)
        form_->removeRow(0);
    define_ = nullptr;
    // QLabel detects rich text, so a title containing "<" would be read as markup if it were not
    // escaped.
    if (!titulo.isEmpty()) form_->addRow(new QLabel("<b>" + titulo.toHtmlEscaped() + "</b>"));
}

void TPainelPropriedades::Mostra(const QString& titulo, const std::vector<TPropriedade>& props,
                                 const QJsonObject& valores, TDefine define) {
    Limpa(titulo);
    // Has to follow Limpa, which empties define_.
    define_ = std::move(define);
    for (const TPropriedade& p : props) {
        // Padrao stands in only for a missing key; a key present with null goes through the
        // conversions below instead. An item without "espessura" shows 0.2, and showing it writes
        // nothing.
        const QJsonValue v = valores.contains(p.Chave) ? valores.value(p.Chave) : p.Padrao;
        // The lambdas outlive this loop and the caller's list, so they capture copies, not p.
        const QString chave = p.Chave;
        const bool opcional = p.Opcional;
        QWidget* editor = nullptr;
        switch (p.Tipo) {
        case T::Numero: {
            auto* e = new QDoubleSpinBox;
            e->setRange(-2000, 2000);
            e->setDecimals(1);
            e->setValue(v.toDouble());
            // editingFinished waits for Enter or loss of focus, so typing 12.5 does not send 1 and
            // 12 on the way.
            connect(e, &QDoubleSpinBox::editingFinished, this, [this, e, chave] {
                if (define_) define_(chave, e->value());
            });
            editor = e;
            break;
        }
        case T::Inteiro: {
            auto* e = new QSpinBox;
            e->setRange(1, 50);
            // Anything that is not a whole number shows as 1, the lowest value the range accepts.
            e->setValue(v.toInt(1));
            connect(e, &QSpinBox::editingFinished, this, [this, e, chave] {
                if (define_) define_(chave, e->value());
            });
            editor = e;
            break;
        }
        case T::Texto:
        case T::Cor: {
            auto* e = new QLineEdit(v.toString());
            if (p.Tipo == T::Cor) e->setPlaceholderText(QStringLiteral("#RRGGBB"));
            connect(e, &QLineEdit::editingFinished, this, [this, e, chave, opcional] {
                // editingFinished also fires when focus leaves an untouched field; isModified
                // keeps that from writing a key nobody typed in. Clearing the flag stops Enter
                // followed by leaving the field from sending the same text twice.
                if (!define_ || !e->isModified()) return;
                e->setModified(false);
                define_(chave, opcional && e->text().isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                               : QJsonValue(e->text()));
            });
            editor = e;
            break;
        }
        case T::Booleano: {
            auto* e = new QCheckBox;
            e->setChecked(v.toBool());
            // toggled also fires on setChecked, so connecting any earlier would report the initial
            // fill as an edit.
            connect(e, &QCheckBox::toggled, this, [this, chave](bool b) {
                if (define_) define_(chave, b);
            });
            editor = e;
            break;
        }
        case T::Escolha: {
            auto* e = new QComboBox;
            e->setEditable(p.Livre);
            e->addItems(p.Opcoes);
            // A fixed list gives no way to type nothing, so an optional choice gets a blank first
            // entry, and picking it removes the key. With "alinhamento" absent, v.toString() is
            // empty and findText selects that blank.
            if (opcional && !p.Opcoes.contains(QString())) e->insertItem(0, QString());
            if (const int i = e->findText(v.toString()); i >= 0)
                e->setCurrentIndex(i);
            else if (p.Livre)
                e->setCurrentText(v.toString());
            const auto aplica = [this, e, chave, opcional] {
                if (!define_) return;
                define_(chave, opcional && e->currentText().isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                                      : QJsonValue(e->currentText()));
            };
            // activated comes only from the user's choice, so setting the index above writes
            // nothing. lineEdit() is null unless the box is editable, hence the test on Livre.
            connect(e, &QComboBox::activated, this, aplica);
            if (p.Livre) connect(e->lineEdit(), &QLineEdit::editingFinished, this, aplica);
            editor = e;
            break;
        }
        }
        editor->setObjectName("prop_" + chave);
        form_->addRow(p.Rotulo, editor);
    }
}

// Position and size come first for every kind, then the type string adds its own rows; an
// unrecognised tipo gets just those four. Keys must not repeat within a list, since they name the
// editors.
std::vector<TPropriedade> TPainelPropriedades::DoItem(const QString& tipo, const QStringList& campos) {
    std::vector<TPropriedade> r{{T::Numero, "x", "X (mm)"},
                                {T::Numero, "y", "Y (mm)"},
                                {T::Numero, "largura", "Largura (mm)"},
                                {T::Numero, "altura", "Altura (mm)"}};
    const bool textual = tipo == u"texto" || tipo == u"campo" || tipo == u"expressao";
    if (tipo == u"texto") r.push_back({T::Texto, "texto", "Texto"});
    if (tipo == u"campo") r.push_back({T::Escolha, "campo", "Campo", campos, true});
    if (tipo == u"expressao") r.push_back({T::Texto, "expressao", QString::fromUtf8("Expressão")});
    if (textual) {
        r.push_back({T::Texto, "formato", "Formato", {}, false, true});
        r.push_back(
            {T::Escolha, "alinhamento", "Alinhamento", {"esquerda", "centro", "direita"}, false, true});
        r.push_back({T::Texto, "fonte", "Fonte", {}, false, true});
        r.push_back({T::Numero, "tamanho", "Tamanho (pt)"});
        r.push_back({T::Booleano, "negrito", "Negrito"});
        r.push_back({T::Booleano, "italico", u"Itálico"_s});
        r.push_back({T::Booleano, "sublinhado", "Sublinhado"});
        r.push_back({T::Booleano, "quebra", "Quebra de linha"});
        r.push_back({T::Booleano, "borda", "Borda"});
        r.push_back({T::Cor, "cor", "Cor", {}, false, true});
        r.push_back({T::Cor, "fundo", "Fundo", {}, false, true});
    }
    if (tipo == u"imagem") {
        r.push_back({T::Texto, "arquivo", "Arquivo", {}, false, true});
        r.push_back({T::Escolha, "campo", "Campo", campos, true, true});
    }
    if (tipo == u"linha" || tipo == u"retangulo") {
        r.push_back({T::Numero, "espessura", "Espessura (mm)", {}, false, false, 0.2});
        r.push_back({T::Cor, "cor", "Cor", {}, false, true});
    }
    if (tipo == u"retangulo") r.push_back({T::Cor, "fundo", "Fundo", {}, false, true});
    if (tipo == u"barras") {
        r.push_back({T::Escolha,
                     "simbologia",
                     "Simbologia",
                     {"code128", "ean13", "ean8", "itf", "code39", "qrcode"},
                     false,
                     false,
                     QStringLiteral("code128")});
        r.push_back({T::Texto, "texto", "Dados", {}, false, true});
        r.push_back({T::Escolha, "campo", "Campo", campos, true, true});
        // Shows checked while the key is absent; unticking writes false rather than removing the
        // key.
        r.push_back({T::Booleano, "textoBarras", u"Dígitos sob as barras"_s, {}, false, false, true});
    }
    return r;
}

// A band lacking these keys shows a height of 5.0 and 1 column. "dataset" accepts a typed name,
// and blanking it removes the key.
std::vector<TPropriedade> TPainelPropriedades::DaBanda(const QStringList& datasets) {
    return {{T::Escolha, "tipo", "Tipo", TDocumentoModelo::TiposBanda()},
            {T::Numero, "altura", "Altura (mm)", {}, false, false, 5.0},
            {T::Escolha, "dataset", "Dataset", datasets, true, true},
            {T::Texto, "condicao", u"Condição"_s, {}, false, true},
            {T::Booleano, "novaPagina", u"Nova página por grupo"_s},
            {T::Inteiro, "colunas", "Colunas", {}, false, false, 1},
            {T::Numero, "larguraColuna", "Largura da coluna (mm)"}};
}

} // namespace qelt::designer
