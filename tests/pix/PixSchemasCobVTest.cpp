/*
 * Exercises the schema classes of the charge with a due date: JSON round trips, the rules for
 * fines, interest and discounts, calendar dates and INI loading. The "modalidade" of a rule
 * decides what is written: without it the rule is left out, and for discounts it selects either a
 * list of dated values or a single value. Dates lose their time of day, and rule numbers are
 * checked on reading from JSON as well as from INI. The written text is often compared literally,
 * so member order matters here.
 */
#include "pix/PixSchemasCobV.h"
#include "PixJsonHelpers.h"

using namespace qelt::pix;
using pixtest::Members;
using pixtest::MessageOf;
using pixtest::SameJson;

namespace {

// Request body of PUT /cobv/{txid} as the central bank's API documents it: its rules
// carry "modalidade" as texts, which are read as numbers and written back as numbers.
const QString kCobVSolicitada = QStringLiteral(R"({
  "calendario": {"dataDeVencimento": "2020-12-31", "validadeAposVencimento": 30},
  "loc": {"id": 789},
  "devedor": {"logradouro": "Alameda Souza, Numero 80, Bairro Braz", "cidade": "Recife", "uf": "PE",
              "cep": "70011750", "cpf": "12345678909", "nome": "Francisco da Silva"},
  "valor": {"original": "123.45",
            "multa": {"modalidade": "2", "valorPerc": "15.00"},
            "juros": {"modalidade": "2", "valorPerc": "2.00"},
            "desconto": {"modalidade": "1", "descontoDataFixa": [{"data": "2020-11-30", "valorPerc": "30.00"}]}},
  "chave": "5f84a4c5-c5cb-4599-9f13-7eb4d419dacc",
  "solicitacaoPagador": "Cobrança dos serviços prestados."
})");

// The answer, with the receiver's record.
const QString kCobVGerada = QStringLiteral(R"({
  "calendario": {"criacao": "2020-09-09T20:15:00.358Z", "dataDeVencimento": "2020-12-31",
                 "validadeAposVencimento": 30},
  "txid": "7978c0c97ea847e78e8849634473c1f1",
  "revisao": 0,
  "loc": {"id": 789, "location": "pix.example.com/qr/c2/cobv/9d36b84fc70b478fb95c12729b90ca25", "tipoCob": "cobv"},
  "status": "ATIVA",
  "devedor": {"logradouro": "Alameda Souza, Numero 80, Bairro Braz", "cidade": "Recife", "uf": "PE",
              "cep": "70011750", "cpf": "12345678909", "nome": "Francisco da Silva"},
  "recebedor": {"logradouro": "Rua 15 Numero 1200, Bairro São Luiz", "cidade": "São Paulo", "uf": "SP",
                "cep": "70800100", "cnpj": "56989000019533", "nome": "Empresa de Logística SA"},
  "valor": {"original": "567.89",
            "multa": {"modalidade": 2, "valorPerc": "15.00"},
            "juros": {"modalidade": 2, "valorPerc": "2.00"},
            "desconto": {"modalidade": 1, "descontoDataFixa": [{"data": "2020-11-30", "valorPerc": "30.00"}]}},
  "chave": "5f84a4c5-c5cb-4599-9f13-7eb4d419dacc",
  "solicitacaoPagador": "Cobrança dos serviços prestados."
})");

// Builds the expected document by turning the text rule numbers into integers. All three rules
// must be present in the text: indexing a missing one would insert a null member and spoil the
// comparison.
QString ModalidadesAsNumbers(const QString& text) {
    auto doc = nlohmann::json::parse(text.toStdString());
    for (const char* rule : {"multa", "juros", "desconto"}) {
        auto& m = doc["valor"][rule]["modalidade"];
        if (m.is_string()) m = std::stoi(m.get<std::string>());
    }
    return QString::fromStdString(doc.dump());
}

} // namespace

