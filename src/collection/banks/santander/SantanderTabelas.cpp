// Santander code tables: remittance commands, return occurrences with their descriptions
// by layout, and rejection and settlement motives.
#include "collection/Boleto.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/santander/BancoSantander.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translates Santander occurrence, command and motive codes to and from the program's own types
// and texts. Return codes resolve through the kOcorrenciasSantander array below, where a row holds
// the type and text for both layouts; the opposite direction, the remittance commands and the
// motives come from tables loaded through TextosDados. The lookups are linear, the first matching
// row wins, and most misses end in a fixed default. LayoutRemessa of the boleto picks the column
// in nearly every method, so it has to be set before these methods are called.
struct TOcorrenciaSantander {
    int codigo;
    // The two types differ where the layouts reuse a number: 25 is toRetornoBaixaPorProtesto in
    // CNAB 240 and toRetornoRecebimentoInstrucaoProtestar in CNAB 400.
    TVizeTipoOcorrencia tipo240;
    TVizeTipoOcorrencia tipo400;
    // UTF-8, with the code already in front of the text, so the description is returned without
    // adding a number. An empty string marks a code that has no description in this layout; in
    // texto400 that differs from null, which borrows the CNAB 240 text.
    const char* texto240;
    const char* texto400; // null: the CNAB 240 text
};

// DDA occurrences: CNAB 240 files them under 35-37, CNAB 400 under 51-53; each layout's
// description sits under its own code, so code and text agree.
// clang-format off
const TOcorrenciaSantander kOcorrenciasSantander[] = {
    {1, toRetornoTituloNaoExiste, toRetornoTituloNaoExiste, "01-Título Não Existe", nullptr},
    {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada", nullptr},
    {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado, "03-Entrada Tít.Rejeitada", nullptr},
    {4, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCarteiraEntrada, "04-Transf. de Carteira/Entrada", nullptr},
    {5, toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraBaixa, "05-Transf. de Carteira/Baixa", nullptr},
    {6, toRetornoLiquidado, toRetornoLiquidado, "06-Liquidação", nullptr},
    {7, toRetornoLiquidadoPorConta, toRetornoLiquidadoPorConta, "07-Liquidação por Conta", nullptr},
    {8, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo", nullptr},
    {9, toRetornoBaixaAutomatica, toRetornoBaixaAutomatica, "09-Baixa Automática", nullptr},
    {10, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia, "10-Tít.Baix.Conf.Instrução", nullptr},
    {11, toRetornoTituloEmSer, toRetornoTituloEmSer, "11-Em Ser", nullptr},
    {12, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido, "12-Abatimento Concedido", nullptr},
    {13, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado", nullptr},
    {14, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado, "14-Prorrogação de Vencimento", nullptr},
    {15, toRetornoProtestado, toRetornoProtestado, "15-Confirmação de Protesto", nullptr},
    {16, toRetornoTituloJaBaixado, toRetornoTituloJaBaixado, "16-Tít.Já Baixado/Liquidado", nullptr},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio, "17-Liq. Após Baixa/Liq.Tít. não Registrado", "17-Liquidado em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar, "19-Recebimento da Instrução Protesto", nullptr},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Recebimento da Instrução Não Protestar", nullptr},
    {21, toRetornoEncaminhadoACartorio, toRetornoEncaminhadoACartorio, "21-Tít. Enviado a Cartório", nullptr},
    {22, toRetornoRetiradoDeCartorio, toRetornoRetiradoDeCartorio, "22-Tít. Retirado de Cartório", nullptr},
    {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio, "23-Remessa a Cartório", nullptr},
    {24, toRetornoRetiradoDeCartorio, toRetornoCustasCartorio, "24-Retirada de Cartório/Manutenção em Carteira", "24-Custas de Cartório"},
    {25, toRetornoBaixaPorProtesto, toRetornoRecebimentoInstrucaoProtestar, "25-Protestado e Baixado", "25-Protestar Título"},
    {26, toRetornoInstrucaoRejeitada, toRetornoRecebimentoInstrucaoSustarProtesto, "26-Instrução Rejeitada", "26-Sustar Protesto"},
    {27, toRetornoAlteracaoUsoCedente, toRetornoAlteracaoUsoCedente, "27-Confirmação alt.de outros dados", nullptr},
    {28, toRetornoDebitoTarifas, toRetornoDebitoTarifas, "28-Débito de tarifas e custas", nullptr},
    {29, toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado, "29-Ocorrência do sacado", nullptr},
    {30, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados, "30-Alteração de dados rejeitada", nullptr},
    {32, toRetornoIOFInvalido, toRetornoIOFInvalido, "32-Código IOF Inválido", nullptr},
    {35, toRetornoTituloDDAReconhecidoPagador, toRetornoOutrasOcorrencias, "35-Título DDA Reconhecido Pelo Sacado", ""},
    {36, toRetornoTituloDDANaoReconhecidoPagador, toRetornoOutrasOcorrencias, "36-Título DDA Não Reconhecido Pelo Sacado", ""},
    {37, toRetornoTituloDDARecusadoCIP, toRetornoOutrasOcorrencias, "37-Título DDA Recusado Pela CIP", ""},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, toRetornoRecebimentoInstrucaoNaoProtestar, "38-Recebimento da Instrução Não Protestar", nullptr},
    {51, toRetornoOutrasOcorrencias, toRetornoTituloDDAReconhecidoPagador, "", "51-Título DDA Reconhecido Pelo Sacado"},
    {52, toRetornoOutrasOcorrencias, toRetornoTituloDDANaoReconhecidoPagador, "", "52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, toRetornoOutrasOcorrencias, toRetornoTituloDDARecusadoCIP, "", "53-Título DDA Recusado Pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, toRetornoConfirmacaoAlteracaoValorNominal, "", nullptr},
    {62, toRetornoOutrasOcorrencias, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "", nullptr},
    {63, toRetornoOutrasOcorrencias, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "", nullptr},
    {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, toRetornoOutrasOcorrencias, "", nullptr},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, toRetornoOutrasOcorrencias, "", nullptr},
};

