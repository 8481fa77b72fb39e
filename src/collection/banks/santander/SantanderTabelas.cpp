// Santander code tables: remittance commands, return occurrences with their descriptions
// by layout, and rejection and settlement motives.
#include "collection/Boleto.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosCNAB.h"
#include "collection/banks/santander/BancoSantander.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaSantander {
    int codigo;
    TVizeTipoOcorrencia tipo240;
    TVizeTipoOcorrencia tipo400;
    const char* texto240;
    const char* texto400; // null: the CNAB 240 text
};

// DDA occurrences: CNAB 240 files them under 35-37, CNAB 400 under 51-53; each layout's
// description sits under its own code, so code and text agree.
// clang-format off
const TOcorrenciaSantander kOcorrenciasSantander[] = {
    {1, toRetornoTituloNaoExiste, toRetornoTituloNaoExiste, "01-Título Não Existe", nullptr},
    {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada", nullptr},
    {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado, "03-Entrada Tít.Rejeitada", nullptr},
    {4, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCarteiraEntrada, "04-Transf. de Carteira/Entrada", nullptr},
    {5, toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraBaixa, "05-Transf. de Carteira/Baixa", nullptr},
    {6, toRetornoLiquidado, toRetornoLiquidado, "06-Liquidação", nullptr},
    {7, toRetornoLiquidadoPorConta, toRetornoLiquidadoPorConta, "07-Liquidação por Conta", nullptr},
    {8, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo", nullptr},
    {9, toRetornoBaixaAutomatica, toRetornoBaixaAutomatica, "09-Baixa Automática", nullptr},
    {10, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia, "10-Tít.Baix.Conf.Instrução", nullptr},
    {11, toRetornoTituloEmSer, toRetornoTituloEmSer, "11-Em Ser", nullptr},
    {12, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido, "12-Abatimento Concedido", nullptr},
    {13, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado", nullptr},
    {14, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado, "14-Prorrogação de Vencimento", nullptr},
    {15, toRetornoProtestado, toRetornoProtestado, "15-Confirmação de Protesto", nullptr},
    {16, toRetornoTituloJaBaixado, toRetornoTituloJaBaixado, "16-Tít.Já Baixado/Liquidado", nullptr},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio, "17-Liq. Após Baixa/Liq.Tít. não Registrado", "17-Liquidado em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar, "19-Recebimento da Instrução Protesto", nullptr},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Recebimento da Instrução Não Protestar", nullptr},
    {21, toRetornoEncaminhadoACartorio, toRetornoEncaminhadoACartorio, "21-Tít. Enviado a Cartório", nullptr},
    {22, toRetornoRetiradoDeCartorio, toRetornoRetiradoDeCartorio, "22-Tít. Retirado de Cartório", nullptr},
    {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio, "23-Remessa a Cartório", nullptr},
    {24, toRetornoRetiradoDeCartorio, toRetornoCustasCartorio, "24-Retirada de Cartório/Manutenção em Carteira", "24-Custas de Cartório"},
    {25, toRetornoBaixaPorProtesto, toRetornoRecebimentoInstrucaoProtestar, "25-Protestado e Baixado", "25-Protestar Título"},
    {26, toRetornoInstrucaoRejeitada, toRetornoRecebimentoInstrucaoSustarProtesto, "26-Instrução Rejeitada", "26-Sustar Protesto"},
    {27, toRetornoAlteracaoUsoCedente, toRetornoAlteracaoUsoCedente, "27-Confirmação alt.de outros dados", nullptr},
    {28, toRetornoDebitoTarifas, toRetornoDebitoTarifas, "28-Débito de tarifas e custas", nullptr},
    {29, toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado, "29-Ocorrência do sacado", nullptr},
    {30, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados, "30-Alteração de dados rejeitada", nullptr},
    {32, toRetornoIOFInvalido, toRetornoIOFInvalido, "32-Código IOF Inválido", nullptr},
    {35, toRetornoTituloDDAReconhecidoPagador, toRetornoOutrasOcorrencias, "35-Título DDA Reconhecido Pelo Sacado", ""},
    {36, toRetornoTituloDDANaoReconhecidoPagador, toRetornoOutrasOcorrencias, "36-Título DDA Não Reconhecido Pelo Sacado", ""},
    {37, toRetornoTituloDDARecusadoCIP, toRetornoOutrasOcorrencias, "37-Título DDA Recusado Pela CIP", ""},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, toRetornoRecebimentoInstrucaoNaoProtestar, "38-Recebimento da Instrução Não Protestar", nullptr},
    {51, toRetornoOutrasOcorrencias, toRetornoTituloDDAReconhecidoPagador, "", "51-Título DDA Reconhecido Pelo Sacado"},
    {52, toRetornoOutrasOcorrencias, toRetornoTituloDDANaoReconhecidoPagador, "", "52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, toRetornoOutrasOcorrencias, toRetornoTituloDDARecusadoCIP, "", "53-Título DDA Recusado Pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, toRetornoConfirmacaoAlteracaoValorNominal, "", nullptr},
    {62, toRetornoOutrasOcorrencias, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "", nullptr},
    {63, toRetornoOutrasOcorrencias, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "", nullptr},
    {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, toRetornoOutrasOcorrencias, "", nullptr},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, toRetornoOutrasOcorrencias, "", nullptr},
};

