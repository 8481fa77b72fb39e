/*
 * Checks the conversions between the CT-e enumerations and their codes, captions, services and
 * schema names. ConfereTabela runs one table through both directions, and the later tests cover
 * what a plain table cannot show: rejected codes, models sharing a code, the 2.00 layout and the
 * event registry. The readers report failure through a bool& and return a fallback value, so the
 * tests set the flag to the opposite of the expected outcome before most calls. Many tables are
 * indexed by the enumeration value, so the order of the enumerators matters throughout.
 */
#include "fiscal/cte/ConversaoCTe.h"
#include "fiscal/core/documentos/DFeException.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

// One row of a table: an enumerator and the exact text that stands for it.
template <typename T> struct TLinhaCodigo {
    T valor;
    const char* codigo;
};

// Every value of the enumeration in order, each with its code: written, read back, and read
// back in the other letter case. An unknown text gives the first value with ok false.
template <typename T>
void ConfereTabela(QString (*ToStr)(T), T (*StrTo)(bool&, const QString&),
                   const std::vector<TLinhaCodigo<T>>& linhas, int quantidade) {
    // The count is given apart from the rows, so a row dropped or doubled by accident is noticed.
    // On failure ASSERT_EQ leaves only this function, before the loop can index past the end, and
    // the tables after it still run.
    ASSERT_EQ(int(linhas.size()), quantidade);
    for (int i = 0; i < quantidade; ++i) {
        const auto& l = linhas[i];
        SCOPED_TRACE(l.codigo);
        // The enumerators must run from 0 without gaps. Inserting one in the middle shifts the
        // later positions, which matters wherever a position rather than a code is stored.
        EXPECT_EQ(int(l.valor), i);
        const QString codigo = QString::fromUtf8(l.codigo);
        EXPECT_EQ(ToStr(l.valor), codigo);
        // Starts false, so the check below passes only if the reader sets it.
        bool ok = false;
        EXPECT_EQ(StrTo(ok, codigo), l.valor);
        EXPECT_TRUE(ok);
        ok = false;
        // Lower case changes nothing for digits; it matters for letter codes such as P and T of
        // ownership or N, L, S and O of direction.
        EXPECT_EQ(StrTo(ok, codigo.toLower()), l.valor);
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    // T{} is the enumerator with value 0. The result alone looks like a valid first value, so only
    // the flag tells the failure apart.
    EXPECT_EQ(StrTo(ok, QStringLiteral("XYZ")), T{});
    EXPECT_FALSE(ok);
}

} // namespace

