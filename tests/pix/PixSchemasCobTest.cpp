/*
 * Exercises the JSON schema classes of the immediate charge: reading, writing, copying, validating
 * and loading from INI text. A charge is a tree of nested objects and lists; writing leaves out
 * empty nested objects, and reading clears the tree first, so nothing of an earlier document
 * remains. Round trips compare parsed values, where member order does not count, and the order is
 * checked separately through Members. Setters normalise or refuse their input, and a refused value
 * leaves the previous one in place.
 */
#include "pix/PixSchemasCob.h"
#include "PixJsonHelpers.h"

using namespace qelt::pix;
using pixtest::Members;
using pixtest::MessageOf;
using pixtest::SameJson;

namespace {

// Request body of PUT /cob/{txid}, as the central bank's API documents it.
const QString kCobSolicitada = QStringLiteral(R"({
  "calendario": {"expiracao": 3600},
  "devedor": {"cnpj": "12345678000195", "nome": "Empresa de Serviços SA"},
  "valor": {"original": "37.00", "modalidadeAlteracao": 1},
  "chave": "7d9f0335-8dcc-4054-9bf9-0dbd61d36906",
  "solicitacaoPagador": "Serviço realizado.",
  "infoAdicionais": [
    {"nome": "Campo 1", "valor": "Informação Adicional1 do PSP-Recebedor"},
    {"nome": "Campo 2", "valor": "Informação Adicional2 do PSP-Recebedor"}
  ]
})");

// The answer to it.
const QString kCobGerada = QStringLiteral(R"({
  "calendario": {"criacao": "2020-09-09T20:15:00.358Z", "expiracao": 3600},
  "txid": "7978c0c97ea847e78e8849634473c1f1",
  "revisao": 1,
  "loc": {"id": 789, "location": "pix.example.com/qr/9d36b84fc70b478fb95c12729b90ca25", "tipoCob": "cob"},
  "location": "pix.example.com/qr/9d36b84fc70b478fb95c12729b90ca25",
  "status": "ATIVA",
  "devedor": {"cnpj": "12345678000195", "nome": "Empresa de Serviços SA"},
  "valor": {"original": "37.00"},
  "chave": "7d9f0335-8dcc-4054-9bf9-0dbd61d36906",
  "solicitacaoPagador": "Serviço realizado.",
  "pixCopiaECola": "00020101021226830014br.gov.bcb.pix2561pix.example.com/qr/9d36b84fc70b478fb95c12729b90ca25"
})");

// Overrides nothing, so calls reach the base class defaults, which throw with the name of the
// runtime class.
class TSemClear : public TVizePIXSchema {};

} // namespace

TEST(PixSchemaBase, ConventionsOfNestingAndLists) {
    TVizePIXCobSolicitada cob;
    EXPECT_EQ(cob.AsJSON(), QStringLiteral("{}"));
    cob.valor().setOriginal(10);
    // The amount is written as text with two decimals, and the untouched nested objects are left
    // out.
    EXPECT_EQ(cob.AsJSON(), QStringLiteral(R"({"valor":{"original":"10.00"}})"));

    // A nested object missing from the document reads as cleared.
    cob.SetAsJSON(QStringLiteral(R"({"chave":"+5561912345678"})"));
    EXPECT_EQ(cob.valor().original(), 0);
    EXPECT_EQ(cob.calendario().expiracao(), 0);

    // One empty item still writes an element "{}"... for items that count as empty.
    TVizePIXArray lista;
    // A list without items writes no member at all, not an empty array.
    EXPECT_EQ(lista.AsJSON(), QStringLiteral("{}"));
    lista.New();
    EXPECT_EQ(lista.AsJSON(), QStringLiteral(R"({"pix":[{}]})"));

    // SetAsJSON reaches Clear before it reads a member, so even "{}" fails there; AsJSON fails
    // only at the writing step.
    TSemClear semClear;
    EXPECT_EQ(MessageOf([&] { semClear.SetAsJSON(QStringLiteral("{}")); }),
              QStringLiteral("Método Clear não implementado para Classe TSemClear"));
    EXPECT_EQ(MessageOf([&] { semClear.AsJSON(); }),
              QStringLiteral("Método DoWriteToJSon não implementado para Classe TSemClear"));
    // The base list can be cleared but cannot create items. The document needs one element, since
    // that is what makes the list ask for a new item.
    TVizePIXSchemaArray base(QStringLiteral("x"));
    EXPECT_EQ(MessageOf([&] { base.SetAsJSON(QStringLiteral(R"({"x":[{}]})")); }),
              QStringLiteral("Método NewSchema não implementado para Classe TVizePIXSchemaArray"));

    EXPECT_FALSE(MessageOf([&] { cob.SetAsJSON(QStringLiteral("{nao")); }).isEmpty());
    // Valid JSON is not enough: the top level must be an object, so an array is refused too.
    EXPECT_FALSE(MessageOf([&] { cob.SetAsJSON(QStringLiteral("[1]")); }).isEmpty());
    EXPECT_TRUE(cob.IsEmpty()); // cleared before parsing
}

