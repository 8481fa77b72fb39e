/*
 * Reads single values of a company, a person or the sales parameters through bound parameters, and
 * passes one write on to the dfe layer. The scalar reads convert whatever comes back, so a null
 * value turns into an empty text or 0 rather than an error; callers cannot tell it from a stored
 * blank or zero.
 */
#include "nfe/ConsultasNFe.h"

#include "dfe/LinhasNFe.h"
#include "platform/data/Query.h"

namespace qelt::nfe {

QString FantasiaEmpresaNFe(data::TConnection& c, const QVariant& empresa) {
    return data::ExecScalar(c, "SELECT FANTASIA FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}}).toString();
}

TDestinoNFe DestinoNFe(data::TConnection& c, int cliente) {
    data::TQuery q(&c);
    q.SetSQL("SELECT UF, CNPJ, RAZAO FROM PESSOA WHERE CODIGO = :C");
    q.ParamByName("C").SetAsInteger(cliente);
    q.Open();
    if (q.IsEmpty()) return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
}

int CRTEmpresaNFe(data::TConnection& c, const QVariant& empresa) {
    return data::ExecScalar(c, "SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}}).toInt();
}

int FormaEmissaoNFe(data::TConnection& c, const QVariant& empresa) {
    return data::ExecScalar(c, "SELECT FORMAEMISSAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
                            {{"E", empresa}})
        .toInt();
}

void GravaCombustivelNFe(data::TConnection& c, int item, const QString& codigoANP, const QString& descricao,
                         const QString& uf) {
    // Keeps at most nine characters of the product code; a longer text is cut silently, a shorter
    // one passes unchanged.
    dfe::GravaCombustivelItemNFe(c, item, codigoANP.left(9), descricao, uf);
}

} // namespace qelt::nfe
