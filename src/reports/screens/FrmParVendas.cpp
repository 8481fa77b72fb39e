/*
 * Turns the filters of several sales-report dialogs into an opened query, a dataset name and a
 * template name. A constructor lays out its boxes through the base class's Lookup, Escolha and
 * Periodo; on printing, Imprime packs their values into a TFiltroRelatorio, has TServicoVendas
 * open the dialog's own query with it, registers that query and returns the template. Parametro
 * separately builds the text describing the choices. Registra stores the dataset's address, so the
 * queries are members that stay alive after Imprime returns.
 */
#include "reports/screens/FrmParVendas.h"
#include "dados/Dados.h"

#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "reports/screens/SeletorProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>

namespace qelt::reports {

namespace {

QString TituloHistorico(THistoricoVenda t) {
    switch (t) {
    case THistoricoVenda::Geral:
        return QStringLiteral("Histórico de Vendas de Produtos - Data");
    case THistoricoVenda::Cliente:
        return QStringLiteral("Histórico de Vendas de Produtos p/ Clientes");
    case THistoricoVenda::Vendedor:
        return QStringLiteral("Histórico de Vendas de Produtos p/ Vendedor");
    }
    // Reached only by a value with no case above; the title is then empty.
    return {};
}

// Label and "all" row shared by the commission and payment-form dialogs.
const QString kSelecioneEmpresa = QStringLiteral(" Selecione a Empresa:");
const QString kTodasAsEmpresas = QStringLiteral("<todas as empresas>");

} // namespace

// Members are initialised in declaration order after the base class, so the Lookup rows already
// stand in the form when the body runs.
TfrmHistoricoVendaProduto::TfrmHistoricoVendaProduto(core::TContextoAplicacao& contexto, THistoricoVenda tipo,
                                                     QWidget* parent)
    : TfrmParRelatorio(contexto, TituloHistorico(tipo), parent),
      Produto(new TSeletorProduto(contexto_, this)),
      cbGrupo(Lookup(QStringLiteral("Grupo"), TLista::Grupos, QStringLiteral("  <Todos os Grupos>"))),
      cbCliente(Lookup(QStringLiteral("Cliente"), TLista::Pessoas, QStringLiteral("  <Todos os Clientes>"))),
      tipo_(tipo) {
    // The lookups have added their rows by now, so the product box is inserted at row 0 to stand
    // above them.
    form->insertRow(0, QStringLiteral("Produto"), Produto);
    // The customer history gets no seller box: cbVendedor stays null there, and code using it has
    // to allow for that.
    if (tipo != THistoricoVenda::Cliente)
        cbVendedor = Lookup(QStringLiteral("Vendedor"), TLista::Vendedores,
                            tipo == THistoricoVenda::Vendedor ? QStringLiteral("   <Todos os Vendedores>")
                                                              : QStringLiteral("  <Todos os Vendedores>"));
    // Filling the base class's cbTipo puts the choice in Filtro().Tipo. Imprime compares that
    // text, so the items and the comparison must change together.
    cbTipo = Escolha(QStringLiteral("Tipo"), {QStringLiteral("Resumido"), QStringLiteral("Detalhado")});
    Periodo();
}

QString TfrmHistoricoVendaProduto::Imprime() {
    MaskInicio->setFocus(); // a pending change of the product boxes is taken first
    // The filter and the keys are read after the focus move; read earlier, they could miss a
    // product still being typed.
    TFiltroRelatorio f = Filtro();
    // In the customer history Chave(cbVendedor) is called with a null box.
    f.Chaves = {{"PRODUTO", Produto->Chave()},
                {"GRUPO", Chave(cbGrupo)},
                {"CLIENTE", Chave(cbCliente)},
                {"VENDEDOR", Chave(cbVendedor)}};
    TServicoVendas(contexto_.Sessao()).AbreHistorico(tipo_, f, qryHistorico);
    // Any text other than the exact "Resumido" selects the detailed layout.
    const bool resumo = f.Tipo == "Resumido";
    Registra(resumo ? "frxDBHistoricoR" : "frxDBHistorico", qryHistorico);
    // Dataset and template go together: the customer history in summary registers frxDBHistoricoR
    // and returns RelHistoricoVendaProdutoClienteR, in detail frxDBHistorico and
    // RelHistoricoVendaProdutoCliente.
    switch (tipo_) {
    case THistoricoVenda::Geral:
        return resumo ? "RelProdutoVendaR" : "RelHistoricoVendaProduto";
    case THistoricoVenda::Cliente:
        return resumo ? "RelHistoricoVendaProdutoClienteR" : "RelHistoricoVendaProdutoCliente";
    case THistoricoVenda::Vendedor:
        return resumo ? "RelHistoricoVendaProdutoVddR" : "RelHistoricoVendaProdutoVdd";
    }
    return {};
}

QString TfrmHistoricoVendaProduto::Parametro() const {
    QString p;
    if (Chave(cbCliente)) p += "CLIENTE:" + cbCliente->currentText();
    // Testing the variant first keeps the null seller box of the customer history out of this
    // branch.
    if (tipo_ == THistoricoVenda::Geral) {
        if (Chave(cbVendedor)) p += " VENDEDOR:" + cbVendedor->currentText();
    }
    if (tipo_ != THistoricoVenda::Vendedor && Chave(cbGrupo)) p += " GRUPO:" + cbGrupo->currentText();
    if (ckPeriodo->isChecked())
        p += PeriodoTexto(QString::fromUtf8(" PERÍODO DE:"), QString::fromUtf8(" ATÉ "));
    return p.isEmpty() ? QStringLiteral("<Todos>") : p;
}

TfrmParComissao::TfrmParComissao(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Comissão"), parent),
      cbVendedor(Lookup(QStringLiteral("Selecione Vendedor"), TLista::Vendedores,
                        QStringLiteral("<todos os vendedores>"))),
      cbEmpresa(Lookup(kSelecioneEmpresa, TLista::Empresas, kTodasAsEmpresas)) {
    cbTipo =
        Escolha(QStringLiteral("Tipo Relatório"), {QStringLiteral("Resumido"), QStringLiteral("Detalhado")});
    // Without the check box the dates always apply, which is why Parametro writes the period
    // without testing ckPeriodo.
    Periodo(false);
    form->addRow(new QLabel(QStringLiteral("* Atenção: Só é gerada  comissão de vendas finalizadas."), this));
}

QString TfrmParComissao::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"EMPRESA", Chave(cbEmpresa)}, {"VENDEDOR", Chave(cbVendedor)}};
    TServicoVendas(contexto_.Sessao()).AbreComissao(f, qryComissao);
    // An empty template name makes the base show nothing, so the user gets this message in place
    // of a blank report.
    if (qryComissao.IsEmpty()) {
        ui::ShowMessage(QString::fromUtf8("Nenhum registro encontrado."));
        return {};
    }
    const bool resumo = f.Tipo == "Resumido";
    Registra(resumo ? "frxDBResumido" : "frxDBDetalhado", qryComissao);
    return resumo ? "RelComissaoResumido" : "RelComissaoDetalhado";
}

