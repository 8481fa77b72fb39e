/*
 * Copies a company's fiscal documents for a period into the SPED_* staging tables. Executa checks
 * the CFOPs, then stages purchases, own entry notes, NFC-e and exit notes, and on request the C190
 * totals and the inventory. The document methods go through documento and item, which add the
 * shared columns and end in insere, where keys are handed out and prepared statements reused.
 * Participants, units and products are staged on first use and remembered in maps, so later rows
 * refer to what earlier ones registered. The totals are read back from the staged items, so they
 * come after the documents.
 */
#include "reports/EstagioSped.h"

#include "dfe/ColunasImpostoItem.h"
#include "platform/Exception.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Chaves.h"
#include "platform/data/FilhosEmOrdem.h"
#include "platform/data/Query.h"
#include "purchases/estoque/HistoricoEstoque.h"
#include "reports/FreteNota.h"
#include "reports/LeituraSped.h"

#include <QRegularExpression>
#include <QSqlError>

namespace qelt::reports {

namespace {

// A missing column, a null and a text that is no number all read as 0, so the sums below need no
// null checks, but a misspelt column name goes unnoticed as 0.
double num(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toDouble();
}
QString txt(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toString().trimmed();
}

// Strips spaces, parentheses, commas, hyphens, dots and slashes and keeps letters. participante
// depends on it to tell a CNPJ by its 14 characters: a punctuated one has 18 before this.
QString limpaDocumento(const QString& s) {
    static const QRegularExpression sobra(QStringLiteral("[\\s(),\\-./]"));
    return QString(s).remove(sobra);
}

QString cstPorSituacao(const QString& s, std::initializer_list<std::pair<const char*, const char*>> tabela) {
    for (const auto& [de, para] : tabela)
        if (s == QLatin1String(de)) return QString::fromLatin1(para);
    return {};
}

double num(const TLeitura& m, const char* c) {
    return m.value(c).toDouble();
}
QString txt(const TLeitura& m, const char* c) {
    return m.value(c).toString().trimmed();
}

} // namespace

// Turns an exit PIS code into the entry code: 01 to 06 give 50, and 07, 08, 09 and 49 go through
// the table. Other codes, including ones already of entry such as 50, give an empty text;
// EntradaCompra and EntradaNFe then keep the item's own PIS and COFINS codes.
QString CstEntrada(const QString& cstPis) {
    const QString c = cstPis.trimmed();
    if (c.size() == 2 && c >= QLatin1String("01") && c <= QLatin1String("06")) return QStringLiteral("50");
    return cstPorSituacao(c, {{"07", "71"}, {"08", "74"}, {"09", "72"}, {"49", "99"}});
}

// Gives the entry code for an item's IPI. Blank stays blank, 00 to 05 pass through, 50 to 55 lose
// 50 (53 becomes 03), and anything else, such as 99 or a code that isn't two digits, becomes 49.
QString CstIpiEntrada(const QString& cstIpi, bool industrial) {
    const QString c = cstIpi.trimmed();
    if (c.isEmpty()) return c;
    bool ok = false;
    const int n = c.toInt(&ok);
    QString entrada = QStringLiteral("49");
    if (ok && c.size() == 2 && n >= 0 && n <= 5)
        entrada = c;
    else if (ok && c.size() == 2 && n >= 50 && n <= 55)
        entrada = QStringLiteral("%1").arg(n - 50, 2, 10, QLatin1Char('0'));
    // This test comes after the translation so that it catches 50 as well as 00: both end as 49
    // unless the company's IND_ATIV is I.
    if (entrada == QLatin1String("00") && !industrial) return QStringLiteral("49");
    return entrada;
}

bool RegimeSimples(const QString& crt) {
    const QString c = crt.trimmed();
    return c == QLatin1String("1") || c == QLatin1String("2") || c == QLatin1String("4");
}

// A period ending on 31 December is counted on that day; otherwise the stock is that of 31
// December before the year of inicio. A March period therefore uses the last day of the previous
// year.
QDate DataInventarioSped(QDate inicio, QDate fim) {
    if (fim.month() == 12 && fim.day() == 31) return fim;
    return QDate(inicio.year(), 1, 1).addDays(-1);
}

TEstagioSped::TEstagioSped(const core::TSessao& sessao, int codSped, QDate inicio, QDate fim,
                           TOpcoesEstagio opcoes)
    : sessao_(sessao), sped_(codSped), inicio_(inicio), fim_(fim), opcoes_(opcoes) {
    // Both settings are read once here and stay fixed for the run: industrial_ steers
    // CstIpiEntrada and simples_ steers semCreditoSimples. An empty IND_ATIV counts as not
    // industrial.
    industrial_ = data::ExecScalar(sessao_.Banco(),
                                   QStringLiteral("SELECT IND_ATIV FROM SPED_CONFIG WHERE FK_EMPRESA = :E"),
                                   {{"E", sessao_.Empresa}})
                      .toString()
                      .trimmed() == QLatin1String("I");
    simples_ = RegimeSimples(data::ExecScalar(sessao_.Banco(),
                                              QStringLiteral("SELECT CRT FROM EMPRESA WHERE CODIGO = :E"),
                                              {{"E", sessao_.Empresa}})
                                 .toString());
}

// The CFOP check comes first because the NF-e queries join CFOP and would silently leave out a
// note it refuses. Entries come before exits: when ItensDeSaida is off, exit items register no
// units and can only point to those the entries registered. Totais sums rows the four document
// steps have inserted.
void TEstagioSped::Executa() {
    ConfereCfopsNFe();
    EntradaCompra();
    EntradaNFe();
    SaidaNFCe();
    SaidaNFe();
    if (opcoes_.Totais) Totais();
    if (opcoes_.Inventario) Inventario();
}

// The staging tables are shared: another terminal may stage another company at once. Keys come
// from each table's generator, a block at a time; the blocks of a table grow as it takes more
// rows, so that a month of many documents asks the generator a few times, not once per 64 rows.
int TEstagioSped::proximo(const QString& tabela) {
    constexpr int kMaiorBloco = 8192;
    TBlocoChaves& b = chaves_[tabela];
    // Blocks run 64, 128, 256 and so on up to 8192. A table taking 1000 rows asks five times,
    // since the first four blocks hold 960. Keys still unused when the object goes away leave gaps
    // in CODIGO.
    if (b.Proxima >= b.Fim) {
        b.Bloco = b.Bloco == 0 ? 64 : std::min(2 * b.Bloco, kMaiorBloco);
        b.Proxima =
            data::ReservaChaves(sessao_.Banco(), QStringLiteral("GEN_%1_ID").arg(tabela), tabela, b.Bloco);
        b.Fim = b.Proxima + b.Bloco;
    }
    return b.Proxima++;
}

namespace {

// Sets a column of the row, replacing the value it has.
void poe(TEstagioSped::TCampos& v, const char* nome, QVariant valor) {
    // Replacing in place keeps the column's position. insere tells statements apart by table and
    // column order, so rows built by the same steps keep sharing one prepared statement.
    const QLatin1StringView n(nome);
    for (auto& c : v)
        if (c.Nome == n) {
            c.Valor = std::move(valor);
            return;
        }
    v.append({nome, std::move(valor)});
}

// True when binding `b` where `a` is bound would change nothing: the same type and value (a
// null text and an empty one differ). Unknown types say no and are bound again.
bool mesmo(const QVariant& a, const QVariant& b) {
    if (a.metaType() != b.metaType()) return false;
    const void *x = a.constData(), *y = b.constData();
    switch (a.metaType().id()) {
    case QMetaType::Int:
        return *static_cast<const int*>(x) == *static_cast<const int*>(y);
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(x) == *static_cast<const qlonglong*>(y);
    case QMetaType::Double:
        return *static_cast<const double*>(x) == *static_cast<const double*>(y);
    case QMetaType::QString: {
        const QString &s = *static_cast<const QString*>(x), &t = *static_cast<const QString*>(y);
        // QString's == holds a null and an empty text equal, so the null state has to be compared
        // on its own.
        return s.isNull() == t.isNull() && s == t;
    }
    case QMetaType::QDate:
        return *static_cast<const QDate*>(x) == *static_cast<const QDate*>(y);
    default:
        return false;
    }
}

// The pointer leads into v and is good until the list changes: poe may replace the value or grow
// the list. item and semCreditoSimples therefore copy what they need before calling poe.
const QVariant* acha(const TEstagioSped::TCampos& v, const char* nome) {
    const QLatin1StringView n(nome);
    for (const auto& c : v)
        if (c.Nome == n) return &c.Valor;
    return nullptr;
}

} // namespace

// Every staged row is inserted through here and gets its CODIGO, which is returned so that child
// rows can point to it. CODIGO and FK_USUARIO override what the caller gave, while FK_EMPRESA is
// added only when absent. A failed prepare or insert throws, so a returned key belongs to an
// inserted row.
int TEstagioSped::insere(const QString& tabela, TCampos valores) {
    const int codigo = proximo(tabela);
    poe(valores, "CODIGO", codigo);
    poe(valores, "FK_USUARIO", sessao_.Usuario);
    if (!acha(valores, "FK_EMPRESA")) valores.append({"FK_EMPRESA", sessao_.Empresa});
    // The map key mixes the table with the column names in their order. Two shapes could share a
    // hash, so mesmas compares the real names before the cached statement is used; on a clash the
    // entry is prepared again for the new shape.
    size_t h = qHash(tabela);
    for (const auto& c : valores)
        h = qHashMulti(h, c.Nome);
    TInsercao& ins = insercoes_[h];
    const auto mesmas = [&] {
        if (ins.Tabela != tabela || ins.Colunas.size() != size_t(valores.size())) return false;
        for (qsizetype i = 0; i < valores.size(); ++i)
            if (ins.Colunas[size_t(i)] != valores[i].Nome) return false;
        return true;
    };
    if (!ins.Comando || !mesmas()) {
        QStringList nomes, marcas(valores.size(), QStringLiteral("?"));
        ins = {tabela, {}, {}, std::make_shared<QSqlQuery>(sessao_.Banco().Database())};
        for (const auto& c : valores) {
            ins.Colunas.push_back(c.Nome);
            nomes << c.Nome;
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabela, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        if (!ins.Comando->prepare(sql)) throw data::EDatabaseError(ins.Comando->lastError().text());
        ins.Ligados.assign(size_t(valores.size()), QVariant());
    }
    // a bound value stays for the next run: the ones a row repeats (the run's keys, zeros,
    // codes) are not bound again
    QSqlQuery& q = *ins.Comando;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        QVariant& ligado = ins.Ligados[size_t(i)];
        // An empty QVariant, used for a missing participant or unit, is never taken as already
        // bound, so it is bound again on each row that has one.
        if (ligado.isValid() && mesmo(ligado, valores[i].Valor)) continue;
        ligado = valores[i].Valor;
        q.bindValue(int(i), ligado);
    }
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        throw data::EDatabaseError(e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                                   e.nativeErrorCode());
    }
    return codigo;
}

