// Banese's occurrence codes (four of them only in CNAB 240) and motive texts.
#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/banese/BancoBanese.h"

#include "collection/Boleto.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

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

#define QELT_BANESE_SO_240                                                                                   \
    {toRetornoOcorrenciasDoSacado, 29}, {toRetornoAcertoDadosRateioCredito, 33},                             \
        {toRetornoCancelamentoDadosRateio, 34}, {                                                            \
        toRetornoDesagendamentoDebitoAutomatico, 35                                                          \
    }

const std::vector<TCodigoTexto>& kTextosBanese = TextosCNAB::BaneseOcorrencias();

const TTabelaOcorrencias& OcorrenciasBanese240() {
    static const TTabelaOcorrencias tabela({{QELT_BANESE_SO_240}, {QELT_BANESE_COMUNS}},
                                           {{QELT_BANESE_SO_240}, {QELT_BANESE_COMUNS}}, kTextosBanese, 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasBanese400() {
    static const TTabelaOcorrencias tabela({{QELT_BANESE_COMUNS}}, {{QELT_BANESE_COMUNS}}, kTextosBanese, 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

#undef QELT_BANESE_COMUNS
#undef QELT_BANESE_SO_240

const TTabelaMotivos& MotivosBanese() {
    static const TTabelaMotivos tabela({
        {{toRetornoBaixado}, TextosDados::Textos(u"banese", u"MotivosBanese.Baixado")},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne},
         TextosCNAB::Textos(TextosCNAB::BanestesRejeicoes(), {},
                            {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                             35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
                             52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68})},
        {{toRetornoLiquidado}, TextosDados::Textos(u"banese", u"MotivosBanese.Liquidado")},
        {{toRetornoTarifaOcorrencias}, TextosCNAB::Textos(TextosCNAB::BanestesTarifas(), {})},
    });
    return tabela;
}

} // namespace

const TTabelaOcorrencias& TVizeBancoBanese::Ocorrencias() const {
    return VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasBanese240() : OcorrenciasBanese400();
}

TVizeTipoOcorrencia TVizeBancoBanese::CodOcorrenciaToTipo(int CodOcorrencia) {
    return Ocorrencias().Tipo(CodOcorrencia);
}

QString TVizeBancoBanese::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return Ocorrencias().Codigo(TipoOcorrencia);
}

QString TVizeBancoBanese::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return Ocorrencias().TextoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
}

QString TVizeBancoBanese::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const TTabelaMotivos& motivos = MotivosBanese();
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? PadLeft(QString::number(CodMotivo), 2, u'0') + u" - Outros Motivos"_s : texto;
}

} // namespace qelt::collection
