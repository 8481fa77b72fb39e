// Ailos: return occurrence codes of each layout (both directions, with their texts) and
// the remittance commands read back.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/ailos/BancoAilos.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row ties a bank code to its internal type and its wording, which lets the same table be
// searched from either side. The text is a plain pointer that the row does not own.
struct TOcorrenciaAilos {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

// The result points into the vector passed in, so it is good only while that vector lives and is
// not changed. It is null when no row has the code.
const TOcorrenciaAilos* PorCodigoAilos(const std::vector<TOcorrenciaAilos>& tabela, int codigo) {
    for (const TOcorrenciaAilos& o : tabela)
        if (o.codigo == codigo) return &o;
    return nullptr;
}

// Several codes may map to one type, and then the first row of that type decides, so the order of
// the rows matters in this direction.
const TOcorrenciaAilos* PorTipoAilos(const std::vector<TOcorrenciaAilos>& tabela, TVizeTipoOcorrencia tipo) {
    for (const TOcorrenciaAilos& o : tabela)
        if (o.tipo == tipo) return &o;
    return nullptr;
}

} // namespace

TVizeTipoOcorrencia TVizeBancoAilos::CodOcorrenciaToTipo(int CodOcorrencia) {
    // The pointer is read after the statement that fetched the table has ended, so this relies on
    // Tabela handing out a table that outlives the call. The two lookups below rely on the same.
    const TOcorrenciaAilos* o =
        VIZeBoleto().LayoutRemessa == c240
            ? PorCodigoAilos(TextosDados::Tabela<TOcorrenciaAilos>(u"ailos", u"kOcorrenciasAilos240"),
                             CodOcorrencia)
            : PorCodigoAilos(TextosDados::Tabela<TOcorrenciaAilos>(u"ailos", u"kOcorrenciasAilos400"),
                             CodOcorrencia);
    // A code missing from the table still gives a valid type, so callers need no check for
    // failure.
    return o ? o->tipo : toRetornoOutrasOcorrencias;
}

QString TVizeBancoAilos::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TOcorrenciaAilos* o =
        VIZeBoleto().LayoutRemessa == c240
            ? PorTipoAilos(TextosDados::Tabela<TOcorrenciaAilos>(u"ailos", u"kOcorrenciasAilos240"),
                           TipoOcorrencia)
            : PorTipoAilos(TextosDados::Tabela<TOcorrenciaAilos>(u"ailos", u"kOcorrenciasAilos400"),
                           TipoOcorrencia);
    // Two digits with a leading zero, so code 6 gives "06". A type without a row gives an empty
    // string, not a default code.
    return o ? CampoZ(o->codigo, 2) : QString();
}

// Searches by type and not by the code that was read. Where codes share a type, the text is that
// of the first row.
QString TVizeBancoAilos::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const TOcorrenciaAilos* o =
        VIZeBoleto().LayoutRemessa == c240
            ? PorTipoAilos(TextosDados::Tabela<TOcorrenciaAilos>(u"ailos", u"kOcorrenciasAilos240"),
                           TipoOcorrencia)
            : PorTipoAilos(TextosDados::Tabela<TOcorrenciaAilos>(u"ailos", u"kOcorrenciasAilos400"),
                           TipoOcorrencia);
    return o ? QString::fromUtf8(o->descricao) : QString();
}

// Does not look at LayoutRemessa: unlike the return codes, the commands share one table for both
// layouts.
TVizeTipoOcorrencia TVizeBancoAilos::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"ailos", u"Ailos.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

} // namespace qelt::collection
