#include "pos/fechamento/screens/FrmFechaVenda.h"

#include "core/Sessao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/DialogosLancaVenda.h"
#include "pos/fechamento/screens/FrmDescAcres.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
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

namespace {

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

TfrmFechaVenda::TfrmFechaVenda(core::TContextoAplicacao& contexto, int venda, bool terminalCaixa, bool novo,
                               QWidget* parent)
    : QDialog(parent), contexto_(contexto), venda_(venda), caixa_(terminalCaixa), novo_(novo),
      servico_(contexto_.Sessao()) {
    setObjectName(novo ? QStringLiteral("TfrmFechaVenda_N") : QStringLiteral("TfrmFechaVenda"));
    InstalaDialogosLancamento(contexto_, novo);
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
    Panel13 = new QWidget;
    auto* receber = new QHBoxLayout(Panel13);
    receber->setContentsMargins(0, 0, 0, 0);
    receber->addWidget(new QLabel(QStringLiteral("Valor a receber:")));
    receber->addWidget(edtPagar);
    pag->addWidget(Panel13, 1, 0, 1, 2);
    pag->addWidget(new QLabel(QStringLiteral("Troco:")), 2, 0);
    pag->addWidget(edtTroco, 2, 1);
    JVDBGrid1 = new QTableWidget(0, 4);
    JVDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tecla"), QStringLiteral("F8 Forma de Pagamento"),
                                          QStringLiteral("Valor"), QStringLiteral("Atalho")});
    JVDBGrid1->setColumnHidden(0, true);
    JVDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    JVDBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Beside the grid: what was done to the sale and what is paid per form.
    auto* detalhes = new QVBoxLayout;
    detalhes->addWidget(new QLabel(QStringLiteral("Detalhes do\nPagamento")));
    mmDetalhes = new QPlainTextEdit;
    mmDetalhes->setReadOnly(true);
    detalhes->addWidget(mmDetalhes);
    DBGrid1 = new QTableWidget(0, 2);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Forma de PGT"), QStringLiteral("Valor")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    detalhes->addWidget(DBGrid1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(JVDBGrid1, 3);
    grades->addLayout(detalhes, 2);
    pag->addLayout(grades, 3, 0, 1, 2);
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
    auto* dividir = new QHBoxLayout;
    JvSpinEdit1 = new QSpinBox;
    JvSpinEdit1->setRange(1, 20);
    JvSpinEdit1->setValue(1);
    cxMaskEditPorPessoa = caixaFecha(true);
    dividir->addWidget(new QLabel(QStringLiteral("Dividir a conta por: ")));
    dividir->addWidget(JvSpinEdit1);
    dividir->addWidget(new QLabel(QStringLiteral("Valor por Pessoa:")));
    dividir->addWidget(cxMaskEditPorPessoa);
    pag->addLayout(dividir, 9, 0, 1, 2);
    const auto painel = [&](QWidget*& pn, const char* nome, const char* rotulo, QLineEdit*& perc,
                            QLineEdit*& valor) {
        pn = new QWidget;
        pn->setObjectName(QLatin1String(nome));
        auto* l = new QHBoxLayout(pn);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QString::fromUtf8(rotulo)));
        perc = caixaFecha(false);
        valor = caixaFecha(false);
        l->addWidget(perc);
        l->addWidget(new QLabel(QStringLiteral("%")));
        l->addWidget(new QLabel(QStringLiteral("R$")));
        l->addWidget(valor);
    };
    painel(PnDesconto, "PnDesconto", "F4 | Desconto:", edtPercenutal, edtDesconto);
    // F5 is the notes' key on this page; the surcharge is given in its boxes or F4's dialog
    painel(pnACrescimo, "pnACrescimo", "Acréscimo:", edtPercentualAcrescimo, edtAcrescimo);
    auto* ajustes = new QHBoxLayout;
    ajustes->addWidget(PnDesconto);
    ajustes->addWidget(pnACrescimo);
    pag->addLayout(ajustes, 10, 0, 1, 2);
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
    cxNFe = new QPushButton(QStringLiteral("Gerar NF-e"));
    cxNFe->hide();
    chkEndereco = new QCheckBox(QStringLiteral("Imprimir Endereço do Cliente"));
    chkEndereco->hide();
    ProgressBar1 = new QProgressBar;
    ProgressBar1->hide();
    fin->addWidget(chkEndereco, 2, 0, 1, 2);
    int r = 3;
    for (QPushButton* b : {cxFinalizar, cxPedido, cxTransmitir, cxOffline, cxNFe})
        fin->addWidget(b, r++, 0, 1, 2);
    fin->addWidget(new QLabel(QStringLiteral("Obrigado pela Preferência!  Volte Sempre!")), r++, 0, 1, 2);
    fin->addWidget(ProgressBar1, r, 0, 1, 2);
    PageControl1->addWidget(TabFinaliza);
    raiz->addWidget(PageControl1);

    pnvendedor = new QLabel(QStringLiteral("Selecione o Vendedor"));
    pnvendedor->hide();
    raiz->addWidget(pnvendedor);

    // The footer's clickable captions run the same commands as their keys.
    auto* rodape = new QHBoxLayout;
    const auto rotulo = [&](const char* nome, const char* texto, void (TfrmFechaVenda::*acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QLatin1String(nome));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, acao);
        rodape->addWidget(b);
        return b;
    };
    Label2 = rotulo("Label2", "F6 -  Informar CPF", &TfrmFechaVenda::actCPFExecute);
    lblSelecionarCliente =
        rotulo("lblSelecionarCliente", "F2 - Selecionar cliente", &TfrmFechaVenda::lblSelecionarClienteClick);
    Label21 = rotulo("Label21", "F3 - Selecionar vendedor", &TfrmFechaVenda::actTabelaExecute);
    lblObservacoes = rotulo("lblObservacoes", "F5 - Observações", &TfrmFechaVenda::actObsExecute);
    Label13 = rotulo("Label13", "ESC - Cancelar", &TfrmFechaVenda::btnCancelarClick);
    Label20 = rotulo("Label20", "F4 - Desconto", &TfrmFechaVenda::actDescontoExecute);
    btnCancelar = new QPushButton(QStringLiteral("ESC | Cancelar"));
    btnCancelar->hide();
    rodape->addWidget(btnCancelar);
    raiz->addLayout(rodape);
    // On the finishing page F4, F5 and F6 are its buttons' keys and F2 does nothing: the footer
    // names only what its keys do on the page shown.
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this] {
        const bool pagamento = PageControl1->currentWidget() == TabPrecoNormal;
        for (QPushButton* b : {Label2, lblSelecionarCliente, lblObservacoes, Label20})
            b->setVisible(pagamento);
    });

    if (!caixa_) JVDBGrid1->hide();
    connect(btnConcluir, &QPushButton::clicked, this, [this] { btnConcluirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(cxTransmitir, &QPushButton::clicked, this, [this] { cxTransmitirClick(); });
    connect(cxOffline, &QPushButton::clicked, this, [this] { cxOfflineClick(); });
    connect(cxPedido, &QPushButton::clicked, this, [this] { cxPedidoClick(); });
    connect(cxFinalizar, &QPushButton::clicked, this, [this] { cxFinalizarClick(); });
    connect(cxNFe, &QPushButton::clicked, this, [this] { cxNFeClick(); });
    JVDBGrid1->installEventFilter(this);
    connect(JVDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (carregando_ || it->column() != 2) return;
        EditaValor(it->row(), leValorFecha(it->text()));
    });
    connect(edtPagar, &QLineEdit::returnPressed, this, [this] { LancaValorReceberNaLinha(); });
    connect(JvSpinEdit1, &QSpinBox::valueChanged, this, [this] { JvSpinEdit1Change(); });
    connect(edtPercenutal, &QLineEdit::editingFinished, this, [this] { edtPercenutalExit(); });
    connect(edtDesconto, &QLineEdit::editingFinished, this, [this] { edtDescontoExit(); });
    connect(edtPercentualAcrescimo, &QLineEdit::editingFinished, this,
            [this] { edtPercentualAcrescimoExit(); });
    connect(edtAcrescimo, &QLineEdit::editingFinished, this, [this] { edtAcrescimoExit(); });
}

