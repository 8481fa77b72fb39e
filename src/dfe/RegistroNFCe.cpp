/*
 * Holds the SQL that creates, updates, totals and deletes NFC-e headers in NFCE_MASTER and their
 * items in NFCE_DETALHE. Where values come as a map, its keys are the placeholder names, so map
 * and statement must change together. The inserts draw no code themselves and take it as C. An
 * item's FKVENDA holds the header's CODIGO, while the header's FK_VENDA holds the sale. No
 * transaction is opened here, so steps that must stand or fall together need one from the caller.
 */
#include "dfe/RegistroNFCe.h"

#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

namespace {
// a sale's note starts offline ("O") unless its caller records it first ("G")
QVariantMap comSituacao(QVariantMap p) {
    // p is a copy, so the caller's map stays unchanged; a SIT already present wins, even an empty
    // one.
    if (!p.contains(QStringLiteral("SIT"))) p.insert(QStringLiteral("SIT"), QStringLiteral("O"));
    return p;
}
} // namespace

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

// NUMERO, CNF, MODELO, SITUACAO and FK_VENDA are not in the SET list, so the note keeps them.
// COALESCE keeps a customer already recorded, and :CLI only fills a null.
void AtualizaNFCeVenda(data::TConnection& banco, const QVariantMap& p) {
    data::ExecStatement(banco,
                        "UPDATE NFCE_MASTER SET SERIE = :SERIE, FKEMPRESA = :FKEMPRESA, DATA_EMISSAO = :DE, "
                        "DATA_SAIDA = :DE, DINHEIRO = :DINHEIRO, OBSERVACOES = :OBS, ID_CLIENTE = "
                        "COALESCE(ID_CLIENTE, :CLI), FK_USUARIO = :USU, FK_CAIXA = :CX, FK_VENDEDOR = :VEND, "
                        "CPF_NOTA = :CPF, TIPO_DESCONTO = :TD, TROCO = :TROCO, SUBTOTAL = :SUB, DESCONTO = "
                        ":DESC, OUTROS = :OUT, TOTAL = :TOT WHERE CODIGO = :C",
                        p);
}

// Items go first, so that a failure between the two statements cannot leave items pointing to a
// deleted header.
void ExcluiNFCeVenda(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFCE_DETALHE WHERE FKVENDA = :C", {{"C", codigo}});
    data::ExecStatement(banco, "DELETE FROM NFCE_MASTER WHERE CODIGO = :C", {{"C", codigo}});
}

// TOTAL starts at 0 even though SUBTOTAL is given; GravaSomasNFCe can write it later with the tax
// sums. The single :E fills both FKEMPRESA and ID_EMITENTE.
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

int ProximaChaveNFCe(data::TConnection& banco) {
    return data::ProximaChave(banco, "GEN_NFCE_MASTER_ID", "NFCE_MASTER");
}

int ProximaChaveItemNFCe(data::TConnection& banco, int quantas) {
    return data::ReservaChaves(banco, "GEN_NFCE_DETALHE_ID", "NFCE_DETALHE", quantas);
}

// Leaves the header in place, so new items can be written under the same CODIGO.
void ExcluiItensNFCe(data::TConnection& banco, int codigo) {
    data::ExecStatement(banco, "DELETE FROM NFCE_DETALHE WHERE FKVENDA = :FK", {{"FK", codigo}});
}

// :CSTS feeds both CST_PIS and CST_COFINS, so the two codes are equal on an item; the ISS columns
// are set to 0.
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

// With comOutros false the OUTROS assignment drops out of the statement and the stored value
// stays; with true, p must also hold OUT.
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

// The row is found by the sale and not by CODIGO, so every header with that FK_VENDA changes.
// momento is split into date and time, each filling the issue and exit columns.
void GravaNFCeContingenciaVenda(data::TConnection& banco, int venda, const QString& chave, const QString& xml,
                                const QDateTime& momento) {
    data::ExecStatement(
        banco,
        "UPDATE NFCE_MASTER SET CHAVE = :K, XML = :X, FLAG = 'N', ABERTO = 'N', SITUACAO = 'O', "
        "DATA_EMISSAO = :D, DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H WHERE FK_VENDA = :V",
        {{"K", chave}, {"X", xml}, {"D", momento.date()}, {"H", momento.time()}, {"V", venda}});
}

// Also keyed by the sale; it differs from the contingency update in setting situation "T" and
// storing the protocol and the SAT numbers.
void GravaCFeSATVenda(data::TConnection& banco, int venda, const QString& protocolo, const QString& chave,
                      const QString& xml, const QDateTime& emissao, const QString& numeroCFe,
                      const QString& serieSAT) {
    data::ExecStatement(banco,
                        "UPDATE NFCE_MASTER SET PROTOCOLO = :P, XML = :X, CHAVE = :K, SAT_NUMERO_CFE = :N, "
                        "SAT_NUMERO_SERIE = :S, FLAG = 'N', ABERTO = 'N', SITUACAO = 'T', DATA_EMISSAO = :D, "
                        "DATA_SAIDA = :D, HORA_EMISSAO = :H, HORA_SAIDA = :H WHERE FK_VENDA = :V",
                        {{"P", protocolo},
                         {"X", xml},
                         {"K", chave},
                         {"N", numeroCFe},
                         {"S", serieSAT},
                         {"D", emissao.date()},
                         {"H", emissao.time()},
                         {"V", venda}});
}

} // namespace qelt::dfe
