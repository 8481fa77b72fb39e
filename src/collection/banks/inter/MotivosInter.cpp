/*
 * Turns an occurrence type and a numeric motive code from the return into a readable text. A
 * single table groups the texts by occurrence: some groups are built from the Itaú lists in
 * TextosCNAB, others are loaded by name through TextosDados, and one is written in place.
 * Descricao looks the pair up there and makes up a generic text when nothing is found, so its
 * callers get a non-empty answer.
 */
#include "collection/banks/inter/MotivosInter.h"
#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"

#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection::MotivosInter {

namespace {

// The table is built on the first call and shared from then on. The same code number can mean
// different things in different groups, so a text has to go under its own occurrence. One group
// may serve several occurrences, as the EntradaRejeitadaCarne texts do for refused registrations.
const TTabelaMotivos& TabelaInter() {
    static const TTabelaMotivos tabela({
        {{toRetornoAlegacaoDoSacado},
         TextosCNAB::Textos(TextosCNAB::ItauAlegacaoSacado(), {},
                            {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412,
                             1420, 1438, 1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727,
                             1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826})},
        {{toRetornoAlteracaoDadosRejeitados},
         TextosCNAB::Textos(TextosCNAB::ItauAlteracaoRejeitada(), {},
                            {2, 4, 5, 6, 8, 9, 11, 13, 16, 21, 53, 54, 55, 56, 57, 60, 61, 66, 81})},
        {{toRetornoBaixaRejeitada}, TextosDados::Textos(u"inter", u"TabelaInter.BaixaRejeitada")},
        {{toRetornoChequeDevolvido}, TextosDados::Textos(u"inter", u"TabelaInter.ChequeDevolvido")},
        {{toRetornoCobrancaContratual}, TextosDados::Textos(u"inter", u"TabelaInter.CobrancaContratual")},
        {{toRetornoEntradaRejeitadaCarne, toRetornoRegistroRecusado},
         TextosDados::Textos(u"inter", u"TabelaInter.EntradaRejeitadaCarne")},
        {{toRetornoInstrucaoCancelada}, TextosDados::Textos(u"inter", u"TabelaInter.InstrucaoCancelada")},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         TextosCNAB::Textos(TextosCNAB::ItauProtestoSustado(),
                            {{1610, "DOCUMENTAÇÃO SOLICITADA AO BENEFICIÁRIO"}},
                            {3111, 3228, 3244, 3269, 3301, 3319, 3327, 3335, 3343, 3350, 3368, 3376,
                             3384, 3392, 3400, 3418, 3426, 3434, 3442, 3459, 3467, 3475, 3483})},
        {{toRetornoInstrucaoRejeitada},
         TextosCNAB::Textos(
             TextosCNAB::ItauInstrucaoRejeitada(), {},
             {1, 6, 9, 10, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37})},
        {{toRetornoRegistroConfirmado},
         {
             {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
         }},
    });
    return tabela;
}

} // namespace

QString Descricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString texto = TabelaInter().Texto(TipoOcorrencia, CodMotivo);
    // An empty text stands for both an unknown code and an occurrence without a group. Code 7 then
    // gives "07 - Outros Motivos" and code 1610 gives "16 - Outros Motivos".
    if (!texto.isEmpty()) return texto;
    // A longer code keeps its first two digits.
    return CampoZ(CodMotivo, 2).left(2) + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection::MotivosInter
