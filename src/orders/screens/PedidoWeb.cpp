/*
 * Lists the app's open orders in a grid and, on request, first downloads customers and orders.
 * Both buttons go through trabalha, which hands a lambda to TrabalhaNoApp; that function supplies
 * the connection, reports errors and keeps the clicked button disabled meanwhile. The grid is
 * filled only from inside that lambda, because app_ may be null until the first click.
 */
#include "orders/screens/PedidoWeb.h"

#include "core/ContextoAplicacao.h"
#include "dados/SessaoDados.h"
#include "orders/Sincronizacao.h"
#include "orders/screens/Sincronizar.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

// The dialog does not own app, which has to outlive it. With a null app the first click creates a
// connection that propria_ owns and app_ points to.
TFrmPedidoWeb::TFrmPedidoWeb(core::TContextoAplicacao& contexto, QWidget* parent, TConexaoApp* app)
    : QDialog(parent), contexto_(contexto), app_(app) {
    setObjectName(QStringLiteral("FrmPedidoWeb"));
    setWindowTitle(QStringLiteral("Pedidos Web"));
    auto* l = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnAtualizar = new QPushButton(QStringLiteral("Atualizar"), this);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    btnSalvar = new QPushButton(QStringLiteral("Baixar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    botoes->addWidget(btnAtualizar);
    botoes->addWidget(btnSalvar);
    botoes->addStretch();
    l->addLayout(botoes);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Data do Pedido"), QStringLiteral("Cliente"), QStringLiteral("Total")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(DBGrid1);
    connect(btnAtualizar, &QPushButton::clicked, this, &TFrmPedidoWeb::btnAtualizarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TFrmPedidoWeb::btnSalvarClick);
}

TFrmPedidoWeb::~TFrmPedidoWeb() = default;

void TFrmPedidoWeb::btnAtualizarClick() {
    trabalha(btnAtualizar, false);
}

void TFrmPedidoWeb::btnSalvarClick() {
    trabalha(btnSalvar, true);
}

void TFrmPedidoWeb::trabalha(QPushButton* botao, bool baixar) {
    TrabalhaNoApp(botao, propria_, app_, [&](TConexaoApp& app) {
        // Customers are imported before orders. The same service object then reports the refused
        // orders, so web has to live until the message is built.
        if (baixar) {
            TServicoPedidoWeb web(contexto_.Sessao(), app);
            web.ImportaClientes();
            web.ImportaPedidos();
            QString aviso = QStringLiteral("Sincronização Conluida!");
            if (!web.PedidosRecusados().isEmpty())
                aviso += QStringLiteral("\n\nPedidos deixados no aplicativo:\n") +
                         web.PedidosRecusados().join(u'\n');
            ui::ShowMessage(aviso);
        }
        // Runs after a download too, so the grid is read again once the import has finished.
        mostraPedidos();
    });
}

void TFrmPedidoWeb::mostraPedidos() {
    // The list is fetched before the rows are cleared: if this throws, the previous rows stay on
    // screen.
    const QList<QVariantMap> pedidos = TServicoPedidoWeb(contexto_.Sessao(), *app_).PedidosAbertos();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    DBGrid1->setRowCount(0);
    for (const QVariantMap& p : pedidos) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        DBGrid1->setItem(
            r, 0, new QTableWidgetItem(br.toString(p.value("data").toDate(), QStringLiteral("dd/MM/yyyy"))));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(p.value("razao").toString()));
        // A name before :: is looked up only among namespaces and types, so the local br does not
        // hide the namespace.
        auto* total = new QTableWidgetItem(br::FormataReais(p.value("total").toDouble()));
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, 2, total);
    }
}

} // namespace qelt::orders
