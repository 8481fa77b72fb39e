#include "core/screens/acesso/FrmEmpresas.h"

#include "core/screens/acesso/FrmEmpresa.h"
#include "core/screens/controles/ZormDBEdit.h"
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
    int largura; // percent of the screen width
};
const Coluna kColunas[] = {{"CODIGO", "Código", 6},  {"FANTASIA", "Fantasia", 27}, {"RAZAO", "Razão", 27},
                           {"CIDADE", "Cidade", 18}, {"CNPJ", "CNPJ", 11},         {"IE", "IE", 11}};

// The list's model: the clicked column's title in bold.
class TModeloEmpresas : public data::TDataSetModel {
public:
    TModeloEmpresas(data::TDataSet& ds, const int& idx) : data::TDataSetModel(ds), idx_(idx) {}
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::FontRole && o == Qt::Horizontal) {
            QFont f;
            f.setBold(FieldOfColumn(section).FieldName() == QLatin1String(kColunas[idx_].campo));
            return f;
        }
        return data::TDataSetModel::headerData(section, o, role);
    }

private:
    const int& idx_;
};

} // namespace

const char* const TfrmConsEmpresa::kSQL = " Select * from empresa  where codigo>0 /*where*/ /*ordem*/";

TfrmConsEmpresa::TfrmConsEmpresa(core::TContextoAplicacao& contexto, QWidget* owner)
    : QWidget(owner), contexto_(contexto) {
    setObjectName(QStringLiteral("frmConsEmpresa"));
    setWindowTitle(QStringLiteral("Empresa"));
    qryEmpresas.SetConnection(&Dados->Conexao);
    qryEmpresas.SetSQL(QString::fromLatin1(kSQL));
    MostraCadastro = [](TfrmEmpresa& f) { return ui::ExecModal(f); };

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    gbLocalizar = new QGroupBox(QStringLiteral("F5 | Localizar "));
    auto* lg = new QHBoxLayout(gbLocalizar);
    edtLocalizar = new QLineEdit;
    edtLocalizar->setMaxLength(35);
    lg->addWidget(edtLocalizar);
    topo->addWidget(gbLocalizar, 1);
    btnNovo = new QPushButton(QStringLiteral("F2 | Novo"));
    btnAlterar = new QPushButton(QStringLiteral("F3 | Alterar"));
    topo->addWidget(btnNovo);
    topo->addWidget(btnAlterar);
    raiz->addLayout(topo);

    DBGrid1 = new QTableView;
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView::item:selected { background: #808080; color: white; font-weight: bold; }"));
    model_ = std::make_unique<TModeloEmpresas>(qryEmpresas, idx);
    DBGrid1->setModel(model_.get());
    raiz->addWidget(DBGrid1, 1);

    connect(edtLocalizar, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString m = MaiusculaAZ(t);
        if (m != t) {
            const int pos = edtLocalizar->cursorPosition();
            edtLocalizar->setText(m);
            edtLocalizar->setCursorPosition(pos);
            return; // the change of the upper-cased text refreshes
        }
        Atualiza();
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        // a title is known by its column, wherever the query places it
        for (int i = 0; i < 6; ++i)
            if (model_->FieldOfColumn(logical).FieldName() == QLatin1String(kColunas[i].campo))
                TituloClick(i);
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex&) { btnAlterarClick(); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { btnNovoClick(); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { btnAlterarClick(); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid() && qryEmpresas.Active() && qryEmpresas.RecNo() != i.row() + 1)
                    qryEmpresas.SetRecNo(i.row() + 1);
            });
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    FormCreate();
}

TfrmConsEmpresa::~TfrmConsEmpresa() = default;

void TfrmConsEmpresa::FormCreate() {
    Dados->Habilitacoes(Dados->aMenu, QStringLiteral("TfrmConsEmpresa"));
    btnNovo->setVisible(Dados->Permite(QStringLiteral("INCLUIR")));
    btnAlterar->setVisible(Dados->Permite(QStringLiteral("EDITAR")));
    // isVisible needs a shown window; the rights are kept as the buttons' own flags
    btnNovo->setProperty("permitido", Dados->Permite(QStringLiteral("INCLUIR")));
    btnAlterar->setProperty("permitido", Dados->Permite(QStringLiteral("EDITAR")));
}

void TfrmConsEmpresa::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Dados->qryConfig.Close();
    Dados->qryConfig.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(Dados->idEmpresa);
    Dados->qryConfig.Open();
    TituloClick(0);
    ajustaLarguras();
    edtLocalizar->setFocus();
}

void TfrmConsEmpresa::ajustaLarguras() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int largura = tela ? tela->geometry().width() : 1024;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const QString nome = model_->FieldOfColumn(c).FieldName();
        bool mostra = false;
        for (const Coluna& k : kColunas)
            if (nome == QLatin1String(k.campo)) {
                DBGrid1->setColumnWidth(c, largura * k.largura / 100);
                mostra = true;
            }
        DBGrid1->setColumnHidden(c, !mostra);
    }
    // the six columns in the list's order, whatever their place in the query
    QHeaderView* h = DBGrid1->horizontalHeader();
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < model_->columnCount(); ++c)
            if (model_->FieldOfColumn(c).FieldName() == QLatin1String(kColunas[k].campo) &&
                h->visualIndex(c) != k)
                h->moveSection(h->visualIndex(c), k);
}

