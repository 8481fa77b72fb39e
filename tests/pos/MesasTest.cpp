/*
 * Checks the service that opens, cleans, transfers and frees restaurant tables and hotel rooms,
 * which share the MESAS table and differ by EH_QUARTO. The tests call TServicoMesas and then read
 * the situation of the table and of its sale from the database. Sales and items come from the sale
 * service of VendaFixture, since a transfer has to move the items, cancel the origin sale and
 * recalculate the destination. Refused or failed calls are followed by reads showing that nothing
 * was changed.
 */
#include "VendaFixture.h"
#include "pos/mesas/ServicoMesas.h"

using namespace qelt;
using pos::TServicoMesas;
using pos::TTipoMesa;

namespace {

// Tables 5 (free), 6 (occupied) and 7 (free); rooms 101 (free), 102 (occupied) and 103
// (being cleaned).
class Mesas : public VendaFixture {
protected:
    // The situations are 'L' for free, 'O' for occupied and 'A' for being cleaned. Table 5 is
    // inserted without EH_QUARTO, so the tests that use it also cover a row whose flag was not
    // given.
    void SetUp() override {
        VendaFixture::SetUp();
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO) VALUES (5, 'MESA 5', 'L')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (6, 'MESA 6', 'O', 'N')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (7, 'MESA 7', 'L', 'N')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (101, 'SUITE', 'L', 'S')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (102, 'DUPLO', 'O', 'S')");
        Exec("INSERT INTO MESAS (CODIGO, DESCRICAO, SITUACAO, EH_QUARTO) VALUES (103, 'SIMPLES', 'A', 'S')");
    }
    // Hides the function of the same name in VendaFixture, which is why the tests write
    // VendaFixture::Servico() when they need the sale service.
    TServicoMesas Servico() { return TServicoMesas(sessao); }
    QString Situacao(int mesa) {
        return Sql(QStringLiteral("SELECT SITUACAO FROM MESAS WHERE CODIGO = %1").arg(mesa)).toString();
    }
    QString SituacaoVenda(int v) {
        return Sql(QStringLiteral("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = %1").arg(v)).toString();
    }
    // Opens a sale tied to a table or room, with kind 'H' for the hotel screen and 'R' for others.
    // It does not occupy the place: the check-in test opens a sale on room 101 and still finds the
    // room free.
    int VendaNaMesa(int mesa, const QString& tela = "RESTAURANTE") {
        auto s = VendaFixture::Servico();
        pos::TNovaVenda n;
        n.Tela = tela;
        n.Tipo = tela == "HOSPEDAGEM" ? "H" : "R";
        n.FkMesa = mesa;
        return s.InsereVenda(n);
    }
    // Gives the message of a refused call, or an empty string when nothing was thrown, so an
    // unexpected success fails the comparison.
    static QString Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(Mesas, OpeningClaimsOnlyAFreeTableOfItsKind) {
    Servico().Ocupa(5, TTipoMesa::Mesa);
    EXPECT_EQ(Situacao(5), "O");
    // Another terminal opened it since the list was read: no second claim.
    EXPECT_EQ(Mensagem([&] { Servico().Ocupa(5, TTipoMesa::Mesa); }), "Mesa já está ocupada!");
    EXPECT_EQ(Mensagem([&] { Servico().Ocupa(0, TTipoMesa::Mesa); }), "Mesa não existe!");
    // A room is not among the tables, and a table not among the rooms.
    EXPECT_EQ(Mensagem([&] { Servico().Ocupa(101, TTipoMesa::Mesa); }), "Mesa não existe!");
    EXPECT_EQ(Mensagem([&] { Servico().Ocupa(7, TTipoMesa::Quarto); }), "Mesa não existe!");
    // The refusals above must also leave the rows untouched, whichever kind was asked for.
    EXPECT_EQ(Situacao(101), "L");
    EXPECT_EQ(Situacao(7), "L");
}

TEST_F(Mesas, RoomsGoToCleaningAndFreeByHandButNotWhileOccupied) {
    EXPECT_TRUE(Servico().MarcaQuarto(101, "A"));
    EXPECT_EQ(Situacao(101), "A");
    EXPECT_TRUE(Servico().MarcaQuarto(103, "L"));
    EXPECT_EQ(Situacao(103), "L");
    // The result tells whether the room was changed. An occupied room is refused even for 'L', so
    // guests cannot lose their room through this call.
    EXPECT_FALSE(Servico().MarcaQuarto(102, "L"));
    EXPECT_EQ(Situacao(102), "O");
    EXPECT_FALSE(Servico().MarcaQuarto(5, "A")); // a table has no cleaning
    EXPECT_EQ(Situacao(5), "L");
}

TEST_F(Mesas, CheckInWritesTheGuestAndTheDatesTogether) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (40, 'JOANA', '', 'R', "
         "'1', 'B')");
    const int venda = VendaNaMesa(101, "HOSPEDAGEM");
    const QDate entrada(2026, 3, 10), saida(2026, 3, 31);
    // One call occupies the room, stores both dates in MESAS and copies the guest to the sale. The
    // document is stored without its mask, as digits only.
    Servico().CheckIn(101, venda, {40, "JOANA", "123.456.789-09"}, entrada, saida);
    EXPECT_EQ(Situacao(101), "O");
    EXPECT_EQ(Sql("SELECT CHECKIN FROM MESAS WHERE CODIGO = 101").toDate(), entrada);
    EXPECT_EQ(Sql("SELECT CHECKOUT FROM MESAS WHERE CODIGO = 101").toDate(), saida);
    EXPECT_EQ(Sql(QStringLiteral("SELECT ID_CLIENTE || '|' || NOME || '|' || CPF_NOTA FROM VENDAS_MASTER "
                                 "WHERE CODIGO = %1")
                      .arg(venda))
                  .toString(),
              "40|JOANA|12345678909");

