// The 2.0 sale screen's keys (the two key maps and the action shortcuts), its commands and
// the screens they open through the sale screens' registry.
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/screens/ConsReceber.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/caixa/screens/FrmSuprimentoSangria.h"
#include "pos/devolucao/screens/FrmTrocaPDV.h"
#include "pos/fiscal/screens/FrmReimprimir.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/ServicoVendaPDV2.h"
#include "pos/venda/screens/AjudaPDV2.h"
#include "pos/venda/screens/DispositivosPDV.h"
#include "pos/venda/screens/FrmBuscaPreco.h"
#include "pos/venda/screens/FrmConfigPDV.h"
#include "pos/venda/screens/FrmConsultasVenda.h"
#include "pos/venda/screens/FrmPDVNovo.h"
#include "pos/venda/screens/FrmTabelaPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "registers/pessoas/screens/Pessoas.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

// Turns keys and mouse clicks on the sale screen into commands and runs them. A key event first
// meets the event filter, which offers it to the command map with a snapshot of the screen's
// state; a key that maps to nothing goes on to the handling of the field it was typed in. Executa
// is the single switch behind the key commands and opens other screens through the registry by
// class name. Several commands first test whether their label on the help panel is shown and
// enabled, so that panel also acts as the permission table. Commands that change the sale work on
// venda_ and usually end by reloading the grid and returning the focus to the product field.
bool teclaEnterPDV2(const QKeyEvent* k) {
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// Only the editing keys, the comma (and the point where allowed) and the digits.
bool teclaNumericaPDV2(const QKeyEvent* k, bool ponto) {
    const QString t = k->text();
    // Keys without printable text pass here, which covers Enter, Backspace and the arrows. The
    // callers rely on that, because they apply this filter before they test for Enter.
    if (t.isEmpty() || !t[0].isPrint()) return true;
    const QChar c = t[0];
    return c.isDigit() || c == ',' || (ponto && c == '.');
}

} // namespace

// A snapshot of what the key maps depend on, built anew for each key because focus and panels
// change between keys. isHidden() is used rather than isVisible(), so the answer does not depend
// on whether a parent widget is on show.
TEstadoTeclasPDV2 TFrmPDV_Novo::EstadoTeclas() const {
    TEstadoTeclasPDV2 e;
    e.AtalhosSys = atalhosSys_;
    e.TermPedido = servico_->Config().TermPedido == "S";
    e.AjudaVisivel = !Ajuda->isHidden();
    e.BuscaVisivel = !grdBusca->isHidden();
    QWidget* foco = focusWidget();
    // Removal by key is allowed on the item grid, or in the product field while it is empty. With
    // text in the field this stays false, as the key may still be needed to edit that text.
    e.ExcluirNoFoco = foco == grdItens || (foco == EdtProdutoP && EdtProdutoP->text().isEmpty());
    return e;
}

// True means the key was taken, even if Executa then returns early because the command's label is
// hidden or disabled. Callers must then stop handling the key, or it would act twice.
bool TFrmPDV_Novo::teclaComando(QKeyEvent* e) {
    const TComandoPDV2 c = ComandoDaTeclaPDV2(e->key(), e->modifiers(), EstadoTeclas());
    if (c == TComandoPDV2::Nenhum) return false;
    protegido([this, c] { Executa(c); });
    return true;
}

