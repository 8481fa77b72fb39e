/*
 * Checks the text of the kitchen, bar and delivery tickets line by line, as lists of strings in
 * which printer tags such as </corte> stand beside the padded text. Mesa12 supplies one table
 * order that the table tests copy and alter, while the delivery test fills its own structure. The
 * expected strings fix column widths, cutting and blank handling together, so a change of one
 * width in the ticket code shows up in several tests. Times are set in the data, which keeps the
 * printed date and hour the same on every run.
 */
#include "pos/mesas/TicketsMesa.h"

#include <gtest/gtest.h>

using namespace qelt::pos;

namespace {

TTicketMesa Mesa12() {
    TTicketMesa t;
    t.Fantasia = "CANTINA";
    t.Mesa = 12;
    t.Pedido = 7;
    t.Colunas = 42;
    t.Agora = QDateTime(QDate(2026, 3, 9), QTime(20, 5, 1));
    // The three items cover different cases: a description longer than its column with a real note
    // and no "B", a note made only of blanks, and a fractional quantity. The fourth field decides
    // the split by port: "B" goes to the bar, the empty one to the kitchen.
    t.Itens = {{"31", "FILE A PARMEGIANA COM FRITAS E ARROZ BRANCO", "SEM CEBOLA", "", 2, 59.9, 119.8},
               {"40", "CERVEJA LATA", "   ", "B", 3, 7.5, 22.5},
               {"41", "SUCO", "", "B", 1.5, 9, 13.5}};
    return t;
}

TEST(TicketsMesa, TextHelpersPadCutAndCentre) {
    EXPECT_EQ(EsquerdaTicket("AB", 4), "AB  ");
    EXPECT_EQ(EsquerdaTicket("ABCDE", 4), "ABCD");
    EXPECT_EQ(DireitaTicket("AB", 4), "  AB");
    EXPECT_EQ(DireitaTicket("ABCDE", 4), "ABCD"); // its first characters, not its last
    // The text has 15 characters, so 42 - 15 = 27 fillers remain. The odd one goes to the right,
    // giving 13 and 14.
    const QString c = CentroTicket("Pedido No. 0007", 42, '*');
    EXPECT_EQ(c, QString(13, '*') + "Pedido No. 0007" + QString(14, '*'));
    EXPECT_EQ(CentroTicket("ABCDEF", 4, '*'), "ABCD");
    EXPECT_EQ(QtdTicket(2), "2");
    // Quantities print with a decimal comma and without trailing zeros, so a whole 2 stays "2".
    EXPECT_EQ(QtdTicket(1.5), "1,5");
}

TEST(TicketsMesa, ItemTicketLineByLine) {
    const TTicketMesa t = Mesa12();
    // At 42 columns the product takes 36 and the quantity 6. The description is cut right after
    // ARROZ, its 36th character, so the 2 follows it with no space between.
    EXPECT_EQ(LinhasItemMesa(t, t.Itens[0]),
              QStringList({"<n>CANTINA</n>", "</linha_simples>", "</ae>Mesa...: 12",
                           "Data/Hora...:09/03/2026 20:05:01", "</linha_simples>",
                           "PRODUTO                             QTD   ", "</linha_simples>",
                           "FILE A PARMEGIANA COM FRITAS E ARROZ2     ", "SEM CEBOLA", "</linha_dupla>",
                           "</corte>"}));
    // A note of blanks prints no line; a sale without a table prints no number.
    TTicketMesa semMesa = t;
    semMesa.Mesa = QVariant();
    const QStringList l = LinhasItemMesa(semMesa, t.Itens[1]);
    EXPECT_EQ(l[2], "</ae>Mesa...: ");
    // The heading takes the first seven lines, so the item starts at index 7. With its blank note
    // skipped, the double rule follows at once.
    EXPECT_EQ(l.mid(7),
              QStringList({"CERVEJA LATA                        3     ", "</linha_dupla>", "</corte>"}));
}

TEST(TicketsMesa, OrderTicketsSplitByBarAndKitchen) {
    const TTicketMesa t = Mesa12();
    // Same ports (both empty included): one ticket with every item to the terminal's printer.
    const auto um = TicketsPedidoMesa(t, "", "");
    // ASSERT stops the test here on a wrong size, as um[0] below would otherwise read past the
    // list.
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].Porta, "");
    EXPECT_EQ(um[0].Linhas,
              QStringList({"<n>CANTINA</n>", "</linha_simples>",
                           "<n>*************Pedido No. 0007**************</n>", "</linha_simples>",
                           "</ae>Mesa...: 12", "Data/Hora...:09/03/2026 20:05:01", "</linha_simples>",
                           "PRODUTO                             QTD   ", "</linha_simples>",
                           "FILE A PARMEGIANA COM FRITAS E ARROZ2     ", "SEM CEBOLA", "</linha_simples>",
                           "CERVEJA LATA                        3     ", "</linha_simples>",
                           "SUCO                                1,5   ", "</linha_simples>", "</corte>"}));
    const auto iguais = TicketsPedidoMesa(t, "/dev/usb/lp1", "/dev/usb/lp1");
    ASSERT_EQ(iguais.size(), 1);
    EXPECT_EQ(iguais[0].Porta, "/dev/usb/lp1");

    // One empty port and one filled port count as different, so the order splits. The bar ticket
    // comes first and the kitchen ticket second, and the empty port is kept as it is.
    const auto dois = TicketsPedidoMesa(t, "/dev/usb/lp2", "");
    ASSERT_EQ(dois.size(), 2);
    EXPECT_EQ(dois[0].Porta, "/dev/usb/lp2");
    EXPECT_TRUE(dois[0].Linhas.contains("CERVEJA LATA                        3     "));
    EXPECT_FALSE(dois[0].Linhas.join('|').contains("FILE"));
    EXPECT_EQ(dois[1].Porta, "");
    EXPECT_TRUE(dois[1].Linhas.join('|').contains("FILE"));
    EXPECT_FALSE(dois[1].Linhas.join('|').contains("SUCO"));

    // No bar item: only the kitchen ticket; no item at all with different ports: nothing.
    TTicketMesa cozinha = t;
    cozinha.Itens = {t.Itens[0]};
    const auto so = TicketsPedidoMesa(cozinha, "BAR", "COZINHA");
    ASSERT_EQ(so.size(), 1);
    EXPECT_EQ(so[0].Porta, "COZINHA");
    cozinha.Itens.clear();
    // With different ports a ticket exists only if its group has items. With equal ports there is
    // no grouping, so the single ticket is made even for an empty list.
    EXPECT_TRUE(TicketsPedidoMesa(cozinha, "BAR", "COZINHA").isEmpty());
    EXPECT_EQ(TicketsPedidoMesa(cozinha, "", "").size(), 1); // printed even without items

    TTicketMesa grande = t;
    grande.Pedido = 98765;
    grande.Colunas = 0; // the receipt printer's own 42
    // Four digits are a minimum width, not a limit: 7 prints as 0007 but 98765 stays whole. The
    // text then has 16 characters, leaving 26 stars, 13 on each side.
    EXPECT_EQ(LinhasPedidoMesa(grande, {})[2], "<n>*************Pedido No. 98765*************</n>");
}

