/*
 * Brings an existing document into the current sale, or reopens an earlier sale. AbreImportarPDV
 * shows the menu, whose buttons go through Abre to a TfrmImportar set to one page. That dialog
 * searches by date as it opens, keeps the rows in linhas_ and acts on the current one through
 * TServicoImportacao. Quotes, service orders and pre-sales go into venda_.Venda through importa,
 * while btnPedidoClick reopens a sale. Importou and VendaReaberta then travel back through the
 * menu into the caller's map.
 */
#include "pos/venda/screens/FrmImportar.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

// Throws instead of returning an invalid date, so btnFiltrarClick stops before any query.
// 31/02/2024 fits the input mask but is no real day and ends here.
QDate dataImportar(const QString& texto) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Exception("'" + texto + "' is not a valid date");
    return d;
}

QTableWidget* gradeImportar(QWidget* pai, const QStringList& titulos, const QList<int>& larguras) {
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < larguras.size(); ++i)
        g->setColumnWidth(i, larguras[i]);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

// Falls back to PDV while Dados is null or has no mode set, so the result is never empty.
QString TelaVendaAtual() {
    return Dados && !Dados->FTIpoPDV.isEmpty() ? Dados->FTIpoPDV : QStringLiteral("PDV");
}

TfrmImportar::TfrmImportar(core::TContextoAplicacao& contexto, QWidget* parent, TVendaTela venda)
    : QDialog(parent), contexto_(contexto), venda_(std::move(venda)) {
    setObjectName(venda_.Novo ? "frmImportar_N" : "frmImportar");
    setWindowTitle(QStringLiteral("Importar"));
    auto* l = new QVBoxLayout(this);
    auto* filtro = new QGroupBox(QStringLiteral("Filtrar"), this);
    auto* fl = new QHBoxLayout(filtro);
    fl->addWidget(new QLabel(QStringLiteral("Número"), filtro));
    edtNumero = new QLineEdit(filtro);
    edtNumero->setObjectName("edtNumero");
    edtNumero->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtNumero));
    fl->addWidget(edtNumero);
    fl->addWidget(new QLabel(QStringLiteral("Período"), filtro));
    maskInicio = new QLineEdit(filtro);
    maskFim = new QLineEdit(filtro);
    maskInicio->setObjectName("maskInicio");
    maskFim->setObjectName("maskFim");
    for (QLineEdit* m : {maskInicio, maskFim}) {
        m->setInputMask(QStringLiteral("99/99/0000;_"));
        fl->addWidget(m);
    }
    btnFiltrar = new QPushButton(QStringLiteral("F9 |  Pesquisar"), filtro);
    btnFiltrar->setObjectName("btnFiltrar");
    fl->addWidget(btnFiltrar);
    l->addWidget(filtro);

    // The tabs stay hidden: only the page the menu chose is ever shown.
    PageControl1 = new QStackedWidget(this);
    // grade and botao are references to the member pointers, so each call fills in members that
    // the connects below and grade() use. The calls must keep the order of TPaginaImportar's
    // values, because SelecionaPagina uses the value as the page index.
    const auto pagina = [&](const QString& nome, const QString& nota, QTableWidget*& grade,
                            const QStringList& titulos, const QList<int>& larguras, QPushButton*& botao,
                            const char* nomeBotao, const QString& texto) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(nome);
        auto* pl = new QVBoxLayout(p);
        pl->addWidget(new QLabel(nota, p));
        grade = gradeImportar(p, titulos, larguras);
        pl->addWidget(grade, 1);
        botao = new QPushButton(texto, p);
        botao->setObjectName(QLatin1String(nomeBotao));
        pl->addWidget(botao);
        PageControl1->addWidget(p);
    };
    pagina("Pedido de Venda", QStringLiteral("Pedidos cancelados não são exibidos na pesquisa."), grdPedido,
           {"Número", "Data", "Total"}, {100, 100, 120}, btnPedido, "btnPedido", "F2 | Importar Pedido");
    pagina("Orçamento", QStringLiteral("Só são exibidos orçamentos fechados"), grdOrcamento,
           {"Número", "Data", "Total"}, {82, 137, 125}, btnOrcamento, "btnOrcamento",
           "F3 | Importar Orçamento");
    pagina("Importar OS", QStringLiteral("Só são exibidas OS fechadas"), grdOS, {"Número", "Data", "Total"},
           {82, 137, 125}, btnOS, "btnOS", "F4 | Importar OS");
    pagina("PreVenda", QStringLiteral("Pedidos cancelados não são exibidos na pesquisa."), grdPreVenda,
           {"Número", "Vendedor", "Data", "Total"}, {75, 125, 85, 85}, btnPreVenda, "btnPreVenda",
           QStringLiteral("F6 | Importar Pré-Venda"));
    l->addWidget(PageControl1, 1);

    connect(btnFiltrar, &QPushButton::clicked, this, [this] { btnFiltrarClick(); });
    connect(btnPedido, &QPushButton::clicked, this, [this] { btnPedidoClick(); });
    connect(btnOrcamento, &QPushButton::clicked, this, [this] { btnOrcamentoClick(); });
    connect(btnOS, &QPushButton::clicked, this, [this] { btnOSClick(); });
    connect(btnPreVenda, &QPushButton::clicked, this, [this] { btnPreVendaClick(); });
    connect(grdPedido, &QTableWidget::cellDoubleClicked, this, [this] { btnPedidoClick(); });
    connect(grdOrcamento, &QTableWidget::cellDoubleClicked, this, [this] { btnOrcamentoClick(); });
    connect(grdOS, &QTableWidget::cellDoubleClicked, this, [this] { btnOSClick(); });
    connect(grdPreVenda, &QTableWidget::cellDoubleClicked, this, [this] { btnPreVendaClick(); });
    // Buttons in a QDialog are autoDefault, which lets Enter press the focused one. With that off,
    // Enter reaches keyPressEvent, where its effect depends on the page.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

