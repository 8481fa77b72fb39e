#include "platform/os/RelogioLoja.h"

#include <QHash>

#include <ctime>

namespace qelt::os {

namespace {

const QHash<QString, QByteArray>& zonasUF() {
    static const QHash<QString, QByteArray> zonas = {
        {"AC", "America/Rio_Branco"},  {"AL", "America/Maceio"},    {"AP", "America/Belem"},
        {"AM", "America/Manaus"},      {"BA", "America/Bahia"},     {"CE", "America/Fortaleza"},
        {"DF", "America/Sao_Paulo"},   {"ES", "America/Sao_Paulo"}, {"GO", "America/Sao_Paulo"},
        {"MA", "America/Fortaleza"},   {"MT", "America/Cuiaba"},    {"MS", "America/Campo_Grande"},
        {"MG", "America/Sao_Paulo"},   {"PA", "America/Belem"},     {"PB", "America/Fortaleza"},
        {"PR", "America/Sao_Paulo"},   {"PE", "America/Recife"},    {"PI", "America/Fortaleza"},
        {"RJ", "America/Sao_Paulo"},   {"RN", "America/Fortaleza"}, {"RS", "America/Sao_Paulo"},
        {"RO", "America/Porto_Velho"}, {"RR", "America/Boa_Vista"}, {"SC", "America/Sao_Paulo"},
        {"SP", "America/Sao_Paulo"},   {"SE", "America/Maceio"},    {"TO", "America/Araguaina"},
    };
    return zonas;
}

// Without the zone database the country's standard offsets still hold (no summer time
// since 2019).
int offsetPadrao(const QString& uf) {
    if (uf == QLatin1String("AC")) return -5 * 3600;
    if (QStringList{"AM", "RR", "RO", "MT", "MS"}.contains(uf)) return -4 * 3600;
    return -3 * 3600;
}

} // namespace

QTimeZone ZonaUF(const QString& uf) {
    const QString u = uf.trimmed().toUpper();
    const QTimeZone zona(zonasUF().value(u, QByteArrayLiteral("America/Sao_Paulo")));
    return zona.isValid() ? zona : QTimeZone(offsetPadrao(u));
}

QDateTime TRelogioLoja::Agora() const {
    const QDateTime instante = fonte_ ? fonte_->Agora() : QDateTime::currentDateTimeUtc();
    return instante.toTimeZone(zona_);
}

QDateTime TRelogioLoja::AgoraLocal() const {
    const QDateTime a = Agora();
    return QDateTime(a.date(), a.time());
}

TRelogioLoja& RelogioDoProcesso() {
    static TRelogioLoja relogio;
    return relogio;
}

void AlinhaZonaDoProcesso(const QTimeZone& zona) {
    if (!zona.isValid()) return;
    RelogioDoProcesso().DefineZona(zona);
    if (zona.id().isEmpty()) return;
    qputenv("TZ", zona.id());
    tzset();
}

} // namespace qelt::os
