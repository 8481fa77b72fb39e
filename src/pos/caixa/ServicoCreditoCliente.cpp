/*
 * Finds customers by code or by part of a name, raises their credit balance, and words the message
 * and receipt that report it. The search and the single read share one column list and one row
 * reader, so both fill the same fields. Adding credit makes the change and reads the customer back
 * under one transaction guard. The message and the receipt work from values handed to them and
 * query nothing.
 */
#include "pos/caixa/ServicoCreditoCliente.h"

#include "core/BuscaPorParte.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QLocale>
#include <cmath>

namespace qelt::pos {

namespace {

TClienteCredito leClienteCredito(data::TQuery& q) {
    TClienteCredito c;
    c.Codigo = q.FieldByName("CODIGO").AsInteger();
    c.Razao = q.FieldByName("RAZAO").AsString();
    c.Fantasia = q.FieldByName("FANTASIA").AsString();
    c.Cnpj = q.FieldByName("CNPJ").AsString();
    c.Fone1 = q.FieldByName("FONE1").AsString();
    c.Celular1 = q.FieldByName("CELULAR1").AsString();
    c.Credito = q.FieldByName("CREDITO").AsFloat();
    return c;
}

bool soDigitosCredito(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar ch : s)
        if (!ch.isDigit()) return false;
    return true;
}

// Ends in a space because a join or a WHERE is appended straight after it; its columns must cover
// each name leClienteCredito reads.
const char* const kColunasCredito =
    "SELECT CODIGO, RAZAO, FANTASIA, CNPJ, CREDITO, FONE1, CELULAR1 FROM PESSOA ";

} // namespace

TServicoCreditoCliente::TServicoCreditoCliente(core::TSessao sessao) : sessao_(std::move(sessao)) {}

QList<TClienteCredito> TServicoCreditoCliente::PesquisaClientes(const QString& texto) const {
    QList<TClienteCredito> r;
    const QString t = texto.trimmed();
    // Blank text stops here; as a pattern it would become "%%" and match any name.
    if (t.isEmpty()) return r;
    data::TQuery q(&sessao_.Banco());
    if (soDigitosCredito(t)) {
        bool ok = false;
        const qint64 codigo = t.toLongLong(&ok);
        // 99999999999999999999 overflows qint64 and clears ok, while 2147483648 converts but
        // exceeds the int bound below. Both give an empty list without a query.
        if (!ok || codigo > 2147483647) return r;
        q.SetSQL(QString::fromLatin1(kColunasCredito) + "WHERE CODIGO = :COD AND ATIVO = 'S' AND CLI = 'S'");
        q.ParamByName("COD").SetAsInteger(int(codigo));
    } else {
        // the people of the text's rarest group in the name or the trade name
        const core::TBuscaPorParte parte = core::PreparaBuscaPorParte(
            sessao_.Banco(), QStringLiteral("PESSOA_TRIGRAMA"), {1, 2}, t, core::TComparaBusca::PadraoLike);
        q.SetSQL(QString::fromLatin1(kColunasCredito) + parte.Juncao(QStringLiteral("PESSOA.CODIGO")) +
                 "WHERE ATIVO = 'S' AND CLI = 'S' AND (RAZAO LIKE :P OR FANTASIA LIKE :P2) ORDER BY RAZAO");
        q.ParamByName("P").SetAsString("%" + t + "%");
        q.ParamByName("P2").SetAsString("%" + t + "%");
        // Comes after SetSQL, since the parameters it binds belong to the join placed in that
        // statement.
        parte.Vincula(q);
    }
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        r.append(leClienteCredito(q));
    return r;
}

// Unlike the search, this does not filter on ATIVO or CLI. A code that is not found gives a
// default customer with Codigo 0.
TClienteCredito TServicoCreditoCliente::Cliente(int codigo) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QString::fromLatin1(kColunasCredito) + "WHERE CODIGO = :COD");
    q.ParamByName("COD").SetAsInteger(codigo);
    q.Open();
    return q.IsEmpty() ? TClienteCredito{} : leClienteCredito(q);
}

TClienteCredito TServicoCreditoCliente::AdicionaCredito(int cliente, double valor) {
    if (cliente < 1) throw ECreditoRecusado(QStringLiteral("Nenhum cliente selecionado."));
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    // The throw leaves before the commit, so a refused change is not confirmed.
    if (!registers::TServicoPessoa(sessao_).MovimentaCredito(cliente, valor))
        throw ECreditoRecusado(QStringLiteral("Nenhum cliente selecionado."));
    // Read before the commit and after the update, so the balance returned already includes
    // `valor`.
    TClienteCredito c = Cliente(cliente);
    guarda.Commit();
    return c;
}

QString TServicoCreditoCliente::MensagemCredito(const TClienteCredito& c) {
    return QStringLiteral("Credito do cliente atualizado.\r\nCredito Atual do Cliente: ") + c.Razao +
           QStringLiteral(" é: ") + br::FormataReais(c.Credito);
}

QString TServicoCreditoCliente::FormataCredito(double valor) {
    return br::TDinheiro::DeReais(valor).Texto(2);
}

// `valor` is the credit just added and `c` must be the customer as read after it: adding 50 to a
// balance of 100 prints 50 as included and 150 as the current total. The code is padded to four
// digits, so 7 prints as 0007 and 12345 stays whole.
QStringList TServicoCreditoCliente::ReciboCredito(const TDadosReciboCredito& d, const TClienteCredito& c,
                                                  double valor) {
    return {
        "</ce><n>" + d.Fantasia + "</n>",
        d.Endereco + "," + d.Numero,
        d.Bairro.trimmed() + " - " + d.Cidade.trimmed() + "-" + d.Uf.trimmed(),
        "Fone: " + d.Fone.trimmed(),
        "</linha_simples>",
        "</ae>Cliente...: " + QStringLiteral("%1").arg(c.Codigo, 4, 10, QChar('0')) + "=>" + c.Razao,
        "Telefone..: " + c.Fone1 + " " + c.Celular1,
        "Emitido em:" + d.Data.toString("dd/MM/yyyy"),
        "Hora......:" + d.Hora.toString("hh:mm:ss"),
        "Caixa.....:" + d.Usuario,
        "</linha_simples>",
        QStringLiteral("Crédito Incluso......: ") + FormataCredito(valor),
        QStringLiteral("Total Crédito Atual..: ") + FormataCredito(c.Credito),
        "</linha_simples>",
        "<ce><n>DOCUMENTO NAO FISCAL</n></ce>",
        QStringLiteral("<ce>**Obrigado Pela Preferência**</ce>"),
        "</linha_dupla>",
        "</corte>",
    };
}

} // namespace qelt::pos
