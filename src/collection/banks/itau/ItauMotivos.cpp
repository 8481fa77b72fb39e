// Itaú motive texts by occurrence, as the bank's manual words them.
#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

namespace {

// clang-format off
// clang-format on

const TTabelaMotivos& MotivosItau() {
    // The local static is built on the first call and reused afterwards; C++ guarantees that this
    // initialisation runs once even with several threads. Each entry pairs one or more occurrences
    // with the range of texts they share, as the refused registration and the rejected booklet
    // entry do. Begin and end come from two separate lookups, so both must name the same source
    // and key, or the range would span two different tables.
    static const TTabelaMotivos tabela({
        {{toRetornoRegistroConfirmado},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRegistroConfirmado")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRegistroConfirmado"))}},
        {{toRetornoRegistroRecusado, toRetornoEntradaRejeitadaCarne},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRecusado")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kRecusado"))}},
        {{toRetornoAlteracaoDadosRejeitados},
         {std::begin(TextosDados::Textos(u"febraban", u"ItauAlteracaoRejeitada")),
          std::end(TextosDados::Textos(u"febraban", u"ItauAlteracaoRejeitada"))}},
        {{toRetornoBaixaRejeitada},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kBaixaRejeitada")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kBaixaRejeitada"))}},
        {{toRetornoInstrucaoRejeitada},
         {std::begin(TextosDados::Textos(u"febraban", u"ItauInstrucaoRejeitada")),
          std::end(TextosDados::Textos(u"febraban", u"ItauInstrucaoRejeitada"))}},
        {{toRetornoChequeDevolvido},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kChequeDevolvido")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kChequeDevolvido"))}},
        {{toRetornoCobrancaContratual},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kCobrancaContratual")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kCobrancaContratual"))}},
        {{toRetornoInstrucaoCancelada},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kInstrucaoCancelada")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kInstrucaoCancelada"))}},
        {{toRetornoAlegacaoDoSacado},
         {std::begin(TextosDados::Textos(u"febraban", u"ItauAlegacaoSacado")),
          std::end(TextosDados::Textos(u"febraban", u"ItauAlegacaoSacado"))}},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         {std::begin(TextosDados::Textos(u"febraban", u"ItauProtestoSustado")),
          std::end(TextosDados::Textos(u"febraban", u"ItauProtestoSustado"))}},
        {{toRetornoInstrucaoNegativacaoExpressaRejeitada},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoRejeitada")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoRejeitada"))}},
        {{toRetornoNegativacaoExpressaInformacional},
         {std::begin(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoInformacional")),
          std::end(TextosDados::Tabela<TCodigoTexto>(u"itau", u"kNegativacaoInformacional"))}},
    });
    // The reference stays valid until the program's statics are destroyed, so callers need no copy
    // of the table.
    return tabela;
}

} // namespace

// Looks the motive up under its occurrence, since the same number can mean different things in
// different occurrences. It returns a readable text even for a code the table does not have, so a
// caller does not have to handle an empty result.
QString TVizeBancoItau::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // An empty text is the sign that nothing was found, so an entry stored with an empty
    // description would also end in the general text below.
    const QString texto = MotivosItau().Texto(TipoOcorrencia, CodMotivo);
    if (!texto.isEmpty()) return texto;
    // Keeps the code visible for the reader: motive 7 becomes "07 - Outros Motivos".
    return PadLeft(QString::number(CodMotivo), 2, u'0') + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection
