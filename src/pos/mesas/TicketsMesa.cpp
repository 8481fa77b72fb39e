/*
 * Builds table and delivery tickets as lists of lines in the printer's tag language, without
 * reading the database or sending anything to a port. EsquerdaTicket and DireitaTicket pad or cut
 * a text to an exact width, which keeps columns aligned whatever the length of a description. The
 * Linhas functions put header, items and footer together from those pieces, and TicketsPedidoMesa
 * decides how many tickets an order needs and which port each one gets.
 */
#include "pos/mesas/TicketsMesa.h"

#include "platform/brasil/Dinheiro.h"

#include <QLocale>

namespace qelt::pos {

namespace {

QString dataTicket(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString horaTicket(const QDateTime& d) {
    return d.time().toString(QStringLiteral("hh:mm:ss"));
}

int larguraTicket(int colunas) {
    return colunas > 0 ? colunas : 42;
}

// The number is filled with zeros to four digits and never cut to four. Order 37 gives "Pedido No.
// 0037", 15 characters; in 42 columns it gets 13 asterisks before it and 14 after.
QString linhaPedidoTicket(int pedido, int colunas) {
    return "<n>" +
           CentroTicket("Pedido No. " + QStringLiteral("%1").arg(pedido, 4, 10, QChar('0')),
                        larguraTicket(colunas), '*') +
           "</n>";
}

QString mesaTicket(const QVariant& mesa) {
    // Null is tested apart because toLongLong would turn it into a printed 0.
    return mesa.isNull() ? QString() : QString::number(mesa.toLongLong());
}

} // namespace

QString EsquerdaTicket(const QString& texto, int n) {
    return texto.size() >= n ? texto.left(n) : texto.leftJustified(n, ' ');
}

QString DireitaTicket(const QString& texto, int n) {
    return texto.size() >= n ? texto.left(n) : texto.rightJustified(n, ' ');
}

QString CentroTicket(const QString& texto, int n, QChar c) {
    if (texto.size() >= n) return texto.left(n);
    // The integer division rounds the left side down and leftJustified fills the rest: "abc" in 8
    // with '*' gives 2 before and 3 after, "**abc***".
    const int antes = (n - int(texto.size())) / 2;
    return (QString(antes, c) + texto).leftJustified(n, c);
}

QString QtdTicket(double q) {
    // Format 'g' drops trailing zeros, and 15 digits hide binary residue: 0.1 + 0.2 prints as
    // "0,3". QString::number writes a point whatever the locale, hence the replacement.
    return QString::number(q, 'g', 15).replace('.', ',');
}

QStringList LinhasItemMesa(const TTicketMesa& t, const TItemTicket& item) {
    // The two columns take 36 + 6 = 42 characters, equal to the fallback width. Colunas is not
    // read here because this ticket has no centred order line.
    QStringList l{"<n>" + t.Fantasia + "</n>",
                  "</linha_simples>",
                  "</ae>Mesa...: " + mesaTicket(t.Mesa),
                  "Data/Hora...:" + dataTicket(t.Agora.date()) + " " + horaTicket(t.Agora),
                  "</linha_simples>",
                  EsquerdaTicket("PRODUTO", 36) + EsquerdaTicket("QTD", 6),
                  "</linha_simples>",
                  EsquerdaTicket(item.Descricao, 36) + EsquerdaTicket(QtdTicket(item.Qtd), 6)};
    // The note takes a line of its own and is not cut to the columns. A note of blanks adds no
    // line.
    if (!item.Observacao.trimmed().isEmpty()) l << item.Observacao;
    l << "</linha_dupla>"
      << "</corte>";
    return l;
}

// The printed items are those of the itens argument, not t.Itens, so the caller can pass only the
// bar's or the kitchen's share under the same header.
QStringList LinhasPedidoMesa(const TTicketMesa& t, const QList<TItemTicket>& itens) {
    QStringList l{"<n>" + t.Fantasia + "</n>",
                  "</linha_simples>",
                  linhaPedidoTicket(t.Pedido, t.Colunas),
                  "</linha_simples>",
                  "</ae>Mesa...: " + mesaTicket(t.Mesa),
                  "Data/Hora...:" + dataTicket(t.Agora.date()) + " " + horaTicket(t.Agora),
                  "</linha_simples>",
                  EsquerdaTicket("PRODUTO", 36) + EsquerdaTicket("QTD", 6),
                  "</linha_simples>"};
    for (const TItemTicket& i : itens) {
        l << EsquerdaTicket(i.Descricao, 36) + EsquerdaTicket(QtdTicket(i.Qtd), 6);
        if (!i.Observacao.trimmed().isEmpty()) l << i.Observacao;
        l << "</linha_simples>";
    }
    l << "</corte>";
    return l;
}

QStringList LinhasPedidoDelivery(const TTicketDelivery& t) {
    // The date is that of the sale, while the hour is the moment of printing.
    QStringList l{"<n>" + t.Fantasia + "</n>",
                  "</linha_simples>",
                  linhaPedidoTicket(t.Pedido, t.Colunas),
                  "</linha_simples>",
                  "Data:" + dataTicket(t.Emissao),
                  "Hora......:" + horaTicket(t.Agora),
                  "</linha_simples>",
                  "Cliente..:" + t.Cliente,
                  "Endereco.: " + t.Endereco + "," + t.Numero,
                  "Comp.....:" + t.Complemento,
                  "Bairro...: " + t.Bairro,
                  "Fone.....: " + t.Celular};
    if (!t.Entregador.trimmed().isEmpty()) l << "Entregador: " + t.Entregador;
    l << "</linha_simples>"
      << "<c>" + EsquerdaTicket("COD", 5) + EsquerdaTicket("PRODUTO", 26) + EsquerdaTicket("QTD", 6) +
             EsquerdaTicket("VALOR", 8) + DireitaTicket("TOTAL", 10) + "</c>"
      << "</linha_simples>";
    for (const TItemTicket& i : t.Itens) {
        // Quantity and amounts are padded on the left so their last digits line up: 1.5 fills its
        // six characters as "   1,5".
        l << "<c>" + EsquerdaTicket(i.Codigo, 5) + EsquerdaTicket(i.Descricao, 24) +
                 DireitaTicket(QtdTicket(i.Qtd), 6) + DireitaTicket(br::FormataReaisSemMilhar(i.Preco), 8) +
                 DireitaTicket(br::FormataReaisSemMilhar(i.ValorItem), 10) + "</c>";
        if (!i.Observacao.trimmed().isEmpty()) l << "<c>" + i.Observacao + "</c>";
        l << "</linha_simples>";
    }
    if (!t.Observacoes.trimmed().isEmpty()) l << "Observações:" + t.Observacoes;
    l << "</linha_dupla>"
      << "</corte>";
    return l;
}

QList<TTicketImpressao> TicketsPedidoMesa(const TTicketMesa& t, const QString& caminhoBar,
                                          const QString& caminhoCozinha) {
    // A port made of blanks becomes empty, which stands for the terminal's own receipt printer.
    const auto porta = [](const QString& caminho) {
        return caminho.trimmed().isEmpty() ? QString() : caminho;
    };
    // Two empty ports also compare equal, so a terminal without separate printers gets a single
    // ticket.
    if (caminhoBar == caminhoCozinha) return {{porta(caminhoCozinha), LinhasPedidoMesa(t, t.Itens)}};
    QList<TItemTicket> bar, cozinha;
    // Only an exact "B" goes to the bar. Any other type, an empty one included, goes to the
    // kitchen, so each item lands on one ticket: 5 items with 2 of type "B" make tickets of 2 and
    // 3.
    for (const TItemTicket& i : t.Itens)
        (i.TipoAlimento == "B" ? bar : cozinha) << i;
    QList<TTicketImpressao> r;
    if (!bar.isEmpty()) r << TTicketImpressao{porta(caminhoBar), LinhasPedidoMesa(t, bar)};
    if (!cozinha.isEmpty()) r << TTicketImpressao{porta(caminhoCozinha), LinhasPedidoMesa(t, cozinha)};
    return r;
}

} // namespace qelt::pos
