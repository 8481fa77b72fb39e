// The entry form's commands: save, purpose, recipient, carrier, references, authorised
// parties, the import commands' checks and the keys.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfe/ConsultasNFe.h"
#include "nfe/ItemNFe.h"
#include "nfe/screens/FPGObservacoes.h"
#include "nfe/screens/FrmNFe.h"
#include "nfe/screens/ImportarNFe.h"
#include "nfe/screens/ImportarXmlFornecedor.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "registers/screens/CadTransp.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace qelt::nfe {

// Stores the typed note. Salva works on nota_ directly, so a copy taken after leCabecalho is put
// back on failure: whatever Salva changed is dropped, while the header values just read from the
// controls stay in nota_.
void TfrmNFe::btnGravarClick() {
    if (!btnGravar->isEnabled()) return;
    pgcPaginas->setCurrentWidget(tabItens);
    leCabecalho();
    TLinhaNFe antes = nota_;
    if (!protege([&] { servico_.Salva(nota_); })) {
        nota_ = antes;
        return;
    }
    mostraNota();
    Recarrega();
    // settings changed in another screen apply from the next save on
    if (forma_ == TFormaNFe::Principal) protege([&] { ConfiguraComponente(); });
    // Set after mostraNota and Recarrega so nothing later in this method overrides these states.
    // With the button off, F2 and a second click do nothing until something enables it again.
    btnGravar->setEnabled(false);
    btnTransmitir->setEnabled(true);
    // In the older form the preview stays off even after a successful save.
    btnVisualizar->setEnabled(forma_ == TFormaNFe::Principal);
}

// In the main form leaving the purpose box stores the header at once. A failed store puts back the
// copy taken after leCabecalho, so nota_ still carries the purpose chosen on screen.
void TfrmNFe::cbFinalidadeExit() {
    cabecalhoAlterado();
    leCabecalho();
    mostraImportarXml();
    // the older form does not store the header when its purpose changes
    if (forma_ == TFormaNFe::Antiga) return;
    TLinhaNFe antes = nota_;
    if (!protege([&] { servico_.GravaCabecalho(nota_); })) nota_ = antes;
}

// The controls are read before the recipient is applied because mostraNota refills them from
// nota_; anything typed and not yet read would be lost.
void TfrmNFe::cbClienteExit() {
    if (carregando_) return;
    leCabecalho();
    servico_.AplicaDestinatario(nota_);
    mostraNota();
    cabecalhoAlterado();
}

void TfrmNFe::btnPesquisaClienteClick() {
    registers::TfrmConsCliForNFe pesquisa(contexto_, this);
    ui::ExecModal(pesquisa);
    // A search closed without a choice leaves iCodigo at zero or below, and the note is untouched.
    if (pesquisa.iCodigo <= 0) return;
    leCabecalho();
    // The person found may not be in the list the combo was filled with. Both the search and the
    // new entry use the code as text, so picking the same person twice adds one entry.
    if (cbCliente->findData(QString::number(pesquisa.iCodigo)) < 0)
        cbCliente->addItem(pesquisa.iNome, QString::number(pesquisa.iCodigo));
    // Set after leCabecalho, which would otherwise overwrite the pick with the combo's previous
    // selection.
    nota_.Set("ID_CLIENTE", pesquisa.iCodigo);
    mostraNota();
    cabecalhoAlterado();
}

// The people query is the program's shared one: it is put on a new row before the register screen
// is built.
void TfrmNFe::btnCadastrarClienteClick() {
    if (!btnCadastrarCliente->isEnabled() || !core::Dados) return;
    btnCadastrarCliente->setEnabled(false);
    protege([&] {
        data::TQuery& p = core::Dados->qryPessoas;
        if (!p.Active()) p.Open();
        p.Append();
        registers::TfrmCadPessoa cadastro(contexto_, this);
        ui::ExecModal(cadastro);
    });
    // Runs whether or not protege reported a failure, so an error cannot leave the command
    // switched off.
    btnCadastrarCliente->setEnabled(true);
    // Header read first, then lists refilled, then the note shown: refilling the combos may drop
    // their selection, and mostraNota restores it from nota_.
    leCabecalho();
    carregaListas();
    mostraNota();
}

