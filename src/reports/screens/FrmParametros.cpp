/*
 * Runs the customer sales, purchase and sales histories from one dialog, and the quote history
 * from a second. In the first, the mode string decides the title, the visible rows, the queries
 * and the template. Its master query gets an AfterScroll handler that reopens the detail queries
 * for each current row, so the printout can walk master and details together. The filters return
 * to their defaults on showing and after each preview.
 */
#include "reports/screens/FrmParametros.h"

#include "dados/SessaoDados.h"
#include "reports/ServicoHistorico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace qelt::reports {

namespace {
// A mode other than "1" or "3" takes the sales-history title, the same fallback Imprime and
// Parametro use.
QString TituloModo(const QString& modo) {
    if (modo == "1") return QStringLiteral("Rel. de Vendas p/ Cliente");
    if (modo == "3") return QStringLiteral("Histórico de Compras");
    return QStringLiteral("Histórico de Vendas");
}
} // namespace

// Title, sort choices and visible rows are settled here from modo, while printing reads vtipo;
// changing vtipo later would leave the two out of step.
TFrmParametros::TFrmParametros(core::TContextoAplicacao& contexto, const QString& modo, QWidget* parent)
    : TfrmParRelatorio(contexto, TituloModo(modo), parent), vtipo(modo),
      cbCliente(Lookup(QStringLiteral("Selecione Cliente"), TLista::Clientes,
                       QStringLiteral("<todos os clientes>"))),
      cbVendedor(Lookup(QStringLiteral("Selecione Vendedor"), TLista::Vendedores,
                        QStringLiteral("<Todos os vendedores>"))),
      cbFornecedor(Lookup(QStringLiteral("Selecione Fornecedor"), TLista::Fornecedores,
                          QStringLiteral("<todos os fornecedores>"))) {
    Periodo();
    cbOrdem = Escolha(QStringLiteral("Ordernado Por"),
                      modo == "3" ? QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("ENTRADA"),
                                                QStringLiteral("VALOR")}
                                  : QStringList{QStringLiteral("DATA"), QStringLiteral("VALOR")});
    cbTipo = Escolha(QStringLiteral("Tipo"), {QStringLiteral("RESUMIDO"), QStringLiteral("DETALHADO")});
    const bool compras = modo == "3";
    // All three lookups exist in every mode, so the key reading and the reset need no null test;
    // the unwanted rows are merely hidden.
    form->setRowVisible(cbCliente, !compras);
    form->setRowVisible(cbVendedor, modo == "4");
    form->setRowVisible(cbFornecedor, compras);
}

void TFrmParametros::reinicia() {
    // findData gives -1 when no row has key 0, and qMax turns that into the first row.
    for (QComboBox* box : {cbCliente, cbVendedor, cbFornecedor})
        box->setCurrentIndex(qMax(0, box->findData(0)));
    DefinePeriodoPadrao();
}

void TFrmParametros::showEvent(QShowEvent* e) {
    reinicia();
    TfrmParRelatorio::showEvent(e);
}

