#include "finance/Estornos.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::finance {

std::optional<QString> TServicoEstornos::RecusaCaixa(int recebimento, int lote) const {
    const QVariant sub = data::ExecScalar(
        sessao_.Banco(), QStringLiteral("SELECT ID_SUBCAIXA FROM CRRECEBIMENTO WHERE CODIGO = :C"),
        {{"C", recebimento}});
    if (sub.isNull() || sub.toInt() != lote)
        return QString::fromUtf8("Recebimento não foi feita por este caixa!");
    return std::nullopt;
}

TSaldoTitulo TServicoEstornos::Estorna(TLado lado, int liquidacao) {
    const bool receber = lado == TLado::Receber;
    const QString tabela = receber ? QStringLiteral("CRRECEBIMENTO") : QStringLiteral("CPPAGAMENTO");
    const QString chave = receber ? QStringLiteral("FKRECEBER") : QStringLiteral("FKPAGAR");
    data::TTransactionGuard tr(sessao_.Banco());
    const QVariant titulo = data::ExecScalar(
        sessao_.Banco(), "SELECT " + chave + " FROM " + tabela + " WHERE CODIGO = :C", {{"C", liquidacao}});
    if (titulo.isNull()) throw Exception(QString::fromUtf8("Parcela não encontrada!"));
    TServicoTitulos titulos(sessao_);
    titulos.RemoveCaixa(receber ? TVinculoCaixa::Recebimento : TVinculoCaixa::Pagamento, liquidacao);
    data::ExecStatement(sessao_.Banco(), "DELETE FROM " + tabela + " WHERE CODIGO = :C", {{"C", liquidacao}});
    const TSaldoTitulo saldo = titulos.RecalculaTitulo(lado, titulo.toInt());
    tr.Commit();
    return saldo;
}

} // namespace qelt::finance
