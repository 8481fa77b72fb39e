// Banco Safra and Safra via Bradesco: return occurrences, remittance movements and
// rejection motives.
#include "collection/LayoutCNAB.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/safra/BancoSafra.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Function-local statics, so the table is built once on the first call and then shared. The list
// is static too, which keeps the array behind it alive as long as the table made from it. The same
// pairs fill both list arguments, so a new occurrence needs one row here and, for its wording, an
// entry in the text data.
const TTabelaOcorrencias& OcorrenciasSafra() {
    static const std::initializer_list<TOcorrenciaCodigo> codigos = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoTransferenciaCarteiraEntrada, 4},
        {toRetornoTransferenciaCarteiraBaixa, 5},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoParcialmente, 7},
        {toRetornoBaixaAutomatica, 9},
        {toRetornoBaixadoInstAgencia, 10},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoBaixadoFrancoPagamento, 16},
        {toRetornoEntradaBorderoManual, 17},
        {toRetornoAlteracaoUsoCedente, 18},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoTransferenciaCedente, 21},
        {toRetornoEncaminhadoACartorio, 23},
        {toRetornoBaixaPorProtesto, 40},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 41},
        {toRetornoRetiradoDeCartorio, 42},
        {toRetornoDespesaCartorio, 43},
        {toRetornoDebitoDiretoAutorizado, 44},
        {toRetornoDebitoDiretoNaoAutorizado, 45},
        {toRetornoRecebimentoInstrucaoAlterarValorTitulo, 51},
        {toRetornoAlteracaoDataEmissao, 52},
        {toRetornoAlteracaoEspecie, 53},
        {toRetornoAlteracaoSeuNumero, 54},
        {toRetornoEqualizacaoVendor, 60},
        {toRetornoRecebimentoInstrucaoAlterarJuros, 77},
    };
    static const TTabelaOcorrencias tabela({codigos}, {codigos},
                                           TextosDados::Textos(u"safra", u"OcorrenciasSafra"), 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

// A list of its own because the two Safra layouts differ. Codes 4, 5, 17, 18, 21, 44, 45, 51 to
// 54, 60 and 77 have no row here, and 43 means toRetornoDespesasProtesto instead of
// toRetornoDespesaCartorio. A row added to one list does not reach the other.
const TTabelaOcorrencias& OcorrenciasSafraBradesco() {
    static const std::initializer_list<TOcorrenciaCodigo> codigos = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoParcialmente, 7},
        {toRetornoBaixaAutomatica, 9},
        {toRetornoBaixadoInstAgencia, 10},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoBaixadoFrancoPagamento, 16},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoEncaminhadoACartorio, 23},
        {toRetornoBaixaPorProtesto, 40},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 41},
        {toRetornoRetiradoDeCartorio, 42},
        {toRetornoDespesasProtesto, 43},
    };
    static const TTabelaOcorrencias tabela({codigos}, {codigos},
                                           TextosDados::Textos(u"safra", u"OcorrenciasSafraBradesco"), 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

// The bank's rejection motives, as its manual words them.
const char* TextoMotivoSafra(int codigo) {
    // Linear search in which the first entry with the code wins. Both layouts read this one set of
    // texts, so a change of wording here shows in each of them.
    for (const TCodigoTexto& m : TextosDados::Textos(u"safra", u"kMotivosSafra"))
        if (m.codigo == codigo) return m.texto;
    // An unknown code gives null, not an empty text, and both callers test for it before they
    // build their description.
    return nullptr;
}

// The bank's upper-case wording in mixed case and plain letters, as the Bradesco-style
// files show it: every word capitalised but the short joining ones.
QString MotivoMisturadoSafra(const char* texto) {
    // The words are compared after accents and capitals are gone, so entries must be plain lower
    // case. The test ignores position: a joining word stays small even at the start of the text.
    static const QStringList kMinusculas = {u"a"_s,   u"o"_s,   u"e"_s,  u"de"_s, u"da"_s, u"do"_s,
                                            u"das"_s, u"dos"_s, u"ao"_s, u"em"_s, u"no"_s, u"na"_s};
    const QString plano = TextoSemAcento(QString::fromUtf8(texto)).toLower();
    QString saida;
    saida.reserve(plano.size());
    qsizetype inicio = 0;
    while (inicio < plano.size()) {
        // Cuts at single spaces. The last word has no space after it, so its end is the end of the
        // text.
        qsizetype fim = plano.indexOf(u' ', inicio);
        if (fim < 0) fim = plano.size();
        QString palavra = plano.mid(inicio, fim - inicio);
        if (!kMinusculas.contains(palavra)) {
            // A capital is due at the start of the word and after a character that is neither
            // letter nor digit, so "modal/ramo" becomes "Modal/Ramo". A digit ends the wait
            // without using it: "2a" stays "2a".
            bool novo = true;
            for (QChar& c : palavra) {
                if (novo && c.isLetter()) c = c.toUpper();
                novo = !c.isLetterOrNumber();
            }
        }
        // The separator goes in only once something has been written, so leading spaces vanish,
        // while a double space inside the text yields an empty word and is kept.
        if (!saida.isEmpty()) saida += u' ';
        saida += palavra;
        inicio = fim + 1;
    }
    return saida;
}

} // namespace

