/*
 * Drives the Pix component, a Banco do Brasil PSP object and the URL and header helpers in memory.
 * The component and its PSP are linked both ways: a link made from either side shows on the other,
 * and destroying one clears the pointer the other holds. QR codes combine the receiver's data from
 * the component with the key from the PSP. Several failures are compared by exact message, so
 * rewording an exception in the library breaks these tests.
 */
#include "pix/PixCD.h"
#include "pix/BRCode.h"
#include "pix/PixPSPBancoDoBrasil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::pix;

namespace {

// Returns the message of an EVizePixException thrown by f, or an empty string when nothing is
// thrown. Other exception types pass through to the test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const EVizePixException& e) {
        return e.Message();
    }
    return {};
}

TEST(PixCDTest, RecebedorCutsAndChecksItsFields) {
    TVizePixRecebedor r;
    // Accents are replaced and the outer blanks do not count towards the 25 characters kept, so
    // the cut falls just after the F of "Filhos". The city is cut at 15 in the same way.
    r.SetNome(QStringLiteral("  Padaria São João Ltda e Filhos Reunidos "));
    EXPECT_EQ(r.Nome(), QStringLiteral("Padaria Sao Joao Ltda e F"));
    r.SetCidade(QStringLiteral("São José dos Campos do Sul"));
    EXPECT_EQ(r.Cidade(), QStringLiteral("Sao Jose dos Ca"));
    r.SetCEP(QStringLiteral("68.625-000"));
    EXPECT_EQ(r.CEP(), QStringLiteral("68625000"));
    EXPECT_EQ(Erro([&] { r.SetCodCategoriaComerciante(99); }),
              QStringLiteral("MCC fora da Faixa, 0100-9999"));
    EXPECT_EQ(Erro([&] { r.SetCodCategoriaComerciante(10000); }),
              QStringLiteral("MCC fora da Faixa, 0100-9999"));
    r.SetCodCategoriaComerciante(9999);
    // Zero passes although it is below 100: it is the "not set" value that Clear restores.
    r.SetCodCategoriaComerciante(0);
    r.SetCodCategoriaComerciante(100);
    EXPECT_EQ(r.CodCategoriaComerciante(), 100);
    EXPECT_FALSE(Erro([&] { r.SetUF(QStringLiteral("XX")); }).isEmpty());
    r.SetUF(QStringLiteral(" PA "));
    EXPECT_EQ(r.UF(), QStringLiteral("PA"));
    r.Clear();
    EXPECT_TRUE(r.Nome().isEmpty());
    EXPECT_EQ(r.CodCategoriaComerciante(), 0);
}

TEST(PixCDTest, StaticQRCodeListsEveryMissingFieldInOrder) {
    TVizePixCD pix;
    TVizePSPBancoDoBrasil bb;
    EXPECT_EQ(Erro([&] { pix.GerarQRCodeEstatico(10); }), QStringLiteral("Componente VIZePSP não atribuido"));
    pix.SetPSP(&bb);
    pix.Recebedor().SetCidade(QStringLiteral("Belém"));
    // Messages accumulate, each closed by CRLF. The city is set and so not listed, while an empty
    // key yields two lines, missing and invalid.
    EXPECT_EQ(Erro([&] { pix.GerarQRCodeEstatico(10); }),
              QStringLiteral(
                  "Nome do Recebedor não informado\r\nChave Pix não informada\r\nChave Pix inválida\r\n"));
    EXPECT_EQ(Erro([&] { bb.SetChavePIX(QStringLiteral("nao e chave")); }),
              QStringLiteral("Chave Inválida: nao e chave"));
    bb.SetChavePIX(QStringLiteral("12345678909"));
    EXPECT_EQ(bb.TipoChave(), tchCPF);
    // The key decides its own type, so asking for e-mail while a CPF is stored changes nothing.
    bb.SetTipoChave(tchEmail);
    EXPECT_EQ(bb.TipoChave(), tchCPF);
    pix.Recebedor().SetNome(QStringLiteral("Padaria São João"));
    const QString br = pix.GerarQRCodeEstatico(12.5, QStringLiteral("Venda 7"));
    TVizeBRCode lido;
    lido.SetAsString(br); // the CRC is checked on reading
    // Each field is a two-digit id, a two-digit length and the value: 59, 16, then the 16 letters
    // and blanks of the unaccented name.
    EXPECT_TRUE(br.contains(QStringLiteral("5916Padaria Sao Joao")));
    EXPECT_TRUE(br.contains(QStringLiteral("540512.50")));
    EXPECT_TRUE(br.contains(QStringLiteral("011112345678909")));
    const QString dinamico = pix.GerarQRCodeDinamico(QStringLiteral("pix.exemplo.com/qr/v2/abc"));
    EXPECT_TRUE(dinamico.contains(QStringLiteral("pix.exemplo.com/qr/v2/abc")));
    EXPECT_FALSE(dinamico.contains(QStringLiteral("5405")));
}