void TfrmFechaVenda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TfrmFechaVenda::FormShow() {
    vFinalizou = false;
    PageControl1->setCurrentWidget(TabPrecoNormal);
    if (caixa_) {
        try {
            servico_.GeraLinhasPagamento(venda_);
        } catch (const EVendaEncerrada& e) {
            encerradaFora(e);
            return;
        }
    }
    servico_.ClientePadraoNoShow(venda_);
    const auto c = servico_.Cabecalho(venda_);
    const TAjustesFechamento a = servico_.Ajustes();
    pagamentoDinheiro_ = a.PagamentoDinheiro;
    Memo2 = QStringList{QString()};
    qryCliente = servico_.RegistroCliente(c.Cliente);
    lblCliente->setText(QStringLiteral("CONSUMIDOR FINAL"));
    lblVendedor->setText(c.Vendedor.isEmpty() ? QStringLiteral("LOJA") : c.Vendedor);
    lblCaixa->setText(a.Caixa.isEmpty() ? QStringLiteral("CAIXA ADMINISTRATIVO") : a.Caixa);
    pnvendedor->setVisible(a.VendedorNaTela);
    cxNFe->setVisible(a.GerarNFe);
    btnConcluir->setText(QStringLiteral("ENTER\nConcluir"));
    btnCancelar->setText(QStringLiteral("ESC\nCancelar"));
    carregaLinhas();
    mostraDesconto();
    edtPagar->setText(edtVlRestante->text());
    Panel13->setVisible(a.PagamentoDinheiro);
    if (a.PagamentoDinheiro) {
        edtPagar->setFocus();
        edtPagar->selectAll();
    } else if (caixa_) {
        JVDBGrid1->setFocus();
        JVDBGrid1->setCurrentCell(0, 2);
    }
}

