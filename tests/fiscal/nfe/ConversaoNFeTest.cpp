/*
 * Checks the conversions between the NF-e enumerations and the codes written in the XML. Two
 * families of functions are covered. The first reads without regard to case, reports through an ok
 * flag and falls back to a default value; its tables go through ConfereTabela, which converts each
 * pair both ways and then tries a code that does not exist. The second compares exactly and raises
 * EVizeException on unknown text. The remaining tests cover empty and out-of-range values, and the
 * captions used in print.
 */
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/core/documentos/DFeException.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// One table written out whole: every value with its code, in the order of the
// enumeration; reading each code gives the value back.
template <typename T> struct Tabela {
    QString (*paraTexto)(T);
    // The flag tells whether the text was found; the value returned is usable either way.
    T (*deTexto)(bool&, const QString&);
    // The order matters: the first pair is the value expected for an unknown code, unless the
    // caller gives another.
    std::vector<std::pair<T, const char*>> pares;
};

// padrao: the value a code of no table reads as, when it is not the first listed (the
// table starts with a pair that is not written).
template <typename T> void ConfereTabela(const char* nome, const Tabela<T>& t, int padrao = -1) {
    SCOPED_TRACE(nome);
    for (const auto& [valor, codigo] : t.pares) {
        EXPECT_EQ(t.paraTexto(valor), QString::fromUtf8(codigo)) << "valor " << int(valor);
        // Starts as false, and the flag of the unknown code below starts as true, so that a
        // function that never writes it fails in one of the two places.
        bool ok = false;
        EXPECT_EQ(t.deTexto(ok, QString::fromUtf8(codigo)), valor) << "código " << codigo;
        EXPECT_TRUE(ok) << "código " << codigo;
    }
    // A code of no table gives the first pair's value.
    bool ok = true;
    const T lido = t.deTexto(ok, QStringLiteral("ZZ"));
    EXPECT_FALSE(ok);
    // Any padrao from zero up is taken as given, and -1 means the first pair. Both sides are
    // compared as int because padrao is one.
    EXPECT_EQ(int(lido), padrao >= 0 ? padrao : int(t.pares.front().first));
}

// The pairs have commas inside braces, which the preprocessor takes as separate arguments;
// __VA_ARGS__ puts them together again as one list. #Tipo gives the type's name to the trace, so
// that a failure says which table it came from.
#define TABELA(Tipo, Para, De, ...) ConfereTabela<Tipo>(#Tipo, Tabela<Tipo>{Para, De, {__VA_ARGS__}})
// For a table whose unknown codes do not read as its first listed pair. Padrao comes second here
// because the pairs must be the last arguments.
#define TABELA_PADRAO(Tipo, Padrao, Para, De, ...)                                                           \
    ConfereTabela<Tipo>(#Tipo, Tabela<Tipo>{Para, De, {__VA_ARGS__}}, Padrao)

} // namespace

