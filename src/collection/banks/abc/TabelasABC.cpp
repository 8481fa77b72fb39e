// Banco ABC Brasil: return codes, occurrence codes, descriptions and motive texts of both
// CNAB 240 and 400.
#include "collection/Boleto.h"
#include "collection/banks/abc/BancoABCBrasil.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTextoABC {
    const char* codigo;
    const char* texto;
};

const TTextoABC kDescricoesABC[] = {
    {"01", "01-Título Não Existe"},
    {"02", "02-Entrada Confirmada"},
    {"03", "03-Entrada Rejeitada"},
    {"04", "04-Transferência de Carteira/Entrada"},
    {"05", "05-Transferência de Carteira/Baixa"},
    {"06", "06-Liquidação"},
    {"07", "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {"09", "09-Baixa"},
    {"11", "11-Títulos em Carteira (Em Ser)"},
    {"12", "12-Confirmação Recebimento Instrução de Abatimento"},
    {"13", "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"17", "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", "23-Remessa a Cartório (Aponte em Cartório)"},
    {"24", "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {"26", "26-Instrução Rejeitada"},
    {"27", "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", "28-Débito de Tarifas/Custas"},
    {"29", "29-Ocorrências do Sacado"},
    {"30", "30-Alteração de Dados Rejeitada"},
    {"53", "53-Título DDA recusado pela CIP"},
    {"94", "94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {"96", "96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    {"98", "98-Confirma Recebimento de Instrução de Alteração de Mora"},
};

// Rejection motives (occurrences 02, 03, 26 and 30).
const TTextoABC kRejeicoesABC[] = {
    {"01", "BANCO INVÁLIDO"},
    {"02", "CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {"03", "CÓDIGO DO SEGMENTO INVÁLIDO"},
    {"04", "CÓDIGO DE MOVIMENTO NÃO PERMITIDO PARA A CARTEIRA"},
    {"05", "CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {"06", "TIPO/NÚMERO DE INSCRIÇÃO DO CEDENTE INVÁLIDOS"},
    {"07", "AGÊNCIA/CONTA/DV INVÁLIDO"},
    {"08", "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {"09", "NOSSO NÚMERO DUPLICADO"},
    {"10", "CARTEIRA INVÁLIDA"},
    {"11", "FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDA"},
    {"12", "TIPO DE DOCUMENTO INVÁLIDO"},
    {"13", "IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
    {"14", "IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
    {"15", "CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {"16", "DATA DE VENCIMENTO INVÁLIDA OU IGUAL A ATUAL"},
    {"17", "DATA DE VENCIMENTO ANTERIOR À DATA DE EMISSÃO"},
    {"18", "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {"19", "TÍTULO A CARGO DE BANCO CORRESPONDENTE COM VENCIMENTO INFERIOR AO PRAZO"},
    {"20", "VALOR DO TÍTULO INVÁLIDO"},
    {"21", "ESPÉCIE DO TÍTULO INVÁLIDA"},
    {"22", "ESPÉCIE NÃO PERMITIDA PARA A CARTEIRA"},
    {"23", "ACEITE INVÁLIDO"},
    {"24", "DATA DE EMISSÃO INVÁLIDA"},
    {"25", "DATA DE EMISSÃO POSTERIOR À DATA DE ENTRADA"},
    {"26", "CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {"27", "VALOR/TAXA DE JUROS DE MORA INVÁLIDO"},
    {"28", "CÓDIGO DO DESCONTO INVÁLIDO"},
    {"29", "VALOR DO DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"30", "DESCONTO A CONCEDER NÃO CONFERE"},
    {"31", "CONCESSÃO DE DESCONTO - JÁ EXISTE DESCONTO ANTERIOR"},
    {"32", "VALOR DO IOF INVÁLIDO"},
    {"33", "VALOR DO ABATIMENTO INVÁLIDO"},
    {"34", "VALOR DO ABATIMENTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"35", "ABATIMENTO A CONCEDER NÃO CONFERE"},
    {"36", "CONCESSÃO DE ABATIMENTO - JÁ EXISTE ABATIMENTO ANTERIOR"},
    {"37", "CÓDIGO PARA PROTESTO INVÁLIDO"},
    {"38", "PRAZO PARA PROTESTO INVÁLIDO"},
    {"39", "PEDIDO DE PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {"40", "TÍTULO COM ORDEM DE PROTESTO EMITIDA"},
    {"41", "PEDIDO DE CANCELAMENTO/SUSTAÇÃO PARA TÍTULO SEM INSTRUÇÃO DE PROTESTO"},
    {"42", "CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"43", "PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"44", "CÓDIGO DA MOEDA INVÁLIDO"},
    {"45", "NOME DO SACADO NÃO INFORMADO"},
    {"46", "TIPO/NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDOS"},
    {"47", "ENDEREÇO DO SACADO NÃO INFORMADO"},
    {"48", "CEP INVÁLIDO"},
    {"49", "CEP SEM PRAÇA DE COBRANÇA"},
    {"50", "CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {"51", "CEP INCOMPATÍVEL COM A UNIDADE DA FEDERAÇÃO"},
    {"52", "UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {"53", "TIPO/NÚMERO DE INSCRIÇÃO DO SACADOR/AVALISTA INVÁLIDOS"},
    {"54", "SACADOR/AVALISTA NÃO INFORMADO"},
    {"55", "NOSSO NÚMERO NO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {"56", "CÓDIGO DO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {"57", "CÓDIGO DA MULTA INVÁLIDO"},
    {"58", "DATA DA MULTA INVÁLIDA"},
    {"59", "VALOR/PERCENTUAL DA MULTA INVÁLIDO"},
    {"60", "MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {"61", "ALTERAÇÃO DA AGÊNCIA COBRADORA/DV INVÁLIDA"},
    {"62", "TIPO DE IMPRESSÃO INVÁLIDO"},
    {"63", "ENTRADA PARA TÍTULO JÁ CADASTRADO"},
    {"64", "NÚMERO DA LINHA INVÁLIDO"},
    {"65", "CÓDIGO DO BANCO PARA DÉBITO INVÁLIDO"},
    {"66", "AGÊNCIA/CONTA/DV PARA DÉBITO INVÁLIDO"},
    {"67", "DADOS PARA DÉBITO INCOMPATÍVEIS COM A EMISSÃO DO BLOQUETO"},
    {"68", "DÉBITO AUTOMÁTICO AGENDADO"},
    {"69", "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {"70", "DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {"71", "DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {"72", "DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DO DÉBITO AUTOMÁTICO"},
    {"73", "DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL"},
    {"74", "DÉBITO NÃO AGENDADO - DATA DE VENCIMENTO INVÁLIDA"},
    {"75", "DÉBITO NÃO AGENDADO - TÍTULO NÃO REGISTRADO"},
    {"76", "DÉBITO NÃO AGENDADO - TIPO/NÚMERO DE INSCRIÇÃO DO DEBITADO INVÁLIDO"},
    {"78", "DATA INFERIOR OU IGUAL AO VENCIMENTO PARA CONCESSÃO DE DESCONTO"},
    {"79", "DATA DE JUROS DE MORA INVÁLIDA"},
    {"80", "DATA DO DESCONTO INVÁLIDA"},
    {"81", "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {"82", "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {"83", "LIMITE EXCEDIDO"},
    {"84", "NÚMERO DE AUTORIZAÇÃO INEXISTENTE"},
    {"85", "TÍTULO COM PAGAMENTO VINCULADO"},
    {"86", "SEU NÚMERO INVÁLIDO"},
    {"87", "E-MAIL/SMS ENVIADO"},
    {"AA", "SERVIÇO DE COBRANÇA INVÁLIDO"},
    {"AB", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
    {"AC", "BANCO COBRADOR INVÁLIDO"},
    {"AD", "AGÊNCIA COBRADORA INVÁLIDA"},
    {"AE", "TÍTULO NÃO POSSUI ABATIMENTO"},
    {"AF", "VALOR DO ABATIMENTO A CANCELAR INVÁLIDO"},
    {"AG", "MOVIMENTO NÃO PERMITIDO - TÍTULO À VISTA OU CONTRA APRESENTAÇÃO"},
    {"AH", "CANCELAMENTO DE VALORES INVÁLIDOS"},
    {"AI", "NOSSA CARTEIRA INVÁLIDA"},
    {"AJ", "MODALIDADE COM BANCOS CORRESPONDENTES INVÁLIDA"},
    {"AK", "TÍTULO PERTENCE A OUTRO CLIENTE"},
    {"AL", "SACADO IMPEDIDO DE ENTRAR NESTA COBRANÇA"},
    {"AM", "CÓDIGO DE INSTRUÇÃO INVÁLIDO"},
    {"AN", "DIAS DA INSTRUÇÃO INVÁLIDOS"},
    {"AO", "INSTRUÇÃO INCOMPATÍVEL COM A SITUAÇÃO DO TÍTULO"},
    {"AP", "INSTRUÇÃO DUPLICADA"},
    {"AQ", "DATA DA INSTRUÇÃO INVÁLIDA"},
    {"AR", "VALOR DA INSTRUÇÃO INVÁLIDO"},
    {"AS", "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {"AU", "DATA DA OCORRÊNCIA INVÁLIDA"},
    {"AV", "VALOR DA TARIFA DE COBRANÇA INVÁLIDO"},
    {"AX", "TÍTULO EM PAGAMENTO PARCIAL"},
    {"AY", "TÍTULO DEVE ESTAR EM ABERTO E VENCIDO PARA ACATAR PROTESTO"},
    {"AZ", "SEU NÚMERO DUPLICADO"},
    {"BC", "ANÁLISE GERENCIAL - SACADO INVÁLIDO PARA OPERAÇÃO DE CRÉDITO"},
    {"BD", "ANÁLISE GERENCIAL - SACADO INADIMPLENTE"},
    {"BE", "ANÁLISE GERENCIAL - SACADO DIFERE DO EXIGIDO"},
    {"BF", "ANÁLISE GERENCIAL - VENCIMENTO EXCEDE O DA OPERAÇÃO DE CRÉDITO"},
    {"BG", "ANÁLISE GERENCIAL - SACADO COM BAIXA LIQUIDEZ"},
    {"BH", "ANÁLISE GERENCIAL - SACADO EXCEDE CONCENTRAÇÃO"},
    {"BI", "ANÁLISE GERENCIAL - SACADO COM RESTRIÇÃO"},
    {"CB", "TÍTULO POSSUI PROTESTO EFETIVADO/A EFETIVAR HOJE"},
    {"CC", "VALOR DE IOF INCOMPATÍVEL COM A ESPÉCIE DO DOCUMENTO"},
    {"CD", "EFETIVAÇÃO DE PROTESTO SEM AGENDA VÁLIDA"},
    {"CE", "TÍTULO NÃO ACEITO - PESSOA FÍSICA"},
    {"CF", "EXCEDE PRAZO MÁXIMO DA ENTRADA AO VENCIMENTO"},
    {"CG", "TÍTULO NÃO ACEITO - POR ANÁLISE GERENCIAL"},
    {"CH", "TÍTULO EM ESPERA - EM ANÁLISE PELO BANCO"},
    {"CJ", "ANÁLISE GERENCIAL - VENCIMENTO DO TÍTULO ABAIXO DO PRAZO CURTO"},
    {"CK", "ANÁLISE GERENCIAL - VENCIMENTO DO TÍTULO ABAIXO DO PRAZO LONGO"},
    {"CL", "VALOR DO TÍTULO ABAIXO DO MÍNIMO PERMITIDO"},
    {"CM", "VALOR DO TÍTULO ACIMA DO MÁXIMO PERMITIDO"},
    {"CN", "QUANTIDADE DE TÍTULOS EXCEDE O LIMITE DO ARQUIVO"},
    {"CO", "TÍTULO COM DATA DE VENCIMENTO ALTERADA"},
    {"CS", "TÍTULO REJEITADO PELA CHECAGEM DE DUPLICATAS"},
    {"CT", "TÍTULO JÁ BAIXADO"},
    {"CW", "TÍTULO JÁ TRANSFERIDO"},
    {"DA", "ANÁLISE GERENCIAL - ENTRADA DE TÍTULO DESCONTADO COM LIMITE CANCELADO"},
    {"DB", "ANÁLISE GERENCIAL - ENTRADA DE TÍTULO DESCONTADO COM LIMITE VENCIDO"},
    {"DC", "ANÁLISE GERENCIAL - CEDENTE COM LIMITE CANCELADO"},
    {"DD", "ANÁLISE GERENCIAL - CEDENTE É SACADO E TEVE SEU LIMITE CANCELADO"},
    {"DE", "ANÁLISE GERENCIAL - APONTAMENTO NO SERASA"},
    {"DF", "ANÁLISE GERENCIAL - APONTAMENTO NO CADIN"},
    {"DG", "ENDEREÇO DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DH", "CEP DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DI", "CIDADE DO SACADOR/AVALISTA NÃO INFORMADA"},
    {"DJ", "ESTADO DO SACADOR/AVALISTA INVÁLIDO OU NÃO INFORMADO"},
    {"DM", "CLIENTE SEM CÓDIGO DE FLASH CADASTRADO NO COBRADOR"},
    {"DN", "TÍTULO DESCONTADO COM PRAZO ZERO - RECUSADO"},
    {"DO", "TÍTULO EM PREJUÍZO"},
    {"DP", "DATA DE REFERÊNCIA MENOR QUE A DATA DE EMISSÃO DO TÍTULO"},
    {"DT", "NOSSO NÚMERO DO CORRESPONDENTE NÃO DEVE SER INFORMADO"},
    {"EB", "ENDEREÇO DO SACADO COM MAIS DE 38 CARACTERES"},
    {"G1", "ENDEREÇO DO SACADOR INCOMPLETO"},
    {"G2", "SACADOR IMPEDIDO DE MOVIMENTAR"},
    {"G3", "CONCENTRAÇÃO DE CEP NÃO PERMITIDA"},
    {"G4", "VALOR DO TÍTULO NÃO PERMITIDO"},
    {"HA", "SERVIÇO E MODALIDADE INCOMPATÍVEIS"},
    {"HB", "INCONSISTÊNCIAS ENTRE REGISTROS TÍTULO E SACADOR"},
    {"HC", "OCORRÊNCIA NÃO DISPONÍVEL"},
    {"HD", "TÍTULO COM ACEITE"},
};

const TTextoABC kTarifasABC[] = {
    {"01", "Tarifa de Extrato de Posição"},
    {"02", "Tarifa de Manutenção de Título Vencido"},
    {"03", "Tarifa de Sustação"},
    {"04", "Tarifa de Protesto"},
    {"05", "Tarifa de Outras Instruções"},
    {"06", "Tarifa de Outras Ocorrências"},
    {"07", "Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "Custas de Protesto"},
    {"09", "Custas de Sustação de Protesto"},
    {"10", "Custas de Cartório Distribuidor"},
    {"11", "Custas de Edital"},
    {"12", "Tarifa Sobre Devolução de Título Vencido"},
    {"13", "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"16", "Tarifa Sobre Informações Via Fax"},
    {"17", "Tarifa Sobre Prorrogação de Vencimento"},
    {"18", "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {"96", "Tarifa Sobre Instruções – Mês anterior"},
    {"97", "Tarifa Sobre Baixas – Mês anterior"},
    {"98", "Tarifa Sobre Entradas – Mês anterior"},
    {"99", "Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
};

const TTextoABC kLiquidacoesABC[] = {
    {"01", "Por Saldo"},
    {"02", "Por Conta"},
    {"03", "No Próprio Banco"},
    {"04", "Compensação Eletrônica"},
    {"05", "Compensação Convencional"},
    {"06", "Por Meio Eletrônico"},
    {"07", "Após Feriado Local"},
    {"08", "Em Cartório"},
    {"09", "Comandada Banco"},
    {"10", "Comandada Cliente Arquivo"},
    {"11", "Comandada Cliente On-line"},
    {"12", "Decurso Prazo - Cliente"},
    {"13", "Decurso Prazo - Banco"},
    {"14", "Protestado"},
    {"15", "Título Excluído"},
};

template <size_t N> QString BuscarTextoABC(const TTextoABC (&tabela)[N], const QString& codigo) {
    for (const TTextoABC& t : tabela)
        if (codigo == QLatin1StringView(t.codigo)) return QString::fromUtf8(t.texto);
    return {};
}

} // namespace

TVizeTipoOcorrencia TVizeBancoABCBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
    const bool c240Layout = VIZeBoleto().LayoutRemessa == c240;
    switch (CodOcorrencia) {
    case 17:
        return c240Layout ? toRetornoLiquidadoAposBaixaOuNaoRegistro : toRetornoLiquidadoEmCartorio;
    case 24:
        return c240Layout ? toRetornoRetiradoDeCartorio : toRetornoCustasCartorio;
    case 25:
        return c240Layout ? toRetornoBaixaPorProtesto : toRetornoRecebimentoInstrucaoProtestar;
    case 26:
        return c240Layout ? toRetornoInstrucaoRejeitada : toRetornoRecebimentoInstrucaoSustarProtesto;
    case 35:
        return c240Layout ? toRetornoTituloDDAReconhecidoPagador : toRetornoOutrasOcorrencias;
    case 36:
        return c240Layout ? toRetornoTituloDDANaoReconhecidoPagador : toRetornoOutrasOcorrencias;
    case 37:
        return c240Layout ? toRetornoTituloDDARecusadoCIP : toRetornoOutrasOcorrencias;
    case 51:
        return c240Layout ? toRetornoOutrasOcorrencias : toRetornoTituloDDAReconhecidoPagador;
    case 52:
        return c240Layout ? toRetornoOutrasOcorrencias : toRetornoTituloDDANaoReconhecidoPagador;
    case 1:
        return toRetornoTituloNaoExiste;
    case 2:
        return toRetornoRegistroConfirmado;
    case 3:
        return toRetornoRegistroRecusado;
    case 4:
        return toRetornoTransferenciaCarteiraEntrada;
    case 5:
        return toRetornoTransferenciaCarteiraBaixa;
    case 6:
        return toRetornoLiquidado;
    case 7:
        return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 8:
        return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 9:
        return toRetornoBaixaAutomatica;
    case 10:
        return toRetornoBaixadoInstAgencia;
    case 11:
        return toRetornoTituloEmSer;
    case 12:
        return toRetornoAbatimentoConcedido;
    case 13:
        return toRetornoAbatimentoCancelado;
    case 14:
        return toRetornoVencimentoAlterado;
    case 15:
        return toRetornoProtestado;
    case 16:
        return toRetornoTituloJaBaixado;
    case 19:
        return toRetornoRecebimentoInstrucaoProtestar;
    case 20:
        return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 21:
        return toRetornoEncaminhadoACartorio;
    case 22:
        return toRetornoRetiradoDeCartorio;
    case 23:
        return toRetornoEntradaEmCartorio;
    case 27:
        return toRetornoAlteracaoUsoCedente;
    case 28:
        return toRetornoDebitoTarifas;
    case 29:
        return toRetornoOcorrenciasDoSacado;
    case 30:
        return toRetornoAlteracaoDadosRejeitados;
    case 53:
        return toRetornoTituloDDARecusadoCIP;
    case 94:
        return toRemessaAlterarVencSustarProtesto;
    case 96:
        return toRemessaAlterarSeuNumero;
    case 98:
        return toRetornoConfirmacaoAlteracaoJurosMora;
    default:
        return toRetornoOutrasOcorrencias;
    }
}

QString TVizeBancoABCBrasil::CodigoOcorrenciaOuVazio(TVizeTipoOcorrencia TipoOcorrencia) const {
    const bool c240Layout = VIZeBoleto().LayoutRemessa == c240;
    switch (TipoOcorrencia) {
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return c240Layout ? u"17"_s : QString();
    case toRetornoLiquidadoEmCartorio:
        return c240Layout ? QString() : u"17"_s;
    case toRetornoRecebimentoInstrucaoProtestar:
        return c240Layout ? u"19"_s : u"25"_s;
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return c240Layout ? u"20"_s : u"26"_s;
    case toRetornoRetiradoDeCartorio:
        return c240Layout ? u"24"_s : QString();
    case toRetornoCustasCartorio:
        return c240Layout ? QString() : u"24"_s;
    case toRetornoBaixaPorProtesto:
        return c240Layout ? u"25"_s : QString();
    case toRetornoInstrucaoRejeitada:
        return c240Layout ? u"26"_s : QString();
    case toRetornoTituloNaoExiste:
        return u"01"_s;
    case toRetornoRegistroConfirmado:
        return u"02"_s;
    case toRetornoRegistroRecusado:
        return u"03"_s;
    case toRetornoTransferenciaCarteiraEntrada:
        return u"04"_s;
    case toRetornoTransferenciaCarteiraBaixa:
        return u"05"_s;
    case toRetornoLiquidado:
        return u"06"_s;
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return u"07"_s;
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return u"08"_s;
    case toRetornoBaixaAutomatica:
        return u"09"_s;
    case toRetornoTituloEmSer:
        return u"11"_s;
    case toRetornoAbatimentoConcedido:
        return u"12"_s;
    case toRetornoAbatimentoCancelado:
        return u"13"_s;
    case toRetornoVencimentoAlterado:
        return u"14"_s;
    case toRetornoEntradaEmCartorio:
        return u"23"_s;
    case toRetornoAlteracaoUsoCedente:
        return u"27"_s;
    case toRetornoDebitoTarifas:
        return u"28"_s;
    case toRetornoOcorrenciasDoSacado:
        return u"29"_s;
    case toRetornoAlteracaoDadosRejeitados:
        return u"30"_s;
    case toRetornoTituloDDARecusadoCIP:
        return u"53"_s;
    case toRemessaAlterarVencSustarProtesto:
        return u"94"_s;
    case toRemessaAlterarSeuNumero:
        return u"96"_s;
    case toRetornoConfirmacaoAlteracaoJurosMora:
        return u"98"_s;
    default:
        return {};
    }
}

QString TVizeBancoABCBrasil::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = CodigoOcorrenciaOuVazio(TipoOcorrencia);
    if (codigo.isEmpty()) throw qelt::Exception(u"Tipo de Ocorrência de Retorno não suportada!"_s);
    return codigo;
}

QString TVizeBancoABCBrasil::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return BuscarTextoABC(kDescricoesABC, TipoOcorrenciaToCod(TipoOcorrencia));
}

QString TVizeBancoABCBrasil::MotivoDoCodigo(const QString& codigoOcorrencia, const QString& CodMotivo) const {
    const int codigo = codigoOcorrencia.toInt();
    if (codigo == 2 || codigo == 3 || codigo == 26 || codigo == 30)
        return BuscarTextoABC(kRejeicoesABC, CodMotivo);
    if (codigo == 28) return BuscarTextoABC(kTarifasABC, CodMotivo);
    if (codigo == 6 || codigo == 9 || codigo == 17) return BuscarTextoABC(kLiquidacoesABC, CodMotivo);
    return CodMotivo + u" - Outros Motivos"_s;
}

QString TVizeBancoABCBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                          const QString& CodMotivo) {
    return MotivoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia), CodMotivo);
}

} // namespace qelt::collection
