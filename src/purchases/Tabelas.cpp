/*
 * Runs SQL with named parameters and turns each result row into a TRegistro that the purchase
 * services read by column name. LeLinhas binds through VinculaValores, LeLinha keeps the first row
 * of LeLinhas, and LeConfigCompra builds on LeLinha. LeNumero stands apart and only parses typed
 * text.
 */
#include "purchases/Tabelas.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

namespace qelt::purchases {

void VinculaValores(data::TQuery& q, const QVariantMap& params) {
    for (auto it = params.begin(); it != params.end(); ++it) {
        data::TParam& p = q.ParamByName(it.key());
        p.Value = it.value();
        p.DataType = it.value().metaType();
    }
}

std::vector<TRegistro> LeLinhas(data::TConnection& conn, const QString& sql, const QVariantMap& params) {
    data::TQuery q(&conn);
    q.SetSQL(sql);
    VinculaValores(q, params);
    q.Open();
    std::vector<TRegistro> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantMap v;
        // Keys are stored in upper case whatever the query's spelling; of two columns with the
        // same name the later one stays.
        for (int i = 0; i < q.FieldCount(); ++i)
            v.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
        linhas.emplace_back(std::move(v));
    }
    return linhas;
}

std::optional<TRegistro> LeLinha(data::TConnection& conn, const QString& sql, const QVariantMap& params) {
    auto linhas = LeLinhas(conn, sql, params);
    if (linhas.empty()) return std::nullopt;
    return linhas.front();
}

TConfigCompra LeConfigCompra(data::TConnection& conn, int empresa) {
    TConfigCompra c;
    const auto e = LeLinha(conn, QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :C"), {{"C", empresa}});
    if (!e) return c;
    c.PesquisaPorParte = e->S("PESQUISA_POR_PARTE") == QLatin1String("S");
    c.LucroPadrao = e->N("LUCRO_PADRAO");
    c.UF = e->S("UF");
    const QString usaCusto = e->S("USA_PR_CUSTO").trimmed();
    // Blank or "N" means no and any other text means yes, while the three S/N flags around it need
    // exactly "S".
    c.UsaPrCusto = !usaCusto.isEmpty() && usaCusto != QLatin1String("N");
    c.VerificaQtdLote = e->S("VERIFICA_QTD_LOTE_COMPRA") == QLatin1String("S");
    c.EstoqueFiscal = e->S("EXIBE_ESTOQUE_FISCAL") == QLatin1String("S");
    c.CaixaGeral = e->I("ID_CAIXA_GERAL");
    c.PlanoCompra = e->I("ID_PLANO_COMPRA");
    return c;
}

double LeNumero(const QString& texto, bool* ok) {
    const std::optional<double> v = br::LeDecimal(texto);
    // Only `ok` tells a typed 0 from unreadable text, as both return 0.
    if (ok) *ok = v.has_value();
    return v.value_or(0);
}

} // namespace qelt::purchases
