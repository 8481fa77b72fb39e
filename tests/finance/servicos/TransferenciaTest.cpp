/*
 * Checks moving money between two accounts: which accounts are offered, which requests are
 * refused, and the pair of cash rows a transfer writes. A request carries the value and date as
 * typed text. Confere returns a refusal with its message and field, or nothing when the request
 * may go on, and throws when the text cannot be read. Transfere then writes an exit and an entry
 * that stand or fall together. Balances come from the rows in CAIXA, so a test that inserts none
 * starts from zero.
 */
#include "finance/Transferencia.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;
using R = finance::TRecusaTransferencia;

namespace {
class Transferencia : public ServicoFixture {
protected:
    // Accounts 2 and 4 share the name BANCO on purpose, and account 3 is the till that must not be
    // offered.
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (1, 'CAIXA GERAL', 'X')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (2, 'BANCO', 'B')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (3, 'PDV 1', 'S')");
        Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (4, 'BANCO', 'C')");
    }
    // Builds a request from account 1 to account 2 that passes the account checks; tests then
    // spoil one part of it. Names are set apart from the codes, so changing a code does not change
    // its name.
    finance::TPedidoTransferencia Pedido(const QString& valor, const QString& data = "10/03/2026") {
        finance::TPedidoTransferencia p;
        p.Origem = 1;
        p.NomeOrigem = "CAIXA GERAL";
        p.Destino = 2;
        p.NomeDestino = "BANCO";
        p.Valor = valor;
        p.Data = data;
        return p;
    }
};
} // namespace

TEST_F(Transferencia, AccountsOfferedAreNotTillsNorTheOrigin) {
    finance::TServicoTransferencia s(sessao);
    QStringList nomes;
    for (const auto& c : s.Contas(2))
        nomes << QString::number(c.Codigo);
    // Leaving out account 2 and till 3 gives 4 before 1, because the order follows the
    // description: BANCO comes before CAIXA GERAL.
    EXPECT_EQ(nomes, QStringList({"4", "1"}));
}

TEST_F(Transferencia, ChecksInOrder) {
    finance::TServicoTransferencia s(sessao);
    auto p = Pedido("10,00");
    p.Origem = 0;
    EXPECT_EQ(s.Confere(p)->Mensagem, "Selecione Conta de origem!");
    EXPECT_EQ(s.Confere(p)->Campo, R::Origem);
    p = Pedido("10,00");
    p.Destino = 0;
    EXPECT_EQ(s.Confere(p)->Mensagem, "Selecione Conta de Destino!");
    p = Pedido("10,00");
    // The codes 1 and 4 differ, yet the request is refused because the two names are equal: the
    // comparison goes by name.
    p.Destino = 4; // another account of the same name
    p.NomeDestino = "BANCO";
    p.NomeOrigem = "BANCO";
    EXPECT_EQ(s.Confere(p)->Mensagem, QString::fromUtf8("Transferência não pode ser feita pra mesma conta!"));
    EXPECT_EQ(s.Confere(Pedido(" "))->Mensagem, "Informe o valor!");
    EXPECT_EQ(s.Confere(Pedido("0,00"))->Mensagem, QString::fromUtf8("Valor não pode ser zero!"));
    // Text that is no number or no date raises an exception instead of returning a refusal, so a
    // caller has to handle both outcomes.
    EXPECT_THROW(s.Confere(Pedido("1,2,3")), Exception);
    EXPECT_THROW(s.Confere(Pedido("5,00", "32/13/2026")), Exception);
    // no movement: nothing can leave
    EXPECT_EQ(s.Confere(Pedido("0,01"))->Mensagem,
              "Saldo da Conta CAIXA GERAL Insuficiente!\rSaldo Atual:0,00");
}

TEST_F(Transferencia, BalanceAsOfTheDayOfTheCurrentCompany) {
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKCONTA, EMISSAO, ENTRADA, SAIDA) VALUES (1, 1, 1, "
         "'2026-03-01', "
         "1500.50, 0)");
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKCONTA, EMISSAO, ENTRADA, SAIDA) VALUES (2, 1, 1, "
         "'2026-03-11', "
         "900, 0)");
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKCONTA, EMISSAO, ENTRADA, SAIDA) VALUES (3, 2, 1, "
         "'2026-03-01', "
         "5000, 0)");
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, FKCONTA, EMISSAO, ENTRADA, SAIDA) VALUES (4, 1, 1, "
         "'2026-03-10', "
         "0, 0.50)");
    finance::TServicoTransferencia s(sessao);
    // Up to 10 March company 1 has 1500.50 in and 0.50 out, which is 150000 centavos. The 900
    // falls a day later and the 5000 belongs to company 2.
    EXPECT_EQ(s.Saldo(1, QDate(2026, 3, 10)), 150000);
    EXPECT_FALSE(s.Confere(Pedido("1.500,00"))); // equal to the balance passes
    // One centavo above the balance is refused. The value is accepted with or without the
    // thousands point.
    EXPECT_EQ(s.Confere(Pedido("1500,01"))->Mensagem,
              "Saldo da Conta CAIXA GERAL Insuficiente!\rSaldo Atual:1.500,00");
}

