// The sale commands of the main window: the classic sale screen in its four modes.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/screens/FrmPDV.h"
#include "pos/screens/FrmParResumoCaixa.h"

namespace qelt::mainwindow {

namespace {

// Every opener warns a cash terminal of NFC-e issued offline before today, then shows the
// screen modally.
void AbreVendas(const QString& modo, bool doTerminal) {
    core::TDados& d = *core::Dados;
    d.FTIpoPDV = modo;
    if (doTerminal) d.ChecaPDV();
    const bool caixa = data::ExecScalar(d.Conexao, "SELECT EH_CAIXA FROM VENDAS_TERMINAIS WHERE NOME = :N",
                                        {{"N", d.NomeTerminal}})
                           .toString() == "S";
    const bool offline =
        !data::ExecScalar(d.Conexao, "select FIRST 1 CODIGO from nfce_master where situacao='O' and "
                                     "data_emissao<current_date")
             .isNull();
    if (caixa && offline)
        d.mensagens(QStringLiteral("Existem NFC-e OFFline emitidos em data anterior!\r\nSegundo normativa: É "
                                   "necessário transmiti-los em no máximo 24 horas após emissão."));
    pos::TFrmPDV tela;
    ui::ExecModal(tela);
}

} // namespace

void TfrmPrincipal::registraComandosVendas() {
    Comandos.Registra("MnPDV", [] {
        core::Dados->aMenu = QStringLiteral("MnPDV");
        AbreVendas(QStringLiteral("PDV"), true);
    });
    Comandos.Registra("MnDelivery", [] {
        core::Dados->aMenu = QStringLiteral("MnDelivery");
        AbreVendas(QStringLiteral("DELIVERY"), false);
    });
    Comandos.Registra("MnRestaurante", [] {
        core::Dados->aMenu = QStringLiteral("MnRestaurante");
        AbreVendas(QStringLiteral("RESTAURANTE"), false);
    });
    Comandos.Registra("MnHospedagem", [] {
        core::Dados->aMenu = QStringLiteral("MnHospedagem");
        AbreVendas(QStringLiteral("HOSPEDAGEM"), false);
    });
    // The navigation item, the menu item and the two ribbon buttons of the closing summary.
    Comandos.Registra("MnResumoCaixa", [] {
        pos::TfrmParResumoCaixa parametros;
        ui::ExecModal(parametros);
    });
    // The home tab's button: the classic screen unless the terminal uses the newer one.
    Comandos.Registra("btnPDV_FormPadrao", [] {
        core::Dados->aMenu = QStringLiteral("btnPDV");
        core::Dados->FTIpoPDV = QStringLiteral("PDV");
        core::Dados->ChecaPDV();
        const QString novo =
            data::ExecScalar(core::Dados->Conexao, "SELECT PDV_NOVO FROM VENDAS_TERMINAIS WHERE NOME = :N",
                             {{"N", core::Dados->NomeTerminal}})
                .toString();
        if (novo != "S") AbreVendas(core::Dados->FTIpoPDV, false);
    });
}

} // namespace qelt::mainwindow
