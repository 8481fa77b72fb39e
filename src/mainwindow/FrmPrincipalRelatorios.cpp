// The six reports the main window prints itself: one query, one template of the
// Relatorio folder, the company row offered to every template.
#include "core/ServicoRelatoriosPrincipal.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "mainwindow/FrmPrincipal.h"
#include "platform/Exception.h"
#include "platform/report/Relatorio.h"

namespace qelt::mainwindow {

using core::Dados;

void TfrmPrincipal::registraRelatorios() {
    const core::TServicoRelatoriosPrincipal relatorios(core::SessaoAtual());
    for (const core::TRelatorioPrincipal& r : core::TServicoRelatoriosPrincipal::Relatorios()) {
        // a database without the report's tables keeps it off, instead of failing with the
        // database's own words when clicked
        if (!relatorios.Pronto(r)) continue;
        Comandos.Registra(r.Chave, [this, r] {
            if (r.DefineChave) core::Contexto().UsaMenu(r.Chave);
            qryRelatorio.Close();
            core::TServicoRelatoriosPrincipal(core::SessaoAtual()).Prepara(r, qryRelatorio);
            qryRelatorio.Open();
            frxReport.RegistrarDataSet(r.DataSet, qryRelatorio);
            mostraRelatorio(r.Modelo);
        });
    }
    if (!relatorios.ComposicaoPronta()) return;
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
        struct TSoltaDetalhe {
            data::TQuery& q;
            ~TSoltaDetalhe() { q.AfterScroll = nullptr; }
        } solta{qryRelatorio};
        qryRelatorio.Open();
        qryRelatorio.AfterScroll(qryRelatorio);
        frxReport.RegistrarDataSet("frxDBComposicao_M", qryRelatorio);
        frxReport.RegistrarDataSet("frxDBComposicao_D", qryComposicao);
        mostraRelatorio("RelEstoqueComposicao.fr3");
    });
}

void TfrmPrincipal::mostraRelatorio(const QString& modelo) {
    frxReport.Variavel("PARAMETRO", QString::fromUtf8(" ORDERNADO P/ DESCRIÇÃO "));
    frxReport.RegistrarDataSet("frxDBEmpresa", Dados->qryEmpresa);
    // a missing template is said, never the last report's layout printed in its place
    const QString nome = "\\Relatorio\\" + modelo;
    if (!frxReport.LoadFromFile(nome)) {
        frxReport.Arquivo.clear();
        throw Exception(QString::fromUtf8("Modelo de relatório não encontrado: %1\r\nNada foi impresso.")
                            .arg(report::TRelatorio::CaminhoModelo(nome)));
    }
    frxReport.ShowReport();
}

} // namespace qelt::mainwindow
