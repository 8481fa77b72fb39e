/*
 * Drives a supplier's invoice from the file to a purchase, over one staging kept by servico_. The
 * file is parsed into VIZeNFe, Importa takes the notes into the staging, and Recarrega reads the
 * staged rows into itens_, from which both grids are painted. The button handlers act on the
 * current row or on the whole staging through short-lived services built on servico_, then call
 * Recarrega so that the screen follows what is stored. Row r of either grid is itens_[r], a match
 * the handlers rely on. The finish checks, asks, writes the purchase and opens it for the user.
 */
#include "purchases/screens/FrmXml.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/ArquivoEntrada.h"
#include "purchases/CompraXml.h"
#include "purchases/VinculoXml.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/PesquisaProdutos.h"
#include "purchases/screens/ReajustePreco.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// Used twice: the constructor takes the column count and titles from it, Recarrega the cell
// values, so a row added here is a whole new column. casas goes straight to textoCampo: -1 for
// text, otherwise the number of decimals.
const struct {
    const char* titulo;
    const char* campo;
    int casas;
} kColunasFornecedor[] = {{"Código", "ID_PRODUTO_FOR", -1},
                          {"Cód.Barra", "CODBARRA", -1},
                          {"NCM", "NCM", -1},
                          {"CFOP", "CFOP_E", -1},
                          {"CST", "CST_E", -1},
                          {"CSOSN", "CSOSN", -1}, // a Simples supplier's item
                          {"Descrição", "DESCRICAO_FORNECEDOR", -1},
                          {"Quantidade", "QUANT_E", 4},
                          {"Unidade", "UND_E", -1},
                          {"Preço", "PRECO_E", 4},
                          {"Preço com Desconto", "PRECO_S", 4},
                          {"Total", "TOTAL", 2}};

const char* const kConfirmaDesvincular = "Tem certeza de que deseja desvincular os produtos desta nota";

// Turns a staged field into cell text. A negative casas gives the stored string as it is; for
// numbers, a null gives an empty cell, which keeps a missing value apart from a real zero. With 0
// the value is shown as an integer, as for ID_PRODUTO_LOC, and above 0 with that many decimals.
QString textoCampo(const TRegistro& r, const char* campo, int casas) {
    const QString c = QLatin1String(campo);
    if (casas < 0) return r.S(c);
    if (r.V(c).isNull()) return {};
    return casas == 0 ? QString::number(r.I(c)) : br::FormataDecimal(r.N(c), casas);
}

// True for an explicit Yes alone, so leaving the box in another way counts as No.
bool sim(const QString& texto) {
    return ui::MessageBox(texto, QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                          ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes;
}

} // namespace

