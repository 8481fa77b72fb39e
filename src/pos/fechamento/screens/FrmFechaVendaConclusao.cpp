// The closing screen's conclusion and its questions (customer, seller, notes, CPF), and the
// one handler of a sale another program finished meanwhile.
#include "core/Sessao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/DialogosLancaVenda.h"
#include "pos/fechamento/screens/FrmDescAcres.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "pos/fechamento/screens/ValorFechaVenda.h"
#include "pos/venda/VendaAberta.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qelt::pos {

// Gives the service its questions as callbacks, so the rules can ask without knowing any dialog.
// Several of them capture this, so the result must not outlive the screen.
TPerguntasFechamento TfrmFechaVenda::perguntas() {
    TPerguntasFechamento p;
    p.Aviso = [](const QString& m) { ui::ShowMessage(m); };
    p.Confirma = [](const QString& m) { return ui::AskYesNo(m); };
    p.AutorizaSupervisor = [this] {
        // Without core::Dados nobody can approve, so the answer is no. Autoriza(false) comes
        // before the prompt and vAutorizar is read after it; in another order an earlier approval
        // could count for this request.
        if (!core::Dados) return false;
        contexto_.Autoriza(false);
        core::TFrmSupervisor s(contexto_, this);
        ui::ExecModal(s);
        Supervisor = s.cbEmpresa->currentText();
        return core::Dados->vAutorizar;
    };
    p.LoginSupervisor = [this] { return Supervisor; };
    p.SelecionaCliente = [this] {
        lblSelecionarClienteClick();
        // The answer is taken from the sale, not from the lookup: closing the lookup without a
        // choice still gives true if the sale already has a customer other than the default one.
        return !servico_.ClienteEhPadrao(venda_);
    };
    p.Usuario = core::Dados ? core::Dados->vUsuario : QString();
    return p;
}

// The button is disabled for the whole step, because the conclusion can open dialogs and a second
// click must not start another one.
void TfrmFechaVenda::btnConcluirClick() {
    btnConcluir->setEnabled(false);
    const bool feito = passoVenda([this] {
        TServicoFechaVenda::TConclusao c;
        c.Venda = venda_;
        c.TerminalCaixa = caixa_;
        c.Lote = core::Dados ? core::Dados->Lote : 0;
        c.Novo = novo_;
        const auto r = servico_.Conclui(c, perguntas());
        if (r == TServicoFechaVenda::TResultadoConclusao::SoFinalizar) {
            // keyPressEvent tests isHidden() on these buttons, so hiding them also takes away
            // their function keys.
            cxOffline->hide();
            cxTransmitir->hide();
            cxPedido->hide();
            cxFinalizar->show();
            PageControl1->setCurrentWidget(TabFinaliza);
        } else if (r == TServicoFechaVenda::TResultadoConclusao::Concluida) {
            // Has to come first: if it raises, the receipt, the page change and the new title
            // below are all skipped, and the screen stays at the payment stage.
            ProcessaPix();
            TImpressaoFechaVenda(contexto_, venda_, this).ImprimeComprovanteCredito();
            // Read again from the sale, so the change shown is the one stored after the
            // conclusion.
            lblTrocoFinal->setText(br::FormataReais(servico_.Cabecalho(venda_).Troco));
            PageControl1->setCurrentWidget(TabFinaliza);
            // Any title other than "Forma de Pagamento" tells FormClose that there is a conclusion
            // to reverse when the operator goes back.
            setWindowTitle(QStringLiteral("Tipo de Impressão"));
            cxFinalizar->setFocus();
        } else {
            // a refused discount was taken off the sale: the boxes and totals say so
            mostraDesconto();
            MostraTotais();
        }
    });
    // The sale now belongs to another terminal and the closing is queued, so the button stays
    // disabled and the lines aren't reloaded. After any other failure both are restored for a new
    // attempt.
    if (!feito && VendaEncerrada) return;
    btnConcluir->setEnabled(true);
    carregaLinhas();
}

// EVendaEncerrada is itself an Exception, so its handler must stay first or the general one would
// take it. Errors of types not derived from Exception pass through to the caller.
bool TfrmFechaVenda::passoVenda(const std::function<void()>& passo,
                                const std::function<void(const Exception&)>& falha) {
    try {
        passo();
        return true;
    } catch (const EVendaEncerrada& e) {
        encerradaFora(e);
    } catch (const Exception& e) {
        // An empty falha tests as false, so callers that give no handler get the plain error
        // message.
        falha ? falha(e) : ui::ShowError(e.Message());
    }
    return false;
}