TEST(ConversaoNFe, IdentificationTablesConvertBothWays) {
    // An empty text is a code like the others where the table lists one: it reads as ipNenhum with
    // the flag true, while an unknown code reads as ipVista with the flag false.
    TABELA(TpcnIndicadorPagamento, IndPagToStr, StrToIndPag, {ipVista, "0"}, {ipPrazo, "1"}, {ipOutras, "2"},
           {ipNenhum, ""});
    TABELA(TpcnFinalidadeNFe, FinNFeToStr, StrToFinNFe, {fnNormal, "1"}, {fnComplementar, "2"},
           {fnAjuste, "3"}, {fnDevolucao, "4"}, {fnCredito, "5"}, {fnDebito, "6"});
    TABELA(TpcnDestinoOperacao, IdDestToStr, StrToIdDest, {doInterna, "1"}, {doInterestadual, "2"},
           {doExterior, "3"});
    TABELA(TpcnConsumidorFinal, IndFinalToStr, StrToIndFinal, {cfNao, "0"}, {cfConsumidorFinal, "1"});
    // Codes are not positions: after "5" comes "9", so a cast of the enumeration to a number would
    // write pcOutros wrongly.
    TABELA(TpcnPresencaComprador, IndPresToStr, StrToIndPres, {pcNao, "0"}, {pcPresencial, "1"},
           {pcInternet, "2"}, {pcTeleatendimento, "3"}, {pcEntregaDomicilio, "4"},
           {pcPresencialForaEstabelecimento, "5"}, {pcOutros, "9"});
    // The empty pair comes first here, so an unknown code reads as iiSemOperacao, the same value
    // as an absent field, and only the flag tells them apart.
    TABELA(TindIntermed, IndIntermedToStr, StrToIndIntermed, {iiSemOperacao, ""},
           {iiOperacaoSemIntermediador, "0"}, {iiOperacaoComIntermediador, "1"});
    TABELA(TpcnECFModRef, ModECFRefToStr, StrToModECFRef, {ECFModRefVazio, ""}, {ECFModRef2B, "2B"},
           {ECFModRef2C, "2C"}, {ECFModRef2D, "2D"});
    // Unknown codes read as crtRegimeNormal although crtSimplesNacional is the first pair listed.
    TABELA_PADRAO(TpcnCRT, crtRegimeNormal, CRTToStr, StrToCRT, {crtSimplesNacional, "1"},
                  {crtSimplesExcessoReceita, "2"}, {crtRegimeNormal, "3"}, {crtMEI, "4"});
    TABELA(TpcnIndicadorProcesso, IndProcToStr, StrToIndProc, {ipSEFAZ, "0"}, {ipJusticaFederal, "1"},
           {ipJusticaEstadual, "2"}, {ipSecexRFB, "3"}, {ipCONFAZ, "4"}, {ipOutros, "9"});
    // The leading zero is part of the code: taTermoAcordo is written as "08".
    TABELA(TtpAto, TpAtoToStr, StrToTpAto, {taNenhum, ""}, {taTermoAcordo, "08"}, {taRegimeEspecial, "10"},
           {taAutorizacaoEspecifica, "12"}, {taAjusteSNIEF, "14"}, {taConvenioICMS, "15"});
}

TEST(ConversaoNFe, ItemTablesConvertBothWays) {
    TABELA(TpcnIndicadorTotal, IndTotToStr, StrToIndTot, {itNaoSomaTotalNFe, "0"}, {itSomaTotalNFe, "1"});
    TABELA(TpcnIndEscala, IndEscalaToStr, StrToIndEscala, {ieRelevante, "S"}, {ieNaoRelevante, "N"},
           {ieNenhum, ""});
    // Codes of one and two digits live together, so the whole text has to match: "1" is tvMaritima
    // and "10" is tvEntradaSaidaFicta.
    TABELA(TpcnTipoViaTransp, TpViaTranspToStr, StrToTpViaTransp, {tvMaritima, "1"}, {tvFluvial, "2"},
           {tvLacustre, "3"}, {tvAerea, "4"}, {tvPostal, "5"}, {tvFerroviaria, "6"}, {tvRodoviaria, "7"},
           {tvConduto, "8"}, {tvMeiosProprios, "9"}, {tvEntradaSaidaFicta, "10"}, {tvCourier, "11"},
           {tvEmMaos, "12"}, {tvPorReboque, "13"});
    TABELA(TpcnTipoIntermedio, TpIntermedioToStr, StrToTpIntermedio, {tiContaPropria, "1"},
           {tiContaOrdem, "2"}, {tiEncomenda, "3"});
    // "0" is listed last, as in the enumeration, so an unknown code reads as
    // toVendaConcessionaria, whose code is "1", and not as toOutros.
    TABELA(TpcnTipoOperacao, TpOpVeicToStr, StrToTpOpVeic, {toVendaConcessionaria, "1"},
           {toFaturamentoDireto, "2"}, {toVendaDireta, "3"}, {toOutros, "0"});
    TABELA(TpcnCondicaoVeiculo, CondVeicToStr, StrToCondVeic, {cvAcabado, "1"}, {cvInacabado, "2"},
           {cvSemiAcabado, "3"});
    TABELA(TpcnTipoArma, TpArmaToStr, StrToTpArma, {taUsoPermitido, "0"}, {taUsoRestrito, "1"});
    TABELA(TindImport, IndImportToStr, StrToIndImport, {iiNacional, "0"}, {iiImportado, "1"});
}

