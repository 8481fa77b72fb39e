// Sicoob code tables: return occurrences, their codes and texts, commands back from their
// codes and motive texts (the same for CNAB 240 and 400).
#include "collection/BoletoUtil.h"
#include "collection/banks/sicoob/BancoSicoob.h"
#include "collection/banks/sicoob/MotivosSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodigoTipoSicoob {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TCodigoTipoSicoob kCodigoParaTipoSicoob[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {99, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {21, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {98, toRetornoProtestado},
};

struct TTipoCodigoSicoob {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

const TTipoCodigoSicoob kTipoParaCodigoSicoob[] = {
    {toRetornoRegistroRecusado, 3},
    {toRetornoTransferenciaCarteiraEntrada, 4},
    {toRetornoTransferenciaCarteiraBaixa, 5},
    {toRetornoLiquidado, 6},
    {toRetornoBaixaTransferenciaParaDesconto, 7},
    {toRetornoBaixaSimples, 9},
    {toRetornoBaixaSolicitada, 10},
    {toRetornoTituloEmSer, 11},
    {toRetornoAbatimentoConcedido, 12},
    {toRetornoAbatimentoCancelado, 13},
    {toRetornoVencimentoAlterado, 14},
    {toRetornoLiquidadoEmCartorio, 15},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
    {toRetornoRecebimentoInstrucaoProtestar, 19},
    {toRetornoDebitoEmConta, 20},
    {toRetornoNomeSacadoAlterado, 21},
    {toRetornoEnderecoSacadoAlterado, 22},
    {toRetornoEncaminhadoACartorio, 23},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 24},
    {toRetornoBaixaPorProtesto, 25},
    {toRetornoInstrucaoRejeitada, 26},
    {toRetornoDadosAlterados, 27},
    {toRetornoDebitoTarifas, 28},
    {toRetornoAlteracaoDadosRejeitados, 30},
    {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, 48},
    {toRetornoDespesasProtesto, 96},
    {toRetornoDespesasSustacaoProtesto, 97},
    {toRetornoDebitoCustasAntecipadas, 98},
};

const TCodigoTexto kDescricoesSicoob[] = {
    {2, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {3, "03-COMANDO RECUSADO"},
    {4, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {5, "05-LIQUIDAÇÃO SEM REGISTRO"},
    {6, "06-LIQUIDAÇÃO NORMAL"},
    {9, "09-BAIXA DE TÍTULO"},
    {10, "10-BAIXA SOLICITADA"},
    {11, "11-TÍTULOS EM SER"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {13, "13-ABATIMENTO CANCELADO"},
    {14, "14-ALTERAÇÃO DE VENCIMENTO"},
    {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {19, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {20, "20-DÉBITO EM CONTA"},
    {21, "21-ALTERAÇÃO DE NOME DO SACADO"},
    {22, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {23, "23-ENCAMINHADO A PROTESTO"},
    {24, "24-SUSTAR PROTESTO"},
    {25, "25-BAIXADO E PROTESTADO"},
    {26, "26-INSTRUÇÃO REJEITADA"},
    {27, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {28, "28-DÉBITO DE TARIFAS/CUSTAS"},
    {30, "30-ALTERAÇÃO DADOS REJEITADA"},
    {48, "48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {96, "96-DESPESAS DE PROTESTO"},
    {97, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {98, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
};

const TCodigoTexto kLiquidacaoSicoob[] = {
    {1, "Por Saldo"},
    {2, "Por Conta"},
    {3, "Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por Meio Eletrônico"},
    {7, "Após Feriado Local"},
    {8, "Em Cartório"},
    {9, "Comandada Banco"},
    {10, "Comandada Cliente Arquivo"},
    {11, "Comandada Cliente On-line"},
    {12, "Decurso Prazo - Cliente"},
    {13, "Decurso Prazo - Banco"},
    {14, "Protestado"},
    {15, "Título Excluído"},
    {30, "Liquidação no Guichê de Caixa em Cheque"},
    {31, "Liquidação em banco correspondente"},
    {32, "Liquidação Terminal de Auto-Atendimento"},
    {33, "Liquidação na Internet (Home banking)"},
    {34, "Liquidado Office Banking"},
    {35, "Liquidado Correspondente em Dinheiro"},
    {36, "Liquidado Correspondente em Cheque"},
    {37, "Liquidado por meio de Central de Atendimento (Telefone)"},
};

const TCodigoTexto kTarifasSicoob[] = {
    {1, "Tarifa de Extrato de Posição"},
    {2, "Tarifa de Manutenção de Título Vencido"},
    {3, "Tarifa de Sustação"},
    {4, "Tarifa de Protesto"},
    {5, "Tarifa de Outras Instruções"},
    {6, "Tarifa de Outras Ocorrências"},
    {7, "Tarifa de Envio de Duplicata ao Pagador"},
    {8, "Custas de Protesto"},
    {9, "Custas de Sustação de Protesto"},
    {10, "Custas de Cartório Distribuidor"},
    {11, "Custas de Edital"},
    {12, "Tarifa Sobre Devolução de Título Vencido"},
    {13, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "Tarifa Sobre Reapresentação Automática"},
    {15, "Tarifa Sobre Rateio de Crédito"},
    {16, "Tarifa Sobre Informações Via Fax"},
    {17, "Tarifa Sobre Prorrogação de Vencimento"},
    {18, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

struct TComandoSicoobVolta {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TComandoSicoobVolta kComandosSicoobVolta[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarDadosPagador},
    {31, toRemessaOutrasOcorrencias},
    {34, toRemessaBaixaporPagtoDiretoCedente},
};

template <std::size_t N> const char* TextoSicoob(const TCodigoTexto (&tabela)[N], int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return linha.texto;
    return nullptr;
}

QString OuOutrosMotivosSicoob(const char* texto, int motivo) {
    return texto ? QString::fromUtf8(texto) : CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

} // namespace

TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TCodigoTipoSicoob& c : kCodigoParaTipoSicoob)
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoSicoob::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TTipoCodigoSicoob& c : kTipoParaCodigoSicoob)
        if (c.tipo == TipoOcorrencia) return CampoZ(c.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoSicoob::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const char* texto = TextoSicoob(kDescricoesSicoob, StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
    return texto ? QString::fromUtf8(texto) : QString();
}

QString TVizeBancoSicoob::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
        return OuOutrosMotivosSicoob(motivos_sicoob::TextoRejeicao(CodMotivo), CodMotivo);
    case toRetornoBaixaPorProtesto:
    case toRetornoBaixaSimples:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoTransferenciaCarteira:
        return OuOutrosMotivosSicoob(TextoSicoob(kLiquidacaoSicoob, CodMotivo), CodMotivo);
    case toRetornoDebitoTarifas:
        return OuOutrosMotivosSicoob(TextoSicoob(kTarifasSicoob, CodMotivo), CodMotivo);
    default:
        return {};
    }
}

TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSicoobVolta& c : kComandosSicoobVolta)
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

} // namespace qelt::collection
