/*
 * Runs the entry screen for uniform orders: header fields, a grid of pieces, discounts, pictures
 * and finishing. The order being edited lives in ordem_; the screen is filled from it by
 * mostraOrdem and read back into it by leOrdem, and garanteOrdem then stores it through servico_.
 * Pieces and pictures are written at once, one by one, and need a stored order, so generating
 * pieces or adding a picture saves the order first. After a change the grids are loaded again from
 * the service, and their row numbers index pecas_ and imagens_. While mostrando_ is set, the grid
 * and discount handlers ignore changes made by code.
 */
#include "orders/screens/CadOSRoupa.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {

// Column order of the pieces grid, shared with the header labels in monta and the textos array in
// mostraPecas. pColunas must stay last, as it is the column count.
enum { pQtd, pTamanho, pNumero, pNome, pProduto, pDetalhe, pPreco, pTotal, pColunas };

// The colours of the panel: the stored name and the grid's type colour.
const std::pair<const char*, QColor> kCores[] = {
    {"Preto", QColor(Qt::black)},      {"Amarelo", QColor(Qt::yellow)},       {"Verde", QColor(Qt::green)},
    {"Cinza", QColor(128, 128, 128)},  {"Azul Claro", QColor(166, 202, 240)}, {"Lilas", QColor(128, 0, 128)},
    {"Azul Escuro", QColor(Qt::blue)}, {"Branco", QColor(Qt::black)}};

// Gives the text colour for a piece's stored COR. The name must match exactly, capitals and spaces
// included; an empty or unknown one gives black. "Branco" is also drawn in black, so its text can
// be read on a light grid.
QColor corDoTexto(const QString& cor) {
    for (const auto& [nome, c] : kCores)
        if (cor == QLatin1String(nome)) return c;
    return Qt::black;
}

} // namespace

// Holds the function that asks for a picture file. It is returned by reference, so a caller can
// put another one in place of the dialog, and the change holds for every instance of the screen.
// The default returns an empty string when the user cancels.
std::function<QString(QWidget*)>& TfrmCadOS_Roupa::EscolheArquivo() {
    static std::function<QString(QWidget*)> escolhe = [](QWidget* dono) {
        return QFileDialog::getOpenFileName(dono, QStringLiteral("Imagem"), QString(),
                                            QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
    };
    return escolhe;
}

TfrmCadOS_Roupa::TfrmCadOS_Roupa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao(), TTipoOrdem::Uniforme) {
    setObjectName(QStringLiteral("frmCadOS_Roupa"));
    setWindowTitle(QStringLiteral("Cadastro de Ordem de Serviço - Descontinuado"));
    monta();
}

