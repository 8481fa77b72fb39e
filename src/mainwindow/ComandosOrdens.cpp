// "Ordem de Serviço": the uniform orders' list for a clothing store, the repair orders'
// list as a tab for any other company; "Orçamento": the quote list as a tab; the sales
// app's "Sincronizar" and "Pedidos" as dialogs; "Lista de Vendas" as a tab, and modally for the
// point-of-sale commands that list sales or reprint an order.
#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "orders/screens/ConsOS.h"
#include "orders/screens/ConsOSRoupa.h"
#include "orders/screens/Orcamento.h"
#include "orders/screens/PedidoVenda.h"
#include "orders/screens/PedidoWeb.h"
#include "orders/screens/Sincronizar.h"
#include "pos/venda/screens/TelasVenda.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosOrdens() {
    Comandos.Registra("MnServicos", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnServicos"));
        if (core::Dados->qryEmpresa.Active() &&
            core::Dados->qryEmpresa.FieldByName("LOJA_ROUPA").AsString() == QLatin1String("S"))
            Comandos.AbreModal(core::FormClass<orders::TfrmConsOS_Roupa>(contexto_));
        else
            AbreAba(core::FormClass<orders::TfrmConsOS>(contexto_));
    });
    Comandos.Registra("MnOrcamento", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnOrcamento"));
        AbreAba(core::FormClass<orders::TfrmOrcamento>(contexto_));
    });
    // no menu name is stored before it opens
    Comandos.Registra("MnListadeVendas", [this] {
        AbreAba(core::TFormClass{
            QString::fromLatin1(typeid(orders::TfrmPedidoVenda).name()),
            [this](QWidget* dono) -> QWidget* { return new orders::TfrmPedidoVenda(contexto_, dono); },
            [](const QWidget* f) { return dynamic_cast<const orders::TfrmPedidoVenda*>(f) != nullptr; }});
    });
    pos::RegistraTelaVenda(QStringLiteral("TfrmPedidoVenda"),
                           [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
                               orders::AbrePedidoVendaModal(contexto, dono);
                               return QVariantMap{};
                           });
    Comandos.Registra("MnSincronizar",
                      [this] { Comandos.AbreModal(core::FormClass<orders::TFrmSincronizar>(contexto_)); });
    Comandos.Registra("MnPedidosWeb",
                      [this] { Comandos.AbreModal(core::FormClass<orders::TFrmPedidoWeb>(contexto_)); });
}

} // namespace qelt::mainwindow