QString TfrmConsEmpresa::Titulo(int coluna) const {
    const data::TField* f = coluna >= 0 && coluna < 6
                                ? qryEmpresas.FindField(QString::fromLatin1(kColunas[coluna].campo))
                                : nullptr;
    return f ? f->DisplayLabel : QString();
}

void TfrmConsEmpresa::TituloClick(int coluna) {
    if (coluna < 0 || coluna > 5) return;
    idx = coluna;
    gbLocalizar->setTitle(QStringLiteral("F5 | Localizar <<") + QString::fromUtf8(kColunas[coluna].titulo) +
                          QStringLiteral(">>"));
    edtLocalizar->setValidator(
        idx == 0 ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtLocalizar)
                 : nullptr);
    edtLocalizar->setFocus();
    Atualiza();
}

void TfrmConsEmpresa::Atualiza() {
    const bool porParte =
        Dados->qryEmpresa.Active() && !Dados->qryEmpresa.IsEmpty() &&
        Dados->qryEmpresa.FieldByName(QStringLiteral("PESQUISA_POR_PARTE")).AsString() == "S";
    const QString prefixo = porParte ? QStringLiteral("%") : QString();
    const QString texto = edtLocalizar->text().trimmed();
    const QString campo = QString::fromLatin1(kColunas[idx].campo);
    QString filtro;
    QVariant valor;
    if (!texto.isEmpty()) {
        if (idx == 0) {
            filtro = QStringLiteral(" and CODIGO = :PESQUISA");
            valor = texto.toLongLong();
        } else {
            // the pattern travels as a bound value: what is typed never becomes SQL
            filtro = QStringLiteral(" and %1 like :PESQUISA").arg(campo);
            valor = (idx <= 3 ? prefixo : QString()) + texto + QStringLiteral("%");
        }
    }
    qryEmpresas.Close();
    qryEmpresas.RestoreSQL();
    qryEmpresas.ReplaceMarker(QStringLiteral("/*where*/"), filtro + QStringLiteral(" order by ") + campo);
    if (!valor.isNull()) {
        if (idx == 0)
            qryEmpresas.ParamByName(QStringLiteral("PESQUISA")).SetAsLargeInt(valor.toLongLong());
        else
            qryEmpresas.ParamByName(QStringLiteral("PESQUISA")).SetAsString(valor.toString());
    }
    SQLAtual = qryEmpresas.SQL();
    qryEmpresas.Open();
    if (!qryEmpresas.IsEmpty()) DBGrid1->setCurrentIndex(model_->index(0, 0));
    // the clicked title carries the marks and is bold, the others plain
    for (int k = 0; k < 6; ++k)
        if (data::TField* f = qryEmpresas.FindField(QString::fromLatin1(kColunas[k].campo))) {
            const QString titulo = QString::fromUtf8(kColunas[k].titulo);
            f->DisplayLabel = k == idx ? ">>" + titulo : titulo;
        }
    if (model_->columnCount() > 0)
        emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
    ajustaLarguras();
}

void TfrmConsEmpresa::btnNovoClick() {
    if (!btnNovo->property("permitido").toBool() || !btnNovo->isEnabled()) return;
    btnNovo->setEnabled(false);
    {
        TfrmEmpresa f(contexto_, this);
        try {
            f.AbreNova();
            MostraCadastro(f);
        } catch (const std::exception& e) {
            ui::ShowError(QString::fromUtf8(e.what()));
        }
        Atualiza();
    }
    btnNovo->setEnabled(true);
    edtLocalizar->setFocus();
}

void TfrmConsEmpresa::btnAlterarClick() {
    if (!btnAlterar->property("permitido").toBool() || !btnAlterar->isEnabled()) return;
    btnAlterar->setEnabled(false);
    try {
        auto f = std::make_unique<TfrmEmpresa>(contexto_, this);
        if (qryEmpresas.Active() && !qryEmpresas.IsEmpty()) {
            f->AbreEdicao(qryEmpresas.FieldByName(QStringLiteral("CODIGO")).AsInteger());
            MostraCadastro(*f);
            QApplication::processEvents();
        }
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    Atualiza();
    btnAlterar->setEnabled(true);
    edtLocalizar->setFocus();
}

bool TfrmConsEmpresa::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_F2:
        btnNovoClick();
        return true;
    case Qt::Key_F3:
        btnAlterarClick();
        return true;
    case Qt::Key_F5:
        edtLocalizar->setFocus();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (watched == edtLocalizar && qryEmpresas.Active() && !qryEmpresas.IsEmpty()) {
            if (k->key() == Qt::Key_Up)
                qryEmpresas.Prior();
            else
                qryEmpresas.Next();
            DBGrid1->setCurrentIndex(
                model_->index(qryEmpresas.RecNo() - 1, DBGrid1->currentIndex().column()));
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    default:
        return false;
    }
}

} // namespace qelt::core
