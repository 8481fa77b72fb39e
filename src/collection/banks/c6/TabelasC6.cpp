// C6 Bank occurrence descriptions and rejection motives (also Pefisa's).
#include "collection/TextoCNAB.h"
#include "collection/banks/c6/PlataformaC6.h"

#include <algorithm>
#include <vector>

namespace qelt::collection::PlataformaC6 {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TDescricaoC6 {
    int codigo;
    const char* texto;
};

const TDescricaoC6 kDescricoesC6[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Alteração de Dados (Entrada)"},
    {5, "05-Alteração de Dados (Baixa)"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação após Baixa"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Simples"},
    {10, "10-Baixa comandada do cliente arquivo"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa rejeitada"},
    {16, "16-Instrução rejeitada"},
    {17, "17-Alterações de dados rejeitados"},
    {19, "19-Confirma instrução de protesto"},
    {20, "20-Confirma instruão de sustação de protesto"},
    {21, "21-Confirma instrução de não protestar"},
    {23, "23-Protesto enviado a cartório"},
    {32, "32-Baixa por ter sido protestado"},
    {35, "35-Alegações do sacado"},
    {36, "36-Custas de Edital"},
    {37, "37-Custas de sustação judicial"},
    {38, "38-Título sustado judicialmente"},
    {65, "65-Pagamento com Cheque - Aguardando compensação"},
    {69, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, "71-Protesto cancelado pelo Cartório"},
    {75, "75-Pagamento Parcial"},
    {90, "90-Instrução de Protesto Rejeitada"},
    {95, "95-Troca Uso Empresa"},
    {96, "96-Emissão Extrato Mov. Carteira"},
    {97, "97-Tarifa de sustação de protesto"},
    {98, "98-Tarifa de protesto"},
    {99, "99-Custas de protesto"},
};

// Motive texts the bank states; the other codes of a group take the group's wording.
const TDescricaoC6 kMotivosC6[] = {
    {9000, "Data vencimento menor que o prazo de aceitação do título"},
    {9021, "Digito do nosso numero inválido"},
    {9090, "Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {9105, "Crédito retido"},
    {9201, "Liquidação em cartório"},
    {9203, "Baixa protestado"},
    {9204, "Tarifa de sustação de protesto"},
    {9205, "Tarifa de protesto"},
    {9206, "Custas de protesto"},
    {9207, "Custas de edital"},
    {9208, "Custas de sustação judicial"},
    {9999, "Cep do sacado inválido"},
    {9025, "Ocorrência não permitida pois o título esta baixado"},
    {9059, "Código de ocorrência inválida ou inexistente"},
};

struct TGrupoC6 {
    std::vector<TVizeTipoOcorrencia> tipos;
    std::vector<std::pair<int, int>> faixas; // inclusive code ranges
    const char* redacao;                     // the group's wording for codes without their own
};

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

const std::vector<std::pair<int, int>> kComunsC6 = {{9024, 9038}, {9040, 9042}, {9045, 9047}, {9049, 9060},
                                                    {9062, 9068}, {9070, 9075}, {9078, 9079}, {9083, 9083},
                                                    {9107, 9107}, {9224, 9224}};

bool NaFaixaC6(const std::vector<std::pair<int, int>>& faixas, int codigo) {
    return std::any_of(faixas.begin(), faixas.end(),
                       [codigo](const auto& f) { return codigo >= f.first && codigo <= f.second; });
}

QString TextoMotivoC6(int codigo, const char* redacao) {
    for (const TDescricaoC6& m : kMotivosC6)
        if (m.codigo == codigo) return CampoZ(codigo, 4) + u'-' + QString::fromUtf8(m.texto);
    return CampoZ(codigo, 4) + u'-' + QString::fromUtf8(redacao);
}

} // namespace

QString DescricaoOcorrencia(int codigo) {
    for (const TDescricaoC6& d : kDescricoesC6)
        if (d.codigo == codigo) return QString::fromUtf8(d.texto);
    return {};
}

QString MotivoDoGrupo(TVizeTipoOcorrencia tipo, int codigo) {
    if (codigo == 0 && tipo == toRetornoBaixadoViaArquivo) return u"0000-Baixa comandada cliente arquivo"_s;
    if (codigo == 0 && tipo == toRetornoTituloSustadoJudicialmente)
        return u"0000-Título sustado judicialmente"_s;
    if (codigo == 9052 && (tipo == toRetornoAlteracaoDadosRejeitados || tipo == toRetornoRegistroRecusado))
        return u"9052-Data de desconto 2 inválida"_s;
    for (const TGrupoC6& g : GruposC6())
        if (std::find(g.tipos.begin(), g.tipos.end(), tipo) != g.tipos.end() && NaFaixaC6(g.faixas, codigo))
            return TextoMotivoC6(codigo, g.redacao);
    return {};
}

QString MotivoComum(int codigo) {
    if (codigo == 9052) return u"9052-Data de desconto inválida"_s;
    return NaFaixaC6(kComunsC6, codigo) ? TextoMotivoC6(codigo, "Ocorrência rejeitada") : QString();
}

} // namespace qelt::collection::PlataformaC6