// Builds both tabs and the button bar, then connects the signals at the end, when all the widgets
// they use exist. No order is loaded here; that is left to AbreNova and AbreOrdem.
void TfrmCadOS_Roupa::monta() {
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    auto* pedido = new QWidget;
    auto* imagens = new QWidget;
    PageControl1->addTab(pedido, QStringLiteral("Dados do Pedido"));
    PageControl1->addTab(imagens, QStringLiteral("Imagens"));
    raiz->addWidget(PageControl1);

    auto* pl = new QVBoxLayout(pedido);
    auto* f = new QFormLayout;
    const auto novo = [&](const QString& rotulo) {
        auto* e = new QLineEdit(pedido);
        f->addRow(rotulo, e);
        return e;
    };
    using T = TCamposOS::TTipo;
    edtCodigo = novo(QStringLiteral("Número"));
    edtCodigo->setReadOnly(true);
    edtDataPedido = novo(QStringLiteral("Data do Pedido"));
    edtDataEntrega = novo(QStringLiteral("Data da Entrega"));
    for (QLineEdit* d : {edtDataPedido, edtDataEntrega})
        d->setInputMask(QStringLiteral("99/99/9999;_"));
    cbCliente = new QComboBox(pedido);
    f->addRow(QStringLiteral("Cliente"), cbCliente);
    edtFone = novo(QStringLiteral("Fone 1"));
    edtNomeTime = novo(QStringLiteral("Nome do Time"));
    cbTecido = new QComboBox(pedido);
    f->addRow(QStringLiteral("Tipo de Tecido"), cbTecido);
    edtTipoServico = novo(QStringLiteral("Tipo de Serviço"));
    edtDescricao = novo(QStringLiteral("Descrição Serviço"));
    edtGola = novo(QStringLiteral("Gola e Manga"));
    pl->addLayout(f);
    // The fields tied here are filled and read by campos_ under their column names. Customer,
    // fabric and the money boxes are not among them: mostraOrdem, mostraTotais and leOrdem handle
    // those by hand, so a new field of that kind needs both directions written.
    campos_.Liga(QStringLiteral("DATA_INICIO"), edtDataPedido, T::Data);
    campos_.Liga(QStringLiteral("DATA_TERMINO"), edtDataEntrega, T::Data);
    campos_.Liga(QStringLiteral("FONE1"), edtFone, T::Texto);
    campos_.Liga(QStringLiteral("NOME_TIME"), edtNomeTime, T::Texto);
    campos_.Liga(QStringLiteral("TIPO_SERVICO"), edtTipoServico, T::Texto);
    campos_.Liga(QStringLiteral("DESCRICAO"), edtDescricao, T::Texto);
    campos_.Liga(QStringLiteral("DESCRICAO2"), edtGola, T::Texto);

    auto* meio = new QHBoxLayout;
    DBGridEh1 = new QTableWidget(0, pColunas, pedido);
    DBGridEh1->setHorizontalHeaderLabels({QStringLiteral("Qtd."), QStringLiteral("Tam"),
                                          QStringLiteral("Número"), QStringLiteral("Nome"),
                                          QStringLiteral("Descrição"), QStringLiteral("Detalhe"),
                                          QStringLiteral("Preço"), QStringLiteral("Total")});
    meio->addWidget(DBGridEh1, 1);
    pnGerar = new QWidget(pedido);
    auto* gl = new QVBoxLayout(pnGerar);
    gl->addWidget(new QLabel(QStringLiteral("Quantidade"), pnGerar));
    Edit1 = new QLineEdit(QStringLiteral("0"), pnGerar);
    Edit1->setValidator(new QIntValidator(0, 9999, Edit1));
    gl->addWidget(Edit1);
    BitBtn2 = new QPushButton(QStringLiteral("F6  Gerar"), pnGerar);
    btnCores = new QPushButton(QStringLiteral("F7  Cores"), pnGerar);
    BitBtn1 = new QPushButton(QStringLiteral("F8  Limpar"), pnGerar);
    for (QPushButton* b : {BitBtn2, btnCores, BitBtn1}) {
        // Buttons in a QDialog are auto-default, so Enter would press one of them. Here Enter is
        // meant to go to the next field, as keyPressEvent does.
        b->setAutoDefault(false);
        gl->addWidget(b);
    }
    pnCores = new QWidget(pnGerar);
    auto* cl = new QGridLayout(pnCores);
    int i = 0;
    for (const auto& [nome, cor] : kCores) {
        auto* b = new QPushButton(QString::fromUtf8(nome), pnCores);
        // The object name is the colour without spaces, so "Azul Claro" becomes corAzulClaro.
        b->setObjectName(QStringLiteral("cor") + QString::fromUtf8(nome).remove(QLatin1Char(' ')));
        b->setAutoDefault(false);
        // Two buttons to a row: the fourth colour, i = 3, goes to row 1, column 1.
        cl->addWidget(b, i / 2, i % 2);
        ++i;
        connect(b, &QPushButton::clicked, this, [this, n = QString::fromUtf8(nome)] { EscolheCor(n); });
    }
    pnCores->hide();
    gl->addWidget(pnCores);
    gl->addStretch();
    meio->addWidget(pnGerar);
    pl->addLayout(meio);

    auto* totais = new QFormLayout;
    edtEntrada = new QLineEdit(pedido);
    edtTotal = new QLineEdit(pedido);
    edtTotal->setReadOnly(true);
    edtSubTotal = new QLineEdit(pedido);
    edtDescontoValor = new QLineEdit(pedido);
    edtDescontoPerc = new QLineEdit(pedido);
    auto* desc = new QHBoxLayout;
    desc->addWidget(edtDescontoValor);
    desc->addWidget(edtDescontoPerc);
    desc->addWidget(new QLabel(QStringLiteral("%"), pedido));
    totais->addRow(QStringLiteral("Entrada"), edtEntrada);
    totais->addRow(QStringLiteral("Total"), edtTotal);
    totais->addRow(QStringLiteral("SubTotal"), edtSubTotal);
    totais->addRow(QStringLiteral("Descontos"), desc);
    pl->addLayout(totais);

    auto* il = new QHBoxLayout(imagens);
    DBGrid1 = new QTableWidget(0, 1, imagens);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Imagem")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    il->addWidget(DBGrid1);
    Image1 = new QLabel(imagens);
    Image1->setMinimumSize(200, 200);
    il->addWidget(Image1, 1);
    auto* ib = new QVBoxLayout;
    btnAddImagem = new QPushButton(QStringLiteral("Adicionar Imagem"), imagens);
    btnExcluiImagem = new QPushButton(QStringLiteral("Excluir Imagem"), imagens);
    auto* btnTrocaImagem = new QPushButton(QStringLiteral("Trocar Imagem"), imagens);
    ib->addWidget(btnAddImagem);
    ib->addWidget(btnExcluiImagem);
    ib->addWidget(btnTrocaImagem);
    ib->addStretch();
    il->addLayout(ib);

    auto* barra = new QHBoxLayout;
    cxGravar = new QPushButton(QStringLiteral("F2 | Gravar"), this);
    cxFinalizar = new QPushButton(QStringLiteral("F3 - Finalizar"), this);
    cxProdutos = new QPushButton(QStringLiteral("F4 | Produtos"), this);
    cxPessoas = new QPushButton(QStringLiteral("F5 | Pessoas"), this);
    cxSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    for (QPushButton* b : {cxGravar, cxFinalizar, cxProdutos, cxPessoas, cxSair}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    lblSituacao = new QLabel(this);
    barra->addWidget(lblSituacao);
    raiz->addLayout(barra);

    connect(BitBtn2, &QPushButton::clicked, this, &TfrmCadOS_Roupa::BitBtn2Click);
    connect(btnCores, &QPushButton::clicked, pnCores, &QWidget::show);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmCadOS_Roupa::BitBtn1Click);
    connect(btnAddImagem, &QPushButton::clicked, this, &TfrmCadOS_Roupa::AdicionaImagem);
    connect(btnExcluiImagem, &QPushButton::clicked, this, &TfrmCadOS_Roupa::ExcluiImagem);
    connect(btnTrocaImagem, &QPushButton::clicked, this, &TfrmCadOS_Roupa::TrocaImagem);
    connect(cxGravar, &QPushButton::clicked, this, &TfrmCadOS_Roupa::cxGravarClick);
    connect(cxFinalizar, &QPushButton::clicked, this, &TfrmCadOS_Roupa::cxFinalizarClick);
    connect(cxSair, &QPushButton::clicked, this, &TfrmCadOS_Roupa::cxSairClick);
    connect(cxProdutos, &QPushButton::clicked, this, [this] {
        // The permission is tested here as well as in mostraOrdem, which only hides the button.
        if (!core::Dados->vLiberaProduto) return;
        Protege([&] { registers::TFrmCadProduto::Abre(contexto_, -1, {}, this); });
        // The product screen may have changed the list, so it is read again and the grid redrawn
        // to give each row's combo box the new entries.
        produtos_ = TConsultasOS(contexto_.Sessao()).Produtos(QString());
        mostraPecas();
    });
    connect(cxPessoas, &QPushButton::clicked, this, [this] {
        if (!core::Dados->vLiberaPessoa) return;
        CadastraPessoa(contexto_, this);
    });
    connect(DBGridEh1, &QTableWidget::cellDoubleClicked, this, [this](int r) { PecaDuploClique(r); });
    // The product column is not editable as text and the total is skipped, so what arrives here is
    // a typed cell. mostrando_ keeps the cells filled by mostraPecas from being saved again.
    connect(DBGridEh1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!mostrando_ && c != pTotal) gravaPecaDaGrade(r);
    });
    // The preview is cleared first, so it stays empty when no row is current or the stored path no
    // longer exists on this machine.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r) {
        Image1->clear();
        if (r < 0 || r >= int(imagens_.size())) return;
        const QString arquivo = imagens_[size_t(r)].value("CAMINHO").toString();
        if (QFileInfo::exists(arquivo))
            Image1->setPixmap(QPixmap(arquivo).scaled(Image1->size(), Qt::KeepAspectRatio));
    });
    connect(edtDescontoPerc, &QLineEdit::editingFinished, this, &TfrmCadOS_Roupa::descontoPercentualExit);
    // A new subtotal goes through the percentage handler, the same one used when the percentage
    // itself is typed.
    connect(edtSubTotal, &QLineEdit::editingFinished, this, &TfrmCadOS_Roupa::descontoPercentualExit);
    connect(edtDescontoValor, &QLineEdit::editingFinished, this, &TfrmCadOS_Roupa::descontoValorExit);
}

