// The list's actions on a stored note: cancellation, correction letter, voiding, recovery
// and printing, each through the events service and the list's own component.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfe/EventosNFe.h"
#include "nfe/screens/ConsNFe.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

namespace {

// The cast works on a pointer, so a foreign exception gives null instead of throwing. The
// application's own Exception hands over its QString message, and the rest have what() read as
// UTF-8.
QString mensagemEventoNFe(const std::exception& e) {
    const auto* q = dynamic_cast<const Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

// Gives an empty string when the data module is absent, the settings query is closed or has no
// row, the field is missing, or it is null. Callers can't tell these cases apart, so each use has
// to cope with an empty text: cxImprimirClick, for one, turns an empty NCOPIAS into one copy.
QString campoConfigListaNFe(const char* campo) {
    if (!core::Dados) return {};
    const data::TQuery& c = core::Dados->qryConfig;
    if (!c.Active() || c.IsEmpty()) return {};
    const data::TField* f = c.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Re-enables a button when the action leaves, on every path.
struct TReativaNFe {
    QPushButton* botao;
    // A reference to the form's own flag, so the guard has to end before the form does.
    bool& ocupado;
    TReativaNFe(QPushButton* b, bool& o) : botao(b), ocupado(o) {
        botao->setEnabled(false);
        ocupado = true;
    }
    // The button comes back enabled whatever its state was before. Handlers that call
    // HabilitaBotoes close the guard's block first, because anything set on this button inside the
    // block would be overwritten here.
    ~TReativaNFe() {
        botao->setEnabled(true);
        ocupado = false;
    }
};

} // namespace

void TfrmConsNFe::montaPaineis() {
    PagUtilidade = new QTabWidget(this);
    PagUtilidade->setObjectName(QStringLiteral("PagUtilidade"));
    // Qt::Tool turns the tab widget into a small window of its own above the form, while the form
    // stays its parent and deletes it.
    PagUtilidade->setWindowFlags(Qt::Tool);
    // The pattern also accepts an empty field, and it sets no upper limit, so btnInutilizarClick
    // still has to check each conversion to int.
    const auto digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);

    TabInutilizar = new QWidget(PagUtilidade);
    auto* fi = new QFormLayout(TabInutilizar);
    edtAno = new QLineEdit(TabInutilizar);
    // The year is filled from the application's clock by cxInutilizaClick and can't be typed.
    edtAno->setReadOnly(true);
    edtModelo = new QLineEdit(TabInutilizar);
    edtSerie = new QLineEdit(TabInutilizar);
    edtJustificativa = new QLineEdit(TabInutilizar);
    edtInicial = new QLineEdit(TabInutilizar);
    edtFinal = new QLineEdit(TabInutilizar);
    for (QLineEdit* e : {edtModelo, edtSerie, edtInicial, edtFinal})
        e->setValidator(digitos);
    fi->addRow(QStringLiteral("Ano:"), edtAno);
    fi->addRow(QStringLiteral("Modelo:"), edtModelo);
    fi->addRow(QStringLiteral("Série:"), edtSerie);
    fi->addRow(QStringLiteral("Justificativa:"), edtJustificativa);
    fi->addRow(QStringLiteral("Numeração Inicial:"), edtInicial);
    fi->addRow(QStringLiteral("Numeração Final:"), edtFinal);
    auto* bi = new QHBoxLayout;
    btnInutilizar = new QPushButton(QStringLiteral("Enviar"), TabInutilizar);
    btnSairInutilizar = new QPushButton(QStringLiteral("Fechar"), TabInutilizar);
    bi->addWidget(btnInutilizar);
    bi->addWidget(btnSairInutilizar);
    fi->addRow(bi);
    PagUtilidade->addTab(TabInutilizar, QStringLiteral("Inutilizar NF-e"));

    TabCarta = new QWidget(PagUtilidade);
    auto* fc = new QVBoxLayout(TabCarta);
    memCorrecao = new QPlainTextEdit(TabCarta);
    memCorrecao->setPlaceholderText(QStringLiteral("  Descrição da Correção"));
    fc->addWidget(memCorrecao);
    auto* bc = new QHBoxLayout;
    btnCorrecao = new QPushButton(QStringLiteral("Enviar"), TabCarta);
    btnSairCorrecao = new QPushButton(QStringLiteral("Fechar"), TabCarta);
    bc->addWidget(btnCorrecao);
    bc->addWidget(btnSairCorrecao);
    fc->addLayout(bc);
    PagUtilidade->addTab(TabCarta, QStringLiteral("Carta de Correção"));
    PagUtilidade->hide();

    connect(btnInutilizar, &QPushButton::clicked, this, [this] { btnInutilizarClick(); });
    connect(btnSairInutilizar, &QPushButton::clicked, PagUtilidade, &QWidget::hide);
    connect(btnCorrecao, &QPushButton::clicked, this, [this] { btnCorrecaoClick(); });
    connect(btnSairCorrecao, &QPushButton::clicked, this, [this] { btnSairCorrecaoClick(); });
}

// Shows the floating window with a single page, so voiding, letter and month package never appear
// as tabs side by side. The page must already have been added to PagUtilidade.
void TfrmConsNFe::mostraPainel(QWidget* pagina) {
    for (int i = 0; i < PagUtilidade->count(); ++i)
        PagUtilidade->setTabVisible(i, PagUtilidade->widget(i) == pagina);
    // Hiding the current tab makes Qt move to another one, so the wanted page is selected after
    // the loop.
    PagUtilidade->setCurrentWidget(pagina);
    PagUtilidade->show();
    PagUtilidade->raise();
}

// Shared by the list's button and the hidden one. The caller has already configured the component
// and set its event folder. A code of 0 means that no list row stands behind the XML.
void TfrmConsNFe::cancela(const QString& xml, int codigo) {
    const QString just = ui::Messages().InputBox(QStringLiteral("Cancelamento"),
                                                 QStringLiteral("Justificativa do Cancelamento"), {}, false);
    // A refused justification ends here, before the service is built, so nothing is sent.
    if (!TServicoEventosNFe::JustificativaAceita(just)) {
        ui::ShowMessage(TServicoEventosNFe::MensagemJustificativaCancelamento());
        return;
    }
    try {
        // The service works through the list's own component and therefore with the settings the
        // caller has just put into it. Its message is shown without looking at Ok.
        const TResultadoEventoNFe r =
            TServicoEventosNFe(contexto_.Sessao(), VIZeNFe).Cancela(xml, just, codigo);
        ui::ShowMessage(r.Mensagem);
    } catch (const std::exception& e) {
        qWarning("Cancelamento de NF-e: %s", e.what());
        ui::ShowError(mensagemEventoNFe(e));
    }
}

void TfrmConsNFe::cxCancelarClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    // An invalid value means that the list has no current row.
    if (!codigo.isValid()) return;
    {
        TReativaNFe reativa(cxCancelar, ocupado_);
        if (ConfiguraComponente()) {
            // The event folder is part of the component's shared settings, so it is set right
            // before each cancellation.
            VIZeNFe.Configuracoes().Arquivos().PathEvento =
                os::NaPastaDoPrograma(campoConfigListaNFe("PATHCAN_NFE"));
            // The XML is taken from the current row now, before localiza starts a search that can
            // replace the rows.
            cancela(campoAtual(QStringLiteral("XML")).toString(), codigo.toInt());
        }
    }
    HabilitaBotoes();
    // Searches again even after a refusal or an error. A cancelled note has another SITUACAO, and
    // the list shows one situation at a time.
    localiza();
}

