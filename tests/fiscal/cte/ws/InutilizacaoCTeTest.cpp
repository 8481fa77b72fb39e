/*
 * Voids number ranges against the loopback authority and checks the request, the stored file and
 * the refusals made before sending. The fixture switches the component to layout 3.00, since the
 * service is refused on 4.00, and scripts an answer whose status comes from cStat. Inutilizar does
 * the whole trip; the tests then read the result from the Inutilizacao service object, the
 * authority's record of requests and the file named by NomeArquivo.
 */
#include "CTeWsTeste.h"

#include "../xml/DocumentosCTe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/cte/ws/CTeInutilizacao.h"

namespace qelt::fiscal::cte::teste {
namespace {

const QByteArray kNsInutilizacao = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";
const QString kJustificativa = QStringLiteral("Numeracao pulada por falha no sistema");

// Fixed answer for numbers 10 to 20 of series 1. It does not read the request, so calls that
// expect a match must use these values. The protocol is present whatever the status.
QByteArray RetornoInutilizacao(int cStat) {
    const QByteArray motivo = cStat == 102 ? "Inutilizacao de numero homologado"
                                           : "Rejeicao: Inutilizacao ja homologada para a faixa";
    return EnvelopeCTe("cteInutilizacaoCTResult",
                       "<retInutCTe " + kNsInutilizacao +
                           " versao=\"3.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP-CTe-3</verAplic><cStat>" +
                           QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo +
                           "</xMotivo><cUF>35</cUF><ano>25</ano><CNPJ>11222333000181</CNPJ><mod>57</mod>"
                           "<serie>1</serie><nCTIni>10</nCTIni><nCTFin>20</nCTFin>"
                           "<dhRecbto>2025-03-14T11:00:00-03:00</dhRecbto><nProt>135250000000300</nProt>"
                           "</infInut></retInutCTe>");
}

// The 4.00 package is the one at hand; the layout of the voiding is the same but for the
// version number, so the 3.00 texts are checked with it in place.
QByteArray ComoVersao4(QByteArray xml) {
    // Swaps the version wherever it occurs, as a processed file may carry it on more than one
    // element. The parameter is a copy, so the caller's bytes stay as they were for the signature
    // check.
    return xml.replace("versao=\"3.00\"", "versao=\"4.00\"");
}

struct TInutilizacaoCTe : ::testing::Test {
    TAmbienteCTe amb;
    int cStat = 102;

