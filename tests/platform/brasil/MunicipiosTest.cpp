/*
 * Checks the table of Brazilian municipalities, first as it ships and then with an extra file laid
 * over it. A TMunicipios object loads its rows when constructed and is then searched by code, by
 * state or by name, which gives pointers to rows or nullptr for an unknown code. The extra file
 * tests write a temporary file first and construct the table afterwards, since the path is handed
 * to the constructor.
 */
#include "platform/brasil/Municipios.h"
#include "platform/Exception.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace qelt::br;

namespace {
// Opening for writing empties the file, so a second call replaces the earlier rows. The QFile
// closes when the function returns, which puts the content on disk before a table reads it. A
// failed ASSERT_TRUE leaves this helper only; the calling test goes on.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}
const QByteArray kCabecalho = "codigo_ibge\tcodigo_uf\tuf\testado\tmunicipio\n";
} // namespace

TEST(Municipios, ShippedTable) {
    const TMunicipios tabela;
    EXPECT_EQ(tabela.Count(), 5570);
    const TMunicipio* sp = tabela.BuscarPorCodigo(3550308);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->Nome, "São Paulo");
    EXPECT_EQ(sp->UF, "SP");
    EXPECT_EQ(sp->CodigoUF, 35);
    EXPECT_EQ(sp->Estado, "São Paulo");
    EXPECT_EQ(tabela.BuscarPorCodigo(5300108)->Nome, "Brasília");
    EXPECT_EQ(tabela.BuscarPorCodigo(1), nullptr);
    EXPECT_EQ(tabela.BuscarPorUF("SP").size(), 645u);
    EXPECT_EQ(tabela.BuscarPorUF("mg").size(), 853u);
    EXPECT_EQ(tabela.BuscarPorUF("RR").size(), 15u);
    EXPECT_EQ(tabela.BuscarPorUF("DF").size(), 1u);
    // The 27 states together must give the whole count, so a row filed under an unknown or
    // misspelt state would show up as a shortfall.
    std::size_t soma = 0;
    for (const char* uf : {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                           "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"})
        soma += tabela.BuscarPorUF(uf).size();
    EXPECT_EQ(soma, 5570u);

    // Counted by the state part of the code; the five municipalities of 2013 make PA 144,
    // SC 295, RS 497 and MS 79.
    std::map<int, int> porUF;
    for (int i = 0; i < tabela.Count(); ++i)
        ++porUF[tabela.Items(i).CodigoUF];
    // Comparing whole maps also fails on a state code that is not listed, which a lookup of each
    // expected code would miss.
    const std::map<int, int> esperado{
        {11, 52},  {12, 22},  {13, 62},  {14, 15},  {15, 144}, {16, 16}, {17, 139}, {21, 217}, {22, 224},
        {23, 184}, {24, 167}, {25, 223}, {26, 185}, {27, 102}, {28, 75}, {29, 417}, {31, 853}, {32, 78},
        {33, 92},  {35, 645}, {41, 399}, {42, 295}, {43, 497}, {50, 79}, {51, 141}, {52, 246}, {53, 1}};
    EXPECT_EQ(porUF, esperado);
}

TEST(Municipios, NamesMatchWithoutCaseAndAccents) {
    const TMunicipios tabela;
    for (const char* nome : {"São Paulo", "sao paulo", " SÃO PAULO "}) {
        const auto achados = tabela.BuscarPorNome(nome, "SP");
        ASSERT_EQ(achados.size(), 1u) << nome;
        EXPECT_EQ(achados[0]->Codigo, 3550308);
    }
    EXPECT_GT(tabela.BuscarPorNome("Bom Jesus").size(), 1u); // in several states
    ASSERT_EQ(tabela.BuscarPorNome("Bom Jesus", "PI").size(), 1u);
    EXPECT_EQ(tabela.BuscarPorNome("Alta Floresta D'Oeste", "RO").front()->Codigo, 1100015);
    for (const auto& [nome, uf] : {std::pair{"Mojuí dos Campos", "PA"},
                                   {"Pescaria Brava", "SC"},
                                   {"Balneário Rincão", "SC"},
                                   {"Paraíso das Águas", "MS"},
                                   {"Pinto Bandeira", "RS"}})
        EXPECT_EQ(tabela.BuscarPorNome(nome, uf).size(), 1u) << nome;
    EXPECT_TRUE(tabela.BuscarPorNome("Nenhures", "SP").empty());
    // An empty name finds nothing, rather than matching the whole state.
    EXPECT_TRUE(tabela.BuscarPorNome("", "SP").empty());
}

TEST(Municipios, ExtraFileAddsAndReplacesRows) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("VIZeIBGE.txt");
    // One row is new and the other has a code the table already holds, so the count grows by one,
    // from 5570 to 5571. The CRLF ending and the empty last line must both be tolerated.
    Gravar(arquivo, kCabecalho + "5199999\t51\tMT\tMato Grosso\tNova Cidade do Norte\r\n"
                                 "3550308\t35\tSP\tSão Paulo\tSão Paulo (capital)\n\n");
    const TMunicipios tabela(arquivo);
    EXPECT_EQ(tabela.Count(), 5571);
    EXPECT_EQ(tabela.BuscarPorCodigo(5199999)->Nome, "Nova Cidade do Norte");
    EXPECT_EQ(tabela.BuscarPorCodigo(3550308)->Nome, "São Paulo (capital)");
    EXPECT_EQ(tabela.BuscarPorNome("sao paulo (capital)", "SP").size(), 1u);
    // The old name must stop finding the replaced row, so the name search has to follow the
    // replacement as the code search does.
    EXPECT_TRUE(tabela.BuscarPorNome("São Paulo", "SP").empty());

    EXPECT_EQ(TMunicipios(dir.filePath("inexistente.txt")).Count(), 5570); // the extra file is optional

    Gravar(arquivo,
           kCabecalho + "5199999\t51\tMT\tMato Grosso\tNova Cidade\n3550308\t33\tSP\tSão Paulo\tX\n");
    try {
        TMunicipios ruim(arquivo);
        ADD_FAILURE();
    } catch (const qelt::Exception& e) {
        EXPECT_EQ(e.Message(), "Linha 3 inválida na tabela de municípios " + arquivo);
    }
}
