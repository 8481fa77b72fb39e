// A group declared as a table: one row and its member are written, read back, carried by the
// INI and listed in the group's TXT record, with no other code.
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/LayoutTXT.h"
#include "fiscal/nfe/xml/LeituraXmlNFe.h"

#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

struct TRascunho {
    QString xNome;
    double vRascunho = 0;
    double pRascunho = 0;
    int nRascunho = 0;
    TpcnIndicadorTotal indTot = itNaoSomaTotalNFe;
    QDateTime dRascunho;
    bool operator==(const TRascunho&) const = default;
};

const TTabelaNFe<TRascunho>& CamposRascunho() {
    using G = TRascunho;
    static const TTabelaNFe<G> t{
        {tcStr, "ZZ02", "xNome", 1, 60, 1, &G::xNome, "Nome"},
        {tcDe2, "ZZ03", "vRascunho", 1, 15, 1, &G::vRascunho, "Valor"},
        {tcPercentualNFe, "ZZ04", "pRascunho", 1, 7, 0, &G::pRascunho, "Alíquota"},
        {tcInt, "ZZ05", "nRascunho", 1, 3, 0, &G::nRascunho, "Número", Desde(4.00)},
        {tcStr, "ZZ06", "indTot", 1, 1, 1, Codigo(&G::indTot, IndTotToStr, StrToIndTot), "Indicador"},
        {tcDat, "ZZ07", "dRascunho", 10, 10, 0, &G::dRascunho, "Data", {}, ucTodos, "DataRascunho"},
    };
    return t;
}

QString Escrever(const TRascunho& g, double versao) {
    TGerador gerador;
    gerador.wGrupo(QStringLiteral("rascunho"), QStringLiteral("ZZ01"));
    EscreverCamposNFe(gerador, versao, CamposRascunho(), g);
    gerador.wGrupo(QStringLiteral("/rascunho"));
    EXPECT_TRUE(gerador.ListaDeAlertas.isEmpty()) << gerador.ListaDeAlertas.join(u'\n').toStdString();
    return gerador.ArquivoFormatoXML;
}

TRascunho Preenchido() {
    TRascunho g;
    g.xNome = QStringLiteral("Pao & Cia");
    g.vRascunho = 12.5;
    g.pRascunho = 18.25;
    g.nRascunho = 7;
    g.indTot = itSomaTotalNFe;
    g.dRascunho = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    return g;
}

TEST(CamposNFe, UmCampoNovoEUmaLinhaEscritaLidaELevadaPeloIni) {
    const TRascunho g = Preenchido();
    const QString xml = Escrever(g, 4.00);
    EXPECT_EQ(xml, QStringLiteral("<rascunho><xNome>Pao &amp; Cia</xNome><vRascunho>12.50</vRascunho>"
                                  "<pRascunho>18.2500</pRascunho><nRascunho>7</nRascunho><indTot>1</indTot>"
                                  "<dRascunho>2026-12-31</dRascunho></rascunho>"));

    TLeitor leitor;
    leitor.Grupo = xml;
    TRascunho lido;
    LerCampos(TLeituraXmlNFe(leitor), CamposRascunho(), lido);
    EXPECT_EQ(lido, g);

    TRascunho origem = g;
    TIniNFe ini;
    GravarCamposIni(ini, QStringLiteral("Rascunho"), CamposIniNFe(CamposRascunho(), origem));
    EXPECT_EQ(ini.Valor(QStringLiteral("Rascunho"), QStringLiteral("DataRascunho")),
              QStringLiteral("31/12/2026"));
    TRascunho doIni;
    LerCamposIni(ini, QStringLiteral("Rascunho"), CamposIniNFe(CamposRascunho(), doIni));
    EXPECT_EQ(doIni, g);
}

