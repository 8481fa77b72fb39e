/*
 * Runs the counter sale in one full-screen dialog, from finding the till and the open sale to
 * payment, cancelling and closing the till. The constructor builds the widgets and then their
 * captions; each show runs FormShow, which loads the settings and leaves a current sale in venda_.
 * Buttons and shortcut labels send a TComandoPDV2 to Executa through protegido, which turns
 * exceptions into messages. Ending a sale leads back to VendaExiste, so the next entry has a sale
 * to go to. Whether a label in Ajuda is hidden also decides if its command may run.
 */
#include "pos/venda/screens/FrmPDVNovo.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/screens/FrmAbreCaixa.h"
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/ServicoVendaPDV2.h"
#include "pos/venda/VendaAberta.h"
#include "pos/venda/screens/AjudaPDV2.h"
#include "pos/venda/screens/TelasVenda.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

// Without focus of its own, a clicked button leaves the cursor in the entry box, where the next
// code is expected.
QPushButton* botaoPDV2(QWidget* pai, const char* nome) {
    auto* b = new QPushButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* rotuloPDV2(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// A colour as CONFIG.BACKGROUND holds it: a name, "#RRGGBB", or a number in blue-green-red order.
QColor corFundoPDV2(const QString& texto) {
    // A number is tried first and holds red in its lowest byte: 255 gives pure red and 16711680,
    // which is 0xFF0000, gives pure blue. Otherwise a leading "cl" is dropped, so clNavy is looked
    // up as navy. An unknown name gives an invalid colour, which criaCaptions ignores.
    bool numero = false;
    const qlonglong v = texto.trimmed().toLongLong(&numero);
    if (numero) return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    QString nome = texto.trimmed();
    if (nome.startsWith(QLatin1String("cl"), Qt::CaseInsensitive)) nome = nome.mid(2);
    return QColor::fromString(nome.toLower());
}

} // namespace

// The order counts. The object name is set before Habilitacoes, which receives it, and criaTela
// comes before criaCaptions, which writes on the buttons and on the Ajuda labels made there.
TFrmPDV_Novo::TFrmPDV_Novo(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto),
      servico_(std::make_unique<TServicoVenda>(contexto_.Sessao(), TServicoVendaPDV2::Politica())) {
    setObjectName("FrmPDV_Novo");
    setWindowFlag(Qt::FramelessWindowHint);
    criaTela();
    criaCaptions();
    // 3: the counter only.
    contexto_.UsaModoVenda(QStringLiteral("PDV"));
    Dados->Habilitacoes(Dados->aMenu, objectName());
    // 5-7: this terminal, the price tables, the entry mode.
    Dados->qryTerminal.Close();
    Dados->qryTerminal.ParamByName("NOME").SetAsString(Dados->Getcomputer());
    Dados->qryTerminal.Open();
    ehCaixaRapido = servico_->Config().CaixaRapido;
    connect(&Timer1, &QTimer::timeout, this, [this] {
        lblDataHora->setText(QLocale().toString(contexto_.Relogio().AgoraLocal(), QLocale::ShortFormat));
    });
    Timer1.start(1000);
    connect(&VIZeBAL1, &devices::TVizeBalanca::LePesoTerminado, this, &TFrmPDV_Novo::PesoLido);
}

// closeEvent deactivates the scale as well; this covers a screen destroyed without having been
// closed.
TFrmPDV_Novo::~TFrmPDV_Novo() {
    VIZeBAL1.Desativar();
}

// Builds the widgets in code and connects them last, once everything the handlers touch exists.
// pnlEsquerda and pnlGrade are local here and found again by object name in proporcoes, so
// renaming either breaks the sizing there.
void TFrmPDV_Novo::criaTela() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pnlFundo = new QWidget(this);
    pnlFundo->setObjectName("pnlFundo");
    pnlFundo->setAutoFillBackground(true);
    raiz->addWidget(pnlFundo);
    auto* fundo = new QVBoxLayout(pnlFundo);

    // Top bar.
    pnlTopo = new QWidget(pnlFundo);
    auto* topo = new QHBoxLayout(pnlTopo);
    imgLogo = rotuloPDV2(pnlTopo, "imgLogo");
    lblDataHora = rotuloPDV2(pnlTopo, "lblDataHora");
    lblOperador = rotuloPDV2(pnlTopo, "lblOperador");
    lblCaixa = rotuloPDV2(pnlTopo, "lblCaixa");
    lblVendedor = rotuloPDV2(pnlTopo, "lblVendedor");
    lblVenda = rotuloPDV2(pnlTopo, "lblVenda");
    pnlTabela = new QWidget(pnlTopo);
    auto* tabela = new QHBoxLayout(pnlTabela);
    tabela->addWidget(new QLabel(QStringLiteral("Tabela:")));
    cbTabela = new QComboBox(pnlTabela);
    cbTabela->setObjectName("cbTabela");
    tabela->addWidget(cbTabela);
    lblTabela = rotuloPDV2(pnlTabela, "lblTabela");
    lblTabela->hide();
    pnlTabela->hide();
    imgConfig = rotuloPDV2(pnlTopo, "imgConfig", QStringLiteral("⚙"));
    imgMinimiza = rotuloPDV2(pnlTopo, "imgMinimiza", QStringLiteral("_"));
    imgFecha = rotuloPDV2(pnlTopo, "imgFecha", QStringLiteral("X"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{imgLogo, lblDataHora, lblOperador, lblCaixa, lblVendedor, lblVenda})
        topo->addWidget(w);
    topo->addWidget(pnlTabela);
    topo->addStretch(1);
    for (QLabel* l : {imgConfig, imgMinimiza, imgFecha}) {
        // These are plain labels with no click signal, so their mouse events reach the screen
        // through its event filter.
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        topo->addWidget(l);
    }
    fundo->addWidget(pnlTopo);

    lblMensagem = rotuloPDV2(pnlFundo, "lblMensagem");
    lblAchado = rotuloPDV2(pnlFundo, "lblAchado");
    lblAchado->hide();
    fundo->addWidget(lblMensagem);
    fundo->addWidget(lblAchado);

    // Main area: the left column and the grid.
    auto* meio = new QHBoxLayout;
    auto* esquerda = new QWidget(pnlFundo);
    esquerda->setObjectName("pnlEsquerda");
    auto* col = new QVBoxLayout(esquerda);
    imgProduto = rotuloPDV2(esquerda, "imgProduto");
    imgProduto->setAlignment(Qt::AlignCenter);
    imgProduto->setScaledContents(false);
    col->addWidget(imgProduto);
    col->addWidget(new QLabel(QString::fromUtf8(" Código | Cód. Barras | Descrição | Referência")));
    EdtProdutoP = new QLineEdit(esquerda);
    EdtProdutoP->setObjectName("EdtProdutoP");
    EdtProdutoP->setMaxLength(40);
    col->addWidget(EdtProdutoP);
    auto* valores = new QGridLayout;
    valores->addWidget(new QLabel(QStringLiteral("Qtde.")), 0, 0);
    valores->addWidget(new QLabel(QString::fromUtf8("Valor Unitário")), 0, 1);
    valores->addWidget(new QLabel(QStringLiteral("Total Item")), 0, 2);
    edtQtd = new QLineEdit(QStringLiteral("1"), esquerda);
    edtQtd->setObjectName("edtQtd");
    edtPreco = new QLineEdit(QStringLiteral("0,00"), esquerda);
    edtPreco->setObjectName("edtPreco");
    lblTotalItem = rotuloPDV2(esquerda, "lblTotalItem", QStringLiteral("0,00"));
    valores->addWidget(edtQtd, 1, 0);
    valores->addWidget(edtPreco, 1, 1);
    valores->addWidget(lblTotalItem, 1, 2);
    col->addLayout(valores);
    col->addWidget(new QLabel(QString::fromUtf8(" Atalhos rápidos")));
    auto* rapidos = new QGridLayout;
    btnCaixa = botaoPDV2(esquerda, "btnCaixa");
    btnSangria = botaoPDV2(esquerda, "btnSangria");
    btnSuprimento = botaoPDV2(esquerda, "btnSuprimento");
    btnCancelar = botaoPDV2(esquerda, "btnCancelar");
    btnVendedor = botaoPDV2(esquerda, "btnVendedor");
    btnMais = botaoPDV2(esquerda, "btnMais");
    btnPagar = botaoPDV2(esquerda, "btnPagar");
    rapidos->addWidget(btnCaixa, 0, 0);
    rapidos->addWidget(btnSangria, 0, 1);
    rapidos->addWidget(btnSuprimento, 0, 2);
    rapidos->addWidget(btnCancelar, 1, 0);
    rapidos->addWidget(btnVendedor, 1, 1);
    rapidos->addWidget(btnMais, 1, 2);
    rapidos->addWidget(btnPagar, 2, 0, 1, 3);
    col->addLayout(rapidos);
    col->addStretch(1);
    meio->addWidget(esquerda);

    auto* direita = new QWidget(pnlFundo);
    direita->setObjectName("pnlGrade");
    auto* dir = new QVBoxLayout(direita);
    grdItens = new QTableWidget(0, 11, direita);
    grdItens->setObjectName("grdItens");
    grdItens->setHorizontalHeaderLabels({"Item", QString::fromUtf8("Código"), "Produto",
                                         QString::fromUtf8("Acréscimo"), "Desconto", "UN", "Del (-)", "Qtde",
                                         "Ad (+)", "Unit.", "Total"});
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->setShowGrid(false);
    grdItens->setSortingEnabled(false);
    grdItens->verticalHeader()->hide();
    grdItens->horizontalHeader()->setSectionsMovable(false);
    // Sets every column to a fixed width, so it has to come before the call that lets column 2
    // stretch. The fixed widths below add up to 655 pixels, and the product column gets what
    // remains.
    grdItens->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdItens->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // the fixed columns as narrow as their figures, so the grid fits a 1366-pixel screen beside
    // the left column and the product keeps the rest
    for (const auto& [coluna, largura] :
         {std::pair{0, 45}, std::pair{1, 80}, std::pair{3, 75}, std::pair{4, 75}, std::pair{5, 40},
          std::pair{6, 55}, std::pair{7, 60}, std::pair{8, 55}, std::pair{9, 80}, std::pair{10, 90}})
        grdItens->setColumnWidth(coluna, largura);
    grdItens->installEventFilter(this);
    dir->addWidget(grdItens, 1);
    grdBusca = new QTableWidget(0, 6, direita);
    grdBusca->setObjectName("grdBusca");
    grdBusca->setHorizontalHeaderLabels({QString::fromUtf8("Código"), QString::fromUtf8("Código de barra"),
                                         "Produto", "UN", "Estoque", QString::fromUtf8("Preço de venda")});
    grdBusca->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBusca->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBusca->verticalHeader()->hide();
    grdBusca->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdBusca->installEventFilter(this);
    grdBusca->hide();
    dir->addWidget(grdBusca, 1);
    pnlTroco = new QWidget(direita);
    pnlTroco->setObjectName("pnlTroco");
    auto* troco = new QGridLayout(pnlTroco);
    troco->addWidget(new QLabel(QStringLiteral("TOTAL")), 0, 0);
    troco->addWidget(new QLabel(QStringLiteral("TROCO")), 0, 1);
    Label5 = rotuloPDV2(pnlTroco, "Label5");
    Label4 = rotuloPDV2(pnlTroco, "Label4");
    troco->addWidget(Label5, 1, 0);
    troco->addWidget(Label4, 1, 1);
    pnlTroco->hide();
    dir->addWidget(pnlTroco);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(new QLabel(QStringLiteral("Itens:")));
    lblItens = rotuloPDV2(direita, "lblItens", QStringLiteral("0"));
    baixo->addWidget(lblItens);
    lblDica = rotuloPDV2(direita, "lblDica", QStringLiteral("Pressione DELETE para excluir o item."));
    baixo->addWidget(lblDica, 1);
    GrpTroca = new QWidget(direita);
    GrpTroca->setObjectName("GrpTroca");
    auto* grpTroca = new QHBoxLayout(GrpTroca);
    lblTotalTroca = new QLabel(QStringLiteral("Total troca R$:"));
    lblValor_Troca = rotuloPDV2(GrpTroca, "lblValor_Troca", QStringLiteral("0,00"));
    grpTroca->addWidget(lblTotalTroca);
    grpTroca->addWidget(lblValor_Troca);
    GrpTroca->hide();
    baixo->addWidget(GrpTroca);
    baixo->addWidget(new QLabel(QStringLiteral("Total R$:")));
    lblTotal = rotuloPDV2(direita, "lblTotal", QStringLiteral("0,00"));
    baixo->addWidget(lblTotal);
    dir->addLayout(baixo);
    meio->addWidget(direita, 1);
    fundo->addLayout(meio, 1);

    lblRodape = rotuloPDV2(pnlFundo, "lblRodape");
    fundo->addWidget(lblRodape);
    pnlAtalhos = new QWidget(pnlFundo);
    pnlAtalhos->setObjectName("pnlAtalhos");
    auto* atalhos = new QHBoxLayout(pnlAtalhos);
    using C = TComandoPDV2;
    for (const auto& [texto, c] :
         std::initializer_list<std::pair<const char*, C>>{{"F3 - Listagem NFC-e", C::ListaNFCe},
                                                          {"Ctrl + R | Receber", C::Receber},
                                                          {"F11 - Suprimento        ", C::Suprimento},
                                                          {"F9 - Resumo Caixa", C::ResumoCaixa},
                                                          {"F10 | Retirada", C::Sangria},
                                                          {"Ctrl+L | Busca Preço", C::BuscaPreco},
                                                          {"F6 | Importar", C::Importar}}) {
        auto* r = new TRotuloAtalho(QString::fromUtf8(texto), c, pnlAtalhos);
        atalhos->addWidget(r);
        connect(r, &TRotuloAtalho::Clicado, this,
                [this](TComandoPDV2 cmd) { protegido([this, cmd] { Executa(cmd); }); });
    }
    pnlAtalhos->hide();
    fundo->addWidget(pnlAtalhos);

    // Created after pnlFundo and with the same parent, so the help panel is drawn above the rest
    // of the screen when shown.
    Ajuda = new TAjudaPDV2(this);
    Ajuda->hide();
    connect(Ajuda, &TAjudaPDV2::Comando, this,
            [this](TComandoPDV2 c) { protegido([this, c] { Executa(c); }); });
    connect(Ajuda, &TAjudaPDV2::Fechado, this, [this] { focaProduto(); });

    EdtProdutoP->installEventFilter(this);
    edtQtd->installEventFilter(this);
    edtPreco->installEventFilter(this);
    // textChanged also fires when code writes the box, unlike textEdited below. Code that sets the
    // text without wanting a search therefore lowers PesquisaProduto first.
    connect(EdtProdutoP, &QLineEdit::textChanged, this, [this] { protegido([this] { buscaViva(); }); });
    // Typed text is turned to capitals. setText moves the cursor to the end, so its place is put
    // back, otherwise a letter typed in the middle of a word would send the next one to the end.
    // setText does not emit textEdited, so this handler does not call itself.
    connect(EdtProdutoP, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = EdtProdutoP->cursorPosition();
            EdtProdutoP->setText(t.toUpper());
            EdtProdutoP->setCursorPosition(pos);
        }
    });
    connect(grdItens, &QTableWidget::currentCellChanged, this, [this] { mostraFoto(); });
    connect(grdBusca, &QTableWidget::cellDoubleClicked, this, [this](int linha) {
        // The row is recorded before the text is written, and a typed quantity survives the
        // choice: with "3*CAF" in the box, the star is at 1, left(2) keeps "3*" and the full
        // description follows it.
        linhaBusca_ = linha;
        const QString t = EdtProdutoP->text();
        const int estrela = t.indexOf('*');
        PesquisaProduto = false;
        EdtProdutoP->setText((estrela >= 0 ? t.left(estrela + 1) : QString()) +
                             busca_.value(linha).Descricao);
        PesquisaProduto = true;
        EdtProdutoP->setFocus();
    });
    // activated comes only from a choice made by the user, so filling the list in FormShow does
    // not move the focus.
    connect(cbTabela, &QComboBox::activated, this, [this] {
        if (CaixaAberto) focaProduto();
    });
    cbTabela->installEventFilter(this);

    const auto liga = [this](QPushButton* b, TComandoPDV2 c) {
        connect(b, &QPushButton::clicked, this, [this, c] { protegido([this, c] { Executa(c); }); });
    };
    // One button both opens and closes the till. btnCaixaTag says which applies, 1 to open and 2
    // to close, and has to change together with the caption wherever the till's state changes.
    liga(btnCaixa, TComandoPDV2::Caixa);
    liga(btnSangria, TComandoPDV2::Sangria);
    liga(btnSuprimento, TComandoPDV2::Suprimento);
    liga(btnCancelar, TComandoPDV2::Cancelar);
    liga(btnVendedor, TComandoPDV2::Vendedor);
    liga(btnMais, TComandoPDV2::Ajuda);
    liga(btnPagar, TComandoPDV2::Pagar);
}