TEST(PixSchemasCob, RequestedChargeRoundTrip) {
    TVizePIXCobSolicitada cob;
    cob.SetIsBacen(true);
    cob.SetAsJSON(kCobSolicitada);
    EXPECT_EQ(cob.devedor().cnpj(), QStringLiteral("12345678000195"));
    // The document carries the number 1, which reads as true and must go back as 1, because
    // SameJson treats 1 and true as different values.
    EXPECT_TRUE(cob.valor().modalidadeAlteracao());
    ASSERT_EQ(cob.infoAdicionais().Count(), 2);
    // Find ignores case and returns the address of the item held in the list, not a copy; an
    // unknown name gives a null pointer.
    EXPECT_EQ(cob.infoAdicionais().Find(QStringLiteral("CAMPO 2")), &cob.infoAdicionais().Items(1));
    EXPECT_EQ(cob.infoAdicionais().Find(QStringLiteral("Campo 3")), nullptr);
    EXPECT_TRUE(SameJson(cob.AsJSON(), kCobSolicitada));
    EXPECT_EQ(Members(cob.AsJSON()), (std::vector<std::string>{"calendario", "devedor", "valor", "chave",
                                                               "solicitacaoPagador", "infoAdicionais"}));

    TVizePIXCobRevisada revisada;
    // Assign works across the two charge types: the fields they share are copied, and the status,
    // which the request lacks, is then added on top.
    revisada.Assign(cob);
    revisada.setStatus(stcREMOVIDA_PELO_USUARIO_RECEBEDOR);
    auto expected = nlohmann::json::parse(kCobSolicitada.toStdString());
    expected["status"] = "REMOVIDA_PELO_USUARIO_RECEBEDOR";
    EXPECT_TRUE(SameJson(revisada.AsJSON(), QString::fromStdString(expected.dump())));
    EXPECT_EQ(Members(revisada.AsJSON()).back(), "status");
}

TEST(PixSchemasCob, GeneratedChargeRoundTrip) {
    TVizePIXCobGerada cob;
    cob.SetIsBacen(true);
    cob.SetAsJSON(kCobGerada);
    EXPECT_EQ(cob.txId(), QStringLiteral("7978c0c97ea847e78e8849634473c1f1"));
    EXPECT_EQ(cob.status(), stcATIVA);
    EXPECT_EQ(cob.loc().id(), 789);
    EXPECT_EQ(cob.loc().tipoCob(), tcoCob);
    EXPECT_EQ(cob.calendario().criacao().time(), QTime(20, 15, 0, 358));
    // The address occurs twice in the document, inside "loc" and at the top level, and both must
    // survive the round trip.
    EXPECT_TRUE(SameJson(cob.AsJSON(), kCobGerada));

    // A negative revision is stored as 0, and here a revision of 0 is left out of the JSON.
    cob.setRevisao(-3);
    EXPECT_EQ(cob.revisao(), 0);
    EXPECT_EQ(cob.AsJSON().indexOf(QStringLiteral("revisao")), -1);

    // The complete charge adds the PIX received for it, written last.
    TVizePIXCobCompleta completa;
    completa.Assign(cob);
    TVizePIX& pix = completa.pix().New();
    pix.setEndToEndId(QStringLiteral("E12345678202009091221abcdef12345"));
    pix.setValor(37);
    EXPECT_EQ(Members(completa.AsJSON()).back(), "pix");
    TVizePIXCobCompletaArray cobs;
    // The item is filled through NewSchema and AssignSchema, which must carry the list of received
    // PIX too; the 37 read from the second copy below confirms it.
    cobs.NewSchema().AssignSchema(completa);
    cobs.New(); // an empty charge: element "{}"
    TVizePIXCobCompletaArray copia;
    copia.Assign(cobs);
    EXPECT_EQ(copia.AsJSON(), cobs.AsJSON());
    EXPECT_TRUE(copia.AsJSON().endsWith(QStringLiteral(",{}]}")));
    EXPECT_EQ(copia.Items(0).pix().Items(0).valor(), 37);
}

