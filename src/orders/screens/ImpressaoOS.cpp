/*
 * Fills a report template with one order's data and previews it or writes it to a PDF.
 */
#include "orders/screens/ImpressaoOS.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/ListaOrdens.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"

namespace qelt::orders {

void ImprimeOS(core::TContextoAplicacao& contexto, TTipoOrdem tipo, int ordem, const QString& modelo,
               const QString& pdf) {
    const TListaOrdens lista(contexto.Sessao(), tipo);
    data::TQuery master(&core::Dados->Conexao), detalhe(&core::Dados->Conexao),
        imagens(&core::Dados->Conexao);
    lista.PreparaImpressao(master, detalhe, imagens, ordem);
    master.Open();
    detalhe.Open();
    imagens.Open();
    report::TRelatorio rel;
    // The exception names the template; callers running under TListaOS::Executa show it as a plain
    // message.
    if (!rel.LoadFromFile(modelo)) throw EOrdemServico(QStringLiteral("Relatório não encontrado: ") + modelo);
    rel.RegistrarDataSet(QStringLiteral("frxDBOS_Master"), master);
    rel.RegistrarDataSet(QStringLiteral("frxDBOS_Detalhe"), detalhe);
    rel.RegistrarDataSet(QStringLiteral("frxDBOS_Imagem"), imagens);
    // The company query is the shared one and is registered as it stands, neither opened nor
    // closed here.
    rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    rel.Variavel(QStringLiteral("OS"), QStringLiteral("OS ") + QString::number(ordem));
    const QStringList logos = lista.ImagensDoPedido(ordem);
    // value() gives an empty string past the end, so an order with fewer than two images leaves
    // LOGO1 or LOGO2 empty.
    rel.Variavel(QStringLiteral("LOGO1"), logos.value(0));
    rel.Variavel(QStringLiteral("LOGO2"), logos.value(1));
    if (pdf.isEmpty())
        rel.ShowReport();
    else
        rel.ExportarPDF(pdf);
}

} // namespace qelt::orders
