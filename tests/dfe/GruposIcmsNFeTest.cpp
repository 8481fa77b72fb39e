// The one ICMS group table: for every CST and CSOSN, an item given every value is cleared by the
// builders' rule, written by the writer and summed by the totals rule, and the three agree on
// each value (what the rule keeps is written, what it clears is not, the totals are what is
// written).
#include "dfe/GruposIcmsNFe.h"
#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/modelo/Det.h"
#include "fiscal/nfe/modelo/Total.h"
#include "fiscal/nfe/xml/NFeW.h"

#include "fiscal/nfe/xml/NotaTeste.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qelt;
using namespace qelt::fiscal;
namespace fn = qelt::fiscal::nfe;

namespace {

// Every value of the group, above zero and apart from each other.
void preencheTudo(fn::TICMS& c) {
    c.modBC = fn::dbiValorOperacao;
    c.modBCST = fn::dbisMargemValorAgregado;
    c.orig = oeNacional;
    c.vBC = 20, c.pICMS = 18, c.vICMS = 3.6, c.pRedBC = 10;
    c.vBCFCP = 20, c.pFCP = 2, c.vFCP = 0.4;
    c.pMVAST = 40, c.vBCST = 28, c.pICMSST = 17, c.vICMSST = 1.16;
    c.vBCFCPST = 28, c.pFCPST = 2, c.vFCPST = 0.56;
    c.vICMSDeson = 0.7, c.motDesICMS = fn::mdiOutros;
    c.vICMSSTDeson = 0.3, c.motDesICMSST = fn::mdiOutros;
    c.vBCSTRet = 15, c.pST = 18, c.vICMSSubstituto = 1, c.vICMSSTRet = 1.7;
    c.vBCFCPSTRet = 15, c.pFCPSTRet = 2, c.vFCPSTRet = 0.3;
    c.pCredSN = 1.25, c.vCredICMSSN = 0.25;
}

// The value of the element in the item's group, 0 when it is not written.
double escrito(const QString& grupo, const char* nome) {
    const auto m =
        QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(nome))).match(grupo);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

struct TValor {
    const char* tag;
    double fn::TICMS::*campo;
};

const TValor kValores[] = {
    {"vBC", &fn::TICMS::vBC},
    {"vICMS", &fn::TICMS::vICMS},
    {"vFCP", &fn::TICMS::vFCP},
    {"vBCST", &fn::TICMS::vBCST},
    {"vICMSST", &fn::TICMS::vICMSST},
    {"vFCPST", &fn::TICMS::vFCPST},
    {"vICMSDeson", &fn::TICMS::vICMSDeson},
    {"vICMSSTDeson", &fn::TICMS::vICMSSTDeson},
    {"vICMSSTRet", &fn::TICMS::vICMSSTRet},
    {"vFCPSTRet", &fn::TICMS::vFCPSTRet},
    {"vCredICMSSN", &fn::TICMS::vCredICMSSN},
};

void confere(fn::TpcnCRT crt, const std::function<void(fn::TICMS&)>& situacao, const std::string& nome) {
    SCOPED_TRACE(nome);
    fn::TNFe nota;
    test::PreencherNota(nota, 55);
    nota.Emit.CRT = crt;
    const int itens = nota.Det.Count();
    for (int i = 0; i < itens; ++i) {
        fn::TICMS& c = nota.Det[i].Imposto.ICMS;
        c = fn::TICMS{};
        preencheTudo(c);
        situacao(c);
        dfe::LimpaGrupoIcmsNFe(c, crt == fn::crtSimplesNacional);
    }
    const fn::TICMS& c = nota.Det[0].Imposto.ICMS;
    fn::TICMSTot t;
    dfe::SomaGruposIcmsNFe(nota, t);
    fn::TNFeW w(nota);
    const QString xml = test::Gerar(w);
    const int a = xml.indexOf(QLatin1String("<ICMS>"));
    const QString grupo = xml.mid(a, xml.indexOf(QLatin1String("</ICMS>")) - a);
    ASSERT_GT(a, 0);
    for (const TValor& v : kValores)
        EXPECT_DOUBLE_EQ(escrito(grupo, v.tag), c.*v.campo) << v.tag;
    // the totals are the written groups, every item alike
    const std::pair<double, const char*> totais[] = {
        {t.vBC, "vBC"},     {t.vICMS, "vICMS"},   {t.vFCP, "vFCP"},           {t.vBCST, "vBCST"},
        {t.vST, "vICMSST"}, {t.vFCPST, "vFCPST"}, {t.vFCPSTRet, "vFCPSTRet"}, {t.vICMSDeson, "vICMSDeson"}};
    for (const auto& [total, tag] : totais)
        EXPECT_NEAR(total, itens * escrito(grupo, tag), 1e-9) << tag;
}

} // namespace

TEST(GruposIcmsNFeTest, EscritorRegraETotaisConcordamEmCadaCstECsosn) {
    for (const TpcnCSTIcms cst :
         {cst00, cst10, cst20, cst30, cst40, cst41, cst50, cst51, cst60, cst70, cst90})
        confere(
            fn::crtRegimeNormal, [cst](fn::TICMS& c) { c.CST = cst; },
            "CST " + CSTICMSToStr(cst).toStdString());
    for (const TpcnCSOSNIcms csosn :
         {csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900})
        confere(
            fn::crtSimplesNacional, [csosn](fn::TICMS& c) { c.CSOSN = csosn; },
            "CSOSN " + CSOSNIcmsToStr(csosn).toStdString());
}

