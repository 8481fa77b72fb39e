/*
 * Builds the stock report dialog and turns its controls into one filter that drives both the query
 * and the printed template. The constructor creates the controls, fills the group and brand lists
 * from the database and sets the default periods. The print button and F4 both go through
 * Protegido to Imprimir, which has Prepara take a snapshot from Filtro, open qryRelProdFiscal with
 * it and bind the report. Nothing is shown when Prepara returns false.
 */
#include "registers/produtos/screens/RelEstoque.h"

#include "core/screens/controles/ZormComboBox.h"
#include "dados/Dados.h"
#include "platform/os/RelogioLoja.h"
#include "platform/report/Relatorio.h"
#include "registers/screens/Protegido.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace qelt::registers {

using core::Dados;

namespace {

core::TZormComboBox* escolha(QWidget* pai, const char* nome, QRgb foco) {
    auto* c = new core::TZormComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->SetMudarColor(QColor::fromRgba(foco));
    return c;
}

QDateEdit* dataRel(QWidget* pai, const char* nome, const QDate& d) {
    auto* e = new QDateEdit(d, pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    return e;
}

// "all" first, then the list: a list that cannot be read leaves "all" alone.
void enche(core::TZormComboBox* c, const std::function<TListaItens()>& lista, const QString& todos) {
    // The "all" item carries the value 0, so Filtro hands 0 to the service when no single group or
    // brand is chosen. It is added before lista() runs, which is why it is there even if the read
    // throws.
    c->clear();
    c->addItem(todos, 0);
    for (const TItemLista& i : lista())
        c->addItem(i.Descricao, i.Codigo);
}

} // namespace

TfrmRelEstoque::TfrmRelEstoque(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName("frmRelEstoque");
    setWindowTitle(QStringLiteral("RELATÓRIOS DE ESTOQUE"));
    qryRelProdFiscal.SetConnection(&Dados->Conexao);

    cbTipo = escolha(this, "cbTipo", core::kZormCorPadrao);
    // Filtro passes on the index of this box and of cbOrdem, not their texts, so the order of
    // Tipos() and Ordens() must agree with what TServicoRelEstoque does with those numbers.
    cbTipo->addItems(TServicoRelEstoque::Tipos());
    cbGrupo = escolha(this, "cbGrupo", 0xFFFFFFFF);
    cbMarca = escolha(this, "cbMarca", 0xFFFFFFFF);
    cbOrdem = escolha(this, "cbOrdem", 0xFFFFFFFF);
    cbOrdem->addItems(TServicoRelEstoque::Ordens());
    // One guard covers both reads: if the groups throw, the brands are not reached. An unfilled
    // box has no current data, and toInt then gives 0 in Filtro, the same value as "all".
    Protegido([this] {
        enche(
            cbGrupo, [] { return TServicoRelEstoque::Grupos(Dados->Conexao); },
            QStringLiteral("<Todos os grupos>"));
        enche(
            cbMarca, [] { return TServicoRelEstoque::Marcas(Dados->Conexao); },
            QStringLiteral("<Todas as marcas>"));
    });
    // Both periods start out as the current month up to today: opened on 18 May, they run from 1
    // May to 18 May. The day comes from the process clock, not straight from Qt, so the screen
    // follows whatever that clock says.
    const QDate hoje = os::RelogioDoProcesso().Hoje();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    chkSemVenda = new QCheckBox(QStringLiteral("Sem venda:"), this);
    chkSemVenda->setObjectName("chkSemVenda");
    dtSemVendaDe = dataRel(this, "dtSemVendaDe", inicio);
    dtSemVendaAte = dataRel(this, "dtSemVendaAte", hoje);
    chkCadastrado = new QCheckBox(QStringLiteral("Cadastrado:"), this);
    chkCadastrado->setObjectName("chkCadastrado");
    dtCadastroDe = dataRel(this, "dtCadastroDe", inicio);
    dtCadastroAte = dataRel(this, "dtCadastroAte", hoje);
    chkZerados = new QCheckBox(QStringLiteral("Não incluir produtos zerados"), this);
    chkZerados->setObjectName("chkZerados");
    chkZerados->setChecked(true);
    btnImprimir = new QPushButton(QStringLiteral("F4 | Imprimir"), this);
    btnImprimir->setObjectName("btnImprimir");
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    btnSair->setObjectName("btnSair");
    btnFechar = new QPushButton(QStringLiteral("X"), this); // the borderless window's own close button
    btnFechar->setObjectName("btnFechar");
    btnFechar->setFlat(true);
    // QDialog would otherwise make a button the automatic default, and Enter in a date or a list
    // would press it.
    for (QPushButton* b : {btnImprimir, btnSair, btnFechar})
        b->setAutoDefault(false);

    // The row is returned without a parent; form->addRow adopts it, while its widgets already
    // belong to the dialog.
    auto periodo = [this](QCheckBox* chk, QDateEdit* de, QDateEdit* ate) {
        auto* l = new QHBoxLayout;
        l->addWidget(chk);
        l->addWidget(de);
        l->addWidget(new QLabel(QStringLiteral("até"), this));
        l->addWidget(ate);
        return l;
    };
    auto* titulo = new QLabel(QStringLiteral("RELATÓRIOS DE ESTOQUE"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tipo:"), cbTipo);
    form->addRow(QStringLiteral("Grupo:"), cbGrupo);
    form->addRow(QStringLiteral("Marca:"), cbMarca);
    form->addRow(periodo(chkSemVenda, dtSemVendaDe, dtSemVendaAte));
    form->addRow(periodo(chkCadastrado, dtCadastroDe, dtCadastroAte));
    form->addRow(chkZerados);
    form->addRow(QStringLiteral("Ordem:"), cbOrdem);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnSair);
    auto* tudo = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo, 1);
    topo->addWidget(btnFechar);
    tudo->addLayout(topo);
    tudo->addLayout(form);
    tudo->addLayout(botoes);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Protegido([this] { Imprimir(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

// The dates are copied even when their box is unchecked, so a reader of the filter must test
// SemVenda and Cadastrado before using them.
TFiltroRelEstoque TfrmRelEstoque::Filtro() const {
    TFiltroRelEstoque f;
    f.Tipo = cbTipo->currentIndex();
    f.Grupo = cbGrupo->currentData().toInt();
    f.GrupoTexto =
        cbGrupo->currentText().isEmpty() ? QStringLiteral("<Todos os grupos>") : cbGrupo->currentText();
    f.Marca = cbMarca->currentData().toInt();
    f.SemVenda = chkSemVenda->isChecked();
    f.SemVendaDe = dtSemVendaDe->date();
    f.SemVendaAte = dtSemVendaAte->date();
    f.Cadastrado = chkCadastrado->isChecked();
    f.CadastroDe = dtCadastroDe->date();
    f.CadastroAte = dtCadastroAte->date();
    f.NaoIncluirZerados = chkZerados->isChecked();
    f.Ordem = cbOrdem->currentIndex();
    return f;
}

// The filter is read once, so the rows, the template, the parameter lines and the title all
// describe the same choices. The query is opened before the template is looked for, so it stays
// open when the result is false.
bool TfrmRelEstoque::Prepara(report::TRelatorio& relatorio) {
    const TFiltroRelEstoque f = Filtro();
    TServicoRelEstoque::Abre(qryRelProdFiscal, f);
    if (!relatorio.LoadFromFile(TServicoRelEstoque::Modelo(f.Tipo))) return false;
    // The data set and variable names are the ones the templates refer to; renaming one here means
    // changing the templates too.
    relatorio.RegistrarDataSet(QStringLiteral("frxDBRelProdFiscal"), qryRelProdFiscal);
    relatorio.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), Dados->qryEmpresa);
    relatorio.Variavel(QStringLiteral("PARAMETRO"), TServicoRelEstoque::Parametro(f));
    relatorio.Variavel(QStringLiteral("PARAMETRO2"), TServicoRelEstoque::Parametro2(f));
    relatorio.Variavel(QStringLiteral("TITULO"), TServicoRelEstoque::Titulo(f));
    return true;
}

void TfrmRelEstoque::Imprimir() {
    report::TRelatorio relatorio;
    if (Prepara(relatorio)) relatorio.ShowReport();
}

void TfrmRelEstoque::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4) {
        Protegido([this] { Imprimir(); });
        return;
    }
    QDialog::keyPressEvent(e); // Esc rejects
}

} // namespace qelt::registers