    // The room was taken meanwhile: nothing of the guest is written.
    const int outra = VendaNaMesa(102, "HOSPEDAGEM");
    // Room 102 is occupied from SetUp. The refusal has to come before the sale is written or undo
    // it, so the sale keeps customer 1.
    EXPECT_EQ(Mensagem([&] {
                  Servico().CheckIn(102, outra, {40, "JOANA", ""}, entrada, saida);
              }),
              "Mesa já está ocupada!");
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT ID_CLIENTE FROM VENDAS_MASTER WHERE CODIGO = %1").arg(outra)).toInt(), 1);

    for (const char* zeros : {"000.000.000-00", "00000000000", "", "00.000.000/0000-00"})
        EXPECT_EQ(TServicoMesas::DocumentoHospede(zeros), "") << zeros;
    EXPECT_EQ(TServicoMesas::DocumentoHospede("11.222.333/0001-81"), "11222333000181");
    // Spaces, brackets, hyphen, underscore, dot, slash and comma are removed, and the digits keep
    // their order.
    EXPECT_EQ(pos::RemoveMascara(" (91) 98765-4321_./,"), "91987654321");
}

TEST_F(Mesas, TransferRefusesBadInputWithItsMessages) {
    struct Caso {
        const char *Origem, *Destino;
        TTipoMesa Tipo;
        const char* Mensagem;
    };
    // The cases also fix the order of the checks: blank origin, blank destination, equal places,
    // then registration. A single space counts as blank, and "05" equals "5" because the numbers
    // are compared, not the texts.
    const Caso casos[] = {
        {" ", "6", TTipoMesa::Mesa, "Informe a Mesa/Comanda de Origem!"},
        {"5", "", TTipoMesa::Mesa, "Informe a Mesa/Comanda de Destino!"},
        {"5", "5", TTipoMesa::Mesa, "Origem é igual ao Desinto!"},
        {"05", "5", TTipoMesa::Mesa, "Origem é igual ao Desinto!"},
        {"9", "6", TTipoMesa::Mesa, "Mesa de Origem não Cadastrada!"},
        {"5", "9", TTipoMesa::Mesa, "Mesa de Destino não Cadastrada!"},
        // a room typed on the tables page, and a table on the rooms page
        {"5", "101", TTipoMesa::Mesa, "Mesa de Destino não Cadastrada!"},
        {"6", "102", TTipoMesa::Quarto, "Mesa de Origem não Cadastrada!"},
    };
    // An open sale with one item gives the refused transfers something to damage. The reads after
    // the loop show it still open ('X'), with its item, and both tables as before.
    const int venda = VendaNaMesa(6);
    auto s = VendaFixture::Servico();
    Adiciona(s, venda, "10", 2);
    for (const Caso& c : casos) {
        pos::TTransferenciaMesa t;
        t.Origem = c.Origem;
        t.Destino = c.Destino;
        t.Tipo = c.Tipo;
        t.Tela = TServicoMesas::TelaDoTipo(c.Tipo);
        EXPECT_EQ(Mensagem([&] { Servico().Transfere(t); }), c.Mensagem) << c.Origem << ">" << c.Destino;
    }
    EXPECT_EQ(Situacao(5), "L");
    EXPECT_EQ(Situacao(6), "O");
    EXPECT_EQ(SituacaoVenda(venda), "X");
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(venda)), 1.0);
}

TEST_F(Mesas, TransferWithoutASaleOnlySwapsTheSituations) {
    // Kind and screen are left at their defaults, which serve for tables. Table 7 has no sale, so
    // VendaOrigem is 0 and no sale is created at the destination.
    pos::TTransferenciaMesa t{"7", "5"};
    const pos::TResultadoTransferencia r = Servico().Transfere(t);
    EXPECT_EQ(r.VendaOrigem, 0);
    EXPECT_EQ(Situacao(7), "L");
    EXPECT_EQ(Situacao(5), "O");
    EXPECT_EQ(Linhas("VENDAS_MASTER"), 0);
}

