// The group readers other searches build on keep giving each row once over the table of the
// starts of the text (one row per place): a group repeated in a text, carriers' groups
// compared ignoring case and accents, and a rare text read through its starts.
#include "core/BuscaTrigramas.h"
#include "core/servicos/ServicoFixture.h"
#include "platform/data/Query.h"

#include <algorithm>

using namespace qelt;

namespace {

class BuscaTrigramas : public ServicoFixture {
protected:
    // The keys a list made with OrigemPorTrigrama reads for the text's rarest group.
    QList<int> Chaves(const QString& tabela, const QString& trigramas, int campo, const QString& texto) {
        const core::TTrigramaBusca g = core::TrigramaMaisRaro(*conn, trigramas, campo, texto);
        data::TQuery q(conn.get());
        q.SetSQL(core::OrigemPorTrigrama(tabela, trigramas, "CODIGO", campo) + " 1 = 1");
        q.ParamByName("TRIGRAMA").SetAsString(g.Trigrama);
        QList<int> r;
        for (q.Open(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(BuscaTrigramas, GroupReadersGiveEachRowOnce) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA) VALUES (1, 'ANA ANA ANA', 'ANA')");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA) VALUES (2, 'BANANA', NULL)");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA) VALUES (3, 'PERA', 'ANAX')");
    EXPECT_EQ(Chaves("PRODUTO", "PRODUTO_TRIGRAMA", 1, "ANA"), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(core::TrigramaMaisRaro(*conn, "PRODUTO_TRIGRAMA", 1, "ANA").Poucos);
    Exec("INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, NOME) VALUES (4, 1, 'Rápido Pará')");
    Exec("INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, NOME) VALUES (5, 1, 'RAPIDO PARA RAPIDO')");
    EXPECT_EQ(Chaves("TRANSPORTADORA", "TRANSPORTADORA_TRIGRAMA", 1, "rapi"), (QList<int>{4, 5}));
    EXPECT_EQ(Chaves("TRANSPORTADORA", "TRANSPORTADORA_TRIGRAMA", 1, "ARÁ"), (QList<int>{4, 5}));
}

// A text's starts: a repeated text is found once, at its first place; a search longer than the
// stored start and one crossing from the description into the reference.
TEST_F(BuscaTrigramas, TheStartsOfTheTextHoldEachPlaceOnce) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA) VALUES (1, 'ARROZ ARROZ ARROZ TIPO 1 PACOTE "
         "5KG', 'ARROZ')");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA) VALUES (2, 'FEIJAO', 'ZFEI')");
    const auto chaves = [this](const QString& texto) {
        const core::TBuscaNoTexto b = core::TodasNoTexto("PRODUTO_TRIGRAMA", 1, "PRO.CODIGO", texto);
        data::TQuery q(conn.get());
        q.SetSQL("select PRO.CODIGO from PRODUTO PRO join " + b.Busca + " on " + b.Ligacao +
                 " order by PRO.CODIGO");
        core::ParametrosDaBusca(q, b);
        QList<int> r;
        for (q.Open(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO").AsInteger();
        return r;
    };
    EXPECT_EQ(chaves("ARROZ"), QList<int>{1});
    EXPECT_EQ(chaves("ROZ ARROZ"), QList<int>{1});
    EXPECT_EQ(chaves("ARROZ ARROZ TIPO 1 PACOTE 5KG"), QList<int>{1}); // beyond the stored 20
    EXPECT_EQ(chaves("FEI"), QList<int>{2});
    EXPECT_TRUE(chaves("JAOZ").isEmpty()); // no text spans description and reference
    EXPECT_TRUE(core::TodasNoTexto("PRODUTO_TRIGRAMA", 1, "PRO.CODIGO", " AB ").Busca.isEmpty());
}

} // namespace
