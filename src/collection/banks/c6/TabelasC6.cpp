// C6 Bank occurrence descriptions and rejection motives (also Pefisa's).
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/c6/PlataformaC6.h"

#include <algorithm>
#include <vector>

namespace qelt::collection::PlataformaC6 {

using namespace Qt::Literals::StringLiterals;

namespace {

// Motive texts the bank states; the other codes of a group take the group's wording.
struct TGrupoC6 {
    // Each row below names one type, but the search accepts several types sharing the same ranges
    // and wording.
    std::vector<TVizeTipoOcorrencia> tipos;
    std::vector<std::pair<int, int>> faixas; // inclusive code ranges
    const char* redacao;                     // the group's wording for codes without their own
};

// Built on the first call and kept, so the reference stays valid. The same code may stand in
// several rows because a row must also match the occurrence type: 9105 belongs to both
// toRetornoLiquidado and toRetornoLiquidadoParcialmente, each with its own wording.
const std::vector<TGrupoC6>& GruposC6() {
    static const std::vector<TGrupoC6> grupos = {
        {{toRetornoAlegacaoDoSacado}, {{9238, 9239}}, "Alegação do sacado"},
        {{toRetornoAlteracaoDadosRejeitados},
         {{9052, 9052}, {9104, 9104}, {9113, 9114}, {9230, 9230}, {9250, 9255}, {9258, 9267}},
         "Alteração de dados rejeitada"},
        {{toRetornoBaixaPorProtesto}, {{9203, 9203}}, "Baixa protestado"},
        {{toRetornoBaixaSimples}, {{9202, 9202}, {9237, 9237}}, "Baixa simples"},
        {{toRetornoCustasEdital}, {{9207, 9207}}, "Custas de edital"},
        {{toRetornoCustasProtesto}, {{9206, 9206}}, "Custas de protesto"},
        {{toRetornoCustasSustacaoJudicial}, {{9208, 9208}}, "Custas de sustação judicial"},
        {{toRetornoDespesasProtesto}, {{9205, 9205}}, "Tarifa de protesto"},
        {{toRetornoDespesasSustacaoProtesto}, {{9204, 9204}}, "Tarifa de sustação de protesto"},
        {{toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
         {{9108, 9110}},
         "Instrução de protesto rejeitada"},
        {{toRetornoLiquidado}, {{9105, 9105}, {9210, 9210}, {9216, 9219}, {9223, 9223}}, "Liquidação"},
        {{toRetornoLiquidadoEmCartorio}, {{9201, 9201}}, "Liquidação em cartório"},
        {{toRetornoLiquidadoParcialmente}, {{9105, 9105}, {9216, 9219}, {9223, 9223}}, "Pagamento parcial"},
        {{toRetornoRegistroRecusado},
         {{9000, 9023},
          {9052, 9052},
          {9081, 9081},
          {9084, 9087},
          {9089, 9093},
          {9097, 9101},
          {9103, 9104},
          {9106, 9106},
          {9230, 9230},
          {9232, 9236},
          {9240, 9240},
          {9250, 9252},
          {9254, 9255},
          {9258, 9267},
          {9999, 9999}},
         "Entrada rejeitada"},
        {{toRetornoTarifaExtratoPosicao}, {{9213, 9213}, {9222, 9222}}, "Tarifa de extrato de posição"},
    };
    return grupos;
}

// Codes explained whatever the occurrence. Those in the gaps, such as 9039 or 9061, get no text
// from MotivoComum.
const std::vector<std::pair<int, int>> kComunsC6 = {{9024, 9038}, {9040, 9042}, {9045, 9047}, {9049, 9060},
                                                    {9062, 9068}, {9070, 9075}, {9078, 9079}, {9083, 9083},
                                                    {9107, 9107}, {9224, 9224}};

// Both ends count, so a single code is written as a range with equal ends, such as {9203, 9203}.
// An empty list matches nothing.
bool NaFaixaC6(const std::vector<std::pair<int, int>>& faixas, int codigo) {
    return std::any_of(faixas.begin(), faixas.end(),
                       [codigo](const auto& f) { return codigo >= f.first && codigo <= f.second; });
}

// The code's own text wins over the wording given. If the table had no 9203, the group's wording
// would give "9203-Baixa protestado". There is no failure result here: an unknown code also takes
// the wording, so callers must check the ranges first.
QString TextoMotivoC6(int codigo, const char* redacao) {
    for (const TCodigoTexto& m : TextosDados::Textos(u"c6", u"kMotivosC6"))
        if (m.codigo == codigo) return CampoZ(codigo, 4) + u'-' + QString::fromUtf8(m.texto);
    return CampoZ(codigo, 4) + u'-' + QString::fromUtf8(redacao);
}

} // namespace

// A code without a description gives a null string, which the caller can test with isEmpty.
QString DescricaoOcorrencia(int codigo) {
    for (const TCodigoTexto& d : TextosDados::Textos(u"c6", u"kDescricoesC6"))
        if (d.codigo == codigo) return QString::fromUtf8(d.texto);
    return {};
}

QString MotivoDoGrupo(TVizeTipoOcorrencia tipo, int codigo) {
    // Code 0 has to be answered before the search: the ranges start at 9000, and neither of these
    // two occurrence types has a row.
    if (codigo == 0 && tipo == toRetornoBaixadoViaArquivo) return u"0000-Baixa comandada cliente arquivo"_s;
    if (codigo == 0 && tipo == toRetornoTituloSustadoJudicialmente)
        return u"0000-Título sustado judicialmente"_s;
    // Also ahead of the search, because TextoMotivoC6 looks up the code alone and could not tell
    // this text from the one MotivoComum gives for the same 9052.
    if (codigo == 9052 && (tipo == toRetornoAlteracaoDadosRejeitados || tipo == toRetornoRegistroRecusado))
        return u"9052-Data de desconto 2 inválida"_s;
    // Type and range must match in the same row. A type without a row, or a code outside its
    // ranges, falls through to the empty result.
    for (const TGrupoC6& g : GruposC6())
        if (std::find(g.tipos.begin(), g.tipos.end(), tipo) != g.tipos.end() && NaFaixaC6(g.faixas, codigo))
            return TextoMotivoC6(codigo, g.redacao);
    return {};
}

QString MotivoComum(int codigo) {
    // 9052 lies inside the common range 9049 to 9060, so it must be caught before the shared
    // lookup.
    if (codigo == 9052) return u"9052-Data de desconto inválida"_s;
    // The range test comes first, so that an unlisted code gives an empty string and not the
    // general wording.
    return NaFaixaC6(kComunsC6, codigo) ? TextoMotivoC6(codigo, "Ocorrência rejeitada") : QString();
}

} // namespace qelt::collection::PlataformaC6
