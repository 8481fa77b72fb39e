/*
 * Looks up one active customer or supplier and leaves the choice in iCodigo, iNome and iCNPJ
 * before accepting. Typing in edtLoc runs Pesquisa, which builds its SQL from the untouched copy
 * in vSQL and reopens qryPesquisa; the grid shows that query through modelo_. The query's current
 * record is the shared state: clicks and arrow keys move it, and Confirmar reads it. abreLista
 * fills the list on show and again after Cadastrar has run the person register on the shared
 * qryPessoas.
 */
#include "registers/pessoas/screens/ConsCliForNFe.h"

#include "core/BuscaPorParte.h"
#include "dados/Dados.h"
#include "platform/brasil/Texto.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"
#include "registers/pessoas/CidadePessoa.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/screens/Protegido.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::registers {

using core::Dados;

TfrmConsCliForNFe* frmConsCliForNFe = nullptr;

TfrmConsCliForNFe::TfrmConsCliForNFe(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), qryPesquisa(&Dados->Conexao) {
    setObjectName("frmConsCliForNFe");
    setWindowTitle(QStringLiteral("Consulta Cliente/Fornecedor NFe"));
    qryPesquisa.setObjectName("qryPesquisa");
    // The "or" sits in its own parentheses so that a condition put at the marker applies to both
    // roles. "from pessoa p" has to end its line: Pesquisa looks for it together with the line
    // break when it inserts the search join.
    qryPesquisa.SetSQL(QStringList{"select p.Codigo, p.Razao, p.Fantasia, p.CNPJ from pessoa p",
                                   "where ((p.cli='S') or (p.forn='S')) and", "(p.ativo='S')", "/*where*/",
                                   "order by p.codigo"});
    // Kept with the marker still in it, because a later SetSQL overwrites the query's own text.
    vSQL = qryPesquisa.DesignSQL();

    lblTitulo = new QLabel(QStringLiteral("QELT ERP - SELECIONAR CLIENTE"), this);
    lblTitulo->setObjectName("lblTitulo");
    grpPesquisa = new QGroupBox(QStringLiteral("Digite o nome do cliente"), this);
    grpPesquisa->setObjectName("grpPesquisa");
    edtLoc = new QLineEdit(grpPesquisa);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setMaxLength(35);
    // setText moves the cursor to the end, so the position is put back to allow typing in the
    // middle. It emits textChanged but not textEdited: this handler does not call itself, and
    // Pesquisa still runs.
    connect(edtLoc, &QLineEdit::textEdited, edtLoc, [this](const QString& t) {
        const int pos = edtLoc->cursorPosition();
        edtLoc->setText(MaiusculasAZ(t));
        edtLoc->setCursorPosition(pos);
    });
    auto* lPesquisa = new QVBoxLayout(grpPesquisa);
    lPesquisa->addWidget(edtLoc);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    modelo_ = std::make_unique<data::TDataSetModel>(qryPesquisa);
    DBGrid1->setModel(modelo_.get());
    // Labels are set at each opening, and the double bound keeps the loop inside both the fields
    // and the four titles.
    connect(&qryPesquisa, &data::TDataSet::Opened, this, [this] {
        const char* const titulos[] = {"Código", "Razão", "Fantasia", "CNPJ"};
        for (int c = 0; c < qryPesquisa.FieldCount() && c < 4; ++c)
            qryPesquisa.Fields(c).DisplayLabel = QString::fromUtf8(titulos[c]);
    });

    // Push buttons in a QDialog are auto-default, so Enter in another control could click one;
    // with that off, Enter is left to eventFilter.
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnCadastrar = botao("btnCadastrar", "F2 | Cadastrar");
    btnConfirmar = botao("btnConfirmar", "Enter | Confirmar");
    btnSair = botao("btnSair", "Esc | Sair");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnCadastrar);
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnSair);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblTitulo);
    lay->addWidget(grpPesquisa);
    lay->addWidget(DBGrid1, 1);
    lay->addLayout(botoes);
    resize(700, 450);

    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Protegido([this] { Pesquisa(); }); });
    connect(btnCadastrar, &QPushButton::clicked, this, [this] { Protegido([this] { Cadastrar(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { Protegido([this] { Confirmar(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Protegido([this] { Sair(); }); });
    // View rows count from 0 and RecNo from 1: the first row is record 1.
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { qryPesquisa.SetRecNo(i.row() + 1); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        qryPesquisa.SetRecNo(i.row() + 1);
        Protegido([this] { Confirmar(); });
    });
}

// The QDialog base deletes the grid only after modelo_ is destroyed, so the grid lets go of the
// model first. The global pointer is cleared only when it points here, which leaves another
// instance's alone.
TfrmConsCliForNFe::~TfrmConsCliForNFe() {
    DBGrid1->setModel(nullptr);
    if (frmConsCliForNFe == this) frmConsCliForNFe = nullptr;
}

// Spontaneous events come from the window system, such as a restore after minimising, and must not
// reload the list. Qt keeps one registration per filter object, so a second show does not make a
// key act twice.
void TfrmConsCliForNFe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Protegido([this] { abreLista(); });
    edtLoc->setFocus();
}

void TfrmConsCliForNFe::abreLista() {
    // the text the list holds: all active customers and suppliers, or the last search
    qryPesquisa.Close();
    // Pesquisa leaves the list closed on empty text, so the unfiltered list is opened here.
    if (edtLoc->text().isEmpty()) {
        qryPesquisa.SetSQL(vSQL);
        qryPesquisa.ReplaceMarker(QStringLiteral("/*where*/"), QString());
        qryPesquisa.Open();
    } else {
        Pesquisa();
    }
}

void TfrmConsCliForNFe::Pesquisa() {
    qryPesquisa.Close();
    const QString texto = edtLoc->text();
    if (texto.isEmpty()) return;
    // a CPF or CNPJ, typed with or without its punctuation, finds the person however it was stored
    static const QRegularExpression documento(QStringLiteral("^[\\d\\s./-]+$"));
    const QString digitos = br::SomenteDigitos(texto);
    // Both tests are needed: "111.222.333-44" gives 11 digits and is searched as a document,
    // "12345" has too few and a text with letters fails the pattern, so those go on to the name
    // search.
    if (documento.match(texto).hasMatch() && (digitos.size() == 11 || digitos.size() == 14)) {
        // Outside the try below, so an error here goes on to the caller, while a failed name
        // search ends quietly with a closed list.
        qryPesquisa.SetSQL(QString(vSQL).replace(
            QStringLiteral("/*where*/"),
            QStringLiteral(" and ") + TServicoPessoa::CondicaoDocumento(QStringLiteral("p.CNPJ")) + ' '));
        qryPesquisa.ParamByName(QStringLiteral("DOC")).SetAsString(digitos);
        qryPesquisa.Open();
        return;
    }
    try {
        // the name is bound, never pasted into the text; the people of its rarest group are read
        const core::TBuscaPorParte parte = core::PreparaBuscaPorParte(
            Dados->Conexao, QStringLiteral("PESSOA_TRIGRAMA"), {1}, texto, core::TComparaBusca::PadraoLike);
        // The like condition still decides which rows match: "ANA" is bound as "%ANA%". The join
        // goes between the from and where lines, and its own parameters are bound by Vincula once
        // the new text is set.
        qryPesquisa.SetSQL(
            QString(vSQL)
                .replace(QStringLiteral("/*where*/"), QStringLiteral(" and (p.razao like :PESQUISA) "))
                .replace(QStringLiteral("from pessoa p\n"),
                         "from pessoa p" + parte.Juncao(QStringLiteral("p.Codigo")) + '\n'));
        qryPesquisa.ParamByName(QStringLiteral("PESQUISA")).SetAsString("%" + texto + "%");
        parte.Vincula(qryPesquisa);
        qryPesquisa.Open();
    } catch (const std::exception&) {
        qryPesquisa.Close();
    }
}

void TfrmConsCliForNFe::Confirmar() {
    if (!qryPesquisa.Active() || qryPesquisa.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Nenhum Cliente/Fornecedor Selecionado."));
        return;
    }
    iCodigo = qryPesquisa.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    iNome = qryPesquisa.FieldByName(QStringLiteral("RAZAO")).AsString();
    const QString documento = qryPesquisa.FieldByName(QStringLiteral("CNPJ")).AsString();
    // The all-zero document stands for none and comes back empty. It is compared with its
    // punctuation, so this has to happen before the separators go; "12.345.678/0001-95" is handed
    // back as "12345678000195".
    QString digitos = documento == QLatin1String("000.000.000-00") ? QString() : documento;
    for (const QChar c : {u' ', u'(', u')', u',', u'-', u'.', u'/'})
        digitos.remove(c);
    iCNPJ = digitos;
    accept();
}

// Clears the results so that a choice from an earlier showing of the same instance is not handed
// back.
void TfrmConsCliForNFe::Sair() {
    iCodigo = 0;
    iNome.clear();
    iCNPJ.clear();
    reject();
}

void TfrmConsCliForNFe::Cadastrar() {
    // Declared before the register, so its destructor runs after the register is gone, also when
    // something below throws. The list is then read afresh and can show the new person.
    struct TReabre {
        TfrmConsCliForNFe* tela;
        ~TReabre() {
            Protegido([this] { tela->abreLista(); });
            tela->edtLoc->setFocus();
        }
    } reabre{this};
    TfrmCadPessoa cadastro(contexto_, this);
    frmCadPessoa = &cadastro;
    data::TQuery& p = Dados->qryPessoas;
    TServicoPessoa::AbrePessoasDaEmpresa(p, Dados->EmpresaAtual()); // the signed-in company's people
    // The register edits the current row, so the row must be appended and filled before ExecModal.
    p.Append();
    TServicoPessoa::PreencheNovaPessoa(p, EmpresaDaPessoa(),
                                       Dados->Numerador("PESSOA", "CODIGO", "N", "", ""));
    cadastro.btnFinanceiro->hide();
    ui::ExecModal(cadastro);
}

bool TfrmConsCliForNFe::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // The arrows walk the list while the focus stays in the search box. They are swallowed even
    // when the list is empty.
    if (o == edtLoc && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
        if (qryPesquisa.Active() && !qryPesquisa.IsEmpty()) {
            if (k->key() == Qt::Key_Up)
                qryPesquisa.Prior();
            else
                qryPesquisa.Next();
            DBGrid1->selectRow(qryPesquisa.RecNo() - 1);
        }
        return true;
    }
    if ((o == edtLoc || o == DBGrid1) && enter) {
        Protegido([this] { Confirmar(); });
        return true;
    }
    if (o == edtLoc && k->key() == Qt::Key_F2) {
        Protegido([this] { Cadastrar(); });
        return true;
    }
    // These keys act from whichever child has the focus, unlike F2 above, which needs the search
    // box.
    switch (k->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_F5:
        Protegido([this] { Confirmar(); });
        return true;
    case Qt::Key_F6:
        edtLoc->setFocus();
        return true;
    default:
        return QDialog::eventFilter(o, e);
    }
}

} // namespace qelt::registers
