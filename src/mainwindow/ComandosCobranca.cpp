// The collection commands: the settings open as a modal dialog released when it closes.
#include "core/dados/Dados.h"
#include "core/dados/SessaoDados.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/screens/FrmCBRconfig.h"
#include "mainwindow/FrmPrincipal.h"

namespace qelt::mainwindow {

void TfrmPrincipal::registraComandosCobranca() {
    Comandos.Registra(QStringLiteral("MnBoletoConfig"), [] {
        core::Dados->aMenu = QStringLiteral("MnBoletoConfig");
        const QString pasta =
            finance::cobranca::dtmCBR ? finance::cobranca::dtmCBR->PastaPrograma : QString();
        finance::cobranca::TfrmCBRconfig::showConfig(core::SessaoAtual(), pasta);
    });
}

} // namespace qelt::mainwindow