TEST(PixSchemasCob, SettersAndChecks) {
    TVizePIXCobGerada cob;
    // The length of the txid is checked only while IsBacen is on: 20 characters pass here, and 21
    // are refused below because the minimum is then 26.
    cob.setTxId(QString(20, u'a'));
    EXPECT_EQ(cob.txId(), QString(20, u'a'));
    cob.SetIsBacen(true);
    EXPECT_EQ(MessageOf([&] { cob.setTxId(QString(21, u'a')); }),
              QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    EXPECT_EQ(MessageOf([&] { cob.setChave(QStringLiteral("xyz")); }), QStringLiteral("Chave Inválida: xyz"));
    // The refused key was not stored, so the field is still empty.
    EXPECT_EQ(cob.chave(), QString());
    cob.loc().setTxId(QString(20, u'b')); // the nested object has its own IsBacen
    EXPECT_EQ(cob.loc().txId(), QString(20, u'b'));
    EXPECT_TRUE(cob.AsJSON().contains(QStringLiteral(R"("loc":{"txid":"bbbbbbbbbbbbbbbbbbbb"})")));

    TVizePIXDadosDevedor devedor(QString{});
    // Only the digits are kept, then zeros are added on the left up to eight: "12345-67" becomes
    // 1234567 and then 01234567.
    devedor.setCep(QStringLiteral("12345-67"));
    EXPECT_EQ(devedor.cep(), QStringLiteral("01234567"));
    devedor.setUf(QStringLiteral(" sp "));
    EXPECT_EQ(devedor.uf(), QStringLiteral("SP"));
    devedor.setCpf(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(devedor.cpf(), QStringLiteral("52998224725"));
    // Only the last check digit differs from the valid number above. The setter throws before
    // storing, so the earlier CPF stays.
    EXPECT_FALSE(MessageOf([&] { devedor.setCpf(QStringLiteral("529.982.247-24")); }).isEmpty());
    EXPECT_EQ(devedor.cpf(), QStringLiteral("52998224725"));
    EXPECT_FALSE(MessageOf([&] { devedor.setCnpj(QStringLiteral("12.345.678/0001-00")); }).isEmpty());
    EXPECT_FALSE(MessageOf([&] { devedor.setEmail(QStringLiteral("sem-arroba")); }).isEmpty());
    EXPECT_FALSE(MessageOf([&] { devedor.setUf(QStringLiteral("ZZ")); }).isEmpty());
    devedor.setEmail(QStringLiteral(" a@b.com "));
    devedor.setNome(QString(210, u'n'));
    EXPECT_EQ(devedor.nome().size(), 200);
    // The refused CNPJ left no trace, and the order is that of the class, not that of the setter
    // calls: the e-mail was set before the name but follows it.
    EXPECT_EQ(Members(devedor.AsJSON()), (std::vector<std::string>{"cpf", "nome", "email", "cep", "uf"}));

    TVizePIXCobValor valor(QString{});
    valor.setOriginal(1);
    // False is the default and is not written; an explicit 0 in a document also reads as false.
    valor.setModalidadeAlteracao(false);
    EXPECT_EQ(valor.AsJSON(), QStringLiteral(R"({"original":"1.00"})"));
    valor.SetAsJSON(QStringLiteral(R"({"original":"1.00","modalidadeAlteracao":0})"));
    EXPECT_FALSE(valor.modalidadeAlteracao());
    // Withdrawal and change both filled: only the withdrawal is written.
    valor.retirada().saque().setModalidadeAgente(maAGTEC);
    valor.retirada().saque().setValor(20);
    valor.retirada().saque().setPrestadorDoServicoDeSaque(60701190);
    valor.retirada().troco().setModalidadeAgente(maAGTOT);
    // Inside the withdrawal, modalidadeAlteracao is written as 0 although it was never set, unlike
    // the same member of the amount above. The provider's number goes out as text.
    EXPECT_EQ(valor.AsJSON(), QStringLiteral(R"({"original":"1.00","retirada":{"saque":{"valor":"20.00",)"
                                             R"("modalidadeAlteracao":0,"modalidadeAgente":"AGTEC",)"
                                             R"("prestadorDoServicoDeSaque":"60701190"}}})"));

    TVizePIXInfoAdicionalArray infos;
    TVizePIXInfoAdicional& vazio = infos.New();
    // Unlike the empty PIX item, an empty item of this list writes both of its members.
    EXPECT_EQ(infos.AsJSON(), QStringLiteral(R"({"infoAdicionais":[{"nome":"","valor":""}]})"));
    // Blanks are removed before the cut to 50; cutting first would leave 48 letters.
    vazio.setNome(QStringLiteral("  ") + QString(60, u'x'));
    EXPECT_EQ(vazio.nome().size(), 50);
    // Starts at 1 because one item already exists, so the loop ends with exactly 50, the last
    // count allowed.
    for (int i = 1; i < 50; ++i)
        infos.New();
    // The limit is checked before the item is added, so the count stays at 50 after the exception.
    EXPECT_EQ(MessageOf([&] { infos.New(); }), QStringLiteral("Limite de infoAdicionais atingido (50)"));
    EXPECT_EQ(infos.Count(), 50);
}

TEST(PixSchemasCob, LoadFromIni) {
    // Amounts use the Brazilian format, where 1.234,50 means 1234.5. Item sections are numbered
    // from 001 and reading stops at the first gap: 003 is absent, so 004 is not read.
    const QString ini = QStringLiteral("[CobSolicitada]\n"
                                       "chave=qualquer coisa\n"
                                       "solicitacaoPagador=Pedido 1234\n"
                                       "valorOriginal=1.234,50\n"
                                       "modalidadeAlteracao=1\n"
                                       "devedorCPF=529.982.247-25\n"
                                       "devedorNome=Fulano de Tal\n"
                                       "[infoAdicionais001]\nnome=Pedido\nvalor=1234\n"
                                       "[infoAdicionais002]\nnome=Loja\nvalor=Centro\n"
                                       "[infoAdicionais004]\nnome=Ignorada\nvalor=x\n");
    TVizePIXCobSolicitada cob;
    cob.LoadFromIni(ini);
    EXPECT_EQ(cob.chave(), QStringLiteral("qualquer coisa")); // no key check on the INI
    // The section has no expiracao, so the load fills in 3600 seconds.
    EXPECT_EQ(cob.calendario().expiracao(), 3600);
    EXPECT_EQ(cob.valor().original(), 1234.5);
    EXPECT_TRUE(cob.valor().modalidadeAlteracao());
    EXPECT_EQ(cob.devedor().cpf(), QStringLiteral("52998224725"));
    ASSERT_EQ(cob.infoAdicionais().Count(), 2);
    EXPECT_EQ(cob.infoAdicionais().Items(1).valor(), QStringLiteral("Centro"));

    TVizePIXCobRevisada revisada;
    // The status is given as a number, and 2 selects stcCONCLUIDA. Without an amount in the
    // section, no "valor" is written.
    revisada.LoadFromIni(QStringLiteral("[CobRevisada]\nstatus=2\nexpiracao=60\n"));
    EXPECT_EQ(revisada.status(), stcCONCLUIDA);
    EXPECT_EQ(revisada.AsJSON(), QStringLiteral(R"({"calendario":{"expiracao":60},"status":"CONCLUIDA"})"));

    QString muitas = QStringLiteral("[CobSolicitada]\n");
    // Both %1 marks take the number padded to three digits, so the sections run from
    // infoAdicionais001 to infoAdicionais051 and the last is one too many.
    for (int i = 1; i <= 51; ++i)
        muitas += QStringLiteral("[infoAdicionais%1]\nnome=n%1\nvalor=v\n").arg(i, 3, 10, QChar(u'0'));
    TVizePIXCobSolicitada cheia;
    EXPECT_EQ(MessageOf([&] { cheia.LoadFromIni(muitas); }),
              QStringLiteral("Limite de infoAdicionais atingido (50)"));
}