struct TCodigoOcorrenciaSantander {
    TVizeTipoOcorrencia tipo;
    int codigo240;
    int codigo400;
};

const TCodigoOcorrenciaSantander kCodigosSantander[] = {
    {toRetornoAbatimentoCancelado, 13, 13}, {toRetornoAbatimentoConcedido, 12, 12},
    {toRetornoAlteracaoDadosRejeitados, 30, 30}, {toRetornoAlteracaoUsoCedente, 27, 27},
    {toRetornoBaixaAutomatica, 9, 9}, {toRetornoBaixadoInstAgencia, 10, 10},
    {toRetornoBaixaPorProtesto, 25, 2}, {toRetornoCustasCartorio, 2, 24},
    {toRetornoDebitoTarifas, 28, 28}, {toRetornoEncaminhadoACartorio, 21, 21},
    {toRetornoEntradaEmCartorio, 23, 23}, {toRetornoInstrucaoRejeitada, 26, 2},
    {toRetornoIOFInvalido, 32, 32}, {toRetornoLiquidado, 6, 6},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17, 2}, {toRetornoLiquidadoEmCartorio, 2, 17},
    {toRetornoLiquidadoPorConta, 7, 7}, {toRetornoLiquidadoSaldoRestante, 8, 8},
    {toRetornoOcorrenciasDoSacado, 29, 29}, {toRetornoProtestado, 15, 15},
    {toRetornoRecebimentoInstrucaoNaoProtestar, 38, 38}, {toRetornoRecebimentoInstrucaoProtestar, 19, 25},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 20, 26}, {toRetornoRegistroConfirmado, 2, 2},
    {toRetornoRegistroRecusado, 3, 3}, {toRetornoRetiradoDeCartorio, 24, 22},
    {toRetornoTituloDDANaoReconhecidoPagador, 36, 52}, {toRetornoTituloDDAReconhecidoPagador, 35, 51},
    {toRetornoTituloDDARecusadoCIP, 37, 53}, {toRetornoTituloEmSer, 11, 11},
    {toRetornoTituloJaBaixado, 16, 16}, {toRetornoTituloNaoExiste, 1, 1},
    {toRetornoTransferenciaCarteiraBaixa, 5, 5}, {toRetornoTransferenciaCarteiraEntrada, 4, 4},
    {toRetornoVencimentoAlterado, 14, 14}, {toRetornoConfirmacaoAlteracaoValorNominal, 61, 61},
    {toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, 91, 62},
    {toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, 92, 63},
};

struct TRemessaSantander {
    TVizeTipoOcorrencia tipo;
    int codigo240;
    int codigo400;
};

const TRemessaSantander kRemessaSantander[] = {
    {toRemessaBaixar, 2, 2}, {toRemessaConcederAbatimento, 4, 4}, {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaConcederDesconto, 10, 1}, {toRemessaCancelarDesconto, 11, 1}, {toRemessaAlterarVencimento, 6, 6},
    {toRemessaProtestar, 9, 9}, {toRemessaCancelarInstrucaoProtesto, 18, 18},
    {toRemessaAlterarNumeroControle, 8, 8}, {toRemessaAlterarControleParticipante, 7, 7},
    {toRemessaNaoProtestar, 98, 98}, {toRemessaAlterarOutrosDados, 31, 1},
    {toRemessaAlterarValorMinimo, 48, 48}, {toRemessaAlterarValorMaximo, 49, 49},
    {toRemessaAlteracaoValorNominal, 47, 47},
};

