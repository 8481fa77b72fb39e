#include "core/BuscaTrigramas.h"

#include "platform/data/Query.h"

#include <QSqlQuery>
#include <algorithm>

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
    return TrigramaMaisRaro(banco, tabela, campo, TrigramasDaBusca(texto));
}

TTrigramaBusca TrigramaMaisRaro(data::TConnection& banco, const QString& tabela, int campo,
                                const QStringList& grupos) {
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
    QSqlQuery q = data::ExecLeitura(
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
    return QStringLiteral(
               "select %1.* from %1 join (select distinct CHAVE from %2 where CAMPO = %4 and TRIGRAMA = "
               ":TRIGRAMA) BUSCA on BUSCA.CHAVE + 0 = %1.%3 where")
        .arg(tabela, trigramas, chave)
        .arg(campo);
}

namespace {

// Up to this many rows a text's rows are all read and sorted by the list.
constexpr int kLinhasBuscaPoucas = 60;
// The first rows of a common text's group read to see whether it is walked (half hold it).
constexpr int kAmostraBusca = 20;

// The start of a text as the table keeps it (its first 20 characters, code points, without
// trailing blanks), and its length.
std::pair<QString, int> InicioNoIndice(const QString& texto) {
    QList<uint> c = texto.trimmed().toUcs4();
    if (c.size() > 20) c.resize(20);
    while (!c.isEmpty() && c.last() == uint(' '))
        c.removeLast();
    return {QString::fromUcs4(reinterpret_cast<const char32_t*>(c.constData()), c.size()), int(c.size())};
}

QString FonteDosInicios(const QString& tabela, int campo) {
    return QStringLiteral("(select CHAVE from %1 where CAMPO = %2 and SUFIXO starting with :BUSCA_TEXTO and "
                          "UNICO <= :BUSCA_N)")
        .arg(tabela)
        .arg(campo);
}

// The first n characters (code points) of a text.
QString Primeiros(const QString& texto, int n) {
    const QList<uint> c = texto.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(c.constData()),
                             std::min<qsizetype>(c.size(), n));
}

bool Pesquisavel(const QString& inicio, int n) {
    return n >= 3 && !inicio.contains(QChar(1)); // the mark between a product's texts
}

} // namespace

QString OrdemDaBusca(const TBuscaNoTexto& b, const QString& ordemDaLista) {
    if (!b.NaOrdem) return ordemDaLista;
    return b.Ordem.isEmpty() ? QString() : " order by " + b.Ordem;
}

void ParametrosDaBusca(data::TQuery& q, const TBuscaNoTexto& b) {
    for (auto it = b.Valores.cbegin(); it != b.Valores.cend(); ++it)
        if (it.value().metaType().id() == QMetaType::Int)
            q.ParamByName(it.key()).SetAsInteger(it.value().toInt());
        else
            q.ParamByName(it.key()).SetAsString(it.value().toString());
}

TBuscaNoTexto TodasNoTexto(const QString& tabela, int campo, const QString& chave, const QString& texto) {
    const auto [inicio, n] = InicioNoIndice(texto);
    if (!Pesquisavel(inicio, n)) return {};
    return {FonteDosInicios(tabela, campo) + QStringLiteral(" BUSCA"),
            "BUSCA.CHAVE + 0 = " + chave,
            {},
            {{QStringLiteral("BUSCA_TEXTO"), inicio}, {QStringLiteral("BUSCA_N"), n}}};
}

TBuscaNoTexto BuscaNoTexto(data::TConnection& banco, const QString& tabela, int campo, const QString& chave,
                           const QString& texto, bool dobra, bool naOrdem) {
    const auto [inicio, n] = InicioNoIndice(texto);
    if (!Pesquisavel(inicio, n)) return {};
    // The text as stored (folded once: a folded column of a derived table is folded again at
    // each use) and, for a list sorted up by the column, how many of the first rows of its
    // first five (three) characters in that order hold it (the walk's yield); else its rows
    // counted up to the limit through the index of the starts, which reads just those. Both
    // read committed: no transaction of their own for a count that only steers the plan.
    QString guardado = inicio;
    if (dobra) {
        QSqlQuery d = data::ExecLeitura(
            banco, QStringLiteral("SELECT BUSCA_DOBRA(CAST(:T AS VARCHAR(20))) FROM RDB$DATABASE"),
            {{QStringLiteral("T"), inicio}});
        if (!data::ProximaLinha(d)) return {};
        guardado = d.value(0).toString();
    }
    const QString grupo = n >= 5 ? QStringLiteral("GRUPO") : QStringLiteral("TRIGRAMA");
    const QString conta =
        naOrdem
            ? QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST %1 SUFIXO, UNICO FROM %2 WHERE CAMPO = :C "
                             "AND %3 = :G ORDER BY CAMPO, %3, VALOR) W WHERE W.SUFIXO STARTING WITH :T AND "
                             "W.UNICO <= :N")
                  .arg(kAmostraBusca)
                  .arg(tabela, grupo)
            : QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS U FROM %2 WHERE CAMPO = :C AND "
                             "SUFIXO STARTING WITH :T AND UNICO <= :N)")
                  .arg(kLinhasBuscaPoucas)
                  .arg(tabela);
    QVariantMap valores{
        {QStringLiteral("T"), guardado}, {QStringLiteral("C"), campo}, {QStringLiteral("N"), n}};
    if (naOrdem) valores.insert(QStringLiteral("G"), Primeiros(guardado, n >= 5 ? 5 : 3));
    QSqlQuery q = data::ExecLeitura(banco, conta, valores);
    if (!data::ProximaLinha(q)) return {};
    const int achadas = q.value(0).toInt();
    TBuscaNoTexto r{{}, {}, {}, {{QStringLiteral("BUSCA_TEXTO"), guardado}, {QStringLiteral("BUSCA_N"), n}}};
    r.Ligacao = "BUSCA.CHAVE + 0 = " + chave;
    if (!naOrdem) {
        if (achadas >= kLinhasBuscaPoucas) return {};
        r.Busca = FonteDosInicios(tabela, campo) + QStringLiteral(" BUSCA");
        return r;
    }
    r.NaOrdem = true;
    if (achadas * 2 >= kAmostraBusca) {
        // Walked through the rows of its first characters in the column's order; the start of
        // the text there decides, the expression keeps its index out of the plan.
        r.Valores.insert(QStringLiteral("BUSCA_GRUPO"), Primeiros(guardado, n >= 5 ? 5 : 3));
        r.Busca = tabela + QStringLiteral(" BUSCA");
        r.Ligacao +=
            QStringLiteral(" and BUSCA.CAMPO = %1 and BUSCA.%2 = :BUSCA_GRUPO and BUSCA.SUFIXO || '' "
                           "starting with :BUSCA_TEXTO and BUSCA.UNICO <= :BUSCA_N")
                .arg(campo)
                .arg(grupo);
        r.Ordem = QStringLiteral("BUSCA.CAMPO, BUSCA.%1, BUSCA.VALOR").arg(grupo);
        return r;
    }
    // Few, or few among the first rows of its group: all of them read through the starts and
    // sorted by the column's text before the list's rows are read, in that order.
    r.Busca = QStringLiteral("(select CHAVE, VALOR from %1 where CAMPO = %2 and SUFIXO starting with "
                             ":BUSCA_TEXTO and UNICO <= :BUSCA_N order by VALOR) BUSCA")
                  .arg(tabela)
                  .arg(campo);
    return r;
}

} // namespace qelt::core
