// Banco ABC Brasil: return codes, occurrence codes, descriptions and motive texts of both
// CNAB 240 and 400.
#include "collection/Boleto.h"
#include "collection/TextosDados.h"
#include "collection/banks/abc/BancoABCBrasil.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of a code table. The code is compared as Latin-1, the text is decoded as UTF-8, and
// neither pointer is owned by the row.
struct TTextoABC {
    const char* codigo;
    const char* texto;
};

// Rejection motives (occurrences 02, 03, 26 and 30).
QString BuscarTextoABC(const std::vector<TTextoABC>& tabela, const QString& codigo) {
    // The same search serves the description, rejection, tariff and settlement tables. Codes are
    // compared as text, so "2" does not find "02". The first match wins, and an unknown code gives
    // an empty string.
    for (const TTextoABC& t : tabela)
        if (codigo == QLatin1StringView(t.codigo)) return QString::fromUtf8(t.texto);
    return {};
}

} // namespace

// The cases at the top depend on the layout, because the same number means different things: 26 is
// a rejected instruction in CNAB 240 but a received stop-protest instruction in 400. The layout is
// that of the remittance setting, LayoutRemessa, so it must be set to match the return before any
// code is translated. Several codes can share a type, as 19 and 25 do in 400.
TVizeTipoOcorrencia TVizeBancoABCBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
    const bool c240Layout = VIZeBoleto().LayoutRemessa == c240;
    switch (CodOcorrencia) {
    case 17:
        return c240Layout ? toRetornoLiquidadoAposBaixaOuNaoRegistro : toRetornoLiquidadoEmCartorio;
    case 24:
        return c240Layout ? toRetornoRetiradoDeCartorio : toRetornoCustasCartorio;
    case 25:
        return c240Layout ? toRetornoBaixaPorProtesto : toRetornoRecebimentoInstrucaoProtestar;
    case 26:
        return c240Layout ? toRetornoInstrucaoRejeitada : toRetornoRecebimentoInstrucaoSustarProtesto;
    case 35:
        return c240Layout ? toRetornoTituloDDAReconhecidoPagador : toRetornoOutrasOcorrencias;
    case 36:
        return c240Layout ? toRetornoTituloDDANaoReconhecidoPagador : toRetornoOutrasOcorrencias;
    case 37:
        return c240Layout ? toRetornoTituloDDARecusadoCIP : toRetornoOutrasOcorrencias;
    // The DDA recognised and not recognised types are 35 and 36 in CNAB 240 but 51 and 52 in 400;
    // in the other layout, those numbers fall under other occurrences.
    case 51:
        return c240Layout ? toRetornoOutrasOcorrencias : toRetornoTituloDDAReconhecidoPagador;
    case 52:
        return c240Layout ? toRetornoOutrasOcorrencias : toRetornoTituloDDANaoReconhecidoPagador;
    case 1:
        return toRetornoTituloNaoExiste;
    case 2:
        return toRetornoRegistroConfirmado;
    case 3:
        return toRetornoRegistroRecusado;
    case 4:
        return toRetornoTransferenciaCarteiraEntrada;
    case 5:
        return toRetornoTransferenciaCarteiraBaixa;
    case 6:
        return toRetornoLiquidado;
    case 7:
        return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 8:
        return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 9:
        return toRetornoBaixaAutomatica;
    case 10:
        return toRetornoBaixadoInstAgencia;
    case 11:
        return toRetornoTituloEmSer;
    case 12:
        return toRetornoAbatimentoConcedido;
    case 13:
        return toRetornoAbatimentoCancelado;
    case 14:
        return toRetornoVencimentoAlterado;
    case 15:
        return toRetornoProtestado;
    case 16:
        return toRetornoTituloJaBaixado;
    case 19:
        return toRetornoRecebimentoInstrucaoProtestar;
    case 20:
        return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 21:
        return toRetornoEncaminhadoACartorio;
    case 22:
        return toRetornoRetiradoDeCartorio;
    case 23:
        return toRetornoEntradaEmCartorio;
    case 27:
        return toRetornoAlteracaoUsoCedente;
    case 28:
        return toRetornoDebitoTarifas;
    case 29:
        return toRetornoOcorrenciasDoSacado;
    case 30:
        return toRetornoAlteracaoDadosRejeitados;
    case 53:
        return toRetornoTituloDDARecusadoCIP;
    case 94:
        return toRemessaAlterarVencSustarProtesto;
    case 96:
        return toRemessaAlterarSeuNumero;
    case 98:
        return toRetornoConfirmacaoAlteracaoJurosMora;
    // An unknown code is not an error here: 18, for example, reads as another occurrence. The
    // opposite direction is stricter, since TipoOcorrenciaToCod throws for a type without a code.
    default:
        return toRetornoOutrasOcorrencias;
    }
}

