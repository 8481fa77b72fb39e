#pragma once
// Purchases of May 2026 made through the purchase services from a supplier's note of one item.
#include "NotaFornecedor.h"

#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "purchases/CompraXml.h"
#include "purchases/ImportacaoXml.h"
#include "purchases/ServicoFinalizaCompra.h"
#include "purchases/VinculoXml.h"

#include <gtest/gtest.h>

namespace qelt::test {

// A supplier's note of one item with the ICMS (and IPI) its group carries, the totals made to
// add up, dated in the month: what the purchase services read.
inline QString NotaDeCompra(TNotaTeste n, const QString& icms, double vBC, double vICMS, double vBCST,
                            double vST, double vIPI = 0, const QString& ipi = {}) {
    n.itens[0].icms = icms;
    auto v = [](double x) { return QString::number(x, 'f', 2); };
    const double vNF = n.vProdTotal() - n.vDescTotal() + vST + vIPI;
    QString xml = n.Xml();
    if (!ipi.isEmpty()) xml.replace("</ICMS><PIS>", "</ICMS>" + ipi + "<PIS>");
    return xml
        .replace("<vBC>0.00</vBC><vICMS>0.00</vICMS>",
                 "<vBC>" + v(vBC) + "</vBC><vICMS>" + v(vICMS) + "</vICMS>")
        .replace("<vBCST>0.00</vBCST><vST>0.00</vST>",
                 "<vBCST>" + v(vBCST) + "</vBCST><vST>" + v(vST) + "</vST>")
        .replace("<vIPI>0.00</vIPI>", "<vIPI>" + v(vIPI) + "</vIPI>")
        .replace("<vNF>" + v(n.vProdTotal() - n.vDescTotal()) + "</vNF>", "<vNF>" + v(vNF) + "</vNF>")
        .replace("2026-12-01T10:00:00-03:00", "2026-05-05T10:00:00-03:00");
}

// The supplier's note for a purchase: issuer, state, number and the item's CFOP and amounts.
inline TNotaTeste FornecedorDoMes(const char* cnpj, const char* nome, const char* uf, const char* nNF,
                                  const char* cfop, double qCom, double vUnCom) {
    TNotaTeste n;
    n.cnpj = cnpj;
    n.xNome = nome;
    n.uf = uf;
    n.nNF = nNF;
    // UF, month, issuer, model 55, series 1, number, emission 1, code and a check digit
    n.chave = QStringLiteral("152605") + cnpj + "55001000000" + nNF + "100000" + nNF + "0";
    n.itens[0].CFOP = cfop;
    n.itens[0].qCom = qCom;
    n.itens[0].vUnCom = vUnCom;
    return n;
}

// The note staged, its item linked to the product and finished into a purchase entered on
// 20/05/2026.
inline void CompraDoMes(const core::TSessao& sessao, const QString& xml, int produto) {
    purchases::TServicoXml staging(sessao);
    staging.ImportaTexto(xml);
    auto itens = staging.Itens();
    ASSERT_EQ(itens.size(), 1u);
    purchases::TServicoVinculoXml(staging).Vincula(itens[0], produto, 1, 20.00);
    const int id = purchases::TServicoCompraXml(staging).Finaliza();
    purchases::TServicoFinalizaCompra(sessao).Finaliza(id, false, std::nullopt);
    data::ExecStatement(sessao.Banco(),
                        QStringLiteral("UPDATE COMPRA SET DTENTRADA = '2026-05-20' WHERE ID = :I"),
                        {{"I", id}});
}

} // namespace qelt::test