void TfrmFechaVenda::btnCancelarClick() {
    reject();
}

void TfrmFechaVenda::actSelecionaGrid() {
    if (PageControl1->currentWidget() != TabPrecoNormal || JVDBGrid1->rowCount() == 0) return;
    JVDBGrid1->setCurrentCell(0, 2);
    JVDBGrid1->setFocus();
}

void TfrmFechaVenda::JvDBGrid1Exit() {
    const auto t = servico_.Totais(venda_);
    if (t.Resta != 0) {
        if (pagamentoDinheiro_) {
            edtPagar->setText(br::FormataReais(t.Resta));
            edtPagar->setFocus();
            edtPagar->selectAll();
        }
    } else {
        if (pagamentoDinheiro_) edtPagar->setText(QStringLiteral("0,00"));
        try {
            servico_.VerificaPrazoConta(venda_, perguntas());
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
        btnConcluir->setFocus();
    }
    edtPago->setText(br::FormataReais(t.Pago));
}

bool TfrmFechaVenda::eventFilter(QObject* o, QEvent* e) {
    // F2 is the screen's customer key, not the grid's "edit this cell"
    if (o == JVDBGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 &&
        PageControl1->currentWidget() == TabPrecoNormal) {
        lblSelecionarClienteClick();
        return true;
    }
    if (o == JVDBGrid1 && e->type() == QEvent::FocusOut) {
        // Focus moving to another control of the screen, not to a dialog or menu it opened.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible() &&
            PageControl1->currentWidget() == TabPrecoNormal && !saindoGrade_) {
            saindoGrade_ = true;
            JvDBGrid1Exit();
            saindoGrade_ = false;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmFechaVenda::carregaLinhas() {
    carregando_ = true;
    const int atual = std::max(0, JVDBGrid1->currentRow());
    linhas_ = servico_.Linhas(venda_);
    JVDBGrid1->setRowCount(int(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const auto& l = linhas_[i];
        const QStringList textos{TServicoFechaVenda::LetraLinha(i), l.Forma_Descricao,
                                 br::FormataReais(l.Valor), l.Atalho};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            if (c != 2) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (c == 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            JVDBGrid1->setItem(i, c, it);
        }
    }
    if (!linhas_.isEmpty()) JVDBGrid1->setCurrentCell(std::min(atual, int(linhas_.size()) - 1), 2);
    carregando_ = false;
    MostraTotais();
    mostraDetalhes();
}

void TfrmFechaVenda::mostraDetalhes() {
    mmDetalhes->setPlainText(Memo2.join('\n'));
    const auto pagos = servico_.TotalPorForma(venda_);
    DBGrid1->setRowCount(int(pagos.size()));
    for (int i = 0; i < pagos.size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(pagos[i].Descricao));
        auto* v = new QTableWidgetItem("R$ " + br::FormataReais(pagos[i].Valor));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(i, 1, v);
    }
}

void TfrmFechaVenda::MostraTotais() {
    const auto t = servico_.Totais(venda_);
    lblTotal->setText(br::FormataReais(t.Total));
    edtVlRestante->setText(br::FormataReais(t.Resta));
    edtPago->setText(br::FormataReais(t.Pago));
    edtTroco->setText(br::FormataReais(t.Troco));
}

int TfrmFechaVenda::linhaAtual() const {
    const int r = JVDBGrid1->currentRow();
    return r >= 0 && r < linhas_.size() ? linhas_[r].Codigo : 0;
}

void TfrmFechaVenda::EditaValor(int linha, double valor) {
    if (linha < 0 || linha >= linhas_.size()) return;
    const QString pergunta = servico_.PerguntaValor(linhas_[linha].Codigo, valor);
    if (!pergunta.isEmpty() && !ui::AskYesNo(pergunta)) return carregaLinhas();
    try {
        servico_.LancaValor(linhas_[linha].Codigo, valor);
    } catch (const EFechamentoVenda& e) {
        ui::ShowError(e.Message());
    }
    carregaLinhas();
}

bool TfrmFechaVenda::ChecaLinhaCredito() {
    const int r = JVDBGrid1->currentRow();
    if (r < 0 || r >= linhas_.size() || linhas_[r].Tipo != "T") return true;
    try {
        if (servico_.ClienteEhPadrao(venda_)) lblSelecionarClienteClick();
        QString razao;
        const double credito = servico_.CreditoDisponivel(venda_, razao, novo_);
        const auto t = servico_.Totais(venda_);
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        // The 2.0 screen offers the whole credit and limits it by the sale's total.
        const QString resposta =
            novo_ ? ui::Messages().InputBox(QStringLiteral("Crédito Cliente"),
                                            "O crédito do cliente:\r\n" + razao + "\r\nDisponível: R$ " +
                                                br::FormataReais(credito) +
                                                "\r\nQual valor deseja usar do crédito?",
                                            br::FormataReais(credito), false)
                  : ui::Messages().InputBox(QStringLiteral("Credito Cliente"),
                                            "O credito do cliente: \r\n" + razao + "\r\né de: R$ " +
                                                br::FormataReais(credito) +
                                                "\r\nQual valor deseja usar do credito do cliente?",
                                            br::FormataReais(t.Resta), false);
        const QString invalido = novo_ ? QStringLiteral("Valor inválido, digite um valor válido!")
                                       : QStringLiteral("Valor invalido digite um valor valido!");
        bool ok = false;
        QString texto = resposta.trimmed();
        texto.remove('.');
        const double v = br.toDouble(texto, &ok);
        if (!ok) throw EFechamentoVenda(invalido);
        servico_.UsaCredito(linhas_[r].Codigo, v, novo_ ? t.Total : t.Resta, credito, novo_);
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
    for (int i = 0; achada && i < linhas_.size(); ++i)
        if (linhas_[i].Codigo == achada) JVDBGrid1->setCurrentCell(i, 2);
    if (!ChecaLinhaCredito()) return;
    // A credit line keeps the amount taken from the credit.
    const bool credito = linhaAtual() && linhas_[JVDBGrid1->currentRow()].Tipo == "T";
    const double resta = credito ? 0 : servico_.Totais(venda_).Resta;
    if (resta > 0 && linhaAtual()) {
        const double atual = linhas_[JVDBGrid1->currentRow()].Valor;
        EditaValor(JVDBGrid1->currentRow(), atual + resta);
    }
    if (servico_.Totais(venda_).Resta <= 0) btnConcluir->setFocus();
}

void TfrmFechaVenda::LancaValorReceberNaLinha() {
    if (!ChecaLinhaCredito()) return;
    const bool credito = linhaAtual() && linhas_[JVDBGrid1->currentRow()].Tipo == "T";
    const double v = credito ? 0 : leValorFecha(edtPagar->text());
    if (v > 0 && linhaAtual()) EditaValor(JVDBGrid1->currentRow(), v);
    edtPagar->setText(edtVlRestante->text());
    edtPagar->selectAll();
}

TPerguntasFechamento TfrmFechaVenda::perguntas() {
    TPerguntasFechamento p;
    p.Aviso = [](const QString& m) { ui::ShowMessage(m); };
    p.Confirma = [](const QString& m) { return ui::AskYesNo(m); };
    p.AutorizaSupervisor = [this] {
        if (!core::Dados) return false;
        contexto_.Autoriza(false);
        core::TFrmSupervisor s(contexto_, this);
        ui::ExecModal(s);
        Supervisor = s.cbEmpresa->currentText();
        return core::Dados->vAutorizar;
    };
    p.UsuarioSupervisor = core::Dados && core::Dados->eSupervisor;
    p.LoginSupervisor = [this] { return Supervisor; };
    p.SelecionaCliente = [this] {
        lblSelecionarClienteClick();
        return !servico_.ClienteEhPadrao(venda_);
    };
    p.Usuario = core::Dados ? core::Dados->vUsuario : QString();
    return p;
}

void TfrmFechaVenda::btnConcluirClick() {
    btnConcluir->setEnabled(false);
    try {
        TServicoFechaVenda::TConclusao c;
        c.Venda = venda_;
        c.TerminalCaixa = caixa_;
        c.Lote = core::Dados ? core::Dados->Lote : 0;
        c.Novo = novo_;
        const auto r = servico_.Conclui(c, perguntas());
        if (r == TServicoFechaVenda::TResultadoConclusao::SoFinalizar) {
            cxOffline->hide();
            cxTransmitir->hide();
            cxPedido->hide();
            cxFinalizar->show();
            PageControl1->setCurrentWidget(TabFinaliza);
        } else if (r == TServicoFechaVenda::TResultadoConclusao::Concluida) {
            ProcessaPix();
            TImpressaoFechaVenda(contexto_, venda_, this).ImprimeComprovanteCredito();
            lblTrocoFinal->setText(br::FormataReais(servico_.Cabecalho(venda_).Troco));
            PageControl1->setCurrentWidget(TabFinaliza);
            setWindowTitle(QStringLiteral("Tipo de Impressão"));
            cxFinalizar->setFocus();
        }
    } catch (const EVendaEncerrada& e) {
        encerradaFora(e);
        return;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    btnConcluir->setEnabled(true);
    carregaLinhas();
}

void TfrmFechaVenda::encerradaFora(const Exception& e) {
    if (VendaEncerrada) return;
    VendaEncerrada = true;
    // after the event that found it (the opening may be inside show()), past FormClose's undo
    QMetaObject::invokeMethod(
        this,
        [this, m = e.Message()] {
            ui::ShowError(m);
            QDialog::done(QDialog::Rejected);
        },
        Qt::QueuedConnection);
}

void TfrmFechaVenda::actDescontoExecute() {
    if (PageControl1->currentWidget() != TabPrecoNormal)
        return; // the NFC-e issue comes with the finishing commands
    // The figures change, so whatever an earlier conclusion posted goes first.
    try {
        servico_.EstornaFinanceiro(venda_);
    } catch (const EVendaEncerrada& e) {
        encerradaFora(e);
        return;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    if (const int r = JVDBGrid1->currentRow(); r >= 0 && r < linhas_.size() && linhas_[r].Valor != 0)
        EditaValor(r, 0);
    edtPago->setText(QStringLiteral("0,00"));
    const TSwitchesDesconto sw = servico_.Switches();
    if (!sw.Desconto && !sw.Acrescimo) {
        ui::ShowMessage(QStringLiteral("Função não permitida!\r\nContate o administrador!"));
        return;
    }
    TDescontoVenda d = servico_.LeDesconto(venda_);
    TfrmDescAcres dlg(this);
    dlg.vTotal = d.Subtotal;
    dlg.HabilitaDesconto(sw.Desconto);
    dlg.HabilitaAcrescimo(sw.Acrescimo);
    // only a confirmed dialog gives values: closed any other way, the sale stays as it was
    const bool aceito = ui::ExecModal(dlg) == QDialog::Accepted;
    bool mudou = false;
    if (aceito && dlg.vDescv > 0) {
        d.DescontoDado(dlg.vDescv, dlg.vDescp);
        Memo2 << " • DESCONTO - R$ " + br::FormataReais(dlg.vDescv) + "\r\n" +
                     "-  -  -  -  -  -  -  -  -  -  -  -  -  -";
        mudou = true;
    }
    if (aceito && dlg.vAcresV > 0) {
        d.AcrescimoDado(dlg.vAcresV, dlg.vAcresP);
        Memo2 << " • ACRÉSCIMO - R$ " + br::FormataReais(dlg.vAcresV) + "\r\n";
        mudou = true;
    }
    if (mudou) servico_.GravaDesconto(venda_, d);
    carregaLinhas();
    mostraDesconto();
    if (sw.PagamentoDinheiro) {
        edtPagar->setText(QString::number(servico_.Totais(venda_).Total, 'f', 2));
        edtPagar->setFocus();
        edtPagar->selectAll();
    } else {
        JVDBGrid1->setFocus();
    }
}

void TfrmFechaVenda::mostraDesconto() {
    const TDescontoVenda d = servico_.LeDesconto(venda_);
    const TSwitchesDesconto sw = servico_.Switches();
    edtPercenutal->setText(br::FormataReais(d.Percentual));
    edtDesconto->setText(br::FormataReais(d.Desconto));
    edtPercentualAcrescimo->setText(br::FormataReais(d.PercentualAcrescimo));
    edtAcrescimo->setText(br::FormataReais(d.Acrescimo));
    // A sale from a service order or quote brings its discount; a switched-off side is not given.
    PnDesconto->setEnabled(sw.Desconto && !d.DeOsOuOrcamento);
    pnACrescimo->setEnabled(sw.Acrescimo);
}

bool TfrmFechaVenda::saiCaixaDesconto(QLineEdit* caixa, double TDescontoVenda::*campo,
                                      void (TDescontoVenda::*regra)(), bool acrescimo) {
    if (acrescimo && !servico_.Switches().Acrescimo) return false;
    TDescontoVenda d = servico_.LeDesconto(venda_);
    d.*campo = std::max(0.0, leValorFecha(caixa->text()));
    (d.*regra)();
    try {
        servico_.GravaDesconto(venda_, d);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    mostraDesconto();
    MostraTotais();
    // The lines are checked against the new total from the first one.
    if (caixa_ || acrescimo) {
        carregaLinhas();
        if (JVDBGrid1->rowCount() > 0) JVDBGrid1->setCurrentCell(0, 2);
    }
    return true;
}

void TfrmFechaVenda::focaValorGrade() {
    if (PageControl1->currentWidget() != TabPrecoNormal || JVDBGrid1->rowCount() == 0) return;
    JVDBGrid1->setCurrentCell(std::max(0, JVDBGrid1->currentRow()), 2);
    JVDBGrid1->setFocus();
}

void TfrmFechaVenda::edtPercenutalExit() {
    saiCaixaDesconto(edtPercenutal, &TDescontoVenda::Percentual, &TDescontoVenda::SaiPercentualDesconto,
                     false);
}

void TfrmFechaVenda::edtDescontoExit() {
    saiCaixaDesconto(edtDesconto, &TDescontoVenda::Desconto, &TDescontoVenda::SaiValorDesconto, false);
    if (caixa_ && PageControl1->currentWidget() == TabPrecoNormal) {
        if (servico_.Switches().Acrescimo)
            edtPercentualAcrescimo->setFocus();
        else
            focaValorGrade();
    }
}

void TfrmFechaVenda::edtPercentualAcrescimoExit() {
    saiCaixaDesconto(edtPercentualAcrescimo, &TDescontoVenda::PercentualAcrescimo,
                     &TDescontoVenda::SaiPercentualAcrescimo, true);
}

void TfrmFechaVenda::edtAcrescimoExit() {
    if (saiCaixaDesconto(edtAcrescimo, &TDescontoVenda::Acrescimo, &TDescontoVenda::SaiValorAcrescimo,
                         true) &&
        caixa_)
        focaValorGrade();
}

void TfrmFechaVenda::lblSelecionarClienteClick() {
    const QVariantMap r = AbreTelaVenda(contexto_, QStringLiteral("TfrmConsCliForNFe"), this);
    const int codigo = r.value("vCodigo").toInt();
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
        if (cxFinalizar->isEnabled()) cxFinalizar->click();
        return;
    }
    {
        TfrmInsereCPF dlg(this);
        ui::ExecModal(dlg);
        QString digitos = dlg.vCNPJ;
        digitos.remove(QRegularExpression(QStringLiteral("\\D")));
        if (!digitos.isEmpty()) {
            servico_.GravaCpfNota(venda_, digitos);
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

void TfrmFechaVenda::ApagaLinhaAtual() {
    const int linha = linhaAtual();
    if (!linha || !ui::AskYesNo(QStringLiteral("Excluir registro?"), QStringLiteral("Confirmação"))) return;
    try {
        servico_.ApagaLinha(venda_, linha);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    carregaLinhas();
}

void TfrmFechaVenda::JvSpinEdit1Change() {
    const double total = servico_.Totais(venda_).Total;
    const double cada = TServicoFechaVenda::ValorPorPessoa(total, JvSpinEdit1->value()),
                 ultima = TServicoFechaVenda::ValorUltimaPessoa(total, JvSpinEdit1->value());
    cxMaskEditPorPessoa->setText(br::FormataReais(cada) +
                                 (br::Centavos(ultima) != br::Centavos(cada)
                                      ? QStringLiteral(" (última: %1)").arg(br::FormataReais(ultima))
                                      : QString()));
}

bool TfrmFechaVenda::FormClose() {
    if (vFinalizou) {
        try {
            if (!novo_ && core::Dados && servico_.PassouLimiteSangria(core::Dados->Lote))
                if (auto* tela = dynamic_cast<ITelaVenda*>(parentWidget())) tela->AlertaSangria(true);
            servico_.GravaHoraVenda(venda_);
            const auto c = servico_.Cabecalho(venda_);
            Label5 = "R$ " + br::FormataReais(c.Total);
            Label4 = "R$ " + br::FormataReais(c.Troco);
        } catch (const Exception& e) {
            ui::ShowError(e.Message()); // the sale is finished; the screen closes all the same
        }
        return true;
    }
    try {
        if (windowTitle() != QLatin1String("Forma de Pagamento")) {
            // Back from the finishing stage: what the conclusion posted goes, and the sale is
            // open for payment again.
            servico_.EstornaFinanceiro(venda_);
            PageControl1->setCurrentWidget(TabPrecoNormal);
            setWindowTitle(QStringLiteral("Forma de Pagamento"));
            carregaLinhas();
            return false;
        }
        if (ui::MessageBox(QStringLiteral("Tem certeza de que deseja sair da tela de forma de pagamento?"),
                           QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                           ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
            return false;
        // Reversed only once the operator has confirmed leaving.
        servico_.EstornaFinanceiro(venda_);
    } catch (const EVendaEncerrada& e) {
        encerradaFora(e);
        return false;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return false;
    }
    return true;
}

void TfrmFechaVenda::done(int r) {
    if (FormClose()) QDialog::done(r);
}

void TfrmFechaVenda::keyPressEvent(QKeyEvent* e) {
    if (PageControl1->currentWidget() == TabFinaliza) {
        // the finishing commands, as their buttons show them
        if (e->key() == Qt::Key_F3 && !cxOffline->isHidden()) return cxOffline->click();
        if (e->key() == Qt::Key_F4 && !cxTransmitir->isHidden()) return cxTransmitir->click();
        if (e->key() == Qt::Key_F5 && !cxPedido->isHidden()) return cxPedido->click();
    }
    if (e->key() == Qt::Key_F4) return actDescontoExecute();
    if (e->key() == Qt::Key_F6) return actCPFExecute();
    if (e->key() == Qt::Key_F8) return actSelecionaGrid();
    if (PageControl1->currentWidget() == TabPrecoNormal) {
        if (e->key() == Qt::Key_F2) return lblSelecionarClienteClick();
        if (e->key() == Qt::Key_F3) return actTabelaExecute();
        if (e->key() == Qt::Key_F5) return actObsExecute();
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) &&
        PageControl1->currentWidget() == TabPrecoNormal)
        return ApagaLinhaAtual();
    if (PageControl1->currentWidget() != TabPrecoNormal) {
        QDialog::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isLetter() && t[0].unicode() < 128 && !edtPagar->hasFocus()) {
        Letra(t.toUpper());
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (edtPagar->hasFocus()) return LancaValorReceberNaLinha();
        // Enter in a discount or surcharge box only leaves it (its rule ran already).
        for (QLineEdit* c : {edtPercenutal, edtDesconto, edtPercentualAcrescimo, edtAcrescimo})
            if (c->hasFocus()) return void(focusNextChild());
        if (servico_.Totais(venda_).Resta <= 0 || btnConcluir->hasFocus()) return btnConcluirClick();
        const int r = JVDBGrid1->currentRow();
        if (r + 1 < JVDBGrid1->rowCount()) JVDBGrid1->setCurrentCell(r + 1, 2);
        return;
    }
    QDialog::keyPressEvent(e);
}

TAbreTelaVenda AbreFechaVenda(bool novo) {
    return [novo](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& e) {
        TfrmFechaVenda f(contexto, e.value("Venda").toInt(), e.value("Caixa").toBool(), novo, dono);
        f.Hospedagem = !novo && e.value("Hospedagem").toBool();
        ui::ExecModal(f);
        return QVariantMap{{"vFinalizou", f.vFinalizou},
                           {"VendaEncerrada", f.VendaEncerrada},
                           {"Label5", f.Label5},
                           {"Label4", f.Label4}};
    };
}

} // namespace qelt::pos