TEST(ConversaoNFe, TaxTablesConvertBothWays) {
    // The empty pair is last here, so an unknown code reads as dbiMargemValorAgregado, a real
    // choice. A caller that ignores the flag would take it for the content of the document.
    TABELA(TpcnDeterminacaoBaseIcms, ModBCToStr, StrToModBC, {dbiMargemValorAgregado, "0"}, {dbiPauta, "1"},
           {dbiPrecoTabelado, "2"}, {dbiValorOperacao, "3"}, {dbiNenhum, ""});
    TABELA(TpcnDeterminacaoBaseIcmsST, ModBCSTToStr, StrToModBCST, {dbisPrecoTabelado, "0"},
           {dbisListaNegativa, "1"}, {dbisListaPositiva, "2"}, {dbisListaNeutra, "3"},
           {dbisMargemValorAgregado, "4"}, {dbisPauta, "5"}, {dbisValordaOperacao, "6"}, {dbisNenhum, ""});
    // The codes have gaps, from "12" to "16" and then to "90", so the value cannot be worked out
    // from its place in the table.
    TABELA(TpcnMotivoDesoneracaoICMS, MotDesICMSToStr, StrToMotDesICMS, {mdiTaxi, "1"},
           {mdiDeficienteFisico, "2"}, {mdiProdutorAgropecuario, "3"}, {mdiFrotistaLocadora, "4"},
           {mdiDiplomaticoConsular, "5"}, {mdiAmazoniaLivreComercio, "6"}, {mdiSuframa, "7"},
           {mdiVendaOrgaosPublicos, "8"}, {mdiOutros, "9"}, {mdiDeficienteCondutor, "10"},
           {mdiDeficienteNaoCondutor, "11"}, {mdiOrgaoFomento, "12"}, {mdiOlimpiadaRio2016, "16"},
           {mdiSolicitadoFisco, "90"}, {mdiNenhum, ""});
    TABELA(TmotRedAdRem, MotRedAdRemToStr, StrToMotRedAdRem, {motTranspColetivo, "1"}, {motOutros, "9"});
    // The pairs follow the enumeration and not the numbers: "00", "49", "50" and "99" come first,
    // then "01" to "05" and "51" to "55". Sorting them would not change the codes, but the first
    // pair must stay ipi00, the value of an unknown code.
    TABELA(TpcnCstIpi, CSTIPIToStr, StrToCSTIPI, {ipi00, "00"}, {ipi49, "49"}, {ipi50, "50"}, {ipi99, "99"},
           {ipi01, "01"}, {ipi02, "02"}, {ipi03, "03"}, {ipi04, "04"}, {ipi05, "05"}, {ipi51, "51"},
           {ipi52, "52"}, {ipi53, "53"}, {ipi54, "54"}, {ipi55, "55"});
    TABELA(TIndSomaPISST, IndSomaPISSTToStr, StrToIndSomaPISST, {ispNenhum, ""}, {ispPISSTNaoCompoe, "0"},
           {ispPISSTCompoe, "1"});
    TABELA(TIndSomaCOFINSST, IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST, {iscNenhum, ""},
           {iscCOFINSSTNaoCompoe, "0"}, {iscCOFINSSTCompoe, "1"});
    TABELA(TpcnISSQNcSitTrib, CSitTribISSQNToStr, StrToCSitTribISSQN, {ISSQNcSitTribVazio, ""},
           {ISSQNcSitTribNORMAL, "N"}, {ISSQNcSitTribRETIDA, "R"}, {ISSQNcSitTribSUBSTITUTA, "S"},
           {ISSQNcSitTribISENTA, "I"});
    TABELA(TpcnindISS, IndISSToStr, StrToIndISS, {iiExigivel, "1"}, {iiNaoIncidencia, "2"}, {iiIsencao, "3"},
           {iiExportacao, "4"}, {iiImunidade, "5"}, {iiExigSuspDecisaoJudicial, "6"},
           {iiExigSuspProcessoAdm, "7"});
}

