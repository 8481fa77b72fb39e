// Banco do Brasil occurrence and motive tables in both layouts.
#include "brasil/TitulosBancoBrasil.h"

#include <gtest/gtest.h>

namespace qelt::test::boleto {
namespace {

// Checks the tables that turn occurrence and motive codes into types and texts, for the 240 and
// the 400 layout. The tests share one boleto per case, and Banco(layout) sets its LayoutRemessa
// before handing out the bank. The tables consulted therefore depend on the latest Banco call,
// even through a reference taken earlier. Occurrence codes are followed to a type and back, and
// motives are looked up by type and number together.
class BancoBrasilTabelas : public ::testing::Test {
protected:
    TVizeBanco& Banco(TVizeLayoutRemessa layout) {
        // Changes the shared boleto and not a copy, so the choice lasts until the next call with
        // another layout.
        boleto.LayoutRemessa = layout;
        return boleto.Banco();
    }
    // gtest builds a new fixture object for each test, so a layout chosen in one test doesn't
    // carry over to the next.
    void SetUp() override { boleto.Banco().SetTipoCobranca(cobBancoDoBrasil); }
    TVizeBoleto boleto;
};

// Every code each layout lists goes to a type whose code is the same code again and whose
// text starts with it; codes no table lists are other occurrences.
TEST_F(BancoBrasilTabelas, EveryListedCodeGoesBothWays) {
    // The two lists overlap without either containing the other: 4 and 26 are only in this one, 7
    // and 46 only in the next.
    const int codigos240[] = {2,  3,  4,  5,  6,  9,  11, 12, 13, 14, 15, 17, 19,
                              20, 23, 24, 25, 26, 27, 28, 29, 30, 44, 50, 85, 86};
    const int codigos400[] = {2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                              17, 19, 20, 21, 22, 23, 24, 25, 28, 31, 32, 33, 34, 35,
                              36, 37, 38, 39, 41, 44, 46, 72, 85, 86, 96, 97, 98};
    for (const int codigo : codigos240) {
        TVizeBanco& banco = Banco(c240);
        const TVizeTipoOcorrencia tipo = banco.CodOcorrenciaToTipo(codigo);
        // CampoZ pads to two digits, so code 2 has to come back as 02.
        EXPECT_EQ(banco.TipoOcorrenciaToCod(tipo), CampoZ(codigo, 2)) << codigo;
        // The 240 texts separate code and description with a spaced en dash. The 400 texts don't,
        // for example 35-Cobrar multa, so the loop below compares only the digits.
        EXPECT_TRUE(
            banco.TipoOcorrenciaToDescricao(tipo).startsWith(CampoZ(codigo, 2) + QStringLiteral(" – ")))
            << codigo;
    }
    for (const int codigo : codigos400) {
        TVizeBanco& banco = Banco(c400);
        const TVizeTipoOcorrencia tipo = banco.CodOcorrenciaToTipo(codigo);
        EXPECT_EQ(banco.TipoOcorrenciaToCod(tipo), CampoZ(codigo, 2)) << codigo;
        EXPECT_TRUE(banco.TipoOcorrenciaToDescricao(tipo).startsWith(CampoZ(codigo, 2))) << codigo;
    }
    // The type speaks of changing interest, but the text for code 35 is about charging a fine.
    // Both are fixed here, so neither can be deduced from the other.
    EXPECT_EQ(Banco(c400).CodOcorrenciaToTipo(35), toRetornoRecebimentoInstrucaoAlterarJuros);
    EXPECT_EQ(Banco(c400).TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarJuros),
              u"35-Cobrar multa");
}

TEST_F(BancoBrasilTabelas, OccurrenceCodesDifferByLayout) {
    // Code 17 exists in both layouts but leads to a different type in each, and the two texts also
    // differ in wording and dash.
    EXPECT_EQ(Banco(c400).CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(Banco(c400).TipoOcorrenciaToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro),
              u"17-Liquidação Após Baixa ou Liquidação de Título Não Registrado");
    EXPECT_EQ(Banco(c240).CodOcorrenciaToTipo(17), toRetornoLiquidadoSemRegistro);
    EXPECT_EQ(Banco(c240).TipoOcorrenciaToDescricao(toRetornoLiquidadoSemRegistro),
              u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado");
    // 77 is in neither list, so it becomes the general type. That type gives 02 and not 77: an
    // unlisted code is lost on the way back.
    for (TVizeLayoutRemessa layout : {c240, c400}) {
        EXPECT_EQ(Banco(layout).CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
        EXPECT_EQ(Banco(layout).TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    }
    // Types listed by neither table: code 02, but not its text, which tells a confirmed entry.
    EXPECT_EQ(Banco(c240).TipoOcorrenciaToDescricao(toRetornoProtestado), u"");
    // The same type has code 46 in one layout and falls back to 02 in the other.
    EXPECT_EQ(Banco(c400).TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), u"46");
    EXPECT_EQ(Banco(c240).TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), u"02");
}

TEST_F(BancoBrasilTabelas, RemittanceCodes) {
    TVizeBanco& banco = Banco(c400);
    // The row with 99 covers a code that has no instruction of its own and is taken as a
    // registration.
    const struct {
        int codigo;
        TVizeTipoOcorrencia tipo;
    } casos[] = {{1, toRemessaRegistrar},
                 {2, toRemessaBaixar},
                 {4, toRemessaConcederAbatimento},
                 {5, toRemessaCancelarAbatimento},
                 {6, toRemessaAlterarVencimento},
                 {7, toRemessaAlterarControleParticipante},
                 {8, toRemessaAlterarNumeroControle},
                 {9, toRemessaProtestar},
                 {10, toRemessaCancelarInstrucaoProtestoBaixa},
                 {11, toRemessaDispensarJuros},
                 {12, toRemessaAlterarNomeEnderecoSacado},
                 {31, toRemessaOutrasOcorrencias},
                 {32, toRemessaCancelarDesconto},
                 {40, toRemessaAlterarModalidade},
                 {99, toRemessaRegistrar}};
    // The code in the failure message tells which row broke, as the rows share this one assertion.
    for (const auto& c : casos)
        EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco(c240).CodOcorrenciaToTipoRemessa(40), toRemessaAlterarModalidade);
    // The call before this one left the boleto on c240, so this lookup runs with that layout
    // although the reference was taken for c400. The direction matters too: 2 reads as
    // toRemessaBaixar, but that type is written as 01.
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaBaixar), u"01");
}

