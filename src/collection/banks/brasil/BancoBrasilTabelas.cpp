// Banco do Brasil code tables: occurrence codes both ways, their texts, remittance
// commands and motive texts, each in its CNAB 240 and CNAB 400 form.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/brasil/BancoBrasil.h"
#include "collection/banks/brasil/MotivosBancoBrasil.h"

#include <initializer_list>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTipoCodigo {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

// Return code to type, the inverse direction (a code appears once per layout).
const std::vector<TCodigoTexto>& kTextos240 = TextosCNAB::BancoBrasilOcorrencias240();

const std::vector<TCodigoTexto>& kTextos400 = TextosCNAB::BancoBrasilOcorrencias400();

const TTipoCodigo* PorTipo(const std::vector<TTipoCodigo>& tabela, TVizeTipoOcorrencia tipo) {
    for (const TTipoCodigo& linha : tabela)
        if (linha.tipo == tipo) return &linha;
    return nullptr;
}

const TTipoCodigo* PorCodigo(const std::vector<TTipoCodigo>& tabela, int codigo) {
    for (const TTipoCodigo& linha : tabela)
        if (linha.codigo == codigo) return &linha;
    return nullptr;
}

template <class TLista> QString Texto(const TLista& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return QString::fromUtf8(linha.texto);
    return {};
}

bool Em(TVizeTipoOcorrencia tipo, std::initializer_list<TVizeTipoOcorrencia> tipos) {
    for (const TVizeTipoOcorrencia t : tipos)
        if (t == tipo) return true;
    return false;
}

struct TCodigoRemessa {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

QString OutrosMotivos(int motivo) {
    return CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

QString Motivo240(TVizeTipoOcorrencia tipo, int motivo) {
    using namespace motivos_bb;
    QString texto;
    if (Em(tipo, {toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro}))
        texto = motivos_bb::Buscar(kLiquidacao240(), motivo);
    else if (Em(tipo, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}))
        texto = motivos_bb::Buscar(kExclusaoNegativacao(), motivo);
    else if (Em(tipo, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}))
        texto = motivos_bb::Buscar(kInclusaoNegativacao(), motivo);
    else if (tipo == toRetornoDebitoTarifas)
        texto = motivos_bb::Buscar(kTarifas240(), motivo);
    else if (tipo == toRetornoRegistroRecusado)
        texto = motivos_bb::Buscar(kRecusa240(), motivo);
    else
        texto = OutrosMotivos(motivo);

    QString segundo;
    if (Em(tipo, {toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta}))
        segundo = motivos_bb::Buscar(kBaixa240(), motivo);
    else if (tipo == toRetornoRegistroConfirmado)
        segundo = motivos_bb::Buscar(kConfirmacao240(), motivo);
    return segundo.isEmpty() ? texto : segundo;
}

QString Motivo400(TVizeTipoOcorrencia tipo, int motivo) {
    using namespace motivos_bb;
    if (Em(tipo,
           {toRetornoChequePendenteCompensacao, toRetornoLiquidado, toRetornoLiquidadoEmCartorio,
            toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro}))
        return motivos_bb::Buscar(kLiquidacao400(), motivo);
    if (tipo == toRetornoComandoRecusado) return motivos_bb::Buscar(kRecusa400(), motivo);
    if (Em(tipo, {toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}))
        return motivos_bb::Buscar(kExclusaoNegativacao(), motivo);
    if (Em(tipo, {toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}))
        return motivos_bb::Buscar(kInclusaoNegativacao(), motivo);
    if (Em(tipo, {toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque}))
        return motivos_bb::Buscar(kTipoCobranca400(), motivo);
    return OutrosMotivos(motivo);
}

} // namespace

QString TVizeBancoBrasil::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TTipoCodigo* linha =
        VIZeBoleto().LayoutRemessa == c240
            ? PorTipo(TextosDados::Tabela<TTipoCodigo>(u"brasil", u"kTipoCod240"), TipoOcorrencia)
            : PorTipo(TextosDados::Tabela<TTipoCodigo>(u"brasil", u"kTipoCod400"), TipoOcorrencia);
    if (!linha)
        linha = PorTipo(TextosDados::Tabela<TTipoCodigo>(u"brasil", u"kTipoCodComum"), TipoOcorrencia);
    return CampoZ(linha ? linha->codigo : 2, 2);
}

TVizeTipoOcorrencia TVizeBancoBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TTipoCodigo* linha =
        VIZeBoleto().LayoutRemessa == c240
            ? PorCodigo(TextosDados::Tabela<TTipoCodigo>(u"brasil", u"kCodTipo240"), CodOcorrencia)
            : PorCodigo(TextosDados::Tabela<TTipoCodigo>(u"brasil", u"kCodTipo400"), CodOcorrencia);
    if (!linha)
        linha = PorCodigo(TextosDados::Tabela<TTipoCodigo>(u"brasil", u"kCodTipoComum"), CodOcorrencia);
    return linha ? linha->tipo : toRetornoOutrasOcorrencias;
}

QString TVizeBancoBrasil::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    return VIZeBoleto().LayoutRemessa == c240 ? Texto(kTextos240, codigo) : Texto(kTextos400, codigo);
}

TVizeTipoOcorrencia TVizeBancoBrasil::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TCodigoRemessa& linha : TextosDados::Tabela<TCodigoRemessa>(u"brasil", u"kRemessa"))
        if (linha.codigo == CodOcorrencia) return linha.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    return VIZeBoleto().LayoutRemessa == c240 ? Motivo240(TipoOcorrencia, CodMotivo)
                                              : Motivo400(TipoOcorrencia, CodMotivo);
}

} // namespace qelt::collection
