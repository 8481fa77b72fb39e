/*
 * Pins the conversions between event, schema and situation values and their texts. Most are plain
 * lookups, but reading an event code goes through parsers registered by document kind, and that
 * registry outlives a test. The tests therefore leave it to a single one, which checks the empty
 * state before it registers anything.
 */
#include "fiscal/core/documentos/EventosDFe.h"
#include "platform/Exception.h"
#include <gtest/gtest.h>

using namespace qelt::fiscal;

TEST(EventosDFe, EventCodesAndNames) {
    EXPECT_EQ(TpEventoToStr(teNaoMapeado), "-99999");
    EXPECT_EQ(TpEventoToStr(teCTeAutorizado), "000000");
    // Two events share the code 110112, so the code alone does not tell which event it is.
    EXPECT_EQ(TpEventoToStr(teCancSubst), "110112");
    EXPECT_EQ(TpEventoToStr(teEncerramento), "110112");
    EXPECT_EQ(TpEventoToStr(teCCe), "110110");
    EXPECT_EQ(TpEventoToStr(teManifDestOperNaoRealizada), "210240");
    EXPECT_EQ(TpEventoToStr(teConfirmaServMDFe), "110117");
    EXPECT_EQ(TpEventoToStr(teRegistroPassagemMDFe), "510630");
    EXPECT_EQ(TpEventoToNome(teCancSubst), "CancelamentoPorSubstituicao");
    EXPECT_EQ(TpEventoToNome(teautorizadoRedespIntermed), "AutorizadoRedespIntermed");
    EXPECT_EQ(TpEventoToNome(teautorizadoServMultimodal), "AutorizadoServMultimodal");
    EXPECT_EQ(TpEventoToNome(teRegistroPassagemMDFe), "RegistroPassagemMDFe");
    EXPECT_EQ(TpEventoToNome(teCCe), "CCe");
    int semNome = 0;
    // Walks the enum by position and relies on teRegistroPassagemMDFe being the last value. An
    // event added before it needs a six-character code, and one without a name changes the count
    // of 11 below.
    for (int i = 0; i <= teRegistroPassagemMDFe; ++i) {
        const auto t = static_cast<TpcnTpEvento>(i);
        EXPECT_EQ(TpEventoToStr(t).size(), 6) << i;
        if (TpEventoToNome(t).isEmpty()) ++semNome;
    }
    EXPECT_EQ(semNome, 11);
    EXPECT_EQ(TpEventoToNome(teInsucessoEntregaNFe), "");
}

namespace {
TpcnTpEvento LeitorNFe(bool& ok, const QString& s) {
    ok = s == "110111";
    return ok ? teCancelamento : teNaoMapeado;
}
// Accepts any text, so its answer would show at once if it replaced the first parser.
TpcnTpEvento LeitorIntruso(bool& ok, const QString&) {
    ok = true;
    return teGTV;
}
} // namespace

// The registry is process-wide and only grows, so this is its one test.
TEST(EventosDFe, RegistryKeepsTheFirstParserOfAKind) {
    // Starts as true, so the false expected below must have been written by the call.
    bool ok = true;
    EXPECT_EQ(StrToTpEventoDFe(ok, "110111", "NFe"), teNaoMapeado);
    EXPECT_FALSE(ok);
    RegistrarStrToTpEvento(LeitorNFe, "NFe");
    // The kind is compared without regard to case, so this is a second parser for NFe and must be
    // ignored.
    RegistrarStrToTpEvento(LeitorIntruso, "nfe");
    EXPECT_EQ(StrToTpEventoDFe(ok, "110111", "nfe"), teCancelamento);
    EXPECT_TRUE(ok);
    // The second parser would have accepted this text, so the refusal proves that the first one
    // still answers.
    EXPECT_EQ(StrToTpEventoDFe(ok, "999999", "NFE"), teNaoMapeado);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrToTpEventoDFe(ok, "110111", "BPe"), teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(EventosDFe, SchemaNames) {
    // The text is cut at the first underscore and gets the prefix sch if it lacks it:
    // resNFe_v1.01.xsd becomes resNFe, then schresNFe.
    EXPECT_EQ(StrToSchemaDFe("resNFe_v1.01.xsd"), schresNFe);
    EXPECT_EQ(StrToSchemaDFe("procEventoNFe_v1.00.xsd"), schprocEventoNFe);
    EXPECT_EQ(StrToSchemaDFe("RESNFE"), schresNFe);
    EXPECT_EQ(StrToSchemaDFe("schprocCTe"), schprocCTe);
    EXPECT_EQ(StrToSchemaDFe("procCTeSimp_v4.00.xsd"), schprocCTeSimp);
    // The prefix test respects case although the lookup does not: SCHresNFe gets a second prefix
    // and is then unknown. A leading underscore leaves nothing but sch.
    const std::pair<QString, QString> erros[] = {{"SCHresNFe", "schSCHresNFe"},
                                                 {"", "sch"},
                                                 {"_resNFe", "sch"},
                                                 {"procNFCe_v4.00.xsd", "schprocNFCe"}};
    for (const auto& [texto, nome] : erros) {
        try {
            StrToSchemaDFe(texto);
            ADD_FAILURE() << texto.toStdString();
        } catch (const qelt::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(nome));
        }
    }
}

TEST(EventosDFe, DocumentSituation) {
    bool ok = false;
    EXPECT_EQ(StrToSituacaoDFe(ok, "4"), snEncerrado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToSituacaoDFe(ok, "2"), snDenegado);
    // An unknown text still returns snAutorizado, so the value means nothing until ok has been
    // checked.
    EXPECT_EQ(StrToSituacaoDFe(ok, "9"), snAutorizado);
    EXPECT_FALSE(ok);
}
