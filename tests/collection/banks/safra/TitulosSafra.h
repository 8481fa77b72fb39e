#pragma once
// The harness beneficiary and titles as the Safra references (gerar_referencias.py) take them.
#include "collection/HarnessCNAB.h"

namespace qelt::test::boleto {

// Banco Safra: agency 01234-5, account 00067890-1, company code agency + account + digit.
inline void PrepararSafra(TVizeBoleto& boleto, TVizeLayoutRemessa layout) {
    boleto.Banco().SetTipoCobranca(cobBancoSafra);
    boleto.LayoutRemessa = layout;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("01234000678901");
}

// Safra via Bradesco: agency 1234-5, account 0067890-1 and the company code the bank gave.
inline void PrepararSafraBradesco(TVizeBoleto& boleto) {
    boleto.Banco().SetTipoCobranca(cobSafraBradesco);
    boleto.LayoutRemessa = c400;
    PreencherCedentePadrao(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("12345006789001");
}

// Title 2: fine instruction 16, protest in 5 days by the third instruction; title 3: species
// NP, rebate 5.00, write-off 30 days after the due date.
inline void TitulosSafra400(TVizeBoleto& boleto) {
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        t.SetCarteira(QStringLiteral("1"));
        if (i == 1) {
            t.Instrucao1 = QStringLiteral("16");
            t.Instrucao3 = QStringLiteral("5");
        } else if (i == 2) {
            t.EspecieDoc = QStringLiteral("NP");
            t.ValorAbatimento = 5;
            t.DataBaixa = t.Vencimento().addDays(30);
        }
    });
}

// Titles 1 and 2 registered, title 3 written off (species NP, rebate 5.00, code 1 in 30 days).
inline void TitulosSafra240(TVizeBoleto& boleto) {
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        t.SetCarteira(QStringLiteral("1"));
        if (i == 2) {
            t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
            t.EspecieDoc = QStringLiteral("NP");
            t.ValorAbatimento = 5;
            t.Instrucao2 = QStringLiteral("1");
            t.DataBaixa = t.Vencimento().addDays(30);
        }
    });
}

// Title 2 in linked collection with protest by the second instruction 10; title 3 of species DP.
inline void TitulosSafraBradesco(TVizeBoleto& boleto) {
    PreencherTitulosPadrao(boleto, [](TVizeTitulo& t, int i) {
        t.SetCarteira(QStringLiteral("09"));
        if (i == 1) {
            t.CaracTitulo = tcVinculada;
            t.Instrucao2 = QStringLiteral("10");
        } else if (i == 2) {
            t.EspecieDoc = QStringLiteral("DP");
        }
    });
}

} // namespace qelt::test::boleto