    void SetUp() override {
        // Has to come before Inutilizar, which chooses the layout and the envelope from this
        // setting.
        amb.comp.Configuracoes().Geral().SetVersaoDF(ve300);
        amb.aut.Roteiro("cteInutilizacaoCT", [this](const TPedidoSoap&) {
            return TRespostaSoap{200, RetornoInutilizacao(cStat)};
        });
    }
};

TEST_F(TInutilizacaoCTe, Homologada102GravaOProcessadoQueSeLeDeVolta) {
    // The punctuation of the CNPJ is dropped and the year 2025 goes out as 25.
    ASSERT_TRUE(amb.comp.Inutilizar(QStringLiteral("11.222.333/0001-81"), kJustificativa, 2025, 1, 10, 20));
    TCTeInutilizacao& s = amb.comp.WebServices().Inutilizacao();
    // Reads as state 35, CNPJ 11222333000181, model 57, series 001, then first and last number
    // with nine digits each. The stored file below has the same digits without the ID prefix.
    EXPECT_EQ(s.ID(), QStringLiteral("ID351122233300018157001000000010000000020"));
    EXPECT_EQ(s.Protocolo(), QStringLiteral("135250000000300"));

    const QList<TPedidoSoap> pedidos = amb.aut.Pedidos("cteInutilizacaoCT");
    ASSERT_EQ(pedidos.size(), 1);
    const QByteArray soap = pedidos[0].requisicao.corpo;
    EXPECT_TRUE(soap.contains("<cteCabecMsg")); // layout 3.00 keeps the header
    const QByteArray dados = DadosCTe(soap);
    EXPECT_TRUE(dados.contains("<ano>25</ano>"));
    EXPECT_TRUE(ValidoCTe(ComoVersao4(dados), QStringLiteral("inutCTe_v4.00.xsd")));
    EXPECT_TRUE(XmlsecVerifica(dados, QStringLiteral("infInut")));

    const QString nome = s.NomeArquivo();
    EXPECT_TRUE(nome.endsWith(QStringLiteral("/351122233300018157001000000010000000020-procInutCTe.xml")))
        << nome.toStdString();
    const QByteArray gravado = LerArquivo(nome);
    EXPECT_TRUE(ValidoCTe(ComoVersao4(gravado), QStringLiteral("procInutCTe_v4.00.xsd")));
    EXPECT_TRUE(XmlsecVerifica(gravado, QStringLiteral("infInut")));

    // A fresh object reads the stored file, which proves that request, signature and answer can
    // all be recovered from it alone.
    TinutCTe lido;
    ASSERT_TRUE(lido.LerXMLFromString(QString::fromUtf8(gravado)));
    EXPECT_EQ(lido.ID, s.ID());
    EXPECT_EQ(lido.nCTIni, 10);
    EXPECT_EQ(lido.nCTFin, 20);
    EXPECT_EQ(lido.xJust, kJustificativa);
    EXPECT_FALSE(lido.signature.DigestValue.isEmpty());
    EXPECT_EQ(lido.RetInutCTe.cStat, 102);
    EXPECT_EQ(lido.RetInutCTe.nProt, QStringLiteral("135250000000300"));
}

// Status 682 says the range was already voided. The call fails with the authority's reason, yet
// the processed file is written, so the record exists locally as well. The year is given here with
// two digits.
TEST_F(TInutilizacaoCTe, JaInutilizada682GravaMasFalha) {
    cStat = 682;
    try {
        amb.comp.Inutilizar(QStringLiteral("11222333000181"), kJustificativa, 25, 1, 10, 20);
        FAIL() << "sem exceção";
    } catch (const EVizeDFeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeicao: Inutilizacao ja homologada para a faixa"));
    }
    TCTeInutilizacao& s = amb.comp.WebServices().Inutilizacao();
    EXPECT_EQ(s.cStat(), 682);
    EXPECT_TRUE(LerArquivo(s.NomeArquivo()).contains("<procInutCTe versao=\"3.00\""));
}

TEST_F(TInutilizacaoCTe, PedidosRecusadosAntesDeEnviar) {
    struct TCaso {
        const char* cnpj;
        const char* justificativa;
        const char* mensagem;
    };
    // The first CNPJ has a wrong last check digit. The last text has 15 characters with its outer
    // spaces but 13 without them, so it is refused only because the length is counted after
    // trimming.
    const TCaso casos[] = {
        {"11222333000182", "Numeracao pulada por falha", "CNPJ: 11222333000182, inválido."},
        {"11222333000181", "   ",
         "Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico"},
        {"11222333000181", " 14 caracteres ",
         "A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo 15 "
         "caracteres"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            amb.comp.Inutilizar(QString::fromLatin1(c.cnpj), QString::fromLatin1(c.justificativa), 2025, 1,
                                10, 20);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "sem exceção";
        } catch (const EVizeException& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
    // refused on layout 4.00
    amb.comp.Configuracoes().Geral().SetVersaoDF(ve400);
    try {
        amb.comp.Inutilizar(QStringLiteral("11222333000181"), kJustificativa, 2025, 1, 10, 20);
        FAIL() << "sem exceção";
    } catch (const EVizeCTeException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."));
    }
    // Covers the three cases and the 4.00 call: not one of them reached the authority.
    EXPECT_TRUE(amb.aut.Pedidos().isEmpty());
}

} // namespace
} // namespace qelt::fiscal::cte::teste
