/*
 * Shows the dialog that creates a PIX charge at the gateway, displays its QR code and polls until
 * it is paid or the time runs out. The first showing creates the charge at once, so the caller
 * must have set the amount, payer and sale fields before. From then on sIDPix is the state that
 * matters: it is filled while a charge is open and empty otherwise, and both the timer and the
 * closing of the window go by it. A payment is recorded, announced and printed, and then either
 * the window closes or the remaining amount can be charged. The caller learns the outcome from
 * bAprovado.
 */
#include "pos/pagamento/screens/FrmGeradorPixMercadoPago.h"

#include "core/screens/acesso/FrmEmpresaSegredos.h"
#include "dados/Dados.h"
#include "pix/GerarJsonPix.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "pos/pagamento/screens/PixComum.h"
#include "pos/pagamento/screens/QrCodePng.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace qelt::pos {

namespace {

// Number of answered queries before a charge is given up. With one second between queries, 600
// steps last at least about ten minutes, plus the time the queries take.
constexpr int kPassos = 600;

// The parent owns the widget and deletes it. The object name is set here, so controls can be found
// by name.
template <class W> W* criar(QWidget* pai, const char* nome, const QRect& geometria) {
    auto* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(geometria);
    return w;
}

// A closed or empty query and an unknown field all give an empty text, so the form opens without
// company data too.
QString campoEmpresa(const core::TDados& dados, const char* campo) {
    const data::TField* f = dados.qryEmpresa.Active() && !dados.qryEmpresa.IsEmpty()
                                ? dados.qryEmpresa.FindField(QLatin1String(campo))
                                : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

TfrmGeradorPixMercadoPago::TfrmGeradorPixMercadoPago(core::TDados& dados, QWidget* parent)
    : QDialog(parent), dados_(dados) {
    setObjectName(QStringLiteral("frmGeradorPixMercadoPago"));
    setWindowTitle(QStringLiteral("Pagamento com PIX"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(762, 569);

    auto* barra = criar<QLabel>(this, "lblTitulo", QRect(0, 0, 762, 40));
    barra->setText(QStringLiteral("QELT ERP - RECEBIMENTO DE PIX"));
    barra->setAlignment(Qt::AlignCenter);
    barra->setStyleSheet(QStringLiteral("background:#32BCAD;color:white;font-weight:bold;font-size:16px;"));
    auto* aponte = criar<QLabel>(this, "lblAponte", QRect(0, 48, 762, 40));
    aponte->setText(QStringLiteral("APONTE A CÂMERA PARA O QR CODE"));
    aponte->setAlignment(Qt::AlignCenter);
    aponte->setStyleSheet(QStringLiteral("font-size:22px;font-weight:bold;"));

    imgQrDefault = criar<QLabel>(this, "imgQrDefault", QRect(25, 101, 400, 400));
    imgQrDefault->setAlignment(Qt::AlignCenter);
    imgQrDefault->setText(QStringLiteral("PIX"));
    imgQrDefault->setStyleSheet(QStringLiteral("border:1px solid #C0C0C0;color:#C0C0C0;font-size:72px;"));

    auto* valorTitulo = criar<QLabel>(this, "lblValorGerado", QRect(450, 101, 290, 30));
    valorTitulo->setText(QStringLiteral("VALOR GERADO NO PIX"));
    valorTitulo->setAlignment(Qt::AlignCenter);
    edtValorPix = criar<QLineEdit>(this, "edtValorPix", QRect(450, 135, 290, 60));
    edtValorPix->setText(QStringLiteral("0,00"));
    edtValorPix->setAlignment(Qt::AlignCenter);
    // The field is disabled for typing, but it still carries the amount: creating, querying and
    // settling a charge all read the value back from its text.
    edtValorPix->setEnabled(false);
    edtValorPix->setStyleSheet(QStringLiteral("font-size:32px;font-weight:bold;"));
    cxProgressBar = criar<QProgressBar>(this, "cxProgressBar", QRect(450, 240, 290, 30));
    cxProgressBar->setTextVisible(true);
    lblStatusPagamento = criar<QLabel>(this, "lblStatusPagamento", QRect(450, 210, 290, 24));
    lblStatusPagamento->setText(QStringLiteral("Status de Pagamento PIX:"));
    btnGerarPix = criar<QPushButton>(this, "btnGerarPix", QRect(450, 300, 290, 50));
    btnGerarPix->setText(QStringLiteral("F2 | Gerar QrCode"));
    btnImpQrCode = criar<QPushButton>(this, "btnImpQrCode", QRect(450, 360, 290, 50));
    btnImpQrCode->setText(QStringLiteral("F3 | Imp. QrCode"));
    btnCancelar = criar<QPushButton>(this, "btnCancelar", QRect(450, 420, 290, 50));
    btnCancelar->setText(QStringLiteral("ESC | Cancelar"));
    // In a QDialog an auto-default button is pressed by Enter; turned off, a stray Enter cannot
    // create or cancel a charge.
    for (QPushButton* b : {btnGerarPix, btnImpQrCode, btnCancelar})
        b->setAutoDefault(false);
    auto* rodape = criar<QLabel>(this, "pnlRodape", QRect(0, 549, 762, 20));
    rodape->setStyleSheet(QStringLiteral("background:#32BCAD;"));

    // Hidden data of the printout.
    pnlEmpresa = criar<QWidget>(this, "pnlEmpresa", QRect(0, 0, 10, 10));
    pnlEmpresa->hide();
    // The names become lblFANTASIA, lblRAZAO and lblCNPJ. FormShow finds the labels by these names
    // and uses the result without a null check, so a change here must be made there too.
    for (const char* campo : {"FANTASIA", "RAZAO", "CNPJ"}) {
        auto* l = new QLabel(pnlEmpresa);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(campo));
    }
    lblCodPIX = criar<QLabel>(this, "lblCodPIX", QRect(0, 0, 10, 10));
    lblCodPIX->hide();
    memChaveCopiaeCola = criar<QPlainTextEdit>(this, "memChaveCopiaeCola", QRect(0, 0, 10, 10));
    memChaveCopiaeCola->setReadOnly(true);
    memChaveCopiaeCola->hide();
    lblTotPix = criar<QLabel>(this, "lblTotPix", QRect(0, 0, 10, 10));
    lblTotPix->hide();
    lblRestantePix = criar<QLabel>(this, "lblRestantePix", QRect(0, 0, 10, 10));
    lblRestantePix->hide();

    tmrStatus = new QTimer(this);
    tmrStatus->setObjectName(QStringLiteral("tmrStatus"));
    // tmrStatusTimer stops the timer on entry and starts it again after the answer, so the second
    // is counted from the end of one query and queries do not overlap.
    tmrStatus->setInterval(1000);
    tmrStatus->setSingleShot(false);

    connect(btnGerarPix, &QPushButton::clicked, this, &TfrmGeradorPixMercadoPago::btnGerarPixClick);
    connect(btnImpQrCode, &QPushButton::clicked, this, &TfrmGeradorPixMercadoPago::btnImpQrCodeClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmGeradorPixMercadoPago::btnCancelarClick);
    connect(tmrStatus, &QTimer::timeout, this, &TfrmGeradorPixMercadoPago::tmrStatusTimer);
    // Key preview: the form sees every key of its controls first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    // Comes last because it writes to the controls built above.
    FormCreate();
}

TfrmGeradorPixMercadoPago::~TfrmGeradorPixMercadoPago() = default;

// Puts the form in its state without a charge; no request goes out from here.
void TfrmGeradorPixMercadoPago::FormCreate() {
    bAprovado = false;
    lblCodPIX->clear();
    memChaveCopiaeCola->clear();
    Progresso(QStringLiteral("NÃO GERADO"));
    btnImpQrCode->setEnabled(false);
    btnGerarPix->setEnabled(true);
    Configuracao = pix::TPixConfiguracao::Load(os::ProgramFolder());
}

void TfrmGeradorPixMercadoPago::Progresso(const QString& texto) {
    cxProgressBar->setFormat(texto);
}

QString TfrmGeradorPixMercadoPago::TextoProgresso() const {
    return cxProgressBar->format();
}

// The token is read anew for each request and is not kept in a member.
QString TfrmGeradorPixMercadoPago::Token() const {
    return core::LeSegredoEmpresa(campoEmpresa(dados_, "ACCESSTOKEN_MERCADOPAGO"));
}

void TfrmGeradorPixMercadoPago::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt sends a show event again when the window is shown another time. Without this flag each
    // one would run FormShow and create another charge.
    if (mostrado_) return;
    mostrado_ = true;
    FormShow();
}

void TfrmGeradorPixMercadoPago::FormShow() {
    sDirQrCodePNG = os::ProgramFolder() + QStringLiteral("/QrCode.png");
    pnlEmpresa->findChild<QLabel*>(QStringLiteral("lblFANTASIA"))->setText(campoEmpresa(dados_, "FANTASIA"));
    pnlEmpresa->findChild<QLabel*>(QStringLiteral("lblRAZAO"))->setText(campoEmpresa(dados_, "RAZAO"));
    pnlEmpresa->findChild<QLabel*>(QStringLiteral("lblCNPJ"))->setText(campoEmpresa(dados_, "CNPJ"));
    lblTotPix->setText(br::FormataMoeda(rValorTotalPix));
    lblRestantePix->setText(br::FormataMoeda(rValorTotalPix));
    edtValorPix->setText(br::FormataReaisSemMilhar(rValorTotalPix));
    // Must be set before the click below: btnGerarPixClick takes a remainder of zero as fully paid
    // and approves at once.
    rValorRestante = rValorTotalPix;
    imgQrDefault->show();
    btnGerarPixClick();
}

bool TfrmGeradorPixMercadoPago::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::FocusIn && obj == memChaveCopiaeCola) memChaveCopiaeCola->selectAll();
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (obj == edtValorPix) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                btnGerarPixClick();
                return true;
            }
            // In the amount field only digits, the decimal comma and Backspace pass. Keys that
            // produce no text, such as the arrows and F2, pass as well and reach the shortcuts
            // below.
            const QString t = k->text();
            const bool permitido = k->key() == Qt::Key_Backspace || t == QStringLiteral(",") ||
                                   (t.size() == 1 && t.at(0).isDigit()) || t.isEmpty();
            if (!permitido) return true;
        }
        // A key handled here is consumed; otherwise QDialog would react to Escape a second time.
        if (FormKeyDown(k->key())) return true;
    }
    return QDialog::eventFilter(obj, e);
}

