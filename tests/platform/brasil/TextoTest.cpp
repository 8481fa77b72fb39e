#include "platform/brasil/Texto.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qelt::br;

TEST(Texto, DigitsOnly) {
    const struct {
        QString texto, digitos;
        bool numerico;
    } casos[] = {
        {"11.222.333/0001-81", "11222333000181", false},
        {"12345", "12345", true},
        {"", "", false},
        {" 1 2 ", "12", false},
        {QString::fromUtf8("١٢٣ 4"), "4", false}, // digits of other scripts are no digits here
        {"abc", "", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(SomenteDigitos(c.texto), c.digitos) << c.texto.toStdString();
        EXPECT_EQ(EhNumerico(c.texto), c.numerico) << c.texto.toStdString();
    }
}

TEST(Texto, AccentsAndPlainAscii) {
    const struct {
        const char* texto;
        const char* semAcento;
        const char* ascii;
    } casos[] = {
        {"Ação Júlio Çà ñ º", "Acao Julio Ca n º", "Acao Julio Ca n  "},
        {"São João ÇÃÊÍÕÜ €", "Sao Joao CAEIOU €", "Sao Joao CAEIOU  "},
        {"àâêôûãõáéíóúçüñý ÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ èÈ", "aaeouaoaeioucuny AAEOUAOAEIOUCUNY eE",
         "aaeouaoaeioucuny AAEOUAOAEIOUCUNY eE"},
        {"Øresund Łódź Đakovo ÿŸ", "Oresund Lodz Dakovo yY", "Oresund Lodz Dakovo yY"},
        {"ß Æ œ", "ß Æ œ", "     "}, // no accented letters: kept, or blanks in plain ASCII
        {"a\tb\nc", "a\tb\nc", "a b c"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(RemoverAcentos(texto), QString::fromUtf8(c.semAcento)) << c.texto;
        EXPECT_EQ(TextoAscii(texto), QString::fromUtf8(c.ascii)) << c.texto;
    }
    // a text upper-cased a-z only keeps its capitals; mixed case is judged line by line
    const struct {
        const char* texto;
        const char* semAcento;
    } maiusculas[] = {
        {"SãO JOSé", "SAO JOSE"},
        {"PRAçA DA Sé", "PRACA DA SE"},
        {"Praça da Sé", "Praca da Se"},
        {"RUA São JOSÉ", "RUA Sao JOSE"}, // a small a-z letter: the line is not in capitals
        {"SãO PAULO\r\nAvenida Paulista, nº 1.000 é", "SAO PAULO\r\nAvenida Paulista, nº 1.000 e"},
        {"123 é", "123 e"}, // no letter A-Z: nothing tells the case
    };
    for (const auto& c : maiusculas) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(RemoverAcentos(texto), QString::fromUtf8(c.semAcento)) << c.texto;
        EXPECT_EQ(TextoAscii(texto, u"\r\n"), QString::fromUtf8(c.semAcento).replace(u'º', u' ')) << c.texto;
        // upper-casing before or after the removal gives the same text (given a letter a-z)
        if (texto.contains(QRegularExpression(QStringLiteral("[a-z]"))))
            EXPECT_EQ(TextoAscii(MaiusculasAZ(texto)), MaiusculasAZ(TextoAscii(texto))) << c.texto;
    }
    // the writers keep backspace, line feed and carriage return; a character beyond the BMP is one blank
    EXPECT_EQ(TextoAscii(QStringLiteral("x\b\n\r\ty") + QString::fromUcs4(U"\U0001F600") + u'z', u"\b\n\r"),
              QStringLiteral("x\b\n\r y z"));
}
