// The NF-e list's month package (F12), e-mail (F9) and WhatsApp (F11).
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/PacoteMesNFe.h"
#include "nfe/WhatsNFe.h"
#include "nfe/screens/ConsNFe.h"
#include "nfe/screens/FrmEmail.h"
#include "platform/Exception.h"
#include "platform/os/GravacaoArquivo.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

namespace qelt::nfe {

namespace {

// Reads a field of the query's current row. A closed or empty query, a missing field and a null
// all come back as an empty string, so a wrong field name raises no error here.
QString campoMesNFe(const data::TQuery& q, const char* campo) {
    if (!q.Active() || q.IsEmpty()) return {};
    const data::TField* f = q.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Without the data module the settings read as empty, and so do the company fields below.
QString configMesNFe(const char* campo) {
    return core::Dados ? campoMesNFe(core::Dados->qryConfig, campo) : QString();
}

QString empresaMesNFe(const char* campo) {
    return core::Dados ? campoMesNFe(core::Dados->qryEmpresa, campo) : QString();
}

// The application's Exception carries its text as a QString; for other exceptions what() is taken
// as UTF-8.
QString mensagemMesNFe(const std::exception& e) {
    const auto* q = dynamic_cast<const Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

// Gives the button back and frees the keys on every way out.
struct TReativaMesNFe {
    QPushButton* botao;
    // Refers to the form's ocupado_, so the flag itself changes and not a copy.
    bool& ocupado;
    TReativaMesNFe(QPushButton* b, bool& o) : botao(b), ocupado(o) {
        botao->setEnabled(false);
        ocupado = true;
    }
    ~TReativaMesNFe() {
        botao->setEnabled(true);
        ocupado = false;
    }
};

} // namespace

// Adds its page to PagUtilidade, so montaPaineis must have created that widget before this runs.
void TfrmConsNFe::montaPainelMes() {
    TabGerar = new QWidget(PagUtilidade);
    auto* f = new QFormLayout(TabGerar);
    edtEmail = new QLineEdit(TabGerar);
    edtEmail->setReadOnly(true);
    edtArquivo = new QLineEdit(TabGerar);
    // For display only: BitBtn1Click works out the archive's path again and doesn't read this
    // field.
    edtArquivo->setReadOnly(true);
    // Left editable on purpose of use: GeraListaPDF writes the list into whatever folder stands
    // here.
    edtRelatorio = new QLineEdit(TabGerar);
    f->addRow(QStringLiteral("E-Mail Contador"), edtEmail);
    f->addRow(QStringLiteral("Caminho Arquivos  XML e PDF"), edtArquivo);
    f->addRow(QStringLiteral("Caminho Relatório"), edtRelatorio);
    pbMes = new QProgressBar(TabGerar);
    f->addRow(pbMes);
    auto* b = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Gerar"), TabGerar);
    BitBtn2 = new QPushButton(QStringLiteral("Sair"), TabGerar);
    b->addWidget(BitBtn1);
    b->addWidget(BitBtn2);
    f->addRow(b);
    PagUtilidade->addTab(TabGerar, QStringLiteral("Finalizar Mês Fiscal"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, PagUtilidade, &QWidget::hide);
}

// One source for the month's folder, built from the configured folder, the company's CNPJ and the
// start date. cxGerarClick shows it and BitBtn1Click writes the archive into it, so both agree
// while the start date stays the same.
QString TfrmConsNFe::pastaMesNFe(const QDate& inicio) const {
    return TPacoteMesNFe::PastaMes(os::NaPastaDoPrograma(configMesNFe("PATHENVIADA_NFE")),
                                   empresaMesNFe("CNPJ"), inicio);
}

void TfrmConsNFe::cxGerarClick() {
    mostraPainel(TabGerar);
    ConfiguraComponente();
    // "05/03/2024" is read as 5 March. Text that is no real date, such as "31/02/2024", gives an
    // invalid QDate; the period is validated only when BitBtn1Click runs.
    const QDate inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    const QString pasta = pastaMesNFe(inicio);
    edtEmail->setText(empresaMesNFe("EMAIL_CONTADOR"));
    edtArquivo->setText(QDir(pasta).filePath(TPacoteMesNFe::NomeZip(inicio)));
    edtRelatorio->setText(pasta);
}

// Writes the PDF and the XML of the query's current row through the list's component. The caller
// moves the query; this method handles one note and throws when its XML can't be stored.
void TfrmConsNFe::GeraArquivosNota(const data::TQuery& q) {
    auto& notas = VIZeNFe.NotasFiscais();
    notas.Clear();
    const QString situacao = campoMesNFe(q, "SITUACAO");
    const bool cancelada = situacao == QLatin1String("3");
    // A cancelled note, situation "3", is loaded from its cancellation XML; the others come from
    // the XML field.
    notas.LoadFromString(campoMesNFe(q, cancelada ? "XML_CANCELAMENTO" : "XML"));
    VIZeNFe.SetDANFE(&VIZeNFeDANFeRL1);
    VIZeNFeDANFeRL1.Cancelada = cancelada;
    // The federal share is the sum of two columns: TRIB_FED 10.00 and TRIB_IMP 2.50 print as
    // 12.50. State and municipal values are taken as they stand.
    VIZeNFeDANFeRL1.vTribFed = q.FieldByName(QStringLiteral("TRIB_FED")).AsFloat() +
                               q.FieldByName(QStringLiteral("TRIB_IMP")).AsFloat();
    VIZeNFeDANFeRL1.vTribEst = q.FieldByName(QStringLiteral("TRIB_EST")).AsFloat();
    VIZeNFeDANFeRL1.vTribMun = q.FieldByName(QStringLiteral("TRIB_MUN")).AsFloat();
    VIZeNFeDANFeRL1.PathPDF = configMesNFe("PATHPDF");
    notas.ImprimirPDF();
    // A failed write stops the whole run, so no archive is packed with this note's XML silently
    // left out.
    if (!notas.GravarXML())
        throw Exception(QStringLiteral("Não foi possível gravar o XML da NF-e ") + campoMesNFe(q, "NUMERO"));
}

// Exports the period's list as a PDF. It throws when the template is missing, which also keeps
// BitBtn1Click from packing the archive.
void TfrmConsNFe::GeraListaPDF(const TPacoteMesNFe& pacote, const QDate& inicio, const QDate& fim) {
    // Declared before the report so that it is destroyed after it: the report has this query
    // registered as a data set.
    data::TQuery qryRelatorio;
    pacote.AbreRelatorio(qryRelatorio, inicio, fim);
    report::TRelatorio frxReport;
    if (!frxReport.LoadFromFile(QStringLiteral("RelNFE")))
        throw Exception(QStringLiteral("Relatório não encontrado: ") +
                        report::TRelatorio::CaminhoModelo(QStringLiteral("RelNFE")));
    // The template finds its data by these registered names, so they have to match the ones used
    // inside it.
    frxReport.RegistrarDataSet(QStringLiteral("frxDBDataset2"), qryRelatorio);
    if (core::Dados) frxReport.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    frxReport.Variavel(QStringLiteral("PERIODO"),
                       maskInicio->text() + QStringLiteral(" a ") + maskFim->text());
    const QDir pasta(edtRelatorio->text());
    // "." stands for the folder itself, so it is created with its parents when it doesn't exist
    // yet.
    pasta.mkpath(QStringLiteral("."));
    frxReport.PrepareReport();
    frxReport.ExportarPDF(pasta.filePath(TPacoteMesNFe::NomeLista(inicio)));
}

// Runs the month package: validate the period, write each note's files, export the list, pause,
// then gather the XML files and pack them. The order matters, since the archive is filled from
// what the earlier steps left on disk. An error ends the run there, and files already written
// stay.
void TfrmConsNFe::BitBtn1Click() {
    const QDate inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(maskFim->text(), QStringLiteral("dd/MM/yyyy"));
    const TPacoteMesNFe pacote(contexto_.Sessao());
    try {
        // Checked before the button is disabled or a file is written, so a bad period only shows a
        // message.
        pacote.Valida(inicio, fim);
    } catch (const std::exception& e) {
        ui::ShowMessage(mensagemMesNFe(e));
        return;
    }
    TReativaMesNFe reativa(BitBtn1, ocupado_);
    try {
        data::TQuery notas;
        pacote.AbreNotas(notas, inicio, fim);
        const int total = notas.RecordCount();
        // A range of 0 to 0 would turn the bar into Qt's endless busy display, so a period without
        // notes gets 0 to 1.
        pbMes->setRange(0, std::max(1, total));
        pbMes->setValue(0);
        // Stands in when the period has no notes, so the folder below still gets a date.
        QDate ultima = inicio;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            GeraArquivosNota(notas);
            // Ends up as the date of the last row read, which picks the folder searched for XML
            // files. If that row is from 28/03, the folder for 28 March is used.
            ultima = notas.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
            pbMes->setValue(pbMes->value() + 1);
            // Lets the bar repaint during the loop. It also delivers clicks and keys, which is why
            // the button is disabled and ocupado_ is set all the while.
            QCoreApplication::processEvents();
        }
        GeraListaPDF(pacote, inicio, fim);
        // Blocks the form's thread, five seconds with the default of 5000. Zero or a negative
        // value skips the pause.
        if (EsperaPacoteMs > 0) QThread::msleep(EsperaPacoteMs);
        const QString pastaXml = VIZeNFe.Configuracoes().Arquivos().GetPathNFe(
            QDateTime(ultima, QTime(0, 0)), TPacoteMesNFe::CnpjPasta(empresaMesNFe("CNPJ")));
        // The list widget is emptied first, because the archive is built from its items and a
        // second run would otherwise pack the earlier files too.
        ListaArquivosXML->clear();
        ListaArquivosXML->addItems(TPacoteMesNFe::ListaArquivosXML(pastaXml));
        QStringList arquivos;
        for (int i = 0; i < ListaArquivosXML->count(); ++i)
            arquivos << ListaArquivosXML->item(i)->text();
        // Takes the start date read at the beginning, so the name and folder don't change if the
        // mask was edited during the run.
        TPacoteMesNFe::CompactaArquivos(QDir(pastaMesNFe(inicio)).filePath(TPacoteMesNFe::NomeZip(inicio)),
                                        arquivos);
        ui::MessageBox(QStringLiteral("Compactação concluída!"), QString(), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtInformation);
    } catch (const std::exception& e) {
        ui::ShowError(mensagemMesNFe(e));
    }
}

// Prepares the e-mail form for the current note. The form has its own component and printout, so
// loading the note there leaves the notes in the list's component alone.
void TfrmConsNFe::cxEmailClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid()) return;
    TReativaMesNFe reativa(cxEmail, ocupado_);
    try {
        ConfiguraComponente();
        TFrmEmail email(this);
        email.vNome = empresaMesNFe("FANTASIA");
        email.vTipo = QStringLiteral("NFE");
        email.vTituloAnexo.clear();
        email.eNotaFiscal = true;
        email.AnexaArquivo = false;
        email.LstAnexo->clear();
        email.LstAnexo->addItem(campoAtual(QStringLiteral("CHAVE")).toString());
        // The note is loaded before its XML and PDF are written, and both are written before the
        // form opens.
        email.VIZeNFe1.NotasFiscais().Clear();
        email.VIZeNFe1.NotasFiscais().LoadFromString(campoAtual(QStringLiteral("XML")).toString());
        email.edtEmail->setText(campoAtual(QStringLiteral("EMAIL1")).toString());
        const QString numero = campoAtual(QStringLiteral("NUMERO")).toString();
        email.EdtAssunto->setText(QStringLiteral("NFE nº") + numero);
        email.edtMensagem->setText(QStringLiteral("SEGUE EM ANEXO XML E DANFE NFE nº") + numero);
        email.VIZeNFe1.NotasFiscais().GravarXML();
        email.VIZeNFeDANFeRL1.vTribFed = campoAtual(QStringLiteral("TRIB_FED")).toDouble();
        email.VIZeNFeDANFeRL1.vTribEst = campoAtual(QStringLiteral("TRIB_EST")).toDouble();
        email.VIZeNFeDANFeRL1.vTribMun = campoAtual(QStringLiteral("TRIB_MUN")).toDouble();
        email.VIZeNFeDANFeRL1.PathPDF = configMesNFe("PATHPDF");
        // The totals and the folder are already in the printout when it is attached and used for
        // the PDF.
        email.VIZeNFe1.SetDANFE(&email.VIZeNFeDANFeRL1);
        email.VIZeNFe1.NotasFiscais().ImprimirPDF();
        // Modal, so the guard keeps the button and the keys blocked until the form closes.
        ui::ExecModal(email);
    } catch (const std::exception& e) {
        ui::ShowError(mensagemMesNFe(e));
    }
}

void TfrmConsNFe::cxWhatsAppClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    // A code of zero or less counts as no selection, the same as a missing row.
    if (!codigo.isValid() || codigo.toInt() <= 0) {
        ui::ShowMessage(QStringLiteral("Nenhuma NFe Selecionada."));
        edtLoc->setFocus();
        return;
    }
    {
        TReativaMesNFe reativa(cxWhatsApp, ocupado_);
        try {
            // The folder is "PDF" under PastaProgramaWhats, or under the program's own folder when
            // that is empty.
            const QString pasta = QDir(PastaProgramaWhats.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : PastaProgramaWhats)
                                      .filePath(QStringLiteral("PDF"));
            QDir().mkpath(pasta);
            VIZeNFe.SetDANFE(&VIZeNFeDANFeRL1);
            VIZeNFe.NotasFiscais().Clear();
            VIZeNFe.NotasFiscais().LoadFromString(campoAtual(QStringLiteral("XML")).toString());
            // The printout is shared with cxImprimirClick, which may have left the cancelled mark
            // on.
            VIZeNFeDANFeRL1.Cancelada = false;
            VIZeNFeDANFeRL1.vTribFed = campoAtual(QStringLiteral("TRIB_FED")).toDouble();
            VIZeNFeDANFeRL1.vTribEst = campoAtual(QStringLiteral("TRIB_EST")).toDouble();
            VIZeNFeDANFeRL1.vTribMun = campoAtual(QStringLiteral("TRIB_MUN")).toDouble();
            VIZeNFeDANFeRL1.PathPDF = pasta;
            // Both files share this base name, made from number and series, and differ only in the
            // extension.
            const QString nome =
                TServicoWhatsNFe::NomeDocumento(campoAtual(QStringLiteral("NUMERO")).toString(),
                                                campoAtual(QStringLiteral("SERIE")).toString());
            const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
            const QString xml = QDir(pasta).filePath(nome + QStringLiteral(".xml"));
            {
                // the document's own name, not the key the printout names its files by
                os::TGravacaoArquivo arquivo(pdf);
                // The PDF goes to the writer's device and not to a file the printout names itself.
                // The block ends before the file is looked for or sent, so the writer is gone by
                // then.
                VIZeNFe.NotasFiscais().ImprimirPDF(arquivo.Dispositivo());
                arquivo.Concluir();
            }
            VIZeNFe.NotasFiscais().Items(0).GravarXML(nome + QStringLiteral(".xml"), pasta);
            // The number is asked for only once the PDF is on disk.
            if (QFileInfo::exists(pdf)) {
                const auto numero = ui::Messages().InputQuery(QStringLiteral("Digite o numero do whatsapp"),
                                                              QStringLiteral("Número:"), QString(), false);
                // The guard still frees the button on this return, and the two files stay in the
                // folder. Only a cancelled box stops here: an accepted empty number goes on to
                // Envia.
                if (!numero) return; // Cancel sends nothing
                TServicoWhatsNFe(contexto_.Sessao()).Envia(codigo.toInt(), *numero, pdf, xml);
                ui::ShowMessage(QStringLiteral("Sua NFe será enviada para o Número informado."));
            }
        } catch (const std::exception& e) {
            ui::ShowError(mensagemMesNFe(e));
        }
    }
    edtLoc->setFocus();
}

} // namespace qelt::nfe
