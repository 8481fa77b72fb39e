// Unicred RS: return occurrences, remittance commands both ways and motive texts by layout.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/unicred/BancoUnicredRS.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of kOcorrenciasUnicredRS, read in three ways: code to type, type to code, and code to
// description.
struct TOcorrenciaUnicredRS {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

// Rejected entries of CNAB 240, as the bank's return layout words them.
// The texts of the CNAB 400 motives; each occurrence lists the codes it takes.
struct TGrupoUnicredRS {
    TVizeTipoOcorrencia tipo;
    // An initializer_list does not own its numbers. It works here because the rows are
    // brace-initialised in a static table, whose backing arrays live as long as the table; a row
    // filled from a temporary list would be left dangling.
    std::initializer_list<int> codigos;
};

// Which motive codes each rejection accepts in CNAB 400; the wording is in kTextos400UnicredRS, so
// a new code needs an entry in both. Code 2 is listed for toRetornoInstrucaoRejeitada but not for
// toRetornoBaixaRejeitada, where it reads "02 - Outros Motivos".
const TGrupoUnicredRS kGrupos400UnicredRS[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada,
     {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 60, 77, 85}},
    {toRetornoInstrucaoRejeitada, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29,
                                   30, 31, 33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 60, 85, 86}},
    {toRetornoRegistroRecusado,
     {2, 3, 4, 5, 7, 8, 9, 10, 16, 18, 20, 21, 22, 24, 38, 44, 45, 46, 47, 48, 63}},
};

// Keeps the code in the text, so a motive without wording can still be looked up by its number.
QString OutrosMotivosUnicred(int codigo) {
    return CampoZ(codigo, 2) + u" - Outros Motivos"_s;
}

// The motives of zero and of the settlements, which differ by occurrence.
const char* Motivo400ProprioUnicredRS(TVizeTipoOcorrencia tipo, int codigo) {
    // nullptr means that the pair has no wording of its own and tells CodMotivoRejeicaoToDescricao
    // to go on to the group table. The types here are none of those in kGrupos400UnicredRS, so the
    // two sources do not compete.
    switch (tipo) {
    case toRetornoBaixadoInstAgencia:
        return codigo == 0 ? "00-Baixado comandada" : nullptr;
    case toRetornoBaixadoViaArquivo:
        return codigo == 0    ? "00-Ocorrencia aceita"
               : codigo == 10 ? "10=Baixa comandada pelo cliente"
                              : nullptr;
    case toRetornoEntradaRejeitaCEPIrregular:
        return codigo == 0 ? "00-CEP invalido" : nullptr;
    case toRetornoLiquidado:
        return codigo == 0    ? "00-Titulo pago com dinheiro"
               : codigo == 15 ? "15-Titulo pago com cheque"
               : codigo == 42 ? "42-Rateio nao efetuado"
                              : nullptr;
    // The same number is worded by occurrence: 15 gives "15-Pago com cheque" here and "15-Titulo
    // pago com cheque" for toRetornoLiquidado.
    case toRetornoLiquidadoEmCartorio:
        return codigo == 0 ? "00-Pago com dinheiro" : codigo == 15 ? "15-Pago com cheque" : nullptr;
    case toRetornoRegistroConfirmado:
        return codigo == 0 ? "00-Ocorrencia aceita" : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

// toRetornoOutrasOcorrencias is also the mark the two return readers below test to decide whether
// to keep the raw code, so another fallback here would switch that off.
TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TOcorrenciaUnicredRS& o :
         TextosDados::Tabela<TOcorrenciaUnicredRS>(u"unicred", u"kOcorrenciasUnicredRS"))
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// With several codes for one type, the row that comes first in the table is the one given back.
QString TVizeBancoUnicredRS::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaUnicredRS& o :
         TextosDados::Tabela<TOcorrenciaUnicredRS>(u"unicred", u"kOcorrenciasUnicredRS"))
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

// An occurrence outside the table is not told as the "02" its code lookup falls back to.
QString TVizeBancoUnicredRS::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    if (TipoOcorrencia == toRetornoOutrasOcorrencias) return {};
    // Goes from type to code and from code to row, so the text is that of the first row holding
    // the code.
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TOcorrenciaUnicredRS& o :
         TextosDados::Tabela<TOcorrenciaUnicredRS>(u"unicred", u"kOcorrenciasUnicredRS"))
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

