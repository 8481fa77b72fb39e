// The sale copied into NFCE_MASTER and NFCE_DETALHE before its fiscal document is built.
#include "dfe/nfce/ServicoNFCe.h"

#include "core/ServicoConfiguracoes.h"
#include "dfe/nfce/RegistroNFCe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QHash>
#include <QLocale>

namespace qelt::dfe {

namespace {

// The test used when no ValidaNCM callback is set: "22030000" passes, while "2203.00.00" fails on
// its length of 10 and an empty code on its length of 0.
bool ncmOitoDigitos(const QString& ncm) {
    if (ncm.size() != 8) return false;
    for (QChar ch : ncm)
        if (!ch.isDigit()) return false;
    return true;
}

} // namespace

// An IBPT rate as a number, whether its column arrives as text or as a numeric value. Null, blank
// and unparsable contents all give 0, so such a rate adds no tax and raises no error.
double TaxaIbptNFCe(const QVariant& v) {
    QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0;
    // The Brazilian locale takes the comma as decimal sign and the point as thousands separator.
    // Without this swap "1.234" would be read as 1234; with it the text becomes "1,234" and the
    // rate 1.234.
    t.replace('.', ',');
    bool ok = false;
    const double r = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    return ok ? r : 0;
}

// Works on its own copy of the parameters and adds the tax values under the keys the item insert
// expects. The caller's map already uses "VI" for the item's value, so the ICMS value goes under
// "VIC"; a key repeated here would overwrite the caller's entry.
QVariantMap ComTributosNFCe(QVariantMap params, const TTributosLinhaNFCe& t) {
    params.insert(QVariantMap{{"AI", t.AliqIcms},
                              {"BI", t.BaseIcms},
                              {"VIC", t.ValorIcms},
                              {"AC", t.AliqCofins},
                              {"BC", t.BaseCofins},
                              {"VC", t.ValorCofins},
                              {"AP", t.AliqPis},
                              {"BP", t.BasePis},
                              {"VP", t.ValorPis},
                              {"TM", t.TribMun},
                              {"TE", t.TribEst},
                              {"TF", t.TribFed},
                              {"TI", t.TribImp}});
    return params;
}

// The bound CODIGO is the note's own key, the one GravaNFCe puts on its item rows, not the sale's
// number. The aliases are the names GravaTotaisNFCe looks up, so a column added here also has to
// be added to SomaLinhasNFCe and to that lookup. A note without items still yields one row, with
// null sums that are then read as 0.
QString SqlSomaNFCe() {
    return QStringLiteral(
        "select SUM(vd.valor_item) TOTAL, SUM(vd.base_icms) BASE_ICMS, SUM(vd.valor_icms) VALOR_ICMS, "
        "SUM(vd.base_pis_icms) BASE_PIS_ICMS, SUM(vd.valor_pis_icms) VALOR_PIS_ICMS, "
        "SUM(vd.base_cofins_icms) "
        "BASE_COF_ICMS, SUM(vd.valor_cofins_icms) VALOR_COF_ICMS, SUM(vd.base_iss) BASE_ISS, "
        "SUM(vd.valor_iss) "
        "VALOR_ISS, SUM(vd.trib_mun) TOTALMUN, SUM(vd.trib_fed) TOTALFED, SUM(vd.trib_est) TOTALEST, "
        "SUM(vd.trib_imp) TOTALIMP, sum(vd.vdesconto) descontos, sum(vd.outros) outros FROM nfce_detalhe vd "
        "where vd.FKVENDA=:CODIGO");
}

// Gives the result of SqlSomaNFCe from the lines held in memory, which saves GravaNFCe from
// reading back the rows it has just inserted. With no lines every sum is present and 0.
QVariantMap SomaLinhasNFCe(const std::vector<TLinhaDFe>& itens) {
    // the columns of SqlSomaNFCe's result and the line columns they add up, summed in centavos
    static const std::pair<const char*, const char*> colunas[] = {{"TOTAL", "VALOR_ITEM"},
                                                                  {"BASE_ICMS", "BASE_ICMS"},
                                                                  {"VALOR_ICMS", "VALOR_ICMS"},
                                                                  {"BASE_PIS_ICMS", "BASE_PIS_ICMS"},
                                                                  {"VALOR_PIS_ICMS", "VALOR_PIS_ICMS"},
                                                                  {"BASE_COF_ICMS", "BASE_COFINS_ICMS"},
                                                                  {"VALOR_COF_ICMS", "VALOR_COFINS_ICMS"},
                                                                  {"BASE_ISS", "BASE_ISS"},
                                                                  {"VALOR_ISS", "VALOR_ISS"},
                                                                  {"TOTALMUN", "TRIB_MUN"},
                                                                  {"TOTALFED", "TRIB_FED"},
                                                                  {"TOTALEST", "TRIB_EST"},
                                                                  {"TOTALIMP", "TRIB_IMP"},
                                                                  {"DESCONTOS", "VDESCONTO"},
                                                                  {"OUTROS", "OUTROS"}};
    QVariantMap somas;
    for (const auto& [soma, coluna] : colunas) {
        qint64 centavos = 0;
        // Each amount becomes whole centavos before it is added, so binary fractions cannot build
        // up: 0.10 + 0.20 is 10 + 20 = 30, returned as 0.30, where adding the doubles gives
        // 0.30000000000000004.
        for (const TLinhaDFe& l : itens)
            centavos += br::Centavos(l.V(QLatin1String(coluna)));
        somas.insert(QLatin1String(soma), br::Reais(centavos));
    }
    return somas;
}

// For callers that do not hold the lines: the sums come from the stored item rows, so those must
// already be written on this connection.
QVariantMap GravaTotaisNFCe(data::TConnection& banco, int codigo, int crt, bool gravaOutros) {
    return GravaTotaisNFCe(banco, codigo, crt, gravaOutros,
                           data::ExecRow(banco, SqlSomaNFCe(), {{"CODIGO", codigo}}));
}

// Turns the sums into the header's parameters, stores them and returns the same map, which
// GravaNFCe then applies to its in-memory header so that row and memory agree. The keys are the
// header's own: "VI" is the ICMS value here, but the item's value in the item insert.
QVariantMap GravaTotaisNFCe(data::TConnection& banco, int codigo, int crt, bool gravaOutros,
                            const QVariantMap& s) {
    // A column that is missing or null in the sums reads as 0 instead of failing.
    auto n = [&s](const char* c) { return br::ArredondaReais(s.value(QLatin1String(c)).toDouble()); };
    // The total is rebuilt from the rounded parts, so it agrees with the figures stored beside it:
    // TOTAL 100.00, DESCONTOS 10.00 and OUTROS 5.00 give 95.00. With crt 1 the ICMS base and value
    // are forced to 0 even if older item rows carry amounts.
    QVariantMap p{{"BI", crt == 1 ? 0.0 : n("BASE_ICMS")},
                  {"VI", crt == 1 ? 0.0 : n("VALOR_ICMS")},
                  {"BS", n("BASE_ISS")},
                  {"VS", n("VALOR_ISS")},
                  {"BP", n("BASE_PIS_ICMS")},
                  {"VP", n("VALOR_PIS_ICMS")},
                  {"BC", n("BASE_COF_ICMS")},
                  {"VC", n("VALOR_COF_ICMS")},
                  {"TM", n("TOTALMUN")},
                  {"TI", n("TOTALIMP")},
                  {"TE", n("TOTALEST")},
                  {"TF", n("TOTALFED")},
                  {"SUB", n("TOTAL")},
                  {"DESC", n("DESCONTOS")},
                  {"TOT", br::ArredondaReais(n("TOTAL") - n("DESCONTOS") + n("OUTROS"))},
                  {"C", codigo}};
    // OUTROS is part of the total either way; the flag decides only whether it is also sent as a
    // header value of its own.
    if (gravaOutros) p.insert(QStringLiteral("OUT"), n("OUTROS"));
    GravaSomasNFCe(banco, p, gravaOutros);
    return p;
}

// The three texts go into one arg call, which fills all the places at once. Chained calls would
// treat a "%2" or "%3" inside a product's description as a place still to be filled.
QString MensagemNCMSemIBPT(const QString& ncm, const QString& produto, const QString& descricao) {
    return QStringLiteral("O NCM %1 do produto %2 - %3 não foi encontrado na tabela IBPT.\r\n"
                          "Corrija o NCM no cadastro do produto ou importe a tabela IBPT atualizada.")
        .arg(ncm.trimmed().isEmpty() ? QStringLiteral("(vazio)") : ncm.trimmed(), produto, descricao);
}

// Works out one line's taxes from its total and the percentages of the product and of the IBPT
// row. A total of 200.00 with ALIQ_ICM 18 gives base 200.00 and value 36.00, or zeros for rate,
// base and value when crt is 1. COFINS, PIS and the IBPT amounts do not depend on crt.
TTributosLinhaNFCe TributosLinhaNFCe(double total, int crt, const QVariantMap& produto,
                                     const QVariantMap& ibpt) {
    TTributosLinhaNFCe t;
    const bool normal = crt != 1;
    const double icm = produto.value("ALIQ_ICM").toDouble();
    const double cof = produto.value("ALIQ_COF").toDouble();
    const double pis = produto.value("ALIQ_PIS").toDouble();
    t.AliqIcms = normal ? icm : 0;
    // A base is filled only where its rate is above 0, so the header's summed base covers just the
    // taxed lines. The COFINS and PIS bases follow the same rule.
    t.BaseIcms = normal && t.AliqIcms > 0 ? total : 0;
    t.ValorIcms = normal ? br::ArredondaReais(total * icm / 100) : 0;
    t.AliqCofins = cof;
    t.BaseCofins = cof > 0 ? total : 0;
    t.ValorCofins = br::ArredondaReais(total * cof / 100);
    t.AliqPis = pis;
    t.BasePis = pis > 0 ? total : 0;
    t.ValorPis = br::ArredondaReais(total * pis / 100);
    // The IBPT amounts are estimates on the same total: a MUNICIPAL rate of "4.20" on 200.00 gives
    // 8.40. All four are kept apart, national and imported federal included, and nothing is chosen
    // between them here.
    t.TribMun = br::ArredondaReais(total * TaxaIbptNFCe(ibpt.value("MUNICIPAL")) / 100);
    t.TribEst = br::ArredondaReais(total * TaxaIbptNFCe(ibpt.value("ESTADUAL")) / 100);
    t.TribFed = br::ArredondaReais(total * TaxaIbptNFCe(ibpt.value("NACIONALFEDERAL")) / 100);
    t.TribImp = br::ArredondaReais(total * TaxaIbptNFCe(ibpt.value("IMPORTADOSFEDERAL")) / 100);
    return t;
}

// The sales list's options act at three points: SoItensFiscais skips lines in GravaNFCe,
// SituacaoInicial is written only when a new header is inserted, and PagamentosDaLista is handed
// on when the document is built. A sale that already has a note therefore keeps its stored
// situation.
TOpcoesNFCe TOpcoesNFCe::ListaVendas() {
    TOpcoesNFCe o;
    o.SoItensFiscais = true;
    o.SituacaoInicial = QStringLiteral("G");
    o.PagamentosDaLista = true;
    return o;
}

// MIN over no rows is null, which toInt turns into 0, so 0 means the sale has no note.
int TServicoNFCe::MasterDaVenda(int venda) const {
    // the first by key as an aggregate: the engine's sort of the sale's rows costs more than the read
    return data::ExecScalar(sessao_.Banco(), "SELECT MIN(CODIGO) FROM NFCE_MASTER WHERE FK_VENDA = :V",
                            {{"V", venda}})
        .toInt();
}

QVariantMap TServicoNFCe::Master(int codigo) const {
    return data::ExecRow(sessao_.Banco(), "SELECT * FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}});
}

// With USAR_NUMERO_INICIAL at "S" the terminal's configured number is used without looking at the
// series. `usouInicial` tells the caller so, because the flag has to be marked as used once a row
// has really taken the number.
int TServicoNFCe::proximoNumero(const QVariantMap& terminal, int empresa, bool& usouInicial) const {
    const QVariant inicial = terminal.value("NUMERACAO_INICIAL");
    usouInicial = terminal.value("USAR_NUMERO_INICIAL").toString() == "S";
    if (usouInicial) return PrimeiroNumeroNFCe(inicial);
    return ProximoNumeroNFCe(sessao_.Banco(), empresa, terminal.value("SERIE"), inicial);
}

// Reads the sale and writes its note in one transaction; the overload called here opens its own
// guard inside this one.
int TServicoNFCe::GravaNFCe(int venda, TLinhasNFCe* escritas) {
    data::TTransactionGuard g(sessao_.Banco());
    TVendaNFCe v = LeVendaNFCe(sessao_.Banco(), venda);
    const int codigo = GravaNFCe(v, escritas);
    g.Commit();
    return codigo;
}

// Writes the note of a sale already loaded and returns its key. It first gathers and checks the
// lines, then inserts a header or updates the existing one, replaces the items and stores the
// totals. `vendaLida` is changed on the way out: its Nota becomes the header just written.
// `escritas` may be null when the caller needs only the rows.
int TServicoNFCe::GravaNFCe(TVendaNFCe& vendaLida, TLinhasNFCe* escritas) {
    data::TConnection& banco = sessao_.Banco();
    if (!vendaLida.Lida()) throw ENFCe(QStringLiteral("Venda não encontrada!"));
    const int venda = vendaLida.Codigo;
    const QVariantMap& v = vendaLida.Master.Valores();
    const int empresa = v.value("FKEMPRESA").toInt();
    const QVariantMap terminal =
        data::ExecRow(banco, "SELECT * FROM VENDAS_TERMINAIS WHERE NOME = :N", {{"N", sessao_.Terminal}});
    const QVariantMap emp = data::ExecRow(banco, "SELECT * FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}});
    const QVariantMap conf =
        data::ExecRow(banco, "SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", empresa}});
    const int crt = emp.value("CRT").toInt();
    const bool similar = emp.value("EXIBE_ESTOQUE_FISCAL").toString() == "S";

    // Every line with its product and IBPT row first: a missing IBPT row stops the issue before
    // anything is written, and the product register is never changed here.
    struct TLinha {
        QVariantMap item, produto, ibpt;
        int idProduto;
        double qtd, preco;
        QString ncm;
    };
    QList<TLinha> linhas;
    // Both caches last for this call only, so a product or NCM repeated across lines is read once.
    QHash<int, QVariantMap> produtos;
    QHash<QString, QVariantMap> ibpts;
    // every product of the sale in one read, from the lines already loaded
    QVariantList codigos;
    // Both product columns are collected whether or not the similar product will be used; repeats
    // are dropped, so the read asks for each code once.
    for (const TLinhaDFe& it : vendaLida.Itens)
        for (const char* coluna : {"ID_PRODUTO", "ID_PRODUTO_SIMILAR"}) {
            const QVariant c = it.V(QLatin1String(coluna));
            if (!c.isNull() && !codigos.contains(c)) codigos << c;
        }
    for (const QVariantMap& p : LeProdutosNFCe(
             banco,
             "CODIGO, DESCRICAO, NCM, CODBARRA, CFOP, CSTICMS, CSTS, CSOSN, CEST, TIPO, UNIDADE, ALIQ_ICM, "
             "ALIQ_COF, ALIQ_PIS",
             codigos))
        produtos.insert(p.value("CODIGO").toInt(), p);
    for (const TLinhaDFe& linhaVenda : vendaLida.Itens) {
        const QVariantMap& it = linhaVenda.Valores();
        // Skipping may leave no line at all. The header is still written then, with zero sums, and
        // the callers test `Itens.empty()` to decide what to do with it.
        if (opcoes_.SoItensFiscais && it.value("EFISCAL").toString() != QLatin1String("S")) continue;
        TLinha l;
        l.item = it;
        const QVariant sim = it.value("ID_PRODUTO_SIMILAR");
        // The replaced product goes out as a single unit at the line's full value. A line of
        // product 10 with QTD 3, PRECO 4.00, VALOR_ITEM 12.00 and similar product 25 becomes
        // product 25, quantity 1, price 12.00, so the amount is unchanged.
        if (similar && !sim.isNull() && sim.toInt() != 0) {
            l.idProduto = sim.toInt();
            l.qtd = 1;
            l.preco = it.value("VALOR_ITEM").toDouble();
        } else {
            l.idProduto = it.value("ID_PRODUTO").toInt();
            l.qtd = it.value("QTD").toDouble();
            l.preco = it.value("PRECO").toDouble();
        }
        // A fallback for a product the joint read did not return. The empty row of a product that
        // does not exist is cached too, and its blank NCM then goes through the same IBPT check as
        // any other.
        if (!produtos.contains(l.idProduto))
            produtos.insert(
                l.idProduto,
                data::ExecRow(
                    banco,
                    "SELECT DESCRICAO, NCM, CODBARRA, CFOP, CSTICMS, CSTS, CSOSN, CEST, TIPO, UNIDADE, "
                    "ALIQ_ICM, ALIQ_COF, ALIQ_PIS FROM PRODUTO WHERE CODIGO = :ID",
                    {{"ID", l.idProduto}}));
        l.produto = produtos.value(l.idProduto);
        const QString ncm = l.produto.value("NCM").toString().trimmed();
        // A callback, when set, replaces the eight-digit test entirely. An NCM that fails is
        // written on the item as "00000000", but the IBPT lookup below still uses the register's
        // code, so the message names what the operator has to correct.
        const bool valido = ValidaNCM ? ValidaNCM(ncm) : ncmOitoDigitos(ncm);
        l.ncm = valido ? ncm : QStringLiteral("00000000");
        if (!ibpts.contains(ncm))
            ibpts.insert(
                ncm, data::ExecRow(banco,
                                   "select NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL from IBPT "
                                   "WHERE CODIGO=:CODIGO",
                                   {{"CODIGO", ncm}}));
        l.ibpt = ibpts.value(ncm);
        if (l.ibpt.isEmpty())
            throw ENFCe(MensagemNCMSemIBPT(ncm, QString::number(l.idProduto),
                                           l.produto.value("DESCRICAO").toString()));
        linhas << l;
    }

    data::TTransactionGuard g(banco);
    // Zero means the loaded sale has no note yet, and it selects the insert further down. Any
    // other key leads to an update of that row, unless its situation is final.
    int codigo = vendaLida.Nota.I("CODIGO");
    // An authorised, cancelled or denied note keeps its number and contents for good: its sale
    // (finished again by another program, or reopened) is never signed anew under that number.
    if (const QString s = vendaLida.Nota.S("SITUACAO"); codigo != 0 && (s == "T" || s == "C" || s == "X"))
        throw ENFCe(
            QStringLiteral("A NFC-e nº %1 (série %2) desta venda já foi %3 e não será assinada de novo "
                           "com outro conteúdo.\r\nConsulte-a na lista de NFC-e (reimpressão, "
                           "cancelamento) e lance os itens que faltam numa nova venda.")
                .arg(vendaLida.Nota.I("NUMERO"))
                .arg(vendaLida.Nota.S("SERIE"), s == "T"   ? QStringLiteral("autorizada")
                                                : s == "C" ? QStringLiteral("cancelada")
                                                           : QStringLiteral("denegada")));
    TLinhasNFCe linhasEscritas;
    // The stored header is the starting point for an update, so the values not rewritten below,
    // such as the number, stay available to whoever builds the document.
    if (codigo != 0) linhasEscritas.Master = vendaLida.Nota;
    const QDate hoje = sessao_.Hoje();
    // Values written on every issue, first or repeated. Number, numeric code, model, situation and
    // sale are not among them: they are added only for an insert, so a retry does not pass new
    // ones. The sale's own totals go in first; GravaTotaisNFCe then stores those added up from the
    // lines.
    const QVariantMap sempre{{"SERIE", terminal.value("SERIE")},
                             {"FKEMPRESA", empresa},
                             {"DE", hoje},
                             {"DINHEIRO", v.value("DINHEIRO")},
                             {"OBS", v.value("OBSERVACOES")},
                             {"CLI", v.value("ID_CLIENTE")},
                             {"USU", v.value("FK_USUARIO")},
                             {"CX", v.value("FK_CAIXA")},
                             {"VEND", v.value("FK_VENDEDOR")},
                             {"CPF", v.value("CPF_NOTA")},
                             {"TD", v.value("TIPO_DESCONTO")},
                             {"TROCO", v.value("TROCO")},
                             {"SUB", v.value("SUBTOTAL")},
                             {"DESC", v.value("DESCONTO")},
                             {"OUT", v.value("ACRESCIMO")},
                             {"TOT", v.value("SUBTOTAL").toDouble() - v.value("DESCONTO").toDouble() +
                                         v.value("ACRESCIMO").toDouble()}};
    if (codigo == 0) {
        bool usouInicial = false;
        int numero = proximoNumero(terminal, empresa, usouInicial);
        // In the Brazilian fiscal standard 65 is the NFC-e and 59 the CF-e SAT, whose document can
        // also be built from these rows.
        const QString modelo = conf.value("TIPO_APLICATIVO").toString() == "S" ? "59" : "65";
        // Key and number are drawn before the insert, so two terminals can pick the same ones; the
        // database's unique keys decide who has them. The first try and up to five more are made,
        // and a sixth key violation, or any other database error, goes to the caller.
        for (int tentativa = 0;; ++tentativa) {
            codigo = ProximaChaveNFCe(banco);
            QVariantMap p = sempre;
            p.insert({{"C", codigo},
                      {"NUM", numero},
                      {"CNF", QString::number(fiscal::GerarCodigoNumerico(numero, 8))},
                      {"MOD", modelo},
                      {"SIT", opcoes_.SituacaoInicial},
                      {"VENDA", venda}});
            try {
                InsereNFCeVenda(banco, p);
                AplicaNFCeVenda(linhasEscritas.Master, p, true);
                break;
            } catch (const data::EDatabaseError& e) {
                // another terminal of the series took the number (or the key): draw afresh
                if (!e.IsKeyViolation() || tentativa >= 5) throw;
                // The retry works on a copy of the terminal without the initial-number flag;
                // otherwise the same taken number would come back each time. Its result goes to
                // `ignora` so that `usouInicial` still records the first draw and the flag is
                // marked as used below.
                bool ignora = false;
                QVariantMap t = terminal;
                t.remove("USAR_NUMERO_INICIAL");
                // The number always moves forward. If 120 was refused and the new draw still says
                // 120, 121 is tried; if it says 125, 125 is.
                numero = std::max(numero + 1, proximoNumero(t, empresa, ignora));
            }
        }
        // Done only after an insert has succeeded and inside the same transaction, so the flag and
        // the row that used it are committed together.
        if (usouInicial) core::TServicoConfiguracoes::NumeroInicialUsadoTerminal(banco, sessao_.Terminal);
    } else {
        QVariantMap p = sempre;
        p.insert("C", codigo);
        AtualizaNFCeVenda(banco, p);
        AplicaNFCeVenda(linhasEscritas.Master, p, false);
    }

    // The items are replaced, not merged: lines removed from the sale since an earlier attempt
    // must not stay on the note, and the numbering starts again at 1.
    ExcluiItensNFCe(banco, codigo);
    // the lines as written, kept in memory for the header's sums and the caller's document
    int item = 1;
    // One call reserves keys for all the lines, and its result is used as the first of them. The 1
    // taken off is given back by the `++chave` in the loop: for 501 and three lines the items get
    // 501, 502 and 503.
    int chave = ProximaChaveItemNFCe(banco, int(linhas.size())) - 1;
    for (const TLinha& l : linhas) {
        // Taxes are computed on the sale line's TOTAL, while the item's value, which feeds the
        // header's TOTAL sum, is VALOR_ITEM.
        const double total = l.item.value("TOTAL").toDouble();
        const TTributosLinhaNFCe t = TributosLinhaNFCe(total, crt, l.produto, l.ibpt);
        const QVariantMap& pr = l.produto;
        const QVariantMap p = ComTributosNFCe({{"C", ++chave},
                                               {"M", codigo},
                                               {"P", l.idProduto},
                                               {"I", item},
                                               {"BAR", pr.value("CODBARRA")},
                                               {"NCM", l.ncm},
                                               {"CFOP", pr.value("CFOP")},
                                               {"CST", pr.value("CSTICMS")},
                                               {"CSTS", pr.value("CSTS")},
                                               {"CSOSN", pr.value("CSOSN")},
                                               {"CEST", pr.value("CEST")},
                                               {"TIPO", pr.value("TIPO")},
                                               {"UN", pr.value("UNIDADE")},
                                               {"QTD", l.qtd},
                                               {"PRECO", l.preco},
                                               {"VI", l.item.value("VALOR_ITEM")},
                                               {"VD", l.item.value("VDESCONTO")},
                                               {"OUT", l.item.value("ACRESCIMO")}},
                                              t);
        InsereItemNFCe(banco, p);
        // Built from the same parameters as the insert, so the sums and the document see what was
        // stored. The description is passed separately because it is not among those parameters.
        linhasEscritas.Itens.push_back(LinhaItemNFCe(p, pr.value("DESCRICAO")));
        ++item;
    }

    // With `false` the header's surcharge stays the sale's ACRESCIMO, set earlier as "OUT"; the
    // items' surcharges still count in the total.
    const QVariantMap somas =
        GravaTotaisNFCe(banco, codigo, crt, false, SomaLinhasNFCe(linhasEscritas.Itens));
    g.Commit();
    AplicaSomasNFCe(linhasEscritas.Master, somas, false);
    // Keeps the loaded sale in step with the database. When an unanswered online send falls back
    // to the offline note, the same object comes through here again; finding its key set, it
    // updates this row instead of drawing a second number.
    vendaLida.Nota = linhasEscritas.Master;
    if (escritas) {
        // Copied after Nota was refreshed, so the sale handed to the document builder carries the
        // new header.
        linhasEscritas.Venda = vendaLida;
        linhasEscritas.Empresa = TLinhaDFe(emp);
        linhasEscritas.Parametros = TLinhaDFe(conf);
        *escritas = std::move(linhasEscritas);
    }
    return codigo;
}

// Shared by both public overloads, which differ only in where the data come from. `dados` is a
// function, not a value, so that the reading runs inside the first try and its errors are wrapped
// like those of the building.
void TServicoNFCe::preenche(fiscal::nfe::TVizeNFe& comp, const std::function<TDadosNFCe()>& dados,
                            const QString& tipoEmissao, const QDateTime& agora) {
    TDadosNFCe d;
    try {
        d = dados();
    } catch (const Exception& e) {
        // The original exception stays nested in the ENFCe: screens can catch one type while the
        // cause remains reachable.
        std::throw_with_nested(ENFCe(QStringLiteral("Erro: "), {}, e));
    }
    // Only EMontagemNFe is turned into ENFCe here; other exceptions from the building pass through
    // unchanged.
    try {
        dfe::PreencheNFCe(comp, d, {tipoEmissao, agora, opcoes_.PagamentosDaLista, GeraXml});
    } catch (const EMontagemNFe& e) {
        std::throw_with_nested(ENFCe({}, {}, e));
    }
}

// For a note known only by its key: everything the document needs is read from the database.
void TServicoNFCe::PreencheNFCe(fiscal::nfe::TVizeNFe& comp, int master, const QString& tipoEmissao,
                                const QDateTime& agora) {
    preenche(
        comp, [&] { return LeDadosNFCe(sessao_, master); }, tipoEmissao, agora);
}

// For a note just written: starts from the rows GravaNFCe returned in `escritas`.
void TServicoNFCe::PreencheNFCe(fiscal::nfe::TVizeNFe& comp, const TLinhasNFCe& linhas,
                                const QString& tipoEmissao, const QDateTime& agora) {
    preenche(
        comp, [&] { return LeDadosNFCe(sessao_, linhas); }, tipoEmissao, agora);
}

// Finds the note by its sale, not by its key. When called from the offline issue, this guard sits
// inside a wider transaction that also stores the signed values and finishes the sale.
void TServicoNFCe::GravaNFCeOffline(int venda, const QString& chave, const QString& xml,
                                    const QDateTime& emissao) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    GravaNFCeContingenciaVenda(banco, venda, chave, xml, emissao);
    g.Commit();
}

} // namespace qelt::dfe