TEST(ConversaoCTe, EveryTableConvertsBothWays) {
    ConfereTabela<TpcteTipoCTe>(TpCTeToStr, StrToTpCTe,
                                {{tcNormal, "0"},
                                 {tcComplemento, "1"},
                                 {tcAnulacao, "2"},
                                 {tcSubstituto, "3"},
                                 {tcGTVe, "4"},
                                 {tcCTeSimp, "5"},
                                 {tcSubstCTeSimpl, "6"}},
                                7);
    // Code 5 is skipped, so from tsTranspPessoas on the code is one more than the position:
    // position 5 has code 6, and tsGTV at position 8 has code 9.
    ConfereTabela<TpcteTipoServico>(TpServToStr, StrToTpServ,
                                    {{tsNormal, "0"},
                                     {tsSubcontratacao, "1"},
                                     {tsRedespacho, "2"},
                                     {tsIntermediario, "3"},
                                     {tsMultimodal, "4"},
                                     {tsTranspPessoas, "6"},
                                     {tsTranspValores, "7"},
                                     {tsExcessoBagagem, "8"},
                                     {tsGTV, "9"}},
                                    9);
    ConfereTabela<TpcteFormaPagamento>(FormaPagamentoToStr, StrToFormaPagamento,
                                       {{fpPago, "0"}, {fpAPagar, "1"}, {fpOutros, "2"}}, 3);
    ConfereTabela<TpcteRetira>(RetiraToStr, StrToRetira, {{rtSim, "0"}, {rtNao, "1"}}, 2);
    ConfereTabela<TpcteTomador>(
        TpTomadorToStr, StrToTpTomador,
        {{tmRemetente, "0"}, {tmExpedidor, "1"}, {tmRecebedor, "2"}, {tmDestinatario, "3"}, {tmOutros, "4"}},
        5);
    // The empty text is itself a row here: it reads as crtNenhum with the flag true, whereas
    // StrToTpCTe rejects an empty text.
    ConfereTabela<TCRT>(CRTCTeToStr, StrToCRTCTe,
                        {{crtNenhum, ""},
                         {crtSimplesNacional, "1"},
                         {crtSimplesExcessoReceita, "2"},
                         {crtRegimeNormal, "3"},
                         {crtSimplesNacionalMEI, "4"}},
                        5);
    // The "not informed" value comes last, at position 5, although its code is -1. Casting the
    // code to the enumeration would therefore give the wrong value.
    ConfereTabela<TpcteTipoDataPeriodo>(TpDataPeriodoToStr, StrToTpDataPeriodo,
                                        {{tdSemData, "0"},
                                         {tdNaData, "1"},
                                         {tdAteData, "2"},
                                         {tdApartirData, "3"},
                                         {tdNoPeriodo, "4"},
                                         {tdNaoInformado, "-1"}},
                                        6);
    ConfereTabela<TpcteTipoHorarioIntervalo>(TpHorarioIntervaloToStr, StrToTpHorarioIntervalo,
                                             {{thSemHorario, "0"},
                                              {thNoHorario, "1"},
                                              {thAteHorario, "2"},
                                              {thApartirHorario, "3"},
                                              {thNoIntervalo, "4"},
                                              {thNaoInformado, "-1"}},
                                             6);
    // Two digits with a gap between them: positions 0 and 1 have the codes 01 and 04.
    ConfereTabela<TpcteModeloNF>(ModeloNFToStr, StrToModeloNF, {{moNF011AAvulsa, "01"}, {moNFProdutor, "04"}},
                                 2);
    // Codes of document models with wide gaps, so position and code have nothing in common past
    // the first row.
    ConfereTabela<TpcteTipoDocumento>(
        TpDocumentoToStr, StrToTpDocumento,
        {{tdDeclaracao, "00"}, {tdDutoviario, "10"}, {tdCFeSAT, "59"}, {tdNFCe, "65"}, {tdOutros, "99"}}, 5);
    // Position and code agree up to 13, then daOutros at position 14 jumps to 99.
    ConfereTabela<TpcteTipoDocumentoAnterior>(TpDocumentoAnteriorToStr, StrToTpDocumentoAnterior,
                                              {{daCTRC, "00"},
                                               {daCTAC, "01"},
                                               {daACT, "02"},
                                               {daNF7, "03"},
                                               {daNF27, "04"},
                                               {daCAN, "05"},
                                               {daCTMC, "06"},
                                               {daATRE, "07"},
                                               {daDTA, "08"},
                                               {daCAI, "09"},
                                               {daCCPI, "10"},
                                               {daCA, "11"},
                                               {daTIF, "12"},
                                               {daBL, "13"},
                                               {daOutros, "99"}},
                                              15);
    // Codes start at 1 here, so tpTotal at position 0 is written as 1.
    ConfereTabela<TtpPrest>(TpPrestToStr, StrToTpPrest, {{tpTotal, "1"}, {tpParcial, "2"}}, 2);
    ConfereTabela<TpcteRspSeg>(TpRspSegToStr, StrToTpRspSeg,
                               {{rsRemetente, "0"},
                                {rsExpedidor, "1"},
                                {rsRecebedor, "2"},
                                {rsDestinatario, "3"},
                                {rsEmitenteCTe, "4"},
                                {rsTomadorServico, "5"}},
                               6);
    ConfereTabela<TpcteLotacao>(LotacaoToStr, StrToLotacao, {{ltNao, "0"}, {ltSim, "1"}}, 2);
    // Letters instead of digits; these rows give the lower-case reading something to test.
    ConfereTabela<TpcteTipoPropriedade>(TpPropriedadeToStr, StrToTpPropriedade,
                                        {{tpProprio, "P"}, {tpTerceiro, "T"}}, 2);
    ConfereTabela<TpcteTipoVeiculo>(TpVeiculoToStr, StrToTpVeiculo, {{tvTracao, "0"}, {tvReboque, "1"}}, 2);
    // The full list, with two-digit codes. The 2.00 layout writes the same enumeration differently
    // and has its own pair of functions, tested further down.
    ConfereTabela<TpInfManu>(TpInfManuToStr, StrToTpInfManu,
                             {{imCEEAV, "01"},
                              {imAPCDEA, "02"},
                              {imSAC, "03"},
                              {imAPDENR, "04"},
                              {imAPQI, "05"},
                              {imGSR, "06"},
                              {imNR, "07"},
                              {imAPCC, "08"},
                              {imAAGA, "09"},
                              {imPI965, "10"},
                              {imPI966, "11"},
                              {imPI967, "12"},
                              {imPI968, "13"},
                              {imPI969, "14"},
                              {imPI970, "15"},
                              {imOUTRO, "99"}},
                             16);
    ConfereTabela<TpUniMed>(UniMedToStr, StrToUniMed,
                            {{umKG, "1"}, {umKGG, "2"}, {umLitros, "3"}, {umTI, "4"}, {umUnidades, "5"}}, 5);
    // The order is north, east, south, west, and the letters are the Portuguese initials, so east
    // is L and west is O.
    ConfereTabela<TpcteDirecao>(DirecaoToStr, StrToDirecao,
                                {{drNorte, "N"}, {drLeste, "L"}, {drSul, "S"}, {drOeste, "O"}}, 4);
    ConfereTabela<TpcteTipoTrafego>(
        TpTrafegoToStr, StrToTpTrafego,
        {{ttProprio, "0"}, {ttMutuo, "1"}, {ttRodoferroviario, "2"}, {ttRodoviario, "3"}}, 4);
    // These enumerators start with tm like those of the payer table above, but they belong to
    // another type and count from code 1.
    ConfereTabela<TpcteTrafegoMutuo>(TrafegoMutuoToStr, StrToTrafegoMutuo,
                                     {{tmOrigem, "1"}, {tmDestino, "2"}}, 2);
    ConfereTabela<TpcnindNegociavel>(IndNegociavelToStr, StrToIndNegociavel,
                                     {{inNaoNegociavel, "0"}, {inNegociavel, "1"}}, 2);
    // As with crtNenhum, an empty text is a valid code and reads as tfNenhum with the flag true.
    ConfereTabela<TtpFretamento>(TpFretamentoToStr, StrToTpFretamento,
                                 {{tfNenhum, ""}, {tfEventual, "1"}, {tpContinuo, "2"}}, 3);
    ConfereTabela<TEspecie>(EspecieToStr, StrToEspecie,
                            {{teNumerario, "1"}, {teCheque, "2"}, {teMoeda, "3"}, {teOutros, "4"}}, 4);
    ConfereTabela<TtpNumerario>(TpNumerarioToStr, StrToTpNumerario, {{tnNacional, "1"}, {tnEstrangeiro, "2"}},
                                2);
    ConfereTabela<TtpComp>(TpCompGTVeToStr, StrToTpCompGTVe,
                           {{tcCustodia, "1"},
                            {tcEmbarque, "2"},
                            {tcTempodeespera, "3"},
                            {tcMalote, "4"},
                            {tcAdValorem, "5"},
                            {tcOutros, "6"}},
                           6);
    // A third enumeration with the tm prefix. tmOutro here is the last reason, code 4, and not the
    // payer's tmOutros, which has the same code.
    ConfereTabela<TtpMotivo>(TpMotivoToStr, StrToTpMotivo,
                             {{tmNaoEncontrado, "1"}, {tmRecusa, "2"}, {tmInexistente, "3"}, {tmOutro, "4"}},
                             4);
    // The text keeps its two decimals, so 4.00 is the code and not 4.
    ConfereTabela<TVersaoCTe>(VersaoCTeToStr, StrToVersaoCTe,
                              {{ve200, "2.00"}, {ve300, "3.00"}, {ve400, "4.00"}}, 3);
}