TFrmXml::TFrmXml(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFrmXml(contexto, TVarianteXml::Compra, parent) {}

// Both variants are built here; the public constructor arrives with Compra. servico_ is made from
// contexto_, which the class declares earlier and which is therefore initialised first; moving the
// members around would break that.
TFrmXml::TFrmXml(core::TContextoAplicacao& contexto, TVarianteXml variante, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao(), variante) {
    setObjectName("FrmXml");
    // The values follow TColunaXml: title, field, size, decimals, share of the width. So "Und"
    // with 3, -1, 2 is text editable up to 3 characters with 2% of the width, and "Qtd.Total" with
    // 0, 4, 4 is a read-only number with four decimals and 4%. The list must be filled before
    // DBGrid1 is created, which takes its column count from it.
    if (variante == TVarianteXml::Compra)
        colunas_ = {{"Código", "ID_PRODUTO_LOC", 0, 0, 4},
                    {"Descrição", "DESCRICAO_LOCAL", 100, -1, 24},
                    {"Und", "UND_S", 3, -1, 2},
                    {"CFOP", "CFOP_E", 4, -1, 4},
                    {"CST", "CST_E", 4, -1, 4},
                    {"Qtd.Emb.", "EMBALAGEM", 0, 4, 4},
                    {"Qtd.Unid.", "QUANT_S", 0, 4, 4},
                    {"Qtd.Total", "QTD_TOTAL", 0, 4, 4}};
    else
        colunas_ = {{"Código", "ID_PRODUTO_LOC", 0, 0, 4},
                    {"Descrição", "DESCRICAO_LOCAL", 100, -1, 24},
                    {"Und", "UND_S", 3, -1, 2},
                    {"Quantidade", "QTD_TOTAL", 0, 4, 6},
                    {"Valor unitário", "PRECO_E", 0, 4, 6},
                    {"Frete", "FRETE", 0, 2, 0},
                    {"Aliq. ICMS", "ALIQ_ICMS", 0, 2, 0},
                    {"Base ICMS", "BASE_ICMS", 0, 2, 0},
                    {"Valor ICMS", "VL_ICMS", 0, 2, 0},
                    {"Valor FCP", "VFCP", 0, 2, 0},
                    {"Redução de Base", "REDBC", 0, 2, 0},
                    {"Aliq. ST", "ALIQ_ST", 0, 2, 0},
                    {"Base ST", "BASE_ST", 0, 2, 0},
                    {"Valor ST", "VL_ST", 0, 2, 0},
                    {"Valor FCP ST", "VFCP_ST", 0, 2, 0}};
    setWindowTitle(QStringLiteral("Importar XML"));
    // btnImportarClick asks for the file through this member, so an owner can put another source
    // of file names in its place without touching the import itself.
    EscolheArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("Xml (*.Xml *.xml);;Todos (*)"));
    };
    auto* layout = new QVBoxLayout(this);
    auto* faixa = new QHBoxLayout;
    btnImportar = ui::BotaoComando(faixa, QStringLiteral("Importar XML"), this, "btnImportar");
    btnFinalizar = ui::BotaoComando(faixa, QStringLiteral("Finalizar Importação"), this, "btnFinalizar");
    btnCadastrar = ui::BotaoComando(faixa, QStringLiteral("Cadastrar"), this, "btnCadastrar");
    btnLoc = ui::BotaoComando(faixa, QStringLiteral("Pesquisar"), this, "btnLoc");
    btnDesvincular = ui::BotaoComando(faixa, QStringLiteral("Desvincular"), this, "btnDesvincular");
    btnGrupo = ui::BotaoComando(faixa, QStringLiteral("Grupo"), this, "btnGrupo");
    btnCadAuto = ui::BotaoComando(faixa, QStringLiteral("Cadastrar Todos"), this, "btnCadAuto");
    btnDesvincularTodos =
        ui::BotaoComando(faixa, QStringLiteral("Desvincular Todos"), this, "btnDesvincularTodos");
    BtnPreco = ui::BotaoComando(faixa, QStringLiteral("Alterar Preços"), this, "BtnPreco");
    btnSobre = ui::BotaoComando(faixa, QStringLiteral("Sobre"), this, "btnSobre");
    faixa->addStretch();
    layout->addLayout(faixa);
    pnlAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    pnlAguarde->setObjectName("pnlAguarde");
    pnlAguarde->setAlignment(Qt::AlignCenter);
    pnlAguarde->hide();
    layout->addWidget(pnlAguarde);

    DBGrid1 = new QTableWidget(0, int(colunas_.size()), this);
    DBGrid1->setObjectName("DBGrid1");
    QStringList titulos;
    for (const auto& c : colunas_)
        titulos << QString::fromUtf8(c.titulo);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(DBGrid1, 3);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    gridFornecedor = new QTableWidget(0, int(std::size(kColunasFornecedor)), PageControl1);
    gridFornecedor->setObjectName("gridFornecedor");
    gridFornecedor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titulos.clear();
    for (const auto& c : kColunasFornecedor)
        titulos << QString::fromUtf8(c.titulo);
    gridFornecedor->setHorizontalHeaderLabels(titulos);
    PageControl1->addTab(gridFornecedor, QStringLiteral("Detalhes Itens - Fornecedor"));
    lblTotais = new QLabel(PageControl1);
    lblTotais->setObjectName("lblTotais");
    lblTotais->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PageControl1->addTab(lblTotais, QStringLiteral("Totais"));
    layout->addWidget(PageControl1, 2);
    resize(1100, 640);
    // The widgets are hidden, not left out: the pointers stay valid in both variants, so the
    // connections below and the code that fills the supplier grid and the totals need no test.
    if (variante == TVarianteXml::NFe) {
        // this form links and sends items back: nothing is registered or repriced here
        PageControl1->hide();
        for (QPushButton* b : {btnCadastrar, btnGrupo, btnCadAuto, btnDesvincularTodos, BtnPreco})
            b->hide();
    }

    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
    connect(btnFinalizar, &QPushButton::clicked, this, [this] { btnFinalizarClick(); });
    connect(btnCadastrar, &QPushButton::clicked, this, [this] { btnCadastrarClick(); });
    connect(btnLoc, &QPushButton::clicked, this, [this] { btnLocClick(); });
    connect(btnDesvincular, &QPushButton::clicked, this, [this] { btnDesvincularClick(); });
    connect(btnCadAuto, &QPushButton::clicked, this, [this] { btnCadAutoClick(); });
    connect(btnDesvincularTodos, &QPushButton::clicked, this, [this] { btnDesvincularTodosClick(); });
    connect(BtnPreco, &QPushButton::clicked, this, [this] { BtnPrecoClick(); });
    // cellChanged is raised by setItem as well as by typing, which is why the code that fills this
    // grid blocks its signals.
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) { celulaAlterada(r, c); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    // A staging that already exists is shown at once. The window is not visible yet, so Recarrega
    // leaves the column widths to showEvent.
    Recarrega();
}