TEST(CamposNFe, AVersaoEscolheAsLinhasEAFormaDoPercentual) {
    const QString xml = Escrever(Preenchido(), 3.00);
    EXPECT_TRUE(xml.contains(QLatin1String("<pRascunho>18.25</pRascunho>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QLatin1String("nRascunho"))) << xml.toStdString();
}

// A mark starts a part, and so does the row after one the code writes; the writer walks one
// part at a time and names it by its first row.
TEST(CamposNFe, UmaParteEscreveSoSuasLinhas) {
    TTabelaNFe<TRascunho> linhas = CamposRascunho();
    linhas[3].uso = ucCalculado; // nRascunho
    const TTabelaNFe<TRascunho> t = PartesNFe(linhas, {"vRascunho"});
    const auto parte = [&t](QStringView inicio) {
        TGerador gerador;
        EscreverParteNFe(gerador, 4.00, t, Preenchido(), inicio);
        return gerador.ArquivoFormatoXML;
    };
    EXPECT_EQ(parte(u"xNome"), QStringLiteral("<xNome>Pao &amp; Cia</xNome>"));
    EXPECT_EQ(parte(u"vRascunho"),
              QStringLiteral("<vRascunho>12.50</vRascunho><pRascunho>18.2500</pRascunho>"));
    const QString depois = parte(u"indTot");
    EXPECT_TRUE(depois.startsWith(QLatin1String("<indTot>"))) << depois.toStdString();
    EXPECT_TRUE(depois.contains(QLatin1String("<dRascunho>"))) << depois.toStdString();
    EXPECT_FALSE(depois.contains(QLatin1String("nRascunho"))) << depois.toStdString();
    EXPECT_THROW(parte(u"pRascunho"), std::logic_error); // inside a part
    EXPECT_THROW(parte(u"nRascunho"), std::logic_error); // the code's own row
    EXPECT_THROW(PartesNFe(linhas, {"vRascunh"}), std::logic_error);
    EXPECT_THROW(CampoNFe(CamposRascunho(), u"naoExiste"), std::logic_error);
}

// The part after a row the code writes is named by that row, so the rows of the part may come
// and go with no edit to the writer: its first row taken out, the next one leads it; a mark
// right after the code's row leaves it empty (the marked part is the writer's to name).
TEST(CamposNFe, AParteAposALinhaDoCodigoSegueSuasLinhas) {
    TTabelaNFe<TRascunho> linhas = CamposRascunho();
    linhas[3].uso = ucCalculado; // nRascunho
    TTabelaNFe<TRascunho> semIndTot = linhas;
    semIndTot.erase(semIndTot.begin() + 4);
    const struct {
        const char* caso;
        TTabelaNFe<TRascunho> tabela;
        QString esperado;
    } casos[] = {
        {"inteira", PartesNFe(linhas, {"vRascunho"}),
         QStringLiteral("<indTot>1</indTot><dRascunho>2026-12-31</dRascunho>")},
        {"sem indTot", PartesNFe(semIndTot, {"vRascunho"}),
         QStringLiteral("<dRascunho>2026-12-31</dRascunho>")},
        {"marca logo após", PartesNFe(linhas, {"vRascunho", "indTot"}), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGerador gerador;
        EscreverAposNFe(gerador, 4.00, c.tabela, Preenchido(), u"nRascunho");
        EXPECT_EQ(gerador.ArquivoFormatoXML, c.esperado);
    }
    const TTabelaNFe<TRascunho> t = PartesNFe(linhas, {"vRascunho"});
    EXPECT_THROW(ParteAposNFe(t, u"xNome"), std::logic_error); // a row the walk writes
    EXPECT_THROW(ParteAposNFe(t, u"naoExiste"), std::logic_error);
}

// The TXT record's fields are the rows of the version, but those the record leaves out; a
// left-out tag no row carries is a stale exception and raises.
TEST(CamposNFe, OCampoNovoEstaNoRegistroTXTDoGrupoNasVersoesDaLinha) {
    EXPECT_EQ(CamposTXT(CamposRascunho(), 4.00),
              QStringLiteral("|xNome¨|vRascunho¨|pRascunho¨|nRascunho¨|indTot¨|dRascunho¨"));
    EXPECT_EQ(CamposTXT(CamposRascunho(), 3.10),
              QStringLiteral("|xNome¨|vRascunho¨|pRascunho¨|indTot¨|dRascunho¨"));
    EXPECT_EQ(CamposTXT(CamposRascunho(), 4.00, u"xNome indTot"),
              QStringLiteral("|vRascunho¨|pRascunho¨|nRascunho¨|dRascunho¨"));
    // a row of another version may be left out: the record spans versions
    EXPECT_EQ(CamposTXT(CamposRascunho(), 3.10, u"nRascunho dRascunho"),
              QStringLiteral("|xNome¨|vRascunho¨|pRascunho¨|indTot¨"));
    EXPECT_THROW(CamposTXT(CamposRascunho(), 4.00, u"xNome vRascunh"), std::logic_error);
    EXPECT_THROW(CamposTXT(CamposRascunho(), 4.00, u"xnome"), std::logic_error);
}

TEST(CamposNFe, CodigoDesconhecidoNaLeituraFicaNoPrimeiroValor) {
    TLeitor leitor;
    leitor.Grupo = QStringLiteral("<rascunho><indTot>9</indTot></rascunho>");
    TRascunho lido;
    lido.indTot = itNaoSomaTotalNFe;
    LerCampos(TLeituraXmlNFe(leitor), CamposRascunho(), lido);
    EXPECT_EQ(lido.indTot, itSomaTotalNFe);
}

// prod's seam refuses what would leave the writer a part it names without its first row, or a
// row it does not have, and leaves the table as it was.
TEST(CamposNFe, ASeguraDoProdutoRecusaSemMudarATabela) {
    const auto tags = [] {
        QStringList r;
        for (const auto& c : CamposProd())
            r << QString::fromLatin1(c.tag) + QString::number(c.parte);
        return r;
    };
    const QStringList antes = tags();
    EXPECT_THROW(RetiraCamposProd("xPed"), std::logic_error); // marks a part
    EXPECT_THROW(RetiraCamposProd("naoExiste"), std::logic_error);
    EXPECT_THROW(AcrescentaCamposProd({}, "naoExiste"), std::logic_error);
    EXPECT_EQ(tags(), antes);
    // a row out and back in: the same rows in the same parts
    AcrescentaCamposProd(RetiraCamposProd("nFCI"), "nItemPed");
    EXPECT_EQ(tags(), antes);
}

} // namespace
