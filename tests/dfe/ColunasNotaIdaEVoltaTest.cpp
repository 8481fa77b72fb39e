// Each row table walked row -> model -> row against the real tables: every column gets a value
// of its own, drawn from its place in the table and fit to the column's stored type, the
// builder's reading takes the stored row into the model and the write-back's values go back
// into the row. A column read into one member and written from another, two columns on one
// member, or a column the table names and the row lacks fails under the column's name.
#include "dfe/ColunasImpostoItem.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

namespace {

// A column's type as the database keeps it (RDB$FIELDS).
struct TTipoBanco {
    int tipo = 0;    // 7, 8, 16 whole numbers (a negative scale makes them NUMERIC), 14 and 37 texts
    int escala = 0;  // the negated decimals
    int tamanho = 0; // a text's characters
};

class ColunasNotaIdaEVoltaTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("idaevolta" + QString::number(++n));
        conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SITUACAO) VALUES (1, 10, '1')");
        Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE) VALUES (1, 1)");
        Exec("INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, SITUACAO, FKEMPRESA) VALUES (1, 5, '1', 'G', "
             "1)");
        Exec("INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA) VALUES (1, 1)");
    }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }

    QMap<QString, TTipoBanco> Tipos(const QString& tabela) {
        QMap<QString, TTipoBanco> r;
        const auto linhas = data::ExecRows(
            *conn,
            QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO, "
                           "COALESCE(F.RDB$FIELD_SCALE, 0) AS ESCALA, COALESCE(F.RDB$CHARACTER_LENGTH, 0) AS "
                           "TAMANHO FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                           "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T"),
            {{"T", tabela}});
        for (const QVariantMap& l : linhas)
            r.insert(l.value("NOME").toString(),
                     {l.value("TIPO").toInt(), l.value("ESCALA").toInt(), l.value("TAMANHO").toInt()});
        return r;
    }

    // The k-th column's own value: k + 1 (with a quarter where the column keeps two decimals, which
    // every rounding of the builder keeps), its digits as a text, or the first code from them on
    // that the model's enumeration takes.
    template <class M> static QVariant Gerado(const dfe::TColunaNota<M>& c, int k, const TTipoBanco& b) {
        const bool texto = b.tipo == 14 || b.tipo == 37;
        switch (c.tipo) {
        case dfe::TTipoColuna::Numero:
            return b.escala <= -2 ? k + 1.25 : double(k + 1);
        case dfe::TTipoColuna::Inteiro:
            return k + 1;
        case dfe::TTipoColuna::Texto:
            return texto && b.tamanho < 3 ? QString::number(10 + k % 90) : QString::number(100 + k);
        case dfe::TTipoColuna::Codigo:
            for (int j = k; j < k + 100; ++j) {
                const QString codigo = QStringLiteral("%1").arg(j % 100, 2, 10, QLatin1Char('0'));
                M m{};
                c.poe(m, codigo);
                if (c.valor(m).toString() == codigo) return codigo;
            }
            break;
        }
        ADD_FAILURE() << c.coluna << ": nenhum código de dois dígitos";
        return {};
    }

    // The table's columns on the row `onde` of `tabela`.
    template <class M>
    void IdaEVolta(const dfe::TColunasNota<M>& colunas, const QString& tabela, const QString& onde) {
        const QMap<QString, TTipoBanco> tipos = Tipos(tabela);
        QVariantMap gerados;
        QStringList atribuicoes;
        for (size_t k = 0; k < colunas.size(); ++k) {
            const QString coluna = QLatin1String(colunas[k].coluna);
            ASSERT_TRUE(tipos.contains(coluna))
                << colunas[k].coluna << " não está em " << tabela.toStdString();
            ASSERT_FALSE(gerados.contains(coluna)) << colunas[k].coluna << " duas vezes na tabela";
            gerados.insert(coluna, Gerado(colunas[k], int(k), tipos.value(coluna)));
            atribuicoes << QStringLiteral("%1 = :%1").arg(coluna);
        }
        const QString grava = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(tabela, atribuicoes.join(QStringLiteral(", ")), onde);
        const QString le = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabela, onde);
        Exec(grava, gerados);

        // row -> model, as the builder reads; model -> row, as the write-back writes
        const dfe::TLinhaDFe linha(data::ExecRow(*conn, le, {}));
        M modelo{};
        for (const dfe::TColunaNota<M>& c : colunas)
            c.poe(modelo, dfe::ValorDaLinha(c, linha));
        QVariantMap escritos;
        for (const dfe::TColunaNota<M>& c : colunas)
            escritos.insert(QLatin1String(c.coluna), c.valor(modelo));
        Exec(grava, escritos);

        const QVariantMap volta = data::ExecRow(*conn, le, {});
        for (const dfe::TColunaNota<M>& c : colunas) {
            const QString coluna = QLatin1String(c.coluna);
            const QVariant esperado = gerados.value(coluna);
            if (esperado.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(volta.value(coluna).toDouble(), esperado.toDouble()) << c.coluna;
            else
                EXPECT_EQ(volta.value(coluna).toString().trimmed(), esperado.toString()) << c.coluna;
        }
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
};

