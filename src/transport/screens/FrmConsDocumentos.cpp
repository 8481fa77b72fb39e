/*
 * Shows the transport documents of one folder in a grid that can be searched, sorted and opened
 * row by row. Atualizar hands the files read to the model with Carrega, which leaves no row
 * visible, so filtra has to follow and let Aplica choose and order the rows. The search and the
 * sort share one column, idx: a title click changes it, works out descendente and empties the
 * search box. Row numbers on the screen are positions in the visible list, and Documento turns
 * them into documents. The three classes at the end only choose the document type, the window
 * title and the object name.
 */
#include "transport/screens/FrmConsDocumentos.h"

#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/AbreNoSistema.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/Protegido.h"

#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace qelt::transport {

using registers::Protegido;

// ---- rows ------------------------------------------------------------------------------

QString TModeloDocumentos::TituloPadrao(int coluna) {
    // Indexed by TColuna, so a column added to the enum needs its title at the same position here.
    static const char* const kTitulos[] = {"Arquivo", "Chave",    "Número", "Série",
                                           "Emissão", "Emitente", "Valor",  "Situação"};
    return coluna >= 0 && coluna < cTotal ? QString::fromUtf8(kTitulos[coluna]) : QString();
}

// The grid, the search and the text sort all read this one text, so a format changed here also
// changes what a search matches: an emission date is found by typing its day first.
QString TModeloDocumentos::Texto(const TDocumentoTransporte& d, int coluna) {
    switch (coluna) {
    case cArquivo:
        return QFileInfo(d.Arquivo).fileName();
    case cChave:
        return d.Chave;
    case cNumero:
        return d.Numero;
    case cSerie:
        return d.Serie;
    case cEmissao:
        return d.Emissao.isValid() ? d.Emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
    case cEmitente:
        return d.Emitente;
    case cValor:
        // A document with an error shows no value, and the status column carries the error text in
        // place of the status.
        return d.Erro.isEmpty() ? br::FormataReais(d.Valor) : QString();
    case cSituacao:
        return d.Erro.isEmpty() ? d.Situacao : d.Erro;
    default:
        return {};
    }
}

// The table is flat: a valid parent is a cell, which has no children. Only the rows the search
// kept are counted.
int TModeloDocumentos::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(visiveis_.size());
}

int TModeloDocumentos::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cTotal;
}

