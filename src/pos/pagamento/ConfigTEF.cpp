/*
 * Reads one terminal's TEF settings from its VENDAS_TERMINAIS row, found by the session's terminal
 * name, into a plain structure.
 */
#include "pos/pagamento/ConfigTEF.h"

#include "platform/data/Query.h"

namespace qelt::pos {

TConfigTEF LeConfigTEF(const core::TSessao& sessao) {
    data::TQuery q(&sessao.Banco());
    q.SetSQL(
        QStringLiteral("SELECT USA_TEF, TEF_GERENCIADOR, TEF_LOG, TEF_MAX_CARTOES, TEF_MULTIPLO_CARTOES, "
                       "TEF_TROCO_MAXIMO, TEF_SOFT_HOUSE, TEF_REGISTRO, TEF_APLICACAO, TEF_VERSAO, "
                       "TEF_VIA_REDUZIDA FROM VENDAS_TERMINAIS WHERE NOME=:NOME"));
    q.ParamByName("NOME").SetAsString(sessao.Terminal);
    q.Open();
    TConfigTEF c;
    // A terminal without a row gets the structure's defaults: TEF off, no cards and no change
    // allowed. The caller cannot tell this from a row that holds those values.
    if (q.IsEmpty()) return c;
    // A flag is on only for an exact capital "S"; other contents count as off.
    c.UsaTef = q.TextoCampo("USA_TEF") == QLatin1String("S");
    c.Gerenciador = q.FieldByName("TEF_GERENCIADOR").AsInteger();
    c.Log = q.TextoCampo("TEF_LOG");
    c.MaxCartoes = q.FieldByName("TEF_MAX_CARTOES").AsInteger();
    c.MultiplosCartoes = q.TextoCampo("TEF_MULTIPLO_CARTOES") == QLatin1String("S");
    c.TrocoMaximo = q.FieldByName("TEF_TROCO_MAXIMO").AsFloat();
    c.SoftHouse = q.TextoCampo("TEF_SOFT_HOUSE");
    c.Registro = q.TextoCampo("TEF_REGISTRO");
    c.Aplicacao = q.TextoCampo("TEF_APLICACAO");
    c.Versao = q.TextoCampo("TEF_VERSAO");
    c.ViaReduzida = q.TextoCampo("TEF_VIA_REDUZIDA") == QLatin1String("S");
    return c;
}

} // namespace qelt::pos