void TfrmCadOS_Roupa::AbreNova() {
    modo_ = TModoOS::Novo;
    ordem_ = servico_.NovaOrdem();
    mostraOrdem();
}

// Opens a stored order to change or to view. modo_ is set before mostraOrdem because mostraPecas
// reads it to decide whether the rows get a product combo box.
void TfrmCadOS_Roupa::AbreOrdem(int codigo, TModoOS modo) {
    modo_ = modo;
    ordem_ = servico_.Ordem(codigo);
    mostraOrdem();
    const bool edita = modo != TModoOS::Visualizar;
    // These states do more than grey out the buttons: the shortcut keys call the handlers
    // directly, and the handlers test isEnabled to refuse the action in view mode.
    for (QWidget* w : std::initializer_list<QWidget*>{cxFinalizar, pnGerar, cxGravar})
        w->setEnabled(edita);
    DBGridEh1->setEditTriggers(edita ? QAbstractItemView::AllEditTriggers
                                     : QAbstractItemView::NoEditTriggers);
}

// Loads the lists and fills the whole screen from ordem_. products are read before mostraPecas,
// which builds its combo boxes from them. mostrando_ stays set throughout, so filling the fields
// does not start a save or a new calculation.
void TfrmCadOS_Roupa::mostraOrdem() {
    mostrando_ = true;
    TConsultasOS c(contexto_.Sessao());
    clientes_ = c.ClientesFornecedores();
    tecidos_ = c.TiposTecido();
    produtos_ = c.Produtos(QString());
    cbCliente->clear();
    cbCliente->addItem(QString(), 0);
    for (const auto& p : clientes_)
        cbCliente->addItem(p.value("RAZAO").toString(), p.value("CODIGO"));
    // A customer missing from the list gives -1 in findData, and max turns it into 0, the blank
    // entry added first. The fabric below works the same way.
    cbCliente->setCurrentIndex(std::max(0, cbCliente->findData(ordem_.value("FK_CLIENTE").toInt())));
    cbTecido->clear();
    cbTecido->addItem(QString(), 0);
    for (const auto& t : tecidos_)
        cbTecido->addItem(t.value("DESCRICAO").toString(), t.value("CODIGO"));
    cbTecido->setCurrentIndex(std::max(0, cbTecido->findData(ordem_.value("FK_TIPO_TECIDO").toInt())));
    cxProdutos->setVisible(core::Dados->vLiberaProduto);
    cxPessoas->setVisible(core::Dados->vLiberaPessoa);
    edtCodigo->setText(ordem_.value("CODIGO").toString());
    campos_.Mostra(ordem_);
    static const std::pair<const char*, const char*> situacoes[] = {
        {"A", "EM ABERTO"}, {"F", "CONCLUIDA"}, {"C", "CANCELADA"}};
    // Cleared first, so a SITUACAO outside the three known letters leaves the label empty instead
    // of showing the previous order's text.
    lblSituacao->clear();
    for (const auto& [c2, t] : situacoes)
        if (ordem_.value("SITUACAO").toString() == QLatin1String(c2)) lblSituacao->setText(QLatin1String(t));
    mostraTotais();
    mostraPecas();
    mostraImagens();
    mostrando_ = false;
}

