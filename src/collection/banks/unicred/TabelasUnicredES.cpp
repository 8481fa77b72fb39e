// Unicred do Brasil: return occurrences, remittance commands, instruction origins,
// settlement channels and the movement complement texts of its return layout.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/unicred/BancoUnicredES.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of kOcorrenciasUnicredBR. The lookups scan in table order and stop at the first match,
// so row order decides the answer when a code or a type occurs twice.
struct TCodigoUnicredBR {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

// Serves both the letter complements and the remittance commands. The code is text here, so "A"
// and "02" fit the same row type.
struct TTextoUnicredBR {
    const char* codigo;
    const char* texto;
};

// The movement complements of the return layout, numbered ones first.
} // namespace

// Takes the code as text because the complements come in two families: whole numbers go to one
// table, everything else to a table of letter codes. "00" is answered before parsing, since the
// numeric branch turns down values below 1.
QString TVizeBancoUnicredES::CodComplementoMovimento(const QString& codigo) {
    if (codigo == u"00") return u"00 - Sem Complemento a informar"_s;
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    // toInt parses in base 10 and clears numero on empty or non-numeric text, so "07" looks up 7
    // while "A1" goes on to the letter table. A number with no text ends here and is not retried
    // as a letter code.
    if (numero) {
        if (valor < 1) return {};
        const char* texto =
            TextosDados::Texto(TextosDados::Textos(u"unicred", u"kComplementosNumeroUnicredBR"), valor);
        return texto ? QString::fromUtf8(texto) : QString();
    }
    // The comparison is case sensitive, with blanks trimmed from the code but not from the table.
    for (const TTextoUnicredBR& e :
         TextosDados::Tabela<TTextoUnicredBR>(u"unicred", u"kComplementosLetraUnicredBR"))
        if (codigo.trimmed() == QLatin1StringView(e.codigo)) return QString::fromUtf8(e.texto);
    return {};
}

QString TVizeBancoUnicredES::CodigoLiquidacaoDescricao(int codigo) {
    const char* texto = TextosDados::Texto(TextosDados::Textos(u"unicred", u"kCanaisUnicredBR"), codigo);
    return texto ? QString::fromUtf8(texto) : QString();
}

// A code without a row becomes toRetornoOutrasOcorrencias, so an unknown occurrence is still
// classified and does not stop the reading.
TVizeTipoOcorrencia TVizeBancoUnicredES::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TCodigoUnicredBR& o :
         TextosDados::Tabela<TCodigoUnicredBR>(u"unicred", u"kOcorrenciasUnicredBR"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// The first row with the type gives the code, so codes sharing a type do not all survive a round
// trip through CodOcorrenciaToTipo. A type without a row answers "02".
QString TVizeBancoUnicredES::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TCodigoUnicredBR& o :
         TextosDados::Tabela<TCodigoUnicredBR>(u"unicred", u"kOcorrenciasUnicredBR"))
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

// Tries the remittance command texts first. TipoOcorrenciaToCodRemessa never returns empty
// (unlisted types give "01"), so the occurrence table is reached only when the command has no row
// in kComandosUnicredBR. The text can also change with the layout, because the command does.
QString TVizeBancoUnicredES::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString comando = TipoOcorrenciaToCodRemessa(TipoOcorrencia);
    for (const TTextoUnicredBR& c : TextosDados::Tabela<TTextoUnicredBR>(u"unicred", u"kComandosUnicredBR"))
        if (comando == QLatin1StringView(c.codigo)) return QString::fromUtf8(c.texto);
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TCodigoUnicredBR& o :
         TextosDados::Tabela<TCodigoUnicredBR>(u"unicred", u"kOcorrenciasUnicredBR"))
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

// The occurrence type plays no part: the number alone selects the origin text.
QString TVizeBancoUnicredES::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int CodMotivo) {
    const char* texto = TextosDados::Texto(TextosDados::Textos(u"unicred", u"kOrigensUnicredBR"), CodMotivo);
    return texto ? QString::fromUtf8(texto) : u"XX – Evento Não Mapeado"_s;
}

// This direction is data and the opposite one is the switch in TipoOcorrenciaToCodRemessa, so a
// new command has to be entered in both. Several types share "01", so the way back cannot recover
// each of them.
TVizeTipoOcorrencia TVizeBancoUnicredES::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"unicred", u"UnicredES.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

// The layout is read from the shared VIZeBoleto() on each call, so the same type can give another
// code once LayoutRemessa changes. Types without a command in the current layout are sent as "01".
QString TVizeBancoUnicredES::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool cnab240 = VIZeBoleto().LayoutRemessa == c240;
    switch (TipoOcorrencia) {
    case toRemessaBaixar:
        return u"02"_s;
    case toRemessaConcederAbatimento:
        return u"04"_s;
    case toRemessaCancelarAbatimento:
        return u"05"_s;
    case toRemessaAlterarVencimento:
        return u"06"_s;
    case toRemessaProtestar:
        return u"09"_s;
    case toRemessaCancelarInstrucaoProtesto:
        return cnab240 ? u"11"_s : u"01"_s;
    case toRemessaCancelarInstrucaoProtestoBaixa:
        return cnab240 ? u"25"_s : u"01"_s;
    case toRemessaAlterarControleParticipante:
        return cnab240 ? u"22"_s : u"01"_s;
    // "22" changes owner with the layout: in CNAB 240 it is toRemessaAlterarControleParticipante,
    // otherwise this type. "11" and "25" move in the same way between the cancel and the sustar
    // cases.
    case toRemessaAlterarSeuNumero:
        return cnab240 ? u"01"_s : u"22"_s;
    case toRemessaAlterarDadosPagador:
        return u"23"_s;
    case toRemessaSustarProtestoBaixarTitulo:
        return cnab240 ? u"01"_s : u"25"_s;
    case toRemessaSustarProtestoManterCarteira:
        return cnab240 ? u"01"_s : u"11"_s;
    case toRemessaProtestoAutomatico:
        return cnab240 ? u"01"_s : u"26"_s;
    case toRemessaAlterarStatusDesconto:
        return cnab240 ? u"01"_s : u"40"_s;
    default:
        return u"01"_s;
    }
}

} // namespace qelt::collection
