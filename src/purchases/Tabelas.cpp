#include "purchases/Tabelas.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"

#include <QRegularExpression>

namespace qelt::purchases {

namespace {

void confereNome(const QString& nome) {
    static const QRegularExpression valido(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    if (!valido.match(nome).hasMatch()) throw Exception(QStringLiteral("Nome de coluna inválido: ") + nome);
}

} // namespace

std::vector<TRegistro> LeLinhas(data::TConnection& conn, const QString& sql, const QVariantMap& params) {
    data::TQuery q(&conn);
    q.SetSQL(sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        data::TParam& p = q.ParamByName(it.key());
        p.Value = it.value();
        p.DataType = it.value().metaType();
    }
    q.Open();
    std::vector<TRegistro> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantMap v;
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

void InsereLinha(data::TConnection& conn, const QString& tabela, const QVariantMap& valores) {
    confereNome(tabela);
    QStringList colunas, marcas;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        confereNome(it.key());
        colunas << it.key();
        marcas << ':' + it.key();
    }
    data::ExecStatement(
        conn,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        valores);
}

void AtualizaLinha(data::TConnection& conn, const QString& tabela, const QString& chave,
                   const QVariant& valor, const QVariantMap& valores) {
    confereNome(tabela);
    confereNome(chave);
    QStringList sets;
    QVariantMap params;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        if (it.key() == chave) continue;
        confereNome(it.key());
        sets << it.key() + QStringLiteral(" = :") + it.key();
        params.insert(it.key(), it.value());
    }
    if (sets.isEmpty()) return;
    params.insert(QStringLiteral("CHAVE__"), valor);
    data::ExecStatement(conn,
                        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :CHAVE__")
                            .arg(tabela, sets.join(QStringLiteral(", ")), chave),
                        params);
}

int InsereComChave(data::TConnection& conn, const QString& tabela, const QString& campo,
                   const std::function<void(int)>& insere) {
    confereNome(tabela);
    confereNome(campo);
    for (int tentativa = 0;; ++tentativa) {
        const int chave =
            data::ExecScalar(conn,
                             QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(campo, tabela))
                .toInt();
        try {
            insere(chave);
            return chave;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

TConfigCompra LeConfigCompra(data::TConnection& conn, int empresa) {
    TConfigCompra c;
    const auto e = LeLinha(conn, QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :C"), {{"C", empresa}});
    if (!e) return c;
    c.PesquisaPorParte = e->S("PESQUISA_POR_PARTE") == QLatin1String("S");
    c.LucroPadrao = e->N("LUCRO_PADRAO");
    c.UF = e->S("UF");
    const QString usaCusto = e->S("USA_PR_CUSTO").trimmed();
    c.UsaPrCusto = !usaCusto.isEmpty() && usaCusto != QLatin1String("N");
    c.VerificaQtdLote = e->S("VERIFICA_QTD_LOTE_COMPRA") == QLatin1String("S");
    c.EstoqueFiscal = e->S("EXIBE_ESTOQUE_FISCAL") == QLatin1String("S");
    c.CaixaGeral = e->I("ID_CAIXA_GERAL");
    c.PlanoCompra = e->I("ID_PLANO_COMPRA");
    return c;
}

double LeNumero(const QString& texto, bool* ok) {
    QString t = texto.trimmed();
    if (t.contains(',')) t = t.remove('.').replace(',', '.');
    bool lido = false;
    const double v = t.toDouble(&lido);
    if (ok) *ok = lido;
    return lido ? v : 0;
}

double R2(double valor) {
    return br::ArredondarMeioAcima(valor, 2);
}

double R4(double valor) {
    return br::ArredondarMeioAcima(valor, 4);
}

} // namespace qelt::purchases