// Puts the money values of ordem_ into the boxes. The down payment box, edtEntrada, uses the
// column TOTAL_PRODUTOS, and the discount uses the service columns; leOrdem reads them back under
// the same names.
void TfrmCadOS_Roupa::mostraTotais() {
    const auto v = [this](const char* c) { return Valor(ordem_.value(QLatin1String(c)).toDouble()); };
    edtSubTotal->setText(v("SUBTOTAL"));
    edtDescontoValor->setText(v("VL_DESC_SERVICOS"));
    edtDescontoPerc->setText(v("DESC_PERC_SERVICOS"));
    edtTotal->setText(v("TOTAL_GERAL"));
    edtEntrada->setText(v("TOTAL_PRODUTOS"));
}

// Reloads the pieces and redraws the grid, with one row per stored piece and no blank row, since
// pieces come from BitBtn2Click. mostrando_ goes back to its earlier value, because mostraOrdem
// calls this while its own guard is on.
void TfrmCadOS_Roupa::mostraPecas() {
    const bool antes = mostrando_;
    mostrando_ = true;
    const int codigo = ordem_.value("CODIGO").toInt();
    pecas_ = servico_.Existe(codigo) ? servico_.Linhas(codigo) : std::vector<TLinhaOS>();
    DBGridEh1->setRowCount(int(pecas_.size()));
    for (int r = 0; r < int(pecas_.size()); ++r) {
        const TLinhaOS& p = pecas_[size_t(r)];
        const QString textos[] = {Valor(p.value("QTD").toDouble(), 0),
                                  p.value("TAMANHO").toString(),
                                  p.value("NUMERO").toString(),
                                  p.value("NOME").toString(),
                                  p.value("VIRTUAL_DESCRICAO").toString(),
                                  p.value("DETALHE").toString(),
                                  Valor(p.value("PRECO").toDouble()),
                                  Valor(p.value("TOTAL").toDouble())};
        const QColor cor = corDoTexto(p.value("COR").toString());
        for (int c = 0; c < pColunas; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            it->setForeground(cor);
            // The total is only shown, and the product is changed through the combo box set over
            // its cell, not by typing.
            if (c == pTotal || c == pProduto) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            DBGridEh1->setItem(r, c, it);
        }
        if (modo_ == TModoOS::Visualizar) continue;
        auto* prod = new QComboBox(DBGridEh1);
        prod->addItem(QString(), 0);
        for (const auto& pr : produtos_)
            prod->addItem(pr.value("DESCRICAO").toString(), pr.value("CODIGO"));
        prod->setCurrentIndex(std::max(0, prod->findData(p.value("FK_PRODUTO").toInt())));
        // Saves the piece with the product picked in its row. The blank entry does not remove the
        // product: AplicaProduto is skipped and the piece is saved as it was. The reload
        // afterwards brings the combo box back to the stored product and the totals up to date.
        connect(prod, &QComboBox::activated, this, [this, r, prod] {
            Protege([&] {
                // Works on a copy, so pecas_ changes only through the reload that follows.
                TLinhaOS peca = pecas_[size_t(r)];
                if (prod->currentData().toInt() > 0)
                    servico_.AplicaProduto(peca, prod->currentData().toInt());
                servico_.GravaLinha(peca);
            });
            ordem_ = servico_.Ordem(ordem_.value("CODIGO").toInt());
            mostraTotais();
            mostraPecas();
        });
        DBGridEh1->setCellWidget(r, pProduto, prod);
    }
    mostrando_ = antes;
}