const std::vector<TCodigoTexto>& kMotivosRecusa240 = TextosCNAB::SantanderRecusa240();

const TCodigoTexto kMotivosLiquidacao240[] = {
    {1, "01-Por saldo"}, {2, "02-Por conta"}, {3, "03-No próprio banco"}, {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"}, {6, "06-Arquivo magnético"}, {7, "07-Após feriado local"},
    {8, "08-Em cartório"}, {9, "09-Pagamento Parcial"},
};

// The bank's CNAB 400 motive table (three digits each, 137-145 of the detail).
const TCodigoTexto kMotivos400[] = {
    {1, "001-NOSSO NUMERO NAO NUMERICO"},
    {2, "002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {3, "003-DATA VENCIMENTO NAO NUMERICA"},
    {4, "004-CONTA COBRANCA NAO NUMERICA"},
    {5, "005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {6, "006-CODIGO DA CARTEIRA INVALIDO"},
    {7, "007-ESPECIE DO DOCUMENTO INVALIDA"},
    {8, "008-UNIDADE DE VALOR NAO NUMERICA"},
    {9, "009-UNIDADE DE VALOR INVALIDA"},
    {10, "010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICA"},
    {11, "011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICA"},
    {12, "012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {13, "013-VALOR DO TITULO NAO NUMERICO"},
    {14, "014-VALOR DE MORA NAO NUMERICO"},
    {15, "015-DATA EMISSAO NAO NUMERICA"},
    {16, "016-DATA DE VENCIMENTO INVALIDA"},
    {17, "017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA"},
    {18, "018-VALOR DO IOC NAO NUMERICO"},
    {19, "019-NUMERO DO CEP NAO NUMERICO"},
    {20, "020-TIPO INSCRICAO NAO NUMERICO"},
    {21, "021-NUMERO DO CGC OU CPF NAO NUMERICO"},
    {22, "022-CODIGO OCORRENCIA INVALIDO"},
    {24, "024-TOTAL PARCELA NAO NUMERICO"},
    {25, "025-VALOR DESCONTO NAO NUMERICO"},
    {26, "026-CODIGO BANCO COBRADOR INVALIDO"},
    {27, "027-NUMERO PARCELAS CARNE NAO NUMERICO"},
    {28, "028-NUMERO PARCELAS CARNE ZERADO"},
    {29, "029-VALOR DE MORA INVALIDO"},
    {30, "030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {31, "031-INSTRUÇÃO RECUSADA PELO SISTEMA DE GARANTIAS"},
    {38, "038-MOVIMENTO EXCLUIDO POR SOLICITACAO"},
    {39, "039-PERFIL NAO ACEITA TITULO EM BCO CORRESP"},
    {40, "040-COBR RAPIDA NAO ACEITA-SE BCO CORRESP"},
    {41, "041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {42, "042-CONTA COBRANCA INVALIDA"},
    {43, "043-NAO BAIXAR, COMPL. INFORMADO INVALIDO"},
    {44, "044-NAO PROTESTAR, COMPL. INFORMADO INVALIDO"},
    {45, "045-QTD DE DIAS DE BAIXA NAO PREENCHIDO"},
    {46, "046-QTD DE DIAS PROTESTO NAO PREENCHIDO"},
    {47, "047-TOT PARC. INF. NAO BATE C/ QTD PARC GER"},
    {48, "048-CARNE COM PARCELAS COM ERRO"},
    {49, "049-SEU NUMERO NAO CONFERE COM O CARNE"},
    {50, "050-NUMERO DO TITULO IGUAL A ZERO"},
    {51, "051-TITULO NAO ENCONTRADO"},
    {52, "052-OCOR. NAO ACATADA,TITULO LIQUIDADO"},
    {53, "053-OCOR. NAO ACATADA, TITULO BAIXADO"},
    {54, "054-TITULO COM ORDEM DE PROTESTO JA EMITIDA"},
    {55, "055-OCOR. NAO ACATADA, TITULO JA PROTESTADO"},
    {56, "056-OCOR. NAO ACATADA, TIT. NAO VENCIDO"},
    {57, "057-CEP DO SACADO INCORRETO"},
    {58, "058-CNPJ/CPF INCORRETO"},
    {59, "059-INSTRUÇÃO NAO PERMITIDA P/ TIPO DE CARTEIRA"},
    {60, "060-ESPECIE DOCUMENTO NAO PROTESTAVEL"},
    {61, "061-CEDENTE SEM CARTA DE PROTESTO"},
    {62, "062-SACADO NAO PROTESTAVEL"},
    {63, "063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {64, "064-TIPO DE COBRANCA NAO PERMITE PROTESTO"},
    {65, "065-PEDIDO SUSTACAO JA SOLICITADO"},
    {66, "066-SUSTACAO PROTESTO FORA DE PRAZO"},
    {67, "067-CLIENTE NAO TRANSMITE REG. DE OCORRENCIA"},
    {68, "068-TIPO DE VENCIMENTO INVALIDO"},
    {69, "069-PRODUTO DIFERENTE DE COBRANCA SIMPLES"},
    {70, "070-DATA PRORROGACAO MENOR QUE DATA VENCTO"},
    {71, "071-DATA ANTECIPACAO MAIOR QUE DATA VENCTO"},
    {72, "072-DATA DOCUMENTO SUPERIOR A DATA INSTRUCAO"},
    {73, "073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
    {74, "074-PRIM. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {75, "075-SEG. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {76, "076-TERC. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {77, "077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {78, "078-NAO EXISTE ABATIMENTO P/ CANCELAR"},
    {79, "079-NAO EXISTE PRIM. DESCONTO P/ CANCELAR"},
    {80, "080-NAO EXISTE SEG. DESCONTO P/ CANCELAR"},
    {81, "081-NAO EXISTE TERC. DESCONTO P/ CANCELAR"},
    {82, "082-NAO EXISTE DESC. POR ANTEC. P/ CANCELAR"},
    {83, "083-NAO EXISTE MULTA POR ATRASO P/ CANCELAR"},
    {84, "084-JA EXISTE SEGUNDO DESCONTO"},
    {85, "085-JA EXISTE TERCEIRO DESCONTO"},
    {86, "086-DATA SEGUNDO DESCONTO INVALIDA"},
    {87, "087-DATA TERCEIRO DESCONTO INVALIDA"},
    {88, "088-DATA INSTRUCAO INVALIDA"},
    {89, "089-DATA MULTA MENOR/IGUAL QUE VENCIMENTO"},
    {90, "090-JA EXISTE DESCONTO POR DIA ANTECIPACAO"},
    {91, "091-TIPO/NÚMERO DE INSCRIÇÃO DO PAGADOR INVALIDO"},
    {92, "092-NOSSO NUMERO JA CADASTRADO"},
    {93, "093-VALOR DO TITULO NAO INFORMADO"},
    {94, "094-VALOR TIT. EM OUTRA MOEDA NAO INFORMADO"},
    {95, "095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {96, "096-ESPECIE DOCTO NAO PERMITE PROTESTO"},
    {97, "097-ESPECIE DOCTO NAO PERMITE IOF ZERADO"},
    {98, "098-DATA EMISSAO INVALIDA"},
    {99, "099-REGISTRO DUPLICADO NO MOVIMENTO DIARIO"},
    {100, "100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
    {101, "101-NOME DO SACADO NAO INFORMADO"},
    {102, "102-ENDERECO DO SACADO NAO INFORMADO"},
    {103, "103-MUNICIPIO DO SACADO NAO INFORMADO"},
    {104, "104-UNIDADE DA FEDERACAO NAO INFORMADA"},
    {105, "105-TIPO INSCRICAO NAO EXISTE"},
    {106, "106-CNPJ/CPF NAO INFORMADO"},
    {107, "107-UNIDADE DA FEDERACAO"},
    {108, "108-DIGITO CNPJ/CPF INCORRETO"},
    {109, "109-VALOR MORA TEM QUE SER ZERO (TIT = ZERO)"},
    {110, "110-DATA PRIMEIRO DESCONTO INVALIDA"},
    {111, "111-DATA DESCONTO NAO NUMERICA"},
    {112, "112-VALOR DESCONTO NAO INFORMADO"},
    {113, "113-VALOR DESCONTO INVALIDO"},
    {114, "114-VALOR ABATIMENTO NAO INFORMADO"},
    {115, "115-VALOR ABATIMENTO MAIOR VALOR TITULO"},
    {116, "116-DATA MULTA NAO NUMERICA"},
    {117, "117-VALOR DESCONTO MAIOR VALOR TITULO"},
    {118, "118-DATA MULTA NAO INFORMADA"},
    {119, "119-DATA MULTA MAIOR QUE DATA DE VENCIMENTO"},
    {120, "120-PERCENTUAL MULTA NAO NUMERICO"},
    {121, "121-PERCENTUAL MULTA NAO INFORMADO"},
    {122, "122-VALOR IOF MAIOR QUE VALOR TITULO"},
    {123, "123-CEP DO SACADO NAO NUMERICO"},
    {124, "124-CEP SACADO NAO ENCONTRADO"},
    {125, "125-COMPLEMENTO DA INSTRUCAO NAO NUMERICO"},
    {128, "128-CODIGO PROTESTO INVALIDO"},
    {129, "129-ESPEC DE DOCUMENTO NAO NUMERICA"},
    {130, "130-FORMA DE CADASTRAMENTO NAO NUMERICA"},
    {131, "131-FORMA DE CADASTRAMENTO INVALIDA"},
    {132, "132-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 3"},
    {133, "133-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 4"},
    {134, "134-CODIGO DO MOV. REMESSA NAO NUMERICO"},
    {136, "136-CODIGO BCO NA COMPENSACAO NAO NUMERICO"},
    {137, "137-CODIGO BCO NA COMPENSACAO INVALIDO"},
    {138, "138-NUM. LOTE REMESSA(DETALHE) NAO NUMERICO"},
    {139, "139-TIPO DE REGISTRO INVALIDO"},
    {140, "140-COD. SEQ.DO REG. DETALHE INVALIDO"},
    {141, "141-NUM. SEQ. REG. DO LOTE NAO NUMERICO"},
    {142, "142-NUM.AG.CEDENTE/DIG.NAO NUMERICO"},
    {143, "143-NUM. CONTA CEDENTE/DIG. NAO NUMERICO"},
    {144, "144-TIPO DE DOCUMENTO NAO NUMERICO"},
    {145, "145-TIPO DE DOCUMENTO INVALIDO"},
    {146, "146-CODIGO P. PROTESTO NAO NUMERICO"},
    {147, "147-QTDE DE DIAS P. PROTESTO INVALIDO"},
    {148, "148-QTDE DE DIAS P. PROTESTO NAO NUMERICO"},
    {149, "149-CODIGO DE MORA INVALIDO"},
    {150, "150-CODIGO DE MORA NAO NUMERICO"},
    {151, "151-VL.MORA IGUAL A ZEROS P. COD.MORA 1"},
    {152, "152-VL. TAXA MORA IGUAL A ZEROS P.COD MORA 2"},
    {153, "153-VL. MORA DIFERENTE DE ZEROS P.COD.MORA 3"},
    {154, "154-VL. MORA NAO NUMERICO P. COD MORA 2"},
    {155, "155-VL. MORA INVALIDO P. COD.MORA 4"},
    {156, "156-QTDE DIAS P.BAIXA/DEVOL. NAO NUMERICO"},
    {157, "157-QTDE DIAS BAIXA/DEV. INVALIDO P. COD. 1"},
    {158, "158-QTDE DIAS BAIXA/DEV. INVALIDO P.COD. 2"},
    {159, "159-QTDE DIAS BAIXA/DEV.INVALIDO P.COD. 3"},
    {160, "160-BAIRRO DO SACADO NAO INFORMADO"},
    {161, "161-TIPO INSC.CPF/CNPJ SACADOR/AVAL.NAO NUM."},
    {162, "162-INDICADOR DE CARNE NAO NUMERICO"},
    {163, "163-NUM. TOTAL DE PARC.CARNE NAO NUMERICO"},
    {164, "164-NUMERO DO PLANO NAO NUMERICO"},
    {165, "165-INDICADOR DE PARCELAS CARNE INVALIDO"},
    {166, "166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
    {167, "167-N. SEQ.PARCELA INV.P.INDIC.DIF.ZEROS"},
    {168, "168-N.TOT.PARC.INV.P.INDIC. MAIOR ZEROS"},
    {169, "169-NUM.TOT.PARC.INV.P.INDIC.DIFER.ZEROS"},
    {170, "170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {199, "199-TIPO INSC.CNPJ/CPF SACADOR.AVAL.INVAL."},
    {200, "200-NUM.INSC.(CNPJ)SACADOR/AVAL.NAO NUMERICO"},
    {201, "201-ALT.DO CONTR.PARTICIPANTE INVALIDO"},
    {202, "202-ALT. DO SEU NUMERO INVALIDA"},
    {218, "218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
    {371, "371-TITULO REJEITADO - OPERACAO DE DESCONTO"},
    {372, "372-TIT. REJEITADO - HORARIO LIMITE OP DESCONTO"},
    {373, "373-QUANTIDADE PAGTOS POSSIVEIS INVÁLIDO"},
    {374, "374-VALOR NOMINAL MAIOR QUE VALOR MÁXIMO"},
    {375, "375-VALOR NOMINAL MENOR QUE VALOR MÍNIMO"},
    {378, "378-TIPO DE VALOR INVÁLIDO"},
    {379, "379-VALOR MAXIMO INVALIDO"},
    {380, "380-PERCENTUAL MAXIMO INVALIDO"},
    {381, "381-VALOR MÍNIMO INVALIDO"},
    {382, "382-PERCENTUAL MÍNIMO INVALIDO"},
    {383, "383-INSTRUÇÃO EXIGE REGISTRO TIPO 8"},
    {384, "384-VALOR NOMINAL INCOMPATIVEL COM O TIPO DE PAGAMENTO"},
    {385, "385-VALOR NOMINAL INCOMPATIVEL COM ESPÉCIE"},
    {388, "388-TIPO DE PAGAMENTO NÃO NUMÉRICO"},
    {389, "389-TIPO DE PAGAMENTO INVÁLIDO"},
    {390, "390-QUANTIDADE PAGTOS POSSIVEIS NÃO NUMÉRICO"},
    {391, "391-INSTRUÇÃO NÃO PERMITIDA P/ TÍTULO COM RESERVA"},
};
// clang-format on

QString TextoSantander(const TCodigoTexto* de, const TCodigoTexto* ate, int codigo) {
    for (const TCodigoTexto* t = de; t != ate; ++t)
        if (t->codigo == codigo) return QString::fromUtf8(t->texto);
    return {};
}

} // namespace

TVizeTipoOcorrencia TVizeBancoSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const TOcorrenciaSantander& o : kOcorrenciasSantander)
        if (o.codigo == CodOcorrencia) return l240 ? o.tipo240 : o.tipo400;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoSantander::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const TCodigoOcorrenciaSantander& c : kCodigosSantander)
        if (c.tipo == TipoOcorrencia) return CampoZ(l240 ? c.codigo240 : c.codigo400, 2);
    return u"02"_s;
}

QString TVizeBancoSantander::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TOcorrenciaSantander& o : kOcorrenciasSantander)
        if (o.codigo == codigo) return QString::fromUtf8(l240 || !o.texto400 ? o.texto240 : o.texto400);
    return {};
}

QString TVizeBancoSantander::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const TRemessaSantander& r : kRemessaSantander)
        if (r.tipo == TipoOcorrencia) return CampoZ(l240 ? r.codigo240 : r.codigo400, 2);
    return u"01"_s;
}

TVizeTipoOcorrencia TVizeBancoSantander::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TRemessaSantander& r : kRemessaSantander)
        if (r.codigo240 == CodOcorrencia) return r.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoSantander::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (VIZeBoleto().LayoutRemessa == c240) {
        switch (TipoOcorrencia) {
        case toRetornoComandoRecusado:
        case toRetornoRegistroRecusado:
            return TextoSantander(kMotivosRecusa240.data(),
                                  kMotivosRecusa240.data() + kMotivosRecusa240.size(), CodMotivo);
        case toRetornoLiquidado:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoLiquidadoPorConta:
        case toRetornoLiquidadoSaldoRestante:
        case toRetornoLiquidadoSemRegistro:
            return TextoSantander(std::begin(kMotivosLiquidacao240), std::end(kMotivosLiquidacao240),
                                  CodMotivo);
        default:
            return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
        }
    }
    const QString texto = TextoSantander(std::begin(kMotivos400), std::end(kMotivos400), CodMotivo);
    return texto.isEmpty() ? CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s : texto;
}

} // namespace qelt::collection