TEST_F(ColunasNotaIdaEVoltaTest, CadaTabelaDeLinhaVaiAoModeloEVolta) {
    {
        SCOPED_TRACE("NFE_DETALHE");
        IdaEVolta(dfe::ColunasItemNFe(), QStringLiteral("NFE_DETALHE"), QStringLiteral("CODIGO = 1"));
    }
    {
        SCOPED_TRACE("NFE_MASTER");
        IdaEVolta(dfe::ColunasTotaisNFe(), QStringLiteral("NFE_MASTER"), QStringLiteral("CODIGO = 1"));
    }
    {
        SCOPED_TRACE("NFCE_DETALHE");
        IdaEVolta(dfe::ColunasItemNFCe(), QStringLiteral("NFCE_DETALHE"), QStringLiteral("CODIGO = 1"));
    }
    {
        SCOPED_TRACE("NFCE_MASTER");
        IdaEVolta(dfe::ColunasTotaisNFCe(), QStringLiteral("NFCE_MASTER"), QStringLiteral("CODIGO = 1"));
    }
    // the shared tax part, in both item tables
    for (const char* tabela : {"NFE_DETALHE", "NFCE_DETALHE"}) {
        SCOPED_TRACE(tabela);
        IdaEVolta(dfe::ColunasImposto(), QLatin1String(tabela), QStringLiteral("CODIGO = 1"));
    }
}

// The round trip itself finds the faults it is there for: a column written from another
// member than it is read into, and two columns on one member.
TEST_F(ColunasNotaIdaEVoltaTest, UmaColunaComMembroErradoFalhaPeloNome) {
    dfe::TColunasNota<fn::TICMSTot> trocada = dfe::ColunasTotaisNFCe();
    trocada[0].valor = dfe::ColunasTotaisNFCe()[1].valor; // SUBTOTAL written from the discount
    EXPECT_NONFATAL_FAILURE(IdaEVolta(trocada, QStringLiteral("NFCE_MASTER"), QStringLiteral("CODIGO = 1")),
                            "SUBTOTAL");
    dfe::TColunasNota<fn::TICMSTot> dupla = dfe::ColunasTotaisNFCe();
    dupla[1].poe = dfe::ColunasTotaisNFCe()[0].poe; // DESCONTO read into the products' total
    dupla[1].valor = dfe::ColunasTotaisNFCe()[0].valor;
    EXPECT_NONFATAL_FAILURE(IdaEVolta(dupla, QStringLiteral("NFCE_MASTER"), QStringLiteral("CODIGO = 1")),
                            "SUBTOTAL");
}

} // namespace
