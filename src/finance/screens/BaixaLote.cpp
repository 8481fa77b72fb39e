/*
 * Settles all marked titles of one person in a single batch, for receivables or payables. The
 * constructor fills lote_ from TServicoBaixas, and from then on lote_ is the working copy: each
 * field exit changes it and mostraTotais writes it back to the screen. Salvar reads the remaining
 * fields, validates, writes the batch and keeps the number it got in codigo_, which the receipt
 * needs. The two sides share the code but differ in how they cut or round interest and discount.
 */
#include "finance/screens/BaixaLote.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/Comprovantes.h"
#include "finance/Listas.h"
#include "finance/RegrasBaixa.h"
#include "finance/Titulos.h"
#include "finance/screens/Aba.h"
#include "finance/screens/CamposBaixa.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Protegido.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace qelt::finance {

using core::Dados;

namespace {
// Header money as the batch fields hold it: thousandths cut, then two decimals.
qint64 CentavosCortados(double reais) {
    // Both steps cut and neither rounds: 12.3456 becomes 12.345 and then 1234 centavos, and 12.999
    // gives 1299, not 1300.
    return br::TDinheiro::DeReais(br::Truncar(reais, 3), br::TRegraArredondamento::Truncamento).Centavos();
}
} // namespace

// Widgets, signals and key filter come first, then the lists, then the batch. Filling the fields
// at the end does not set off the exit handlers, because QLineEdit emits editingFinished on Enter
// or loss of focus, not on setText.
TfrmBaixaLote::TfrmBaixaLote(core::TContextoAplicacao& contexto, TLado lado, int pessoa, QWidget* parent)
    : QDialog(parent), contexto_(contexto), idCliente(pessoa), lado_(lado) {
    const bool r = lado == TLado::Receber;
    setObjectName(r ? "frmBaixaReceberLote" : "frmBaixaPagarLote");
    setWindowTitle(r ? QString::fromUtf8("Baixar - Contas à Receber em Lote")
                     : QString::fromUtf8("Baixar - Contas à Pagar em Lote"));
    grdTitulos = new QTableWidget(this);
    grdTitulos->setObjectName("grdTitulos");
    grdTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    edtLote = campos::Edit(this, "edtLote", true);
    cbPlano = new QComboBox(this);
    cbPlano->setObjectName("cbPlano");
    cbConta = new QComboBox(this);
    cbConta->setObjectName("cbConta");
    cbForma = new QComboBox(this);
    cbForma->setObjectName("cbForma");
    edtSaldo = campos::Edit(this, "edtSaldo", true);
    edtJurosPerc = campos::Edit(this, "edtJurosPerc");
    edtJurosValor = campos::Edit(this, "edtJurosValor");
    btnCancelarJuros = new QPushButton(QStringLiteral("Cancelar Juros"), this);
    btnCancelarJuros->setObjectName("btnCancelarJuros");
    edtTotalComJuros = campos::Edit(this, "edtTotalComJuros", true);
    edtDescontoPerc = campos::Edit(this, "edtDescontoPerc", r);
    edtDescontoValor = campos::Edit(this, "edtDescontoValor", r);
    edtTotalFinal = campos::Edit(this, "edtTotalFinal", true);
    edtTotalRecebido = campos::Edit(this, "edtTotalRecebido");
    edtData = campos::Data(this, "edtData", contexto_.Relogio().Hoje());
    btnSalvar = new QPushButton(QStringLiteral("F5 | Salvar"), this);
    btnSalvar->setObjectName("btnSalvar");
    btnSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    btnSair->setObjectName("btnSair");

    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("Número do Lote:"), edtLote);
    form->addRow(QStringLiteral("Plano de Contas:"), cbPlano);
    form->addRow(r ? QStringLiteral("Conta de Destino:") : QStringLiteral("Conta de Origem:"), cbConta);
    form->addRow(QStringLiteral("Forma de Pagamento:"), cbForma);
    form->addRow(QStringLiteral("Saldo:"), edtSaldo);
    auto* juros = new QHBoxLayout;
    juros->addWidget(edtJurosPerc);
    juros->addWidget(edtJurosValor);
    juros->addWidget(btnCancelarJuros);
    form->addRow(QStringLiteral(" Juros:"), juros);
    form->addRow(QStringLiteral("Saldo com Juros:"), edtTotalComJuros);
    auto* desconto = new QHBoxLayout;
    desconto->addWidget(edtDescontoPerc);
    desconto->addWidget(edtDescontoValor);
    form->addRow(QStringLiteral("Desconto:"), desconto);
    form->addRow(r ? QString::fromUtf8("Total à Receber:") : QString::fromUtf8("Total  à Pagar:"),
                 edtTotalFinal);
    form->addRow(r ? QStringLiteral("Total  Recebido:") : QStringLiteral("Total Pago:"), edtTotalRecebido);
    form->addRow(QStringLiteral("Recebido Em:"), edtData);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grdTitulos);
    lay->addLayout(form);
    lay->addLayout(botoes);
    if (!r) btnCancelarJuros->hide();

    connect(btnSalvar, &QPushButton::clicked, this, [this] { registers::Protegido([this] { Salvar(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCancelarJuros, &QPushButton::clicked, this, &TfrmBaixaLote::CancelarJuros);
    connect(edtJurosPerc, &QLineEdit::editingFinished, this, &TfrmBaixaLote::JurosPercExit);
    connect(edtJurosValor, &QLineEdit::editingFinished, this, &TfrmBaixaLote::JurosValorExit);
    connect(edtDescontoPerc, &QLineEdit::editingFinished, this, &TfrmBaixaLote::DescontoPercExit);
    connect(edtDescontoValor, &QLineEdit::editingFinished, this, &TfrmBaixaLote::DescontoValorExit);
    // Leaving the received amount only recomputes the discount from its percentage; the amount
    // itself goes into lote_ when Salvar reads it.
    connect(edtTotalRecebido, &QLineEdit::editingFinished, this, &TfrmBaixaLote::DescontoPercExit);
    // Has to follow the creation of the widgets, since the filter reaches only children that
    // already exist; one created later would bypass the F5 and Enter handling in eventFilter.
    InstalaTeclas(this, this);

    const TServicoListas listas(contexto_.Sessao());
    campos::Carrega(cbPlano, listas.Planos(r ? QStringLiteral("C") : QStringLiteral("D")));
    campos::Carrega(cbConta, listas.Contas());
    campos::Carrega(cbForma, listas.FormasPagamento());
    // Only receivables start with a plan and an account preselected by name; on the payable side
    // no such choice is made here.
    if (r) {
        campos::SelecionaTexto(cbPlano, QStringLiteral("RECEBIMENTODE CONTAS"));
        campos::SelecionaTexto(cbConta, QStringLiteral("CAIXA GERAL"));
    }

    TServicoBaixas servico(contexto_.Sessao());
    lote_ = servico.PreparaLote(lado, pessoa);
    // Set after PreparaLote, whose result replaces the whole of lote_ and would overwrite an
    // earlier assignment.
    lote_.Caixa = {Dados->vLancamentoCaixa, Dados->vidLote};
    // This number is only the expected one, for display. Salvar replaces it with the number that
    // BaixaLote returns.
    codigo_ = servico.ProximoLote(lado);
    edtLote->setText(QString::number(codigo_));
    const QStringList titulos{QString::fromUtf8("Código"),  QStringLiteral("Documento"),
                              QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"),
                              QStringLiteral("Saldo"),      QStringLiteral("Dias"),
                              QStringLiteral("Juros"),      QStringLiteral("Saldo c/ Juros")};
    grdTitulos->setColumnCount(titulos.size());
    grdTitulos->setHorizontalHeaderLabels(titulos);
    grdTitulos->setRowCount(lote_.Titulos.size());
    for (int i = 0; i < lote_.Titulos.size(); ++i) {
        const TTituloMarcado& t = lote_.Titulos[i];
        // Interest and balance with interest are held in thousandths here, while FormataValor gets
        // centavos as it does for Saldo. The integer division drops the last digit, so 1239
        // thousandths show as 123 centavos.
        const QStringList c{QString::number(t.Codigo),
                            t.Doc,
                            t.Data.toString(QStringLiteral("dd/MM/yyyy")),
                            t.Vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                            br::FormataValor(t.Saldo),
                            QString::number(t.DiasAtraso),
                            br::FormataValor(t.JurosMilesimos / 10),
                            br::FormataValor(t.SaldoComJurosMilesimos / 10)};
        for (int j = 0; j < c.size(); ++j)
            grdTitulos->setItem(i, j, new QTableWidgetItem(c[j]));
    }
    // the company's daily rate sets the interest; without one it may be typed
    const double jurosDia = servico.JurosDia(Dados->idEmpresa);
    // The lock applies to receivables only; for payables both interest fields stay editable
    // whatever the daily rate is.
    edtJurosPerc->setReadOnly(r && jurosDia > 0);
    edtJurosValor->setReadOnly(r && jurosDia > 0);
    campos::PoePercentual(edtDescontoPerc, 0);
    campos::PoeDinheiro(edtTotalRecebido, 0);
    mostraTotais();
}

// Redraws the fields from lote_, so typed text is replaced by the value actually held. The
// discount percentage and the received amount are not written here: whoever changes PercDesconto
// in code must update its field too, as DescontoValorExit does.
void TfrmBaixaLote::mostraTotais() {
    campos::PoeDinheiro(edtSaldo, lote_.Saldo);
    campos::PoePercentual(edtJurosPerc, lote_.PercJuros);
    campos::PoeDinheiro(edtJurosValor, lote_.Juros);
    campos::PoeDinheiro(edtTotalComJuros, lote_.TotalComJuros);
    campos::PoeDinheiro(edtDescontoValor, lote_.Desconto);
    campos::PoeDinheiro(edtTotalFinal, lote_.TotalFinal());
}

void TfrmBaixaLote::JurosPercExit() {
    lote_.PercJuros = campos::LePercentual(edtJurosPerc);
    const double v = br::Reais(lote_.Saldo) * lote_.PercJuros / 100.0;
    lote_.Juros = lado_ == TLado::Receber ? CentavosCortados(v) : br::Centavos(v);
    lote_.TotalComJuros = lote_.Saldo + lote_.Juros;
    mostraTotais();
}

// The typed value is kept as it is and only the percentage is derived, without multiplying back.
// For 10.00 on a balance of 300.00 the receivable percentage is cut to 3.333, and recomputing from
// that would give 9.99 instead of 10.00.
void TfrmBaixaLote::JurosValorExit() {
    lote_.Juros = campos::LeDinheiro(edtJurosValor);
    // The test on the balance avoids a division by zero, and the lower bound keeps a negative
    // value from producing a negative percentage.
    lote_.PercJuros =
        lote_.Saldo > 0 ? std::max(0.0, br::Truncar(br::Reais(lote_.Juros) / br::Reais(lote_.Saldo) * 100, 3))
                        : 0;
    // Payables replace the percentage computed above with the result of PercentualDoValor, the
    // function the single-title screen also uses.
    if (lado_ == TLado::Pagar) lote_.PercJuros = PercentualDoValor(lote_.Juros, lote_.Saldo);
    lote_.TotalComJuros = lote_.Saldo + lote_.Juros;
    mostraTotais();
}

// The discount is taken on the balance without interest, so changing the interest never changes
// it. The sides cut at different points: with a balance of 100.55 and 10.559 percent, a receivable
// gets 10.617 and so 1061 centavos, whereas a payable first cuts the percentage to 10.55, gets
// 10.608025 and ends at 1060.
void TfrmBaixaLote::DescontoPercExit() {
    lote_.PercDesconto = campos::LePercentual(edtDescontoPerc);
    if (lado_ == TLado::Receber)
        lote_.Desconto = CentavosCortados(br::Reais(lote_.Saldo) * lote_.PercDesconto / 100.0);
    else // trunc2(trunc2(SALDO) x trunc2(DP) / 100)
        lote_.Desconto = br::TDinheiro::DeReais(br::Truncar(br::Reais(lote_.Saldo), 2) *
                                                    br::Truncar(lote_.PercDesconto, 2) / 100.0,
                                                br::TRegraArredondamento::Truncamento)
                             .Centavos();
    mostraTotais();
}

// The reverse of DescontoPercExit: the typed value stands and the percentage is derived from the
// balance without interest.
void TfrmBaixaLote::DescontoValorExit() {
    lote_.Desconto = campos::LeDinheiro(edtDescontoValor);
    lote_.PercDesconto = PercentualDoValor(lote_.Desconto, lote_.Saldo);
    campos::PoePercentual(edtDescontoPerc, lote_.PercDesconto);
    mostraTotais();
}

// Clears percentage, value and sum together, because mostraTotais shows the three as stored and
// does not derive one from another. The discount stays as it is.
void TfrmBaixaLote::CancelarJuros() {
    lote_.PercJuros = 0;
    lote_.Juros = 0;
    lote_.TotalComJuros = lote_.Saldo;
    mostraTotais();
}

// Returns false with the dialog still open when validation or the write fails, so the user can
// correct the fields and try again. True comes only after the batch was written.
bool TfrmBaixaLote::Salvar() {
    // F5 does not move the focus by itself. Moving it here makes the field being edited emit
    // editingFinished, so its exit handler updates lote_ before the batch is validated.
    edtData->setFocus();
    lote_.Data = campos::LeData(edtData);
    lote_.Plano = campos::Codigo(cbPlano);
    lote_.Conta = campos::Codigo(cbConta);
    lote_.Forma = campos::Codigo(cbForma);
    lote_.Recebido = campos::LeDinheiro(edtTotalRecebido);
    // Validation reports one problem at a time, and its column decides which field gets the focus;
    // a column not named here leads to the received amount.
    if (const auto falta = TServicoBaixas::ValidaLote(lote_)) {
        ui::ShowMessage(falta->Mensagem);
        if (falta->Coluna == QLatin1String("FK_PLANO"))
            cbPlano->setFocus();
        else if (falta->Coluna == QLatin1String("FK_CONTA"))
            cbConta->setFocus();
        else if (falta->Coluna == QLatin1String("FK_FPG"))
            cbForma->setFocus();
        else
            edtTotalRecebido->setFocus();
        return false;
    }
    // An empty or unreadable date does not stop the batch once validation has passed; today's date
    // from the application clock is used instead.
    if (!lote_.Data.isValid()) lote_.Data = contexto_.Relogio().Hoje();
    try {
        // If the call throws, the assignment does not happen and codigo_ keeps its previous
        // number.
        codigo_ = TServicoBaixas(contexto_.Sessao()).BaixaLote(lote_);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // The batch is already written at this point, so the answer decides only about the receipt;
    // declining it still accepts the dialog.
    if (lado_ == TLado::Receber &&
        ui::AskYesNo(QStringLiteral("Baixa de título efetuada com sucesso!\r\nDeseja Imprimir Comprovante?"),
                     QString::fromUtf8("Confirmação")))
        registers::Protegido([this] { ImprimeComprovante(); });
    accept();
    return true;
}

// Prints the batch held in codigo_, so it is meaningful only after Salvar has stored the written
// number there. The template is loaded first: if that fails, the method ends silently without
// opening a query.
void TfrmBaixaLote::ImprimeComprovante() {
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelReciboBobinaLote"))) return;
    const TServicoComprovantes comprovantes(contexto_.Sessao());
    data::TQuery recibo, cliente, restante;
    comprovantes.AbreLote(recibo, codigo_);
    comprovantes.AbreCliente(cliente, idCliente);
    comprovantes.AbreRestante(restante, idCliente);
    rel.RegistrarDataSet("frxDBRecibo", recibo);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBClientes", cliente);
    rel.RegistrarDataSet("frxDBRestante", restante);
    rel.Variavel("USUARIO", Dados->vUsuario);
    rel.Variavel("CAIXA", QStringLiteral("CAIXA GERAL"));
    // previewed on the printer this terminal's settings name
    const data::TQuery& terminal = Dados->qryTerminal;
    // A closed or empty terminal query, a missing column or a null value each leave the report's
    // printer setting untouched.
    if (terminal.Active() && !terminal.IsEmpty())
        if (const data::TField* porta = terminal.FindField(QStringLiteral("PORTA"));
            porta && !porta->IsNull())
            rel.Impressora = porta->AsString();
    rel.ShowReport();
}

// Sees the keys of the child widgets before they do; returning true consumes the key. Escape
// closes at once, without the question that TfrmBaixaTitulo asks.
bool TfrmBaixaLote::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F5) {
        registers::Protegido([this] { Salvar(); });
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Enter moves to the next field, and the loss of focus runs the exit handler of the field just
    // left. Push buttons are excepted so that Enter can still press them.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::finance