bool TfrmGeradorPixMercadoPago::FormKeyDown(int key) {
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F2:
        // F2 is consumed even while the button is disabled, so it does nothing during the creation
        // of a charge. F3 works in the same way.
        if (btnGerarPix->isEnabled()) btnGerarPixClick();
        return true;
    case Qt::Key_F3:
        if (btnImpQrCode->isEnabled()) btnImpQrCodeClick();
        return true;
    default:
        return false;
    }
}

void TfrmGeradorPixMercadoPago::btnCancelarClick() {
    close();
}

// The window's ways out meet here, as close() reaches done() through QDialog's reject(). The
// dialog result is therefore "rejected" even after a payment, and callers have to look at
// bAprovado.
void TfrmGeradorPixMercadoPago::done(int r) {
    // A charge still on screen may have been paid meanwhile: it is asked once more, and a
    // paid one is recorded and printed before the screen goes.
    if (!saindo_) {
        // Set before the query, because a paid answer leads to PagamentoRecebido, whose close()
        // enters done() again. That inner call skips this block; without the flag it would start
        // another round.
        saindo_ = true;
        tmrStatus->stop();
        ConsultarAoSair();
    }
    QDialog::done(r);
}

void TfrmGeradorPixMercadoPago::ConsultarAoSair() {
    // No open charge, nothing to ask: this is the usual case after a payment, which empties sIDPix
    // itself.
    if (sIDPix.isEmpty()) return;
    QString detalhe, erro, data, nome, valor, transferencia, transacao, collector, status;
    try {
        pix::ConsultarPagamento(Configuracao.Gateway(), sIDPix, Token(), detalhe, erro, data, nome, valor,
                                transferencia, transacao, collector, status, LeValorPix(edtValorPix->text()));
    } catch (const std::exception& e) {
        // A failed query is logged and the window still closes, so a lost connection cannot hold
        // the operator here.
        RegistraLogPIX(QString::fromUtf8(e.what()));
        return;
    }
    if (status.trimmed() == QLatin1String("PAGO"))
        PagamentoRecebido(data, nome, valor, transferencia, transacao, collector);
}