TEST_F(Transferencia, TwoRowsSharingTheExitsCode) {
    finance::TServicoTransferencia s(sessao);
    auto p = Pedido("250,75");
    p.NomeDestino = "CONTA COM UM NOME BEM COMPRIDO PARA NAO CABER NO HISTORICO";
    // The user is set on the session before the service is built from it, and must turn up in
    // ID_USUARIO of the rows.
    sessao.Usuario = 7;
    finance::TServicoTransferencia comUsuario(sessao);
    // The book is empty, so Confere would refuse this value for lack of balance, yet Transfere
    // writes it: a caller has to ask Confere first. The 9 and 8 are the plans of the exit and of
    // the entry.
    const int saida = comUsuario.Transfere(p, 9, 8);
    EXPECT_EQ(saida, 1); // the very first rows of the book
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 2);
    // Both rows carry the exit's code, 1, in TRANSFERENCIA, which is what ties them together.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE TRANSFERENCIA = 1").toInt(), 2);
    // The columns run together: movement TS, document TRF.1, account 1 and plan 9. The entry below
    // reads TE, TRF.2, 2 and 8 in the same way.
    EXPECT_EQ(
        Sql("SELECT TIPO_MOVIMENTO || DOC || FKCONTA || FKPLANO FROM CAIXA WHERE CODIGO = 1").toString(),
        "TSTRF.119");
    EXPECT_EQ(
        Sql("SELECT TIPO_MOVIMENTO || DOC || FKCONTA || FKPLANO FROM CAIXA WHERE CODIGO = 2").toString(),
        "TETRF.228");
    EXPECT_EQ(Sql("SELECT CAST(SAIDA * 100 AS INTEGER) FROM CAIXA WHERE CODIGO = 1").toInt(), 25075);
    EXPECT_EQ(Sql("SELECT CAST(ENTRADA * 100 AS INTEGER) FROM CAIXA WHERE CODIGO = 2").toInt(), 25075);
    // The text is cut at 50 characters, with the accented letter counted as one, so the long name
    // ends at PA.
    EXPECT_EQ(Sql("SELECT HISTORICO FROM CAIXA WHERE CODIGO = 1").toString(),
              QString::fromUtf8("TRANSFERÊNCIA P/ CONTA COM UM NOME BEM COMPRIDO PA"));
    EXPECT_EQ(Sql("SELECT HISTORICO FROM CAIXA WHERE CODIGO = 2").toString(),
              QString::fromUtf8("TRANSFERÊNCIA - CAIXA GERAL"));
    EXPECT_EQ(Sql("SELECT ID_USUARIO FROM CAIXA WHERE CODIGO = 2").toInt(), 7);
    EXPECT_EQ(Sql("SELECT EMISSAO FROM CAIXA WHERE CODIGO = 2").toDate(), QDate(2026, 3, 10));
    // The request has a date but no time, so the service has to fill in the hour itself.
    EXPECT_FALSE(Sql("SELECT HORA_EMISSAO FROM CAIXA WHERE CODIGO = 2").isNull());
    EXPECT_EQ(Sql("SELECT FKVENDA FROM CAIXA WHERE CODIGO = 2").toInt(), 0);
}

TEST_F(Transferencia, AFailedWriteLeavesNothing) {
    // a row in the way of the incoming row's key: the exit is written, the entry fails
    Exec("CREATE EXCEPTION E_TESTE 'falha'");
    // The trigger raises for TE rows alone, so the exit goes in and the failure comes halfway
    // through the transfer.
    Exec("CREATE TRIGGER T_TESTE FOR CAIXA BEFORE INSERT AS BEGIN IF (NEW.TIPO_MOVIMENTO = 'TE') THEN "
         "EXCEPTION E_TESTE; END");
    finance::TServicoTransferencia s(sessao);
    try {
        s.Transfere(Pedido("10,00"), 0, 0);
        FAIL();
    } catch (const Exception& e) {
        // The database's own error is replaced by a fixed text, whose trailing space is part of
        // the comparison.
        EXPECT_EQ(e.Message(), QString::fromUtf8("Transferência não foi realizada! "));
    }
    // The exit had already been inserted, so an empty table shows that it was rolled back with the
    // entry.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
}
