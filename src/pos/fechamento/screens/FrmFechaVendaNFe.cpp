// "Gerar NF-e" of the closing screen's finishing page: the sale as a new NF-e in the older
// entry form, shown modally for the operator to review, save and transmit; the sale is
// finished when the note comes back transmitted, and the attempt removed otherwise.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfe/screens/CadNFe.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fiscal/ServicoNFeVenda.h"
#include "pos/venda/VendaAberta.h"

#include <QCoreApplication>

namespace qelt::pos {

namespace {

int loteNFeFecha() {
    return core::Dados ? core::Dados->Lote : 0;
}

} // namespace

void TfrmFechaVenda::cxNFeClick() {
    if (!servico_.Ajustes().GerarNFe) return;
    if (ui::MessageBox(QStringLiteral("Deseja emitir NF-e?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes) {
        FinalizaSemNFe();
        return;
    }
    if (servico_.ClienteEhPadrao(venda_)) {
        ui::MessageBox(QStringLiteral(" ! A T E N Ç Ã O ! \r\nSelecione o Cliente!"), QStringLiteral("PDV"),
                       ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
        reject(); // back to the payment page with the sale's finance reversed
        return;
    }
    GeraNFeVenda();
}

void TfrmFechaVenda::FinalizaSemNFe() {
    // the same finishing as the finishing page's plain finish: zero payment lines go, the
    // sale is not sent to the authority, and the screen closes only when it finished
    FinalizaSemTransmitir();
}

void TfrmFechaVenda::GeraNFeVenda() {
    TServicoNFeVenda s(contexto_.Sessao(), loteNFeFecha());
    int nfe = 0;
    passoVenda(
        [&] {
            // a note is made of the sale only while it is still this screen's open sale
            TServicoFinalizaVenda(contexto_.Sessao(), loteNFeFecha()).ConfereVendaAberta(venda_);
            nfe = s.GeraNFeVenda(venda_);
            try {
                s.ImportaVendaNFe(nfe, venda_, novo_);
            } catch (const Exception& e) {
                // What was copied stays; the operator sees the note as it is.
                ui::MessageBox(QStringLiteral("ImportarNFe Falha: ") + e.Message(), QStringLiteral("PDV"),
                               ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
            }
            QCoreApplication::processEvents();
            bool transmitida = false;
            {
                nfe::TfrmCadNFe f(contexto_, this);
                f.setProperty("Tag", 1);
                try {
                    f.AbreNota(nfe);
                    ui::ExecModal(f);
                } catch (const std::exception&) {
                    // an untransmitted draft is not left behind; the failure itself goes on up
                    transmitida = s.Transmitida(nfe);
                    if (!transmitida) s.DescartaNFeVenda(nfe);
                    throw;
                }
                transmitida = s.Transmitida(nfe);
            }
            if (!transmitida) {
                s.DescartaNFeVenda(nfe);
                return;
            }
            s.VinculaNFe(venda_, nfe);
            FinalizaSemTransmitir();
        },
        [](const Exception& e) {
            ui::MessageBox(QStringLiteral("Gerar NFe Falha: ") + e.Message(), QStringLiteral("PDV"),
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        });
}

} // namespace qelt::pos
