/*
 * Checks the UTC offset of each state, the current time under the three detection modes, and the
 * reading and writing of offset texts. Instants are given in UTC and the clock is passed in as a
 * function, so the results depend neither on the day nor on the machine's zone.
 */
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/core/documentos/DFeException.h"
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {
// The default of noon keeps the local date equal to the UTC date at every offset used here.
QDateTime Utc(int a, int m, int d, int h = 12, int min = 0) {
    return QDateTime(QDate(a, m, d), QTime(h, min), Qt::UTC);
}
} // namespace

TEST(FusoHorario, OffsetsOfTheStates) {
    struct Caso {
        const char* uf;
        QDateTime instante;
        const char* esperado;
    };
    // The switches fall at local midnight, and the paired rows stand one minute apart around it:
    // 03:00 UTC is 00:00 at -03:00 when summer time starts, and 02:00 UTC is 00:00 at -02:00 when
    // it ends. An unknown state stays at -03:00 even in summer, while 91 moves with DF. AM and BA
    // have no summer time in these years.
    const Caso casos[] = {
        {"SP", Utc(2026, 6, 1), "-03:00"},
        {"AM", Utc(2026, 6, 1), "-04:00"},
        {"MS", Utc(2026, 1, 10), "-04:00"},
        {"AC", Utc(2026, 1, 10), "-05:00"},
        {"BA", Utc(2026, 1, 10), "-03:00"},
        {"", Utc(2026, 1, 10), "-03:00"},
        {"91", Utc(2015, 1, 10), "-02:00"}, // counts as DF
        {"XX", Utc(2015, 1, 10), "-03:00"},
        // Summer time, until its end in 2019.
        {"SP", Utc(2015, 1, 10), "-02:00"},
        {"rs", Utc(2015, 1, 10), "-02:00"},
        {"MT", Utc(2015, 1, 10), "-03:00"},
        {"AM", Utc(2015, 1, 10), "-04:00"},
        {"BA", Utc(2015, 1, 10), "-03:00"},
        {"SP", Utc(2017, 10, 15, 2, 59), "-03:00"}, // starts on the third Sunday of October
        {"SP", Utc(2017, 10, 15, 3, 0), "-02:00"},
        {"SP", Utc(2018, 2, 18, 1, 59), "-02:00"}, // ends on the third Sunday of February
        {"SP", Utc(2018, 2, 18, 2, 0), "-03:00"},
        {"SP", Utc(2012, 2, 20), "-02:00"}, // 2012: a week later, off Carnival Sunday
        {"SP", Utc(2012, 2, 26, 2, 0), "-03:00"},
        {"SP", Utc(2018, 10, 25), "-03:00"}, // 2018: first Sunday of November
        {"SP", Utc(2018, 11, 10), "-02:00"},
        {"SP", Utc(2019, 2, 17, 1, 0), "-02:00"},
        {"SP", Utc(2019, 11, 10), "-03:00"},
        {"MS", Utc(2007, 12, 10), "-04:00"}, // earlier summers are not covered
    };
    for (const auto& c : casos)
        EXPECT_EQ(TimeZoneUF(c.uf, c.instante), c.esperado)
            << c.uf << " " << c.instante.toString(Qt::ISODate).toStdString();
}

TEST(FusoHorario, CurrentDateTimeAsConfigured) {
    const QDateTime agora = Utc(2026, 3, 10, 15, 0);
    const TRelogio relogio = [&] { return agora; };
    TTimeZoneConf conf;
    EXPECT_EQ(conf.ModoDeteccao(), tzSistema);

    QDateTime r = DataHoraFusoHorario(conf, "AM", relogio);
    // QDateTime compares instants, so this holds in any zone; the time spec has to be checked
    // separately.
    EXPECT_EQ(r, agora);
    EXPECT_EQ(r.timeSpec(), Qt::LocalTime);

    conf.SetModoDeteccao(tzPCN);
    r = DataHoraFusoHorario(conf, "AM", relogio);
    EXPECT_EQ(r, agora);
    // AM is four hours behind UTC, so 15:00 UTC reads 11:00 while the instant stays the same.
    EXPECT_EQ(r.offsetFromUtc(), -4 * 3600);
    EXPECT_EQ(r.time(), QTime(11, 0));

    conf.SetModoDeteccao(tzManual);
    conf.SetTimeZoneStr("-02:00");
    // The manual offset wins over the state: 15:00 UTC reads 13:00, not the 11:00 of AM.
    r = DataHoraFusoHorario(conf, "AM", relogio);
    EXPECT_EQ(r.offsetFromUtc(), -2 * 3600);
    EXPECT_EQ(r.time(), QTime(13, 0));

    EXPECT_THROW(conf.SetTimeZoneStr("-3:00"), EVizeException);
    EXPECT_THROW(conf.SetTimeZoneStr("UTC"), EVizeException);
    // A refused text leaves the previous offset in place.
    EXPECT_EQ(conf.TimeZoneStr(), "-02:00");
}

TEST(FusoHorario, OffsetTexts) {
    EXPECT_EQ(TextoOffset(-3 * 3600), "-03:00");
    EXPECT_EQ(TextoOffset(5 * 3600 + 1800), "+05:30");
    EXPECT_EQ(TextoOffset(0), "+00:00");
    int s = 0;
    EXPECT_TRUE(LerOffset("+05:30", s));
    // 5 x 3600 + 30 x 60 = 19800 seconds; the sign applies to hours and minutes together.
    EXPECT_EQ(s, 19800);
    EXPECT_TRUE(LerOffset("-04:00", s));
    EXPECT_EQ(s, -14400);
    // The sign and two digits on each side are required. -04:60 and -15:00 have the right shape
    // and fail on their values alone.
    for (const char* ruim : {"", "04:00", "-4:00", "-04:60", "-0a:00", "-15:00"})
        EXPECT_FALSE(LerOffset(ruim, s)) << ruim;
}
