/*
 * Reads, writes and searches the taxation rules in TB_TRIBNCM, and checks CFOPs and code fields
 * against their lookup tables. EmpresaRegra decides which company number a rule is stored under,
 * and Le, Grava and PreparaBusca all go through it, so they see the same rows. Le and Grava also
 * share one key clause and one parameter builder. The Prepara methods set only the SQL and
 * parameters of a query the caller owns; the caller has to open it. Text that is not a whole
 * number, where a CFOP is expected, raises an Exception.
 */
#include "registers/fiscais/ServicoTribNcm.h"

#include "platform/Exception.h"

namespace qelt::registers {

namespace {

// Blanks around the number are accepted, so " 5102 " gives 5102. Empty text does not convert and
// throws, so a caller for whom the CFOP is optional must test for blank first, as PreparaBusca
// does.
int cfopDoTexto(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

// The map keys are the parameter names of kChaveWhere and also the column names, which lets Grava
// extend this same map into the values of its INSERT. The texts are trimmed here so that reading
// and writing a rule arrive at the same key.
QVariantMap chaveParams(int empresa, const TChaveTribNcm& c) {
    return {{QStringLiteral("EMPRESA"), empresa},
            {QStringLiteral("NCM"), c.Ncm.trimmed()},
            {QStringLiteral("ORIGEM"), c.Origem.trimmed()},
            {QStringLiteral("DESTINO"), c.Destino.trimmed()},
            {QStringLiteral("CFOP"), c.Cfop}};
}

const char* const kChaveWhere =
    "EMPRESA = :EMPRESA AND NCM = :NCM AND ORIGEM = :ORIGEM AND DESTINO = :DESTINO AND CFOP = :CFOP";

struct TReducaoTabela {
    const char* aliquota;
    const char* reduzida;
    const char* reducao;
};
// The third value is the reduced rate as a percentage of the full one: 12 of 25 is 48,00 and 7 of
// 25 is 28,00. The entries are compared as text, decimal comma included, so "25,00" does not match
// "25", and 12 of 17 is found only as "70,58".
const TReducaoTabela kReducoes[] = {{"25", "12", "48,00"},
                                    {"25", "7", "28,00"},
                                    {"17", "12", "70,58"},
                                    {"17", "7", "41,18"},
                                    {"12", "7", "58,33"}};

} // namespace

// Grava builds its SET list, its INSERT columns and its parameter names from this list, so a
// column added here must exist in TB_TRIBNCM under the same name.
const QStringList& TServicoTribNcm::Colunas() {
    static const QStringList c{"CSTICMS",       "CSOSN",
                               "ALIQ_ICMS",     "REDUCAO_BASE",
                               "ALIQ_REDUZIDA", "FCP",
                               "ICMS_DIFERIDO", "MVA_NORMAL",
                               "MVA",           "CSTE",
                               "CSTS",          "ALIQ_PIS",
                               "ALIQ_COF",      "TRIBUTACAO_MONOFASICA",
                               "CSTIPI",        "ALIQ_IPI",
                               "ANP",           "GLP",
                               "GNN",           "GNI",
                               "VENDA_PDV"};
    return c;
}

// Company 0 holds the shared rules. With session company 3, "S" gives 0 and any other value gives
// 3; a company row that is not found yields empty text and so also gives 3.
int TServicoTribNcm::EmpresaRegra() {
    const QString todas =
        data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT USAR_TRIB_TODAS_EMP FROM EMPRESA WHERE CODIGO = :C"),
                         {{QStringLiteral("C"), sessao_.Empresa}})
            .toString();
    return todas == QLatin1String("S") ? 0 : sessao_.Empresa;
}

QString TServicoTribNcm::UfEmpresa() {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT UF FROM EMPRESA WHERE CODIGO = :C"),
                            {{QStringLiteral("C"), sessao_.Empresa}})
        .toString()
        .trimmed();
}

// Returns the whole row keyed by field name, ISSQN and the key columns included, or nullopt when
// no rule has this exact key.
std::optional<QVariantMap> TServicoTribNcm::Le(const TChaveTribNcm& chave) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT * FROM TB_TRIBNCM WHERE ") + QLatin1String(kChaveWhere));
    const QVariantMap p = chaveParams(EmpresaRegra(), chave);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    QVariantMap r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
    return r;
}