// Cancels the note whose XML an outside caller left in the XML field. It needs no selected row,
// hence the code 0.
void TfrmConsNFe::cxCancelar2Click() {
    if (ConfiguraComponente()) {
        VIZeNFe.Configuracoes().Arquivos().PathEvento =
            os::NaPastaDoPrograma(campoConfigListaNFe("PATHCAN_NFE"));
        cancela(XML, 0);
    }
    localiza();
}

// Only opens the letter page, with an empty text. The note is read again when the letter is sent,
// so the row that is current at that moment is the one corrected.
void TfrmConsNFe::cxCCeClick() {
    if (!campoAtual(QStringLiteral("CODIGO")).isValid()) return;
    memCorrecao->clear();
    mostraPainel(TabCarta);
    memCorrecao->setFocus();
}

void TfrmConsNFe::btnCorrecaoClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid()) return;
    // Held until the method returns, so the button stays disabled through both the sending and the
    // printing.
    TReativaNFe reativa(btnCorrecao, ocupado_);
    const QString texto = memCorrecao->toPlainText();
    TServicoEventosNFe servico(contexto_.Sessao(), VIZeNFe);
    try {
        // Stored before it goes out: a letter that fails keeps its number, and one whose answer
        // was lost goes again under it.
        servico.CorrigeNFe(codigo.toInt(), campoAtual(QStringLiteral("CHAVE")).toString(), texto,
                           contexto_.Relogio().Hoje());
        // Reached only when CorrigeNFe did not throw. The printout has to be attached before
        // ImprimirEvento uses it.
        VIZeNFe.SetDANFE(&VIZeNFeDANFeRL1);
        VIZeNFe.ImprimirEvento();
        // The panel closes only after success. After an error it stays open with the typed text,
        // ready for another try.
        PagUtilidade->hide();
    } catch (const std::exception& e) {
        qWarning("Carta de correção: %s", e.what());
        ui::ShowError(mensagemEventoNFe(e));
    }
}

