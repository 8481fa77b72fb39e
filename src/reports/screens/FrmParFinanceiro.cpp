/*
 * Parameter dialogs for the financial reports. Each constructor builds its filter boxes with the
 * base form's helpers; on print, Imprime turns them into a filter or plain arguments, has
 * TServicoFinanceiro open the data, registers the datasets and returns the template's name. The
 * base then asks Parametro and Variavel for the heading texts, so the values they read, such as
 * the cash book's balance, DTIni and DTFim, have to be in place by the time Imprime returns.
 */
#include "reports/screens/FrmParFinanceiro.h"

#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLocale>

namespace qelt::reports {

namespace {

const QString kEmpresa = QStringLiteral(" Selecione a Empresa:");
const QString kTodasEmpresas = QStringLiteral("<todas as empresas>");

} // namespace

// The lookups are built in the initialiser list, which runs in the order the header declares the
// members; that is also the order of their rows on the form. The other boxes follow in the body.
TfrmParTitulos::TfrmParTitulos(core::TContextoAplicacao& contexto, TTitulos titulos, QWidget* parent)
    : TfrmParRelatorio(contexto,
                       titulos == TTitulos::Receber ? QStringLiteral("Parâmetros - Contas à Receber")
                                                    : QStringLiteral("Parâmetros - Contas à Pagar"),
                       parent),
      cbPessoa(titulos == TTitulos::Receber
                   ? Lookup(QStringLiteral("Selecione Cliente"), TLista::SoClientes,
                            QStringLiteral("<todos os clientes>"))
                   : Lookup(QStringLiteral("Selecione Cliente"), TLista::Fornecedores,
                            QStringLiteral("<todos os fornecedores>"))),
      cbEmpresa(Lookup(kEmpresa, TLista::Empresas, kTodasEmpresas)), cbSituacao(nullptr), titulos_(titulos) {
    const bool receber = titulos == TTitulos::Receber;
    cbSituacao =
        Escolha(QStringLiteral("Situação"), {QStringLiteral("<Todos>"), receber ? "À Receber" : "À Pagar",
                                             receber ? "Recebidas" : "Pagas", QStringLiteral("Atrasadas")});
    cbTipo = Escolha(QStringLiteral("Tipo de Período"),
                     {QStringLiteral("<Todos>"), QStringLiteral("Emissão"), QStringLiteral("Vencimento"),
                      receber ? "Recebimento" : "Pagamento"});
    Periodo(false);
}

QString TfrmParTitulos::Imprime() {
    TFiltroRelatorio f = Filtro();
    // The situation travels in the filter's Ordem field, which Filtro leaves alone because this
    // form makes no cbOrdem. The displayed text itself is the value, so rewording a choice changes
    // what the service receives.
    f.Ordem = cbSituacao->currentText();
    f.Chaves = {{"EMPRESA", Chave(cbEmpresa)}, {"PESSOA", Chave(cbPessoa)}};
    TServicoFinanceiro(contexto_.Sessao()).AbreTitulos(titulos_, f, qryTitulos);
    const bool receber = titulos_ == TTitulos::Receber;
    Registra(receber ? "frxDBReceber" : "frxDBPagar", qryTitulos);
    return receber ? "RelReceber" : "RelPagar";
}

QString TfrmParTitulos::Parametro() const {
    if (cbTipo->currentIndex() == 0) return QString::fromUtf8("<TODO O PERÍODO>");
    return PeriodoTexto(cbTipo->currentText() + " DE ", QString::fromUtf8(" ATÉ "));
}

QVariant TfrmParTitulos::Variavel(const QString& nome) const {
    if (nome == "SALDO") return br::FormataReais(vSaldo);
    return TfrmParRelatorio::Variavel(nome);
}

TfrmParCaixa::TfrmParCaixa(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Caixa"), parent),
      cbConta(
          Lookup(QStringLiteral(" Selecione Conta:"), TLista::Contas, QStringLiteral("<todas as contas>"))),
      cbPlano(Lookup(QStringLiteral(" Selecione Plano de Conta:"), TLista::Planos,
                     QStringLiteral("<todos os planos de contas>"))),
      cbEmpresa(Lookup(kEmpresa, TLista::Empresas, kTodasEmpresas)) {
    Periodo();
    // The summary's columns are defined once here; Imprime just empties and refills the rows, so
    // the names used there must match these.
    resumo.AddField("NOME", QMetaType::fromType<QString>());
    resumo.AddField("ENTRADA", QMetaType::fromType<double>());
    resumo.AddField("SAIDA", QMetaType::fromType<double>());
    resumo.CreateDataSet();
}

QString TfrmParCaixa::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"CONTA", Chave(cbConta)}, {"PLANO", Chave(cbPlano)}, {"EMPRESA", Chave(cbEmpresa)}};
    const TServicoFinanceiro servico(contexto_.Sessao());
    // AbreCaixa receives the lines and the balance query to fill and returns the balance, which
    // Variavel later formats for the template.
    vSaldo = servico.AbreCaixa(f, linhasCaixa, qrySaldo);
    // Without this, a second print from the same form would add its rows to those of the first.
    resumo.EmptyDataSet();
    for (const TResumoForma& r : servico.ResumoCaixas(f)) {
        resumo.Append();
        resumo.FieldByName("NOME").SetAsString(r.Nome);
        resumo.FieldByName("ENTRADA").SetAsFloat(r.Entrada);
        resumo.FieldByName("SAIDA").SetAsFloat(r.Saida);
        resumo.Post();
    }
    // The appends leave the cursor on the last row, so it is moved back before the summary goes to
    // the report.
    resumo.First();
    Registra("frxDBCaixa", linhasCaixa);
    Registra("frxDBSaldo", qrySaldo);
    Registra("frxDBResumo", resumo);
    return "RelCaixa";
}