// The flag is raised again before each call, so each rejection has to clear it by itself.
TEST(ConversaoCTe, CodesOutsideTheTablesReadAsTheFirstValue) {
    bool ok = true;
    EXPECT_EQ(StrToTpServ(ok, "5"), tsNormal); // the service code 5 does not exist
    EXPECT_FALSE(ok);
    ok = true;
    // The code is compared as text: "1" is not "01", even though both are the number one.
    EXPECT_EQ(StrToModeloNF(ok, "1"), moNF011AAvulsa);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrToTpRspSeg(ok, " 4"), rsRemetente); // nothing is trimmed
    EXPECT_FALSE(ok);
    ok = true;
    // An empty field is an unknown code in a table that has no empty row.
    EXPECT_EQ(StrToTpCTe(ok, ""), tcNormal);
    EXPECT_FALSE(ok);
}

TEST(ConversaoCTe, ModelsAndPrefixes) {
    // The rows stand in enumeration order because the loop uses the model as index into codigos.
    const std::pair<TModeloCTe, const char*> linhas[] = {
        {moCTe, "CTe"}, {moGTVe, "GTVe"}, {moCTeOS, "CTeOS"}, {moCTeSimp, "CTeSimp"}};
    // 57 stands twice, for moCTe and moCTeSimp. Writing loses the difference, so reading 57 back
    // can give only one of them.
    const char* codigos[] = {"57", "64", "67", "57"};
    for (const auto& [modelo, prefixo] : linhas) {
        EXPECT_EQ(ModeloCTeToPrefixo(modelo), QString::fromLatin1(prefixo));
        EXPECT_EQ(ModeloCTeToStr(modelo), QString::fromLatin1(codigos[modelo]));
    }
    bool ok = false;
    EXPECT_EQ(StrToModeloCTe(ok, "57"), moCTe); // never the simplified CT-e
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToModeloCTe(ok, "64"), moGTVe);
    EXPECT_EQ(StrToModeloCTe(ok, "67"), moCTeOS);
    EXPECT_TRUE(ok);
    // Model 55 is a valid fiscal model but not a CT-e one: it gives the fallback and a false flag.
    EXPECT_EQ(StrToModeloCTe(ok, "55"), moCTe);
    EXPECT_FALSE(ok);
}

