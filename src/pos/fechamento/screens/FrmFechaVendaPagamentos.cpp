// The payment page of the closing screen: its lines, their values and the split bill.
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

// Keeps the payment grid in step with the sale's lines held by the service. Grid row i is
// linhas_[i], and each change is sent to servico_ and then read back by carregaLinhas, which also
// refreshes the totals and the details. Shortcut letters and the amount box both pass through
// ChecaLinhaCredito before EditaValor, because a customer credit line takes its value from the
// credit dialog. The split bill only reads the total and changes nothing.
void TfrmFechaVenda::carregaLinhas() {
    // Filling cells and moving the current cell emit the grid's signals; the flag marks them as
    // coming from a reload and not from the operator.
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
            // Only the value column can be edited; letter, description and shortcut are read-only.
            if (c != 2) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (c == 2) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            JVDBGrid1->setItem(i, c, it);
        }
    }
    // Returns to the row that was current, limited to what is left: from row 4 with three lines
    // remaining, the cursor lands on row 2.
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
    // All four boxes come from one reading, so total, remaining, paid and change agree with each
    // other.
    const auto t = servico_.Totais(venda_);
    lblTotal->setText(br::FormataReais(t.Total));
    edtVlRestante->setText(br::FormataReais(t.Resta));
    edtPago->setText(br::FormataReais(t.Pago));
    edtTroco->setText(br::FormataReais(t.Troco));
}

int TfrmFechaVenda::linhaAtual() const {
    const int r = JVDBGrid1->currentRow();
    // Zero stands for no line, also when the grid's row lies outside linhas_. Callers test it
    // before indexing linhas_ with the current row.
    return r >= 0 && r < linhas_.size() ? linhas_[r].Codigo : 0;
}

void TfrmFechaVenda::EditaValor(int linha, double valor) {
    if (linha < 0 || linha >= linhas_.size()) return;
    const QString pergunta = servico_.PerguntaValor(linhas_[linha].Codigo, valor);
    // A declined question reloads the grid, which puts the stored value back over what was typed.
    if (!pergunta.isEmpty() && !ui::AskYesNo(pergunta)) return carregaLinhas();
    try {
        servico_.LancaValor(linhas_[linha].Codigo, valor);
    } catch (const EFechamentoVenda& e) {
        ui::ShowError(e.Message());
    }
    // Reloads after a refusal too, so the cell shows what the service holds. linhas_ is replaced
    // here, so references into it must not be kept across a call.
    carregaLinhas();
}

bool TfrmFechaVenda::ChecaLinhaCredito() {
    const int r = JVDBGrid1->currentRow();
    // Lines of any type but "T", and no line at all, pass as true. False is returned only after an
    // error was shown, and callers then stop.
    if (r < 0 || r >= linhas_.size() || linhas_[r].Tipo != "T") return true;
    try {
        // Selection is offered first because the credit is looked up for the sale's customer.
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
        // Dots are dropped as thousands separators and the comma is the decimal mark: "1.234,56"
        // becomes "1234,56" and reads as 1234.56. An empty answer fails the conversion and ends in
        // the error below.
        texto.remove('.');
        const double v = br.toDouble(texto, &ok);
        if (!ok) throw EFechamentoVenda(invalido);
        // The ceiling passed along differs by screen: the sale's total on the 2.0 screen, the
        // amount still due on the classic one.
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
    // Zero means no line has this shortcut; the cursor then stays and the rest acts on the current
    // line.
    const int achada = servico_.LinhaDoAtalho(venda_, letra);
    for (int i = 0; achada && i < linhas_.size(); ++i)
        if (linhas_[i].Codigo == achada) JVDBGrid1->setCurrentCell(i, 2);
    if (!ChecaLinhaCredito()) return;
    // A credit line keeps the amount taken from the credit.
    const bool credito = linhaAtual() && linhas_[JVDBGrid1->currentRow()].Tipo == "T";
    const double resta = credito ? 0 : servico_.Totais(venda_).Resta;
    if (resta > 0 && linhaAtual()) {
        const double atual = linhas_[JVDBGrid1->currentRow()].Valor;
        // EditaValor takes the line's whole new value, so the remainder is added to what is there:
        // 20,00 on the line and 30,00 due gives 50,00.
        EditaValor(JVDBGrid1->currentRow(), atual + resta);
    }
    if (servico_.Totais(venda_).Resta <= 0) btnConcluir->setFocus();
}

void TfrmFechaVenda::LancaValorReceberNaLinha() {
    if (!ChecaLinhaCredito()) return;
    const bool credito = linhaAtual() && linhas_[JVDBGrid1->currentRow()].Tipo == "T";
    // Unlike Letra, the typed amount replaces the line's value: 30,00 typed over 20,00 gives
    // 30,00. A credit line is left as the dialog set it.
    const double v = credito ? 0 : LeValorFechaVenda(edtPagar->text());
    if (v > 0 && linhaAtual()) EditaValor(JVDBGrid1->currentRow(), v);
    // EditaValor has already refreshed the remaining amount through carregaLinhas, so the box
    // offers what is still due for the next line.
    edtPagar->setText(edtVlRestante->text());
    edtPagar->selectAll();
}

void TfrmFechaVenda::focaValorGrade() {
    // Focus moves only while the payment page is showing and has a line to receive it.
    if (PageControl1->currentWidget() != TabPrecoNormal || JVDBGrid1->rowCount() == 0) return;
    JVDBGrid1->setCurrentCell(std::max(0, JVDBGrid1->currentRow()), 2);
    JVDBGrid1->setFocus();
}

void TfrmFechaVenda::ApagaLinhaAtual() {
    const int linha = linhaAtual();
    if (!linha || !ui::AskYesNo(QStringLiteral("Excluir registro?"), QStringLiteral("Confirmação"))) return;
    try {
        servico_.ApagaLinha(venda_, linha);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Also runs after a failed deletion, so the grid shows the lines the sale really has.
    carregaLinhas();
}

void TfrmFechaVenda::JvSpinEdit1Change() {
    const double total = servico_.Totais(venda_).Total;
    const double cada = TServicoFechaVenda::ValorPorPessoa(total, JvSpinEdit1->value()),
                 ultima = TServicoFechaVenda::ValorUltimaPessoa(total, JvSpinEdit1->value());
    // Compared in centavos so that binary fractions cannot show a false difference. If 100,00 for
    // three gives 33,33 each and 33,34 for the last, the box reads "33,33 (última: 33,34)"; equal
    // shares show one value.
    cxMaskEditPorPessoa->setText(br::FormataReais(cada) +
                                 (br::Centavos(ultima) != br::Centavos(cada)
                                      ? QStringLiteral(" (última: %1)").arg(br::FormataReais(ultima))
                                      : QString()));
}

} // namespace qelt::pos
