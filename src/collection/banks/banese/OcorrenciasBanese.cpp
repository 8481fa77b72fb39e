// Banese's occurrence codes (four of them only in CNAB 240) and motive texts.
#include "collection/TextosCNAB.h"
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

const std::initializer_list<TCodigoTexto> kTextosBanese = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Transferência de Carteira - Entrada"},
    {5, "05-Transferencia Carteira - Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixa"},
    {11, "11-Título em Carteira(Em Ser)"},
    {12, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, "23-Remessa a Cartório"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, "28-Débito de Tarifas/Custas"},
    {29, "29-Ocorrência do Sacado"},
    {30, "30-Alteração de Outros Dados Rejeitada"},
    {33, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, "51-Título DDA Reconhecido pelo Sacado"},
    {52, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, "53-Título DDA Recusado pela CIP"},
    {98, "98-Instrução de Protesto Processada"},
    {99, "99-Remessa Rejeitada"},
};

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
        {{toRetornoBaixado},
         {{9, "COMANDADA BANCO"},
          {10, "COMANDADA CLIENTE ARQUIVO"},
          {11, "COMANDADA CLIENTE ONLINE"},
          {12, "DECURSO PRAZO CLIENTE"},
          {13, "DECURSO PRAZO BANCO"},
          {14, "PROTESTADO"},
          {15, "TITULO EXCLUIDO"}}},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne},
         TextosCNAB::Textos(TextosCNAB::BanestesRejeicoes(), {},
                            {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                             35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
                             52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68})},
        {{toRetornoLiquidado},
         {{1, "POR SALDO"},
          {2, "POR CONTA"},
          {3, "NO PROPRIO BANCO"},
          {4, "COMPENSAÇÃO ELETRONICA"},
          {5, "COMPENSAÇÃO CONVENCIONAL"},
          {6, "POR MEIO ELETRÔNICO"},
          {7, "DEPOIS DE FERIADO LOCAL"},
          {8, "EM CARTÓRIO"}}},
        {{toRetornoTarifaOcorrencias},
         {{1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
          {2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
          {3, "TARIFA DE SUSTAÇÃO"},
          {4, "TARIFA DE PROTESTO"},
          {5, "TARIFA DE OUTRAS INSTRUÇOES"},
          {6, "TARIFA DE OUTRAS OCORRENCIAS"},
          {7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
          {8, "CUSTAS DE PROTESTO"},
          {9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
          {10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
          {11, "CUSTAS DE EDITAL"},
          {12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
          {13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
          {14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
          {15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
          {16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
          {17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
          {18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
          {19, "TARIFA SOBRE ARQUIVO MENSAL"},
          {20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"}}},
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