// Creation step 2: captions by the shortcut scheme.
void TFrmPDV_Novo::criaCaptions() {
    // Needs the widgets and Ajuda from criaTela. With no parameter row the background stays as it
    // is and the second shortcut scheme below applies.
    data::TQuery& par = Dados->qryParametro;
    if (!par.Active()) par.Open();
    const QString fundo = par.IsEmpty() ? QString() : par.FieldByName("BACKGROUND").AsString();
    if (!fundo.trimmed().isEmpty()) {
        const QColor cor = corFundoPDV2(fundo);
        if (cor.isValid()) {
            QPalette p = pnlFundo->palette();
            p.setColor(QPalette::Window, cor);
            pnlFundo->setPalette(p);
        }
    }
    // Picks one of two key schemes, and the same key can do opposite things: F7 cancels the sale
    // in this one and finishes it in the other. A caption changed here must agree with the key
    // handling for the same scheme.
    atalhosSys_ = !par.IsEmpty() && par.FieldByName("ATALHOS_SYS").AsString() == "S";
    btnVendedor->setText("F4\r\nVENDEDOR");
    btnMais->setText(QString::fromUtf8("F12\r\nMAIS OPÇÕES"));
    btnCaixa->setText("F2\r\nFECHAR CAIXA");
    const auto rot = [this](TComandoPDV2 c) { return Ajuda->Rotulo(c); };
    if (atalhosSys_) {
        btnPagar->setText("FINALIZAR VENDA   F8");
        btnCancelar->setText("F7\r\nCANCELAR VENDA");
        btnSangria->setText("F10\r\nRETIRADA");
        btnSuprimento->setText("F11\r\nSUPRIMENTO");
        // Under this scheme the other help labels keep the captions they were built with, which is
        // why the method returns here and the second scheme rewrites nearly every one of them
        // below.
        Ajuda->lblRecuperar1->hide();
        pnlAtalhos->show();
        rot(TComandoPDV2::ResumoCaixa)->show();
        rot(TComandoPDV2::Pagar)->show();
        return;
    }
    btnPagar->setText("FINALIZAR VENDA   F7");
    btnCancelar->setText("F6\r\nCANCELAR VENDA");
    btnSangria->setText("F9\r\nRETIRADA");
    btnSuprimento->setText("F10\r\nSUPRIMENTO");
    rot(TComandoPDV2::BuscaAvancada)->setText(QString::fromUtf8("F3 - Busca avançada"));
    Ajuda->lblImportar->setText("Alt + I - Importar");
    Ajuda->lblCongelar->setText("F5 - Gravar venda");
    Ajuda->lblRecuperar1->setText("F1 - Recuperar venda");
    rot(TComandoPDV2::Pagar)->setText("F7 - Concluir venda");
    rot(TComandoPDV2::Cancelar)->setText("F6 - Cancelar venda");
    rot(TComandoPDV2::ResumoCaixa)->setText("F8 - Resumo caixa");
    rot(TComandoPDV2::Sangria)->setText("F9 - Retirada de caixa");
    rot(TComandoPDV2::Suprimento)->setText("F10 - Entrada de caixa");
    rot(TComandoPDV2::ListaNFCe)->setText("F11 - Listar NFCe");
}

