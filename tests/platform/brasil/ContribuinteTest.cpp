// The register's standing of a person as every note reads it.
#include "platform/brasil/Contribuinte.h"

#include <gtest/gtest.h>

using namespace qelt::br;

TEST(Contribuinte, IndicadorEIEDeCadaEstadoDoCadastro) {
    struct Caso {
        const char* isento;
        const char* ie;
        TIndicadorIE indicador;
        const char* ieNaNota;
        const char* codigoNovo; // the code a person created with that IE gets
    };
    // The exempt flag "1" wins over a filled IE: the note gets no IE, yet the code for a new
    // person is still "0", since CodigoContribuinte looks at the IE alone. "ISENTO" and "000"
    // count as no IE at all.
    const Caso casos[] = {
        {"", "15.123.456-7", TIndicadorIE::Contribuinte, "151234567", "0"},
        {"N", "15.123.456-7", TIndicadorIE::Contribuinte, "151234567", "0"},
        {"2", "15.123.456-7", TIndicadorIE::Contribuinte, "151234567", "0"},
        {"1", "15.123.456-7", TIndicadorIE::Isento, "", "0"},
        {"0", "", TIndicadorIE::NaoContribuinte, "", "2"},
        {"1", "", TIndicadorIE::Isento, "", "2"},
        {"0", "ISENTO", TIndicadorIE::NaoContribuinte, "", "2"},
        {"0", "000", TIndicadorIE::NaoContribuinte, "", "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.isento) + "/" + c.ie);
        const TContribuinte r = ContribuinteDoCadastro(c.isento, c.ie);
        EXPECT_EQ(r.Indicador, c.indicador);
        // The note carries the bare digits: 15.123.456-7 becomes 151234567, and anyone but a
        // Contribuinte gets an empty text.
        EXPECT_EQ(r.IE, c.ieNaNota);
        EXPECT_EQ(CodigoContribuinte(c.ie), c.codigoNovo);
    }
}