// Reloads the picture list. Row r of the grid is imagens_[r], which the preview, delete and change
// handlers count on. An order not stored yet shows an empty list.
void TfrmCadOS_Roupa::mostraImagens() {
    const int codigo = ordem_.value("CODIGO").toInt();
    imagens_ = servico_.Existe(codigo) ? servico_.Imagens(codigo) : std::vector<TLinhaOS>();
    DBGrid1->setRowCount(int(imagens_.size()));
    for (int r = 0; r < int(imagens_.size()); ++r)
        DBGrid1->setItem(r, 0, new QTableWidgetItem(imagens_[size_t(r)].value("ITEM").toString()));
}

// Returns the CODIGO of the piece in that row, or 0 when the row is outside the list; callers
// treat 0 as nothing to act on.
int TfrmCadOS_Roupa::PecaDaGrade(int row) const {
    return row >= 0 && row < int(pecas_.size()) ? pecas_[size_t(row)].value("CODIGO").toInt() : 0;
}

// Copies the screen into ordem_ without storing anything. Each value shown by hand in mostraOrdem
// and mostraTotais has its line here; without it, the next save would miss what the user typed.
void TfrmCadOS_Roupa::leOrdem() {
    campos_.Le(ordem_);
    // The blank entry carries 0, which is saved as null instead of as a reference to customer 0.
    // The fabric is treated the same way.
    ordem_["FK_CLIENTE"] = cbCliente->currentData().toInt() > 0 ? cbCliente->currentData() : QVariant();
    // The name is copied along with the customer's code and cut to 150 characters. With the blank
    // entry chosen, the NOME already in the order is kept.
    if (!cbCliente->currentText().isEmpty()) ordem_["NOME"] = cbCliente->currentText().left(150);
    ordem_["FK_TIPO_TECIDO"] = cbTecido->currentData().toInt() > 0 ? cbTecido->currentData() : QVariant();
    ordem_["SUBTOTAL"] = LeValor(edtSubTotal->text());
    ordem_["VL_DESC_SERVICOS"] = LeValor(edtDescontoValor->text());
    ordem_["DESC_PERC_SERVICOS"] = LeValor(edtDescontoPerc->text());
    ordem_["TOTAL_GERAL"] = LeValor(edtTotal->text());
    ordem_["TOTAL_PRODUTOS"] = LeValor(edtEntrada->text());
}

