/*
 * Checks the two filters for text that becomes part of a file name: one for keys of a fixed number
 * of digits with an optional prefix, the other for free names.
 */
#include "platform/brasil/NomeArquivo.h"

#include <gtest/gtest.h>

using namespace qelt;

TEST(NomeArquivo, OnlyTheKeysDigitsAndPrefixPass) {
    const QString chave = QStringLiteral("35240161478004000174599000040190001234829100");
    struct Caso {
        QString parte;
        bool valida;
    } casos[] = {
        {chave, true},
        {"CFe" + chave, true},
        {"cfe" + chave, true},
        {"NFe" + chave, false}, // another prefix
        {chave.left(43), false},
        {chave + "0", false},
        {"../" + chave.mid(3), false},
        {chave.left(20) + "/" + chave.mid(21), false},
        {chave.left(43) + QChar(0x0663), false}, // a digit of another script
        {"", false},
    };
    // The folder cases are built to be 44 characters long as well, so the length test alone would
    // let them through.
    for (const Caso& c : casos)
        EXPECT_EQ(br::ChaveNomeArquivoValida(c.parte, 44, {"CFe"}), c.valida) << c.parte.toStdString();
}

TEST(NomeArquivo, FreeNamesHoldNoFolderNorHiddenFile) {
    for (const char* bom : {"nota-1.xml", "Lote_20240101", "a"})
        EXPECT_TRUE(br::NomeArquivoValido(bom)) << bom;
    // The trailing line feed is worth its own case, because a regular expression ending in $ can
    // match just before it.
    for (const char* ruim : {"", ".", "..", "../x", "a/b", "a\\b", ".oculto", "c:x", "a b", "nota\n"})
        EXPECT_FALSE(br::NomeArquivoValido(ruim)) << ruim;
    EXPECT_FALSE(br::NomeArquivoValido(QString(121, u'a')));
    EXPECT_FALSE(br::NomeArquivoValido(QStringLiteral("ação")));
}
