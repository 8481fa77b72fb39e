// The lines of the repair order entry: the grid of the tab's kind, the bar-code box and
// the start and finish of service lines.
#include "dados/Dados.h"
#include "orders/screens/CadOS.h"
#include "orders/screens/GradeOS.h"

#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {
// Column order of the lines grid. The header labels in montaItens and the textos array in
// mostraLinhas follow this same order, so a new column has to go into all three at the same place.
// cColunas stays last because its value is the number of columns.
enum { cCodigo, cDescricao, cQtd, cPreco, cTotal, cTecnico, cConcluido, cColunas };
}

void TfrmCadOS::montaItens(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    TabControl1 = new QTabBar(pagina);
    TabControl1->addTab(QStringLiteral("Serviços"));
    TabControl1->addTab(QStringLiteral("Peças"));
    l->addWidget(TabControl1);
    auto* meio = new QHBoxLayout;
    DBGridEh2 = new QTableWidget(0, cColunas, pagina);
    DBGridEh2->setHorizontalHeaderLabels(
        {QStringLiteral("Cód."), QStringLiteral("Pesquisar por Código ou Descrição"), QStringLiteral("Qtd."),
         QStringLiteral("Preço"), QStringLiteral("Total"), QStringLiteral("Técnico"),
         QStringLiteral("Concluído Em")});
    DBGridEh2->horizontalHeader()->setSectionResizeMode(cDescricao, QHeaderView::Stretch);
    DBGridEh2->installEventFilter(this);
    meio->addWidget(DBGridEh2, 1);
    Panel3 = new QGroupBox(pagina);
    auto* botoes = new QVBoxLayout(Panel3);
    cxAbrir = new QPushButton(QStringLiteral("Iniciar Serviço"), Panel3);
    cxFechar = new QPushButton(QStringLiteral("Finalizar Serviço"), Panel3);
    botoes->addWidget(cxAbrir);
    botoes->addWidget(cxFechar);
    botoes->addStretch();
    meio->addWidget(Panel3);
    l->addLayout(meio);
    l->addWidget(new QLabel(QStringLiteral(" F11 | Passe o Código de Barras para Adicionar Item "), pagina));
    edtProduto = new QLineEdit(pagina);
    edtProduto->setMaxLength(40);
    edtProduto->installEventFilter(this);
    l->addWidget(edtProduto);
    // Connected only after both tabs exist: the first addTab makes tab 0 current and emits
    // currentChanged, which would otherwise reach mostraLinhas before the grid is built.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] {
        if (mostrando_) return;
        carregaListas();
        mostraLinhas();
    });
    // cellChanged fires for cells filled by code as well as for typed ones. Without the mostrando_
    // test, every redraw in mostraLinhas would save the lines it is drawing. Total and the finish
    // date are display only, so a change there saves nothing.
    connect(DBGridEh2, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (mostrando_ || c == cTotal || c == cConcluido) return;
        gravaLinhaDaGrade(r, c);
    });
    // The buttons follow the current line's SITUACAO. On the services tab a line with "A" can only
    // be finished, and one with any other value, blank or "F" included, can only be started. The
    // blank last row and the parts tab turn both off.
    connect(DBGridEh2, &QTableWidget::currentCellChanged, this, [this](int r) {
        const QString s =
            r >= 0 && r < int(linhas_.size()) ? linhas_[size_t(r)].value("SITUACAO").toString() : QString();
        const bool servico = tipoDaAba() == QLatin1String("S") && r >= 0 && r < int(linhas_.size());
        cxAbrir->setEnabled(servico && s != QLatin1String("A"));
        cxFechar->setEnabled(servico && s == QLatin1String("A"));
    });
    // Both buttons share one slot. cxAbrirClick works out from the line's SITUACAO whether it is a
    // start, a restart or a finish, not from the button pressed.
    for (QPushButton* b : {cxAbrir, cxFechar})
        connect(b, &QPushButton::clicked, this, &TfrmCadOS::cxAbrirClick);
}

QString TfrmCadOS::tipoDaAba() const {
    return TabControl1->currentIndex() == 1 ? QStringLiteral("P") : QStringLiteral("S");
}

// Returns the CODIGO of the line drawn in that row, or 0 for no row (-1) and for the blank last
// row. It relies on linhas_ being in the same order as the grid rows, which mostraLinhas sets up.
int TfrmCadOS::LinhaDaGrade(int row) const {
    return row >= 0 && row < int(linhas_.size()) ? linhas_[size_t(row)].value("CODIGO").toInt() : 0;
}