TEST(PixSchemasCobV, RequestedChargeRoundTrip) {
    TVizePIXCobVSolicitada cob;
    cob.SetAsJSON(kCobVSolicitada);
    EXPECT_EQ(cob.calendario().dataDeVencimento(), QDate(2020, 12, 31));
    // The text "2" is read as the number 2, which means a percentage for the fine but a percentage
    // per calendar day for the interest: each rule has its own enumeration.
    EXPECT_EQ(cob.valor().multa().modalidade(), pvmPercentual);
    EXPECT_EQ(cob.valor().juros().modalidade(), pjmPercentualDiaDiasCorridos);
    EXPECT_EQ(cob.valor().desconto().descontosDataFixa().Count(), 1);
    EXPECT_EQ(cob.loc().id(), 789);
    // The comparison uses the converted document because the class writes numbers, and JSON
    // equality does not match "2" with 2.
    EXPECT_TRUE(SameJson(cob.AsJSON(), ModalidadesAsNumbers(kCobVSolicitada)));
    // The order differs from the immediate charge: the charge's own texts come first and the
    // nested objects follow.
    EXPECT_EQ(Members(cob.AsJSON()), (std::vector<std::string>{"chave", "solicitacaoPagador", "calendario",
                                                               "devedor", "loc", "valor"}));

    TVizePIXCobVRevisada revisada;
    revisada.Assign(cob);
    revisada.setStatus(stcATIVA);
    EXPECT_EQ(Members(revisada.AsJSON()).back(), "status");
}

TEST(PixSchemasCobV, GeneratedChargeRoundTrip) {
    TVizePIXCobVGerada cob;
    cob.SetIsBacen(true);
    cob.SetAsJSON(kCobVGerada);
    EXPECT_EQ(cob.recebedor().cnpj(), QStringLiteral("56989000019533")); // read as sent
    EXPECT_EQ(cob.calendario().criacao().time(), QTime(20, 15, 0, 358));
    EXPECT_EQ(cob.loc().tipoCob(), tcoCobV);
    // The revision is 0 in this document and must be written back, whereas the immediate charge
    // leaves a zero out.
    EXPECT_TRUE(SameJson(cob.AsJSON(), kCobVGerada));

    // Without txid, revisao and status, the three are still written.
    TVizePIXCobVGerada parcial;
    parcial.SetAsJSON(QStringLiteral(R"({"chave":"5f84a4c5-c5cb-4599-9f13-7eb4d419dacc"})"));
    EXPECT_EQ(parcial.AsJSON(), QStringLiteral(R"({"chave":"5f84a4c5-c5cb-4599-9f13-7eb4d419dacc",)"
                                               R"("txid":"","revisao":0,"status":""})"));
    // The text is both too short and contains a hyphen; the length is reported. The check applies
    // because IsBacen was turned on above.
    EXPECT_EQ(MessageOf([&] { cob.setTxId(QStringLiteral("abc-def")); }),
              QStringLiteral("Chave TxId inferior a 26 Caracteres"));

    TVizePIXCobVCompletaArray cobs;
    cobs.New().Assign(cob);
    cobs.Items(0).pix().New().setValor(567.89);
    TVizePIXCobVCompletaArray copia;
    // Copies by way of the JSON text instead of Assign, so the writer and the reader of the list,
    // of its charges and of their PIX must agree.
    copia.SetAsJSON(cobs.AsJSON());
    EXPECT_EQ(copia.AsJSON(), cobs.AsJSON());
    EXPECT_EQ(copia.Items(0).pix().Items(0).valor(), 567.89);
}

