#include "dfe/nfce/VendaNFCe.h"

#include "platform/data/Query.h"

#include <QStringList>
#include <algorithm>

namespace qelt::dfe {

std::vector<TLinhaDFe> LePagamentosNFCe(data::TConnection& banco, int venda) {
    std::vector<TLinhaDFe> r;
    for (const QVariantMap& f : data::ExecRows(
             banco,
             // one entry per payment made (two card payments are two card entries), by the forms'
             // descriptions
             "select fpg.descricao, fpg.tipo, fpg.usa_api, vfpg.valor from vendas_fpg vfpg left join "
             "forma_pagamento fpg on fpg.codigo=vfpg.id_forma where vfpg.vendas_master=:CODIGO and "
             "vfpg.valor>0 order by 1, 2, 3, vfpg.codigo",
             {{"CODIGO", venda}}))
        r.emplace_back(f);
    return r;
}

QList<QVariantMap> LeProdutosNFCe(data::TConnection& banco, const QString& colunas,
                                  const QVariantList& codigos) {
    if (codigos.isEmpty() || codigos.size() > 500) return {};
    // the list is filled up to a few fixed sizes with its last code, so the statement's text
    // repeats from sale to sale and is prepared once
    qsizetype marcasNoTexto = 8;
    while (marcasNoTexto < codigos.size())
        marcasNoTexto = std::min<qsizetype>(marcasNoTexto * 2, 500);
    QStringList marcas;
    QVariantMap p;
    for (qsizetype i = 0; i < marcasNoTexto; ++i) {
        marcas << QStringLiteral(":P%1").arg(i);
        p.insert(QStringLiteral("P%1").arg(i), codigos[std::min(i, codigos.size() - 1)]);
    }
    return data::ExecRows(
        banco, "SELECT " + colunas + " FROM PRODUTO WHERE CODIGO IN (" + marcas.join(u',') + ")", p);
}

TVendaNFCe LeVendaNFCe(data::TConnection& banco, int venda) {
    TVendaNFCe v;
    v.Codigo = venda;
    v.Master =
        TLinhaDFe(data::ExecRow(banco, "SELECT * FROM VENDAS_MASTER WHERE CODIGO = :C", {{"C", venda}}));
    if (!v.Lida()) return v;
    for (const QVariantMap& it :
         data::ExecRows(banco,
                        "select VD.*, pro.DESCRICAO AS DESCRICAO_SL, pro.EFISCAL FROM VENDAS_DETALHE VD "
                        "left join produto pro on pro.codigo=vd.id_produto where VD.FKVENDA=:CODIGO "
                        "ORDER BY VD.ITEM",
                        {{"CODIGO", venda}}))
        v.Itens.emplace_back(it);
    v.Pagamentos = LePagamentosNFCe(banco, venda);
    // the first by key as an aggregate: the engine's sort of the sale's rows costs more than the read
    v.Nota = TLinhaDFe(data::ExecRow(
        banco,
        "SELECT * FROM NFCE_MASTER WHERE CODIGO = (SELECT MIN(CODIGO) FROM NFCE_MASTER WHERE FK_VENDA = :V)",
        {{"V", venda}}));
    return v;
}

} // namespace qelt::dfe
