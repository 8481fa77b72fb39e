/*
 * Checks the objects for a received PIX, its amount breakdown and its refunds, by reading JSON or
 * INI text, calling setters and comparing what AsJSON writes. SetIsBacen matters throughout:
 * without it the objects accept short or odd identifiers, and with it the setters refuse them with
 * a fixed message. A refused value leaves the stored one as it was, whereas over-long free text is
 * cut instead of refused. Several tests reuse one object across steps, so the order of their
 * statements is part of what they check.
 */
#include "pix/PixSchemasPix.h"
#include "PixJsonHelpers.h"

#include <QTemporaryDir>

using namespace qelt::pix;
using pixtest::Members;
using pixtest::MessageOf;
using pixtest::SameJson;

namespace {

// A received PIX as the central bank's API documents it (GET /pix/{e2eid}).
const QString kPixRecebido = QStringLiteral(R"({
  "endToEndId": "E12345678202009091221abcdef12345",
  "txid": "cd1fe328c875481285a6f233ae41b662",
  "valor": "110.00",
  "componentesValor": {
    "original": {"valor": "100.00"},
    "troco": {"valor": "10.00", "modalidadeAgente": "AGTOT", "prestadorDeServicoDeSaque": "12345678"}
  },
  "chave": "7d9f0335-8dcc-4054-9bf9-0dbd61d36906",
  "horario": "2020-09-10T13:03:33.902-03:00",
  "infoPagador": "Reforma da casa",
  "devolucoes": [{
    "id": "000AAA111",
    "rtrId": "D12345678202009091000abcde123456",
    "valor": "11.00",
    "natureza": "ORIGINAL",
    "descricao": "Devolução parcial",
    "horario": {"solicitacao": "2020-09-10T13:03:33.902Z", "liquidacao": "2020-09-10T13:03:34.000Z"},
    "status": "DEVOLVIDO"
  }]
})");

} // namespace

TEST(PixSchemasPix, ReceivedPixRoundTrip) {
    TVizePIX pix;
    // Turned on before reading, so the sample has to pass the strict identifier checks as well.
    pix.SetIsBacen(true);
    pix.SetAsJSON(kPixRecebido);
    EXPECT_EQ(pix.endToEndId(), QStringLiteral("E12345678202009091221abcdef12345"));
    EXPECT_EQ(pix.valor(), 110);
    EXPECT_EQ(pix.horario().time(), QTime(13, 3, 33, 902));
    // The clock time is kept as written, 13:03:33.902, and the zone is held apart as minutes to
    // add to reach UTC: -03:00 gives 180.
    EXPECT_EQ(pix.horario_Bias(), 180);
    EXPECT_EQ(pix.componentesValor().original().valor(), 100);
    EXPECT_EQ(pix.componentesValor().troco().prestadorDoServicoDeSaque(), 12345678);
    // The sample has no modalidadeAlteracao, and a missing one reads as false.
    EXPECT_EQ(pix.componentesValor().troco().modalidadeAlteracao(), false);
    ASSERT_EQ(pix.devolucoes().Count(), 1);
    const TVizePIXDevolucao& dev = pix.devolucoes().Items(0);
    EXPECT_EQ(dev.status(), stdDEVOLVIDO);
    EXPECT_EQ(dev.natureza(), ndORIGINAL);
    EXPECT_EQ(dev.valor(), 11);
    EXPECT_EQ(dev.horario().liquidacao().date(), QDate(2020, 9, 10));

    // Written back, the change record also carries "modalidadeAlteracao" 0 (always written).
    auto expected = nlohmann::json::parse(kPixRecebido.toStdString());
    // expected is a plain json object, whose names are sorted when dumped, so it can't vouch for
    // the order of the written text. That is why the order is checked separately through Members.
    expected["componentesValor"]["troco"]["modalidadeAlteracao"] = 0;
    EXPECT_TRUE(SameJson(pix.AsJSON(), QString::fromStdString(expected.dump())));
    EXPECT_EQ(Members(pix.AsJSON()),
              (std::vector<std::string>{"endToEndId", "txid", "valor", "componentesValor", "chave", "horario",
                                        "infoPagador", "devolucoes"}));

    TVizePIX copy;
    copy.Assign(pix);
    // Assign copies the data but not the strict mode. The equal JSON also shows that the zone went
    // along, since horario ends in -03:00.
    EXPECT_FALSE(copy.IsBacen());
    EXPECT_EQ(copy.AsJSON(), pix.AsJSON());
}

