// Banestes motive texts by occurrence.
#include "collection/BoletoUtil.h"
#include "collection/TextosCNAB.h"
#include "collection/banks/banestes/BancoBanestes.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const std::vector<TCodigoTexto>& kRejeicoesBanestes = TextosCNAB::BanestesRejeicoes();

const TTabelaMotivos& MotivosBanestes() {
    static const TTabelaMotivos tabela({
        {{toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoInstrucaoRejeitada,
          toRetornoAlteracaoDadosRejeitados},
         kRejeicoesBanestes},
        {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoBaixado},
         {{1, "POR SALDO"},
          {2, "POR CONTA"},
          {3, "NO PROPRIO BANCO"},
          {4, "COMPENSAÇÃO ELETRONICA"},
          {5, "COMPENSAÇÃO CONVENCIONAL"},
          {6, "POR MEIO ELETRÔNICO"},
          {7, "DEPOIS DE FERIADO LOCAL"},
          {8, "EM CARTÓRIO"},
          {9, "COMANDADA BANCO"},
          {10, "COMANDADA CLIENTE ARQUIVO"},
          {11, "COMANDADA CLIENTE ONLINE"},
          {12, "DECURSO PRAZO CLIENTE"},
          {13, "DECURSO PRAZO BANCO"},
          {14, "PROTESTADO"},
          {15, "TITULO EXCLUIDO"}}},
        {{toRetornoDebitoTarifas, toRetornoTarifaOcorrencias}, TextosCNAB::BanestesTarifas()},
        {{toRetornoOutrasOcorrencias},
         {{1, "REMESSA EM DUPLICIDADE"},
          {2, "ERRO NA SEQUÊNCIA DO REGISTRO"},
          {3, "CÓDIGO DO BANCO INVÁLIDO"},
          {4, "CEDENTE NÃO CADASTRADO"},
          {5, "REGISTRO NÃO É HEADER"},
          {6, "ARQUIVO NAO É REMESSA"},
          {7, "SERVIÇO NÃO É COBRANCA"},
          {8, "CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
          {9, "CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
          {10, "ERRO NA SEQUÊNCIA DO LOTE"},
          {11, "NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
          {12, "FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
          {13, "NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
          {14, "ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
          {15, "NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
          {16, "ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
          {17, "CÓDIGO DO SEGMENTO FORA DE ORDEM"},
          {18, "CÓDIGO DO REGISTRO FORA DE ORDEM"},
          {19, "CÓDIGO DO REGISTRO INVÁLIDO"},
          {99, "OUTROS MOTIVOS"}}},
    });
    return tabela;
}

} // namespace

QString TVizeBancoBanestes::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const TTabelaMotivos& motivos = MotivosBanestes();
    if (!motivos.Trata(TipoOcorrencia)) return {};
    const QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    // The file-level rejections have no fallback text.
    if (!texto.isEmpty() || TipoOcorrencia == toRetornoOutrasOcorrencias) return texto;
    return PadLeft(QString::number(CodMotivo), 2, u'0') + u" - Outros Motivos"_s;
}

} // namespace qelt::collection