// Just one criterion is printed, the first that applies: period, company, account, plan. With no
// period, company 3 and account 7 give "EMPRESA:3"; the account still goes into the filter but is
// not named.
QString TfrmParCaixa::Parametro() const {
    if (ckPeriodo->isChecked())
        return PeriodoTexto(QString::fromUtf8("PERÍODO DE "), QString::fromUtf8(" ATÉ "));
    if (Chave(cbEmpresa) > 0) return "EMPRESA:" + QString::number(Chave(cbEmpresa));
    if (Chave(cbConta) > 0) return "CONTA:" + QString::number(Chave(cbConta));
    if (Chave(cbPlano) > 0) return "PLANO:" + QString::number(Chave(cbPlano));
    return QStringLiteral("<Todos>");
}

QVariant TfrmParCaixa::Variavel(const QString& nome) const {
    if (nome == "SALDO") return br::FormataReais(vSaldo);
    // the cash-book template is shared with the cash-book screen, which titles it by account
    if (nome == "TITULO") return cbConta->currentText();
    return TfrmParRelatorio::Variavel(nome);
}

TfrmParBalanco::TfrmParBalanco(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Balanço Financeiro"), parent),
      cbEmpresa(Lookup(QStringLiteral("Selecione Empresa"), TLista::Empresas, kTodasEmpresas)) {
    Periodo(false);
    const QDate hoje = contexto_.Relogio().Hoje();
    // Periodo ends the range today; here it is moved to the month's last day, so a form created on
    // 10/02/2024 starts with 01/02/2024 to 29/02/2024.
    MaskFim->setDate({hoje.year(), hoje.month(), hoje.daysInMonth()});
}

QString TfrmParBalanco::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"EMPRESA", Chave(cbEmpresa)}};
    TServicoFinanceiro(contexto_.Sessao()).AbreBalanco(f, qryBalanco);
    Registra("frxDBBalanco", qryBalanco);
    return "RelBalancoFi";
}

QString TfrmParBalanco::Parametro() const {
    return PeriodoTexto(QString::fromUtf8("PERÍODO DE :"), QString::fromUtf8("ATÉ: ")) +
           " | EMPRESA:" + cbEmpresa->currentText();
}

