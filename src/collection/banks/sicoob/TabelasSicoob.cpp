// Sicoob code tables: return occurrences, their codes and texts, commands back from their
// codes and motive texts (the same for CNAB 240 and 400).
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodigoTipoSicoob {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TCodigoTipoSicoob kCodigoParaTipoSicoob[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {99, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {21, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {98, toRetornoProtestado},
};

struct TTipoCodigoSicoob {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

const TTipoCodigoSicoob kTipoParaCodigoSicoob[] = {
    {toRetornoRegistroRecusado, 3},
    {toRetornoTransferenciaCarteiraEntrada, 4},
    {toRetornoTransferenciaCarteiraBaixa, 5},
    {toRetornoLiquidado, 6},
    {toRetornoBaixaTransferenciaParaDesconto, 7},
    {toRetornoBaixaSimples, 9},
    {toRetornoBaixaSolicitada, 10},
    {toRetornoTituloEmSer, 11},
    {toRetornoAbatimentoConcedido, 12},
    {toRetornoAbatimentoCancelado, 13},
    {toRetornoVencimentoAlterado, 14},
    {toRetornoLiquidadoEmCartorio, 15},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17},
    {toRetornoRecebimentoInstrucaoProtestar, 19},
    {toRetornoDebitoEmConta, 20},
    {toRetornoNomeSacadoAlterado, 21},
    {toRetornoEnderecoSacadoAlterado, 22},
    {toRetornoEncaminhadoACartorio, 23},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 24},
    {toRetornoBaixaPorProtesto, 25},
    {toRetornoInstrucaoRejeitada, 26},
    {toRetornoDadosAlterados, 27},
    {toRetornoDebitoTarifas, 28},
    {toRetornoAlteracaoDadosRejeitados, 30},
    {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, 48},
    {toRetornoDespesasProtesto, 96},
    {toRetornoDespesasSustacaoProtesto, 97},
    {toRetornoDebitoCustasAntecipadas, 98},
};

const std::vector<TCodigoTexto>& kDescricoesSicoob() {
    return TextosDados::Textos(u"sicoob", u"kDescricoesSicoob");
}

const std::vector<TCodigoTexto>& kLiquidacaoSicoob() {
    return TextosDados::Textos(u"sicoob", u"kLiquidacaoSicoob");
}

const std::vector<TCodigoTexto>& kTarifasSicoob() {
    return TextosDados::Textos(u"sicoob", u"kTarifasSicoob");
}

struct TComandoSicoobVolta {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TComandoSicoobVolta kComandosSicoobVolta[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarDadosPagador},
    {31, toRemessaOutrasOcorrencias},
    {34, toRemessaBaixaporPagtoDiretoCedente},
};

QString OuOutrosMotivosSicoob(const char* texto, int motivo) {
    return texto ? QString::fromUtf8(texto) : CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

} // namespace

TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TCodigoTipoSicoob& c : kCodigoParaTipoSicoob)
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoSicoob::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TTipoCodigoSicoob& c : kTipoParaCodigoSicoob)
        if (c.tipo == TipoOcorrencia) return CampoZ(c.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoSicoob::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const char* texto =
        TextosDados::Texto(kDescricoesSicoob(), StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
    return texto ? QString::fromUtf8(texto) : QString();
}

QString TVizeBancoSicoob::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
        return OuOutrosMotivosSicoob(
            TextosDados::Texto(TextosDados::Textos(u"sicoob", u"Rejeicoes"), CodMotivo), CodMotivo);
    case toRetornoBaixaPorProtesto:
    case toRetornoBaixaSimples:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoTransferenciaCarteira:
        return OuOutrosMotivosSicoob(TextosDados::Texto(kLiquidacaoSicoob(), CodMotivo), CodMotivo);
    case toRetornoDebitoTarifas:
        return OuOutrosMotivosSicoob(TextosDados::Texto(kTarifasSicoob(), CodMotivo), CodMotivo);
    default:
        return {};
    }
}

TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSicoobVolta& c : kComandosSicoobVolta)
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

} // namespace qelt::collection
