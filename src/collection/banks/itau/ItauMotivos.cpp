// Itaú motive texts by occurrence, as the bank's manual words them.
#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"
#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

namespace {

// clang-format off
const std::vector<TCodigoTexto>& kRecusado() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kRecusado");
    return linhas;
}

const std::vector<TCodigoTexto>& kAlteracaoRejeitada = TextosCNAB::ItauAlteracaoRejeitada();

const std::vector<TCodigoTexto>& kInstrucaoRejeitada = TextosCNAB::ItauInstrucaoRejeitada();

const std::vector<TCodigoTexto>& kBaixaRejeitada() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kBaixaRejeitada");
    return linhas;
}

const std::vector<TCodigoTexto>& kCobrancaContratual() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kCobrancaContratual");
    return linhas;
}

const std::vector<TCodigoTexto>& kAlegacaoSacado = TextosCNAB::ItauAlegacaoSacado();

const std::vector<TCodigoTexto>& kProtestoSustado = TextosCNAB::ItauProtestoSustado();

const std::vector<TCodigoTexto>& kInstrucaoCancelada() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kInstrucaoCancelada");
    return linhas;
}

const std::vector<TCodigoTexto>& kNegativacaoRejeitada() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kNegativacaoRejeitada");
    return linhas;
}

const std::vector<TCodigoTexto>& kNegativacaoInformacional() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kNegativacaoInformacional");
    return linhas;
}

const std::vector<TCodigoTexto>& kChequeDevolvido() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kChequeDevolvido");
    return linhas;
}

const std::vector<TCodigoTexto>& kRegistroConfirmado() {
    static const std::vector<TCodigoTexto> linhas = TextosDados::Como<TCodigoTexto>(u"itau", u"kRegistroConfirmado");
    return linhas;
}

// clang-format on

const TTabelaMotivos& MotivosItau() {
    static const TTabelaMotivos tabela({
        {{toRetornoRegistroConfirmado}, {std::begin(kRegistroConfirmado()), std::end(kRegistroConfirmado())}},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne},
         {std::begin(kRecusado()), std::end(kRecusado())}},
        {{toRetornoAlteracaoDadosRejeitados},
         {std::begin(kAlteracaoRejeitada), std::end(kAlteracaoRejeitada)}},
        {{toRetornoBaixaRejeitada}, {std::begin(kBaixaRejeitada()), std::end(kBaixaRejeitada())}},
        {{toRetornoInstrucaoRejeitada}, {std::begin(kInstrucaoRejeitada), std::end(kInstrucaoRejeitada)}},
        {{toRetornoChequeDevolvido}, {std::begin(kChequeDevolvido()), std::end(kChequeDevolvido())}},
        {{toRetornoCobrancaContratual}, {std::begin(kCobrancaContratual()), std::end(kCobrancaContratual())}},
        {{toRetornoInstrucaoCancelada}, {std::begin(kInstrucaoCancelada()), std::end(kInstrucaoCancelada())}},
        {{toRetornoAlegacaoDoSacado}, {std::begin(kAlegacaoSacado), std::end(kAlegacaoSacado)}},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         {std::begin(kProtestoSustado), std::end(kProtestoSustado)}},
        {{toRetornoInstrucaoNegativacaoExpressaRejeitada},
         {std::begin(kNegativacaoRejeitada()), std::end(kNegativacaoRejeitada())}},
        {{toRetornoNegativacaoExpressaInformacional},
         {std::begin(kNegativacaoInformacional()), std::end(kNegativacaoInformacional())}},
    });
    return tabela;
}

} // namespace

QString TVizeBancoItau::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString texto = MotivosItau().Texto(TipoOcorrencia, CodMotivo);
    if (!texto.isEmpty()) return texto;
    return PadLeft(QString::number(CodMotivo), 2, u'0') + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection
