/*
 * Shows the PIX code for the amount in edtValorPix and records the operator's answer in bAprovado.
 * Mostrar opens the dialog, and its first show event runs FormShow, which configures VIZePixCD1
 * and then paints the code. Painting leaves two results behind: the payload text in the hidden
 * mQRE and the picture in QrCode.png. VariaveisRelatorio reads both back for the receipt and for
 * the printed code, so painting has to come before either report. The amount and bChave must be
 * set before Mostrar.
 */
#include "pos/pagamento/screens/PixEstatico.h"

#include "core/MensagemImpressora.h"
#include "dados/Dados.h"
#include "pix/PixValidators.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/imagem/QRCodeImage.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/pagamento/screens/PixComum.h"

#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qelt::pos {

namespace {

// A closed or empty company query, or a column it does not have, gives an empty string, so a
// report prints a blank instead of failing on company data.
QString daEmpresa(const core::TDados& dados, const char* campo) {
    const data::TField* f = dados.qryEmpresa.Active() && !dados.qryEmpresa.IsEmpty()
                                ? dados.qryEmpresa.FindField(QLatin1String(campo))
                                : nullptr;
    return f ? f->AsString() : QString();
}

// The parent passed in owns the widget through Qt, so nothing here deletes it; the geometry is
// relative to that parent, which matters for Image1 inside the group box.
template <class W> W* novo(QWidget* pai, const char* nome, const QRect& geometria) {
    auto* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(geometria);
    return w;
}

} // namespace

TPixEstatico::TPixEstatico(core::TDados& dados, QWidget* parent)
    : QDialog(parent), VIZePixCD1(dados.Contexto().InstanciaPIX()),
      VIZePSPBancoDoBrasil1(QStringLiteral("VIZePSPBancoDoBrasil1")), dados_(dados) {
    setObjectName(QStringLiteral("PixEstatico"));
    setWindowTitle(QStringLiteral("Qelt ERP - PIX"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(756, 519);
    // VIZePixCD1 belongs to the context and only borrows the address of this screen's PSP member.
    // The destructor has to take it back.
    VIZePixCD1.SetPSP(&VIZePSPBancoDoBrasil1);
    VIZePSPBancoDoBrasil1.Scopes = {pix::scCobWrite, pix::scCobRead, pix::scPixWrite, pix::scPixRead};
    VIZePixCD1.DadosAutomacao().NomeSoftwareHouse = QStringLiteral("Qelt ERP");
    VIZePixCD1.DadosAutomacao().NomeAplicacao = QStringLiteral("Kolvemarte");

    auto* titulo = novo<QLabel>(this, "lblTitulo", QRect(0, 0, 756, 40));
    titulo->setText(QStringLiteral("QELT ERP - RECEBIMENTO DE PIX"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("background:#32BCAD;color:white;font-weight:bold;font-size:16px;"));
    auto* aponte = novo<QLabel>(this, "lblAponte", QRect(0, 45, 756, 40));
    aponte->setText(QStringLiteral("APONTE A CÂMERA PARA O QR CODE"));
    aponte->setAlignment(Qt::AlignCenter);
    aponte->setStyleSheet(QStringLiteral("font-size:22px;font-weight:bold;"));
    auto* grupo = novo<QGroupBox>(this, "grpQrCode", QRect(15, 90, 400, 400));
    Image1 = novo<QLabel>(grupo, "Image1", QRect(10, 20, 380, 370));
    Image1->setScaledContents(true);
    auto* valorTitulo = novo<QLabel>(this, "lblValorGerado", QRect(440, 100, 300, 30));
    valorTitulo->setText(QStringLiteral("VALOR GERADO NO PIX"));
    valorTitulo->setAlignment(Qt::AlignCenter);
    edtValorPix = novo<QLineEdit>(this, "edtValorPix", QRect(440, 135, 300, 60));
    edtValorPix->setAlignment(Qt::AlignCenter);
    // Disabled for the operator, yet this field is the source of the amount: both the QR code and
    // the reports parse its text.
    edtValorPix->setEnabled(false);
    edtValorPix->setStyleSheet(QStringLiteral("font-size:32px;font-weight:bold;"));
    btnConcluir = novo<QPushButton>(this, "btnConcluir", QRect(440, 260, 300, 50));
    btnConcluir->setText(QStringLiteral("F2 | Recebido"));
    cxImprimir = novo<QPushButton>(this, "cxImprimir", QRect(440, 320, 300, 50));
    cxImprimir->setText(QStringLiteral("F10 | Imprimir"));
    btnCancelar = novo<QPushButton>(this, "btnCancelar", QRect(440, 380, 300, 50));
    btnCancelar->setText(QStringLiteral("ESC | Cancelar"));
    // With auto-default on, QDialog would click a button on Enter by itself; the event filter is
    // to decide what Enter does.
    for (QPushButton* b : {btnConcluir, cxImprimir, btnCancelar})
        b->setAutoDefault(false);
    // Never shown: it holds the payload text between painting and the reports.
    mQRE = novo<QPlainTextEdit>(this, "mQRE", QRect(0, 0, 10, 10));
    mQRE->hide();
    auto* rodape = novo<QLabel>(this, "pnlRodape", QRect(0, 499, 756, 20));
    rodape->setStyleSheet(QStringLiteral("background:#32BCAD;"));

    connect(btnConcluir, &QPushButton::clicked, this, &TPixEstatico::btnConcluirClick);
    connect(cxImprimir, &QPushButton::clicked, this, &TPixEstatico::cxImprimirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TPixEstatico::btnCancelarClick);
    btnConcluir->installEventFilter(this);
    cxImprimir->installEventFilter(this);
    installEventFilter(this);
}

TPixEstatico::~TPixEstatico() {
    // The context's PIX object outlives this screen, and without this it would keep a pointer to a
    // destroyed PSP.
    VIZePixCD1.SetPSP(nullptr);
}

void TPixEstatico::Mostrar() {
    // An exception must not travel through Qt's event loop, so showEvent parks it in falha_ and it
    // is thrown again here, once the modal loop has ended. Clearing it first keeps an earlier
    // failure from being reported twice.
    falha_ = nullptr;
    ui::ExecModal(*this);
    if (falha_) std::rethrow_exception(falha_);
}

void TPixEstatico::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt can send further show events to the same dialog, and only the first builds the code. An
    // amount changed afterwards therefore needs its own call to PintarQRCodeEstatico.
    if (mostrado_) return;
    mostrado_ = true;
    try {
        FormShow();
    } catch (...) {
        // The showing ends here; Mostrar hands the failure to the closing screen.
        falha_ = std::current_exception();
        bAprovado = false;
        QDialog::done(QDialog::Rejected);
    }
}

void TPixEstatico::FormShow() {
    // The company's settings must be in VIZePixCD1 before the code is generated from it.
    core::ConfiguraPixDaEmpresa(dados_.Contexto().Sessao(), VIZePixCD1);
    PintarQRCodeEstatico();
    btnConcluir->setFocus();
}

void TPixEstatico::PintarQRCodeEstatico() {
    // Text that is not an amount reads as 0, and no error is raised at this point.
    const double valor = LeValorPix(edtValorPix->text());
    const QString br = VIZePixCD1.GerarQRCodeEstatico(pix::RoundPixAmount(valor));
    mQRE->setPlainText(br);
    // The image carries the BR Code's bytes alone: a byte-order mark would make readers
    // see a different payload.
    const QImage imagem = pix::DrawQRCode(br, 1, 1);
    Image1->setPixmap(QPixmap::fromImage(imagem));
    const QString arquivo = os::ProgramFolder() + QStringLiteral("/QrCode.png");
    // The file name is the same for every sale. Removing the old picture first means that, if the
    // save fails, VariaveisRelatorio finds no file instead of the previous sale's code.
    if (QFile::exists(arquivo)) QFile::remove(arquivo);
    imagem.save(arquivo, "PNG");
}

bool TPixEstatico::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // F2 and F10 count only when one of these two buttons has the focus, which is where
        // FormShow and cxImprimirClick leave it.
        const bool botao = obj == btnConcluir || obj == cxImprimir;
        if (key == Qt::Key_Escape) {
            btnCancelarClick();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || (botao && key == Qt::Key_F2)) {
            btnConcluirClick();
            return true;
        }
        if (botao && key == Qt::Key_F10) {
            // A direct call would bypass the disabled state of the button, so it is tested here;
            // the key is swallowed either way.
            if (cxImprimir->isEnabled()) cxImprimirClick();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void TPixEstatico::btnCancelarClick() {
    bAprovado = false;
    close();
}

QString TPixEstatico::PortaTerminal() const {
    data::TQuery& t = dados_.qryTerminal;
    // The terminal's row is fetched again only when the shared query is closed, empty or on
    // another terminal. It is closed before the parameter changes so that Open runs with the new
    // name. An unknown terminal gives an empty port.
    if (!t.Active() || t.IsEmpty() ||
        t.FieldByName(QStringLiteral("NOME")).AsString() != dados_.NomeTerminal) {
        t.Close();
        t.ParamByName(QStringLiteral("NOME")).SetAsString(dados_.NomeTerminal);
        t.Open();
    }
    return t.IsEmpty() ? QString() : t.FieldByName(QStringLiteral("PORTA")).AsString();
}

void TPixEstatico::VariaveisRelatorio(report::TRelatorio& rel) const {
    const QString arquivo = os::ProgramFolder() + QStringLiteral("/QrCode.png");
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), dados_.qryEmpresa);
    rel.Variavel(QStringLiteral("VALOR"), br::FormataReaisSemMilhar(LeValorPix(edtValorPix->text())));
    rel.Variavel(QStringLiteral("CHAVE"), bChave);
    rel.Variavel(
        QStringLiteral("HORA"),
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Agora(), QStringLiteral("dd/MM/yyyy hh:mm")));
    rel.Variavel(QStringLiteral("EMPRESA"), daEmpresa(dados_, "FANTASIA"));
    rel.Variavel(QStringLiteral("RAZAO"), daEmpresa(dados_, "RAZAO"));
    rel.Variavel(QStringLiteral("CNPJ"), daEmpresa(dados_, "CNPJ"));
    rel.Variavel(QStringLiteral("COD_PIX"), QString());
    rel.Variavel(QStringLiteral("CHAVECC"), mQRE->toPlainText());
    // The picture's path is passed only when the file exists; otherwise the report receives an
    // empty value.
    rel.Variavel(QStringLiteral("pctQrCode"), QFile::exists(arquivo) ? arquivo : QString());
}

void TPixEstatico::btnConcluirClick() {
    // Approval is set before printing, so neither a missing report layout nor a printer failure
    // can undo it. Closing the dialog ends it as rejected on this path as well as on cancel, so
    // callers must read bAprovado and not the dialog's result.
    bAprovado = true;
    try {
        report::TRelatorio rel;
        if (rel.LoadFromFile(QStringLiteral("RelComprovantePIX"))) {
            VariaveisRelatorio(rel);
            rel.PrepareReport();
            ImprimeRelatorioNaPorta(rel, PortaTerminal());
        }
    } catch (const std::exception& e) {
        // the payment is received all the same; the receipt's failure names the setting to check
        const auto* q = dynamic_cast<const Exception*>(&e);
        ui::ShowError(core::MensagemImpressora(q ? q->Message() : QString::fromUtf8(e.what())));
    }
    close();
}

void TPixEstatico::cxImprimirClick() {
    // Disabled while the report is open, which also blocks F10 through the event filter. Printing
    // the code neither closes the screen nor touches bAprovado.
    cxImprimir->setEnabled(false);
    try {
        report::TRelatorio rel;
        if (rel.LoadFromFile(QStringLiteral("RelQrCodePix"))) {
            VariaveisRelatorio(rel);
            rel.PrepareReport();
            rel.ShowReport();
        }
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    cxImprimir->setEnabled(true);
    // Disabling the button took the focus away from it; the F2 and F10 shortcuts need it back on a
    // filtered button.
    btnConcluir->setFocus();
}

} // namespace qelt::pos
