/*
 * Builds the home page: a grid of tiles, each with a button, beside a panel with the company's
 * data. The constructor creates the widgets, wires the clicks and fills the labels through
 * FormCreate, so Dados must exist by then. Each show copies the state of the matching ribbon
 * buttons to the tiles and rounds the panels; a resize repeats only the rounding. Clicks open
 * nothing themselves: they hand a command key to the TfrmPrincipal instance and do nothing when
 * there is none.
 */
#include "mainwindow/FormPadrao.h"

#include "dados/Dados.h"
#include "mainwindow/Companheiros.h"
#include "mainwindow/FrmPrincipal.h"
#include "mainwindow/Ribbon.h"
#include "platform/brasil/Texto.h"
#include "platform/os/Os.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QToolButton>
#include <QVBoxLayout>

namespace qelt::mainwindow {

using core::Dados;

namespace {
QRegion arredondado(const QWidget* w) {
    QPainterPath p;
    p.addRoundedRect(QRectF(w->rect()), 20, 20); // corner ellipses 40 wide and high
    // A mask works in whole pixels, so the curve is flattened to a polygon with integer points.
    return QRegion(p.toFillPolygon().toPolygon());
}
} // namespace

TFormPadrao::TFormPadrao(QWidget* parent) : QWidget(parent) {
    setObjectName("FormPadrao");
    setWindowTitle(QString::fromUtf8("Início"));
    auto* linha = new QHBoxLayout(this);
    pnlFundo = new QWidget(this);
    pnlFundo->setObjectName("pnlFundo");
    auto* grade = new QGridLayout(pnlFundo);
    // `botao` is a reference to the member pointer, so each call fills the member that the
    // connects further down rely on. The index gives the cell: tile 4 goes to row 4 / 3 = 1,
    // column 4 % 3 = 1.
    auto tile = [&](int i, const QString& titulo, QToolButton*& botao, const char* nome,
                    const QString& caption) {
        auto* caixa = new QWidget(pnlFundo);
        auto* v = new QVBoxLayout(caixa);
        auto* lbl = new QLabel(titulo, caixa);
        // Drops the "btn" prefix: "btnPessoas" names its label "lblPessoas".
        lbl->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nome).mid(3));
        botao = new QToolButton(caixa);
        botao->setObjectName(QString::fromLatin1(nome));
        botao->setText(caption);
        botao->setAutoRaise(true);
        botao->setMinimumSize(160, 48);
        v->addWidget(lbl);
        v->addWidget(botao);
        caixa->setAutoFillBackground(true);
        caixa->setPalette(QPalette(QColor(0xF4, 0xF6, 0xFA)));
        grade->addWidget(caixa, i / 3, i % 3);
    };
    tile(0, QStringLiteral("Pessoas"), btnPessoas, "btnPessoas", QStringLiteral("Clientes / Fornecedor"));
    tile(1, QStringLiteral("Estoque"), btnEstoque, "btnEstoque", QStringLiteral("Consulta de Produtos"));
    tile(2, QStringLiteral("Compras"), btnCompras, "btnCompras", QStringLiteral("Lista de Compras"));
    tile(3, QStringLiteral("Vendas"), btnPDV, "btnPDV", QStringLiteral("PDV - Caixa"));
    tile(4, QStringLiteral("Fiscal"), btnFiscal, "btnFiscal", QStringLiteral("Consultar NFC-e"));
    tile(5, QStringLiteral("AnyDesk"), btnAnyDesk, "btnAnyDesk", QStringLiteral("Acesso Remoto"));

    pnlLateral = new QWidget(this);
    pnlLateral->setObjectName("pnlLateral");
    auto* lado = new QVBoxLayout(pnlLateral);
    // Goes through the addresses of the members, so the labels exist before they are named and
    // before FormCreate writes to them.
    for (QLabel** l : {&lblEmpresa, &lblFantasia, &lblCNPJ, &lblDtVersao}) {
        *l = new QLabel(pnlLateral);
        lado->addWidget(*l);
    }
    lblEmpresa->setObjectName("lblEmpresa");
    lblFantasia->setObjectName("lblFantasia");
    lblCNPJ->setObjectName("lblCNPJ");
    lblDtVersao->setObjectName("lblDtVersao");
    lado->addStretch(1);
    // Six tiles fill rows 0 to 1 and columns 0 to 2; the empty row 2 and column 3 take the spare
    // space and keep the tiles together at the top left. A seventh tile would land in the
    // stretched row.
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(3, 1);
    for (QWidget* painel : {pnlFundo, pnlLateral}) {
        painel->setAutoFillBackground(true);
        QPalette p = painel->palette();
        p.setColor(QPalette::Window, QColor(0x2B, 0x57, 0x9A));
        p.setColor(QPalette::WindowText, Qt::white);
        painel->setPalette(p);
    }
    linha->addWidget(pnlFundo, 3);
    linha->addWidget(pnlLateral, 1);

    // The four list shortcuts run their commands exactly as the menu item would.
    auto comando = [](QToolButton* b, const QString& chave) {
        // `chave` is captured by copy because the parameter is gone when the click comes; the main
        // window is looked up at the click for the same reason of lifetime.
        connect(b, &QToolButton::clicked, b, [chave] {
            if (TfrmPrincipal* p = TfrmPrincipal::Instancia()) p->ClicaMenu(chave);
        });
    };
    comando(btnPessoas, "MnContatos");
    comando(btnEstoque, "MnProdutos");
    comando(btnCompras, "MnCompra");
    comando(btnFiscal, "MnNFCe");
    connect(btnPDV, &QToolButton::clicked, this, &TFormPadrao::btnPDVClick);
    connect(btnAnyDesk, &QToolButton::clicked, this, &TFormPadrao::btnAnyDeskClick);
    FormCreate();
}

