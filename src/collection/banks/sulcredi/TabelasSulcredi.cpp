// Sulcredi: return occurrences, remittance commands both ways and motive texts by occurrence.
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/sulcredi/BancoSulcredi.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// A row of the return occurrence table, which is searched in both directions from the top. Where a
// code or a type occurs more than once, the first row decides.
struct TOcorrenciaSulcredi {
    // Compared as a number, so "06" in a file and 6 in the table are the same code.
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

// A row of the remittance command table, searched by code when reading and by type when writing;
// again the first match decides.
struct TComandoSulcredi {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

// Rejection and confirmation motives shared by the groups below (each group lists its codes).
// Fees and costs: a few worded as the bank does, the others by their number.
struct TGrupoSulcredi {
    TVizeTipoOcorrencia tipo;
    std::initializer_list<int> codigos;
};

// A motive gets its shared text only under an occurrence that lists it here. Code 79 is listed for
// a rejected alteration but not for a rejected write-off, where it ends as "79 - Outros Motivos".
// An occurrence without a row here has no shared motives at all.
const TGrupoSulcredi kGruposSulcredi[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada,
     {1,  4,  5,  8,  15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33,
      34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60, 79, 80, 85, 88, 91}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
    {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94}},
    {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
    {toRetornoRegistroConfirmado, {1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
                                   53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86, 89, 90}},
    {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                 44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
};

// The motives whose text depends on the occurrence.
const char* MotivoProprioSulcredi(TVizeTipoOcorrencia tipo, int codigo) {
    // The same number means different things by occurrence: 15 is an excluded title after a
    // write-off by the agency, but a payment by cheque after a liquidation. A null result means
    // there is no text of its own, and the caller goes on to the other tables.
    switch (tipo) {
    case toRetornoBaixadoInstAgencia:
        return codigo == 0    ? "00-Baixado conforme instruções da agência"
               : codigo == 14 ? "14-Título protestado"
               : codigo == 15 ? "15-Título excluído"
               : codigo == 16 ? "16-Título baixado pelo banco por decurso de prazo"
               : codigo == 20 ? "20-Título baixado e transferido para desconto"
                              : nullptr;
    case toRetornoBaixadoViaArquivo:
        return codigo == 0    ? "00-Ocorrencia aceita"
               : codigo == 10 ? "10=Baixa comandada pelo cliente"
                              : nullptr;
    case toRetornoEntradaRejeitaCEPIrregular:
        return codigo == 48 ? "48-CEP invalido" : nullptr;
    case toRetornoLiquidado:
        return codigo == 0    ? "00-Titulo pago com dinheiro"
               : codigo == 15 ? "15-Titulo pago com cheque"
               : codigo == 42 ? "42-Rateio nao efetuado"
                              : nullptr;
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoLiquidadoEmCartorio:
        return codigo == 0 ? "00-Pago com dinheiro" : codigo == 15 ? "15-Pago com cheque" : nullptr;
    case toRetornoOcorrenciasDoSacado:
        return codigo == 78    ? "78-Sacado alega que faturamento e indevido"
               : codigo == 116 ? "116-Sacado aceita/reconhece o faturamento"
                               : nullptr;
    // Only motive 0 is answered here; the other motives of this occurrence come from its row in
    // kGruposSulcredi.
    case toRetornoRegistroConfirmado:
        return codigo == 0 ? "00-Ocorrencia aceita" : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

// A code without a row is not an error: it becomes toRetornoOutrasOcorrencias, so an unknown
// occurrence can still be read.
TVizeTipoOcorrencia TVizeBancoSulcredi::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaSulcredi& o :
         TextosDados::Tabela<TOcorrenciaSulcredi>(u"sulcredi", u"kOcorrenciasSulcredi"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// Codes are written with two digits, 6 as "06". A type without a row gives "02".
QString TVizeBancoSulcredi::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaSulcredi& o :
         TextosDados::Tabela<TOcorrenciaSulcredi>(u"sulcredi", u"kOcorrenciasSulcredi"))
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

// Goes from type to code and then from code to text, so types that share a code share the text of
// its first row. A type missing from the table becomes "02" and gets the text of code 2; the
// result is empty only when no row has the code.
QString TVizeBancoSulcredi::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TOcorrenciaSulcredi& o :
         TextosDados::Tabela<TOcorrenciaSulcredi>(u"sulcredi", u"kOcorrenciasSulcredi"))
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

// Tries the sources from the most specific to the most general: the occurrence's own text, the
// fees, the shared groups and at last the bare number. Motive 7 with no text anywhere gives "07 -
// Outros Motivos", so the result is never empty for want of a table row.
QString TVizeBancoSulcredi::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // This has to come first, because a number with a meaning of its own must not get a shared
    // text.
    if (const char* proprio = MotivoProprioSulcredi(TipoOcorrencia, CodMotivo))
        return QString::fromUtf8(proprio);
    // Fee motives are numbered in a table of their own. A number that is missing there falls
    // through to the generic text, as fees have no group below.
    if (TipoOcorrencia == toRetornoDebitoTarifas) {
        if (const char* texto =
                TextosDados::Texto(TextosDados::Textos(u"sulcredi", u"kTarifasSulcredi"), CodMotivo))
            return QString::fromUtf8(texto);
    }
    for (const TGrupoSulcredi& g : kGruposSulcredi) {
        if (g.tipo != TipoOcorrencia) continue;
        // Both conditions must hold: the group lists the code and the table has a text for it. If
        // either fails, the search ends in the generic text.
        if (std::find(g.codigos.begin(), g.codigos.end(), CodMotivo) != g.codigos.end())
            if (const char* texto =
                    TextosDados::Texto(TextosDados::Textos(u"sulcredi", u"kMotivosSulcredi"), CodMotivo))
                return QString::fromUtf8(texto);
    }
    return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
}

// An unknown command is read as toRemessaRegistrar, the registration of a title.
TVizeTipoOcorrencia TVizeBancoSulcredi::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSulcredi& c : TextosDados::Tabela<TComandoSulcredi>(u"sulcredi", u"kComandosSulcredi"))
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoSulcredi::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TComandoSulcredi& c : TextosDados::Tabela<TComandoSulcredi>(u"sulcredi", u"kComandosSulcredi"))
        if (c.tipo == TipoOcorrencia) return CampoZ(c.codigo, 2);
    return u"01"_s;
}

} // namespace qelt::collection