void TfrmNFe::btnAlterarClienteClick() {
    if (!core::Dados) return;
    // opens the note's own recipient, not whatever row the people list stands on
    const int cliente = nota_.I("ID_CLIENTE");
    if (cliente <= 0) return;
    btnAlterarCliente->setEnabled(false);
    protege([&] {
        data::TQuery& p = core::Dados->qryPessoas;
        if (!p.Active()) p.Open();
        // A recipient that is not found ends only the lambda: no screen opens, and the button is
        // still enabled again below.
        if (!p.Locate(QStringLiteral("CODIGO"), cliente)) return;
        p.Edit();
        registers::TfrmCadPessoa cadastro(contexto_, this);
        ui::ExecModal(cadastro);
    });
    btnAlterarCliente->setEnabled(true);
}

// Follows the same steps as btnCadastrarClienteClick, with NovaTransportadora preparing the shared
// carrier query before the screen opens on it.
void TfrmNFe::btnTransportadoraClick() {
    if (!btnTransportadora->isEnabled() || !core::Dados) return;
    btnTransportadora->setEnabled(false);
    protege([&] {
        data::TQuery& t = core::Dados->qryTransp;
        if (!t.Active()) t.Open();
        registers::TfrmCadTransp::NovaTransportadora(t);
        registers::TfrmCadTransp cadastro(contexto_, this);
        ui::ExecModal(cadastro);
    });
    btnTransportadora->setEnabled(true);
    leCabecalho();
    carregaListas();
    mostraNota();
}

// Nothing is copied while carregando_ is set, since the form is then filling its own controls. As
// with the recipient, typed values go into nota_ before mostraNota rewrites the fields.
void TfrmNFe::edtTransportadorExit() {
    if (carregando_) return;
    leCabecalho();
    servico_.CopiaTransportadora(nota_);
    mostraNota();
    cabecalhoAlterado();
}

// Inserts or alters depending on referenciaAtual_. The first exit with a key inserts a row and
// keeps its code, say 12; the next exit alters row 12 instead of adding another. With no current
// row and an empty box nothing is written.
void TfrmNFe::edtReferenciaExit() {
    if (carregando_) return;
    const QString chave = edtReferencia->text();
    protege([&] {
        if (referenciaAtual_ > 0) {
            servico_.AlteraReferencia(referenciaAtual_, chave);
        } else if (!chave.isEmpty()) {
            referenciaAtual_ = servico_.InsereReferencia(nota_.I("CODIGO"), chave);
        }
    });
}

// The cell's user data holds the stored row's code, and a cell without one reads as 0. Code 7 with
// blank text deletes row 7, code 7 with text alters it, code 0 with text inserts, and code 0 with
// blank text does nothing.
void TfrmNFe::autXmlEditado(int linha) {
    if (carregando_) return;
    auto* it = grdAutXml->item(linha, 0);
    if (!it) return;
    const int codigo = it->data(Qt::UserRole).toInt();
    const QString cnpj = it->text().trimmed();
    protege([&] {
        if (codigo > 0 && cnpj.isEmpty()) {
            servico_.ExcluiAutorizado(codigo);
        } else if (codigo > 0) {
            servico_.AlteraAutorizado(codigo, cnpj);
        } else if (!cnpj.isEmpty()) {
            servico_.InsereAutorizado(nota_.I("CODIGO"), cnpj);
        }
    });
    // Also runs after a failure, so the grid returns to what is stored.
    Recarrega();
}

void TfrmNFe::actReferenciarClick() {
    TfrmFPGObservacoes dlg(this);
    dlg.ModoReferencias(servico_, nota_.I("CODIGO"), [this] { Recarrega(); });
    ui::ExecModal(dlg);
}

// The header is read first so the dialog works on the observations as typed, not as last stored.
void TfrmNFe::actObservacoesClick() {
    leCabecalho();
    TfrmFPGObservacoes dlg(this);
    dlg.ModoObservacoesNFe(servico_, nota_);
    ui::ExecModal(dlg);
    memFisco->setPlainText(nota_.S("OBSFISCO"));
}

