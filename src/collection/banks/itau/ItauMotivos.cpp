// Itaú motive texts by occurrence, as the bank's manual words them.
#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"
#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

namespace {

// clang-format off
const std::vector<TCodigoTexto>& kAlteracaoRejeitada = TextosCNAB::ItauAlteracaoRejeitada();

const std::vector<TCodigoTexto>& kInstrucaoRejeitada = TextosCNAB::ItauInstrucaoRejeitada();

const std::vector<TCodigoTexto>& kAlegacaoSacado = TextosCNAB::ItauAlegacaoSacado();

const std::vector<TCodigoTexto>& kProtestoSustado = TextosCNAB::ItauProtestoSustado();

// clang-format on

const TTabelaMotivos& MotivosItau() {
    static const TTabelaMotivos tabela({
        {{toRetornoRegistroConfirmado},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRegistroConfirmado")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRegistroConfirmado"))}},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRecusado")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRecusado"))}},
        {{toRetornoAlteracaoDadosRejeitados},
         {std::begin(kAlteracaoRejeitada), std::end(kAlteracaoRejeitada)}},
        {{toRetornoBaixaRejeitada},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kBaixaRejeitada")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kBaixaRejeitada"))}},
        {{toRetornoInstrucaoRejeitada}, {std::begin(kInstrucaoRejeitada), std::end(kInstrucaoRejeitada)}},
        {{toRetornoChequeDevolvido},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kChequeDevolvido")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kChequeDevolvido"))}},
        {{toRetornoCobrancaContratual},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kCobrancaContratual")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kCobrancaContratual"))}},
        {{toRetornoInstrucaoCancelada},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kInstrucaoCancelada")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kInstrucaoCancelada"))}},
        {{toRetornoAlegacaoDoSacado}, {std::begin(kAlegacaoSacado), std::end(kAlegacaoSacado)}},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         {std::begin(kProtestoSustado), std::end(kProtestoSustado)}},
        {{toRetornoInstrucaoNegativacaoExpressaRejeitada},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoRejeitada")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoRejeitada"))}},
        {{toRetornoNegativacaoExpressaInformacional},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoInformacional")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoInformacional"))}},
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
