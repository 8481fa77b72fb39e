/*
 * Checks how a promotion picks customers by groups of fifty codes, builds its message and puts one
 * WhatsApp message per usable number in MENSAGEM_ZAP. The static helpers are tested without a
 * database; the sending tests fill PESSOA and read the queue back.
 */
#include "core/ServicoPromocao.h"
#include "ServicoFixture.h"

using namespace qelt;
using core::TServicoPromocao;

// Groups count from 1 and both ends belong to the range: group 5 starts at 4 * 50 + 1 = 201 and
// ends at 5 * 50 = 250.
TEST(Promocao, RangesMessageAndNumbers) {
    EXPECT_EQ(TServicoPromocao::Faixa(1), qMakePair(1, 50));
    EXPECT_EQ(TServicoPromocao::Faixa(5), qMakePair(201, 250));
    EXPECT_EQ(TServicoPromocao::Faixa(6).first, 251);
    EXPECT_GT(TServicoPromocao::Faixa(6).second, 100000) << "the last group is open upwards";

    core::TPromocao p;
    p.Texto = "Oferta";
    EXPECT_EQ(TServicoPromocao::Mensagem(p), "Oferta");
    // The flag alone adds the validity line, after a blank line, even while the date text is
    // empty. That text is free, so "domingo" serves as well as "31/12".
    p.TemValidade = true;
    EXPECT_EQ(TServicoPromocao::Mensagem(p), QString::fromUtf8("Oferta\r\n\r\nVálida até: "));
    p.ValidoAte = "31/12";
    EXPECT_EQ(TServicoPromocao::Mensagem(p), QString::fromUtf8("Oferta\r\n\r\nVálida até: 31/12"));

    // A number passes with ten or eleven digits and nothing else: nine or twelve digits,
    // punctuation, an empty text and null are refused.
    const struct {
        QVariant fone;
        bool valido;
    } casos[] = {
        {QVariant(), false},        {"", false},          {"9198765432", true},   {"91987654321", true},
        {"(91) 98765-4321", false}, {"919876543", false}, {"919876543210", false}};
    for (const auto& c : casos)
        EXPECT_EQ(TServicoPromocao::FoneValido(c.fone), c.valido) << c.fone.toString().toStdString();
}

namespace {
class PromocaoLote : public ServicoFixture {
protected:
    // CARLA has punctuation in her number, DANI is not flagged as a customer and HELO has no
    // number, so these three stay out although their codes fall in group 1. The base SetUp comes
    // first because Exec needs the open connection.
    void SetUp() override {
        ServicoFixture::SetUp();
        // code, name, customer flag, WhatsApp
        for (const char* p : {"10, 'BRUNO', 'S', '91987654321'", "20, 'ANA', 'S', '9133334444'",
                              "30, 'CARLA', 'S', '(91)98765-4321'", "40, 'DANI', 'N', '91911112222'",
                              "120, 'EDU', 'S', '91922223333'", "260, 'FABI', 'S', '91933334444'",
                              "900, 'GUI', 'S', '91944445555'", "45, 'HELO', 'S', NULL"})
            Exec(QStringLiteral("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, WHATSAPP, IE, ENDERECO, NUMERO, "
                                "BAIRRO) VALUES (%1, '', '', '', '')")
                     .arg(QString::fromLatin1(p)));
        // An earlier message with code 7 makes the new ones start at 8 and lets Fila leave it out.
        Exec("INSERT INTO MENSAGEM_ZAP (CODIGO, STATUS) VALUES (7, 'ENVIADA')");
    }
    // The inner query sorts the rows before LIST joins them, so the text shows the queue in code
    // order.
    QString Fila() {
        return Sql("SELECT LIST(CODIGO || ':' || FONE, ',') FROM (SELECT * FROM MENSAGEM_ZAP WHERE CODIGO > "
                   "7 "
                   "ORDER BY CODIGO)")
            .toString();
    }
};
} // namespace

TEST_F(PromocaoLote, EveryTickedGroupIsQueuedInNameOrderWithValidNumbersOnly) {
    core::TPromocao p;
    p.Grupos = {1, 3, 6};
    p.Texto = "Promo";
    p.TemValidade = true;
    p.ValidoAte = "domingo";
    p.Anexo = "/tmp/folheto.png";
    // the last group runs on past 300, so customer 900 is reached too
    EXPECT_EQ(TServicoPromocao(sessao).Envia(p), 5);
    // ANA comes before BRUNO although her code is higher, so codes 8 to 12 follow the names. A
    // stored 9133334444 gains 55 in front and @c.us behind.
    EXPECT_EQ(Fila(), "8:559133334444@c.us,9:5591987654321@c.us,10:5591922223333@c.us,11:5591933334444@c.us,"
                      "12:5591944445555@c.us");
    EXPECT_EQ(
        Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP WHERE STATUS = 'PENDENTES' AND ANEXO = '/tmp/folheto.png'")
            .toInt(),
        5);
    EXPECT_EQ(Sql("SELECT MENSAGEM_PADRAO FROM MENSAGEM_ZAP WHERE CODIGO = 12").toString(),
              QString::fromUtf8("Promo\r\n\r\nVálida até: domingo"));
}

TEST_F(PromocaoLote, NoCustomerInRangeQueuesNothing) {
    // Ticking no group and ticking group 2, whose codes 51 to 100 no customer has, must end in the
    // same error.
    for (const QVector<int>& grupos : {QVector<int>{}, QVector<int>{2}}) {
        core::TPromocao p;
        p.Grupos = grupos;
        p.Texto = "Promo";
        try {
            TServicoPromocao(sessao).Envia(p);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QString::fromUtf8("Nenhum cliente nos grupos marcados: nada foi enviado."));
        }
    }
    // The one row left is the message SetUp inserted.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM MENSAGEM_ZAP").toInt(), 1);
}
