/*
 * Settles a single title, receivable or payable, in a modal dialog. TServicoBaixas prepares
 * baixa_, the field exits keep each percentage and its value in step inside it, and Salvar reads
 * the fields once more before validating and writing. The outcome goes to resultado_, from which
 * the receipt of a receivable is printed. Balances are computed by baixa_ itself, so each change
 * to interest or discount has to be followed by mostraSaldos.
 */
#include "finance/screens/BaixaTitulo.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/Comprovantes.h"
#include "finance/Listas.h"
#include "finance/RegrasBaixa.h"
#include "finance/screens/Aba.h"
#include "finance/screens/CamposBaixa.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

// Loads the combo boxes before selecting the prepared account and payment form, since a selection
// needs its entry to be in the list. The fields are then filled from baixa_, and mostraSaldos runs
// once interest and discount are in place.
TfrmBaixaTitulo::TfrmBaixaTitulo(core::TContextoAplicacao& contexto, TLado lado, int titulo, QWidget* parent)
    : QDialog(parent), contexto_(contexto), lado_(lado) {
    const bool r = lado == TLado::Receber;
    setObjectName(r ? "frmBaixaReceber" : "frmBaixaPagar");
    setWindowTitle(r ? QString::fromUtf8("Baixar - Contas à Receber")
                     : QString::fromUtf8("Baixar - Contas à Pagar"));
    edtData = campos::Data(this, "edtData");
    edtValorParcela = campos::Edit(this, "edtValorParcela", true);
    edtPercJuros = campos::Edit(this, "edtPercJuros");
    edtJuros = campos::Edit(this, "edtJuros");
    edtPercDesconto = campos::Edit(this, "edtPercDesconto");
    edtDesconto = campos::Edit(this, "edtDesconto");
    edtSaldoComJuros = campos::Edit(this, "edtSaldoComJuros", true);
    edtSaldo = campos::Edit(this, "edtSaldo", true);
    edtRecebido = campos::Edit(this, "edtRecebido");
    for (QLineEdit* e : {edtValorParcela, edtPercJuros, edtJuros, edtPercDesconto, edtDesconto,
                         edtSaldoComJuros, edtSaldo, edtRecebido})
        e->setAlignment(Qt::AlignRight);
    cbPlano = new QComboBox(this);
    cbPlano->setObjectName("cbPlano");
    cbConta = new QComboBox(this);
    cbConta->setObjectName("cbConta");
    cbForma = new QComboBox(this);
    cbForma->setObjectName("cbForma");
    edtCheque = campos::Edit(this, "edtCheque");
    lblAtraso = new QLabel(this);
    lblAtraso->setObjectName("lblAtraso");
    lblDadosConta = new QLabel(this);
    lblDadosConta->setObjectName("lblDadosConta");
    btnSalvar = new QPushButton(QStringLiteral("F5 | Salvar"), this);
    btnSalvar->setObjectName("btnSalvar");
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    btnSair->setObjectName("btnSair");

    auto* form = new QFormLayout;
    form->addRow(r ? QStringLiteral("Recebido Em:") : QStringLiteral("Pago Em:"), edtData);
    form->addRow(r ? QString::fromUtf8("Valor à Receber:") : QString::fromUtf8("Valor à Pagar:"),
                 edtValorParcela);
    auto* juros = new QHBoxLayout;
    juros->addWidget(edtPercJuros);
    juros->addWidget(edtJuros);
    form->addRow(QStringLiteral(" Juros:"), juros);
    auto* desconto = new QHBoxLayout;
    desconto->addWidget(edtPercDesconto);
    desconto->addWidget(edtDesconto);
    form->addRow(QStringLiteral("Desconto:"), desconto);
    form->addRow(QStringLiteral("Saldo com Juros:"), edtSaldoComJuros);
    form->addRow(QStringLiteral("Saldo:"), edtSaldo);
    form->addRow(r ? QStringLiteral("Valor Recebido:") : QStringLiteral("Valor Pago:"), edtRecebido);
    form->addRow(QStringLiteral("Plano de Contas:"), cbPlano);
    // a payment leaves the account it is paid from
    form->addRow(r ? QStringLiteral("Conta de Destino:") : QStringLiteral("Conta de Origem:"), cbConta);
    if (r) {
        form->addRow(QStringLiteral("Forma de Pagamento:"), cbForma);
        form->addRow(QString::fromUtf8("Número Cheque:"), edtCheque);
        form->addRow(QString(), lblAtraso);
    } else {
        // These widgets exist on the payable side as well, only hidden and outside the layout, so
        // code such as leCampos can use edtCheque without checking the side.
        cbForma->hide();
        edtCheque->hide();
        lblAtraso->hide();
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(lblDadosConta);
    lay->addLayout(botoes);

    connect(btnSalvar, &QPushButton::clicked, this, [this] { registers::Protegido([this] { Salvar(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtJuros, &QLineEdit::editingFinished, this, &TfrmBaixaTitulo::JurosExit);
    connect(edtPercJuros, &QLineEdit::editingFinished, this, &TfrmBaixaTitulo::PercJurosExit);
    connect(edtDesconto, &QLineEdit::editingFinished, this, &TfrmBaixaTitulo::DescontoExit);
    connect(edtPercDesconto, &QLineEdit::editingFinished, this, &TfrmBaixaTitulo::PercDescontoExit);
    // Comes after all widgets are created, because only children present now receive the filter.
    InstalaTeclas(this, this);

    const TServicoListas listas(contexto_.Sessao());
    campos::Carrega(cbForma, listas.FormasPagamento());
    campos::Carrega(cbPlano, listas.Planos(r ? QStringLiteral("C") : QStringLiteral("D")));
    campos::Carrega(cbConta, listas.Contas());
    TServicoBaixas servico(contexto_.Sessao());
    baixa_ = servico.Prepara(lado, titulo);
    // Prepara returns a complete record, so the cash data must be added afterwards or it would be
    // overwritten.
    baixa_.Caixa = {Dados->vLancamentoCaixa, Dados->vidLote};
    campos::PoeData(edtData, baixa_.Data);
    campos::Seleciona(cbConta, baixa_.Conta);
    campos::Seleciona(cbForma, baixa_.Forma);
    campos::PoeDinheiro(edtValorParcela, baixa_.Parcela);
    campos::PoePercentual(edtPercJuros, baixa_.PercJuros);
    campos::PoeDinheiro(edtJuros, baixa_.Juros);
    campos::PoePercentual(edtPercDesconto, 0);
    campos::PoeDinheiro(edtDesconto, 0);
    campos::PoeDinheiro(edtRecebido, 0);
    lblAtraso->setText(QString::number(baixa_.DiasAtraso) + QStringLiteral(" dias de atraso"));
    lblDadosConta->setText((r ? QString() : QStringLiteral("Fornecedor: ")) + baixa_.NomePessoa);
    mostraSaldos();
    // The plan is the one combo box that gets no prepared selection, so the user starts there.
    cbPlano->setFocus();
}

// Both amounts are computed on demand from baixa_, not stored, so this only needs calling after a
// change to interest or discount.
void TfrmBaixaTitulo::mostraSaldos() {
    campos::PoeDinheiro(edtSaldoComJuros, baixa_.SaldoComJuros());
    campos::PoeDinheiro(edtSaldo, baixa_.Saldo());
}

void TfrmBaixaTitulo::JurosExit() {
    baixa_.Juros = campos::LeDinheiro(edtJuros);
    baixa_.PercJuros = PercentualDoValor(baixa_.Juros, baixa_.Parcela);
    campos::PoePercentual(edtPercJuros, baixa_.PercJuros);
    mostraSaldos();
}

// The opposite direction of JurosExit: 2.5 percent of 200.00 gives 5.00. Only the other field is
// rewritten, so the percentage stays on screen as it was typed.
void TfrmBaixaTitulo::PercJurosExit() {
    baixa_.PercJuros = campos::LePercentual(edtPercJuros);
    baixa_.Juros = ValorDoPercentual(baixa_.PercJuros, baixa_.Parcela);
    campos::PoeDinheiro(edtJuros, baixa_.Juros);
    mostraSaldos();
}

// The base is the instalment value without interest, the same base the interest uses, so neither
// of the two affects the other.
void TfrmBaixaTitulo::DescontoExit() {
    baixa_.Desconto = campos::LeDinheiro(edtDesconto);
    baixa_.PercDesconto = PercentualDoValor(baixa_.Desconto, baixa_.Parcela);
    campos::PoePercentual(edtPercDesconto, baixa_.PercDesconto);
    mostraSaldos();
}

void TfrmBaixaTitulo::PercDescontoExit() {
    baixa_.PercDesconto = campos::LePercentual(edtPercDesconto);
    baixa_.Desconto = ValorDoPercentual(baixa_.PercDesconto, baixa_.Parcela);
    campos::PoeDinheiro(edtDesconto, baixa_.Desconto);
    mostraSaldos();
}

// Copies the screen into baixa_ just before validation. The percentages are not read here; they
// keep what the exit handlers or Prepara left, which is why Salvar moves the focus first.
void TfrmBaixaTitulo::leCampos() {
    baixa_.Data = campos::LeData(edtData);
    baixa_.Juros = campos::LeDinheiro(edtJuros);
    baixa_.Desconto = campos::LeDinheiro(edtDesconto);
    baixa_.Recebido = campos::LeDinheiro(edtRecebido);
    baixa_.Plano = campos::Codigo(cbPlano);
    baixa_.Conta = campos::Codigo(cbConta);
    // The payment form is hidden for payables, so theirs keeps the value that Prepara supplied.
    if (lado_ == TLado::Receber) baixa_.Forma = campos::Codigo(cbForma);
    // An empty, non-numeric or overflowing text becomes 0, because toInt returns 0 when the
    // conversion fails.
    baixa_.Cheque = edtCheque->text().trimmed().toInt();
}

bool TfrmBaixaTitulo::Salvar() {
    // F5 calls Salvar directly and does not pass through the button, so the button's state is
    // checked here. While a write is in progress the button is disabled and a second call ends at
    // once.
    if (!btnSalvar->isEnabled()) return false;
    // Takes the focus from the field being edited, so that its exit handler brings percentage and
    // value into step before the fields are read.
    edtSaldo->setFocus();
    leCampos();
    // Only the first problem reported is shown. Its column selects the field to focus, with the
    // received amount as the fallback for columns not listed.
    if (const auto falta = TServicoBaixas::Valida(baixa_)) {
        ui::ShowMessage(falta->Mensagem);
        if (falta->Coluna == QLatin1String("FKPLANO"))
            cbPlano->setFocus();
        else if (falta->Coluna == QLatin1String("FKCONTA"))
            cbConta->setFocus();
        else if (falta->Coluna == QLatin1String("DATA"))
            edtData->setFocus();
        else
            edtRecebido->setFocus();
        return false;
    }
    btnSalvar->setEnabled(false);
    try {
        // resultado_ changes only if the call succeeds; after an exception it still holds the
        // earlier result, the button is enabled again and the dialog stays open for another
        // attempt.
        resultado_ = TServicoBaixas(contexto_.Sessao()).Baixa(baixa_);
    } catch (const std::exception& e) {
        btnSalvar->setEnabled(true);
        ui::ShowMessage(QStringLiteral("Erro ao Baixar parcela!\r") + QString::fromUtf8(e.what()));
        return false;
    }
    btnSalvar->setEnabled(true);
    // The settlement is already stored here. Receivables are offered a receipt, payables just get
    // a confirmation, and the dialog is accepted whatever the answer.
    if (lado_ == TLado::Receber) {
        if (ui::AskYesNo(
                QStringLiteral("Baixa de título efetuada com sucesso!\r\nDeseja Imprimir Comprovante?"),
                QString::fromUtf8("Confirmação")))
            registers::Protegido([this] { ImprimeComprovante(); });
    } else {
        ui::ShowMessage(QString::fromUtf8("Baixa de título efetuada com sucesso!"));
    }
    accept();
    return true;
}

// Works from the receipt id in resultado_ and the person in baixa_. It ends without a message when
// that id is 0 or the template does not load, and in both cases before any query is opened.
void TfrmBaixaTitulo::ImprimeComprovante() {
    if (!resultado_.Recebimento) return;
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelReciboBobina"))) return;
    const TServicoComprovantes comprovantes(contexto_.Sessao());
    data::TQuery recibo, cliente;
    comprovantes.AbreRecebimento(recibo, resultado_.Recebimento);
    comprovantes.AbreCliente(cliente, baixa_.Pessoa);
    rel.RegistrarDataSet("frxDBRecibo", recibo);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBClientes", cliente);
    rel.Variavel("USUARIO", Dados->vUsuario);
    rel.Variavel("CAIXA", QStringLiteral("CAIXA GERAL"));
    rel.ShowReport();
}

// Handles keys ahead of the child widgets. F5 saves through the same guarded call as the button.
bool TfrmBaixaTitulo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F5) {
        registers::Protegido([this] { Salvar(); });
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        const QString texto =
            lado_ == TLado::Receber
                ? QStringLiteral("Tem Certeza de que deseja sair do contas a receber?")
                : QStringLiteral("Tem Certeza de que deseja sair da baixa de contas a pagar?");
        // Escape asks for confirmation, unlike the exit button, which is connected straight to
        // reject. The key is consumed even when the answer is no; otherwise QDialog would close on
        // it anyway.
        if (ui::AskYesNo(texto, QString::fromUtf8("Confirmação"))) reject();
        return true;
    }
    // Only combo boxes turn Enter into a move to the next field here; in the other widgets the key
    // keeps its normal Qt handling.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QComboBox*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::finance
