/*
 * Turns the filter of the NF-e list into SQL text and named parameters, and runs the matching
 * totals. One condition string is built first and shared by the list statement and the totals, so
 * both cover the same notes. The list statement then takes one of three shapes: a walk along the
 * sort column's index, the same walk started from a computed floor, or, when sorted by customer, a
 * walk over the people joined to their notes. The tables here are tied together by position: the
 * column index links titles, orderings and index names, and the tab index links situations and
 * captions.
 */
#include "nfe/ConsultaListaNFe.h"

#include "platform/data/Query.h"

#include <QDate>
#include <algorithm>

namespace qelt::nfe {

// The position is the filter's Coluna, so the order must match kOrdensListaNFe, the index names
// and the switch in MontaConsultaListaNFe. A Tamanho of 0, on the dates and the total, means no
// length limit on the typed text.
const TColunaListaNFe kColunasListaNFe[7] = {
    {"NUMERO", "Número", 5, 11},   {"DATA_EMISSAO", "Dt.Emissão", 7, 0}, {"DATA_SAIDA", "Dt.Saída", 8, 0},
    {"RAZAO", "Cliente", 28, 150}, {"CHAVE", "Chave", 26, 50},           {"PROTOCOLO", "Protocolo", 9, 20},
    {"TOTAL", "Total", 9, 0},
};

namespace {

// Situation code by tab, parallel to kAbasNFe: the first tab holds code 2 and the last, the open
// notes, code 1.
constexpr const char* kSituacoesListaNFe[kAbasListaNFe] = {"2", "3", "4", "5", "6", "7", "1"};
constexpr const char* kAbasNFe[kAbasListaNFe] = {"Transmitida", "Cancelada",    "Duplicidade", "Inutilizada",
                                                 "Denegada",    "Contingência", "Aberta"};
constexpr const char* kOrdensListaNFe[7] = {" order by nfe.numero",      " order by nfe.data_emissao ",
                                            " order by nfe.data_saida ", " order by pes.razao ",
                                            " order by nfe.chave ",      " order by nfe.protocolo",
                                            " order by nfe.total "};

// Blank or impossible dates, such as 31/02/2024, give no value instead of raising; the caller then
// builds no query.
std::optional<QDate> dataDaListaNFe(const QString& texto) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

// Tab 0 gives "2" and tab 6 gives "1"; outside 0 to 6 the result is a null string.
QString SituacaoDaAbaNFe(int aba) {
    return aba >= 0 && aba < kAbasListaNFe ? QString::fromLatin1(kSituacoesListaNFe[aba]) : QString();
}

QString TituloDaAbaNFe(int aba) {
    return aba >= 0 && aba < kAbasListaNFe ? QString::fromUtf8(kAbasNFe[aba]) : QString();
}

QString TextoSituacaoNFe(const QString& situacao) {
    static const char* const textos[] = {"ABERTA",      "TRANSMITIDA", "CANCELADA",   "DUPLICIDADE",
                                         "INUTILIZADA", "DENEGADA",    "CONTINGÊNCIA"};
    bool ok = false;
    const int n = situacao.trimmed().toInt(&ok);
    // The length check turns away forms that toInt accepts, such as "02" or "+2". Code 2 reads
    // textos[1], TRANSMITIDA.
    if (!ok || situacao.trimmed().size() != 1 || n < 1 || n > 7) return {};
    return QString::fromUtf8(textos[n - 1]);
}

// Returns nothing when a date does not parse or the typed total is not a number, so callers must
// test the result before using it.
std::optional<TConsultaListaNFe> MontaConsultaListaNFe(const TFiltroListaNFe& f) {
    const auto inicio = dataDaListaNFe(f.Inicio);
    const auto fim = dataDaListaNFe(f.Fim);
    if (!inicio || !fim) return std::nullopt;
    // An unknown column falls back to the number.
    const int coluna = f.Coluna >= 0 && f.Coluna < 7 ? f.Coluna : 0;
    TConsultaListaNFe c;
    QString filtro;
    // 0 stands for all customers, the code SqlClientesListaNFe gives its first row.
    if (f.Cliente != 0) {
        filtro += QStringLiteral(" AND NFE.id_cliente = :CLIENTE");
        c.Params[QStringLiteral("CLIENTE")] = f.Cliente;
    }
    // Both ends of the period are included. The names come back in other parts of the statement,
    // and one entry in Params serves every place.
    filtro += QStringLiteral(" and NFE.fkempresa = :EMPRESA and NFE.Data_emissao >= :INICIO and "
                             "NFE.Data_emissao <= :FIM");
    c.Params[QStringLiteral("EMPRESA")] = f.Empresa;
    c.Params[QStringLiteral("INICIO")] = *inicio;
    c.Params[QStringLiteral("FIM")] = *fim;
    // The trimmed copy decides whether anything was typed and feeds the total; prefix searches
    // send the text as it was typed, spaces included.
    const QString texto = f.Texto.trimmed();
    // more than the column holds starts no value of it, and is never sent: the server refuses it
    const int tamanho = kColunasListaNFe[coluna].Tamanho;
    const bool longo = tamanho > 0 && f.Texto.size() > tamanho;
    // The cut copy serves only the floor's parameter, which is bound even when the condition is
    // already 1=0. For a protocol of 21 characters, 20 are kept.
    const QString digitado = longo ? f.Texto.left(tamanho) : f.Texto;
    // Prefix searches keep what was typed literally: a "%" or "_" in it is no wildcard.
    const auto prefixo = [&](const QString& expressao) {
        if (texto.isEmpty()) return;
        if (longo) {
            // An impossible condition, not a missing query: the list comes back empty and the
            // totals as 0.
            filtro += QStringLiteral(" and 1=0");
            return;
        }
        filtro += QStringLiteral(" and ") + expressao + QStringLiteral(" STARTING WITH :LOC");
        c.Params[QStringLiteral("LOC")] = f.Texto;
    };
    switch (coluna) {
    case 0:
        // The number is compared as text, so typing 12 finds 12, 120 and 1234.
        prefixo(QStringLiteral("CAST(nfe.numero AS VARCHAR(11))"));
        break;
    case 2:
        // Sorting by departure also limits that date to the period, on top of the issue date, so
        // notes without a departure date drop out.
        filtro += QStringLiteral(" and nfe.Data_saida >= :SAIDA_INICIO and nfe.Data_saida <= :SAIDA_FIM");
        c.Params[QStringLiteral("SAIDA_INICIO")] = *inicio;
        c.Params[QStringLiteral("SAIDA_FIM")] = *fim;
        break;
    case 3:
        prefixo(QStringLiteral("PES.razao"));
        break;
    case 4:
        prefixo(QStringLiteral("nfe.chave"));
        break;
    case 5:
        prefixo(QStringLiteral("nfe.protocolo"));
        break;
    case 6:
        if (!texto.isEmpty()) {
            bool ok = false;
            // The typed text is a minimum, not a prefix. A decimal comma is accepted, so 1234,56
            // becomes 1234.56; with a thousands point, 1.234,56 turns into 1.234.56, which is no
            // number, and no query is built.
            const double minimo = QString(texto).replace(u',', u'.').toDouble(&ok);
            if (!ok) return std::nullopt;
            filtro += QStringLiteral(" and nfe.total >= :TOTAL");
            c.Params[QStringLiteral("TOTAL")] = minimo;
        }
        break;
    default:
        break;
    }
    filtro += QStringLiteral(" and nfe.situacao = :SITUACAO");
    // A tab outside the range counts as the first one, the transmitted notes.
    c.Params[QStringLiteral("SITUACAO")] = SituacaoDaAbaNFe(f.Aba >= 0 && f.Aba < kAbasListaNFe ? f.Aba : 0);
    QString situacoes = QStringLiteral(" CASE N.SITUACAO");
    // Adds pieces such as WHEN '2' THEN 'TRANSMITIDA'. The texts are written straight into the SQL
    // because they come from the fixed table, never from the user.
    for (int s = 1; s <= 7; ++s)
        situacoes += QStringLiteral(" WHEN '%1' THEN '%2'").arg(s).arg(TextoSituacaoNFe(QString::number(s)));
    situacoes += QStringLiteral(" ELSE '' END AS VIRTUAL_SITUACAO");
    // Shared by every form of the list, so the halves of a UNION ALL keep the same columns in the
    // same order.
    const QString colunasNFe = QStringLiteral(
        " select NFE.CODIGO, NFE.NUMERO, NFE.SERIE, NFE.MODELO, NFE.DATA_EMISSAO, NFE.DATA_SAIDA, "
        "NFE.ID_CLIENTE, NFE.FKEMPRESA, NFE.CHAVE, NFE.PROTOCOLO, NFE.TOTAL, NFE.SITUACAO, "
        "NFE.FLAG, NFE.XML, NFE.XML_CANCELAMENTO, NFE.IMPORTOU, NFE.FKVENDA, NFE.TRIB_FED, "
        "NFE.TRIB_EST, NFE.TRIB_MUN, NFE.MOVIMENTO, NFE.CFOP");
    const QString direcao = f.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const QString sufixo = f.Decrescente ? QStringLiteral("_D") : QStringLiteral("_A");
    // The notes alone walked in the order of an index, so that the engine stops at the first
    // packet; the customer's name joined to each row as it leaves the walk.
    const auto comNomes = [&](const QString& notas) {
        // The left join keeps notes whose customer is not registered; their name comes back null.
        return QStringLiteral("SELECT N.*, PES.RAZAO, PES.EMAIL1,") + situacoes + QStringLiteral(" FROM (") +
               notas + QStringLiteral(") N LEFT JOIN PESSOA PES ON PES.CODIGO = N.ID_CLIENTE");
    };
    if (coluna != 3) {
        // Completes the index name: column 4 ascending gives IX_NFE_LISTA_CHAVE_A. Column 3 is
        // blank since this branch excludes it. The plan names these indexes outright, so renaming
        // or dropping one makes the server refuse the statement.
        static const char* const indices[7] = {"NUMERO", "EMISSAO",   "SAIDA", "",
                                               "CHAVE",  "PROTOCOLO", "TOTAL"};
        // The period's index only marks the rows; the ordering's index is walked.
        const QString plano = coluna == 1
                                  ? (f.Decrescente ? QStringLiteral("ORDER IX_NFE_LISTA_EMISSAO_D")
                                                   : QStringLiteral("ORDER IX_NFE_MASTER_LISTA"))
                                  : QStringLiteral("ORDER IX_NFE_LISTA_") + QLatin1String(indices[coluna]) +
                                        sufixo + QStringLiteral(" INDEX (IX_NFE_MASTER_LISTA)");
        // Wrapped in a SELECT of its own so that each walk keeps its PLAN and ORDER BY when two
        // are joined by UNION ALL.
        const auto walk = [&](const QString& condicao) {
            return QStringLiteral("SELECT * FROM (") + colunasNFe +
                   QStringLiteral(" from NFE_MASTER NFE where 1=1") + filtro + condicao +
                   QStringLiteral(" PLAN (NFE ") + plano + QStringLiteral(") ") +
                   QLatin1String(kOrdensListaNFe[coluna]) + direcao + QStringLiteral(")");
        };
        // Ascending by number, key or protocol the walk starts at the period's smallest value
        // (found day by day) rather than at the oldest note; values missing come first, as a
        // sort places them. Digits typed for the number give the smallest that starts with them.
        const bool digitos = texto.isEmpty() || (f.Texto.size() <= 10 && f.Texto.front() != u'0' &&
                                                 std::all_of(f.Texto.cbegin(), f.Texto.cend(), [](QChar ch) {
                                                     // Compared with plain 0 to 9 because QChar's own
                                                     // digit test also accepts other scripts. A space
                                                     // around the number fails here too, and the walk
                                                     // then runs without a floor.
                                                     return ch >= u'0' && ch <= u'9';
                                                 }));
        // Descending order, the dates, the total and number searches that are not plain digits
        // walk without a floor.
        const bool piso = !f.Decrescente && (coluna == 4 || coluna == 5 || (coluna == 0 && digitos));
        if (!piso) {
            c.Sql = comNomes(walk(QString()));
        } else {
            const QString campo = QLatin1String(kColunasListaNFe[coluna].Campo);
            c.Params[QStringLiteral("PISO_PREFIXO")] = texto.isEmpty() ? QString() : digitado;
            // For column 4 this reads NFE.CHAVE >= (SELECT TEXTO FROM NFE_LISTA_PISO(..., 4,
            // ...)). The arg call binds to the last literal alone. If the procedure returns no
            // row, the comparison is with null and no note passes.
            const QString aPartir =
                QStringLiteral(" and NFE.") + campo + QStringLiteral(" >= (SELECT ") +
                (coluna == 0 ? QStringLiteral("NUMERO") : QStringLiteral("TEXTO")) +
                QStringLiteral(" FROM NFE_LISTA_PISO(:EMPRESA, :SITUACAO, :INICIO, :FIM, %1, :PISO_PREFIXO))")
                    .arg(coluna);
            // The two halves cannot overlap, as a value is either null or at least the floor, so
            // UNION ALL repeats nothing. With text typed the null half is left out, since a null
            // never matches a prefix.
            c.Sql = comNomes(texto.isEmpty()
                                 ? walk(QStringLiteral(" and NFE.") + campo + QStringLiteral(" IS NULL")) +
                                       QStringLiteral(" UNION ALL ") + walk(aPartir)
                                 : walk(aPartir));
        }
    } else {
        // By customer: the people walked in name order, each one's notes of the period found by
        // its index; notes of no registered person (no name) come first ascending, last
        // descending, as a sort places the missing names.
        const QString comPessoa =
            QStringLiteral("SELECT * FROM (") + colunasNFe + QStringLiteral(", PES.RAZAO, PES.EMAIL1") +
            QStringLiteral(" from PESSOA PES JOIN NFE_MASTER NFE ON NFE.id_cliente = PES.codigo where 1=1") +
            filtro + QStringLiteral(" PLAN JOIN (PES ORDER ") +
            (f.Decrescente ? QStringLiteral("IX_PESSOA_RAZAO_DESC") : QStringLiteral("IX_PESSOA_RAZAO")) +
            QStringLiteral(", NFE INDEX (IX_NFE_LISTA_CLIENTE)) order by PES.RAZAO") + direcao +
            QStringLiteral(")");
        QString notas;
        if (!texto.isEmpty()) {
            notas = comPessoa; // a name typed: notes of no person never match it
        } else {
            // Those notes are kept apart by triggers and read from there first (the outer join
            // keeps that order: each note then found by its key); the person's absence is still
            // checked, so that a mark a concurrent registration left behind never shows a note twice.
            const QString semPessoa =
                QStringLiteral("SELECT * FROM (") + colunasNFe +
                QStringLiteral(
                    ", CAST(NULL AS VARCHAR(1)) AS RAZAO, CAST(NULL AS VARCHAR(1)) AS EMAIL1"
                    " from NFE_LISTA_SEM_CLIENTE SC LEFT JOIN NFE_MASTER NFE ON NFE.CODIGO = SC.FK_NFE"
                    " where SC.FKEMPRESA = :EMPRESA and SC.SITUACAO = :SITUACAO and"
                    " SC.DATA_EMISSAO >= :INICIO and SC.DATA_EMISSAO <= :FIM") +
                filtro +
                QStringLiteral(" and NOT EXISTS (SELECT 1 FROM PESSOA P WHERE P.CODIGO = NFE.ID_CLIENTE))");
            notas = f.Decrescente ? comPessoa + QStringLiteral(" UNION ALL ") + semPessoa
                                  : semPessoa + QStringLiteral(" UNION ALL ") + comPessoa;
        }
        // The name and e-mail already come from the inner queries, so only the situation's text is
        // added and no second join is made.
        c.Sql = QStringLiteral("SELECT N.*,") + situacoes + QStringLiteral(" FROM (") + notas +
                QStringLiteral(") N");
    }
    // Two sums: first all that is not marked 'E', then what is. A null MOVIMENTO fails the
    // comparison and so counts in the first. The join to PESSOA is needed because the shared
    // filter may name PES.razao, and COALESCE turns the null sum of an empty selection into 0.
    c.SqlTotal =
        QStringLiteral("select COALESCE(SUM(IIF(NFE.MOVIMENTO = 'E', 0, NFE.TOTAL)), 0), "
                       "COALESCE(SUM(IIF(NFE.MOVIMENTO = 'E', NFE.TOTAL, 0)), 0) from NFE_MASTER NFE   LEFT "
                       "JOIN PESSOA PES ON PES.codigo=NFE.id_cliente where 1=1") +
        filtro;
    return c;
}

TTotaisListaNFe TotaisListaNFe(data::TConnection& banco, const TConsultaListaNFe& c) {
    QSqlQuery q = data::ExecQuery(banco, c.SqlTotal, c.Params);
    TTotaisListaNFe t;
    if (data::ProximaLinha(q)) {
        // The column order is that of SqlTotal: exits first, entries second.
        t.Saidas = q.value(0).toDouble();
        t.Entradas = q.value(1).toDouble();
    }
    return t;
}

// Puts a made-up row with code 0 before the people, taken from RDB$DATABASE because that table has
// a single row. COALESCE keeps a missing name or CNPJ from making the whole label null, and
// SUBSTRING cuts the label to the 73 characters of the CAST, which would otherwise fail on longer
// text.
QString SqlClientesListaNFe() {
    return QStringLiteral(
        "SELECT CODIGO, RAZAO, EMAIL1, CLI, CNPJ FROM (SELECT 0 AS CODIGO, CAST('<Todos os "
        "Clientes>' AS VARCHAR(73)) AS RAZAO, CAST(NULL AS VARCHAR(60)) AS EMAIL1, 'S' AS CLI, "
        "CAST(NULL AS VARCHAR(20)) AS CNPJ FROM RDB$DATABASE UNION ALL SELECT CODIGO, "
        "CAST(SUBSTRING(COALESCE(RAZAO, '') || ' | ' || COALESCE(CNPJ, '') FROM 1 FOR 73) AS "
        "VARCHAR(73)), EMAIL1, CLI, CNPJ FROM PESSOA) WHERE CODIGO >= 0 ORDER BY CODIGO");
}

// The left join keeps an item whose product is no longer registered, with a null description. The
// caller binds :CODIGO to the note's code.
QString SqlItensListaNFe() {
    return QStringLiteral(
        "select VD.codigo, vd.item, vd.id_produto, vd.cod_barra, vd.unidade, vd.preco, vd.qtd, "
        "vd.total,  PRO.DESCRICAO  FROM NFE_DETALHE VD LEFT JOIN PRODUTO pro on "
        "pro.codigo=vd.id_produto where FKNFE=:CODIGO ORDER BY ITEM");
}

} // namespace qelt::nfe
