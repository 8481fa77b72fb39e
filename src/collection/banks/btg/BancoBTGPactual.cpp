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
    return TextosDados::Motivos(u"btg", u"MotivosBTG");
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

QStringView TVizeBancoBTGPactual::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView dia = CopyView(ALinha, 158, 2).trimmed();
    return !dia.isEmpty() && dia != u"00" ? CopyView(ALinha, 158, 8) : CopyView(ALinha, 138, 8);
}

// Segment T holds 15 characters (59-73); the 20 of the remittance field would take the due date.
QStringView TVizeBancoBTGPactual::NumeroDocumentoRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 15);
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