// Row of kCodigosSantander, the way from type to return code. It has its own table because the
// occurrence table cannot be inverted: in CNAB 240 toRetornoRetiradoDeCartorio stands at both 22
// and 24, and toRetornoOutrasOcorrencias at several codes.
struct TCodigoOcorrenciaSantander {
    TVizeTipoOcorrencia tipo;
    int codigo240;
    int codigo400;
};

// Row of kRemessaSantander: one remittance command with its number in each layout. The same rows
// serve both TipoOcorrenciaToCodRemessa and CodOcorrenciaToTipoRemessa.
struct TRemessaSantander {
    TVizeTipoOcorrencia tipo;
    int codigo240;
    int codigo400;
};

// The bank's CNAB 400 motive table (three digits each, 137-145 of the detail).
// clang-format on

QString TextoSantander(const TCodigoTexto* de, const TCodigoTexto* ate, int codigo) {
    // Half-open range: ate is one past the last row and is not read, so an empty table simply
    // finds nothing.
    for (const TCodigoTexto* t = de; t != ate; ++t)
        if (t->codigo == codigo) return QString::fromUtf8(t->texto);
    // A null string means "not found". The CNAB 400 caller tests for it to build a generic text,
    // while the CNAB 240 callers pass it on as an empty description.
    return {};
}

} // namespace

// Meaning of a return code under the current layout: 24 gives toRetornoRetiradoDeCartorio in CNAB
// 240 and toRetornoCustasCartorio in CNAB 400.
TVizeTipoOcorrencia TVizeBancoSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
    // The remittance layout also decides how return codes are read; any value other than c240
    // counts as CNAB 400.
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const TOcorrenciaSantander& o : kOcorrenciasSantander)
        if (o.codigo == CodOcorrencia) return l240 ? o.tipo240 : o.tipo400;
    // Codes with no row, such as 18 or 31, end here instead of failing, so an unlisted code does
    // not stop the reading.
    return toRetornoOutrasOcorrencias;
}

