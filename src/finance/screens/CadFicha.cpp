/*
 * Edits one entry of a customer's account card, either a purchase on account or money received, in
 * one form whose fields and checks depend on credito_. The constructor loads the drop-downs, fills
 * the fields from the entry it is given and keeps a copy of it in lancamento_. Salvar lays the
 * typed values over that copy, lets TServicoFicha check and then write them, and accepts the
 * dialog once the write has returned. The save button and F5 both reach Salvar through
 * registers::Protegido.
 */
#include "finance/screens/CadFicha.h"

#include "dados/SessaoDados.h"
#include "finance/Listas.h"
#include "finance/screens/Aba.h"
#include "finance/screens/CamposBaixa.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::finance {

// The widgets are created for both kinds of entry, so the member pointers are valid in a debit
// too; credito decides which of them get a row in the form. The lists must be loaded before the
// Seleciona calls, which look a code up among the items already there.
TfrmCadFicha::TfrmCadFicha(core::TContextoAplicacao& contexto, bool credito,
                           const TLancamentoFicha& lancamento, QWidget* parent)
    : QDialog(parent), contexto_(contexto), credito_(credito), lancamento_(lancamento) {
    setObjectName(credito ? "frmCadFichaClieR" : "frmCadFichaCliente");
    setWindowTitle(credito ? QStringLiteral("Receber Ficha de Clientes")
                           : QStringLiteral("Cadastro de Ficha de Clientes"));
    edtCodigo = campos::Edit(this, "edtCodigo", true);
    edtEmissao = campos::Data(this, "edtEmissao", lancamento.Emissao);
    // The date of a credit is for display: Salvar does not read it back, so the date that came in
    // with lancamento is written unchanged.
    edtEmissao->setReadOnly(credito);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName("cbCliente");
    cbCliente->setEditable(true);
    cbCliente->setInsertPolicy(QComboBox::NoInsert);
    cbPlano = new QComboBox(this);
    cbPlano->setObjectName("cbPlano");
    cbConta = new QComboBox(this);
    cbConta->setObjectName("cbConta");
    cbForma = new QComboBox(this);
    cbForma->setObjectName("cbForma");
    edtHistorico = campos::Maiusculo(campos::Edit(this, "edtHistorico"));
    edtHistorico->setMaxLength(50);
    edtValor = campos::Edit(this, "edtValor");
    edtValor->setAlignment(Qt::AlignRight);
    edtDocumento = campos::Edit(this, "edtDocumento");
    edtDocumento->setMaxLength(10);
    btnSalvar = new QPushButton(QStringLiteral("F5 | Salvar"), this);
    btnSalvar->setObjectName("btnSalvar");
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    btnSair->setObjectName("btnSair");

    auto* form = new QFormLayout;
    form->addRow(credito ? QString::fromUtf8("Código:") : QString::fromUtf8("Código"), edtCodigo);
    form->addRow(credito ? QString::fromUtf8("Emissão:") : QString::fromUtf8("Emissão"), edtEmissao);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    if (credito) {
        form->addRow(QStringLiteral("Tipo de Contas:"), cbPlano);
        form->addRow(QStringLiteral("Conta de Destino:"), cbConta);
        form->addRow(QStringLiteral("Forma de Pagamento:"), cbForma);
        form->addRow(QString::fromUtf8("Histórico:"), edtHistorico);
        form->addRow(QStringLiteral("Valor Recebido:"), edtValor);
        form->addRow(QString::fromUtf8("Número Cheque:"), edtDocumento);
    } else {
        form->addRow(QString::fromUtf8("Histórico"), edtHistorico);
        form->addRow(QString::fromUtf8("Saída"), edtValor);
        // These have the dialog as parent but no place in its layout, so without hide() they would
        // be drawn on top of the form.
        for (QWidget* w : std::initializer_list<QWidget*>{cbPlano, cbConta, cbForma, edtDocumento})
            w->hide();
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(botoes);
    connect(btnSalvar, &QPushButton::clicked, this, [this] { registers::Protegido([this] { Salvar(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    InstalaTeclas(this, this);

    const TServicoListas listas(contexto_.Sessao());
    campos::Carrega(cbCliente, listas.Pessoas(TLado::Receber));
    campos::Carrega(cbPlano, listas.Planos(QStringLiteral("C")));
    campos::Carrega(cbConta, listas.Contas());
    campos::Carrega(cbForma, listas.FormasPagamento());
    edtCodigo->setText(lancamento.Codigo ? QString::number(lancamento.Codigo) : QString());
    campos::Seleciona(cbCliente, lancamento.Pessoa);
    campos::Seleciona(cbPlano, lancamento.Plano);
    campos::Seleciona(cbConta, lancamento.Conta);
    campos::Seleciona(cbForma, lancamento.Forma);
    edtHistorico->setText(lancamento.Historico);
    campos::PoeDinheiro(edtValor, credito ? lancamento.Entrada : lancamento.Saida);
    edtDocumento->setText(lancamento.Documento);
}

// Returns false, with the dialog still open and the typed text intact, when the check finds
// something missing. Starting from lancamento_ keeps the values the form does not edit, such as
// Codigo and, in a debit, the plan, account and payment form behind the hidden drop-downs.
bool TfrmCadFicha::Salvar() {
    // F5 does not move the focus by itself. Moving it here ends the edit in the field being typed
    // in before its value is read.
    if (!credito_) edtHistorico->setFocus();
    TLancamentoFicha l = lancamento_;
    if (!credito_) l.Emissao = campos::LeData(edtEmissao);
    l.Pessoa = campos::Codigo(cbCliente);
    l.Historico = edtHistorico->text();
    if (credito_) {
        l.Plano = campos::Codigo(cbPlano);
        l.Conta = campos::Codigo(cbConta);
        l.Forma = campos::Codigo(cbForma);
        l.Entrada = campos::LeDinheiro(edtValor);
        l.Documento = edtDocumento->text().trimmed();
    } else {
        l.Saida = campos::LeDinheiro(edtValor);
    }
    const auto falta = credito_ ? TServicoFicha::ValidaCredito(l) : TServicoFicha::ValidaDebito(l);
    if (falta) {
        ui::ShowMessage(falta->Mensagem);
        // The check answers with a database column, translated here to the widget that edits it. A
        // column without a branch of its own lands on edtValor, so a new check on another field
        // needs a branch here.
        if (falta->Coluna == QLatin1String("FKPESSOA"))
            cbCliente->setFocus();
        else if (falta->Coluna == QLatin1String("FKPLANO"))
            cbPlano->setFocus();
        else if (falta->Coluna == QLatin1String("FK_CONTA"))
            cbConta->setFocus();
        else if (falta->Coluna == QLatin1String("FK_FPG"))
            cbForma->setFocus();
        else if (falta->Coluna == QLatin1String("HISTORICO"))
            edtHistorico->setFocus();
        else
            edtValor->setFocus();
        return false;
    }
    // If Grava throws, neither the assignment nor accept() runs, so lancamento_ keeps its old code
    // and the dialog stays open for another try.
    lancamento_.Codigo = TServicoFicha(contexto_.Sessao()).Grava(l, credito_);
    accept();
    return true;
}

// Returning true consumes the key. For Esc this keeps QDialog from closing the form by itself
// after the user has answered no.
bool TfrmCadFicha::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F5) {
        registers::Protegido([this] { Salvar(); });
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da ficha de clientes?"),
                         QString::fromUtf8("Confirmação")))
            reject();
        return true;
    }
    // Enter walks to the next field instead of pressing the dialog's default button. A focused
    // button is left out, so Enter still reaches it.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::finance
