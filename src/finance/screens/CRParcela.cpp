/*
 * Runs two dialogs that settle how one payment line of a sale is received: one builds and edits
 * the instalment plan, the other records the bank account of a deposit. Both leave the database
 * work to TServicoPlanoParcelas and carry the result back through ChamaImpressao, set to true on
 * concluding and false on cancelling, before the dialog closes. In the plan dialog a change to the
 * instalments is written first and then read back by AbrePlano, so grid and total show what is
 * stored. Concluding, the booklet and the boletos first need ConfereTotal to raise no objection to
 * the total.
 */
#include "finance/screens/CRParcela.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/ImpressosReceber.h"
#include "finance/Listas.h"
#include "finance/PlanoParcelas.h"
#include "finance/Transferencia.h"
#include "finance/screens/BoletoReceber.h"
#include "finance/screens/ModeloParcelas.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Reads an amount as centavos, with -1 standing for blank or unreadable text, so callers can tell
// a bad entry from a real zero. A point counts as the decimal comma: 12.50 becomes 12,50 and gives
// 1250.
qint64 CentavosDoTexto(const QString& texto) {
    QString t = texto.trimmed();
    t.replace('.', ',');
    if (t.isEmpty()) return -1;
    return br::TDinheiro::LeOpcional(t).value_or(br::TDinheiro::DeCentavos(-1)).Centavos();
}
} // namespace

