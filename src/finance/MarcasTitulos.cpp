#include "finance/MarcasTitulos.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::finance {

void LimpaMarcaReceber(data::TConnection& banco, int cliente) {
    data::ExecStatement(banco, "UPDATE CRECEBER SET FLAG = 'N' WHERE FKCLIENTE = :CODIGO", {{"CODIGO", cliente}});
}

void LimpaMarcaPagar(data::TConnection& banco, int fornecedor) {
    data::ExecStatement(banco, "UPDATE CPAGAR SET FLAG = 'N' WHERE FKFORNECE = :CODIGO", {{"CODIGO", fornecedor}});
}

void MarcaBoleto(data::TConnection& banco, int titulo, int numero) {
    data::ExecStatement(banco, "update creceber set TIPO='B', NBOLETO=:NBOLETO where codigo=:codigo",
                        {{"NBOLETO", numero}, {"codigo", titulo}});
}

} // namespace qelt::finance
