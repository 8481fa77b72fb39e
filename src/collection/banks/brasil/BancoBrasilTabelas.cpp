// Banco do Brasil code tables: occurrence codes both ways, their texts, remittance
// commands and motive texts, each in its CNAB 240 and CNAB 400 form.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosCNAB.h"
#include "collection/banks/brasil/BancoBrasil.h"
#include "collection/banks/brasil/MotivosBancoBrasil.h"

#include <initializer_list>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTipoCodigo {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

const TTipoCodigo kTipoCod240[] = {
    {toRetornoAlteracaoDadosRejeitados, 30},
    {toRetornoAlteracaoUsoCedente, 27},
    {toRetornoBaixaAutomatica, 9},
    {toRetornoBaixadoFrancoPagamento, 15},
    {toRetornoBaixaPorProtesto, 25},
    {toRetornoChequePendenteCompensacao, 50},
    {toRetornoDebitoTarifas, 28},
    {toRetornoInstrucaoRejeitada, 26},
    {toRetornoLiquidadoSemRegistro, 17},
    {toRetornoOcorrenciasDoSacado, 29},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
    {toRetornoRegistroRecusado, 3},
    {toRetornoRetiradoDeCartorio, 24},
    {toRetornoTransferenciaCarteiraBaixa, 5},
    {toRetornoTransferenciaCarteiraEntrada, 4},
    {toRetornoInclusaoNegativacao, 85},
    {toRetornoExclusaoNegativacao, 86},
};

const TTipoCodigo kTipoCod400[] = {
    {toRetornoAcertoControleParticipante, 41},
    {toRetornoAlterarDataDesconto, 34},
    {toRetornoAlterarPrazoLimiteRecebimento, 39},
    {toRetornoBaixaSolicitada, 10},
    {toRetornoComandoRecusado, 3},
    {toRetornoConfirmacaoAlteracaoJurosMora, 16},
    {toRetornoDebitoCustasAntecipadas, 98},
    {toRetornoDebitoEmConta, 20},
    {toRetornoDescontoCancelado, 32},
    {toRetornoDescontoConcedido, 31},
    {toRetornoDescontoRetificado, 33},
    {toRetornoDespesasProtesto, 96},
    {toRetornoDespesasSustacaoProtesto, 97},
    {toRetornoDispensarIndexador, 37},
    {toRetornoDispensarPrazoLimiteRecebimento, 38},
    {toRetornoEncaminhadoACartorio, 23},
    {toRetornoEnderecoSacadoAlterado, 22},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, 22},
    {toRetornoJurosDispensados, 25},
    {toRetornoLiquidadoEmCartorio, 15},
    {toRetornoLiquidadoPorConta, 7},
    {toRetornoLiquidadoSaldoRestante, 8},
    {toRetornoLiquidadoSemRegistro, 5},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
    {toRetornoManutencaoTituloVencido, 28},
    {toRetornoNomeSacadoAlterado, 21},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, 21},
    {toRetornoProtestoSustado, 24},
    {toRetornoRecebimentoInstrucaoAlterarJuros, 35},
    {toRetornoRecebimentoInstrucaoDispensarJuros, 36},
    {toRetornoTipoCobrancaAlterado, 72},
    {toRetornoTituloPagoEmCheque, 46},
    {toRetornoChequePendenteCompensacao, 46},
    {toRetornoInclusaoNegativacao, 85},
    {toRetornoExclusaoNegativacao, 86},
};

const TTipoCodigo kTipoCodComum[] = {
    {toRetornoAbatimentoCancelado, 13},
    {toRetornoAbatimentoConcedido, 12},
    {toRetornoBaixaAutomatica, 9},
    {toRetornoChequeDevolvido, 44},
    {toRetornoEntradaEmCartorio, 23},
    {toRetornoLiquidado, 6},
    {toRetornoRecebimentoInstrucaoProtestar, 19},
    {toRetornoTituloEmSer, 11},
    {toRetornoVencimentoAlterado, 14},
};

// Return code to type, the inverse direction (a code appears once per layout).
const TTipoCodigo kCodTipo240[] = {
    {toRetornoRegistroRecusado, 3},
    {toRetornoTransferenciaCarteiraEntrada, 4},
    {toRetornoTransferenciaCarteiraBaixa, 5},
    {toRetornoBaixadoFrancoPagamento, 15},
    {toRetornoLiquidadoSemRegistro, 17},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
    {toRetornoRetiradoDeCartorio, 24},
    {toRetornoBaixaPorProtesto, 25},
    {toRetornoInstrucaoRejeitada, 26},
    {toRetornoAlteracaoUsoCedente, 27},
    {toRetornoDebitoTarifas, 28},
    {toRetornoOcorrenciasDoSacado, 29},
    {toRetornoAlteracaoDadosRejeitados, 30},
    {toRetornoChequePendenteCompensacao, 50},
    {toRetornoInclusaoNegativacao, 85},
    {toRetornoExclusaoNegativacao, 86},
};

const TTipoCodigo kCodTipo400[] = {
    {toRetornoComandoRecusado, 3},
    {toRetornoLiquidadoSemRegistro, 5},
    {toRetornoLiquidadoPorConta, 7},
    {toRetornoLiquidadoSaldoRestante, 8},
    {toRetornoBaixaSolicitada, 10},
    {toRetornoLiquidadoEmCartorio, 15},
    {toRetornoConfirmacaoAlteracaoJurosMora, 16},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
    {toRetornoDebitoEmConta, 20},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, 21},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, 22},
    {toRetornoEncaminhadoACartorio, 23},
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
    {toRetornoAcertoControleParticipante, 41},
    {toRetornoChequePendenteCompensacao, 46},
    {toRetornoTipoCobrancaAlterado, 72},
    {toRetornoInclusaoNegativacao, 85},
    {toRetornoExclusaoNegativacao, 86},
    {toRetornoDespesasProtesto, 96},
    {toRetornoDespesasSustacaoProtesto, 97},
    {toRetornoDebitoCustasAntecipadas, 98},
};

