/*
 * Checks the functions that turn enumeration values into the code texts of the contributions file.
 * The first test compares a sample of values with literal codes. The second passes values that lie
 * outside an enumeration and expects one of two outcomes: an exception whose message names the
 * type, or an empty text. The tests share no state, so their order does not matter.
 */
#include "sped/contribuicoes/EPCBlocos.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::contribuicoes;

TEST(CodigosEPC, EachRoutineGivesTheCodeOfItsTable) {
    // The conversions run while this array is being built, so one that raised would end the test
    // before the first comparison.
    const struct {
        QString obtido;
        const char* esperado;
    } casos[] = {
        {EpcCodVerToStr(vlVersao101), "002"},
        {EpcCodVerToStr(vlVersao200), "002"},
        {EpcCodVerToStr(vlVersao320), "006"},
        {EpcCodSitToStr(sdfEspecial), "08"},
        {EpcCodSitFToStr(csfCancelado), "02"},
        {EpcCodSitFToStr(csfOutros), "99"},
        {EpcNatBcCredToStr(bccVazio), ""},
        {EpcNatBcCredToStr(bccEstoqueAberturaBens), "18"},
        {EpcIndTpOperacaoReceitaToStr(indRepReceitaNaoAuferida), "2"},
        {EpcOrigemProcessoToStr(opSecexRFB), "3"},
        {EpcOrigemProcessoToStr(opNenhum), ""},
        {EpcIndAJToStr(indAjAcressimo), "1"},
        {EpcCodContToStr(ccApuradaPorST), "31"},
        {EpcCodContToStr(ccPISPasepSalarios), "99"},
        {EpcIndTipCoopToStr(itcOutras), "99"},
        {EpcCodAjBaseCalcContribToStr(tcaICMSaRecolher), "21"},
        {EpcIndicadorApropAjusteToStr(iaaRefUnicaCofins), "03"},
        {EpcIndOrigCredToStr(opcVazio), ""},
        {EpcIdentBemImobToStr(iocInstalacoes), "03"},
        {EpcIdentBemImobToStr(iocOutros), "99"},
        {EpcIndUtilBemImobToStr(ubiOutros), "9"},
        {EpcIndNrParcToStr(inrOutra), "9"},
        {EpcCstPisToStr(stpisOutrasOperacoesSaida), "49"},
        {EpcCstPisToStr(stpisCredPresAquiExcRecTribMercInt), "60"},
        {EpcCstPisToStr(stpisOutrasOperacoes), "99"},
        {EpcCstPisToStr(stpisNenhum), ""},
        {EpcCstCofinsToStr(stcofinsOperAquiPorST), "75"},
        {EpcCstPisCofinsToStr(stpiscofinsOutrasDespesas), "99"},
        {EpcCstPisCofinsToStr(stpiscofinsNenhum), ""},
        {EpcCstIcmsToStr(sticmsNenhum), ""},
        {EpcCstIcmsToStr(sticmsOutros), "090"},
        {EpcCstIcmsToStr(sticmsEstrangeiraAdqMercIntOutros), "290"},
        {EpcCstIcmsToStr(csticms300), "300"},
        {EpcCstIcmsToStr(csticms890), "890"},
        {EpcCstIcmsToStr(sticmsSimplesNacionalImune), "300"},
        {EpcCstIcmsToStr(sticmsTributacaoMonofasicaCombustiveisCobradoAnteriormente), "061"},
        {EpcCstIpiToStr(stipiOutrasEntradas), "49"},
        {EpcCstIpiToStr(stipiVazio), ""},
        {EpcIndTipoOperToStr(tpSaidaPrestacao), "1"},
        {EpcIndFrtToStr(tfProprioPorContaDestinatario), "4"},
        {EpcIndFrtToStr(tfSemCobrancaFrete), "9"},
        {EpcIndFrtToStr(tfNenhum), ""},
    };
    // The rows share one assertion line, so the expected code is streamed to tell which row
    // failed.
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, QString::fromLatin1(c.esperado)) << c.esperado;
    // the table of 114 texts ends on the last fuel situation
    EXPECT_EQ(static_cast<int>(sticmsTributacaoMonofasicaCombustiveisCobradoAnteriormente), 113);
}

TEST(CodigosEPC, AValueWithoutACodeRaisesWhereEveryValueNeedsOneAndIsEmptyElsewhere) {
    // Runs a conversion and returns the message it raised. A conversion that returns normally
    // gives an empty text, which cannot equal the messages expected below, so a missing exception
    // fails the comparison.
    auto falha = [](auto f) -> QString {
        try {
            f();
        } catch (const qelt::Exception& e) {
            return e.Message();
        }
        return QString();
    };
    // Only the type of the argument matters; its value is dropped. fora(vlVersao100) is the value
    // 99 of that same enumeration.
    const auto fora = [](auto v) { return static_cast<decltype(v)>(99); };
    // The comparisons take the whole message, this prefix plus the type name, so a renamed type or
    // a reworded text fails here.
    const QString base = QStringLiteral("Valor informado inválido para ser convertido em ");
    EXPECT_EQ(falha([&] { EpcCodVerToStr(fora(vlVersao100)); }), base + "TVizeCodVer");
    EXPECT_EQ(falha([&] { EpcCodSitFToStr(fora(csfOutros)); }), base + "TVizeCodSitF");
    EXPECT_EQ(falha([&] { EpcCodContToStr(fora(ccPISPasepSalarios)); }), base + "TVizeCodCont");
    EXPECT_EQ(falha([&] { EpcIndTipCoopToStr(fora(itcOutras)); }), base + "TVizeIndTipCoop");
    EXPECT_EQ(falha([&] { EpcCodAjBaseCalcContribToStr(fora(tcaVendasCanceladas)); }),
              base + "TVizeTabCodAjBaseCalcContrib");
    EXPECT_EQ(falha([&] { EpcIndicadorApropAjusteToStr(fora(iaaRefPisCofins)); }),
              base + "TVizeIndicadorApropAjuste");
    // 113 is the last situation, as the test above pins, so 114 is the first value past the end. A
    // new situation moves both numbers.
    EXPECT_EQ(EpcCstIcmsToStr(static_cast<TVizeCstIcms>(114)), QString());
    // A negative value tries the lower end, which a check for too large a value alone could miss.
    EXPECT_EQ(EpcCstPisToStr(static_cast<TVizeCstPis>(-1)), QString());
    EXPECT_EQ(EpcCodSitToStr(fora(sdfRegular)), QString());
}
