/*
 * Runs the read-only lookups behind an order entry and hands the rows back as maps keyed by column
 * name. The list methods build one SELECT and pass it to linhas, which runs it on the session's
 * connection and copies the rows into a vector; UsaGrade and Config read a single value or row
 * themselves. No result is kept between calls, so a changed setting or product shows at the next
 * call.
 */
#include "orders/ConsultasOS.h"
#include "orders/BuscaClientes.h"

#include "core/BuscaPorParte.h"
#include "platform/data/Query.h"

namespace qelt::orders {

std::vector<TLinhaOS> TConsultasOS::linhas(const QString& sql, const QVariantMap& p) const {
    const auto l = data::ExecRows(sessao_.Banco(), sql, p);
    return {l.begin(), l.end()};
}

std::vector<TLinhaOS> TConsultasOS::Produtos(const QString& servico) const {
    // This branch also lists inactive products and reads fewer columns: REFERENCIA, PR_CUSTO,
    // UNIDADE and LOCALIZACAO are not in its rows.
    if (servico.isEmpty())
        return linhas(
            QStringLiteral("SELECT CODIGO, DESCRICAO, CODBARRA, PR_VENDA, QTD_ATUAL, SERVICO FROM PRODUTO "
                           "ORDER BY DESCRICAO"));
    // A null SERVICO counts as "N", and a text other than "S" is bound as "N", so Produtos("X")
    // gives the same rows as Produtos("N").
    return linhas(
        QStringLiteral("SELECT CODIGO, DESCRICAO, CODBARRA, REFERENCIA, PR_VENDA, PR_CUSTO, UNIDADE, "
                       "LOCALIZACAO, SERVICO, QTD_ATUAL FROM PRODUTO WHERE ATIVO = 'S' AND "
                       "COALESCE(SERVICO, 'N') = :S ORDER BY DESCRICAO"),
        {{"S", servico == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N")}});
}

std::vector<TLinhaOS> TConsultasOS::Clientes(const QString& texto, bool parte) const {
    // Join, condition and bound values come from the same preparation and must be used together;
    // the join has to stand between FROM and WHERE.
    const TBuscaClientes b = PreparaBuscaClientes(sessao_.Banco(), texto, parte);
    return linhas(QStringLiteral("SELECT CODIGO, CNPJ, RAZAO, CELULAR1, IE FROM PESSOA ") +
                      b.Parte.Juncao(QStringLiteral("PESSOA.CODIGO")) +
                      QStringLiteral("WHERE CLI = 'S' AND ATIVO = 'S' AND ") + b.Condicao +
                      QStringLiteral(" ORDER BY RAZAO"),
                  b.Valores);
}

std::vector<TLinhaOS> TConsultasOS::ClientesFornecedores() const {
    // A null on either side of || would make the whole name null, hence the COALESCE. ORDER BY 2
    // sorts by that joined text, and inactive people are listed too.
    return linhas(
        QStringLiteral("SELECT CODIGO, COALESCE(RAZAO, '') || ' | ' || COALESCE(FANTASIA, '') AS RAZAO, "
                       "CNPJ, FONE1, CELULAR1, EMAIL1 FROM PESSOA WHERE CLI = 'S' OR FORN = 'S' ORDER BY 2"));
}

std::vector<TLinhaOS> TConsultasOS::Atendentes() const {
    // NOME goes out as FANTASIA, the column name that Tecnicos returns as well.
    return linhas(
        QStringLiteral("SELECT CODIGO, NOME AS FANTASIA FROM VENDEDORES WHERE ATIVO = 'S' ORDER BY NOME"));
}

std::vector<TLinhaOS> TConsultasOS::Tecnicos() const {
    return linhas(
        QStringLiteral("SELECT CODIGO, FANTASIA FROM PESSOA WHERE TECNICO = 'S' ORDER BY FANTASIA"));
}

bool TConsultasOS::UsaGrade(int produto) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = :C AND GRADE = 'S'"),
                            {{"C", produto}})
               .toInt() > 0;
}

std::vector<TLinhaOS> TConsultasOS::Grades(int produto) const {
    return linhas(QStringLiteral("SELECT CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO FROM PRODUTO_GRADE WHERE "
                                 "FK_PRODUTO = :P ORDER BY DESCRICAO"),
                  {{"P", produto}});
}

std::vector<TLinhaOS> TConsultasOS::TiposTecido() const {
    return linhas(QStringLiteral("SELECT CODIGO, DESCRICAO FROM TIPO_TECIDO ORDER BY DESCRICAO"));
}

TConsultasOS::TConfig TConsultasOS::Config() const {
    const QVariantMap e = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT PESQUISA_POR_PARTE, LOJA_ROUPA, AUTOPECAS, FANTASIA FROM EMPRESA WHERE CODIGO = :C"),
        {{"C", sessao_.Empresa}});
    // With no row for the company the map is empty, so both flags come out false and both texts
    // empty.
    return {e.value("PESQUISA_POR_PARTE").toString() == QLatin1String("S"),
            e.value("LOJA_ROUPA").toString() == QLatin1String("S"), e.value("AUTOPECAS").toString(),
            e.value("FANTASIA").toString()};
}

} // namespace qelt::orders
