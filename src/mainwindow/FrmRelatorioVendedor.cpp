/*
 * Collects company, salesperson and period, opens the sales queries with them and previews the
 * RelVendedor.fr3 template. The lists are filled once in the constructor, while showEvent puts the
 * choices and dates back to their defaults when the dialog appears. The button and F4 both end in
 * btnImpClick, which starts an empty report, lets GeraRelatorio fill it and closes the dialog
 * after the preview.
 */
#include "mainwindow/FrmRelatorioVendedor.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace qelt::mainwindow {

namespace {
// The name is what the user sees and the code is kept as item data, which is what EscolheCodigo
// searches and GeraRelatorio reads back.
void PreencheLista(QComboBox* box, const QVector<QPair<int, QString>>& lista) {
    box->clear();
    for (const auto& [codigo, nome] : lista)
        box->addItem(nome, codigo);
}
void EscolheCodigo(QComboBox* box, int codigo) {
    // findData answers -1 for a code that is not listed; max turns that into 0, the first entry.
    // On an empty list nothing is selected.
    box->setCurrentIndex(std::max(0, box->findData(codigo)));
}
// Takes the day from the session: if Hoje() is 17 March, the result is 1 March of that year.
QDate InicioDoMes() {
    const QDate hoje = core::SessaoAtual().Hoje();
    return {hoje.year(), hoje.month(), 1};
}
} // namespace

TfrmRelatorioVendedor::TfrmRelatorioVendedor(QWidget* parent)
    : QDialog(parent), cbEmpresa(new QComboBox(this)), DBLookupComboboxEh1(new QComboBox(this)),
      cbUsuario(new QComboBox(this)), chkPeriodo(new QCheckBox(QStringLiteral("Informar Periodo"), this)),
      MaskInicio(new QDateEdit(this)), MaskFim(new QDateEdit(this)),
      btnImp(new QPushButton(QStringLiteral("F4 | Imprimir"), this)),
      bbSair(new QPushButton(QStringLiteral("Esc | Sair"), this)) {
    setWindowTitle(QString::fromUtf8("Parâmetros - Vendas por vendedor"));
    setObjectName(QStringLiteral("frmRelatorioVendedor"));
    for (QDateEdit* d : {MaskInicio, MaskFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    chkPeriodo->setChecked(true);
    // Hidden but still in use: it is filled below, reset in showEvent and its code goes into the
    // filter.
    cbUsuario->setVisible(false);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Empresa"), cbEmpresa);
    form->addRow(QStringLiteral("Vendedor"), DBLookupComboboxEh1);
    form->addRow(chkPeriodo);
    auto* datas = new QHBoxLayout;
    datas->addWidget(MaskInicio);
    datas->addWidget(MaskFim);
    form->addRow(datas);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImp);
    botoes->addWidget(bbSair);
    form->addRow(botoes);
    btnImp->setAutoDefault(false);
    bbSair->setAutoDefault(false);
    connect(btnImp, &QPushButton::clicked, this, [this] { btnImpClick(); });
    ui::InstalaTeclasDeRelatorio(*this, [this] { btnImpClick(); }); // F4 on a combo prints too
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);

    const reports::TServicoRelatoriosVendas servico(core::SessaoAtual());
    PreencheLista(cbEmpresa, servico.Empresas());
    PreencheLista(DBLookupComboboxEh1, servico.Vendedores());
    PreencheLista(cbUsuario, servico.Usuarios());
    MaskInicio->setDate(InicioDoMes());
}

void TfrmRelatorioVendedor::showEvent(QShowEvent* e) {
    // Code 0 is asked for in the three lists; a list without that code falls back to its first
    // entry.
    EscolheCodigo(cbEmpresa, 0);
    EscolheCodigo(cbUsuario, 0);
    EscolheCodigo(DBLookupComboboxEh1, 0);
    MaskInicio->setDate(InicioDoMes());
    MaskFim->setDate(core::SessaoAtual().Hoje());
    QDialog::showEvent(e);
}

void TfrmRelatorioVendedor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_F4) { // also while its button is hidden
        btnImpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmRelatorioVendedor::btnImpClick() {
    // Starting from an empty report drops the variables and datasets of an earlier print, and
    // means that the Arquivo tested below can come from this run alone. When it is empty, the
    // dialog stays open with the user's choices.
    frxReport = report::TRelatorio();
    GeraRelatorio();
    if (frxReport.Arquivo.isEmpty()) return;
    frxReport.ShowReport();
    accept(); // closing the preview closes the dialog
}

void TfrmRelatorioVendedor::GeraRelatorio() {
    reports::TFiltroVendedor f;
    // With nothing selected, currentData is an invalid QVariant and toInt gives 0, so an empty
    // list filters by code 0.
    f.Empresa = cbEmpresa->currentData().toInt();
    f.Usuario = cbUsuario->currentData().toInt();
    f.Vendedor = DBLookupComboboxEh1->currentData().toInt();
    // The dates are filled in whether or not the box is ticked; this flag carries the tick to the
    // service.
    f.InformarPeriodo = chkPeriodo->isChecked();
    f.Inicio = MaskInicio->date();
    f.Fim = MaskFim->date();
    // The queries must be opened before VariaveisVendedor, which receives them. Consultas is a
    // member, so the results still exist when btnImpClick shows the report after this method has
    // returned.
    reports::TServicoRelatoriosVendas(core::SessaoAtual()).AbreVendedor(f, Consultas);
    const QVariantMap variaveis = reports::TServicoRelatoriosVendas::VariaveisVendedor(
        Consultas, DBLookupComboboxEh1->currentText(), MaskInicio->date(), MaskFim->date());
    for (auto it = variaveis.begin(); it != variaveis.end(); ++it)
        frxReport.Variavel(it.key(), it.value());
    frxReport.RegistrarDataSet(QStringLiteral("frxDBResumido"), Consultas.qryResumido);
    frxReport.RegistrarDataSet(QStringLiteral("frxDBPedidos"), Consultas.qryPedidos);
    frxReport.RegistrarDataSet(QStringLiteral("frxDBNFCe"), Consultas.qryNFCe);
    frxReport.RegistrarDataSet(QStringLiteral("frxDBNFe"), Consultas.qryNFe);
    frxReport.RegistrarDataSet(QStringLiteral("frxDBNFeSubs"), Consultas.qryNFeSubs);
    frxReport.RegistrarDataSet(QStringLiteral("frxDBVendedor"), Consultas.qryVendedor);
    // Without the data module the report is still prepared, but gets no company dataset.
    if (core::Dados) frxReport.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    frxReport.LoadFromFile(QStringLiteral("\\Relatorio\\RelVendedor.fr3"));
}

} // namespace qelt::mainwindow