// Stages a person in SPED_PARTICIPANTES once and returns its COD_PART, or an empty value for a
// code of zero or less or a person not found. The prefix goes in front of the digits: person 45 is
// 145 as a supplier (prefix 1) and 245 on an NF-e (prefix 2), so one person can be listed under
// both.
QVariant TEstagioSped::participante(int codPessoa, int prefixo) {
    if (codPessoa <= 0) return {};
    const int cod = QStringLiteral("%1%2").arg(prefixo).arg(codPessoa).toInt();
    if (auto it = participantes_.constFind(cod); it != participantes_.cend()) return *it;
    const QVariantMap p = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CODMUN FROM PESSOA WHERE CODIGO = :C"),
        {{"C", codPessoa}});
    // The miss is remembered too, so the other documents of an unknown person don't query PESSOA
    // again.
    if (p.isEmpty()) return participantes_[cod] = QVariant();
    // 0150 NOME is required: a record naming a person without one refuses the file
    if (txt(p, "RAZAO").isEmpty())
        throw Exception(QStringLiteral("O registro 0150 (participante) exige o campo NOME: o cadastro %1 "
                                       "(pessoa) está sem nome (razão social). Informe-o e gere o arquivo "
                                       "de novo.")
                            .arg(codPessoa));
    // Exactly 14 characters make it a CNPJ; anything else, even an empty document, goes to the CPF
    // column cut to 11, and the IE is then left out.
    const QString doc = limpaDocumento(txt(p, "CNPJ"));
    const bool cnpj = doc.size() == 14;
    int mun = p.value("CODMUN").toInt();
    if (mun < 1)
        mun = data::ExecScalar(sessao_.Banco(),
                               QStringLiteral("SELECT ID_CIDADE FROM EMPRESA WHERE CODIGO = :E"),
                               {{"E", sessao_.Empresa}})
                  .toInt();
    const QString end = txt(p, "ENDERECO");
    insere(QStringLiteral("SPED_PARTICIPANTES"),
           {{"COD_PART", cod},
            {"NOME", txt(p, "RAZAO").left(100)},
            {"COD_PAIS", QStringLiteral("1058")},
            {"CNPJ", cnpj ? doc : QString()},
            {"CPF", cnpj ? QString() : doc.left(11)},
            {"IE", cnpj ? limpaDocumento(txt(p, "IE")).left(20) : QString()},
            {"COD_MUN", mun},
            {"ENDERECO", end.isEmpty() ? QStringLiteral("SEM ENDEREÇO") : end.left(100)},
            {"NUMERO", txt(p, "NUMERO").left(10)},
            {"COMPLEMENTO", QString()},
            {"BAIRRO", txt(p, "BAIRRO").left(40)},
            {"FK_SPED", sped_}});
    return participantes_[cod] = cod;
}

