// The sale commands of the main window: the classic sale screen in its four modes.
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/screens/FrmParResumoCaixa.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/screens/FrmPDV.h"

namespace qelt::mainwindow {

namespace {

// Every opener warns a cash terminal of NFC-e issued offline before today, then shows the
// screen modally.
void AbreVendas(const QString& modo, bool doTerminal) {
    core::TDados& d = *core::Dados;
    core::Contexto().UsaModoVenda(modo);
    if (doTerminal) d.ChecaPDV();
    const bool caixa = pos::CampoTerminalPDV(d.Conexao, d.NomeTerminal, "EH_CAIXA") == "S";
    const bool offline = pos::HaNFCeOfflineAnterior(d.Conexao);
    if (caixa && offline)
        d.mensagens(QStringLiteral("Existem NFC-e OFFline emitidos em data anterior!\r\nSegundo normativa: É "
                                   "necessário transmiti-los em no máximo 24 horas após emissão."));
    pos::TFrmPDV tela(core::Contexto());
    ui::ExecModal(tela);
}

} // namespace

void TfrmPrincipal::registraComandosVendas() {
    Comandos.Registra("MnPDV", [] {
        core::Contexto().UsaMenu(QStringLiteral("MnPDV"));
        AbreVendas(QStringLiteral("PDV"), true);
    });
    Comandos.Registra("MnDelivery", [] {
        core::Contexto().UsaMenu(QStringLiteral("MnDelivery"));
        AbreVendas(QStringLiteral("DELIVERY"), false);
    });
    Comandos.Registra("MnRestaurante", [] {
        core::Contexto().UsaMenu(QStringLiteral("MnRestaurante"));
        AbreVendas(QStringLiteral("RESTAURANTE"), false);
    });
    Comandos.Registra("MnHospedagem", [] {
        core::Contexto().UsaMenu(QStringLiteral("MnHospedagem"));
        AbreVendas(QStringLiteral("HOSPEDAGEM"), false);
    });
    // The navigation item, the menu item and the two ribbon buttons of the closing summary.
    Comandos.Registra("MnResumoCaixa", [] {
        pos::TfrmParResumoCaixa parametros(core::Contexto());
        ui::ExecModal(parametros);
    });
}

} // namespace qelt::mainwindow
