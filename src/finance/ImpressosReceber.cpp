/*
 * Opens the datasets that the receivables printouts read, on query objects owned by the caller.
 * The Abre methods share one pattern: AbreImpressoReceber resets the query and sets its SQL, then
 * the method binds the parameters and opens it. Nothing is written to the database, and apart from
 * the session the service holds no state, so the methods can be called in whatever order a
 * printout needs. AbreVenda also hands back the customer's code, which the customer methods take
 * as their argument.
 */
#include "finance/ImpressosReceber.h"

#include "platform/data/Query.h"

#include <QStringList>

namespace qelt::finance {

namespace {
// Money still owed: a settled title (or one with nothing left) is never billed again.
#define TITULO_EM_ABERTO "(coalesce(cr.situacao, 'A') in ('A', 'P') and cr.vl_restante > 0)"

// Closes first, so a query still open from an earlier printout can be reused. Parameters are bound
// after this call, because they belong to the SQL set here.
void AbreImpressoReceber(data::TQuery& q, const core::TSessao& sessao, const QString& sql) {
    q.Close();
    q.SetConnection(&sessao.Banco());
    q.SetSQL(sql);
}
} // namespace

void TServicoImpressosReceber::AbreCliente(data::TQuery& q, int cliente) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("select codigo, cnpj, ie, razao, fantasia, endereco, numero, bairro, cep, "
                       "uf, municipio, complemento, fone1, celular1 from pessoa where "
                       "codigo=:codigo"));
    q.ParamByName("codigo").SetAsInteger(cliente);
    q.Open();
}

// A sum without GROUP BY gives one row even when no title matches, and the coalesce turns its NULL
// into 0, so VTOTAL can be read without an emptiness test.
void TServicoImpressosReceber::AbreTotal(data::TQuery& q, int cliente) const {
    // one company's debts: another shop's titles are none of this receipt's business
    AbreImpressoReceber(q, sessao_,
                        QStringLiteral("select coalesce(sum(vl_restante), 0) vtotal from CRECEBER where "
                                       "fkcliente=:id and vl_restante > 0 and fkempresa=:emp"));
    q.ParamByName("id").SetAsInteger(cliente);
    q.ParamByName("emp").SetAsInteger(sessao_.Empresa);
    q.Open();
}

// Keeps the same conditions as AbreTotal, so the titles listed add up to VTOTAL; a change to one
// filter belongs in the other too. The code breaks ties between equal due dates.
void TServicoImpressosReceber::AbreDividas(data::TQuery& q, int cliente) const {
    AbreImpressoReceber(q, sessao_,
                        QStringLiteral("select * from CRECEBER where FKCLIENTE=:id and vl_restante > 0 and "
                                       "fkempresa=:emp order by dtvencimento, codigo"));
    q.ParamByName("id").SetAsInteger(cliente);
    q.ParamByName("emp").SetAsInteger(sessao_.Empresa);
    q.Open();
}

// Both dates are included in the period. The left joins keep a title whose customer or seller has
// no matching row; its name then comes back NULL.
void TServicoImpressosReceber::AbreRecebidas(data::TQuery& q, int cliente, const QDate& inicio,
                                             const QDate& fim) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral(
            "select CR.*, pessoa.razao, ved.nome as vendedor from creceber CR left join pessoa on "
            "pessoa.codigo=cr.fkcliente left join vendedores ved on ved.codigo=cr.id_vendedor where "
            "cr.fkcliente=:cli and cr.situacao='T' and cr.DATA_RECEBIMENTO >=:datainicio and "
            "cr.DATA_RECEBIMENTO <=:datafim order by cr.data_recebimento, cr.codigo"));
    q.ParamByName("cli").SetAsInteger(cliente);
    q.ParamByName("datainicio").SetAsDate(inicio);
    q.ParamByName("datafim").SetAsDate(fim);
    q.Open();
}

// The customer's name and the seller's name are each selected under two field names, so readers of
// either name find them. The query stays open in both outcomes; without a sale, cliente is set to
// 0 rather than left as it was.
bool TServicoImpressosReceber::AbreVenda(data::TQuery& q, int venda, int& cliente) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("select vm.*, pes.razao, pes.razao as virtual_cliente, pes.email1, pes.whatsapp, "
                       "pes.cnpj as virtual_cnpj, pes.endereco as virtual_endereco, ved.nome as vendedor, "
                       "ved.nome as virtual_vendedor from vendas_master vm left join pessoa pes on "
                       "pes.codigo=vm.id_cliente left join vendedores ved on ved.codigo=vm.fk_vendedor where "
                       "vm.codigo=:codigo"));
    q.ParamByName("codigo").SetAsInteger(venda);
    q.Open();
    cliente = q.IsEmpty() ? 0 : q.FieldByName("ID_CLIENTE").AsInteger();
    return !q.IsEmpty();
}

// An item whose product is no longer registered still appears, with the description and unit NULL,
// thanks to the left join.
void TServicoImpressosReceber::AbreItens(data::TQuery& q, int venda) const {
    AbreImpressoReceber(q, sessao_,
                        QStringLiteral("select pv.*, pro.descricao produto, pro.descricao as descricao_sl, "
                                       "pro.unidade from VENDAS_DETALHE pv LEFT JOIN produto pro on "
                                       "pro.codigo=pv.id_produto WHERE FKVENDA=:CODIGO ORDER BY ITEM"));
    q.ParamByName("CODIGO").SetAsInteger(venda);
    q.Open();
}