QString TfrmParComissao::Parametro() const {
    return PeriodoTexto(QString::fromUtf8("PERÍODO DE "), QString::fromUtf8(" ATÉ ")) +
           " | EMPRESA: " + cbEmpresa->currentText() + " | VENDEDORES:" + cbVendedor->currentText();
}

TfrmParFPG::TfrmParFPG(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Vendas por Forma de Pgto"), parent),
      cbEmpresa(Lookup(kSelecioneEmpresa, TLista::Empresas, kTodasAsEmpresas)),
      cbUsuario(Lookup(QStringLiteral(" Selecione o Usuário:"), TLista::Usuarios,
                       QStringLiteral("<Todos os usuários>"))),
      cbVendedor(Lookup(QStringLiteral(" Selecione o Vendedor:"), TLista::Vendedores,
                        QStringLiteral("<Todos os vendedores>"))) {
    Periodo();
    // Periodo creates the check box, so it has to run before this tick.
    ckPeriodo->setChecked(true);
    cbTipo = Escolha(QStringLiteral("Tipo"), {QStringLiteral("RESUMIDO"), QStringLiteral("DETALHADO"),
                                              QStringLiteral("RESUMIDO TAXAS")});
}

QString TfrmParFPG::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {
        {"EMPRESA", Chave(cbEmpresa)}, {"USUARIO", Chave(cbUsuario)}, {"VENDEDOR", Chave(cbVendedor)}};
    TServicoVendas(contexto_.Sessao()).AbreFormasPagamento(f, qryFPG);
    // Three kinds share two datasets: DETALHADO uses frxDBFPGD, while both summaries use frxDBFPG
    // and differ by template.
    if (f.Tipo == "DETALHADO") {
        Registra("frxDBFPGD", qryFPG);
        return "RelVendasFPGD";
    }
    Registra("frxDBFPG", qryFPG);
    // the fee layout has a file of its own: RelVendasFpgT is the net-profit printout's
    return f.Tipo == "RESUMIDO" ? "RelVendasFpg" : "RelVendasFpgTaxas";
}

