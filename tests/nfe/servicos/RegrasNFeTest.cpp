/*
 * Runs the note's rules on plain values and rows in memory, with no database or session. One table
 * fixes which commands and fields each status opens, and another how the recipient's state and
 * document change the note's CFOP, movement and final consumer mark. The rest covers the helpers
 * for the person type, the status caption and the purpose list, whose length depends on the form.
 */
#include "nfe/RegrasNFe.h"

#include <gtest/gtest.h>

using namespace qelt::nfe;

TEST(RegrasNFe, HabilitacaoPorSituacao) {
    struct Caso {
        const char* situacao;
        bool gravar, sair, transmitir, itens, cabecalho, abas, numero, imprimir;
    };
    // Values follow the order of the fields in Caso. Status 7 can be transmitted and printed while
    // its items and header are locked; 2 and 3 differ only in printing.
    const Caso casos[] = {
        {"1", true, true, false, true, true, true, true, false},
        {"4", true, true, false, true, false, false, true, false},
        {"7", false, false, true, false, false, true, true, true},
        {"2", false, true, false, false, false, false, false, true},
        {"3", false, true, false, false, false, false, false, false},
    };
    for (const auto& c : casos) {
        const auto h = Habilitacao(c.situacao, TFormaNFe::Principal);
        SCOPED_TRACE(c.situacao);
        EXPECT_EQ(h.Gravar, c.gravar);
        EXPECT_EQ(h.Sair, c.sair);
        EXPECT_EQ(h.Transmitir, c.transmitir);
        EXPECT_EQ(h.ItensEditaveis, c.itens);
        EXPECT_EQ(h.Cabecalho, c.cabecalho);
        EXPECT_EQ(h.Abas, c.abas);
        EXPECT_EQ(h.Numero, c.numero);
        EXPECT_EQ(h.Imprimir, c.imprimir);
        // Status 4 keeps its items open but not the import, so this cannot be derived from
        // ItensEditaveis.
        EXPECT_EQ(h.ImportarMovimento, QString(c.situacao) == "1");
        EXPECT_EQ(h.AbasCabecalho, QString(c.situacao) == "1");
    }
    // The form matters as well as the status: in 7 the old form has no Visualizar but can still
    // print.
    EXPECT_TRUE(Habilitacao("7", TFormaNFe::Principal).Visualizar);
    EXPECT_FALSE(Habilitacao("7", TFormaNFe::Antiga).Visualizar);
    EXPECT_TRUE(Habilitacao("7", TFormaNFe::Antiga).Imprimir);
}

TEST(RegrasNFe, RegraDoDestinatario) {
    struct Caso {
        const char* movimento;
        int cfop;
        const char* ufCliente;
        const char* cnpj;
        int cfopEsperado;
        const char* consumidor;
    };
    // In an exit only the first digit changes, 6102 to 5102. An entry with 1202 becomes 6102 even
    // though both states are PA.
    const Caso casos[] = {
        {"S", 6102, "PA", "12.345.678/0001-95", 5102, "N"}, // same state: back to 5102
        {"S", 5405, "PA", "12345678000195", 5405, "N"},     // already a 5 code
        {"S", 6102, "SP", "(123) 456.789-01", 6102, "S"},   // other state left alone; CPF with marks
        {"E", 1202, "PA", "", 6102, "N"},                   // an entry turns into an interstate exit
        {"E", 6949, "PA", "", 6949, "N"},
    };
    for (const auto& c : casos) {
        TLinhaNFe n;
        n.Set("MOVIMENTO", c.movimento);
        n.Set("CFOP", c.cfop);
        // Starts as N, so an S at the end comes from the eleven digits of the document.
        n.Set("CONSUMIDOR_FINAL", "N");
        RegraDestinatario(n, c.ufCliente, "PA", c.cnpj);
        SCOPED_TRACE(c.cnpj);
        EXPECT_EQ(n.I("CFOP"), c.cfopEsperado);
        EXPECT_EQ(n.S("MOVIMENTO"), "S");
        EXPECT_EQ(n.S("CONSUMIDOR_FINAL"), c.consumidor);
    }
    // Punctuation does not count: eleven digits make a person, fourteen a company.
    EXPECT_TRUE(EhPessoaFisica(true, "123.456.789-01"));
    EXPECT_FALSE(EhPessoaFisica(true, "12.345.678/0001-95"));
    EXPECT_FALSE(EhPessoaFisica(false, ""));
    EXPECT_EQ(CaptionSituacao("7"), "CONTINGÊNCIA");
    EXPECT_EQ(ListaFinalidade(TFormaNFe::Antiga).size(), 4);
    EXPECT_EQ(ListaFinalidade(TFormaNFe::Principal).size(), 6);
}