QVariant TModeloDocumentos::data(const QModelIndex& index, int role) const {
    // Documento does not check its row, so an index past the visible rows has to stop here.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return Texto(Documento(index.row()), index.column());
    case Qt::BackgroundRole:
        // Row 0 is the first line a person sees, hence the odd colour for even indexes.
        return index.row() % 2 == 0 ? registers::TModeloLista::kImpar : registers::TModeloLista::kPar;
    case Qt::TextAlignmentRole:
        if (index.column() == cValor || index.column() == cNumero)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant TModeloDocumentos::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    // titulos_ stays empty until the first SetTitulo; until then the default title is used.
    if (role == Qt::DisplayRole) return titulos_.value(section, TituloPadrao(section));
    if (role == Qt::FontRole && section == negrito_) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

void TModeloDocumentos::SetTitulo(int coluna, const QString& titulo) {
    // Fills the list up to cTotal titles so that the assignment below has a place to write; coluna
    // must be a real column.
    while (titulos_.size() < cTotal)
        titulos_ << TituloPadrao(int(titulos_.size()));
    titulos_[coluna] = titulo;
    // Only a title marked with ">>" moves the bold; putting a plain title back leaves it where it
    // was.
    negrito_ = titulo.startsWith(QLatin1String(">>")) ? coluna : negrito_;
    emit headerDataChanged(Qt::Horizontal, 0, cTotal - 1);
}

void TModeloDocumentos::Carrega(std::vector<TDocumentoTransporte> docs) {
    beginResetModel();
    todos_ = std::move(docs);
    visiveis_.clear();
    endResetModel();
}

void TModeloDocumentos::Aplica(int coluna, bool descendente, const QString& busca) {
    beginResetModel();
    visiveis_.clear();
    const QString b = busca.trimmed();
    for (size_t i = 0; i < todos_.size(); ++i)
        if (b.isEmpty() || Texto(todos_[i], coluna).startsWith(b, Qt::CaseInsensitive))
            visiveis_.push_back(i);
    // numbers, dates and values by their worth, the texts by their letters
    const auto menor = [this, coluna](size_t a, size_t b) {
        const TDocumentoTransporte& x = todos_[a];
        const TDocumentoTransporte& y = todos_[b];
        switch (coluna) {
        case cNumero:
        case cSerie:
            // As numbers 9 comes before 10, which letters would reverse. A text that is not a
            // number counts as 0.
            return Texto(x, coluna).toLongLong() < Texto(y, coluna).toLongLong();
        case cEmissao:
            return x.Emissao < y.Emissao;
        case cValor:
            return x.Valor < y.Valor;
        default:
            return Texto(x, coluna).compare(Texto(y, coluna), Qt::CaseInsensitive) < 0;
        }
    };
    // Rows that compare equal keep the order they were read in; the descending order is this
    // result turned around, so equal rows are reversed too.
    std::stable_sort(visiveis_.begin(), visiveis_.end(), menor);
    if (descendente) std::reverse(visiveis_.begin(), visiveis_.end());
    endResetModel();
}

// ---- screen ----------------------------------------------------------------------------

TfrmConsDocumentos::TfrmConsDocumentos(core::TContextoAplicacao& contexto, TTipoTransporte tipo,
                                       const QString& titulo, QWidget* parent)
    : QWidget(parent), contexto_(contexto), tipo_(tipo) {
    setWindowTitle(titulo);
    grpLocalizar = new QGroupBox(QStringLiteral("F6 | Localizar "), this);
    grpLocalizar->setObjectName("grpLocalizar");
    edtLoc = new QLineEdit(grpLocalizar);
    edtLoc->setObjectName("edtLoc");
    edtLoc->setMaxLength(35);
    edtLoc->setPlaceholderText(QStringLiteral("Digite aqui sua pesquisa"));
    (new QVBoxLayout(grpLocalizar))->addWidget(edtLoc);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setModel(&modelo_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the file, key and issuer are what a person reads and searches: they get the room
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The issuer absorbs the spare width, which is why ajustaColunas does not measure it.
    DBGrid1->horizontalHeader()->setSectionResizeMode(TModeloDocumentos::cEmitente, QHeaderView::Stretch);
    DBGrid1->horizontalHeader()->setMinimumSectionSize(40);
    DBGrid1->verticalHeader()->hide();
    QPalette pal = DBGrid1->palette();
    pal.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    DBGrid1->setPalette(pal);

    btnAtualizar = new QPushButton(QStringLiteral("F5 | Atualizar"), this);
    btnAtualizar->setObjectName("btnAtualizar");
    btnAtualizar->setAutoDefault(false);
    lblPasta = new QLabel(this);
    lblPasta->setObjectName("lblPasta");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAtualizar);
    botoes->addWidget(lblPasta, 1);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(grpLocalizar);
    lay->addWidget(DBGrid1, 1);
    lay->addLayout(botoes);

    connect(btnAtualizar, &QPushButton::clicked, this, [this] { Protegido([this] { Atualizar(); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Protegido([this, c] { TituloClick(c); }); });
    connect(DBGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { Protegido([this, i] { AbreDocumento(i.row()); }); });
    AbreArquivo = [](const QString& arquivo) { ui::AbreNoSistema(QUrl::fromLocalFile(arquivo)); };
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { filtra(); });
    // textEdited comes only from typing, so the setText here does not call this handler again.
    // setText moves the cursor to the end, hence the saved position, which lets a person type in
    // the middle of a word.
    connect(edtLoc, &QLineEdit::textEdited, edtLoc, [this](const QString& t) {
        const int pos = edtLoc->cursorPosition();
        edtLoc->setText(t.toUpper());
        edtLoc->setCursorPosition(pos);
    });
    // Watching all three lets the shortcuts work whether the focus is in the search box, in the
    // grid or on the screen itself.
    for (QWidget* w :
         {static_cast<QWidget*>(edtLoc), static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(this)})
        w->installEventFilter(this);
}

void TfrmConsDocumentos::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // once: a tab shown again keeps its search and order
    if (mostrada_) return;
    // Set before the work, so a first load that fails is not tried again at the next show; F5 does
    // that.
    mostrada_ = true;
    Protegido([this] {
        idx = -1; // the first click sorts the file names ascending
        // Runs before the load so that idx is a real column when Atualizar filters. Had idx been 0
        // already, this click would have turned the order to descending.
        TituloClick(0);
        Atualizar();
    });
}

void TfrmConsDocumentos::Atualizar() {
    const QString pasta = PastaDocumentos(contexto_.Sessao(), tipo_);
    const QString aba = tipo_ == TTipoTransporte::MDFe ? QStringLiteral("MDF-e") : QStringLiteral("CT-e");
    // an empty list says why: no folder set, or a folder that is not there
    if (pasta.isEmpty())
        lblPasta->setText(
            QStringLiteral("Pasta dos arquivos não configurada: defina-a em Configurações Fiscais, "
                           "aba %1, \"Pasta Arquivos %2\".")
                .arg(aba, tipo_ == TTipoTransporte::MDFe ? QStringLiteral("MDFe") : QStringLiteral("CTe")));
    else if (!QFileInfo(pasta).isDir())
        lblPasta->setText(
            QStringLiteral("A pasta %1 não existe (Configurações Fiscais, aba %2).").arg(pasta, aba));
    else
        lblPasta->setText(pasta);
    // The order matters: the load empties the visible rows, filtra fills them with the current
    // search and order, and the widths are then measured on the rows shown.
    modelo_.Carrega(LeDocumentosTransporte(pasta, tipo_));
    filtra();
    ajustaColunas();
}

void TfrmConsDocumentos::ajustaColunas() {
    // the file, key and issuer take what their texts need; the status what is left of its part
    QHeaderView* h = DBGrid1->horizontalHeader();
    for (int c : {TModeloDocumentos::cArquivo, TModeloDocumentos::cChave, TModeloDocumentos::cNumero,
                  TModeloDocumentos::cSerie, TModeloDocumentos::cEmissao, TModeloDocumentos::cValor})
        DBGrid1->resizeColumnToContents(c);
    DBGrid1->resizeColumnToContents(TModeloDocumentos::cSituacao);
    // Keeps the status readable without letting a long error text take over the grid: a needed
    // width of 400 becomes 260, and one of 50 becomes 80.
    h->resizeSection(TModeloDocumentos::cSituacao,
                     std::clamp(h->sectionSize(TModeloDocumentos::cSituacao), 80, 260));
}

// linha is a visible row, not a position in the files read; one out of range is ignored.
void TfrmConsDocumentos::AbreDocumento(int linha) {
    if (linha < 0 || linha >= modelo_.rowCount()) return;
    const QString arquivo = modelo_.Documento(linha).Arquivo;
    if (!QFileInfo::exists(arquivo))
        throw Exception(QStringLiteral("O arquivo %1 não existe mais: atualize a lista (F5).").arg(arquivo));
    if (AbreArquivo) AbreArquivo(arquivo);
}

void TfrmConsDocumentos::TituloClick(int coluna) {
    if (coluna < 0 || coluna >= TModeloDocumentos::cTotal) return;
    // Must come before idx changes. A second click on the same column turns ascending into
    // descending, a third turns it back, and another column starts ascending.
    descendente = coluna == idx && !descendente;
    idx = coluna;
    // Puts every title back first, which removes the ">>" from the column sorted before.
    for (int c = 0; c < TModeloDocumentos::cTotal; ++c)
        modelo_.SetTitulo(c, TModeloDocumentos::TituloPadrao(c));
    modelo_.SetTitulo(coluna, ">>" + TModeloDocumentos::TituloPadrao(coluna));
    grpLocalizar->setTitle("F6 | Localizar <<" + TModeloDocumentos::TituloPadrao(coluna) + ">>");
    // Without the blocker, clear would fire textChanged and filter once more before the explicit
    // call below.
    const QSignalBlocker bloqueio(edtLoc);
    edtLoc->clear();
    edtLoc->setFocus();
    filtra();
}

void TfrmConsDocumentos::filtra() {
    modelo_.Aplica(idx, descendente, edtLoc->text());
}

bool TfrmConsDocumentos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_F5:
        Protegido([this] { Atualizar(); });
        return true;
    case Qt::Key_F6:
        edtLoc->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no current row, as after each new filter, Enter goes on to the widget that had it.
        if (!DBGrid1->currentIndex().isValid()) break;
        Protegido([this] { AbreDocumento(DBGrid1->currentIndex().row()); });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The grid moves by itself; only arrows typed in the search box are turned into row moves,
        // so the focus stays there.
        if (o != edtLoc || modelo_.rowCount() == 0) break;
        {
            const int atual = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
            // With no current row, Down gives 0 and Up gives -2, held at 0; on the last of 5 rows,
            // Down gives 5, held at 4.
            const int linha =
                std::clamp(atual + (k->key() == Qt::Key_Up ? -1 : 1), 0, modelo_.rowCount() - 1);
            DBGrid1->selectRow(linha);
        }
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

TfrmConsCTe_Rodo::TfrmConsCTe_Rodo(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmConsDocumentos(contexto, TTipoTransporte::CTe, QStringLiteral("Consulta CT-e"), parent) {
    setObjectName("frmConsCTe_Rodo");
}

// This class lists the CT-e OS; the plain CT-e belongs to TfrmConsCTe_Rodo.
TfrmConsCTe::TfrmConsCTe(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmConsDocumentos(contexto, TTipoTransporte::CTeOS, QStringLiteral("Consulta CT-e OS"), parent) {
    setObjectName("frmConsCTe");
}

TfrmConsMDFe::TfrmConsMDFe(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmConsDocumentos(contexto, TTipoTransporte::MDFe, QStringLiteral("Consulta MDF-e"), parent) {
    setObjectName("frmConsMDFe");
}

} // namespace qelt::transport
