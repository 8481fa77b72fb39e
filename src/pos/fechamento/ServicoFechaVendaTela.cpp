// What the closing screen's commands ask of the engine besides the lines and the checks:
// the screen's settings, removing a line, reversing what was posted, the finished close
// and the supervisor log of the 2.0 screen.
#include "core/BuscaPorParte.h"
#include "core/ServicoUsuarios.h"
#include "platform/brasil/Dinheiro.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "pos/venda/VendaAberta.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>

namespace qelt::pos {

namespace {

QSqlQuery consultaFechaTela(data::TConnection& banco, const QString& sql, const QVariantMap& params = {}) {
    return data::ExecQuery(banco, sql, params);
}

double numFechaTela(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(banco, sql, params).toDouble();
}

} // namespace

// Finds one customer for the text typed on the screen and returns the first match in RAZAO order.
// With no match the record comes back as default-constructed, so the caller has to tell that case
// by its contents. Only people flagged CLI or PARC whose CCF isn't 'S' are considered, and a null
// CCF counts as 'N'.
TRegistroCliente TServicoFechaVenda::RegistroCliente(const QString& nome) const {
    data::TConnection& banco = sessao_.Banco();
    const bool porParte = data::ExecScalar(banco, "SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO=:E",
                                           {{"E", sessao_.Empresa}})
                              .toString() == QLatin1String("S");
    // Inside the name: the people of its rarest group, and those whose CNPJ starts so.
    const core::TBuscaPorParte parte =
        porParte ? core::PreparaBuscaRazaoOuCnpj(banco, nome, nome.left(14)) : core::TBuscaPorParte{};
    // With the company setting on, "SILVA" searches "%SILVA%" and matches inside the name; with it
    // off, "SILVA%" matches only its start. The CNPJ pattern uses at most 14 characters and is
    // always a prefix. COD is bound as a typed null, and LIKE against null is never true, so that
    // branch adds no rows.
    QVariantMap params{{"RAZAO", (porParte ? "%" : "") + nome + "%"},
                       {"CNPJ", nome.left(14) + "%"},
                       {"COD", QVariant(QMetaType::fromType<QString>())}};
    // The search part must bind its values into the same map before the query runs, because the
    // join text it adds below may refer to them.
    parte.Vincula(params);
    QSqlQuery q = consultaFechaTela(
        banco,
        "select codigo, cnpj, ie, razao, fantasia, endereco, numero, bairro, cep, uf, municipio, "
        "complemento, "
        "fone1, celular1, email1, referencia, whatsapp, limite, credito  from pessoa " +
            parte.Juncao(QStringLiteral("pessoa.codigo")) +
            "WHERE (CLI='S' or PARC='S') AND COALESCE(CCF,'N')<>'S' and ((RAZAO LIKE :RAZAO) or (CNPJ LIKE "
            ":CNPJ) or (CODIGO LIKE :COD)) ORDER BY RAZAO",
        params);
    TRegistroCliente r;
    if (!data::ProximaLinha(q)) return r;
    // The positions here follow the select list above, so a column added or moved there must be
    // moved here as well.
    const auto t = [&](int i) { return q.value(i).toString(); };
    r.Codigo = q.value(0).toInt();
    r.Cnpj = t(1), r.Ie = t(2), r.Razao = t(3), r.Fantasia = t(4), r.Endereco = t(5), r.Numero = t(6);
    r.Bairro = t(7), r.Cep = t(8), r.Uf = t(9), r.Municipio = t(10), r.Complemento = t(11), r.Fone1 = t(12);
    r.Celular1 = t(13), r.Email1 = t(14), r.Referencia = q.value(15).toInt(), r.Whatsapp = t(16);
    r.Limite = q.value(17).toDouble();
    r.Credito = q.value(18).toDouble();
    return r;
}

// Gathers the settings from three independent reads: the terminal, the company and the user's open
// account. A read that finds no row leaves its fields as they started, apart from VendedorNaTela,
// which becomes false.
TAjustesFechamento TServicoFechaVenda::Ajustes() const {
    TAjustesFechamento a;
    data::TConnection& banco = sessao_.Banco();
    a.VendedorNaTela =
        data::ExecScalar(banco, "SELECT FIRST 1 VENDEDOR_FPG FROM VENDAS_TERMINAIS WHERE NOME=:N",
                         {{"N", sessao_.Terminal}})
            .toString() == QLatin1String("S");
    QSqlQuery e =
        consultaFechaTela(banco, "SELECT GERAR_NFE_PDV, PAGAMENTO_DINHEIRO FROM EMPRESA WHERE CODIGO=:E",
                          {{"E", sessao_.Empresa}});
    if (data::ProximaLinha(e)) {
        a.GerarNFe = e.value(0).toString() == QLatin1String("S");
        a.PagamentoDinheiro = e.value(1).toString() == QLatin1String("S");
    }
    QSqlQuery c = consultaFechaTela(banco, "select * from contas where id_usuario=:id AND SITUACAO='A';",
                                    {{"id", sessao_.Usuario}});
    // The query selects every column, so DESCRICAO is looked up by name and not by a fixed
    // position.
    if (data::ProximaLinha(c)) a.Caixa = c.value(c.record().indexOf(QStringLiteral("DESCRICAO"))).toString();
    return a;
}

// Adds up the sale's payments per form: two lines of 10 and 15 in the same form come back as one
// entry of 25. Lines at zero are left out. The left join keeps a payment whose form no longer
// exists, with empty description and type.
QList<TPagoPorForma> TServicoFechaVenda::TotalPorForma(int venda) const {
    QList<TPagoPorForma> r;
    QSqlQuery q =
        consultaFechaTela(sessao_.Banco(),
                          "select fpg.descricao, fpg.tipo, fpg.usa_api, sum(vfpg.valor) as valor from "
                          "vendas_fpg  vfpg left join forma_pagamento fpg on fpg.codigo=vfpg.id_forma "
                          "where vfpg.vendas_master=:CODIGO and vfpg.valor>0 group by 1,2,3",
                          {{"CODIGO", venda}});
    while (data::ProximaLinha(q))
        r.append(
            {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble()});
    return r;
}

// A terminal with no row, or with a null setting, gives an empty string and so counts as not using
// TEF.
bool TServicoFechaVenda::TerminalUsaTef() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT FIRST 1 USA_TEF FROM VENDAS_TERMINAIS WHERE NOME=:N",
                            {{"N", sessao_.Terminal}})
               .toString() == QLatin1String("S");
}