// Goes from type to code under the same LayoutRemessa. Where several codes share a type, one is
// chosen, so a round trip may change the number: in CNAB 400, 19 is read as the protest
// instruction, which is written back as "25". An empty result means the type has no code in the
// current layout, such as a registry-office settlement in 240.
QString TVizeBancoABCBrasil::CodigoOcorrenciaOuVazio(TVizeTipoOcorrencia TipoOcorrencia) const {
    const bool c240Layout = VIZeBoleto().LayoutRemessa == c240;
    switch (TipoOcorrencia) {
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return c240Layout ? u"17"_s : QString();
    case toRetornoLiquidadoEmCartorio:
        return c240Layout ? QString() : u"17"_s;
    case toRetornoRecebimentoInstrucaoProtestar:
        return c240Layout ? u"19"_s : u"25"_s;
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return c240Layout ? u"20"_s : u"26"_s;
    case toRetornoRetiradoDeCartorio:
        return c240Layout ? u"24"_s : QString();
    case toRetornoCustasCartorio:
        return c240Layout ? QString() : u"24"_s;
    case toRetornoBaixaPorProtesto:
        return c240Layout ? u"25"_s : QString();
    case toRetornoInstrucaoRejeitada:
        return c240Layout ? u"26"_s : QString();
    case toRetornoTituloNaoExiste:
        return u"01"_s;
    case toRetornoRegistroConfirmado:
        return u"02"_s;
    case toRetornoRegistroRecusado:
        return u"03"_s;
    case toRetornoTransferenciaCarteiraEntrada:
        return u"04"_s;
    case toRetornoTransferenciaCarteiraBaixa:
        return u"05"_s;
    case toRetornoLiquidado:
        return u"06"_s;
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return u"07"_s;
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return u"08"_s;
    case toRetornoBaixaAutomatica:
        return u"09"_s;
    case toRetornoTituloEmSer:
        return u"11"_s;
    case toRetornoAbatimentoConcedido:
        return u"12"_s;
    case toRetornoAbatimentoCancelado:
        return u"13"_s;
    case toRetornoVencimentoAlterado:
        return u"14"_s;
    case toRetornoEntradaEmCartorio:
        return u"23"_s;
    case toRetornoAlteracaoUsoCedente:
        return u"27"_s;
    case toRetornoDebitoTarifas:
        return u"28"_s;
    case toRetornoOcorrenciasDoSacado:
        return u"29"_s;
    case toRetornoAlteracaoDadosRejeitados:
        return u"30"_s;
    case toRetornoTituloDDARecusadoCIP:
        return u"53"_s;
    case toRemessaAlterarVencSustarProtesto:
        return u"94"_s;
    case toRemessaAlterarSeuNumero:
        return u"96"_s;
    case toRetornoConfirmacaoAlteracaoJurosMora:
        return u"98"_s;
    default:
        return {};
    }
}

QString TVizeBancoABCBrasil::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    // The empty result becomes an exception here, so the description and motive lookups built on
    // this method throw too for a type without a code.
    const QString codigo = CodigoOcorrenciaOuVazio(TipoOcorrencia);
    if (codigo.isEmpty()) throw qelt::Exception(u"Tipo de Ocorrência de Retorno não suportada!"_s);
    return codigo;
}

QString TVizeBancoABCBrasil::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // The table is searched by code alone, without the layout, so types that share a number across
    // the two layouts get the same text.
    return BuscarTextoABC(TextosDados::Tabela<TTextoABC>(u"abc", u"kDescricoesABC"),
                          TipoOcorrenciaToCod(TipoOcorrencia));
}

QString TVizeBancoABCBrasil::MotivoDoCodigo(const QString& codigoOcorrencia, const QString& CodMotivo) const {
    // Converted to a number so that "02" and "2" select the same table; text that is not a number
    // becomes 0 and reaches the last return. Code 2, a confirmed registration, shares the
    // rejection table with 3, 26 and 30.
    const int codigo = codigoOcorrencia.toInt();
    if (codigo == 2 || codigo == 3 || codigo == 26 || codigo == 30)
        return BuscarTextoABC(TextosDados::Tabela<TTextoABC>(u"abc", u"kRejeicoesABC"), CodMotivo);
    if (codigo == 28)
        return BuscarTextoABC(TextosDados::Tabela<TTextoABC>(u"abc", u"kTarifasABC"), CodMotivo);
    if (codigo == 6 || codigo == 9 || codigo == 17)
        return BuscarTextoABC(TextosDados::Tabela<TTextoABC>(u"abc", u"kLiquidacoesABC"), CodMotivo);
    // Only occurrences without a table of their own get here: occurrence 12 with motive "05" gives
    // "05 - Outros Motivos". A motive missing from one of the tables above gives an empty string
    // instead.
    return CodMotivo + u" - Outros Motivos"_s;
}

QString TVizeBancoABCBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                          const QString& CodMotivo) {
    // The type is turned back into a code first, so the layout also decides the table. A
    // stop-protest instruction is "26" in CNAB 400 and searches the rejection motives, but "20" in
    // 240 and gets the generic text.
    return MotivoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia), CodMotivo);
}

} // namespace qelt::collection
