// Banrisul's occurrence codes, one table per layout.
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TTabelaOcorrencias& OcorrenciasBanrisul240() {
    static const std::initializer_list<TOcorrenciaCodigo> comuns = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoTransferenciaCarteira, 4},
        {toRetornoReembolsoDevolucaoDescontoVendor, 5},
        {toRetornoLiquidado, 6},
        {toRetornoBaixado, 9},
        {toRetornoTituloEmSer, 11},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoProtestoImediatoFalencia, 15},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoInstrucaoCancelada, 20},
        {toRetornoEntradaEmCartorio, 23},
        {toRetornoReservado, 24},
        {toRetornoBaixaPorProtesto, 25},
        {toRetornoInstrucaoRejeitada, 26},
        {toRetornoDadosAlterados, 27},
        {toRetornoDebitoTarifas, 28},
        {toRetornoAlteracaoDadosRejeitados, 30},
        {toRetornoEmTransito, 999},
    };
    static const TTabelaOcorrencias tabela(
        {comuns}, {comuns, {{toRetornoLiquidadoParcialmente, 7}}},
        {{2, "02–Entrada Confirmada"},
         {3, "03–Entrada Rejeitada"},
         {4, "04–Reembolso e Transf. ou Transf. de Carteira"},
         {5, "05–Reembolso e Devolucao Desconto e Vendor"},
         {6, "06–Liquidação"},
         {9, "09–Baixa"},
         {11, "11–Títulos em Carteira (em ser)"},
         {12, "12–Confirmação Recebimento Instrução de Abatimento"},
         {13, "13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
         {14, "14–Confirmação Recebimento Instrução Alteração de Vencimento"},
         {15, "15–Confirmação de Protesto Imediato por Falencia"},
         {17, "17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
         {19, "19–Confirmação Recebimento Instrução de Protesto"},
         {20, "20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
         {23, "23–Remessa a Cartório"},
         {24, "24–Reservado"},
         {25, "25–Protestado e Baixado"},
         {26, "26–Instrução Rejeitada"},
         {27, "27–Confirmação do Pedido de Alteração de Outros Dados"},
         {28, "28–Débito de Tarifas/Custo"},
         {30, "30–Alteração de Dados Rejeitada"},
         {999, "AB – Cobrança a Creditar (em trânsito)*"}},
        2, toRetornoOutrasOcorrencias);
    return tabela;
}

const TTabelaOcorrencias& OcorrenciasBanrisul400() {
    static const std::initializer_list<TOcorrenciaCodigo> linhas = {
        {toRetornoRegistroConfirmado, 2},
        {toRetornoRegistroRecusado, 3},
        {toRetornoBaixaLiquidadoEdital, 4},
        {toRetornoLiquidado, 6},
        {toRetornoLiquidadoParcialmente, 7},
        {toRetornoLiquidadoSaldoRestante, 8},
        {toRetornoBaixadoInstAgencia, 10},
        {toRetornoAbatimentoConcedido, 12},
        {toRetornoAbatimentoCancelado, 13},
        {toRetornoVencimentoAlterado, 14},
        {toRetornoLiquidadoEmCartorio, 15},
        {toRetornoDadosAlterados, 16},
        {toRetornoAlteracaoInstrucao, 18},
        {toRetornoRecebimentoInstrucaoProtestar, 19},
        {toRetornoInstrucaoCancelada, 20},
        {toRetornoAguardandoAutorizacaoProtestoEdital, 21},
        {toRetornoProtestoSustado, 22},
        {toRetornoEntradaEmCartorio, 23},
        {toRetornoBaixadoPorDevolucao, 25},
        {toRetornoDevolvidoPeloCartorio, 26},
        {toRetornoCobrancaCreditar, 30},
        {toRetornoTransitoPagoCartorio, 31},
        {toRetornoReembolsoTransferenciaDescontoVendor, 32},
        {toRetornoReembolsoDevolucaoDescontoVendor, 33},
        {toRetornoReembolsoNaoEfetuado, 34},
        {toRetornoBaixaPorProtesto, 40},
        {toRetornoDespesasProtesto, 41},
        {toRetornoRecebimentoInstrucaoAlterarDados, 42},
        {toRetornoRelacaoDeTitulos, 43},
        {toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, 44},
        {toRetornoSustacaoEnvioCartorio, 45},
        {toRetornoDebitoTarifas, 46},
        {toRetornoPagadorDDA, 47},
        {toRetornoAcertoDadosRateioCredito, 68},
        {toRetornoCancelamentoDadosRateio, 69},
        {toRetornoEmTransito, 999},
    };
    static const TTabelaOcorrencias tabela(
        {linhas}, {linhas},
        {{2, "02–Confirmação de entrada"},
         {3, "03–Entrada Rejeitada"},
         {4, "04-Baixa de Título Liquidado por Edital"},
         {6, "06-Liquidação Normal"},
         {7, "07-Liquidação Parcial"},
         {8, "08-Baixa por Pagamento, Liquidação pelo Saldo"},
         {9, "09-Devolução Automática"},
         {10, "10-Baixado Conforme Instruções"},
         {11, "11-Arquivo Levantamento"},
         {12, "12-Concessão de Abatimento"},
         {13, "13-Cancelamento de Abatimento"},
         {14, "14-Vencimento Alterado"},
         {15, "15-Pagamento em Cartório"},
         {16, "16-Alteração de Dados"},
         {18, "18-Alteração de Instruções"},
         {19, "19-Confirmação de Instrução Protesto"},
         {20, "20-Confirmação de Instrução para Sustar Protesto"},
         {21, "21-Aguardando Autorização para Protesto por Edital"},
         {22, "22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
         {23, "23-Confirmação da Entrada em Cartório"},
         {25, "25-Devolução, Liquidado Anteriormente"},
         {26, "26-Devolvido pelo Cartório - Erro de Informação"},
         {30, "30-Cobrança a Creditar"},
         {31, "31-Título em Trânsito pago em Cartório"},
         {32, "32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
         {33, "33-Reembolso e Devolução Desconto e Vendor"},
         {34, "34-Reembolso não Efetuado por Falta de Saldo"},
         {40, "40-Baixa de Títulos Protestados"},
         {41, "41-Despesas de Aponte"},
         {42, "42-Alteração de Título"},
         {43, "43-Relação de Títulos"},
         {44, "44-Manutenção Mensal"},
         {45, "45-Sustação de Cartório e Envio de Título a Cartório"},
         {46, "46-Fornecimento de Formulário Pré-Impresso"},
         {47, "47-Confirmação de Entrada-Pagador DDA"},
         {68, "68-Acerto dos Dados do Rateio de Crédito"},
         {69, "69-Cancelamento dos Dados do Rateio"},
         {999, "Outras ocorrências"}},
        2, toRetornoOutrasOcorrencias);
    return tabela;
}

} // namespace

const TTabelaOcorrencias& TVizeBanrisul::Ocorrencias() const {
    return VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasBanrisul240() : OcorrenciasBanrisul400();
}

TVizeTipoOcorrencia TVizeBanrisul::CodOcorrenciaToTipo(int CodOcorrencia) {
    return Ocorrencias().Tipo(CodOcorrencia);
}

QString TVizeBanrisul::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return Ocorrencias().Codigo(TipoOcorrencia);
}

QString TVizeBanrisul::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString texto = Ocorrencias().TextoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
    if (texto.isEmpty() && VIZeBoleto().LayoutRemessa != c240) return u"Outras ocorrências"_s;
    return texto;
}

} // namespace qelt::collection
