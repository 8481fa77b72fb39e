/*
 * Builds the template editor window and ties its lists, panels and canvas to one document that the
 * form owns. Edits started from buttons, panels or the field list go through altera(), which runs
 * the change on the document, shows an error if it is refused and then refreshes the screen. The
 * canvas edits the same document by itself and reports back with signals, which refresh the lists
 * around it. The canvas also holds the choice of band and items, and the rest of the form asks it
 * for that choice instead of keeping a copy. Editar() is the way in for a report component: it
 * picks the template, runs the form modally and reloads the component's model from the file.
 */
#include "platform/designer/FrmDesignerRelatorio.h"

#include "platform/Exception.h"
#include "platform/data/DataSet.h"
#include "platform/designer/CanvasModelo.h"
#include "platform/designer/PainelPropriedades.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qelt::designer {

using namespace Qt::StringLiterals;
using TA = TDocumentoModelo::TAlinhamento;

namespace {

QPushButton* botao(const QString& nome, const QString& texto, QWidget* dono) {
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(nome);
    // In a QDialog push buttons are auto-default, so Enter typed in an edit would press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The canvas made in montaTela keeps a reference to doc_, so the document has to be moved into the
// member first, and the form's copy is the one edited.
TfrmDesignerRelatorio::TfrmDesignerRelatorio(TDocumentoModelo documento, TDataSets datasets,
                                             QMap<QString, QVariant> variaveis, QWidget* parent)
    : QDialog(parent), doc_(std::move(documento)), datasets_(std::move(datasets)),
      variaveis_(std::move(variaveis)) {
    setObjectName(u"frmDesignerRelatorio"_s);
    montaTela();
    atualizaTudo();
}

TfrmDesignerRelatorio::~TfrmDesignerRelatorio() = default;

void TfrmDesignerRelatorio::montaTela() {
    resize(1280, 700);
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnSalvar = botao(u"btnSalvar"_s, u"Salvar"_s, this);
    btnDesfazer = botao(u"btnDesfazer"_s, u"Desfazer"_s, this);
    btnRefazer = botao(u"btnRefazer"_s, u"Refazer"_s, this);
    btnVisualizar = botao(u"btnVisualizar"_s, u"Visualizar"_s, this);
    btnCopiar = botao(u"btnCopiar"_s, u"Copiar"_s, this);
    btnExcluir = botao(u"btnExcluir"_s, u"Excluir"_s, this);
    btnFechar = botao(u"btnFechar"_s, u"Fechar"_s, this);
    for (QPushButton* b : {btnSalvar, btnDesfazer, btnRefazer, btnVisualizar, btnCopiar, btnExcluir})
        barra->addWidget(b);
    barra->addWidget(new QLabel(u"Zoom:"_s));
    cbZoom = new QComboBox(this);
    cbZoom->setObjectName(u"cbZoom"_s);
    for (int z : {50, 75, 100, 150, 200, 300})
        cbZoom->addItem(QString::number(z) + "%", z / 100.0);
    // Index 2 is 100%, and the grid below starts at 1 mm; both equal the canvas's own defaults.
    // They are set before the signals are connected, since canvas_ does not exist yet and the
    // handlers would use it.
    cbZoom->setCurrentIndex(2);
    barra->addWidget(cbZoom);
    barra->addWidget(new QLabel(u"Grade (mm):"_s));
    edtGrade = new QDoubleSpinBox(this);
    edtGrade->setObjectName(u"edtGrade"_s);
    // 0 is a valid choice and turns snapping off.
    edtGrade->setRange(0, 20);
    edtGrade->setDecimals(1);
    edtGrade->setValue(1);
    barra->addWidget(edtGrade);
    barra->addStretch();
    barra->addWidget(btnFechar);
    raiz->addLayout(barra);

    auto* divisor = new QSplitter(this);
    raiz->addWidget(divisor, 1);

    // left: pages, bands, palette
    auto* esquerda = new QWidget(divisor);
    auto* le = new QVBoxLayout(esquerda);
    cbPaginas = new QComboBox(esquerda);
    cbPaginas->setObjectName(u"cbPaginas"_s);
    le->addWidget(cbPaginas);
    le->addWidget(new QLabel(u"Bandas (ordem de impressão):"_s));
    lstBandas = new QListWidget(esquerda);
    lstBandas->setObjectName(u"lstBandas"_s);
    le->addWidget(lstBandas, 1);
    cbTipoBanda = new QComboBox(esquerda);
    cbTipoBanda->setObjectName(u"cbTipoBanda"_s);
    cbTipoBanda->addItems(TDocumentoModelo::TiposBanda());
    cbTipoBanda->setCurrentText(u"Detalhe"_s);
    le->addWidget(cbTipoBanda);
    auto* lb = new QHBoxLayout;
    btnAdicionaBanda = botao(u"btnAdicionaBanda"_s, u"Adicionar"_s, esquerda);
    btnRemoveBanda = botao(u"btnRemoveBanda"_s, u"Remover"_s, esquerda);
    btnSobeBanda = botao(u"btnSobeBanda"_s, u"Subir"_s, esquerda);
    btnDesceBanda = botao(u"btnDesceBanda"_s, u"Descer"_s, esquerda);
    for (QPushButton* b : {btnAdicionaBanda, btnRemoveBanda, btnSobeBanda, btnDesceBanda})
        lb->addWidget(b);
    le->addLayout(lb);
    auto* paleta = new QGroupBox(u"Adicionar item"_s, esquerda);
    auto* lp = new QGridLayout(paleta);
    // Fills two columns row by row: the button with k = 3 goes to row 1, column 1.
    int k = 0;
    for (const QString& tipo : TDocumentoModelo::TiposItem()) {
        QPushButton* b = botao("btnItem_" + tipo, tipo, paleta);
        connect(b, &QPushButton::clicked, this, [this, tipo] { AdicionaItem(tipo); });
        lp->addWidget(b, k / 2, k % 2);
        ++k;
    }
    le->addWidget(paleta);
    auto* alinhar = new QGroupBox(u"Alinhar os itens escolhidos"_s, esquerda);
    auto* la = new QGridLayout(alinhar);
    const std::pair<const char*, TA> alinhamentos[] = {
        {"Esquerda", TA::Esquerda}, {"Direita", TA::Direita},           {"Topo", TA::Topo},
        {"Base", TA::Base},         {"Centro H", TA::CentroHorizontal}, {"Centro V", TA::CentroVertical}};
    int n = 0;
    // Spaces are dropped for the object name, so "Centro H" gives btnAlinhaCentroH. The capture `a
    // = a` makes a copy, because a structured binding cannot be captured by plain name before
    // C++20.
    for (const auto& [texto, a] : alinhamentos) {
        QPushButton* b =
            botao("btnAlinha" + QString::fromLatin1(texto).remove(' '), QString::fromLatin1(texto), alinhar);
        connect(b, &QPushButton::clicked, this, [this, a = a] { Alinha(a); });
        la->addWidget(b, n / 2, n % 2);
        ++n;
    }
    le->addWidget(alinhar);

    // centre: the canvas
    canvas_ = new TCanvasModelo(doc_);
    rolagem_ = new QScrollArea(divisor);
    // The canvas was created without a parent; the scroll area takes ownership here, as the ones
    // on the right do with their panels.
    rolagem_->setWidget(canvas_);
    // The canvas keeps its own size and the area scrolls over it; stretched to the viewport, a
    // zoomed page could not be scrolled to its end.
    rolagem_->setWidgetResizable(false);

    // right: properties, page, fields
    auto* direita = new QWidget(divisor);
    auto* ld = new QVBoxLayout(direita);
    auto* rolaProps = new QScrollArea(direita);
    pnlPropriedades = new TPainelPropriedades;
    pnlPropriedades->setObjectName(u"pnlPropriedades"_s);
    rolaProps->setWidget(pnlPropriedades);
    rolaProps->setWidgetResizable(true);
    ld->addWidget(rolaProps, 3);
    auto* rolaPagina = new QScrollArea(direita);
    pnlPagina = new TPainelPropriedades;
    pnlPagina->setObjectName(u"pnlPagina"_s);
    rolaPagina->setWidget(pnlPagina);
    rolaPagina->setWidgetResizable(true);
    ld->addWidget(rolaPagina, 2);
    ld->addWidget(new QLabel(u"Campos (duplo clique usa o campo):"_s));
    lstCampos = new QTreeWidget(direita);
    lstCampos->setObjectName(u"lstCampos"_s);
    lstCampos->setHeaderHidden(true);
    ld->addWidget(lstCampos, 2);
    // Each dataset is a top node with its fields below. Just the fields carry data, in the form
    // "dataset.field", and that is how the double click tells them from a dataset's node. A null
    // dataset is listed by name without fields.
    for (const auto& [nome, ds] : datasets_) {
        auto* no = new QTreeWidgetItem(lstCampos, {nome});
        for (int i = 0; ds && i < ds->FieldCount(); ++i) {
            auto* f = new QTreeWidgetItem(no, {ds->Fields(i).FieldName()});
            f->setData(0, Qt::UserRole, nome + "." + ds->Fields(i).FieldName());
        }
    }
    // The canvas column takes the extra width when the window grows; the starting sizes add up to
    // the 1280 of the window.
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({240, 720, 320});

    connect(btnSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(btnDesfazer, &QPushButton::clicked, this, [this] { Desfazer(); });
    connect(btnRefazer, &QPushButton::clicked, this, [this] { Refazer(); });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { Visualizar(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { reject(); });
    // The copies become the new choice, so a drag right after moves them and not the originals. If
    // the copy is refused, `novos` stays empty and just the band is chosen.
    connect(btnCopiar, &QPushButton::clicked, this, [this] {
        const int b = canvas_->BandaAtual();
        if (b < 0 || canvas_->ItensEscolhidos().isEmpty()) return;
        QList<int> novos;
        altera([&] { novos = doc_.CopiaItens(b, canvas_->ItensEscolhidos()); });
        canvas_->Escolhe(b, novos);
    });
    connect(btnExcluir, &QPushButton::clicked, this, [this] {
        const int b = canvas_->BandaAtual();
        if (b < 0 || canvas_->ItensEscolhidos().isEmpty()) return;
        // A copy of the list, since ItensEscolhidos() returns a reference to the canvas's own list
        // and the next line changes the choice. The choice goes first so that the refresh after
        // the removal does not ask for items that are gone.
        const QList<int> itens = canvas_->ItensEscolhidos();
        canvas_->Escolhe(b);
        altera([&] { doc_.RemoveItens(b, itens); });
    });
    connect(btnAdicionaBanda, &QPushButton::clicked, this, [this] { AdicionaBanda(); });
    connect(btnRemoveBanda, &QPushButton::clicked, this, [this] { RemoveBanda(); });
    connect(btnSobeBanda, &QPushButton::clicked, this, [this] { MoveBanda(-1); });
    connect(btnDesceBanda, &QPushButton::clicked, this, [this] { MoveBanda(1); });
    connect(cbZoom, &QComboBox::currentIndexChanged, this,
            [this] { canvas_->SetZoom(cbZoom->currentData().toDouble()); });
    connect(edtGrade, &QDoubleSpinBox::valueChanged, this, [this](double v) { canvas_->SetGrade(v); });
    // The test ends the round trip between list and canvas: a row set to match the canvas does not
    // choose again.
    connect(lstBandas, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha != canvas_->BandaAtual()) canvas_->Escolhe(linha);
    });
    // `activated` fires on the user's action only, so filling the combo from code does not come
    // back here.
    connect(cbPaginas, &QComboBox::activated, this, [this] {
        try {
            doc_.SetPaginaAtual(cbPaginas->currentData().toInt());
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
        // Band and item indexes belong to the page just left, so the choice is dropped before the
        // screen is rebuilt. After an error the rebuild also puts the combo back on the page the
        // document still has.
        canvas_->Escolhe(-1);
        atualizaTudo();
    });
    connect(lstCampos, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) {
        if (const QString campo = it->data(0, Qt::UserRole).toString(); !campo.isEmpty()) usaCampo(campo);
    });
    connect(canvas_, &TCanvasModelo::EscolhaMudou, this, [this] {
        if (lstBandas->currentRow() != canvas_->BandaAtual()) {
            // Without the blocker the list would answer with currentRowChanged while the canvas is
            // still announcing its choice.
            const QSignalBlocker bloqueio(lstBandas);
            lstBandas->setCurrentRow(canvas_->BandaAtual());
        }
        atualizaPropriedades();
    });
    // The canvas has already changed the document and itself, so only what surrounds it is
    // refreshed. The page panel is left alone.
    connect(canvas_, &TCanvasModelo::Alterou, this, [this] {
        atualizaBandas();
        atualizaPropriedades();
        atualizaTitulo();
    });
    new QShortcut(QKeySequence::Undo, this, [this] { Desfazer(); });
    new QShortcut(QKeySequence::Redo, this, [this] { Refazer(); });
    new QShortcut(QKeySequence::Save, this, [this] { Salvar(); });
    // Goes through the button, so that the shortcut and the click share one handler.
    new QShortcut(QKeySequence::Copy, this, [this] { btnCopiar->click(); });
}

// Names in the same "dataset.field" form as the tree's data, offered by the item panel; null
// datasets are skipped.
QStringList TfrmDesignerRelatorio::CamposOferecidos() const {
    QStringList r;
    for (const auto& [nome, ds] : datasets_)
        for (int i = 0; ds && i < ds->FieldCount(); ++i)
            r << nome + "." + ds->Fields(i).FieldName();
    return r;
}

// The refresh also runs after a refused change, so a panel showing the rejected value goes back to
// what the document holds. Each document call inside `mudanca` is its own undo step, and if a
// second one raises, the first stays applied. Only the platform's Exception is caught; others pass
// through.
void TfrmDesignerRelatorio::altera(const std::function<void()>& mudanca) {
    try {
        mudanca();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // First, because it drops a choice the change made invalid, and the functions below use that
    // choice to index the document. After undoing the addition of a band, for instance, its index
    // no longer exists.
    canvas_->Atualiza();
    atualizaBandas();
    atualizaPropriedades();
    atualizaPagina();
    atualizaTitulo();
}

// Needed when the page changes, as the band list and the settings then come from another part of
// the document; altera() does the rest of the refreshes without rebuilding the page combo.
void TfrmDesignerRelatorio::atualizaTudo() {
    const QSignalBlocker bloqueio(cbPaginas);
    cbPaginas->clear();
    // Starts at -1, the file's own bands. Data pages are left out, so a combo row is not a page
    // number: if page 0 is a data page and page 1 is not, the rows hold -1 and 1. That is why the
    // number travels as item data and is looked up with findData.
    for (int p = -1; p < doc_.Paginas(); ++p)
        if (doc_.PaginaEditavel(p)) cbPaginas->addItem(doc_.NomePagina(p), p);
    cbPaginas->setCurrentIndex(cbPaginas->findData(doc_.PaginaAtual()));
    cbPaginas->setVisible(doc_.Paginas() > 0);
    canvas_->Atualiza();
    atualizaBandas();
    atualizaPropriedades();
    atualizaPagina();
    atualizaTitulo();
}

void TfrmDesignerRelatorio::atualizaBandas() {
    // clear() moves the current row to -1, and without the blocker that would reach the canvas and
    // undo the user's choice on each refresh.
    const QSignalBlocker bloqueio(lstBandas);
    lstBandas->clear();
    for (int b = 0; b < doc_.Bandas(); ++b) {
        const QJsonObject o = doc_.Banda(b);
        QString texto = o.value(u"tipo").toString();
        // A band tied to a dataset shows it, as in "Detalhe (Vendas)".
        if (const QString ds = o.value(u"dataset").toString(); !ds.isEmpty()) texto += " (" + ds + ")";
        lstBandas->addItem(texto);
    }
    lstBandas->setCurrentRow(canvas_->BandaAtual());
    btnDesfazer->setEnabled(doc_.PodeDesfazer());
    btnRefazer->setEnabled(doc_.PodeRefazer());
}

void TfrmDesignerRelatorio::atualizaTitulo() {
    // Both texts go in a single arg() call, which fills the two places at once, so a "%1" within a
    // file name is not taken for a placeholder. The asterisk marks unsaved changes.
    setWindowTitle(QString::fromUtf8("Editor de relatórios - %1%2")
                       .arg(doc_.Arquivo().isEmpty() ? u"(novo)"_s : QFileInfo(doc_.Arquivo()).fileName(),
                            doc_.Alterado() ? u" *"_s : QString()));
    btnDesfazer->setEnabled(doc_.PodeDesfazer());
    btnRefazer->setEnabled(doc_.PodeRefazer());
}

// Three cases: one item shows that item's properties, a band with no items chosen shows the
// band's, and several items or no band leave the panel empty with a short text.
void TfrmDesignerRelatorio::atualizaPropriedades() {
    const int b = canvas_->BandaAtual();
    const QList<int>& itens = canvas_->ItensEscolhidos();
    if (b >= 0 && itens.size() == 1) {
        const int i = itens.first();
        const QJsonObject item = doc_.Item(b, i);
        const QString tipo = item.value(u"tipo").toString();
        // The callback keeps `b` and `i` by value, so it edits the item that was shown. Those
        // numbers are positions, which is why the panel must be filled again after each change
        // that can move items or bands.
        pnlPropriedades->Mostra(u"Item: "_s + tipo, TPainelPropriedades::DoItem(tipo, CamposOferecidos()),
                                item, [this, b, i](const QString& chave, const QJsonValue& v) {
                                    altera([&] { doc_.DefineItem(b, i, chave, v); });
                                });
        return;
    }
    if (b >= 0 && itens.isEmpty()) {
        QStringList nomes;
        for (const auto& [nome, ds] : datasets_)
            nomes << nome;
        pnlPropriedades->Mostra(u"Banda"_s, TPainelPropriedades::DaBanda(nomes), doc_.Banda(b),
                                [this, b](const QString& chave, const QJsonValue& v) {
                                    altera([&] { doc_.DefineBanda(b, chave, v); });
                                });
        return;
    }
    pnlPropriedades->Limpa(itens.size() > 1 ? QString::fromUtf8("%1 itens escolhidos").arg(itens.size())
                                            : u"Nada escolhido"_s);
}

void TfrmDesignerRelatorio::atualizaPagina() {
    using T = TPropriedade::TTipo;
    // `m` holds the settings as the engine resolves them, defaults and inheritance included, while
    // `pagina` is the raw JSON. The panel shows the first; the second tells whether the paper has
    // a size of its own.
    const report::TModeloRelatorio m = doc_.Modelo();
    const QJsonObject pagina = doc_.Configuracao(u"pagina"_s).toObject();
    const QJsonObject fonte = doc_.Configuracao(u"fonte"_s).toObject();
    // Either key is enough to show the paper as "personalizado", whatever size name the engine
    // reports.
    const bool propria = pagina.contains(u"largura") || pagina.contains(u"altura");
    const QJsonObject valores{
        {"titulo", doc_.Configuracao(u"titulo"_s)},
        {"tamanho", propria ? u"personalizado"_s : m.TamanhoPagina},
        {"largura", m.LarguraPersonalizada > 0 ? m.LarguraPersonalizada : m.LarguraPapel()},
        {"altura", m.AlturaPersonalizada > 0 ? m.AlturaPersonalizada : m.AlturaPapel()},
        {"orientacao", m.Paisagem ? u"paisagem"_s : u"retrato"_s},
        {"margemEsquerda", m.MargemEsquerda},
        {"margemSuperior", m.MargemSuperior},
        {"margemDireita", m.MargemDireita},
        {"margemInferior", m.MargemInferior},
        {"familia", m.Familia},
        {"tamanhoFonte", m.Tamanho}};
    const std::vector<TPropriedade> props{
        {T::Texto, "titulo", u"Título"_s},
        {T::Escolha, "tamanho", u"Papel"_s, {"A4", "80mm", "58mm", "personalizado"}},
        {T::Numero, "largura", u"Largura (mm)"_s},
        {T::Numero, "altura", u"Altura (mm)"_s},
        {T::Escolha, "orientacao", u"Orientação"_s, {"retrato", "paisagem"}},
        {T::Numero, "margemEsquerda", u"Margem esquerda"_s},
        {T::Numero, "margemSuperior", u"Margem superior"_s},
        {T::Numero, "margemDireita", u"Margem direita"_s},
        {T::Numero, "margemInferior", u"Margem inferior"_s},
        {T::Texto, "familia", u"Fonte padrão"_s},
        {T::Numero, "tamanhoFonte", u"Tamanho da fonte"_s}};
    // `m` is captured by value, so the callback works from the settings the panel was showing. The
    // raw objects are read again at the time of the edit, which keeps keys the panel does not
    // know. On a page that inherits "pagina" or "fonte", the first edit writes the whole object
    // into that page, and from then on the page no longer follows the root's.
    pnlPagina->Mostra(u"Página"_s, props, valores, [this, m](const QString& chave, const QJsonValue& v) {
        altera([&] {
            QJsonObject pagina = doc_.Configuracao(u"pagina"_s).toObject();
            QJsonObject fonte = doc_.Configuracao(u"fonte"_s).toObject();
            if (chave == u"titulo") {
                doc_.DefineConfiguracao(chave, v);
                return;
            }
            if (chave == u"familia" || chave == u"tamanhoFonte") {
                // The panel uses "tamanho" for the paper, so the font's size has another name
                // there and is translated back here.
                fonte.insert(chave == u"familia" ? u"familia"_s : u"tamanho"_s, v);
                doc_.DefineConfiguracao(u"fonte"_s, fonte);
                return;
            }
            // A named paper and an explicit size exclude each other in what is written: choosing
            // one removes the keys of the other.
            if (chave == u"tamanho") {
                if (v.toString() == u"personalizado") {
                    pagina.remove(u"tamanho");
                    pagina.insert(u"largura"_s, m.LarguraPapel());
                    // The custom size starts from the present paper; when its height is not above
                    // 0, it starts at 297.
                    pagina.insert(u"altura"_s, m.AlturaPapel() > 0 ? m.AlturaPapel() : 297.0);
                } else {
                    pagina.remove(u"largura");
                    pagina.remove(u"altura");
                    pagina.insert(u"tamanho"_s, v);
                }
            } else if (chave == u"largura" || chave == u"altura") {
                // Typing a width or a height turns the paper into a custom one. Both keys are
                // written, the untouched one with its present value.
                pagina.remove(u"tamanho");
                pagina.insert(u"largura"_s, chave == u"largura" ? v.toDouble() : m.LarguraPapel());
                pagina.insert(u"altura"_s, chave == u"altura" ? v.toDouble() : m.AlturaPapel());
            } else if (chave == u"orientacao") {
                pagina.insert(chave, v);
            } else {
                // The four margins live in one array, in the order left, top, right, bottom, so
                // changing one writes all of them. With 10 all around, margemDireita = 15 is index
                // 2 and gives [10, 10, 15, 10]. This branch takes whatever key is left, so a new
                // page property needs its own branch above, or indexOf would return -1.
                QJsonArray margens{m.MargemEsquerda, m.MargemSuperior, m.MargemDireita, m.MargemInferior};
                const QStringList ordem{"margemEsquerda", "margemSuperior", "margemDireita",
                                        "margemInferior"};
                margens.replace(int(ordem.indexOf(chave)), v);
                pagina.insert(u"margens"_s, margens);
            }
            doc_.DefineConfiguracao(u"pagina"_s, pagina);
        });
    });
}

// What the field does depends on the choice: a single item that can hold it receives it, and in
// the other cases a new "campo" item is created at the band's corner. Lines and rectangles hold no
// field, so they take the second way.
void TfrmDesignerRelatorio::usaCampo(const QString& campo) {
    const int b = canvas_->BandaAtual();
    if (b < 0) {
        ui::ShowMessage(u"Escolha a banda onde o campo vai ficar."_s);
        return;
    }
    const QList<int>& itens = canvas_->ItensEscolhidos();
    if (itens.size() == 1) {
        const int i = itens.first();
        const QJsonObject item = doc_.Item(b, i);
        const QString tipo = item.value(u"tipo").toString();
        // These kinds hold one field name, and the new one replaces it.
        if (tipo == u"campo" || tipo == u"imagem") {
            altera([&] { doc_.DefineItem(b, i, u"campo"_s, campo); });
            return;
        }
        if (tipo == u"texto" || tipo == u"barras") {
            altera([&] {
                // The field is added after the text in brackets: "Total: " becomes "Total:
                // [Vendas.Total]". A second double click appends again.
                doc_.DefineItem(b, i, u"texto"_s, item.value(u"texto").toString() + "[" + campo + "]");
            });
            return;
        }
        if (tipo == u"expressao") {
            const QString atual = item.value(u"expressao").toString();
            altera([&] {
                // An expression already there is kept and summed: "Page" becomes "Page +
                // Vendas.Total".
                doc_.DefineItem(b, i, u"expressao"_s, atual.isEmpty() ? campo : atual + " + " + campo);
            });
            return;
        }
    }
    int novo = -1;
    // Two document calls, so undoing the whole insertion takes two steps: first the field's name,
    // then the item.
    altera([&] {
        novo = doc_.AdicionaItem(b, u"campo"_s, 0, 0);
        doc_.DefineItem(b, novo, u"campo"_s, campo);
    });
    if (novo >= 0) canvas_->Escolhe(b, {novo});
}

void TfrmDesignerRelatorio::AdicionaItem(const QString& tipo) {
    int b = canvas_->BandaAtual();
    // With no band chosen the item goes to the last one; -1 remains only when the page has no
    // bands.
    if (b < 0) b = doc_.Bandas() - 1;
    if (b < 0) {
        ui::ShowMessage(u"Adicione uma banda antes dos itens."_s);
        return;
    }
    // Stays -1 if the change is refused, and then the choice is left as it is.
    int novo = -1;
    altera([&] { novo = doc_.AdicionaItem(b, tipo, 0, 0); });
    if (novo >= 0) canvas_->Escolhe(b, {novo});
}

void TfrmDesignerRelatorio::AdicionaBanda() {
    // Right after the chosen band, or at the end when there is none.
    const int posicao = canvas_->BandaAtual() >= 0 ? canvas_->BandaAtual() + 1 : doc_.Bandas();
    int nova = -1;
    altera([&] { nova = doc_.AdicionaBanda(cbTipoBanda->currentText(), posicao); });
    if (nova >= 0) canvas_->Escolhe(nova);
}

void TfrmDesignerRelatorio::RemoveBanda() {
    const int b = canvas_->BandaAtual();
    if (b < 0) return;
    // The choice is dropped before the removal; otherwise the index would point to the band that
    // takes the removed one's place.
    canvas_->Escolhe(-1);
    altera([&] { doc_.RemoveBanda(b); });
}

void TfrmDesignerRelatorio::MoveBanda(int passo) {
    const int b = canvas_->BandaAtual();
    if (b < 0) return;
    int nova = b;
    altera([&] { nova = doc_.MoveBanda(b, passo); });
    // The choice follows the band to its new place. At either end, or after a refused move, `nova`
    // equals `b` and the same band stays chosen.
    canvas_->Escolhe(nova);
}

// The first item of the choice is the reference and the others move to it, so fewer than two items
// leave nothing to do.
void TfrmDesignerRelatorio::Alinha(TA a) {
    const int b = canvas_->BandaAtual();
    if (b < 0 || canvas_->ItensEscolhidos().size() < 2) return;
    altera([&] { doc_.AlinhaItens(b, canvas_->ItensEscolhidos(), a); });
}

// Runs through altera() for its refresh: the restored document may lack the chosen band or items,
// and the canvas has to correct its choice.
void TfrmDesignerRelatorio::Desfazer() {
    altera([this] { doc_.Desfazer(); });
}
void TfrmDesignerRelatorio::Refazer() {
    altera([this] { doc_.Refazer(); });
}

bool TfrmDesignerRelatorio::Salvar() {
    try {
        // An optional check set by the caller. It stops the save by raising Exception, and it runs
        // first so that the file and its .bak are not touched.
        if (ConfereSalvar) ConfereSalvar();
        doc_.Salvar();
    } catch (const Exception& e) {
        ui::ShowError(u"O modelo não foi salvo:\r\n"_s + e.Message());
        // The result matters to podeFechar(): a failed save keeps the window open with the changes
        // in it.
        return false;
    }
    atualizaTitulo();
    return true;
}

// Builds the report from the document in memory, so the preview shows unsaved changes, and of the
// page being edited only. The datasets are the caller's own, registered under the same names; null
// ones are left out.
report::TRelatorio TfrmDesignerRelatorio::Previa() const {
    report::TRelatorio r;
    r.Modelo = doc_.Modelo();
    r.Arquivo = doc_.Arquivo();
    for (const auto& [nome, ds] : datasets_)
        if (ds) r.RegistrarDataSet(nome, *ds);
    for (auto it = variaveis_.cbegin(); it != variaveis_.cend(); ++it)
        r.Variavel(it.key(), it.value());
    return r;
}

void TfrmDesignerRelatorio::Visualizar() {
    try {
        report::TRelatorio r = Previa();
        r.ShowReport();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

// Answers true when closing loses nothing the user wants: no changes, changes saved, or changes
// given up. "Yes" closes only if the save worked, and any answer other than yes or no keeps the
// window open.
bool TfrmDesignerRelatorio::podeFechar() {
    if (!doc_.Alterado()) return true;
    switch (ui::MessageBox(QString::fromUtf8("O modelo %1 foi alterado. Salvar as alterações?")
                               .arg(QFileInfo(doc_.Arquivo()).fileName()),
                           u"Editor de relatórios"_s, ui::TMsgButtons::mbYesNoCancel,
                           ui::TMsgIcon::mtConfirmation)) {
    case ui::TModalResult::mrYes:
        return Salvar();
    case ui::TModalResult::mrNo:
        return true;
    default:
        return false;
    }
}

// The Fechar button and Esc arrive here, the window's close button in closeEvent, and QDialog's
// closeEvent itself calls reject(). fechando_ is set before the base call so that the question is
// not asked twice.
void TfrmDesignerRelatorio::reject() {
    if (fechando_ || podeFechar()) {
        fechando_ = true;
        QDialog::reject();
    }
}

void TfrmDesignerRelatorio::closeEvent(QCloseEvent* e) {
    if (fechando_ || podeFechar()) {
        fechando_ = true;
        e->accept();
        QDialog::closeEvent(e);
        return;
    }
    // The user cancelled or the save failed; ignoring the event keeps the window open.
    e->ignore();
}

void TfrmDesignerRelatorio::Editar(report::TRelatorio& relatorio, const QString& arquivoPadrao,
                                   const QByteArray& jsonPadrao, QWidget* parent,
                                   std::function<void()> confereSalvar) {
    // The component's own file is used if it exists; otherwise the default name is both where to
    // look and where to save.
    const QString arquivo = QFileInfo::exists(relatorio.Arquivo) ? relatorio.Arquivo : arquivoPadrao;
    // An existing file wins over the built-in layout, and an empty page is the last resort. A
    // template that cannot be read raises before the form is created, so the caller gets the
    // exception.
    TDocumentoModelo doc = QFileInfo::exists(arquivo) ? TDocumentoModelo::Abrir(arquivo)
                           : jsonPadrao.isEmpty()     ? TDocumentoModelo::Novo(arquivo)
                                                      : TDocumentoModelo::DeJson(jsonPadrao, arquivo);
    TDataSets datasets;
    for (auto it = relatorio.DataSets().cbegin(); it != relatorio.DataSets().cend(); ++it)
        datasets.emplace_back(relatorio.NomeDataSet(it.key()), it.value());
    TfrmDesignerRelatorio form(std::move(doc), std::move(datasets), relatorio.Variaveis(), parent);
    // Set before the modal loop starts, as the user can save at any moment within it.
    form.ConfereSalvar = std::move(confereSalvar);
    ui::ExecModal(form);
    // the component prints what was saved from now on
    if (QFileInfo::exists(form.Documento().Arquivo()) && !form.Documento().Alterado()) {
        // Read back from the file and not taken from the document's Modelo(), which gives just the
        // page that was being edited. When the file does not exist or changes were given up at
        // closing, the component keeps the model it had.
        relatorio.Modelo = report::TModeloRelatorio::LerArquivo(form.Documento().Arquivo());
        relatorio.Arquivo = form.Documento().Arquivo();
    }
}

} // namespace qelt::designer
