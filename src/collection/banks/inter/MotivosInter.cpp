#include "collection/banks/inter/MotivosInter.h"
#include "collection/TextosCNAB.h"

#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection::MotivosInter {

namespace {

const TTabelaMotivos& TabelaInter() {
    static const TTabelaMotivos tabela({
        {{toRetornoAlegacaoDoSacado},
         TextosCNAB::Textos(TextosCNAB::ItauAlegacaoSacado(), {},
                            {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412,
                             1420, 1438, 1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727,
                             1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826})},
        {{toRetornoAlteracaoDadosRejeitados},
         TextosCNAB::Textos(TextosCNAB::ItauAlteracaoRejeitada(), {},
                            {2, 4, 5, 6, 8, 9, 11, 13, 16, 21, 53, 54, 55, 56, 57, 60, 61, 66, 81})},
        {{toRetornoBaixaRejeitada},
         {
             {1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
             {4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
             {5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
             {6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
             {7, "COBRANÇA PRAZO CURTO – SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
             {8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
         }},
        {{toRetornoChequeDevolvido},
         {
             {11, "CHEQUE SEM FUNDOS – PRIMEIRA APRESENTAÇÃO"},
             {12, "CHEQUE SEM FUNDOS – SEGUNDA APRESENTAÇÃO"},
             {13, "CONTA ENCERRADA"},
             {14, "PRÁTICA ESPÚRIA"},
             {20, "FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA"},
             {21, "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO PELO EMITENTE OU"},
             {22, "DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURA"},
             {23, "CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS DA ADMINISTRAÇÃO PÚBLICA FEDERAL DIRETA E"},
             {24, "BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL"},
             {25, "CANCELAMENTO DE TALONÁRIO PELO BANCO PAGADOR"},
             {28, "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO OCASIONADA POR"},
             {29, "CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO PELO"},
             {30, "FURTO OU ROUBO DE MALOTES"},
             {31, "ERRO FORMAL (SEM DATA DE EMISSÃO, COM O MÊS GRAFADO NUMERICAMENTE, AUSÊNCIA DE"},
             {32, "AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO"},
             {33, "DIVERGÊNCIA DE ENDOSSO"},
             {34, "CHEQUE APRESENTADO POR ESTABELECIMENTO BANCÁRIO QUE NÃO O INDICADO NO CRUZAMENTO EM"},
             {35, "CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE OU RESPONSABILIDADE DO ESTABELECIMENTO"},
             {36, "CHEQUE EMITIDO COM MAIS DE UM ENDOSSO"},
             {40, "MOEDA INVÁLIDA"},
             {41, "CHEQUE APRESENTADO A BANCO QUE NÃO O PAGADOR"},
             {42, "CHEQUE NÃO-COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO EM QUE FOI APRESENTADO"},
             {43, "CHEQUE, DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34, NÃO-PASSÍVEL DE"},
             {44, "CHEQUE PRESCRITO"},
             {45, "CHEQUE EMITIDO POR ENTIDADE OBRIGADA A REALIZAR MOVIMENTAÇÃO E UTILIZAÇÃO DE RECURSOS"},
             {48, "CHEQUE DE VALOR SUPERIOR AO ESTABELECIDO, EMITIDO SEM A IDENTIFICAÇÃO DO BENEFICIÁRIO,"},
             {49, "REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO PELOS MOTIVOS 12,"},
         }},
        {{toRetornoCobrancaContratual},
         {
             {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
             {40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
             {41, "AUTOMATICAMENTE REJEITADA"},
             {42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
         }},
        {{toRetornoEntradaRejeitadaCarne, toRetornoRegistroRecusado},
         {
             {3, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
             {4, "SIGLA DO ESTADO INVÁLIDA"},
             {5, "PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
             {7, "VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
             {8, "NÃO INFORMADO OU DESLOCADO"},
             {9, "AGÊNCIA ENCERRADA"},
             {10, "NÃO INFORMADO OU DESLOCADO"},
             {11, "CEP NÃO NUMÉRICO OU CEP INVÁLIDO"},
             {12, "NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
             {13, "CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
             {14, "NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
             {15, "NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
             {18, "DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
             {19, "OCORRÊNCIA INVÁLIDA"},
             {21, "AG. COBRADORA NÃO CONSTA NO CADASTRO OU ENCERRANDO"},
             {22, "CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
             {26, "AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
             {27, "CNPJ DO BENEFICIÁRIO INAPTO"},
             {29, "CATEGORIA DA CONTA INVÁLIDA"},
             {30, "ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
             {31, "CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
             {35, "IOF MAIOR QUE 5%"},
             {36, "QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
             {37, "NÃO NUMÉRICO OU IGUAL A ZEROS"},
             {42, "NOSSO NÚMERO FORA DE FAIXA"},
             {52, "EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
             {53, "EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
             {54, "BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
             {55, "CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
             {56, "VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
             {57, "CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS"},
             {60, "VALOR DO ABATIMENTO INVÁLIDO"},
             {61, "JUROS DE MORA MAIOR QUE O PERMITIDO"},
             {63, "VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO (IDD) NÃO PERMITIDO"},
             {64, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
             {65, "TAXA INVÁLIDA (VENDOR)"},
             {66, "INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
             {67, "VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
             {68, "CARTEIRA INVÁLIDA OU NÃO CADASTRADA NO INTERCÂMBIO DA COBRANÇA"},
             {69, "CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
             {70, "BENEFICIÁRIO NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
             {78, "DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
             {80, "QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO (MÁXIMO DE 30 "
                  "CONTAS POR TÍTULO)"},
             {81, "CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
             {82, "DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
             {83, "VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
             {84, "AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO BENEFICIÁRIO"},
             {85, "AGÊNCIA/CONTA DO BENEFICIÁRIO É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
             {86, "CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
             {87, "REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
             {90,
              "COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO OU QUANTIDADE DE LINHAS EXCEDIDAS"},
             {91, "DAC AGENCIA / CONTA CORRENTE INVÁLIDO"},
             {92, "DAC AGENCIA / CONTA CORRENTE / CARTEIRA / NOSSO NÚMERO INVÁLIDO"},
             {93, "SIGLA ESTADO INVÁLIDA"},
             {94, "SIGLA ESTADO INCOMPATIVEL COM O CEP DO PAGADOR"},
             {95, "CEP DO PAGADOR NÃO NUMÉRICO OU INVÁLIDO"},
             {96, "ENDEREÇO / NOME / CIDADE PAGADOR INVÁLIDO"},
             {97, "COBRANÇA MENSAGEM SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
             {98, "REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
             {99, "CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
         }},
        {{toRetornoInstrucaoCancelada},
         {
             {1156, "NÃO PROTESTAR"},
             {2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
         }},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         TextosCNAB::Textos(TextosCNAB::ItauProtestoSustado(),
                            {{1610, "DOCUMENTAÇÃO SOLICITADA AO BENEFICIÁRIO"}},
                            {3111, 3228, 3244, 3269, 3301, 3319, 3327, 3335, 3343, 3350, 3368, 3376,
                             3384, 3392, 3400, 3418, 3426, 3434, 3442, 3459, 3467, 3475, 3483})},
        {{toRetornoInstrucaoRejeitada},
         TextosCNAB::Textos(
             TextosCNAB::ItauInstrucaoRejeitada(), {},
             {1, 6, 9, 10, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37})},
        {{toRetornoRegistroConfirmado},
         {
             {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
         }},
    });
    return tabela;
}

} // namespace

QString Descricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString texto = TabelaInter().Texto(TipoOcorrencia, CodMotivo);
    if (!texto.isEmpty()) return texto;
    // A longer code keeps its first two digits.
    return CampoZ(CodMotivo, 2).left(2) + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection::MotivosInter
