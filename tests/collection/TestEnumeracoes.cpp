/*
 * Pins the ordinals of the collection enumerations and the texts that go with them, so that a
 * value inserted in the middle or a changed text fails here. The functions under test are plain
 * conversions, and no test leaves anything behind for another. Numbers turn into names,
 * descriptions and codes; texts turn into values, with a flag that tells a match from a fallback.
 */
#include "collection/BancoFactory.h"
#include "collection/BoletoConversao.h"
#include "collection/TipoOcorrencia.h"

#include <gtest/gtest.h>

using namespace qelt::collection;

TEST(BoletoEnumeracoes, OrdinaisGuardados) {
    EXPECT_EQ(TipoCobrancaCount, 62);
    EXPECT_EQ(int(cobBancoSulcredi), 61);
    EXPECT_EQ(int(cobBancoSicoob), 57);
    // The events lie in ranges: remessa from 0 to 90, retorno from 91 to 344, with
    // toTipoOcorrenciaNenhum at 302 in the midst of the retorno ones; 91 + 253 + 1 = 345.
    EXPECT_EQ(TipoOcorrenciaCount, 345);
    EXPECT_EQ(int(toRemessaHibrido), 90);
    EXPECT_EQ(int(toRetornoAbatimentoCancelado), 91);
    EXPECT_EQ(int(toTipoOcorrenciaNenhum), 302);
    EXPECT_EQ(int(toRetornoAlteracaoQuantidadeParcela), 344);
    EXPECT_EQ(int(tdoTipo1), 1); // the document kind has no 0
    EXPECT_EQ(int(tdoTipo2), 2);
    EXPECT_EQ(int(cnNegativarUteis), 7);
    EXPECT_EQ(int(TCompCancelaNegativacaoAutomatica), 6);
}

TEST(BoletoEnumeracoes, NomesDasOcorrenciasEmQuatroTrechos) {
    int remessa = 0, retorno = 0;
    for (int i = 0; i < TipoOcorrenciaCount; ++i) {
        const QString nome = TipoOcorrenciaNome(TVizeTipoOcorrencia(i));
        if (nome.startsWith(u"toRemessa")) {
            ++remessa;
            EXPECT_LE(i, 90) << nome.toStdString();
        } else if (nome.startsWith(u"toRetorno")) {
            ++retorno;
        }
    }
    EXPECT_EQ(remessa, 91);
    EXPECT_EQ(retorno, 253);
    // 303 is the first event after toTipoOcorrenciaNenhum, where a name table that left that entry
    // out would be off by one; 345 is one past the end and gives an empty name.
    EXPECT_EQ(TipoOcorrenciaNome(TVizeTipoOcorrencia(303)), u"toRetornoConfRecPedidoNegativacao");
    EXPECT_TRUE(TipoOcorrenciaNome(TVizeTipoOcorrencia(345)).isEmpty());
}

TEST(BoletoEnumeracoes, DescricaoDasOcorrencias) {
    // A description is the name parted at its capitals, with acronyms such as IOF kept whole,
    // except where a text of its own replaces it, as for toRemessaAlterarMulta.
    const struct {
        TVizeTipoOcorrencia tipo;
        const char* texto;
    } casos[] = {
        {toRemessaRegistrar, "Remessa Registrar"},
        {toRetornoLiquidadoParcialmente, "Retorno Liquidado Parcialmente"},
        {toTipoOcorrenciaNenhum, "Tipo Ocorrencia Nenhum"},
        {toRetornoIOFInvalido, "Retorno IOF Invalido"},
        {toRemessaTransfCessaoCreditoIDProd10, "Remessa Transf Cessao Credito ID Prod10"},
        {toRemessaAlterarMulta, "Remessa Alterar Valor/Percentual Multa"},
        {toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
         "Retorno Tarifa Mensal Por Boleto Ate 03 Envio Cobranca Ativa Eletronica"},
        {toRemessaProrrogarVencimento, "Remessa Prorrogar Vencimento"},
        {toRetornoRegistroConfirmado, "Retorno Registro Confirmado"},
        {toRetornoExclusaoNegativacaoRejeitada, "Retorno Exlusão de Negativação Rejeitada"},
        {toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica,
         "Retorno Confirmação Instrucao Alteracao Dias Baixa Automatica"},
    };
    // Some texts hold accents, so the literals are read as UTF-8; Latin-1 would split "ã" into two
    // characters.
    for (const auto& c : casos)
        EXPECT_EQ(TipoOcorrenciaDescricao(c.tipo), QString::fromUtf8(c.texto)) << c.texto;
}

// A settlement is told by its kind: the settled events, and none of their reversals or fees.
TEST(BoletoEnumeracoes, OcorrenciasQueLiquidam) {
    for (const TVizeTipoOcorrencia t :
         {toRetornoLiquidado, toRetornoLiquidadoParcialmente, toRetornoLiquidadoEmCartorio,
          toRetornoLiquidadoOnLine, toRetornoLiquidadoTituloDescontado,
          toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor})
        EXPECT_TRUE(TipoOcorrenciaLiquida(t)) << TipoOcorrenciaNome(t).toStdString();
    // Three of these have Liquidacao or Liquidacoes in their names, so looking for "Liquida" in
    // the name would wrongly count them as settlements.
    for (const TVizeTipoOcorrencia t : {toRetornoEstornoLiquidacaoOnLine, toRetornoBaixaOuLiquidacaoEstornada,
                                        toRetornoTarifaMensalLiquidacoesCarteira, toRetornoRegistroConfirmado,
                                        toRemessaRegistrar, toTipoOcorrenciaNenhum})
        EXPECT_FALSE(TipoOcorrenciaLiquida(t)) << TipoOcorrenciaNome(t).toStdString();
}

TEST(BoletoConversao, TextoParaValor) {
    bool ok = false;
    EXPECT_EQ(StrToOperacao(ok, "consulta_boleto"), tpConsulta);
    EXPECT_TRUE(ok);
    // An unknown text still gives a value, here tpInclui, so the caller has to look at ok before
    // using it. Case does not matter for a match.
    EXPECT_EQ(StrToOperacao(ok, "XYZ"), tpInclui);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToCodigoNegativacao(ok, "DEVOLVER"), cnNaoProtestar);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToAceiteTitulo(ok, "s"), atSim);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCodigoJuros(ok, "Taxa_Diaria"), cjTaxaDiaria);
    EXPECT_EQ(StrToTipoPagamento(ok, "somente_valor_minimo"), tpSomente_Valor_Minimo);
    EXPECT_EQ(StrToTipoPagamento(ok, ""), tpAceita_Qualquer_Valor);
    EXPECT_FALSE(ok);
}

TEST(BoletoConversao, ValorParaTexto) {
    EXPECT_EQ(OperacaoToStr(tpTicket), u"GERA_TICKET");
    EXPECT_EQ(OperacaoToStr(tpConsultaDetalhe), u"CONSULTA_BOLETO_DETALHE");
    EXPECT_EQ(CodigoJurosToStr(cjValorMensal), u"VALOR_MENSAL");
    EXPECT_EQ(TipoPagamentoToStr(tpNao_Aceita_Valor_Divergente), u"NAO_ACEITA_VALOR_DIVERGENTE");
    EXPECT_EQ(AceiteTituloToStr(atNao), u"N");
    EXPECT_EQ(MetodoHTTPToStr(htDELETE), u"DELETE");
    // A number outside the enumeration gives an empty text.
    EXPECT_TRUE(OperacaoToStr(TOperacao(99)).isEmpty());
}