QString TfrmParFPG::Parametro() const {
    return "Empresa:" + cbEmpresa->currentText() + " | Periodo de :" + Data(MaskInicio->date()) +
           QString::fromUtf8(" até") + Data(MaskFim->date());
}

TfrmParDiario::TfrmParDiario(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Diário de Caixa"), parent),
      cbCaixa(Lookup(QStringLiteral("Selecione Caixa"), TLista::Caixas, QStringLiteral("<todos os caixas>"))),
      cbUsuario(Lookup(QStringLiteral("Selecione Usuário"), TLista::Usuarios,
                       QStringLiteral("<Todos os usuários>"))) {
    // One day instead of a period: the dialog makes MaskInicio itself, starting on the context
    // clock's today, and adds no end date or check box.
    MaskInicio = new QDateEdit(contexto_.Relogio().Hoje(), this);
    MaskInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(QStringLiteral("Data"), MaskInicio);
}

QString TfrmParDiario::Imprime() {
    // Starts blank rather than from Filtro(), as this dialog has no period line or kind box; the
    // day travels as its own argument.
    TFiltroRelatorio f;
    f.Chaves = {{"CAIXA", Chave(cbCaixa)}, {"USUARIO", Chave(cbUsuario)}};
    TServicoVendas(contexto_.Sessao()).AbreDiario(MaskInicio->date(), f, qryDiario);
    Registra("frxDBDiario", qryDiario);
    return "RelDiario";
}

QString TfrmParDiario::Parametro() const {
    return "DATA:" + Data(MaskInicio->date());
}

TfrmParCSOSN_CFOP::TfrmParCSOSN_CFOP(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QString::fromUtf8("Parâmetros CFOP"), parent) {
    Periodo();
    // Needs the date boxes made by Periodo. Leaving a start of 10/02/2024 moves the end to
    // 29/02/2024.
    FimDoMesAoSair();
}

QString TfrmParCSOSN_CFOP::Imprime() {
    // The period is the whole filter here; no keys are added.
    TServicoVendas(contexto_.Sessao()).AbreCfopCsosn(Filtro(), qryVendas);
    Registra("frxDBVendas", qryVendas);
    return "RelCFOP_CST_CSOSN";
}

QString TfrmParCSOSN_CFOP::Parametro() const {
    return PeriodoOuTodos();
}

TfrmParProdutoMono::TfrmParProdutoMono(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QString::fromUtf8("Parâmetros Produto Monofásico"), parent),
      Produto(new TSeletorProduto(contexto_, this)) {
    // No lookup precedes it, so appending is enough to make the product the first row.
    form->addRow(QStringLiteral("Produto"), Produto);
    cbTipo = Escolha(QStringLiteral("Tipo"), {QStringLiteral("Resumido"), QStringLiteral("Detalhado")});
    Periodo();
    FimDoMesAoSair();
}

QString TfrmParProdutoMono::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"PRODUTO", Produto->Chave()}};
    TServicoVendas(contexto_.Sessao()).AbreMonofasicos(f, qryVendas);
    // The test is for "Detalhado", so any other text falls to the summary, the reverse of the
    // product histories.
    const bool detalhado = f.Tipo == "Detalhado";
    Registra(detalhado ? "frxDBVendasD" : "frxDBVendasR", qryVendas);
    return detalhado ? "RelProdutoMonoD" : "RelProdutoMonoR";
}

QString TfrmParProdutoMono::Parametro() const {
    return PeriodoOuTodos();
}

} // namespace qelt::reports