// Takes the first row of the type, so where a type has several codes the order of rows in
// kCodigosSantander decides which one is returned.
QString TVizeBancoSantander::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const TCodigoOcorrenciaSantander& c :
         TextosDados::Tabela<TCodigoOcorrenciaSantander>(u"santander", u"kCodigosSantander"))
        if (c.tipo == TipoOcorrencia) return CampoZ(l240 ? c.codigo240 : c.codigo400, 2);
    // A type without a row is reported as 02, which is also the code of a confirmed entry.
    return u"02"_s;
}

// Goes from type to code and then from code to text, so the description agrees with what
// TipoOcorrenciaToCod returns, its default 02 included.
QString TVizeBancoSantander::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    // The code comes back as text and is made a number again, because the occurrence table is
    // keyed by int.
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    // In CNAB 400 a null texto400 falls back to the other text: code 6 gives "06-Liquidação" in
    // both layouts, while 17 gives "17-Liquidado em Cartório". Code 35 has an empty, not null,
    // texto400, so it gives no text there.
    for (const TOcorrenciaSantander& o : kOcorrenciasSantander)
        if (o.codigo == codigo) return QString::fromUtf8(l240 || !o.texto400 ? o.texto240 : o.texto400);
    return {};
}

QString TVizeBancoSantander::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const TRemessaSantander& r :
         TextosDados::Tabela<TRemessaSantander>(u"santander", u"kRemessaSantander"))
        if (r.tipo == TipoOcorrencia) return CampoZ(l240 ? r.codigo240 : r.codigo400, 2);
    // An unlisted type goes out as command 01.
    return u"01"_s;
}

TVizeTipoOcorrencia TVizeBancoSantander::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TRemessaSantander& r :
         TextosDados::Tabela<TRemessaSantander>(u"santander", u"kRemessaSantander"))
        if (r.codigo240 == CodOcorrencia) return r.tipo;
    // Counterpart of the "01" default above: an unlisted command is taken as a registration.
    return toRemessaRegistrar;
}

// In CNAB 240 the same motive number means different things for a rejection and for a settlement,
// so the occurrence type selects the table first. In CNAB 400 the type plays no part and a single
// table serves all motives.
QString TVizeBancoSantander::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (VIZeBoleto().LayoutRemessa == c240) {
        switch (TipoOcorrencia) {
        case toRetornoComandoRecusado:
        case toRetornoRegistroRecusado:
            // The start pointer and the end pointer come from separate calls, so this relies on
            // Textos returning a view of the same stored table each time. A freshly built
            // container would leave pointers into different buffers.
            return TextoSantander(TextosDados::Textos(u"febraban", u"SantanderRecusa240").data(),
                                  TextosDados::Textos(u"febraban", u"SantanderRecusa240").data() +
                                      TextosDados::Textos(u"febraban", u"SantanderRecusa240").size(),
                                  CodMotivo);
        // The settlement types share one table, whatever the way the title was paid.
        case toRetornoLiquidado:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoLiquidadoPorConta:
        case toRetornoLiquidadoSaldoRestante:
        case toRetornoLiquidadoSemRegistro:
            // The same reliance on stable storage holds for Tabela here and in the CNAB 400
            // branch.
            return TextoSantander(
                TextosDados::Tabela<TCodigoTexto>(u"santander", u"kMotivosLiquidacao240").data(),
                TextosDados::Tabela<TCodigoTexto>(u"santander", u"kMotivosLiquidacao240").data() +
                    TextosDados::Tabela<TCodigoTexto>(u"santander", u"kMotivosLiquidacao240").size(),
                CodMotivo);
        // Other occurrences have no motive table in this layout; motive 12 becomes "12 - Outros
        // Motivos".
        default:
            return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
        }
    }
    const QString texto =
        TextoSantander(TextosDados::Tabela<TCodigoTexto>(u"santander", u"kMotivos400").data(),
                       TextosDados::Tabela<TCodigoTexto>(u"santander", u"kMotivos400").data() +
                           TextosDados::Tabela<TCodigoTexto>(u"santander", u"kMotivos400").size(),
                       CodMotivo);
    // Only this layout replaces an unknown motive by a generic text, at width 3: 123 missing from
    // the table gives "123 - Outros Motivos".
    return texto.isEmpty() ? CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s : texto;
}

} // namespace qelt::collection
