// The one item builder's code mapping for both models: the ICMS situation by regime and model,
// and the PIS/COFINS codes each model accepts.
#include "dfe/MontagemNFe.h"
#include "fiscal/nfe/modelo/Det.h"

#include <gtest/gtest.h>

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

TEST(MontagemItemNFeTest, SituacaoIcmsPorRegimeEModelo) {
    struct Caso {
        int modelo, crt;
        const char *cst, *csosn;
        fiscal::TpcnCSTIcms cstEsperado;
        fiscal::TpcnCSOSNIcms csosnEsperado;
    };
    const Caso casos[] = {
        // regime normal: characters 2 and 3, the CSOSN ignored; a pair off the table stays 00
        {55, 3, "060", "101", fiscal::cst60, fiscal::csosnVazio},
        {65, 3, "020", "101", fiscal::cst20, fiscal::csosnVazio},
        {65, 2, "010", "", fiscal::cst10, fiscal::csosnVazio},
        {55, 3, "091", "", fiscal::cst00, fiscal::csosnVazio},
        {65, 3, "", "", fiscal::cst00, fiscal::csosnVazio},
        // Simples Nacional: the CST ignored
        {55, 1, "060", "101", fiscal::cst00, fiscal::csosn101},
        {55, 1, "000", "202", fiscal::cst00, fiscal::csosn202},
        {55, 1, "000", "999", fiscal::cst00, fiscal::csosnVazio},
        // the NFC-e gives no credit: 101 and an unknown code go as 102
        {65, 1, "000", "101", fiscal::cst00, fiscal::csosn102},
        {65, 1, "000", "999", fiscal::cst00, fiscal::csosn102},
        {65, 1, "000", "", fiscal::cst00, fiscal::csosn102},
        {65, 1, "000", " 500", fiscal::cst00, fiscal::csosn500},
        {65, 1, "000", "900", fiscal::cst00, fiscal::csosn900},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.modelo) + "/" + std::to_string(c.crt) + "/" + c.cst + "/" + c.csosn);
        fn::TICMS icms;
        dfe::SituacaoIcmsNFe(icms, c.modelo, c.crt, c.cst, c.csosn);
        EXPECT_EQ(icms.CST, c.cstEsperado);
        EXPECT_EQ(icms.CSOSN, c.csosnEsperado);
    }
}

TEST(MontagemItemNFeTest, CodigosPisCofinsDeCadaModelo) {
    // the NFC-e takes the exit codes only; the NF-e, which records entries too, every code
    struct Caso {
        int modelo;
        const char* cst;
        fiscal::TpcnCstPis pis;
        fiscal::TpcnCstCofins cofins;
    };
    const Caso casos[] = {{65, "49", fiscal::pis49, fiscal::cof49}, {65, "99", fiscal::pis99, fiscal::cof99},
                          {65, "50", fiscal::pis01, fiscal::cof01}, {65, "", fiscal::pis01, fiscal::cof01},
                          {55, "50", fiscal::pis50, fiscal::cof50}, {55, "07", fiscal::pis07, fiscal::cof07},
                          {55, "5X", fiscal::pis01, fiscal::cof01}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.modelo) + "/" + c.cst);
        dfe::TLinhaDFe item;
        item.Set("ITEM", 1);
        item.Set("CST_PIS", c.cst);
        item.Set("CST_COFINS", c.cst);
        dfe::TRegrasItemNFe regras;
        regras.Modelo = c.modelo;
        dfe::TSomaItensNFe soma;
        fn::TDetCollectionItem det;
        dfe::PreencheItemNFe(det, item, {}, regras, soma);
        EXPECT_EQ(det.Imposto.PIS.CST, c.pis);
        EXPECT_EQ(det.Imposto.COFINS.CST, c.cofins);
    }
}