void TfrmConsNFe::btnSairCorrecaoClick() {
    memCorrecao->clear();
    PagUtilidade->hide();
}

void TfrmConsNFe::cxInutilizaClick() {
    mostraPainel(TabInutilizar);
    ConfiguraComponente();
    // Shown with four digits. btnInutilizarClick later keeps the last two.
    edtAno->setText(QString::number(contexto_.Relogio().Hoje().year()));
    edtModelo->setText(QStringLiteral("55"));
    // The series of the notes being voided: the settings' NF-e series.
    edtSerie->setText(campoConfigListaNFe("SERIE_NFE").trimmed());
    edtJustificativa->setText(QStringLiteral("QUEBRA DE SEQUÊNCIA DE NUMERAÇÃO"));
    // The range starts empty each time the panel opens, so numbers from an earlier voiding can't
    // be sent again by accident.
    edtInicial->clear();
    edtFinal->clear();
}

// Collects the request from the panel and checks it before the service sees it. Both checks throw
// into the same handler that deals with service errors, so every failure is logged and shown in
// one place.
void TfrmConsNFe::btnInutilizarClick() {
    {
        TReativaNFe reativa(cxInutiliza, ocupado_);
        try {
            bool okI = false, okF = false, okM = false;
            TPedidoInutilizacaoNFe p;
            p.Justificativa = edtJustificativa->text();
            // 2025 % 100 gives 25, the two-digit year.
            p.Ano = edtAno->text().trimmed().toInt() % 100;
            p.Modelo = edtModelo->text().trimmed().toInt(&okM);
            // The series goes on as text and isn't checked here, unlike the numbers.
            p.Serie = edtSerie->text();
            p.Inicial = edtInicial->text().trimmed().toInt(&okI);
            p.Final = edtFinal->text().trimmed().toInt(&okF);
            // Tested first: with both a poor justification and an empty number, the user sees only
            // the justification message.
            if (!TServicoEventosNFe::JustificativaAceita(p.Justificativa))
                throw Exception(TServicoEventosNFe::MensagemJustificativaInutilizacao());
            // Names the first bad field in the order initial, final, model. With 10 as the initial
            // number and the final one left empty, okF is false and the message begins with ''.
            // Digits too large for an int, such as 99999999999, fail the same way.
            if (!okI || !okF || !okM)
                throw Exception(QStringLiteral("'") +
                                (!okI   ? edtInicial
                                 : !okF ? edtFinal
                                        : edtModelo)
                                    ->text() +
                                QStringLiteral("' não é um número inteiro válido"));
            const TResultadoEventoNFe r =
                TServicoEventosNFe(contexto_.Sessao(), VIZeNFe).Inutiliza(p, contexto_.Relogio().Hoje());
            ui::ShowMessage(r.Mensagem);
        } catch (const std::exception& e) {
            qWarning("Inutilização de NF-e: %s", e.what());
            ui::ShowError(mensagemEventoNFe(e));
        }
    }
    HabilitaBotoes();
    localiza();
}

