/*
 * Supplies what the hand correction of a stored note needs: the queries for the note, its items
 * and their sums, a column list for each of the three grids, the refusal texts and the test of the
 * note's situation. Everything but ExigeCorrigivel is static and touches no database, so it can be
 * used without a session. The column lists say only which fields may be typed over and know
 * nothing of the situation, so ExigeCorrigivel has to run before an edit is stored. Nothing here
 * opens the three queries or writes a note.
 */
#include "nfce/CorrecaoItemNFCe.h"

#include "dfe/nfce/ServicoNFCe.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::nfce {

// ColunasCapa names its fields out of this row, so each Campo listed there has to be a column of
// NFCE_MASTER. The caller binds :codigo.
QString TCorrecaoNFCe::SqlCapa() {
    return QStringLiteral("select * from nfce_master where codigo=:codigo");
}

// The LEFT JOIN keeps an item whose product is no longer in PRODUTO: its DESCRICAO comes back
// null, where an inner join would drop the whole line from the grid.
QString TCorrecaoNFCe::SqlItens() {
    return QStringLiteral("select VD.*,  PRO.DESCRICAO FROM NFCE_DETALHE VD LEFT JOIN PRODUTO pro on "
                          "pro.codigo=vd.id_produto where FKVENDA=:CODIGO ORDER BY ITEM");
}

// The SQL belongs to the dfe module, so a change of a result name there must be matched in
// ColunasSoma.
QString TCorrecaoNFCe::SqlSoma() {
    return dfe::SqlSomaNFCe();
}

// The list is built on the first call and lives as long as the program, so the returned reference
// may be kept. The columns marked false are the ones that identify the note: code, number, key,
// model and series.
const QList<TColunaCorrecaoNFCe>& TCorrecaoNFCe::ColunasCapa() {
    static const QList<TColunaCorrecaoNFCe> c = {
        {"CODIGO", "Código", false},
        {"NUMERO", "Número", false},
        {"CHAVE", "Chave de Acesso", false},
        {"MODELO", "Modelo", false},
        {"SERIE", "Serie", false},
        {"DATA_EMISSAO", "Dt. Emissão", true},
        {"DATA_SAIDA", "Dt. Saída", true},
        {"HORA_EMISSAO", "Hr. Emissão", true},
        {"HORA_SAIDA", "Hr. Saída", true},
        {"CPF_NOTA", "CPF/CNPJ", true},
        {"SUBTOTAL", "Sub Total", true},
        {"DESCONTO", "Desconto", true},
        {"TROCO", "Troco", true},
        {"DINHEIRO", "Dinheiro", true},
        {"TOTAL", "Total", true},
        {"BASEICMS", "Base ICMS", true},
        {"TOTALICMS", "Total ICMS", true},
        {"BASEICMSPIS", "Base ICMS PIS", true},
        {"TOTALICMSPIS", "Total ICMS PIS", true},
        {"BASEICMSCOF", "Base ICMS COFINS", true},
        {"TOTALICMSCOFINS", "Total ICMS COFINS", true},
        {"BASEISS", "Base ISS", true},
        {"TOTALISS", "Total ISS", true},
        {"TRIB_MUN", "Trib. Municipal", true},
        {"TRIB_EST", "Trib. Estadual", true},
        {"TRIB_FED", "Trib. Federal", true},
        {"TRIB_IMP", "Trib. Importado", true},
        {"OUTROS", "Outros", true},
    };
    return c;
}

