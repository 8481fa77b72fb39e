// Sicoob code tables: return occurrences, their codes and texts, commands back from their
// codes and motive texts (the same for CNAB 240 and 400).
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodigoTipoSicoob {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const std::vector<TCodigoTipoSicoob>& kCodigoParaTipoSicoob() {
    static const std::vector<TCodigoTipoSicoob> linhas =
        TextosDados::Como<TCodigoTipoSicoob>(u"sicoob", u"kCodigoParaTipoSicoob");
    return linhas;
}

struct TTipoCodigoSicoob {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

const std::vector<TTipoCodigoSicoob>& kTipoParaCodigoSicoob() {
    static const std::vector<TTipoCodigoSicoob> linhas =
        TextosDados::Como<TTipoCodigoSicoob>(u"sicoob", u"kTipoParaCodigoSicoob");
    return linhas;
}

const std::vector<TCodigoTexto>& kDescricoesSicoob() {
    return TextosDados::Textos(u"sicoob", u"kDescricoesSicoob");
}

const std::vector<TCodigoTexto>& kLiquidacaoSicoob() {
    return TextosDados::Textos(u"sicoob", u"kLiquidacaoSicoob");
}

const std::vector<TCodigoTexto>& kTarifasSicoob() {
    return TextosDados::Textos(u"sicoob", u"kTarifasSicoob");
}

struct TComandoSicoobVolta {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const std::vector<TComandoSicoobVolta>& kComandosSicoobVolta() {
    static const std::vector<TComandoSicoobVolta> linhas =
        TextosDados::Como<TComandoSicoobVolta>(u"sicoob", u"kComandosSicoobVolta");
    return linhas;
}

QString OuOutrosMotivosSicoob(const char* texto, int motivo) {
    return texto ? QString::fromUtf8(texto) : CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

} // namespace

TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TCodigoTipoSicoob& c : kCodigoParaTipoSicoob())
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoSicoob::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TTipoCodigoSicoob& c : kTipoParaCodigoSicoob())
        if (c.tipo == TipoOcorrencia) return CampoZ(c.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoSicoob::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const char* texto =
        TextosDados::Texto(kDescricoesSicoob(), StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
    return texto ? QString::fromUtf8(texto) : QString();
}

QString TVizeBancoSicoob::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
        return OuOutrosMotivosSicoob(
            TextosDados::Texto(TextosDados::Textos(u"sicoob", u"Rejeicoes"), CodMotivo), CodMotivo);
    case toRetornoBaixaPorProtesto:
    case toRetornoBaixaSimples:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoTransferenciaCarteira:
        return OuOutrosMotivosSicoob(TextosDados::Texto(kLiquidacaoSicoob(), CodMotivo), CodMotivo);
    case toRetornoDebitoTarifas:
        return OuOutrosMotivosSicoob(TextosDados::Texto(kTarifasSicoob(), CodMotivo), CodMotivo);
    default:
        return {};
    }
}

TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSicoobVolta& c : kComandosSicoobVolta())
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

} // namespace qelt::collection