// Hands the row's code and XML to the service and, when that succeeds, makes the PDF.
void TfrmConsNFe::cxRecuperarClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid()) return;
    {
        TReativaNFe reativa(cxRecuperar, ocupado_);
        try {
            if (ConfiguraComponente()) {
                const TResultadoEventoNFe r =
                    TServicoEventosNFe(contexto_.Sessao(), VIZeNFe)
                        .Recupera(codigo.toInt(), campoAtual(QStringLiteral("XML")).toString());
                if (r.Ok) {
                    // A successful recovery may still carry a message. It is shown and the PDF is
                    // made all the same.
                    if (!r.Mensagem.isEmpty()) ui::ShowError(r.Mensagem);
                    VIZeNFe.SetDANFE(&VIZeNFeDANFeRL1);
                    // The tax totals come from the list's row and are set before printing, since
                    // the report object keeps the values of the previous note.
                    VIZeNFeDANFeRL1.vTribFed = campoAtual(QStringLiteral("TRIB_FED")).toDouble();
                    VIZeNFeDANFeRL1.vTribEst = campoAtual(QStringLiteral("TRIB_EST")).toDouble();
                    VIZeNFeDANFeRL1.vTribMun = campoAtual(QStringLiteral("TRIB_MUN")).toDouble();
                    VIZeNFeDANFeRL1.PathPDF = campoConfigListaNFe("PATHPDF");
                    // No XML is loaded here, so the PDF is made from the notes Recupera left in
                    // the component.
                    VIZeNFe.NotasFiscais().ImprimirPDF();
                } else {
                    qWarning("Recuperação de NF-e: Status: %s", qPrintable(r.Mensagem));
                    ui::ShowMessage(QStringLiteral("Status:\r") + r.Mensagem);
                }
            }
        } catch (const std::exception& e) {
            qWarning("Recuperação de NF-e: %s", e.what());
        }
    }
    HabilitaBotoes();
    localiza();
}

void TfrmConsNFe::cxImprimirClick() {
    if (!campoAtual(QStringLiteral("CODIGO")).isValid()) return;
    TReativaNFe reativa(cxImprimir, ocupado_);
    try {
        VIZeNFe.SetDANFE(&VIZeNFeDANFeRL1);
        // cxWhatsAppClick points the same report object at another folder, so the configured one
        // is set again before printing.
        VIZeNFeDANFeRL1.PathPDF = campoConfigListaNFe("PATHPDF");
        // An empty, non-numeric or zero setting converts to 0 and still prints one copy; "3"
        // prints three.
        VIZeNFeDANFeRL1.NumCopias = std::max(1, campoConfigListaNFe("NCOPIAS").trimmed().toInt());
        // Without this the component would still hold the notes of an earlier action and print
        // them along with this one.
        VIZeNFe.NotasFiscais().Clear();
        VIZeNFe.NotasFiscais().LoadFromString(campoAtual(QStringLiteral("XML")).toString());
        const QString situacao = campoAtual(QStringLiteral("SITUACAO")).toString();
        // Situation "3" is the cancelled note. The flag is assigned both ways, so a true left by
        // an earlier printout doesn't carry over.
        VIZeNFeDANFeRL1.Cancelada = situacao == QLatin1String("3");
        VIZeNFeDANFeRL1.vTribFed = campoAtual(QStringLiteral("TRIB_FED")).toDouble();
        VIZeNFeDANFeRL1.vTribEst = campoAtual(QStringLiteral("TRIB_EST")).toDouble();
        VIZeNFeDANFeRL1.vTribMun = campoAtual(QStringLiteral("TRIB_MUN")).toDouble();
        VIZeNFe.NotasFiscais().Imprimir();
        // Only situation "2" gets a PDF besides the printout.
        if (situacao == QLatin1String("2")) VIZeNFe.NotasFiscais().ImprimirPDF();
    } catch (const std::exception& e) {
        ui::ShowError(mensagemEventoNFe(e));
    }
}

} // namespace qelt::nfe