TEST(ConversaoNFe, TransportPaymentAndEventTablesConvertBothWays) {
    TABELA(TpcnModalidadeFrete, ModFreteToStr, StrToModFrete, {mfContaEmitente, "0"},
           {mfContaDestinatario, "1"}, {mfContaTerceiros, "2"}, {mfProprioRemetente, "3"},
           {mfProprioDestinatario, "4"}, {mfSemFrete, "9"});
    // "20", "21" and "22" come after "99" because the table keeps the order of the enumeration. An
    // unknown code reads as fpDinheiro with the flag false.
    TABELA(TpcnFormaPagamento, TPagToStr, StrToTPag, {fpDinheiro, "01"}, {fpCheque, "02"},
           {fpCartaoCredito, "03"}, {fpCartaoDebito, "04"}, {fpCreditoLoja, "05"}, {fpValeAlimentacao, "10"},
           {fpValeRefeicao, "11"}, {fpValePresente, "12"}, {fpValeCombustivel, "13"},
           {fpDuplicataMercantil, "14"}, {fpBoletoBancario, "15"}, {fpDepositoBancario, "16"},
           {fpPagamentoInstantaneo, "17"}, {fpTransfBancario, "18"}, {fpProgramaFidelidade, "19"},
           {fpSemPagamento, "90"}, {fpRegimeEspecial, "98"}, {fpOutro, "99"},
           {fpPagamentoInstantaneoEstatico, "20"}, {fpCreditoEmLojaPorDevolucao, "21"},
           {fpFalhaHardware, "22"});
    TABELA(TpcnBandeiraCartao, TBandToStr, StrToTBand, {bcVisa, "01"}, {bcMasterCard, "02"},
           {bcAmericanExpress, "03"}, {bcSorocred, "04"}, {bcDinersClub, "05"}, {bcElo, "06"},
           {bcHipercard, "07"}, {bcAura, "08"}, {bcCabal, "09"}, {bcAlelo, "10"}, {bcBanesCard, "11"},
           {bcCalCard, "12"}, {bcCredz, "13"}, {bcDiscover, "14"}, {bcGoodCard, "15"}, {bcGreenCard, "16"},
           {bcHiper, "17"}, {bcJcB, "18"}, {bcMais, "19"}, {bcMaxVan, "20"}, {bcPolicard, "21"},
           {bcRedeCompras, "22"}, {bcSodexo, "23"}, {bcValeCard, "24"}, {bcVerocheque, "25"}, {bcVR, "26"},
           {bcTicket, "27"}, {bcOutros, "99"}, {bcNenhum, ""});
    // There is no code "4": the table goes from "3" to "5", so "4" is as unknown as any other
    // text.
    TABELA(TpcnTipoAutor, TipoAutorToStr, StrToTipoAutor, {taEmpresaEmitente, "1"},
           {taEmpresaDestinataria, "2"}, {taEmpresa, "3"}, {taFisco, "5"}, {taRFB, "6"}, {taOutros, "9"});
    // An absent field and a refusal are different values: the empty text is taNaoInformar and "0"
    // is taNaoPermite, which is also what an unknown code gives.
    TABELA(TAutorizacao, AutorizacaoToStr, StrToAutorizacao, {taNaoPermite, "0"}, {taPermite, "1"},
           {taNaoInformar, ""});
    TABELA(TtpMotivo, TpMotivoNFeToStr, StrToTpMotivoNFe, {tmNaoEncontrado, "1"}, {tmRecusa, "2"},
           {tmInexistente, "3"}, {tmOutro, "4"});
    TABELA(TpcnIndOperacao, IndOperacaoToStr, StrToIndOperacao, {ioConsultaCSC, "1"}, {ioNovoCSC, "2"},
           {ioRevogaCSC, "3"});
}