void TFrmPDV_Novo::proporcoes() {
    const QRect tela = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : rect();
    const double W = tela.width(), H = tela.height();
    const auto px = [](double v) { return int(v + 0.5); };
    QWidget* esquerda = findChild<QWidget*>("pnlEsquerda");
    const int largura = px(0.26 * W);
    esquerda->setFixedWidth(largura);
    findChild<QWidget*>("pnlGrade")->setFixedHeight(px(0.66 * H));
    imgProduto->setFixedHeight(px(largura / 1.8));
    lblTotalItem->setFixedWidth(px(0.10 * W));
    edtPreco->setFixedWidth(px(0.08 * W));
    edtQtd->setFixedWidth(px(0.05 * W));
    for (QWidget* w : std::initializer_list<QWidget*>{EdtProdutoP, edtQtd, edtPreco, lblTotalItem})
        w->setFixedHeight(px(0.08 * H));
    // the captions as large as the narrowest button lets them, never below a readable 11 px: a
    // share of the height alone gave 7 px on a 768-line screen
    const QSize botao(px(0.07 * W), px(0.085 * H));
    // On 1366 by 768 the buttons are 96 by 65 and the text starts at 12 pixels, from 0.016 * 768 =
    // 12.3. Each caption line may then take 96 - 8 = 88 pixels, the 8 being left as a margin.
    int tamanho = qMax(11, px(0.016 * H));
    const auto cabe = [&](int t) {
        QFont f = btnCaixa->font();
        f.setPixelSize(t);
        const QFontMetrics m(f);
        for (QPushButton* b : {btnCaixa, btnSangria, btnSuprimento, btnCancelar, btnVendedor, btnMais})
            for (const QString& linha : b->text().split(QRegularExpression(QStringLiteral("\r?\n"))))
                if (m.horizontalAdvance(linha) > botao.width() - 8) return false;
        return true;
    };
    // Shrinks one pixel at a time until the widest line fits on all six buttons, so they share one
    // size. At 11 it stops even if a line is still too wide.
    while (tamanho > 11 && !cabe(tamanho))
        --tamanho;
    for (QPushButton* b : {btnCaixa, btnSangria, btnSuprimento, btnCancelar, btnVendedor, btnMais}) {
        b->setFixedSize(botao);
        QFont f = b->font();
        f.setPixelSize(tamanho);
        b->setFont(f);
    }
    btnPagar->setFixedHeight(px(0.065 * H));
    lblRodape->setFixedHeight(px(0.034 * H));
    const auto fonte = [&](QWidget* w, double k) {
        QFont f = w->font();
        f.setPixelSize(qMax(1, px(k * H)));
        w->setFont(f);
    };
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblMensagem, lblRodape, EdtProdutoP, edtQtd, edtPreco, lblTotalItem})
        fonte(w, 0.025);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTotal, lblItens})
        fonte(w, 0.02);
    fonte(btnPagar, 0.015);
    fonte(lblDica, 0.016);
    // Rounded boxes (radius 15) on the entry boxes and panels.
    for (QWidget* w :
         std::initializer_list<QWidget*>{EdtProdutoP, edtQtd, edtPreco, lblTotalItem, btnCaixa, btnSangria,
                                         btnSuprimento, btnCancelar, btnVendedor, btnMais, btnPagar})
        w->setStyleSheet(w->styleSheet() + "border-radius: 15px;");
}

