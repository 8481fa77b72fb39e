/*
 * Turns one map of named parameters into two matching results: a statement that stores a note's
 * row, and a TLinhaDFe holding the values its columns keep. InsereNFCeVenda and AtualizaNFCeVenda
 * pair with AplicaNFCeVenda, GravaSomasNFCe with AplicaSomasNFCe, and InsereItemNFCe with
 * LinhaItemNFCe, so a column, parameter or rounding changed on one side must change on the other.
 * Keys and numbers are drawn beforehand, because the inserts expect them already bound. Items
 * point to their note through FKVENDA, which holds the note's CODIGO and not the sale's.
 */
#include "dfe/nfce/RegistroNFCe.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <initializer_list>
#include <utility>

namespace qelt::dfe {

namespace {
// a sale's note starts offline ("O") unless its caller records it first ("G")
QVariantMap comSituacao(QVariantMap p) {
    // Only a missing key gets the default; a SIT that is present but null stays null.
    // InsereNFCeVenda and AplicaNFCeVenda both pass through here, so the stored row and the one in
    // memory get the same situation.
    if (!p.contains(QStringLiteral("SIT"))) p.insert(QStringLiteral("SIT"), QStringLiteral("O"));
    return p;
}
// A bound value as its NUMERIC(15,s) column keeps it.
QVariant escala(const QVariant& v, int casas) {
    if (v.isNull()) return v;
    return br::ArredondarMeioAcima(v.toDouble(), casas);
}

using TColunas = std::initializer_list<std::pair<const char*, const char*>>; // column, parameter

// A parameter missing from p gives an invalid QVariant, so its column is set to null rather than
// keeping its earlier value.
void copia(TLinhaDFe& l, const QVariantMap& p, TColunas colunas) {
    for (const auto& [coluna, parametro] : colunas)
        l.Set(QLatin1String(coluna), p.value(QLatin1String(parametro)));
}

void copiaEscala(TLinhaDFe& l, const QVariantMap& p, TColunas colunas, int casas) {
    for (const auto& [coluna, parametro] : colunas)
        l.Set(QLatin1String(coluna), escala(p.value(QLatin1String(parametro)), casas));
}
} // namespace

// With nova the identity columns, the situation and the buyer are filled as InsereNFCeVenda does.
// Without it they keep what the stored row holds, as AtualizaNFCeVenda leaves them, so m must then
// already carry that row.
void AplicaNFCeVenda(TLinhaDFe& m, const QVariantMap& p, bool nova) {
    if (nova) {
        copia(m, p,
              {{"CODIGO", "C"}, {"NUMERO", "NUM"}, {"CNF", "CNF"}, {"MODELO", "MOD"}, {"FK_VENDA", "VENDA"}});
        m.Set(QStringLiteral("SITUACAO"), comSituacao(p).value(QStringLiteral("SIT")));
        // This branch mirrors the insert, which takes CLI as it comes; the next one mirrors the
        // COALESCE of the update, where CLI fills ID_CLIENTE only while it is null.
        m.Set(QStringLiteral("ID_CLIENTE"), p.value(QStringLiteral("CLI")));
    } else if (m.V(QStringLiteral("ID_CLIENTE")).isNull()) {
        m.Set(QStringLiteral("ID_CLIENTE"), p.value(QStringLiteral("CLI")));
    }
    copia(m, p,
          {{"SERIE", "SERIE"},
           {"FKEMPRESA", "FKEMPRESA"},
           {"DATA_EMISSAO", "DE"},
           {"DATA_SAIDA", "DE"},
           {"OBSERVACOES", "OBS"},
           {"FK_USUARIO", "USU"},
           {"FK_CAIXA", "CX"},
           {"FK_VENDEDOR", "VEND"},
           {"CPF_NOTA", "CPF"},
           {"TIPO_DESCONTO", "TD"}});
    copiaEscala(m, p,
                {{"DINHEIRO", "DINHEIRO"},
                 {"TROCO", "TROCO"},
                 {"SUBTOTAL", "SUB"},
                 {"DESCONTO", "DESC"},
                 {"OUTROS", "OUT"},
                 {"TOTAL", "TOT"}},
                2);
}

void AplicaSomasNFCe(TLinhaDFe& m, const QVariantMap& p, bool comOutros) {
    copiaEscala(m, p,
                {{"BASEICMS", "BI"},
                 {"TOTALICMS", "VI"},
                 {"BASEISS", "BS"},
                 {"TOTALISS", "VS"},
                 {"BASEICMSPIS", "BP"},
                 {"TOTALICMSPIS", "VP"},
                 {"BASEICMSCOF", "BC"},
                 {"TOTALICMSCOFINS", "VC"},
                 {"TRIB_MUN", "TM"},
                 {"TRIB_IMP", "TI"},
                 {"TRIB_EST", "TE"},
                 {"TRIB_FED", "TF"},
                 {"SUBTOTAL", "SUB"},
                 {"DESCONTO", "DESC"},
                 {"TOTAL", "TOT"}},
                2);
    // Without comOutros the OUTROS already in m stays, just as GravaSomasNFCe leaves the column
    // out of its statement.
    if (comOutros) copiaEscala(m, p, {{"OUTROS", "OUT"}}, 2);
}

// Builds the line InsereItemNFCe stores from the same p, plus two values that insert does not
// bind: TOTAL and DESCRICAO. CSTS feeds both CST_PIS and CST_COFINS.
TLinhaDFe LinhaItemNFCe(const QVariantMap& p, const QVariant& descricao) {
    TLinhaDFe l;
    copia(l, p,
          {{"CODIGO", "C"},
           {"FKVENDA", "M"},
           {"ID_PRODUTO", "P"},
           {"ITEM", "I"},
           {"COD_BARRA", "BAR"},
           {"NCM", "NCM"},
           {"CFOP", "CFOP"},
           {"CST", "CST"},
           {"CST_PIS", "CSTS"},
           {"CST_COFINS", "CSTS"},
           {"CSOSN", "CSOSN"},
           {"CEST", "CEST"},
           {"TIPO", "TIPO"},
           {"UNIDADE", "UN"}});
    // Quantity, unit price and the PIS and COFINS rates keep four decimals; ALIQ_ICMS belongs to
    // the two-decimal group below.
    copiaEscala(l, p,
                {{"QTD", "QTD"}, {"PRECO", "PRECO"}, {"ALIQ_PIS_ICMS", "AP"}, {"ALIQ_COFINS_ICMS", "AC"}}, 4);
    copiaEscala(l, p,
                {{"VALOR_ITEM", "VI"},
                 {"VDESCONTO", "VD"},
                 {"OUTROS", "OUT"},
                 {"ALIQ_ICMS", "AI"},
                 {"BASE_ICMS", "BI"},
                 {"VALOR_ICMS", "VIC"},
                 {"BASE_COFINS_ICMS", "BC"},
                 {"VALOR_COFINS_ICMS", "VC"},
                 {"BASE_PIS_ICMS", "BP"},
                 {"VALOR_PIS_ICMS", "VP"},
                 {"TRIB_MUN", "TM"},
                 {"TRIB_EST", "TE"},
                 {"TRIB_FED", "TF"},
                 {"TRIB_IMP", "TI"}},
                2);
    // The insert writes these three as literal zeros, so they take no parameter.
    for (const char* c : {"BASE_ISS", "ALIQ_ISS", "VALOR_ISS"})
        l.Set(QLatin1String(c), 0.0);
    // TOTAL is computed by the database from the three amounts
    const QVariant valor = l.V(QStringLiteral("VALOR_ITEM"));
    // The sum uses the amounts already rounded in l, not the raw ones in p: 10.00 less a discount
    // of 1.50 plus 0.25 of other charges gives 8.75. A null VALOR_ITEM leaves TOTAL null.
    l.Set(QStringLiteral("TOTAL"),
          valor.isNull()
              ? QVariant()
              : QVariant(br::ArredondarMeioAcima(
                    valor.toDouble() - l.N(QStringLiteral("VDESCONTO")) + l.N(QStringLiteral("OUTROS")), 2)));
    l.Set(QStringLiteral("DESCRICAO"), descricao);
    return l;
}

void InsereNFCeVenda(data::TConnection& banco, const QVariantMap& p) {
    data::ExecStatement(
        banco,
        "INSERT INTO NFCE_MASTER (CODIGO, SERIE, NUMERO, CNF, MODELO, SITUACAO, FK_VENDA, "
        "FKEMPRESA, DATA_EMISSAO, DATA_SAIDA, DINHEIRO, OBSERVACOES, ID_CLIENTE, FK_USUARIO, "
        "FK_CAIXA, FK_VENDEDOR, CPF_NOTA, TIPO_DESCONTO, TROCO, SUBTOTAL, DESCONTO, OUTROS, "
        "TOTAL) VALUES (:C, :SERIE, :NUM, :CNF, :MOD, :SIT, :VENDA, :FKEMPRESA, :DE, :DE, "
        ":DINHEIRO, :OBS, :CLI, :USU, :CX, :VEND, :CPF, :TD, :TROCO, :SUB, :DESC, :OUT, :TOT)",
        comSituacao(p));
}

// Number, CNF, model, situation and sale are left out of the SET list, so rewriting a note never
// renumbers it or changes its state.
void AtualizaNFCeVenda(data::TConnection& banco, const QVariantMap& p) {
    data::ExecStatement(banco,
                        "UPDATE NFCE_MASTER SET SERIE = :SERIE, FKEMPRESA = :FKEMPRESA, DATA_EMISSAO = :DE, "
                        "DATA_SAIDA = :DE, DINHEIRO = :DINHEIRO, OBSERVACOES = :OBS, ID_CLIENTE = "
                        "COALESCE(ID_CLIENTE, :CLI), FK_USUARIO = :USU, FK_CAIXA = :CX, FK_VENDEDOR = :VEND, "
                        "CPF_NOTA = :CPF, TIPO_DESCONTO = :TD, TROCO = :TROCO, SUBTOTAL = :SUB, DESCONTO = "
                        ":DESC, OUTROS = :OUT, TOTAL = :TOT WHERE CODIGO = :C",
                        p);
}

// The items go before the row their FKVENDA refers to, so no line is left pointing to a deleted
// note.
void ExcluiNFCeVenda(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFCE_DETALHE WHERE FKVENDA = :C", {{"C", codigo}});
    data::ExecStatement(banco, "DELETE FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}});
}

// E fills both FKEMPRESA and ID_EMITENTE, and HOJE both dates. Only SUBTOTAL gets an amount here;
// TOTAL starts at 0 and can be set afterwards with GravaSomasNFCe.
void InsereNFCeLote(data::TConnection& banco, const QVariantMap& p) {
    data::ExecStatement(
        banco,
        "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, MODELO, SITUACAO, CNF, FKEMPRESA, "
        "ID_EMITENTE, DATA_EMISSAO, DATA_SAIDA, ID_CLIENTE, FK_USUARIO, FK_CAIXA, "
        "FK_VENDEDOR, TIPO_DESCONTO, DINHEIRO, TROCO, SUBTOTAL, DESCONTO, OUTROS, TOTAL) "
        "VALUES (:C, :NUM, :SERIE, '65', 'G', :CNF, :E, :E, :HOJE, :HOJE, :CLI, :USU, :CX, 1, "
        "'D', 0, 0, :SUB, 0, 0, 0)",
        p);
}

// Text that is not a number converts to 0 and so also gives 1, while an initial number of 150 is
// returned unchanged.
int PrimeiroNumeroNFCe(const QVariant& inicial) {
    return inicial.isNull() || inicial.toInt() <= 0 ? 1 : inicial.toInt();
}

// The maximum is taken over SERIE and FKEMPRESA alone, so notes of different MODELO in one series
// share a single sequence.
int ProximoNumeroNFCe(data::TConnection& banco, int empresa, const QVariant& serie, const QVariant& inicial) {
    const int maior =
        data::ExecScalar(banco,
                         "SELECT COALESCE(MAX(NUMERO),0) qtd FROM NFCE_MASTER WHERE SERIE=:SERIE AND "
                         "FKEMPRESA=:EMPRESA",
                         {{"SERIE", serie}, {"EMPRESA", empresa}})
            .toInt();
    // The initial number counts only while the series has no number above 0: with 41 as the
    // largest stored, the next is 42 even if inicial is 100.
    return maior != 0 ? maior + 1 : PrimeiroNumeroNFCe(inicial);
}

int ProximaChaveNFCe(data::TConnection& banco) {
    return data::ProximaChave(banco, "GEN_NFCE_MASTER_ID", "NFCE_MASTER");
}

// Returns only the first key; a caller asking for several counts upwards from it, one per line.
int ProximaChaveItemNFCe(data::TConnection& banco, int quantas) {
    return data::ReservaChaves(banco, "GEN_NFCE_DETALHE_ID", "NFCE_DETALHE", quantas);
}

// Unlike ExcluiNFCeVenda this keeps the NFCE_MASTER row, so the note can receive new lines under
// the same CODIGO.
void ExcluiItensNFCe(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFCE_DETALHE WHERE FKVENDA = :FK", {{"FK", codigo}});
}

void InsereItemNFCe(data::TConnection& banco, const QVariantMap& p) {
    data::ExecStatement(
        banco,
        "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, ITEM, COD_BARRA, NCM, CFOP, CST, CST_PIS, "
        "CST_COFINS, CSOSN, CEST, TIPO, UNIDADE, QTD, PRECO, VALOR_ITEM, VDESCONTO, OUTROS, ALIQ_ICMS, "
        "BASE_ICMS, VALOR_ICMS, ALIQ_COFINS_ICMS, BASE_COFINS_ICMS, VALOR_COFINS_ICMS, ALIQ_PIS_ICMS, "
        "BASE_PIS_ICMS, VALOR_PIS_ICMS, BASE_ISS, ALIQ_ISS, VALOR_ISS, TRIB_MUN, TRIB_EST, TRIB_FED, "
        "TRIB_IMP) "
        "VALUES (:C, :M, :P, :I, :BAR, :NCM, :CFOP, :CST, :CSTS, :CSTS, :CSOSN, :CEST, :TIPO, :UN, :QTD, "
        ":PRECO, :VI, :VD, :OUT, :AI, :BI, :VIC, :AC, :BC, :VC, :AP, :BP, :VP, 0, 0, 0, :TM, :TE, :TF, :TI)",
        p);
}

// The optional fragment carries its own trailing comma, so the SET list stays valid with or
// without it, and OUT need not be bound when comOutros is false.
void GravaSomasNFCe(data::TConnection& banco, const QVariantMap& p, bool comOutros) {
    data::ExecStatement(
        banco,
        QStringLiteral(
            "UPDATE NFCE_MASTER SET BASEICMS = :BI, TOTALICMS = :VI, BASEISS = :BS, TOTALISS = :VS, "
            "BASEICMSPIS = :BP, TOTALICMSPIS = :VP, BASEICMSCOF = :BC, TOTALICMSCOFINS = :VC, "
            "TRIB_MUN = :TM, TRIB_IMP = :TI, TRIB_EST = :TE, TRIB_FED = :TF, SUBTOTAL = :SUB, "
            "DESCONTO = :DESC, %1TOTAL = :TOT WHERE CODIGO = :C")
            .arg(comOutros ? QStringLiteral("OUTROS = :OUT, ") : QString()),
        p);
}

// The row is found by FK_VENDA, so venda is the sale's code and not the note's CODIGO. Key, XML
// and situation change in one statement, and momento is split into its date and time columns.
void GravaNFCeContingenciaVenda(data::TConnection& banco, int venda, const QString& chave, const QString& xml,
                                const QDateTime& momento) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, XML = :X, FLAG = 'N', ABERTO = 'N', SITUACAO = 'O', "
        "DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H WHERE FK_VENDA = :V",
        {{"K", chave}, {"X", xml}, {"D", momento.date()}, {"H", momento.time()}, {"V", venda}});
}

} // namespace qelt::dfe
