/*
 * Prints what the receivables browser offers: debt confessions, receipts, the sale's receipt, the
 * carnê and boletos. Apart from boletos, which go to EmiteBoletosReceber, a command opens its
 * datasets through TServicoImpressosReceber, loads a template and registers the datasets under the
 * names that template reads. Dividas and ImprimirVenda then print straight to the terminal's
 * printer, while Comprovantes and ImprimeCarne call ShowReport. Most datasets are members of the
 * screen, so one command replaces the rows another left in them. A template that does not load
 * ends its printout without a message from here.
 */
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/ConsultaReceber.h"
#include "finance/ImpressosReceber.h"
#include "finance/screens/BoletoReceber.h"
#include "finance/screens/ConsReceber.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTableView>

namespace qelt::finance {

using core::Dados;

namespace {

// Reads the printer name from the shared terminal query, reopening it only when it is closed,
// empty or on another terminal's row. Returns an empty string when the terminal has no row or the
// row has no PORTA field.
QString PortaTerminalReceber() {
    data::TQuery& t = Dados->qryTerminal;
    if (!t.Active() || t.IsEmpty() || t.FieldByName("NOME").AsString() != Dados->NomeTerminal) {
        t.Close();
        t.ParamByName("NOME").SetAsString(Dados->NomeTerminal);
        t.Open();
    }
    if (t.IsEmpty()) return QString();
    const data::TField* f = t.FindField(QStringLiteral("PORTA"));
    return f ? f->AsString().trimmed() : QString();
}

// No dialog: the report goes straight to the printer named for this terminal (a ".pdf"
// name writes that file, as the other terminal printouts do).
void ImprimeNoTerminalReceber(report::TRelatorio& rel, const QString& impressora) {
    // Compared without regard to case because callers differ: Dividas passes the name in lower
    // case, the sale receipt as it is stored.
    if (impressora.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        rel.ExportarPDF(impressora);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // With no name set, QPrinter stays on the system's default printer.
    if (!impressora.isEmpty()) printer.setPrinterName(impressora);
    rel.Imprimir(printer);
}

// Turns the field's floating-point amount into the whole-number form that FormataValor is given
// below.
qint64 CentavosReceber(const data::TField& f) {
    return br::Centavos(f.AsFloat());
}

} // namespace

void TfrmConsReceber::Dividas() {
    // A combo with nothing selected also gives 0 here, so both that and the entry for all
    // customers end in the message.
    const int cliente = cbCliente->currentData().toInt();
    if (cliente <= 0) {
        ui::ShowMessage(QStringLiteral("Selecione o Cliente!"));
        cbCliente->setFocus();
        return;
    }
    TServicoImpressosReceber s(contexto_.Sessao());
    s.AbreCliente(qryClienteVD, cliente);
    s.AbreTotal(qryCRTotal, cliente);
    s.AbreDividas(qryCRG, cliente);
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelConfissaoDividaCupomG"))) return;
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBCliente", qryClienteVD);
    rel.RegistrarDataSet("frxDBCRTotal", qryCRTotal);
    rel.RegistrarDataSet("frxDBCRG", qryCRG);
    ImprimeNoTerminalReceber(rel, PortaTerminalReceber().toLower());
}

void TfrmConsReceber::Comprovantes() {
    const int cliente = cbCliente->currentData().toInt();
    if (cliente == 0) return;
    // The list itself is registered below as frxDBReceber, so it is reloaded from the filter first
    // and the wait finishes before printing.
    Recarrega();
    // the edits' dates, whether the period box is ticked or not
    const QDate inicio = TServicoConsultaReceber::Data(maskInicio->text());
    const QDate fim = TServicoConsultaReceber::Data(maskFim->text());
    TServicoImpressosReceber s(contexto_.Sessao());
    s.AbreRecebidas(qryRecebidas, cliente, inicio, fim);
    s.AbreCliente(qryClienteVD, cliente);
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelReceber80mm"))) return;
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBReceber", lista_);
    rel.RegistrarDataSet("frxDBRecebidas", qryRecebidas);
    rel.RegistrarDataSet("frxDBCliente", qryClienteVD);
    // For March 2024 this reads "01/03/2024 ATÉ 31/03/2024".
    rel.Variavel("PERIODO", inicio.toString(QStringLiteral("dd/MM/yyyy")) + QString::fromUtf8(" ATÉ ") +
                                fim.toString(QStringLiteral("dd/MM/yyyy")));
    rel.ShowReport();
}

void TfrmConsReceber::ImprimirVenda() {
    data::TQuery& cr = lista_;
    if (!cr.Active() || cr.IsEmpty()) return;
    const int venda = cr.FieldByName("FK_VENDA").AsInteger();
    TServicoImpressosReceber s(contexto_.Sessao());
    // Filled by AbreVenda with the customer of the sale, which is used from here on instead of the
    // one in the filter combo.
    int cliente = 0;
    if (!s.AbreVenda(qryPV, venda, cliente)) return; // a title entered by hand has no sale
    s.AbreCliente(qryClienteVD, cliente);
    s.AbreTotal(qryCRTotal, cliente);
    s.AbreItens(qryPV_Itens, venda);
    s.AbreTitulosVenda(qryCRR, venda);
    s.AbrePagamentos(qryVendasFPG2, venda);
    // Shared by the receipt and the confession, so both print from the same open datasets and a
    // dataset added here reaches both.
    const auto registra = [this](report::TRelatorio& rel) {
        rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
        rel.RegistrarDataSet("frxDBPV", qryPV);
        rel.RegistrarDataSet("frxDBCliente", qryClienteVD);
        rel.RegistrarDataSet("frxDBCRTotal", qryCRTotal);
        rel.RegistrarDataSet("frxDBItens", qryPV_Itens);
        rel.RegistrarDataSet("frxDBCR", qryCRR);
        rel.RegistrarDataSet("frxDBPVFPG", qryVendasFPG2);
    };
    const QString porta = PortaTerminalReceber();
    // Ticking the box skips only the receipt. The question about the confession follows either
    // way, even when the receipt's template did not load.
    if (!chkEndereco->isChecked()) {
        // the receipt's lists that a one-dataset band cannot repeat go in as text
        QStringList pagamentos, parcelas;
        for (qryVendasFPG2.First(); !qryVendasFPG2.Eof(); qryVendasFPG2.Next())
            pagamentos << qryVendasFPG2.FieldByName("VIRTUAL_FORMA").AsString() + ": " +
                              br::FormataValor(CentavosReceber(qryVendasFPG2.FieldByName("VALOR")));
        for (qryCRR.First(); !qryCRR.Eof(); qryCRR.Next())
            parcelas << qryCRR.FieldByName("DTVENCIMENTO")
                                .AsDateTime()
                                .date()
                                .toString(QStringLiteral("dd/MM/yyyy")) +
                            "  " + br::FormataValor(CentavosReceber(qryCRR.FieldByName("VALOR")));
        // The loop above leaves this dataset past its last row, so it goes back to the first
        // before the reports read it as frxDBCR.
        qryCRR.First();
        report::TRelatorio rel;
        if (rel.LoadFromFile(QStringLiteral("RelPedidoVenda80mm"))) {
            registra(rel);
            rel.Variavel("PAGAMENTOS", pagamentos.join(QLatin1Char('\n')));
            rel.Variavel("PARCELAS", parcelas.join(QLatin1Char('\n')));
            ImprimeNoTerminalReceber(rel, porta);
        }
    }
    if (!ui::AskYesNo(QString::fromUtf8("Deseja imprimir confissão?"), QString::fromUtf8("Confirmação")))
        return;
    report::TRelatorio conf;
    if (!conf.LoadFromFile(QStringLiteral("RelConfissaoDividaCupomR"))) return;
    registra(conf);
    ImprimeNoTerminalReceber(conf, porta.toLower());
}

void TfrmConsReceber::Carne() {
    // isHidden is true only for a button hidden itself, whereas isVisible would also be false when
    // just a parent is not shown.
    if (btnCarne->isHidden()) return;
    data::TQuery& cr = lista_;
    if (!cr.Active() || cr.IsEmpty() || cr.FieldByName("SITUACAO").AsString() != QLatin1String("A")) return;
    Recarrega();
    // Tested again because the reload may have left the list empty; the panel then stays closed.
    if (cr.Active() && !cr.IsEmpty()) pnlCarne->show();
}

void TfrmConsReceber::ImprimeCarne(bool bobina) {
    // the list's marked rows only, as they stand in the list
    data::TQuery& cr = lista_;
    QVector<int> marcados;
    if (cr.Active()) {
        // Rows are read by number, without First or Next, so the list's current title does not
        // change. With flags S, N, S on codes 12, 13, 14, marcados becomes 12, 14.
        const int flag = cr.FieldByName("FLAG").Index(), codigo = cr.FieldByName("CODIGO").Index();
        const int n = cr.RecordCount();
        for (int r = 0; r < n; ++r)
            if (cr.RowValue(r, flag).toString() == QLatin1String("S"))
                marcados << cr.RowValue(r, codigo).toInt();
    }
    // Declared before rel, so it is destroyed after the report that refers to it.
    data::TQuery carne(&Dados->Conexao);
    TServicoImpressosReceber(contexto_.Sessao()).AbreCarne(carne, marcados);
    report::TRelatorio rel;
    if (!rel.LoadFromFile(bobina ? QStringLiteral("CarneBobina") : QStringLiteral("Carne"))) return;
    rel.RegistrarDataSet("frxDBReceber", carne);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.ShowReport();
}

void TfrmConsReceber::Boleto() {
    dbGrid1->viewport()->update();
    if (btnBoleto->isHidden()) return;
    if (!ui::AskYesNo(QStringLiteral("Tem certeza que deseja gerar boleto?"),
                      QString::fromUtf8("Confirmação")))
        return;
    data::TQuery& cr = lista_;
    if (!cr.Active() || cr.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Não existem contas a serem baixadas"));
        return;
    }
    // the customer of the filter, or else the one of the title the cursor is on
    int cliente = cbCliente->currentData().toInt();
    if (cliente <= 0 && cr.FindField(QStringLiteral("FKCLIENTE")))
        cliente = cr.FieldByName(QStringLiteral("FKCLIENTE")).AsInteger();
    if (cliente <= 0) {
        ui::ShowMessage(QStringLiteral("Selecione o Cliente!"));
        cbCliente->setFocus();
        return;
    }
    // Looks at the current title only; marked titles with nothing left to receive are gathered by
    // MarcadosSemSaldo below.
    if (cr.FieldByName("SITUACAO").AsString() == QLatin1String("T")) {
        ui::ShowMessage(QString::fromUtf8("Conta já baixada!"));
        return;
    }
    TServicoImpressosReceber s(contexto_.Sessao());
    // Gathered before the boletos are opened, so that an empty result can be explained: either
    // nothing was marked, or what was marked has no balance.
    const QStringList semSaldo = s.MarcadosSemSaldo(cliente);
    s.AbreBoletos(qryCRBoleto, cliente);
    if (qryCRBoleto.IsEmpty()) {
        ui::ShowMessage(semSaldo.isEmpty()
                            ? QStringLiteral("Clique na aba Receber e selecione as Parcelas!")
                            : QStringLiteral("Boleto não gerado: não há saldo a receber no(s) título(s) "
                                             "%1, já baixado(s).")
                                  .arg(semSaldo.join(QStringLiteral(", "))));
        return;
    }
    // Some titles remain, so this only informs and goes on. With 101 settled and 102 open, both
    // marked, the message names 101 and the boleto is for 102.
    if (!semSaldo.isEmpty())
        ui::ShowMessage(QStringLiteral("O(s) título(s) %1 já foi(ram) baixado(s) e fica(m) fora dos boletos.")
                            .arg(semSaldo.join(QStringLiteral(", "))));
    // The callback opens qryCRBoleto again for the same customer. It captures s and cliente by
    // reference, so it is valid only while this function runs.
    EmiteBoletosReceber(contexto_, ModuloCobranca, qryCRBoleto, [&] { s.AbreBoletos(qryCRBoleto, cliente); });
    // Puts the marks back in line with the select-all box, replacing those the user set row by
    // row.
    SelecionaTodos(ChckSeleciona->isChecked());
    focoAposComando();
}

} // namespace qelt::finance