void TFrmPDV_Novo::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    proporcoes();
}

// Each show runs FormShow again, so its steps have to bear repeating. Once fechou is set the
// screen is on its way out and must not look for a sale or a till again.
void TFrmPDV_Novo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (fechou) return;
    protegido([this] { FormShow(); });
}

// The order matters: the settings are loaded before the locks and the terminal test that read
// them, and the till is settled before VendaExiste, which marks the sale with the session's till
// and batch. A missing terminal ends it before any sale is created.
void TFrmPDV_Novo::FormShow() {
    // 1-2: the whole screen; receipt layouts 0 where empty.
    if (QScreen* s = QApplication::primaryScreen()) setGeometry(s->geometry());
    ZeraLayoutsTerminal(Dados->Conexao, Dados->NomeTerminal);
    // 4: the message line and the footer.
    lblMensagem->setText(empresaPDV("FANTASIA"));
    if (Dados->qryEmpresa.Active() && !Dados->qryEmpresa.IsEmpty()) {
        QPixmap logo;
        logo.loadFromData(Dados->qryEmpresa.FieldByName("LOGOMARCA").AsBytes());
        if (!logo.isNull()) imgLogo->setPixmap(logo.scaledToHeight(48));
    }
    const QString rodape = empresaPDV("OBSNFCE");
    lblRodape->setText(
        rodape.trimmed().isEmpty() ? QString::fromUtf8("AGRADECEMOS A PREFERÊNCIA, VOLTE SEMPRE!") : rodape);
    // 5-9.
    contexto_.UsaTelaVenda(QStringLiteral("PDV"));
    PesquisaProduto = true;
    servico_->DefineConfig(TServicoVenda::CarregaConfig(contexto_.Sessao()));
    const TConfigPDV& cfg = servico_->Config();
    pnlTabela->setVisible(cfg.TabelaPreco == "S");
    // Filled only while empty, otherwise showing the screen again would list each price table
    // twice. The code is kept as the item's data beside the visible description.
    if (cfg.TabelaPreco == "S" && cbTabela->count() == 0) {
        data::TQuery t(&Dados->Conexao);
        t.SetSQL("select CODIGO, DESCRICAO from tabela_preco where fkempresa=:id order by descricao");
        t.ParamByName("id").SetAsInteger(Dados->EmpresaAtual());
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            cbTabela->addItem(t.FieldByName("DESCRICAO").AsString(), t.FieldByName("CODIGO").AsInteger());
    }
    Ajuda->Rotulo(TComandoPDV2::Troca)
        ->setVisible(CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "USA_TEF") == "S");
    Ajuda->Rotulo(TComandoPDV2::Desconto)->setVisible(empresaPDV("DESCONTO_ITEM_PDV") == "S");
    Ajuda->Rotulo(TComandoPDV2::ResumoCaixa)->setVisible(empresaPDV("EXIBE_RESUMO_CAIXA") == "S");
    // 10: the entry fields' locks.
    if (ehCaixaRapido == "N") {
        edtQtd->setReadOnly(false);
        edtPreco->setReadOnly(false);
    } else {
        edtPreco->setReadOnly(cfg.BloquearPreco == "S");
    }
    // 11: the terminal.
    if (!cfg.TerminalExiste) {
        ui::ShowError(QString::fromUtf8("Terminal não cadastrado!"));
        fechou = true;
        // The rejection is queued because this runs inside showEvent: the dialog finishes showing
        // first and is closed from the event loop afterwards.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    contexto_.DefineTerminalCaixa(cfg.EhCaixa == "S");
    TRotuloAtalho* rotCaixa = Ajuda->Rotulo(TComandoPDV2::Caixa);
    if (Dados->TerminalCaixa) {
        // 12: the operator's till.
        const TCaixaPDV c = TServicoCaixaPDV(contexto_.Sessao()).CaixaAberto();
        if (c.Codigo > 0) {
            // Both the context and the sale service are told the till and batch, so that screens
            // opened from here and items added through the service refer to the same one.
            contexto_.UsaCaixa(c.Codigo, c.Lote);
            servico_->UsaCaixa(c.Codigo, c.Lote);
            habilitacampos(true);
            btnCaixa->setText("FECHAR CAIXA\r\nF2");
            rotCaixa->setText("F2 - Fechar caixa");
            btnCaixaTag = 2;
            CaixaAberto = true;
        } else {
            btnCaixa->setText("ABRIR CAIXA\r\nF2");
            rotCaixa->setText("F2 - Abrir caixa");
            btnCaixaTag = 1;
            habilitacampos(false);
        }
    } else {
        // 13: order mode.
        setWindowTitle(QStringLiteral("PV - Pedido de Venda"));
        lblOperador->setText(QString::fromUtf8("Usuário:") + Dados->vUsuario);
        habilitacampos(true);
        // An order terminal has no till, so the till commands are greyed out. The till label being
        // disabled also keeps the offer to open a till, further down, from appearing.
        for (TComandoPDV2 c : {TComandoPDV2::Caixa, TComandoPDV2::Importar, TComandoPDV2::ResumoCaixa,
                               TComandoPDV2::Sangria, TComandoPDV2::Suprimento})
            Ajuda->Rotulo(c)->setEnabled(false);
        Ajuda->lblImportar->setEnabled(false);
    }
    // 14: the open sale.
    VendaExiste();
    // 15: the till opening is offered while the operator holds no open till.
    if (!rotCaixa->isHidden() && rotCaixa->isEnabled() && !CaixaAberto && Dados->TerminalCaixa) AbrirCaixa();
    MostraCaixa();
    QCoreApplication::processEvents();
    focaProduto();
    ConfiguraBalanca();
    Ajuda->hide();
}

