// Every entry of the purchase's tax and total tables lands in its column: a note's item given a
// value of its own in each member is staged (both finishes), finished into a purchase and
// imported in a batch, and each column read back by SQL must hold its member's value.
#include "purchases/ColunasImpostoCompra.h"
#include "CompraFixture.h"
#include "NotaFornecedor.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "purchases/CompraXml.h"
#include "purchases/ImportaLote.h"
#include "purchases/ImportacaoXml.h"
#include "purchases/VinculoXml.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qelt;
using purchases::ColunasImpostoCompra;
using purchases::ColunasTotalCompra;
using purchases::TColunaImpostoCompra;
using purchases::TVarianteXml;

namespace {

// Gives each member its own value, two places (what the narrowest column keeps): 1.25, 2.50...
// in the table's order; the value each entry's column must hold, where entries of one member
// (the FCP's two names) hold the last one given to it.
std::vector<double> Preencher(fiscal::nfe::TNFe& nfe) {
    auto& imp = nfe.Det[0].Imposto;
    const auto& tabela = ColunasImpostoCompra();
    std::vector<double> esperado(tabela.size());
    double valor = 0;
    for (std::size_t i = 0; i < tabela.size(); ++i)
        for (std::size_t j = 0; j <= i; ++j)
            if (tabela[j].membro == tabela[i].membro) esperado[j] = 1.25 * double(i + 1);
    for (const TColunaImpostoCompra& c : tabela)
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                valor += 1.25;
                if constexpr (std::is_same_v<M, double fiscal::nfe::TICMS::*>)
                    imp.ICMS.*m = valor;
                else if constexpr (std::is_same_v<M, double fiscal::nfe::TIPI::*>)
                    imp.IPI.*m = valor;
                else if constexpr (std::is_same_v<M, double fiscal::nfe::TPIS::*>)
                    imp.PIS.*m = valor;
                else
                    imp.COFINS.*m = valor;
            },
            c.membro);
    imp.IPI.CST = fiscal::nfe::ipi50;
    imp.PIS.CST = fiscal::pis99;
    imp.COFINS.CST = fiscal::cof98;
    auto& t = nfe.Total.ICMSTot;
    valor = 100;
    for (const auto& c : ColunasTotalCompra())
        t.*c.membro = valor += 10.5;
    return esperado;
}

// The situation codes Preencher gives, as the layout writes them, by the staging's column.
QString SituacaoEsperada(const purchases::TColunaSituacaoCompra& c) {
    const QString coluna = QLatin1String(c.staging);
    return coluna == u"CST_IPI"   ? QStringLiteral("50")
           : coluna == u"CST_PIS" ? QStringLiteral("99")
                                  : QStringLiteral("98");
}

// The totals' values as Preencher gives them: 110.5, 121...
double TotalEsperado(std::size_t i) {
    return 100 + 10.5 * double(i + 1);
}

class ColunasImpostoCompraTest : public CompraFixture {
protected:
    void SetUp() override {
        CompraFixture::SetUp();
        test::TNotaTeste nota;
        nota.itens[0].xProd = "Insumo";
        // ST with reductions on both bases and FCP of the substitution: every ICMS member has a
        // place in the group
        nota.itens[0].icms = "<ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>0</pRedBC>"
                             "<vBC>0</vBC><pICMS>0</pICMS><vICMS>0</vICMS><modBCST>4</modBCST>"
                             "<pMVAST>0</pMVAST><pRedBCST>0</pRedBCST><vBCST>0</vBCST><pICMSST>0</pICMSST>"
                             "<vICMSST>0</vICMSST><vBCFCPST>0</vBCFCPST><pFCPST>0</pFCPST>"
                             "<vFCPST>0</vFCPST></ICMS70>";
        xml_ = nota.Xml();
        ASSERT_TRUE(componente_.NotasFiscais().LoadFromString(xml_));
        esperado_ = Preencher(componente_.NotasFiscais()[0].NFe());
    }
    fiscal::nfe::TVizeNFe componente_;
    QString xml_;
    std::vector<double> esperado_;
};

TEST_F(ColunasImpostoCompraTest, EachStagedColumnHoldsItsMembersValueInEitherFinish) {
    for (const TVarianteXml variante : {TVarianteXml::Compra, TVarianteXml::NFe}) {
        purchases::TServicoXml s(sessao, variante);
        s.Importa(componente_.NotasFiscais());
        const auto& tabela = ColunasImpostoCompra();
        for (std::size_t i = 0; i < tabela.size(); ++i) {
            const TColunaImpostoCompra& c = tabela[i];
            if (!c.staging) continue;
            const QVariant lido =
                Sql(QStringLiteral("SELECT %1 FROM XML_DETAIL").arg(QLatin1String(c.staging)));
            if (c.NaStaging(variante))
                EXPECT_DOUBLE_EQ(lido.toDouble(), esperado_[i]) << c.staging << " " << int(variante);
            else
                EXPECT_DOUBLE_EQ(lido.toDouble(), 0) << c.staging << " kept by the other finish";
        }
        for (const auto& c : purchases::ColunasSituacaoCompra())
            EXPECT_EQ(
                Sql(QStringLiteral("SELECT %1 FROM XML_DETAIL").arg(QLatin1String(c.staging))).toString(),
                SituacaoEsperada(c))
                << c.staging;
        const auto& totais = ColunasTotalCompra();
        for (std::size_t i = 0; i < totais.size(); ++i)
            EXPECT_DOUBLE_EQ(
                Sql(QStringLiteral("SELECT %1 FROM XML_MASTER").arg(QLatin1String(totais[i].staging)))
                    .toDouble(),
                TotalEsperado(i))
                << totais[i].staging;
    }
}

