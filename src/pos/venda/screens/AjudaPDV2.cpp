/*
 * Builds the shortcut help panel and its clickable labels. A left click on a label emits Clicado
 * with the label's command; the panel hides itself and passes it on as Comando, leaving the screen
 * to carry it out. The two close buttons hide the panel and emit Fechado instead.
 */
#include "pos/venda/screens/AjudaPDV2.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::pos {

TRotuloAtalho::TRotuloAtalho(const QString& texto, TComandoPDV2 comando, QWidget* pai)
    : QLabel(texto, pai), comando_(comando) {
    // A label does not fill its own background by default, and without this the Window colour set
    // by Destaca would not show.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    Destaca(false);
}

// Only the Window role is changed, so the Button role still holds the normal colour to go back to.
// The state is also kept in the dynamic property "sob", where it can be read from outside the
// class.
void TRotuloAtalho::Destaca(bool sob) {
    QPalette p = palette();
    p.setColor(QPalette::Window, sob ? QColor(140, 202, 248) : palette().color(QPalette::Button));
    setPalette(p);
    setProperty("sob", sob);
}

void TRotuloAtalho::enterEvent(QEnterEvent* e) {
    Destaca(true);
    QLabel::enterEvent(e);
}

void TRotuloAtalho::leaveEvent(QEvent* e) {
    Destaca(false);
    QLabel::leaveEvent(e);
}

void TRotuloAtalho::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // The command runs when the button is released, and a disabled label or another mouse button
    // emits nothing.
    if (e->button() == Qt::LeftButton && isEnabled()) emit Clicado(comando_);
}

TAjudaPDV2::TAjudaPDV2(QWidget* pai) : QFrame(pai) {
    setObjectName("pnlAjuda");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new QLabel(QString::fromUtf8(" Menu de opções")), 1);
    auto* x = new QPushButton(QStringLiteral("X"));
    x->setObjectName("btnFecharAjudaX");
    // Without focus on click, the keyboard focus stays where it was when the panel is closed with
    // the mouse; the lower button does the same.
    x->setFocusPolicy(Qt::NoFocus);
    titulo->addWidget(x);
    raiz->addLayout(titulo);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade, 1);
    // Next free grid row of each column. Columns are numbered from 1 in the calls below and from 0
    // in the grid, so the calling order sets the order on screen.
    int linhas[3] = {0, 0, 0};
    const auto rotulo = [&](int coluna, const char* texto, TComandoPDV2 c, const char* nome) {
        auto* r = new TRotuloAtalho(QString::fromUtf8(texto), c, this);
        r->setObjectName(QLatin1String(nome));
        grade->addWidget(r, linhas[coluna - 1]++, coluna - 1);
        if (c != TComandoPDV2::Nenhum && !rotulos_.contains(int(c))) rotulos_.insert(int(c), r);
        todos_ << r;
        // The panel hides before the command goes out, so it does not stay over whatever the
        // screen opens in response.
        connect(r, &TRotuloAtalho::Clicado, this, [this](TComandoPDV2 cmd) {
            hide();
            emit Comando(cmd);
        });
        return r;
    };
    using C = TComandoPDV2;
    rotulo(1, "F2 - Abrir caixa", C::Caixa, "lblCaixa");
    rotulo(1, "F3 - Listagem NFC-e", C::ListaNFCe, "lblNFCe");
    rotulo(1, "F5 - Busca avançada", C::BuscaAvancada, "lblBusca");
    rotulo(1, "F4 - Vendedor", C::Vendedor, "lblVendedor");
    rotulo(1, "F7 - Cancelar venda atual     ", C::Cancelar, "lblCancelar");
    // Hidden on its own, this label stays hidden when the panel is shown, until someone shows it
    // explicitly. It still takes its row and can be found through Rotulo.
    rotulo(1, "F8 - Concluir venda", C::Pagar, "lblPagar")->hide();
    rotulo(1, "F9 - Resumo caixa", C::ResumoCaixa, "lblResumo");
    rotulo(1, "F10 - Retirada", C::Sangria, "lblSangria");
    rotulo(1, "F11 - Suprimento        ", C::Suprimento, "lblSuprimento");
    rotulo(1, "F12 - Menu de opções", C::Nenhum, "lblMenu");
    rotulo(1, "Delele - Deleta item", C::ExcluirItem, "lblExcluir");
    // The labels kept in members are children of the panel, so these pointers are valid only as
    // long as it lives.
    lblRecuperar1 = rotulo(1, "F1 - Recuperar venda gravada", C::Recuperar, "lblRecuperar");
    rotulo(2, "Ctrl + A - Abrir gaveta", C::Gaveta, "lblGaveta");
    rotulo(2, "Ctrl + W Configurações", C::Configuracoes, "lblConfig");
    rotulo(2, "Ctrl + D  Desconto no item", C::Desconto, "lblDesconto");
    rotulo(2, "Ctrl + C  Clientes", C::Cliente, "lblClientes");
    rotulo(2, "Ctrl + T  Troca simplificada", C::Troca, "lblTroca");
    rotulo(2, "Ctrl + L  Busca preço           ", C::BuscaPreco, "lblBuscaPreco");
    rotulo(2, "Ctrl + R  Receber contas a prazo", C::Receber, "lblReceber");
    rotulo(2, "Ctrl + M  Remover item leitor", C::RemoverLeitor, "lblRemoverLeitor");
    rotulo(2, "Ctrl + N Reimprimir NFCe", C::Reimprimir, "lblReimprimir");
    lblCongelar = rotulo(3, "Alt + G - Gravar venda", C::Congelar, "lblCongelar");
    lblRecuperar3 = rotulo(3, "Alt + R - Recuperar venda gravada", C::Recuperar, "lblRecuperar3");
    rotulo(3, "Alt + O - Orçamento simples", C::Orcamento, "lblOrcamento");
    rotulo(3, "Alt + L - Listar vendas", C::ListaVendas, "lblListaVendas");
    lblImportar = rotulo(3, "F6 - Importar", C::Importar, "lblImportar");
    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName("btnFecharAjuda");
    fechar->setFocusPolicy(Qt::NoFocus);
    raiz->addWidget(fechar, 0, Qt::AlignRight);
    for (QPushButton* b : {x, fechar})
        connect(b, &QPushButton::clicked, this, [this] {
            hide();
            emit Fechado();
        });
}

} // namespace qelt::pos
