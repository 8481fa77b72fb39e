/*
 * Parses and computes the small expressions of a report and turns values into display text.
 * ExpandirTexto cuts out the "[...]" parts of a text, AvaliarExpressao runs a new Analisador over
 * each, and FormatarValor writes the result. Analisador itself calls FormatarValor when "+" joins
 * texts. Names and aggregates are answered by the caller's IContextoExpressao.
 */
#include "platform/report/Expressao.h"

#include "platform/Exception.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace qelt::report {

namespace {

bool ehNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

// Recursive-descent parser that computes as it reads: soma calls produto, produto calls fator, and
// fator calls soma again for a bracket, which puts * and / before + and -. p_ is the next unread
// character. The text and the context are held by reference, so an instance must not outlive them.
class Analisador {
public:
    Analisador(const QString& t, IContextoExpressao& c) : t_(t), c_(c) {}

    QVariant Tudo() {
        QVariant v = soma();
        espacos();
        // Text left after a complete sum is an error: "1 2" stops at the 2 and reports position 3.
        if (p_ < t_.size()) falha();
        return v;
    }

private:
    [[noreturn]] void falha() const {
        throw Exception("Expressão inválida no relatório: " + t_ + " (posição " + QString::number(p_ + 1) +
                        ")");
    }
    void espacos() {
        while (p_ < t_.size() && t_.at(p_).isSpace())
            ++p_;
    }
    bool aceita(QChar c) {
        espacos();
        if (p_ < t_.size() && t_.at(p_) == c) {
            ++p_;
            return true;
        }
        return false;
    }
    // Works from left to right, so 10-3-2 becomes 7 and then 5.
    QVariant soma() {
        QVariant a = produto();
        for (;;) {
            if (aceita('+')) {
                const QVariant b = produto();
                // A null on the left counts as 0 next to a number, so the result stays numeric.
                // When the sides are joined as texts, numbers are formatted first: 'Total: ' + 1.5
                // gives "Total: 1,50".
                if (ehNumero(a) && ehNumero(b))
                    a = a.toDouble() + b.toDouble();
                else if (a.isNull() && ehNumero(b))
                    a = b.toDouble();
                else
                    a = FormatarValor(a) + FormatarValor(b);
            } else if (aceita('-')) {
                a = a.toDouble() - produto().toDouble();
            } else {
                return a;
            }
        }
    }
    QVariant produto() {
        QVariant a = fator();
        for (;;) {
            if (aceita('*')) {
                a = a.toDouble() * fator().toDouble();
            } else if (aceita('/')) {
                const double b = fator().toDouble();
                a = b == 0 ? 0.0 : a.toDouble() / b; // a report shows 0 rather than failing
            } else {
                return a;
            }
        }
    }
    // Nesting past this depth ("((((...", "----...") is refused instead of exhausting the stack.
    static constexpr int kProfundidadeMaxima = 64;
    // Counts the open fator calls; the destructor counts down however fator is left. "((1))" opens
    // three levels: two brackets and the number.
    struct Nivel {
        explicit Nivel(Analisador& a) : a_(a) {
            if (++a_.profundidade_ > kProfundidadeMaxima)
                throw Exception("Expressão do relatório aninhada demais (mais de " +
                                QString::number(kProfundidadeMaxima) + " níveis): " + a_.t_.left(80));
        }
        ~Nivel() { --a_.profundidade_; }
        Analisador& a_;
    };
    QVariant fator() {
        const Nivel nivel(*this);
        espacos();
        if (p_ >= t_.size()) falha();
        const QChar c = t_.at(p_);
        if (aceita('(')) {
            QVariant v = soma();
            if (!aceita(')')) falha();
            return v;
        }
        // The minus belongs to the next factor, so it applies before a following * or /.
        if (aceita('-')) return -fator().toDouble();
        if (c == '\'') {
            // A text runs to the next quote; there is no escape for a quote inside it.
            const qsizetype fim = t_.indexOf('\'', p_ + 1);
            if (fim < 0) falha();
            const QString s = t_.mid(p_ + 1, fim - p_ - 1);
            p_ = fim + 1;
            return s;
        }
        if (c.isDigit()) {
            const qsizetype ini = p_;
            while (p_ < t_.size() && (t_.at(p_).isDigit() || t_.at(p_) == '.'))
                ++p_;
            return t_.mid(ini, p_ - ini).toDouble();
        }
        if (c.isLetter() || c == '_' || c == '#') {
            const qsizetype ini = p_;
            while (p_ < t_.size() &&
                   (t_.at(p_).isLetterOrNumber() || t_.at(p_) == '_' || t_.at(p_) == '.' || t_.at(p_) == '#'))
                ++p_;
            const QString nome = t_.mid(ini, p_ - ini);
            // A name followed by a bracket is an aggregate. Its argument is cut out raw up to the
            // first ')' and not evaluated here: "sum( Itens.TOTAL )" calls Agregado("SUM",
            // "Itens.TOTAL").
            if (aceita('(')) {
                espacos();
                const qsizetype ai = p_;
                const qsizetype fim = t_.indexOf(')', p_);
                if (fim < 0) falha();
                p_ = fim + 1;
                return c_.Agregado(nome.toUpper(), t_.mid(ai, fim - ai).trimmed());
            }
            return c_.Valor(nome);
        }
        falha();
    }

