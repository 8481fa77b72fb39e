// Banco Safra and Safra via Bradesco: return occurrences, remittance movements and
// rejection motives.
#include "collection/LayoutCNAB.h"
#include "collection/TextoCNAB.h"
#include "collection/banks/safra/BancoSafra.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TTabelaOcorrencias& OcorrenciasSafra() {
    static const std::initializer_list<TOcorrenciaCodigo> codigos = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoTransferenciaCarteiraEntrada, 4},
        {toRetornoTransferenciaCarteiraBaixa, 5},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoParcialmente, 7},
        {toRetornoBaixaAutomatica, 9},
        {toRetornoBaixadoInstAgencia, 10},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoBaixadoFrancoPagamento, 16},
        {toRetornoEntradaBorderoManual, 17},
        {toRetornoAlteracaoUsoCedente, 18},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoTransferenciaCedente, 21},
        {toRetornoEncaminhadoACartorio, 23},
        {toRetornoBaixaPorProtesto, 40},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 41},
        {toRetornoRetiradoDeCartorio, 42},
        {toRetornoDespesaCartorio, 43},
        {toRetornoDebitoDiretoAutorizado, 44},
        {toRetornoDebitoDiretoNaoAutorizado, 45},
        {toRetornoRecebimentoInstrucaoAlterarValorTitulo, 51},
        {toRetornoAlteracaoDataEmissao, 52},
        {toRetornoAlteracaoEspecie, 53},
        {toRetornoAlteracaoSeuNumero, 54},
        {toRetornoEqualizacaoVendor, 60},
        {toRetornoRecebimentoInstrucaoAlterarJuros, 77},
    };
    static const TTabelaOcorrencias tabela({codigos}, {codigos},
                                           {
                                               {2, "02-ENTRADA CONFIRMADA"},
                                               {3, "03-ENTRADA REJEITADA"},
                                               {4, "04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
                                               {5, "05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
                                               {6, "06-LIQUIDAÇÃO NORMAL"},
                                               {7, "07-LIQUIDAÇÃO PARCIAL"},
                                               {9, "09-BAIXADO AUTOMATICAMENTE"},
                                               {10, "10-BAIXADO CONFORME INSTRUÇÕES"},
                                               {11, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
                                               {12, "12-ABATIMENTO CONCEDIDO"},
                                               {13, "13-ABATIMENTO CANCELADO"},
                                               {14, "14-VENCIMENTO ALTERADO"},
                                               {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
                                               {16, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
                                               {17, "17-ENTRADA POR BORDERO MANUAL"},
                                               {18, "18-ALTERACAO DE USO DO CEDENTE"},
                                               {19, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
                                               {20, "20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
                                               {21, "21-TRANSFERÊNCIA DE CEDENTE"},
                                               {23, "23-TÍTULO ENVIADO A CARTÓRIO"},
                                               {40, "40-BAIXA DE TÍTULO PROTESTADO"},
                                               {41, "41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
                                               {42, "42-TÍTULO RETIRADO DO CARTÓRIO"},
                                               {43, "43-DESPESA DE CARTÓRIO"},
                                               {44, "44-ACEITE DO TÍTULO DDA PELO SACADO"},
                                               {45, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
                                               {51, "51-VALOR DO TÍTULO ALTERADO"},
                                               {52, "52-ACERTO DE DATA DE EMISSAO"},
                                               {53, "53-ACERTO DE COD ESPECIE DOCTO"},
                                               {54, "54-ALTERACAO DE SEU NUMERO"},
                                               {60, "60-EQUALIZACAO VENDOR"},
                                               {77, "77-ALT. INSTR. COBR. - JUROS"},
                                           },
                                           2, toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasSafraBradesco() {
    static const std::initializer_list<TOcorrenciaCodigo> codigos = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoParcialmente, 7},
        {toRetornoBaixaAutomatica, 9},
        {toRetornoBaixadoInstAgencia, 10},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoBaixadoFrancoPagamento, 16},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoEncaminhadoACartorio, 23},
        {toRetornoBaixaPorProtesto, 40},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 41},
        {toRetornoRetiradoDeCartorio, 42},
        {toRetornoDespesasProtesto, 43},
    };
    static const TTabelaOcorrencias tabela({codigos}, {codigos},
                                           {
                                               {2, "02-Entrada Confirmada"},
                                               {3, "03-Entrada Rejeitada"},
                                               {6, "06-Liquidacao Normal"},
                                               {7, "07-Liquidacao Parcial"},
                                               {9, "09-Baixado Automaticamente"},
                                               {10, "10-Baixado Conforme Instrucoes"},
                                               {11, "11-Titulos em Ser (Para Arquivo Mensal)"},
                                               {12, "12-Abatimento Concedido"},
                                               {13, "13-Abatimento Cancelado"},
                                               {14, "14-Vencimento Alterado"},
                                               {15, "15-Liquidacao em Cartorio"},
                                               {16, "16-Baixado por Entrega Franco de Pagamento"},
                                               {19, "19-Confirmacao de Instrucao de Protesto"},
                                               {20, "20-Confirmacao de Instrucao de Sustacao de Protesto"},
                                               {23, "23-Titulo Enviado a Cartorio"},
                                               {40, "40-Baixa de Titulo Protestado"},
                                               {41, "41-Liquidacao de Titulo Baixado"},
                                               {42, "42-Titulo Retirado do Cartorio"},
                                               {43, "43-Despesa de Cartorio"},
                                           },
                                           2, toRetornoOutrasOcorrencias);
    return tabela;
}

// The bank's rejection motives, as its manual words them.
const TCodigoTexto kMotivosSafra[] = {
    {1, "MOEDA INVÁLIDA"},
    {2, "MOEDA INVÁLIDA PARA CARTEIRA"},
    {3, "CARTEIRA INVÁLIDA PARA TIPO DE MOEDA"},
    {4, "TIPO DE IOF INVÁLIDO PARA COBRANÇA DE SEGUROS"},
    {5, "TIPO DE IOF INVÁLIDO PARA VALOR DE IOF (SEGUROS)"},
    {6, "VALOR DE IOF INVÁLIDO (SEGUROS)"},
    {7, "CEP NÃO CORRESPONDE UF"},
    {8, "VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {9, "USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANÇA EXPRESS"},
    {10, "SEU NÚMERO NÃO NUMÉRICO PARA CHEQUE"},
    {11, "NOSSO NÚMERO FORA DA FAIXA"},
    {12, "CEP DE CIDADE INEXISTENTE"},
    {13, "CEP FORA DE FAIXA DA CIDADE"},
    {14, "UF INVÁLIDO PARA CEP DA CIDADE"},
    {15, "CEP ZERADO"},
    {16, "CEP NÃO CONSTA NA TABELA SAFRA"},
    {17, "CEP NÃO CONSTA TABELA BCO. CORRESPONDENTE"},
    {18, "DADOS DO CHEQUE NÃO NUMÉRICO"},
    {19, "PROTESTO IMPRATICÁVEL"},
    {20, "PRIMEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {21, "SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {22, "SEGUNDA INSTR. (10) E TERCEIRA INSTR. INVÁLIDA"},
    {23, "TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {24, "DÍGITO VERIFICADOR C1 INVÁLIDO"},
    {25, "DÍGITO VERIFICADOR C2 INVÁLIDO"},
    {26, "CÓDIGO DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO"},
    {27, "OPERAÇÃO INVÁLIDA PARA O CLIENTE"},
    {28, "NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {29, "NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {30, "VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {31, "SEU NÚMERO EM BRANCO"},
    {32, "CÓDIGO DA CARTEIRA INVÁLIDO"},
    {33, "DÍGITO VERIFICADOR C3 INVÁLIDO"},
    {34, "CÓDIGO DO TÍTULO INVÁLIDO"},
    {35, "DATA DE MOVIMENTO INVÁLIDA"},
    {36, "DATA DE EMISSÃO INVÁLIDA"},
    {37, "DATA DE VENCIMENTO INVÁLIDA"},
    {38, "DEPOSITÁRIA INVÁLIDA"},
    {39, "DEPOSITÁRIA INVÁLIDA PARA O CLIENTE"},
    {40, "DEPOSITÁRIA NÃO CADASTRADA NO BANCO"},
    {41, "CÓDIGO DE ACEITE INVÁLIDO"},
    {42, "ESPÉCIE DE TÍTULO INVÁLIDO"},
    {43, "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {44, "VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {45, "DATA DE OPERAÇÃO INVÁLIDA"},
    {46, "VALOR DE JUROS NÃO NUMÉRICO OU ZERADO"},
    {47, "DATA LIMITE PARA DESCONTO INVÁLIDA"},
    {48, "VALOR DO DESCONTO INVÁLIDO"},
    {49, "VALOR IOF NÃO NUMÉRICO OU ZERADO (SEGUROS)"},
    {50, "ABATIMENTO COM VALOR PARA OPERAÇÃO 01 (ENTRADA DE TÍTULO)"},
    {51, "CÓDIGO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {52, "CÓDIGO DE INSCRIÇÃO / NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {53, "NÚMERO DE INSCRIÇÃO DO SACADO NÃO NUMÉRICO OU DÍGITO ERRADO"},
    {54, "NOME DO SACADO EM BRANCO"},
    {55, "ENDEREÇO DO SACADO EM BRANCO"},
    {56, "CLIENTE NÃO RECADASTRADO"},
    {57, "CLIENTE BLOQUEADO"},
    {58, "PROCESSO DE CARTÓRIO INVÁLIDO"},
    {59, "ESTADO DO SACADO INVÁLIDO"},
    {60, "CEP / ENDEREÇO DIVERGEM DO CORREIO"},
    {61, "INSTRUÇÃO AGENDADA PARA AGÊNCIA"},
    {62, "OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
    {63, "CARTEIRA INVÁLIDA PARA COBRANÇA DIRETA"},
    {64, "TÍTULO INEXISTENTE (TFC)"},
    {65, "OPERAÇÃO / TÍTULO JÁ EXISTENTE"},
    {66, "TÍTULO JÁ EXISTE (TFC)"},
    {67, "DATA DE VENCIMENTO INVÁLIDA PARA PROTESTO"},
    {68, "CEP DO SACADO NÃO CONSTA NA TABELA"},
    {69, "PRAÇA NÃO ATENDIDA PELO SERVIÇO CARTÓRIO"},
    {70, "AGÊNCIA INVÁLIDA"},
    {71, "CLIENTE NÃO CADASTRADO"},
    {72, "TÍTULO JÁ EXISTE (COB)"},
    {73, "TAXA OPERAÇÃO NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {74, "TÍTULO FORA DE SEQUÊNCIA"},
    {75, "TAXA DE OPERAÇÃO ZERADA (VENDOR)"},
    {76, "EQUALIZAÇÃO NÃO NUMÉRICA OU INVÁLIDA (VENDOR)"},
    {77, "TAXA NEGOCIADA NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {78, "TÍTULO INEXISTENTE (COB)"},
    {79, "OPERAÇÃO NÃO CONCLUÍDA"},
    {80, "TÍTULO JÁ BAIXADO"},
    {81, "TÍTULO NÃO DESCONTADO"},
    {82, "INTERVALO ENTRE DATA DE OPERAÇÃO E DATA VCTO MENOR QUE UM DIA"},
    {83, "PRORROGAÇÃO / ALTERAÇÃO DE VENCIMENTO INVÁLIDA"},
    {84, "MOVIMENTO IGUAL AO CADASTRO DE EXISTÊNCIA DO COB"},
    {85, "CÓDIGO OPERAÇÃO COM PCB INVÁLIDO (OPERAÇÃO INVÁLIDA P/ CARTEIRA)"},
    {86, "ABATIMENTO MAIOR QUE VALOR DO TÍTULO"},
    {87, "ALTERAÇÃO DE CARTÓRIO INVÁLIDA"},
    {88, "TÍTULO RECUSADO COMO GARANTIA (SACADO / NOVO / EXCLUSIVO ALÇADA COMITÊ)"},
    {89, "ALTERAÇÃO DE DATA DE PROTESTO INVÁLIDA"},
    {90, "MODALIDADE DE VENDOR INVÁLIDO"},
    {91, "PCB CTO INVÁLIDA"},
    {92, "DATA DE OPERAÇÃO CTO INVÁLIDA"},
    {93, "BAIXA DE TÍTULO DE OUTRA AGÊNCIA"},
    {94, "ENTRADA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {95, "BAIXA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {96, "VALOR DO TÍTULO INVÁLIDO"},
    {97, "MOEDA INVÁLIDA PARA BANCO CORRESPONDENTE"},
    {98, "PCB DO TFC DIVERGEM DA PCB DO COB"},
    {99, "INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {115, "ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};

const char* TextoMotivoSafra(int codigo) {
    for (const TCodigoTexto& m : kMotivosSafra)
        if (m.codigo == codigo) return m.texto;
    return nullptr;
}

// The bank's upper-case wording in mixed case and plain letters, as the Bradesco-style
// files show it: every word capitalised but the short joining ones.
QString MotivoMisturadoSafra(const char* texto) {
    static const QStringList kMinusculas = {u"a"_s,   u"o"_s,   u"e"_s,  u"de"_s, u"da"_s, u"do"_s,
                                            u"das"_s, u"dos"_s, u"ao"_s, u"em"_s, u"no"_s, u"na"_s};
    const QString plano = TextoSemAcento(QString::fromUtf8(texto)).toLower();
    QString saida;
    saida.reserve(plano.size());
    qsizetype inicio = 0;
    while (inicio < plano.size()) {
        qsizetype fim = plano.indexOf(u' ', inicio);
        if (fim < 0) fim = plano.size();
        QString palavra = plano.mid(inicio, fim - inicio);
        if (!kMinusculas.contains(palavra)) {
            bool novo = true;
            for (QChar& c : palavra) {
                if (novo && c.isLetter()) c = c.toUpper();
                novo = !c.isLetterOrNumber();
            }
        }
        if (!saida.isEmpty()) saida += u' ';
        saida += palavra;
        inicio = fim + 1;
    }
    return saida;
}

} // namespace

// --- Banco Safra ---

QString TVizeBancoSafra::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafra().Descricao(TipoOcorrencia);
}

TVizeTipoOcorrencia TVizeBancoSafra::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasSafra().Tipo(CodOcorrencia);
}

QString TVizeBancoSafra::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafra().Codigo(TipoOcorrencia);
}

QString TVizeBancoSafra::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (TipoOcorrencia != toRetornoRegistroRecusado) return {};
    const char* texto = TextoMotivoSafra(CodMotivo);
    if (!texto) return CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s;
    return CampoZ(CodMotivo, 3) + (CodMotivo <= 12 ? u"-"_s : u" - "_s) + QString::fromUtf8(texto);
}

TVizeTipoOcorrencia TVizeBancoSafra::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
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
        return toRemessaAlterarExclusivoCliente;
    case 8:
        return toRemessaAlterarNumeroControle;
    case 9:
        return toRemessaProtestar;
    case 10:
        return toRemessaNaoProtestar;
    case 11:
        return toRemessaNaoCobrarJurosMora;
    case 16:
        return toRemessaCobrarJurosMora;
    case 31:
        return toRemessaAlterarValorTitulo;
    default:
        return toRemessaRegistrar;
    }
}

// --- Safra via Bradesco ---

QString TVizeBancoSafraBradesco::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafraBradesco().Descricao(TipoOcorrencia);
}

TVizeTipoOcorrencia TVizeBancoSafraBradesco::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasSafraBradesco().Tipo(CodOcorrencia);
}

QString TVizeBancoSafraBradesco::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasSafraBradesco().Codigo(TipoOcorrencia);
}

QString TVizeBancoSafraBradesco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int CodMotivo) {
    if (CodMotivo == 115) // the bank's own wording of this one
        return u"115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"_s;
    const char* texto = TextoMotivoSafra(CodMotivo);
    if (!texto) return CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s;
    return CampoZ(CodMotivo, 3) + u'-' + MotivoMisturadoSafra(texto);
}

TVizeTipoOcorrencia TVizeBancoSafraBradesco::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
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
        return toRemessaAlterarUsoEmpresa;
    case 8:
        return toRemessaAlterarSeuNumero;
    case 9:
        return toRemessaProtestar;
    case 10:
        return toRemessaNaoProtestar;
    case 11:
        return toRemessaDispensarJuros;
    default:
        return toRemessaRegistrar;
    }
}

} // namespace qelt::collection