// More than appearance: Pagar, CancelarVenda, Congelar, PreVenda and Orcamento return when their
// label is hidden, so hiding the labels here also blocks those commands. btnCaixa is not in the
// list, as it must stay usable to open a till.
void TFrmPDV_Novo::habilitacampos(bool Value) {
    using C = TComandoPDV2;
    for (C c : {C::Suprimento, C::Sangria, C::BuscaPreco, C::ExcluirItem, C::Cancelar, C::Pagar, C::Receber,
                C::Desconto})
        if (TRotuloAtalho* r = Ajuda->Rotulo(c)) r->setVisible(Value);
    for (QPushButton* b : {btnSuprimento, btnSangria, btnCancelar, btnPagar})
        b->setVisible(Value);
    EdtProdutoP->setEnabled(Value);
    Ajuda->Rotulo(C::RemoverLeitor)->show();
}

// Asks for the till again instead of trusting CaixaAberto. Without one the descriptions are
// cleared, but an order terminal keeps the user name that FormShow wrote, since it never has a
// till.
void TFrmPDV_Novo::MostraCaixa() {
    const TCaixaPDV c = TServicoCaixaPDV(contexto_.Sessao()).CaixaAberto();
    if (c.Codigo == 0) {
        setWindowTitle(Dados->TerminalCaixa ? QStringLiteral(" ") : QStringLiteral("PV - Pedido de Venda"));
        lblCaixa->clear();
        if (Dados->TerminalCaixa) lblOperador->clear();
        Dados->vConta.clear();
        return;
    }
    setWindowTitle(QStringLiteral("PDV - Venda de Balcão"));
    lblCaixa->setText(c.Descricao);
    lblOperador->setText(Dados->vUsuario);
    contexto_.DescreveCaixa(c.Descricao);
}

