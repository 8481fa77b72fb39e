/*
 * Enters a receivable or payable title, or edits an existing one, with lado_ choosing the labels,
 * the list of people, the checks and the messages. The constructor fills original_ with defaults
 * or with the stored title and shows it; titulo() lays the fields over original_ again, and Salvar
 * has TServicoLancamentos check and write the result. For a new title the amount typed is a total
 * that can be divided into instalments, and MostraParcelas previews the division as the amount or
 * the count changes.
 */
#include "finance/screens/CadTitulo.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/Listas.h"
#include "finance/Parcelas.h"
#include "finance/screens/Aba.h"
#include "finance/screens/CamposBaixa.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

// The list of people is loaded before Seleciona, which searches the items already present. The two
// signals that refresh the preview are connected after the fields are filled, so filling them does
// not trigger it and one explicit call at the end sets the first text.
TfrmCadTitulo::TfrmCadTitulo(core::TContextoAplicacao& contexto, TLado lado, int codigo, QWidget* parent)
    : QDialog(parent), contexto_(contexto), lado_(lado) {
    const bool r = lado == TLado::Receber;
    setObjectName(r ? "frmCadReceber" : "frmCadPagar");
    setWindowTitle(r ? QString::fromUtf8("Lançamento de Contas à Receber")
                     : QString::fromUtf8("Cadastro de Contas à Pagar"));
    edtCodigo = campos::Edit(this, "edtCodigo", true);
    edtEmissao = campos::Data(this, "edtEmissao", contexto_.Relogio().Hoje());
    cbTipo = new QComboBox(this);
    cbTipo->setObjectName("cbTipo");
    // The visible text is the description and the item data is the code; titulo() stores the code,
    // and the findData call below searches by it.
    for (const TTipoTitulo& t : TiposTitulo)
        cbTipo->addItem(QString::fromUtf8(t.Texto), QString::fromLatin1(t.Codigo));
    edtDocumento = campos::Maiusculo(campos::Edit(this, "edtDocumento"));
    edtDocumento->setMaxLength(15);
    edtEmpresa = campos::Edit(this, "edtEmpresa", true);
    cbPessoa = new QComboBox(this);
    cbPessoa->setObjectName(r ? "cbCliente" : "cbFornecedor");
    cbPessoa->setEditable(true);
    cbPessoa->setInsertPolicy(QComboBox::NoInsert);
    edtVencimento = campos::Data(this, "edtVencimento");
    edtHistorico = campos::Maiusculo(campos::Edit(this, "edtHistorico"));
    edtHistorico->setMaxLength(50);
    edtValor = campos::Edit(this, "edtValor");
    edtValor->setAlignment(Qt::AlignRight);
    edtParcelas = new QSpinBox(this);
    edtParcelas->setObjectName("edtParcelas");
    // The spin box starts at 1, the bottom of this range. While an existing title is edited it is
    // disabled, so Salvar passes 1.
    edtParcelas->setRange(1, 1000);
    lblParcela = new QLabel(this);
    lblParcela->setObjectName("lblParcela");
    btnSalvar = new QPushButton(QStringLiteral("F5 | Salvar"), this);
    btnSalvar->setObjectName("btnSalvar");
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    btnSair->setObjectName("btnSair");

    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("Código"), edtCodigo);
    form->addRow(QString::fromUtf8("Emissão"), edtEmissao);
    // Payables have no row for the type. The drop-down still exists but is hidden, and titulo()
    // does not read it for them.
    if (r)
        form->addRow(QStringLiteral("Tipo"), cbTipo);
    else
        cbTipo->hide();
    form->addRow(QStringLiteral("Documento"), edtDocumento);
    form->addRow(QStringLiteral("Empresa"), edtEmpresa);
    form->addRow(r ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"), cbPessoa);
    form->addRow(QStringLiteral("Vencimento"), edtVencimento);
    form->addRow(QString::fromUtf8("Histórico"), edtHistorico);
    form->addRow(QStringLiteral("Valor"), edtValor);
    auto* parcelas = new QHBoxLayout;
    parcelas->addWidget(edtParcelas);
    parcelas->addWidget(lblParcela, 1);
    form->addRow(QString::fromUtf8("Nº Parcelas"), parcelas);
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

    // the customers (or suppliers) as "name | CNPJ", reloaded with the title
    const TServicoListas listas(contexto_.Sessao());
    campos::Carrega(cbPessoa, listas.PessoasComDocumento(lado));
    // Defaults for a new title. They also stay in force when a code is given but Le finds no such
    // title.
    original_.Empresa = Dados->idEmpresa;
    original_.Data = contexto_.Relogio().Hoje();
    original_.Tipo = QStringLiteral("T");
    if (codigo > 0) {
        if (auto t = TServicoLancamentos(contexto_.Sessao()).Le(lado, codigo)) original_ = std::move(*t);
        // editing never makes copies
        edtParcelas->setEnabled(false);
    }
    edtCodigo->setText(original_.Codigo ? QString::number(original_.Codigo) : QString());
    campos::PoeData(edtEmissao, original_.Data);
    // findData gives -1 for a type that is not in the list; max turns that into 0, so the first
    // type is shown instead of a blank drop-down.
    cbTipo->setCurrentIndex(std::max(0, cbTipo->findData(original_.Tipo)));
    edtDocumento->setText(original_.Doc);
    edtEmpresa->setText(listas.FantasiaEmpresa(original_.Empresa));
    campos::Seleciona(cbPessoa, original_.Pessoa);
    campos::PoeData(edtVencimento, original_.Vencimento);
    edtHistorico->setText(original_.Historico);
    campos::PoeDinheiro(edtValor, original_.Valor);
    connect(edtValor, &QLineEdit::textChanged, this, &TfrmCadTitulo::MostraParcelas);
    connect(edtParcelas, &QSpinBox::valueChanged, this, &TfrmCadTitulo::MostraParcelas);
    MostraParcelas();
}