TfrmCRParcela::TfrmCRParcela(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryParcelas(&Dados->Conexao), qryBoleto(&Dados->Conexao) {
    setObjectName("frmCRParcela");
    setWindowTitle(QStringLiteral("Contas Receber | Parcelas"));
    edtTotal = new QLineEdit(this);
    edtTotal->setObjectName("edtTotal");
    edtTotal->setReadOnly(true);
    edtParcela = new QLineEdit(QStringLiteral("1"), this);
    edtParcela->setObjectName("edtParcela");
    edtIntervalo = new QLineEdit(QStringLiteral("1"), this);
    edtIntervalo->setObjectName("edtIntervalo");
    // The validator bounds typing to 0 to 9999, but an empty box is still possible; Gerar then
    // reads it as 0 and leaves the decision to Recusa.
    for (QLineEdit* e : {edtParcela, edtIntervalo})
        e->setValidator(new QIntValidator(0, 9999, e));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Total"), edtTotal);
    campos->addRow(QStringLiteral("Parcelas"), edtParcela);
    campos->addRow(QStringLiteral("Intervalo"), edtIntervalo);

    // The order of these columns is a contract with AlteraParcela, whose switch takes 0 as
    // document, 1 as due date and 2 as value.
    auto modelo = std::make_unique<TModeloParcelas>(qryParcelas, QStringList{"DOC", "DTVENCIMENTO", "VALOR"});
    modelo->Altera = [this](int linha, int coluna, const QVariant& valor) {
        // Starts as false so that an edit which throws inside Protegido is never reported to the
        // model as done.
        bool feito = false;
        registers::Protegido([&] { feito = AlteraParcela(linha, coluna, valor); });
        return feito;
    };
    modelo_ = std::move(modelo);
    modelo_->SetTitulo(0, QStringLiteral("Documento"));
    modelo_->SetTitulo(1, QStringLiteral("Vencimento"));
    modelo_->SetTitulo(2, QStringLiteral("Valor"));
    cxGrid = new QTableView(this);
    cxGrid->setObjectName("cxGrid");
    cxGrid->setModel(modelo_.get());
    cxGrid->verticalHeader()->hide();
    cxGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Key presses on the grid itself pass through eventFilter, which handles Enter while no cell
    // editor has the focus.
    cxGrid->installEventFilter(this);
    // Enter in a cell's editor saves it and goes on to the next cell
    connect(cxGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
                // Only a close with this hint moves on. The move is queued so that it runs after
                // the view has finished closing the editor and the edited plan has been read
                // again.
                if (dica == QAbstractItemDelegate::SubmitModelCache)
                    QMetaObject::invokeMethod(
                        this, [this] { ProximaCelula(); }, Qt::QueuedConnection);
            });
    lblTotalParcelas = new QLabel(br::FormataValor(0), this);
    lblTotalParcelas->setObjectName("lblTotalParcelas");
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Total Parcelas:"), this));
    rodape->addWidget(lblTotalParcelas);

    const auto botao = [this](const QString& t, const char* nome) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(nome));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
        // one while the operator is moving through the fields.
        b->setAutoDefault(false);
        return b;
    };
    cxGerar = botao(QStringLiteral("F2 | Gerar"), "cxGerar");
    cxExcluir = botao(QStringLiteral("F3 | Excluir"), "cxExcluir");
    cxVoltar = botao(QStringLiteral("F4 | Cancelar"), "cxVoltar");
    cxBoleto = botao(QStringLiteral("F5 | Boleto"), "cxBoleto");
    cxCarne = botao(QString::fromUtf8("F6 | Carnê"), "cxCarne");
    cxAvancar = botao(QStringLiteral("F7 | Concluir"), "cxAvancar");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cxGerar, cxExcluir, cxVoltar, cxBoleto, cxCarne, cxAvancar})
        botoes->addWidget(b);
    pnlCarne = new QWidget(this);
    pnlCarne->setObjectName("pnlCarne");
    Button1 = botao(QStringLiteral("Visualizar"), "Button1");
    Button2 = botao(QStringLiteral("Bobina"), "Button2");
    Button3 = botao(QStringLiteral("Sair"), "Button3");
    auto* painel = new QHBoxLayout(pnlCarne);
    for (QPushButton* b : {Button1, Button2, Button3}) {
        // The helper parents each button to the dialog; moving it to the panel makes it appear and
        // disappear together with pnlCarne.
        b->setParent(pnlCarne);
        painel->addWidget(b);
    }
    pnlCarne->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(campos);
    lay->addWidget(cxGrid, 1);
    lay->addLayout(rodape);
    lay->addLayout(botoes);
    lay->addWidget(pnlCarne);

    // Wraps an action so that each click runs inside Protegido, the same guard keyPressEvent puts
    // around the function keys.
    const auto p = [](auto f) { return [f] { registers::Protegido(f); }; };
    connect(cxGerar, &QPushButton::clicked, this, p([this] { Gerar(); }));
    connect(cxExcluir, &QPushButton::clicked, this, p([this] { Excluir(); }));
    connect(cxVoltar, &QPushButton::clicked, this, p([this] { Voltar(); }));
    connect(cxAvancar, &QPushButton::clicked, this, p([this] { Avancar(); }));
    connect(cxCarne, &QPushButton::clicked, this, p([this] { Carne(); }));
    connect(cxBoleto, &QPushButton::clicked, this, p([this] { Boleto(); }));
    connect(Button1, &QPushButton::clicked, this, p([this] { ImprimeCarne(false); }));
    connect(Button2, &QPushButton::clicked, this, p([this] { ImprimeCarne(true); }));
    connect(Button3, &QPushButton::clicked, pnlCarne, &QWidget::hide);
}

// Detaches the view while the model still exists. Members are destroyed before the child widgets,
// so the grid would otherwise outlive modelo_ and the query behind it.
TfrmCRParcela::~TfrmCRParcela() {
    cxGrid->setModel(nullptr);
}

// The plan is read here and not in the constructor because the opener sets idVenda and eOpcao
// between construction and showing.
void TfrmCRParcela::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    registers::Protegido([this] { AbrePlano(); });
}

// Reads the plan of this sale and option again from the start, so the query's position is lost;
// AlteraParcela restores it by code. The total comes from the service, not from adding up the
// grid's rows.
void TfrmCRParcela::AbrePlano() {
    qryParcelas.Close();
    qryParcelas.SetSQL(
        QStringLiteral("SELECT * FROM CRECEBER WHERE FK_VENDA = :V AND CARTAO = :O ORDER BY CODIGO"));
    qryParcelas.ParamByName("V").SetAsInteger(idVenda);
    qryParcelas.ParamByName("O").SetAsString(eOpcao);
    qryParcelas.Open();
    lblTotalParcelas->setText(
        br::FormataValor(TServicoPlanoParcelas(contexto_.Sessao()).Total(idVenda, eOpcao)));
}