TEST(ConversaoNFe, AbsentFieldsAndTheRawValue255) {
    bool ok = false;
    // The tables above read the empty text as dbisNenhum, so that value must be 255 and not the
    // number after dbisPauta or dbisValordaOperacao. The same holds for mdiNenhum and bcNenhum
    // below.
    EXPECT_EQ(int(StrToModBCST(ok, "")), 255);
    EXPECT_TRUE(ok);
    // Writing the raw 255 gives the empty text back, so an absent field survives reading and
    // writing.
    EXPECT_EQ(ModBCSTToStr(static_cast<TpcnDeterminacaoBaseIcmsST>(255)), "");
    EXPECT_EQ(int(StrToMotDesICMS(ok, "")), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(MotDesICMSToStr(static_cast<TpcnMotivoDesoneracaoICMS>(255)), "");
    EXPECT_EQ(int(StrToTBand(ok, "")), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TBandToStr(static_cast<TpcnBandeiraCartao>(255)), "");

    // One past the last code, "6". It falls back to the first pair and not to the absent value
    // 255.
    EXPECT_EQ(StrToModBCST(ok, "7"), dbisPrecoTabelado);
    EXPECT_FALSE(ok);
    // A value of no pair writes nothing.
    EXPECT_EQ(ModBCToStr(static_cast<TpcnDeterminacaoBaseIcms>(200)), "");
}

TEST(ConversaoNFe, ReadingIgnoresCaseAndTheLastPairWins) {
    bool ok = false;
    // The tables hold these codes in capitals, and the small letter still finds them.
    EXPECT_EQ(StrToCSitTribISSQN(ok, "n"), ISSQNcSitTribNORMAL);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToIndEscala(ok, "s"), ieRelevante);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToModECFRef(ok, "2b"), ECFModRef2B);
    EXPECT_TRUE(ok);

    EXPECT_EQ(CRTToStr(crtRegimeNormal), "3");
    // Two texts read as crtRegimeNormal with the flag true, the empty one and "3", but writing it
    // gives "3". With "7" the value is the same and only the flag shows that the code is unknown.
    EXPECT_EQ(StrToCRT(ok, ""), crtRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCRT(ok, "7"), crtRegimeNormal);
    EXPECT_FALSE(ok);

    EXPECT_EQ(IndTotToStr(itSomaTotalNFe), "1");
    // "2" is past the two codes of this table, so it reads as the first one, "0".
    EXPECT_EQ(StrToIndTot(ok, "2"), itNaoSomaTotalNFe);
    EXPECT_FALSE(ok);

    EXPECT_EQ(TpOpVeicToStr(toOutros), "0");
    EXPECT_EQ(StrToTpOpVeic(ok, "0"), toOutros);
    EXPECT_EQ(CSTIPIToStr(ipi99), "99");
    // No trimming: a blank around a code is no code.
    EXPECT_EQ(StrToFinNFe(ok, " 2"), fnNormal);
    EXPECT_FALSE(ok);
}

