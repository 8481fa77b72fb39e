// Ailos: return occurrence codes of each layout (both directions, with their texts) and
// the remittance commands read back.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/banks/ailos/BancoAilos.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaAilos {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

const TOcorrenciaAilos kOcorrenciasAilos240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoAbatimentoConcedido, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da alteração dos dados do Sacado"},
    {46, toRetornoProtestoOuSustacaoEstornado, "46-Instrução para cancelar protesto confirmada"},
    {92, toRetornoEntradaNegativacaoRejeitada, "92-Inconsistência Negativação Serasa"},
    {93, toRetornoInclusaoNegativacao, "93-Inclusão Negativação via Serasa"},
    {94, toRetornoExclusaoNegativacao, "94-Exclusão Negativação Serasa"},
};

const TOcorrenciaAilos kOcorrenciasAilos400[] = {
    {2, toRetornoRegistroConfirmado, "02-Confirmação de entrada de título"},
    {3, toRetornoComandoRecusado, "03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação de recebimento da instrução de desconto"},
    {9, toRetornoBaixado, "09-Baixa de Título"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Alteração de Vencimento do título"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, toRetornoConfInstrucaoProtesto, "19-Confirmação de recebimento de instruções para protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {24, toRetornoConfInstrucaoSustarProtesto, "24-Sustar Protesto"},
    {25, toRetornoProtestado, "25-Protestado e baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução rejeitada"},
    {28, toRetornoDebitoTarifas, "28–Débito de tarifas/custas"},
};

template <std::size_t N>
const TOcorrenciaAilos* PorCodigoAilos(const TOcorrenciaAilos (&tabela)[N], int codigo) {
    for (const TOcorrenciaAilos& o : tabela)
        if (o.codigo == codigo) return &o;
    return nullptr;
}

template <std::size_t N>
const TOcorrenciaAilos* PorTipoAilos(const TOcorrenciaAilos (&tabela)[N], TVizeTipoOcorrencia tipo) {
    for (const TOcorrenciaAilos& o : tabela)
        if (o.tipo == tipo) return &o;
    return nullptr;
}

} // namespace

TVizeTipoOcorrencia TVizeBancoAilos::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TOcorrenciaAilos* o = VIZeBoleto().LayoutRemessa == c240
                                    ? PorCodigoAilos(kOcorrenciasAilos240, CodOcorrencia)
                                    : PorCodigoAilos(kOcorrenciasAilos400, CodOcorrencia);
    return o ? o->tipo : toRetornoOutrasOcorrencias;
}

QString TVizeBancoAilos::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TOcorrenciaAilos* o = VIZeBoleto().LayoutRemessa == c240
                                    ? PorTipoAilos(kOcorrenciasAilos240, TipoOcorrencia)
                                    : PorTipoAilos(kOcorrenciasAilos400, TipoOcorrencia);
    return o ? CampoZ(o->codigo, 2) : QString();
}

QString TVizeBancoAilos::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const TOcorrenciaAilos* o = VIZeBoleto().LayoutRemessa == c240
                                    ? PorTipoAilos(kOcorrenciasAilos240, TipoOcorrencia)
                                    : PorTipoAilos(kOcorrenciasAilos400, TipoOcorrencia);
    return o ? QString::fromUtf8(o->descricao) : QString();
}

TVizeTipoOcorrencia TVizeBancoAilos::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    switch (CodOcorrencia) {
    case 2:
        return toRemessaBaixar;
    case 4:
        return toRemessaConcederAbatimento;
    case 5:
        return toRemessaCancelarAbatimento;
    case 6:
        return toRemessaAlterarVencimento;
    case 7:
        return toRemessaAlterarControleParticipante;
    case 8:
        return toRemessaAlterarNumeroControle;
    case 9:
        return toRemessaProtestar;
    case 10:
        return toRemessaCancelarInstrucaoProtestoBaixa;
    case 11:
        return toRemessaDispensarJuros;
    case 12:
        return toRemessaAlterarNomeEnderecoSacado;
    case 31:
        return toRemessaOutrasOcorrencias;
    case 32:
        return toRemessaCancelarDesconto;
    default:
        return toRemessaRegistrar;
    }
}

} // namespace qelt::collection
