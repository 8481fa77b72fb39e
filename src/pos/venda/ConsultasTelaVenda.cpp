/*
 * Holds single-statement reads and writes, with two calls passed on to other services, for the
 * sale screens on the caller's connection. The reads take one value and convert it from a
 * QVariant, so a null comes back as empty text or 0 and cannot be told from a stored one.
 */
#include "pos/venda/ConsultasTelaVenda.h"

#include "core/ServicoConfiguracoes.h"
#include "finance/ContasCaixa.h"

#include "platform/data/Query.h"

namespace qelt::pos {

QString CampoTerminalPDV(data::TConnection& c, const QString& terminal, const char* coluna) {
    // A column name cannot be a bound parameter, so it is spliced into the text and must be a
    // fixed name in the code; the terminal name is bound.
    return data::ExecScalar(
               c,
               QStringLiteral("SELECT %1 FROM VENDAS_TERMINAIS WHERE NOME = :N").arg(QLatin1String(coluna)),
               {{"N", terminal}})
        .toString();
}

QString CampoEmpresaPDV(data::TConnection& c, int empresa, const char* coluna) {
    return data::ExecScalar(
               c, QStringLiteral("SELECT %1 FROM EMPRESA WHERE CODIGO = :E").arg(QLatin1String(coluna)),
               {{"E", empresa}})
        .toString();
}

bool HaNFCeOfflineAnterior(data::TConnection& c) {
    // One row is enough for the answer, and its key being null means there was none. The day
    // compared is the database server's current_date, not a date passed in as in the functions
    // below.
    return !data::ExecScalar(c, "select FIRST 1 CODIGO from nfce_master where situacao='O' and "
                                "data_emissao<current_date")
                .isNull();
}

void ZeraLayoutsTerminal(data::TConnection& c, const QString& terminal) {
    core::TServicoConfiguracoes::ZeraLayoutsTerminal(c, terminal);
}

void RetomaVenda(data::TConnection& c, int venda, int caixa, int lote, const QDate& hoje) {
    data::ExecStatement(c,
                        "UPDATE VENDAS_MASTER SET DATA_EMISSAO = :D, DATA_SAIDA = :D, FK_CAIXA = "
                        ":CX, LOTE = :L WHERE CODIGO = :C",
                        {{"D", hoje}, {"CX", caixa}, {"L", lote}, {"C", venda}});
}

void FechaPrevendaPDV(data::TConnection& c, int venda, int caixa, int lote, const QDate& hoje) {
    // Differs from RetomaVenda by also setting SITUACAO, in the same statement, so status, dates,
    // till and batch change together.
    data::ExecStatement(c,
                        "UPDATE VENDAS_MASTER SET SITUACAO = 'G', DATA_EMISSAO = :D, DATA_SAIDA = :D, "
                        "FK_CAIXA = :CX, LOTE = :L WHERE CODIGO = :C",
                        {{"D", hoje}, {"CX", caixa}, {"L", lote}, {"C", venda}});
}

QString NomeVendedorVenda(data::TConnection& c, int venda) {
    // The inner join gives no row for a sale without a seller.
    return data::ExecScalar(c,
                            "SELECT v.NOME FROM VENDAS_MASTER vm JOIN VENDEDORES v ON "
                            "v.CODIGO = vm.FK_VENDEDOR WHERE vm.CODIGO = :C",
                            {{"C", venda}})
        .toString();
}

double PrecoGradePDV(data::TConnection& c, int grade) {
    return data::ExecScalar(c, "select PRECO from produto_grade where codigo=:codigo", {{"codigo", grade}})
        .toDouble();
}

int QtdItensVenda(data::TConnection& c, int venda) {
    // SITUACAO is not tested, so cancelled lines count too.
    return data::ExecScalar(c, "SELECT COUNT(*) FROM VENDAS_DETALHE WHERE FKVENDA = :V", {{"V", venda}})
        .toInt();
}

QString SituacaoMesa(data::TConnection& c, const QVariant& mesa) {
    return data::ExecScalar(c, "SELECT SITUACAO FROM MESAS WHERE CODIGO = :M", {{"M", mesa}}).toString();
}

void DataFechamentoCaixaAberto(data::TConnection& c, int usuario, const QDate& hoje) {
    finance::DataFechamentoContaAberta(c, usuario, hoje);
}

} // namespace qelt::pos