QString TFrmParametros::Imprime() {
    TFiltroRelatorio f = Filtro();
    // The seller counts in mode "4" alone; in the others 0 is sent, which means all sellers.
    f.Chaves = {{"CLIENTE", Chave(cbCliente)},
                {"VENDEDOR", vtipo == "4" ? Chave(cbVendedor) : 0},
                {"FORNECEDOR", Chave(cbFornecedor)}};
    const TServicoHistorico servico(contexto_.Sessao());
    const bool resumido = f.Tipo == "RESUMIDO";
    if (vtipo == "3") {
        servico.AbreCompras(f, qryCompraD);
        Registra(resumido ? "frxDBCompra" : "frxDBCompraD", qryCompraD);
        if (!resumido) {
            // The handler stays in the query after Imprime returns, so it captures the service by
            // value; a reference to the local would dangle. With no purchase it opens the items
            // for key 0.
            qryCompraD.AfterScroll = [this, servico](data::TDataSet& m) {
                servico.AbreItensCompra(m.IsEmpty() ? 0 : m.FieldByName("ID").AsInteger(), qryItensCo);
            };
            // The query was opened before this handler was attached, so the first row's items are
            // loaded by hand.
            qryCompraD.AfterScroll(qryCompraD);
            Registra("frxDBItensCO", qryItensCo);
        } else {
            // Drops the handler a previous detailed print may have left, so a summary does not
            // query the items of each row.
            qryCompraD.AfterScroll = nullptr;
        }
        return resumido ? "RelHist_Compras" : "RelHist_ComprasD";
    }
    servico.AbreVendas(f, qryRelatorio);
    // the details follow the current row through its own key, whichever document it is
    qryRelatorio.AfterScroll = [this, servico](data::TDataSet& m) {
        if (m.IsEmpty()) return;
        const QString tipo = m.FieldByName("TIPO").AsString();
        // A row with TIPO "NFE" and ID 15 opens qryItensNFe and qryNFE_FPG for key 15; any other
        // TIPO opens qryItensVenda and qryVendasFPG.
        servico.AbreDetalhes(tipo, m.FieldByName("ID").AsInteger(),
                             tipo == "NFE" ? qryItensNFe : qryItensVenda,
                             tipo == "NFE" ? qryNFE_FPG : qryVendasFPG);
    };
    qryRelatorio.AfterScroll(qryRelatorio);
    // Both sales layouts get all five datasets, since one history can mix the two kinds of
    // document.
    Registra("frxDBRel", qryRelatorio);
    Registra("frxDBItensV", qryItensVenda);
    Registra("frxDBItensNFe", qryItensNFe);
    Registra("frxDBFPG", qryVendasFPG);
    Registra("frxDBFPG_NFE", qryNFE_FPG);
    return resumido ? "RelHist_Vendas" : "RelHist_Vendas_D";
}

QString TFrmParametros::Parametro() const {
    QString p;
    if (vtipo == "1")
        p = " CLIENTE:" + cbCliente->currentText();
    else if (vtipo == "3")
        p = " FORNECEDOR:" + cbFornecedor->currentText();
    else
        p = " CLIENTE:" + cbCliente->currentText() + " VENDEDOR:" + cbVendedor->currentText();
    if (ckPeriodo->isChecked())
        p += PeriodoTexto(QString::fromUtf8(" | PERÍODO DE:"), QString::fromUtf8(" ATÉ "));
    return p;
}

TfrmParOrcamento::TfrmParOrcamento(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmParRelatorio(contexto, QStringLiteral("Parâmetros - Orçamento"), parent),
      cbEmpresa(Lookup(QStringLiteral(" Selecione a Empresa:"), TLista::Empresas,
                       QStringLiteral("<todas as empresas>"))),
      cbCliente(Lookup(QStringLiteral("Selecione Clientes"), TLista::SoClientes,
                       QStringLiteral("<todos os clientes>"))),
      cbVendedor(Lookup(QStringLiteral("Selecione Vendedor"), TLista::Vendedores,
                        QStringLiteral("<Todos os vendedores>"))) {
    Periodo();
    cbEmpresa->setFocus();
}

QString TfrmParOrcamento::Imprime() {
    TFiltroRelatorio f = Filtro();
    f.Chaves = {
        {"EMPRESA", Chave(cbEmpresa)}, {"CLIENTE", Chave(cbCliente)}, {"VENDEDOR", Chave(cbVendedor)}};
    // No handler outlives this call, so a temporary service is enough.
    TServicoHistorico(contexto_.Sessao()).AbreOrcamentos(f, qryOrcamento);
    Registra("frxDBOrcamento", qryOrcamento);
    return "RelHistOrcamento";
}

QString TfrmParOrcamento::Parametro() const {
    QString p;
    const QPair<const char*, QComboBox*> partes[] = {
        {" EMPRESA:", cbEmpresa}, {" CLIENTE:", cbCliente}, {" VENDEDOR:", cbVendedor}};
    // A box with no current row (index -1) is left out; one on its "all" row is still printed. The
    // labels are plain ASCII, which fromLatin1 reads unchanged.
    for (const auto& [rotulo, box] : partes)
        if (box->currentIndex() >= 0) p += QString::fromLatin1(rotulo) + box->currentText();
    if (ckPeriodo->isChecked())
        p += PeriodoTexto(QString::fromUtf8(" | PERÍODO DE:"), QString::fromUtf8(" ATÉ "));
    return p;
}

} // namespace qelt::reports