QVariant TEstagioSped::participanteNFe(const QVariantMap& nota) {
    // only an authorised note's C100 names its participant
    if (nota.value("SITUACAO").toString().trimmed() != QLatin1String("2")) return {};
    return participante(nota.value("ID_CLIENTE").toInt(), 2);
}

// Returns the CODIGO of the unit's SPED_UNIDADE row, staging it at first use. The trimmed
// upper-case code is the map key, so kg and KG share a row; item looks units up in the same form
// and must stay in step. KG described as QUILO is stored as KG-QUILO.
QVariant TEstagioSped::unidade(const QString& codigo) {
    const QString u = codigo.trimmed().toUpper();
    if (u.isEmpty()) return {};
    if (auto it = unidades_.constFind(u); it != unidades_.cend()) return *it;
    const QString descr =
        data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT DESCRICAO FROM UNIDADE WHERE CODIGO = :C"),
                         {{"C", u}})
            .toString()
            .trimmed();
    const int c = insere(
        QStringLiteral("SPED_UNIDADE"),
        {{"UNIDADE", u.left(6)}, {"DESCRICAO", (u + QLatin1Char('-') + descr).left(60)}, {"FK_SPED", sped_}});
    return unidades_[u] = c;
}

// Stages the product at first use and returns its own code, not the key of the new row, so
// FK_PRODUTO holds the product's code in SPED_C170 and SPED_H010 too. With registra false it
// stages nothing and returns empty unless the product was staged before.
QVariant TEstagioSped::produto(int codProduto, bool registra) {
    if (auto it = produtos_.constFind(codProduto); it != produtos_.cend()) return *it;
    if (!registra) return {};
    const QVariantMap p = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral("SELECT DESCRICAO, CODBARRA, UNIDADE, TIPO, NCM FROM PRODUTO WHERE CODIGO = :C"),
        {{"C", codProduto}});
    insere(QStringLiteral("SPED_PRODUTOS"), {{"FK_PRODUTO", codProduto},
                                             {"DESCRICAO", txt(p, "DESCRICAO").left(120)},
                                             {"COD_BARRA", txt(p, "CODBARRA").left(20)},
                                             {"TIPO_ITEM", txt(p, "TIPO").left(2)},
                                             {"COD_NCM", txt(p, "NCM").left(10)},
                                             {"ALIQ_ICMS", 0},
                                             {"FK_UNIDADE", unidade(txt(p, "UNIDADE"))},
                                             {"FK_SPED", sped_}});
    return produtos_[codProduto] = codProduto;
}

int TEstagioSped::documento(TCampos v) {
    poe(v, "FK_SPED", sped_);
    // "0" cash, "1" term, "2" other or none: each file writes it in its own codes
    if (!acha(v, "IND_PGTO")) poe(v, "IND_PGTO", QStringLiteral("2"));
    return insere(QStringLiteral("SPED_C100"), std::move(v));
}

