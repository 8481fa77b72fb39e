// The rule editor's widgets, keys and focus wiring; its actions are in CadTribNcmAcoes.cpp.
#include "registers/fiscais/screens/CadTribNcm.h"

#include "core/screens/controles/ZormEdit.h"
#include "dados/SessaoDados.h"
#include "registers/screens/Protegido.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::registers {

namespace {

// Digits, comma and the editing keys only.
bool teclaNumericaTrib(const QKeyEvent* k) {
    const QString t = k->text();
    if (t.isEmpty() || k->modifiers() & Qt::ControlModifier) return true;
    const QChar c = t.at(0);
    return c.isDigit() || c == u',' || c.unicode() == 8 || c.unicode() == 9 || c.unicode() == 13 ||
           c.unicode() == 27;
}

} // namespace

// The members are initialised in the order the class declares them, and contexto_ comes before
// servico_, so the service can read the session from it. monta must run before liga, because liga
// hooks its handlers onto the widget pointers that monta fills in.
TfrmCadTribNcm::TfrmCadTribNcm(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(std::make_unique<TServicoTribNcm>(contexto_.Sessao())) {
    setObjectName(QStringLiteral("frmCadTribNcm"));
    setWindowTitle(QStringLiteral("Cadastro Tributação Por NCM"));
    monta();
    liga();
}

TfrmCadTribNcm::~TfrmCadTribNcm() = default;

void TfrmCadTribNcm::monta() {
    // Makes one edit field and installs the dialog as its event filter, which is how F4, F5, Esc,
    // Enter and the digit checks reach every field. A max of 0 leaves the edit's own length limit
    // alone.
    auto edit = [this](const char* nome, int max = 0) {
        auto* e = new core::TZormEdit(this);
        e->setObjectName(QLatin1String(nome));
        if (max > 0) e->setMaxLength(max);
        e->installEventFilter(this);
        return e;
    };
    // The lookup buttons never take focus, so clicking one does not move focus out of the field
    // being edited and its exit action is not set off.
    auto botao = [this](const char* nome) {
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(28);
        return b;
    };
    // Adding the field and button to this layout makes the wrapper their parent. Once the wrapper
    // sits in a form, a field on a tab has that tab page among its ancestors, which foca relies on
    // to find the page to show.
    auto comBotao = [this](QWidget* campo, QPushButton* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo, 1);
        h->addWidget(b);
        return w;
    };
    auto* lay = new QVBoxLayout(this);

    edtNCM = edit("edtNCM", 10);
    edtOrigem = edit("edtOrigem", 2);
    edtDestino = edit("edtDestino", 2);
    edtCFOP = edit("edtCFOP", 4);
    btnNCM = botao("btnNCM");
    btnOrigem = botao("btnOrigem");
    btnDestino = botao("btnDestino");
    btnCFOP = botao("btnCFOP");
    auto* chave = new QHBoxLayout;
    const std::pair<const char*, QWidget*> chaves[] = {{"NCM", comBotao(edtNCM, btnNCM)},
                                                       {"Origem", comBotao(edtOrigem, btnOrigem)},
                                                       {"Destino", comBotao(edtDestino, btnDestino)},
                                                       {"CFOP", comBotao(edtCFOP, btnCFOP)}};
    for (const auto& [rotulo, w] : chaves) {
        auto* v = new QVBoxLayout;
        v->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        v->addWidget(w);
        chave->addLayout(v);
    }
    chave->addWidget(new QLabel(QStringLiteral("F4| Localizar "), this));
    lay->addLayout(chave);

    auto* situacao = new QGroupBox(QStringLiteral("Situação tributária"), this);
    auto* fs = new QFormLayout(situacao);
    edtCSTICMS = edit("edtCSTICMS");
    edtCSOSN = edit("edtCSOSN");
    btnCSTICMS = botao("btnCSTICMS");
    btnCSOSN = botao("btnCSOSN");
    fs->addRow(QStringLiteral("CST ICMS"), comBotao(edtCSTICMS, btnCSTICMS));
    fs->addRow(QStringLiteral("CSOSN"), comBotao(edtCSOSN, btnCSOSN));
    chkVendaPDV = new QCheckBox(QStringLiteral("Utilizar como venda no PDV"), situacao);
    chkVendaPDV->setObjectName(QStringLiteral("chkVendaPDV"));
    fs->addRow(chkVendaPDV);
    lay->addWidget(situacao);

    pgc = new QTabWidget(this);
    // The three page pointers are kept because foca, Abertura and the tab handler compare against
    // them, or select by them, rather than by tab index.
    tabICMS = new QWidget(pgc);
    auto* fi = new QFormLayout(tabICMS);
    edtAliqICMS = edit("edtAliqICMS");
    edtReducao = edit("edtReducao");
    edtAliqReduzida = edit("edtAliqReduzida");
    edtFCP = edit("edtFCP");
    edtICMSDiferido = edit("edtICMSDiferido");
    chkMonofasico = new QCheckBox(QStringLiteral("Produto Monofasico"), tabICMS);
    chkMonofasico->setObjectName(QStringLiteral("chkMonofasico"));
    // The only check box with the event filter, because it is a stop in the Enter order between
    // edtICMSDiferido and edtMVANormal.
    chkMonofasico->installEventFilter(this);
    fi->addRow(QStringLiteral("% Aliquota "), edtAliqICMS);
    fi->addRow(QStringLiteral("% Redução"), edtReducao);
    fi->addRow(QStringLiteral("% Aliquota Reduzida"), edtAliqReduzida);
    fi->addRow(QStringLiteral("% fundo de combate a pobreza"), edtFCP);
    fi->addRow(QStringLiteral("% ICMS DIFERENCIADO"), edtICMSDiferido);
    fi->addRow(chkMonofasico);
    auto* st = new QGroupBox(QStringLiteral("Substituição Tributária"), tabICMS);
    auto* fst = new QFormLayout(st);
    edtMVANormal = edit("edtMVANormal");
    edtMVA = edit("edtMVA");
    fst->addRow(QStringLiteral("% MVA NORMAL"), edtMVANormal);
    fst->addRow(QStringLiteral("% MVA SIMPLES"), edtMVA);
    fi->addRow(st);
    pgc->addTab(tabICMS, QStringLiteral("ICMS"));

    tabPisCofins = new QWidget(pgc);
    auto* vp = new QVBoxLayout(tabPisCofins);
    auto* pis = new QGroupBox(QStringLiteral("Pis e Cofins"), tabPisCofins);
    auto* fp = new QFormLayout(pis);
    edtCSTE = edit("edtCSTE");
    edtCSTS = edit("edtCSTS");
    btnCSTE = botao("btnCSTE");
    btnCSTS = botao("btnCSTS");
    edtAliqPIS = edit("edtAliqPIS");
    edtAliqCOF = edit("edtAliqCOF");
    fp->addRow(QStringLiteral("CST Entrada"), comBotao(edtCSTE, btnCSTE));
    fp->addRow(QStringLiteral("CST Saída"), comBotao(edtCSTS, btnCSTS));
    fp->addRow(QStringLiteral("Aliquota de pis"), edtAliqPIS);
    fp->addRow(QStringLiteral("Aliquota de cofins"), edtAliqCOF);
    vp->addWidget(pis);
    vp->addStretch();
    pgc->addTab(tabPisCofins, QStringLiteral("PIS/COFINS"));

    tabIPI = new QWidget(pgc);
    auto* fipi = new QFormLayout(tabIPI);
    edtCSTIPI = edit("edtCSTIPI");
    btnCSTIPI = botao("btnCSTIPI");
    edtAliqIPI = edit("edtAliqIPI");
    edtANP = edit("edtANP", 20);
    edtGLP = edit("edtGLP");
    edtGNN = edit("edtGNN");
    edtGNI = edit("edtGNI");
    fipi->addRow(QStringLiteral("CST IPI"), comBotao(edtCSTIPI, btnCSTIPI));
    fipi->addRow(QStringLiteral("% aliquota de ipi"), edtAliqIPI);
    fipi->addRow(QStringLiteral("codigo anp"), edtANP);
    fipi->addRow(QStringLiteral("% glp"), edtGLP);
    fipi->addRow(QStringLiteral("% GNN"), edtGNN);
    fipi->addRow(QStringLiteral("% GNI"), edtGNI);
    pgc->addTab(tabIPI, QStringLiteral("IPI"));
    lay->addWidget(pgc, 1);

    btnGravar = new QPushButton(QStringLiteral("F5  | Gravar"), this);
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    // Buttons in a QDialog are auto-default, so without this an Enter press could click Gravar or
    // Sair.
    for (QPushButton* b : {btnGravar, btnSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnSair);
    lay->addLayout(botoes);
}

void TfrmCadTribNcm::liga() {
    // Exit and entry actions run only while the dialog is the active window, so focus changes made
    // while another window is active do not start field checks. The function is captured by value
    // because the handler outlives this call.
    auto aoSair = [this](core::TZormEdit* e, std::function<void()> f) {
        e->OnExit = [this, f] {
            if (isActiveWindow()) acao(f);
        };
    };
    auto aoEntrar = [this](core::TZormEdit* e, std::function<void()> f) {
        e->OnEnter = [this, f] {
            if (isActiveWindow()) acao(f);
        };
    };
    // Checks the NCM when the user moves on to the origin state. A blank NCM passes here and is
    // caught later by EntraCstIcms. ConfereNcm moves the focus back by itself, so its result is
    // not needed.
    aoEntrar(edtOrigem, [this] {
        if (!edtNCM->text().trimmed().isEmpty()) ConfereNcm();
    });
    aoEntrar(edtCSTICMS, [this] { EntraCstIcms(); });
    aoEntrar(edtCSOSN, [this] { EntraCsosn(); });
    aoEntrar(edtCSTS, [this] { EntraCsts(); });
    // These five are the fields whose text must resolve to a code, and they are the same five
    // listed in the table inside resolve.
    for (core::TZormEdit* e : {edtCSTICMS, edtCSOSN, edtCSTE, edtCSTS, edtCSTIPI})
        aoSair(e, [this, e] { SaiCodigo(e); });
    aoSair(edtReducao, [this] { SaiReducao(); });
    // Does not pass through acao, so it runs on every text change, even while another action is
    // busy. Code that fills edtAliqReduzida must block its signals if the reduction is to stay as
    // it is.
    connect(edtAliqReduzida, &QLineEdit::textChanged, this, [this] { AliqReduzidaMudou(); });
    // Selecting the PIS/COFINS page lands on its first field. foca blocks this signal when it
    // changes the page itself, so the jump happens only on other page changes.
    connect(pgc, &QTabWidget::currentChanged, this, [this](int i) {
        if (pgc->widget(i) == tabPisCofins) foca(edtCSTE);
    });
    const std::pair<QPushButton*, QWidget*> lupas[] = {
        {btnNCM, edtNCM},   {btnOrigem, edtOrigem},   {btnDestino, edtDestino},
        {btnCFOP, edtCFOP}, {btnCSTICMS, edtCSTICMS}, {btnCSOSN, edtCSOSN},
        {btnCSTE, edtCSTE}, {btnCSTS, edtCSTS},       {btnCSTIPI, edtCSTIPI}};
    // The field is copied into a new name, c, because a structured binding cannot be captured
    // directly by a lambda in C++17.
    for (const auto& [b, campo] : lupas)
        connect(b, &QPushButton::clicked, this, [this, c = campo] { acao([this, c] { Localiza(c); }); });
    // Saving does not go through acao, so the busy flag never drops it.
    connect(btnGravar, &QPushButton::clicked, this, [this] { Protegido([this] { Gravar(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

// A message box or a foca call inside an action moves the focus, which would start the exit and
// entry actions of other fields. For example, EntraCstIcms finds the CFOP blank and focuses
// edtCFOP; leaving edtCSTICMS would then run SaiCodigo and show a second message. The flag makes
// that nested call return at once.
void TfrmCadTribNcm::acao(const std::function<void()>& f) {
    if (ocupado_) return;
    ocupado_ = true;
    // The destructor clears the flag on every way out, including an exception. If the flag stayed
    // set, no field action or lookup would run again in this dialog.
    struct TLibera {
        bool& b;
        ~TLibera() { b = false; }
    } libera{ocupado_};
    Protegido(f);
}

// Records the target first, so Foco() reports it even when the window is inactive and setFocus has
// no visible effect. Then it climbs the parents to bring the field's tab page to the front before
// focusing it.
void TfrmCadTribNcm::foca(QWidget* w) {
    foco_ = w;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == tabICMS || p == tabPisCofins || p == tabIPI) {
            // Without the block, showing the PIS/COFINS page for edtAliqPIS would run the tab
            // handler, which calls foca(edtCSTE) and overwrites foco_ in the middle of this call.
            const QSignalBlocker bloqueia(pgc);
            pgc->setCurrentWidget(p);
        }
    w->setFocus();
}

void TfrmCadTribNcm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Abertura must not run again then, since it would disable the reduction fields and move the
    // focus.
    if (e->spontaneous()) return;
    acao([this] { Abertura(); });
}

void TfrmCadTribNcm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        Protegido([this] { Gravar(); });
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmCadTribNcm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    auto* w = qobject_cast<QWidget*>(o);
    // Handled here and consumed, so the field never sees these keys and the dialog does not
    // process them a second time.
    if (k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape) {
        keyPressEvent(k);
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        acao([this, w] { Localiza(w); });
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Returning true also keeps Enter from reaching the dialog, where it could click a default
        // button.
        Avanca(w);
        return true;
    }
    const QWidget* numericos[] = {edtAliqICMS,  edtReducao, edtAliqReduzida, edtFCP,     edtICMSDiferido,
                                  edtMVANormal, edtMVA,     edtAliqPIS,      edtAliqCOF, edtANP,
                                  edtGLP,       edtGNN,     edtGNI};
    // Swallows the key by returning true. This covers typing only: pasted text gets past it, so
    // Gravar still converts each number with numeroTrib, which throws on bad text.
    if (std::find(std::begin(numericos), std::end(numericos), w) != std::end(numericos) &&
        !teclaNumericaTrib(k))
        return true;
    // Blocks printable characters that are not digits. Codes below 0x20 pass, so Backspace (8)
    // still works, and so do Ctrl combinations such as copy and paste.
    if ((w == edtNCM || w == edtCFOP) && !k->text().isEmpty() && k->text().at(0).unicode() >= 0x20 &&
        !k->text().at(0).isDigit() && !(k->modifiers() & Qt::ControlModifier))
        return true;
    return QDialog::eventFilter(o, e);
}

// The Enter order, also used by SaiCodigo to move on after a valid code. It crosses tab pages, for
// instance from edtMVA to edtCSTE, and foca then switches the page. After edtGNI it returns to
// edtAliqICMS. A widget that is not listed gives nullptr and the focus stays put.
QWidget* TfrmCadTribNcm::proximo(QWidget* c) const {
    const bool reduz = cstICMSCodigo == QLatin1String("20");
    if (c == edtNCM) return edtOrigem;
    if (c == edtOrigem) return edtDestino;
    if (c == edtDestino) return edtCFOP;
    if (c == edtCFOP) return edtCSTICMS;
    if (c == edtCSTICMS) return edtCSOSN;
    if (c == edtCSOSN) return edtAliqICMS;
    // With CST ICMS code 20, Enter goes from the rate to edtReducao and then edtAliqReduzida, the
    // two fields that resolve enables for that code. With another code it goes straight to edtFCP.
    // The cast gives both branches a common pointer type.
    if (c == edtAliqICMS) return reduz ? static_cast<QWidget*>(edtReducao) : edtFCP;
    if (c == edtReducao) return edtAliqReduzida;
    if (c == edtAliqReduzida) return edtFCP;
    if (c == edtFCP) return edtICMSDiferido;
    if (c == edtICMSDiferido) return chkMonofasico;
    if (c == chkMonofasico) return edtMVANormal;
    if (c == edtMVANormal) return edtMVA;
    if (c == edtMVA) return edtCSTE;
    if (c == edtCSTE) return edtCSTS;
    if (c == edtCSTS) return edtAliqPIS;
    if (c == edtAliqPIS) return edtAliqCOF;
    if (c == edtAliqCOF) return edtCSTIPI;
    if (c == edtCSTIPI) return edtAliqIPI;
    if (c == edtAliqIPI) return edtANP;
    if (c == edtANP) return edtGNN;
    if (c == edtGNN) return edtGLP;
    if (c == edtGLP) return edtGNI;
    if (c == edtGNI) return edtAliqICMS;
    return nullptr;
}

void TfrmCadTribNcm::Avanca(QWidget* campo) {
    if (QWidget* p = proximo(campo)) foca(p);
}

} // namespace qelt::registers
