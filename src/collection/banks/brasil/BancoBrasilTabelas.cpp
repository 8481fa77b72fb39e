// Banco do Brasil code tables: occurrence codes both ways, their texts, remittance
// commands and motive texts, each in its CNAB 240 and CNAB 400 form.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/brasil/BancoBrasil.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTipoCodigo {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

// Return code to type, the inverse direction (a code appears once per layout).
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

struct TCodigoRemessa {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

QString OutrosMotivos(int motivo) {
    return CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

QString Motivo240(TVizeTipoOcorrencia tipo, int motivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"brasil", u"Motivos240");
    const QString texto = motivos.Trata(tipo) ? motivos.Texto(tipo, motivo) : OutrosMotivos(motivo);
    const QString segundo = TextosDados::Motivos(u"brasil", u"Motivos240.Segundo").Texto(tipo, motivo);
    return segundo.isEmpty() ? texto : segundo;
}

QString Motivo400(TVizeTipoOcorrencia tipo, int motivo) {
    const TTabelaMotivos& motivos = TextosDados::Motivos(u"brasil", u"Motivos400");
    return motivos.Trata(tipo) ? motivos.Texto(tipo, motivo) : OutrosMotivos(motivo);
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
    return VIZeBoleto().LayoutRemessa == c240
               ? Texto(TextosDados::Textos(u"febraban", u"BancoBrasilOcorrencias240"), codigo)
               : Texto(TextosDados::Textos(u"febraban", u"BancoBrasilOcorrencias400"), codigo);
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
