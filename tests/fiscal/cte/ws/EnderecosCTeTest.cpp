/*
 * Checks how the component picks an authority, an address, a schema file and a contingency key,
 * without sending a request. Most of it runs on the shipped service table, by building the
 * environment with loopback off, and changes the form of emission or the state on one
 * configuration object before reading the result back. The rest feeds short texts or a filled
 * document to the identification and key functions. Settings stay in force within a test, so the
 * order of the assignments matters.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"

namespace qelt::fiscal::cte::teste {
namespace {

TEST(EnderecosCTe, AutoridadePelaFormaDeEmissao) {
    TAmbienteCTe amb(false);
    TConfiguracoesCTe& c = amb.comp.Configuracoes();
    EXPECT_EQ(amb.comp.GetUFServico(), QStringLiteral("SP"));
    const struct {
        TpcnTipoEmissao forma;
        const char* uf;
        const char* esperado;
    } casos[] = {{teSVCRS, "SP", "SVC-RS"}, {teSVCSP, "SP", "SVC-SP"}, {teSVCAN, "SP", "SVC-AN"},
                 {teDPEC, "SP", "SVC-RS"},  {teDPEC, "MG", "SVC-SP"},  {teDPEC, "MT", "SVC-RS"}};
    // A contingency form wins over the plain state. For teDPEC the state still decides: SP goes to
    // SVC-RS while MG goes to SVC-SP.
    for (const auto& k : casos) {
        c.Geral().FormaEmissao = k.forma;
        c.WebServices().SetUF(QString::fromLatin1(k.uf));
        EXPECT_EQ(amb.comp.GetUFServico(), QString::fromLatin1(k.esperado)) << k.uf;
    }
}

TEST(EnderecosCTe, TabelaEmbutidaRedirecionaEscolheVersaoEFalhaSemSecao) {
    TAmbienteCTe amb(false);
    TConfiguracoesCTe& c = amb.comp.Configuracoes();
    double v = 4.0;
    QString url;
    // v goes in as the wanted version and comes out as the one found, so it is set again before
    // each read. Clearing url keeps the address of an earlier call from passing as this one's.
    auto ler = [&](const char* modelo, const char* uf, const char* servico, double versao) {
        v = versao;
        url.clear();
        amb.comp.LerServicoDeParams(QString::fromLatin1(modelo), QString::fromLatin1(uf), taProducao,
                                    QString::fromLatin1(servico), v, url);
        return url;
    };
    const QString svrs = ler("CTe", "SVRS", "CTeStatusServico", 4.0);
    // Two empty addresses would compare equal below, so the test stops here if the first read
    // finds nothing.
    ASSERT_FALSE(svrs.isEmpty());
    EXPECT_EQ(ler("CTe", "BA", "CTeStatusServico", 4.0), svrs);
    EXPECT_EQ(ler("CTe", "AP", "CTeStatusServico", 4.0), ler("CTe", "SP", "CTeStatusServico", 4.0));
    EXPECT_EQ(ler("CTeOS", "MG", "CTeRecepcaoOS", 4.0), ler("CTe", "MG", "CTeRecepcaoOS", 4.0));
    // no 4.00 key for the receipt query: the highest below it
    ler("CTe", "SVRS", "CTeRetRecepcao", 4.0);
    EXPECT_EQ(v, 3.0);
    EXPECT_FALSE(url.isEmpty());

    EXPECT_EQ(amb.comp.LerVersaoDeParams(LayCTeStatusServico), QStringLiteral("4.00"));
    // the table has no section for the national contingency authority
    c.Geral().FormaEmissao = teSVCAN;
    EXPECT_THROW(amb.comp.LerServicoDeParams(LayCTeStatusServico, v, url), EVizeDFeException);
    c.Geral().FormaEmissao = teSVCRS;
    amb.comp.LerServicoDeParams(LayCTeStatusServico, v, url);
    EXPECT_TRUE(url.contains(QStringLiteral("svrs.rs.gov.br/ws/CTeStatusServicoV4"))) << url.toStdString();
}

TEST(EnderecosCTe, EsquemasPeloTexto) {
    TAmbienteCTe amb(false);
    EXPECT_EQ(TVizeCTe::IdentificaSchemaModal(
                  QStringLiteral("<infModal versaoModal=\"4.00\"><rodoOS><TAF>1</TAF></rodoOS></infModal>")),
              schcteModalRodoviarioOS);
    EXPECT_EQ(TVizeCTe::IdentificaSchemaModal(
                  QStringLiteral("<infModal versaoModal=\"4.00\"><rodo><RNTRC>1</RNTRC></rodo></infModal>")),
              schcteModalRodoviario);
    // The fragments are left unclosed: the event type is found in the text without a whole
    // document. A type that is not recognised, here 110190, gives schErro and no exception.
    EXPECT_EQ(amb.comp.IdentificaSchema(QStringLiteral("<eventoCTe><infEvento><tpEvento>110111</tpEvento>")),
              schEventoCTe);
    EXPECT_EQ(amb.comp.IdentificaSchema(QStringLiteral("<eventoCTe><infEvento><tpEvento>110190</tpEvento>")),
              schErro);
    EXPECT_EQ(amb.comp.IdentificaSchema(QStringLiteral("<CTe><infCte versao=\"4.00\">")), schCTe);
    EXPECT_TRUE(amb.comp.GerarNomeArqSchemaModal(QStringLiteral("<infModal><rodo></infModal>"), 0).isEmpty());
    // With version 0 no file can be chosen, and the answer is an empty name.
    EXPECT_TRUE(amb.comp.GerarNomeArqSchemaEvento(schevCancCTe, 0).isEmpty());
    EXPECT_TRUE(amb.comp.GerarNomeArqSchemaModal(QStringLiteral("<infModal><rodo></rodo></infModal>"), 4.0)
                    .endsWith(QStringLiteral("/cteModalRodoviario_v4.00.xsd")));
    EXPECT_TRUE(
        amb.comp.GerarNomeArqSchema(LayCTeRecepcaoOS, 4.0).endsWith(QStringLiteral("/cteOS_v4.00.xsd")));
}

TEST(EnderecosCTe, ChaveDeContingencia) {
    TCTe cte;
    CTeCompleto(cte, mdRodoviario);
    cte.ide.toma03.Toma = tmDestinatario;
    cte.ide.tpEmis = teFSDA;
    cte.vPrest.vTPrest = 250.75;
    const QString chave = TVizeCTe::GerarChaveContingencia(cte);
    ASSERT_EQ(chave.size(), 36);
    EXPECT_EQ(chave.left(3), QString::number(cte.dest.enderDest.cMun).left(2) + u'5');
    EXPECT_EQ(chave.mid(3, 14), cte.dest.CNPJCPF.rightJustified(14, u'0'));
    // The value goes in cents, zero filled to 14 digits: 250.75 becomes 25075.
    EXPECT_EQ(chave.mid(17, 14), QStringLiteral("00000000025075"));
    EXPECT_EQ(chave.mid(33, 2), QStringLiteral("14"));
    // the check digit: modulo 11 over the first 35 digits
    static const QString pesos = QStringLiteral("43298765432987654329876543298765432");
    int soma = 0;
    for (int i = 0; i < 35; ++i)
        soma += chave.at(i).digitValue() * pesos.at(i).digitValue();
    // The weights run from 2 to 9 starting at the right, then begin again. A remainder of 0 or 1
    // gives digit 0; a remainder of 5 gives 6.
    EXPECT_EQ(chave.at(35).digitValue(), soma % 11 <= 1 ? 0 : 11 - soma % 11);

    cte.dest.enderDest.UF = QStringLiteral("EX");
    cte.ide.tpEmis = teDPEC;
    // A recipient abroad takes 99 for the state and 14 zeros for the document. The 2 between them
    // follows the form of emission, as the 5 did above.
    EXPECT_TRUE(TVizeCTe::GerarChaveContingencia(cte).startsWith(QStringLiteral("992") + QString(14, u'0')));

    cte.ide.toma03.Toma = tmOutros;
    const QString outros = TVizeCTe::GerarChaveContingencia(cte);
    // 36 less the 2 digits of the state and the 14 of the document leaves 20.
    EXPECT_EQ(outros.size(), 20); // state and document parts stay empty
    EXPECT_TRUE(outros.endsWith(u'0'));
}

} // namespace
} // namespace qelt::fiscal::cte::teste
