/*
 * Lists the company's receipts, opens the dialog that records or corrects them, and prints the
 * current one as a report or as text on a receipt printer. filtro() turns the boxes and the sorted
 * column into one value, from which Atualiza() builds both the rows and the total, so the two
 * match. The amount in words is a calculated field of qryRecibo, ready for both printouts.
 * Selecting a grid row moves the query's record, and the dialog and printouts read that record.
 */
#include "finance/screens/Recibo.h"

#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "finance/ExtensoReais.h"
#include "finance/Transferencia.h"
#include "finance/screens/Aba.h"
#include "finance/screens/Aprovacao.h"
#include "finance/screens/CadRecibo.h"
#include "finance/screens/Financas.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

namespace qelt::finance {

using core::Dados;

namespace {
// Titles and fields share their positions, and a position is also cast to TColunaRecibo in
// filtro(); a reordered column must move in both arrays and in the enum.
const char* const kTitulosRecibo[] = {"Código", "Data", "Nominal", "Valor"};
const char* const kCamposRecibo[] = {"CODIGO", "DATA_EMISSAO", "NOMINAL", "VALOR"};

// Gives an empty text when no company row is open or the field does not exist, so a receipt can
// still be printed with that part blank.
QString TextoEmpresa(const char* campo) {
    const data::TQuery& e = Dados->qryEmpresa;
    if (!e.Active() || e.IsEmpty()) return {};
    const data::TField* f = e.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}
} // namespace

// Ends by running the first query, so the calculated field, the model, the rights and the period
// are all in place before TituloClick(0).
TfrmRecibo::TfrmRecibo(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto), qryRecibo(&Dados->Conexao) {
    setObjectName("frmRecibo");
    setWindowTitle(QStringLiteral("Recibo"));
    grpFiltro = new QGroupBox(QStringLiteral("F12 Filtro"), this);
    grpFiltro->setObjectName("grpFiltro");
    edtInicio = new QLineEdit(grpFiltro);
    edtInicio->setObjectName("edtInicio");
    edtFim = new QLineEdit(grpFiltro);
    edtFim->setObjectName("edtFim");
    for (QLineEdit* e : {edtInicio, edtFim})
        e->setInputMask(QStringLiteral("00/00/0000;_"));
    btnFiltrar = new QPushButton(QString::fromUtf8("Filtrar Período"), grpFiltro);
    btnFiltrar->setObjectName("btnFiltrar");
    lblLocalizar = new QLabel(QStringLiteral("Localizar"), grpFiltro);
    lblLocalizar->setObjectName("lblLocalizar");
    edtLoc = new QLineEdit(grpFiltro);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    auto* f = new QGridLayout(grpFiltro);
    f->addWidget(new QLabel(QString::fromUtf8("Período de  até"), grpFiltro), 0, 0, 1, 2);
    f->addWidget(lblLocalizar, 0, 3);
    f->addWidget(edtInicio, 1, 0);
    f->addWidget(edtFim, 1, 1);
    f->addWidget(btnFiltrar, 1, 2);
    f->addWidget(edtLoc, 1, 3);

    // Worked out from VALOR for each row, so the report and the slip read the amount in words like
    // a stored field.
    qryRecibo.AddCalculatedField("EXTENSO", QMetaType::fromType<QString>());
    qryRecibo.OnCalcFields = [](data::TDataSet& ds) {
        ds.FieldByName("EXTENSO").SetAsString(ExtensoRecibo(ds.FieldByName("VALOR").AsFloat()));
    };
    QStringList campos;
    for (const char* c : kCamposRecibo)
        campos << QLatin1String(c);
    modelo_ = std::make_unique<registers::TModeloLista>(qryRecibo, campos);
    modelo_->SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    modelo_->SelecaoTexto = Qt::black;
    modelo_->SelecaoNegrito = true;
    const char* const design[] = {"Número", "Data", "Nominal", "Valor"};
    for (int i = 0; i < 4; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(design[i]));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setModel(modelo_.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName("lblTotal");

    const auto botao = [this](const QString& t, const char* nome, QWidget* dono) {
        auto* b = new QPushButton(t, dono);
        b->setObjectName(QLatin1String(nome));
        // In a dialog, Enter can press an auto-default button; here Enter is used to step through
        // the fields.
        b->setAutoDefault(false);
        return b;
    };
    btnNovo = botao(QStringLiteral("F2 | Novo"), "btnNovo", this);
    btnAlterar = botao(QStringLiteral("F3 | Alterar"), "btnAlterar", this);
    btnAtualizar = botao(QStringLiteral("F5 | Atualizar"), "btnAtualizar", this);
    btnImprimir = botao(QStringLiteral("F6 | Imprimir"), "btnImprimir", this);
    pnlImpressao = new QGroupBox(QStringLiteral("Impressão | Recibo"), this);
    pnlImpressao->setObjectName("pnlImpressao");
    btnVisualizar = botao(QStringLiteral("Visualizar"), "btnVisualizar", pnlImpressao);
    btnBobina = botao(QStringLiteral("Bobina"), "btnBobina", pnlImpressao);
    btnSair = botao(QStringLiteral("Sair"), "btnSair", pnlImpressao);
    auto* impressao = new QHBoxLayout(pnlImpressao);
    for (QPushButton* b : {btnVisualizar, btnBobina, btnSair})
        impressao->addWidget(b);
    // The print choices stay hidden until the print button or F4 shows them.
    pnlImpressao->hide();
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnAlterar, btnAtualizar, btnImprimir})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(lblTotal);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grpFiltro);
    lay->addWidget(DBGrid1, 1);
    lay->addWidget(pnlImpressao);
    lay->addLayout(botoes);

    // Wraps a callable as a slot that ignores the signal's arguments and runs under Protegido,
    // since a refresh can throw on a bad date and Qt's event loop does not carry exceptions.
    const auto p = [](auto fn) { return [fn] { registers::Protegido(fn); }; };
    connect(btnNovo, &QPushButton::clicked, this, p([this] { Novo(); }));
    connect(btnAlterar, &QPushButton::clicked, this, p([this] { Alterar(); }));
    connect(btnAtualizar, &QPushButton::clicked, this, p([this] { Atualiza(true); }));
    connect(btnImprimir, &QPushButton::clicked, pnlImpressao, &QWidget::show);
    connect(btnVisualizar, &QPushButton::clicked, this, p([this] { Visualizar(); }));
    connect(btnBobina, &QPushButton::clicked, this, p([this] { Bobina(); }));
    connect(btnSair, &QPushButton::clicked, pnlImpressao, &QWidget::hide);
    connect(btnFiltrar, &QPushButton::clicked, this, p([this] { Atualiza(); }));
    // Each change of the search text runs the query again. TituloClick leaves this box as it is,
    // so a change of column does not refresh twice.
    connect(edtLoc, &QLineEdit::textChanged, this, p([this] { Atualiza(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, p([this] { Alterar(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { registers::Protegido([this, c] { TituloClick(c); }); });
    // Row 0 is record 1. The test avoids moving a query that already stands on the row. The
    // selection model exists only for the model set above, so the connection comes after
    // setModel().
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid() && qryRecibo.Active() && atual.row() != qryRecibo.RecNo() - 1)
                    qryRecibo.SetRecNo(atual.row() + 1);
            });
    InstalaTeclas(this, this);

    contexto_.UsaMenu(QStringLiteral("MnRecibo"));
    Dados->Habilitacoes(Dados->aMenu, objectName());
    // The flags are needed besides the hidden buttons, because F2, F3 and the double click call
    // the actions directly.
    podeIncluir_ = Dados->Permite("INCLUIR");
    podeEditar_ = Dados->Permite("EDITAR");
    btnNovo->setVisible(podeIncluir_);
    btnAlterar->setVisible(podeEditar_);
    const QDate hoje = contexto_.Relogio().Hoje();
    edtInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    edtFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // idx is 0 and vOrdem " ASC" at this point, so the call flips the order: the list opens by
    // code, descending.
    TituloClick(0);
}

// The model is a member and is destroyed before the child widgets, so the grid drops it first.
TfrmRecibo::~TfrmRecibo() {
    DBGrid1->setModel(nullptr);
}

// Reads the search from the screen. The dates stay unset unless the list is sorted by date; sorted
// by name, an unfinished date in the boxes does no harm.
TFiltroRecibo TfrmRecibo::filtro() const {
    TFiltroRecibo f;
    f.Empresa = Dados->EmpresaAtual();
    f.Coluna = static_cast<TColunaRecibo>(idx);
    f.Descendente = vOrdem == QLatin1String(" DESC");
    f.Texto = edtLoc->text();
    if (f.Coluna == TColunaRecibo::Data) {
        // the period counts only here; a box that is no date stops the refresh
        f.Inicio = QDate::fromString(edtInicio->text(), QStringLiteral("dd/MM/yyyy"));
        if (!f.Inicio.isValid()) throw Exception(ErroData(edtInicio->text()));
        f.Fim = QDate::fromString(edtFim->text(), QStringLiteral("dd/MM/yyyy"));
        if (!f.Fim.isValid()) throw Exception(ErroData(edtFim->text()));
    }
    return f;
}

// The same title clicked again switches between ascending and descending, and another title starts
// ascending. Unlike the period, the search text is kept and applied to the new column. Columns
// outside 0 to 3 are ignored.
void TfrmRecibo::TituloClick(int coluna) {
    if (coluna < 0 || coluna > 3) return;
    // idx must still hold the former column here, as the comparison decides whether this is a
    // repeated click.
    vOrdem =
        coluna != idx || vOrdem != QLatin1String(" ASC") ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    idx = coluna;
    for (int i = 0; i < 4; ++i)
        modelo_->SetTitulo(i, QString::fromUtf8(kTitulosRecibo[i]));
    const QString titulo = QString::fromUtf8(kTitulosRecibo[coluna]);
    modelo_->SetTitulo(coluna, ">>" + titulo);
    lblLocalizar->setText("Localizar <<" + titulo + ">>");
    // Runs before the focus moves, so a bad date leaves the focus where it was.
    Atualiza();
    if (coluna == 1)
        edtInicio->setFocus();
    else
        edtLoc->setFocus();
}

// Reloads rows and total. The filter is built first: if it throws, the open list and the total
// stay as they were.
void TfrmRecibo::Atualiza(bool manterPosicao) {
    const TFiltroRecibo f = filtro();
    // The code is taken before Close(), while the row can still be read; an invalid value means no
    // search for the old row afterwards.
    const QVariant atual = manterPosicao && qryRecibo.Active() && !qryRecibo.IsEmpty()
                               ? qryRecibo.FieldByName("CODIGO").Value()
                               : QVariant();
    QVariantMap valores;
    const QString sql = TServicoRecibo::SqlLista(f, valores);
    qryRecibo.Close();
    qryRecibo.SetSQL(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        data::TParam& p = qryRecibo.ParamByName(it.key());
        // The variant's type chooses the parameter's type, so 64-bit values are not narrowed to
        // int and dates do not go as text.
        switch (it.value().metaType().id()) {
        case QMetaType::QDate:
            p.SetAsDate(it.value().toDate());
            break;
        case QMetaType::Double:
            p.SetAsFloat(it.value().toDouble());
            break;
        case QMetaType::LongLong:
            p.SetAsLargeInt(it.value().toLongLong());
            break;
        case QMetaType::Int:
            p.SetAsInteger(it.value().toInt());
            break;
        default:
            p.SetAsString(it.value().toString());
        }
    }
    qryRecibo.Open();
    if (atual.isValid()) qryRecibo.Locate("CODIGO", atual);
    // Summed by a query of its own with the same filter, on the main connection, so the label is
    // up to date when the function returns.
    const qint64 total = TServicoRecibo::Total(Dados->Conexao, f);
    lblTotal->setText("TOTAL | " + br::FormataValor(total));
}

void TfrmRecibo::Novo() {
    if (!podeIncluir_) return;
    TfrmCadRecibo cad(0, this);
    ui::ExecModal(cad);
    // The former position is not sought after a new receipt, unlike after a change.
    Atualiza();
}

// The receipt's SITUACAO decides, through PedeAprovacao, what is asked of Aprovado; without
// approval the dialog does not open.
void TfrmRecibo::Alterar() {
    if (!podeEditar_ || !qryRecibo.Active() || qryRecibo.IsEmpty()) return;
    if (!Aprovado(contexto_, this,
                  TServicoRecibo::PedeAprovacao(qryRecibo.FieldByName("SITUACAO").AsString())))
        return;
    TfrmCadRecibo cad(qryRecibo.FieldByName("CODIGO").AsInteger(), this);
    ui::ExecModal(cad);
    Atualiza(true);
}

// Prints only the current receipt, by copying its row into a dataset of its own. The disabled
// button keeps a second call out while the report is open.
void TfrmRecibo::Visualizar() {
    if (!qryRecibo.Active() || qryRecibo.IsEmpty() || !btnVisualizar->isEnabled()) return;
    btnVisualizar->setEnabled(false);
    // The destructor enables the button again on every way out, including a layout that does not
    // load and an exception.
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnVisualizar};
    report::TRelatorio rel;
    if (!rel.LoadFromFile(QStringLiteral("RelRecibo"))) return;
    // the current receipt, as the list stands on it
    data::TMemDataSet recibo;
    // Each field takes its type from the query, so amounts and dates keep their types in the copy.
    // A field the report needs must be named in this list.
    for (const char* c : {"CODIGO", "FKEMPRESA", "DATA_EMISSAO", "VALOR", "NOMINAL", "REFERENTE1",
                          "REFERENTE2", "EXTENSO", "SITUACAO"})
        recibo.AddField(QLatin1String(c), qryRecibo.FieldByName(QLatin1String(c)).DataType());
    recibo.CreateDataSet();
    recibo.Append();
    // Copies by field name, so the two datasets may differ in field order.
    for (int i = 0; i < recibo.FieldCount(); ++i)
        recibo.Fields(i).SetValue(qryRecibo.FieldByName(recibo.Fields(i).FieldName()).Value());
    recibo.Post();
    rel.RegistrarDataSet("frxDBRecibo", recibo);
    rel.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    rel.ShowReport();
}

// Builds the slip once as lines of text and uses them for both the file and the printer. Company
// fields that are absent come as empty texts from TextoEmpresa.
void TfrmRecibo::Bobina() {
    if (!qryRecibo.Active() || qryRecibo.IsEmpty()) return;
    TDadosRecibo r;
    r.Fantasia = TextoEmpresa("FANTASIA");
    r.Endereco = TextoEmpresa("ENDERECO");
    r.Numero = TextoEmpresa("NUMERO");
    r.Bairro = TextoEmpresa("BAIRRO");
    r.Cidade = TextoEmpresa("CIDADE");
    r.UF = TextoEmpresa("UF");
    r.Fone = TextoEmpresa("FONE");
    r.Codigo = qryRecibo.FieldByName("CODIGO").AsInteger();
    r.Valor = qryRecibo.FieldByName("VALOR").AsFloat();
    r.Nominal = qryRecibo.FieldByName("NOMINAL").AsString();
    r.Extenso = qryRecibo.FieldByName("EXTENSO").AsString();
    r.Referente1 = qryRecibo.FieldByName("REFERENTE1").AsString();
    r.Referente2 = qryRecibo.FieldByName("REFERENTE2").AsString();
    const QStringList linhas = TServicoRecibo::TextoBobina(r, contexto_.Relogio().Hoje());
    // the text file is written before printing
    QFile arquivo(os::ProgramFolder() + "/Recibo.txt");
    // Replaces the file's former content. If it cannot be opened, the slip is still printed.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream s(&arquivo);
        // The file is opened without text mode, so the line ends are written out as CR LF.
        for (const QString& l : linhas)
            s << l << "\r\n";
    }
    // Without the printing module the text file is the only result.
    if (!core::DMImpressao) return;
    // The printer is set up first, then the logo goes above the text.
    core::DMImpressao->ConfiguraImpressora();
    core::DMImpressao->ImprimeLogo();
    core::DMImpressao->ImprimeTexto(linhas);
}