// The code of an occurrence outside the table stays with the title.
void TVizeBancoUnicredRS::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400& leitura) {
    // The base must run first: the test below looks at the occurrence type left on the title after
    // that reading.
    TVizeBancoClass::LerDetalheRetorno400(ALinha, ATitulo, leitura);
    // The raw characters are copied from the line, not a converted number, so leading zeros or
    // letters in the unknown code are kept. The position comes from the layout passed in.
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, leitura.ocorrencia.pos, leitura.ocorrencia.tamanho);
}

void TVizeBancoUnicredRS::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    // Same rule as for CNAB 400, but the position comes from the member fpLeitura240, as this
    // method receives no layout.
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura240.ocorrencia.pos, fpLeitura240.ocorrencia.tamanho);
}

// The wording follows LayoutRemessa, the remittance setting, not the format of the return being
// read. In CNAB 240 only two occurrence types have motive texts; in CNAB 400 every type ends with
// some text.
QString TVizeBancoUnicredRS::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (VIZeBoleto().LayoutRemessa == c240) {
        if (TipoOcorrencia == toRetornoRegistroConfirmado)
            return CodMotivo == 0 ? u"00-Ocorrencia aceita"_s : OutrosMotivosUnicred(CodMotivo);
        // A refusal code missing from the table keeps its number, so nothing the bank sent is
        // lost.
        if (TipoOcorrencia == toRetornoRegistroRecusado) {
            const char* texto =
                TextosDados::Texto(TextosDados::Textos(u"unicred", u"kRecusas240UnicredRS"), CodMotivo);
            return texto ? QString::fromUtf8(texto) : OutrosMotivosUnicred(CodMotivo);
        }
        // For the remaining types in CNAB 240 the answer is an empty string, not "Outros Motivos";
        // callers have to accept that.
        return {};
    }
    // The occurrence's own wording goes first, because zero is in none of the group lists and
    // would otherwise read "00 - Outros Motivos". Code 42 on toRetornoLiquidado stops here with
    // "42-Rateio nao efetuado", while on toRetornoInstrucaoRejeitada it goes on to the shared
    // texts.
    if (const char* proprio = Motivo400ProprioUnicredRS(TipoOcorrencia, CodMotivo))
        return QString::fromUtf8(proprio);
    for (const TGrupoUnicredRS& g : kGrupos400UnicredRS) {
        if (g.tipo != TipoOcorrencia) continue;
        // Both conditions must hold: the code belongs to the occurrence and has a text. If either
        // fails, the loop runs out and the generic text is returned.
        if (std::find(g.codigos.begin(), g.codigos.end(), CodMotivo) != g.codigos.end())
            if (const char* texto =
                    TextosDados::Texto(TextosDados::Textos(u"unicred", u"kTextos400UnicredRS"), CodMotivo))
                return QString::fromUtf8(texto);
    }
    return OutrosMotivosUnicred(CodMotivo);
}

// Reads the command map from the data, apart from the switch in TipoOcorrenciaToCodRemessa; a
// change to one has to be matched in the other.
TVizeTipoOcorrencia TVizeBancoUnicredRS::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"unicred", u"UnicredRS.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

// Depends on the shared layout setting at the time of the call. A type that one of the layouts
// lacks falls to "01" there instead of failing.
QString TVizeBancoUnicredRS::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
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
    case toRemessaAlterarNumeroControle:
        return cnab240 ? u"01"_s : u"08"_s;
    case toRemessaProtestar:
        return u"09"_s;
    case toRemessaNaoProtestar:
        return cnab240 ? u"01"_s : u"10"_s;
    // Both layouts can cancel a protest, but with different numbers: "11" and "25" in CNAB 240
    // against "19" and "18" otherwise.
    case toRemessaCancelarInstrucaoProtesto:
        return cnab240 ? u"11"_s : u"19"_s;
    case toRemessaCancelarInstrucaoProtestoBaixa:
        return cnab240 ? u"25"_s : u"18"_s;
    case toRemessaAlterarControleParticipante:
        return cnab240 ? u"22"_s : u"01"_s;
    case toRemessaAlterarDadosPagador:
        return cnab240 ? u"23"_s : u"01"_s;
    // From here to the default the commands have a code of their own outside CNAB 240 only.
    case toRemessaOutrasOcorrencias:
        return cnab240 ? u"01"_s : u"31"_s;
    case toRemessaPedidoNegativacao:
        return cnab240 ? u"01"_s : u"45"_s;
    case toRemessaExcluirNegativacaoBaixar:
        return cnab240 ? u"01"_s : u"46"_s;
    case toRemessaExcluirNegativacaoManterEmCarteira:
        return cnab240 ? u"01"_s : u"47"_s;
    default:
        return u"01"_s;
    }
}

} // namespace qelt::collection
