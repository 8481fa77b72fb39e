// Banco da Amazônia code tables: occurrence codes of each layout both ways with their
// descriptions, and the motive texts.
#include "collection/TextosCNAB.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Boleto.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TTabelaOcorrencias& OcorrenciasAmazonia400() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoLiquidadoSemRegistro, 5},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoPorConta, 7},
        {toRetornoLiquidadoSaldoRestante, 8},
        {toRetornoBaixaSolicitada, 10},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoConfirmacaoAlteracaoJurosMora, 16},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoDebitoEmConta, 20},
        {toRetornoNomeSacadoAlterado, 21},
        {toRetornoEnderecoSacadoAlterado, 22},
        {toRetornoEntradaEmCartorio, 23},
        {toRetornoProtestoSustado, 24},
        {toRetornoJurosDispensados, 25},
        {toRetornoManutencaoTituloVencido, 28},
        {toRetornoDescontoConcedido, 31},
        {toRetornoDescontoCancelado, 32},
        {toRetornoDescontoRetificado, 33},
        {toRetornoAlterarDataDesconto, 34},
        {toRetornoRecebimentoInstrucaoAlterarJuros, 35},
        {toRetornoRecebimentoInstrucaoDispensarJuros, 36},
        {toRetornoDispensarIndexador, 37},
        {toRetornoDispensarPrazoLimiteRecebimento, 38},
        {toRetornoAlterarPrazoLimiteRecebimento, 39},
        {toRetornoChequeDevolvido, 44},
        {toRetornoChequePendenteCompensacao, 46},
        {toRetornoTipoCobrancaAlterado, 72},
        {toRetornoDespesasProtesto, 96},
        {toRetornoDespesasSustacaoProtesto, 97},
        {toRetornoDebitoCustasAntecipadas, 98},
    };
    static const TTabelaOcorrencias tabela(
        {linhas}, {linhas},
        TextosCNAB::Textos(TextosCNAB::BancoBrasilOcorrencias400(), {},
                           {2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23,
                            24, 25, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 44, 46, 72, 96, 97, 98}),
        2, toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasAmazonia240() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoTransferenciaCarteiraEntrada, 4},
        {toRetornoTransferenciaCarteiraBaixa, 5},
        {toRetornoLiquidado, 6},
        {toRetornoBaixaAutomatica, 9},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoBaixadoFrancoPagamento, 15},
        {toRetornoLiquidadoSemRegistro, 17},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoEntradaEmCartorio, 23},
        {toRetornoRetiradoDeCartorio, 24},
        {toRetornoBaixaPorProtesto, 25},
        {toRetornoInstrucaoRejeitada, 26},
        {toRetornoAlteracaoUsoCedente, 27},
        {toRetornoDebitoTarifas, 28},
        {toRetornoOcorrenciasDoSacado, 29},
        {toRetornoAlteracaoDadosRejeitados, 30},
        {toRetornoChequeDevolvido, 44},
        {toRetornoChequePendenteCompensacao, 50},
    };
    static const TTabelaOcorrencias tabela(
        {linhas}, {linhas},
        TextosCNAB::Textos(
            TextosCNAB::BancoBrasilOcorrencias240(), {},
            {2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 17, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 44, 50}),
        2, toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasAmazonia(const TVizeBoleto& boleto) {
    return boleto.LayoutRemessa == c240 ? OcorrenciasAmazonia240() : OcorrenciasAmazonia400();
}

// The motive groups; code 15 of the first group reads by layout.
const TTabelaMotivos& MotivosAmazonia(bool cnab240) {
    static const std::vector<TTabelaMotivos::TGrupo> comuns = {
        // Return code 03 reads as a refused entry in both layouts: its motives are these.
        {{toRetornoComandoRecusado, toRetornoRegistroRecusado},
         {
             {1, "01-Identificação inválida"},
             {2, "02-Variação da carteira inválida"},
             {3, "03-Valor dos juros por um dia inválido"},
             {4, "04-Valor do desconto inválido"},
             {5, "05-Espécie de título inválida para carteira"},
             {6, "06-Espécie de valor invariável inválido"},
             {7, "07-Prefixo da agência usuária inválido"},
             {8, "08-Valor do título/apólice inválido"},
             {9, "09-Data de vencimento inválida"},
             {10, "10-Fora do prazo/só admissível na carteira"},
             {11, "11-Inexistência de margem para desconto"},
             {12, "12-O banco não tem agência na praça do sacado"},
             {13, "13-Razões cadastrais"},
             {14,
              "14-Sacado interligado com o sacador (só admissível em cobrança simples - carteiras 11 e 17)"},
             {15, "15-Título sacado contra órgão do poder público (só admissível na carteira 11 e sem ordem "
                  "de protesto)"},
             {16, "16-Título preenchido de forma irregular"},
             {17, "17-Título rasurado"},
             {18, "18-Endereço do sacado não localizado ou incompleto"},
             {19, "19-Código do cedente inválido"},
             {20, "20-Nome/endereco do cliente não informado /ECT/"},
             {21, "21-Carteira inválida"},
             {22, "22-Quantidade de valor variável inválida"},
             {23, "23-Faixa nosso número excedida"},
             {24, "24-Valor do abatimento inválido"},
             {25, "25-Novo número do título dado pelo cedente inválido (Seu número)"},
             {26, "26-Valor do IOF de seguro inválido"},
             {27, "27-Nome do sacado/cedente inválido"},
             {28, "28-Data do novo vencimento inválida"},
             {29, "29-Endereço não informado"},
             {30, "30-Registro de título já liquidado (carteira 17 tipo 4)"},
             {31, "31-Número do borderô inválido"},
             {32, "32-Nome da pessoa autorizada inválido"},
             {33, "33-Nosso número já existente"},
             {34, "34-Número da prestação do contrato inválido"},
             {35, "35-Percentual de desconto inválido"},
             {36, "36-Dias para fichamento de protesto inválido"},
             {37, "37-Data de emissão do título inválida"},
             {38, "38-Data do vencimento anterior à data da emissão do título"},
             {39, "39-Comando de alteração indevido para a carteira"},
             {40, "40-Tipo de moeda inválido"},
             {41, "41-Abatimento não permitido"},
             {42, "42-CEP/UF inválido/não compatíveis (ECT)"},
             {43, "43-Código de unidade variável incompatível com a data de emissão do título"},
             {44, "44-Dados para débito ao sacado inválidos"},
             {45, "45-Carteira/variação encerrada"},
             {46, "46-Convênio encerrado"},
             {47, "47-Título tem valor diverso do informado"},
             {48, "48-Motivo de baixa inválido para a carteira"},
             {49, "49-Abatimento a cancelar não consta do título"},
             {50, "50-Comando incompatível com a carteira"},
             {51, "51-Código do convenente inválido"},
             {52, "52-Abatimento igual ou maior que o valor do título"},
             {53, "53-Título já se encontra na situação pretendida"},
             {54, "54-Título fora do prazo admitido para a conta 1"},
             {55, "55-Novo vencimento fora dos limites da carteira"},
             {56, "56-Título não pertence ao convenente"},
             {57, "57-Variação incompatível com a carteira"},
             {58, "58-Impossível a transferência para a carteira indicada"},
             {59, "59-Título vencido em transferência para a carteira 51"},
             {60, "60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
             {61, "61-Título já foi fichado para protesto"},
             {62, "62-Alteração da situação de débito inválida para o código de responsabilidade"},
             {63, "63-DV do nosso número inválido"},
             {64, "64-Título não passível de débito/baixa - situação anormal"},
             {65, "65-Título com ordem de não protestar - não pode ser encaminhado a cartório"},
             {66, "66-Número do documento do sacado (CNPJ/CPF) inválido"},
             {67, "67-Título/carnê rejeitado"},
             {68, "68-Código/data/percentual de multa inválido"},
             {69, "69-Valor/percentual de juros inválido"},
             {70, "70-Título já se encontra isento de juros"},
             {71, "71-Código de juros inválido"},
             {72, "72-Prefixo da agência cobradora inválido"},
             {73, "73–Numero do controle do participante inválido"},
             {74, "74–Cliente não cadastrado no CIOPE (desconto/vendor)"},
             {75, "75–Quantidade de dias do prazo limite para recebimento de título vencido inválida"},
             {76, "76–Título excluído automaticamente por decurso de prazo CIOPE (desconto/vendor)"},
             {77, "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
             {80, "80-Nosso número inválido"},
             {81, "81-Data para concessão do desconto inválida"},
             {82, "82-CEP do sacado inválido"},
             {83, "83-Carteira/variação não localizada no cedente"},
             {84, "84-Título não localizado na existencia"},
             {99, "99-Outros motivos"},
         }},
        {{toRetornoDebitoTarifas}, TextosCNAB::Textos(TextosCNAB::Tarifas240(), {})},
        {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio,
          toRetornoLiquidadoPorConta, toRetornoLiquidadoSemRegistro, toRetornoTituloPagoEmCheque},
         {{1, "01-Liquidação normal"},
          {2, "02-Liquidação parcial"},
          {3, "03-Liquidação por saldo"},
          {4, "04-Liquidação com cheque a compensar"},
          {5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
          {7, "07-Liquidação na apresentação"},
          {9, "09-Liquidação em cartório"}}},
        {{toRetornoRegistroConfirmado},
         {{0, "00-Por meio magnético"},
          {11, "11-Por via convencional"},
          {16, "16-Por alteração do código do cedente"},
          {17, "17-Por alteração da variação"},
          {18, "18-Por alteração de carteira"}}},
        {{toRetornoTipoCobrancaAlterado},
         {{0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
          {52, "52-Reembolso de título vendor ou descontado"}}},
    };
    auto tabela = [](const char* texto15) {
        std::vector<TTabelaMotivos::TGrupo> grupos = {
            {{toRetornoBaixado, toRetornoBaixaSolicitada, toRetornoDebitoEmConta},
             {{0, "00-Solicitada pelo cliente"},
              {14, "14-Protestado"},
              {15, texto15},
              {18, "18-Por alteração de carteira"},
              {19, "19-Débito automático"},
              {31, "31-Liquidado anteriormente"},
              {32, "32-Habilitado em processo"},
              {33, "33-Incobrável por nosso intermédio"},
              {34, "34-Transferido para créditos em liquidação"},
              {46, "46-Por alteração da variação"},
              {47, "47-Por alteração da variação"},
              {51, "51-Acerto"},
              {90, "90-Baixa automática"}}}};
        grupos.insert(grupos.end(), comuns.begin(), comuns.end());
        return TTabelaMotivos(std::move(grupos));
    };
    static const TTabelaMotivos de400 = tabela("15-Protestado");
    static const TTabelaMotivos de240 = tabela("15-Título Excluído");
    return cnab240 ? de240 : de400;
}

} // namespace

QString TVizeBancoAmazonia::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasAmazonia(VIZeBoleto()).Codigo(TipoOcorrencia);
}

TVizeTipoOcorrencia TVizeBancoAmazonia::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasAmazonia(VIZeBoleto()).Tipo(CodOcorrencia);
}

QString TVizeBancoAmazonia::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasAmazonia(VIZeBoleto()).Descricao(TipoOcorrencia);
}

QString TVizeBancoAmazonia::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return MotivosAmazonia(VIZeBoleto().LayoutRemessa == c240).Texto(TipoOcorrencia, CodMotivo);
}

} // namespace qelt::collection