// Stays blank for a single instalment and for an amount that is zero or unreadable, since
// LeDinheiro gives 0 for both. The early return also means DivideParcelas is called from here only
// with at least 2 parts and a positive amount in cents.
void TfrmCadTitulo::MostraParcelas() {
    const int n = edtParcelas->value();
    const qint64 valor = campos::LeDinheiro(edtValor);
    if (n <= 1 || valor <= 0) {
        lblParcela->clear();
        return;
    }
    // the value typed is the total: the save splits it, the last instalment taking the remainder
    const QVector<qint64> partes = DivideParcelas(valor, n);
    QString texto = QString::fromUtf8("%1 parcelas de %2").arg(n).arg(br::FormataValor(partes.last()));
    if (partes.first() != partes.last())
        texto += QString::fromUtf8(" (última %1)").arg(br::FormataValor(partes.first()));
    lblParcela->setText(texto);
}

// Starts from original_ so that what the form cannot change, such as the code and the company,
// goes back to the save as it was loaded. An incomplete date becomes an invalid QDate and an
// unselected person becomes 0; judging them is left to Valida.
TTitulo TfrmCadTitulo::titulo() const {
    TTitulo t = original_;
    t.Data = campos::LeData(edtEmissao);
    if (lado_ == TLado::Receber) t.Tipo = cbTipo->currentData().toString();
    t.Doc = edtDocumento->text().trimmed();
    t.Pessoa = campos::Codigo(cbPessoa);
    t.Vencimento = campos::LeData(edtVencimento);
    t.Historico = edtHistorico->text();
    t.Valor = campos::LeDinheiro(edtValor);
    return t;
}

// A failed check shows its message, puts the focus on the field concerned and returns false with
// the form open. If Grava throws, accept() is not reached and the typed data stays on screen.
bool TfrmCadTitulo::Salvar() {
    // Takes the focus from the field being edited, so that its edit is finished before titulo()
    // reads the values. With F5 the focus would otherwise stay where the user was typing.
    edtDocumento->setFocus();
    const TTitulo t = titulo();
    if (const auto falta = TServicoLancamentos::Valida(lado_, t)) {
        ui::ShowMessage(falta->Mensagem);
        // Columns without a branch of their own go to cbPessoa.
        if (falta->Coluna == QLatin1String("DOC"))
            edtDocumento->setFocus();
        else if (falta->Coluna == QLatin1String("DTVENCIMENTO"))
            edtVencimento->setFocus();
        else if (falta->Coluna == QLatin1String("VALOR"))
            edtValor->setFocus();
        else
            cbPessoa->setFocus();
        return false;
    }
    const int codigo = TServicoLancamentos(contexto_.Sessao()).Grava(lado_, t, edtParcelas->value());
    edtCodigo->setText(QString::number(codigo));
    accept();
    return true;
}

// Asks before discarding the form; answering no leaves everything as typed.
void TfrmCadTitulo::Sair() {
    const QString texto =
        lado_ == TLado::Receber
            ? QStringLiteral("Tem Certeza de que deseja sair do cadastro de contas a receber?")
            : QStringLiteral("Tem Certeza de que deseja sair do cadastro de contas a pagar?");
    if (ui::AskYesNo(texto, QString::fromUtf8("Confirmação"))) reject();
}

// F5, Esc and Enter are consumed here. Esc must not go on to QDialog, which would close the form
// even after a no in Sair. Enter on a push button is passed on, so it does not skip to the next
// field.
bool TfrmCadTitulo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F5) {
        registers::Protegido([this] { Salvar(); });
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        Sair();
        return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::finance
