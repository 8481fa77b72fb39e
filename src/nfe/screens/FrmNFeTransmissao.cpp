// The entry form's component and "F3 Transmitir": the screen asks and shows, the
// transmission service does the work.
#include "dados/Dados.h"
#include "dados/RelatorioErro.h"
#include "dados/SessaoDados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/TransmissaoNFe.h"
#include "nfe/screens/FrmNFe.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qelt::nfe {

void TfrmNFe::btnTransmitirClick() {
    if (!btnTransmitir->isEnabled()) return;
    // Disabled before processEvents, so a second click or key delivered there meets the isEnabled
    // test and returns.
    btnTransmitir->setEnabled(false);
    pgcPaginas->setCurrentWidget(tabItens);
    QApplication::processEvents();
    TServicoTransmissaoNFe transmissao(contexto_.Sessao(), forma_);
    // The service asks, previews and mails through these callbacks, so they are set before
    // Transmite. Visualiza stays unset when the component has no DANFE.
    transmissao.Pergunta = [](const QString& pergunta) {
        return ui::MessageBox(pergunta, QStringLiteral("NFe"), ui::TMsgButtons::mbYesNo,
                              ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes;
    };
    if (componente_->DANFE()) transmissao.Visualiza = [this] { componente_->NotasFiscais().Imprimir(); };
    transmissao.EnviaEmail = [this](int) { EnviaEmailNFe(); };
    TOpcoesMontagem op;
    op.FormaAntiga = forma_ == TFormaNFe::Antiga;
    // The Principal form reads the checked action; the others take any non-blank text in the field
    // as true.
    op.VendaPresencial = forma_ == TFormaNFe::Principal ? actVendaPresencial->isChecked()
                                                        : !edtCodPresencial->text().trimmed().isEmpty();
    TResultadoTransmissao r;
    // r outlives the lambda for the checks below. If Transmite fails, its messages are skipped and
    // the form stays open.
    const bool ok = protege([&] { r = transmissao.Transmite(*componente_, nota_.I("CODIGO"), op); });
    if (ok) {
        if (!r.Mensagem.isEmpty()) ui::ShowMessage(r.Mensagem);
        if (!r.FalhaArquivo.isEmpty()) ui::ShowError(r.FalhaArquivo.join(QStringLiteral("\r")));
        if (!r.FalhaEmail.isEmpty()) ui::ShowError(r.FalhaEmail);
        if (r.RelatorioErro)
            core::LogTelegramBot(QStringLiteral("NF-e"), r.Mensagem, QStringLiteral("QeltERP"));
    }
    // Done after a failure too, since the note's stored state may have changed before it; the
    // button at the end is set from this reloaded state.
    protege([&] {
        nota_ = servico_.AbreNota(nota_.I("CODIGO"));
        mostraNota();
        Recarrega();
    });
    if (ok && r.FechaFormulario) {
        accept();
        return;
    }
    // open again: may be sent again; otherwise the state decides
    btnTransmitir->setEnabled(nota_.S("SITUACAO") == "1" ||
                              Habilitacao(nota_.S("SITUACAO"), forma_).Transmitir);
}

} // namespace qelt::nfe