TEST(ConversaoCTe, VersionsAsNumbers) {
    bool ok = false;
    EXPECT_EQ(DblToVersaoCTe(ok, 3.0), ve300);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DblToVersaoCTe(ok, 4.0), ve400);
    // There is no rounding to the nearest version: 3.1 matches none and falls back to ve200, the
    // first value, not to ve300.
    EXPECT_EQ(DblToVersaoCTe(ok, 3.1), ve200);
    EXPECT_FALSE(ok);
    EXPECT_EQ(VersaoCTeToDbl(ve200), 2.0);
    EXPECT_EQ(VersaoCTeToDbl(ve400), 4.0);
    // In the other direction there is no flag; a value outside the enumeration gives 0.0.
    EXPECT_EQ(VersaoCTeToDbl(static_cast<TVersaoCTe>(7)), 0.0);
    // The version of the modal part follows that of the document, 3.00 for the three modes tried
    // here.
    for (TpcteModal modal : {mdRodoviario, mdAereo, mdMultimodal})
        EXPECT_EQ(VersaoModalCTeToStr(ve300, modal), QStringLiteral("3.00"));
}

TEST(ConversaoCTe, HandlingCodesOfLayout200) {
    // Indexed by the enumeration. The first nine values have one-digit codes, positions 9 to 14
    // have none and give an empty text, and imOUTRO at position 15 keeps 99.
    const char* v2[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "", "", "", "", "99"};
    for (int i = 0; i <= imOUTRO; ++i) {
        const auto t = static_cast<TpInfManu>(i);
        EXPECT_EQ(TpInfManuToStrV2(t), QString::fromLatin1(v2[i])) << i;
        // Values without a code are only written. Their empty text cannot be read back, as the end
        // of this test shows.
        if (*v2[i]) {
            bool ok = false;
            EXPECT_EQ(StrToTpInfManuV2(ok, QString::fromLatin1(v2[i])), t);
            EXPECT_TRUE(ok);
        }
    }
    bool ok = true;
    EXPECT_EQ(StrToTpInfManuV2(ok, "10"), imCEEAV); // the later codes are not 2.00 codes
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTpInfManuV2(ok, ""), imCEEAV);
    EXPECT_FALSE(ok);
}

