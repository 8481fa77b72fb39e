/*
 * Converts between enum values and their text codes with one constant table per enum and two
 * templates that scan it. The public functions hold no logic of their own: each hands its table to
 * the template for its direction. Where an enum converts both ways, both functions read the same
 * table, so a new code is one new row. Row order is part of the behaviour, because the first row
 * supplies the result for unknown text.
 */
#include "collection/BoletoConversao.h"

#include <initializer_list>

namespace qelt::collection {

namespace {

// One row of a table. The text is compared and returned as Latin-1, so a code must stay within
// that character set.
template <typename E> struct TPar {
    const char* texto;
    E valor;
};

// The table needs at least one row, since its first value is taken before the scan. With
// kCodigoJuros, "taxa_mensal" gives cjTaxaMensal and ok true, while "X" gives cjValorDia and ok
// false.
template <typename E> E TabelaStrToEnum(bool& ok, const QString& s, std::initializer_list<TPar<E>> tabela) {
    ok = false;
    E result = tabela.begin()->valor;
    for (const auto& par : tabela) {
        if (s.compare(QLatin1StringView(par.texto), Qt::CaseInsensitive) == 0) {
            ok = true;
            result = par.valor;
        }
    }
    return result;
}

// A value without a row leaves the result a null string, so callers can test it with isEmpty.
template <typename E> QString TabelaEnumToStr(E valor, std::initializer_list<TPar<E>> tabela) {
    QString result;
    for (const auto& par : tabela)
        if (par.valor == valor) result = QString::fromLatin1(par.texto);
    return result;
}

// Keep INCLUI_BOLETO first only if tpInclui is to remain the result for unknown text; callers tell
// the two cases apart by ok.
const std::initializer_list<TPar<TOperacao>> kOperacao = {
    {"INCLUI_BOLETO", tpInclui},       {"ALTERA_BOLETO", tpAltera},
    {"BAIXA_BOLETO", tpBaixa},         {"CONSULTA_BOLETO", tpConsulta},
    {"GERA_TICKET", tpTicket},         {"CONSULTA_BOLETO_DETALHE", tpConsultaDetalhe},
    {"PIX_CRIAR", tpPIXCriar},         {"PIX_CANCELAR", tpPIXCancelar},
    {"PIX_CONSULTAR", tpPIXConsultar}, {"CANCELAR_BOLETO", tpCancelar},
};

const std::initializer_list<TPar<TVizeCodigoJuros>> kCodigoJuros = {
    {"VALOR_POR_DIA", cjValorDia},   {"TAXA_MENSAL", cjTaxaMensal}, {"ISENTO", cjIsento},
    {"VALOR_MENSAL", cjValorMensal}, {"TAXA_DIARIA", cjTaxaDiaria},
};

// DEVOLVER maps to cnNaoProtestar, so the text cannot be derived from the name of the value.
const std::initializer_list<TPar<TVizeCodigoNegativacao>> kCodigoNegativacao = {
    {"NENHUM", cnNenhum},
    {"PROTESTAR", cnProtestarCorrido},
    {"PROTESTAR_UTEIS", cnProtestarUteis},
    {"DEVOLVER", cnNaoProtestar},
    {"NEGATIVAR", cnNegativar},
    {"NAO_NEGATIVAR", cnNaoNegativar},
    {"CANCELAMENTO", cnCancelamento},
    {"NEGATIVAR_UTEIS", cnNegativarUteis},
};

const std::initializer_list<TPar<TTipo_Pagamento>> kTipoPagamento = {
    {"ACEITA_QUALQUER_VALOR", tpAceita_Qualquer_Valor},
    {"ACEITA_VALORES_ENTRE_MINIMO_MAXIMO", tpAceita_Valores_entre_Minimo_Maximo},
    {"NAO_ACEITA_VALOR_DIVERGENTE", tpNao_Aceita_Valor_Divergente},
    {"SOMENTE_VALOR_MINIMO", tpSomente_Valor_Minimo},
};

// Text other than S or N, the empty string included, yields atSim with ok false.
const std::initializer_list<TPar<TVizeAceiteTitulo>> kAceite = {{"S", atSim}, {"N", atNao}};

const std::initializer_list<TPar<TMetodoHTTP>> kMetodoHTTP = {
    {"POST", htPOST}, {"GET", htGET}, {"PATCH", htPATCH}, {"PUT", htPUT}, {"DELETE", htDELETE},
};

} // namespace

TOperacao StrToOperacao(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kOperacao);
}
QString OperacaoToStr(TOperacao t) {
    return TabelaEnumToStr(t, kOperacao);
}
TVizeCodigoJuros StrToCodigoJuros(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kCodigoJuros);
}
QString CodigoJurosToStr(TVizeCodigoJuros t) {
    return TabelaEnumToStr(t, kCodigoJuros);
}
TVizeCodigoNegativacao StrToCodigoNegativacao(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kCodigoNegativacao);
}
TTipo_Pagamento StrToTipoPagamento(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kTipoPagamento);
}
QString TipoPagamentoToStr(TTipo_Pagamento t) {
    return TabelaEnumToStr(t, kTipoPagamento);
}
TVizeAceiteTitulo StrToAceiteTitulo(bool& ok, const QString& s) {
    return TabelaStrToEnum(ok, s, kAceite);
}
QString AceiteTituloToStr(TVizeAceiteTitulo t) {
    return TabelaEnumToStr(t, kAceite);
}
QString MetodoHTTPToStr(TMetodoHTTP t) {
    return TabelaEnumToStr(t, kMetodoHTTP);
}

} // namespace qelt::collection
