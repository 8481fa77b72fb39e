#include "fiscal/core/documentos/DFeUtil.h"
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {
const QDateTime kMarco2024(QDate(2024, 3, 15), QTime(10, 30), Qt::UTC);
const QString kCNPJ = QStringLiteral("11.222.333/0001-81");

QString ComDigito(const QString& corpo) {
    int digito = -1;
    EXPECT_TRUE(CalcularDigitoChave(corpo, digito)) << corpo.toStdString();
    return corpo + QString::number(digito);
}
} // namespace

TEST(ChaveAcesso, CheckDigitOfThePublishedKey) {
    int digito = -1;
    EXPECT_TRUE(CalcularDigitoChave("5206043300991100250655012000000780026730161", digito));
    EXPECT_EQ(digito, 5);
    EXPECT_FALSE(CalcularDigitoChave("520604330099110025065501200000078002673016", digito)); // 42 digits
    EXPECT_FALSE(CalcularDigitoChave("520604330099110025065501200000078002673016a", digito));
    EXPECT_FALSE(CalcularDigitoChave("5206 04330099110025065501200000078002673016", digito));
}

TEST(ChaveAcesso, Build) {
    struct Caso {
        int cUF, serie, site, modelo, codigo, tpEmis, numero;
        const char* documento;
        const char* esperada;
    };
    const Caso casos[] = {
        {35, 1, -1, 55, 12345678, 1, 123, "11.222.333/0001-81",
         "35240311222333000181550010000001231123456788"},
        {35, 920, -1, 55, 12345678, 1, 123, "111.444.777-35", "35240300011144477735559200000001231123456789"},
        {35, 910, -1, 58, 12345678, 1, 123, "11222333000181", "35240311222333000181589100000001231123456789"},
        // A code below -1 is written as zero, not drawn.
        {35, 1, -1, 55, -7, 1, 123, "11222333000181", nullptr},
    };
    for (const auto& c : casos) {
        const QString chave = GerarChaveAcesso(c.cUF, kMarco2024, c.documento, c.serie, c.site, c.modelo,
                                               c.codigo, c.tpEmis, c.numero);
        if (c.esperada)
            EXPECT_EQ(chave, c.esperada);
        else
            EXPECT_EQ(chave.mid(35, 8), "00000000");
        EXPECT_TRUE(ValidarChave(chave)) << chave.toStdString();
    }
    // A series of 1000 keeps its first three digits; a site digit shortens the code to 7.
    const QString chave = GerarChaveAcesso(35, kMarco2024, kCNPJ, 1000, 4, 57, 87654321, 1, 5);
    EXPECT_EQ(chave.mid(22, 3), "100");
    EXPECT_EQ(chave.mid(35, 8), "48765432");
    EXPECT_EQ(chave.size(), 44);
}

TEST(ChaveAcesso, ZeroCodeIsDrawn) {
    for (int codigo : {0, -1}) {
        const QString chave = GerarChaveAcesso(35, kMarco2024, kCNPJ, 1, -1, 55, codigo, 1, 123);
        EXPECT_TRUE(chave.startsWith("35240311222333000181550010000001231"));
        const int sorteado = ExtrairCodigoChaveAcesso(chave);
        EXPECT_TRUE(ValidarCodigoNumerico(sorteado, 123, 8)) << sorteado;
        EXPECT_TRUE(ValidarChave(chave));
    }
}

TEST(ChaveAcesso, Validation) {
    const QString boa = "35240311222333000181550010000001231123456788";
    EXPECT_TRUE(ValidarChave(boa));
    EXPECT_TRUE(DigitoChaveConfere(boa));
    EXPECT_TRUE(ValidarChave("3524 0311 2223 3300 0181 5500 1000 0001 2311 2345 6788"));
    EXPECT_TRUE(ValidarChave("35.2403.11222333000181.55.001.000000123.1.12345678.8"));
    EXPECT_TRUE(ValidarChave("NFe35240311222333000181550010000001231123456788"));
    EXPECT_FALSE(ValidarChave("35240311222333000181550010000001231123456787")); // check digit
    EXPECT_FALSE(ValidarChave("3524031122233300018155001000000123112345678"));  // 43 digits
    // Right check digit, wrong content.
    EXPECT_FALSE(ValidarChave(ComDigito("9924031122233300018155001000000123112345678"))); // state 99
    EXPECT_FALSE(ValidarChave(ComDigito("3524131122233300018155001000000123112345678"))); // month 13
    EXPECT_FALSE(ValidarChave(ComDigito("3524031122233300018255001000000123112345678"))); // CNPJ digits
    EXPECT_FALSE(ValidarChave(ComDigito("3524030001114447773655920000000123112345678"))); // CPF digits
    EXPECT_TRUE(ValidarChave(ComDigito("9124031122233300018155001000000123112345678")));  // national 91
}