// Finishes and inserts a C170 row under the header c100, which must be staged already. registra
// decides whether the product and unit are staged as well; the row itself is inserted either way
// and keeps its FK_PRODUTO.
void TEstagioSped::item(int c100, TCampos v, const QString& unid, bool registra) {
    const QVariant* fkProduto = acha(v, "FK_PRODUTO");
    const int prod = fkProduto ? fkProduto->toInt() : 0;
    produto(prod, registra);
    poe(v, "FK_C100", c100);
    // Without registration the unit is only looked up: one not staged earlier gives an empty
    // FK_UNIDADE.
    poe(v, "FK_UNIDADE", registra ? unidade(unid) : unidades_.value(unid.trimmed().toUpper()));
    // the goods of these documents move the stock
    if (!acha(v, "IND_MOV")) poe(v, "IND_MOV", QStringLiteral("0"));
    const QVariant* descr = acha(v, "DESCRICAO");
    QString texto = descr ? descr->toString() : QString();
    if (texto.isEmpty())
        texto =
            data::ExecScalar(sessao_.Banco(),
                             QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = :C"), {{"C", prod}})
                .toString();
    poe(v, "DESCRICAO", texto.left(120));
    insere(QStringLiteral("SPED_C170"), std::move(v));
}

// For a company with simples_ set, turns credit codes into 70 and clears the amounts. An item
// bought with PIS 01 arrives as 50 from CstEntrada; with a base of 100 and tax of 1.65 it leaves
// as 70 with zeros. It has to run after that translation, as 01 itself is outside the ranges
// tested.
void TEstagioSped::semCreditoSimples(TCampos& v) const {
    if (!simples_) return;
    const QVariant* cst = acha(v, "CST_PIS");
    bool ok = false;
    const int n = cst ? cst->toString().toInt(&ok) : 0;
    if (!ok || !((n >= 50 && n <= 56) || (n >= 60 && n <= 66))) return;
    poe(v, "CST_PIS", QStringLiteral("70"));
    poe(v, "CST_COFINS", QStringLiteral("70"));
    for (const char* c :
         {"VL_BC_PIS", "ALIQ_PIS_PERC", "VL_PIS", "VL_BC_COFINS", "ALIQ_COFINS_PERC", "VL_COFINS"})
        poe(v, c, 0.0);
}

// Stages the purchases: finished ones (F) with their items, cancelled ones (C) as a header only.
// Both queries filter the same period and models and sort by NR_NOTA and then the purchase's ID,
// so itensCompras is asked for purchases in the order its rows come; change the two ORDER BY
// clauses together.
void TEstagioSped::EntradaCompra() {
    const QVariantMap periodo{{"E", sessao_.Empresa}, {"D1", inicio_}, {"D2", fim_}};
    const QList<QVariantMap> compras = data::LinhasLidas(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT * FROM COMPRA WHERE EMPRESA = :E AND DTENTRADA BETWEEN :D1 AND :D2 "
            "AND STATUS IN ('F', 'C') AND MODELO IN ('01', '1B', '04', '55', '65') ORDER BY NR_NOTA, ID"),
        periodo);
    // the items of the finished ones, in the purchases' order
    data::TFilhosEmOrdem itensCompras(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT I.*, P.DESCRICAO AS DESCR_PRODUTO, P.UNIDADE AS UNID_PRODUTO FROM COMPRA_ITENS I "
            "JOIN COMPRA C ON C.ID = I.FK_COMPRA LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO "
            "WHERE C.EMPRESA = :E AND C.DTENTRADA BETWEEN :D1 AND :D2 AND C.STATUS = 'F' "
            "AND C.MODELO IN ('01', '1B', '04', '55', '65') ORDER BY C.NR_NOTA, C.ID, I.ITEM, I.ID"),
        periodo, QStringLiteral("FK_COMPRA"));
    for (const QVariantMap& c : compras) {
        bool ok = false;
        const int numero = txt(c, "NR_NOTA").toInt(&ok);
        // NUM_DOC is staged as an integer, so a number such as 12A, or a blank one, stops the run
        // with the purchase named.
        if (!ok)
            throw Exception(
                QStringLiteral("A compra %1 tem o número de nota \"%2\", que não é um número inteiro.")
                    .arg(c.value("ID").toInt())
                    .arg(txt(c, "NR_NOTA")));
        // What the total holds beyond its known parts. With a total of 1100, goods 1000, freight
        // 50, discount 20 and IPI 30 the parts give 1060, and the residual of 40 is added to
        // DESPESAS in VL_OUT_DA so that the header adds up.
        const double residuo =
            num(c, "TOTAL") - (num(c, "SUBTOTAL") + num(c, "FRETE") + num(c, "SEGURO") + num(c, "DESPESAS") -
                               num(c, "DESCONTO") + num(c, "TOTAL_IPI") + num(c, "TOTAL_ST"));
        const bool temSt = num(c, "BASE_ST") > 0;
        // The note's ST tax per unit of ST base, for items that carry a base but no tax: 180 over
        // 1000 is 0.18, so an item with a base of 200 gets 36.
        const double aliqSt = temSt ? num(c, "TOTAL_ST") / num(c, "BASE_ST") : 0;
        // no ICMS base: no share of the residual rather than a division by zero
        const double quota = temSt && num(c, "BASE_ICM") > 0 ? residuo / num(c, "BASE_ICM") : 0;
        const bool fechada = txt(c, "STATUS") == QLatin1String("F");
        const QString modelo = txt(c, "MODELO");
        // its payables: any due after the issue makes it a term purchase
        const QVariantMap titulos = data::ExecRow(
            sessao_.Banco(),
            QStringLiteral(
                "SELECT COUNT(*) AS N, SUM(CASE WHEN DTVENCIMENTO > :D THEN 1 ELSE 0 END) AS PRAZO "
                "FROM CPAGAR WHERE FK_COMPRA = :C"),
            {{"C", c.value("ID")}, {"D", c.value("DTEMISSAO")}});
        // One payable due after the issue is enough for term (1); payables without such a date are
        // cash (0); no payables give 2. With no rows the SUM is null and reads as 0.
        const QString pagamento = titulos.value("PRAZO").toInt() > 0 ? QStringLiteral("1")
                                  : titulos.value("N").toInt() > 0   ? QStringLiteral("0")
                                                                     : QStringLiteral("2");
        // a cancelled document names no participant (its C100 has no COD_PART): 0150 lists none for it
        const int c100 = documento(
            {{"FK_PARTICIPANTES", fechada ? participante(c.value("FORNECEDOR").toInt(), 1) : QVariant()},
             {"IND_OPER", "0"},
             {"IND_EMIT", "1"},
             {"COD_MOD", modelo.left(2)},
             {"COD_SIT", fechada ? "00" : "02"},
             {"IND_PGTO", pagamento},
             {"SER", txt(c, "SERIE").left(3)},
             {"NUM_DOC", numero},
             {"CHV_NFE", txt(c, "CHAVE")},
             {"DT_DOC", c.value("DTEMISSAO")},
             {"DT_E_S", c.value("DTENTRADA")},
             {"VL_DOC", num(c, "TOTAL")},
             {"VL_DESC", num(c, "DESCONTO")},
             {"VL_MERC", num(c, "SUBTOTAL")},
             {"IND_FRT", ModFreteCompra(c.value("XML").toString(), num(c, "FRETE"))},
             {"VL_SEGURO", num(c, "SEGURO")},
             {"VL_FRETE", num(c, "FRETE")},
             {"VL_OUT_DA", num(c, "DESPESAS") + residuo},
             {"VL_BC_ICMS", num(c, "BASE_ICM")},
             {"VL_ICMS", num(c, "TOTAL_ICM")},
             {"VL_BC_ICMS_ST", num(c, "BASE_ST")},
             {"VL_ICMS_ST", num(c, "TOTAL_ST")},
             {"VL_IPI", num(c, "TOTAL_IPI")},
             {"VL_PIS", num(c, "TOTAL_PIS")},
             {"VL_COFINS", num(c, "TOTAL_COF")}});
        if (!fechada) continue;
        const QList<QVariantMap> itens = itensCompras.Filhos(c.value("ID"));
        for (const QVariantMap& i : itens) {
            const double vlSt = num(i, "VL_ST") > 0 ? num(i, "VL_ST") : num(i, "BASE_ST") * aliqSt;
            // Items with an ST base take their part of the residual by ICMS base. A residual of 40
            // over a note base of 800 is 0.05, so an item with a base of 200 adds 10 to its
            // VL_OPR.
            const double parte = num(i, "BASE_ST") > 0 ? quota * num(i, "BASE_ICMS") : 0;
            // The translated PIS code serves for COFINS too. Only when there is no translation do
            // both keep the codes on the item.
            QString cstPis = CstEntrada(txt(i, "CST_PIS")), cstCof = cstPis;
            if (cstPis.isEmpty()) {
                cstPis = txt(i, "CST_PIS");
                cstCof = txt(i, "CST_COF");
            }
            TCampos v{{"FK_PRODUTO", i.value("FK_PRODUTO")},
                      {"DESCRICAO", txt(i, "DESCR_PRODUTO")},
                      {"QTD", num(i, "QTD")},
                      {"VL_ITEM", num(i, "VL_ITEM")},
                      {"VL_DESC", num(i, "DESCONTO")},
                      {"CST_ICMS", txt(i, "CST_ICM").left(3)},
                      {"CFOP", txt(i, "CFOP")},
                      {"VL_BC_ICMS", num(i, "BASE_ICMS")},
                      {"ALIQ_ICM", num(i, "ALIQ_ICMS")},
                      {"VL_ICMS", num(i, "VL_ICMS")},
                      {"VL_BC_ICMS_ST", num(i, "BASE_ST")},
                      {"ALIQ_ST", num(i, "ALIQ_ST")},
                      {"VL_ICMS_ST", vlSt},
                      {"CST_IPI", CstIpiEntrada(txt(i, "CST_IPI"), industrial_)},
                      {"VL_BC_IPI", num(i, "BASE_IPI")},
                      {"ALIQ_IPI", num(i, "ALIQ_IPI")},
                      {"VL_IPI", num(i, "VL_IPI")},
                      {"CST_PIS", cstPis},
                      {"VL_BC_PIS", num(i, "BASE_PIS")},
                      {"ALIQ_PIS_PERC", num(i, "ALIQ_PIS")},
                      {"VL_PIS", num(i, "VL_PIS")},
                      {"CST_COFINS", cstCof},
                      {"VL_BC_COFINS", num(i, "BASE_COF")},
                      {"ALIQ_COFINS_PERC", num(i, "ALIQ_COF")},
                      {"VL_COFINS", num(i, "VL_COF")},
                      {"VL_OPR", num(i, "VL_ITEM") + num(i, "VL_IPI") + num(i, "SEGURO") + num(i, "DESPESA") +
                                     num(i, "FRETE1") + num(i, "VL_ST") - num(i, "DESCONTO") + parte}};
            semCreditoSimples(v);
            item(c100, std::move(v), txt(i, "UNID_PRODUTO"), true);
        }
    }
    itensCompras.Fim();
}