// Call it before the dialog is shown: showEvent searches whatever pagina_ holds, and a later
// change of page runs no search by itself.
void TfrmImportar::SelecionaPagina(TPaginaImportar p) {
    pagina_ = p;
    PageControl1->setCurrentIndex(int(p));
}

QTableWidget* TfrmImportar::grade(TPaginaImportar p) const {
    switch (p) {
    case TPaginaImportar::Pedido:
        return grdPedido;
    case TPaginaImportar::Orcamento:
        return grdOrcamento;
    case TPaginaImportar::OS:
        return grdOS;
    case TPaginaImportar::PreVenda:
        break;
    }
    return grdPreVenda;
}

// Search and import both get their service here and so share one policy: EstoqueNaEntrada is the
// reverse of Novo, false for the new screen and true for the other.
TServicoImportacao TfrmImportar::servico() const {
    TPoliticaVenda p;
    p.EstoqueNaEntrada = !venda_.Novo;
    return TServicoImportacao(contexto_.Sessao(), p);
}

// Each show puts the period back to today by the context's clock. The dates must be set before the
// search, which reads them back from the boxes.
void TfrmImportar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QString hoje = contexto_.Relogio().Hoje().toString(QStringLiteral("dd/MM/yyyy"));
    maskInicio->setText(hoje);
    maskFim->setText(hoje);
    btnFiltrarClick();
}

// Replaces the page's rows in linhas_ and in the grid in the same order. atual depends on that to
// turn a grid row into a record, so sorting the grid alone would pick the wrong document.
void TfrmImportar::preenche(TPaginaImportar p, const QList<TLinhaImportacao>& linhas) {
    linhas_[int(p)] = linhas;
    QTableWidget* g = grade(p);
    g->setRowCount(0);
    for (const TLinhaImportacao& l : linhas) {
        const int r = g->rowCount();
        g->insertRow(r);
        QStringList textos{QString::number(l.Codigo), l.Data.toString(QStringLiteral("dd/MM/yyyy")),
                           br::FormataReais(l.Total)};
        // The pre-sale grid has the seller as its second heading, so number, date, total becomes
        // number, seller, date, total. The total stays last in both layouts, which the alignment
        // test below relies on.
        if (p == TPaginaImportar::PreVenda) textos.insert(1, l.Vendedor);
        for (int c = 0; c < textos.size(); ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            if (c == textos.size() - 1) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(r, c, it);
        }
    }
    if (!linhas.isEmpty()) g->setCurrentCell(0, 0);
}