// Goes right, then to the start of the next row: with three columns, row 0 column 2 leads to row 1
// column 0. On the last cell the selection stays where it is.
void TfrmCRParcela::ProximaCelula() {
    const QModelIndex atual = cxGrid->currentIndex();
    if (!atual.isValid()) return;
    const int colunas = modelo_->columnCount();
    int linha = atual.row(), coluna = atual.column() + 1;
    if (coluna >= colunas) {
        coluna = 0;
        ++linha;
    }
    if (linha >= modelo_->rowCount()) return;
    cxGrid->setCurrentIndex(modelo_->index(linha, coluna));
}

// Saves one edited cell by sending the whole instalment to the service: the stored document, due
// date and value are loaded first and the edited column replaces its own. Unreadable input throws
// before anything is written, and a row or column out of range returns false.
bool TfrmCRParcela::AlteraParcela(int linha, int coluna, const QVariant& valor) {
    if (!qryParcelas.Active() || linha < 0 || linha >= qryParcelas.RecordCount()) return false;
    const auto campo = [&](const char* nome) {
        return qryParcelas.RowValue(linha, qryParcelas.FieldByName(QLatin1String(nome)).Index());
    };
    const int codigo = campo("CODIGO").toInt();
    QString doc = campo("DOC").toString();
    QDate vencimento = campo("DTVENCIMENTO").toDate();
    qint64 centavos = br::Centavos(campo("VALOR").toDouble());
    switch (coluna) {
    case 0:
        doc = valor.toString();
        break;
    case 1:
        // The value may arrive as a real date or as typed text; text must match day, month and
        // four-digit year, as in 05/03/2024.
        if (valor.metaType().id() == QMetaType::QDate || valor.metaType().id() == QMetaType::QDateTime)
            vencimento = valor.toDate();
        else
            vencimento = QDate::fromString(valor.toString().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!vencimento.isValid()) throw Exception(ErroData(valor.toString()));
        break;
    case 2:
        // Numbers are converted directly and text goes through CentavosDoTexto, where a negative
        // result means blank or unreadable. Zero is accepted at this point.
        if (valor.metaType().id() == QMetaType::Double || valor.metaType().id() == QMetaType::Int) {
            centavos = br::Centavos(valor.toDouble());
        } else {
            centavos = CentavosDoTexto(valor.toString());
            if (centavos < 0) throw Exception(ErroNumero(valor.toString()));
        }
        break;
    default:
        return false;
    }
    TServicoPlanoParcelas(contexto_.Sessao()).AlteraParcela(codigo, doc, vencimento, centavos);
    AbrePlano();
    // Reopening has reset the position, so the row is found again by its code. RecNo counts from 1
    // and model rows from 0, hence record 3 is row 2.
    qryParcelas.Locate("CODIGO", codigo);
    cxGrid->setCurrentIndex(modelo_->index(qryParcelas.RecNo() - 1, coluna));
    return true;
}