void TfrmGeradorPixMercadoPago::btnGerarPixClick() {
    // Disabled for the whole run, as message boxes and processEvents let further events in. The
    // paths that leave the window open enable it again.
    btnGerarPix->setEnabled(false);
    sIDPix.clear();
    lblCodPIX->clear();
    memChaveCopiaeCola->clear();
    Progresso(QString());
    try {
        const double valor = LeValorPix(edtValorPix->text());
        // Amounts are doubles, so zero means less than half a centavo: 0.1 + 0.2 - 0.3 leaves a
        // tiny rest, not exactly 0. With nothing left to collect the sale is approved without a
        // charge.
        if (std::abs(rValorRestante) < 0.005) {
            bAprovado = true;
            close();
            return;
        }
        if (valor <= 0) throw Exception(QStringLiteral("Valor não pode ser Negativo ou Zero."));
        cxProgressBar->setRange(0, kPassos);
        // The bar starts full and counts down. It must be above zero before the first poll, which
        // reads zero as expired.
        cxProgressBar->setValue(kPassos);
        // Half a centavo of tolerance: with 50.00 remaining, 50.004 passes and 50.01 is refused.
        if (valor > rValorRestante + 0.005)
            throw Exception(QStringLiteral("Valor não pode ser maior que o valor restante."));
        // Length alone tells the two apart, so sDoc has to arrive as bare digits. A CPF with its
        // punctuation, such as 111.222.333-44, also has 14 characters and would be taken for a
        // CNPJ.
        const bool cnpj = sDoc.size() == 14;
        QString erro, copiaECola, qrBase64, id;
        pix::GerarCobrancaPix(Configuracao.Gateway(), sDescricao, sEmail, sNome, valor, Agora(), sSobreNome,
                              cnpj, sDoc, Token(), erro, copiaECola, qrBase64, id);
        // The gateway's refusal comes back as text in erro; exceptions go to the outer handler.
        // Both end in a message with the button enabled for another try.
        if (erro.trimmed().isEmpty()) {
            imgQrDefault->hide();
            CriarImagemQrCode();
            // The charge already exists at this point, so a picture that cannot be decoded or
            // saved only gives a message. The id and the copy-and-paste text are still stored and
            // the polling starts.
            try {
                const QImage imagem = pix::SalvarQrCodePNG(qrBase64, sDirQrCodePNG);
                if (!imagem.isNull())
                    imgQrCode->setPixmap(
                        QPixmap::fromImage(imagem).scaled(imgQrCode->size(), Qt::KeepAspectRatio));
            } catch (const std::exception& e) {
                ui::MessageBox(QStringLiteral("Falha ao carregar QrCode: \r\n") + QString::fromUtf8(e.what()),
                               QStringLiteral("Falha"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
            }
            lblCodPIX->setText(id);
            // From here the charge counts as open, for the timer as well as for the closing of the
            // window.
            sIDPix = id;
            memChaveCopiaeCola->setPlainText(copiaECola);
            edtValorPix->setText(br::FormataReaisSemMilhar(valor));
            cxProgressBar->show();
            btnImpQrCode->setEnabled(true);
            btnGerarPix->setEnabled(true);
            // The first query runs at once and starts the timer itself if the charge is unpaid. If
            // it is already paid, this call may close the window.
            tmrStatusTimer();
        } else {
            ui::MessageBox(QStringLiteral("Falha ao Gerar PIX: ") + erro, QStringLiteral("Falha PIX"),
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
            btnImpQrCode->setEnabled(false);
            btnGerarPix->setEnabled(true);
            QApplication::processEvents();
        }
    } catch (const std::exception& e) {
        ui::MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Falha"), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtError);
        btnGerarPix->setEnabled(true);
    }
}

void TfrmGeradorPixMercadoPago::CriarImagemQrCode() {
    try {
        // Deleting a null pointer does nothing, so the first call needs no check. Later calls
        // remove the old code, and two pictures do not lie on top of each other.
        delete imgQrCode;
        imgQrCode = criar<QLabel>(this, "imgQrCode", QRect(25, 101, 400, 400));
        imgQrCode->setAlignment(Qt::AlignCenter);
        imgQrCode->setScaledContents(false);
        // A child created after its parent was shown stays hidden until it is shown explicitly.
        imgQrCode->show();
    } catch (const std::exception& e) {
        ui::MessageBox(QStringLiteral("Falha ao carregar QrCode: \r\n") + QString::fromUtf8(e.what()),
                       QStringLiteral("Falha"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    }
}

// Asks once about the open charge and then settles it, waits for another tick or lets it expire.
void TfrmGeradorPixMercadoPago::tmrStatusTimer() {
    tmrStatus->stop();
    // Guards against a second entry while a query is waiting for its answer. The timer is stopped
    // by then, and the outer call decides whether it starts again.
    if (consultando_) return; // one query at a time
    if (sIDPix.isEmpty()) {
        Progresso(QStringLiteral("NÃO GERADO"));
        return;
    }
    // The bar's value is the number of steps left; at zero no more queries are made for this
    // charge.
    if (cxProgressBar->value() != 0) {
        QString detalhe, erro, data, nome, valor, transferencia, transacao, collector, status;
        consultando_ = true;
        try {
            pix::ConsultarPagamento(Configuracao.Gateway(), sIDPix, Token(), detalhe, erro, data, nome, valor,
                                    transferencia, transacao, collector, status,
                                    LeValorPix(edtValorPix->text()));
        } catch (const std::exception& e) {
            consultando_ = false;
            RegistraLogPIX(QString::fromUtf8(e.what()));
            // A query that throws costs no step: the bar keeps its value and the next tick asks
            // again.
            tmrStatus->start();
            return;
        }
        // Cleared before the payment is handled, since the message boxes there run their own event
        // loop.
        consultando_ = false;
        // an answer about another payment or a short payment is no payment: said, and polled on
        if (!erro.isEmpty()) RegistraLogPIX(erro);
        Progresso(status);
        cxProgressBar->setValue(cxProgressBar->value() - 1);
        // Only the trimmed word "PAGO" settles the charge; any other status is shown on the bar
        // and asked about again a second later.
        if (status.trimmed() != QLatin1String("PAGO")) {
            tmrStatus->start();
            return;
        }
        PagamentoRecebido(data, nome, valor, transferencia, transacao, collector);
        return;
    }
    Progresso(QStringLiteral("TEMPO EXPIRADO"));
    // Emptying sIDPix ends the charge for this form. The create button was left enabled, so the
    // operator can ask for a new code.
    LimparCobranca();
    QApplication::processEvents();
}

void TfrmGeradorPixMercadoPago::PagamentoRecebido(const QString& dataAprovacao, const QString& nomePagador,
                                                  const QString& valorPago, const QString& idTransferencia,
                                                  const QString& idTransacao, const QString& idCollector) {
    // what the gateway says was paid, never what was typed; more than charged is shown
    const double cobrado = LeValorPix(edtValorPix->text());
    const double pago = br::ArredondaReais(valorPago.toDouble());
    if (pago > cobrado + 0.005)
        ui::ShowMessage(QStringLiteral("O PIX FOI PAGO COM ") + br::FormataMoeda(pago) +
                        QStringLiteral(", ") + br::FormataMoeda(br::ArredondaReais(pago - cobrado)) +
                        QStringLiteral(" A MAIS QUE O COBRADO (") + br::FormataMoeda(cobrado) +
                        QStringLiteral(")."));
    // The limit at zero matters when too much was paid: 50 charged and 60 paid would leave -10,
    // and the check on the absolute value below would ask for a remainder that does not exist.
    rValorRestante = std::max(0.0, br::ArredondaReais(rValorRestante - pago));
    lblRestantePix->setText(br::FormataMoeda(rValorRestante));
    // The remainder becomes the amount of the next charge, as btnGerarPixClick reads it from this
    // field.
    edtValorPix->setText(br::FormataReaisSemMilhar(rValorRestante));
    // Has to run while sIDPix still holds the id, which is stored with the row. It also comes
    // before the message box, so the record does not wait for the operator.
    GravarPix();
    // The charge is done: leaving the screen must not take it for one still open.
    sIDPix.clear();
    ui::ShowMessage(QStringLiteral("PAGAMENTO DE PIX NO VALOR DE ") + br::FormataMoeda(pago) +
                    QStringLiteral(" ,FEITO COM SUCESSO!"));
    // The money has arrived, so a printer failure is logged and does not keep the sale from being
    // approved.
    try {
        ImprimirComprovante(dataAprovacao, nomePagador, valorPago, idTransferencia, idTransacao, idCollector);
    } catch (const std::exception& e) {
        RegistraLogPIX(QString::fromUtf8(e.what()));
    }
    // If 60 of 100 was charged and paid, 40 is left: the form returns to its state without a
    // charge, shows 40 and stays open. bAprovado remains false until the rest is paid.
    if (std::abs(rValorRestante) >= 0.005) {
        ui::ShowMessage(QStringLiteral("GERE O RESTANTE DO VALOR DO PIX."));
        Progresso(QStringLiteral("NÃO GERADO"));
        LimparCobranca();
        imgQrDefault->show();
        QApplication::processEvents();
        return;
    }
    bAprovado = true;
    // done() finds sIDPix empty on this way out and sends no further query.
    close();
}

void TfrmGeradorPixMercadoPago::LimparCobranca() {
    lblCodPIX->clear();
    memChaveCopiaeCola->clear();
    sIDPix.clear();
    delete imgQrCode;
    // Without this reset CriarImagemQrCode would delete the same label again at the next charge.
    imgQrCode = nullptr;
    // The picture file is removed together with the charge, so an expired or settled code does not
    // stay on disk.
    if (!sDirQrCodePNG.isEmpty() && QFile::exists(sDirQrCodePNG)) QFile::remove(sDirQrCodePNG);
}

// A failure to record is logged and not raised, since the customer has already paid and the
// closing has to go on.
void TfrmGeradorPixMercadoPago::GravarPix() {
    try {
        // The key source is passed as a function, so GravaPixPago can draw a new number for each
        // attempt.
        GravaPixPago(dados_.Conexao, idVenda, idVendaFPG, sIDPix, [this] {
            return dados_.Numerador(QStringLiteral("PIX"), QStringLiteral("CODIGO"), QStringLiteral("N"),
                                    QString(), QString());
        });
    } catch (const std::exception& e) {
        RegistraLogPIX(QString::fromUtf8(e.what()));
    }
}

} // namespace qelt::pos