namespace {

// The NF-e of the company in the period whose CFOP is of the kind given ("E" or "S"); the
// notes whose CFOP is missing from the register or has no kind are refused before.
const char* const kNFePorTipo =
    "SELECT N.* FROM NFE_MASTER N JOIN CFOP F ON F.CODIGO = N.CFOP WHERE N.FKEMPRESA = :E "
    "AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN (%1) AND F.TIPO = :T ORDER BY N.NUMERO, "
    "N.CODIGO";

// Their items in the notes' order, with the product's description and unit.
const char* const kItensNFePorTipo =
    "SELECT D.*, P.DESCRICAO AS DESCR_PRODUTO, P.UNIDADE AS UNID_PRODUTO FROM NFE_DETALHE D "
    "JOIN NFE_MASTER N ON N.CODIGO = D.FKNFE JOIN CFOP F ON F.CODIGO = N.CFOP "
    "LEFT JOIN PRODUTO P ON P.CODIGO = D.ID_PRODUTO WHERE N.FKEMPRESA = :E "
    "AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 AND N.SITUACAO IN (%1) AND F.TIPO = :T ORDER BY N.NUMERO, "
    "N.CODIGO, D.ITEM, D.CODIGO";

// The note's payment as the signed XML has it: no payment, cash, term or other.
QString pagamentoNFe(const QVariantMap& n) {
    constexpr int kSemPagamento = 15; // the tPag 90 of the rows' TPPAG
    // Tested first, so a note without payment gives 2 whatever its INDPAG says.
    if (n.value("TPPAG").toInt() == kSemPagamento) return QStringLiteral("2");
    const QVariant ind = n.value("INDPAG");
    // The null test matters because a null reads as 0 and would pass for cash.
    if (!ind.isNull() && ind.toInt() == 0) return QStringLiteral("0");
    if (!ind.isNull() && ind.toInt() == 1) return QStringLiteral("1");
    return QStringLiteral("2");
}

// Maps 2, 3 and 6 to 00, 02 and 04. The complementary test looks at the mapped code, so a
// cancelled complementary note stays 02 and doesn't become 06.
QString codSitNFe(const QVariantMap& n) {
    const QString sit = cstPorSituacao(txt(n, "SITUACAO"), {{"2", "00"}, {"3", "02"}, {"6", "04"}});
    // an authorised complementary note (finNFe 2, the row's FINALIDADE 1) is a situation of its own
    if (sit == QLatin1String("00") && txt(n, "FINALIDADE").trimmed() == QLatin1String("1"))
        return QStringLiteral("06");
    return sit;
}

// The columns of a row table that name a staged one, from the stored row: a text member stages
// the column's text, a number its value.
QVariant valorDe(const QVariantMap& linha, const char* coluna) {
    return linha.value(QLatin1String(coluna));
}
QVariant valorDe(const TLeitura& linha, const char* coluna) {
    return linha.value(coluna);
}

template <class M, class L>
void camposDaTabela(TEstagioSped::TCampos& r, const dfe::TColunasNota<M>& colunas, const L& linha) {
    // A default object asked just for the type of each member: its values are never staged, those
    // come from linha.
    static const M modelo{};
    for (const auto& c : colunas) {
        if (!c.sped) continue;
        const QVariant v = valorDe(linha, c.coluna);
        // Numbers are rounded to casasSped places, or left unrounded when it is negative: with 2
        // places 12.3456 is staged as 12.35. The pairs are appended without looking for the name,
        // so a column the caller has already set must not be in the table too, or the INSERT would
        // name it twice.
        if (c.valor(modelo).typeId() == QMetaType::QString)
            r.append({c.sped, v.toString().trimmed()});
        else
            r.append({c.sped,
                      c.casasSped < 0 ? v.toDouble() : br::ArredondarMeioAcima(v.toDouble(), c.casasSped)});
    }
}

// ", P.A, P.B" for the table's columns that name a staged one, to read them beside the others.
template <class M> QString colunasSped(const dfe::TColunasNota<M>& colunas, const QString& prefixo) {
    QString r;
    for (const auto& c : colunas)
        if (c.sped) r += QStringLiteral(", ") + prefixo + QLatin1String(c.coluna);
    return r;
}

// The C100 columns of an own NF-e: the header table's columns that name a staged one, and those
// the staging works out.
TEstagioSped::TCampos documentoNFe(const QVariantMap& n, const char* indOper, const QVariant& participante) {
    // EntradaNFe and SaidaNFe share this and differ in indOper. The entry and exit date is the
    // issue date, and the amounts are not listed here because camposDaTabela brings them from the
    // header table.
    TEstagioSped::TCampos r{
        {"FK_PARTICIPANTES", participante},
        {"IND_OPER", indOper},
        {"IND_EMIT", "0"},
        {"COD_MOD", "55"},
        {"COD_SIT", codSitNFe(n)},
        {"IND_PGTO", pagamentoNFe(n)},
        {"SER", txt(n, "SERIE").left(3)},
        {"NUM_DOC", n.value("NUMERO")},
        {"CHV_NFE", txt(n, "CHAVE")},
        {"DT_DOC", n.value("DATA_EMISSAO")},
        {"DT_E_S", n.value("DATA_EMISSAO")},
        {"IND_FRT", ModFreteNFe(n.value("XML").toString(), txt(n, "TIPO_FRETE"), num(n, "FRETE"))}};
    camposDaTabela(r, dfe::ColunasTotaisNFe(), n);
    return r;
}

// The columns an NF-e item stages, with the PIS and COFINS codes its direction gives: the item
// table's columns that name a staged one, and those the staging works out.
TEstagioSped::TCampos camposItemNFe(const QVariantMap& i, const QString& cstPis, const QString& cstCofins) {
    // CST_IPI is the item's own code, kept for an exit; EntradaNFe replaces it afterwards through
    // poe. The result still lacks FK_C100 and FK_UNIDADE, which item adds.
    TEstagioSped::TCampos r{{"FK_PRODUTO", i.value("ID_PRODUTO")},
                            {"DESCRICAO", txt(i, "DESCR_PRODUTO")},
                            {"QTD", br::ArredondarMeioAcima(num(i, "QTD"), 4)},
                            {"CST_ICMS", txt(i, "CST").left(3)},
                            {"CST_IPI", txt(i, "CST_IPI")},
                            {"CST_PIS", cstPis},
                            {"CST_COFINS", cstCofins},
                            {"VL_OPR", num(i, "TOTAL") + num(i, "VALOR_IPI") + num(i, "SEGURO") +
                                           num(i, "OUTROS") + num(i, "FRETE") + num(i, "VALOR_ICMS_ST") -
                                           num(i, "DESCONTO")}};
    camposDaTabela(r, dfe::ColunasItemNFe(), i);
    return r;
}

} // namespace