const TTipoCodigo kCodTipoComum[] = {
    {toRetornoRegistroConfirmado, 2},   {toRetornoLiquidado, 6},
    {toRetornoBaixaAutomatica, 9},      {toRetornoTituloEmSer, 11},
    {toRetornoAbatimentoConcedido, 12}, {toRetornoAbatimentoCancelado, 13},
    {toRetornoVencimentoAlterado, 14},  {toRetornoRecebimentoInstrucaoProtestar, 19},
    {toRetornoEntradaEmCartorio, 23},   {toRetornoChequeDevolvido, 44},
};

const std::vector<TCodigoTexto>& kTextos240 = TextosCNAB::BancoBrasilOcorrencias240();

const std::vector<TCodigoTexto>& kTextos400 = TextosCNAB::BancoBrasilOcorrencias400();

template <size_t N> const TTipoCodigo* PorTipo(const TTipoCodigo (&tabela)[N], TVizeTipoOcorrencia tipo) {
    for (const TTipoCodigo& linha : tabela)
        if (linha.tipo == tipo) return &linha;
    return nullptr;
}

template <size_t N> const TTipoCodigo* PorCodigo(const TTipoCodigo (&tabela)[N], int codigo) {
    for (const TTipoCodigo& linha : tabela)
        if (linha.codigo == codigo) return &linha;
    return nullptr;
}

template <class TLista> QString Texto(const TLista& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return QString::fromUtf8(linha.texto);
    return {};
}

bool Em(TVizeTipoOcorrencia tipo, std::initializer_list<TVizeTipoOcorrencia> tipos) {
    for (const TVizeTipoOcorrencia t : tipos)
        if (t == tipo) return true;
    return false;
}

struct TCodigoRemessa {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TCodigoRemessa kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaOutrasOcorrencias},
    {32, toRemessaCancelarDesconto},
    {40, toRemessaAlterarModalidade},
};

QString OutrosMotivos(int motivo) {
    return CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

QString Motivo240(TVizeTipoOcorrencia tipo, int motivo) {
    using namespace motivos_bb;
    QString texto;
    if (Em(tipo, {toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro}))
        texto = motivos_bb::Buscar(kLiquidacao240(), motivo);
    else if (Em(tipo, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}))
        texto = motivos_bb::Buscar(kExclusaoNegativacao(), motivo);
    else if (Em(tipo, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}))
        texto = motivos_bb::Buscar(kInclusaoNegativacao(), motivo);
    else if (tipo == toRetornoDebitoTarifas)
        texto = motivos_bb::Buscar(kTarifas240(), motivo);
    else if (tipo == toRetornoRegistroRecusado)
        texto = motivos_bb::Buscar(kRecusa240(), motivo);
    else
        texto = OutrosMotivos(motivo);

    QString segundo;
    if (Em(tipo, {toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta}))
        segundo = motivos_bb::Buscar(kBaixa240(), motivo);
    else if (tipo == toRetornoRegistroConfirmado)
        segundo = motivos_bb::Buscar(kConfirmacao240(), motivo);
    return segundo.isEmpty() ? texto : segundo;
}

QString Motivo400(TVizeTipoOcorrencia tipo, int motivo) {
    using namespace motivos_bb;
    if (Em(tipo,
           {toRetornoChequePendenteCompensacao, toRetornoLiquidado, toRetornoLiquidadoEmCartorio,
            toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro}))
        return motivos_bb::Buscar(kLiquidacao400(), motivo);
    if (tipo == toRetornoComandoRecusado) return motivos_bb::Buscar(kRecusa400(), motivo);
    if (Em(tipo, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}))
        return motivos_bb::Buscar(kExclusaoNegativacao(), motivo);
    if (Em(tipo, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}))
        return motivos_bb::Buscar(kInclusaoNegativacao(), motivo);
    if (Em(tipo, {toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque}))
        return motivos_bb::Buscar(kTipoCobranca400(), motivo);
    return OutrosMotivos(motivo);
}

} // namespace

QString TVizeBancoBrasil::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TTipoCodigo* linha = VIZeBoleto().LayoutRemessa == c240 ? PorTipo(kTipoCod240, TipoOcorrencia)
                                                                  : PorTipo(kTipoCod400, TipoOcorrencia);
    if (!linha) linha = PorTipo(kTipoCodComum, TipoOcorrencia);
    return CampoZ(linha ? linha->codigo : 2, 2);
}

TVizeTipoOcorrencia TVizeBancoBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TTipoCodigo* linha = VIZeBoleto().LayoutRemessa == c240 ? PorCodigo(kCodTipo240, CodOcorrencia)
                                                                  : PorCodigo(kCodTipo400, CodOcorrencia);
    if (!linha) linha = PorCodigo(kCodTipoComum, CodOcorrencia);
    return linha ? linha->tipo : toRetornoOutrasOcorrencias;
}

QString TVizeBancoBrasil::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    return VIZeBoleto().LayoutRemessa == c240 ? Texto(kTextos240, codigo) : Texto(kTextos400, codigo);
}

TVizeTipoOcorrencia TVizeBancoBrasil::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TCodigoRemessa& linha : kRemessa)
        if (linha.codigo == CodOcorrencia) return linha.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return VIZeBoleto().LayoutRemessa == c240 ? Motivo240(TipoOcorrencia, CodMotivo)
                                              : Motivo400(TipoOcorrencia, CodMotivo);
}

} // namespace qelt::collection
