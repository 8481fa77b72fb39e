// Uniprime: identity, check digit, bar code, printed fields and the code tables of both
// return layouts.
#include "collection/banks/uniprime/BancoUniprime.h"
#include "collection/TextosDados.h"
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoUniprime, cobUniprime);

namespace {

// Each table answers code 0 and toTipoOcorrenciaNenhum for what it does not hold, so the
// layout's table is asked first and the common one after it.
const TTabelaOcorrencias& OcorrenciasUniprimeComum() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoLiquidado, 6},
        {toRetornoBaixadoViaArquivo, 9},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
        {toRetornoEncaminhadoACartorio, 23},
        {toRetornoDebitoTarifas, 28},
        {toRetornoOcorrenciasDoSacado, 29},
        {toRetornoAlteracaoOutrosDadosRejeitada, 30},
        {toRetornoDesagendamentoDebitoAutomatico, 35},
        {toRetornoConfirmacaoRecebPedidoNegativacao, 73},
    };
    static const TTabelaOcorrencias tabela({linhas}, {linhas},
                                           {{2, "02-Entrada Confirmada"},
                                            {3, "03-Entrada Rejeitada"},
                                            {6, "06-Liquidação Normal"},
                                            {9, "09-Baixado Automaticamente via Arquivo"},
                                            {11, "11-Em Ser - Arquivo de Títulos Pendentes"},
                                            {12, "12-Abatimento Concedido"},
                                            {13, "13-Abatimento Cancelado"},
                                            {14, "14-Vencimento Alterado"},
                                            {17, "17-Liquidação após Baixa ou Título não Registrado"},
                                            {19, "19-Confirmação Recebimento Instrução de Protesto"},
                                            {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
                                            {23, "23-Entrada do Título em Cartório"},
                                            {28, "28-Débito de Tarifas/Custas"},
                                            {29, "29-Ocorrências do Pagador"},
                                            {30, "30-Alteração de Outros Dados Rejeitados"},
                                            {35, "35-Desagendamento do Débito Automático"},
                                            {73, "73-Confirmação Recebimento Pedido de Negativação"}},
                                           0, toTipoOcorrenciaNenhum);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasUniprime240() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoTransferenciaCarteiraEntrada, 4},
        {toRetornoTransferenciaCarteiraBaixa, 5},
        {toRetornoRecebimentoInstrucaoConcederDesconto, 7},
        {toRetornoRecebimentoInstrucaoCancelarDesconto, 8},
        {toRetornoBaixadoFrancoPagamento, 15},
        {toRetornoRetiradoDeCartorio, 24},
        {toRetornoBaixaPorProtesto, 25},
        {toRetornoComandoRecusado, 26},
        {toRetornoRecebimentoInstrucaoAlterarDados, 27},
        {toRetornoAcertoDadosRateioCredito, 33},
        {toRetornoCancelamentoDadosRateio, 34},
        {toRetornoConfirmacaoEmailSMS, 36},
        {toRetornoEmailSMSRejeitado, 37},
        {toRetornoAlterarPrazoLimiteRecebimento, 38},
        {toRetornoDispensarPrazoLimiteRecebimento, 39},
        {toRetornoAlteracaoSeuNumero, 40},
        {toRetornoAcertoControleParticipante, 41},
        {toRetornoRecebimentoInstrucaoAlterarNomeSacado, 42},
        {toRetornoAlterarSacadorAvalista, 43},
        {toRetornoChequeDevolvido, 44},
        {toRetornoChequeCompensado, 45},
        {toRetornoRecebimentoInstrucaoSustarProtesto, 46},
        {toRetornoProtestoImediatoFalencia, 47},
        {toRemessaTransferenciaCarteira, 48},
        {toRetornoTipoCobrancaAlterado, 49},
        {toRetornoChequePendenteCompensacao, 50},
        {toRetornoTituloDDAReconhecidoPagador, 51},
        {toRetornoTituloDDANaoReconhecidoPagador, 52},
        {toRetornoTituloDDARecusadoCIP, 53},
        {toRetornoBaixaTituloNegativadoSemProtesto, 54},
    };
    static const TTabelaOcorrencias tabela(
        {linhas}, {linhas},
        {{4, "04-Transferência de Carteira/Entrada"},
         {5, "05-Transferência de Carteira/Baixa"},
         {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
         {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
         {15, "15-Franco de Pagamento"},
         {24, "24-Retirada de Cartório e Manutenção em Carteira"},
         {25, "25-Protestado e Baixado"},
         {26, "26-Instrução Rejeitada"},
         {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
         {33, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
         {34, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
         {36, "36-Confirmação de Envio de E-mail/SMS"},
         {37, "37-Envio de E-mail/SMS Rejeitado"},
         {38, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
         {39, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
         {40, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiário"},
         {41, "41-Confirmação da Alteração do Número Controle do Participante"},
         {42, "42-Confirmação da Alteração dos Dados do Pagador"},
         {43, "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
         {44, "44-Título Pago com Cheque Devolvido"},
         {45, "45-Título Pago com Cheque Compensado"},
         {46, "46-Instrução para Cancelar Protesto Confirmada"},
         {47, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
         {48, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
         {49, "49-Alteração de Contrato de Cobrança"},
         {50, "50-Título Pago com Cheque Pendente de Liquidação"},
         {51, "51-Título DDA Reconhecido pelo Pagador"},
         {52, "52-Título DDA Não Reconhecido pelo Pagador"},
         {53, "53-Título DDA Recusado pela CIP"},
         {54, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"}},
        0, toTipoOcorrenciaNenhum);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasUniprime400() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoBaixadoInstAgencia, 10},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoTituloPagoEmCheque, 16},
        {toRetornoAcertoDepositaria, 18},
        {toRetornoAcertoControleParticipante, 21},
        {toRetornoTituloPagamentoCancelado, 22},
        {toRetornoEntradaRejeitaCEPIrregular, 24},
        {toRetornoProtestoImediatoFalencia, 25},
        {toRetornoBaixaRejeitada, 27},
        {toRetornoComandoRecusado, 32},
        {toRetornoRecebimentoInstrucaoAlterarDados, 33},
        {toRetornoRetiradoDeCartorio, 34},
        {toRetornoEstornoPagamento, 40},
        {toRetornoTituloSustadoJudicialmente, 55},
        {toRetornoAcertoDadosRateioCredito, 68},
        {toRetornoCancelamentoDadosRateio, 69},
        {toRetornoConfirmacaoPedidoExclNegativacao, 74},
    };
    static const TTabelaOcorrencias tabela(
        {linhas}, {linhas},
        {{10, "10-Baixado Conforme Instruções da Agência"},
         {15, "15-Liquidação em Cartório"},
         {16, "16-Título Pago em Cheque - Vinculado"},
         {18, "18-Acerto de Depositária"},
         {21, "21-Acerto do Controle do Participante"},
         {22, "22-Título com Pagamento Cancelado"},
         {24, "24-Entrada Rejeitada por CEP Irregular"},
         {25, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
         {27, "27-Baixa Rejeitada"},
         {32, "32-Instrução Rejeitada"},
         {33, "33-Confirmação Pedido Alteração Outros Dados"},
         {34, "34-Retirado de Cartório e Manutenção Carteira"},
         {40, "40-Estorno de Pagamento"},
         {55, "55-Sustado Judicial"},
         {68, "68-Acerto dos Dados do Rateio de Crédito"},
         {69, "69-Cancelamento dos Dados do Rateio"},
         {74, "74-Confirmação Pedido de Exclusão de Negatativação"}},
        0, toTipoOcorrenciaNenhum);
    return tabela;
}

} // namespace

TVizeBancoUniprime::TVizeBancoUniprime(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 10;
    fpNome = u"Uniprime"_s;
    fpNumero = 99;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLeitura240 = LeituraUniprime240();
}

unsigned TVizeBancoUniprime::VariantesCNAB() const {
    // No CNAB 240 remittance: it would hold headers and trailers only.
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoUniprime::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultiplicadorFinal = 7;
    fpModulo.Documento = ATitulo->Carteira() + ATitulo->NossoNumero();
    fpModulo.Calcular();
    const int resto = fpModulo.ModuloFinal;
    return resto == 1 ? u"P"_s : resto == 0 ? u"0"_s : QString::number(11 - resto);
}

QString TVizeBancoUniprime::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoUniprime::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString campoLivre = PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + ATitulo->Carteira() +
                               ATitulo->NossoNumero() + PadLeft(c.Conta().right(7), 7, u'0') + u'0';
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

TVizeTipoOcorrencia TVizeBancoUniprime::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TTabelaOcorrencias& layout =
        VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasUniprime240() : OcorrenciasUniprime400();
    TVizeTipoOcorrencia tipo = layout.Tipo(CodOcorrencia);
    if (tipo == toTipoOcorrenciaNenhum) tipo = OcorrenciasUniprimeComum().Tipo(CodOcorrencia);
    return tipo == toTipoOcorrenciaNenhum ? toRetornoOutrasOcorrencias : tipo;
}

QString TVizeBancoUniprime::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TTabelaOcorrencias& layout =
        VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasUniprime240() : OcorrenciasUniprime400();
    QString codigo = layout.Codigo(TipoOcorrencia);
    if (codigo == u"00") codigo = OcorrenciasUniprimeComum().Codigo(TipoOcorrencia);
    return codigo == u"00" ? u"02"_s : codigo;
}

QString TVizeBancoUniprime::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    const TTabelaOcorrencias& layout =
        VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasUniprime240() : OcorrenciasUniprime400();
    const QString texto = layout.TextoDoCodigo(codigo);
    return texto.isEmpty() ? OcorrenciasUniprimeComum().TextoDoCodigo(codigo) : texto;
}

QString TVizeBancoUniprime::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // The same motives under the same occurrences as HSBC's returns.
    return TVizeBancoHSBC::DescricaoMotivo(TipoOcorrencia, CodMotivo);
}

TVizeTipoOcorrencia TVizeBancoUniprime::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"uniprime", u"Uniprime.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

} // namespace qelt::collection
