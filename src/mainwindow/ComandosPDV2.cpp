// The 2.0 sale screen's entries: the ribbon's "Caixa PDV 2.0" and the home tab's
// "PDV - Caixa" on a terminal that uses the 2.0 screen.
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/ui/Dialogs.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/FrmPDVNovo.h"

namespace qelt::mainwindow {

namespace {

// A cash terminal is warned of NFC-e issued offline before today, then the screen shows.
template <class T> void AbreTelaPDV2(core::TContextoAplicacao& contexto) {
    core::TDados& d = *core::Dados;
    const bool caixa = pos::CampoTerminalPDV(d.Conexao, d.NomeTerminal, "EH_CAIXA") == "S";
    if (caixa && pos::HaNFCeOfflineAnterior(d.Conexao))
        d.mensagens(QStringLiteral("Existem NFC-e OFFline emitidos em data anterior!\r\nSegundo normativa: É "
                                   "necessário transmiti-los em no máximo 24 horas após emissão."));
    T tela(contexto);
    ui::ExecModal(tela);
}

} // namespace

void TfrmPrincipal::registraComandosPDV2() {
    Comandos.Registra("dxBarLargeButton52", [] {
        core::Contexto().UsaMenu(QStringLiteral("dxBarLargeButton52"));
        core::Contexto().UsaModoVenda(QStringLiteral("PDV"));
        core::Dados->ChecaPDV();
        AbreTelaPDV2<pos::TFrmPDV_Novo>(core::Contexto());
    });
    // The home tab's button (its one registration): the terminal's PDV_NOVO chooses the screen.
    Comandos.Registra("btnPDV_FormPadrao", [] {
        core::TDados& d = *core::Dados;
        core::Contexto().UsaMenu(QStringLiteral("btnPDV"));
        core::Contexto().UsaModoVenda(QStringLiteral("PDV"));
        d.ChecaPDV();
        if (pos::CampoTerminalPDV(d.Conexao, d.NomeTerminal, "PDV_NOVO") == "S") {
            core::Contexto().UsaModoVenda(QStringLiteral("PDV"));
            AbreTelaPDV2<pos::TFrmPDV_Novo>(core::Contexto());
        } else {
            AbreTelaPDV2<pos::TFrmPDV>(core::Contexto());
        }
    });
}

} // namespace qelt::mainwindow