TEST(ConversaoNFe, ArrayTablesCompareExactlyAndRaise) {
    // The functions take and return int so that four different enumerations fit in one list. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Caso {
        const char* tipo;
        // The position of each text is the number of its value, so the order cannot change: for
        // TtpGuia the text "3" is at position 3, but for TtpCompraGov, which has no empty text,
        // "3" is at position 2.
        std::vector<const char*> textos;
        QString (*paraTexto)(int);
        int (*deTexto)(const QString&);
    };
    const std::vector<Caso> casos = {
        {"TtpGuia",
         {"", "1", "2", "3", "4", "5", "6", "7"},
         [](int v) { return TtpGuiaToStr(TtpGuia(v)); },
         [](const QString& s) { return int(StrToTtpGuia(s)); }},
        {"TindMultaJuros",
         {"", "0", "1"},
         [](int v) { return TindMultaJurosToStr(TindMultaJuros(v)); },
         [](const QString& s) { return int(StrToTindMultaJuros(s)); }},
        {"TtpCompraGov",
         {"1", "2", "3", "4"},
         [](int v) { return TtpCompraGovToStr(TtpCompraGov(v)); },
         [](const QString& s) { return int(StrToTtpCompraGov(s)); }},
        {"TindPerecimento",
         {"", "1"},
         [](int v) { return TindPerecimentoToStr(TindPerecimento(v)); },
         [](const QString& s) { return int(StrToTindPerecimento(s)); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        for (int v = 0; v < int(c.textos.size()); ++v) {
            EXPECT_EQ(c.paraTexto(v), QString::fromUtf8(c.textos[v]));
            EXPECT_EQ(c.deTexto(QString::fromUtf8(c.textos[v])), v);
        }
        try {
            // "8" is in none of the four tables; the longest ends at "7".
            c.deTexto("8");
            // Reached only when the call above did not raise, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "sem exceção";
        } catch (const EVizeException& e) {
            // The message names the type, which shows that each function passes on its own name
            // and not that of another table.
            EXPECT_EQ(e.Message(), QStringLiteral("Valor string inválido para %1: 8").arg(c.tipo));
        }
    }
    EXPECT_EQ(StrToTindMultaJuros("0"), timjMulta);
    // The other three tables accept an empty text as their first value. This one has none, so an
    // absent field raises.
    EXPECT_THROW(StrToTtpCompraGov(""), EVizeException);
    // The comparison is exact: the blank is not trimmed away to find "1".
    EXPECT_THROW(StrToTtpGuia(" 1"), EVizeException);
}

TEST(ConversaoNFe, PrintCaptions) {
    EXPECT_EQ(IndProcToDesc(ipJusticaEstadual), "JUSTIÇA ESTADUAL");
    EXPECT_EQ(IndProcToDesc(ipSecexRFB), "SECEX / RFB");
    // A value outside the enumeration gives an empty caption and does not raise.
    EXPECT_EQ(IndProcToDesc(static_cast<TpcnIndicadorProcesso>(99)), "");

    // The free text replaces the caption only for fpOutro, and only when it is not empty; for
    // fpDinheiro below the same text is ignored.
    EXPECT_EQ(TPagToDesc(fpOutro, "Permuta"), "Permuta");
    EXPECT_EQ(TPagToDesc(fpOutro, ""), "Outro");
    EXPECT_EQ(TPagToDesc(fpDinheiro, "Permuta"), "Dinheiro");
    EXPECT_EQ(TPagToDesc(fpCreditoLoja), "Cartão da Loja (Private Label)");
    EXPECT_EQ(TPagToDesc(fpPagamentoInstantaneo), "PIX - Dinâmico");
    EXPECT_EQ(TPagToDesc(fpCreditoEmLojaPorDevolucao), "Crédito em Loja");
    EXPECT_EQ(TPagToDesc(fpFalhaHardware), "Falha de hardware do sistema emissor");

    EXPECT_EQ(TBandToDesc(bcDinersClub), "Diners Club");
    EXPECT_EQ(TBandToDesc(bcOutros), "Outros");
    EXPECT_EQ(TBandToDesc(bcNenhum), "");

    // The same code prints differently by layout version: code 1 is "DESTINATARIO" in 4.00 and
    // "DEST/REM" in 3.10, and code 0 is "REMETENTE" in 4.00 and "EMITENTE" in 2.00.
    EXPECT_EQ(ModFreteToDesc(mfContaDestinatario, ve400), "1 - DESTINATARIO");
    EXPECT_EQ(ModFreteToDesc(mfContaDestinatario, ve310), "1 - DEST/REM");
    EXPECT_EQ(ModFreteToDesc(mfContaEmitente, ve400), "0 - REMETENTE");
    EXPECT_EQ(ModFreteToDesc(mfContaEmitente, ve200), "0 - EMITENTE");
    EXPECT_EQ(ModFreteToDesc(mfSemFrete, ve400), "9 - SEM FRETE");

    EXPECT_EQ(TpRestToDesc(1), "1-ALIENAÇÃO FIDUCIÁRIA");
    // An unknown number is printed in front of the fallback text with no dash, so 7 gives "7NÃO
    // DEFINIDO" where a known one gives "1-ALIENAÇÃO FIDUCIÁRIA".
    EXPECT_EQ(TpRestToDesc(7), "7NÃO DEFINIDO");
    EXPECT_EQ(EspVeicToDesc(5), "05-TRAÇÃO");
    // Known species are printed with two digits, as "05" above, but an unknown one keeps the
    // number as given, so 8 does not become "08".
    EXPECT_EQ(EspVeicToDesc(8), "8NÃO DEFINIDA");
    EXPECT_EQ(TpVeicToDesc(26), "26-MOTOR-CASA");
    EXPECT_EQ(TpVeicToDesc(0), "0NÃO DEFINIDO");
    EXPECT_EQ(CCorDENATRANToDesc("02"), "02-AZUL");
    // Colour codes are text and need not be digits; an unknown one is repeated as it came.
    EXPECT_EQ(CCorDENATRANToDesc("AZ"), "AZNÃO DEFINIDA");
    EXPECT_EQ(TpCombToDesc("18"), "18-GASOLINA/ELÉTRICO");
    EXPECT_EQ(TpCombToDesc("X"), "XNÃO DEFINIDO");
    EXPECT_EQ(VINToDesc("R"), "R-REMARCADO");
    EXPECT_EQ(VINToDesc("N"), "N-NORMAL");
    // Capitals matter here, unlike in the code tables: "r" is not "R". The fallback also leaves
    // out the text received, which the captions above repeat.
    EXPECT_EQ(VINToDesc("r"), "NÃO DEFINIDA");
    EXPECT_EQ(CondVeicToDesc(cvSemiAcabado), "3-SEMI-ACABADO");
    EXPECT_EQ(TpOpVeicToDesc(toOutros), "0-OUTROS");
    EXPECT_EQ(TpOpVeicToDesc(toFaturamentoDireto), "2-FAT. DIRETO CONS. FINAL");
    EXPECT_EQ(TpArmaToDesc(taUsoRestrito), "1-USO RESTRITO");
}
