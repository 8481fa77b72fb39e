/*
 * Runs two stock corrections from small dialogs: rebuilding product stock from the movement
 * history, and bringing negative balances to zero. Both share one layout and one flow: the service
 * first builds a question about the coming changes, an empty question means there is nothing to
 * do, and writing starts only after the user says yes. A progress callback handed to the service
 * moves the bar while it works. Only the recount can be stopped midway, because its callback also
 * returns the state of the flag that the cancel button sets.
 */
#include "purchases/screens/AcertaSaldo.h"

#include "core/ContextoAplicacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/estoque/ServicoSaldoEstoque.h"
#include "purchases/screens/TelaLista.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// The sentence that says what the tool does, the bar and the button of both screens; the bar
// follows the run and the window repaints.
void MontaTela(QDialog* tela, const QString& explicacao, QProgressBar*& barra, QPushButton*& botao) {
    // The layout is installed on the dialog here, so a caller can append to it afterwards through
    // layout(), as the recount screen does with its cancel button.
    auto* l = new QVBoxLayout(tela);
    auto* texto = new QLabel(explicacao, tela);
    texto->setObjectName(QStringLiteral("lblExplicacao"));
    texto->setWordWrap(true);
    l->addWidget(texto);
    barra = new QProgressBar(tela);
    barra->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 1 at value 0 draws an empty bar; a range of 0 to 0 would show Qt's busy
    // animation instead.
    barra->setRange(0, 1);
    barra->setValue(0);
    l->addWidget(barra);
    auto* faixa = new QHBoxLayout;
    faixa->addStretch(1);
    botao = ui::BotaoComando(faixa, QStringLiteral("Executar"), tela, "btnExecutar");
    l->addLayout(faixa);
    tela->resize(480, 170);
}

// The returned callback captures the bar's pointer by value, so it outlives this call but must not
// outlive the bar.
TProgresso Avanca(QProgressBar* barra) {
    return [barra](int feito, int total) {
        // With a total of 0 the range becomes 0 to 1, which keeps the bar out of its busy state.
        barra->setRange(0, std::max(total, 1));
        barra->setValue(feito);
        // The service holds the thread during a run; without this the window would not repaint and
        // a click on Cancelar would not arrive before the end.
        QCoreApplication::processEvents();
    };
}

} // namespace

TfrmAcertaSaldo::TfrmAcertaSaldo(core::TContextoAplicacao& contexto, int tag, QWidget* parent)
    : QDialog(parent), Tag(tag), contexto_(contexto) {
    setObjectName(QStringLiteral("frmAcertaSaldo"));
    // Tag 2 means fiscal stock and any other value physical stock, here and in btnExecutarClick.
    setWindowTitle(Tag == 2 ? QStringLiteral("Estoque - Ajusta Saldo Fiscal")
                            : QStringLiteral("Estoque - Ajusta Saldo"));
    MontaTela(this,
              QStringLiteral("Refaz o estoque %1 de cada produto a partir do histórico de movimentos "
                             "(compras, vendas, notas, devoluções, ordens de serviço e acertos). Antes de "
                             "gravar, mostra os produtos que mudarão e pede confirmação. Serviços não têm "
                             "estoque e não são alterados.")
                  .arg(Tag == 2 ? QStringLiteral("fiscal") : QStringLiteral("físico")),
              ProgressBar1, btnExecutar);
    // the recount commits a block of products at a time: a stop keeps the blocks done
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    // Enabled only while a recount is running, since at other times there is nothing to stop.
    btnCancelar->setEnabled(false);
    layout()->addWidget(btnCancelar);
    // The click just raises the flag; the recount sees it the next time it reports progress.
    connect(btnCancelar, &QPushButton::clicked, this, [this] { cancelado_ = true; });
    connect(btnExecutar, &QPushButton::clicked, this, &TfrmAcertaSaldo::btnExecutarClick);
}

void TfrmAcertaSaldo::btnExecutarClick() {
    ComBotao(btnExecutar, [&] {
        TServicoSaldoEstoque servico(contexto_.Sessao());
        const int modo = Tag == 2 ? 2 : 1;
        // the recount overwrites stock: the user sees what it will change first
        const QString pergunta = servico.PerguntaRecalculo(modo);
        if (pergunta.isEmpty()) {
            ui::ShowMessage(QStringLiteral("O estoque de todos os produtos já confere com o histórico de "
                                           "movimentos: nada a ajustar."));
            return;
        }
        if (!ui::AskYesNo(pergunta, windowTitle())) return;
        // Cleared for each run, or a stop left over from an earlier one would end this run at its
        // first progress report.
        cancelado_ = false;
        btnCancelar->setEnabled(true);
        const TProgresso avanca = Avanca(ProgressBar1);
        int feitos = 0, total = 0;
        // Runs on the way out of the lambda, also when the recount throws, so Cancelar does not
        // stay enabled without a run.
        const auto fim = qScopeGuard([this] { btnCancelar->setEnabled(false); });
        // The counts are kept in feitos and total for the closing message before the callback
        // answers; false asks the service to stop.
        const int mudados = servico.Recalcula(modo, [&](int f, int t) {
            avanca(feitos = f, total = t);
            return !cancelado_;
        });
        // A click that comes after the last product is no interruption: at 80 of 200 the partial
        // message appears, at 200 of 200 the normal one.
        if (cancelado_ && feitos < total)
            ui::ShowMessage(
                QStringLiteral("Ajuste interrompido: %1 de %2 produto(s) revistos, %3 com o estoque "
                               "ajustado; os demais ficaram como estavam.")
                    .arg(feitos)
                    .arg(total)
                    .arg(mudados));
        else
            ui::ShowMessage(TServicoSaldoEstoque::MensagemConcluida() +
                            QStringLiteral("\r\n%1 produto(s) com o estoque ajustado.").arg(mudados));
    });
}

TfrmZeraNegativo::TfrmZeraNegativo(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("frmZeraNegativo"));
    setWindowTitle(QStringLiteral("Zera Estoque Negativo"));
    MontaTela(this,
              QStringLiteral("Zera o estoque dos produtos cujo saldo pelo histórico de movimentos está "
                             "negativo, lançando um acerto de entrada para cada um. Antes de gravar, mostra "
                             "os produtos que mudarão e pede confirmação. Serviços não são alterados."),
              ProgressBar1, btnExecutar);
    connect(btnExecutar, &QPushButton::clicked, this, &TfrmZeraNegativo::btnExecutarClick);
}

void TfrmZeraNegativo::btnExecutarClick() {
    ComBotao(btnExecutar, [&] {
        TServicoSaldoEstoque servico(contexto_.Sessao());
        const QString pergunta = servico.PerguntaZeramento();
        if (pergunta.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Nenhum produto tem saldo negativo: nada a zerar."));
            return;
        }
        if (!ui::AskYesNo(pergunta, windowTitle())) return;
        // This callback returns nothing, so zeroing, unlike the recount, runs to its end once
        // confirmed.
        const int zerados = servico.ZeraNegativos(Avanca(ProgressBar1));
        ui::ShowMessage(TServicoSaldoEstoque::MensagemConcluida() +
                        QStringLiteral("\r\n%1 produto(s) com o estoque zerado.").arg(zerados));
    });
}

} // namespace qelt::purchases