void TfrmNFe::btnImportarMovimentoClick() {
    if (!btnImportarMovimento->isEnabled()) return;
    leCabecalho();
    // The check sees the header just read from the screen; if it fails, the import dialog is not
    // opened.
    if (!protege([&] { servico_.VerificaImportarMovimento(nota_); })) return;
    TfrmImportarNFe dlg(contexto_, *this, this);
    ui::ExecModal(dlg);
    // the dialog wrote header, items and references through the note service
    mostraNota();
    Recarrega();
}

void TfrmNFe::actImportarXmlClick() {
    leCabecalho();
    try {
        // The check reports a refusal by throwing, and its message is shown before the import
        // dialog is even built.
        TServicoNFe::VerificaImportarXml(nota_);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    TImportar_XML importacao(contexto_, servico_, nota_, this);
    importacao.vCodNFe = nota_.I("CODIGO");
    importacao.Operacao = nota_.I("FINALIDADE");
    ui::ExecModal(importacao);
    Recarrega();
}

void TfrmNFe::BuscaProduto(TLinhaNFe& item) {
    servico_.ProdutoDoItem(nota_, item, true);
}

// Unlike the click handlers, this lets a failure reach the caller: nota_ is restored and the
// exception goes on, so callers need their own handling.
int TfrmNFe::AdicionaItem(int produto, double qtd) {
    leCabecalho();
    TLinhaNFe item = NovoItem(nota_);
    item.Set("ID_PRODUTO", produto);
    servico_.ProdutoDoItem(nota_, item);
    item.Set("QTD", qtd);
    // PRECO is read after ProdutoDoItem, which fills the item from its product; computed earlier,
    // the total would miss that price.
    item.Set("TOTAL", TotalItem(qtd, item.N("PRECO")));
    const TLinhaNFe antes = nota_;
    int codigo = 0;
    try {
        // the item's store sums the note's totals in its own unit of work: not summed again here
        codigo = servico_.InsereItem(nota_, item);
    } catch (...) {
        nota_ = antes;
        throw;
    }
    mostraNota();
    Recarrega();
    // The panel is only shown, not waited for: the code is returned at once, and itemCombustivel_
    // tells btnOKCombClick later which item to write to.
    if (EhCFOPCombustivel(item.S("CFOP"))) {
        itemCombustivel_ = codigo;
        edtCodANP->clear();
        edtDescANP->clear();
        pnlCFOPComb->show();
        edtCodANP->setFocus();
    }
    return codigo;
}

// The panel closes even when storing failed or no item was set, because the result of protege is
// not tested.
void TfrmNFe::btnOKCombClick() {
    protege([&] {
        if (itemCombustivel_ > 0)
            GravaCombustivelNFe(contexto_.Sessao().Banco(), itemCombustivel_, edtCodANP->text(),
                                edtDescANP->text(), cbUFComb->currentText());
    });
    pnlCFOPComb->hide();
    grdItens->setFocus();
    grdItens->setCurrentCell(grdItens->currentRow(), 4); // back on the CST column
}

void TfrmNFe::reject() {
    if (!ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                      QStringLiteral("Confirmação")))
        return;
    QDialog::reject();
}

void TfrmNFe::keyPressEvent(QKeyEvent* e) {
    auto aciona = [](QPushButton* b) {
        // A key whose button is disabled or explicitly hidden is swallowed: the case still
        // returns, so QDialog never sees it.
        if (b->isEnabled() && !b->isHidden()) b->click();
    };
    switch (e->key()) {
    case Qt::Key_F2:
        aciona(btnGravar);
        return;
    case Qt::Key_F3:
        aciona(btnTransmitir);
        return;
    case Qt::Key_F4:
        aciona(btnImprimir);
        return;
    case Qt::Key_F5:
        return; // F5 does nothing: F4 prints
    case Qt::Key_F6:
        aciona(btnImportarMovimento);
        return;
    case Qt::Key_F8:
        aciona(btnNovoProduto);
        return;
    case Qt::Key_F9:
        aciona(btnCadastrarCliente);
        return;
    case Qt::Key_F10:
        aciona(btnTransportadora);
        return;
    case Qt::Key_Escape:
        // an item cell being edited keeps the key
        if (QWidget* fw = QApplication::focusWidget(); fw && fw != grdItens && grdItens->isAncestorOf(fw))
            break;
        // Esc follows the state of btnSair; while that is disabled the key does nothing.
        if (btnSair->isEnabled()) reject();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::nfe