void TFrmPDV_Novo::keyPressEvent(QKeyEvent* e) {
    if (teclaComando(e)) return;
    // Esc never closes the screen by itself; the second key map's Esc is its own command.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// Returning true swallows the event and returning false lets the widget handle it as usual. The
// focus branches return false on purpose: a widget that does not see its own FocusIn or FocusOut
// is left with a wrong cursor and focus state.
bool TFrmPDV_Novo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == imgFecha) protegido([this] { FechaTela(); });
        if (o == imgMinimiza) window()->showMinimized();
        if (o == imgConfig) protegido([this] { Configuracoes(); });
        if (o == imgFecha || o == imgMinimiza || o == imgConfig) return true;
    }
    // In quick-checkout mode the quantity field does not keep the focus. The jump to the product
    // field is queued because moving the focus from inside a FocusIn event would interfere with
    // the change still in progress.
    if (e->type() == QEvent::FocusIn && o == edtQtd && ehCaixaRapido == "S") {
        QMetaObject::invokeMethod(
            this, [this] { focaProduto(); }, Qt::QueuedConnection);
        return false;
    }
    if (e->type() == QEvent::FocusOut && o == edtQtd) {
        // Unreadable text counts as quantity 1 and price 0. A quantity of 2 at 3,50 shows a total
        // of 7,00.
        lblTotalItem->setText(
            FormataValor(ArredondaABNT(LerNumero(edtQtd->text(), 1) * LerNumero(edtPreco->text(), 0))));
        return false;
    }
    // Leaving the price-table combo re-prices the items by its table, with no dialog.
    if (e->type() == QEvent::FocusOut && o == cbTabela && venda_ > 0 && QtdItens() > 0 &&
        cbTabela->currentIndex() >= 0) {
        protegido([this] {
            idTabela = cbTabela->currentData().toInt();
            TServicoComandosVenda(contexto_.Sessao()).RepreciaTabela(venda_, idTabela);
            mostraItens();
        });
        return false;
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Commands come before field handling, so a mapped key works from any filtered field. Esc is
    // stopped just below for the same reason as in keyPressEvent.
    if (teclaComando(k)) return true;
    if (k->key() == Qt::Key_Escape) return true;
    const bool enter = teclaEnterPDV2(k);
    if (o == EdtProdutoP) {
        // After a leading "*" only the digits 1 to 9 and the editing keys pass.
        if (EdtProdutoP->text().startsWith('*') && !k->text().isEmpty() && k->text()[0].isPrint() &&
            !(k->text()[0] >= '1' && k->text()[0] <= '9'))
            return true;
        // Enter gets past the "*" check above because its text is not printable. EnterProduto
        // itself then refuses a text that starts with "*".
        if (enter) {
            protegido([this] { EnterProduto(); });
            return true;
        }
        const bool busca = !grdBusca->isHidden();
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && busca && !busca_.isEmpty()) {
            // The index is clamped to the result list: with five results, Down on index 4 stays at
            // 4. linhaBusca_ has to move before preenche runs, since that fills quantity, price
            // and total from the product at this index.
            linhaBusca_ = qBound(0, linhaBusca_ + (k->key() == Qt::Key_Up ? -1 : 1), int(busca_.size()) - 1);
            grdBusca->selectRow(linhaBusca_);
            lblAchado->setText(busca_[linhaBusca_].Descricao);
            protegido([this] { preenche(); });
            return true;
        }
        if (!busca && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && grdItens->rowCount() > 0) {
            // With no current row the index is -1, so both Down (0) and Up (-2, clamped to 0) land
            // on the first row. The focus stays in the product field while the grid's selection
            // moves.
            const int r = qBound(0, grdItens->currentRow() + (k->key() == Qt::Key_Up ? -1 : 1),
                                 grdItens->rowCount() - 1);
            grdItens->setCurrentCell(r, 0);
            return true;
        }
        // While the search list is hidden, Right and Left change the quantity of the selected sale
        // item instead of moving the text cursor. Left passes true, so it can also lead to the
        // removal question.
        if (!busca && k->key() == Qt::Key_Right) {
            protegido([this] { Aumenta(); });
            return true;
        }
        if (!busca && k->key() == Qt::Key_Left) {
            protegido([this] { Diminui(true); });
            return true;
        }
    } else if (o == grdBusca && enter) {
        const int r = grdBusca->currentRow();
        // Enter reuses the double-click signal, so keyboard and mouse choose a product through the
        // same handler.
        if (r >= 0) emit grdBusca->cellDoubleClicked(r, 0);
        return true;
    } else if (o == edtQtd) {
        // The quantity takes digits and the comma only; the price below also takes the point.
        // Enter moves from quantity to price, and from price to adding the item.
        if (!teclaNumericaPDV2(k, false)) return true;
        if (enter) {
            edtPreco->setFocus();
            return true;
        }
    } else if (o == edtPreco) {
        if (!teclaNumericaPDV2(k, true)) return true;
        if (enter) {
            protegido([this] { SaiPreco(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Runs one command. Where a case has no label test of its own, the method it calls may do it, as
// ResumoCaixa and ExcluirItem do.
void TFrmPDV_Novo::Executa(TComandoPDV2 c) {
    using C = TComandoPDV2;
    const bool pedido = servico_->Config().TermPedido == "S";
    // A command is available only if the help panel has a label for it that is neither hidden nor
    // disabled. isHidden() looks at the label's own state, so the test also holds while the whole
    // panel is closed.
    const auto visivel = [this](C cmd) {
        TRotuloAtalho* r = Ajuda->Rotulo(cmd);
        return r && !r->isHidden() && r->isEnabled();
    };
    switch (c) {
    case C::Nenhum:
    // Consumida does nothing here, yet teclaComando has already reported the key as taken. That is
    // how a key can be blocked without running anything.
    case C::Consumida:
        return;
    case C::Ajuda:
        AlternaAjuda();
        return;
    case C::EscondeAjuda:
        Ajuda->hide();
        focaProduto();
        return;
    case C::AjudaVendedor:
        AlternaAjuda();
        Vendedor();
        return;
    case C::Caixa:
        if (!visivel(C::Caixa)) return;
        if (btnCaixaTag == 1)
            AbrirCaixa();
        else
            FecharCaixa();
        return;
    case C::ListaNFCe: {
        // the list opens modally over the sale screen, dimmed behind it
        pnlAtalhos->hide();
        setWindowOpacity(0.6);
        // The destructor restores full opacity even when opening the list throws. The inner block
        // ends its life before the focus returns to the product field.
        struct Clareia {
            QWidget* w;
            ~Clareia() { w->setWindowOpacity(1.0); }
        } clareia{this};
        AbreTelaVenda(contexto_, "TfrmNFCe", this);
    }
        focaProduto();
        return;
    case C::Vendedor:
        Vendedor();
        return;
    case C::BuscaAvancada:
        if (visivel(C::BuscaAvancada)) BuscaAvancada();
        return;
    case C::Importar:
        if (Ajuda->lblImportar->isHidden() || !Ajuda->lblImportar->isEnabled()) return;
        Importar();
        return;
    case C::Cancelar:
        CancelarVenda();
        return;
    case C::Pagar:
        Pagar();
        return;
    case C::Disponivel:
        Disponivel();
        return;
    case C::ResumoCaixa:
        ResumoCaixa();
        return;
    case C::Sangria:
        if (visivel(C::Sangria)) Sangria(QStringLiteral("1"));
        return;
    case C::Suprimento:
        if (visivel(C::Suprimento)) Sangria(QStringLiteral("2"));
        return;
    case C::TabelaPreco:
        TabelaPreco();
        return;
    case C::Gaveta:
        // The printer is configured before its state is tested, because Ativo() is asked of the
        // printer as just set up. With no print module or no active printer the command ends
        // silently.
        if (core::DMImpressao) {
            core::DMImpressao->ConfiguraImpressora();
            if (core::DMImpressao->VIZePosPrinter1.Ativo()) core::DMImpressao->VIZePosPrinter1.AbrirGaveta();
        }
        return;
    case C::ExcluirItem:
        ExcluirItem();
        return;
    case C::Recuperar:
        Recuperar();
        return;
    case C::Congelar:
        Congelar();
        return;
    case C::Sair:
        // A sale that still has items goes through CancelarVenda first. fechou is raised before
        // done(), so code that runs during closing already sees it.
        if (QtdItens() > 0) CancelarVenda();
        fechou = true;
        done(QDialog::Rejected);
        return;
    case C::Receber: {
        // In order-terminal mode receiving is refused even if the label is shown.
        if (!visivel(C::Receber) || pedido) return;
        const auto noCaixa = contexto_.LancaNoCaixa(); // ends also when the screen fails
        AbreTelaVenda(contexto_, "TfrmConsReceber", this);
        return;
    }
    case C::BuscaPreco:
        if (visivel(C::BuscaPreco)) AbreTelaVenda(contexto_, "TFrmBuscaPreco", this);
        return;
    case C::Cliente:
        if (!visivel(C::Cliente)) return;
        AbreTelaVenda(contexto_, "TfrmPessoas", this);
        return;
    case C::Reimprimir:
        if (visivel(C::Reimprimir)) AbreTelaVenda(contexto_, "TfrmReimprimir", this);
        return;
    case C::Troca:
        Troca();
        return;
    case C::Desconto:
        DescontoItem();
        return;
    case C::Orcamento:
        Orcamento();
        return;
    case C::ListaVendas:
        AbreTelaVenda(contexto_, "TfrmPedidoVenda", this);
        focaProduto();
        return;
    case C::RemoverLeitor:
        RemoverLeitor();
        return;
    case C::Configuracoes:
        Configuracoes();
        return;
    }
}

void TFrmPDV_Novo::AlternaAjuda() {
    if (!Ajuda->isHidden()) {
        Ajuda->hide();
        focaProduto();
        return;
    }
    // Sizes the panel from the primary screen, or from this window if there is none. On 1920 by
    // 1080 it sits at 480, 270 and measures 960 by 594.
    const QRect tela = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : rect();
    Ajuda->setGeometry(qRound(tela.width() / 4.0), qRound(tela.height() / 4.0), qRound(tela.width() / 2.0),
                       qRound(tela.height() * 0.55));
    Ajuda->show();
    Ajuda->raise();
    // Puts the mouse pointer just off the panel's centre. setPos takes screen coordinates, so the
    // window's own position is added to the panel's.
    QCursor::setPos(x() + Ajuda->x() + Ajuda->width() / 2 + 5, y() + Ajuda->y() + Ajuda->height() / 2 + 30);
}

// Asks for a supervisor unless the current user is one; sempre forces the dialog even then. The
// permission is withdrawn before the dialog opens, so an earlier approval cannot stand in for this
// one, and the answer is read from Dados->vAutorizar afterwards.
bool TFrmPDV_Novo::aprovado(bool sempre) {
    contexto_.Autoriza(true);
    if (sempre || !Dados->eSupervisor) {
        contexto_.Autoriza(false);
        core::TFrmSupervisor supervisor(contexto_, this);
        ui::ExecModal(supervisor);
    }
    return Dados->vAutorizar;
}

void TFrmPDV_Novo::Disponivel() {
    if (servico_->Config().TermPedido == "S") {
        if (!Dados->eSupervisor) {
            contexto_.Autoriza(false);
            core::TFrmSupervisor s(contexto_, this);
            ui::ExecModal(s);
        }
        if (!Dados->vAutorizar) return;
    } else if (!aprovado()) {
        return;
    }
    // The registered summary screen is preferred and gets user, batch and mode as parameters. If
    // the registry does not have it, the summary is opened directly.
    if (TelaVendaDisponivel("TfrmResumoCaixa"))
        AbreTelaVenda(
            contexto_, "TfrmResumoCaixa", this,
            {{"FUsuario", Dados->idUsuario}, {"FLote", Dados->Lote}, {"Tag", 1}, {"Disponivel", true}});
    else
        AbreResumoCaixa(contexto_, this, true);
}

void TFrmPDV_Novo::ResumoCaixa() {
    TRotuloAtalho* r = Ajuda->Rotulo(TComandoPDV2::ResumoCaixa);
    if (r->isHidden() || !r->isEnabled()) return;
    AbreResumoCaixaConsulta(contexto_, this);
}

// The import screen works on the sale passed in "Venda". Afterwards the sale is checked and its
// descriptions completed before mostraItens, because the grid shows what it reads back from the
// database.
void TFrmPDV_Novo::Importar() {
    AbreTelaVenda(contexto_, "TfrmImportarPDV_N", this, {{"Venda", venda_}});
    VendaExiste();
    TServicoVendaPDV2(contexto_.Sessao()).CompletaDescricoes(venda_);
    mostraItens();
    focaProduto();
}

void TFrmPDV_Novo::Recuperar() {
    // "Recuperou" goes in as false, so a screen closed without a choice leaves venda_ as it was. A
    // missing or zero "Venda" also keeps the current number, and RetomaVenda then ties the sale to
    // the present till, batch and date.
    const QVariantMap r = AbreTelaVenda(contexto_, "TfrmRecCongelar_N", this, {{"Recuperou", false}});
    if (r.value("Recuperou").toBool()) {
        const int venda = r.value("Venda").toInt();
        if (venda > 0) venda_ = venda;
        RetomaVenda(Dados->Conexao, venda_, Dados->idCaixa, Dados->Lote, contexto_.Relogio().Hoje());
    }
    TServicoVendaPDV2(contexto_.Sessao()).CompletaDescricoes(venda_);
    mostraItens();
    focaProduto();
}

void TFrmPDV_Novo::Troca() {
    if (QtdItens() == 0) {
        ui::ShowMessage(QStringLiteral("Primeiro lance os itens no PDV!"));
        focaProduto();
        return;
    }
    // Availability is tested before NovaTroca, so that no exchange record is created for a screen
    // that cannot open.
    if (!TelaVendaDisponivel("TfrmTrocaPDV_N")) {
        AbreTelaVenda(contexto_, "TfrmTrocaPDV_N", this);
        return;
    }
    const int troca =
        TServicoComandosVenda(contexto_.Sessao()).NovaTroca(venda_, Dados->Lote, Dados->idCaixa);
    const QVariantMap r =
        AbreTelaVenda(contexto_, "TfrmTrocaPDV_N", this, {{"Venda", venda_}, {"Troca", troca}});
    // Whether the exchange took place is read from the sale's own record, not from the values the
    // screen returned. The exchange box appears only when FEZ_TROCA is "S".
    data::TQuery v(&Dados->Conexao);
    v.SetSQL("SELECT FEZ_TROCA, VALOR_TROCA FROM VENDAS_MASTER WHERE CODIGO = :C");
    v.ParamByName("C").SetAsInteger(venda_);
    v.Open();
    if (!v.IsEmpty() && v.FieldByName("FEZ_TROCA").AsString() == "S") {
        lblValor_Troca->setText(br::FormataReaisSemMilhar(v.FieldByName("VALOR_TROCA").AsFloat()));
        GrpTroca->show();
    }
    focaProduto();
}

void TFrmPDV_Novo::Configuracoes() {
    if (!aprovado()) return;
    AbreTelaVenda(contexto_, "TfrmConfig_PDV", this);
    focaProduto();
}

// Type "1" is the withdrawal and "2" the supply, as Executa passes them. For a withdrawal pending
// work is committed first, and a supervisor is asked for when the company's EXCLUI_PDV setting is
// "S"; a refusal leaves before the dialog is built.
void TFrmPDV_Novo::Sangria(const QString& tipo) {
    if (tipo == "1") {
        Dados->Conexao.CommitRetaining();
        if (empresaPDV("EXCLUI_PDV") == "S" && !aprovado()) return;
    }
    contexto_.Autoriza(true);
    TFrmSuprimento_Sangria_N s(contexto_, this, this);
    s.vTipo = tipo;
    ui::ExecModal(s);
    focaProduto();
}

void TFrmPDV_Novo::imprimeVenda(const QString& modelo) {
    ImprimeTicketVenda(contexto_, venda_, modelo);
}

} // namespace qelt::pos
