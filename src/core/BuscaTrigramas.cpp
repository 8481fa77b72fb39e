#include "core/BuscaTrigramas.h"

#include "platform/data/Query.h"

#include <QSqlQuery>

namespace qelt::core {

QStringList TrigramasDaBusca(const QString& texto) {
    const QString t = texto.trimmed();
    QStringList r;
    if (t.size() < 3) return r;
    const auto poe = [&](qsizetype i) {
        const QString g = t.mid(i, 3);
        if (!r.contains(g)) r << g;
    };
    for (qsizetype i = 0; i + 3 <= t.size() && r.size() < 3; i += 3)
        poe(i);
    poe(t.size() - 3); // the end too, where a typed text is most often rare
    return r;
}

TTrigramaBusca TrigramaMaisRaro(data::TConnection& banco, const QString& tabela, int campo,
                                const QString& texto) {
    const QStringList grupos = TrigramasDaBusca(texto);
    if (grupos.isEmpty()) return {};
    // each group counted up to the limit by walking the index, which stops there
    QStringList contagens;
    QVariantMap params{{QStringLiteral("CAMPO"), campo}};
    for (int i = 0; i < grupos.size(); ++i) {
        contagens << QStringLiteral("(SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS U FROM %2 WHERE CAMPO = "
                                    ":CAMPO AND TRIGRAMA = :G%3 ORDER BY CAMPO, TRIGRAMA, VALOR))")
                         .arg(kLinhasTrigramaPoucas)
                         .arg(tabela)
                         .arg(i);
        params.insert(QStringLiteral("G%1").arg(i), grupos[i]);
    }
    QSqlQuery q = data::ExecQuery(
        banco, "SELECT " + contagens.join(QStringLiteral(", ")) + " FROM RDB$DATABASE", params);
    TTrigramaBusca r{grupos.last(), false};
    if (!data::ProximaLinha(q)) return r;
    int menor = kLinhasTrigramaPoucas;
    for (int i = 0; i < grupos.size(); ++i) {
        const int n = q.value(i).toInt();
        if (n < menor) {
            menor = n;
            r = {grupos[i], true};
        }
    }
    return r;
}

QString TrechoLiteral(const QString& padrao) {
    QString maior, atual;
    for (const QChar c : padrao + '%') {
        if (c != '%' && c != '_') {
            atual += c;
            continue;
        }
        if (atual.trimmed().size() > maior.trimmed().size()) maior = atual;
        atual.clear();
    }
    return maior;
}

QString OrigemPorTrigrama(const QString& tabela, const QString& trigramas, const QString& chave, int campo) {
    return QStringLiteral("select %1.* from %1 join (select CHAVE from %2 where CAMPO = %4 and TRIGRAMA = "
                          ":TRIGRAMA) BUSCA on BUSCA.CHAVE + 0 = %1.%3 where")
        .arg(tabela, trigramas, chave)
        .arg(campo);
}

} // namespace qelt::core