// Unlike the readers with a flag, this one throws on a text outside its two codes, so a caller has
// to be ready for the exception.
TEST(ConversaoCTe, TheIniFormOfTheInvoiceModelIsExact) {
    EXPECT_EQ(TpcteModeloNFToStr(moNF011AAvulsa), QStringLiteral("01"));
    EXPECT_EQ(TpcteModeloNFToStr(moNFProdutor), QStringLiteral("04"));
    EXPECT_EQ(StrToTpcteModeloNF("01"), moNF011AAvulsa);
    EXPECT_EQ(StrToTpcteModeloNF("04"), moNFProdutor);
    // A missing zero, an empty text, a trailing blank and a letter: none of them is trimmed,
    // padded or defaulted.
    for (const char* ruim : {"1", "", "4 ", "x"}) {
        try {
            StrToTpcteModeloNF(QString::fromLatin1(ruim));
            // Reached only when the call above did not throw.
            ADD_FAILURE() << ruim;
        } catch (const EVizeException& e) {
            // The message ends with the rejected text as it came, so for the empty one it ends
            // after the colon and the blank.
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Valor string inválido para TpcteModeloNF: ") + QLatin1String(ruim));
        }
    }
}

TEST(ConversaoCTe, PrintedCaptions) {
    // Caption arrays in this test are indexed by the enumeration, and each loop runs to its last
    // enumerator. A value added after that one is not covered until both the array and the bound
    // grow.
    const char* tpCTe[] = {"NORMAL",
                           "COMPLEMENTO",
                           "ANULAÇÃO",
                           "SUBSTITUTO",
                           "GTVe",
                           "CTe Simplificado",
                           "CTe Simplificado Substituto"};
    for (int i = 0; i <= tcSubstCTeSimpl; ++i)
        EXPECT_EQ(TpCTeToDesc(static_cast<TpcteTipoCTe>(i)), QString::fromUtf8(tpCTe[i]));
    // Indexed by position, not by code: TRANSP. PESSOAS is entry 5 while its code is 6.
    const char* tpServ[] = {"NORMAL",
                            "SUBCONTRATAÇÃO",
                            "REDESPACHO",
                            "REDESP. INTERMEDIÁRIO",
                            "VINC. A MULTIMODAL",
                            "TRANSP. PESSOAS",
                            "TRANSP. VALORES",
                            "EXCESSO BAGAGEM",
                            "GTV"};
    for (int i = 0; i <= tsGTV; ++i)
        EXPECT_EQ(TpServToDesc(static_cast<TpcteTipoServico>(i)), QString::fromUtf8(tpServ[i]));
    const char* forPag[] = {"PAGO", "A PAGAR", "OUTROS"};
    for (int i = 0; i <= fpOutros; ++i)
        EXPECT_EQ(FormaPagamentoToDesc(static_cast<TpcteFormaPagamento>(i)), QString::fromUtf8(forPag[i]));
    // DESTINATARIO has no accent, unlike the captions above; the comparison is exact, so adding
    // one on either side alone breaks it.
    const char* toma[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "OUTROS"};
    for (int i = 0; i <= tmOutros; ++i)
        EXPECT_EQ(TpTomadorToDesc(static_cast<TpcteTomador>(i)), QString::fromUtf8(toma[i]));
    const char* respSeg[] = {"REMETENTE",    "EXPEDIDOR", "RECEBEDOR",
                             "DESTINATARIO", "EMITENTE",  "TOMADOR SERVICO"};
    for (int i = 0; i <= rsTomadorServico; ++i)
        EXPECT_EQ(TpRspSegToDesc(static_cast<TpcteRspSeg>(i)), QString::fromUtf8(respSeg[i]));
    // These captions are in mixed case, where the payer and insurance ones are in capitals.
    const char* motivo[] = {"Não Encontrado", "Recusa", "Inexistente", "Outro"};
    for (int i = 0; i <= tmOutro; ++i)
        EXPECT_EQ(TpMotivoToDesc(static_cast<TtpMotivo>(i)), QString::fromUtf8(motivo[i]));
}