// Collects the offending notes and names them in one message, rather than stopping at the first.
// It runs before anything is staged, and covers the same situations as SaidaNFe, the wider of the
// two NF-e steps.
void TEstagioSped::ConfereCfopsNFe() {
    // A null TIPO needs its own test: NOT IN gives unknown for a null, and such a note would slip
    // through.
    const QList<QVariantMap> semTipo = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral("SELECT N.NUMERO, N.SERIE, N.CFOP, F.CODIGO AS CADASTRADO FROM NFE_MASTER N "
                       "LEFT JOIN CFOP F ON F.CODIGO = N.CFOP WHERE N.FKEMPRESA = :E AND N.DATA_EMISSAO "
                       "BETWEEN :D1 AND :D2 AND N.SITUACAO IN ('2', '3', '5', '6') AND (F.CODIGO IS NULL "
                       "OR F.TIPO IS NULL OR F.TIPO NOT IN ('E', 'S')) ORDER BY N.NUMERO"),
        {{"E", sessao_.Empresa}, {"D1", inicio_}, {"D2", fim_}});
    if (semTipo.isEmpty()) return;
    QStringList notas;
    for (const QVariantMap& n : semTipo)
        notas << QStringLiteral("NF-e %1 (série %2): CFOP %3 %4")
                     .arg(n.value("NUMERO").toString(), txt(n, "SERIE"), txt(n, "CFOP"),
                          n.value("CADASTRADO").isNull() ? QStringLiteral("não cadastrado")
                                                         : QStringLiteral("sem o tipo (entrada ou saída)"));
    throw Exception(QStringLiteral("Estas notas do período não podem ser escrituradas, informe o CFOP no "
                                   "cadastro de CFOP:\r\n") +
                    notas.join(QStringLiteral("\r\n")));
}

// Stages the company's own notes whose CFOP is of entry. situacoes feeds both queries, so the
// items are those of the listed notes, and the two sort orders match for the walk through
// itensNotas.
void TEstagioSped::EntradaNFe() {
    const QVariantMap periodo{{"E", sessao_.Empresa}, {"D1", inicio_}, {"D2", fim_}, {"T", "E"}};
    const QString situacoes = QStringLiteral("'2', '3', '6'");
    const QList<QVariantMap> notas =
        data::LinhasLidas(sessao_.Banco(), QString::fromLatin1(kNFePorTipo).arg(situacoes), periodo);
    data::TFilhosEmOrdem itensNotas(sessao_.Banco(), QString::fromLatin1(kItensNFePorTipo).arg(situacoes),
                                    periodo, QStringLiteral("FKNFE"));
    for (const QVariantMap& n : notas) {
        // the party is listed in 0150 under the customer code the other NF-e use
        const int c100 = documento(documentoNFe(n, "0", participanteNFe(n)));
        for (const QVariantMap& i : itensNotas.Filhos(n.value("CODIGO"))) {
            const QString cst = CstEntrada(txt(i, "CST_PIS"));
            TEstagioSped::TCampos v = camposItemNFe(i, cst.isEmpty() ? txt(i, "CST_PIS") : cst,
                                                    cst.isEmpty() ? txt(i, "CST_COFINS") : cst);
            poe(v, "CST_IPI", CstIpiEntrada(txt(i, "CST_IPI"), industrial_));
            semCreditoSimples(v);
            // The unit in the product's register wins, and the one on the item is the fallback.
            const QString unid =
                txt(i, "UNID_PRODUTO").isEmpty() ? txt(i, "UNIDADE") : txt(i, "UNID_PRODUTO");
            item(c100, std::move(v), unid, true);
        }
    }
    itensNotas.Fim();
}

