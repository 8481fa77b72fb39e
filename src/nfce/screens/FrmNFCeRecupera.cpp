// The NFC-e list's recovery (F4), rewrite from XML ("Recuperar NFCe"), mismatch repair,
// change correction and the recording of a voided range.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfce/InutilizacaoNFCe.h"
#include "nfce/RecuperaNFCe.h"
#include "nfce/RegravaNFCeXML.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::nfce {

namespace {

// An Exception carries its text as a QString, which is taken as it is; the what() of other
// exceptions is read as UTF-8. The handlers below can thus catch std::exception and show both
// kinds.
QString MensagemRecuperaNFCe(const std::exception& e) {
    const auto* q = dynamic_cast<const Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

// Gives a command's button back on every way out.
struct TBotaoOcupadoNFCe {
    QPushButton* botao;
    // The pointer is used without a test, so the caller must have checked the button before.
    explicit TBotaoOcupadoNFCe(QPushButton* b) : botao(b) { botao->setEnabled(false); }
    ~TBotaoOcupadoNFCe() { botao->setEnabled(true); }
};

// Takes only a full day, month and year. An incomplete mask or a 31st of February throws, so no
// caller goes on with an invalid date.
QDate DataPeriodoNFCe(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Exception(u'\'' + texto + QStringLiteral("' não é uma data válida"));
    return d;
}

} // namespace

// Adds the recovery buttons and the XML rewrite to the form that is already built. It needs
// btnTransmitir, btnImprimir, btnEmail and DBGrid2 to exist, since it finds its places from them.
void TfrmNFCe::montaRecuperacao() {
    if (core::Dados)
        for (data::TQuery* q : {&qryRelatorioD, &QryRelatorioR, &qryTributacao, &qryXML, &qryContador})
            q->SetConnection(&core::Dados->Conexao);
    btnRecuperar = new QPushButton(QStringLiteral("F4\r\nRecuperar"), this);
    // Searches for the row that holds btnTransmitir. If there is none, btnRecuperar exists outside
    // a bar and the report and month buttons are not made.
    if (QHBoxLayout* barra = [this]() -> QHBoxLayout* {
            for (QHBoxLayout* h : findChildren<QHBoxLayout*>())
                if (h->indexOf(btnTransmitir) >= 0) return h;
            return nullptr;
        }()) {
        // Inserting at the position of btnTransmitir pushes that one to the right, so the new
        // button stands before it.
        barra->insertWidget(barra->indexOf(btnTransmitir), btnRecuperar);
        if (!Monitor) {
            btnRelatorio = new QPushButton(QStringLiteral("F7\r\nRelatório"), this);
            btnPDF = new QPushButton(QStringLiteral("F11\r\nFechar Mês"), this);
            // Each position is looked up at the moment of its insertion, because the insertion
            // before it may have shifted the row.
            barra->insertWidget(barra->indexOf(btnImprimir) + 1, btnRelatorio);
            barra->insertWidget(barra->indexOf(btnEmail) + 1, btnPDF);
        }
    }
    btnRecuperar->setVisible(podeEditar_);
    connect(btnRecuperar, &QPushButton::clicked, this, [this] { btnRecuperarClick(); });
    if (btnRelatorio) connect(btnRelatorio, &QPushButton::clicked, this, [this] { btnRelatorioClick(); });
    if (btnPDF) connect(btnPDF, &QPushButton::clicked, this, [this] { btnPDFClick(); });

    // the items page (grid and totals) carries the rewrite from the stored XML under its grid
    QWidget* pagina = DBGrid2->parentWidget();
    // If the page has no vertical layout the button is still created, only not placed in a row.
    auto* coluna = pagina ? qobject_cast<QVBoxLayout*>(pagina->layout()) : nullptr;
    Button2 = new QPushButton(QStringLiteral("Recuperar NFCe"), pagina);
    if (coluna) {
        auto* rodape = new QHBoxLayout;
        rodape->addStretch();
        rodape->addWidget(Button2);
        coluna->addLayout(rodape);
    }
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // "Corrigir troco" is the first entry of the note grid's pop-up menu
    Corrige_troco = CorrigirTroco1;
    // Corrige_troco is a second name for the action held in CorrigirTroco1, not a new menu entry.
    if (Corrige_troco) connect(Corrige_troco, &QAction::triggered, this, [this] { Corrige_trocoClick(); });
    if (!Monitor) montaContador();
    for (QWidget* w : {static_cast<QWidget*>(btnRecuperar), static_cast<QWidget*>(btnRelatorio),
                       static_cast<QWidget*>(btnPDF), static_cast<QWidget*>(Button2)})
        if (w) w->installEventFilter(this);
}

void TfrmNFCe::btnRecuperarClick() {
    // The button's own state is the guard: hidden means no edit right and disabled means a
    // recovery is already running.
    if (!btnRecuperar || btnRecuperar->isHidden() || !btnRecuperar->isEnabled() || !dfe::dmNFe ||
        !core::Dados)
        return;
    try {
        // Tried apart from the rest: if it fails, the command ends before a printer is set, the
        // question is asked or the list is reloaded.
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
    } catch (const std::exception& e) {
        ui::ShowError(MensagemRecuperaNFCe(e));
        return;
    }
    if (!qryVenda.Active() || qryVenda.IsEmpty()) return;
    // Stays disabled through the reload at the end. This matters because the callback below lets
    // events through, and a second click could otherwise start another recovery in the middle of
    // this one.
    TBotaoOcupadoNFCe ocupado(btnRecuperar);
    try {
        core::TDados& d = *core::Dados;
        d.AbreTerminal();
        // Type "1" selects the A4 printer and all other values the roll one. ConfiguraNFe is then
        // called again, now with the printer chosen.
        if (d.qryTerminal.TextoCampo(QStringLiteral("TIPOIMPRESSORA")) == QLatin1String("1"))
            dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
        else
            dfe::dmNFe->ImpressoraBobina(QStringLiteral("NFCe"));
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
        const bool todos =
            ui::MessageBox(QStringLiteral("Deseja Recuperar Todos?"), QStringLiteral("Confirmação"),
                           ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes;
        // from the selected note to the last of the list as it is shown
        const int atual = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
        QList<int> codigos;
        // With row 3 current in a list of 10, "yes" takes rows 3 to 9, seven codes, and "no" takes
        // row 3 alone. The codes are gathered before the service starts, so it works from a fixed
        // list and not from the moving query.
        for (int linha = atual; linha < (todos ? modeloVenda_->rowCount() : atual + 1); ++linha) {
            qryVenda.SetRecNo(linha + 1);
            codigos << qryVenda.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        }
        // The service decides which notes need work and calls back with each one's XML and
        // figures; dmNFe does the recovery and its result goes back to the service. processEvents
        // keeps the window alive between notes.
        TServicoRecuperaNFCe(contexto_.Sessao())
            .Recupera(codigos, todos, [](int codigo, const QString& xml, double fed, double est, double mun) {
                const bool ok = dfe::dmNFe->RecuperaNFe(codigo, xml, fed, est, mun, QStringLiteral("NFCe"));
                QCoreApplication::processEvents();
                return ok;
            });
    } catch (const std::exception& e) {
        ui::ShowError(MensagemRecuperaNFCe(e));
    }
    // Also runs after an error, as notes handled before it may already have changed.
    btnFiltrarClick();
}

void TfrmNFCe::Button2Click() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    // An invalid value means that there is no current note to act on.
    if (!codigo.isValid() || !core::Dados) return;
    const QString xml = campoAtual(QStringLiteral("XML")).toString();
    // A note without stored XML has nothing to be rewritten from, so the command ends without a
    // message.
    if (xml.trimmed().isEmpty()) return;
    try {
        RegravaNFCeXML(contexto_.Sessao(), VIZeNFe, codigo.toInt(), xml);
    } catch (const std::exception& e) {
        ui::ShowError(MensagemRecuperaNFCe(e));
        return;
    }
    btnFiltrarClick();
}

// Catches nothing: a bad date or a service error goes to the caller. Both dates are read before
// the service is called, so a bad one stops the repair before it starts.
void TfrmNFCe::CorrigeDivergencias() {
    if (!core::Dados) return;
    const QDate inicio = DataPeriodoNFCe(maskInicio->text());
    const QDate fim = DataPeriodoNFCe(maskFim->text());
    TServicoRecuperaNFCe(contexto_.Sessao()).CorrigeDivergencias(VIZeNFe, inicio, fim);
}

// Acts on the current note only. The success message is reached only when the service did not
// throw, and the list is not reloaded.
void TfrmNFCe::Corrige_trocoClick() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    if (!codigo.isValid() || !core::Dados) return;
    try {
        TServicoRecuperaNFCe(contexto_.Sessao()).CorrigeTroco(codigo.toInt());
    } catch (const std::exception& e) {
        ui::ShowError(MensagemRecuperaNFCe(e));
        return;
    }
    ui::ShowMessage(QStringLiteral("Comando executado com sucesso!"));
}

