// Caixa Econômica Federal SICOB code tables: return occurrences of both layouts with their
// texts, remittance commands back from their codes, and motive texts.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of a return table. The code is an int, so "06" and "6" in a file meet the same row, and
// the text is decoded as UTF-8 when it is read. The lookups below scan row by row and stop at the
// first match, so the order of the rows decides between duplicates.
struct TOcorrenciaSICOB {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

// The list is fetched on the first call and kept in a function-local static, so later calls reuse
// the same rows by reference.
const std::vector<TCodigoTexto>& kTarifasSICOB() {
    static const std::vector<TCodigoTexto> textos = TextosDados::Textos(u"caixasicob", u"Tarifas");
    return textos;
}

// One row of the remittance table, read only from code to command by CodOcorrenciaToTipoRemessa;
// it carries no text.
struct TComandoSICOBVolta {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

// Works on any iterable list of TCodigoTexto rows. The first row with the code wins, and a code
// outside the list gives a null QString instead of an error.
template <class TLista> QString TextoSICOB(const TLista& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return QString::fromUtf8(linha.texto);
    return {};
}

} // namespace

// The layout picks the table before the code is looked up, because each layout has a list of its
// own. A code absent from that list gives toTipoOcorrenciaNenhum.
TVizeTipoOcorrencia TVizeCaixaEconomicaSICOB::CodOcorrenciaToTipo(int CodOcorrencia) {
    auto buscar = [CodOcorrencia](const auto& tabela) {
        for (const TOcorrenciaSICOB& o : tabela)
            if (o.codigo == CodOcorrencia) return o.tipo;
        return toTipoOcorrenciaNenhum;
    };
    return EhLayout240() ? buscar(TextosDados::Tabela<TOcorrenciaSICOB>(u"caixasicob", u"kRetornoSICOB240"))
                         : buscar(TextosDados::Tabela<TOcorrenciaSICOB>(u"caixasicob", u"kRetornoSICOB400"));
}

// The inverse lookup goes by type, so when several codes share one type the first row of the table
// gives the answer. The code comes back with two digits, 6 as "06"; an empty string means that the
// layout has no code for the type.
QString TVizeCaixaEconomicaSICOB::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    auto buscar = [TipoOcorrencia](const auto& tabela) {
        for (const TOcorrenciaSICOB& o : tabela)
            if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
        return QString();
    };
    return EhLayout240() ? buscar(TextosDados::Tabela<TOcorrenciaSICOB>(u"caixasicob", u"kRetornoSICOB240"))
                         : buscar(TextosDados::Tabela<TOcorrenciaSICOB>(u"caixasicob", u"kRetornoSICOB400"));
}

// Goes from the type to its code and from the code to the text, using the same table both times.
// The text is therefore that of the first code listed for the type, whichever code a return file
// carried.
QString TVizeCaixaEconomicaSICOB::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = TipoOcorrenciaToCod(TipoOcorrencia);
    if (codigo.isEmpty()) return {};
    // Back to a number, so that "06" matches the row whose codigo is 6.
    const int numero = codigo.toInt();
    auto buscar = [numero](const auto& tabela) {
        for (const TOcorrenciaSICOB& o : tabela)
            if (o.codigo == numero) return QString::fromUtf8(o.texto);
        return QString();
    };
    return EhLayout240() ? buscar(TextosDados::Tabela<TOcorrenciaSICOB>(u"caixasicob", u"kRetornoSICOB240"))
                         : buscar(TextosDados::Tabela<TOcorrenciaSICOB>(u"caixasicob", u"kRetornoSICOB400"));
}

// The same motive number has a different text depending on the occurrence: refusals and
// confirmations, settlements and write-offs, and tariffs each have their own list. An occurrence
// outside these groups gives an empty text even when the number exists in one of the lists.
QString TVizeCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                               int CodMotivo) {
    switch (TipoOcorrencia) {
    case toRetornoAlteracaoOutrosDadosRejeitada:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: {
        const char* texto = TextosDados::Texto(TextosDados::Textos(u"caixasicob", u"Rejeicoes"), CodMotivo);
        return texto ? QString::fromUtf8(texto) : QString();
    }
    case toRetornoBaixado:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return TextoSICOB(TextosDados::Textos(u"caixasicob", u"kLiquidacaoSICOB"), CodMotivo);
    case toRetornoDebitoTarifas:
        return TextoSICOB(kTarifasSICOB(), CodMotivo);
    default:
        return {};
    }
}

// A code not found is taken as a registration, whereas the return lookup answers
// toTipoOcorrenciaNenhum; a caller cannot tell an unknown code from a real registration by the
// result.
TVizeTipoOcorrencia TVizeCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSICOBVolta& c :
         TextosDados::Tabela<TComandoSICOBVolta>(u"caixasicob", u"kComandosSICOBVolta"))
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

} // namespace qelt::collection