void TEstagioSped::SaidaNFCe() {
    const QVariantMap periodo{{"E", sessao_.Empresa}, {"D1", inicio_}, {"D2", fim_}};
    TLeitura n(sessao_.Banco(),
               QStringLiteral("SELECT CODIGO, NUMERO, SERIE, CHAVE, SITUACAO, DATA_EMISSAO, ID_CLIENTE%1 "
                              "FROM NFCE_MASTER WHERE FKEMPRESA = :E AND DATA_EMISSAO BETWEEN :D1 AND :D2 "
                              "AND SITUACAO IN ('T', 'C') ORDER BY NUMERO, CODIGO")
                   .arg(colunasSped(dfe::ColunasTotaisNFCe(), QString())),
               periodo);
    // the items in the notes' order, walked beside them
    TLeitura i(
        sessao_.Banco(),
        QStringLiteral("SELECT D.FKVENDA, D.ID_PRODUTO, D.QTD, D.OUTROS, D.CST, D.CST_PIS, D.CST_COFINS, "
                       "D.UNIDADE, P.DESCRICAO AS DESCR_PRODUTO%1 "
                       "FROM NFCE_DETALHE D JOIN NFCE_MASTER N "
                       "ON N.CODIGO = D.FKVENDA LEFT JOIN PRODUTO P ON P.CODIGO = D.ID_PRODUTO "
                       "WHERE N.FKEMPRESA = :E AND N.DATA_EMISSAO BETWEEN :D1 AND :D2 "
                       "AND N.SITUACAO IN ('T', 'C') ORDER BY N.NUMERO, N.CODIGO, D.ITEM, D.CODIGO")
            .arg(colunasSped(dfe::ColunasItemNFCe(), QStringLiteral("D."))),
        periodo);
    for (; n.Tem(); n.Avanca()) {
        // the consumer's note names no participant (C100 of model 65 has none)
        TCampos cabecalho{{"IND_OPER", "1"},
                          {"IND_EMIT", "0"},
                          {"COD_MOD", "65"},
                          {"IND_PGTO", "0"},
                          {"COD_SIT", txt(n, "SITUACAO") == QLatin1String("T") ? "00" : "02"},
                          {"SER", txt(n, "SERIE").left(3)},
                          {"NUM_DOC", n.value("NUMERO")},
                          {"CHV_NFE", txt(n, "CHAVE")},
                          {"DT_DOC", n.value("DATA_EMISSAO")},
                          {"DT_E_S", n.value("DATA_EMISSAO")},
                          {"IND_FRT", 9},
                          {"VL_SEGURO", 0},
                          {"VL_FRETE", 0},
                          {"VL_BC_ICMS_ST", 0},
                          {"VL_ICMS_ST", 0},
                          {"VL_IPI", 0}};
        camposDaTabela(cabecalho, dfe::ColunasTotaisNFCe(), n);
        const int c100 = documento(cabecalho);
        const qint64 codigo = n.value("CODIGO").toLongLong();
        // A merge: the item cursor moves on while its FKVENDA is the current note. Notes 10 and 11
        // with items of 10, 10, 11 take two and then one; a note without items takes none and
        // leaves the cursor in place. If the sort orders differed, the cursor would stop at an
        // item whose note had passed and later notes would get nothing.
        for (; i.Tem() && i.value("FKVENDA").toLongLong() == codigo; i.Avanca()) {
            // VALOR_ITEM and VDESCONTO, used in VL_OPR, are not in the query's fixed list. They
            // arrive through colunasSped, so ColunasItemNFCe must keep them as staged columns.
            TCampos campos{{"FK_PRODUTO", i.value("ID_PRODUTO")},
                           {"DESCRICAO", txt(i, "DESCR_PRODUTO")},
                           {"QTD", br::ArredondarMeioAcima(num(i, "QTD"), 4)},
                           {"CST_ICMS", txt(i, "CST").left(3)},
                           {"VL_BC_ICMS_ST", 0},
                           {"ALIQ_ST", 0},
                           {"VL_ICMS_ST", 0},
                           {"CST_IPI", "99"},
                           {"VL_BC_IPI", 0},
                           {"ALIQ_IPI", 0},
                           {"VL_IPI", 0},
                           {"CST_PIS", txt(i, "CST_PIS")},
                           {"CST_COFINS", txt(i, "CST_COFINS")},
                           // the line's discount once: VALOR_ITEM is the gross amount
                           {"VL_OPR", num(i, "VALOR_ITEM") - num(i, "VDESCONTO") + num(i, "OUTROS")}};
            camposDaTabela(campos, dfe::ColunasItemNFCe(), i);
            // Cancelled notes stage their items as well; Totais leaves them out by the header's
            // COD_SIT of 02.
            item(c100, campos, txt(i, "UNIDADE"), opcoes_.ItensDeSaida);
        }
    }
    i.Fim("FKVENDA");
}

void TEstagioSped::SaidaNFe() {
    const QVariantMap periodo{{"E", sessao_.Empresa}, {"D1", inicio_}, {"D2", fim_}, {"T", "S"}};
    const QList<QVariantMap> notas = data::LinhasLidas(
        sessao_.Banco(), QString::fromLatin1(kNFePorTipo).arg(QStringLiteral("'2', '3', '5', '6'")), periodo);
    // only authorised notes list their items
    data::TFilhosEmOrdem itensNotas(sessao_.Banco(), QString::fromLatin1(kItensNFePorTipo).arg("'2'"),
                                    periodo, QStringLiteral("FKNFE"));
    for (const QVariantMap& n : notas) {
        const int c100 = documento(documentoNFe(n, "1", participanteNFe(n)));
        // Notes in the other situations keep the header alone, in step with the '2' in the item
        // query.
        if (txt(n, "SITUACAO") != QLatin1String("2")) continue;
        for (const QVariantMap& i : itensNotas.Filhos(n.value("CODIGO")))
            // exit items keep their own PIS/COFINS codes
            item(c100, camposItemNFe(i, txt(i, "CST_PIS"), txt(i, "CST_COFINS")), txt(i, "UNIDADE"),
                 opcoes_.ItensDeSaida);
    }
    itensNotas.Fim();
}

