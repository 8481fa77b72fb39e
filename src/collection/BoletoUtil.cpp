#include "collection/BoletoUtil.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"

#include <cmath>

namespace qelt::collection {

QString OnlyNumber(const QString& text) {
    return br::SomenteDigitos(text);
}

QString PadLeft(const QString& text, int width, QChar fill) {
    if (width <= 0) return {};
    if (text.size() >= width) return text.left(width);
    return QString(width - text.size(), fill) + text;
}

QString PadRight(const QString& text, int width, QChar fill) {
    if (width <= 0) return {};
    if (text.size() >= width) return text.left(width);
    return text + QString(width - text.size(), fill);
}

qint64 StrToInt64Def(const QString& text, qint64 def) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    return ok ? v : def;
}

double ValorCentavos(const QString& text) {
    return double(StrToInt64Def(text, 0)) / 100.0;
}

double RoundABNT(double value, int decimals, double delta) {
    return br::ArredondarABNT(value, decimals, delta);
}

qint64 RoundHalfEven(double value) {
    return br::InteiroMeioPar(value);
}

QString CampoValor(double value, int n, int decimals) {
    return CampoZ(RoundHalfEven(value * std::pow(10.0, decimals)), n);
}

QString RemoverAcentos(const QString& text) {
    return br::RemoverAcentos(text);
}

static std::function<QDateTime()>& Relogio() {
    static std::function<QDateTime()> relogio;
    return relogio;
}

QDateTime AgoraBoleto() {
    return Relogio() ? Relogio()() : QDateTime::currentDateTime();
}

void DefinirRelogioBoleto(std::function<QDateTime()> relogio) {
    Relogio() = std::move(relogio);
}

bool EhDiaUtil(const QDate& date) {
    return date.dayOfWeek() <= 5;
}

QDate ProximoDiaUtil(const QDate& date) {
    QDate d = date;
    while (d.isValid() && !EhDiaUtil(d))
        d = d.addDays(1);
    return d;
}

QDate IncDiasUteis(const QDate& date, int dias) {
    QDate d = date;
    int contados = 0;
    while (contados < dias) {
        d = d.addDays(1);
        if (EhDiaUtil(d)) ++contados;
    }
    return d;
}

int DiasUteisEntre(const QDate& inicio, const QDate& fim) {
    int dias = 0;
    for (QDate d = inicio.addDays(1); d <= fim; d = d.addDays(1))
        if (EhDiaUtil(d)) ++dias;
    return dias;
}

static bool SoDigitos(const QString& text) {
    return br::EhNumerico(text);
}

QDate DataDDMMYY(const QString& text) {
    if (text.size() != 6 || !SoDigitos(text)) return {};
    int ano = text.mid(4, 2).toInt() + 2000;
    if (ano > QDate::currentDate().year() + 49) ano -= 100;
    return QDate(ano, text.mid(2, 2).toInt(), text.left(2).toInt());
}

QDate DataDDMMYYYY(const QString& text) {
    if (text.size() != 8 || !SoDigitos(text)) return {};
    return QDate(text.mid(4, 4).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt());
}

QString FormatarData(const QDate& date, const QString& mask) {
    if (!date.isValid()) return QString(mask.size(), u'0');
    QString out;
    const QString m = mask.toLower();
    for (qsizetype i = 0; i < m.size();) {
        if (m.mid(i, 4) == u"yyyy") {
            out += CampoZ(date.year(), 4), i += 4;
        } else if (m.mid(i, 2) == u"yy") {
            out += CampoZ(date.year() % 100, 2), i += 2;
        } else if (m.mid(i, 2) == u"dd") {
            out += CampoZ(date.day(), 2), i += 2;
        } else if (m.mid(i, 2) == u"mm") {
            out += CampoZ(date.month(), 2), i += 2;
        } else {
            out += mask[i], ++i;
        }
    }
    return out;
}

// The check digits are the fiscal core's; the layouts hand over the bare digits.
bool ValidarCPF(const QString& digits) {
    return br::CPFValido(digits);
}

bool ValidarCNPJ(const QString& digits) {
    return br::CNPJValido(digits);
}

QString FormatarCPF(const QString& d) {
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString FormatarCNPJ(const QString& d) {
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

} // namespace qelt::collection