TEST(PixSchemasPix, ReceivedPixSetters) {
    TVizePIX pix;
    pix.setTxid(QStringLiteral("abc"));
    // Three asterisks stand for "no txid", so this call clears the stored abc instead of keeping
    // it or storing the asterisks.
    pix.setTxid(QStringLiteral("***"));
    EXPECT_EQ(pix.txid(), QString());
    pix.setEndToEndId(QStringLiteral("E1"));
    // An empty txid is left out; endToEndId, valor, horario and infoPagador are always there.
    EXPECT_EQ(pix.AsJSON(),
              QStringLiteral(R"({"endToEndId":"E1","valor":"0.00","horario":"","infoPagador":""})"));

    // Switching the mode does not examine what is already stored: E1 stays, although a new value
    // of the same length is refused below.
    pix.SetIsBacen(true);
    EXPECT_EQ(MessageOf([&] { pix.setTxid(QStringLiteral("curto")); }),
              QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    EXPECT_EQ(MessageOf([&] { pix.setEndToEndId(QStringLiteral("E2")); }),
              QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos"));
    EXPECT_EQ(pix.endToEndId(), QStringLiteral("E1"));
    EXPECT_EQ(MessageOf([&] { pix.setChave(QStringLiteral("nao e chave")); }),
              QStringLiteral("Chave Inválida: nao e chave"));
    pix.setInfoPagador(QString(150, u'x'));
    EXPECT_EQ(pix.infoPagador().size(), 140);

    // An unreadable date stops the reading; what was read before it stays. IsBacen survives.
    TVizePIX lido;
    // The date used below is well formed, but 30 February does not exist. A caller that catches
    // the error must expect a partly filled object.
    lido.SetIsBacen(true);
    EXPECT_FALSE(MessageOf([&] {
                     lido.SetAsJSON(QStringLiteral(R"({"endToEndId":"E12345678202009091221abcdef12345",)"
                                                   R"("horario":"2020-02-30T10:00:00Z"})"));
                 }).isEmpty());
    EXPECT_EQ(lido.endToEndId(), QStringLiteral("E12345678202009091221abcdef12345"));
    EXPECT_TRUE(lido.IsBacen());

    TVizePIXDevolucao dev;
    // 36 characters pass while the strict mode is off. With it on, the refund id goes through the
    // txid check, which is why the message speaks of a TxId and a limit of 35.
    dev.setId(QString(36, u'a'));
    EXPECT_EQ(dev.id().size(), 36);
    dev.SetIsBacen(true);
    EXPECT_EQ(MessageOf([&] { dev.setId(QString(37, u'b')); }),
              QStringLiteral("Chave TxId excede 35 Caracteres"));
}

TEST(PixSchemasPix, AmountBreakdown) {
    // "original" as an object or as the amount itself gives the same value; written as an object.
    TVizePIXComponentesValor a(QString{}), b(QString{});
    a.SetAsJSON(QStringLiteral(R"({"original":"10.00"})"));
    b.SetAsJSON(QStringLiteral(R"({"original":{"valor":"10.00"}})"));
    EXPECT_EQ(a.original().valor(), 10);
    EXPECT_EQ(b.original().valor(), 10);
    EXPECT_EQ(a.AsJSON(), QStringLiteral(R"({"original":{"valor":"10.00"}})"));

    // A withdrawal with a value but no agent mode is empty and left out.
    a.saque().setValor(5);
    EXPECT_TRUE(a.saque().IsEmpty());
    EXPECT_EQ(a.AsJSON(), QStringLiteral(R"({"original":{"valor":"10.00"}})"));

    // Change with agent mode only; then with a five-digit provider code.
    TVizePIXComponentesValor c(QString{});
    c.troco().setModalidadeAgente(maAGTOT);
    EXPECT_EQ(c.AsJSON(),
              QStringLiteral(R"({"troco":{"modalidadeAlteracao":0,"modalidadeAgente":"AGTOT"}})"));
    // The provider code is held as a number and written as eight digits, so 12345 becomes
    // 00012345. The largest value is 99999999; 100000000 needs a ninth digit and is refused,
    // leaving 12345 stored.
    c.troco().setPrestadorDoServicoDeSaque(12345);
    EXPECT_EQ(c.AsJSON(), QStringLiteral(R"({"troco":{"modalidadeAlteracao":0,"modalidadeAgente":"AGTOT",)"
                                         R"("prestadorDeServicoDeSaque":"00012345"}})"));
    EXPECT_EQ(MessageOf([&] { c.troco().setPrestadorDoServicoDeSaque(100000000); }),
              QStringLiteral("Código ISPB fora da Faixa, 0-99999999"));
    EXPECT_EQ(c.troco().prestadorDoServicoDeSaque(), 12345);

    // A record read without "valor" writes "0.00" back.
    b.SetAsJSON(QStringLiteral(R"({"saque":{"modalidadeAlteracao":1,"modalidadeAgente":"AGTEC"}})"));
    EXPECT_TRUE(b.saque().modalidadeAlteracao());
    // -1 means that no provider code is present, because 0 lies within the valid range. It is then
    // left out of the written JSON.
    EXPECT_EQ(b.saque().prestadorDoServicoDeSaque(), -1);
    EXPECT_EQ(
        b.AsJSON(),
        QStringLiteral(R"({"saque":{"valor":"0.00","modalidadeAlteracao":1,"modalidadeAgente":"AGTEC"}})"));
}

TEST(PixSchemasPix, RefundRequest) {
    TVizePIXDevolucaoSolicitada req;
    EXPECT_TRUE(req.IsEmpty());
    EXPECT_EQ(req.AsJSON(), QStringLiteral("{}"));
    req.setNatureza(ndRETIRADA);
    req.setValor(5);
    req.setDescricao(QString(150, u'd'));
    EXPECT_EQ(req.descricao().size(), 140);
    req.setDescricao(QString());
    EXPECT_EQ(req.AsJSON(), QStringLiteral(R"({"natureza":"RETIRADA","valor":"5.00"})"));

    TVizePIXDevolucaoSolicitada fromIni;
    // The argument may be INI text or a file name. In the INI form the nature is a number, 1 for
    // ORIGINAL and 2 for RETIRADA, and the amount may use a comma or a dot: 12,34 is written as
    // 12.34.
    fromIni.LoadFromIni(
        QStringLiteral("[DevolucaoSolicitada]\ndescricao=Troca de produto\nnaturezaDevolucao=1\n"
                       "valor=12,34\n"));
    EXPECT_EQ(fromIni.AsJSON(),
              QStringLiteral(R"({"descricao":"Troca de produto","natureza":"ORIGINAL","valor":"12.34"})"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dev.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[DevolucaoSolicitada]\nvalor=7.5\nnaturezaDevolucao=2\n");
    // Closing flushes the text to disk; LoadFromIni opens the file by name and could otherwise
    // find it empty.
    f.close();
    // Drops the description from the first load, so the result below can come from the file alone.
    fromIni.Clear();
    fromIni.LoadFromIni(file);
    EXPECT_EQ(fromIni.AsJSON(), QStringLiteral(R"({"natureza":"RETIRADA","valor":"7.50"})"));
    EXPECT_EQ(MessageOf([&] { fromIni.LoadFromIni(dir.filePath(QStringLiteral("falta.ini"))); }),
              QStringLiteral("Arquivo: %1 não encontrado.").arg(dir.filePath(QStringLiteral("falta.ini"))));
    // Two lines of plain text are reported as invalid INI text, not as a missing file like the
    // path above.
    EXPECT_EQ(MessageOf([&] { fromIni.LoadFromIni(QStringLiteral("linha 1\nlinha 2")); }),
              QStringLiteral("String INI informada não é válida."));
}