// Stores the order as it stands on the screen. Grava works on ordem_ itself, and the number is
// shown afterwards because a new order only has it from then on. Exceptions are left to the
// caller, which is why the calls sit inside Protege or a try block.
void TfrmCadOS_Roupa::garanteOrdem() {
    leOrdem();
    servico_.Grava(ordem_);
    edtCodigo->setText(ordem_.value("CODIGO").toString());
}

// Reads the screen first, so the calculation uses what was just typed, then shows the result. Only
// ordem_ in memory changes; the discount is stored at the next garanteOrdem. descontoValorExit is
// the same path starting from the amount.
void TfrmCadOS_Roupa::descontoPercentualExit() {
    if (mostrando_) return;
    leOrdem();
    TServicoOrdemServico::DescontoUniformePorPercentual(ordem_);
    mostraTotais();
}

void TfrmCadOS_Roupa::descontoValorExit() {
    if (mostrando_) return;
    leOrdem();
    TServicoOrdemServico::DescontoUniformePorValor(ordem_);
    mostraTotais();
}

// Saves the order and generates the number of pieces typed in Edit1. The save comes first because
// the pieces are created under the order's CODIGO.
void TfrmCadOS_Roupa::BitBtn2Click() {
    // F6 arrives here without the button, so the panel's state is tested to keep view mode from
    // generating pieces.
    if (!pnGerar->isEnabled()) return;
    Protege([&] {
        garanteOrdem();
        servico_.GeraPecas(ordem_.value("CODIGO").toInt(), Edit1->text());
    });
    // Read again because new pieces can change the totals. If the first save failed on a new
    // order, it does not exist yet, and the values in memory are kept.
    ordem_ = servico_.Existe(ordem_.value("CODIGO").toInt()) ? servico_.Ordem(ordem_.value("CODIGO").toInt())
                                                             : ordem_;
    mostraTotais();
    mostraPecas();
    mostraImagens();
}

// Only remembers the colour. It stays chosen for all the double clicks that follow, until another
// one is picked.
void TfrmCadOS_Roupa::EscolheCor(const QString& cor) {
    Cor = cor;
    pnCores->hide();
}

// Paints the double-clicked piece with the remembered colour. Nothing happens before a colour is
// chosen, outside the rows or in view mode.
void TfrmCadOS_Roupa::PecaDuploClique(int row) {
    const int codigo = PecaDaGrade(row);
    if (codigo <= 0 || Cor.isEmpty() || modo_ == TModoOS::Visualizar) return;
    Protege([&] { servico_.ColorePeca(codigo, Cor); });
    mostraPecas();
}

void TfrmCadOS_Roupa::BitBtn1Click() {
    // An order that was never stored has no pieces to clear, and clearing colours is no reason to
    // save it.
    if (!pnGerar->isEnabled() || !servico_.Existe(ordem_.value("CODIGO").toInt())) return;
    Protege([&] { servico_.LimpaCores(ordem_.value("CODIGO").toInt()); });
    mostraPecas();
}

