// BTG Pactual: identity, nosso número, free field and code tables.
#include "collection/banks/btg/BancoBTGPactual.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QHash>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBTGPactual, cobBTGPactual);

namespace {

const TTabelaOcorrencias& OcorrenciasBTG() {
    static const TTabelaOcorrencias tabela(
        {{
            {toRetornoRegistroConfirmado, 2},
            {toRetornoRegistroRecusado, 3},
            {toRetornoTransferenciaCarteiraEntrada, 4},
            {toRetornoTransferenciaCarteiraBaixa, 5},
            {toRetornoLiquidado, 6},
            {toRetornoRecebimentoInstrucaoConcederDesconto, 7},
            {toRetornoRecebimentoInstrucaoCancelarDesconto, 8},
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
            {toRetornoAcertoDadosRateioCredito, 33},
            {toRetornoCancelamentoDadosRateio, 34},
            {toRetornoDesagendamentoDebitoAutomatico, 35},
            {toRetornoConfirmacaoEmailSMS, 36},
            {toRetornoEmailSMSRejeitado, 37},
            {toRetornoAlterarPrazoLimiteRecebimento, 38},
            {toRetornoDispensarPrazoLimiteRecebimento, 39},
            {toRetornoAlteracaoSeuNumero, 40},
            {toRetornoAcertoControleParticipante, 41},
            {toRetornoDadosAlterados, 42},
            {toRetornoAlterarSacadorAvalista, 43},
            {toRetornoChequeDevolvido, 44},
            {toRetornoChequeCompensado, 45},
            {toRetornoProtestoSustado, 46},
            {toRetornoProtestoImediatoFalencia, 47},
            {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, 48},
            {toRetornoTipoCobrancaAlterado, 49},
            {toRetornoChequePendenteCompensacao, 50},
            {toRetornoTituloDDAReconhecidoPagador, 51},
            {toRetornoTituloDDANaoReconhecidoPagador, 52},
            {toRetornoTituloDDARecusadoCIP, 53},
            {toRetornoBaixaTituloNegativadoSemProtesto, 54},
            {toRetornoConfirmacaoPedidoDispensaMulta, 55},
            {toRetornoConfirmacaoPedidoCobrancaMulta, 56},
            {toRetornoRecebimentoInstrucaoAlterarJuros, 57},
            {toRetornoAlterarDataDesconto, 58},
            {toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo, 59},
            {toRetornoRecebimentoInstrucaoDispensarJuros, 60},
            {toRetornoConfirmacaoAlteracaoValorNominal, 61},
            {toRetornoTituloSustadoJudicialmente, 63},
            {toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, 64},
            {toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, 65},
        }},
        {{
            {toRetornoTituloSustadoJudicialmente, 62},
        }},
        TextosDados::Textos(u"btg", u"Ocorrencias240"), 0, toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaMotivos& MotivosBTG() {
    static const TTabelaMotivos tabela({
        {{toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
          toRetornoRegistroRecusado},
         {
             {1, "01-Código do Banco Inválido"},
             {2, "02-Código do Registro Detalhe Inválido"},
             {3, "03-Código do Segmento Inválido"},
             {4, "04-Código de Movimento Não Permitido para Carteira"},
             {5, "05-Código de Movimento Inválido"},
             {6, "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
             {7, "07-Agência/Conta/DV Inválido"},
             {8, "08-Nosso Número Inválido"},
             {9, "09-Nosso Número Duplicado"},
             {10, "10-Carteira Inválida"},
             {11, "11-Forma de Cadastramento do Título Inválido"},
             {12, "12-Tipo de Documento Inválido"},
             {13, "13-Identificação da Emissão do Boleto de Pagamento Inválida"},
             {14, "14-Identificação da Distribuição do Boleto de Pagamento Inválida"},
             {15, "15-Características da Cobrança Incompatíveis"},
             {16, "16-Data de Vencimento Inválida"},
             {17, "17-Data de Vencimento Anterior a Data de Emissão"},
             {18, "18-Vencimento Fora do Prazo de Operação"},
             {19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
             {20, "20-Valor do Título Inválido"},
             {21, "21-Espécie do Título Inválida"},
             {22, "22-Espécie do Título Não Permitida para a Carteira"},
             {23, "23-Aceite Inválido"},
             {24, "24-Data da Emissão Inválida"},
             {25, "25-Data da Emissão Posterior a Data de Entrada"},
             {26, "26-Código de Juros de Mora Inválido"},
             {27, "27-Valor/Taxa de Juros de Mora Inválido"},
             {28, "28-Código do Desconto Inválido"},
             {29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
             {30, "30-Desconto a Conceder Não Confere"},
             {31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
             {32, "32-Valor do IOF Inválido"},
             {33, "33-Valor do Abatimento Inválido"},
             {34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
             {35, "35-Valor a Conceder Não Confere"},
             {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
             {37, "37-Código para Protesto Inválido"},
             {38, "38-Prazo para Protesto Inválido"},
             {39, "39-Pedido de Protesto Não Permitido para o Título"},
             {40, "40-Título com Ordem de Protesto Emitida"},
             {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
             {42, "42-Código para Baixa/Devolução Inválido"},
             {43, "43-Prazo para Baixa/Devolução Inválido"},
             {44, "44-Código da Moeda Inválido"},
             {45, "45-Nome do Pagador Não Informado"},
             {46, "46-Tipo/Número de Inscrição do Pagador Inválidos"},
             {47, "47-Endereço do Pagador Não Informado"},
             {48, "48-CEP Inválido"},
             {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
             {50, "50-CEP Referente a um Banco Correspondente"},
             {51, "51-CEP incompatível com a Unidade da Federação"},
             {52, "52-Unidade da Federação Inválida"},
             {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
             {54, "54-Sacador/Avalista Não Informado"},
             {55, "55-Nosso número no Banco Correspondente Não Informado"},
             {56, "56-Código do Banco Correspondente Não Informado"},
             {57, "57-Código da Multa Inválido"},
             {58, "58-Data da Multa Inválida"},
             {59, "59-Valor/Percentual da Multa Inválido"},
             {60, "60-Movimento para Título Não Cadastrado"},
             {61, "61-Alteração da Agência Cobradora/DV Inválida"},
             {62, "62-Tipo de Impressão Inválido"},
             {63, "63-Entrada para Título já Cadastrado"},
             {64, "64-Número da Linha Inválido"},
             {65, "65-Código do Banco para Débito Inválido"},
             {66, "66-Agência/Conta/DV para Débito Inválido"},
             {67, "67-Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
             {68, "68-Débito Automático Agendado"},
             {69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
             {70, "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
             {71, "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
             {72, "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
             {73, "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
             {74, "74-Débito Não Agendado - Data Vencimento Inválida"},
             {75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
             {76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
             {77, "77-Transferência para Desconto Não Permitida para a Carteira do Título"},
             {78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
             {79, "79-Data Juros de Mora Inválido"},
             {80, "80-Data do Desconto Inválida"},
             {81, "81-Tentativas de Débito Esgotadas - Baixado"},
             {82, "82-Tentativas de Débito Esgotadas - Pendente"},
             {83, "83-Limite Excedido"},
             {84, "84-Número Autorização Inexistente"},
             {85, "85-Título com Pagamento Vinculado"},
             {86, "86-Seu Número Inválido"},
             {87, "87--mail/SMS enviado"},
             {88, "88-e-mail Lido"},
             {89, "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
                  "devolvido - caixa postal cheia"},
             {91, "91-e-mail/número do celular do Pagador não informado"},
             {92, "92-agador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
             {93, "93-Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
             {94, "94-Código da Carteira inválido para envio e-mail."},
             {95, "95-Contrato não permite o envio de e-mail"},
             {96, "96-Número de contrato inválido"},
             {97, "97-Rejeição da alteração do prazo limite de recebimento"},
             {98, "98-Rejeição de dispensa de prazo limite de recebimento"},
             {99, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
         }},
        {{toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro},
         TextosDados::Textos(u"febraban", u"Liquidacoes240")},
        {{toRetornoDebitoTarifas}, TextosDados::Textos(u"febraban", u"Tarifas240")},
    });
    return tabela;
}

} // namespace

TVizeBancoBTGPactual::TVizeBancoBTGPactual(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 1;
    fpNome = u"BTG Pactual"_s;
    fpNumero = 208;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoNumeroDocumento = 20;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao = u"01600"_s;
    fpModuloMultiplicadorFinal = 7;
    fpLayoutVersaoLote = 60;
    fpLayoutVersaoArquivo = 103;
    // Segment T: the one-character carteira code at 58.
    fpLeitura240.carteira = {58, 1};
}

QString TVizeBancoBTGPactual::DigitoFinalModulo() {
    if (fpModulo.ModuloFinal == 1) return u"P"_s;
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoBTGPactual::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return Cedente().Agencia() + CampoZ(InteiroEstrito(ATitulo->Carteira()), 2) +
           CampoN(ATitulo->NossoNumero(), 11) + CampoN(Cedente().Conta().right(7), 7) + u'0';
}

QString TVizeBancoBTGPactual::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CampoZ(InteiroEstrito(ATitulo->Carteira()), 3) + u'/' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBTGPactual::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia().right(4) + u'/' + Cedente().CodigoCedente;
}

QString TVizeBancoBTGPactual::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QString dia = Copy(ALinha, 158, 2).trimmed();
    if (!dia.isEmpty() && dia != u"00")
        return Copy(ALinha, 158, 2) + u'/' + Copy(ALinha, 160, 2) + u'/' + Copy(ALinha, 162, 4);
    return Copy(ALinha, 138, 2) + u'/' + Copy(ALinha, 140, 2) + u'/' + Copy(ALinha, 142, 4);
}

// Segment T holds 15 characters (59-73); the 20 of the remittance field would take the due date.
QString TVizeBancoBTGPactual::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Copy(ALinha, 59, 15);
}

QString TVizeBancoBTGPactual::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = TipoOcorrenciaToCod(TipoOcorrencia);
    return codigo.isEmpty() ? QString() : OcorrenciasBTG().TextoDoCodigo(codigo.toInt());
}

TVizeTipoOcorrencia TVizeBancoBTGPactual::CodOcorrenciaToTipo(int CodOcorrencia) {
    if (CodOcorrencia < 1) return toTipoOcorrenciaNenhum;
    if (CodOcorrencia == 62) return toRetornoTituloSustadoJudicialmente;
    // Every listed type has one code: the table of codes read both ways.
    static const auto porCodigo = [] {
        QHash<int, TVizeTipoOcorrencia> mapa;
        for (int i = 0; i < TipoOcorrenciaCount; ++i) {
            const auto tipo = TVizeTipoOcorrencia(i);
            const QString codigo = OcorrenciasBTG().Codigo(tipo);
            if (codigo != u"00" && !mapa.contains(codigo.toInt())) mapa.insert(codigo.toInt(), tipo);
        }
        return mapa;
    }();
    return porCodigo.value(CodOcorrencia, toRetornoOutrasOcorrencias);
}

QString TVizeBancoBTGPactual::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = OcorrenciasBTG().Codigo(TipoOcorrencia);
    return codigo == u"00" ? QString() : codigo;
}

QString TVizeBancoBTGPactual::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                           int CodMotivo) {
    const QString texto = MotivosBTG().Texto(TipoOcorrencia, CodMotivo);
    if (!texto.isEmpty()) return texto;
    switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
        return u"XX-Outros motivos"_s;
    default:
        return {};
    }
}

} // namespace qelt::collection