TEST(PixCDTest, LinkingIsMutualAndSurvivesEitherSideGoingAway) {
    QStringList linhas;
    auto pix = std::make_unique<TVizePixCD>();
    pix->QuandoGravarLog = [&](const QString& l, bool&) { linhas << l; };
    {
        TVizePSPBancoDoBrasil bb(QStringLiteral("BB1"));
        bb.SetVIZePixCD(pix.get());
        EXPECT_EQ(pix->PSP(), &bb);
    }
    EXPECT_EQ(pix->PSP(), nullptr);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Atribuindo PSP: TVizePSPBancoDoBrasil, Nome: BB1")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Removendo PSP: TVizePSPBancoDoBrasil, Nome: BB1")));
    TVizePSPBancoDoBrasil outro;
    pix->SetPSP(&outro);
    // The opposite order: the component dies first, and the PSP must drop its pointer, or the next
    // call would use a destroyed object.
    pix.reset();
    EXPECT_EQ(outro.VIZePixCD(), nullptr);
    EXPECT_EQ(Erro([&] { outro.PrepararHTTP(); }), QStringLiteral("Componente VIZePSP não atribuido"));
}

TEST(PixCDTest, LogWritesOnlyLinesWithinItsLevelButTheEventSeesThemAll) {
    QTemporaryDir dir;
    QStringList vistas; // outlives the component, which logs the PSP's removal
    TVizePixCD pix;
    TVizePSPBancoDoBrasil bb;
    pix.SetPSP(&bb);
    pix.QuandoGravarLog = [&](const QString& l, bool&) { vistas << l; };
    pix.Agora = [] { return QDateTime(QDate(2025, 5, 5), QTime(14, 30, 1, 7)); };
    pix.NivelLog = 1;
    // A line logged through the PSP above NivelLog does not reach the event, whereas one logged on
    // the component does, as "detalhe" at level 2 shows.
    bb.RegistrarLog(QStringLiteral("linha de nivel 3"), 3);
    pix.RegistrarLog(QStringLiteral("sem arquivo"));
    EXPECT_EQ(vistas, QStringList{QStringLiteral("sem arquivo")});
    pix.ArqLOG = dir.filePath(QStringLiteral("pix.log"));
    pix.RegistrarLog(QStringLiteral("primeira"));
    pix.RegistrarLog(QStringLiteral("detalhe"), 2);
    QFile f(pix.ArqLOG);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the whole file also proves that the level 2 line was not written.
    EXPECT_EQ(f.readAll(), QByteArray("05/05/25 14:30:01:007 - primeira\r\n"));
    EXPECT_TRUE(vistas.contains(QStringLiteral("detalhe")));
}

TEST(PixCDTest, QueryParamsEncodeAndDecode) {
    TVizeQueryParams q;
    EXPECT_EQ(q.AsURL(), QString());
    q.Add(QStringLiteral("scope"), QStringLiteral("cob.write cob.read"));
    // A pair without a name is dropped, so it leaves no stray "&" in the text.
    q.Add(QString(), QStringLiteral("ignorado"));
    q.Add(QStringLiteral("a&b"), QStringLiteral("1=2"));
    EXPECT_EQ(q.AsURL(), QStringLiteral("scope=cob.write%20cob.read&a%26b=1%3D2"));
    // Reading replaces the earlier pairs, skips the outer blanks and the "?", and decodes %C3%A7
    // as UTF-8.
    q.SetAsURL(QStringLiteral(" ?x=1&y=%C3%A7 "));
    ASSERT_EQ(q.Count(), 2);
    EXPECT_EQ(q.Value(QStringLiteral("y")), QStringLiteral("ç"));
}

TEST(PixCDTest, ScopesTextFollowsTheirOrder) {
    TVizePSPBancoDoBrasil bb;
    EXPECT_EQ(bb.EscoposComoTexto(), QStringLiteral("cob.write cob.read pix.write pix.read"));
    // Given in the opposite order to show that the text does not follow the order of assignment.
    bb.Scopes = {scPayloadLocationRead, scCobVWrite};
    EXPECT_EQ(bb.EscoposComoTexto(), QStringLiteral("cobv.write payloadlocation.read"));
}

TEST(PixCDTest, SecretsAreMaskedInUrlsAndHeaders) {
    EXPECT_EQ(OcultarSegredosURL(QStringLiteral("https://h/p?a=1&gw-dev-app-key=abc&gw-app-key=def")),
              QStringLiteral("https://h/p?a=1&gw-dev-app-key=*****&gw-app-key=*****"));
    // The whole value goes, "Bearer" included, and a blank is written after the colon even if the
    // input had none.
    EXPECT_EQ(OcultarSegredosCabecalho(QStringLiteral("Authorization:Bearer xyz")),
              QStringLiteral("Authorization: *****"));
    EXPECT_EQ(OcultarSegredosCabecalho(QStringLiteral("Accept: x")), QStringLiteral("Accept: x"));
}

} // namespace