void TfrmImportar::btnFiltrarClick() {
    // Emptied first, so a bad date or a failed query leaves no rows from an earlier search to
    // import.
    preenche(pagina_, {});
    QList<TLinhaImportacao> linhas;
    try {
        const QDate inicio = dataImportar(maskInicio->text()), fim = dataImportar(maskFim->text());
        const TServicoImportacao s = servico();
        switch (pagina_) {
        case TPaginaImportar::Pedido:
            // Returns straight away, so an empty period shows an empty grid without the message
            // the other pages give.
            preenche(pagina_, s.Pedidos(inicio, fim));
            return;
        case TPaginaImportar::Orcamento:
            linhas = s.Documentos(TFonteImportacao::Orcamento, edtNumero->text(), inicio, fim);
            break;
        case TPaginaImportar::OS:
            linhas = s.Documentos(TFonteImportacao::OS, edtNumero->text(), inicio, fim);
            break;
        case TPaginaImportar::PreVenda:
            linhas = s.Documentos(TFonteImportacao::PreVenda, edtNumero->text(), inicio, fim);
            break;
        }
    } catch (const Exception& x) {
        ui::ShowError(x.Message()); // the list stays closed
        return;
    }
    preenche(pagina_, linhas);
    if (linhas.isEmpty()) ui::ShowMessage(QStringLiteral("Sem Registros encontrados."));
}

// The pointer leads into linhas_ and is good only until the next preenche for that page. A current
// row of -1 or past the end falls back to the first: with 3 rows, 5 gives row 0. Null means the
// list is empty.
const TLinhaImportacao* TfrmImportar::atual(TPaginaImportar p) const {
    const QList<TLinhaImportacao>& l = linhas_[int(p)];
    if (l.isEmpty()) return nullptr;
    const int r = grade(p)->currentRow();
    return &l[r >= 0 && r < l.size() ? r : 0];
}

// Does nothing when the page has no rows. An Exception leaves the dialog open with its list, so
// another row can be tried.
void TfrmImportar::importa(TPaginaImportar p, TFonteImportacao fonte) {
    const TLinhaImportacao* linha = atual(p);
    if (!linha) return;
    try {
        const TResultadoImportacao r = servico().Importa(fonte, linha->Codigo, venda_.Venda);
        for (const QString& aviso : r.Avisos)
            ui::ShowMessage(aviso);
        Importou = true;
        if (fonte == TFonteImportacao::Orcamento && r.Itens == 0)
            ui::ShowMessage(
                QStringLiteral("Sem produtos para serem importados.\r\nImportação não efetuada."));
        else
            ui::ShowMessage(QStringLiteral("Importação realizada com sucesso!"));
    } catch (const EImportacao& x) {
        ui::ShowMessage(x.Message());
        return;
    } catch (const Exception& x) {
        ui::ShowError(x.Message());
        return;
    }
    accept();
}

void TfrmImportar::btnOrcamentoClick() {
    importa(TPaginaImportar::Orcamento, TFonteImportacao::Orcamento);
}

void TfrmImportar::btnOSClick() {
    importa(TPaginaImportar::OS, TFonteImportacao::OS);
}

void TfrmImportar::btnPreVendaClick() {
    importa(TPaginaImportar::PreVenda, TFonteImportacao::PreVenda);
}

void TfrmImportar::btnPedidoClick() {
    const TLinhaImportacao* linha = atual(TPaginaImportar::Pedido);
    if (!linha) return;
    const int codigo = linha->Codigo;
    try {
        // The sale comes back under its own code, so venda_.Venda plays no part. The till and lot
        // are passed as 0 when Dados is null.
        const QString tela = servico().ReabreVenda(codigo, linha->Situacao,
                                                   {Dados ? Dados->idCaixa : 0, Dados ? Dados->Lote : 0});
        // Set for any reopened sale, whatever its mode. With venda_.Tela at PDV, sale 812 reopened
        // as PDV gives VendaReaberta 812; reopened as another mode it gives 0.
        Importou = true;
        // A sale of another screen mode is open again but not shown here.
        VendaReaberta = tela == venda_.Tela ? codigo : 0;
    } catch (const Exception& x) {
        // Reads the list again before the error box, so the rows show the sales as they now stand.
        // This replaces linhas_, so linha must not be used from here on.
        btnFiltrarClick();
        ui::ShowError(x.Message());
        return;
    }
    ui::ShowMessage(QStringLiteral("Importação realizada com sucesso!"));
    accept();
}

