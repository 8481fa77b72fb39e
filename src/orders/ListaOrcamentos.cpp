/*
 * Builds the quote list and what is done with one quote from it: printing, cancelling, mailing and
 * queuing for chat. PreparaLista and PreparaImpressao only set text and values on a query that the
 * caller owns and opens afterwards, while the other methods run their statements at once on the
 * session's connection. The list and the printed quote share one SELECT, whose marker is replaced
 * by the conditions. The printed items and the receipt text share the item SELECT. PedeSupervisor
 * only answers a question, so a caller has to ask it before calling Cancela.
 */
#include "orders/ListaOrcamentos.h"

#include "orders/ListaOrdens.h"
#include "orders/TabelasOS.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QLocale>
#include <QRegularExpression>

namespace qelt::orders {

namespace {

// The markers are SQL comments, so one that is not replaced does no harm: the sort is appended to
// the text that replaces the first, and the second stays. Left joins keep a quote without seller
// or carrier.
const char* const kSqlLista =
    "select orc.*, ve.nome as VENDEDOR, tra.nome as TRANSPORTADOR from orcamento orc "
    "left join vendedores ve on ve.codigo=orc.fkvendedor left join transportadora tra on "
    "tra.codigo=orc.fk_transp "
    "where orc.fkempresa=:codigo /*where*/ /*ordem*/";

// Left joins keep an item whose product or grade row is not found; its description then comes back
// null and prints as blank.
const char* const kSqlItensImpressao =
    "select oi.*, p.descricao as VIRTUAL_PRODUTO, p.unidade as VIRTUAL_UNIDADE, g.descricao as GRADE "
    "from orcamento_item oi left join produto p on p.codigo=oi.fk_produto "
    "left join produto_grade g on g.codigo=oi.fk_grade where oi.fk_orcamento=:CODIGO order by oi.item";

const QLocale& br() {
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// Filled with spaces to the width, on the left when right-aligned; a longer text comes back whole.
QString alinha(const QString& texto, int largura, bool direita) {
    return direita ? texto.rightJustified(largura, QLatin1Char(' '))
                   : texto.leftJustified(largura, QLatin1Char(' '));
}
QString dinheiro(double v, bool milhar) {
    return milhar ? br::FormataReais(v) : br::FormataReaisSemMilhar(v);
}
// A quantity as the shortest decimal text: 2, 1,5.
QString quantidade(double v) {
    // Four fixed decimals guarantee a point, which stops the loop before it eats zeros of the
    // whole part: 10 becomes "10.0000", then "10.", then "10"; 1.5 becomes "1.5000", then "1.5",
    // then "1,5".
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), br().decimalPoint());
}

} // namespace