TEST(GruposIcmsNFeTest, Cst10CarregaODesoneradoDaSubstituicaoENaoODaOperacao) {
    fn::TICMS c;
    preencheTudo(c);
    c.CST = cst10;
    dfe::LimpaGrupoIcmsNFe(c, false);
    EXPECT_DOUBLE_EQ(c.vICMSSTDeson, 0.3);
    EXPECT_DOUBLE_EQ(c.vICMSDeson, 0);
    EXPECT_DOUBLE_EQ(c.vICMSST, 1.16);
}

// The blocks each plain situation carries, as layout 4.00 states them (P own, F FCP, S
// substitution, D relief, E substitution relief, R retained, C credit): the rows of the
// situation's form must give them, and the totals' lists follow.
TEST(GruposIcmsNFeTest, BlocosDeCadaSituacaoSaoOsDasLinhasDaSuaForma) {
    const auto letras = [](const fn::TBlocosICMS& b) {
        std::string r;
        for (const auto& [tem, l] : {std::pair{b.Proprio, 'P'},
                                     {b.Fcp, 'F'},
                                     {b.St, 'S'},
                                     {b.Deson, 'D'},
                                     {b.StDeson, 'E'},
                                     {b.Retido, 'R'},
                                     {b.Credito, 'C'}})
            if (tem) r += l;
        return r;
    };
    const std::pair<TpcnCSTIcms, const char*> cst[] = {
        {cst00, "PF"},    {cst10, "PFSE"},       {cst20, "PFD"},       {cst30, "SD"},     {cst40, "D"},
        {cst41, "D"},     {cst50, "D"},          {cst51, "PF"},        {cst60, "R"},      {cst70, "PFSDE"},
        {cst90, "PFSDE"}, {cstPart10, "PFSDER"}, {cstRep41, "PFSDER"}, {cst61, "PFSDER"}, {cst45, "PFSDER"}};
    for (const auto& [c, esperado] : cst)
        EXPECT_EQ(letras(fn::BlocosCST(c)), esperado) << CSTICMSToStr(c).toStdString();
    const std::pair<TpcnCSOSNIcms, const char*> csosn[] = {
        {csosn101, "C"}, {csosn102, ""}, {csosn103, ""},  {csosn201, "SC"},  {csosn202, "S"}, {csosn203, "S"},
        {csosn300, ""},  {csosn400, ""}, {csosn500, "R"}, {csosn900, "PSC"}, {csosnVazio, ""}};
    for (const auto& [c, esperado] : csosn)
        EXPECT_EQ(letras(fn::BlocosCSOSN(c)), esperado) << CSOSNIcmsToStr(c).toStdString();

    // the shared codes of the partition and representative groups are not listed twice
    EXPECT_EQ(fn::SituacoesICMS(false, &fn::TBlocosICMS::St),
              QStringList(
                  {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("70"), QStringLiteral("90")}));
    EXPECT_EQ(fn::SituacoesICMS(true, &fn::TBlocosICMS::St),
              QStringList({QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
                           QStringLiteral("900")}));
    EXPECT_TRUE(fn::SituacoesICMS(true, &fn::TBlocosICMS::Deson).isEmpty());
}

// The questions of substitution, from the situations' meanings (Convênio SINIEF s/nº 1970,
// annex: CST 10, 30 and 70 charge ST in the operation, 60 was charged before; LC 123/2006's
// CSOSN 201-203 charge it, 500 was charged before; CST 90 and CSOSN 900 carry an optional ST).
TEST(GruposIcmsNFeTest, PerguntasDeSubstituicaoRespondidasPelasFormas) {
    const auto lista = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* c : l)
            r << QLatin1String(c);
        return r;
    };
    const struct {
        const char* nome;
        std::function<bool(const fn::TBlocosICMS&)> pergunta;
        QStringList cst, csosn;
    } casos[] = {
        {"calcula", &fn::TBlocosICMS::StExigido, lista({"10", "30", "70"}), lista({"201", "202", "203"})},
        {"CFOP e CEST", &fn::TBlocosICMS::SobSubstituicao, lista({"10", "30", "60", "70"}),
         lista({"201", "202", "203", "500"})},
        {"retida antes", &fn::TBlocosICMS::Retido, lista({"60"}), lista({"500"})},
        // the credit is computed under 101 and 201; 900 carries one as given
        {"credito", &fn::TBlocosICMS::CreditoExigido, {}, lista({"101", "201"})},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fn::SituacoesICMS(false, c.pergunta), c.cst) << c.nome;
        EXPECT_EQ(fn::SituacoesICMS(true, c.pergunta), c.csosn) << c.nome;
    }
    // a stored code: trimmed, the plain situation of a shared code, nothing for an unknown one
    EXPECT_TRUE(fn::BlocosSituacaoICMS(true, QStringLiteral(" 201 ")).StExigido);
    EXPECT_FALSE(fn::BlocosSituacaoICMS(false, QStringLiteral("10")).Retido); // not the partition's
    EXPECT_FALSE(fn::BlocosSituacaoICMS(false, QStringLiteral("10")).Deson);
    EXPECT_FALSE(fn::BlocosSituacaoICMS(false, QStringLiteral("99")).St);
    EXPECT_FALSE(fn::BlocosSituacaoICMS(true, QString()).Proprio);
}