// Looks for the key first and then updates or inserts, all in one transaction. The key itself is
// never changed: saving under another NCM or CFOP writes another rule and leaves the old one in
// place.
bool TServicoTribNcm::Grava(const TChaveTribNcm& chave, const QVariantMap& valores) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guard(banco);
    QVariantMap p = chaveParams(EmpresaRegra(), chave);
    // A column absent from valores gets an invalid QVariant and is still part of the statement, so
    // callers must pass the full set of values, not just the changed ones.
    for (const QString& c : Colunas())
        p.insert(c, valores.value(c));
    // Uses the company already resolved into p, so the existence test and the write that follows
    // address the same row.
    const bool existe = data::ExecScalar(banco,
                                         QStringLiteral("SELECT COUNT(*) FROM TB_TRIBNCM WHERE ") +
                                             QLatin1String(kChaveWhere),
                                         chaveParams(p.value("EMPRESA").toInt(), chave))
                            .toInt() > 0;
    if (existe) {
        QStringList sets;
        for (const QString& c : Colunas())
            sets << c + QStringLiteral(" = :") + c;
        data::ExecStatement(banco,
                            QStringLiteral("UPDATE TB_TRIBNCM SET ") + sets.join(QStringLiteral(", ")) +
                                QStringLiteral(" WHERE ") + QLatin1String(kChaveWhere),
                            p);
    } else {
        // ISSQN is set only when the rule is created; it is not in Colunas, so an update keeps the
        // stored value.
        p.insert(QStringLiteral("ISSQN"), 0);
        const QStringList cols =
            QStringList{"EMPRESA", "NCM", "ORIGEM", "DESTINO", "CFOP", "ISSQN"} + Colunas();
        // Joining with ", :" turns the column list into its parameter list: EMPRESA, NCM becomes
        // :EMPRESA, :NCM. Both lists come from cols, so they cannot fall out of step.
        data::ExecStatement(banco,
                            QStringLiteral("INSERT INTO TB_TRIBNCM (") + cols.join(QStringLiteral(", ")) +
                                QStringLiteral(") VALUES (:") + cols.join(QStringLiteral(", :")) +
                                QStringLiteral(")"),
                            p);
    }
    guard.Commit();
    return !existe;
}

// The count leaves no rule out, so while a PDV rule is being edited its own stored row already
// makes this true.
bool TServicoTribNcm::PdvOcupado(const QString& ncm, const QString& origem, const QString& destino) {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT COUNT(*) FROM TB_TRIBNCM WHERE NCM = :NCM AND ORIGEM = :ORIGEM "
                              "AND DESTINO = :DESTINO AND VENDA_PDV = 'S'"),
               {{QStringLiteral("NCM"), ncm.trimmed()},
                {QStringLiteral("ORIGEM"), origem.trimmed()},
                {QStringLiteral("DESTINO"), destino.trimmed()}})
               .toInt() > 0;
}

// TIPO and OPERACAO are trimmed because ConfereCfop compares them exactly, and padding from the
// database would make equal values differ.
std::optional<TCfopFiscal> TServicoTribNcm::Cfop(int codigo) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, TIPO, OPERACAO FROM CFOP WHERE CODIGO = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return TCfopFiscal{codigo, q.FieldByName(QStringLiteral("TIPO")).AsString().trimmed(),
                       q.FieldByName(QStringLiteral("OPERACAO")).AsString().trimmed()};
}

