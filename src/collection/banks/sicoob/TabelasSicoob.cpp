// Sicoob code tables: return occurrences, their codes and texts, commands back from their
// codes and motive texts (the same for CNAB 240 and 400).
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Row of kCodigoParaTipoSicoob, searched by codigo. The opposite direction has its own row type
// and table, so several codes may lead to one type while that type still writes a single code.
struct TCodigoTipoSicoob {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

struct TTipoCodigoSicoob {
    TVizeTipoOcorrencia tipo;
    int codigo;
};

// Row for remittance commands, kept apart from the return occurrences because the same number can
// mean a different thing in each direction.
struct TComandoSicoobVolta {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

// A null texto means the table has no entry for the motive; the number is then shown with a
// generic label, so the user still sees which code the bank sent.
QString OuOutrosMotivosSicoob(const char* texto, int motivo) {
    return texto ? QString::fromUtf8(texto) : CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

} // namespace

// Rows are tried in table order and the first match wins. An unknown code becomes
// toRetornoOutrasOcorrencias instead of an error.
TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TCodigoTipoSicoob& c :
         TextosDados::Tabela<TCodigoTipoSicoob>(u"sicoob", u"kCodigoParaTipoSicoob"))
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRetornoOutrasOcorrencias;
}

// A type without a row gives "02", so the result is never empty and a caller can't tell this
// default from a real "02".
QString TVizeBancoSicoob::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TTipoCodigoSicoob& c :
         TextosDados::Tabela<TTipoCodigoSicoob>(u"sicoob", u"kTipoParaCodigoSicoob"))
        if (c.tipo == TipoOcorrencia) return CampoZ(c.codigo, 2);
    return u"02"_s;
}

// Looks the text up by code, not by type: the type is turned into its code, the code into a
// number, and the number selects the text. Types that share a code therefore share a description,
// and a type without a row gets the text of code 2.
QString TVizeBancoSicoob::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const char* texto = TextosDados::Texto(TextosDados::Textos(u"sicoob", u"kDescricoesSicoob"),
                                           StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
    return texto ? QString::fromUtf8(texto) : QString();
}

// The occurrence picks the motive table, since the same motive number is explained differently for
// a rejection, a settlement and a tariff. Types outside these three groups return an empty string
// without a lookup, while a listed type with an unknown motive gets the "Outros Motivos" label.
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
        return OuOutrosMotivosSicoob(
            TextosDados::Texto(TextosDados::Textos(u"sicoob", u"kLiquidacaoSicoob"), CodMotivo), CodMotivo);
    case toRetornoDebitoTarifas:
        return OuOutrosMotivosSicoob(
            TextosDados::Texto(TextosDados::Textos(u"sicoob", u"kTarifasSicoob"), CodMotivo), CodMotivo);
    default:
        return {};
    }
}

// The first matching row wins; an unknown command is read as a plain registration.
TVizeTipoOcorrencia TVizeBancoSicoob::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSicoobVolta& c :
         TextosDados::Tabela<TComandoSicoobVolta>(u"sicoob", u"kComandosSicoobVolta"))
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

} // namespace qelt::collection
