#include "collection/banks/bradesco/OcorrenciasBradesco.h"

#include "collection/BoletoUtil.h"

namespace qelt::collection::OcorrenciasBradesco {

namespace {

struct TLinha {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

const TLinha k240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento,
     "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento,
     "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero,
     "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante,
     "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Beneficiário Final"},
    {44, toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, toRemessaTransferenciaCarteira,
     "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

const TLinha k400[] = {
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

const TLinha kComum[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
};

template <size_t N> const TLinha* PorCodigo(const TLinha (&t)[N], int codigo) {
    for (const TLinha& l : t)
        if (l.codigo == codigo) return &l;
    return nullptr;
}

template <size_t N> const TLinha* PorTipo(const TLinha (&t)[N], TVizeTipoOcorrencia tipo) {
    for (const TLinha& l : t)
        if (l.tipo == tipo) return &l;
    return nullptr;
}

} // namespace

TVizeTipoOcorrencia Tipo(int codigo, bool c240) {
    const TLinha* l = c240 ? PorCodigo(k240, codigo) : PorCodigo(k400, codigo);
    if (!l) l = PorCodigo(kComum, codigo);
    return l ? l->tipo : toRetornoOutrasOcorrencias;
}

QString Codigo(TVizeTipoOcorrencia tipo, bool c240) {
    const TLinha* l = c240 ? PorTipo(k240, tipo) : PorTipo(k400, tipo);
    if (!l) l = PorTipo(kComum, tipo);
    return l ? CampoZ(l->codigo, 2) : QStringLiteral("02");
}

QString Descricao(TVizeTipoOcorrencia tipo, bool c240, bool avalista43) {
    const int codigo = Codigo(tipo, c240).toInt();
    if (c240 && codigo == 43 && avalista43)
        return QStringLiteral("43-Confirmação da Alteração dos Dados do Sacador/Avalista");
    const TLinha* l = c240 ? PorCodigo(k240, codigo) : PorCodigo(k400, codigo);
    if (!l) l = PorCodigo(kComum, codigo);
    return l ? QString::fromUtf8(l->texto) : QString();
}

TVizeTipoOcorrencia TipoRemessa(int codigo, bool comandos1011) {
    switch (codigo) {
    case 2:
        return toRemessaBaixar;
    case 3:
        return toRemessaProtestoFinsFalimentares;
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
        return comandos1011 ? toRemessaCancelarInstrucaoProtestoBaixa : toRemessaRegistrar;
    case 11:
        return comandos1011 ? toRemessaCancelarInstrucaoProtesto : toRemessaRegistrar;
    case 18:
        return comandos1011 ? toRemessaRegistrar : toRemessaCancelarInstrucaoProtestoBaixa;
    case 19:
        return comandos1011 ? toRemessaRegistrar : toRemessaCancelarInstrucaoProtesto;
    case 22:
        return toRemessaTransfCessaoCreditoIDProd10;
    case 23:
        return toRemessaTransferenciaCarteira;
    case 24:
        return toRemessaDevTransferenciaCarteira;
    case 31:
        return toRemessaOutrasOcorrencias;
    case 68:
        return toRemessaAcertarRateioCredito;
    case 69:
        return toRemessaCancelarRateioCredito;
    default:
        return toRemessaRegistrar;
    }
}

QString CodigoRemessa(TVizeTipoOcorrencia tipo, bool c240) {
    struct TComando {
        TVizeTipoOcorrencia tipo;
        const char* c240;
        const char* c400;
    };
    static const TComando kComandos[] = {
        {toRemessaBaixar, "02", "02"},
        {toRemessaProtestoFinsFalimentares, "01", "03"},
        {toRemessaConcederAbatimento, "04", "04"},
        {toRemessaCancelarAbatimento, "05", "05"},
        {toRemessaAlterarVencimento, "06", "06"},
        {toRemessaConcederDesconto, "07", "01"},
        {toRemessaAlterarControleParticipante, "01", "07"},
        {toRemessaCancelarDesconto, "08", "01"},
        {toRemessaAlterarNumeroControle, "01", "08"},
        {toRemessaProtestar, "09", "09"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
        {toRemessaCancelarInstrucaoProtesto, "11", "19"},
        {toRemessaDispensarJuros, "13", "01"},
        {toRemessaDispensarMulta, "15", "01"},
        {toRemessaAlterarValorTitulo, "01", "20"},
        {toRemessaTransferenciaCarteira, "01", "23"},
        {toRemessaDevTransferenciaCarteira, "01", "24"},
        {toRemessaAlterarNomeEnderecoSacado, "31", "01"},
        {toRemessaOutrasOcorrencias, "01", "31"},
        {toRemessaNegativacaoSemProtesto, "45", "01"},
        {toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
    };
    for (const TComando& c : kComandos)
        if (c.tipo == tipo) return QString::fromLatin1(c240 ? c.c240 : c.c400);
    return QStringLiteral("01");
}

} // namespace qelt::collection::OcorrenciasBradesco

namespace qelt::collection::OcorrenciasCorrespondente {

namespace {

struct TLinhaCorrespondente {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

const TLinhaCorrespondente kLinhasCorrespondente[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};

} // namespace

TVizeTipoOcorrencia Tipo(int codigo, bool com29) {
    if (codigo == 99) return toRetornoRegistroRecusado;
    for (const auto& l : kLinhasCorrespondente)
        if (l.codigo == codigo && (com29 || codigo != 29)) return l.tipo;
    return toRetornoOutrasOcorrencias;
}

QString Codigo(TVizeTipoOcorrencia tipo, bool com29, const QString& padrao) {
    for (const auto& l : kLinhasCorrespondente)
        if (l.tipo == tipo && (com29 || l.codigo != 29)) return CampoZ(l.codigo, 2);
    return padrao;
}

QString DescricaoCodigo(int codigo, bool com29) {
    for (const auto& l : kLinhasCorrespondente)
        if (l.codigo == codigo && (com29 || codigo != 29)) return QString::fromUtf8(l.texto);
    return {};
}

} // namespace qelt::collection::OcorrenciasCorrespondente