// Sets cfopEouS and cfopEstInt before it looks at the CFOP, so they describe the typed states even
// when the check fails or the CFOP text throws. A passed check is the default result: empty
// message, focus on Pesquisar.
TChecagemCfop TServicoTribNcm::ConfereCfop(const QString& origemTexto, const QString& destinoTexto,
                                           const QString& cfopTexto, QString& cfopEouS, QString& cfopEstInt) {
    const QString origem = origemTexto.trimmed();
    const QString destino = destinoTexto.trimmed();
    const QString uf = UfEmpresa();
    TChecagemCfop r;
    auto falha = [&r](const QString& m, TChecagemCfop::TFoco foco) {
        r.Mensagem = m;
        r.Foco = foco;
        return r;
    };
    // Same state on both sides: the direction stays open ("ES") and the CFOP must be internal
    // ("I"). Two blank states also compare equal and take this branch.
    if (origem == destino) {
        cfopEouS = QStringLiteral("ES");
        cfopEstInt = QStringLiteral("I");
        if (destino != uf)
            return falha(
                QStringLiteral("Não é possível buscar operação interna com estado diferente de emissão!"),
                TChecagemCfop::Origem);
        const auto cfop = Cfop(cfopDoTexto(cfopTexto));
        if (!cfop) return falha(QStringLiteral("CFOP NÃO ENCONTRADO!"), TChecagemCfop::Fica);
        if (cfop->Operacao != QLatin1String("I"))
            return falha(QStringLiteral("Operação Estadual para CFOP Interestadual!"), TChecagemCfop::Cfop);
        return r;
    }
    // Between states: the company's side of the operation gives the direction.
    cfopEstInt = QStringLiteral("E");
    // With company state SP, SP to RJ is "S", RJ to SP is "E", and MG to RJ is "ES" because
    // neither side is the company's.
    cfopEouS = origem == uf    ? QStringLiteral("S")
               : destino == uf ? QStringLiteral("E")
                               : QStringLiteral("ES");
    const auto cfop = Cfop(cfopDoTexto(cfopTexto));
    if (!cfop) return falha(QStringLiteral("CFOP NÃO ENCONTRADO!"), TChecagemCfop::Fica);
    // The direction is tested before the scope, so a CFOP wrong in both respects reports the
    // direction. With "ES" there is no direction to enforce, and a CFOP of type "E" or "S" passes
    // here.
    if (cfop->Tipo != cfopEouS) {
        if (cfopEouS == QLatin1String("S"))
            return falha(QStringLiteral("Operação de saida e CFOP de Entrada!"), TChecagemCfop::Cfop);
        if (cfopEouS != QLatin1String("ES"))
            return falha(QStringLiteral("Operação de entrada e CFOP de Saída!"), TChecagemCfop::Cfop);
        return r;
    }
    if (cfop->Operacao == cfopEstInt) return r;
    return falha(cfopEstInt != QLatin1String("I")
                     ? QStringLiteral("Operação Interestadual para CFOP Estadual!")
                     : QStringLiteral("Operação Estadual para CFOP Interestadual!"),
                 TChecagemCfop::Cfop);
}

std::optional<TCodigoResolvido> TServicoTribNcm::Resolve(TTabelaCodigo tabela, const QString& texto,
                                                         const QString& eOuS) {
    QString sql;
    QVariantMap p;
    // COALESCE keeps a row without a description searchable, since joining a NULL would make the
    // whole text NULL. The same expression is both searched and returned, so text taken from an
    // earlier result finds its row again.
    const QString combinado = QStringLiteral("TRIM(CODIGO) || ' - ' || COALESCE(DESCRICAO, '')");
    // POSITION matches the text literally, where LIKE would read % and _.
    const QString contem = QStringLiteral("POSITION(CAST(:T AS VARCHAR(300)) IN %1) > 0");
    switch (tabela) {
    case TTabelaCodigo::CstIcms:
        // This search respects upper and lower case; the other tables compare both sides in upper
        // case.
        sql =
            QStringLiteral("SELECT CODIGO, %1 FROM CST_ICMS WHERE %2").arg(combinado, contem.arg(combinado));
        p.insert(QStringLiteral("T"), texto);
        break;
    case TTabelaCodigo::Csosn:
        sql = QStringLiteral("SELECT CODIGO, %1 FROM CSOSN WHERE %2")
                  .arg(combinado, contem.arg("UPPER(" + combinado + ")"));
        p.insert(QStringLiteral("T"), texto.toUpper());
        break;
    case TTabelaCodigo::PisCofinsEntrada:
    case TTabelaCodigo::PisCofinsSaida:
    case TTabelaCodigo::Ipi: {
        const QString tabelaSql =
            tabela == TTabelaCodigo::Ipi ? QStringLiteral("CST_IPI") : QStringLiteral("CTS_PIS_COFINS");
        sql = QStringLiteral("SELECT CODIGO, %1 FROM %2 WHERE TIPO = :TIPO AND %3")
                  .arg(combinado, tabelaSql, contem.arg("UPPER(" + combinado + ")"));
        QString tipo = tabela == TTabelaCodigo::PisCofinsEntrada ? QStringLiteral("E") : QStringLiteral("S");
        // For IPI the direction comes from eOuS, and anything but "E", the empty default included,
        // searches the "S" codes.
        if (tabela == TTabelaCodigo::Ipi)
            tipo = eOuS == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("S");
        p.insert(QStringLiteral("TIPO"), tipo);
        p.insert(QStringLiteral("T"), texto.toUpper());
        break;
    }
    }
    data::TQuery q(&sessao_.Banco());
    // The text may match anywhere, so "10" finds "10 - X" as well as "110 - Y". The order makes
    // the choice repeatable: the lowest code wins.
    q.SetSQL(sql + QStringLiteral(" ORDER BY CODIGO"));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.ParamByName(it.key()).SetAsString(it.value().toString());
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return TCodigoResolvido{q.Fields(0).AsString().trimmed(), q.Fields(1).AsString()};
}

