/*
 * Changes title marks with single statements on the connection passed in, and hands out boleto
 * numbers. ProximoNumeroBoleto only reads a candidate and reserves nothing; the number is taken
 * when MarcaBoleto's update succeeds, so a refused update leads to a new candidate and another
 * try.
 */
#include "finance/MarcasTitulos.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <algorithm>

namespace qelt::finance {

void LimpaMarcaReceber(data::TConnection& banco, int cliente) {
    data::ExecStatement(banco, "UPDATE CRECEBER SET FLAG = 'N' WHERE FKCLIENTE = :CODIGO",
                        {{"CODIGO", cliente}});
}

void LimpaMarcaPagar(data::TConnection& banco, int fornecedor) {
    data::ExecStatement(banco, "UPDATE CPAGAR SET FLAG = 'N' WHERE FKFORNECE = :CODIGO",
                        {{"CODIGO", fornecedor}});
}

int ProximoNumeroBoleto(data::TConnection& banco) {
    const int maior =
        data::ExecScalar(banco,
                         QStringLiteral("SELECT COALESCE(MAX(NBOLETO), 0) FROM CRECEBER WHERE TIPO = 'B'"))
            .toInt();
    // The settings count only while no boleto title has a positive number: a stored 120 gives 121
    // even if the settings say 500.
    if (maior > 0) return maior + 1;
    const int configurado =
        data::ExecScalar(banco, QStringLiteral("SELECT FIRST 1 COALESCE(NUMERO_BOLETO, 0) FROM CBR_CONFIG"))
            .toInt();
    return configurado < 1 ? 1 : configurado;
}

int MarcaBoleto(data::TConnection& banco, int titulo, int numero) {
    // With 57 refused and 56 still the largest number visible, the next try is max(58, 57) = 58,
    // so the number grows on each round. Errors other than a key violation leave at once, and the
    // tenth refusal ends the loop.
    for (int tentativa = 1;; ++tentativa) {
        try {
            data::ExecStatement(banco, "update creceber set TIPO='B', NBOLETO=:NBOLETO where codigo=:codigo",
                                {{"NBOLETO", numero}, {"codigo", titulo}});
            return numero;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation()) throw;
            if (tentativa >= 10)
                throw data::EConflitoConcorrente(
                    QStringLiteral("Não foi possível obter um número de boleto livre após %1 tentativas: %2")
                        .arg(tentativa)
                        .arg(e.Message()),
                    e.NativeCode());
            // this transaction's view may not show the number taken: step past the refused one
            numero = std::max(numero + 1, ProximoNumeroBoleto(banco));
        }
    }
}

} // namespace qelt::finance