TEST_F(ColunasImpostoCompraTest, EachColumnOfAFinishedStagedPurchaseHoldsItsMembersValue) {
    // a raw material keeps its ICMS credit, so the own ICMS stays as the note gives it
    Exec("UPDATE PRODUTO SET TIPO = '01-MATERIA-PRIMA' WHERE CODIGO = 1");
    Exec("UPDATE EMPRESA SET ALIQ_ICMS = 18, ALIQ_ICMS_EXTERNO = 12"); // the shop's defaults a link
                                                                       // classifies by
    purchases::TServicoXml s(sessao);
    s.Importa(componente_.NotasFiscais());
    auto itens = s.Itens();
    purchases::TServicoVinculoXml(s).Vincula(itens[0], 1, 1, 4.00);
    const int id = purchases::TServicoCompraXml(s).Finaliza();
    const auto& tabela = ColunasImpostoCompra();
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].NaStaging(TVarianteXml::Compra) && tabela[i].compra)
            EXPECT_DOUBLE_EQ(Sql(QStringLiteral("SELECT %1 FROM COMPRA_ITENS WHERE FK_COMPRA = :C")
                                     .arg(QLatin1String(tabela[i].compra)),
                                 {{"C", id}})
                                 .toDouble(),
                             esperado_[i])
                << tabela[i].compra;
    for (const auto& c : purchases::ColunasSituacaoCompra())
        EXPECT_EQ(Sql(QStringLiteral("SELECT %1 FROM COMPRA_ITENS WHERE FK_COMPRA = :C")
                          .arg(QLatin1String(c.compra)),
                      {{"C", id}})
                      .toString()
                      .trimmed(),
                  SituacaoEsperada(c))
            << c.compra;
    const auto& totais = ColunasTotalCompra();
    for (std::size_t i = 0; i < totais.size(); ++i)
        EXPECT_DOUBLE_EQ(
            Sql(QStringLiteral("SELECT %1 FROM COMPRA WHERE ID = :C").arg(QLatin1String(totais[i].compra)),
                {{"C", id}})
                .toDouble(),
            TotalEsperado(i))
            << totais[i].compra;
}

TEST_F(ColunasImpostoCompraTest, EachColumnOfABatchImportedPurchaseHoldsItsMembersValue) {
    // a raw material keeps its ICMS credit, so the own ICMS stays as the note gives it
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, TIPO) VALUES (9, 1, 'S', 'INSUMO', "
         "'01-MATERIA-PRIMA')");
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("nota-nfe.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // the note as the model now holds it, in its authorisation's envelope
    QString xml = xml_;
    const QString nfe = componente_.NotasFiscais()[0].GerarXML();
    const qsizetype ini = xml.indexOf(QStringLiteral("<NFe")),
                    fim = xml.indexOf(QStringLiteral("</NFe>")) + 6;
    xml.replace(ini, fim - ini, nfe.mid(nfe.indexOf(QStringLiteral("<NFe"))));
    f.write(xml.toUtf8());
    f.close();
    purchases::TImportaCompraLote lote(sessao);
    const QStringList erros = lote.Processa(pasta.path(), {QStringLiteral("nota-nfe.xml")});
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_EQ(lote.Importados(), 1);
    const auto& tabela = ColunasImpostoCompra();
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].compra)
            EXPECT_DOUBLE_EQ(
                Sql(QStringLiteral("SELECT %1 FROM COMPRA_ITENS").arg(QLatin1String(tabela[i].compra)))
                    .toDouble(),
                esperado_[i])
                << tabela[i].compra;
    for (const auto& c : purchases::ColunasSituacaoCompra())
        EXPECT_EQ(Sql(QStringLiteral("SELECT %1 FROM COMPRA_ITENS").arg(QLatin1String(c.compra)))
                      .toString()
                      .trimmed(),
                  SituacaoEsperada(c))
            << c.compra;
    const auto& totais = ColunasTotalCompra();
    for (std::size_t i = 0; i < totais.size(); ++i)
        EXPECT_DOUBLE_EQ(
            Sql(QStringLiteral("SELECT %1 FROM COMPRA").arg(QLatin1String(totais[i].compra))).toDouble(),
            TotalEsperado(i))
            << totais[i].compra;
}

} // namespace