TEST(ConversaoCTe, ServicesSchemasAndStems) {
    // One row for each layout: the service name, the schema that checks its message, and the stem
    // of the schema's name.
    struct Linha {
        TLayOutCTe layOut;
        const char* servico;
        TSchemaCTe schema;
        const char* radical;
    };
    // The way from layout to schema is not one to one: both event layouts share schEventoCTe, and
    // CTeRecepcao and CTeRecepcaoSinc share schCTe. A schema therefore does not identify its
    // layout.
    const Linha tabela[] = {
        {LayCTeRecepcao, "CTeRecepcao", schCTe, "CTe"},
        {LayCTeRetRecepcao, "CTeRetRecepcao", schconsReciCTe, "consReciCTe"},
        {LayCTeCancelamento, "CTeCancelamento", schcancCTe, "cancCTe"},
        {LayCTeInutilizacao, "CTeInutilizacao", schInutCTe, "InutCTe"},
        {LayCTeConsulta, "CTeConsultaProtocolo", schconsSitCTe, "consSitCTe"},
        {LayCTeStatusServico, "CTeStatusServico", schconsStatServCTe, "consStatServCTe"},
        {LayCTeCadastro, "CTeConsultaCadastro", schconsCad, "consCad"},
        {LayCTeEvento, "RecepcaoEvento", schEventoCTe, "EventoCTe"},
        {LayCTeEventoAN, "RecepcaoEventoAN", schEventoCTe, "EventoCTe"},
        {LayCTeDistDFeInt, "CTeDistribuicaoDFe", schdistDFeInt, "distDFeInt"},
        {LayCTeRecepcaoOS, "CTeRecepcaoOS", schCTeOS, "CTeOS"},
        {LayCTeRecepcaoSinc, "CTeRecepcaoSinc", schCTe, "CTe"},
        {LayCTeRecepcaoGTVe, "CTeRecepcaoGTVe", schGTVe, "GTVe"},
        {LayCTeURLQRCode, "", schErro, "Erro"},
        {LayURLConsultaCTe, "", schErro, "Erro"},
        {LayCTeRecepcaoSimp, "CTeRecepcaoSimp", schCTeSimp, "CTeSimp"},
    };
    // The last layout must be at position 15 for these 16 rows, so one inserted before it without
    // a row here fails the test. ASSERT stops before the rows are checked.
    ASSERT_EQ(std::size(tabela), std::size_t(LayCTeRecepcaoSimp) + 1);
    for (const auto& l : tabela) {
        SCOPED_TRACE(l.servico);
        EXPECT_EQ(LayOutCTeToServico(l.layOut), QString::fromLatin1(l.servico));
        EXPECT_EQ(LayOutCTeToSchema(l.layOut), l.schema);
        EXPECT_EQ(SchemaCTeToStr(l.schema), QString::fromLatin1(l.radical));
        // The two layouts for addresses have an empty service name, so there is nothing to look up
        // in reverse.
        if (*l.servico) {
            bool ok = false;
            // The name is given in capitals to show that the lookup ignores letter case.
            EXPECT_EQ(ServicoToLayOutCTe(ok, QString::fromLatin1(l.servico).toUpper()), l.layOut);
            EXPECT_TRUE(ok);
        }
    }
    bool ok = true;
    EXPECT_EQ(ServicoToLayOutCTe(ok, ""), LayCTeRecepcao); // the address-only layouts have no name
    EXPECT_FALSE(ok);

    // Schemas that no row above leads to: those of the modes and of the individual events. The
    // expected stem is the enumerator without its leading sch, letter case kept, as in
    // cteMultiModal beside evRegMultimodal.
    const std::pair<TSchemaCTe, const char*> radicais[] = {{schcteModalAereo, "cteModalAereo"},
                                                           {schcteModalAquaviario, "cteModalAquaviario"},
                                                           {schcteModalDutoviario, "cteModalDutoviario"},
                                                           {schcteModalFerroviario, "cteModalFerroviario"},
                                                           {schcteModalRodoviario, "cteModalRodoviario"},
                                                           {schcteMultiModal, "cteMultiModal"},
                                                           {schevEPECCTe, "evEPECCTe"},
                                                           {schevCancCTe, "evCancCTe"},
                                                           {schevRegMultimodal, "evRegMultimodal"},
                                                           {schevCCeCTe, "evCCeCTe"},
                                                           {schcteModalRodoviarioOS, "cteModalRodoviarioOS"},
                                                           {schevPrestDesacordo, "evPrestDesacordo"},
                                                           {schevGTV, "evGTV"},
                                                           {schevCECTe, "evCECTe"},
                                                           {schevCancCECTe, "evCancCECTe"},
                                                           {schevCancPrestDesacordo, "evCancPrestDesacordo"},
                                                           {schevIECTe, "evIECTe"},
                                                           {schevCancIECTe, "evCancIECTe"}};
    for (const auto& [schema, radical] : radicais)
        EXPECT_EQ(SchemaCTeToStr(schema), QString::fromLatin1(radical));
}

