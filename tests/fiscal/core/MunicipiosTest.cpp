#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}
const QByteArray kCabecalho = "codigo_ibge\tcodigo_uf\tuf\testado\tmunicipio\n";
} // namespace

// The shared lookup is made at the first city lookup of the process: this is the
// only test that uses it. A failing first attempt leaves nothing behind.
TEST(Municipios, SharedLookups) {
    QTemporaryDir ruim;
    Gravar(QDir(ruim.path()).filePath("VIZeIBGE.txt"), kCabecalho + "lixo\n");
    QString uf = "x", nome = "y";
    BuscarMunicipioPorCodigo(3550308, uf, ruim.path(), nome, false);
    EXPECT_EQ(uf, "");
    EXPECT_EQ(nome, "");
    EXPECT_THROW(BuscarMunicipioPorCodigo(3550308, uf, ruim.path(), nome, true), EVizeDFeException);
    EXPECT_EQ(BuscarCodigoMunicipio("São Paulo", "SP", ruim.path()), 0);

    QTemporaryDir boa;
    BuscarMunicipioPorCodigo(3550308, uf, boa.path(), nome, true);
    EXPECT_EQ(uf, "SP");
    EXPECT_EQ(nome, "São Paulo");
    BuscarMunicipioPorCodigo(9912345, uf, boa.path(), nome, true); // state 99: not looked up
    EXPECT_EQ(uf, "");
    EXPECT_EQ(nome, "");
    BuscarMunicipioPorCodigo(3599999, uf, boa.path(), nome, true);
    EXPECT_EQ(nome, "");
    EXPECT_EQ(BuscarCodigoMunicipio("Sao Paulo", "SP", boa.path()), 3550308);
    EXPECT_EQ(BuscarCodigoMunicipio("São Paulo", "RJ", boa.path()), 0);
}