// Handles the screen's keys. A key is taken from the focused widget unless a branch clears
// tratada; then it goes on as usual.
bool TfrmRecibo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    bool tratada = true;
    registers::Protegido([&] {
        switch (k->key()) {
        case Qt::Key_F2:
            Novo();
            return;
        case Qt::Key_F3:
            Alterar();
            return;
        case Qt::Key_F4:
            pnlImpressao->show();
            return;
        case Qt::Key_F5:
            Atualiza(true);
            return;
        case Qt::Key_F9:
            Atualiza();
            return;
        case Qt::Key_F12:
            edtInicio->setFocus();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Only the search box lends its arrows to the list, so the user can type and step
            // through receipts without leaving it.
            if (o != edtLoc) {
                tratada = false;
                return;
            }
            if (qryRecibo.Active()) k->key() == Qt::Key_Up ? qryRecibo.Prior() : qryRecibo.Next();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Buttons and the grid receive Enter themselves; from other widgets it moves to the
            // next field.
            if (qobject_cast<QPushButton*>(o) || o == DBGrid1) {
                tratada = false;
                return;
            }
            focusNextChild();
            return;
        default:
            tratada = false;
        }
    });
    return tratada || QWidget::eventFilter(o, e);
}

// The new screen belongs to parent, or to the caller when parent is null.
QWidget* CriaRecibo(core::TContextoAplicacao& contexto, QWidget* parent) {
    return new TfrmRecibo(contexto, parent);
}

} // namespace qelt::finance
