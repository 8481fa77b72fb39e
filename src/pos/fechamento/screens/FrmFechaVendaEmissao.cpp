// The finishing page's commands of the closing screen: the fiscal issue (F4), the offline
// note (F3), the order (F5) and the plain finish (F6), with their printouts.
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "dfe/FabricaNFe.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/fechamento/screens/AguardaServidor.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "pos/venda/VendaAberta.h"
#include "printouts/danfe/VizeDANFeBase.h"

#include <QApplication>
#include <QPrinter>
#include <QThread>

namespace qelt::pos {

namespace {

// Finishes the open sale in one of four ways and prints what belongs to it. The fiscal commands
// run inside passoVenda: they confirm the sale is still open, read the configuration, identify the
// consumer, configure the shared NFC-e module, issue the note and let mostraResultado print and
// decide whether the screen may close. The order command opens the drawer and prints first, then
// finishes through FinalizaSemTransmitir, the same step the plain finish uses. Configuration,
// issue and printing work on the one component inside dfe::dmNFe, so configuraNFCe has to come
// before the issue. The screen is accepted only after vFinalizou is set.
int loteEmissaoTela() {
    return core::Dados ? core::Dados->Lote : 0;
}

dfe::TdmNFe& moduloNFCe() {
    // Throwing here gives the caller a message it can show instead of a null reference; every use
    // of the module in this screen goes through this check.
    if (!dfe::dmNFe) throw Exception(QStringLiteral("Configure os parâmetros para emissão do NFe/NFCe!"));
    return *dfe::dmNFe;
}

// Cash drawer 1 through the receipt printer, bound and configured from the terminal row.
void abreGavetaNFCe() {
    dfe::TdmNFe& dm = moduloNFCe();
    dm.ImpressoraBobina(QStringLiteral("NFCe"));
    // Activated only when not already active, so repeated drawer openings reuse the connection.
    // Errors are left to the caller, and each treats them differently: cxPedidoClick keeps the
    // sale open, mostraResultado shows them and goes on, imprimeOffline skips the printout.
    if (!dm.VIZePosPrinter1.Ativo()) dm.VIZePosPrinter1.Ativar();
    dm.VIZePosPrinter1.AbrirGaveta();
}

} // namespace

dfe::TServicoEmissaoNFCe TfrmFechaVenda::servicoEmissao() const {
    dfe::TServicoEmissaoNFCe s(contexto_.Sessao(), loteEmissaoTela());
    // The callback keeps a bare pointer to this window, so the service must not outlive it. The
    // cast is needed because this method is const while moving the bar is not.
    s.Progresso = [this](int p) { const_cast<TfrmFechaVenda*>(this)->progressoFinaliza(p); };
    return s;
}

void TfrmFechaVenda::progressoFinaliza(int p) {
    ProgressBar1->setValue(p);
    // Lets the bar repaint while the work holds the UI thread. It also delivers queued clicks, so
    // cxTransmitirClick and FinalizaSemTransmitir disable their buttons before the first call.
    QApplication::processEvents();
}

void TfrmFechaVenda::configuraNFCe(const TConfiguracaoEmissao& c) {
    dfe::TdmNFe& dm = moduloNFCe();
    // "1" binds the A4 layout and any other value, even an empty one, the roll printer.
    // ConfissaoDivida is stricter and prints nothing unless the value is "1" or "2".
    if (c.TipoImpressora == "1")
        dm.ImpressoraA4NFCe(QStringLiteral("NFCe"));
    else
        dm.ImpressoraBobina(QStringLiteral("NFCe"));
    dfe::ConfiguraNFeDaEmpresa(contexto_.Sessao(), dm.VIZeNFe, QStringLiteral("NFCe"), &dm.VIZeIntegrador1,
                               [](const QString& s) { return core::LeSegredoConfiguracao(s); });
}

void TfrmFechaVenda::ConfissaoDivida(const TConfiguracaoEmissao& c, bool porForma) {
    // One sale can come here twice, with porForma true from the printing methods and false from
    // cxTransmitirClick. Each call counts the lines for its own mode and leaves when there are
    // none.
    if (servicoDocumento().LinhasConfissaoDivida(venda_, porForma) == 0 || !c.ImprimeViaLoja) return;
    if (!(core::Dados && core::Dados->vChamaImpressao)) return;
    if (c.TipoImpressora != "1" && c.TipoImpressora != "2") return;
    report::TRelatorio rel;
    TImpressaoFechaVenda impressao(contexto_, venda_, this);
    // a missing template prints nothing, as the order printouts do
    if (!impressao.PreparaPedido(rel, c.TipoImpressora == "1" ? QStringLiteral("RelConfissaoDividaA4")
                                                              : QStringLiteral("RelConfissaoDividaCupom")))
        return;
    if (c.TipoImpressora == "1") {
        rel.ShowReport();
    } else {
        // The roll version goes straight to the printer named by the terminal's port, in lower
        // case, while the A4 version goes through ShowReport.
        QPrinter p;
        p.setPrinterName(c.Porta.toLower());
        rel.Imprimir(p);
    }
}

void TfrmFechaVenda::imprimeNFCe(const TConfiguracaoEmissao& c, bool comPergunta, int master) {
    dfe::TdmNFe& dm = moduloNFCe();
    // The question exists only when Imprime is on. With it off, the note is printed without
    // asking. Answering yes means cancel, and that also skips the debt slip and the stock printout
    // below.
    const bool perguntou = comPergunta && c.Imprime;
    if (perguntou &&
        ui::AskYesNo(QStringLiteral("Deseja cancelar a impressão?"), QStringLiteral("Confirmação")))
        return;
    const QVariantMap n = servicoEmissao().Nota(master);
    if (c.Visualiza) {
        // the stored note on the receipt report, with its PDF but on the 2.0 screen after the question
        dm.ImprimirNFCeRelatorio(
            n.value("XML").toString(), n.value("TRIB_FED").toDouble() + n.value("TRIB_IMP").toDouble(),
            n.value("TRIB_MUN").toDouble(), n.value("TRIB_EST").toDouble(), !(novo_ && perguntou));
    } else {
        // the issued note on the component's bound printout; the 2.0 screen prints the shop's
        // copy too when it prints at once
        if (dm.VIZeNFe.NotasFiscais().Count() == 0)
            dm.VIZeNFe.NotasFiscais().LoadFromString(n.value("XML").toString());
        // Two copies need all three conditions: on the 2.0 screen with SegundaViaNFCe on, Imprime
        // off gives 2, while Imprime on means the question was asked and gives 1. The classic
        // screen gives 1 in either case.
        const int vias = novo_ && !perguntou && c.SegundaViaNFCe ? 2 : 1;
        for (int i = 0; i < vias; ++i)
            dm.VIZeNFe.NotasFiscais().Imprimir();
    }
    // With Imprime on, this slip is left out here, and cxTransmitirClick still makes its own call
    // with porForma false once the result has been shown.
    if (!c.Imprime) ConfissaoDivida(c, true);
    if (c.ExibeEstoqueFiscal && core::Dados && core::Dados->vMudouEstoque)
        TImpressaoFechaVenda(contexto_, venda_, this).ImprimePedidoBobina();
}

void TfrmFechaVenda::imprimeOffline(const TConfiguracaoEmissao& c, int master) {
    // The drawer comes before the print question, so it opens even when the operator then declines
    // the printout or Imprime is off.
    if (c.UsaGaveta) {
        try {
            abreGavetaNFCe();
        } catch (const Exception&) {
            return; // the sale is finished; nothing is printed
        }
    }
    // Here yes means print, the opposite of the question in imprimeNFCe. With Imprime off nothing
    // is asked and nothing is printed.
    if (!c.Imprime ||
        !ui::AskYesNo(QStringLiteral("Deseja Imprimir Contingência?"), QStringLiteral("Confirmação")))
        return;
    try {
        const QVariantMap n = servicoEmissao().Nota(master);
        moduloNFCe().ImprimirNFe(n.value("XML").toString(), n.value("SITUACAO").toString(),
                                 QStringLiteral("NFCe"),
                                 n.value("TRIB_FED").toDouble() + n.value("TRIB_IMP").toDouble(),
                                 n.value("TRIB_MUN").toDouble(), n.value("TRIB_EST").toDouble());
        // Kept inside the try so that a failing slip or stock printout also ends in the preview
        // offer instead of reaching passoVenda as a failed step.
        ConfissaoDivida(c, true);
        if (c.ExibeEstoqueFiscal && core::Dados && core::Dados->vMudouEstoque)
            TImpressaoFechaVenda(contexto_, venda_, this).ImprimePedidoBobina();
    } catch (const Exception& e) {
        // a failed printout leaves the finished sale as it is
        ofereceVisualizacaoNFCe(e.Message());
    }
}

void TfrmFechaVenda::ofereceVisualizacaoNFCe(const QString& erro) {
    // The cast gives null when the component has no printout or one of another type. Without a
    // preview switch, or without a loaded note, the operator only gets the message.
    auto* danfe = dynamic_cast<printouts::danfe::TVizeDANFeBase*>(moduloNFCe().VIZeNFe.DANFE());
    const QString texto =
        QStringLiteral("A venda foi finalizada, mas o DANFC-e não foi impresso:\r") + erro +
        QStringLiteral("\rVerifique a impressora do terminal em Configurações > Terminais.");
    if (!danfe || moduloNFCe().VIZeNFe.NotasFiscais().Count() == 0) {
        ui::ShowMessage(texto);
        return;
    }
    if (!ui::AskYesNo(texto + QStringLiteral("\rDeseja visualizar o DANFC-e na tela?"),
                      QStringLiteral("Impressão")))
        return;
    // The printout object is shared by the module, so its preview flag is put back on every way
    // out, exceptions included. Otherwise later notes would go to the screen instead of the
    // printer.
    struct Previa {
        printouts::danfe::TVizeDANFeBase& d;
        bool antes;
        ~Previa() { d.MostraPreview = antes; }
    } previa{*danfe, danfe->MostraPreview};
    danfe->MostraPreview = true;
    try {
        moduloNFCe().VIZeNFe.NotasFiscais().Imprimir();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

bool TfrmFechaVenda::mostraResultado(const dfe::TResultadoEmissaoNFCe& r, const TConfiguracaoEmissao& c) {
    for (const QString& m : r.Mensagens)
        ui::ShowMessage(m);
    // The return value tells the caller whether to close. An issue that did not finish the sale
    // keeps the screen open after its messages; every path below this line returns true, whatever
    // happens to the printing.
    if (!r.Finalizou) return false;
    if (r.Offline) {
        imprimeOffline(c, r.Master);
        return true;
    }
    // Any other situation closes the screen as finished, but without opening the drawer or
    // printing the note.
    if (r.Situacao != "T") return true;
    // the note is authorised and the sale finished: a failed drawer or printout is shown, and
    // the screen still closes as finished (leaving it open would reverse a finished sale)
    try {
        if (c.UsaGaveta) abreGavetaNFCe();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    try {
        imprimeNFCe(c, true, r.Master);
    } catch (const Exception& e) {
        ofereceVisualizacaoNFCe(e.Message());
    }
    return true;
}

void TfrmFechaVenda::cxTransmitirClick() {
    if (!caixa_) return;
    ProgressBar1->show();
    // Set inside the step and acted on after it, so the window is not closed while passoVenda is
    // still running. An early return or an exception leaves it false.
    bool fecha = false;
    cxTransmitir->setEnabled(false);
    const bool feito = passoVenda([&] {
        // a note once signed is kept: a sale finished elsewhere gets none from here
        TServicoFinalizaVenda(contexto_.Sessao(), loteEmissaoTela()).ConfereVendaAberta(venda_);
        const TConfiguracaoEmissao c = servicoDocumento().Configuracao();
        vImprime = c.Imprime;
        if (DocumentoDaVenda(c) == TDocumentoVenda::CFe) {
            // The CF-e branch leaves the step with fecha still false, so accept() below is not
            // reached from here. The two callbacks hand EmiteCFeSAT the line saving and the debt
            // slip to run at its own moments.
            cxTransmitir->setEnabled(true);
            EmiteCFeSAT(
                c.TipoAplicativo, [this] { servicoEmissao().GravaLinhas(venda_); },
                [this, c] { ConfissaoDivida(c, false); });
            return;
        }
        // A refused identification only leaves the step: nothing has been configured or signed,
        // and the button is enabled again below.
        if (!identificaConsumidor()) return;
        configuraNFCe(c);
        progressoFinaliza(0);
        progressoFinaliza(25);
        TipoEmissao = QStringLiteral("ON");
        if (c.ExibeEstoqueFiscal) TImpressaoFechaVenda::VerificaEstoqueFiscal(contexto_, venda_, this);
        dfe::TServicoEmissaoNFCe s = servicoEmissao();
        // the send runs on a worker while this window shows the wait and can stop it
        TAguardaServidor espera(this);
        fiscal::TDFeSSL& ssl = moduloNFCe().VIZeNFe.SSL();
        // Declared after espera and therefore destroyed before it, so AoAguardar is cleared while
        // the window it refers to still exists. It also restores the thread setting when EmiteNFCe
        // throws, because the SSL object outlives this click.
        struct TEsperaDoEnvio {
            fiscal::TDFeSSL& ssl;
            bool porThread;
            ~TEsperaDoEnvio() {
                ssl.TimeOutPorThread = porThread;
                ssl.AoAguardar = nullptr;
            }
        } restaura{ssl, ssl.TimeOutPorThread};
        ssl.TimeOutPorThread = true;
        ssl.AoAguardar = [&espera](int segundos) { return espera.Aguarda(segundos); };
        const dfe::TResultadoEmissaoNFCe r = s.EmiteNFCe(moduloNFCe().VIZeNFe, venda_);
        // Hidden before mostraResultado, which opens message boxes and print questions of its own.
        espera.hide();
        fecha = mostraResultado(r, c);
        if (fecha) ConfissaoDivida(c, false);
    });
    // When the step failed because the sale is already closed, neither the button nor the dialog
    // result is touched again.
    if (!feito && VendaEncerrada) return;
    cxTransmitir->setEnabled(true);
    if (fecha) {
        vFinalizou = true;
        accept();
    }
}

void TfrmFechaVenda::cxOfflineClick() {
    if (!caixa_) return;
    ProgressBar1->show();
    bool fecha = false;
    const bool feito = passoVenda([&] {
        // Checked before the consumer is asked and before a note is built, so a sale that is no
        // longer open stops here.
        TServicoFinalizaVenda(contexto_.Sessao(), loteEmissaoTela()).ConfereVendaAberta(venda_);
        const TConfiguracaoEmissao c = servicoDocumento().Configuracao();
        vImprime = c.Imprime;
        ConfereVersaoEmissao(c);
        if (!identificaConsumidor()) return;
        configuraNFCe(c);
        TipoEmissao = QStringLiteral("OFF");
        if (c.ExibeEstoqueFiscal) TImpressaoFechaVenda::VerificaEstoqueFiscal(contexto_, venda_, this);
        // this sale's note, built here: never what the component held for another sale
        const dfe::TResultadoEmissaoNFCe r = servicoEmissao().EmiteNFCeOffline(moduloNFCe().VIZeNFe, venda_);
        fecha = mostraResultado(r, c);
    });
    if (!feito && VendaEncerrada) return;
    cxTransmitir->setEnabled(true);
    if (fecha) {
        vFinalizou = true;
        accept();
    }
}

bool TfrmFechaVenda::identificaConsumidor() {
    const double limite = servico_.ConsumidorExigidoNFCe(venda_);
    // Zero or less means this sale needs no identification; a positive value is the limit quoted
    // in the dialog title and in the refusal.
    if (limite <= 0) return true;
    // asked here, before anything is signed: the authority refuses the note without it
    TfrmInsereCPF dlg(this);
    dlg.setWindowTitle(QStringLiteral("NFC-e a partir de R$ %1: informe o CPF ou CNPJ do consumidor")
                           .arg(br::FormataReais(limite)));
    if (ui::ExecModal(dlg) != QDialog::Accepted) return false;
    const QString digitos = br::SomenteDigitos(dlg.vCNPJ);
    // Catches both an empty field and one filled with zeros: "000.000.000-00" becomes
    // "00000000000", which converts to 0.
    if (digitos.toLongLong() == 0) {
        ui::ShowError(QStringLiteral("NFC-e a partir de R$ %1 exige o CPF ou CNPJ do consumidor: a nota não "
                                     "foi emitida.")
                          .arg(br::FormataReais(limite)));
        return false;
    }
    // The sale stores digits only, while the memo keeps the text as it was typed. mostraDetalhes
    // then redraws the memo.
    servico_.GravaCpfNota(venda_, digitos);
    vInformou_CPF = true;
    Memo2 << " • CPF/CNPJ: " + dlg.vCNPJ + "\r\n" +
                 QStringLiteral("-  -  -  -  -  -  -  -  -  -  -  -  -  -");
    mostraDetalhes();
    return true;
}

void TfrmFechaVenda::FinalizaSemTransmitir() {
    ProgressBar1->show();
    TipoEmissao = QStringLiteral("OFF");
    cxFinalizar->setEnabled(false);
    const bool feito = passoVenda([&] {
        // On the order path ClicouPedido is set, so the bar is not moved and no events are
        // processed from here.
        if (!ClicouPedido) progressoFinaliza(0);
        TServicoFinalizaVenda(contexto_.Sessao(), loteEmissaoTela())
            .FinalizaVenda(venda_, QStringLiteral("N"));
        if (!ClicouPedido) progressoFinaliza(25);
        // Zero payment lines are removed only after FinalizaVenda succeeded; if it throws, they
        // stay with the open sale.
        servico_.ApagaPagamentosZerados(venda_);
        if (!ClicouPedido) progressoFinaliza(100);
        // Last in the step, so an exception from any earlier line does not mark the sale finished.
        vFinalizou = true;
    });
    if (!feito && VendaEncerrada) return;
    cxFinalizar->setEnabled(true);
    if (vFinalizou) accept();
}

void TfrmFechaVenda::cxPedidoClick() {
    ClicouPedido = true;
    ProgressBar1->show();
    cxPedido->setEnabled(false);
    bool finaliza = false;
    QString falhaImpressao;
    try {
        const TConfiguracaoEmissao c = servicoDocumento().Configuracao();
        vImprime = c.Imprime;
        TipoEmissao = QStringLiteral("OFF");
        if (c.UsaGaveta) abreGavetaNFCe();
        // From here on the sale will be finished: the drawer has opened, or is not used, and a
        // printing error no longer stops it.
        finaliza = true;
        try {
            // the classic screen prints only after the question; the 2.0 screen also without one
            const bool imprime = c.Imprime ? !ui::AskYesNo(QStringLiteral("Deseja cancelar a impressão?"),
                                                           QStringLiteral("Confirmação"))
                                           : novo_;
            if (imprime) {
                TImpressaoFechaVenda impressao(contexto_, venda_, this);
                impressao.Hospedagem = Hospedagem;
                impressao.Entrega = chkEndereco->isChecked();
                if (c.TipoImpressora == "1") {
                    servicoDocumento().GravaResumoPagamentos(venda_, impressao.MontaResumoPagamentos());
                    impressao.ImprimePedidoA4();
                } else if (c.TipoImpressora == "2") {
                    // With NVias 3 three orders come out and nothing is asked. With 1, the debt
                    // slip follows, and the classic screen may offer a second copy. With 0 no
                    // order is printed, but the tickets still are.
                    for (int i = 0; i < c.NVias; ++i)
                        impressao.ImprimePedidoBobina();
                    if (c.NVias == 1) {
                        ConfissaoDivida(c, false);
                        if (!novo_ && c.SegundaViaNFCe &&
                            ui::AskYesNo(QStringLiteral("Deseja Imprimir Segunda Via NFC-e?"),
                                         QStringLiteral("Confirmação")))
                            impressao.ImprimePedidoBobina();
                    }
                    impressao.ImprimeTickets();
                }
            }
        } catch (const Exception& e) {
            falhaImpressao = e.Message();
        }
    } catch (const Exception& e) {
        // the drawer failed: the sale stays open
        ui::ShowError(e.Message());
    }
    // Runs outside the try, after printing. The kept printing error is shown only afterwards, so
    // its message box does not delay the finish.
    if (finaliza) FinalizaSemTransmitir();
    if (!falhaImpressao.isEmpty()) ui::ShowError(falhaImpressao);
    // Cleared only after FinalizaSemTransmitir, which reads it to leave the progress bar alone.
    ClicouPedido = false;
    cxPedido->setEnabled(true);
}

void TfrmFechaVenda::cxFinalizarClick() {
    vImprime = servicoDocumento().Configuracao().Imprime;
    // Confirmation is asked only when the terminal prints; otherwise the click finishes at once.
    if (vImprime && !ui::AskYesNo(QStringLiteral("Deseja Finalizar Venda?"), QStringLiteral("Confirmação"))) {
        vFinalizou = false;
        return;
    }
    FinalizaSemTransmitir();
}

} // namespace qelt::pos
