/*
 * Runs the payment step of a sale: payment lines, client, seller, discount and notes, then the
 * conclusion and the page that follows it. The amounts are kept by servico_, not by the widgets.
 * An edit is written through the service, and carregaLinhas then reads the lines and totals back
 * into linhas_, the grid and the labels. The keyboard drives most of it through keyPressEvent,
 * which behaves differently on the payment page and on the finishing page. AbreFechaVenda wraps
 * the dialog for callers that pass and receive variant maps.
 */
#include "pos/screens/FrmFechaVenda.h"

#include "core/Sessao.h"
#include "core/dados/Dados.h"
#include "core/dados/SessaoDados.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "platform/ui/Dialogs.h"
#include "pos/screens/DialogosLancaVenda.h"
#include "pos/screens/FrmDescAcres.h"
#include "pos/screens/ImpressaoFechaVenda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

// Brazilian format with two decimals: 1234.5 becomes 1.234,50.
QString fmtFecha(double v) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// Reverses fmtFecha: dots are dropped as thousands separators and the comma becomes the decimal
// point, so 1.234,56 reads as 1234.56. Text that is no number gives 0.
double leValorFecha(const QString& t) {
    QString s = t.trimmed();
    s.remove('.');
    s.replace(',', '.');
    return s.toDouble();
}