// --- Banco Safra ---

QString TVizeBancoSafra::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // Description, type and code all come from the one table, so a description and its code cannot
    // drift apart between these three methods.
    return OcorrenciasSafra().Descricao(TipoOcorrencia);
}

TVizeTipoOcorrencia TVizeBancoSafra::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasSafra().Tipo(CodOcorrencia);
}

QString TVizeBancoSafra::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafra().Codigo(TipoOcorrencia);
}

QString TVizeBancoSafra::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // Only a refused registration has motives worded here; another occurrence gives an empty text
    // whatever the motive code.
    if (TipoOcorrencia != toRetornoRegistroRecusado) return {};
    const char* texto = TextoMotivoSafra(CodMotivo);
    // A code without an entry still shows its number, so the user can look it up.
    if (!texto) return CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s;
    // The separator depends on the code: up to 12 it is a bare hyphen, from 13 on a hyphen between
    // spaces. Code that splits the description again must expect both forms.
    return CampoZ(CodMotivo, 3) + (CodMotivo <= 12 ? u"-"_s : u" - "_s) + QString::fromUtf8(texto);
}

TVizeTipoOcorrencia TVizeBancoSafra::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    // The remittance movements have their own key in the text data, apart from the return table
    // above and from the Bradesco layout's key.
    return TextosDados::TipoDoCodigo(u"safra", u"Safra.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

// --- Safra via Bradesco ---

QString TVizeBancoSafraBradesco::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafraBradesco().Descricao(TipoOcorrencia);
}

TVizeTipoOcorrencia TVizeBancoSafraBradesco::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasSafraBradesco().Tipo(CodOcorrencia);
}

QString TVizeBancoSafraBradesco::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafraBradesco().Codigo(TipoOcorrencia);
}

QString TVizeBancoSafraBradesco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int CodMotivo) {
    // Tested before the lookup, so this fixed wording wins over whatever the shared texts hold for
    // 115. The occurrence type is ignored in this layout: a motive is described for every
    // occurrence, not just for refusals.
    if (CodMotivo == 115) // the bank's own wording of this one
        return u"115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"_s;
    const char* texto = TextoMotivoSafra(CodMotivo);
    if (!texto) return CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s;
    // Here every known code takes the bare hyphen, and the shared text is recast in mixed case
    // without accents.
    return CampoZ(CodMotivo, 3) + u'-' + MotivoMisturadoSafra(texto);
}

TVizeTipoOcorrencia TVizeBancoSafraBradesco::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"safra", u"SafraBradesco.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

} // namespace qelt::collection
