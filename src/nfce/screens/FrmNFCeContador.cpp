// The NFC-e list's month package for the accountant (F11, page "Gerar PDF / XML").
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "nfce/RelatorioListaNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "nfe/PacoteMesNFe.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"
#include "platform/os/GravacaoArquivo.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

namespace qelt::nfce {

namespace {

// Turns a caught error into display text: the message of the program's own Exception, or what()
// read as UTF-8 for the rest.
QString MensagemContadorNFCe(const std::exception& e) {
    const auto* q = dynamic_cast<const Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

// Text that is not a real date gives an invalid QDate, not an error: "31/02/2024" is invalid.
// BitBtn1Click hands such values to ValidaPeriodo.
QDate DataContadorTelaNFCe(const QString& texto) {
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

// Without a data module the result is an empty string, so callers can use it unchecked.
QString EmpresaContadorNFCe(const char* campo) {
    return core::Dados ? core::Dados->qryEmpresa.TextoCampo(QLatin1String(campo)) : QString();
}

// Holds a button disabled for as long as the object lives, so an early return or an exception
// enables it again. The button must not be null and must outlive the object.
struct TBotaoContadorNFCe {
    QPushButton* botao;
    explicit TBotaoContadorNFCe(QPushButton* b) : botao(b) { botao->setEnabled(false); }
    ~TBotaoContadorNFCe() { botao->setEnabled(true); }
};

} // namespace

// Builds the accountant page on the shared utility control. btnPDFClick does nothing until
// TabGerar exists, so this has to run first.
void TfrmNFCe::montaContador() {
    // the screen's utility pages share one control
    PagUtilidadeContador = UtilidadeNFCe();
    TabGerar = new QWidget(PagUtilidadeContador);
    auto* f = new QFormLayout(TabGerar);
    edtEmail = new QComboBox(TabGerar);
    // Editable because the list offers just the stored accountants; another address can be typed.
    edtEmail->setEditable(true);
    edtArquivo = new QLineEdit(TabGerar);
    edtRelatorio = new QLineEdit(TabGerar);
    f->addRow(QStringLiteral("E-Mail Contador"), edtEmail);
    f->addRow(QStringLiteral("Arquivo"), edtArquivo);
    f->addRow(QStringLiteral("Caminho Relatório"), edtRelatorio);
    ProgressBar1 = new QProgressBar(TabGerar);
    f->addRow(ProgressBar1);
    // A hidden list that carries the XML file names from ListaArquivos to CompactaXML.
    memLista = new QListWidget(TabGerar);
    memLista->hide();
    auto* b = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Gerar"), TabGerar);
    Button1 = new QPushButton(QStringLiteral("Enviar E-mail"), TabGerar);
    BitBtn2 = new QPushButton(QStringLiteral("Sair"), TabGerar);
    b->addWidget(BitBtn1);
    b->addWidget(Button1);
    b->addWidget(BitBtn2);
    f->addRow(b);
    PagUtilidadeContador->addTab(TabGerar, QStringLiteral("Gerar PDF / XML"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // The page lives in a window of its own, so its widgets are given the screen's event filter
    // one by one. The loop must follow their creation: a widget added later would not be covered.
    for (QWidget* w : TabGerar->findChildren<QWidget*>())
        w->installEventFilter(this);
    // The mail status number is used directly as the bar's position, which is why
    // EnviaEmailContador sets the range to end at pmsDone. Events are processed here so that the
    // bar repaints during the send.
    VIZeMail1.OnMailProcess = [this](const net::TVizeMail&, net::TMailStatus status) {
        ProgressBar1->setValue(static_cast<int>(status));
        QCoreApplication::processEvents();
    };
    if (core::Dados) {
        qryContador.SetSQL(QStringLiteral("select email from contador\norder by email"));
        // A failure to read the accountants is just logged: the screen still opens and the address
        // can be typed by hand.
        try {
            qryContador.Open();
            for (qryContador.First(); !qryContador.Eof(); qryContador.Next())
                edtEmail->addItem(qryContador.TextoCampo(QStringLiteral("EMAIL")));
        } catch (const std::exception& e) {
            qWarning("Contadores: %s", e.what());
        }
    }
}

// Readies the terminal, runs CorrigeDivergencias and sets the A4 layout, then opens the page. An
// error in any of these steps is shown and the page stays closed.
void TfrmNFCe::btnPDFClick() {
    if (!TabGerar || !core::Dados || !dfe::dmNFe) return;
    try {
        core::Dados->AbreTerminal();
        CorrigeDivergencias();
        dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
    } catch (const std::exception& e) {
        ui::ShowError(MensagemContadorNFCe(e));
        return;
    }
    if (!qryVenda.Active() || qryVenda.IsEmpty()) return;
    // Other utility pages sit in the same control, so just this one is left visible.
    for (int i = 0; i < PagUtilidadeContador->count(); ++i)
        PagUtilidadeContador->setTabVisible(i, PagUtilidadeContador->widget(i) == TabGerar);
    PagUtilidadeContador->setCurrentWidget(TabGerar);
    PagUtilidadeContador->show();
    const QString contador = EmpresaContadorNFCe("EMAIL_CONTADOR");
    // The company's own accountant address takes precedence; when it is blank the box keeps what
    // it already holds.
    if (!contador.trimmed().isEmpty()) edtEmail->setCurrentText(contador);
    const QDate inicio = DataContadorTelaNFCe(maskInicio->text());
    // The start date alone picks the month folder and the package name. The two are joined as they
    // are, with no separator added here.
    const QString pasta = TServicoExportaContadorNFCe::PastaMes(
        dfe::dmNFe->VIZeNFe.Configuracoes().Arquivos().PathNFe, EmpresaContadorNFCe("CNPJ"), inicio);
    edtArquivo->setText(pasta + TServicoExportaContadorNFCe::NomeZip(inicio));
    edtRelatorio->setText(pasta);
}

void TfrmNFCe::BitBtn2Click() {
    if (PagUtilidadeContador) PagUtilidadeContador->hide();
}

// Builds the note list as a PDF. The order matters: the three queries are opened for the same
// purpose, the template is loaded over them, and then the report is prepared and exported.
void TfrmNFCe::GeraPDFLista() {
    AbreRelatorioR(kFinalidadeEmailNFCe);
    AbreRelatorioD(kFinalidadeEmailNFCe);
    AbreTributacao(kFinalidadeEmailNFCe);
    CarregaRelatorio();
    const QDir pasta(edtRelatorio->text());
    // Creates the folder itself and any missing parents; a folder that already exists is left as
    // it is.
    pasta.mkpath(QStringLiteral("."));
    frxReport->PrepareReport();
    frxReport->ExportarPDF(
        pasta.filePath(TServicoExportaContadorNFCe::NomeLista(DataContadorTelaNFCe(maskInicio->text()))));
}

void TfrmNFCe::ListaArquivos(const QString& pasta) {
    // Cleared first, so a second run does not pack the previous run's files again.
    memLista->clear();
    memLista->addItems(nfe::TPacoteMesNFe::ListaArquivosXML(pasta));
}

// Packs whatever memLista holds, so ListaArquivos must have run for the same month.
void TfrmNFCe::CompactaXML() {
    const QDate inicio = DataContadorTelaNFCe(maskInicio->text());
    // Built from the same settings and start date that btnPDFClick uses to fill edtArquivo.
    const QString zip =
        TServicoExportaContadorNFCe::PastaMes(dfe::dmNFe->VIZeNFe.Configuracoes().Arquivos().PathNFe,
                                              EmpresaContadorNFCe("CNPJ"), inicio) +
        TServicoExportaContadorNFCe::NomeZip(inicio);
    QStringList arquivos;
    for (int i = 0; i < memLista->count(); ++i)
        arquivos << memLista->item(i)->text();
    // With no XML at all, 4 signature bytes plus 18 zero bytes give the 22-byte end record of a
    // ZIP, which by itself is a valid empty archive.
    if (arquivos.isEmpty()) {
        // the archive library writes no file for an archive without entries: the month still
        // gets its (empty) package
        os::GravarArquivo(zip, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'),
                          os::TGravacaoArquivo::CriaPasta);
    } else {
        nfe::TPacoteMesNFe::CompactaArquivos(zip, arquivos);
    }
    ui::MessageBox(QStringLiteral("Compactação concluída!"), QString(), ui::TMsgButtons::mbOK,
                   ui::TMsgIcon::mtInformation);
}

void TfrmNFCe::BitBtn1Click() {
    if (!core::Dados || !dfe::dmNFe || !BitBtn1->isEnabled()) return;
    const QDate inicio = DataContadorTelaNFCe(maskInicio->text());
    const QDate fim = DataContadorTelaNFCe(maskFim->text());
    const TServicoExportaContadorNFCe servico(contexto_.Sessao());
    // The period and the open notes are checked before the button is disabled or a file is made,
    // so a refusal leaves nothing half done.
    try {
        TServicoExportaContadorNFCe::ValidaPeriodo(inicio, fim);
        servico.VerificaAbertas(inicio, fim);
    } catch (const std::exception& e) {
        ui::ShowMessage(MensagemContadorNFCe(e));
        return;
    }
    TBotaoContadorNFCe ocupado(BitBtn1);
    try {
        servico.AbreNotas(qryXML, inicio, fim);
        // Decides which folder is listed for packing. It ends as the issue date of the last row
        // read; with no rows it stays the start date, so an empty month still has a folder to look
        // in.
        QDate ultima = inicio;
        if (!qryXML.IsEmpty()) {
            // The bar starts at 1 and moves one step per note. With 3 notes the range is 1 to 3:
            // the first two steps reach 2 and 3, and the last one, 4, is outside the range and
            // ignored by Qt, so the bar stays full.
            ProgressBar1->setRange(1, std::max(1, qryXML.RecordCount()));
            ProgressBar1->setValue(1);
            for (qryXML.First(); !qryXML.Eof(); qryXML.Next()) {
                GeraArquivosNFCe();
                ultima = qryXML.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
                ProgressBar1->setValue(ProgressBar1->value() + 1);
                // Keeps the window painted during a long month; BitBtn1 is disabled meanwhile, so
                // a click cannot start a second run.
                QCoreApplication::processEvents();
            }
        }
        // Outside the row check, so the list PDF is produced for a month without notes too.
        GeraPDFLista();
        // Blocks the interface thread for the pause; zero or a negative value skips it.
        if (EsperaGerarMs > 0) QThread::msleep(static_cast<unsigned long>(EsperaGerarMs));
        ListaArquivos(dfe::dmNFe->VIZeNFe.Configuracoes().Arquivos().GetPathNFe(
            QDateTime(ultima, QTime(0, 0)), nfe::TPacoteMesNFe::CnpjPasta(EmpresaContadorNFCe("CNPJ")),
            QString(), 65));
        CompactaXML();
    } catch (const std::exception& e) {
        ui::ShowError(MensagemContadorNFCe(e));
    }
}

// Reads the reserve mail account from the installation file. Missing keys give empty texts and
// port 465.
TContaContadorNFCe TfrmNFCe::ContaContador() const {
    const platform::TIniFile ini(os::ProgramFolder() + QStringLiteral("/Instalacao.ini"));
    TContaContadorNFCe c;
    c.Host = ini.ReadString(QStringLiteral("EMAIL_RESERVA"), QStringLiteral("HOST"), QString()).trimmed();
    c.Porta = ini.ReadInteger(QStringLiteral("EMAIL_RESERVA"), QStringLiteral("PORTA"), 465);
    c.Usuario =
        ini.ReadString(QStringLiteral("EMAIL_RESERVA"), QStringLiteral("USUARIO"), QString()).trimmed();
    const QString senha =
        ini.ReadString(QStringLiteral("EMAIL_RESERVA"), QStringLiteral("SENHA"), QString()).trimmed();
    // The stored password goes through Crypt before use. When it is blank or there is no data
    // module, Senha keeps its default.
    if (!senha.isEmpty() && core::Dados) c.Senha = core::Dados->Crypt(QStringLiteral("D"), senha);
    return c;
}

void TfrmNFCe::EnviaEmailContador() {
    ProgressBar1->setRange(0, static_cast<int>(net::TMailStatus::pmsDone));
    ProgressBar1->setValue(1);
    const QDate inicio = DataContadorTelaNFCe(maskInicio->text());
    TEnvioContadorNFCe e;
    e.Inicio = inicio;
    e.Fim = DataContadorTelaNFCe(maskFim->text());
    e.Email = edtEmail->currentText();
    e.Arquivo = edtArquivo->text();
    // The name is derived from the start date exactly as in GeraPDFLista, so the file just
    // exported is the one attached.
    e.ListaPdf = QDir(edtRelatorio->text()).filePath(TServicoExportaContadorNFCe::NomeLista(inicio));
    e.PastaPrograma = os::ProgramFolder();
    e.Usuario = core::Dados->vUsuario;
    e.Computador = core::Dados->Getcomputer();
    const TServicoExportaContadorNFCe servico(contexto_.Sessao());
    // The service receives the decryption as a function. It uses core::Dados unchecked, which
    // Button1Click has already tested.
    const TContaContadorNFCe conta = servico.Conta(ContaContador(), [](const QString& cifrada) {
        return core::Dados->Crypt(QStringLiteral("D"), cifrada);
    });
    // An error thrown here skips the success message and is shown by Button1Click.
    servico.EnviaEmail(VIZeMail1, e, conta);
    ui::ShowMessage(QStringLiteral("E-mail Enviado Com Sucesso!"));
}

void TfrmNFCe::Button1Click() {
    if (!core::Dados || !Button1->isEnabled()) return;
    TBotaoContadorNFCe ocupado(Button1);
    if (edtEmail->currentText().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe E-mail do Contador!"));
        return;
    }
    // The package has to be on disk already, since this command does not create it; BitBtn1Click
    // does.
    if (!QFileInfo::exists(edtArquivo->text())) {
        ui::ShowMessage(QStringLiteral("Arquivo não existe"));
        return;
    }
    try {
        // The list PDF is made again before each send, while the XML package goes out as it was
        // last generated.
        GeraPDFLista();
        EnviaEmailContador();
    } catch (const std::exception& e) {
        ui::ShowError(MensagemContadorNFCe(e));
    }
}

} // namespace qelt::nfce
