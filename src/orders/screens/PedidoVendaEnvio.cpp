// The sales list's reprints and sending: the order document as a preview, on the receipt
// printer or as a PDF, the NFC-e's DANFCe, e-mail and the WhatsApp queue.
#include "dados/Dados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/screens/FrmEmail.h"
#include "orders/screens/CamposOS.h"
#include "orders/screens/PedidoVenda.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>

namespace qelt::orders {

namespace {

// A cancelled order never prints as a live one: its heading says so.
void MarcaCancelado(report::TModeloRelatorio& modelo) {
    // One suffix serves the report's title and its printed heading, so "DAV - DOCUMENTO AUXILIAR
    // DE VENDA" becomes "DAV - DOCUMENTO AUXILIAR DE VENDA - CANCELADO". Only the model loaded for
    // this run is changed, not the template file.
    const QString marca = QStringLiteral(" - CANCELADO");
    modelo.Titulo += marca;
    // Headings are known by their wording alone: exactly "PEDIDO", or a start of "PEDIDO DE VENDA"
    // or "DAV - ". A template's heading must keep one of these forms to be marked. Fixed texts
    // only are looked at, not data fields.
    for (report::TBandaRelatorio& banda : modelo.Bandas)
        for (report::TItemRelatorio& item : banda.Itens)
            if (item.Tipo == report::TTipoItem::tiTexto &&
                (item.Texto == QLatin1String("PEDIDO") ||
                 item.Texto.startsWith(QLatin1String("PEDIDO DE VENDA")) ||
                 item.Texto.startsWith(QLatin1String("DAV - "))))
                item.Texto += marca;
}

} // namespace

// Used for the PDFs that go out by e-mail and WhatsApp. Printer kind "2" selects the 80 mm family,
// and the layout number is one behind the template's: 1 gives Mod02, 2 gives Mod03. An empty or
// non-numeric layout converts to 0 and takes the plain 80 mm template.
QString TfrmPedidoVenda::modeloPdf() const {
    const QVariantMap t = TListaVendas(sessao()).Terminal();
    if (t.value("TIPOIMPRESSORA").toString().trimmed() == QLatin1String("2")) {
        switch (t.value("LAYOUT_IMP").toInt()) {
        case 1:
            return QStringLiteral("RelPedidoVenda80mmMod02");
        case 2:
            return QStringLiteral("RelPedidoVenda80mmMod03");
        default:
            return QStringLiteral("RelPedidoVenda80mm");
        }
    }
    return QStringLiteral("RelPedidoVenda");
}

// Loads the sale, fills the template and then takes one of three ways out: printer, preview or PDF
// file. Only the PDF way returns a path; the other two return an empty string.
QString TfrmPedidoVenda::pedidoPdf(int venda, const QString& modelo, const QString& arquivo, bool imprime) {
    const TListaVendas lista(sessao());
    // The queries are declared before the report, so they are destroyed after it and outlive the
    // datasets registered on them.
    data::TQuery pv(&core::Dados->Conexao), itens(&core::Dados->Conexao), cliente(&core::Dados->Conexao),
        fpg(&core::Dados->Conexao);
    lista.PreparaVenda(pv, venda);
    lista.PreparaItens(itens, venda);
    lista.PreparaCliente(cliente, venda);
    lista.PreparaPagamentosValor(fpg, venda);
    for (data::TQuery* q : {&pv, &itens, &cliente, &fpg})
        q->Open();
    report::TRelatorio rel;
    // a missing template leaves the designed receipt in place
    if (!rel.LoadFromFile(modelo)) rel.LoadFromJson(ReciboDavPadrao(), modelo);
    // The status is read only if the query has that column and found a row. The marking must come
    // after the template is loaded, as it edits the loaded model, and before any output.
    if (const data::TField* situacao = pv.FindField(QStringLiteral("SITUACAO"));
        situacao && !pv.IsEmpty() && situacao->AsString() == QLatin1String("C"))
        MarcaCancelado(rel.Modelo);
    // These names are the contract with the templates, which address their fields through them, as
    // in frxDBPV.CODIGO.
    rel.RegistrarDataSet(QStringLiteral("frxDBPV"), pv);
    rel.RegistrarDataSet(QStringLiteral("frxDBItens"), itens);
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    rel.RegistrarDataSet(QStringLiteral("frxDBCliente"), cliente);
    rel.RegistrarDataSet(QStringLiteral("frxDBPVFPG"), fpg);
    rel.Variavel(QStringLiteral("FPG"), lista.TextoFPG(venda));
    rel.Variavel(QStringLiteral("FFPG"), lista.TextoFFPG(venda));
    // PAGAMENTOS carries the same text as FFPG; it is the name the built-in receipt uses.
    rel.Variavel(QStringLiteral("PAGAMENTOS"), lista.TextoFFPG(venda));
    rel.Variavel(QStringLiteral("PARCELAS"), QString());
    // The suffix test is case-sensitive, so a caller that prints passes its port in lower case.
    // With "caixa1" the report goes to that printer; with "saida.pdf" it falls through to the
    // export below. An empty name leaves QPrinter on the default printer.
    if (imprime && !arquivo.endsWith(QLatin1String(".pdf"))) {
        QPrinter printer(QPrinter::HighResolution);
        if (!arquivo.isEmpty()) printer.setPrinterName(arquivo);
        rel.Imprimir(printer);
        return {};
    }
    if (arquivo.isEmpty()) {
        rel.ShowReport();
        return {};
    }
    // The target folder, such as Temp under the program's folder, may not exist yet.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    rel.ExportarPDF(arquivo);
    return arquivo;
}

// Previews the current sale: the DANFCe when it has an NFC-e, otherwise the order on the full
// template whatever the terminal's printer is.
void TfrmPedidoVenda::Button1Click() {
    const QVariantMap v = atual();
    const int venda = v.value("CODIGO").toInt();
    if (venda <= 0) return;
    if (v.value("FLAG_NFCE").toString() == QLatin1String("S")) {
        comBotao(btnImp, [&] {
            const QVariantMap n = TListaVendas(sessao()).NFCeDaVenda(venda);
            // the receipt-form DANFCe, as the screen's own DANFCe printer previews it
            if (dfe::dmNFe)
                dfe::dmNFe->ImprimirNFCeRelatorio(n.value("XML").toString(), n.value("TRIB_FED").toDouble(),
                                                  n.value("TRIB_MUN").toDouble(),
                                                  n.value("TRIB_EST").toDouble(), false, true);
        });
        return;
    }
    // The list is narrowed to this sale while the preview runs. The filter has to be back at 0
    // before the second MontaFiltro, or the list would stay at one row; Seleciona then makes the
    // sale current again in the rebuilt list. v is a copy of the row, so rebuilding doesn't
    // disturb it.
    vendaFiltro_ = venda;
    MontaFiltro();
    comBotao(btnImp, [&] { pedidoPdf(venda, QStringLiteral("RelPedidoVenda"), QString()); });
    vendaFiltro_ = 0;
    MontaFiltro();
    Seleciona(venda);
}

// Same split as Button1Click, but the order goes straight to the printer and its template follows
// the terminal's layout.
void TfrmPedidoVenda::ImprimePedidoBobina() {
    const QVariantMap v = atual();
    const int venda = v.value("CODIGO").toInt();
    if (venda <= 0) return;
    if (v.value("FLAG_NFCE").toString() == QLatin1String("S")) {
        comBotao(btnImp, [&] {
            const QVariantMap n = TListaVendas(sessao()).NFCeDaVenda(venda);
            if (dfe::dmNFe)
                dfe::dmNFe->ImprimirNFe(n.value("XML").toString(), n.value("SITUACAO").toString(),
                                        QStringLiteral("NFCe"), n.value("TRIB_FED").toDouble(),
                                        n.value("TRIB_MUN").toDouble(), n.value("TRIB_EST").toDouble());
        });
        return;
    }
    vendaFiltro_ = venda;
    MontaFiltro();
    comBotao(btnImp, [&] {
        const QVariantMap t = TListaVendas(sessao()).Terminal();
        // Indexed directly by the layout number: 0 is the plain template, 1 is Mod02, 2 is Mod03.
        static const char* const modelos[] = {"RelPedidoVenda80mm", "RelPedidoVenda80mmMod02",
                                              "RelPedidoVenda80mmMod03"};
        // ok tells a real 0 from text that isn't a number. An empty layout therefore prints
        // nothing here, while modeloPdf would read it as 0. The range test also keeps the index
        // within the array.
        bool ok = false;
        const int layout = t.value("LAYOUT_IMP").toString().trimmed().toInt(&ok);
        if (!ok || layout < 0 || layout > 2) return; // any other layout prints nothing
        // straight to the receipt printer, no dialog; a port naming a PDF file writes it there
        const QString porta = t.value("PORTA").toString().trimmed().toLower();
        pedidoPdf(venda, QLatin1String(modelos[layout]), porta, true);
    });
    vendaFiltro_ = 0;
    MontaFiltro();
    Seleciona(venda);
}

void TfrmPedidoVenda::btnEmailClick() {
    const QVariantMap v = atual();
    const int venda = v.value("CODIGO").toInt();
    if (venda <= 0) return;
    // A return inside the lambda would leave only the lambda, so the outcome is carried out in
    // this flag. It turns true only when ConfereEmail comes back without throwing.
    bool permitido = false;
    Protege([&] {
        TListaVendas(sessao()).ConfereEmail();
        permitido = true;
    });
    if (!permitido) return;
    const QString fantasia = core::Dados->qryEmpresa.FieldByName("FANTASIA").AsString();
    const QString emailEmpresa = core::Dados->qryEmpresa.FieldByName("EMAIL").AsString().toLower();
    if (v.value("FLAG_NFCE").toString() != QLatin1String("S")) {
        vendaFiltro_ = venda;
        MontaFiltro();
        comBotao(btnImp, [&] {
            // The file name is the same for every sale, so each order e-mail overwrites the
            // previous PDF.
            const QString pdf = pedidoPdf(venda, modeloPdf(),
                                          QDir(os::ProgramFolder()).filePath(QStringLiteral("Temp/PDV.PDF")));
            const QString numero = QString::number(venda);
            nfe::TFrmEmail email(this);
            email.vNome = fantasia;
            email.vTipo = QStringLiteral("PDV");
            email.vTituloAnexo = QStringLiteral("PDV N.") + numero;
            // The two flags go in opposite pairs: an order is a plain file to attach, a fiscal
            // note is built from its XML and sets them the other way round.
            email.eNotaFiscal = false;
            email.AnexaArquivo = true;
            email.Sessao = sessao();
            email.edtEmail->setText(TListaVendas(sessao()).DestinatarioEmail(venda, {}, emailEmpresa));
            email.EdtAssunto->setText(QStringLiteral("PEDIDO DE VENDA N.") + numero);
            email.edtMensagem->setText(QStringLiteral("SEGUE EM ANEXO ") + email.EdtAssunto->text());
            email.LstAnexo->clear();
            email.LstAnexo->addItem(pdf);
            ui::ExecModal(email);
        });
        vendaFiltro_ = 0;
        MontaFiltro();
        Seleciona(venda);
        return;
    }
    Protege([&] {
        const TListaVendas lista(sessao());
        const QVariantMap n = lista.NFCeDaVenda(venda);
        const QString pastaPdf = os::NaPastaDoPrograma(lista.Parametros().value("PATHPDF").toString());
        if (dfe::dmNFe) {
            dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
            dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
        }
        // Sends one note through its own dialog, and serves both the NFC-e and the NF-e of the
        // sale. tipo decides the document model, the DANFE component and the wording.
        auto envia = [&](const QVariantMap& nota, const QString& tipo, const QString& assunto,
                         const QString& para) {
            const bool ehNFe = tipo == QLatin1String("NFE");
            nfe::TFrmEmail email(this);
            email.vNome = fantasia;
            email.vTipo = tipo;
            email.vTituloAnexo.clear();
            email.eNotaFiscal = true;
            email.AnexaArquivo = false;
            // Cleared first so that the component holds this note alone when the PDF is made.
            email.VIZeNFe1.NotasFiscais().Clear();
            email.VIZeNFe1.NotasFiscais().LoadFromString(nota.value("XML").toString());
            email.VIZeNFe1.Configuracoes().Geral().SetModeloDF(ehNFe ? fiscal::nfe::moNFe
                                                                     : fiscal::nfe::moNFCe);
            email.LstAnexo->clear();
            email.LstAnexo->addItem(nota.value("CHAVE").toString());
            email.Sessao = sessao();
            email.edtEmail->setText(para);
            email.EdtAssunto->setText(assunto + nota.value("NUMERO").toString());
            email.edtMensagem->setText(QStringLiteral("SEGUE EM ANEXO XML E DANFE ") +
                                       (ehNFe ? QStringLiteral("NFE nº") : QStringLiteral("NFC-e nº")) +
                                       nota.value("NUMERO").toString());
            // the DANFE the dialog attaches: the row's approximate taxes, into the PDF folder
            printouts::danfe::TVizeDANFeBase& danfe =
                ehNFe ? static_cast<printouts::danfe::TVizeDANFeBase&>(email.VIZeNFeDANFeRL1)
                      : email.VIZeNFeDANFCeFortesA41;
            danfe.vTribFed = nota.value("TRIB_FED").toDouble();
            danfe.vTribEst = nota.value("TRIB_EST").toDouble();
            danfe.vTribMun = nota.value("TRIB_MUN").toDouble();
            danfe.PathPDF = pastaPdf;
            // The DANFE must be attached, with its taxes and folder set, before ImprimirPDF uses
            // it. If the XML gave no note the PDF is skipped, yet the dialog still opens.
            email.VIZeNFe1.SetDANFE(&danfe);
            if (email.VIZeNFe1.NotasFiscais().Count() > 0) email.VIZeNFe1.NotasFiscais().ImprimirPDF();
            ui::ExecModal(email);
        };
        // The NFC-e goes first, and its dialog is modal, so the question about the NF-e comes only
        // after it closes.
        envia(n, QStringLiteral("NFCE"), QStringLiteral("NFC-e nº"),
              lista.DestinatarioEmail(venda, n, emailEmpresa));
        // An absent NF-e key reads as 0 and ends here, without asking.
        if (lista.Venda(venda).value("FK_NFE").toInt() <= 0) return;
        if (ui::MessageBox(QStringLiteral("Deseja enviar a DANFE?"), QStringLiteral("Confirmação"),
                           ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
            return;
        const QVariantMap nfe = lista.NFeDaVenda(venda);
        envia(nfe, QStringLiteral("NFE"), QStringLiteral("NFE nº"), lista.DestinatarioEmail(venda, nfe));
    });
}

// Queues the sale's document for WhatsApp: the order's PDF, or the DANFCe's when the sale has an
// NFC-e. Unlike the other commands, it tells the user when no sale is selected.
void TfrmPedidoVenda::cxWhatsClick() {
    const QVariantMap v = atual();
    const int venda = v.value("CODIGO").toInt();
    if (venda <= 0) {
        ui::ShowMessage(QStringLiteral("Nenhuma venda selecionada."));
        vendaFiltro_ = 0;
        return;
    }
    const TListaVendas lista(sessao());
    if (v.value("FLAG_NFCE").toString() != QLatin1String("S")) {
        vendaFiltro_ = venda;
        MontaFiltro();
        Protege([&] {
            // The sale number is part of the name, so sale 123 gives PEDIDO123.pdf and orders
            // don't overwrite one another's files.
            const QString pdf =
                pedidoPdf(venda, modeloPdf(),
                          QDir(os::ProgramFolder()).filePath(QStringLiteral("Temp/PEDIDO%1.pdf").arg(venda)));
            // pedidoPdf returns the path without checking the export, so the file itself is looked
            // for before a number is asked.
            if (!QFile::exists(pdf)) return;
            const auto numero = ui::Messages().InputQuery(QStringLiteral("Digite o numero do whatsapp"),
                                                          QStringLiteral("Número:"), QString(), false);
            if (!numero) return; // Cancel sends nothing
            lista.EnviaWhatsPedido(venda, pdf, *numero);
        });
        vendaFiltro_ = 0;
        MontaFiltro();
        Seleciona(venda);
        return;
    }
    Protege([&] {
        const QVariantMap n = lista.NFCeDaVenda(venda);
        // The PDF is looked up by the note's key followed by "-nfe.PDF" in the configured folder,
        // the name under which the print step below is expected to leave it.
        const QString pdf = QDir(os::NaPastaDoPrograma(lista.Parametros().value("PATHPDF").toString()))
                                .filePath(n.value("CHAVE").toString().trimmed() + QStringLiteral("-nfe.PDF"));
        // An existing PDF is reused as it is; one is made from the stored XML only when none is
        // found. The second check then stops the sending if there is still no file.
        if (!QFile::exists(pdf) && dfe::dmNFe) {
            dfe::dmNFe->ImpressoraA4NFCe();
            dfe::dmNFe->VIZeNFe.NotasFiscais().Clear();
            dfe::dmNFe->VIZeNFe.NotasFiscais().LoadFromString(n.value("XML").toString());
            dfe::dmNFe->VIZeNFe.NotasFiscais().ImprimirPDF();
        }
        if (!QFile::exists(pdf)) return;
        const auto numero =
            ui::Messages().InputQuery(QStringLiteral("Digite o numero do whatsapp"),
                                      QStringLiteral("Número:"), lista.WhatsCliente(venda), false);
        if (!numero) return; // Cancel sends nothing, even with the customer's number proposed
        lista.EnviaWhatsNFCe(venda, pdf, *numero);
    });
}

} // namespace qelt::orders