// Builds the SQL and its parameters together, adding a condition only for a filled field.
// filtro.Cfop is not used; the CFOP arrives as text so that blank can mean no filter. A CFOP that
// is not a number throws before q is closed, leaving the query as it was.
void TServicoTribNcm::PreparaBusca(data::TQuery& q, const TChaveTribNcm& filtro, const QString& cfopTexto,
                                   bool vendaPdv, bool comDescricao) {
    // The LEFT JOIN keeps rules whose NCM is not in IBPT, with a NULL description. Importa writes
    // one row per code, so the join does not repeat a rule.
    QString sql =
        comDescricao ? QStringLiteral("SELECT T.*, I.DESCRICAO FROM TB_TRIBNCM T "
                                      "LEFT JOIN IBPT I ON I.CODIGO = T.NCM WHERE T.EMPRESA = :EMPRESA")
                     : QStringLiteral("SELECT T.NCM, T.ORIGEM, T.DESTINO, T.CFOP, T.CSOSN, T.CSTICMS, "
                                      "T.ALIQ_ICMS, T.CSTE, T.CSTS, T.ALIQ_PIS, T.ALIQ_COF, T.CSTIPI, "
                                      "T.ALIQ_IPI, T.VENDA_PDV FROM TB_TRIBNCM T WHERE T.EMPRESA = :EMPRESA");
    QVariantMap p{{QStringLiteral("EMPRESA"), EmpresaRegra()}};
    // Both %1 take the column name, so NCM gives " AND T.NCM = :NCM". Only fixed column names go
    // into the SQL; typed values are bound.
    auto filtra = [&](const QString& coluna, const QVariant& v) {
        sql += QStringLiteral(" AND T.%1 = :%1").arg(coluna);
        p.insert(coluna, v);
    };
    if (!filtro.Ncm.trimmed().isEmpty()) filtra(QStringLiteral("NCM"), filtro.Ncm.trimmed());
    if (!filtro.Origem.trimmed().isEmpty()) filtra(QStringLiteral("ORIGEM"), filtro.Origem.trimmed());
    if (!filtro.Destino.trimmed().isEmpty()) filtra(QStringLiteral("DESTINO"), filtro.Destino.trimmed());
    if (!cfopTexto.trimmed().isEmpty()) filtra(QStringLiteral("CFOP"), cfopDoTexto(cfopTexto));
    if (vendaPdv) sql += QStringLiteral(" AND T.VENDA_PDV = 'S'");
    q.Close();
    q.SetSQL(sql + QStringLiteral(" ORDER BY T.NCM, T.ORIGEM, T.DESTINO, T.CFOP"));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
}

void TServicoTribNcm::PreparaProdutos(data::TQuery& q, const QString& ncm) {
    q.Close();
    q.SetSQL(QStringLiteral("SELECT EMPRESA, CODIGO, CODBARRA, DESCRICAO, NCM FROM PRODUTO WHERE NCM = :NCM "
                            "ORDER BY EMPRESA, CODIGO"));
    q.ParamByName(QStringLiteral("NCM")).SetAsString(ncm.trimmed());
}

// Gives one row for each pair of product and rule: two products under an NCM with three rules make
// six rows. A product whose NCM has no matching rule does not appear.
void TServicoTribNcm::PreparaProdutosImpressao(data::TQuery& q, const QString& ncm, bool vendaPdv) {
    q.Close();
    q.SetSQL(QStringLiteral("SELECT T.*, P.CODIGO, P.CODBARRA, P.DESCRICAO FROM PRODUTO P "
                            "JOIN TB_TRIBNCM T ON T.NCM = P.NCM WHERE P.NCM = :NCM") +
             (vendaPdv ? QStringLiteral(" AND T.VENDA_PDV = 'S'") : QString()) +
             QStringLiteral(" ORDER BY P.CODIGO, T.CFOP, T.DESTINO"));
    q.ParamByName(QStringLiteral("NCM")).SetAsString(ncm.trimmed());
}

// Exact text lookup in kReducoes: "17" and "7" give "41,18". AliquotaDaReducao reads the same row
// the other way, from "17" and "41,18" back to "7".
QString TServicoTribNcm::ReducaoDaAliquota(const QString& aliquota, const QString& reduzida) {
    for (const auto& r : kReducoes)
        if (aliquota == QLatin1String(r.aliquota) && reduzida == QLatin1String(r.reduzida))
            return QLatin1String(r.reducao);
    return {};
}

QString TServicoTribNcm::AliquotaDaReducao(const QString& aliquota, const QString& reducao) {
    for (const auto& r : kReducoes)
        if (aliquota == QLatin1String(r.aliquota) && reducao == QLatin1String(r.reducao))
            return QLatin1String(r.reduzida);
    return {};
}

} // namespace qelt::registers
