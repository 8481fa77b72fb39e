/*
 * Lists the account entries of a period and shows the balance they lead to, counted in whole
 * centavos. Every reload goes through Atualiza, which turns the search box, the two dates and the
 * chosen column into a filter, asks TServicoFicha for the earlier balance and the SQL, and adds up
 * the rows. Buttons and keys reach the same methods. Those that change data test the user's
 * rights, open a dialog or delete through the service, and then reload. Printing uses the rows and
 * the earlier balance left by the last reload.
 */
#include "finance/screens/FichaCliente.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/screens/Aba.h"
#include "finance/screens/Aprovacao.h"
#include "finance/screens/CadFicha.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// The position is the column number used everywhere here: in idx, in the widths below, in the
// model's field list and in the cast to TColunaFicha. A new order must be made in all of them.
const char* const kTitulosFicha[] = {"Código", "Emissão", "Cliente", "Histórico", "Entrada", "Saída"};
// Fractions of the screen's width, taken as at least 1000 pixels: 0.3 gives 300 pixels there and
// 360 on a width of 1200.
const double kLargurasFicha[] = {0.058, 0.058, 0.3, 0.3, 0.07, 0.07};
} // namespace

TfrmFichaCliente::TfrmFichaCliente(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryFicha(&Dados->Conexao) {
    setObjectName("frmFichaCliente");
    setWindowTitle(QStringLiteral("Ficha de Clientes"));
    lblLocalizar = new QLabel(QStringLiteral("Localizar"), this);
    lblLocalizar->setObjectName("lblLocalizar");
    edtLoc = new QLineEdit(this);
    edtLoc->setObjectName("edtLoc");
    edtInicio = new QLineEdit(this);
    edtInicio->setObjectName("edtInicio");
    edtFim = new QLineEdit(this);
    edtFim->setObjectName("edtFim");
    // The mask admits digits only, but a date may still be left half typed; filtro() then gets an
    // invalid QDate.
    for (QLineEdit* e : {edtInicio, edtFim})
        e->setInputMask(QStringLiteral("00/00/0000;_"));
    btnFiltrar = new QPushButton(QString::fromUtf8("Filtrar Período"), this);
    btnFiltrar->setObjectName("btnFiltrar");
    auto* filtro = new QGridLayout;
    filtro->addWidget(lblLocalizar, 0, 0);
    filtro->addWidget(new QLabel(QString::fromUtf8("Período de        até"), this), 0, 1, 1, 2);
    filtro->addWidget(edtLoc, 1, 0);
    filtro->addWidget(edtInicio, 1, 1);
    filtro->addWidget(edtFim, 1, 2);
    filtro->addWidget(btnFiltrar, 1, 3);

    // The fields stand in the order of kTitulosFicha, since a heading's number is also the search
    // column.
    modelo_ = std::make_unique<registers::TModeloLista>(
        qryFicha, QStringList{"CODIGO", "DATA_EMISSAO", "RAZAO", "HISTORICO", "ENTRADA", "SAIDA"});
    modelo_->SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    modelo_->SelecaoTexto = Qt::black;
    modelo_->SelecaoNegrito = true;
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setModel(modelo_.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    lblSaldo = new QLabel(QStringLiteral("0,00"), this);
    lblSaldo->setObjectName("lblSaldo");

    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnNovo = botao(QStringLiteral("F2 | Novo"), "btnNovo");
    btnAlterar = botao(QStringLiteral("F3 | Alterar"), "btnAlterar");
    btnReceber = botao(QStringLiteral("F6 | Receber"), "btnReceber");
    btnExcluir = botao(QStringLiteral("Del | Excluir"), "btnExcluir");
    btnImprimir = botao(QStringLiteral("F4 | Imprimir"), "btnImprimir");
    btnAtualizar = botao(QStringLiteral("F5 | Atualizar"), "btnAtualizar");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnReceber, btnExcluir, btnImprimir, btnAtualizar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(new QLabel(QStringLiteral("SALDO:"), this));
    botoes->addWidget(lblSaldo);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtro);
    lay->addWidget(DBGrid1, 1);
    lay->addLayout(botoes);

    // Wraps an action so that it runs through registers::Protegido, as the keys do in eventFilter.
    // The wrapper takes no arguments, and Qt drops those the signals carry.
    const auto p = [](auto f) { return [f] { registers::Protegido(f); }; };
    connect(btnNovo, &QPushButton::clicked, this, p([this] { Novo(false); }));
    connect(btnReceber, &QPushButton::clicked, this, p([this] { Novo(true); }));
    connect(btnAlterar, &QPushButton::clicked, this, p([this] { Alterar(); }));
    connect(btnExcluir, &QPushButton::clicked, this, p([this] { Excluir(); }));
    connect(btnImprimir, &QPushButton::clicked, this, p([this] { Imprimir(); }));
    connect(btnAtualizar, &QPushButton::clicked, this, p([this] { AtualizaMantendo(); }));
    connect(btnFiltrar, &QPushButton::clicked, this, p([this] { Atualiza(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, p([this] { Alterar(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { registers::Protegido([this, c] { TituloClick(c); }); });
    connect(edtLoc, &QLineEdit::textChanged, this, p([this] { Atualiza(); }));
    // Keeps the query on the row selected in the grid, because atual() reads the query and not the
    // grid. Rows count from 0 and RecNo from 1, so row 4 is record 5; nothing is moved when the
    // two already agree.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& a) {
                if (a.isValid() && qryFicha.Active() && a.row() != qryFicha.RecNo() - 1)
                    qryFicha.SetRecNo(a.row() + 1);
            });
    InstalaTeclas(this, this);

    // The period opens on the first of the current month and ends today: on the 17th it covers the
    // 1st to the 17th.
    const QDate hoje = contexto_.Relogio().Hoje();
    edtInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    edtFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    contexto_.UsaMenu(QStringLiteral("MnFichadeCliente"));
    // Permite receives only the action's name, so the menu and the screen have to be set before it
    // is asked. The answers are kept because hiding a button does not stop its key: Novo, Alterar
    // and Excluir test them again. Receiving follows the right to edit, not the right to include.
    Dados->Habilitacoes(Dados->aMenu, objectName());
    podeIncluir_ = Dados->Permite("INCLUIR");
    podeEditar_ = Dados->Permite("EDITAR");
    podeExcluir_ = Dados->Permite("EXCLUIR");
    btnNovo->setVisible(podeIncluir_);
    btnAlterar->setVisible(podeEditar_);
    btnReceber->setVisible(podeEditar_);
    btnExcluir->setVisible(podeExcluir_);
    const int largura = std::max(width(), 1000);
    for (int i = 0; i < 6; ++i)
        DBGrid1->setColumnWidth(i, static_cast<int>(kLargurasFicha[i] * largura));
    edtLoc->setFocus();
    // Comes last because it runs the first query, which needs the model, the headings and both
    // dates in place.
    TituloClick(0);
}

// modelo_ is destroyed with the members, before QWidget deletes the grid, so the grid lets go of
// it first.
TfrmFichaCliente::~TfrmFichaCliente() {
    DBGrid1->setModel(nullptr);
}

TFiltroFicha TfrmFichaCliente::filtro() const {
    TFiltroFicha f;
    f.Coluna = static_cast<TColunaFicha>(idx);
    f.Texto = edtLoc->text();
    f.Inicio = QDate::fromString(edtInicio->text(), QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(edtFim->text(), QStringLiteral("dd/MM/yyyy"));
    // With the company query closed or empty the field is not read and PorParte stays false.
    const data::TQuery& e = Dados->qryEmpresa;
    f.PorParte =
        e.Active() && !e.IsEmpty() && e.FieldByName("PESQUISA_POR_PARTE").AsString() == QLatin1String("S");
    return f;
}

// Makes a column the search column; a number outside 0 to 5 is ignored. All headings are written
// afresh first, which takes the mark off the column chosen before.
void TfrmFichaCliente::TituloClick(int coluna) {
    if (coluna < 0 || coluna > 5) return;
    idx = coluna;
    for (int i = 0; i < 6; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosFicha[i]));
    const QString titulo = QString::fromUtf8(kTitulosFicha[coluna]);
    modelo_->SetTitulo(coluna, ">>" + titulo);
    modelo_->SetNegrito(coluna);
    lblLocalizar->setText("Localizar <<" + titulo + ">>");
    // dates take digits only; the amounts also the comma
    const QString padrao = coluna == 1   ? QStringLiteral("[0-9]*")
                           : coluna >= 4 ? QStringLiteral("[0-9,]*")
                                         : QString();
    edtLoc->setValidator(
        padrao.isEmpty() ? nullptr : new QRegularExpressionValidator(QRegularExpression(padrao), edtLoc));
    // The text in the box stays, and is now searched for in the new column.
    Atualiza();
}

// Reloads the list and works out the balance again. The typed dates count only from here on:
// editing them does not reload, while the filter button and each change in the search box do.
void TfrmFichaCliente::Atualiza() {
    const TFiltroFicha f = filtro();
    // the opening balance needs a date: without one the list stays as it was
    SaldoAnterior = TServicoFicha(contexto_.Sessao()).SaldoAnterior(f);
    QVariantMap valores;
    const QString sql = TServicoFicha::SqlLista(Dados->Conexao, f, Dados->idEmpresa, valores);
    qryFicha.Close();
    qryFicha.SetSQL(sql);
    // Each value is bound by its own type, so that dates and amounts do not reach the database as
    // text. A value with no parameter of its name in the SQL is passed over.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (data::TParam* p = qryFicha.FindParam(it.key())) {
            if (it.value().metaType().id() == QMetaType::QDate)
                p->SetAsDate(it.value().toDate());
            else if (it.value().metaType().id() == QMetaType::Double)
                p->SetAsFloat(it.value().toDouble());
            else if (it.value().metaType().id() == QMetaType::Int)
                p->SetAsInteger(it.value().toInt());
            else
                p->SetAsString(it.value().toString());
        }
    qryFicha.Open();
    qint64 entrada = 0, saida = 0;
    // The loop leaves the query at its end, so the record is noted before and put back after; the
    // lower limit of 1 keeps it on a real row.
    const int rec = qryFicha.RecNo();
    for (qryFicha.First(); !qryFicha.Eof(); qryFicha.Next()) {
        entrada += br::Centavos(qryFicha.FieldByName("ENTRADA").Value());
        saida += br::Centavos(qryFicha.FieldByName("SAIDA").Value());
    }
    if (!qryFicha.IsEmpty()) qryFicha.SetRecNo(std::max(1, rec));
    // Whole centavos add up without rounding errors: 10000 before, 2500 in and 4000 out leave
    // 8500, that is R$ 85,00.
    Saldo = SaldoAnterior + entrada - saida;
    lblSaldo->setText(br::FormataValor(Saldo));
}

// The code is copied before the reload closes the query, and then looked up, since the row number
// may belong to another entry afterwards.
void TfrmFichaCliente::AtualizaMantendo() {
    const QVariant codigo =
        qryFicha.Active() && !qryFicha.IsEmpty() ? qryFicha.FieldByName("CODIGO").Value() : QVariant();
    Atualiza();
    if (codigo.isValid()) qryFicha.Locate("CODIGO", codigo);
}

// Reads the entry again by its code through the service, so the guards judge the stored data and
// not the row listed earlier. An empty list gives a blank entry, whose Codigo the callers test.
TLancamentoFicha TfrmFichaCliente::atual() {
    if (!qryFicha.Active() || qryFicha.IsEmpty()) return {};
    return TServicoFicha(contexto_.Sessao()).Le(qryFicha.FieldByName("CODIGO").AsInteger());
}

void TfrmFichaCliente::Novo(bool credito) {
    // A credit needs the right to edit, in line with the visibility of btnReceber; a debit needs
    // the right to include.
    if (credito ? !podeEditar_ : !podeIncluir_) return;
    TLancamentoFicha l = TServicoFicha(contexto_.Sessao()).Novo();
    l.Pessoa = Dados->idEmpresa; // as the card has always opened; the user picks the customer
    if (credito) {
        TfrmCadFichaClieR cad(contexto_, l, this);
        ui::ExecModal(cad);
    } else {
        TfrmCadFichaCliente cad(contexto_, l, this);
        ui::ExecModal(cad);
    }
    Atualiza();
}

// The entry's own refusal comes before the approval, so nobody is asked to approve a change that
// cannot be made. Debits and credits each open their own dialog, as in Novo.
void TfrmFichaCliente::Alterar() {
    if (!podeEditar_) return;
    const TLancamentoFicha l = atual();
    const QString recusa = TServicoFicha::RecusaEdicao(l);
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return;
    }
    if (!l.Codigo) return;
    if (!Aprovado(contexto_, this)) return;
    if (l.Debito()) {
        TfrmCadFichaCliente cad(contexto_, l, this);
        ui::ExecModal(cad);
    } else {
        TfrmCadFichaClieR cad(contexto_, l, this);
        ui::ExecModal(cad);
    }
    AtualizaMantendo();
}

void TfrmFichaCliente::Excluir() {
    if (!podeExcluir_) return;
    const TLancamentoFicha l = atual();
    const QString recusa = TServicoFicha::RecusaExclusao(l);
    if (!recusa.isEmpty()) {
        ui::ShowMessage(recusa);
        return;
    }
    // Approval comes first and the confirmation last, just before the entry is deleted.
    if (!l.Codigo || !Aprovado(contexto_, this)) return;
    if (!ui::AskYesNo(QStringLiteral("Deseja realmente excluir lançamento"),
                      QString::fromUtf8("Confirmação")))
        return;
    TServicoFicha(contexto_.Sessao()).Exclui(l.Codigo);
    Atualiza();
}

// Stops before touching the list if the layout does not load. The totals are added again because
// Atualiza keeps only the balances.
void TfrmFichaCliente::Imprimir() {
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelFicha"))) return;
    qint64 entrada = 0, saida = 0;
    for (qryFicha.First(); !qryFicha.Eof(); qryFicha.Next()) {
        entrada += br::Centavos(qryFicha.FieldByName("ENTRADA").Value());
        saida += br::Centavos(qryFicha.FieldByName("SAIDA").Value());
    }
    // The sums left the query at its end.
    qryFicha.First();
    // A dataset of one row in memory carries the totals to the report, turned from centavos into
    // reais.
    data::TMemDataSet saldo;
    for (const char* c : {"SALDO_ANTERIOR", "ENTRADA", "SAIDA"})
        saldo.AddField(QLatin1String(c), QMetaType::fromType<double>());
    saldo.CreateDataSet();
    saldo.Append();
    saldo.FieldByName("SALDO_ANTERIOR").SetAsFloat(br::Reais(SaldoAnterior));
    saldo.FieldByName("ENTRADA").SetAsFloat(br::Reais(entrada));
    saldo.FieldByName("SAIDA").SetAsFloat(br::Reais(saida));
    saldo.Post();
    rel.RegistrarDataSet("frxDBCaixa", qryFicha);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.RegistrarDataSet("frxDBSaldo", saldo);
    QString parametro;
    if (!edtLoc->text().isEmpty()) parametro = " FILTRO:" + edtLoc->text();
    // The chosen heading carries the mark ">>", and mid(2) cuts it: ">>Emissão" prints as
    // "Emissão".
    parametro += " | ORDENADO: " + modelo_->Titulo(idx).mid(2);
    rel.Variavel("PARAMETRO", parametro);
    rel.Variavel("SALDO", lblSaldo->text());
    rel.ShowReport();
}

bool TfrmFichaCliente::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Always answers true, so the key goes no further even when the action refuses to run.
    const auto corre = [](const std::function<void()>& f) {
        registers::Protegido(f);
        return true;
    };
    switch (k->key()) {
    case Qt::Key_F2:
        return corre([this] { Novo(false); });
    case Qt::Key_F3:
        return corre([this] { Alterar(); });
    case Qt::Key_F6:
        return corre([this] { Novo(true); });
    case Qt::Key_Delete:
        // In a text box Delete must erase a character, not an entry.
        if (qobject_cast<QLineEdit*>(o)) break;
        return corre([this] { Excluir(); });
    case Qt::Key_F4:
        return corre([this] { Imprimir(); });
    case Qt::Key_F5:
        return corre([this] { AtualizaMantendo(); });
    case Qt::Key_F7:
        edtLoc->setFocus();
        edtInicio->setFocus();
        return true;
    case Qt::Key_F12:
        edtInicio->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is left to a button that has the focus; elsewhere it moves to the next field, like
        // Tab.
        if (qobject_cast<QPushButton*>(o)) break;
        focusNextChild();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

QWidget* CriaFichaCliente(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmFichaCliente(contexto, parent);
}

} // namespace qelt::finance