void TListaOrcamentos::PreparaLista(data::TQuery& q, const TFiltroOrcamento& f) const {
    // The positions are the values of f.Coluna. These fixed names are the only column names put
    // into the SQL; the typed text goes in as a bound value.
    static const char* const ordens[] = {"orc.codigo", "orc.data", "orc.cliente", "ve.nome",
                                         "orc.cidade", "orc.uf",   "orc.total"};
    // A column outside 0 to 6 falls back to the number, which keeps the index inside the array.
    const int coluna = f.Coluna >= 0 && f.Coluna <= 6 ? f.Coluna : 0;
    // The company is bound twice, as :codigo for the shared SELECT and as :EMPRESA here, so both
    // names need a value.
    QString where = QStringLiteral(" and orc.fkempresa = :EMPRESA and orc.data between :INICIO and :FIM");
    QVariantMap p{
        {"codigo", sessao_.Empresa}, {"EMPRESA", sessao_.Empresa}, {"INICIO", f.Inicio}, {"FIM", f.Fim}};
    const QString texto = f.Texto.trimmed();
    // On the date column the text is ignored, because the period already filters by that date.
    if (!texto.isEmpty() && coluna != 1) {
        // The setting puts a leading % before the text, so "silva" searches "%silva%" instead of
        // "silva%". Only the customer, seller and city columns use it; number, state and total
        // ignore it.
        const QString parte =
            TServicoOrcamento(sessao_).Config().PesquisaPorParte ? QStringLiteral("%") : QString();
        if (coluna == 6) {
            bool ok = false;
            // The decimal comma becomes a point: "1500,50" reads as 1500.5. A text with both
            // marks, such as "1.500,50", turns into "1.500.50" and raises, before the query has
            // been touched.
            const double n = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                throw EOrcamento(QStringLiteral("'") + texto +
                                 QStringLiteral("' não é um valor numérico válido"));
            where += QStringLiteral(" and orc.total >= :TEXTO");
            // The total is a lower limit, not an exact match: 100 finds quotes of 100 or more.
            p["TEXTO"] = n;
        } else if (coluna == 0) {
            where += QStringLiteral(" and cast(orc.codigo as varchar(20)) like :TEXTO");
            // The number is compared as text from its start, so "12" finds 12, 120 and 1234.
            p["TEXTO"] = texto + QStringLiteral("%");
        } else if (coluna == 5) {
            where += QStringLiteral(" and orc.uf like :TEXTO");
            p["TEXTO"] = texto + QStringLiteral("%");
        } else {
            where += QStringLiteral(" and %1 like :TEXTO").arg(QLatin1String(ordens[coluna]));
            p["TEXTO"] = parte + texto + QStringLiteral("%");
        }
    }
    static const char* const situacoes[] = {nullptr, "A", "F", "C", "I"};
    // Position 0 holds a null pointer and must not be read, so tab 0, like one out of range, adds
    // no condition.
    if (f.Aba > 0 && f.Aba <= 4) {
        where += QStringLiteral(" and orc.situacao = :SITUACAO");
        p["SITUACAO"] = QString::fromLatin1(situacoes[f.Aba]);
    }
    where += QStringLiteral(" order by ") + QLatin1String(ordens[coluna]);
    // The number as second key gives quotes with the same date, customer or total a fixed order.
    if (coluna != 0) where += QStringLiteral(", orc.codigo");
    // The query is closed only now, after the checks that can raise, so a refused search leaves
    // the caller's list as it was.
    q.Close();
    q.SetSQL(QLatin1String(kSqlLista));
    // The marker is replaced before the values are bound, since the inserted text brings most of
    // the parameter names.
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    VinculaParametros(q, p);
}

void TListaOrcamentos::PreparaImpressao(data::TQuery& orcamento, data::TQuery& itens, int codigo) const {
    orcamento.Close();
    orcamento.SetSQL(QLatin1String(kSqlLista));
    orcamento.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral(" and orc.codigo = :COD"));
    // The shared SELECT still filters by company, so the number of another company's quote finds
    // nothing.
    VinculaParametros(orcamento, {{"codigo", sessao_.Empresa}, {"COD", codigo}});
    itens.Close();
    itens.SetSQL(QLatin1String(kSqlItensImpressao));
    VinculaParametros(itens, {{"CODIGO", codigo}});
}

// An unknown quote gives an empty text. PedeSupervisor then answers false, and the UPDATE in
// Cancela finds no row to change.
QString TListaOrcamentos::Situacao(int orcamento) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT SITUACAO FROM ORCAMENTO WHERE CODIGO = :C"),
                            {{"C", orcamento}})
        .toString();
}

bool TListaOrcamentos::PedeSupervisor(int orcamento) const {
    return Situacao(orcamento) == QLatin1String("F") && !sessao_.Supervisor;
}

void TListaOrcamentos::Cancela(int orcamento) {
    // The status is read inside the transaction that changes it, and the throw leaves before the
    // Commit.
    data::TTransactionGuard guarda(sessao_.Banco());
    if (Situacao(orcamento) == QLatin1String("C"))
        throw EOrcamento(QStringLiteral("Orçamento já está CANCELADO!"));
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE ORCAMENTO SET SITUACAO = 'C' WHERE CODIGO = :C"),
                        {{"C", orcamento}});
    guarda.Commit();
}

