/*
 * Builds the SQL text and bound values for the tax code lookups without running anything. Each
 * method picks a statement from its arguments, and the keys in Parametros must match the :names in
 * Texto. The methods share no state, so they can be called in any order.
 */
#include "registers/fiscais/ServicoConsultasFiscais.h"

#include "platform/Exception.h"

namespace qelt::registers {

namespace {
// An empty text gives false, which sends BuscaNCM to the description search.
bool SoDigitosConsultaFiscal(const QString& t) {
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}
} // namespace

TConsultaSQL TServicoConsultasFiscais::NCMs() {
    return {QStringLiteral("SELECT CODIGO, DESCRICAO FROM IBPT ORDER BY CODIGO"), {}};
}

// "2203" finds every code with 2203 anywhere in it, not just at the start. "cerveja" is bound as
// "CERVEJA" and compared with the upper-cased description, so letter case does not matter.
TConsultaSQL TServicoConsultasFiscais::BuscaNCM(const QString& texto) {
    if (SoDigitosConsultaFiscal(texto))
        return {
            QStringLiteral(
                "SELECT CODIGO, DESCRICAO FROM IBPT WHERE POSITION(CAST(:T AS VARCHAR(35)) IN CODIGO) > 0 "
                "ORDER BY CODIGO"),
            {{QStringLiteral("T"), texto}}};
    return {QStringLiteral("SELECT CODIGO, UPPER(DESCRICAO) AS DESCRICAO FROM IBPT "
                           "WHERE POSITION(CAST(:T AS VARCHAR(35)) IN UPPER(DESCRICAO)) > 0 ORDER BY CODIGO"),
            {{QStringLiteral("T"), texto.toUpper()}}};
}

TConsultaSQL TServicoConsultasFiscais::Estados(const QString& texto) {
    const QString sql = QStringLiteral("SELECT CODIGO, DESCRICAO, SIGLA FROM TB_ESTADO");
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {sql + QStringLiteral(" ORDER BY DESCRICAO"), {}};
    // The length is taken after trimming, so " SP " counts as two characters and is looked up as
    // the abbreviation "SP".
    if (t.size() <= 2) return {sql + QStringLiteral(" WHERE SIGLA = :T"), {{QStringLiteral("T"), t}}};
    return {
        sql + QStringLiteral(" WHERE POSITION(CAST(:T AS VARCHAR(40)) IN DESCRICAO) > 0 ORDER BY DESCRICAO"),
        {{QStringLiteral("T"), texto}}};
}

TConsultaSQL TServicoConsultasFiscais::CFOPs(const QString& filtro1, const QString& filtro2) {
    const QString sql = QStringLiteral("SELECT CODIGO, DESCRICAO, OPERACAO, TIPO FROM CFOP");
    // Tested before the general case, which would otherwise look for rows whose TIPO is "ES".
    if (filtro1 == QLatin1String("ES"))
        return {sql + QStringLiteral(" WHERE OPERACAO = :OP ORDER BY CODIGO"),
                {{QStringLiteral("OP"), filtro2}}};
    if (!filtro1.trimmed().isEmpty())
        return {sql + QStringLiteral(" WHERE TIPO = :TIPO AND OPERACAO = :OP ORDER BY CODIGO"),
                {{QStringLiteral("TIPO"), filtro1}, {QStringLiteral("OP"), filtro2}}};
    return {sql + QStringLiteral(" ORDER BY CODIGO"), {}};
}

TConsultaSQL TServicoConsultasFiscais::BuscaCFOP(const QString& texto, const QString& filtro1,
                                                 const QString& filtro2) {
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    // An empty text also fails toInt, so it raises this message instead of listing everything.
    if (!ok) throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    TConsultaSQL c{QStringLiteral("SELECT CODIGO, DESCRICAO, OPERACAO, TIPO FROM CFOP WHERE CODIGO = :C"),
                   {{QStringLiteral("C"), codigo}}};
    // Texto and Parametros grow together, since each added :name needs its value. Code 5102 with
    // filtro1 "ES" or blank is searched by code alone; with any other filtro1, the row must also
    // match that TIPO and the OPERACAO in filtro2.
    if (!filtro1.trimmed().isEmpty() && filtro1 != QLatin1String("ES")) {
        c.Texto += QStringLiteral(" AND TIPO = :TIPO AND OPERACAO = :OP");
        c.Parametros.insert(QStringLiteral("TIPO"), filtro1);
        c.Parametros.insert(QStringLiteral("OP"), filtro2);
    }
    return c;
}

// The flag picks the table; both statements return the same two columns, so one grid can show
// either.
TConsultaSQL TServicoConsultasFiscais::SituacoesICMS(bool cst) {
    return {cst ? QStringLiteral("SELECT CODIGO, DESCRICAO FROM CST_ICMS ORDER BY CODIGO")
                : QStringLiteral("SELECT CODIGO, DESCRICAO FROM CSOSN ORDER BY CODIGO"),
            {}};
}

// tipo is compared exactly as given, and there is no branch for a blank one that would list every
// row.
TConsultaSQL TServicoConsultasFiscais::PisCofins(const QString& tipo) {
    return {QStringLiteral("SELECT CODIGO, DESCRICAO FROM CTS_PIS_COFINS WHERE TIPO = :TIPO ORDER BY CODIGO"),
            {{QStringLiteral("TIPO"), tipo}}};
}

TConsultaSQL TServicoConsultasFiscais::IPI(const QString& tipo) {
    return {QStringLiteral("SELECT CODIGO, DESCRICAO FROM CST_IPI WHERE TIPO = :TIPO ORDER BY CODIGO"),
            {{QStringLiteral("TIPO"), tipo}}};
}

} // namespace qelt::registers
