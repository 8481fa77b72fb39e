/*
 * Feeds sample answers of the PIX API into the query schema objects and checks both directions:
 * the values reached through nested accessors after SetAsJSON, and the text that AsJSON writes
 * back. Complete answers are compared through SameJson. Short ones are compared as exact text,
 * which also fixes the member order and shows which members an unset object still writes. The last
 * test turns to the query parameters, whose setters normalise a value or refuse it.
 */
#include "pix/PixSchemasConsulta.h"
#include "PixJsonHelpers.h"
#include "pix/PixSchemasProblema.h"

using namespace qelt::pix;
using pixtest::Members;
using pixtest::MessageOf;
using pixtest::SameJson;

namespace {

// An error answer as the central bank's API documents it.
const QString kProblema = QStringLiteral(R"({
  "type": "https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida",
  "title": "Cobrança inválida.",
  "status": 400,
  "detail": "A requisição que busca alterar ou criar uma cobrança para pagamento imediato não respeita o schema.",
  "violacoes": [{"razao": "O objeto cob.valor não respeita o schema.", "propriedade": "cob.valor"}]
})");

// A received-PIX list answer (GET /pix).
const QString kPixConsultados = QStringLiteral(R"({
  "parametros": {"inicio": "2020-04-01T00:00:00.000Z", "fim": "2020-04-01T23:59:59.000Z",
                 "txIdPresente": false, "devolucaoPresente": false,
                 "paginacao": {"itensPorPagina": 100, "paginaAtual": 0, "quantidadeDePaginas": 1,
                               "quantidadeTotalDeItens": 2}},
  "pix": [
    {"endToEndId": "E12345678202009091221abcdef12345", "txid": "cd1fe328c875481285a6f233ae41b662",
     "valor": "100.00", "horario": "2020-09-10T13:03:33.902Z", "infoPagador": "Reforma da casa"},
    {"endToEndId": "E12345678202009091221ghijk78901234", "txid": "5b933948f3224266b1050ac54319e775",
     "valor": "200.00", "horario": "2020-09-10T13:03:33.902Z", "infoPagador": "Revisão do carro"}
  ]
})");

} // namespace

TEST(PixSchemasConsulta, ProblemAnswer) {
    TVizePIXProblema problema;
    problema.SetAsJSON(kProblema);
    EXPECT_EQ(problema.status(), 400);
    ASSERT_EQ(problema.violacoes().Count(), 1);
    EXPECT_EQ(problema.violacoes().Items(0).propriedade(), QStringLiteral("cob.valor"));
    EXPECT_TRUE(SameJson(problema.AsJSON(), kProblema));

    // Reading into a used object replaces its whole content: neither the violation nor the detail
    // of the first answer may survive into this shorter one.
    problema.SetAsJSON(QStringLiteral(R"({"type":"about:blank","title":"Não encontrado","status":404})"));
    EXPECT_EQ(problema.violacoes().Count(), 0);
    EXPECT_EQ(problema.AsJSON(),
              QStringLiteral(R"({"type":"about:blank","title":"Não encontrado","status":404})"));

    TVizePIXProblema semStatus;
    semStatus.setTitle(QStringLiteral("Erro"));
    // type, title and status are written even when never set, as empty text and 0, while detail
    // and violacoes are left out when they hold nothing.
    EXPECT_EQ(semStatus.AsJSON(), QStringLiteral(R"({"type":"","title":"Erro","status":0})"));
}

TEST(PixSchemasConsulta, ReceivedPixList) {
    TVizePIXConsultados lista;
    lista.SetAsJSON(kPixConsultados);
    EXPECT_EQ(lista.pix().Count(), 2);
    EXPECT_EQ(lista.parametros().paginacao().quantidadeTotalDeItens(), 2);
    EXPECT_EQ(lista.parametros().fim().time(), QTime(23, 59, 59));
    EXPECT_TRUE(SameJson(lista.AsJSON(), kPixConsultados));
    // The names are read through ordered_json because plain nlohmann::json sorts them. These four
    // already stand in alphabetical order, so a sorting parser would report this same list
    // whatever order AsJSON had used.
    EXPECT_EQ(
        Members(QString::fromStdString(
            nlohmann::ordered_json::parse(lista.AsJSON().toStdString())["parametros"]["paginacao"].dump())),
        (std::vector<std::string>{"itensPorPagina", "paginaAtual", "quantidadeDePaginas",
                                  "quantidadeTotalDeItens"}));

    // Nothing set: the parameters are still written.
    TVizePIXConsultados vazia;
    EXPECT_FALSE(vazia.IsEmpty());
    EXPECT_EQ(vazia.AsJSON(), QStringLiteral(R"({"parametros":{"inicio":"","fim":"","txIdPresente":false,)"
                                             R"("devolucaoPresente":false}})"));
}

