// Banrisul's occurrence codes, one table per layout.
#include "collection/TextosDados.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translates between occurrence types and Banrisul's codes, and from a code to its text. There is
// one table for CNAB 240 and one for CNAB 400, each built on first use and kept for the life of
// the program. The methods at the end go through Ocorrencias(), which picks the table by the
// boleto's LayoutRemessa. The tables can't be merged, as the same code may mean different things:
// 4 is a portfolio transfer in 240 and a settlement by public notice in 400.
const TTabelaOcorrencias& OcorrenciasBanrisul240() {
    // Static so that the array behind the list lives as long as the table built from it.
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
    // The second group has one entry more than the first, 7 for a partial settlement, so the two
    // arguments are not interchangeable.
    static const TTabelaOcorrencias tabela({comuns}, {comuns, {{toRetornoLiquidadoParcialmente, 7}}},
                                           TextosDados::Textos(u"banrisul", u"OcorrenciasBanrisul240"), 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

// Several types have another code here than in CNAB 240: write-off by protest is 40 instead of 25,
// and fee debit 46 instead of 28.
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
    // Both groups are the same list, in which no type and no code appears twice, so a new row must
    // keep both unique.
    static const TTabelaOcorrencias tabela({linhas}, {linhas},
                                           TextosDados::Textos(u"banrisul", u"OcorrenciasBanrisul400"), 2,
                                           toRetornoOutrasOcorrencias);
    return tabela;
}

} // namespace

// Chosen anew at each call, for returns as well, so LayoutRemessa must be set before a code is
// translated. Every layout other than c240 uses the 400 table.
const TTabelaOcorrencias& TVizeBanrisul::Ocorrencias() const {
    return VIZeBoleto().LayoutRemessa == c240 ? OcorrenciasBanrisul240() : OcorrenciasBanrisul400();
}

TVizeTipoOcorrencia TVizeBanrisul::CodOcorrenciaToTipo(int CodOcorrencia) {
    return Ocorrencias().Tipo(CodOcorrencia);
}

QString TVizeBanrisul::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return Ocorrencias().Codigo(TipoOcorrencia);
}

// Goes from type to code and from code to text: toRetornoLiquidado gives code 6, whose text is
// returned. toInt() drops leading zeros and turns an empty code into 0. When there is no text,
// CNAB 400 answers with the general wording, while CNAB 240 returns the empty string.
QString TVizeBanrisul::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString texto = Ocorrencias().TextoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
    if (texto.isEmpty() && VIZeBoleto().LayoutRemessa != c240) return u"Outras ocorrências"_s;
    return texto;
}

} // namespace qelt::collection
