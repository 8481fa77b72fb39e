// Banco Alfa: return occurrences, remittance commands and motive texts.
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/alfa/BancoAlfa.h"

#include <vector>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// A row of the return table, searched by code when a file is read and by type when a code or a
// text is wanted.
struct TOcorrenciaAlfa {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

// The wording of the bank's motive codes; each group writes it after its own separator.
struct TGrupoAlfa {
    // Types listed together share all motives of the group. A type belongs in one group only,
    // because the search stops at the first group that has it.
    std::vector<TVizeTipoOcorrencia> tipos;
    std::vector<int> codigos;           // codes worded from TextosDados::Textos(u"alfa", u"kTextosAlfa")
    const char* separador;              // between the code and the wording
    std::vector<TCodigoTexto> proprios; // texts of the group itself
};

// Built on the first call and kept afterwards, so the tables from TextosDados are fetched once. A
// group uses either the shared wordings, through codigos and separador, or its own complete texts;
// the latter already begin with their code, so their separator stays empty.
const std::vector<TGrupoAlfa>& GruposAlfa() {
    static const std::vector<TGrupoAlfa> grupos = {
        {{toRetornoAlteracaoOutrosDadosRejeitada},
         {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85},
         "- ",
         {}},
        {{toRetornoBaixadoInstAgencia}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa")},
        {{toRetornoBaixadoViaArquivo}, {}, "", {{10, "10- Baixa comandada pelo cliente"}}},
        {{toRetornoBaixaRejeitada}, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}, "- ", {}},
        {{toRetornoDebitoTarifas}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa.2")},
        {{toRetornoDesagendamentoDebitoAutomatico}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa.3")},
        {{toRetornoEntradaRejeitaCEPIrregular}, {}, "", {{48, "48- CEP invalido"}}},
        {{toRetornoInstrucaoRejeitada},
         {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
          33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 77, 85, 86},
         "- ",
         {}},
        {{toRetornoLiquidado}, {}, "", TextosDados::Textos(u"alfa", u"GruposAlfa.4")},
        {{toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio},
         {},
         "",
         TextosDados::Textos(u"alfa", u"GruposAlfa.5")},
        {{toRetornoRegistroConfirmado},
         {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
          53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 76, 86, 89, 90},
         "-",
         {}},
        {{toRetornoRegistroRecusado},
         {2,  3,  4,  5,  7,  8,  9,  10, 16, 18, 20, 21, 22, 24,
          38, 44, 50, 63, 65, 68, 69, 70, 71, 72, 73, 74, 75},
         "– ",
         {}},
    };
    return grupos;
}

// Returns an empty string for a code without wording. The motive then shows just its number and
// the group's separator.
QString TextoAlfa(int codigo) {
    for (const TCodigoTexto& t : TextosDados::Textos(u"alfa", u"kTextosAlfa"))
        if (t.codigo == codigo) return QString::fromUtf8(t.texto);
    return {};
}

} // namespace

TVizeTipoOcorrencia TVizeBancoAlfa::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaAlfa& o : TextosDados::Tabela<TOcorrenciaAlfa>(u"alfa", u"kOcorrenciasAlfa"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// A type without a row yields "02", so the result is never empty and cannot be used to tell
// whether the type is known.
QString TVizeBancoAlfa::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaAlfa& o : TextosDados::Tabela<TOcorrenciaAlfa>(u"alfa", u"kOcorrenciasAlfa"))
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoAlfa::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // Goes from type to code and then from code to text, and so inherits the "02" default: an
    // unlisted type is described by the first row with code 2. The result is empty only if no row
    // has the code.
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    for (const TOcorrenciaAlfa& o : TextosDados::Tabela<TOcorrenciaAlfa>(u"alfa", u"kOcorrenciasAlfa"))
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

// An unlisted command is taken as a registration, which matches the "01" that the opposite
// direction writes for an unlisted type.
TVizeTipoOcorrencia TVizeBancoAlfa::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TOcorrenciaCodigo& o : TextosDados::Tabela<TOcorrenciaCodigo>(u"alfa", u"kRemessasAlfa"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoAlfa::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaCodigo& o : TextosDados::Tabela<TOcorrenciaCodigo>(u"alfa", u"kRemessasAlfa"))
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"01"_s;
}

// Finds the group of the occurrence, then tries its own texts, then its list of shared codes, and
// last the general wording. For a rejected write-off, motive 4 is listed and gives "04- " plus the
// shared text, while motive 5 is not and gives "05 - Outros Motivos".
QString TVizeBancoAlfa::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    for (const TGrupoAlfa& g : GruposAlfa()) {
        if (std::find(g.tipos.begin(), g.tipos.end(), TipoOcorrencia) == g.tipos.end()) continue;
        // Own texts are returned as they stand, because the code is already part of them, as in
        // "48- CEP invalido".
        for (const TCodigoTexto& p : g.proprios)
            if (p.codigo == CodMotivo) return QString::fromUtf8(p.texto);
        // The list decides whether a code is valid for this occurrence, even if the shared table
        // words it. The separator is decoded as UTF-8 because the group of refused entries uses a
        // dash outside ASCII.
        if (std::find(g.codigos.begin(), g.codigos.end(), CodMotivo) != g.codigos.end())
            return CampoZ(CodMotivo, 2) + QString::fromUtf8(g.separador) + TextoAlfa(CodMotivo);
        // The group has been found, so no later one can apply and the search goes straight to the
        // general wording.
        break;
    }
    // Serves both an unlisted motive and an occurrence that has no group at all.
    return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
}

} // namespace qelt::collection