// DESCRICAO is read-only because it comes from PRODUTO through the join in SqlItens and is no
// column of the item row; ITEM and ID_PRODUTO say which line and which product this is.
const QList<TColunaCorrecaoNFCe>& TCorrecaoNFCe::ColunasItens() {
    static const QList<TColunaCorrecaoNFCe> c = {
        {"ITEM", "Seq.", false},
        {"ID_PRODUTO", "Produto", false},
        {"DESCRICAO", "Descrição", false},
        {"COD_BARRA", "Cód. Barras", true},
        {"NCM", "NCM", true},
        {"CFOP", "CFOP", true},
        {"CST", "CST", true},
        {"CSOSN", "CSOSN", true},
        {"QTD", "Qtde", true},
        {"PRECO", "Preço", true},
        {"VALOR_ITEM", "Valor Item", true},
        {"VDESCONTO", "R$ Desconto", true},
        {"BASE_ICMS", "Base ICMS", true},
        {"ALIQ_ICMS", "% Aliq. ICMS", true},
        {"VALOR_ICMS", "R$ ICMS", true},
        {"P_REDUCAO_ICMS", "% Redução ICMS", true},
        {"CST_COFINS", "CST COFINS", true},
        {"BASE_COFINS_ICMS", "Base COFINS ICMS", true},
        {"ALIQ_COFINS_ICMS", "% Aliq. COFINS ICMS", true},
        {"VALOR_COFINS_ICMS", "R$ COFINS ICMS", true},
        {"CST_PIS", "CST PIS", true},
        {"BASE_PIS_ICMS", "Base PIS ICMS", true},
        {"ALIQ_PIS_ICMS", "% Aliq. PIS ICMS", true},
        {"VALOR_PIS_ICMS", "R$ PIS ICMS", true},
        {"BASE_ISS", "Base ISS", true},
        {"ALIQ_ISS", "% Aliq. ISS", true},
        {"VALOR_ISS", "R$ ISS", true},
        {"TRIB_MUN", "Trib. Municipio", true},
        {"TRIB_EST", "Trib. Estado", true},
        {"TRIB_FED", "Trib. Federal", true},
        {"TRIB_IMP", "Trib. Importado", true},
        {"UNIDADE", "Unidade", true},
        // the database computes the line's net amount from its gross amount, discount and surcharge
        {"TOTAL", "Total", false},
        {"OUTROS", "Outros", true},
        {"CEST", "CEST", true},
    };
    return c;
}

// These are results of SqlSoma and not stored fields, so none may be typed over. The names differ
// from the item columns: the sum is BASE_COF_ICMS, while the item field is BASE_COFINS_ICMS.
const QList<TColunaCorrecaoNFCe>& TCorrecaoNFCe::ColunasSoma() {
    static const QList<TColunaCorrecaoNFCe> c = {
        {"TOTAL", "Total", false},
        {"BASE_ICMS", "Base ICMS", false},
        {"VALOR_ICMS", "R$ ICMS", false},
        {"BASE_PIS_ICMS", "Base PIS ICMS", false},
        {"VALOR_PIS_ICMS", "R$ PIS ICMS", false},
        {"BASE_COF_ICMS", "Base COFINS ICMS", false},
        {"VALOR_COF_ICMS", "R$ COFINS ICMS", false},
        {"BASE_ISS", "Base ISS", false},
        {"VALOR_ISS", "R$ ISS", false},
        {"TOTALMUN", "Total Trib. Municipio", false},
        {"TOTALFED", "Total Trib. Federal", false},
        {"TOTALEST", "Total Trib. Estadual", false},
        {"TOTALIMP", "Total Trib. Importado", false},
        {"DESCONTOS", "Desconto", false},
        {"OUTROS", "Outros", false},
    };
    return c;
}

QString TCorrecaoNFCe::MensagemInserir() {
    return QStringLiteral("Não permitido inserir!");
}

QString TCorrecaoNFCe::MensagemExcluir() {
    return QStringLiteral("Não permitido excluir!");
}

QString TCorrecaoNFCe::MensagemEditar() {
    return QStringLiteral("Não permitido editar!");
}

QString TCorrecaoNFCe::MensagemSituacao() {
    return QStringLiteral("NFC-e transmitida, cancelada, inutilizada ou denegada não pode ser alterada!");
}

QString TCorrecaoNFCe::TituloSistema() {
    return QStringLiteral("Qelt ERP");
}

QString TCorrecaoNFCe::TituloSoma() {
    return QStringLiteral("Vornadel");
}

// The whole text is compared as it stands, without trimming or change of case, so "G" passes while
// "g" and an empty text do not.
bool TCorrecaoNFCe::SituacaoCorrigivel(const QString& situacao) {
    return situacao == QLatin1String("G") || situacao == QLatin1String("O") || situacao == QLatin1String("D");
}

// A null situation turns into an empty text, which SituacaoCorrigivel refuses, so a note without a
// situation raises the same message as a transmitted one. The method only reads and opens no
// transaction of its own.
void TCorrecaoNFCe::ExigeCorrigivel(int codigo) const {
    const QString situacao =
        data::ExecScalar(sessao_.Banco(), "SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = :C",
                         {{"C", codigo}})
            .toString();
    if (!SituacaoCorrigivel(situacao)) throw Exception(MensagemSituacao());
}

} // namespace qelt::nfce