// Each import key works on its own page's list, whichever page is shown. A page not yet searched
// has no rows, so its key does nothing.
void TfrmImportar::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        btnPedidoClick();
        return;
    case Qt::Key_F3:
        btnOrcamentoClick();
        return;
    case Qt::Key_F4:
        btnOSClick();
        return;
    case Qt::Key_F6:
        btnPreVendaClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter imports on the Pedido page only; on the others it is swallowed, so Enter in the
        // number box neither searches nor imports.
        if (pagina_ == TPaginaImportar::Pedido) btnPedidoClick();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

TfrmImportarPDV::TfrmImportarPDV(core::TContextoAplicacao& contexto, QWidget* parent, TVendaTela venda)
    : QDialog(parent), contexto_(contexto), venda_(std::move(venda)) {
    setObjectName(venda_.Novo ? "frmImportarPDV_N" : "frmImportarPDV");
    setWindowTitle(QStringLiteral("Importar"));
    setWindowFlags(windowFlags() | Qt::Tool);
    auto* l = new QVBoxLayout(this);
    const auto botao = [&](const char* nome, const QString& texto, TPaginaImportar p) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setFixedSize(225, 44);
        b->setAutoDefault(false);
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, p] { Abre(p); });
        return b;
    };
    Button1 = botao("Button1", QStringLiteral("F2 - Pedido"), TPaginaImportar::Pedido);
    Button2 = botao("Button2", QStringLiteral("F3 - Orçamento"), TPaginaImportar::Orcamento);
    Button3 = botao("Button3", QStringLiteral("F4 - Ordem de Serviço"), TPaginaImportar::OS);
    btnPreVenda = botao("btnPreVenda", QStringLiteral("F5 - Pré-Venda"), TPaginaImportar::PreVenda);
}

void TfrmImportarPDV::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (Dados) {
        Dados->GetComponentes();
    }
}

// The inner block copies the results out and destroys the import dialog before the menu closes.
// The menu accepts whether or not anything was imported, so callers must look at Importou, not at
// the dialog's result.
void TfrmImportarPDV::Abre(TPaginaImportar p) {
    {
        TfrmImportar d(contexto_, this, venda_);
        d.SelecionaPagina(p);
        if (p == TPaginaImportar::PreVenda) d.resize(607, d.height());
        ui::ExecModal(d);
        VendaReaberta = d.VendaReaberta;
        Importou = d.Importou;
    }
    accept();
}

// click() runs the same slot as the mouse and does nothing on a disabled button. Pre-sale is F5
// here but F6 inside TfrmImportar.
void TfrmImportarPDV::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        Button1->click();
        return;
    case Qt::Key_F3:
        Button2->click();
        return;
    case Qt::Key_F4:
        Button3->click();
        return;
    case Qt::Key_F5:
        btnPreVenda->click();
        return;
    case Qt::Key_Escape:
        return; // the close box closes it
    default:
        QDialog::keyPressEvent(e);
    }
}

// novo is captured by value because the returned function runs after this call has ended. Without
// a Venda entry the sale is 0; without Tela, TelaVendaAtual gives the mode at each opening.
TAbreTelaVenda AbreImportarPDV(bool novo) {
    return [novo](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& e) {
        TfrmImportarPDV m(contexto, dono,
                          {e.value("Venda").toInt(), e.value("Tela", TelaVendaAtual()).toString(), novo});
        ui::ExecModal(m);
        // Venda here is the reopened sale's code, not the number passed in. Only btnPedidoClick
        // gives it a sale, so after the other imports the caller goes by Importou.
        return QVariantMap{{"Venda", m.VendaReaberta}, {"Importou", m.Importou}};
    };
}

} // namespace qelt::pos