void TFrmPDV_Novo::CaixaFoiAberto() {
    // the sale begun before the opening is this till's, and so is every one after it
    const core::TSessao s = contexto_.Sessao();
    // The session is read afresh because it now carries the new till; the service still holds the
    // former one until told. An existing sale is then moved over to that till with its batch and
    // date.
    servico_->UsaCaixa(s.Caixa, s.Lote);
    if (venda_ > 0) RetomaVenda(s.Banco(), venda_, s.Caixa, s.Lote, s.Hoje());
    habilitacampos(true);
    CaixaAberto = true;
    btnCaixa->setText("FECHAR CAIXA\r\nF2");
    Ajuda->Rotulo(TComandoPDV2::Caixa)->setText("F2 - Fechar caixa");
    btnCaixaTag = 2;
    MostraCaixa();
    focaProduto();
}

void TFrmPDV_Novo::AlertaSangria(bool) {}

// Hands over the text as typed, so the reader has to cope with an empty or malformed value.
QString TFrmPDV_Novo::QuantidadeDigitada() const {
    return edtQtd->text();
}

void TFrmPDV_Novo::PrecoDaGrade(const QString& preco, const QString& total) {
    edtPreco->setText(preco);
    lblTotalItem->setText(total);
}

// Leaves venda_ naming an open sale: the one found for this screen, or a new one when the search
// gives 0. A sale found is taken over with the current till, batch and date. Calling it twice does
// no harm, since the second call finds the sale of the first.
void TFrmPDV_Novo::VendaExiste() {
    const int v = servico_->BuscaVendaAberta(QStringLiteral("PDV"));
    if (v == 0) {
        inserevenda();
        return;
    }
    venda_ = v;
    const core::TSessao s = contexto_.Sessao();
    RetomaVenda(s.Banco(), venda_, s.Caixa, s.Lote, s.Hoje());
    mostraItens();
}

// The sale type is V at a till and empty on an order terminal. The boxes are cleared first, and
// the list is read only once venda_ holds the new number, or it would show the former sale's
// items.
void TFrmPDV_Novo::inserevenda() {
    limpaCampos();
    lblItens->setText(QStringLiteral("0"));
    TNovaVenda n;
    n.Tela = QStringLiteral("PDV");
    n.Tipo = Dados->TerminalCaixa ? QStringLiteral("V") : QString();
    n.Caixa = Dados->idCaixa;
    n.Lote = Dados->Lote;
    venda_ = servico_->InsereVenda(n);
    mostraItens();
    if (isVisible()) ConfiguraBalanca();
}

