/*
 * Lists the NFC-e notes of a period and prints the selected one, falling back to a preview on
 * screen when printing fails. Showing the dialog sets both dates to today and runs Pesquisar,
 * which fills notas_ and the grid together. Imprimir uses the grid's current row as an index into
 * notas_, then reads the full note from the database. Printing and preview go through two
 * replaceable functions, so the dialog's flow does not depend on the data module directly.
 */
#include "pos/fiscal/screens/FrmReimprimir.h"

#include "core/MensagemImpressora.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

// Strict parsing: an unfilled mask or a day such as 30 February throws, and Pesquisar shows the
// message instead of searching.
QDate dataReimpressao(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Exception("'" + texto + "' is not a valid date");
    return d;
}

} // namespace

TfrmReimprimir::TfrmReimprimir(core::TContextoAplicacao& contexto, QWidget* parent, TImprimeNota imprime)
    : QDialog(parent), contexto_(contexto), imprime_(std::move(imprime)) {
    setObjectName("frmReimprimir");
    setWindowTitle(QStringLiteral("Reimprimir NFCe"));
    // The data module's printing is used only when the caller passed no function. dmNFe is tested
    // at each print, not here, so the module may be created after this dialog.
    if (!imprime_)
        imprime_ = [](const QString& xml, const QString& situacao, const QString& tipo, double f, double m,
                      double e) {
            if (!dfe::dmNFe) throw Exception(QStringLiteral("Erro ao imprimir!"));
            dfe::dmNFe->ImprimirNFe(xml, situacao, tipo, f, m, e);
        };
    // Shares the printing signature but ignores the situation and the kind. Being a public member,
    // it can be replaced once the dialog is built.
    Previa = [](const QString& xml, const QString&, const QString&, double f, double m, double e) {
        if (!dfe::dmNFe) throw Exception(QStringLiteral("Erro ao visualizar!"));
        dfe::dmNFe->ImprimirNFCeRelatorio(xml, f, m, e, false, true);
    };
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("NFCe Transmitidos ou Contingência"), this));
    auto* filtro = new QGroupBox(QStringLiteral("Filtrar"), this);
    auto* fl = new QHBoxLayout(filtro);
    fl->addWidget(new QLabel(QStringLiteral("Período"), filtro));
    maskInicio = new QLineEdit(filtro);
    maskFim = new QLineEdit(filtro);
    for (QLineEdit* m : {maskInicio, maskFim}) {
        // The mask keeps the slashes in the text, which the dd/MM/yyyy parsing in dataReimpressao
        // relies on.
        m->setInputMask("00/00/0000;_");
        fl->addWidget(m);
    }
    btnPesquisar = new QPushButton(QStringLiteral("F2 |  Pesquisar NFCe"), filtro);
    fl->addWidget(btnPesquisar);
    l->addWidget(filtro);
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setHorizontalHeaderLabels({"Número", "Emissão", "Cliente", "Total"});
    DBGrid1->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBGrid1->setColumnWidth(2, 469);
    DBGrid1->setColumnWidth(3, 112);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1, 1);
    btnImprimir = new QPushButton(QStringLiteral("F3 | Imprimir NFC-e"), this);
    l->addWidget(btnImprimir);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
}

// Dates typed earlier are replaced whenever the dialog is shown again, and the search runs at
// once.
void TfrmReimprimir::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QString hoje = contexto_.Relogio().Hoje().toString(QStringLiteral("dd/MM/yyyy"));
    maskInicio->setText(hoje);
    maskFim->setText(hoje);
    Pesquisar();
}

void TfrmReimprimir::Pesquisar() {
    // Both the list and the grid are emptied before the dates are parsed, so a failed search
    // cannot leave old rows that Imprimir would still accept.
    notas_.clear();
    DBGrid1->setRowCount(0);
    try {
        notas_ = TServicoReimpressao(contexto_.Sessao())
                     .Lista(dataReimpressao(maskInicio->text()), dataReimpressao(maskFim->text()));
    } catch (const Exception& x) {
        ui::ShowError(x.Message()); // the list stays closed
        return;
    }
    // Grid row r must stay equal to index r of notas_, because Imprimir looks the note up by row.
    // Sorting or filtering the grid alone would print a different note from the one selected.
    for (const TNfceLista& n : notas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        DBGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(n.Numero)));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(n.Emissao.toString(QStringLiteral("dd/MM/yyyy"))));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(n.Cliente));
        auto* total = new QTableWidgetItem(br::FormataReais(n.Total));
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, 3, total);
    }
    // Selecting the first row lets F3 work straight after a search; it is the highest number, as
    // Lista sorts downwards.
    if (!notas_.isEmpty()) DBGrid1->setCurrentCell(0, 0);
}

// Works in two stages. Failing to find the note only shows a message, since there is nothing to
// preview; failing to print keeps the loaded note and offers it on screen.
void TfrmReimprimir::Imprimir() {
    const int r = DBGrid1->currentRow();
    // currentRow is -1 when nothing is selected, and then the key or button does nothing.
    if (notas_.isEmpty() || r < 0 || r >= notas_.size()) return;
    std::optional<TNfceImpressao> nota;
    try {
        const int numero = notas_[r].Numero;
        // A null number in the database reads as 0 in Lista, so such a row stops here before any
        // query.
        if (numero == 0) throw Exception(QStringLiteral("Informe o número da NFC-e"));
        nota = TServicoReimpressao(contexto_.Sessao()).Nota(numero);
        if (!nota) throw Exception(QStringLiteral("NFC-e não encontrado!"));
    } catch (const Exception& x) {
        ui::ShowError(x.Message());
        return;
    }
    QString falha;
    try {
        // A normal return ends the method; the code after the catch is reached only with a failure
        // text in falha.
        imprime_(nota->Xml, nota->Situacao, QStringLiteral("NFCe"), nota->TribFed, nota->TribMun,
                 nota->TribEst);
        return;
    } catch (const std::exception& x) {
        falha = QString::fromUtf8(x.what());
    }
    // the printer named with where it is set, and the note offered on screen
    if (ui::MessageBox(core::MensagemImpressora(falha) +
                           QStringLiteral("\r\nDeseja visualizar a NFC-e na tela?"),
                       QStringLiteral("Reimprimir NFCe"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtWarning) != ui::TModalResult::mrYes)
        return;
    try {
        // Reuses the note already loaded, so no second read is made. A failure here is only
        // reported, with no further fallback.
        Previa(nota->Xml, nota->Situacao, QStringLiteral("NFCe"), nota->TribFed, nota->TribMun,
               nota->TribEst);
    } catch (const std::exception& x) {
        ui::ShowError(QString::fromUtf8(x.what()));
    }
}

void TfrmReimprimir::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        Pesquisar();
        return;
    case Qt::Key_F3:
        Imprimir();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves to the next field. Left to QDialog, it would press the default button
        // instead.
        focusNextChild();
        return;
    default:
        // Everything else goes to QDialog, which keeps Escape closing the dialog.
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::pos