TEST_F(BancoBrasilTabelas, Motives240) {
    TVizeBanco& banco = Banco(c240);
    // Motives can have three digits, and this text carries no number in front, unlike those
    // checked by the loops below.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 103),
              u"Rejeição da alteração dos dados do Sacador/avalista");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 48), u"48-CEP invalido");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 99), u"99-Contrato inexistente");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 70), u"");
    // A motive means something only together with its type: 14 has no text for a settlement but is
    // 14-Protestado for both kinds of write-off below.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 14), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 30),
              u"30-Liquidação no Guichê de Caixa em cheque");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 14), u"14-Protestado");
    // Single-digit motives are shown with a leading zero, so 9 gives 09.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 9), u"09-Comandada banco");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 14), u"14-Protestado");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 99), u"99 - Outros Motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 17),
              u"17-Por alteração da variação");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 20),
              u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoInclusaoNegativacao, 15),
              u"15-Negativação recusada - motivos diversos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoExclusaoNegativacao, 9),
              u"09-Exclusão negativação recusada - motivos diversos");
    // The numbers are listed one by one because they are not continuous: after 13 come 30 and 99.
    for (int motivo : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 99})
        EXPECT_TRUE(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoSemRegistro, motivo)
                        .startsWith(CampoZ(motivo, 2) + u'-'))
            << motivo;
    // Motives 1 to 67 must all have a text, with no gap. Beyond them only some do: 99 has one and
    // 70 has none.
    for (int motivo = 1; motivo <= 67; ++motivo)
        EXPECT_TRUE(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, motivo)
                        .startsWith(CampoZ(motivo, 2) + u'-'))
            << motivo;
}

TEST_F(BancoBrasilTabelas, Motives400) {
    TVizeBanco& banco = Banco(c400);
    // Zero is a real motive here, so it can't be used to mean that no motive was given.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), u"00 - Outros Motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 2),
              u"02-Variação da carteira inválida");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 63),
              u"63-DV do nosso número inválido");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 73),
              u"73–Numero do controle do participante inválido");
    // 78 is a gap in the table, although 73 and 99 around it have texts.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 78), u"");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 99), u"99-Outros motivos");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoEmCartorio, 9),
              u"09-Liquidação em cartório");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoTituloPagoEmCheque, 52),
              u"52-Reembolso de título vendor ou descontado");
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoConfirmacaoRecebPedidoNegativacao, 1),
              u"01-Negativação aceita no BB");
    int linhas = 0;
    // Gaps are skipped and not reported, so the loop alone would pass with an empty table. The
    // total after it requires 83 texts among the 100 numbers, which leaves 17 gaps.
    for (int motivo = 0; motivo <= 99; ++motivo) {
        const QString texto = banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, motivo);
        if (texto.isEmpty()) continue;
        ++linhas;
        // Only the two digits are compared because the separator varies: 63 is followed by a
        // hyphen and 73 by an en dash.
        EXPECT_TRUE(texto.startsWith(CampoZ(motivo, 2))) << motivo;
    }
    EXPECT_EQ(linhas, 83);
}

} // namespace
} // namespace qelt::test::boleto
