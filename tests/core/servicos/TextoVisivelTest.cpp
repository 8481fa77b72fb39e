/*
 * Checks that a text is spelled out one character at a time, a space after each. Control
 * characters, quotes, the backtick and é turn into # and their decimal code: "AB" followed by
 * character 3 gives "A B #3 ".
 */
#include "core/TextoVisivel.h"

#include <gtest/gtest.h>

using qelt::core::TextoVisivel;

TEST(TextoVisivel, ConverteCaracteres) {
    const struct {
        QString entrada, saida;
    } casos[] = {
        {QString(), QString()},
        {QStringLiteral("\r\n"), QStringLiteral("#13 #10 ")},
        {QStringLiteral("AB") + QChar(3), QStringLiteral("A B #3 ")},
        {QStringLiteral("\"'`"), QStringLiteral("#34 #39 #96 ")},
        {QStringLiteral("é"), QStringLiteral("#233 ")},
        {QStringLiteral(" !#&(_a~"), QStringLiteral("  ! # & ( _ a ~ ")},
        {QStringLiteral("0,500kg"), QStringLiteral("0 , 5 0 0 k g ")},
        {QString(QChar(127)), QStringLiteral("#127 ")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoVisivel(c.entrada), c.saida) << c.entrada.toStdString();
}
