// Sicredi: return occurrence codes (per layout, then common), remittance commands read
// back and the changed-field codes of command 31.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/sicredi/BancoSicredi.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// A null descricao has a meaning: the row still turns its code into a type, but PorTipoSicredi
// skips it, and the description is then looked for in the common table.
struct TOcorrenciaSicredi {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

// These rows are searched before the common table, so a code listed here hides the same code
// there. Both searches take the first match, which makes row order matter if a code or a type is
// ever repeated.
const std::vector<TOcorrenciaSicredi> kOcorrenciasSicredi400 = {
    {7, toRetornoIntensaoPagamento, "07-Intenção de pagamento"},
    {8, toRetornoOutrasOcorrencias, nullptr},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {29, toRetornoRejeicaoSacado, "29-Rejeição do Pagador"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoAlteracaoDadosNovaEntrada, "33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção em Carteira"},
    {35, toRetornoAceiteSacado, "35-Aceite do Pagador"},
};

// The same number can mean something else than in CNAB 400: 24 is an irregular CEP there and a
// withdrawal from the registry here, and 27 is a refused write-off there and a confirmed change
// here. Code 10 has no text, so its description, and the code for its type, have to come from the
// common table.
const std::vector<TOcorrenciaSicredi> kOcorrenciasSicredi240 = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do desconto"},
    {10, toRetornoBaixadoInstAgencia, nullptr},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, toRetornoBaixaRejeitada, "36-Baixa Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título Dda Reconhecido Pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título Dda não Reconhecido Pelo Pagador"},
    {91, toRetornoIntensaoPagamento, "91-Intenção de Pagamento"},
};

// The pointer returned points into the table passed in, so that table must outlive its use. Null
// means "not in this table" and lets the caller try the next one.
const TOcorrenciaSicredi* PorCodigoSicredi(const std::vector<TOcorrenciaSicredi>& tabela, int codigo) {
    for (const TOcorrenciaSicredi& o : tabela)
        if (o.codigo == codigo) return &o;
    return nullptr;
}

// Some codes name their type in one direction only (code 08 of CNAB 400 reads as "other
// occurrences", which has no code of its own); entries without a text are read-only.
const TOcorrenciaSicredi* PorTipoSicredi(const std::vector<TOcorrenciaSicredi>& tabela,
                                         TVizeTipoOcorrencia tipo) {
    for (const TOcorrenciaSicredi& o : tabela)
        if (o.tipo == tipo && o.descricao) return &o;
    return nullptr;
}

} // namespace

// The layout's own table comes first, the common one second. Any layout other than c240 is read
// with the CNAB 400 rows. Code 7 thus becomes toRetornoRecebimentoInstrucaoConcederDesconto under
// c240 and toRetornoIntensaoPagamento otherwise.
TVizeTipoOcorrencia TVizeBancoSicredi::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TOcorrenciaSicredi* o = VIZeBoleto().LayoutRemessa == c240
                                      ? PorCodigoSicredi(kOcorrenciasSicredi240, CodOcorrencia)
                                      : PorCodigoSicredi(kOcorrenciasSicredi400, CodOcorrencia);
    if (!o)
        o = PorCodigoSicredi(
            TextosDados::Tabela<TOcorrenciaSicredi>(u"sicredi", u"kOcorrenciasSicrediComuns"), CodOcorrencia);
    // A code found in neither table is no error; it reads as toRetornoOutrasOcorrencias.
    return o ? o->tipo : toRetornoOutrasOcorrencias;
}

// Runs the same two-step search from type to code, over rows that have a text.
// toRetornoIntensaoPagamento gives 91 under c240 and 07 under CNAB 400.
QString TVizeBancoSicredi::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TOcorrenciaSicredi* o = VIZeBoleto().LayoutRemessa == c240
                                      ? PorTipoSicredi(kOcorrenciasSicredi240, TipoOcorrencia)
                                      : PorTipoSicredi(kOcorrenciasSicredi400, TipoOcorrencia);
    if (!o)
        o = PorTipoSicredi(TextosDados::Tabela<TOcorrenciaSicredi>(u"sicredi", u"kOcorrenciasSicrediComuns"),
                           TipoOcorrencia);
    // Applies only when neither table has a row with a text for toRetornoBaixado; a row in either
    // one takes precedence over this "09".
    if (!o && TipoOcorrencia == toRetornoBaixado) return u"09"_s;
    // A type without a code falls back to "02", so the result is never empty, and "02" alone does
    // not prove that the type was known.
    return o ? CampoZ(o->codigo, 2) : u"02"_s;
}

// The type is turned into its code first and the text is then found by that code, so types that
// share a code share a description. An unknown type arrives here as 2 and gets the text of code
// 02.
QString TVizeBancoSicredi::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    const TOcorrenciaSicredi* o = VIZeBoleto().LayoutRemessa == c240
                                      ? PorCodigoSicredi(kOcorrenciasSicredi240, codigo)
                                      : PorCodigoSicredi(kOcorrenciasSicredi400, codigo);
    // A row without a text counts as a miss here, though it is a hit in CodOcorrenciaToTipo.
    // Without the second test the common table's text for such a code would not be reached.
    if (!o || !o->descricao)
        o = PorCodigoSicredi(
            TextosDados::Tabela<TOcorrenciaSicredi>(u"sicredi", u"kOcorrenciasSicrediComuns"), codigo);
    return o && o->descricao ? QString::fromUtf8(o->descricao) : u"02-Entrada Confirmada"_s;
}

// LayoutRemessa is not consulted here, unlike in the return lookups above.
TVizeTipoOcorrencia TVizeBancoSicredi::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"sicredi", u"Sicredi.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

QString
TVizeBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados CompOcorrencia) {
    // Letters here and texts in CompOcorrenciaOutrosDadosToDescricao are two separate switches
    // over the same values, so a new complement has to be added to both.
    switch (CompOcorrencia) {
    case TCompDesconto:
        return u"A"_s;
    case TCompJurosDia:
        return u"B"_s;
    case TCompDescontoDiasAntecipacao:
        return u"C"_s;
    case TCompDataLimiteDesconto:
        return u"D"_s;
    case TCompCancelaProtestoAutomatico:
        return u"E"_s;
    case TCompCarteiraCobranca:
        return u"F"_s;
    case TCompCancelaNegativacaoAutomatica:
        return u"G"_s;
    // An unlisted complement gives one blank, not an empty string, so the result is one character
    // long in every case.
    default:
        return u" "_s;
    }
}

QString TVizeBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(
    TVizeComplementoOcorrenciaOutrosDados CompOcorrencia) {
    switch (CompOcorrencia) {
    case TCompDesconto:
        return u"Desconto"_s;
    case TCompJurosDia:
        return u"Juros por dia"_s;
    case TCompDescontoDiasAntecipacao:
        return u"Desconto por dia de antecipação "_s;
    case TCompDataLimiteDesconto:
        return u"Data limite para concessão de desconto"_s;
    case TCompCancelaProtestoAutomatico:
        return u"Cancelamento de protesto automático "_s;
    case TCompCarteiraCobranca:
        return u"Carteira de cobrança"_s;
    case TCompCancelaNegativacaoAutomatica:
        return u"Cancelamento de negativação automática"_s;
    // Here an unlisted complement gives an empty string, unlike the blank of the code method, so
    // callers can test it with isEmpty.
    default:
        return {};
    }
}

} // namespace qelt::collection