TEST(PixSchemasCobV, DiscountRules) {
    TVizePIXDesconto desconto(QString{});
    // A percentage and a date are filled in, but no modalidade, and that alone keeps the whole
    // discount out of the JSON.
    desconto.setValorPerc(3);
    desconto.descontosDataFixa().New().setData(QDate(2021, 1, 10));
    EXPECT_EQ(desconto.AsJSON(), QStringLiteral("{}")); // no rule: left out

    TVizePIXCobVValor valor(QString{});
    valor.desconto().setValorPerc(3);
    // The amount leaves out its discount without a rule, yet writes "original" even at zero.
    EXPECT_EQ(valor.AsJSON(), QStringLiteral(R"({"original":"0.00"})"));

    // The item created before is still in the list and now appears. The single percentage of 3 is
    // still set but not written, since this rule uses the dated values.
    desconto.setModalidade(pdmValorFixo);
    desconto.descontosDataFixa().Items(0).setValorPerc(10);
    TVizePIXDescontoDataFixa& segundo = desconto.descontosDataFixa().New();
    // A date with a time is accepted and only the day is kept: 15:30 on the 20th is written as
    // 2021-01-20.
    segundo.setData(QDateTime(QDate(2021, 1, 20), QTime(15, 30), Qt::UTC));
    segundo.setValorPerc(5);
    EXPECT_EQ(desconto.AsJSON(),
              QStringLiteral(R"({"modalidade":1,"descontoDataFixa":[{"data":"2021-01-10",)"
                             R"("valorPerc":"10.00"},{"data":"2021-01-20","valorPerc":"5.00"}]})"));
    // A date without a value counts as empty: an element "{}".
    desconto.descontosDataFixa().New().setData(QDate(2021, 1, 30));
    EXPECT_TRUE(desconto.AsJSON().endsWith(QStringLiteral(",{}]}")));
    EXPECT_EQ(MessageOf([&] { desconto.descontosDataFixa().New(); }),
              QStringLiteral("Limite de descontoDataFixa atingido (3)"));

    // The new rule takes a single value, so the three dated items stay in the object without being
    // written. A value of 0 is still written once a rule is chosen.
    desconto.setModalidade(pdmValorDiaCorrido);
    desconto.setValorPerc(0);
    EXPECT_EQ(desconto.AsJSON(), QStringLiteral(R"({"modalidade":3,"valorPerc":"0.00"})"));

    TVizePIXDesconto lido(QString{});
    // Reading obeys the same limit as New: the fourth element of the array raises the exception.
    EXPECT_EQ(MessageOf([&] {
                  lido.SetAsJSON(QStringLiteral(
                      R"({"modalidade":2,"descontoDataFixa":[{"data":"2021-01-01","valorPerc":"1"},)"
                      R"({"data":"2021-01-02","valorPerc":"1"},{"data":"2021-01-03","valorPerc":"1"},)"
                      R"({"data":"2021-01-04","valorPerc":"1"}]})"));
              }),
              QStringLiteral("Limite de descontoDataFixa atingido (3)"));

    TVizePIXJuros juros;
    juros.setModalidade(pjmPercentualMesDiasCorridos);
    juros.setValorPerc(2);
    TVizePIXCobVValor comJuros(QString{});
    // Assign brings in the rule and its value from a separate object, and the result is written
    // under the "juros" member of the amount.
    comJuros.juros().Assign(juros);
    EXPECT_EQ(comJuros.AsJSON(),
              QStringLiteral(R"({"original":"0.00","juros":{"modalidade":3,"valorPerc":"2.00"}})"));
}

TEST(PixSchemasCobV, CalendarDates) {
    TVizePIXCalendarioCobVGerada cal(QString{});
    cal.setDataDeVencimento(QDateTime(QDate(2021, 3, 4), QTime(13, 45), Qt::UTC));
    EXPECT_EQ(cal.dataDeVencimento(), QDate(2021, 3, 4));
    // Once there is a due date, the validity after it is written even at 0.
    EXPECT_EQ(cal.AsJSON(),
              QStringLiteral(R"({"dataDeVencimento":"2021-03-04","validadeAposVencimento":0})"));
    cal.setCriacao(QDateTime(QDate(2021, 3, 1), QTime(9, 30), Qt::UTC));
    // This setter drops the time of day, while a creation time read from JSON keeps it, as the
    // generated charge above shows with 20:15:00.358.
    EXPECT_EQ(cal.criacao().time(), QTime(0, 0));
    cal.Clear();
    EXPECT_TRUE(cal.IsEmpty());
    EXPECT_EQ(cal.AsJSON(), QStringLiteral("{}"));
}

