// The list screen's batch tab: quotes and orders listed by type and number, made into one
// recorded NFC-e that waits for the resend (F5).
#include "nfce/screens/FrmNFCe.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "nfce/NFCeDocumentos.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::nfce {

namespace {

// The row of the outer layout that holds a widget: the batch buttons join the command bar.
int linhaDoLayoutLote(QBoxLayout* raiz, QWidget* w) {
    // Looks at the direct children of the outer layout. itemAt(i)->layout() is null for a plain
    // widget or spacer, so those are passed over, and indexOf finds w only when it sits directly
    // in that row, not deeper down.
    for (int i = 0; i < raiz->count(); ++i)
        if (QLayout* l = raiz->itemAt(i)->layout(); l && l->indexOf(w) >= 0) return i;
    // The count doubles as "not found": montaLote compares the result with it before calling
    // itemAt.
    return raiz->count();
}

} // namespace

// Builds the batch tab once and leaves it hidden until btnLoteClick shows it. In the monitor none
// of these widgets is created, which is why the handlers below test their pointers first.
void TfrmNFCe::montaLote() {
    // the monitor has no batch: no tab, no buttons, and its F9 does nothing
    if (Monitor) return;
    // The form can be built without core::Dados; abreDocumentos then returns before it would open
    // the unconnected query.
    if (core::Dados) qryDocumento.SetConnection(&core::Dados->Conexao);
    qryDocumento.SetSQL(QString::fromLatin1(kSqlDocumentoNFCe));

    auto* raiz = qobject_cast<QBoxLayout*>(layout());
    PagUtilidade = UtilidadeNFCe();

    tabDocumentos = new QWidget;
    auto* pagina = new QVBoxLayout(tabDocumentos);
    auto* linha = new QHBoxLayout;
    cbTipo = new QComboBox(tabDocumentos);
    cbTipo->addItems({QStringLiteral("ORÇAMENTO"), QStringLiteral("PEDIDO")});
    cbTipo->setCurrentIndex(0);
    edtNumero = new QLineEdit(tabDocumentos);
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar"), tabDocumentos);
    linha->addWidget(cbTipo);
    linha->addWidget(edtNumero, 1);
    linha->addWidget(btnAdicionar);
    pagina->addLayout(linha);
    DBGrid3 = new QTableView(tabDocumentos);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not own its model, so the member keeps it alive. Row r of the grid is record r
    // + 1 of qryDocumento, a conversion that the handlers below depend on.
    modeloDocumento = std::make_unique<data::TDataSetModel>(qryDocumento);
    DBGrid3->setModel(modeloDocumento.get());
    pagina->addWidget(DBGrid3, 1);
    auto* rodape = new QHBoxLayout;
    lblTotalDocumentos = new QLabel(br::FormataReais(0), tabDocumentos);
    btnTransmitirLote = new QPushButton(QStringLiteral("Transmitir"), tabDocumentos);
    btnSair = new QPushButton(QStringLiteral("Sair"), tabDocumentos);
    rodape->addWidget(lblTotalDocumentos, 1);
    rodape->addWidget(btnTransmitirLote);
    rodape->addWidget(btnSair);
    pagina->addLayout(rodape);
    PagUtilidade->addTab(tabDocumentos, QStringLiteral("Importar Documentos"));
    // setTabVisible works by index, and the index exists only after addTab.
    PagUtilidade->setTabVisible(PagUtilidade->indexOf(tabDocumentos), false);

    btnLote = new QPushButton(QStringLiteral("F9\r\nImportar\r\nLote"), this);
    // Without a box layout, or without a row that holds btnTransmitir, the button still exists but
    // joins no bar. Otherwise it goes directly after btnTransmitir: position 2 in the row gives
    // btnLote position 3.
    if (raiz) {
        const int i = linhaDoLayoutLote(raiz, btnTransmitir);
        if (i < raiz->count())
            if (auto* barra = qobject_cast<QBoxLayout*>(raiz->itemAt(i)->layout()))
                barra->insertWidget(barra->indexOf(btnTransmitir) + 1, btnLote);
    }
    // The edit right is kept in the button's visibility: btnLoteClick tests isHidden, so F9 is
    // refused along with the click.
    btnLote->setVisible(podeEditar_);

    connect(btnLote, &QPushButton::clicked, this, [this] { btnLoteClick(); });
    connect(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    connect(btnTransmitirLote, &QPushButton::clicked, this, [this] { btnTransmitirLoteClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    connect(edtNumero, &QLineEdit::returnPressed, this, [this] { btnAdicionarClick(); });
    // Keys pressed while one of these has the focus must pass through the form's event filter too.
    for (QWidget* w : {static_cast<QWidget*>(DBGrid3), static_cast<QWidget*>(edtNumero),
                       static_cast<QWidget*>(cbTipo), static_cast<QWidget*>(btnLote)})
        w->installEventFilter(this);
}

// Reads the list again for the current user, then redoes the headings, the total and the
// selection. The handlers call it after each change instead of patching the grid.
void TfrmNFCe::abreDocumentos() {
    if (!tabDocumentos || !core::Dados) return;
    // Closed first so that Open runs the query again with the ID set in between.
    qryDocumento.Close();
    qryDocumento.ParamByName(QStringLiteral("ID")).SetAsInteger(core::Dados->idUsuario);
    qryDocumento.Open();
    static const QList<std::pair<QString, QString>> colunas = {
        {QStringLiteral("TIPO"), QStringLiteral("Tipo")},
        {QStringLiteral("NUMERO"), QStringLiteral("Número")},
        {QStringLiteral("TOTAL"), QStringLiteral("Total")}};
    // Runs after Open because it walks the columns of the opened set. Fields outside the table
    // above, such as CODIGO, are hidden in the grid but can still be read through FieldByName.
    for (int c = 0; c < modeloDocumento->columnCount(); ++c) {
        data::TField& f = modeloDocumento->FieldOfColumn(c);
        bool mostra = false;
        for (const auto& [campo, titulo] : colunas)
            if (f.FieldName().compare(campo, Qt::CaseInsensitive) == 0) {
                f.DisplayLabel = titulo;
                mostra = true;
            }
        DBGrid3->setColumnHidden(c, !mostra);
    }
    // Records count from 1. The walk leaves the query on its last record, so the handlers set the
    // record from the grid row before they read a field. Totals of 10.00 and 25.50 show as 35.50,
    // and an empty list shows zero.
    double total = 0;
    for (int r = 1; r <= qryDocumento.RecordCount(); ++r) {
        qryDocumento.SetRecNo(r);
        total += qryDocumento.FieldByName(QStringLiteral("TOTAL")).AsFloat();
    }
    lblTotalDocumentos->setText(br::FormataReais(total));
    if (!qryDocumento.IsEmpty()) DBGrid3->selectRow(0);
}

void TfrmNFCe::btnLoteClick() {
    if (!btnLote || btnLote->isHidden() || !core::Dados) return;
    try {
        // Runs before the list is read, so the tab opens on what LimpaDocumentos left. If it
        // throws, the tab is not shown.
        TServicoDocumentosNFCe(contexto_.Sessao()).LimpaDocumentos();
        abreDocumentos();
        // Leaves the batch tab as the only visible one, since the same tab widget also holds the
        // form's other pages.
        for (int i = 0; i < PagUtilidade->count(); ++i)
            PagUtilidade->setTabVisible(i, PagUtilidade->widget(i) == tabDocumentos);
        PagUtilidade->setCurrentWidget(tabDocumentos);
        PagUtilidade->show();
        core::Dados->AbreTerminal();
        // The printer is chosen before ConfiguraNFe, the order btnRecuperarClick follows too. Here
        // it is the A4 one whatever TIPOIMPRESSORA says.
        if (dfe::dmNFe) {
            dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
            dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
        }
        edtNumero->setFocus();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

// Passes the number on as typed. Neither this method nor AdicionaPedido catches anything:
// btnAdicionarClick shows the errors of both.
void TfrmNFCe::AdicionaOrcamento() {
    TServicoDocumentosNFCe(contexto_.Sessao()).AdicionaOrcamento(edtNumero->text());
}

void TfrmNFCe::AdicionaPedido() {
    TServicoDocumentosNFCe(contexto_.Sessao()).AdicionaPedido(edtNumero->text());
}

void TfrmNFCe::btnAdicionarClick() {
    if (!tabDocumentos || !core::Dados) return;
    try {
        // The indexes follow the order in which montaLote fills cbTipo, so reordering those items
        // would swap the two commands.
        if (cbTipo->currentIndex() == 0) AdicionaOrcamento();
        if (cbTipo->currentIndex() == 1) AdicionaPedido();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Also reached after an error, so the grid shows what is stored, whether or not the document
    // was added.
    abreDocumentos();
}

void TfrmNFCe::btnTransmitirLoteClick() {
    // The enabled state serves as the busy mark: a second call made while the messages below are
    // open returns here.
    if (!btnTransmitirLote || !btnTransmitirLote->isEnabled() || !core::Dados) return;
    btnTransmitirLote->setEnabled(false);
    // The destructor gives the button back on each way out, including an exception.
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnTransmitirLote};
    int atual = 0;
    if (qryDocumento.Active() && !qryDocumento.IsEmpty()) {
        const QModelIndex i = DBGrid3->currentIndex();
        // A grid row counts from 0 and a record from 1, so row 2 is record 3. With no current row
        // the first record is used. On an empty list atual stays 0 and the service is still
        // called.
        qryDocumento.SetRecNo(i.isValid() ? i.row() + 1 : 1);
        atual = qryDocumento.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    }
    try {
        const TLoteNFCe r = TServicoDocumentosNFCe(contexto_.Sessao()).TransmiteLote(atual);
        for (const QString& m : r.Mensagens)
            ui::ShowMessage(m);
        // Zero means that no note came out of the run, so there is nothing to look for in the main
        // list.
        if (r.Nota != 0) localiza();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    abreDocumentos();
}

// Only hides the tabs. The documents added stay stored until the next btnLoteClick clears them.
void TfrmNFCe::btnSairClick() {
    if (PagUtilidade) PagUtilidade->hide();
}

// Returns true when the key is used up. F9 counts as used even if btnLoteClick refuses to run.
bool TfrmNFCe::teclaLote(QObject* o, QKeyEvent* k) {
    if (k->key() == Qt::Key_F9) {
        btnLoteClick();
        return true;
    }
    // Delete belongs to the batch only when the document grid received it; in edtNumero it must go
    // on to edit the text.
    if (k->key() != Qt::Key_Delete || !DBGrid3 || o != DBGrid3) return false;
    if (!qryDocumento.Active() || qryDocumento.IsEmpty()) return true;
    if (!ui::AskYesNo(QStringLiteral("Deseja excluir DOCUMENTO?"), QStringLiteral("Confirmação")))
        return true;
    // The record is set from the selected row just before CODIGO is read, because abreDocumentos
    // left the query on its last record.
    const QModelIndex i = DBGrid3->currentIndex();
    qryDocumento.SetRecNo(i.isValid() ? i.row() + 1 : 1);
    try {
        TServicoDocumentosNFCe(contexto_.Sessao())
            .ExcluiDocumento(qryDocumento.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    abreDocumentos();
    return true;
}

} // namespace qelt::nfce
