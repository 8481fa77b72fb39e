/*
 * Shows the tax data of imported purchase notes in an editable grid and, on request, carries it
 * into the product records. cabecalhos_ holds the codes of the note headers on screen and itens_
 * their items, with grid row r showing itens_[r]. Importing, discarding and reopening change the
 * header list, then Recarrega reads the items again and redraws. A cell edit goes through
 * celulaAlterada, which changes the record, saves it through the service and redraws the row.
 * kColunas drives titles, formats, editing rules and widths alike.
 */
#include "reports/screens/FrmAuditorFiscal.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::reports {

namespace {

// A column's index here is its number in the grid, used by both mostraLinha and celulaAlterada, so
// the two stay in step when an entry moves.
const struct TColunaAuditor {
    const char* titulo;
    const char* campo;
    int tamanho; // editable text of at most this size (-1 a number); 0: read-only
    int casas;   // -1: text
    int largura; // percent of the screen's width; below 0: fixed pixels
} kColunas[] = {{"Código", "ID_PRODUTO_LOC", 0, 0, 4},
                {"Cód. de barras", "CODBARRA", 20, -1, 6},
                {"Descrição", "DESCRICAO_LOCAL", 100, -1, 24},
                {"Und", "UND_S", 3, -1, 2},
                {"Quantidade", "QTD_TOTAL", -1, 4, 6},
                {"Valor unitário", "PRECO_E", 0, 4, 6},
                {"Frete", "FRETE", -1, 2, -80},
                {"Aliq. ICMS", "ALIQ_ICMS", -1, 2, -80},
                {"Base ICMS", "BASE_ICMS", -1, 2, -80},
                {"Valor ICMS", "VL_ICMS", -1, 2, -80},
                {"Valor FCP", "VFCP", -1, 2, -80},
                {"Redução de Base", "REDBC", -1, 2, -100},
                {"Aliq. ST", "ALIQ_ST", -1, 2, -80},
                {"Base ST", "BASE_ST", -1, 2, -80},
                {"Valor ST", "VL_ST", -1, 2, -80},
                {"Valor FCP ST", "VFCP_ST", -1, 2, -80}};

bool sim(const QString& texto) {
    return ui::MessageBox(texto, QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                          ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes;
}

// A null number gives an empty cell, so it can be told from a stored zero. With two decimal places
// 1234.5 reads "1234,50", with four "1234,5000".
QString texto(const TRegistro& r, const TColunaAuditor& c) {
    const QString campo = QLatin1String(c.campo);
    if (c.casas < 0) return r.S(campo);
    if (r.V(campo).isNull()) return {};
    if (c.casas == 0) return QString::number(r.I(campo));
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator); // read back as typed
    return br.toString(r.N(campo), 'f', c.casas);
}

// A typed number, comma or point as decimal separator; empty is 0.
double numero(const QString& s, bool* ok) {
    *ok = true;
    return s.trimmed().isEmpty() ? 0 : purchases::LeNumero(s, ok);
}

} // namespace

TfrmAuditor_Fiscal::TfrmAuditor_Fiscal(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmAuditor_Fiscal");
    setWindowTitle(QString::fromUtf8("Auditor Fiscal - Tributação das Notas de Compra"));
    // The file choice is a replaceable member, so the import can run with another source of file
    // names than the dialog.
    EscolheArquivos = [this] {
        return QFileDialog::getOpenFileNames(this, QString(), QString(),
                                             QStringLiteral("Xml (*.Xml *.xml);;Todos (*)"));
    };
    auto* layout = new QVBoxLayout(this);
    auto* faixa = new QHBoxLayout;
    btnImportar = ui::BotaoComando(faixa, QStringLiteral("Importar XML"), this, "btnImportar");
    btnFinalizar = ui::BotaoComando(faixa, QString::fromUtf8("Concluir Auditoria"), this, "btnFinalizar");
    dxBarLargeButton2 = ui::BotaoComando(faixa, QStringLiteral("Limpar Tela"), this, "dxBarLargeButton2");
    dxBarLargeButton3 =
        ui::BotaoComando(faixa, QStringLiteral("Atualizar Cadastros"), this, "dxBarLargeButton3");
    faixa->addStretch();
    layout->addLayout(faixa);
    pnlAguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    pnlAguarde->setObjectName("pnlAguarde");
    pnlAguarde->setAlignment(Qt::AlignCenter);
    pnlAguarde->hide();
    layout->addWidget(pnlAguarde);
    DBGridEh1 = new QTableWidget(0, int(std::size(kColunas)), this);
    DBGridEh1->setObjectName("DBGridEh1");
    QStringList titulos;
    for (const auto& c : kColunas)
        titulos << QString::fromUtf8(c.titulo);
    DBGridEh1->setHorizontalHeaderLabels(titulos);
    // Columns from index 4, "Quantidade", onward hold numbers. mostraLinha uses the same 4 for its
    // cells, so a text column inserted before it means changing both.
    for (int c = 4; c < int(std::size(kColunas)); ++c)
        DBGridEh1->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // every title readable whole
    for (int c = 0; c < int(std::size(kColunas)); ++c)
        DBGridEh1->setColumnWidth(
            c, std::max(DBGridEh1->columnWidth(c),
                        DBGridEh1->horizontalHeader()->fontMetrics().horizontalAdvance(titulos[c]) + 24));
    DBGridEh1->installEventFilter(this);
    layout->addWidget(DBGridEh1, 1);
    setWindowState(Qt::WindowMaximized);

    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
    connect(btnFinalizar, &QPushButton::clicked, this, [this] { btnFinalizarClick(); });
    connect(dxBarLargeButton2, &QPushButton::clicked, this, [this] { dxBarLargeButton2Click(); });
    connect(dxBarLargeButton3, &QPushButton::clicked, this, [this] { dxBarLargeButton3Click(); });
    connect(DBGridEh1, &QTableWidget::cellChanged, this, [this](int r, int c) { celulaAlterada(r, c); });
    abre();
}

