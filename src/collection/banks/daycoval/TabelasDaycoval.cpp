// Banco Daycoval: return occurrences, remittance commands and motive texts.
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/daycoval/BancoDaycoval.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row serves both directions: any of its codes leads to the type, and the type leads back to
// the first code. An initializer_list does not own its elements, which works here because the rows
// are constants that last as long as the program.
struct TOcorrenciaDaycoval {
    TVizeTipoOcorrencia tipo;
    std::initializer_list<int> codigos; // the first is the one given back
    const char* descricao;
};

// The searches stop at the first match, so a code or a type must not appear in two rows. Every row
// needs at least one code, since the first is read without a check, and the description is written
// for that first code.
const TOcorrenciaDaycoval kOcorrenciasDaycoval[] = {
    {toRetornoEntradaConfirmadaNaCip, {1}, "01 Entrada Confirmada na CIP"},
    {toRetornoRegistroConfirmado, {2}, "02 Entrada Confirmada"},
    {toRetornoRegistroRecusado, {3}, "03 Entrada Rejeitada"},
    {toRetornoAlteracaoSeuNumero, {5, 22}, "05 Campo Livre Alterado"},
    {toRetornoLiquidado, {6}, "06 Liquidação Normal"},
    {toRetornoLiquidadoEmCartorio, {8}, "08 Liquidação em Cartório"},
    {toRetornoBaixaAutomatica, {9}, "09 Baixa Automática"},
    {toRetornoBaixaPorTerSidoLiquidado, {10}, "10 Baixa pôr ter sido liquidado"},
    {toRetornoAbatimentoConcedido, {12}, "12 Confirma Abatimento"},
    {toRetornoAbatimentoCancelado, {13}, "13 Abatimento Cancelado"},
    {toRetornoVencimentoAlterado, {14}, "14 Vencimento Alterado"},
    {toRetornoBaixaRejeitada, {15}, "15 Baixa Rejeitada"},
    {toRetornoInstrucaoRejeitada, {16}, "16 Instrução Rejeitada"},
    {toRetornoRecebimentoInstrucaoProtestar, {19}, "19 Confirma Recebimento de Ordem de Protesto"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, {20}, "20 Confirma Recebimento de Ordem de Sustação"},
    {toRetornoEncaminhadoACartorio, {23}, "23 Título enviado para Cartório"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, {24}, "24 Confirma recebimento de ordem de não protestar"},
    {toRetornoDebitoTarifas, {28, 40, 96, 97, 98, 99}, "28 Débito de tarifas/custas – Correspondentes"},
    {toRetornoProtestado, {43}, "43 Baixado por ter sido protestado"},
};

// Row type for the write-off and instruction motives taken from TextosDados. The code is compared
// as Latin-1 and the text is decoded as UTF-8.
struct TMotivoDaycoval {
    const char* codigo;
    const char* texto;
};

// Refused entries: the codes the bank lists, with the platform's texts.
const char* const kEntradasDaycoval[] = {
    "03", "04", "05", "06", "08", "10", "14", "19", "20", "21", "22", "25", "26", "27", "28", "29", "30",
    "36", "37", "15", "Va", "38", "39", "42", "43", "44", "46", "51", "52", "53", "54", "55", "56", "57",
    "58", "60", "87", "99", "AA", "AB", "AE", "AG", "AI", "AJ", "AK", "AL", "AU", "AV", "AX", "AY", "BC",
    "BD", "BE", "BF", "BG", "BH", "CB", "CC", "CD", "CE", "CF", "CG", "CH", "CJ", "CK", "CS", "CT", "DA",
    "DB", "DC", "DD", "DE", "DG", "DH", "DI", "DJ", "DM", "DN", "DO", "DP", "DT", "EB"};

// Returns an empty string for a code that is not in the table, which CodMotivoRejeicaoToDescricao
// turns into its "unknown motive" text.
QString MotivoDaTabelaDaycoval(const std::vector<TMotivoDaycoval>& tabela, const QString& codigo) {
    for (const TMotivoDaycoval& m : tabela)
        if (codigo == QLatin1StringView(m.codigo)) return QString::fromUtf8(m.texto);
    return {};
}

