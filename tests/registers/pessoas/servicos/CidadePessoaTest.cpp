/*
 * Checks the text functions behind the city match and the people search, without a database or a
 * screen. Each test runs a table of inputs against exact results, so a change in spacing, accents
 * or the order of conditions shows up at once. The city functions prepare names for comparison,
 * and MontaPesquisaPessoas turns the list's choices into SQL conditions plus one value to bind.
 */
#include "registers/pessoas/CidadePessoa.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <gtest/gtest.h>

using namespace qelt;

// Accented letters lose their mark before or after the change to capitals with the same result, so
// "Içá" and "IÇÁ" would both end as "ICA". Apart from spaces, the names here come out as plain A
// to Z, and an empty name stays empty.
TEST(CidadePessoa, ReturnedNamesLoseTheirAccentsAndTurnUpperCase) {
    struct Caso {
        const char* nome;
        const char* esperado;
    } casos[] = {
        {"São Paulo", "SAO PAULO"},
        {"Cacaulândia", "CACAULANDIA"},
        {"Bragança", "BRAGANCA"},
        {"Santo Antônio do Içá", "SANTO ANTONIO DO ICA"},
        {"Muçum ñ", "MUCUM N"},
        {"JOÃO PESSOA", "JOAO PESSOA"},
        {"Itaú de Minas", "ITAU DE MINAS"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(registers::NomeCidadeComparavel(QString::fromUtf8(c.nome)), QString::fromUtf8(c.esperado))
            << c.nome;
}

// This function must not be swapped with NomeCidadeComparavel, which removes more accents: the
// circumflex in the third case goes away there and stays here.
TEST(CidadePessoa, TableDescriptionsLoseOnlySevenAccents) {
    struct Caso {
        const char* descricao;
        const char* esperado;
    } casos[] = {
        {"SÃO PAULO", "SAO PAULO"},
        {"BRAGANÇA", "BRAGANCA"},
        {"CACAULÂNDIA", "CACAULÂNDIA"}, // "Â" is not among them
        {"SÃO JOÃO DO PAU D'ALHO", "SAO JOAO DO PAU D'ALHO"},
        {"GOIÂNIA", "GOIÂNIA"},
        {"PORTO ALEGRE", "PORTO ALEGRE"},
        {"MOÇÕES", "MOCÕES"}, // "Õ" neither
    };
    for (const Caso& c : casos)
        EXPECT_EQ(registers::DescricaoCidadeComparavel(QString::fromUtf8(c.descricao)),
                  QString::fromUtf8(c.esperado));
}

// Letters outside a to z are left exactly as typed, so "são" becomes "SãO" with its small ã.
TEST(CidadePessoa, UpperCaseChangesOnlyAToZ) {
    EXPECT_EQ(registers::MaiusculasAZ(QString::fromUtf8("rua são joão, ção")),
              QString::fromUtf8("RUA SãO JOãO, çãO"));
}

// The conditions begin with " and " because they are appended to a WHERE that already has one. The
// typed text comes first, then role, situation and order; role 5 and situation 2 add nothing. The
// CAST lets the parameter hold up to 2000 characters instead of taking the column's size. In a
// search inside the text, typed wildcards are escaped before the outer percent signs are added, so
// "A%B_" is bound as "%A\%B\_%".
TEST(PesquisaPessoas, ConditionsOfEachColumnTabAndOrder) {
    struct Caso {
        int idx;
        const char* texto;
        bool porParte;
        int papel, situacao;
        const char* ordem;
        const char* condicoes;
        QVariant valor;
    } casos[] = {
        {1, "", false, 0, 0, " ASC", " and CLI='S' and ATIVO='S' order by RAZAO ASC", QVariant()},
        {1, "JO", false, 5, 2, " DESC",
         " and RAZAO starting with CAST(:PESQUISA AS VARCHAR(2000)) order by RAZAO DESC", "JO"},
        {1, "JO", true, 1, 1, " ASC",
         " and RAZAO like CAST(:PESQUISA AS VARCHAR(2000)) escape '\\' and FUN='S' and ATIVO='N' order by "
         "RAZAO ASC",
         "%JO%"},
        {2, "A%B_", true, 2, 2, " ASC",
         " and FANTASIA like CAST(:PESQUISA AS VARCHAR(2000)) escape '\\' and FORN='S' order by FANTASIA ASC",
         "%A\\%B\\_%"},
        {5, "RUA", true, 3, 2, " ASC",
         " and ENDERECO like CAST(:PESQUISA AS VARCHAR(2000)) escape '\\' and ADM='S' order by ENDERECO ASC",
         "%RUA%"},
        {6, "ARA", true, 4, 2, " ASC",
         " and MUNICIPIO like CAST(:PESQUISA AS VARCHAR(2000)) escape '\\' and PARC='S' order by MUNICIPIO "
         "ASC",
         "%ARA%"},
        // CPF/CNPJ, RG/IE, state and receiving kind always match from the start
        {3, "123.", true, 5, 2, " ASC",
         " and CNPJ starting with CAST(:PESQUISA AS VARCHAR(2000)) order by CNPJ ASC", "123."},
        {4, "55", true, 5, 2, " ASC",
         " and IE starting with CAST(:PESQUISA AS VARCHAR(2000)) order by IE ASC", "55"},
        {7, "P", true, 5, 2, " ASC", " and UF starting with CAST(:PESQUISA AS VARCHAR(2000)) order by UF ASC",
         "P"},
        {8, "MEN", true, 5, 2, " ASC",
         " and TIPO_RECEBIMENTO starting with CAST(:PESQUISA AS VARCHAR(2000)) order by TIPO_RECEBIMENTO ASC",
         "MEN"},
        {0, "42", false, 5, 2, " DESC", " and CODIGO = :PESQUISA order by CODIGO DESC", 42},
        // a quote is a character like any other: it is bound
        {1, "D'AVILA", false, 5, 2, " ASC",
         " and RAZAO starting with CAST(:PESQUISA AS VARCHAR(2000)) order by RAZAO ASC", "D'AVILA"},
    };
    for (const Caso& c : casos) {
        const registers::TPesquisaPessoas p = registers::MontaPesquisaPessoas(
            c.idx, QString::fromUtf8(c.texto), c.porParte, c.papel, c.situacao, QString::fromLatin1(c.ordem));
        // The typed text never appears in the conditions, just the :PESQUISA parameter, which is
        // why the quote in the last case needs no doubling.
        EXPECT_EQ(p.Condicoes, QString::fromUtf8(c.condicoes)) << c.idx << " " << c.texto;
        // An empty search expects an invalid QVariant, meaning there is nothing to bind, and the
        // code column expects the number 42 for its equality test.
        EXPECT_EQ(p.Valor, c.valor) << c.idx << " " << c.texto;
    }
    // a blank search text searches nothing
    EXPECT_FALSE(registers::MontaPesquisaPessoas(1, "   ", false, 5, 2, " ASC").Valor.isValid());
}
