/*
 * Works out which UTC offset applies to a Brazilian state at a given instant and expresses the
 * current time in it. DataHoraFusoHorario reads the clock once and, by the configured mode, keeps
 * local time, applies a manual offset or asks OffsetUF, which adds an hour when HorarioVeraoUF
 * finds the instant inside a summer-time season. Offsets are seconds east of UTC throughout and
 * become text only in TextoOffset.
 */
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/core/documentos/DFeException.h"
#include <QTimeZone>
#include <cstdlib>

namespace qelt::fiscal {

namespace {

const QStringList kUFsMenos4 = {"AM", "RR", "RO", "MT", "MS"};
// States that kept summer time under the federal rule (South, Southeast, Centre-West).
const QStringList kUFsVerao = {"RS", "SC", "PR", "SP", "RJ", "ES", "MG", "GO", "MT", "MS", "DF"};

// Integer division throughout. For 2015, h is 13, l is 1 and m is 0, so 128 / 31 gives month 4 and
// 128 % 31 + 1 gives day 5: 5 April.
QDate Pascoa(int ano) { // Gregorian computus
    const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4, f = (b + 8) / 25,
              g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4,
              l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451,
              mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

// ordem counts from 1: for the third Sunday of October 2014 the loop stops on the 5th and 14 days
// are added, giving the 19th.
QDate Domingo(int ano, int mes, int ordem) {
    QDate d(ano, mes, 1);
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(1);
    return d.addDays(7 * (ordem - 1));
}

// Summer time of the season that starts in October/November of `ano`: starts at 00:00
// local standard time of its first day, ends at 00:00 summer time of its last.
bool Temporada(int ano, QDate& inicio, QDate& fim) {
    if (ano < 2008 || ano > 2018) return false;
    inicio = ano == 2018 ? Domingo(2018, 11, 1) : Domingo(ano, 10, 3);
    fim = Domingo(ano + 1, 2, 3);
    // For the 2014 season the third Sunday of February 2015 is the 15th, exactly 49 days before
    // Easter on 5 April, so the end moves to the 22nd.
    if (fim == Pascoa(ano + 1).addDays(-49)) fim = fim.addDays(7); // not on Carnival Sunday
    return true;
}

// Running it twice changes nothing, so OffsetUF can pass its normalised state on to
// HorarioVeraoUF.
QString Normalizar(const QString& uf) {
    const QString u = uf.trimmed().toUpper();
    return (u.isEmpty() || u == QLatin1String("90") || u == QLatin1String("91")) ? QStringLiteral("DF") : u;
}

} // namespace

QDateTime RelogioSistema() {
    return QDateTime::currentDateTimeUtc();
}

void TTimeZoneConf::SetTimeZoneStr(const QString& valor) {
    int segundos = 0;
    if (!LerOffset(valor, segundos))
        throw EVizeException(QStringLiteral("Fuso horário inválido: %1").arg(valor));
    timeZoneStr_ = valor.trimmed();
}

bool HorarioVeraoUF(const QString& uf, const QDateTime& instante) {
    if (!kUFsVerao.contains(Normalizar(uf))) return false;
    // Two standard offsets are enough, as the only states of kUFsVerao outside -03:00 are MT and
    // MS.
    const int padrao = kUFsMenos4.contains(Normalizar(uf)) ? -4 * 3600 : -3 * 3600;
    const QDateTime local = instante.toOffsetFromUtc(padrao);
    const QDate dia = local.date();
    // A season crosses the new year, so January 2015 is found under 2014 and November 2015 under
    // 2015.
    for (int ano : {dia.year() - 1, dia.year()}) {
        QDate inicio, fim;
        if (!Temporada(ano, inicio, fim)) continue;
        // The last day begins at 23:00 standard time of the day before.
        const QDateTime comeco(inicio, QTime(0, 0), QTimeZone(padrao));
        const QDateTime termino(fim, QTime(0, 0), QTimeZone(padrao + 3600));
        if (instante >= comeco && instante < termino) return true;
    }
    return false;
}

int OffsetUF(const QString& uf, const QDateTime& instante) {
    const QString u = Normalizar(uf);
    int offset = -3 * 3600;
    if (kUFsMenos4.contains(u))
        offset = -4 * 3600;
    else if (u == QLatin1String("AC"))
        offset = -5 * 3600;
    return HorarioVeraoUF(u, instante) ? offset + 3600 : offset;
}

QString TimeZoneUF(const QString& uf, const QDateTime& instante) {
    return TextoOffset(OffsetUF(uf, instante));
}

QString TextoOffset(int segundos) {
    const int minutos = std::abs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(segundos < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

bool LerOffset(const QString& texto, int& segundos) {
    const QString t = texto.trimmed();
    if (t.size() != 6 || (t[0] != u'+' && t[0] != u'-') || t[3] != u':') return false;
    bool okH = false, okM = false;
    const int h = t.mid(1, 2).toInt(&okH);
    const int m = t.mid(4, 2).toInt(&okM);
    // toInt would accept a sign, as in "+-3:00"; the digit tests refuse it. segundos is left
    // untouched on failure.
    if (!okH || !okM || !t[1].isDigit() || !t[4].isDigit() || h > 14 || m > 59) return false;
    segundos = (h * 3600 + m * 60) * (t[0] == u'-' ? -1 : 1);
    return true;
}

QDateTime DataHoraFusoHorario(const TTimeZoneConf& conf, const QString& uf, const TRelogio& relogio) {
    const QDateTime agora = relogio();
    switch (conf.ModoDeteccao()) {
    case tzSistema:
        return agora.toLocalTime();
    case tzManual: {
        // Manual mode with no offset set yet falls back to local time.
        int segundos = 0;
        if (LerOffset(conf.TimeZoneStr(), segundos)) return agora.toOffsetFromUtc(segundos);
        return agora.toLocalTime();
    }
    case tzPCN:
        return agora.toOffsetFromUtc(OffsetUF(uf, agora));
    }
    return agora.toLocalTime();
}

} // namespace qelt::fiscal
