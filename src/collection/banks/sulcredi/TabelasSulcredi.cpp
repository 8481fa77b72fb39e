// Sulcredi: return occurrences, remittance commands both ways and motive texts by occurrence.
#include "collection/BoletoUtil.h"
#include "collection/banks/sulcredi/BancoSulcredi.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaSulcredi {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

const TOcorrenciaSulcredi kOcorrenciasSulcredi[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {99, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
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

struct TComandoSulcredi {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TComandoSulcredi kComandosSulcredi[] = {
    {1, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaSustarProtestoBaixarTitulo},
    {11, toRemessaSustarProtestoManterCarteira},
    {12, toRemessaAlterarJurosMora},
    {13, toRemessaDispensarJuros},
    {14, toRemessaAlterarMulta},
    {15, toRemessaDispensarMulta},
    {16, toRemessaAlterarDesconto},
    {17, toRemessaNaoConcederDesconto},
    {18, toRemessaAlterarValorAbatimento},
    {19, toRemessaAlterarPrazoLimiteRecebimento},
    {20, toRemessaDispensarPrazoLimiteRecebimento},
    {21, toRemessaAlterarNumeroTituloBeneficiario},
    {22, toRemessaAlterarNumeroControle},
    {23, toRemessaAlterarDadosPagador},
    {24, toRemessaAlterarDadosSacadorAvalista},
    {30, toRemessaRecusaAlegacaoPagador},
    {31, toRemessaAlterarOutrosDados},
    {33, toRemessaAlterarDadosRateioCredito},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, toRemessaPedidoDesagendamentoDebietoAutom},
    {40, toRemessaAlterarProtestoDevolucao},
    {42, toRemessaAlterarEspecieTitulo},
    {43, toRemessaTransferenciaCarteira},
    {44, toRemessaAlterarContratoCobran},
    {45, toRemessaNegativacaoSemProtesto},
    {46, toRemessaBaixaTituloNegativadoSemProtesto},
    {47, toRemessaAlterarValorTitulo},
    {48, toRemessaAlterarValorMinimo},
    {49, toRemessaAlterarValorMaximo},
    {61, toRemessaHibrido},
};

struct TMotivoSulcredi {
    int codigo;
    const char* texto;
};

// Rejection and confirmation motives shared by the groups below (each group lists its codes).
const TMotivoSulcredi kMotivosSulcredi[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código do segmento inválido"},
    {4, "04-Código do movimento não permitido para a carteira"},
    {5, "05-Código de movimento inválido"},
    {7, "07-Agência/Conta/Dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {9, "09-Nosso número duplicado"},
    {10, "10-Carteira inválida"},
    {13, "13-Identificação da emissão do bloqueto inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior à data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/taxa de juros de mora inválido"},
    {28, "28-Código do desconto inválido"},
    {29, "29-Valor do desconto maior ou igual ao valor do título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - já existe desconto anterior"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior ou igual ao valor do título"},
    {36, "36-Concessão de abatimento - já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitida"},
    {41, "41-Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {43, "43-Prazo para baixa/devolução inválido"},
    {44, "44-Código da moeda inválido"},
    {45, "45-Nome do sacado não informado"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {47, "47-Endereço do sacado não informado"},
    {48, "48-CEP inválido"},
    {50, "50-CEP referente a um banco correspondente"},
    {53, "53-Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, "54-Sacador/avalista não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para título não cadastrado"},
    {63, "63-Entrada para título já cadastrado"},
    {65, "65-Limite excedido"},
    {66, "66-Número autorização inexistente"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados da remessa"},
    {69, "69-Débito não agendado - sacado não consta do cadastro de autorizante"},
    {70, "70-Débito não agendado - cedente não autorizado pelo sacado"},
    {71, "71-Débito não agendado - cedente não participa do débito automático"},
    {72, "72-Débito não agendado - código de moeda diferente de R$"},
    {73, "73-Débito não agendado - data de vencimento inválida"},
    {74, "74-Débito não agendado - conforme seu pedido, título não registrado"},
    {75, "75-Débito não agendado - tipo de número de inscrição do debitado inválido"},
    {77, "77-Transferência para desconto não permitida para a carteira do título"},
    {79, "79-Data de juros de mora inválida"},
    {80, "80-Data do desconto inválida"},
    {81, "81-Tentativas de débito esgotadas - baixado"},
    {82, "82-Tentativas de débito esgotadas - pendente"},
    {83, "83-Cancelado pelo sacado e mantido pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {88, "88-E-mail do sacado não lido no período de 5 dias"},
    {89, "89-E-mail do sacado não enviado - título com débito automático"},
    {90, "90-E-mail do sacado não enviado - título de cobrança sem registro"},
    {91, "91-E-mail do sacado não recebido"},
    {94, "94-Título negativado sem protesto"},
};

// Fees and costs: a few worded as the bank does, the others by their number.
const TMotivoSulcredi kTarifasSulcredi[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação/exclusão negativação"},
    {4, "04-Tarifa de protesto/inclusão negativação"},
    {5, "05-Tarifa de outras instruções"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa título pago na cooperativa"},
    {14, "14-Tarifa título pago compensação"},
    {15, "15-Tarifa título baixado não pago"},
    {16, "16-Tarifa alteração de vencimento"},
    {17, "17-Tarifa concessão abatimento"},
    {18, "18-Tarifa cancelamento de abatimento"},
    {19, "19-Tarifa concessão desconto"},
    {20, "20-Tarifa cancelamento desconto"},
    {21, "21-Tarifa título pago cics"},
    {22, "22-Tarifa título pago Internet"},
    {23, "23-Tarifa título pago term. gerencial serviços"},
    {24, "24-Tarifa título pago Pág-Contas"},
    {25, "25-Tarifa título pago Fone Fácil"},
    {26, "26-Tarifa título déb. postagem"},
    {27, "27-Tarifa impressão de títulos pendentes"},
    {28, "28-Tarifa título pago BDN"},
    {29, "29-Tarifa título pago Term. Multi Função"},
    {30, "30-Impressão de títulos baixados"},
    {31, "31-Impressão de títulos pagos"},
    {32, "32-Tarifa título pago Pagfor"},
    {33, "33-Tarifa reg/pgto – guichê caixa"},
    {34, "34-Tarifa título pago retaguarda"},
    {35, "35-Tarifa título pago Subcentro"},
    {36, "36-Tarifa título pago cartão de crédito"},
    {37, "37-Tarifa título pago comp eletrônica"},
    {38, "38-Tarifa título baix. pg. cartório"},
    {39, "39-Tarifa título baixado acerto banco"},
    {40, "40-Baixa registro em duplicidade"},
    {41, "41-Tarifa título baixado decurso prazo"},
    {42, "42-Tarifa título baixado judicialmente"},
    {43, "43-Tarifa título baixado via remessa"},
    {44, "44-Tarifa título baixado rastreamento"},
    {45, "45-Tarifa título baixado conf. pedido"},
    {46, "46-Tarifa título baixado protestado"},
    {47, "47-Tarifa título baixado p/ devolução"},
    {48, "48-Tarifa título baixado franco pagto"},
    {49, "49-Tarifa título baixado sustação judicial"},
    {50, "50-Tarifa título sustado judicialmente"},
    {51, "51-Tarifa título transferido desconto"},
    {52, "52-Cobrado baixa manual"},
    {53, "53-Baixa por acerto cliente"},
    {54, "54-Tarifa baixa por contabilidade"},
    {55, "55-Tarifa tentativa cons deb aut"},
    {56, "56-Tarifa crédito on-line"},
    {57, "57-Tarifa reg/pagto correspondente"},
    {58, "58-Tarifa emissão papeleta"},
    {59, "59-Tarifa fornec papeleta semi preenchida"},
    {60, "60-Acondicionador de papeletas (RPB)S"},
    {61, "61-Acond. de papelatas (RPB)s PERSONAL"},
    {62, "62-Papeleta formulário branco"},
    {63, "63-Formulário A4 serrilhado"},
    {64, "64-Fornecimento de softwares transmiss"},
    {65, "65-Fornecimento de softwares consulta"},
    {66, "66-Fornecimento Micro Completo"},
    {67, "67-Fornecimento MODEN"},
    {68, "68-Fornecimento de máquinas óticas"},
    {69, "69-Fornecimento de impressoras"},
    {70, "70-Reativação de título"},
    {71, "71-Alteração de produto negociado"},
    {72, "72-Tarifa emissão de contra recibo"},
    {73, "73-Tarifa emissão 2ª via papeleta"},
    {74, "74-Tarifa regravação arquivo retorno"},
    {75, "75-Arq. títulos a vencer mensal"},
    {76, "76-Listagem auxiliar de crédito"},
    {77, "77-Tarifa cadastro cartela instrução permanente"},
    {78, "78-Canalização de crédito"},
    {79, "79-Cadastro de mensagem fixa"},
    {80, "80-Tarifa reapresentação automática título"},
    {81, "81-Tarifa registro título déb. automático"},
    {82, "82-Tarifa rateio de crédito"},
    {83, "83-Tarifa de sustação de protesto"},
    {84, "84-Emissão papeleta sem valor"},
    {85, "85-Sem uso"},
    {86, "86-Cadastro de reembolso de diferença"},
    {87, "87-Relatório fluxo de pagto"},
    {88, "88-Emissão extrato mov. carteira"},
    {89, "89-Mensagem campo local de pagto"},
    {90, "90-Cadastro concessionária serv. publ."},
    {91, "91-Classif. extrato conta corrente"},
    {92, "92-Contabilidade especial"},
    {93, "93-Realimentação pagto"},
    {94, "94-Repasse de créditos"},
    {95, "95-Tarifa reg. pagto outras mídias"},
    {96, "96-Tarifa reg/pagto – Net Empresa"},
    {97, "97-Tarifa título pago vencido"},
    {98, "98-TR tít. baixado por decurso prazo"},
    {99, "99-Arquivo retorno antecipado"},
    {100, "100-Arquivo retorno Hora/Hora"},
    {101, "101-TR. agendamento déb aut"},
    {102, "102-TR. tentativa cons déb aut"},
    {103, "103-TR crédito on-line"},
    {104, "104-TR. agendamento rat. crédito"},
    {105, "105-TR. emissão papeleta"},
    {106, "106-Tarifa emissão papeleta pela cooperativa"},
    {107, "107-Tarifa título pago boleto eletrônico"},
    {110, "110-Tarifa reg/pagto Mobile"},
};

struct TGrupoSulcredi {
    TVizeTipoOcorrencia tipo;
    std::initializer_list<int> codigos;
};

const TGrupoSulcredi kGruposSulcredi[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada,
     {1,  4,  5,  8,  15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33,
      34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60, 79, 80, 85, 88, 91}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
    {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94}},
    {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
    {toRetornoRegistroConfirmado, {1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
                                   53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86, 89, 90}},
    {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                 44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
};

template <std::size_t N> const char* TextoSulcredi(const TMotivoSulcredi (&tabela)[N], int codigo) {
    for (const TMotivoSulcredi& m : tabela)
        if (m.codigo == codigo) return m.texto;
    return nullptr;
}

// The motives whose text depends on the occurrence.
const char* MotivoProprioSulcredi(TVizeTipoOcorrencia tipo, int codigo) {
    switch (tipo) {
    case toRetornoBaixadoInstAgencia:
        return codigo == 0    ? "00-Baixado conforme instruções da agência"
               : codigo == 14 ? "14-Título protestado"
               : codigo == 15 ? "15-Título excluído"
               : codigo == 16 ? "16-Título baixado pelo banco por decurso de prazo"
               : codigo == 20 ? "20-Título baixado e transferido para desconto"
                              : nullptr;
    case toRetornoBaixadoViaArquivo:
        return codigo == 0    ? "00-Ocorrencia aceita"
               : codigo == 10 ? "10=Baixa comandada pelo cliente"
                              : nullptr;
    case toRetornoEntradaRejeitaCEPIrregular:
        return codigo == 48 ? "48-CEP invalido" : nullptr;
    case toRetornoLiquidado:
        return codigo == 0    ? "00-Titulo pago com dinheiro"
               : codigo == 15 ? "15-Titulo pago com cheque"
               : codigo == 42 ? "42-Rateio nao efetuado"
                              : nullptr;
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoLiquidadoEmCartorio:
        return codigo == 0 ? "00-Pago com dinheiro" : codigo == 15 ? "15-Pago com cheque" : nullptr;
    case toRetornoOcorrenciasDoSacado:
        return codigo == 78    ? "78-Sacado alega que faturamento e indevido"
               : codigo == 116 ? "116-Sacado aceita/reconhece o faturamento"
                               : nullptr;
    case toRetornoRegistroConfirmado:
        return codigo == 0 ? "00-Ocorrencia aceita" : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

TVizeTipoOcorrencia TVizeBancoSulcredi::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaSulcredi& o : kOcorrenciasSulcredi)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoSulcredi::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaSulcredi& o : kOcorrenciasSulcredi)
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoSulcredi::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TOcorrenciaSulcredi& o : kOcorrenciasSulcredi)
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

QString TVizeBancoSulcredi::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (const char* proprio = MotivoProprioSulcredi(TipoOcorrencia, CodMotivo))
        return QString::fromUtf8(proprio);
    if (TipoOcorrencia == toRetornoDebitoTarifas) {
        if (const char* texto = TextoSulcredi(kTarifasSulcredi, CodMotivo)) return QString::fromUtf8(texto);
    }
    for (const TGrupoSulcredi& g : kGruposSulcredi) {
        if (g.tipo != TipoOcorrencia) continue;
        if (std::find(g.codigos.begin(), g.codigos.end(), CodMotivo) != g.codigos.end())
            if (const char* texto = TextoSulcredi(kMotivosSulcredi, CodMotivo))
                return QString::fromUtf8(texto);
    }
    return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
}

TVizeTipoOcorrencia TVizeBancoSulcredi::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSulcredi& c : kComandosSulcredi)
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoSulcredi::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TComandoSulcredi& c : kComandosSulcredi)
        if (c.tipo == TipoOcorrencia) return CampoZ(c.codigo, 2);
    return u"01"_s;
}

} // namespace qelt::collection