TEST(PixSchemasCobV, LoadFromIni) {
    TVizePIXCobVSolicitada cob;
    // The due date carries a time, which is dropped, and the amounts use a decimal comma: 123,45
    // becomes "123.45". The multa, juros and desconto prefixes direct each pair of keys to its own
    // rule.
    cob.LoadFromIni(QStringLiteral("[CobVSolicitada]\n"
                                   "chave=5f84a4c5-c5cb-4599-9f13-7eb4d419dacc\n"
                                   "dataDeVencimento=31/12/2020 10:00:00\n"
                                   "validadeAposVencimento=30\n"
                                   "valorOriginal=123,45\n"
                                   "multaModalidade=2\nmultaValorPercentual=15\n"
                                   "jurosModalidade=2\njurosValorPercentual=2\n"
                                   "descontoModalidade=3\ndescontoValorPercentual=1,5\n"
                                   "devedorCPF=12345678909\ndevedorNome=Francisco da Silva\n"
                                   "[infoAdicionais001]\nnome=Contrato\nvalor=77\n"));
    // The literal text fixes the order at each level: the additional information precedes the
    // calendar, and inside the amount the discount precedes the interest and the fine, whatever
    // the order of the INI keys.
    EXPECT_EQ(cob.AsJSON(),
              QStringLiteral(R"({"chave":"5f84a4c5-c5cb-4599-9f13-7eb4d419dacc",)"
                             R"("infoAdicionais":[{"nome":"Contrato","valor":"77"}],)"
                             R"("calendario":{"dataDeVencimento":"2020-12-31","validadeAposVencimento":30},)"
                             R"("devedor":{"cpf":"12345678909","nome":"Francisco da Silva"},)"
                             R"("valor":{"original":"123.45","desconto":{"modalidade":3,"valorPerc":"1.50"},)"
                             R"("juros":{"modalidade":2,"valorPerc":"2.00"},)"
                             R"("multa":{"modalidade":2,"valorPerc":"15.00"}}})"));

    TVizePIXCobVRevisada revisada;
    // Here the key from the INI is checked, unlike in the immediate charge, which accepts
    // "qualquer coisa".
    EXPECT_EQ(
        MessageOf([&] { revisada.LoadFromIni(QStringLiteral("[CobVRevisada]\nchave=errada\nstatus=1\n")); }),
        QStringLiteral("Chave Inválida: errada"));
    // The same object loads again after the failure; status 1 selects stcATIVA.
    revisada.LoadFromIni(QStringLiteral("[CobVRevisada]\nstatus=1\nvalidadeAposVencimento=5\n"));
    EXPECT_EQ(revisada.status(), stcATIVA);
}

// A rule number outside the known rules, from the PSP or an INI file, is refused by name.
TEST(PixSchemasCobV, ModalidadeForaDasRegrasEhRecusada) {
    // The cases cover a number just above the fine's rules, a negative one, a number given as text
    // and one far too large for an integer, which must be refused rather than converted to some
    // valid rule.
    for (const char* json : {R"({"valor":{"original":"1.00","multa":{"modalidade":3,"valorPerc":"1.00"}}})",
                             R"({"valor":{"original":"1.00","juros":{"modalidade":-1,"valorPerc":"1.00"}}})",
                             R"({"valor":{"original":"1.00","desconto":{"modalidade":"99"}}})",
                             R"({"valor":{"original":"1.00","multa":{"modalidade":1e300}}})"}) {
        TVizePIXCobVValor valor;
        EXPECT_THROW(valor.SetAsJSON(QString::fromUtf8(json)), EVizePixException) << json;
    }
    TVizePIXCobVValor valor;
    // Default-constructed, the amount looks for its fields inside a "valor" member. Interest rule
    // 8 is the highest accepted, and 9 is refused below.
    valor.SetAsJSON(
        QStringLiteral(R"({"valor":{"original":"1.00","juros":{"modalidade":8,"valorPerc":"1.00"}}})"));
    EXPECT_EQ(valor.juros().modalidade(), pjmPercentualAnoDiasUteis);

    TVizePIXCobVSolicitada cob;
    EXPECT_THROW(cob.LoadFromIni(QStringLiteral("[CobVSolicitada]\nvalorOriginal=1\njurosModalidade=9\n")),
                 EVizePixException);
}
