/*
 * Lets the operator find a customer while typing, records an exchange credit for him and issues
 * the receipt. Each change in the search box refills linhas_ and the grid together, so a grid row
 * is also an index into linhas_, and finalizing depends on that match. The credit is recorded
 * through GravaCredito when the caller supplied it, else directly through TServicoCreditoCliente.
 * bFinalizou tells the caller the outcome and is set before the receipt is issued, so a printer
 * failure does not turn a recorded credit into a cancelled one.
 */
#include "pos/caixa/screens/FrmCreditoTrocaPDV.h"
#include "core/MensagemImpressora.h"

#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTextStream>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

TfrmCreditoTrocaPDV::TfrmCreditoTrocaPDV(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmCreditoTrocaPDV");
    setWindowTitle(QStringLiteral("Credito Troca PDV"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* grp = new QGroupBox(QStringLiteral("Cliente [Busca por Razão, Fantasia e Código]"), this);
    auto* gl = new QVBoxLayout(grp);
    edtBusca = new QLineEdit(grp);
    edtBusca->setObjectName("edtBusca");
    gl->addWidget(edtBusca);
    l->addWidget(grp);
    DBGrid = new QTableWidget(0, 5, this);
    DBGrid->setObjectName("DBGrid");
    DBGrid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Razão Social"),
                                       QStringLiteral("Fantasia"), QStringLiteral("CNPJ"),
                                       QStringLiteral("Credito")});
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(DBGrid);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Valor Credito:"), this));
    edtVlrCredito = new QLineEdit(QStringLiteral("0,00"), this);
    edtVlrCredito->setObjectName("edtVlrCredito");
    edtVlrCredito->setReadOnly(true);
    rodape->addWidget(edtVlrCredito);
    btnFinalizar = new QPushButton(QStringLiteral("[ F5 ] Finalizar"), this);
    btnFinalizar->setObjectName("btnFinalizar");
    btnCancelar = new QPushButton(QStringLiteral("[ ESC ] Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    rodape->addWidget(btnFinalizar);
    rodape->addWidget(btnCancelar);
    l->addLayout(rodape);

    // textChanged also fires for text set by code, so a customer code the caller puts in edtBusca
    // is searched at once.
    connect(edtBusca, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Lower-case input is replaced by its upper-case form, and the nested signal does the
        // search. Typing "ana" ends in one search for "ANA" per key, because the outer call
        // returns without searching. The cursor is put back since setText moves it to the end,
        // which would disturb editing in mid-word.
        if (t != t.toUpper()) {
            const int p = edtBusca->cursorPosition();
            edtBusca->setText(t.toUpper()); // runs the search again
            edtBusca->setCursorPosition(p);
            return;
        }
        edtBuscaChange();
    });
    edtBusca->installEventFilter(this);
    connect(btnFinalizar, &QPushButton::clicked, this, &TfrmCreditoTrocaPDV::btnFinalizarClick);
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        bFinalizou = false;
        reject();
    });
}

// Clears the result of an earlier use. Closing by the title bar therefore also reads as not
// finalized, though it passes through neither cancel handler.
void TfrmCreditoTrocaPDV::showEvent(QShowEvent* e) {
    bFinalizou = false;
    QDialog::showEvent(e);
}

