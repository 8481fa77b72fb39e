/*
 * Reverses one settlement of a title, receivable or payable, inside a transaction. Cash rows go
 * first, then the settlement; the title is recomputed from the remaining ones, and a batch's cash
 * row is rebuilt last.
 */
#include "finance/Estornos.h"

#include "finance/Baixas.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::finance {

std::optional<QString> TServicoEstornos::RecusaCaixa(int recebimento, int lote) const {
    const QVariant sub = data::ExecScalar(
        sessao_.Banco(), QStringLiteral("SELECT ID_SUBCAIXA FROM CRRECEBIMENTO WHERE CODIGO = :C"),
        {{"C", recebimento}});
    // A receipt that is not found, or has no till batch, is refused with the same text as one from
    // another batch.
    if (sub.isNull() || sub.toInt() != lote)
        return QString::fromUtf8("Recebimento não foi feita por este caixa!");
    return std::nullopt;
}

TSaldoTitulo TServicoEstornos::Estorna(TLado lado, int liquidacao) {
    const bool receber = lado == TLado::Receber;
    const QString tabela = receber ? QStringLiteral("CRRECEBIMENTO") : QStringLiteral("CPPAGAMENTO");
    const QString chave = receber ? QStringLiteral("FKRECEBER") : QStringLiteral("FKPAGAR");
    data::TTransactionGuard tr(sessao_.Banco());
    // The title's code has to be read before the DELETE, because the settlement row is what holds
    // it. The table and column names come from the fixed literals above; the code is bound.
    const QVariant titulo = data::ExecScalar(
        sessao_.Banco(), "SELECT " + chave + " FROM " + tabela + " WHERE CODIGO = :C", {{"C", liquidacao}});
    if (titulo.isNull()) throw Exception(QString::fromUtf8("Parcela não encontrada!"));
    TServicoTitulos titulos(sessao_);
    TServicoBaixas baixas(sessao_);
    // a batch leaves one money row for all the title's receipts: it is rebuilt from what stays
    const bool lote = receber && baixas.LiquidadoEmLote(titulo.toInt());
    // This must run while the receipt being reversed still exists: the loop finds the cash links
    // through the title's receipts, and a deleted one would no longer be listed.
    if (lote) {
        data::TQuery rec(&sessao_.Banco());
        rec.SetSQL(QStringLiteral("SELECT CODIGO FROM CRRECEBIMENTO WHERE FKRECEBER = :T"));
        rec.ParamByName("T").SetAsInteger(titulo.toInt());
        rec.Open();
        for (rec.First(); !rec.Eof(); rec.Next())
            titulos.RemoveCaixa(TVinculoCaixa::Recebimento, rec.Fields(0).AsInteger());
    } else {
        titulos.RemoveCaixa(receber ? TVinculoCaixa::Recebimento : TVinculoCaixa::Pagamento, liquidacao);
    }
    data::ExecStatement(sessao_.Banco(), "DELETE FROM " + tabela + " WHERE CODIGO = :C", {{"C", liquidacao}});
    // Runs after the DELETE so that the reversed settlement no longer counts in the balance.
    const TSaldoTitulo saldo = titulos.RecalculaTitulo(lado, titulo.toInt());
    if (lote) baixas.RefazCaixaLote(titulo.toInt());
    tr.Commit();
    return saldo;
}

} // namespace qelt::finance