QLineEdit* caixaFecha(bool leitura) {
    auto* e = new QLineEdit(QStringLiteral("0,00"));
    e->setReadOnly(leitura);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// The novo flag changes the object name, the instalment dialogs and whether the change field can
// be edited. The terminalCaixa flag decides whether this station takes payments at all.
TfrmFechaVenda::TfrmFechaVenda(int venda, bool terminalCaixa, bool novo, QWidget* parent)
    : QDialog(parent), venda_(venda), caixa_(terminalCaixa), novo_(novo), servico_(core::SessaoAtual()) {
    setObjectName(novo ? QStringLiteral("TfrmFechaVenda_N") : QStringLiteral("TfrmFechaVenda"));
    InstalaDialogosLancamento(novo);
    setWindowTitle(QStringLiteral("Forma de Pagamento"));
    auto* raiz = new QVBoxLayout(this);

    auto* cab = new QGridLayout;
    lblCliente = new QLabel;
    lblVendedor = new QLabel;
    lblCaixa = new QLabel;
    cab->addWidget(new QLabel(QStringLiteral("Cliente:")), 0, 0);
    cab->addWidget(lblCliente, 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Vendedor:")), 1, 0);
    cab->addWidget(lblVendedor, 1, 1);
    cab->addWidget(new QLabel(QStringLiteral("Caixa:")), 2, 0);
    cab->addWidget(lblCaixa, 2, 1);
    Panel16 = new QWidget;
    auto* limite = new QHBoxLayout(Panel16);
    lblLimite = new QLabel;
    limite->addWidget(new QLabel(QStringLiteral("Limite de crédito:")));
    limite->addWidget(lblLimite);
    Panel16->hide();
    cab->addWidget(Panel16, 3, 0, 1, 2);
    raiz->addLayout(cab);

    PageControl1 = new QStackedWidget;
    TabPrecoNormal = new QWidget;
    auto* pag = new QGridLayout(TabPrecoNormal);
    lblVenda = new QLabel(QString::number(venda));
    pag->addWidget(new QLabel(QStringLiteral("Nº da Venda:")), 0, 0);
    pag->addWidget(lblVenda, 0, 1);
    edtPagar = caixaFecha(false);
    edtTroco = caixaFecha(!novo);
    edtTroco->setEnabled(novo);
    pag->addWidget(new QLabel(QStringLiteral("Valor a receber:")), 1, 0);
    pag->addWidget(edtPagar, 1, 1);
    pag->addWidget(new QLabel(QStringLiteral("Troco:")), 2, 0);
    pag->addWidget(edtTroco, 2, 1);
    JVDBGrid1 = new QTableWidget(0, 4);
    JVDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tecla"), QStringLiteral("F8 Forma de Pagamento"),
                                          QStringLiteral("Valor"), QStringLiteral("Atalho")});
    // The line's letter is still loaded into this column by carregaLinhas, but it is not
    // displayed.
    JVDBGrid1->setColumnHidden(0, true);
    JVDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    JVDBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    pag->addWidget(JVDBGrid1, 3, 0, 1, 2);
    lblTotal = new QLabel;
    edtVlRestante = caixaFecha(true);
    edtPago = caixaFecha(true);
    pag->addWidget(new QLabel(QStringLiteral("Total:")), 4, 0);
    pag->addWidget(lblTotal, 4, 1);
    pag->addWidget(new QLabel(QStringLiteral("Resta:")), 5, 0);
    pag->addWidget(edtVlRestante, 5, 1);
    pag->addWidget(new QLabel(QStringLiteral("Pago:")), 6, 0);
    pag->addWidget(edtPago, 6, 1);
    btnConcluir = new QPushButton(QStringLiteral("ENTER | Concluir"));
    pag->addWidget(btnConcluir, 7, 0, 1, 2);
    pag->addWidget(new QLabel(QStringLiteral("Obrigado pela Preferência!  Volte Sempre!")), 8, 0, 1, 2);
    PageControl1->addWidget(TabPrecoNormal);

    TabFinaliza = new QWidget;
    auto* fin = new QGridLayout(TabFinaliza);
    lblTrocoFinal = new QLabel;
    fin->addWidget(new QLabel(QStringLiteral("Nº da Venda:")), 0, 0);
    fin->addWidget(new QLabel(QString::number(venda)), 0, 1);
    fin->addWidget(new QLabel(QStringLiteral("Troco:")), 1, 0);
    fin->addWidget(lblTrocoFinal, 1, 1);
    cxFinalizar = new QPushButton(QStringLiteral("F6 | Finalizar"));
    cxPedido = new QPushButton(QStringLiteral("F5 | Pedido"));
    cxTransmitir = new QPushButton(QStringLiteral("F4 | NFCe Online Transmitir"));
    cxOffline = new QPushButton(QStringLiteral("F3 | NFCe Offline Contingência"));
    int r = 2;
    for (QPushButton* b : {cxFinalizar, cxPedido, cxTransmitir, cxOffline})
        fin->addWidget(b, r++, 0, 1, 2);
    fin->addWidget(new QLabel(QStringLiteral("Obrigado pela Preferência!  Volte Sempre!")), r, 0, 1, 2);
    PageControl1->addWidget(TabFinaliza);
    raiz->addWidget(PageControl1);

    auto* rodape = new QHBoxLayout;
    for (const char* t : {"F6 -  Informar CPF", "F2 - Selecionar cliente", "F3 - Selecionar vendedor",
                          "F5 - Observações", "ESC - Cancelar", "F4 - Desconto"})
        rodape->addWidget(new QLabel(QString::fromUtf8(t)));
    raiz->addLayout(rodape);

    // A terminal that is not a till shows no payment grid, and FormShow does not generate payment
    // lines for it either.
    if (!caixa_) JVDBGrid1->hide();
    connect(btnConcluir, &QPushButton::clicked, this, [this] { btnConcluirClick(); });
    connect(JVDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // Qt emits itemChanged for cells filled by code as well as for typed ones. Without the
        // carregando_ test, loading the grid would write each amount back to the service and start
        // another load.
        if (carregando_ || it->column() != 2) return;
        EditaValor(it->row(), leValorFecha(it->text()));
    });
    connect(edtPagar, &QLineEdit::returnPressed, this, [this] { LancaValorReceberNaLinha(); });
}

