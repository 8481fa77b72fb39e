#include "collection/banks/hsbc/MotivosHSBC.h"
#include "collection/TextosDados.h"

#include "collection/BoletoUtil.h"
#include "collection/LayoutCNAB.h"

namespace qelt::collection::motivos_hsbc {

namespace {

const TTabelaMotivos& TabelaMotivosHSBC() {
    static const TTabelaMotivos tabela({
        {{toRetornoAlteracaoOutrosDadosRejeitada},
         TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.AlteracaoOutrosDadosRejeitada")},
        {{toRetornoBaixadoInstAgencia},
         TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.BaixadoInstAgencia")},
        {{toRetornoBaixadoViaArquivo}, TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.BaixadoViaArquivo")},
        {{toRetornoBaixaRejeitada}, TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.BaixaRejeitada")},
        {{toRetornoComandoRecusado}, TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.ComandoRecusado")},
        {{toRetornoDebitoTarifas}, TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.DebitoTarifas")},
        {{toRetornoDesagendamentoDebitoAutomatico},
         TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.DesagendamentoDebitoAutomatico")},
        {{toRetornoEntradaRejeitaCEPIrregular}, {{48, "48-CEP invalido"}}},
        {{toRetornoLiquidado}, TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.Liquidado")},
        {{toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio},
         TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.LiquidadoAposBaixaOuNaoRegistro")},
        {{toRetornoOcorrenciasDoSacado},
         TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.OcorrenciasDoSacado")},
        {{toRetornoRegistroConfirmado},
         TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.RegistroConfirmado")},
        {{toRetornoRegistroRecusado}, TextosDados::Textos(u"hsbc", u"TabelaMotivosHSBC.RegistroRecusado")},
    });
    return tabela;
}

} // namespace

QString Descricao(TVizeTipoOcorrencia tipo, int motivo) {
    const QString texto = TabelaMotivosHSBC().Texto(tipo, motivo);
    if (!texto.isEmpty()) return texto;
    return PadLeft(QString::number(motivo), 2, u'0').left(2) + QStringLiteral(" - Outros Motivos");
}

} // namespace qelt::collection::motivos_hsbc