// The parser is reached the way the distribution answer reaches it: through the core's
// registry under the kind's name, in any letter case; the core's writer gives the code back.
TEST(ConversaoCTe, EventCodesThroughTheRegistry) {
    // The first row matters: -99999 is a known code that means teNaoMapeado, so it reads with the
    // flag true.
    const std::pair<const char*, TpcnTpEvento> eventos[] = {
        {"-99999", teNaoMapeado},          {"110110", teCCe},
        {"110111", teCancelamento},        {"110113", teEPEC},
        {"110160", teMultiModal},          {"110170", teGTV},
        {"110180", teComprEntrega},        {"110181", teCancComprEntrega},
        {"610110", tePrestDesacordo},      {"310610", teMDFeAutorizado2},
        {"310611", teMDFeCancelado2},      {"610111", teCancPrestDesacordo},
        {"110190", teInsucessoEntregaCTe}, {"110191", teCancInsucessoEntregaCTe}};
    for (const auto& [codigo, evento] : eventos) {
        SCOPED_TRACE(codigo);
        bool ok = false;
        // The kind is given in lower case here and as CTe further down; both must find the same
        // parser.
        EXPECT_EQ(StrToTpEventoDFe(ok, QString::fromLatin1(codigo), QStringLiteral("cte")), evento);
        EXPECT_TRUE(ok);
        // The direct call must agree with the one through the registry, which shows that this
        // parser is the one registered.
        EXPECT_EQ(StrToTpEventoCTe(ok, QString::fromLatin1(codigo)), evento);
        EXPECT_EQ(TpEventoToStr(evento), QString::fromLatin1(codigo));
    }
    bool ok = true;
    // The result is the same teNaoMapeado that -99999 gives, but now the flag is false. Only the
    // flag separates an unknown code from the explicit one.
    EXPECT_EQ(StrToTpEventoDFe(ok, "110112", "CTe"), teNaoMapeado); // an NF-e code only
    EXPECT_FALSE(ok);

    // A second registration under the same kind keeps the first parser.
    RegistrarStrToTpEvento(
        [](bool& o, const QString&) {
            // This parser would take any text as teCCe. Had it replaced the first one, 110111
            // below would come back as teCCe and not as teCancelamento.
            o = true;
            return teCCe;
        },
        QStringLiteral("CTE"));
    // The second registration used CTE in capitals, so the kinds are also matched without regard
    // to letter case when registering.
    EXPECT_EQ(StrToTpEventoDFe(ok, "110111", "CTe"), teCancelamento);
}