void TfrmFechaVenda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TfrmFechaVenda::FormShow() {
    vFinalizou = false;
    PageControl1->setCurrentWidget(TabPrecoNormal);
    // The service's preparation comes first: the default client is settled and, on a till, the
    // payment lines are generated. Only then are the header and the lines read, so the screen
    // shows the prepared state.
    servico_.ClientePadraoNoShow(venda_);
    if (caixa_) servico_.GeraLinhasPagamento(venda_);
    const auto c = servico_.Cabecalho(venda_);
    lblCliente->setText(QStringLiteral("CONSUMIDOR FINAL"));
    lblVendedor->setText(c.Vendedor.isEmpty() ? QStringLiteral("LOJA") : c.Vendedor);
    lblCaixa->setText(core::Dados ? core::Dados->vUsuario : QString());
    Panel16->hide();
    carregaLinhas();
    if (caixa_) {
        JVDBGrid1->setFocus();
        JVDBGrid1->setCurrentCell(0, 2);
    }
}

void TfrmFechaVenda::carregaLinhas() {
    carregando_ = true;
    // The selected row is remembered before the rows are rebuilt and clamped afterwards: if row 4
    // was selected and three lines remain, row 2 becomes current.
    const int atual = std::max(0, JVDBGrid1->currentRow());
    linhas_ = servico_.Linhas(venda_);
    JVDBGrid1->setRowCount(int(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const auto& l = linhas_[i];
        const QStringList textos{TServicoFechaVenda::LetraLinha(i), l.Forma_Descricao, fmtFecha(l.Valor),
                                 l.Atalho};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            // Only the amount in column 2 can be edited; the other cells describe the payment
            // method.
            if (c != 2) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (c == 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            JVDBGrid1->setItem(i, c, it);
        }
    }
    if (!linhas_.isEmpty()) JVDBGrid1->setCurrentCell(std::min(atual, int(linhas_.size()) - 1), 2);
    carregando_ = false;
    // Totals are read after the lines, so whatever reloads the grid refreshes them too.
    MostraTotais();
}

void TfrmFechaVenda::MostraTotais() {
    const auto t = servico_.Totais(venda_);
    lblTotal->setText(fmtFecha(t.Total));
    edtVlRestante->setText(fmtFecha(t.Resta));
    edtPago->setText(fmtFecha(t.Pago));
    edtTroco->setText(fmtFecha(t.Troco));
}

// Gives 0 when no line is selected. Callers rely on this test before they index linhas_ with the
// grid's current row.
int TfrmFechaVenda::linhaAtual() const {
    const int r = JVDBGrid1->currentRow();
    return r >= 0 && r < linhas_.size() ? linhas_[r].Codigo : 0;
}

void TfrmFechaVenda::EditaValor(int linha, double valor) {
    // A row outside the loaded lines is ignored. The reload at the end replaces the grid's items,
    // so no item pointer may be kept across this call.
    if (linha < 0 || linha >= linhas_.size()) return;
    servico_.LancaValor(linhas_[linha].Codigo, valor);
    carregaLinhas();
}

// Lines of a type other than T pass straight through. For a T line it asks how much of the
// client's credit to use and stores that amount; false means an error was shown and the caller
// must stop.
bool TfrmFechaVenda::ChecaLinhaCredito() {
    const int r = JVDBGrid1->currentRow();
    if (r < 0 || r >= linhas_.size() || linhas_[r].Tipo != "T") return true;
    try {
        // The credit is looked up through the sale's client, so a sale still on the default client
        // first offers the client search.
        if (servico_.ClienteEhPadrao(venda_)) lblSelecionarClienteClick();
        QString razao;
        const double credito = servico_.CreditoDisponivel(venda_, razao);
        const double resta = servico_.Totais(venda_).Resta;
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        const QString resposta = ui::Messages().InputBox(
            QStringLiteral("Credito Cliente"),
            "O credito do cliente: \r\n" + razao + "\r\né de: R$ " + br.toString(credito, 'f', 2) +
                "\r\nQual valor deseja usar do credito do cliente?",
            br.toString(resta, 'f', 2), false);
        bool ok = false;
        QString t = resposta.trimmed();
        // The dots go before parsing, so 1.234,56 is read as 1234.56. An empty or non-numeric
        // answer throws, and the handler below shows the message and returns false.
        t.remove('.');
        const double v = br.toDouble(t, &ok);
        if (!ok) throw EFechamentoVenda(QStringLiteral("Valor invalido digite um valor valido!"));
        servico_.UsaCredito(linhas_[r].Codigo, v, resta, credito);
        // Reached only when the service accepted the amount, so a refused one leaves vValor
        // unchanged.
        vValor = v;
        carregaLinhas();
        JVDBGrid1->setCurrentCell(r, 2);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return false;
    }
    return true;
}

void TfrmFechaVenda::Letra(const QString& letra) {
    const int achada = servico_.LinhaDoAtalho(venda_, letra);
    // The service returns 0 when no line has this shortcut; the loop is then skipped and the
    // selection stays where it is.
    for (int i = 0; achada && i < linhas_.size(); ++i)
        if (linhas_[i].Codigo == achada) JVDBGrid1->setCurrentCell(i, 2);
    if (!ChecaLinhaCredito()) return;
    // A credit line keeps the amount taken from the credit.
    const bool credito = linhaAtual() && linhas_[JVDBGrid1->currentRow()].Tipo == "T";
    const double resta = credito ? 0 : servico_.Totais(venda_).Resta;
    if (resta > 0 && linhaAtual()) {
        const double atual = linhas_[JVDBGrid1->currentRow()].Valor;
        // The remainder is added to what the line already has: with 30 on the line and 70 still
        // due, it becomes 100.
        EditaValor(JVDBGrid1->currentRow(), atual + resta);
    }
    // The totals are asked for again because the edit above has just changed them. Once nothing is
    // due, the focus moves to the conclude button so that Enter finishes.
    if (servico_.Totais(venda_).Resta <= 0) btnConcluir->setFocus();
}

void TfrmFechaVenda::LancaValorReceberNaLinha() {
    if (!ChecaLinhaCredito()) return;
    const bool credito = linhaAtual() && linhas_[JVDBGrid1->currentRow()].Tipo == "T";
    // The typed amount replaces the line's amount, whereas Letra adds to it. A credit line gets 0
    // here, which skips the edit, because ChecaLinhaCredito has already set its amount.
    const double v = credito ? 0 : leValorFecha(edtPagar->text());
    if (v > 0 && linhaAtual()) EditaValor(JVDBGrid1->currentRow(), v);
    edtPagar->setText(edtVlRestante->text());
    edtPagar->selectAll();
}

// The service asks its questions through these callbacks and so needs no dialogs of its own. They
// capture this screen, so the returned object must not outlive it.
TPerguntasFechamento TfrmFechaVenda::perguntas() {
    TPerguntasFechamento p;
    p.Aviso = [](const QString& m) { ui::ShowMessage(m); };
    p.Confirma = [](const QString& m) { return ui::AskYesNo(m); };
    p.AutorizaSupervisor = [this] {
        if (!core::Dados) return false;
        // Cleared before the dialog opens, so an approval left from an earlier request cannot
        // count for this one; closing the dialog without authorising then yields false.
        core::Dados->vAutorizar = false;
        core::TFrmSupervisor s(this);
        ui::ExecModal(s);
        return core::Dados->vAutorizar;
    };
    p.UsuarioSupervisor = core::Dados && core::Dados->eSupervisor;
    return p;
}

void TfrmFechaVenda::btnConcluirClick() {
    // Conclui can open modal questions; the disabled button keeps a second click from starting
    // another conclusion meanwhile.
    btnConcluir->setEnabled(false);
    try {
        TServicoFechaVenda::TConclusao c;
        c.Venda = venda_;
        c.TerminalCaixa = caixa_;
        c.Lote = core::Dados ? core::Dados->Lote : 0;
        const auto r = servico_.Conclui(c, perguntas());
        // This outcome leaves just the finalize command on the finishing page, with no order or
        // NFC-e buttons. Any result other than the two tested here keeps the payment page open.
        if (r == TServicoFechaVenda::TResultadoConclusao::SoFinalizar) {
            cxOffline->hide();
            cxTransmitir->hide();
            cxPedido->hide();
            cxFinalizar->show();
            PageControl1->setCurrentWidget(TabFinaliza);
        } else if (r == TServicoFechaVenda::TResultadoConclusao::Concluida) {
            TImpressaoFechaVenda(venda_, this).ImprimeComprovanteCredito();
            // The header is read again after the conclusion, so the change shown is the one stored
            // with the sale.
            lblTrocoFinal->setText(fmtFecha(servico_.Cabecalho(venda_).Troco));
            PageControl1->setCurrentWidget(TabFinaliza);
            setWindowTitle(QStringLiteral("Tipo de Impressão"));
            cxFinalizar->setFocus();
        }
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    btnConcluir->setEnabled(true);
    // Runs after success and after a reported failure alike, so the grid shows what the service
    // holds and not what was last typed.
    carregaLinhas();
}

void TfrmFechaVenda::actDescontoExecute() {
    if (PageControl1->currentWidget() != TabPrecoNormal)
        return; // the NFC-e issue comes with the finishing commands
    if (const int r = JVDBGrid1->currentRow(); r >= 0 && r < linhas_.size() && linhas_[r].Valor != 0)
        EditaValor(r, 0);
    edtPago->setText(QStringLiteral("0,00"));
    const TSwitchesDesconto sw = servico_.Switches();
    if (!sw.Desconto && !sw.Acrescimo) {
        ui::ShowMessage(QStringLiteral("Função não permitida!\r\nContate o administrador!"));
        return;
    }
    // The sale's current discount record is the starting point: what the dialog does not change is
    // written back as it was.
    TDescontoVenda d = servico_.LeDesconto(venda_);
    TfrmDescAcres dlg(this);
    dlg.vTotal = d.Subtotal;
    dlg.HabilitaDesconto(sw.Desconto);
    dlg.HabilitaAcrescimo(sw.Acrescimo);
    ui::ExecModal(dlg);
    bool mudou = false;
    // Zero from the dialog means no discount was given, so a stored one is kept and not erased.
    if (dlg.vDescv > 0) {
        d.Desconto = dlg.vDescv;
        // The dialog keeps the percentage last typed, not the one of the value given; the
        // maximum-discount check reads the percentage, so it follows the value.
        d.Percentual = d.Subtotal > 0 ? ArredondaFechamento(dlg.vDescv / d.Subtotal * 100) : dlg.vDescp;
        Memo2 << " • DESCONTO - R$ " + QString::number(dlg.vDescv, 'f', 2) + "\r\n" +
                     "-  -  -  -  -  -  -  -  -  -  -  -  -  -";
        mudou = true;
    }
    if (dlg.vAcresV > 0) {
        d.Acrescimo = dlg.vAcresV;
        // The surcharge percentage follows its value too: 10 on a subtotal of 200 gives 5. A zero
        // subtotal cannot be divided by, so the percentage from the dialog is used.
        d.PercentualAcrescimo =
            d.Subtotal > 0 ? ArredondaFechamento(dlg.vAcresV / d.Subtotal * 100) : dlg.vAcresP;
        Memo2 << " • ACRÉSCIMO - R$ " + QString::number(dlg.vAcresV, 'f', 2) + "\r\n";
        mudou = true;
    }
    // A dialog closed without a value writes nothing.
    if (mudou) servico_.GravaDesconto(venda_, d);
    carregaLinhas();
    if (sw.PagamentoDinheiro) {
        edtPagar->setText(QString::number(servico_.Totais(venda_).Total, 'f', 2));
        edtPagar->setFocus();
        edtPagar->selectAll();
    } else {
        JVDBGrid1->setFocus();
    }
}

void TfrmFechaVenda::lblSelecionarClienteClick() {
    const QVariantMap r = AbreTelaVenda(QStringLiteral("TfrmConsCliForNFe"), this);
    const int codigo = r.value("vCodigo").toInt();
    // A cancelled search brings no vCodigo, which reads as 0, and the sale keeps its client.
    if (codigo > 0) {
        const QString nome = r.value("vNome").toString();
        servico_.DefineCliente(venda_, codigo, nome, r.value("vCNPJ").toString());
        lblCliente->setText(nome);
        double limite = 0;
        // The credit limit panel appears only when the service says this client has a limit to
        // show; a negative limit is drawn in red.
        const bool mostra = servico_.LimiteDisponivel(codigo, limite);
        Panel16->setVisible(mostra);
        lblLimite->setText("R$ " + QString::number(limite));
        lblLimite->setStyleSheet(limite < 0 ? QStringLiteral("color: red") : QStringLiteral("color: green"));
    }
    if (servico_.Totais(venda_).Resta == 0) JVDBGrid1->setFocus();
}

void TfrmFechaVenda::actTabelaExecute() {
    const QVariantMap r = AbreTelaVenda(QStringLiteral("TFrmConsVendedor"), this);
    // No seller chosen reads as 0 and leaves both the sale and the label unchanged.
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
        AbreTelaVenda(QStringLiteral("TfrmFPGObservacoes"), this).value("vObservacao").toString();
    // Empty text counts as cancelled, so notes already stored cannot be erased from here.
    if (obs.isEmpty()) return;
    servico_.GravaObservacoes(venda_, obs);
    QString tracos;
    for (int i = 0; i < 16; ++i)
        tracos += QStringLiteral("-  ");
    Memo2 << QStringLiteral(" • ADICIONADAS OBSERVAÇÕES") + "\r\n" + tracos;
}

// The order of the tests matters: function keys first, then Escape, then the split between pages,
// and letters and Enter last, since those belong to the payment page alone.
void TfrmFechaVenda::keyPressEvent(QKeyEvent* e) {
    // Tested before the page is known; actDescontoExecute checks the page itself and does nothing
    // outside the payment page.
    if (e->key() == Qt::Key_F4) return actDescontoExecute();
    if (PageControl1->currentWidget() == TabPrecoNormal) {
        if (e->key() == Qt::Key_F2) return lblSelecionarClienteClick();
        if (e->key() == Qt::Key_F3) return actTabelaExecute();
        if (e->key() == Qt::Key_F5) return actObsExecute();
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // On the finishing page everything not handled above goes to QDialog, so letters cannot change
    // payments there.
    if (PageControl1->currentWidget() != TabPrecoNormal) {
        QDialog::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    // Only plain ASCII letters are shortcuts, so an accented letter or Ç is passed over, and so is
    // typing in the amount box.
    if (t.size() == 1 && t[0].isLetter() && t[0].unicode() < 128 && !edtPagar->hasFocus()) {
        Letra(t.toUpper());
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (edtPagar->hasFocus()) return LancaValorReceberNaLinha();
        // Enter concludes when nothing is due or the conclude button has the focus; otherwise it
        // steps down to the next payment line and stops at the last.
        if (servico_.Totais(venda_).Resta <= 0 || btnConcluir->hasFocus()) return btnConcluirClick();
        const int r = JVDBGrid1->currentRow();
        if (r + 1 < JVDBGrid1->rowCount()) JVDBGrid1->setCurrentCell(r + 1, 2);
        return;
    }
    QDialog::keyPressEvent(e);
}

TAbreTelaVenda AbreFechaVenda(bool novo) {
    // The returned function captures only the novo flag, so it can be stored and called for many
    // sales, each with its own dialog. Missing map entries read as 0 or false.
    return [novo](QWidget* dono, const QVariantMap& e) {
        TfrmFechaVenda f(e.value("Venda").toInt(), e.value("Caixa").toBool(), novo, dono);
        // The Hospedagem flag is honoured only for the screen opened without novo.
        f.Hospedagem = !novo && e.value("Hospedagem").toBool();
        ui::ExecModal(f);
        return QVariantMap{{"vFinalizou", f.vFinalizou}};
    };
}

} // namespace qelt::pos