TEST_F(Mesas, TransferMovesTheItemsIntoTheDestinationSaleAndCancelsTheOrigin) {
    auto s = VendaFixture::Servico();
    const int origem = VendaNaMesa(6);
    Adiciona(s, origem, "10", 2);
    Adiciona(s, origem, "11", 1);
    const int destino = VendaNaMesa(7);
    Adiciona(s, destino, "12", 1);
    pos::TTransferenciaMesa t{"6", "7"};
    const pos::TResultadoTransferencia r = Servico().Transfere(t);
    EXPECT_EQ(r.VendaOrigem, origem);
    EXPECT_EQ(r.VendaDestino, destino);
    // Counts item lines, not units: the two lines hold three units.
    EXPECT_EQ(r.ItensMovidos, 2);
    EXPECT_EQ(SituacaoVenda(origem), "C");
    EXPECT_EQ(SituacaoVenda(destino), "X");
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(destino)), 3.0);
    // The moved items name their new table.
    EXPECT_EQ(N("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FK_MESA = 7"), 2.0);
    // Two units at 12.50, one at 8.00 and one at 0.10 make 33.10, so the total has to be
    // recalculated after the move.
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(destino)),
                     2 * 12.5 + 8 + 0.1);
    EXPECT_EQ(Situacao(6), "L");
    EXPECT_EQ(Situacao(7), "O");

    // A room without an open sale gets one of the hotel mode for the moved consumption.
    const int quarto = VendaNaMesa(102, "HOSPEDAGEM");
    Adiciona(s, quarto, "10", 1);
    pos::TTransferenciaMesa h{"102", "101", TTipoMesa::Quarto, "HOSPEDAGEM"};
    const pos::TResultadoTransferencia rh = Servico().Transfere(h);
    EXPECT_GT(rh.VendaDestino, quarto);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT TIPO || TELA || FK_MESA || SITUACAO FROM VENDAS_MASTER WHERE CODIGO = %1")
                .arg(rh.VendaDestino))
            .toString(),
        "HHOSPEDAGEM101X");
    EXPECT_EQ(SituacaoVenda(quarto), "C");
    EXPECT_DOUBLE_EQ(
        N(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(rh.VendaDestino)), 12.5);
}

TEST_F(Mesas, AFailedTransferChangesNothing) {
    auto s = VendaFixture::Servico();
    const int origem = VendaNaMesa(6);
    Adiciona(s, origem, "10", 2);
    // The origin sale cannot be cancelled: the items, the situations and the new sale stay as they were.
    Exec("CREATE EXCEPTION E_TRANSF 'cancelamento recusado'");
    // The trigger refuses just the change to 'C', so other updates of the sale still work and the
    // failure comes at the cancelling step.
    Exec("CREATE TRIGGER T_TRANSF FOR VENDAS_MASTER BEFORE UPDATE AS BEGIN IF (NEW.SITUACAO = 'C') THEN "
         "EXCEPTION E_TRANSF; END");
    pos::TTransferenciaMesa t{"6", "5"};
    EXPECT_THROW(Servico().Transfere(t), std::exception);
    EXPECT_EQ(Situacao(6), "O");
    EXPECT_EQ(Situacao(5), "L");
    EXPECT_EQ(SituacaoVenda(origem), "X");
    // Table 5 had no sale, so a second row here would be a destination sale left over from the
    // failed transfer.
    EXPECT_EQ(Linhas("VENDAS_MASTER"), 1);
    EXPECT_EQ(N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = %1").arg(origem)), 1.0);
}

TEST_F(Mesas, TableTotalsWriteMissingKitRowsOnce) {
    auto s = VendaFixture::Servico();
    const int venda = VendaNaMesa(6);
    const int item = Adiciona(s, venda, "13", 2);
    // Removing the kit's component rows and zeroing the total forces the calculation to restore
    // both.
    Exec(QStringLiteral("DELETE FROM VENDAS_COMPOSICAO WHERE FK_VENDA_DETALHE = %1").arg(item));
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET TOTAL = 0 WHERE CODIGO = %1").arg(venda));
    Servico().CalcTotalMesa(venda);
    // The second call must find the rows already written and add none, so the count stays at 2.
    Servico().CalcTotalMesa(venda);
    EXPECT_EQ(
        N(QStringLiteral("SELECT COUNT(*) FROM VENDAS_COMPOSICAO WHERE FK_VENDA_DETALHE = %1").arg(item)),
        2.0);
    // Two kits with two units of product 10 in each give 4. The sale total of 60.00 is likewise
    // for two kits, 30.00 each.
    EXPECT_EQ(
        N(QStringLiteral("SELECT QTD FROM VENDAS_COMPOSICAO WHERE FK_VENDA_DETALHE = %1 AND ID_PRODUTO = 10")
              .arg(item)),
        4.0);
    EXPECT_DOUBLE_EQ(N(QStringLiteral("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = %1").arg(venda)), 60.0);
}

// The code alone is enough, with no kind given. A paid room goes directly to free, without passing
// through cleaning.
TEST_F(Mesas, PaymentFreesTheTableOrRoom) {
    Servico().LiberaAposPagamento(6);
    Servico().LiberaAposPagamento(102);
    EXPECT_EQ(Situacao(6), "L");
    EXPECT_EQ(Situacao(102), "L");
}

} // namespace
