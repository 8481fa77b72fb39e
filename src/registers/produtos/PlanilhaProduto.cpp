/*
 * Counts, clears, inserts and updates the PRODUTO rows of one company. The prepared writes pass
 * values by position, so colunas and valores must run in the same order.
 */
#include "registers/produtos/PlanilhaProduto.h"

#include "platform/data/Query.h"

namespace qelt::registers {

int ContaProdutosPlanilha(data::TConnection& conn, int empresa) {
    return data::ExecScalar(conn, QStringLiteral("select count(*) from PRODUTO where EMPRESA = :empresa"),
                            {{"empresa", empresa}})
        .toInt();
}

void ApagaProdutosPlanilha(data::TConnection& conn, int empresa) {
    data::ExecStatement(conn, QStringLiteral("delete from PRODUTO where EMPRESA = :empresa"),
                        {{"empresa", empresa}});
}

void InsereProdutosPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                            const QVariantList& valores) {
    comandos.Insere(QStringLiteral("PRODUTO"), colunas, valores);
}

void AtualizaProdutoPlanilha(data::TComandosPreparados& comandos, const QStringList& colunas,
                             QVariantList valores, const QString& barra, int empresa) {
    QStringList sets;
    for (const QString& c : colunas) {
        // A column name enters the SQL text itself, where no parameter can stand, so it is checked
        // before it is joined.
        data::ConfereIdentificador(c);
        sets << c + QStringLiteral(" = ?");
    }
    // The where clause holds the last two marks, so its values go last: NOME and NCM give the
    // order nome, ncm, barra, empresa.
    valores << barra << empresa;
    comandos.Executa(QStringLiteral("update produto set ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" where codbarra = ? and empresa = ?"),
                     valores);
}

} // namespace qelt::registers