TEST(PixSchemasConsulta, ChargeLists) {
    TVizePIXCobsConsultadas cobs;
    EXPECT_TRUE(cobs.IsEmpty());
    EXPECT_EQ(cobs.AsJSON(), QStringLiteral("{}"));
    cobs.parametros().setLocationPresente(true);
    // Setting locationPresente in the parameters does not make a charge list count as filled, so
    // it still writes {}. TVizePIXConsultados differs: it is not empty even when nothing was set.
    EXPECT_TRUE(cobs.IsEmpty());
    EXPECT_EQ(cobs.AsJSON(), QStringLiteral("{}"));

    const QString resposta = QStringLiteral(R"({
      "parametros": {"inicio": "2020-04-01T00:00:00.000Z", "fim": "2020-04-02T10:00:00.000Z",
                     "cpf": "12345678909", "locationPresente": true, "status": "ATIVA",
                     "paginacao": {"itensPorPagina": 100, "paginaAtual": 0, "quantidadeDePaginas": 1,
                                   "quantidadeTotalDeItens": 1}},
      "cobs": [{"calendario": {"criacao": "2020-09-09T20:15:00.358Z", "expiracao": 3600},
                "txid": "7978c0c97ea847e78e8849634473c1f1", "revisao": 1, "status": "ATIVA",
                "valor": {"original": "37.00"}, "chave": "7d9f0335-8dcc-4054-9bf9-0dbd61d36906",
                "pix": [{"endToEndId": "E12345678202009091221abcdef12345", "valor": "37.00",
                         "horario": "2020-09-10T13:03:33.902Z", "infoPagador": ""}]}]
    })");
    cobs.SetAsJSON(resposta);
    ASSERT_EQ(cobs.cobs().Count(), 1);
    EXPECT_EQ(cobs.cobs().Items(0).pix().Count(), 1);
    EXPECT_EQ(cobs.parametros().status(), QStringLiteral("ATIVA"));
    EXPECT_TRUE(SameJson(cobs.AsJSON(), resposta));

    TVizePIXCobsVConsultadas cobsV;
    EXPECT_EQ(cobsV.AsJSON(), QStringLiteral("{}"));
    cobsV.cobs().New().setTxId(QStringLiteral("7978c0c97ea847e78e8849634473c1f1"));
    // A charge record holding just a txid still writes revisao 0 and an empty status. The unset
    // parametros are left out of the list, unlike in the received-PIX list.
    EXPECT_EQ(
        cobsV.AsJSON(),
        QStringLiteral(R"({"cobs":[{"txid":"7978c0c97ea847e78e8849634473c1f1","revisao":0,"status":""}]})"));
}

TEST(PixSchemasConsulta, QueryParameterSetters) {
    TVizePIXParametrosConsultaCob cob(QString{});
    cob.setCnpj(QStringLiteral("11.444.777/0001-61"));
    // Punctuation is dropped before the value is stored, leaving 14 bare digits. The same number
    // ending in 62 fails its check digits, and the refused call must leave the earlier value in
    // place.
    EXPECT_EQ(cob.cnpj(), QStringLiteral("11444777000161"));
    EXPECT_FALSE(MessageOf([&] { cob.setCnpj(QStringLiteral("11.444.777/0001-62")); }).isEmpty());
    EXPECT_EQ(cob.cnpj(), QStringLiteral("11444777000161"));
    EXPECT_FALSE(MessageOf([&] { cob.setCpf(QStringLiteral("123")); }).isEmpty());

    TVizePIXParametrosConsultaPix pix(QString{});
    pix.setTxid(QStringLiteral("a-b"));
    EXPECT_EQ(pix.txid(), QStringLiteral("a-b"));
    // The character rule for the txid applies from here on: a-b was accepted with its dash, while
    // c-d is now refused for the same character.
    pix.SetIsBacen(true);
    EXPECT_EQ(MessageOf([&] { pix.setTxid(QStringLiteral("c-d")); }),
              QStringLiteral("Caracteres inválidos no TxId"));
    pix.setInicio(QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9), Qt::UTC));
    // Just the start is compared, as more members follow fim. The date carries milliseconds even
    // when they are zero, and an unset fim is written as empty text.
    EXPECT_TRUE(pix.AsJSON().startsWith(QStringLiteral(R"({"inicio":"2021-05-06T07:08:09.000Z","fim":"",)")));
}