// Returning true consumes Enter, so neither the grid nor the dialog acts on it a second time.
bool TfrmCRParcela::eventFilter(QObject* o, QEvent* e) {
    if (o == cxGrid && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ProximaCelula();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Builds the plan from the two boxes and the fields the opener filled. Refused numbers end the
// method before the service writes anything or the button is disabled.
void TfrmCRParcela::Gerar() {
    TServicoPlanoParcelas servico(contexto_.Sessao());
    const int parcelas = edtParcela->text().toInt();
    const int intervalo = edtIntervalo->text().toInt();
    if (const auto r = TServicoPlanoParcelas::Recusa(parcelas, intervalo)) {
        ui::ShowMessage(*r);
        return;
    }
    cxGerar->setEnabled(false);
    // The guard enables the button again on every way out, including an exception that the handler
    // below does not catch.
    const auto reabilita = qScopeGuard([this] { cxGerar->setEnabled(true); });
    TPedidoPlano p;
    p.Opcao = eOpcao;
    p.Venda = idVenda;
    p.Forma = idForma;
    p.Cliente = idCliente;
    p.Vendedor = idvendedor;
    p.Valor = br::Centavos(vValor);
    p.Parcelas = parcelas;
    p.Intervalo = intervalo;
    // The sale's own date counts only when PV is set and vData is valid; otherwise the plan starts
    // from today by the application's clock.
    p.Base = PV && vData.isValid() ? vData : contexto_.Relogio().Hoje();
    try {
        servico.Gera(p);
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    // Reached after a failure too, so the grid shows what the database holds and not what was
    // asked for.
    AbrePlano();
}

// Deletes, once confirmed, the instalments of this sale and option. As in Gerar, an error is shown
// and the plan is then read again either way.
void TfrmCRParcela::Excluir() {
    if (!ui::AskYesNo(QStringLiteral("Tem certeza de que deseja excluir parcelas?"),
                      QString::fromUtf8("Confirmação")))
        return;
    cxExcluir->setEnabled(false);
    const auto reabilita = qScopeGuard([this] { cxExcluir->setEnabled(true); });
    try {
        TServicoPlanoParcelas(contexto_.Sessao()).Exclui(idVenda, eOpcao);
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    AbrePlano();
}

// Closes the dialog as concluded only if ConfereTotal returns no message. The result is handed to
// ChamaImpressao before accept, because the opener looks at it once the dialog has ended.
void TfrmCRParcela::Avancar() {
    const qint64 total = CentavosDoTexto(edtTotal->text());
    if (const auto r = TServicoPlanoParcelas(contexto_.Sessao()).ConfereTotal(idVenda, eOpcao, total)) {
        ui::ShowMessage(*r);
        return;
    }
    contexto_.ChamaImpressao(true);
    PodeFechar = true;
    accept();
}

void TfrmCRParcela::Carne() {
    TServicoPlanoParcelas servico(contexto_.Sessao());
    if (const auto r = servico.ConfereTotal(idVenda, eOpcao, CentavosDoTexto(edtTotal->text()))) {
        ui::ShowMessage(*r);
        return;
    }
    // An empty plan leaves the panel hidden without a message; the printing itself waits for the
    // panel's own buttons.
    if (servico.Quantidade(idVenda, eOpcao) > 0) pnlCarne->show();
}

// Checks the total and that there is something to bill, then passes the run to
// EmiteBoletosReceber. With ModuloCobranca null, that function looks for a module itself.
void TfrmCRParcela::Boleto() {
    TServicoPlanoParcelas servico(contexto_.Sessao());
    if (const auto r = servico.ConfereTotal(idVenda, eOpcao, CentavosDoTexto(edtTotal->text()))) {
        ui::ShowMessage(*r);
        return;
    }
    cxBoleto->setEnabled(false);
    const auto volta = qScopeGuard([this] { cxBoleto->setEnabled(true); });
    TServicoImpressosReceber s(contexto_.Sessao());
    // Opened here only to find out whether there are rows; the run opens it again before and after
    // numbering.
    s.AbreBoletosPlano(qryBoleto, idVenda, eOpcao);
    if (qryBoleto.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Não existem contas a serem baixadas"));
        return;
    }
    EmiteBoletosReceber(contexto_, ModuloCobranca, qryBoleto,
                        [&] { s.AbreBoletosPlano(qryBoleto, idVenda, eOpcao); });
}

// Prints the booklet from a query of its own, leaving qryParcelas and the grid's position alone.
// The query is declared before the report, so it is destroyed after it.
void TfrmCRParcela::ImprimeCarne(bool bobina) {
    data::TQuery carne(&Dados->Conexao);
    carne.SetSQL(TServicoPlanoParcelas::SqlCarne());
    carne.ParamByName("V").SetAsInteger(idVenda);
    carne.ParamByName("O").SetAsString(eOpcao);
    carne.Open();
    report::TRelatorio rel;
    // If the layout does not load, the method ends quietly before any data set is registered.
    if (!rel.LoadFromFile(bobina ? QStringLiteral("CarneBobina") : QStringLiteral("Carne"))) return;
    rel.RegistrarDataSet("frxDBReceber", carne);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.ShowReport();
}

void TfrmCRParcela::Voltar() {
    PodeFechar = true;
    contexto_.ChamaImpressao(false);
    // Names the base class on purpose: a plain reject() would come back to Voltar and never end.
    QDialog::reject();
}

// QDialog also sends the window's close button through reject, so that route cancels in the same
// way.
void TfrmCRParcela::reject() {
    // Esc cancels as the cancel button does
    Voltar();
}

void TfrmCRParcela::keyPressEvent(QKeyEvent* e) {
    registers::Protegido([&] {
        switch (e->key()) {
        case Qt::Key_F2:
            Gerar();
            return;
        case Qt::Key_F3:
            Excluir();
            return;
        case Qt::Key_F4:
            Voltar();
            return;
        case Qt::Key_F5:
            Boleto();
            return;
        case Qt::Key_F6:
            Carne();
            return;
        case Qt::Key_F7:
            Avancar();
            return;
        default:
            // Other keys go on to QDialog, which is how Esc gets to reject.
            QDialog::keyPressEvent(e);
        }
    });
}

TFrmContaDeposito::TFrmContaDeposito(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("FrmContaDeposito");
    setWindowTitle(QStringLiteral("Conta do Depósito"));
    cbConta = new QComboBox(this);
    cbConta->setObjectName("cbConta");
    // The blank first entry carries 0, so the dialog opens with no account chosen and Avancar can
    // recognise that.
    cbConta->addItem(QString(), 0);
    for (const TItemLista& c : TServicoPlanoParcelas(contexto_.Sessao()).ContasBancarias())
        cbConta->addItem(c.Texto, c.Codigo);
    btnAvancar = new QPushButton(QStringLiteral("F4 | Concluir"), this);
    btnAvancar->setObjectName("btnAvancar");
    btnVoltar = new QPushButton(QStringLiteral("F5 | Cancelar"), this);
    btnVoltar->setObjectName("btnVoltar");
    for (QPushButton* b : {btnAvancar, btnVoltar})
        b->setAutoDefault(false);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Conta:"), this));
    lay->addWidget(cbConta);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAvancar);
    botoes->addWidget(btnVoltar);
    lay->addLayout(botoes);
    connect(btnAvancar, &QPushButton::clicked, this, [this] { registers::Protegido([this] { Avancar(); }); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { Voltar(); });
}

// Refuses to go on without an account. If GravaDeposito throws, the lines after it are skipped:
// the dialog stays open and the sale is not told to proceed.
void TFrmContaDeposito::Avancar() {
    const int conta = cbConta->currentData().toInt();
    if (conta <= 0) {
        ui::ShowMessage(QStringLiteral("Informe a conta de destino!"));
        return;
    }
    // the cash row goes in before the sale is told it may go on
    TServicoPlanoParcelas(contexto_.Sessao()).GravaDeposito(idCodigo, idForma, conta, br::Centavos(vValor));
    contexto_.ChamaImpressao(true);
    PodeFechar = true;
    accept();
}

void TFrmContaDeposito::Voltar() {
    PodeFechar = true;
    contexto_.ChamaImpressao(false);
    // Has to call the base version, since this class's own reject does nothing and would leave the
    // dialog open.
    QDialog::reject();
}

void TFrmContaDeposito::reject() {
    // only Cancel closes without an account
}

// Ignores the window's close button until Avancar or Voltar has set PodeFechar. The base handler
// is not called, as it would only lead to the empty reject.
void TFrmContaDeposito::closeEvent(QCloseEvent* e) {
    if (!PodeFechar) e->ignore();
}

void TFrmContaDeposito::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F4:
        registers::Protegido([this] { Avancar(); });
        return;
    case Qt::Key_F5:
        Voltar();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter brings the focus back to the account list instead of concluding, so a stray key
        // does not write the deposit.
        cbConta->setFocus();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::finance