QStringList TListaOrcamentos::TextoBobina(int orcamento, const QDateTime& agora) const {
    data::TConnection& banco = sessao_.Banco();
    const QVariantMap e = data::ExecRow(
        banco,
        QStringLiteral(
            "SELECT FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, FONE FROM EMPRESA WHERE CODIGO = :E"),
        {{"E", sessao_.Empresa}});
    const QVariantMap o = data::ExecRow(
        banco,
        QStringLiteral("SELECT O.*, V.NOME AS VENDEDOR FROM ORCAMENTO O LEFT JOIN VENDEDORES V ON V.CODIGO = "
                       "O.FKVENDEDOR WHERE O.CODIGO = :C"),
        {{"C", orcamento}});
    // A column that is missing or null reads as an empty text or as 0, so an incomplete row still
    // prints.
    const auto s = [](const QVariantMap& m, const char* c) { return m.value(QLatin1String(c)).toString(); };
    const auto n = [](const QVariantMap& m, const char* c) { return m.value(QLatin1String(c)).toDouble(); };
    const QString linha = QStringLiteral("</linha_simples>");
    QStringList l;
    l << QStringLiteral("<N>") + s(e, "FANTASIA").left(44) + QStringLiteral("</n>");
    l << s(e, "ENDERECO") + QLatin1Char(',') + s(e, "NUMERO");
    l << s(e, "BAIRRO").trimmed() + QStringLiteral(" - ") + s(e, "CIDADE").trimmed() + QLatin1Char('-') +
             s(e, "UF").trimmed();
    l << QStringLiteral("Fone: ") + s(e, "FONE").trimmed();
    l << linha;
    // The number is filled with zeros to four digits: 12 prints as 0012, while 12345 prints whole.
    l << QStringLiteral("<N><ce>*** ORÇAMENTO No. %1 ***</CE></n>").arg(orcamento, 4, 10, QLatin1Char('0'));
    l << linha;
    l << QStringLiteral("Cliente...: ") + s(o, "CLIENTE").left(33);
    // The street is cut first so that the number still gets some room: after 30 characters of
    // street, the limit of 33 leaves the comma and two more characters.
    l << QStringLiteral("Endereco..: ") +
             (s(o, "ENDERECO").left(30) + QLatin1Char(',') + s(o, "NUMERO")).left(33);
    l << QStringLiteral("Bairro....: ") + s(o, "BAIRRO").left(33);
    l << QStringLiteral("Telefone..: ") + s(o, "TELEFONE").left(33);
    const QDate data = o.value("DATA").toDate();
    // The date is the quote's own, left blank when it is not valid, but the time is the moment of
    // printing taken from agora.
    l << QStringLiteral("Data:") +
             (data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()).left(33) +
             QStringLiteral(" Hora:") + agora.time().toString(QStringLiteral("HH:mm:ss"));
    l << QStringLiteral("Vendedor:") + s(o, "VENDEDOR");
    l << linha;
    l << QStringLiteral("<C>COD PRODUTO                       QTD    VALOR     TOTAL</C>");
    l << linha;
    for (const QVariantMap& i :
         data::ExecRows(banco, QLatin1String(kSqlItensImpressao), {{"CODIGO", orcamento}})) {
        const QString descricao = s(i, "VIRTUAL_PRODUTO").left(22) + QLatin1Char(' ') + s(i, "GRADE").left(8);
        // Texts are padded on the right and amounts on the left so that the columns line up under
        // the heading. The padding does not cut, so a value wider than its column pushes the rest
        // of the line along.
        l << QStringLiteral("<C> ") + alinha(s(i, "FK_PRODUTO"), 4, false) + QLatin1Char(' ') +
                 alinha(descricao, 22, false) + QLatin1Char(' ') + alinha(quantidade(n(i, "QTD")), 6, true) +
                 QLatin1Char(' ') + alinha(dinheiro(n(i, "PRECO"), false), 8, true) + QLatin1Char(' ') +
                 alinha(dinheiro(n(i, "TOTAL"), false), 9, true) + QStringLiteral(" </C>");
    }
    l << linha;
    // The three labels have 11 characters and are padded to 12, so with the leading space and a
    // width of 10 the amounts end at column 23.
    l << QLatin1Char(' ') + alinha(QStringLiteral("SUBTOTAL.: "), 12, false) +
             alinha(dinheiro(n(o, "SUBTOTAL"), true), 10, true);
    l << QLatin1Char(' ') + alinha(QStringLiteral("DESCONTO.: "), 12, false) +
             alinha(dinheiro(n(o, "DESCONTO"), false), 10, true);
    l << QLatin1Char(' ') + alinha(QStringLiteral("TOTAL....: "), 12, false) +
             alinha(dinheiro(n(o, "TOTAL"), true), 10, true);
    l << QString(29, QLatin1Char(' ')) << QString(29, QLatin1Char(' '));
    l << linha << QStringLiteral("<ce><<Obrigado Pela Preferencia>></CE>") << linha;
    // The pair \r\n has to come first in the pattern; otherwise such a line break would count
    // twice and add a blank line. An empty OBS still gives one blank line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    l << s(o, "OBS").split(quebra);
    l << QStringLiteral("</linha_dupla>");
    l << QStringLiteral("Relatório emitido em ") + agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    l << QStringLiteral("</corte>");
    return l;
}

