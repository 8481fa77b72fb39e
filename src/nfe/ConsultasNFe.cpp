#include "nfe/ConsultasNFe.h"

#include "platform/data/Query.h"

namespace qelt::nfe {

QString FantasiaEmpresaNFe(data::TConnection& c, const QVariant& empresa) {
    return data::ExecScalar(c, "SELECT FANTASIA FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}}).toString();
}

TDestinoNFe DestinoNFe(data::TConnection& c, int cliente) {
    data::TQuery q(&c);
    q.SetSQL("SELECT UF, CNPJ FROM PESSOA WHERE CODIGO = :C");
    q.ParamByName("C").SetAsInteger(cliente);
    q.Open();
    if (q.IsEmpty()) return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString()};
}

int CRTEmpresaNFe(data::TConnection& c, const QVariant& empresa) {
    return data::ExecScalar(c, "SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}}).toInt();
}

int FormaEmissaoNFe(data::TConnection& c, const QVariant& empresa) {
    return data::ExecScalar(c, "SELECT FORMAEMISSAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", empresa}})
        .toInt();
}

void GravaCombustivelNFe(data::TConnection& c, int item, const QString& codigoANP, const QString& descricao,
                         const QString& uf) {
    data::ExecStatement(c,
                        "UPDATE NFE_DETALHE SET COD_PROD_ANP_COMB = :C, DESC_ANP_COMB = :D, UF_CON_COMB = :U "
                        "WHERE CODIGO = :I",
                        {{"C", codigoANP.left(9)}, {"D", descricao}, {"U", uf}, {"I", item}});
}

} // namespace qelt::nfe