TfrmParFinanceiro::TfrmParFinanceiro(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Resumo Financeiro"), parent),
      cbEmpresa(Lookup(QStringLiteral("Selecione Empresa"), TLista::Empresas, kTodasEmpresas)) {
    // A single date is wanted, so the base's MaskInicio is made by hand and MaskFim is not.
    // Helpers that read both, such as PeriodoTexto, cannot be used on this form.
    MaskInicio = new QDateEdit(this);
    MaskInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(QStringLiteral("Data"), MaskInicio);
    MaskInicio->setDate(contexto_.Relogio().Hoje());
}

// The date returns to today at each showing, so a reused form does not keep an old one; the base
// call then resets the company box.
void TfrmParFinanceiro::showEvent(QShowEvent* e) {
    MaskInicio->setDate(contexto_.Relogio().Hoje());
    TfrmParRelatorio::showEvent(e);
}

QString TfrmParFinanceiro::Imprime() {
    TServicoFinanceiro(contexto_.Sessao()).AbreResumo(MaskInicio->date(), Chave(cbEmpresa), qryDiario);
    Registra("frxDBDiario", qryDiario);
    return "RelFinanceiro";
}

QString TfrmParFinanceiro::Parametro() const {
    return "DATA:" + Data(MaskInicio->date()) + " | EMPRESA:" + cbEmpresa->currentText();
}

TfrmParFinanceiroCartao::TfrmParFinanceiroCartao(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Financeiro Cartão"), parent),
      cbEmpresa(Lookup(kEmpresa, TLista::Empresas, kTodasEmpresas)) {
    cbTipo = Escolha(QStringLiteral("Local"), {QStringLiteral("CAIXA"), QStringLiteral("CONTAS À RECEBER")});
    Periodo();
}

QString TfrmParFinanceiroCartao::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"EMPRESA", Chave(cbEmpresa)}};
    // The dates are kept in members because Parametro needs them after the local filter is gone.
    // The two arguments are the bounds that stand for no period chosen.
    std::tie(DTIni, DTFim) = f.Periodo({1900, 1, 1}, {9999, 12, 1});
    TServicoFinanceiro(contexto_.Sessao()).AbreCartao(f, qryCartao);
    Registra("frxCartao", qryCartao);
    return "RelFinanceiroCartao";
}

namespace {

// The heading's period; the whole range stands in for no period chosen, and says so.
QString TextoPeriodo(const QDate& inicio, const QDate& fim) {
    // These bounds must equal those both Imprime methods pass to Periodo. Both ends have to match:
    // 01/01/1900 to 31/12/2024 still prints its dates.
    if (inicio <= QDate(1900, 1, 1) && fim >= QDate(9999, 12, 1))
        return QString::fromUtf8(" | Todo o período");
    return QString::fromUtf8(" | Periodo de :") + inicio.toString(QStringLiteral("dd/MM/yyyy")) +
           QString::fromUtf8(" até ") + fim.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString TfrmParFinanceiroCartao::Parametro() const {
    return "Empresa:" + cbEmpresa->currentText() + TextoPeriodo(DTIni, DTFim);
}

TfrmParPlanoConta::TfrmParPlanoConta(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Financeiro Plano Conta"), parent),
      cbEmpresa(Lookup(kEmpresa, TLista::Empresas, kTodasEmpresas)),
      cbPlano(Lookup(QStringLiteral(" Selecione Plano de Contas"), TLista::Planos,
                     QStringLiteral("<Todos os planos de contas >"))) {
    cbTipo = Escolha(QStringLiteral("Tipo"), {QStringLiteral("RESUMIDO"), QStringLiteral("DETALHADO")});
    Periodo();
}

QString TfrmParPlanoConta::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {{"EMPRESA", Chave(cbEmpresa)}, {"PLANO", Chave(cbPlano)}};
    std::tie(DTIni, DTFim) = f.Periodo({1900, 1, 1}, {9999, 12, 1});
    TServicoFinanceiro(contexto_.Sessao()).AbrePlano(f, qryPlano);
    // The comparison is with the box's exact text, and any other value selects the summary.
    // Dataset name and template hang on the same flag and must stay paired.
    const bool detalhado = f.Tipo == "DETALHADO";
    Registra(detalhado ? "frxPlanoD" : "frxPlanoR", qryPlano);
    return detalhado ? "RelFinanceiroPlanoD" : "RelFinanceiroPlanoR";
}

QString TfrmParPlanoConta::Parametro() const {
    return "Empresa:" + cbEmpresa->currentText() + TextoPeriodo(DTIni, DTFim);
}

} // namespace qelt::reports