void TFrmXml::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    btnImportar->setText(QStringLiteral("Importa\r\nXML"));
    btnFinalizar->setText(QStringLiteral("Finaliza\r\nImportação"));
    if (servico_.Variante() == TVarianteXml::Compra) btnCadAuto->setEnabled(servico_.Config().AutoCadastro);
    ajustaColunas();
}

// In a window 1100 pixels wide, a share of 24 asks for 264 pixels and a share of 4 for 44. A share
// of 0 asks for nothing, so the width needed by the title or the values decides.
void TFrmXml::ajustaColunas() {
    // a share of the width, never less than the column's title and values need whole
    for (int c = 0; c < int(colunas_.size()); ++c) {
        // QTableView makes sizeHintForColumn protected while QAbstractItemView has it public,
        // hence the cast. The call is virtual, so the table's own measure is still the one used.
        const int inteira = std::max(DBGrid1->horizontalHeader()->sectionSizeHint(c),
                                     static_cast<const QAbstractItemView*>(DBGrid1)->sizeHintForColumn(c));
        const int parte = qRound(width() * colunas_[size_t(c)].largura / 100.0);
        DBGrid1->setColumnWidth(c, std::max(parte, inteira));
    }
    gridFornecedor->resizeColumnsToContents();
}

// QDialog would close at once on Escape, so the key is taken here and the base class does not see
// it, whatever the answer. The other keys go on to it unchanged.
void TFrmXml::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (ui::MessageBox(QStringLiteral("Deseja Sair da Tela?"), QStringLiteral("Confirmação"),
                           ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
            reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Replaces itens_ and repaints the grids and the totals from it. A pointer obtained from atual()
// is dead after this call, so the handlers reload only after the last use of their item.
void TFrmXml::Recarrega() {
    itens_ = servico_.Itens();
    {
        // mostraLinha has a blocker of its own. Nesting is fine: QSignalBlocker puts back the
        // state it found, so the inner one does not unblock the grid before this scope ends.
        const QSignalBlocker bloqueio(DBGrid1);
        DBGrid1->setRowCount(int(itens_.size()));
        for (int r = 0; r < int(itens_.size()); ++r)
            mostraLinha(r);
    }
    gridFornecedor->setRowCount(int(itens_.size()));
    for (int r = 0; r < int(itens_.size()); ++r)
        for (int c = 0; c < int(std::size(kColunasFornecedor)); ++c)
            gridFornecedor->setItem(
                r, c,
                new QTableWidgetItem(
                    textoCampo(itens_[size_t(r)], kColunasFornecedor[c].campo, kColunasFornecedor[c].casas)));
    QString totais;
    // With nothing staged there is no header; totais stays empty and the label is cleared, so
    // amounts of an earlier note do not linger.
    if (const auto cab = servico_.Cabecalho()) {
        const std::pair<const char*, const char*> campos[] = {{"Fornecedor", "VIRTUAL_FORNECEDOR"},
                                                              {"Nota", "NOTA_FISCAL"},
                                                              {"Produtos", "SUB_TOTAL"},
                                                              {"Frete", "FRETE"},
                                                              {"Seguro", "SEGURO"},
                                                              {"Outras", "OUTRAS_DESPESAS"},
                                                              {"Desconto", "DESCONTO"},
                                                              {"Base ICMS", "BASE_ICMS"},
                                                              {"ICMS", "TOTAL_ICMS"},
                                                              {"Base ST", "BASE_ST"},
                                                              {"ST", "TOTAL_ST"},
                                                              {"IPI", "TOTAL_IPI"},
                                                              {"Total", "TOTAL"}};
        for (const auto& [titulo, campo] : campos) {
            const QString c = QLatin1String(campo);
            // past the supplier and the note's number every line is an amount
            const bool valor = c != QLatin1String("VIRTUAL_FORNECEDOR") && c != QLatin1String("NOTA_FISCAL");
            totais +=
                QString::fromUtf8(titulo) + ": " + (valor ? br::FormataReais(cab->N(c)) : cab->S(c)) + "\n";
        }
    }
    lblTotais->setText(totais);
    if (isVisible()) ajustaColunas();
}

// Rebuilds one row from itens_. setItem deletes the cell item it replaces, so no item pointer may
// be kept across this call. The colours are tested in order: a linked row is blue even when its
// CHECAR is "S".
void TFrmXml::mostraLinha(int r) {
    // celulaAlterada calls this from inside cellChanged; without the block each setItem would
    // raise the signal again and re-enter it.
    const QSignalBlocker bloqueio(DBGrid1);
    const TRegistro& l = itens_[size_t(r)];
    // a linked row is blue; an unlinked one whose text no longer matches is red
    const QColor cor = l.I("ID_PRODUTO_LOC") > 0             ? QColor(Qt::blue)
                       : l.S("CHECAR") == QLatin1String("S") ? QColor(Qt::red)
                                                             : QColor(Qt::black);
    for (int c = 0; c < int(colunas_.size()); ++c) {
        const TColunaXml& col = colunas_[size_t(c)];
        auto* item = new QTableWidgetItem(textoCampo(l, col.campo, col.casas));
        // The same test on tamanho stands in celulaAlterada, so the cells that refuse typing are
        // the ones whose changes are ignored there.
        if (col.tamanho == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setForeground(cor);
        DBGrid1->setItem(r, c, item);
    }
}

// Takes a typed cell to the staging: the text is normalised into the row in itens_, and then the
// whole row is handed to GravaItem. Rows outside itens_ and read-only columns are left alone.
void TFrmXml::celulaAlterada(int r, int c) {
    if (r < 0 || r >= int(itens_.size())) return;
    TRegistro& l = itens_[size_t(r)];
    const TColunaXml& col = colunas_[size_t(c)];
    if (col.tamanho == 0) return;
    // Typing " caixa " under "Und", size 3, is trimmed to "caixa", raised to "CAIXA" and cut to
    // "CAI". Trimming comes before the cut so that leading blanks do not use up the length.
    l.Set(QLatin1String(col.campo), DBGrid1->item(r, c)->text().trimmed().toUpper().left(col.tamanho));
    try {
        servico_.GravaItem(l);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    // Done after a refusal too: the cell then shows the normalised text held in the row, and the
    // colour is worked out again from its current fields.
    mostraLinha(r);
}

// Gives the staged item under the cursor, or null when no row is current. It points into itens_,
// so writing through it changes the row in memory, and it lasts until the next Recarrega.
TRegistro* TFrmXml::atual() {
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(itens_.size())) return nullptr;
    return &itens_[size_t(r)];
}

// Moves one row down in the same column, or in the first column when none is current. On the last
// row the cursor stays where it is, so repeated registering stops at the end of the note.
void TFrmXml::proximaLinha() {
    const int r = DBGrid1->currentRow();
    if (r + 1 < DBGrid1->rowCount())
        DBGrid1->setCurrentCell(r + 1, DBGrid1->currentColumn() < 0 ? 0 : DBGrid1->currentColumn());
}

// Runs an action with its button and the waiting label given to ComAguarde. Several callers
// capture locals by reference, so the action must be over when this returns. A return inside the
// action leaves just the action, and the caller still goes on to its Recarrega.
void TFrmXml::protege(QPushButton* botao, const std::function<void()>& acao) {
    ui::ComAguarde(botao, pnlAguarde, acao);
}

// Has two ways in. Normally it asks for a file and parses it; with JaLeuXml set it skips question,
// dialog and parsing and uses the note already in VIZeNFe. Both then pass the same check of the
// addressee before anything is staged.
void TFrmXml::btnImportarClick() {
    // the question guards a staging already read: the first file is read without it
    if (!JaLeuXml && servico_.Cabecalho() && !sim(QStringLiteral("Deseja Importar Novo XML?"))) return;
    protege(btnImportar, [this] {
        // Whoever sets JaLeuXml must have loaded at least one note, because the count is checked
        // in this branch alone and note 0 is read after it.
        if (!JaLeuXml) {
            auto& notas = VIZeNFe.NotasFiscais();
            // Drops the notes of an earlier file, so that note 0 further down belongs to the file
            // chosen now. This touches the parsed notes in memory, not the staging.
            notas.Clear();
            const QString arquivo = EscolheArquivo ? EscolheArquivo() : QString();
            // a cancelled dialog says nothing, and the earlier staging stays: nothing new was read
            if (arquivo.isEmpty()) return;
            try {
                notas.LoadFromFileDeFora(arquivo);
            } catch (const std::exception& e) {
                // The parser's own message is kept as the second line, between the file name and
                // the advice, so the cause is not lost when the error is turned into an ECompra.
                throw ECompra(
                    QStringLiteral("O arquivo XML está danificado ou não é uma NF-e: %1\r\n%2\r\nPeça ao "
                                   "fornecedor o XML da nota novamente.")
                        .arg(arquivo, QString::fromUtf8(e.what())));
            }
            // the file is there: a file read as no note is damaged, not missing
            if (notas.Count() == 0)
                throw ECompra(QStringLiteral("O arquivo XML está danificado ou não é uma NF-e: %1\r\nPeça ao "
                                             "fornecedor o XML da nota novamente.")
                                  .arg(arquivo));
        }
        // a note addressed to someone else is taken in only when the user says so
        const QString alheio = servico_.DestinatarioAlheio(VIZeNFe.NotasFiscais()[0]);
        // An empty text means there is nothing to ask. No is the default button, so a hasty Enter
        // does not take in someone else's note, and the return comes before Importa.
        if (!alheio.isEmpty() &&
            ui::MessageBox(alheio, QStringLiteral("Destinatário da NF-e"), ui::TMsgButtons::mbYesNoDefaultNo,
                           ui::TMsgIcon::mtWarning) != ui::TModalResult::mrYes)
            return;
        // The second argument is true just when the note is addressed to someone else, and that
        // point is reached only after the user has answered Yes.
        servico_.Importa(VIZeNFe.NotasFiscais(), !alheio.isEmpty());
    });
    Recarrega();
}

// Catches the failure itself so that finaliza carries on and opens the purchase even when the copy
// could not be made.
void TFrmXml::gravaArquivoEntrada(const QString& chave, const QString& xml) {
    // the purchase is already the record: a file that cannot be written is a warning
    try {
        GravaXmlEntrada(os::ProgramFolder(), chave, xml);
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("A compra foi gravada, mas o XML da nota não pôde ser copiado para a "
                                       "pasta NFE/Entrada:\r\n") +
                        QString::fromUtf8(e.what()));
    }
}

// Goes through the virtual finaliza, so a derived screen changes what is written without
// connecting the button again.
void TFrmXml::btnFinalizarClick() {
    finaliza();
}

// The order matters: Confere can refuse, the margin warning can be declined, and both leave before
// anything is written. Then come the purchase, the copy of the XML and the purchase screen. This
// dialog is accepted last, after that screen has closed.
void TFrmXml::finaliza() {
    TServicoCompraXml compra(servico_);
    try {
        compra.Confere();
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    const QString aviso = compra.AvisoMargem();
    if (!aviso.isEmpty() &&
        ui::MessageBox(aviso, QStringLiteral("Entrada de nota - Inconsistências"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtWarning) != ui::TModalResult::mrYes)
        return;
    // Stays 0 unless Finaliza hands back a code, and the test below then ends the method with this
    // screen still open.
    int id = 0;
    // Read before the finish because the supplier's name, CHAVE and XML are needed after it; the
    // later steps then do not depend on what the staging holds by that time.
    const auto cab = servico_.Cabecalho();
    const QString fornecedor = cab ? cab->S("VIRTUAL_FORNECEDOR") : QString();
    protege(btnFinalizar, [&] { id = compra.Finaliza(); });
    Recarrega();
    if (id <= 0) return;
    if (cab) gravaArquivoEntrada(cab->S("CHAVE"), cab->S("XML"));
    // The purchase is loaded first and the supplier's name and the price-adjustment tick are set
    // on top of it, before the screen is shown.
    TfrmCadCompra entrada(contexto_, this);
    entrada.AbreCompra(id);
    entrada.vpessoa = fornecedor;
    entrada.chkAjustaPV->setChecked(true);
    ui::ExecModal(entrada);
    accept();
}

// Links the current item to a product picked in the search screen. An item with a link is turned
// away first: it has to be unlinked before another product can be chosen.
void TFrmXml::btnLocClick() {
    TRegistro* item = atual();
    if (!item) return;
    if (item->I("ID_PRODUTO_LOC") >= 1) {
        ui::ShowMessage(QStringLiteral("Produto já vinculado!"));
        return;
    }
    const auto cab = servico_.Cabecalho();
    if (!cab) return;
    btnLoc->setEnabled(false);
    // Clears the earlier choice. Without this, a search closed with nothing picked would leave the
    // last product in ProdutoEscolhido, and the item would be linked to it.
    contexto_.EscolheProduto(0);
    {
        TfrmPesquisaProduto pesquisa(contexto_, this);
        pesquisa.FFornecedor = cab->I("ID_FORNECEDOR");
        pesquisa.FProduto = item->S("DESCRICAO_LOCAL");
        pesquisa.idx = 2;
        // ConsiderarNome chooses the text the search starts from: the first 40 characters of the
        // supplier's description, or VIRTUAL_DESCRICAO.
        pesquisa.EdtProdutoP->setText(servico_.Config().ConsiderarNome
                                          ? item->S("DESCRICAO_FORNECEDOR").left(40)
                                          : item->S("VIRTUAL_DESCRICAO"));
        ui::ExecModal(pesquisa);
    }
    const int produto = contexto_.Estado().ProdutoEscolhido;
    protege(btnLoc, [&] {
        if (produto == 0) return;
        const auto p = servico_.produto(produto);
        // When the product cannot be read back, the link is still made, with group 0 and price 0.
        TServicoVinculoXml(servico_).Vincula(*item, produto, p ? p->I("GRUPO") : 0, p ? p->N("PR_VENDA") : 0);
    });
    Recarrega();
}

// Registers a product for the current item, unless one with the same barcode exists and the user
// accepts it. Answering No to that offer goes on to a new registration. Either way the grid is
// reloaded and the cursor moves down, ready for the next item.
void TFrmXml::btnCadastrarClick() {
    TRegistro* item = atual();
    if (!item) return;
    TServicoVinculoXml vinculos(servico_);
    // Kept as a number because Recarrega rebuilds the rows. From row 4 the cursor is put back on 4
    // and then moved to 5, or left on 4 if that is the last.
    const int linha = DBGrid1->currentRow();
    try {
        if (const auto oferta = vinculos.ProdutoComBarra(*item)) {
            if (sim(QStringLiteral("O produto ") + oferta->Descricao + QStringLiteral("\r\n") +
                    QStringLiteral(" Está cadastrado com este código de barras. Deseja Vincular a ele?"))) {
                vinculos.VinculaAoProduto(*item, oferta->Codigo);
                Recarrega();
                DBGrid1->setCurrentCell(linha, 0);
                proximaLinha();
                return;
            }
        }
        const QVariantMap inicio = vinculos.NovoProdutoDoItem(*item);
        contexto_.EscolheProduto(0);
        const int codigo = registers::TFrmCadProduto::Abre(
            contexto_, -1,
            [&](registers::TFrmCadProduto& f) {
                // inicio maps field names to starting values. Names the product query does not
                // have are skipped, and RecarregaCampos runs after the loop so that the form shows
                // what was set in the query.
                for (auto it = inicio.begin(); it != inicio.end(); ++it)
                    if (data::TField* campo = f.qryProdutos.FindField(it.key())) campo->SetValue(it.value());
                f.RecarregaCampos();
            },
            this);
        btnCadastrar->setEnabled(false);
        // A code of 0 means no product came out of the form, so the item stays unlinked.
        if (codigo != 0) vinculos.VinculaCadastrado(*item, codigo);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Stands after the catch so that the button comes back after an error as well.
    btnCadastrar->setEnabled(true);
    Recarrega();
    DBGrid1->setCurrentCell(linha, 0);
    proximaLinha();
}

// Registers the unlinked items in one go after a single question. The button's state is then taken
// from AutoCadastro again, by the same rule as in showEvent.
void TFrmXml::btnCadAutoClick() {
    if (!sim(QStringLiteral("Deseja cadastrar todos os produtos automaticamente?"))) return;
    protege(btnCadAuto, [this] { TServicoVinculoXml(servico_).CadastraTodos(); });
    btnCadAuto->setEnabled(servico_.Config().AutoCadastro);
    Recarrega();
}

void TFrmXml::btnDesvincularClick() {
    TRegistro* item = atual();
    // The row is tested first, so with no current row the question is not asked.
    if (!item || !sim(QString::fromUtf8(kConfirmaDesvincular))) return;
    protege(btnDesvincular, [&] { TServicoVinculoXml(servico_).Desvincula(*item); });
    Recarrega();
}

void TFrmXml::btnDesvincularTodosClick() {
    if (!sim(QString::fromUtf8(kConfirmaDesvincular))) return;
    protege(btnDesvincularTodos, [this] { TServicoVinculoXml(servico_).DesvinculaTodos(); });
    Recarrega();
}

// Needs a staged header, whose CODIGO tells the price screen what to open. MarcaReajuste runs
// before that screen is built, and an error from either is shown here; the reload follows in both
// cases.
void TFrmXml::BtnPrecoClick() {
    const auto cab = servico_.Cabecalho();
    if (!cab) return;
    try {
        TServicoCompraXml(servico_).MarcaReajuste();
        TFrmReajustePreco reajuste(contexto_, this);
        reajuste.Abre(cab->I("CODIGO"));
        ui::ExecModal(reajuste);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    Recarrega();
}

// Opens the card of the linked product. The permission is tested before the row, so a user without
// it gets the message even on an unlinked item, where otherwise nothing happens. The reload
// afterwards picks up changes made on the card.
void TFrmXml::DBGrid1DblClick() {
    if (!contexto_.Estado().LiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    const TRegistro* item = atual();
    if (!item || item->I("ID_PRODUTO_LOC") < 1) return;
    registers::TFrmCadProduto::Abre(contexto_, item->I("ID_PRODUTO_LOC"), {}, this);
    Recarrega();
}

} // namespace qelt::purchases