// The inner join gives no row for a quote whose FK_CLIENTE matches no person, and the result is
// then an empty text.
QString TListaOrcamentos::EmailCliente(int orcamento) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT P.EMAIL1 FROM ORCAMENTO O JOIN PESSOA P ON P.CODIGO = O.FK_CLIENTE "
                              "WHERE O.CODIGO = :C"),
               {{"C", orcamento}})
        .toString()
        .toLower();
}

QString TListaOrcamentos::NumeroWhats(int orcamento) const {
    // Stripping turns "(00) 90000-0000" into "00900000000", which has the 11 characters that
    // ConfereCelular accepts. Characters not in the set, such as a plus sign, stay.
    static const QRegularExpression pontuacao(QStringLiteral("[ (),\\-./]"));
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT NUMERO_WHATSAPP FROM ORCAMENTO WHERE CODIGO = :C"),
                            {{"C", orcamento}})
        .toString()
        .remove(pontuacao)
        .trimmed();
}

void TListaOrcamentos::EnviaWhats(int orcamento, const QString& pdf, const QString& numero) const {
    // The number is checked before anything is read. This check raises EOrdemServico, whereas the
    // failure further down raises EOrcamento, so a caller has to be ready for both.
    TListaOrdens::ConfereCelular(numero);
    // The company is left joined by the session's code, not through the quote. A missing company
    // only blanks the sender's name; an empty row therefore means that the quote was not found.
    const QVariantMap o = data::ExecRow(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT O.CLIENTE, E.RAZAO FROM ORCAMENTO O LEFT JOIN EMPRESA E ON E.CODIGO = :E WHERE O.CODIGO "
            "= :O"),
        {{"E", sessao_.Empresa}, {"O", orcamento}});
    if (o.isEmpty()) throw EOrcamento(QStringLiteral("Orçamento não encontrado!"));
    const QString mensagem = QStringLiteral("*ORCAMENTO*\r\n\r\n*Emitente:* ") + o.value("RAZAO").toString() +
                             QStringLiteral("\r\n*Cliente:* ") + o.value("CLIENTE").toString() +
                             QStringLiteral("\r\n\r\nConforme solicitado, segue orçamento em anexo:");
    // The values follow the field order of core::TMensagemZap. The customer code, company name and
    // title that a service order fills in are left empty for a quote.
    EnfileiraZap(sessao_, {pdf, numero, mensagem, QString(), QString(), QString(), QString()});
}

} // namespace qelt::orders