TEST(ChaveAcesso, Extraction) {
    const QString nfe = "35240311222333000181550010000001231123456788";
    EXPECT_EQ(ExtrairUFChaveAcesso(nfe), 35);
    EXPECT_EQ(ExtrairModeloChaveAcesso(nfe), "55");
    EXPECT_EQ(ExtrairSerieChaveAcesso(nfe), 1);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(nfe), 1);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(nfe), 12345678);
    EXPECT_EQ(ExtrairDigitoChaveAcesso(nfe), 8);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(nfe), "11222333000181");
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso("35240300011144477735559200000001231123456789"), "11144477735");
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso("35240311222333000181589100000001231123456789"), "11222333000181");
    // MDF-e of series 920 and CT-e in mode 3 are CPF issuers; NF-e in mode 3 reads position 30.
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(ComDigito("3524030001114447773558920000000123112345678")),
              "11144477735");
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(ComDigito("3524030001114447773557001000000123312345678")),
              "11144477735");
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(ComDigito("3524030001114447773555001000020123312345678")),
              "11144477735");
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(ComDigito("3524031122233300018155001000000123312345678")),
              "11222333000181");

    // CF-e SAT: the equipment serial sits where the series is, and there is no issue mode.
    const QString sat = "35240311222333000181599000123450001236543216";
    EXPECT_EQ(ExtrairSerieChaveAcesso(sat), 900012345);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(sat), 0);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(sat), 654321);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(ComDigito("3524031122233300018166001000000123112345678")), 2345678);
    EXPECT_EQ(ExtrairUFChaveAcesso("xx"), 0);

    EXPECT_EQ(ChaveAcessoLegivel(nfe), "3524 0311 2223 3300 0181 5500 1000 0001 2311 2345 6788");
}

TEST(CodigoNumerico, ForbiddenCodes) {
    struct Caso {
        int codigo, numero, digitos;
        bool valido;
    };
    const Caso casos[] = {{23456789, 5, 8, false}, {23456780, 5, 8, true}, {34567890, 5, 8, false},
                          {67890123, 5, 8, false}, {1234567, 5, 8, false}, {90123456, 5, 8, false},
                          {12345678, 5, 8, false}, {0, 5, 8, false},       {99999999, 5, 8, false},
                          {44444444, 5, 8, false}, {4444444, 5, 8, true},  {4444444, 5, 7, false},
                          {123456, 5, 7, false},   {8901234, 5, 7, false}, {123, 123, 8, false},
                          {123, 124, 8, true},     {1111, 5, 4, true},     {12345678, 5, 9, true}};
    for (const auto& c : casos)
        EXPECT_EQ(ValidarCodigoNumerico(c.codigo, c.numero, c.digitos), c.valido)
            << c.codigo << "/" << c.digitos;
}

TEST(CodigoNumerico, DrawsAreValidAndNeverTheNumber) {
    for (int i = 0; i < 2000; ++i) {
        const int codigo = GerarCodigoNumerico(4321, 8);
        ASSERT_TRUE(codigo >= 0 && codigo < 99999999) << codigo;
        ASSERT_TRUE(ValidarCodigoNumerico(codigo, 4321, 8)) << codigo;
    }
    // With one digit the number is one of only nine possible draws.
    QSet<int> vistos;
    for (int i = 0; i < 500; ++i) {
        const int codigo = GerarCodigoNumerico(3, 1);
        ASSERT_NE(codigo, 3);
        ASSERT_TRUE(codigo >= 0 && codigo <= 8) << codigo;
        vistos << codigo;
    }
    EXPECT_EQ(vistos.size(), 8);
}
