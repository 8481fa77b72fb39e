/*
 * Prints what the closing of one sale needs and finishes its row, taking the sale's data and texts
 * from a TServicoFinalizaVenda made for each call. Order printouts go through PreparaPedido, which
 * loads a report template and binds the datasets kept in dados_. Tickets and the credit receipt
 * are plain text lines instead, kept in Memo1, written to a file and sent to the receipt printer
 * when it is active. VerificaEstoqueFiscal stands apart as a static check that throws when fiscal
 * stock is short.
 */
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "core/MensagemImpressora.h"

#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/venda/screens/FrmItemDialogos.h"

#include <QFile>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextStream>

namespace qelt::pos {

namespace {

// A terminal field of this computer's row, or empty.
QString terminalImpressao(const char* campo) {
    if (!core::Dados) return {};
    data::TQuery& t = core::Dados->qryTerminal;
    // The shared query is reopened only when it is closed, empty or on another terminal's row;
    // otherwise the row already loaded answers, and a change made in the database since then is
    // not seen.
    if (!t.Active() || t.IsEmpty() || t.FieldByName("NOME").AsString() != core::Dados->NomeTerminal) {
        t.Close();
        t.ParamByName("NOME").SetAsString(core::Dados->NomeTerminal);
        t.Open();
    }
    const data::TField* f = t.IsEmpty() ? nullptr : t.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}

int loteImpressao() {
    return core::Dados ? core::Dados->Lote : 0;
}

} // namespace

TImpressaoFechaVenda::TImpressaoFechaVenda(core::TContextoAplicacao& contexto, int venda, QWidget* dono)
    : contexto_(contexto), venda_(venda), dono_(dono) {}

TServicoFinalizaVenda TImpressaoFechaVenda::servico() const {
    return TServicoFinalizaVenda(contexto_.Sessao(), loteImpressao());
}

void TImpressaoFechaVenda::FinalizaVenda(const QString& flag) {
    servico().FinalizaVenda(venda_, flag);
}

void TImpressaoFechaVenda::FinalizaVendaNFCe(const QString& flag, int necf) {
    servico().FinalizaVendaNFCe(venda_, flag, necf);
}

// The template is loaded first, so a missing one returns false with dados_ untouched. The datasets
// live in a member because the report reads them after this method returns, when it is shown or
// printed. A second call replaces them, so a report prepared earlier must be done by then.
// core::Dados must exist.
bool TImpressaoFechaVenda::PreparaPedido(report::TRelatorio& rel, const QString& nome) {
    if (!rel.LoadFromFile(nome)) return false;
    const TServicoFinalizaVenda s = servico();
    dados_ = std::make_unique<TDadosPedido>(&core::Dados->Conexao);
    s.AbreDadosPedido(*dados_, venda_, Hospedagem);
    // The same dataset is bound under two names, so a template may use either.
    rel.RegistrarDataSet("frxDBPV", dados_->PV);
    rel.RegistrarDataSet("frxDBVendas", dados_->PV);
    rel.RegistrarDataSet("frxDBItens", dados_->Itens);
    rel.RegistrarDataSet("frxDBEmpresa", dados_->Empresa);
    rel.RegistrarDataSet("frxDBCliente", dados_->Cliente);
    rel.RegistrarDataSet("frxDBPVFPG", dados_->VendasFPG2);
    rel.RegistrarDataSet("frxDBVendasFPG", dados_->VendasFPG);
    rel.RegistrarDataSet("frxDBCR", dados_->CR);
    rel.RegistrarDataSet("frxDBCRTotal", dados_->CRTotal);
    rel.RegistrarDataSet("frxDBTroca", dados_->Troca);
    rel.RegistrarDataSet("frxDBQuartos", dados_->Quartos);
    rel.Variavel("FPG", s.VariavelFPG(venda_));
    rel.Variavel("FFPG", s.VariavelFFPG(venda_));
    // The 80 mm sale receipt is shared with the receivables browser, which hands it the
    // payments and instalments as lists.
    QStringList pagamentos, parcelas;
    // q is a reference to the dataset the report is bound to, not a copy: the loop leaves its
    // cursor at the end, and without the First() that follows the report would start past the last
    // payment. The instalments below follow the same pattern.
    for (data::TQuery& q = dados_->VendasFPG2; !q.Eof(); q.Next())
        pagamentos << q.FieldByName("VIRTUAL_FORMA").AsString() + ": " +
                          br::FormataReais(q.FieldByName("VALOR").AsFloat());
    dados_->VendasFPG2.First();
    for (data::TQuery& q = dados_->CR; !q.Eof(); q.Next())
        parcelas << q.FieldByName("DTVENCIMENTO").AsDate().toString(QStringLiteral("dd/MM/yyyy")) + "  " +
                        br::FormataReais(q.FieldByName("VALOR").AsFloat());
    dados_->CR.First();
    rel.Variavel("PAGAMENTOS", pagamentos.join('\n'));
    rel.Variavel("PARCELAS", parcelas.join('\n'));
    return true;
}

void TImpressaoFechaVenda::exigePedido(report::TRelatorio& rel, const QString& nome) {
    // the operator asked for the order: a missing template is told, not skipped
    if (!PreparaPedido(rel, nome))
        throw Exception(QStringLiteral("Modelo de impressão do pedido não encontrado: ") +
                        report::TRelatorio::CaminhoModelo(nome));
}

void TImpressaoFechaVenda::ImprimePedidoBobina() {
    // Set up before anything can return or throw, so it also runs when there is no template, in
    // preview and on errors.
    const auto esconde = qScopeGuard([this] {
        if (EscondeTroca) EscondeTroca();
    });
    const TModeloPedido m =
        servico().ModeloPedidoBobina(venda_, Entrega, Hospedagem, terminalImpressao("LAYOUT_IMP").toInt());
    // No template name means this sale has no order to print, which is not an error; a name whose
    // file is missing does raise, in exigePedido.
    if (m.Nome.isEmpty()) return;
    report::TRelatorio rel;
    exigePedido(rel, m.Nome);
    if (m.Visualiza) {
        rel.ShowReport();
        return;
    }
    // PORTA decides the destination: " Saida.PDF " becomes "saida.pdf" and the order is exported
    // to that file, any other text is taken as a printer name, and an empty one leaves QPrinter on
    // the system's default printer.
    const QString porta = terminalImpressao("PORTA").trimmed().toLower();
    if (porta.endsWith(QLatin1String(".pdf"))) {
        rel.ExportarPDF(porta);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!porta.isEmpty()) printer.setPrinterName(porta);
    rel.Imprimir(printer);
}

void TImpressaoFechaVenda::ImprimePedidoA4() {
    report::TRelatorio rel;
    exigePedido(rel, TServicoFinalizaVenda::ModeloPedidoA4(Entrega));
    rel.ShowReport();
}

QString TImpressaoFechaVenda::MontaResumoPagamentos() const {
    return servico().MontaResumoPagamentos(venda_);
}

// A file that can't be opened is skipped silently, so the copy on disk never stops a printout.
// Each call truncates it: after three tickets, ticket.txt holds the third.
void TImpressaoFechaVenda::salvaTexto(const QString& arquivo, const QStringList& linhas) const {
    QFile f(os::ProgramFolder() + "/" + arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QTextStream s(&f);
    for (const QString& l : linhas)
        s << l << "\r\n";
}

void TImpressaoFechaVenda::ImprimeTickets() {
    int colunas = terminalImpressao("COLUNAS").toInt();
    if (core::DMImpressao) {
        // the receipt printer's line: the roll's width and the margins as its terminal sets them
        core::DMImpressao->ConfiguraImpressora();
        // An active printer's own column count wins over the terminal's COLUNAS, which stays as
        // the fallback.
        if (core::DMImpressao->VIZePosPrinter1.Ativo())
            colunas = core::DMImpressao->VIZePosPrinter1.ColunasUteis();
    }
    for (const QStringList& ticket : servico().Tickets(venda_, colunas, contexto_.Relogio().AgoraLocal())) {
        salvaTexto(QStringLiteral("ticket.txt"), ticket);
        Memo1 = ticket;
        // Without the print data module the ticket still reaches the file and Memo1.
        if (!core::DMImpressao) continue;
        core::DMImpressao->ConfiguraImpressora();
        // An idle printer skips the tickets without a word.
        if (core::DMImpressao->VIZePosPrinter1.Ativo()) core::DMImpressao->ImprimeTexto(ticket);
    }
}

// A sale without credit lines prints nothing. The text is kept in Memo1 and in the file before
// printing, so it is there even when the printer is idle; unlike the tickets, an idle printer
// brings a warning here.
void TImpressaoFechaVenda::ImprimeComprovanteCredito() {
    const QStringList linhas = servico().ComprovanteCredito(venda_, contexto_.Relogio().AgoraLocal());
    if (linhas.isEmpty()) return;
    Memo1 = linhas;
    if (core::DMImpressao) core::DMImpressao->ConfiguraImpressora();
    salvaTexto(QStringLiteral("credito.txt"), linhas);
    if (core::DMImpressao && core::DMImpressao->VIZePosPrinter1.Ativo()) {
        core::DMImpressao->ImprimeLogo();
        core::DMImpressao->ImprimeTexto(linhas);
    } else {
        ui::MessageBox(core::MensagemImpressora(), QStringLiteral("Impressão"), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtWarning);
    }
}

// Returns quietly when no item is short. Otherwise the operator gets the dialog, and the sale
// passes if vMudouEstoque was set meanwhile or if a second check finds stock enough; when neither
// holds, it throws.
void TImpressaoFechaVenda::VerificaEstoqueFiscal(core::TContextoAplicacao& contexto, int venda,
                                                 QWidget* dono) {
    TServicoFinalizaVenda s(contexto.Sessao(), loteImpressao());
    if (core::Dados) contexto.MudouEstoque(false);
    if (!s.ChecaEstoqueFiscal(venda)) return;
    TfrmEstoque_FI_Insuficiente d(contexto, venda, dono);
    if (d.Itens() > 0) ui::ExecModal(d);
    // The flag is tested first, so a substitution made in the dialog settles the matter without a
    // new stock check.
    if (!(core::Dados && core::Dados->vMudouEstoque) && s.ChecaEstoqueFiscal(venda))
        throw Exception(QStringLiteral("Existem produtos sem estoque fiscal!"));
}

} // namespace qelt::pos