TEST(TicketsMesa, DeliveryOrderLineByLine) {
    TTicketDelivery t;
    t.Fantasia = "CANTINA";
    t.Pedido = 31;
    t.Colunas = 48;
    t.Emissao = QDate(2026, 3, 9);
    // The clock is already past midnight while Emissao is the day before. The ticket takes its
    // date from Emissao and only the hour from Agora, hence 09/03/2026 beside 00:15:02.
    t.Agora = QDateTime(QDate(2026, 3, 10), QTime(0, 15, 2));
    t.Cliente = "MARIA SOUZA";
    t.Endereco = "RUA DAS PALMEIRAS";
    t.Numero = "45";
    t.Complemento = "APTO 2";
    t.Bairro = "CENTRO";
    t.Celular = "91987654321";
    t.Observacoes = "TROCO PARA 100";
    t.Entregador = "JOAO MOTO";
    t.Itens = {{"31", "FILE A PARMEGIANA COM FRITAS", "SEM CEBOLA", "", 2, 59.9, 119.8},
               {"12345", "AGUA", " ", "B", 10, 1234.5, 12345}};
    // In the item rows the code takes 5 characters and the description 24, so 12345 touches AGUA
    // and the first description ends at "COM FR". Quantity, price and total are aligned right in
    // 6, 8 and 10. The heading's number is centred in 48 columns: 33 stars, 16 before and 17
    // after.
    EXPECT_EQ(LinhasPedidoDelivery(t),
              QStringList({"<n>CANTINA</n>",
                           "</linha_simples>",
                           "<n>****************Pedido No. 0031*****************</n>",
                           "</linha_simples>",
                           "Data:09/03/2026",
                           "Hora......:00:15:02",
                           "</linha_simples>",
                           "Cliente..:MARIA SOUZA",
                           "Endereco.: RUA DAS PALMEIRAS,45",
                           "Comp.....:APTO 2",
                           "Bairro...: CENTRO",
                           "Fone.....: 91987654321",
                           "Entregador: JOAO MOTO",
                           "</linha_simples>",
                           "<c>COD  PRODUTO                   QTD   VALOR        TOTAL</c>",
                           "</linha_simples>",
                           "<c>31   FILE A PARMEGIANA COM FR     2   59,90    119,80</c>",
                           "<c>SEM CEBOLA</c>",
                           "</linha_simples>",
                           "<c>12345AGUA                        10 1234,50  12345,00</c>",
                           "</linha_simples>",
                           "Observações:TROCO PARA 100",
                           "</linha_dupla>",
                           "</corte>"}));
    t.Entregador = " "; // none chosen: no line
    EXPECT_FALSE(LinhasPedidoDelivery(t).join('|').contains("Entregador"));
}

} // namespace