// The sale's code is the only condition, so settled titles are listed along with the open ones.
void TServicoImpressosReceber::AbreTitulosVenda(data::TQuery& q, int venda) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("select * from CRECEBER where fk_venda=:id order by dtvencimento, codigo"));
    q.ParamByName("id").SetAsInteger(venda);
    q.Open();
}

// Payment rows of zero value are left out, so only the forms that took money are printed.
void TServicoImpressosReceber::AbrePagamentos(data::TQuery& q, int venda) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("select vfpg.*, fpg.descricao as virtual_forma from vendas_fpg vfpg left "
                       "join forma_pagamento fpg on fpg.codigo=vfpg.id_forma where "
                       "vfpg.vendas_master=:CODIGO and vfpg.valor>0 order by vfpg.codigo"));
    q.ParamByName("CODIGO").SetAsInteger(venda);
    q.Open();
}

// The condition for an open title is pasted in as a string literal and needs the table alias cr. A
// NULL situacao counts as 'A': a marked title with NULL and 30.00 remaining is listed, one with
// 'T' is not, whatever its balance.
void TServicoImpressosReceber::AbreBoletos(data::TQuery& q, int cliente) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("select cr.*, pessoa.razao, pessoa.cnpj, pessoa.endereco, pessoa.numero, "
                       "pessoa.bairro, pessoa.uf, pessoa.municipio, pessoa.cep, pessoa.email1, "
                       "pessoa.complemento from CRECEBER CR left join pessoa on "
                       "pessoa.codigo=cr.fkcliente where cr.flag='S' and cr.fkcliente=:us and "
                       "cr.fkempresa=:emp and " TITULO_EM_ABERTO " order by cr.dtvencimento, cr.codigo"));
    q.ParamByName("us").SetAsInteger(cliente);
    q.ParamByName("emp").SetAsInteger(sessao_.Empresa);
    q.Open();
}

// Negates the very condition AbreBoletos uses, with the same mark, customer and company, so both
// follow when that condition changes. It runs on a query of its own and leaves the caller's
// datasets alone.
QStringList TServicoImpressosReceber::MarcadosSemSaldo(int cliente) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("select cr.codigo, cr.doc, cr.situacao from CRECEBER CR where cr.flag='S' and "
                            "cr.fkcliente=:us and cr.fkempresa=:emp and not " TITULO_EM_ABERTO
                            " order by cr.dtvencimento, cr.codigo"));
    q.ParamByName("us").SetAsInteger(cliente);
    q.ParamByName("emp").SetAsInteger(sessao_.Empresa);
    q.Open();
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString doc = q.FieldByName("DOC").AsString().trimmed();
        // Code 12 with document "A-7" gives "12 (A-7)"; with a blank document it gives just "12".
        nomes << (doc.isEmpty()
                      ? QString::number(q.FieldByName("CODIGO").AsInteger())
                      : QStringLiteral("%1 (%2)").arg(q.FieldByName("CODIGO").AsInteger()).arg(doc));
    }
    return nomes;
}

// Neither the mark nor the balance is tested: the sale and the payment kind, matched against the
// cartao column, decide alone, so paid instalments are included.
void TServicoImpressosReceber::AbreBoletosPlano(data::TQuery& q, int venda, const QString& opcao) const {
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("select cr.*, pes.razao, pes.cnpj, pes.endereco, pes.numero, pes.bairro, "
                       "pes.uf, pes.municipio, pes.cep, pes.complemento, pes.email1 from CRECEBER "
                       "CR left join pessoa pes on pes.codigo=cr.fkcliente where cr.fk_venda=:V "
                       "and cr.cartao=:O order by cr.codigo"));
    q.ParamByName("V").SetAsInteger(venda);
    q.ParamByName("O").SetAsString(opcao);
    q.Open();
}

void TServicoImpressosReceber::AbreCarne(data::TQuery& q, const QVector<int>& titulos) const {
    QStringList codigos;
    for (int c : titulos)
        codigos << QString::number(c);
    // An empty IN () is not valid SQL. The code -1 keeps the statement well formed and the dataset
    // opens empty, as long as no title has that code. Titles 7 and 9 give IN (7,9).
    if (codigos.isEmpty()) codigos << QStringLiteral("-1");
    // the codes are numbers made here, never text from outside
    AbreImpressoReceber(
        q, sessao_,
        QStringLiteral("SELECT CR.*, P.RAZAO, V.NOME AS VENDEDOR FROM CRECEBER CR LEFT JOIN PESSOA "
                       "P ON P.CODIGO = CR.FKCLIENTE LEFT JOIN VENDEDORES V ON V.CODIGO = "
                       "CR.ID_VENDEDOR WHERE CR.FKEMPRESA = :E AND CR.CODIGO IN (") +
            codigos.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY CR.DTVENCIMENTO, CR.CODIGO"));
    // A code in the list that belongs to another company is left out silently, so the result may
    // hold fewer rows than titles passed in.
    q.ParamByName("E").SetAsInteger(sessao_.Empresa);
    q.Open();
}

} // namespace qelt::finance