// The day recorded is the application clock's. Errors are left to the caller, so the code after
// this call runs only if the service did not throw.
void TfrmNFCe::GravaInutilizacao(const QString& serie, int inicial, int final) {
    if (!core::Dados) return;
    TServicoInutilizacaoNFCe(contexto_.Sessao())
        .GravaInutilizacao(serie, inicial, final, contexto_.Relogio().Hoje());
    QCoreApplication::processEvents();
}

// Makes the PDF and the XML file of the record on which qryXML stands, so the caller must position
// it first. It also needs dfe::dmNFe to exist. Failures are thrown with the note's number.
void TfrmNFCe::GeraArquivosNFCe() {
    auto& danfe = dfe::dmNFe->VIZeNFeDANFCeFortesA41;
    // Holds the preview off while the PDF is made and puts the earlier setting back even when one
    // of the throws below leaves the method.
    struct TPreviaDesligada {
        printouts::danfe::TVizeNFeDANFCe& d;
        bool antes;
        explicit TPreviaDesligada(printouts::danfe::TVizeNFeDANFCe& x) : d(x), antes(x.MostraPreview) {
            d.MostraPreview = false;
        }
        ~TPreviaDesligada() { d.MostraPreview = antes; }
    } previa(danfe);
    const QString xml = qryXML.TextoCampo(QStringLiteral("XML"));
    if (xml.trimmed().isEmpty())
        throw Exception(QStringLiteral("ERRO XML não encontrado NFCe.") +
                        qryXML.TextoCampo(QStringLiteral("NUMERO")));
    const bool cancelada = qryXML.TextoCampo(QStringLiteral("SITUACAO")) == QLatin1String("C");
    fiscal::nfe::TVizeNFe& comp = dfe::dmNFe->VIZeNFe;
    fiscal::nfe::TNotasFiscais& notas = comp.NotasFiscais();
    // The component is shared and keeps its notes between calls; without this an earlier note
    // would be printed along with this one.
    notas.Clear();
    const data::TField& cancelamento = qryXML.FieldByName(QStringLiteral("XML_CANCELAMENTO"));
    // a cancellation kept as the bare event is no note: the note prints from its own XML
    if (!cancelada || cancelamento.IsNull() || !notas.LoadFromString(cancelamento.AsString(), false) ||
        notas.Count() == 0) {
        // Reached for a note that is not cancelled, or whose cancellation XML is null, does not
        // load or yields no note. Cleared again so that nothing from that attempt stays beside the
        // note's own XML.
        notas.Clear();
        if (!notas.LoadFromString(xml, false) || notas.Count() == 0)
            throw Exception(QStringLiteral("XML da NFC-e inválido! ") +
                            qryXML.TextoCampo(QStringLiteral("NUMERO")));
    }
    comp.SetDANFE(&danfe);
    // Set before printing and reset after it, because the same report object serves the next note.
    danfe.Cancelada = cancelada;
    // Two columns go into one figure: 12.50 in TRIB_FED and 2.50 in TRIB_IMP give 15.00.
    danfe.vTribFed = qryXML.FieldByName(QStringLiteral("TRIB_FED")).AsFloat() +
                     qryXML.FieldByName(QStringLiteral("TRIB_IMP")).AsFloat();
    danfe.vTribEst = qryXML.FieldByName(QStringLiteral("TRIB_EST")).AsFloat();
    danfe.vTribMun = qryXML.FieldByName(QStringLiteral("TRIB_MUN")).AsFloat();
    if (core::Dados) danfe.PathPDF = core::Dados->qryConfig.TextoCampo(QStringLiteral("PATHPDF"));
    notas.ImprimirPDF();
    danfe.Cancelada = false;
    // Comes after the PDF, so when this throws the printing has already been done. What is written
    // is whichever XML was loaded above.
    if (!notas.GravarXML())
        throw Exception(QStringLiteral("Não foi possível gravar o XML da NFC-e ") +
                        qryXML.TextoCampo(QStringLiteral("NUMERO")));
}

} // namespace qelt::nfce
