// Banco Alfa: return occurrences, remittance commands and motive texts.
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/alfa/BancoAlfa.h"

#include <vector>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaAlfa {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

const TOcorrenciaAlfa kOcorrenciasAlfa[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação normal"},
    {7, toRetornoLiquidadoPorConta, "07-Liquidação por conta"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, toRetornoTituloEmSer, "11-Em Ser – Arquivo de títulos pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Título Pago em Cheque – Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Título Com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {68, toRetornoAcertoDadosRateioCredito, "68-Acerto dos dados do rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, "69-Cancelamento dos dados do rateio"},
};

const TOcorrenciaCodigo kRemessasAlfa[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaAlterarExclusivoCliente, 7},
    {toRemessaAlterarNumeroTituloBeneficiario, 8},
    {toRemessaProtestar, 9},
    {toRemessaNaoProtestar, 10},
    {toRemessaSustarProtestoBaixarTitulo, 18},
    {toRemessaSustarProtestoManterCarteira, 19},
    {toRemessaAlterarOutrosDados, 31},
};

// The wording of the bank's motive codes; each group writes it after its own separator.
const std::vector<TCodigoTexto>& kTextosAlfa() {
    return TextosDados::Textos(u"alfa", u"kTextosAlfa");
}

struct TGrupoAlfa {
    std::vector<TVizeTipoOcorrencia> tipos;
    std::vector<int> codigos;           // codes worded from kTextosAlfa()
    const char* separador;              // between the code and the wording
    std::vector<TCodigoTexto> proprios; // texts of the group itself
};

const std::vector<TGrupoAlfa>& GruposAlfa() {
    static const std::vector<TGrupoAlfa> grupos = {
        {{toRetornoAlteracaoOutrosDadosRejeitada},
         {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85},
         "- ",
         {}},
        {{toRetornoBaixadoInstAgencia}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa")},
        {{toRetornoBaixadoViaArquivo}, {}, "", {{10, "10- Baixa comandada pelo cliente"}}},
        {{toRetornoBaixaRejeitada}, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}, "- ", {}},
        {{toRetornoDebitoTarifas}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa.2")},
        {{toRetornoDesagendamentoDebitoAutomatico}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa.3")},
        {{toRetornoEntradaRejeitaCEPIrregular}, {}, "", {{48, "48- CEP invalido"}}},
        {{toRetornoInstrucaoRejeitada},
         {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
          33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 77, 85, 86},
         "- ",
         {}},
        {{toRetornoLiquidado}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa.4")},
        {{toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio},
         {},
         "",
         TextosDados::Textos(u"alfa", u"GruposAlfa.5")},
        {{toRetornoRegistroConfirmado},
         {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
          53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 76, 86, 89, 90},
         "-",
         {}},
        {{toRetornoRegistroRecusado},
         {2,  3,  4,  5,  7,  8,  9,  10, 16, 18, 20, 21, 22, 24,
          38, 44, 50, 63, 65, 68, 69, 70, 71, 72, 73, 74, 75},
         "– ",
         {}},
    };
    return grupos;
}

QString TextoAlfa(int codigo) {
    for (const TCodigoTexto& t : kTextosAlfa())
        if (t.codigo == codigo) return QString::fromUtf8(t.texto);
    return {};
}

} // namespace

TVizeTipoOcorrencia TVizeBancoAlfa::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaAlfa& o : kOcorrenciasAlfa)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoAlfa::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaAlfa& o : kOcorrenciasAlfa)
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoAlfa::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    for (const TOcorrenciaAlfa& o : kOcorrenciasAlfa)
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

TVizeTipoOcorrencia TVizeBancoAlfa::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TOcorrenciaCodigo& o : kRemessasAlfa)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoAlfa::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaCodigo& o : kRemessasAlfa)
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"01"_s;
}

QString TVizeBancoAlfa::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    for (const TGrupoAlfa& g : GruposAlfa()) {
        if (std::find(g.tipos.begin(), g.tipos.end(), TipoOcorrencia) == g.tipos.end()) continue;
        for (const TCodigoTexto& p : g.proprios)
            if (p.codigo == CodMotivo) return QString::fromUtf8(p.texto);
        if (std::find(g.codigos.begin(), g.codigos.end(), CodMotivo) != g.codigos.end())
            return CampoZ(CodMotivo, 2) + QString::fromUtf8(g.separador) + TextoAlfa(CodMotivo);
        break;
    }
    return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
}

} // namespace qelt::collection