void TFrmPDV_Novo::ProximaVenda() {
    // The paid sale left the open state; a left-over open sale is taken up as it is, since
    // stamping it finished would record a sale nobody paid.
    VendaExiste();
}

// Works on venda_, so Pagar has to call it before ProximaVenda puts the next sale's number there.
void TFrmPDV_Novo::FecharPrevenda() {
    const core::TSessao s = contexto_.Sessao();
    FechaPrevendaPDV(s.Banco(), venda_, s.Caixa, s.Lote, s.Hoje());
}

void TFrmPDV_Novo::AbrirCaixa() {
    TfrmAbreCaixa_New abre(contexto_, this, this);
    abre.iTipo = 1;
    contexto_.UsaTelaVenda(QStringLiteral("PDV"));
    ui::ExecModal(abre);
    // The till is looked up again after the dialog, because the operator may have left it without
    // opening one. In that case the caption and btnCaixaTag stay as they were.
    CaixaAberto = TServicoCaixaPDV(contexto_.Sessao()).CaixaAberto().Codigo > 0;
    if (CaixaAberto) {
        focaProduto();
        btnCaixa->setText("FECHAR CAIXA\r\nF2");
        Ajuda->Rotulo(TComandoPDV2::Caixa)->setText("F2 - Fechar caixa");
        btnCaixaTag = 2;
    }
}

// The permission is lowered before the summary opens, and closing goes on only if it has been
// raised by the time the summary returns. The till is closed before the screen, so an error in
// FechaCaixa leaves the screen open. An open sale's number, or 0, goes along to the closing.
void TFrmPDV_Novo::FecharCaixa() {
    if (!ui::AskYesNo(QStringLiteral("Tem certeza de que deseja Fechar Caixa?"),
                      QStringLiteral("Confirmação")))
        return;
    contexto_.PodeFecharCaixa(false);
    const int aberta = servico_->BuscaVendaAberta(QStringLiteral("PDV"));
    if (TelaVendaDisponivel("TfrmResumoCaixa"))
        AbreTelaVenda(
            contexto_, "TfrmResumoCaixa", this,
            {{"FUsuario", Dados->idUsuario}, {"FLote", Dados->Lote}, {"Tag", 1}, {"VwResumo", false}});
    else
        AbreResumoCaixa(contexto_, this, false, aberta);
    focaProduto();
    if (!Dados->vPodeFecharCaixa) return;
    TServicoComandosVenda(contexto_.Sessao()).FechaCaixa(Dados->idCaixa, aberta);
    fechou = true;
    close();
}

