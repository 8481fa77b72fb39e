#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qelt::pos {

// One item of a table or delivery ticket.
struct TItemTicket {
    QString Codigo;       // ID_PRODUTO
    QString Descricao;    // DESCRICAO_SL
    QString Observacao;   // as stored
    QString TipoAlimento; // "B": a bar item
    double Qtd = 0, Preco = 0, ValorItem = 0;
    int Item = 0; // VENDAS_DETALHE.CODIGO
};

// What a table's tickets print.
struct TTicketMesa {
    QString Fantasia;
    QVariant Mesa;   // FK_MESA; null prints nothing after "Mesa...: "
    int Pedido = 0;  // the sale's code
    int Colunas = 0; // the terminal's COLUNAS; 0 or less: 42
    QDateTime Agora;
    QList<TItemTicket> Itens;
};

// What the delivery order prints.
struct TTicketDelivery {
    QString Fantasia;
    int Pedido = 0;
    int Colunas = 0;
    QDate Emissao;
    QDateTime Agora;
    QString Cliente, Endereco, Numero, Complemento, Bairro, Celular, Observacoes;
    QString Entregador; // empty: no line
    QList<TItemTicket> Itens;
};

// One ticket ready to print: its lines in the tag language and the printer port (empty:
// the terminal's own receipt printer).
struct TTicketImpressao {
    QString Porta;
    QStringList Linhas;
};

// Padded on the right to n, or its first n characters.
QString EsquerdaTicket(const QString& texto, int n);
// Padded on the left to n, or its first n characters.
QString DireitaTicket(const QString& texto, int n);
// Centred in n with the fill character (the extra one goes right), or its first n.
QString CentroTicket(const QString& texto, int n, QChar c);
// Quantities as plain text: 2, 1,5.
QString QtdTicket(double q);

QStringList LinhasItemMesa(const TTicketMesa& t, const TItemTicket& item);
QStringList LinhasPedidoMesa(const TTicketMesa& t, const QList<TItemTicket>& itens);
QStringList LinhasPedidoDelivery(const TTicketDelivery& t);

// The table's order tickets in printing order: one with every item when the bar and
// kitchen ports are the same (even without items), otherwise a bar ticket and a kitchen
// ticket, each only when it holds an item.
QList<TTicketImpressao> TicketsPedidoMesa(const TTicketMesa& t, const QString& caminhoBar,
                                          const QString& caminhoCozinha);

} // namespace qelt::pos