    const QString& t_;
    IContextoExpressao& c_;
    qsizetype p_ = 0;
    int profundidade_ = 0;
};

// Expects digits without a sign. A dot goes in where a multiple of three digits remains: in
// "1234567" that is before indexes 1 and 4, giving "1.234.567".
QString agrupaMilhar(const QString& inteiro) {
    QString r;
    const qsizetype n = inteiro.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += '.';
        r += inteiro.at(i);
    }
    return r;
}

} // namespace

QVariant AvaliarExpressao(const QString& expressao, IContextoExpressao& contexto) {
    return Analisador(expressao, contexto).Tudo();
}

QString FormatarValor(const QVariant& valor, const QString& formato) {
    if (!valor.isValid() || valor.isNull()) return QString();
    const int tipo = valor.typeId();
    if (tipo == QMetaType::QDate) return valor.toDate().toString(formato.isEmpty() ? "dd/MM/yyyy" : formato);
    if (tipo == QMetaType::QDateTime)
        return valor.toDateTime().toString(formato.isEmpty() ? "dd/MM/yyyy hh:mm:ss" : formato);
    if (tipo == QMetaType::QTime) return valor.toTime().toString(formato.isEmpty() ? "hh:mm:ss" : formato);
    const bool inteiro = tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::UInt ||
                         tipo == QMetaType::ULongLong || tipo == QMetaType::Short;
    // Texts, and integers without a format, are shown as they are; other numbers without a format
    // get two decimals.
    if (!ehNumero(valor) || (inteiro && formato.isEmpty())) return valor.toString();
    int casas = 2;
    bool milhar = false;
    if (!formato.isEmpty()) {
        // For a number, just the point and the comma of the format matter. "#,##0.00" has 8
        // characters with the point at index 5, so 8 - 5 - 1 = 2 decimals, and 1234.5 becomes
        // "1.234,50".
        const qsizetype ponto = formato.indexOf('.');
        casas = ponto < 0 ? 0 : static_cast<int>(formato.size() - ponto - 1);
        milhar = formato.contains(',');
    }
    const double v = valor.toDouble();
    // Round half away from zero, as money is rounded.
    const double fator = std::pow(10.0, casas);
    // The small addition lifts products that binary fractions leave just under a half: 1.005 * 100
    // is about 100.49999999999999, which would round to 100; with it the result is 101, shown as
    // "1,01".
    const double arred = std::round(std::abs(v) * fator + 1e-9) / fator;
    QString s = QString::number(arred, 'f', casas);
    QString parteInteira = s.section('.', 0, 0);
    const QString decimais = s.section('.', 1);
    if (milhar) parteInteira = agrupaMilhar(parteInteira);
    QString r = parteInteira + (casas > 0 ? "," + decimais : QString());
    // The sign was dropped for the rounding and returns here, except on a result of zero: -0.004
    // shows "0,00".
    if (v < 0 && arred != 0) r.prepend('-');
    return r;
}

QString ExpandirTexto(const QString& texto, IContextoExpressao& contexto, const QString& formato) {
    QString r;
    qsizetype p = 0;
    while (p < texto.size()) {
        const qsizetype ini = texto.indexOf('[', p);
        if (ini < 0) break;
        const qsizetype fim = texto.indexOf(']', ini + 1);
        // A "[" with no "]" ends the loop, and the rest is copied as plain text. Inserted values
        // are not scanned for brackets, since the search moves along texto.
        if (fim < 0) break;
        r += texto.mid(p, ini - p);
        r += FormatarValor(AvaliarExpressao(texto.mid(ini + 1, fim - ini - 1), contexto), formato);
        p = fim + 1;
    }
    r += texto.mid(p);
    return r;
}

} // namespace qelt::report