// Reads the lines of the current tab again and redraws the whole grid. The old value of mostrando_
// is put back at the end instead of false, so a caller that was already filling the screen keeps
// its guard.
void TfrmCadOS::mostraLinhas() {
    const bool antes = mostrando_;
    mostrando_ = true;
    const int codigo = ordem_.value("CODIGO").toInt();
    // An order not stored yet has no lines to ask for, so the grid starts empty.
    linhas_ = servico_.Existe(codigo) ? servico_.Linhas(codigo, tipoDaAba()) : std::vector<TLinhaOS>();
    const bool edita = modo_ != TModoOS::Visualizar;
    // With two stored lines the grid has three rows while editing and two in view mode. A row
    // number equal to linhas_.size() therefore means a new line in gravaLinhaDaGrade.
    DBGridEh2->setRowCount(int(linhas_.size()) + (edita ? 1 : 0)); // the blank last row is a new line
    for (int r = 0; r < DBGridEh2->rowCount(); ++r) {
        const TLinhaOS l = r < int(linhas_.size()) ? linhas_[size_t(r)] : TLinhaOS();
        const QString textos[] = {l.value("FK_PRODUTO").toInt() > 0 ? l.value("FK_PRODUTO").toString()
                                                                    : QString(),
                                  l.value("DISCRIMINACAO").toString(),
                                  l.isEmpty() ? QString() : Valor(l.value("QTD").toDouble(), 3),
                                  l.isEmpty() ? QString() : Valor(l.value("PRECO").toDouble()),
                                  l.isEmpty() ? QString() : Valor(l.value("TOTAL").toDouble()),
                                  l.value("VIRTUAL_TECNICO").toString(),
                                  l.value("DATA_TERMINO").toDate().toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < cColunas; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            // With the search by part on, the product is chosen through the description, so the
            // code cell is locked. The technician cell is locked because a combo box set further
            // down covers it.
            if (c == cTotal || c == cConcluido || c == cTecnico || !edita ||
                (c == cCodigo && config_.PesquisaPorParte))
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            DBGridEh2->setItem(r, c, it);
        }
        // The blank row gets no technician combo: there is no line behind it yet, and the handler
        // below indexes linhas_ with this row.
        if (!edita || l.isEmpty()) continue;
        auto* tec = new QComboBox(DBGridEh2);
        tec->addItem(QString(), 0);
        for (const auto& t : tecnicos_)
            tec->addItem(t.value("FANTASIA").toString(), t.value("CODIGO"));
        // findData gives -1 for a technician who is not in the list; max turns that into 0, the
        // empty entry.
        tec->setCurrentIndex(std::max(0, tec->findData(l.value("FK_FUNCIONARIO").toInt())));
        // activated comes only from a choice by the user, so the setCurrentIndex above does not
        // trigger a save.
        connect(tec, &QComboBox::activated, this, [this, r, tec] {
            if (mostrando_) return;
            Protege([&] {
                // The change is made on a copy and goes back into linhas_ only after GravaLinha
                // returns, so an exception there leaves the line in memory as it was.
                TLinhaOS linha = linhas_[size_t(r)];
                linha["FK_FUNCIONARIO"] = tec->currentData().toInt();
                servico_.GravaLinha(linha);
                linhas_[size_t(r)] = linha;
            });
        });
        DBGridEh2->setCellWidget(r, cTecnico, tec);
    }
    mostrando_ = antes;
}

// Saves one grid row. The typed cells are laid over the stored line, or over a fresh one for the
// blank row; the product, quantity and price are settled and checked; then the order is saved and
// the line after it. Success and error both end in a full reload, so a rejected value disappears
// from the grid. col matters only for the search by description.
void TfrmCadOS::gravaLinhaDaGrade(int row, int col) {
    const bool nova = row >= int(linhas_.size());
    // The new line starts with order 0, because the order itself may not have a number until
    // garanteOrdem runs below.
    TLinhaOS linha = nova ? servico_.NovaLinha(0, tipoDaAba()) : linhas_[size_t(row)];
    const auto texto = [&](int c) {
        return DBGridEh2->item(row, c) ? DBGridEh2->item(row, c)->text().trimmed() : QString();
    };
    try {
        int produto = texto(cCodigo).toInt();
        bool achou = false;
        // Only digits means an exact code, anything else a part of the name, ignoring case. "12"
        // finds product 12 but not 120, while "filtro" finds the first product whose DESCRICAO
        // contains FILTRO. If nothing matches, the text is kept further down as the line's own
        // description.
        if (col == cDescricao && config_.PesquisaPorParte && !texto(cDescricao).isEmpty()) {
            const QString busca = texto(cDescricao).toUpper();
            static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
            const bool codigo = digitos.match(busca).hasMatch();
            const auto achado = std::find_if(produtos_.begin(), produtos_.end(), [&](const TLinhaOS& p) {
                return codigo ? p.value("CODIGO").toString() == busca
                              : p.value("DESCRICAO").toString().toUpper().contains(busca);
            });
            achou = achado != produtos_.end();
            if (achou) produto = achado->value("CODIGO").toInt();
        }
        // A changed product takes only the quantity from the grid, set before AplicaProduto runs;
        // the price cell is not read. With the product unchanged, quantity, price and description
        // are all taken as typed.
        if (produto > 0 && produto != linha.value("FK_PRODUTO").toInt()) {
            // the tab's own products only
            if (std::none_of(produtos_.begin(), produtos_.end(),
                             [&](const TLinhaOS& p) { return p.value("CODIGO").toInt() == produto; }))
                throw EOrdemServico(QStringLiteral("Produto não encontrado!"));
            if (!texto(cQtd).isEmpty()) linha["QTD"] = LeValor(texto(cQtd));
            servico_.AplicaProduto(linha, produto);
        } else {
            if (!texto(cQtd).isEmpty()) linha["QTD"] = LeValor(texto(cQtd));
            if (!texto(cPreco).isEmpty()) linha["PRECO"] = LeValor(texto(cPreco));
            // When the search did find the product the line already has, the cell holds the search
            // term, and saving it would replace the description with that fragment.
            if (!achou && !texto(cDescricao).isEmpty()) linha["DISCRIMINACAO"] = texto(cDescricao);
        }
        // Leaves without the reload below, so what has been typed in the blank row so far, a
        // quantity for instance, stays in the grid.
        if (nova && linha.value("DISCRIMINACAO").toString().isEmpty()) return; // still being typed
        TServicoOrdemServico::ValidaQtdPreco(linha);
        if (linha.value("FK_PRODUTO").toInt() > 0 &&
            TConsultasOS(contexto_.Sessao()).UsaGrade(linha.value("FK_PRODUTO").toInt())) {
            TFrmGradeOS grade(contexto_, this);
            grade.AbreGrade(linha.value("FK_PRODUTO").toInt());
            // Zero means nothing chosen. If the dialog closes that way, the line keeps its price
            // and FK_GRADE.
            grade.idGrade = 0;
            ui::ExecModal(grade);
            if (grade.idGrade > 0) {
                linha["FK_GRADE"] = grade.idGrade;
                linha["PRECO"] = grade.aPreco;
            }
        }
        // The order must be stored before the line, since the line carries its number in
        // FK_OS_MASTER. Both come after the checks, so a refused line does not create an order.
        garanteOrdem();
        linha["FK_OS_MASTER"] = ordem_.value("CODIGO");
        servico_.GravaLinha(linha);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Read again after the save so that mostraTotais shows the stored totals; an order that was
    // never stored keeps its values in memory.
    ordem_ = servico_.Existe(ordem_.value("CODIGO").toInt()) ? servico_.Ordem(ordem_.value("CODIGO").toInt())
                                                             : ordem_;
    carregaListas();
    mostraTotais();
    mostraLinhas();
}

void TfrmCadOS::excluiLinha() {
    const int codigo = LinhaDaGrade(DBGridEh2->currentRow());
    if (codigo <= 0 || modo_ == TModoOS::Visualizar) return;
    if (!ui::AskYesNo(QStringLiteral("Deseja Excluir Item?"))) return;
    Protege([&] { servico_.ExcluiLinha(codigo); });
    ordem_ = servico_.Ordem(ordem_.value("CODIGO").toInt());
    mostraTotais();
    mostraLinhas();
}

// Adds the item whose bar code is in the box to the current tab. The order is saved first even
// when the box is empty; in that case the focus just moves on to HORA_INICIO. After an item or an
// error the box is cleared and focused again, ready for the next code.
void TfrmCadOS::edtProdutoEnter() {
    if (!Panel3->isEnabled()) return;
    const QString texto = edtProduto->text().trimmed();
    try {
        garanteOrdem();
        if (texto.isEmpty()) {
            if (auto* h = findChild<QLineEdit*>(QStringLiteral("HORA_INICIO"))) h->setFocus();
            return;
        }
        servico_.AdicionaPorCodigoBarras(ordem_.value("CODIGO").toInt(), tipoDaAba(), texto);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    ordem_ = servico_.Existe(ordem_.value("CODIGO").toInt()) ? servico_.Ordem(ordem_.value("CODIGO").toInt())
                                                             : ordem_;
    mostraTotais();
    mostraLinhas();
    // Selects the last stored line, not the blank row under it: with three lines that is row 2.
    DBGridEh2->setCurrentCell(std::max(0, int(linhas_.size()) - 1), cCodigo);
    edtProduto->clear();
    edtProduto->setFocus();
}

void TfrmCadOS::cxAbrirClick() {
    const int r = DBGridEh2->currentRow();
    const int codigo = LinhaDaGrade(r);
    if (codigo <= 0 || tipoDaAba() != QLatin1String("S")) return;
    const QString s = linhas_[size_t(r)].value("SITUACAO").toString().trimmed();
    // A blank SITUACAO asks to start, "F" to restart and anything else to finish. AvancaServico
    // gets only the line's code, so this question has to agree with the step it takes.
    const QString pergunta = s.isEmpty()               ? QStringLiteral("Tem certeza que Iniciar Serviço?")
                             : s == QLatin1String("F") ? QStringLiteral("Tem certeza que Reiniciar Serviço?")
                                                       : QStringLiteral("Tem certeza que Finalizar Serviço?");
    if (!ui::AskYesNo(pergunta, QStringLiteral("Confirmação"))) return;
    Protege([&] { ui::ShowMessage(servico_.AvancaServico(codigo)); });
    mostraLinhas();
    DBGridEh2->setCurrentCell(r, cCodigo);
}

} // namespace qelt::orders
