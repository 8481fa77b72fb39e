// "Ordem de Serviço": the repair orders' list as a tab.
#include "core/ContextoAplicacao.h"
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "orders/screens/ConsOS.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosOrdens() {
    Comandos.Registra("MnServicos", [this] {
        core::Contexto().UsaMenu(QStringLiteral("MnServicos"));
        AbreAba(core::FormClass<orders::TfrmConsOS>());
    });
}

} // namespace qelt::mainwindow