// The sale is part of the condition as well as the line, so a line code belonging to another sale
// deletes nothing.
void TServicoFechaVenda::ApagaLinha(int venda, int linha) {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "DELETE FROM VENDAS_FPG WHERE CODIGO=:C AND VENDAS_MASTER=:V",
                        {{"C", linha}, {"V", venda}});
    g.Commit();
}

void TServicoFechaVenda::EstornaFinanceiro(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    // what a finish elsewhere posted stays: this screen undoes only its own open sale's
    TravaVendaAberta(banco, venda);
    TServicoLancaVenda(sessao_).EstornaFinanceiro(venda);
    // The customer's credit moves in the same transaction as the financial reversal, so both are
    // kept or neither is. Nothing is moved when this object took no credit.
    if (creditoBaixado_ > 0)
        registers::TServicoPessoa(sessao_).MovimentaCredito(cliente(venda), creditoBaixado_);
    g.Commit();
    // Cleared only after the commit: if something above throws, the amount is still remembered and
    // a new attempt can give it back. Once cleared, a second reversal doesn't credit the customer
    // twice.
    creditoBaixado_ = 0;
}

void TServicoFechaVenda::GravaHoraVenda(int venda) {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "update vendas_master set hora=:hora where codigo=:codigo",
                        {{"hora", sessao_.Hora()}, {"codigo", venda}});
    g.Commit();
}

// A limit of zero, null or a missing company row means no limit. The comparison is strict: with a
// limit of 500, a batch holding exactly 500 is still within it and 500.01 is past it.
bool TServicoFechaVenda::PassouLimiteSangria(int lote) const {
    const double limite =
        numFechaTela(sessao_.Banco(), "SELECT COALESCE(VALOR_SANGRIA,0) FROM EMPRESA WHERE CODIGO=:E",
                     {{"E", sessao_.Empresa}});
    if (limite == 0) return false;
    const double dinheiro = TServicoCaixaPDV(sessao_).DinheiroDoLote(lote);
    return dinheiro > 0 && dinheiro > limite;
}

// The number of people is held between 1 and 20, so zero never divides. 100.00 for 3 is 10000 / 3
// = 3333 centavos, or 33.33 each.
double TServicoFechaVenda::ValorPorPessoa(double total, int pessoas) {
    // whole centavos for each; what is left over is the last person's
    return double(br::Centavos(total) / std::clamp(pessoas, 1, 20)) / 100.0;
}

// Takes the total less what the others pay, so the shares add up exactly: 10000 - 3333 * 2 = 3334,
// or 33.34 for the last of 3. It must clamp the same way as ValorPorPessoa, or the two would split
// by different counts.
double TServicoFechaVenda::ValorUltimaPessoa(double total, int pessoas) {
    const int n = std::clamp(pessoas, 1, 20);
    return double(br::Centavos(total) - br::Centavos(ValorPorPessoa(total, n)) * (n - 1)) / 100.0;
}

// The percentage is read from the stored sale, so it has to be saved before this is called. A sale
// that isn't found logs nothing.
void TServicoFechaVenda::registraAprovacao(int venda, const QString& operacao, const QString& quem) {
    data::TConnection& banco = sessao_.Banco();
    QSqlQuery vm =
        consultaFechaTela(banco,
                          "SELECT FK_USUARIO, COALESCE(PERCENTUAL,0), COALESCE(PERCENTUAL_ACRESCIMO,0) "
                          "FROM VENDAS_MASTER WHERE CODIGO=:V",
                          {{"V", venda}});
    if (!data::ProximaLinha(vm)) return;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // Only the exact text "DESCONTO" picks the discount column and wording; every other operation
    // is logged as a surcharge.
    const bool desconto = operacao == QLatin1String("DESCONTO");
    // Format 'g' with 15 digits drops trailing zeros and uses the Brazilian decimal comma: 12.5 is
    // logged as "12,5" and 10 as "10".
    const QString percentual = br.toString(vm.value(desconto ? 1 : 2).toDouble(), 'g', 15);
    const QString descricao = desconto ? quem + " - DESCONTO DE: " + percentual + "%"
                                       : quem + " - ACRESCIMO DE " + percentual + "%";
    core::RegistraLog(banco, {QStringLiteral("FORMA DE PAGAMENTO"), operacao, vm.value(0), descricao,
                              QString::number(venda), QVariant(), QVariant()});
}

} // namespace qelt::pos