// The bank's list is checked before the shared table, so a code that has a text there but is not
// on Daycoval's list still comes back empty. The comparison is case-sensitive: "Va" is listed,
// "VA" is not.
QString EntradaDaycoval(const QString& codigo) {
    const bool listado = std::any_of(std::begin(kEntradasDaycoval), std::end(kEntradasDaycoval),
                                     [&codigo](const char* c) { return codigo == QLatin1StringView(c); });
    if (!listado) return {};
    // This code has a wording of its own, so it has to be answered before the shared table is
    // searched.
    if (codigo == u"AA") return u"AA-Serviço de Cobrança inválido"_s;
    // A listed code may still lack a text. fromUtf8 turns a null pointer into an empty string, and
    // the next line then returns empty instead of a code with a bare hyphen.
    const QString texto =
        QString::fromUtf8(TextosDados::TextoDoCodigo(u"industrial", u"kEntradasAutBank", codigo));
    return texto.isEmpty() ? QString() : codigo + u'-' + texto;
}

} // namespace

// Searches all codes of each row, so 5 and 22 both give toRetornoAlteracaoSeuNumero and 97 gives
// toRetornoDebitoTarifas. A code in no row, such as 7, becomes toRetornoOutrasOcorrencias.
TVizeTipoOcorrencia TVizeBancoDaycoval::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const auto& o : kOcorrenciasDaycoval)
        if (std::find(o.codigos.begin(), o.codigos.end(), CodOcorrencia) != o.codigos.end()) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// Gives back the row's first code with two digits, so going from code to type and back can change
// it: 97 becomes toRetornoDebitoTarifas and returns as "28". A type without a row gives "02".
QString TVizeBancoDaycoval::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const auto& o : kOcorrenciasDaycoval)
        if (o.tipo == TipoOcorrencia) return CampoZ(*o.codigos.begin(), 2);
    return u"02"_s;
}

// Finds the text through the code rather than the type, so it shares the fallback of
// TipoOcorrenciaToCod: a type without a row gets the text of code 02. The match relies on each
// row's first code being unique.
QString TVizeBancoDaycoval::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    for (const auto& o : kOcorrenciasDaycoval)
        if (*o.codigos.begin() == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

// Reads remittance commands, a numbering separate from the return occurrences above. A code
// missing from the table counts as a plain registration.
TVizeTipoOcorrencia TVizeBancoDaycoval::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TOcorrenciaCodigo& o :
         TextosDados::Tabela<TOcorrenciaCodigo>(u"daycoval", u"kRemessasDaycoval"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRemessaRegistrar;
}

// The occurrence has to be known first, because it decides which table explains the motive.
// Write-offs and instructions each have their own table, and refused entries go through
// EntradaDaycoval.
QString TVizeBancoDaycoval::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    QString texto;
    switch (TipoOcorrencia) {
    case toRetornoBaixaRejeitada:
        texto = MotivoDaTabelaDaycoval(TextosDados::Tabela<TMotivoDaycoval>(u"daycoval", u"kBaixasDaycoval"),
                                       CodMotivo);
        break;
    case toRetornoInstrucaoRejeitada:
        texto = MotivoDaTabelaDaycoval(
            TextosDados::Tabela<TMotivoDaycoval>(u"daycoval", u"kInstrucoesDaycoval"), CodMotivo);
        break;
    case toRetornoRegistroRecusado:
        texto = EntradaDaycoval(CodMotivo);
        break;
    default:
        // Other occurrences have no motive table here and leave at once with an empty text, before
        // the fallback below can label their code as unknown.
        return {};
    }
    // A code its table does not explain stays visible: "XX" becomes "XX-Motivo desconhecido".
    return texto.isEmpty() ? CodMotivo + u"-Motivo desconhecido"_s : texto;
}

} // namespace qelt::collection
