// Unicred RS: return occurrences, remittance commands both ways and motive texts by layout.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/banks/unicred/BancoUnicredRS.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaUnicredRS {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

const TOcorrenciaUnicredRS kOcorrenciasUnicredRS[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
};

struct TMotivoUnicredRS {
    int codigo;
    const char* texto;
};

// Rejected entries of CNAB 240, as the bank's return layout words them.
const TMotivoUnicredRS kRecusas240UnicredRS[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04-Código de Movimento não permitido para a carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Número de Inscrição do Beneficiário Inválido"},
    {7, "07-Agência - Conta Inválida"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior à Data de Emissão"},
    {18, "18-Vencimento fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data de Emissão Posterior à data de Entrega"},
    {26, "26-Código de juros inválido"},
    {27, "27–Valor de juros inválido"},
    {28, "28–Código de Desconto inválido"},
    {29, "29–Valor de Desconto inválido"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Valor de Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, "45-Nome do Pagador não informado"},
    {46, "46-Número de Inscrição do Pagador Inválido"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {52, "52-Unidade Federativa Inválida"},
    {57, "57–Código de Multa inválido"},
    {58, "58–Data de Multa inválido"},
    {59, "59–Valor / percentual de Multa inválido"},
    {60, "60-Movimento para Título não Cadastrado"},
    {63, "63-Entrada para Título já cadastrado"},
    {79, "79–Data de Juros inválida"},
    {80, "80–Data de Desconto inválida"},
    {86, "86-Seu Número Inválido"},
};

// The texts of the CNAB 400 motives; each occurrence lists the codes it takes.
const TMotivoUnicredRS kTextos400UnicredRS[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código da ocorrência inválido"},
    {4, "04-Código de ocorrência não permitida para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência\\Conta\\Digito invalidos"},
    {8, "08-Nosso número inválido"},
    {9, "09-Nosso número duplicado"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código do desconto inválido"},
    {29, "29-Valor do desconto maior ou igual ao valor do título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior ou igual ao valor do título"},
    {36, "36-Concessão de abatimento - já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitida"},
    {41, "41-Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome do sacado não informado"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {47, "47-Endereço do sacado não informado"},
    {48, "48-CEP inválido"},
    {60, "60-Movimento para título não cadastrado"},
    {63, "63-Entrada para título já cadastrado"},
    {77, "77-Transferência para desconto não permitida para a carteira do título"},
    {85, "85-Título com Pagamento Vinculado."},
    {86, "86-Seu número inválido"},
};

struct TGrupoUnicredRS {
    TVizeTipoOcorrencia tipo;
    std::initializer_list<int> codigos;
};

const TGrupoUnicredRS kGrupos400UnicredRS[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada,
     {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 60, 77, 85}},
    {toRetornoInstrucaoRejeitada, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29,
                                   30, 31, 33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 60, 85, 86}},
    {toRetornoRegistroRecusado,
     {2, 3, 4, 5, 7, 8, 9, 10, 16, 18, 20, 21, 22, 24, 38, 44, 45, 46, 47, 48, 63}},
};

template <std::size_t N> const char* TextoUnicredRS(const TMotivoUnicredRS (&tabela)[N], int codigo) {
    for (const TMotivoUnicredRS& m : tabela)
        if (m.codigo == codigo) return m.texto;
    return nullptr;
}

QString OutrosMotivosUnicred(int codigo) {
    return CampoZ(codigo, 2) + u" - Outros Motivos"_s;
}

// The motives of zero and of the settlements, which differ by occurrence.
const char* Motivo400ProprioUnicredRS(TVizeTipoOcorrencia tipo, int codigo) {
    switch (tipo) {
    case toRetornoBaixadoInstAgencia:
        return codigo == 0 ? "00-Baixado comandada" : nullptr;
    case toRetornoBaixadoViaArquivo:
        return codigo == 0    ? "00-Ocorrencia aceita"
               : codigo == 10 ? "10=Baixa comandada pelo cliente"
                              : nullptr;
    case toRetornoEntradaRejeitaCEPIrregular:
        return codigo == 0 ? "00-CEP invalido" : nullptr;
    case toRetornoLiquidado:
        return codigo == 0    ? "00-Titulo pago com dinheiro"
               : codigo == 15 ? "15-Titulo pago com cheque"
               : codigo == 42 ? "42-Rateio nao efetuado"
                              : nullptr;
    case toRetornoLiquidadoEmCartorio:
        return codigo == 0 ? "00-Pago com dinheiro" : codigo == 15 ? "15-Pago com cheque" : nullptr;
    case toRetornoRegistroConfirmado:
        return codigo == 0 ? "00-Ocorrencia aceita" : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaUnicredRS& o : kOcorrenciasUnicredRS)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoUnicredRS::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaUnicredRS& o : kOcorrenciasUnicredRS)
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

// An occurrence outside the table is not told as the "02" its code lookup falls back to.
QString TVizeBancoUnicredRS::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    if (TipoOcorrencia == toRetornoOutrasOcorrencias) return {};
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TOcorrenciaUnicredRS& o : kOcorrenciasUnicredRS)
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

// The code of an occurrence outside the table stays with the title.
void TVizeBancoUnicredRS::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400& leitura) {
    TVizeBancoClass::LerDetalheRetorno400(ALinha, ATitulo, leitura);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, leitura.ocorrencia.pos, leitura.ocorrencia.tamanho);
}

