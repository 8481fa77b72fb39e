/*
 * Checks conversion between Unicode text and Windows-1252 bytes.
 */
#include "platform/brasil/Windows1252.h"
#include <gtest/gtest.h>

using namespace qelt::br;

TEST(Windows1252, EveryByteRoundTripsAndMissingCharactersBecomeOneQuestionMark) {
    EXPECT_EQ(CodificarWindows1252(QStringLiteral("Ção €Šžœ“”–—™…ÿ")),
              QByteArray("\xC7\xE3o \x80\x8A\x9E\x9C\x93\x94\x96\x97\x99\x85\xFF"));
    // One "?" per character, also beyond the BMP; never the SUB control.
    EXPECT_EQ(
        CodificarWindows1252(QStringLiteral("a\u0101b\u4E2Dc") + QString::fromUcs4(U"\U0001F600") + u'd'),
        QByteArray("a?b?c?d"));
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));
    EXPECT_EQ(CodificarWindows1252(DecodificarWindows1252(todos)), todos);
    // Bytes such as 0x81 have no printable character in this code page; they become the control
    // character of the same number, which lets the round trip above hold for 256 values.
    EXPECT_EQ(DecodificarWindows1252("\x80\x81\x9F"), QStringLiteral("€\u0081Ÿ"));
}