QString TFormPadrao::FormataCNPJ(const QString& cnpj) {
    // Anything but 14 digits is shown as stored, including empty text; 11222333000144 becomes
    // 11.222.333/0001-44.
    if (cnpj.size() != 14 || !br::EhNumerico(cnpj)) return cnpj;
    return cnpj.left(2) + "." + cnpj.mid(2, 3) + "." + cnpj.mid(5, 3) + "/" + cnpj.mid(8, 4) + "-" +
           cnpj.mid(12, 2);
}

void TFormPadrao::FormCreate() {
    const data::TDataSet& empresa = Dados->qryEmpresa;
    lblEmpresa->setText(QString::fromUtf8("Razão: ") + Campo(empresa, "RAZAO"));
    lblFantasia->setText("Fantasia: " + Campo(empresa, "FANTASIA"));
    lblCNPJ->setText("CNPJ: " + FormataCNPJ(Campo(empresa, "CNPJ")));
    // The date is the executable file's last modification, not a version number kept in the
    // program.
    lblDtVersao->setText(
        "Atualizado em: " +
        QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date().toString("dd/MM/yyyy"));
}

void TFormPadrao::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Done at every show, so a ribbon button enabled or disabled while the page was hidden is
    // reflected when it returns.
    FormShow();
}

void TFormPadrao::FormShow() {
    Botoes();
    arredonda();
}

void TFormPadrao::arredonda() {
    // A mask is a fixed region that also limits mouse input: after the panel grows, the added area
    // would stay cut off until a new one is set.
    pnlFundo->setMask(arredondado(pnlFundo));
    pnlLateral->setMask(arredondado(pnlLateral));
}

void TFormPadrao::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    arredonda(); // the rounded corners follow the panels' size
}

void TFormPadrao::Botoes() {
    TfrmPrincipal* p = TfrmPrincipal::Instancia();
    if (!p) return;
    // a tile stays clickable: one the user may not run says why when clicked (and pointed at)
    auto segue = [&](QToolButton* b, const QString& aba, const QString& caption) {
        // When the ribbon has no such button, the tile keeps its previous property and tooltip.
        if (const QAction* a = p->dxRibbon2->Botao(aba, caption)) {
            b->setProperty("ligado", a->isEnabled());
            b->setToolTip(a->isEnabled() ? QString() : a->toolTip());
        }
    };
    // These are the ribbon's tab and caption, not the tile's own text ("Consulta de Produtos"
    // here); renaming one on the ribbon without changing it here stops the tile from following it.
    segue(btnEstoque, "Atalhos", "Consultar Produtos");
    segue(btnCompras, "Compras", "Lista de Compras");
    segue(btnPessoas, "Pessoas", "Cliente Fornecedor");
    segue(btnPDV, "Atalhos", "Caixa PDV");
    segue(btnFiscal, "Fiscal", "Listar NFC-e");
}

void TFormPadrao::btnPDVClick() {
    // The sale screens arrive with the point of sale; the button follows "Caixa PDV".
    if (TfrmPrincipal* p = TfrmPrincipal::Instancia()) {
        core::Contexto().UsaModoVenda(QStringLiteral("PDV"));
        // That command sets the menu key and the mode again, then picks TFrmPDV_Novo or TFrmPDV by
        // the terminal's PDV_NOVO.
        p->Executa("btnPDV_FormPadrao");
    }
}

void TFormPadrao::btnAnyDeskClick() {
    // the tile is the ribbon's "Acesso Remoto", under the same right
    if (TfrmPrincipal* p = TfrmPrincipal::Instancia()) p->Executa(QStringLiteral("Image9"));
}

} // namespace qelt::mainwindow