void TfrmFechaVenda::encerradaFora(const Exception& e) {
    // Several steps can meet the same ended sale before the queued closing runs; only the first
    // shows the message and closes.
    if (VendaEncerrada) return;
    // Set at once, not in the queued call, because btnConcluirClick tests it as soon as the step
    // returns.
    VendaEncerrada = true;
    // after the event that found it (the opening may be inside show()), past FormClose's undo
    QMetaObject::invokeMethod(
        this,
        [this, m = e.Message()] {
            // The text was copied into the lambda because the exception no longer exists when this
            // runs.
            ui::ShowError(m);
            // Naming QDialog explicitly skips this class's done(), and with it FormClose, so
            // nothing is reversed and no question is asked.
            QDialog::done(QDialog::Rejected);
        },
        Qt::QueuedConnection);
}

void TfrmFechaVenda::lblSelecionarClienteClick() {
    const QVariantMap r = AbreTelaVenda(contexto_, QStringLiteral("TfrmConsCliForNFe"), this);
    const int codigo = r.value("vCodigo").toInt();
    // A lookup closed without a choice gives code 0, and the sale keeps its customer.
    if (codigo > 0) {
        const QString nome = r.value("vNome").toString();
        servico_.DefineCliente(venda_, codigo, nome, r.value("vCNPJ").toString());
        lblCliente->setText(nome);
        qryCliente = servico_.RegistroCliente(nome);
        double limite = 0;
        // Once shown the strip stays; a customer with nothing to show leaves it as it was.
        if (servico_.LimiteDisponivel(codigo, limite)) {
            Panel16->show();
            lblLimite->setText("R$ " + QString::number(limite));
            // A limit of -50 shows in red; 0 or more shows in green.
            lblLimite->setStyleSheet(limite < 0 ? QStringLiteral("color: red")
                                                : QStringLiteral("color: green"));
        }
    }
    if (servico_.Totais(venda_).Resta == 0) JVDBGrid1->setFocus();
}

void TfrmFechaVenda::actTabelaExecute() {
    const QVariantMap r = AbreTelaVenda(contexto_, QStringLiteral("TFrmConsVendedor"), this);
    if (r.value("idVendedor").toInt() > 0) {
        servico_.DefineVendedor(venda_, r.value("idVendedor").toInt());
        lblVendedor->setText(r.value("vNome").toString());
    }
    JVDBGrid1->setFocus();
}

void TfrmFechaVenda::actObsExecute() {
    if (PageControl1->currentWidget() != TabPrecoNormal)
        return; // the order command comes with the finishing page
    const QString obs =
        AbreTelaVenda(contexto_, QStringLiteral("TfrmFPGObservacoes"), this).value("vObservacao").toString();
    // An empty text leaves the notes already stored on the sale untouched.
    if (obs.isEmpty()) return;
    servico_.GravaObservacoes(venda_, obs);
    QString tracos;
    for (int i = 0; i < 16; ++i)
        tracos += QStringLiteral("-  ");
    Memo2 << QStringLiteral(" • ADICIONADAS OBSERVAÇÕES") + "\r\n" + tracos;
    mostraDetalhes();
}

void TfrmFechaVenda::actCPFExecute() {
    if (PageControl1->currentWidget() != TabPrecoNormal) {
        // On the finishing page F6 stands for the button, so it obeys the button's enabled state.
        if (cxFinalizar->isEnabled()) cxFinalizar->click();
        return;
    }
    {
        // The inner block destroys this dialog before the PIN pad screen may open.
        TfrmInsereCPF dlg(this);
        ui::ExecModal(dlg);
        QString digitos = dlg.vCNPJ;
        // Keeps the digits only: "111.222.333-44" becomes "11122233344". If nothing remains, the
        // stored document isn't changed.
        digitos.remove(QRegularExpression(QStringLiteral("\\D")));
        if (!digitos.isEmpty()) {
            servico_.GravaCpfNota(venda_, digitos);
            // A document of zeros only is stored but doesn't count as given, so vInformou_CPF and
            // the details stay as they were. The 14 digits of a CNPJ fit in a 64-bit number.
            if (digitos.toLongLong() > 0) {
                vInformou_CPF = true;
                Memo2 << " • CPF/CNPJ: " + dlg.vCNPJ + "\r\n" +
                             QStringLiteral("-  -  -  -  -  -  -  -  -  -  -  -  -  -");
                mostraDetalhes();
            }
        }
    }
    JVDBGrid1->setFocus();
    // On a TEF terminal the customer may key the document on the PIN pad; its answer
    // replaces the typed one.
    if (servico_.TerminalUsaTef() && TelaVendaDisponivel(QStringLiteral("TFrmTEF"))) {
        // A PIN pad failure is shown and goes no further, and an empty answer is ignored; in both
        // cases the typed document stays on the sale.
        try {
            const QString pinpad = AbreTelaVenda(contexto_, QStringLiteral("TFrmTEF"), this,
                                                 {{"Operacao", QStringLiteral("CapturarCPF")}})
                                       .value("CPF")
                                       .toString();
            if (!pinpad.isEmpty()) servico_.GravaCpfNota(venda_, pinpad);
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    }
}

} // namespace qelt::pos