// Saves a piece after one of its cells was edited. The whole row is read again, not just the
// changed cell, over a copy that keeps the columns the grid does not show. Reloading at the end
// replaces the typed text with the stored values, the new total included.
void TfrmCadOS_Roupa::gravaPecaDaGrade(int row) {
    if (row < 0 || row >= int(pecas_.size())) return;
    TLinhaOS p = pecas_[size_t(row)];
    const auto texto = [&](int c) {
        return DBGridEh1->item(row, c) ? DBGridEh1->item(row, c)->text().trimmed() : QString();
    };
    p["QTD"] = LeValor(texto(pQtd));
    // Size and number are cut to 10 characters, name and detail to 30, so a longer text is
    // shortened without a message.
    p["TAMANHO"] = texto(pTamanho).left(10);
    p["NUMERO"] = texto(pNumero).left(10);
    p["NOME"] = texto(pNome).left(30);
    p["DETALHE"] = texto(pDetalhe).left(30);
    p["PRECO"] = LeValor(texto(pPreco));
    Protege([&] { servico_.GravaLinha(p); });
    ordem_ = servico_.Ordem(ordem_.value("CODIGO").toInt());
    mostraTotais();
    mostraPecas();
}

void TfrmCadOS_Roupa::AdicionaImagem() {
    Protege([&] {
        // The order is saved before the file is chosen, so it stays saved even if the user cancels
        // the dialog.
        garanteOrdem();
        const QString arquivo = EscolheArquivo()(this);
        // Leaves only the lambda; mostraImagens below still runs.
        if (arquivo.isEmpty()) return;
        servico_.AdicionaImagem(ordem_.value("CODIGO").toInt(), arquivo);
    });
    mostraImagens();
}

void TfrmCadOS_Roupa::ExcluiImagem() {
    const int r = DBGrid1->currentRow();
    // With no row selected currentRow is -1, so this test must come before the question and the
    // access to imagens_.
    if (r < 0 || r >= int(imagens_.size())) return;
    if (!ui::AskYesNo(QStringLiteral("Tem ceretza que deseja excluir imagem?"))) return;
    Protege([&] { servico_.ExcluiImagem(imagens_[size_t(r)].value("CODIGO").toInt()); });
    mostraImagens();
}

void TfrmCadOS_Roupa::TrocaImagem() {
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(imagens_.size())) return;
    const QString arquivo = EscolheArquivo()(this);
    Protege([&] { servico_.TrocaImagem(imagens_[size_t(r)].value("CODIGO").toInt(), arquivo); });
    mostraImagens();
}

void TfrmCadOS_Roupa::cxGravarClick() {
    if (!cxGravar->isEnabled()) return;
    if (!ui::AskYesNo(QStringLiteral("Deseja salvar OS?"))) return;
    Protege([&] { garanteOrdem(); });
}

// Saves the order, checks that it may be finished, asks, and finishes it; the dialog then closes
// as accepted. Answering no leaves the order saved but open, with the button enabled again.
void TfrmCadOS_Roupa::cxFinalizarClick() {
    if (!cxFinalizar->isEnabled()) return;
    // Disabled while this runs, so a second F3 stops at the test above. Every way out has to
    // enable it again.
    cxFinalizar->setEnabled(false);
    try {
        garanteOrdem();
        const int codigo = ordem_.value("CODIGO").toInt();
        servico_.ConfereFinalizacaoUniforme(codigo); // asked only once it may be finished
        if (ui::AskYesNo(QStringLiteral("Tem certeza que FINALIZAR OS?"))) {
            servico_.FinalizaUniforme(codigo);
            cxFinalizar->setEnabled(true);
            accept();
            return;
        }
    } catch (const EOrdemServico& e) {
        ui::ShowMessage(e.Message());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    cxFinalizar->setEnabled(true);
}

// Calls QDialog::reject by name. The override in this class comes back to this method, so a plain
// reject() would ask the question again without end.
void TfrmCadOS_Roupa::cxSairClick() {
    if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da tela?"))) QDialog::reject();
}

// Qt also calls reject when the window's close button is used, so that way out gets the same
// confirmation.
void TfrmCadOS_Roupa::reject() {
    cxSairClick();
}

void TfrmCadOS_Roupa::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        cxGravarClick();
        return;
    case Qt::Key_F3:
        cxFinalizarClick();
        return;
    case Qt::Key_F6:
        BitBtn2Click();
        return;
    case Qt::Key_Escape:
        if (!DBGridEh1->hasFocus() && !ui::AskYesNo(QStringLiteral("Tem certeza de que deseja sair?")))
            return;
        cxSairClick();
        return;
    // Enter goes to the next field, which lets the form be filled from the keyboard without
    // pressing a button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::orders