// Takes the sale through its checks, the payment screen and the start of the next one. An order
// terminal, TermPedido S, is first asked for a seller and a pre-sale and returns before the
// payment screen. Each refusal shows its message and returns.
void TFrmPDV_Novo::Pagar() {
    Ajuda->hide();
    const bool pedido = servico_->Config().TermPedido == "S";
    if (pedido) {
        Vendedor();
        PreVenda();
    }
    // isHidden reads the label's own state, so it still answers correctly although Ajuda itself
    // has just been hidden. isVisible would be false for every label in there.
    if (Ajuda->Rotulo(TComandoPDV2::Pagar)->isHidden()) return;
    TServicoComandosVenda c(contexto_.Sessao());
    try {
        c.PreparaPagamento({venda_, false});
    } catch (const EPagamentoRecusado& e) {
        ui::ShowError(e.Message());
        return;
    }
    if (pedido) return;
    const bool caixa = Dados->TerminalCaixa;
    // With no items a till shows no message: finishing an empty sale just puts away the previous
    // customer's change panel. An order terminal is told to enter items.
    if (QtdItens() == 0) {
        if (caixa)
            pnlTroco->hide();
        else
            ui::ShowMessage(QStringLiteral("Digite os itens!"));
        focaProduto();
        return;
    }
    try {
        c.PreparaFechamento(venda_, Dados->Lote, CaixaAberto);
    } catch (const ECaixaFechado& e) {
        // closed on another terminal: the sale stays open for the till opened next
        ui::ShowError(e.Message());
        focaProduto();
        return;
    } catch (const EVendaEncerrada& e) {
        // finished or cancelled in another terminal: this screen goes on with a new sale
        ui::ShowError(e.Message());
        ProximaVenda();
        mostraItens();
        focaProduto();
        return;
    }
    contexto_.UsaTelaVenda(QStringLiteral("FPG"));
    QVariantMap r;
    try {
        // If the screen fails, r stays empty. Both tests below are then false, the sale remains
        // open in venda_ and the display is simply refreshed.
        r = AbreTelaVenda(
            contexto_, "TfrmFechaVenda_N", this,
            {{"Venda", venda_}, {"Tag", empresaPDV("TABELA_PRECO") == "S" ? 2 : 1}, {"Caixa", caixa}});
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    if (r.value("VendaEncerrada").toBool()) ProximaVenda();
    // Only a finished payment shows total and change. The labels are filled from the result before
    // ProximaVenda, and a payment screen left without finishing falls through with the same sale
    // still current.
    if (r.value("vFinalizou").toBool()) {
        if (!r.value("Label5").toString().isEmpty()) {
            Label5->setText(r.value("Label5").toString());
            Label4->setText(r.value("Label4").toString());
            pnlTroco->show();
        }
        GrpTroca->hide();
        if (!caixa) FecharPrevenda();
        ProximaVenda();
    }
    // Undoes the FPG set before the payment screen. The failure is caught above, so this line is
    // reached in that case too.
    contexto_.UsaTelaVenda(QStringLiteral("PDV"));
    mostraItens();
    mostraFoto();
    focaProduto();
}

void TFrmPDV_Novo::Vendedor() {
    if (Ajuda->Rotulo(TComandoPDV2::Vendedor)->isHidden()) return;
    const QVariantMap r = AbreTelaVenda(contexto_, "TFrmConsVendedor", this);
    // The seller is stored only with a sale at hand and either an open till or an order terminal,
    // and only if the result holds an id. The name is shown on its own condition, so it can appear
    // without being stored.
    if (venda_ > 0 && (CaixaAberto || !Dados->TerminalCaixa) && r.contains("idVendedor"))
        TServicoComandosVenda(contexto_.Sessao()).DefineVendedor(venda_, r.value("idVendedor").toInt());
    if (r.contains("vNome")) lblVendedor->setText(r.value("vNome").toString());
    focaProduto();
}

// The common ending for cancelling, freezing, pre-sale and quote. A refused question or a missing
// approval returns false before anything is changed. The supervisor is asked only if the caller
// wants it and the company setting EXCLUI_PDV is S.
bool TFrmPDV_Novo::encerra(TDestinoVenda destino, const QString& pergunta, bool supervisor) {
    if (!ui::AskYesNo(pergunta, QStringLiteral("Confirmação"))) return false;
    if (supervisor && empresaPDV("EXCLUI_PDV") == "S" && !aprovado()) return false;
    if (const int n = TServicoComandosVenda(contexto_.Sessao()).EncerraVenda(venda_, destino))
        ui::ShowMessage(TServicoComandosVenda::MensagemNumeroAInutilizar(n));
    if (destino == TDestinoVenda::Cancelada) GrpTroca->hide();
    if (destino == TDestinoVenda::PreVenda || destino == TDestinoVenda::Orcamento) {
        try {
            // Has to come before VendaExiste below, while venda_ still names the sale just stored;
            // afterwards the ticket would be for the next one.
            imprimeVenda(destino == TDestinoVenda::PreVenda ? QStringLiteral("RelPrevenda80mm")
                                                            : QStringLiteral("RelOrcamento80mm"));
        } catch (const Exception& e) {
            ui::ShowError(e.Message()); // the sale is stored; only its ticket failed
        }
    }
    VendaExiste();
    limpaCampos(false);
    EdtProdutoP->selectAll();
    mostraFoto();
    return true;
}

// The fiscal warning is fetched first so that it can be part of the question. The last VendaExiste
// runs whatever the answer: after a no it finds the same sale again, after a yes the one encerra
// has already prepared.
void TFrmPDV_Novo::CancelarVenda() {
    Ajuda->hide();
    if (Ajuda->Rotulo(TComandoPDV2::Cancelar)->isHidden()) return;
    const QString aviso =
        TServicoComandosVenda(contexto_.Sessao()).AvisoNfce(venda_, TModoAvisoNfce::CancelaVenda);
    encerra(TDestinoVenda::Cancelada, "Deseja cancelar venda?\r\n" + aviso, true);
    VendaExiste();
}

// Freezing follows the Cancelar label's lock and can need the supervisor, just like a
// cancellation, because it too takes the sale off the screen.
void TFrmPDV_Novo::Congelar() {
    if (Ajuda->Rotulo(TComandoPDV2::Cancelar)->isHidden()) return;
    const QString aviso =
        TServicoComandosVenda(contexto_.Sessao()).AvisoNfce(venda_, TModoAvisoNfce::CancelaVenda);
    encerra(TDestinoVenda::Congelada, "Deseja congelar a venda?\r\n" + aviso, true);
}

// Uses the cancel lock too, but asks for no supervisor. encerra prints the pre-sale ticket once
// the sale is stored.
void TFrmPDV_Novo::PreVenda() {
    if (Ajuda->Rotulo(TComandoPDV2::Cancelar)->isHidden()) return;
    encerra(TDestinoVenda::PreVenda, QStringLiteral("Deseja gerar pre-venda?"), false);
}

void TFrmPDV_Novo::Orcamento() {
    if (Ajuda->Rotulo(TComandoPDV2::Cancelar)->isHidden()) return;
    encerra(TDestinoVenda::Orcamento, QString::fromUtf8("Deseja gerar orçamento?"), false);
    VendaExiste();
}

// With items in the sale, cancelling is offered first. The screen closes even if the operator says
// no, and the sale then stays open with its items.
void TFrmPDV_Novo::FechaTela() {
    if (QtdItens() > 0) CancelarVenda();
    close();
}

void TFrmPDV_Novo::closeEvent(QCloseEvent* e) {
    // The open sale stays "X" and is found again by the next opening.
    Timer1.stop();
    VIZeBAL1.Desativar();
    QDialog::closeEvent(e);
}

// The box is disabled while a till terminal has no open till, and the focus then stays where it
// is.
void TFrmPDV_Novo::focaProduto() {
    if (EdtProdutoP->isEnabled()) EdtProdutoP->setFocus();
}

// Qt does not support exceptions thrown out of a signal handler, so the handlers run their work
// through here. EAbort is caught first and ends the action without a message, while the other two
// kinds are shown to the operator.
void TFrmPDV_Novo::protegido(const std::function<void()>& f) {
    try {
        f();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

QString TFrmPDV_Novo::empresaPDV(const char* coluna) const {
    return CampoEmpresaPDV(Dados->Conexao, Dados->EmpresaAtual(), coluna);
}

// Counts by the current sale number and not by the rows of the grid, so the answer does not depend
// on mostraItens having run.
int TFrmPDV_Novo::QtdItens() const {
    return QtdItensVenda(Dados->Conexao, venda_);
}

} // namespace qelt::pos