void TVizeBancoUnicredRS::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura240.ocorrencia.pos, fpLeitura240.ocorrencia.tamanho);
}

QString TVizeBancoUnicredRS::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (VIZeBoleto().LayoutRemessa == c240) {
        if (TipoOcorrencia == toRetornoRegistroConfirmado)
            return CodMotivo == 0 ? u"00-Ocorrencia aceita"_s : OutrosMotivosUnicred(CodMotivo);
        if (TipoOcorrencia == toRetornoRegistroRecusado) {
            const char* texto = TextoUnicredRS(kRecusas240UnicredRS, CodMotivo);
            return texto ? QString::fromUtf8(texto) : OutrosMotivosUnicred(CodMotivo);
        }
        return {};
    }
    if (const char* proprio = Motivo400ProprioUnicredRS(TipoOcorrencia, CodMotivo))
        return QString::fromUtf8(proprio);
    for (const TGrupoUnicredRS& g : kGrupos400UnicredRS) {
        if (g.tipo != TipoOcorrencia) continue;
        if (std::find(g.codigos.begin(), g.codigos.end(), CodMotivo) != g.codigos.end())
            if (const char* texto = TextoUnicredRS(kTextos400UnicredRS, CodMotivo))
                return QString::fromUtf8(texto);
    }
    return OutrosMotivosUnicred(CodMotivo);
}

TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    switch (CodOcorrencia) {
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
    case 18:
        return toRemessaCancelarInstrucaoProtestoBaixa;
    case 19:
        return toRemessaCancelarInstrucaoProtesto;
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

QString TVizeBancoUnicredRS::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool cnab240 = VIZeBoleto().LayoutRemessa == c240;
    switch (TipoOcorrencia) {
    case toRemessaBaixar:
        return u"02"_s;
    case toRemessaConcederAbatimento:
        return u"04"_s;
    case toRemessaCancelarAbatimento:
        return u"05"_s;
    case toRemessaAlterarVencimento:
        return u"06"_s;
    case toRemessaAlterarNumeroControle:
        return cnab240 ? u"01"_s : u"08"_s;
    case toRemessaProtestar:
        return u"09"_s;
    case toRemessaNaoProtestar:
        return cnab240 ? u"01"_s : u"10"_s;
    case toRemessaCancelarInstrucaoProtesto:
        return cnab240 ? u"11"_s : u"19"_s;
    case toRemessaCancelarInstrucaoProtestoBaixa:
        return cnab240 ? u"25"_s : u"18"_s;
    case toRemessaAlterarControleParticipante:
        return cnab240 ? u"22"_s : u"01"_s;
    case toRemessaAlterarDadosPagador:
        return cnab240 ? u"23"_s : u"01"_s;
    case toRemessaOutrasOcorrencias:
        return cnab240 ? u"01"_s : u"31"_s;
    case toRemessaPedidoNegativacao:
        return cnab240 ? u"01"_s : u"45"_s;
    case toRemessaExcluirNegativacaoBaixar:
        return cnab240 ? u"01"_s : u"46"_s;
    case toRemessaExcluirNegativacaoManterEmCarteira:
        return cnab240 ? u"01"_s : u"47"_s;
    default:
        return u"01"_s;
    }
}

} // namespace qelt::collection