// Groups the staged items of this sped_ into C190 rows by document, CST, CFOP and ICMS rate. Two
// items of CST 000, CFOP 5102 and 18% with VL_OPR 100 and 50 give one row of 150; a third at 12%
// gets its own. Purchases of models 01, 1B and 04 are left out by COD_MOD.
void TEstagioSped::Totais() {
    const QList<QVariantMap> grupos = data::LinhasLidas(
        sessao_.Banco(),
        QStringLiteral("SELECT I.FK_C100, I.CST_ICMS, I.CFOP, I.ALIQ_ICM, SUM(I.VL_OPR) AS VL_OPR, "
                       "SUM(I.VL_BC_ICMS) AS VL_BC_ICMS, SUM(I.VL_ICMS) AS VL_ICMS, SUM(I.VL_BC_ICMS_ST) AS "
                       "VL_BC_ICMS_ST, "
                       "SUM(I.VL_ICMS_ST) AS VL_ICMS_ST, SUM(I.VL_IPI) AS VL_IPI FROM SPED_C170 I "
                       "JOIN SPED_C100 D ON D.CODIGO = I.FK_C100 WHERE D.FK_SPED = :S AND D.COD_SIT NOT IN "
                       "('02', '03', '04') "
                       "AND D.COD_MOD IN ('55', '65') GROUP BY I.FK_C100, I.CST_ICMS, I.CFOP, I.ALIQ_ICM "
                       "ORDER BY I.FK_C100, I.CST_ICMS, I.CFOP, I.ALIQ_ICM"),
        {{"S", sped_}});
    for (const QVariantMap& g : grupos)
        insere(QStringLiteral("SPED_C190"), {{"FK_C100", g.value("FK_C100")},
                                             {"CST_ICMS", txt(g, "CST_ICMS")},
                                             {"CFOP", txt(g, "CFOP")},
                                             {"ALIQ_ICMS", num(g, "ALIQ_ICM")},
                                             {"VL_OPR", num(g, "VL_OPR")},
                                             {"VL_BC_ICMS", num(g, "VL_BC_ICMS")},
                                             {"VL_ICMS", num(g, "VL_ICMS")},
                                             {"VL_BC_ICMS_ST", num(g, "VL_BC_ICMS_ST")},
                                             {"VL_ICMS_ST", num(g, "VL_ICMS_ST")},
                                             {"VL_RED_BC", 0},
                                             {"VL_IPI", num(g, "VL_IPI")}});
}

// The stock on the inventory day, one line per product with a positive balance: every movement
// up to the end of that day (purchases, returns both ways, sales, service orders, adjustments),
// the balance the stock card and the recount give. Use and consumption goods (type 07) are
// not goods for sale and stay out.
void TEstagioSped::Inventario() {
    const QDate dia = DataInventarioSped(inicio_, fim_);
    // the same movements, company and date as the printed inventory book
    const purchases::TConsultaSaldo cartao = purchases::THistoricoEstoque::SaldosLivro(sessao_.Empresa, dia);
    // COALESCE keeps products with a null TIPO: without it the NOT STARTING WITH test would be
    // unknown and drop them from the inventory.
    const QList<QVariantMap> saldos = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral("SELECT P.CODIGO, P.UNIDADE, P.PR_CUSTO, L.SALDO FROM (%1) L JOIN PRODUTO P ON "
                       "P.CODIGO = L.PRODUTO WHERE L.SALDO > 0 AND COALESCE(P.TIPO, '') NOT STARTING WITH "
                       "'07' ORDER BY P.DESCRICAO, P.CODIGO")
            .arg(cartao.Sql),
        cartao.Params);
    const QString data = dia.toString(QStringLiteral("dd/MM/yyyy"));
    if (saldos.isEmpty()) {
        Avisos << QStringLiteral("Bloco H sem inventário: nenhum produto desta empresa tinha saldo em %1 "
                                 "(o inventário declarado é o do último 31/12 antes do período, ou o do fim "
                                 "de um período que termina em 31/12).")
                      .arg(data);
        return;
    }
    Avisos << QStringLiteral("Bloco H: inventário de %1, %2 produto(s).").arg(data).arg(saldos.size());
    // The H010 lines need this key, so the header goes in first with a value of 0 and gets its
    // total after the loop.
    const int h005 =
        insere(QStringLiteral("SPED_H005"), {{"DT_INV", dia}, {"VL_INV", 0}, {"FK_SPED", sped_}});
    double total = 0;
    for (const QVariantMap& s : saldos) {
        const int prod = s.value("CODIGO").toInt();
        produto(prod, true);
        // Each line is rounded before it is added, so VL_INV is the sum of the staged lines: 3
        // units at 1.3333 make 3.9999 and count as 4.00, with VL_UNIT still 1.3333.
        const double valor = br::ArredondarMeioAcima(num(s, "SALDO") * num(s, "PR_CUSTO"), 2);
        total += valor;
        insere(QStringLiteral("SPED_H010"), {{"FK_H005", h005},
                                             {"QTD", num(s, "SALDO")},
                                             // the layout keeps six decimals of the unit cost
                                             {"VL_UNIT", br::ArredondarMeioAcima(num(s, "PR_CUSTO"), 6)},
                                             {"VL_ITEM", valor},
                                             {"IND_PROP", "0"},
                                             {"FK_PRODUTO", prod},
                                             {"FK_UNIDADE", unidade(txt(s, "UNIDADE"))}});
    }
    // Rounding again clears the binary residue of adding doubles.
    data::ExecStatement(sessao_.Banco(), QStringLiteral("UPDATE SPED_H005 SET VL_INV = :V WHERE CODIGO = :C"),
                        {{"V", br::ArredondarMeioAcima(total, 2)}, {"C", h005}});
}

} // namespace qelt::reports
