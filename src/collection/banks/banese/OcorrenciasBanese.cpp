// Banese's occurrence codes (four of them only in CNAB 240) and motive texts.
#include "collection/TextosDados.h"
#include "collection/banks/banese/BancoBanese.h"

#include "collection/Boleto.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Converts Banese return codes to occurrence types and back, and turns occurrences and motives
// into text. The pairs below are macros so that one list serves both table builders: the CNAB 240
// table adds four more pairs, the CNAB 400 table uses the common ones alone. Ocorrencias() picks
// the table by the remittance layout on each call, and the three occurrence conversions go through
// it. Motive texts come from a separate table that does not depend on the layout.
#define QELT_BANESE_COMUNS                                                                                   \
    {toRetornoRegistroConfirmado, 2}, {toRetornoRegistroRecusado, 3},                                        \
        {toRetornoTransferenciaCarteiraEntrada, 4}, {toRetornoTransferenciaCarteiraBaixa, 5},                \
        {toRetornoLiquidado, 6}, {toRetornoRecebimentoInstrucaoConcederDesconto, 7},                         \
        {toRetornoRecebimentoInstrucaoCancelarDesconto, 8}, {toRetornoBaixado, 9},                           \
        {toRetornoTituloEmSer, 11}, {toRetornoAbatimentoConcedido, 12}, {toRetornoAbatimentoCancelado, 13},  \
        {toRetornoVencimentoAlterado, 14}, {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},                   \
        {toRetornoRecebimentoInstrucaoProtestar, 19}, {toRetornoRecebimentoInstrucaoSustarProtesto, 20},     \
        {toRetornoSegundaViaInstrumentoProtesto, 21}, {toRetornoSegundaViaInstrumentoProtestoCartorio, 22},  \
        {toRetornoEncaminhadoACartorio, 23}, {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 24},     \
        {toRetornoBaixaPorProtesto, 25}, {toRetornoInstrucaoRejeitada, 26}, {toRetornoDadosAlterados, 27},   \
        {toRetornoDebitoTarifas, 28}, {toRetornoAlteracaoDadosRejeitados, 30},                               \
        {toRetornoAlteracaoSeuNumero, 40}, {toRetornoRecebimentoInstrucaoAlterarDados, 42},                  \
        {toRetornoAlterarSacadorAvalista, 43}, {toRetornoTituloDDAReconhecidoPagador, 51},                   \
        {toRetornoTituloDDANaoReconhecidoPagador, 52}, {toRetornoTituloDDARecusadoCIP, 53},                  \
        {toRetornoProtestado, 98}, {                                                                         \
        toRetornoRemessaRejeitada, 99                                                                        \
    }

// A pair added here is known to the CNAB 240 table alone; one that belongs to both layouts goes in
// the common list, and no code should stand in both lists.
#define QELT_BANESE_SO_240                                                                                   \
    {toRetornoOcorrenciasDoSacado, 29}, {toRetornoAcertoDadosRateioCredito, 33},                             \
        {toRetornoCancelamentoDadosRateio, 34}, {                                                            \
        toRetornoDesagendamentoDebitoAutomatico, 35                                                          \
    }

const TTabelaOcorrencias& OcorrenciasBanese240() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // reference handed out stays valid. The pair groups are given twice because the constructor
    // takes two sets, and both must stay equal here.
    static const TTabelaOcorrencias tabela(
        {{QELT_BANESE_SO_240}, {QELT_BANESE_COMUNS}}, {{QELT_BANESE_SO_240}, {QELT_BANESE_COMUNS}},
        TextosDados::Textos(u"febraban", u"BaneseOcorrencias"), 2, toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasBanese400() {
    // Codes 29, 33, 34 and 35 are left out of both sets, so they have no pair of their own in this
    // layout. The texts are the same group that the CNAB 240 table uses.
    static const TTabelaOcorrencias tabela({{QELT_BANESE_COMUNS}}, {{QELT_BANESE_COMUNS}},
                                           TextosDados::Textos(u"febraban", u"BaneseOcorrencias"), 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

#undef QELT_BANESE_COMUNS
#undef QELT_BANESE_SO_240

const TTabelaMotivos& MotivosBanese() {
    // Each row ties one or more occurrences to a list of motive texts. The same motive number can
    // therefore read differently under toRetornoBaixado and toRetornoLiquidado, and an occurrence
    // without a row has no motives at all.
    static const TTabelaMotivos tabela({
        {{toRetornoBaixado}, TextosDados::Textos(u"banese", u"MotivosBanese.Baixado")},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne},
         TextosDados::Textos(u"banese", u"Rejeicoes")},
        {{toRetornoLiquidado}, TextosDados::Textos(u"banese", u"MotivosBanese.Liquidado")},
        {{toRetornoTarifaOcorrencias}, TextosDados::Textos(u"febraban", u"BanestesTarifas")},
    });
    return tabela;
}

} // namespace

const TTabelaOcorrencias& TVizeBancoBanese::Ocorrencias() const {
    // Any layout other than c240 gets the CNAB 400 table. The choice follows LayoutRemessa even
    // when a return is being read, so the layout has to be set before codes are converted.
    return VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasBanese240() : OcorrenciasBanese400();
}

TVizeTipoOcorrencia TVizeBancoBanese::CodOcorrenciaToTipo(int CodOcorrencia) {
    return Ocorrencias().Tipo(CodOcorrencia);
}

QString TVizeBancoBanese::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return Ocorrencias().Codigo(TipoOcorrencia);
}

QString TVizeBancoBanese::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // The type goes to its code first and the text is looked up by that number, so the description
    // follows the table of the current layout. A code that is not a number would be looked up as
    // 0, the result of a failed toInt().
    return Ocorrencias().TextoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
}

QString TVizeBancoBanese::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const TTabelaMotivos& motivos = MotivosBanese();
    // An occurrence without a row gives an empty string, which differs from a known occurrence
    // with an unknown motive: that one gets the numbered fallback below.
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    // Motive 7 without a text of its own becomes "07 - Outros Motivos", so the number from the
    // bank still reaches the user.
    return texto.isEmpty() ? PadLeft(QString::number(CodMotivo), 2, u'0') + u" - Outros Motivos"_s : texto;
}

} // namespace qelt::collection
