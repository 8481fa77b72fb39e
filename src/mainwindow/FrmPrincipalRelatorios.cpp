// The six reports the main window prints itself: one query, one template of the
// Relatorio folder, the company row offered to every template.
#include "core/ServicoRelatoriosPrincipal.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/report/Relatorio.h"

#include <QFileInfo>

namespace qelt::mainwindow {

using core::Dados;

namespace {
// A report whose template or tables this installation lacks stays off like a screen of a
// later version, instead of failing with the database's own words when clicked.
bool ModeloPresente(const QString& modelo) {
    return QFileInfo::exists(report::TRelatorio::CaminhoModelo("\\Relatorio\\" + modelo));
}
} // namespace

void TfrmPrincipal::registraRelatorios() {
    const core::TServicoRelatoriosPrincipal relatorios(core::SessaoAtual());
    for (const core::TRelatorioPrincipal& r : core::TServicoRelatoriosPrincipal::Relatorios()) {
        if (!ModeloPresente(r.Modelo) || !relatorios.Pronto(r)) continue;
        Comandos.Registra(r.Chave, [this, r] {
            if (r.DefineChave) core::Contexto().UsaMenu(r.Chave);
            qryRelatorio.Close();
            core::TServicoRelatoriosPrincipal(core::SessaoAtual()).Prepara(r, qryRelatorio);
            qryRelatorio.Open();
            frxReport.RegistrarDataSet(r.DataSet, qryRelatorio);
            mostraRelatorio(r.Modelo);
        });
    }
    if (!ModeloPresente("RelEstoqueComposicao.fr3") || !relatorios.ComposicaoPronta()) return;
    Comandos.Registra("MnRelatoriodeEstoqueComposicao", [this] {
        qryRelatorio.Close();
        core::TServicoRelatoriosPrincipal(core::SessaoAtual()).PreparaComposicao(qryRelatorio, qryComposicao);
        // the detail follows the master row
        qryRelatorio.AfterScroll = [this](data::TDataSet& m) {
            qryComposicao.Close();
            qryComposicao.ParamByName("CODIGO").SetAsInteger(
                m.IsEmpty() ? 0 : m.FieldByName("CODIGO").AsInteger());
            qryComposicao.Open();
        };
        qryRelatorio.Open();
        qryRelatorio.AfterScroll(qryRelatorio);
        frxReport.RegistrarDataSet("frxDBComposicao_M", qryRelatorio);
        frxReport.RegistrarDataSet("frxDBComposicao_D", qryComposicao);
        mostraRelatorio("RelEstoqueComposicao.fr3");
        qryRelatorio.AfterScroll = nullptr;
    });
}

void TfrmPrincipal::mostraRelatorio(const QString& modelo) {
    frxReport.Variavel("PARAMETRO", QString::fromUtf8(" ORDERNADO P/ DESCRIÇÃO "));
    frxReport.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    // a missing template is not reported: the component keeps the layout it holds
    frxReport.LoadFromFile("\\Relatorio\\" + modelo);
    if (frxReport.Arquivo.isEmpty()) return;
    frxReport.ShowReport();
}

} // namespace qelt::mainwindow
