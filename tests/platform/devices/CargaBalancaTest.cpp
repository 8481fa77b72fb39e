// The scale-load component. The MGV5 item file's reference was checked field by field
// against the maker's published layout of "Itensmgv.txt" (150 characters a line: department
// 2, type 1, code 6, price in cents 6, validity 3, two description lines of 25, then the
// codes and flags the register does not keep, as zeros).
#include "platform/Exception.h"
#include "platform/devices/VizeCargaBal.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::devices;

namespace {

TVizeCargaBalItem Item(int codigo, const QString& descricao, double valor, TVizeCargaBalTipoVenda tipo,
                       int validade = 0) {
    TVizeCargaBalItem i;
    i.Codigo = codigo;
    i.Descricao = descricao;
    i.ValorVenda = valor;
    i.Tipo = tipo;
    i.ModeloEtiqueta = 1;
    i.Setor.Codigo = 1;
    i.Validade = validade;
    return i;
}

QString Erro(const TVizeCargaBal& c, const QString& pasta) {
    try {
        c.GerarArquivos(pasta);
    } catch (const qelt::Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(CargaBalanca, Mgv5WritesItsItemFileWithProgress) {
    QTemporaryDir dir;
    TVizeCargaBal c;
    c.Modelo = modToledoMGV5;
    // weight, a long accented text split over both lines with a price rounding up, and the
    // largest code at price 0 sold as EAN-13
    c.Produtos << Item(12, "PAO FRANCES", 14.9, tpvPeso)
               << Item(345, QStringLiteral("QUEIJO MUSSARELA FATIADO COM ORÉGANO E AZEITE"), 49.995,
                       tpvUnidade, 5)
               << Item(999999, "BOLO", 0, tpvEAN13);
    QList<int> passos;
    int total = 0;
    c.OnProgresso = [&](const QString&, int passo, int n) {
        passos << passo;
        total = n;
    };
    c.GerarArquivos(dir.path());
    QFile f(QDir(dir.path()).filePath("Itensmgv.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GOLDEN(f.readAll(), QStringLiteral("platform/devices/golden/Itensmgv.txt"));
    EXPECT_EQ(passos.last(), 3);
    EXPECT_EQ(total, 3);
}

TEST(CargaBalanca, RefusalsWriteNothing) {
    QTemporaryDir dir;
    TVizeCargaBal c;
    struct Caso {
        TVizeCargaBalModelo modelo;
        QString pasta;
        TVizeCargaBalItem item;
        QString trecho;
    } casos[] = {
        {modFilizola, dir.path(), Item(1, "X", 1, tpvPeso), "modFilizola"},
        {modToledoMGV6, dir.path(), Item(1, "X", 1, tpvPeso), "modToledoMGV6"},
        {modToledoMGV5, "", Item(1, "X", 1, tpvPeso), QStringLiteral("Informe o diretório")},
        {modToledoMGV5, dir.filePath("falta"), Item(1, "X", 1, tpvPeso), "falta"},
        {modToledoMGV5, dir.path(), Item(1000000, "GRANDE", 1, tpvPeso), "1000000"},
        {modToledoMGV5, dir.path(), Item(7, "CARO", 10000, tpvPeso), "CARO"},
    };
    for (const Caso& k : casos) {
        c.Modelo = k.modelo;
        c.Produtos = {Item(2, "OK", 1, tpvPeso), k.item};
        EXPECT_TRUE(Erro(c, k.pasta).contains(k.trecho))
            << k.trecho.toStdString() << ": " << Erro(c, k.pasta).toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << k.trecho.toStdString();
    }
}

TEST(CargaBalanca, AnEmptyListStillWritesTheFile) {
    QTemporaryDir dir;
    TVizeCargaBal c;
    c.Modelo = modToledoMGV5;
    c.GerarArquivos(dir.path());
    QFile f(QDir(dir.path()).filePath("Itensmgv.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty());
}