void TfrmCreditoTrocaPDV::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        bFinalizou = false;
        reject();
        return;
    }
    if (e->key() == Qt::Key_F5) {
        btnFinalizarClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Lets the arrows move the grid selection while the focus stays in the search box. The row is
// clamped to the list: with 3 rows, Down on row 2 gives 3 and is held at 2, and Up on row 0 stays
// at 0. Returning true keeps the key from the line edit.
bool TfrmCreditoTrocaPDV::eventFilter(QObject* o, QEvent* e) {
    if (o == edtBusca && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && DBGrid->rowCount() > 0) {
            const int linha =
                qBound(0, DBGrid->currentRow() + (k == Qt::Key_Up ? -1 : 1), DBGrid->rowCount() - 1);
            DBGrid->selectRow(linha);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Rebuilds linhas_ and the grid from the current text. After a failure both end up empty, so no
// customer from an earlier search can be finalized.
void TfrmCreditoTrocaPDV::edtBuscaChange() {
    linhas_.clear();
    try {
        linhas_ = TServicoCreditoCliente(contexto_.Sessao()).PesquisaClientes(edtBusca->text());
    } catch (const std::exception&) {
        linhas_.clear(); // a failed search only empties the grid
    }
    DBGrid->setRowCount(int(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const TClienteCredito& c = linhas_[i];
        const QStringList v{QString::number(c.Codigo), c.Razao, c.Fantasia, c.Cnpj,
                            br::FormataReais(c.Credito)};
        // The table takes ownership of each item and deletes the one it replaces, so repeated
        // searches need no cleanup.
        for (int j = 0; j < v.size(); ++j)
            DBGrid->setItem(i, j, new QTableWidgetItem(v[j]));
        DBGrid->item(i, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first match is selected at once, so F5 works straight from the search box.
    if (!linhas_.isEmpty()) DBGrid->selectRow(0);
}

void TfrmCreditoTrocaPDV::btnFinalizarClick() {
    const int linha = DBGrid->currentRow();
    // currentRow is -1 when nothing is selected. That, or a row outside linhas_, becomes customer
    // 0 and is refused below.
    const int cliente = linha >= 0 && linha < linhas_.size() ? linhas_[linha].Codigo : 0;
    if (cliente < 1) {
        ui::ShowMessage(QStringLiteral("Nenhum cliente selecionado."));
        return;
    }
    TClienteCredito c;
    try {
        // Both paths return the customer as stored, which the message and the receipt then use.
        // With a callback set, rValorTroca is not passed to it, though the receipt still prints
        // that amount.
        c = GravaCredito ? GravaCredito(cliente)
                         : TServicoCreditoCliente(contexto_.Sessao()).AdicionaCredito(cliente, rValorTroca);
    } catch (const Exception& e) {
        ui::ShowError(e.Message()); // nothing was recorded
        return;
    }
    ui::ShowMessage(TServicoCreditoCliente::MensagemCredito(c));
    bFinalizou = true;
    // accept hides the dialog, but a caller waiting in a modal loop regains control only once this
    // handler returns. The receipt and its possible warning thus come before the caller goes on.
    accept();
    imprimeRecibo(c);
}

// Issues the receipt in two forms: the text file first, then the printer. The file is written
// whether or not a printer is active, and if it cannot be opened the printing goes ahead without
// it.
void TfrmCreditoTrocaPDV::imprimeRecibo(const TClienteCredito& c) {
    data::TQuery& emp = Dados->qryEmpresa;
    TDadosReciboCredito d;
    d.Fantasia = emp.FieldByName("FANTASIA").AsString();
    d.Endereco = emp.FieldByName("ENDERECO").AsString();
    d.Numero = emp.FieldByName("NUMERO").AsString();
    d.Bairro = emp.FieldByName("BAIRRO").AsString();
    d.Cidade = emp.FieldByName("CIDADE").AsString();
    d.Uf = emp.FieldByName("UF").AsString();
    d.Fone = emp.FieldByName("FONE").AsString();
    d.Usuario = Dados->vUsuario;
    d.Data = contexto_.Relogio().Hoje();
    d.Hora = contexto_.Relogio().Hora();
    const QStringList Memo1 = TServicoCreditoCliente::ReciboCredito(d, c, rValorTroca);
    if (core::DMImpressao) core::DMImpressao->ConfiguraImpressora();
    QFile arquivo(os::ProgramFolder() + "/credito.txt");
    // Truncating leaves just the latest receipt in the file. It is opened without text mode, so
    // the "\r\n" written below is stored as it stands.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&arquivo);
        for (const QString& l : Memo1)
            out << l << "\r\n";
    }
    // Only a print that ran to its end returns here. A missing print module, an inactive printer
    // and an exception while printing all fall through to the one warning below.
    if (core::DMImpressao && core::DMImpressao->VIZePosPrinter1.Ativo()) {
        try {
            core::DMImpressao->ImprimeLogo();
            core::DMImpressao->ImprimeTexto(Memo1);
            return;
        } catch (const std::exception&) {
            // the credit stays recorded; say so below
        }
    }
    ui::MessageBox(core::MensagemImpressora(), QStringLiteral("Impressão"), ui::TMsgButtons::mbOK,
                   ui::TMsgIcon::mtWarning);
}

} // namespace qelt::pos
