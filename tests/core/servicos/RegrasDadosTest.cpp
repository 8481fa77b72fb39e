#include "core/RegrasDados.h"

#include <gtest/gtest.h>

using namespace qelt;

TEST(RegrasDados, DiasAtrasoCountsOnlyPastTheGraceDays) {
    const QDate vence(2024, 3, 1);
    struct Caso {
        QDate hoje;
        int carencia;
        int dias;
    } casos[] = {
        {QDate(2024, 3, 5), 3, 4},  // the 5th is later than the 1st + 3
        {QDate(2024, 3, 5), 4, 0},  // today must be strictly later than due date plus grace
        {QDate(2024, 3, 1), 0, 0},  // due today
        {QDate(2024, 2, 20), 0, 0}, // not yet due
        {QDate(2024, 3, 2), 0, 1},  {QDate(2025, 3, 1), 30, 365},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::DiasAtraso(vence, c.hoje, c.carencia), c.dias) << c.hoje.toString().toStdString();
    EXPECT_EQ(core::DiasAtraso(QDate(), QDate(2024, 3, 5), 0), 0);
}

TEST(RegrasDados, AlinhaPadsOnTheChosenSideAndKeepsLongerTexts) {
    struct Caso {
        const char* texto;
        int total;
        bool lado;
        const char* esperado;
    } casos[] = {
        {"ABC", 5, true, "  ABC"}, {"ABC", 5, false, "ABC  "}, {"ABC", 2, true, "ABC"},
        {"ABC", 3, false, "ABC"},  {"", 2, false, "  "},       {"ABC", -1, true, "ABC"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::Alinha(QString::fromUtf8(c.texto), c.total, c.lado), QString::fromUtf8(c.esperado));
    EXPECT_EQ(core::Spaces(3), "   ");
    EXPECT_EQ(core::Spaces(0), "");
    EXPECT_EQ(core::Spaces(-2), "");
}

TEST(RegrasDados, ChatIdentifierFromTheTelephone) {
    struct Caso {
        const char* fone;
        const char* esperado;
    } casos[] = {
        {"(79) 99876-5432", "5579998765432@c.us"},
        {"79.9.9876/5432", "5579998765432@c.us"},
        {"799987654321", "55799987654321@c.us"},        // twelve characters after cleaning are kept
        {"79998765432109999", "55799987654321@c.us"},   // the thirteenth on is lost
        {"+55 (79) 99876-5432", "55+55799987654@c.us"}, // other characters stay, "55" still in front
        {"", "55@c.us"},                                // no check: the sender cannot deliver it
    };
    for (const Caso& c : casos)
        EXPECT_EQ(core::IdentificadorChat(QString::fromUtf8(c.fone)), QString::fromUtf8(c.esperado))
            << c.fone;
}

TEST(RegrasDados, TerminalModeDeliveryWinsOverRestaurant) {
    EXPECT_EQ(core::TipoPDV("S", "S"), "DELIVERY");
    EXPECT_EQ(core::TipoPDV("N", "S"), "RESTAURANTE");
    EXPECT_EQ(core::TipoPDV("", ""), "PDV");
    EXPECT_EQ(core::IIf(true, 1, 2).toInt(), 1);
    EXPECT_EQ(core::IIf(false, 1, "B").toString(), "B");
}
