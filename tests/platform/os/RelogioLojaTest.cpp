// The shop's clock reads one instant in the zone of the company's state, whatever the process's.
#include "platform/os/RelogioLoja.h"
#include "support/FusoDoProcesso.h"

#include <gtest/gtest.h>

using namespace qelt;

namespace {

// 01:35 UTC of 1/1/2027 is 22:35 of 31/12 in Brasília time (-03:00, no summer time since
// 2019), 21:35 in Manaus (-04:00) and 20:35 in Rio Branco (-05:00).
TEST(RelogioLoja, OneInstantReadInTheStatesZoneWhateverTheProcessZone) {
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    struct Caso {
        const char* uf;
        QDate dia;
        QTime hora;
        int offset;
    };
    const Caso casos[] = {
        {"SP", {2026, 12, 31}, {22, 35}, -3 * 3600}, {"pa", {2026, 12, 31}, {22, 35}, -3 * 3600},
        {"AM", {2026, 12, 31}, {21, 35}, -4 * 3600}, {"AC", {2026, 12, 31}, {20, 35}, -5 * 3600},
        {"", {2026, 12, 31}, {22, 35}, -3 * 3600},   {"XX", {2026, 12, 31}, {22, 35}, -3 * 3600}};
    for (const char* zona : {"UTC", "Asia/Tokyo"}) {
        const test::FusoDoProcesso fuso(zona);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(zona) + " " + c.uf);
            const os::TRelogioLoja relogio(os::ZonaUF(QString::fromLatin1(c.uf)), &fonte);
            EXPECT_EQ(relogio.Hoje(), c.dia);
            EXPECT_EQ(relogio.Hora(), c.hora);
            EXPECT_EQ(relogio.Agora().offsetFromUtc(), c.offset);
            EXPECT_EQ(relogio.AgoraLocal(), QDateTime(c.dia, c.hora));
        }
    }
}

// Engines read the process's clock: São Paulo's zone before a sign-in whatever the machine's,
// then the zone the process is aligned to (Manaus, -04:00: 21:35 of 31/12).
TEST(RelogioLoja, TheProcessClockReadsTheZoneTheProcessIsAlignedTo) {
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    struct Fonte {
        explicit Fonte(os::TRelogio& f) { os::RelogioDoProcesso().DefineFonte(&f); }
        ~Fonte() {
            os::RelogioDoProcesso().DefineFonte(nullptr);
            os::RelogioDoProcesso().DefineZona(os::ZonaUF({}));
        }
    } relogio(fonte);
    const test::FusoDoProcesso fuso("UTC");
    EXPECT_EQ(os::RelogioDoProcesso().AgoraLocal(), QDateTime(QDate(2026, 12, 31), QTime(22, 35)));
    os::AlinhaZonaDoProcesso(os::ZonaUF("AM"));
    EXPECT_EQ(os::RelogioDoProcesso().AgoraLocal(), QDateTime(QDate(2026, 12, 31), QTime(21, 35)));
    EXPECT_EQ(os::RelogioDoProcesso().Agora().offsetFromUtc(), -4 * 3600);
    // and the process's own local time agrees
    EXPECT_EQ(QDateTime::currentDateTime().offsetFromUtc(), -4 * 3600);
}

} // namespace