// Builds a new service for each call, so the session is taken from the context at that moment and
// not kept from when the window opened.
TServicoAuditor TfrmAuditor_Fiscal::servico() const {
    return TServicoAuditor(contexto_.Sessao(), os::ProgramFolder());
}

// Starts with only the first header the service lists. With none listed, cabecalhos_ stays empty
// and is passed on like that.
void TfrmAuditor_Fiscal::abre() {
    const auto cabecalhos = servico().Cabecalhos();
    cabecalhos_.clear();
    if (!cabecalhos.empty()) cabecalhos_ << cabecalhos.front().I("CODIGO");
    Recarrega();
}

void TfrmAuditor_Fiscal::Recarrega() {
    itens_ = servico().Itens(cabecalhos_);
    // Filling the grid would otherwise emit cellChanged, and celulaAlterada would save every row
    // just loaded.
    const QSignalBlocker bloqueio(DBGridEh1);
    DBGridEh1->setRowCount(int(itens_.size()));
    for (int r = 0; r < int(itens_.size()); ++r)
        mostraLinha(r);
}

void TfrmAuditor_Fiscal::mostraLinha(int r) {
    // Needed here too, since celulaAlterada calls this directly. When nested inside Recarrega, the
    // blocker restores the blocked state it found, so signals stay off until the last row is
    // drawn.
    const QSignalBlocker bloqueio(DBGridEh1);
    const TRegistro& l = itens_[size_t(r)];
    for (int c = 0; c < int(std::size(kColunas)); ++c) {
        auto* item = new QTableWidgetItem(texto(l, kColunas[c]));
        if (kColunas[c].tamanho == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        if (c >= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns the item and deletes the one it replaces, so no pointer to an old cell
        // may be kept across a redraw.
        DBGridEh1->setItem(r, c, item);
    }
}

void TfrmAuditor_Fiscal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    btnImportar->setText(QStringLiteral("Importa\r\nXML"));
    btnFinalizar->setText(QStringLiteral("Finaliza\r\nImportação"));
    // Widths are computed here because the window has its real size only once shown. At 1920
    // pixels, 24 percent gives 461 for "Descrição"; a largura of -80 means 80 pixels whatever the
    // width.
    const int largura = width();
    const QFontMetrics medida = DBGridEh1->horizontalHeader()->fontMetrics();
    // the share of the screen, never narrower than the title: a 6% column cut "Cód. de barras"
    for (int c = 0; c < int(std::size(kColunas)); ++c)
        DBGridEh1->setColumnWidth(
            c, std::max(kColunas[c].largura > 0 ? qRound(largura * kColunas[c].largura / 100.0)
                                                : -kColunas[c].largura,
                        medida.horizontalAdvance(QString::fromUtf8(kColunas[c].titulo)) + 24));
}

void TfrmAuditor_Fiscal::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (sim(QStringLiteral("Deseja Sair da Tela?"))) reject();
        // Returns without the base handler, which closes a dialog on Escape and would ignore a No.
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmAuditor_Fiscal::eventFilter(QObject* o, QEvent* e) {
    // Enter in the grid moves to the next column, as Tab does
    if (o == DBGridEh1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && DBGridEh1->currentRow() >= 0) {
            const int c = DBGridEh1->currentColumn() + 1;
            if (c < DBGridEh1->columnCount()) DBGridEh1->setCurrentCell(DBGridEh1->currentRow(), c);
            // The key is consumed even in the last column, where the cursor stays put; passed on,
            // it could press the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmAuditor_Fiscal::mouseDoubleClickEvent(QMouseEvent* e) {
    QDialog::mouseDoubleClickEvent(e);
    FormDblClick();
}

void TfrmAuditor_Fiscal::FormDblClick() {
    // The product comes from the grid's current row, not from the mouse position.
    const int r = DBGridEh1->currentRow();
    if (r < 0 || r >= int(itens_.size())) return;
    const int produto = itens_[size_t(r)].I("ID_PRODUTO_LOC");
    if (produto <= 0) return;
    if (!contexto_.Estado().LiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    registers::TFrmCadProduto::Abre(contexto_, produto, {}, this);
    // The product may have been changed in the dialog, so the items are read again.
    Recarrega();
}

void TfrmAuditor_Fiscal::celulaAlterada(int r, int c) {
    if (r < 0 || r >= int(itens_.size())) return;
    // A reference, so the edit lands in itens_ itself and the redraw below shows it.
    TRegistro& l = itens_[size_t(r)];
    const TColunaAuditor& col = kColunas[c];
    const QString valor = DBGridEh1->item(r, c)->text();
    const QString campo = QLatin1String(col.campo);
    if (col.tamanho > 0) {
        // For "Und", with a size of 3, typing " cx01 " stores "CX0": trimmed, upper-cased, then
        // cut.
        l.Set(campo, valor.trimmed().toUpper().left(col.tamanho));
    } else if (col.tamanho < 0) {
        bool ok = false;
        const double n = numero(valor, &ok);
        if (!ok) {
            ui::ShowMessage(
                QStringLiteral("Valor inválido em \"%1\": %2").arg(QString::fromUtf8(col.titulo), valor));
            // The record is still untouched here, so redrawing it puts the previous value back in
            // the cell, and nothing is saved.
            mostraLinha(r);
            return;
        }
        // The total quantity goes through the service with the whole record, not as a plain field
        // assignment.
        if (campo == QLatin1String("QTD_TOTAL"))
            TServicoAuditor::AlteraQtdTotal(l, n);
        else
            l.Set(campo, n);
    }
    try {
        servico().GravaItem(l);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    // Shows the value as stored rather than as typed: "2,5" in a two-decimal column becomes
    // "2,50".
    mostraLinha(r);
}

void TfrmAuditor_Fiscal::espera(QPushButton* botao, const std::function<void()>& acao) {
    ui::ComAguarde(botao, pnlAguarde, acao);
}

// Returns true only after a Yes and a completed discard, so callers go on to reload only then. An
// exception from the service passes through to the caller.
bool TfrmAuditor_Fiscal::descarta(const QString& pergunta) {
    if (!sim(pergunta)) return false;
    servico().Descarta();
    return true;
}

void TfrmAuditor_Fiscal::btnImportarClick() {
    // the discard waits for the answer: a No keeps the staging
    if (!descarta(QStringLiteral("Deseja Importar Novos XMLs?"))) return;
    espera(btnImportar, [this] {
        // An unset callable counts as no files chosen. Either way the lambda just ends, and the
        // header filter and reload after it still run.
        const QStringList arquivos = EscolheArquivos ? EscolheArquivos() : QStringList();
        if (arquivos.isEmpty()) return;
        const TImportacaoAuditor r = servico().Importa(arquivos);
        // A code already on screen is not added twice.
        for (int c : r.Cabecalhos)
            if (!cabecalhos_.contains(c)) cabecalhos_ << c;
        if (!r.Recusados.isEmpty()) ui::ShowMessage(r.Recusados.join(QLatin1Char('\n')));
    });
    // the discarded headers leave the grid with their items
    const auto ainda = servico().Cabecalhos();
    QList<int> restam;
    for (const TRegistro& c : ainda)
        if (cabecalhos_.contains(c.I("CODIGO"))) restam << c.I("CODIGO");
    // Keeps only codes the service still lists, in the service's order: with 5 and 7 on screen and
    // only 7 left, the list becomes 7.
    cabecalhos_ = restam;
    Recarrega();
}

// Nothing is written to the product records here; that is the work of dxBarLargeButton3Click.
// After a Yes, abre moves on to the first header still listed, if there is one.
void TfrmAuditor_Fiscal::btnFinalizarClick() {
    espera(btnFinalizar, [this] {
        if (descarta(QString::fromUtf8("Concluir a auditoria? As notas conferidas saem desta tela; os "
                                       "cadastros já atualizados ficam como estão.")))
            abre();
    });
}

void TfrmAuditor_Fiscal::dxBarLargeButton2Click() {
    try {
        if (descarta(QStringLiteral("Deseja descartar as notas importadas nesta tela?"))) abre();
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmAuditor_Fiscal::dxBarLargeButton3Click() {
    const bool libera = contexto_.Estado().LiberaProduto;
    if (!libera) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    if (!sim(QStringLiteral(
            "Deseja atualizar o cadastro dos produtos vinculados com a tributação das notas?")))
        return;
    try {
        // Covers only the headers on screen. The permission read above is also handed to the
        // service.
        const auto alteracoes = servico().AtualizaCadastros(cabecalhos_, libera);
        QStringList linhas;
        // The four texts go into one arg call, which replaces them in a single pass, so a "%4"
        // inside a product description is not taken for a placeholder.
        for (const TAlteracaoCadastro& a : alteracoes)
            linhas << QStringLiteral("%1 %2: %3 %4 -> %5")
                          .arg(a.Produto)
                          .arg(a.Descricao, a.Coluna, a.Antes, a.Depois);
        ui::ShowMessage(linhas.isEmpty()
                            ? QStringLiteral("Nenhum cadastro foi alterado.")
                            : QStringLiteral("Cadastros alterados:\n") + linhas.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    // Runs after a failure as well, so the grid shows what is stored at that point.
    Recarrega();
}

} // namespace qelt::reports
