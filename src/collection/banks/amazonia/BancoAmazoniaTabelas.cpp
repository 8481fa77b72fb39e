// Banco da Amazônia code tables: occurrence codes of each layout both ways with their
// descriptions, and the motive texts.
#include "collection/TextosDados.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Boleto.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TTabelaOcorrencias& OcorrenciasAmazonia400() {
    return TextosDados::Ocorrencias(u"febraban", u"CodigosBancoBrasil400", u"amazonia:Ocorrencias400");
}

const TTabelaOcorrencias& OcorrenciasAmazonia240() {
    return TextosDados::Ocorrencias(u"febraban", u"CodigosBancoBrasil240", u"amazonia:Ocorrencias240");
}

const TTabelaOcorrencias& OcorrenciasAmazonia(const TVizeBoleto& boleto) {
    return boleto.LayoutRemessa == c240 ? OcorrenciasAmazonia240() : OcorrenciasAmazonia400();
}

// The motive groups; code 15 of the first group reads by layout.
const TTabelaMotivos& MotivosAmazonia(bool cnab240) {
    static const std::vector<TTabelaMotivos::TGrupo> comuns = {
        // Return code 03 reads as a refused entry in both layouts: its motives are these.
        {{toRetornoComandoRecusado, toRetornoRegistroRecusado}, TextosDados::Textos(u"amazonia", u"Recusas")},
        {{toRetornoDebitoTarifas}, TextosDados::Textos(u"febraban", u"Tarifas240")},
        {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio,
          toRetornoLiquidadoPorConta, toRetornoLiquidadoSemRegistro, toRetornoTituloPagoEmCheque},
         {{1, "01-Liquidação normal"},
          {2, "02-Liquidação parcial"},
          {3, "03-Liquidação por saldo"},
          {4, "04-Liquidação com cheque a compensar"},
          {5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
          {7, "07-Liquidação na apresentação"},
          {9, "09-Liquidação em cartório"}}},
        {{toRetornoRegistroConfirmado},
         {{0, "00-Por meio magnético"},
          {11, "11-Por via convencional"},
          {16, "16-Por alteração do código do cedente"},
          {17, "17-Por alteração da variação"},
          {18, "18-Por alteração de carteira"}}},
        {{toRetornoTipoCobrancaAlterado},
         {{0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
          {52, "52-Reembolso de título vendor ou descontado"}}},
    };
    auto tabela = [](const char* texto15) {
        std::vector<TTabelaMotivos::TGrupo> grupos = {
            {{toRetornoBaixado, toRetornoBaixaSolicitada, toRetornoDebitoEmConta},
             {{0, "00-Solicitada pelo cliente"},
              {14, "14-Protestado"},
              {15, texto15},
              {18, "18-Por alteração de carteira"},
              {19, "19-Débito automático"},
              {31, "31-Liquidado anteriormente"},
              {32, "32-Habilitado em processo"},
              {33, "33-Incobrável por nosso intermédio"},
              {34, "34-Transferido para créditos em liquidação"},
              {46, "46-Por alteração da variação"},
              {47, "47-Por alteração da variação"},
              {51, "51-Acerto"},
              {90, "90-Baixa automática"}}}};
        grupos.insert(grupos.end(), comuns.begin(), comuns.end());
        return TTabelaMotivos(std::move(grupos));
    };
    static const TTabelaMotivos de400 = tabela("15-Protestado");
    static const TTabelaMotivos de240 = tabela("15-Título Excluído");
    return cnab240 ? de240 : de400;
}

} // namespace

const TTabelaOcorrencias* TVizeBancoAmazonia::TabelaOcorrencias() const {
    return &OcorrenciasAmazonia(VIZeBoleto());
}

QString TVizeBancoAmazonia::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return MotivosAmazonia(VIZeBoleto().LayoutRemessa == c240).Texto(TipoOcorrencia, CodMotivo);
}

} // namespace qelt::collection
