/*
 * Moves data both ways between the local database and the sales app's database:
 * TServicoSincronizar sends customers, cities, products and sellers out, and TServicoPedidoWeb
 * brings new customers and open orders in. Both read the local side through the session's
 * connection and reach the app through app_, with Linhas for queries and Executa for writes.
 * Orders find their customer in the local PESSOA by formatted document, so ImportaClientes has to
 * run before ImportaPedidos for a customer created in the app to be found. Both imports write
 * locally first and mark the remote row afterwards, since that mark is what takes the row out of
 * the next import.
 */
#include "orders/Sincronizacao.h"

#include "orders/ServicoOrcamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace qelt::orders {

namespace {

// The app's documents and state registrations are kept without these characters.
QString semPontuacao(const QString& texto) {
    // "12.345.678/0001-90" becomes "12345678000190". Characters outside the list, letters
    // included, are kept in their order.
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (!QStringView(u" (),-./").contains(c)) r += c;
    return r;
}

// The remote columns' widths: a longer local text would be refused by a strict server.
QVariant texto(const QVariant& v, int largura) {
    // A null stays a null of string type, so the remote column receives NULL rather than an empty
    // text.
    if (v.isNull()) return QVariant(QMetaType::fromType<QString>());
    return v.toString().left(largura);
}

// For amounts and quantities, where a missing value counts as zero, unlike inteiro, which keeps
// the null.
double numero(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// A write to one of the app's own tables, which share names with our families but live in
// its database.
QString remota(const char* tabela, const char* sql) {
    // The table name fills %1 alone; named parameters such as :codigo pass through untouched and
    // are bound later by Executa.
    return QString::fromLatin1(sql).arg(QLatin1String(tabela));
}

// Null is kept because 0 would read as a real code in columns such as codmun or fk_vendedor.
QVariant inteiro(const QVariant& v) {
    return v.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(v.toInt());
}

} // namespace

// Sends the session company's active customers, updating the remote row when one matches and
// inserting it otherwise. The match is by bare document, or by local code when the customer has no
// document. The result counts updates as well as inserts.
int TServicoSincronizar::Clientes() {
    const QList<QVariantMap> locais = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT * FROM PESSOA WHERE EMPRESA = :E AND CLI = 'S' AND ATIVO = 'S' ORDER BY CODIGO"),
        {{"E", sessao_.Empresa}});
    // The query is in codigo order and a key already present is not replaced, so the lowest remote
    // code wins: with one document on rows 4 and 9, row 4 is the one updated.
    QHash<QString, qlonglong> porDocumento; // the first remote row of each document
    QHash<int, qlonglong> semDocumento;     // rows without one, by their local code
    for (const QVariantMap& r :
         app_.Linhas(QStringLiteral("SELECT codigo, cnpj, codigolocal FROM pessoa ORDER BY codigo"))) {
        const QString cnpj = r.value("cnpj").toString();
        const int local = r.value("codigolocal").toInt();
        if (!cnpj.isEmpty() && !porDocumento.contains(cnpj))
            porDocumento.insert(cnpj, r.value("codigo").toLongLong());
        // Rows with a null or zero codigolocal stay out: they are customers created in the app and
        // not yet linked, the ones ImportaClientes looks for, and would otherwise all share the
        // key 0.
        if (cnpj.isEmpty() && local > 0 && !semDocumento.contains(local))
            semDocumento.insert(local, r.value("codigo").toLongLong());
    }
    int postados = 0;
    for (const QVariantMap& p : locais) {
        // Stripped of punctuation because the remote documents it is compared with are kept bare.
        const QString chave = semPontuacao(p.value("CNPJ").toString());
        const int local = p.value("CODIGO").toInt();
        // The keys must match the named parameters of both statements below. Writing codigolocal
        // also links a row that was matched by its document, so ImportaClientes no longer selects
        // it.
        QVariantMap v{{"tipo", texto(p.value("TIPO"), 10)},
                      {"cnpj", chave.left(20)},
                      {"ie", texto(semPontuacao(p.value("IE").toString()), 20)},
                      {"fantasia", texto(p.value("FANTASIA"), 50)},
                      {"razao", texto(p.value("RAZAO"), 100)},
                      {"endereco", texto(p.value("ENDERECO"), 50)},
                      {"numero", texto(p.value("NUMERO"), 10)},
                      {"complemento", QString()},
                      {"codmun", inteiro(p.value("CODMUN"))},
                      {"municipio", texto(p.value("MUNICIPIO"), 35)},
                      {"bairro", texto(p.value("BAIRRO"), 35)},
                      {"uf", texto(p.value("UF"), 2)},
                      {"cep", texto(p.value("CEP"), 8)},
                      {"celular1", p.value("CELULAR1").isNull() ? QStringLiteral("0000000000")
                                                                : p.value("CELULAR1").toString().left(14)},
                      {"isento", QStringLiteral("0")},
                      {"codigolocal", local}};
        // customers without a document are told apart by their local code
        const auto doc = porDocumento.constFind(chave);
        // Both iterators are read before the inserts further down, which may rehash the tables and
        // invalidate them.
        const auto sem = semDocumento.constFind(local);
        const bool existe = chave.isEmpty() ? sem != semDocumento.cend() : doc != porDocumento.cend();
        if (existe) {
            // Added for the update alone, as the insert has no :codigo parameter and leaves the
            // key to the remote database.
            v.insert("codigo", chave.isEmpty() ? *sem : *doc);
            app_.Executa(remota("pessoa",
                                "UPDATE %1 SET tipo = :tipo, cnpj = :cnpj, ie = :ie, fantasia = :fantasia, "
                                "razao = :razao, endereco = :endereco, numero = :numero, complemento = "
                                ":complemento, codmun = :codmun, municipio = :municipio, bairro = :bairro, "
                                "uf = :uf, cep = :cep, celular1 = :celular1, isento = :isento, codigolocal = "
                                ":codigolocal WHERE codigo = :codigo"),
                         v);
        } else {
            // The value Executa returns is taken as the new row's key and remembered below, so a
            // second local customer with the same document in this run updates that row instead of
            // adding another.
            const qlonglong codigo = app_.Executa(
                remota(
                    "pessoa",
                    "INSERT INTO %1 (tipo, cnpj, ie, fantasia, razao, endereco, numero, complemento, "
                    "codmun, municipio, bairro, uf, cep, celular1, isento, codigolocal) VALUES (:tipo, "
                    ":cnpj, :ie, :fantasia, :razao, :endereco, :numero, :complemento, :codmun, :municipio, "
                    ":bairro, :uf, :cep, :celular1, :isento, :codigolocal)"),
                v);
            if (chave.isEmpty())
                semDocumento.insert(local, codigo);
            else
                porDocumento.insert(chave, codigo);
        }
        ++postados;
    }
    return postados;
}

// Sends the cities whose code the app does not have yet. A city already there is left as it is,
// even when its local description has changed. The result counts insertions only.
int TServicoSincronizar::Cidades() {
    QSet<int> remotas;
    for (const QVariantMap& r : app_.Linhas(QStringLiteral("SELECT codigo FROM cidade")))
        remotas.insert(r.value("codigo").toInt());
    int postados = 0;
    for (const QVariantMap& c : data::ExecRows(
             sessao_.Banco(),
             QStringLiteral("SELECT CODIGO, DESCRICAO, CODUF, UF FROM CIDADE ORDER BY DESCRICAO"))) {
        const int codigo = c.value("CODIGO").toInt();
        if (remotas.contains(codigo)) continue;
        app_.Executa(remota("cidade",
                            "INSERT INTO %1 (codigo, descricao, coduf, uf) VALUES (:codigo, :descricao, "
                            ":coduf, :uf)"),
                     {{"codigo", codigo},
                      {"descricao", texto(c.value("DESCRICAO"), 35)},
                      {"coduf", inteiro(c.value("CODUF"))},
                      {"uf", texto(c.value("UF"), 2)}});
        // Keeps the set in step with the remote table, so a code met twice in the local list is
        // not inserted twice.
        remotas.insert(codigo);
        ++postados;
    }
    return postados;
}

// Sends the company's active products as multi-row upserts keyed by the local code. Products no
// longer active are just not sent; their remote rows are neither changed nor removed here.
int TServicoSincronizar::Produtos() {
    const QList<QVariantMap> locais = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT CODIGO, TIPO, DESCRICAO, CODBARRA, REFERENCIA, UNIDADE, PR_CUSTO, PR_VENDA, QTD_ATUAL "
            "FROM PRODUTO WHERE EMPRESA = :E AND ATIVO = 'S' ORDER BY CODIGO"),
        {{"E", sessao_.Empresa}});
    // the key is the local code: an existing row is edited in place; rows go in batches, each
    // batch a write of its own that stays when a later one fails
    static const char* const colunas[] = {"codigo",  "descricao", "tipo",     "codbarra", "referencia",
                                          "unidade", "pr_custo",  "pr_venda", "qtd_atual"};
    // Bounds the size of one statement: 500 rows of 9 columns make 4500 parameters. With 1200
    // products the batches hold 500, 500 and 200 rows.
    constexpr int kLote = 500;
    int postados = 0;
    // postados is both the count of rows sent and the index of the next batch's first row.
    while (postados < locais.size()) {
        QStringList tuplas;
        QVariantMap valores;
        for (int i = postados; i < std::min<int>(postados + kLote, locais.size()); ++i) {
            const QVariantMap& p = locais[i];
            // The order must follow colunas, since values and column names are paired by position
            // alone. A column added there needs its value here and both loop limits of 9 raised.
            const QVariant v[] = {p.value("CODIGO").toInt(),        texto(p.value("DESCRICAO"), 50),
                                  texto(p.value("TIPO"), 30),       texto(p.value("CODBARRA"), 20),
                                  texto(p.value("REFERENCIA"), 20), texto(p.value("UNIDADE"), 3),
                                  numero(p.value("PR_CUSTO")),      numero(p.value("PR_VENDA")),
                                  numero(p.value("QTD_ATUAL"))};
            QStringList nomes;
            for (int c = 0; c < 9; ++c) {
                // The row index runs over the whole list, so names are unique within a statement:
                // the second batch starts at p500_0, p500_1 and so on.
                const QString nome = QStringLiteral("p%1_%2").arg(i).arg(c);
                valores.insert(nome, v[c]);
                nomes << QLatin1Char(':') + nome;
            }
            tuplas << QLatin1Char('(') + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        // Starts at column 1 because column 0 is the key that detected the duplicate. Each entry
        // reads like "descricao = VALUES(descricao)", which takes the value the refused insert
        // carried for that same row.
        QStringList atualiza;
        for (int c = 1; c < 9; ++c)
            atualiza << QStringLiteral("%1 = VALUES(%1)").arg(QLatin1String(colunas[c]));
        QStringList todas;
        for (const char* c : colunas)
            todas << QLatin1String(c);
        // Only the head of the statement goes through remota; the column list, tuples and update
        // clause are appended afterwards.
        app_.Executa(remota("produto", "INSERT INTO %1 ") + QLatin1Char('(') +
                         todas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
                         tuplas.join(QStringLiteral(", ")) + QStringLiteral(" ON DUPLICATE KEY UPDATE ") +
                         atualiza.join(QStringLiteral(", ")),
                     valores);
        // Advanced only after the write returned. When a batch throws, the exception leaves the
        // method and no count is returned, though earlier batches remain.
        postados += tuplas.size();
    }
    return postados;
}

// Upserts the active sellers one by one by their local code, without a company filter. A seller
// made inactive stays in the app with the last name sent.
int TServicoSincronizar::Vendedores() {
    int postados = 0;
    for (const QVariantMap& v : data::ExecRows(
             sessao_.Banco(),
             QStringLiteral("SELECT CODIGO, NOME FROM VENDEDORES WHERE ATIVO = 'S' ORDER BY CODIGO"))) {
        app_.Executa(remota("vendedor",
                            "INSERT INTO %1 (codigo, nome) VALUES (:codigo, :nome) ON DUPLICATE KEY "
                            "UPDATE nome = VALUES(nome)"),
                     {{"codigo", v.value("CODIGO").toInt()}, {"nome", texto(v.value("NOME"), 30)}});
        ++postados;
    }
    return postados;
}

// Gives a document the punctuated form used when looking it up in PESSOA. ImportaClientes stores
// this form and ImportaPedidos searches for it as an exact text, so changing the mask would stop
// orders from finding customers already stored.
QString TServicoPedidoWeb::FormataCNPJCPF(const QString& documento) {
    // A blank document becomes fourteen zeros, without punctuation, so callers that must know
    // whether there was a document test the raw text instead.
    if (documento.trimmed().isEmpty()) return QStringLiteral("00000000000000");
    const QString d = br::SomenteDigitos(documento);
    // Eleven digits are a CPF: "12345678901" gives "123.456.789-01". Any other count takes the
    // CNPJ mask: "12345678000190" gives "12.345.678/0001-90".
    if (d.size() == 11) return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
}

// Lists the orders still in state 'A', oldest first. The left join keeps an order whose customer
// row is missing; its razao and cnpj then come back null, and ImportaPedidos treats it as having
// no document.
QList<QVariantMap> TServicoPedidoWeb::PedidosAbertos() const {
    return app_.Linhas(QStringLiteral(
        "SELECT orc.*, pes.razao, pes.cnpj, pes.tipo FROM orcamento orc LEFT JOIN pessoa pes ON "
        "pes.codigo = orc.fk_cliente WHERE orc.situacao = 'A' ORDER BY orc.data, orc.codigo"));
}

namespace {

// A new person of the session's company with the register's defaults and the app's values,
// posted by the people register's service; the code drawn again when another terminal took it.
int inserePessoa(const core::TSessao& sessao, const QVariantMap& valores) {
    registers::TServicoPessoa pessoas(sessao);
    data::TQuery p(&sessao.Banco());
    p.SetSQL(QStringLiteral("select * from PESSOA where empresa=:id  /*where*/"));
    p.ParamByName("id").SetAsInteger(sessao.Empresa);
    p.Open();
    p.Append();
    registers::TEmpresaPessoa empresa;
    empresa.Codigo = sessao.Empresa;
    empresa.Hoje = sessao.Hoje();
    // Defaults go in first so that the app's values, set next, prevail over them.
    registers::TServicoPessoa::PreencheNovaPessoa(p, empresa, 0);
    // The keys of valores are PESSOA column names, looked up one by one in the open record.
    for (auto it = valores.begin(); it != valores.end(); ++it)
        p.FieldByName(it.key()).SetValue(it.value());
    // Up to six attempts, tentativa 0 to 5. Only a key violation leads to another draw; any other
    // database error, or a violation on the sixth attempt, goes to the caller.
    for (int tentativa = 0;; ++tentativa) {
        const int codigo =
            data::ProximaChave(sessao.Banco(), QStringLiteral("GEN_PESSOA_ID"), QStringLiteral("PESSOA"));
        p.FieldByName("CODIGO").SetAsInteger(codigo);
        // Set inside the loop together with CODIGO, as the reference repeats the code and must
        // change with each new draw.
        p.FieldByName("REFERENCIA").SetAsString(QString::number(codigo));
        try {
            pessoas.Gravar(p);
            return codigo;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

} // namespace

// Brings in the customers created in the app, recognised by having no local code. Each one has its
// own try, so one that fails does not stop those after it. The result counts the customers present
// locally after their turn, whether inserted now or found from an earlier run.
int TServicoPedidoWeb::ImportaClientes() {
    const QList<QVariantMap> remotos = app_.Linhas(QStringLiteral(
        "SELECT * FROM pessoa WHERE codigolocal IS NULL OR codigolocal = 0 ORDER BY razao, codigo"));
    int trazidos = 0;
    for (const QVariantMap& r : remotos) {
        const int web = r.value("codigo").toInt();
        try {
            // one brought in before whose remote mark was lost is not brought in again
            int codigo =
                data::ExecScalar(sessao_.Banco(),
                                 QStringLiteral("SELECT FIRST 1 CODIGO FROM PESSOA WHERE CODIGO_WEB = :W AND "
                                                "EMPRESA = :E ORDER BY CODIGO"),
                                 {{"W", web}, {"E", sessao_.Empresa}})
                    .toInt();
            // No row found yields 0 from the scalar, which means the person has to be created. A
            // person found is not updated with the app's values; only the remote mark is written
            // again.
            if (codigo <= 0)
                codigo = inserePessoa(sessao_, {{"CODIGO_WEB", web},
                                                {"TIPO", r.value("tipo")},
                                                {"CNPJ", FormataCNPJCPF(r.value("cnpj").toString())},
                                                {"IE", r.value("ie")},
                                                {"RAZAO", r.value("razao")},
                                                {"FANTASIA", r.value("fantasia")},
                                                {"ENDERECO", r.value("endereco")},
                                                {"NUMERO", QStringLiteral("SN")},
                                                {"MUNICIPIO", r.value("municipio")},
                                                {"BAIRRO", r.value("bairro")},
                                                {"UF", r.value("uf")},
                                                {"CODMUN", r.value("codmun")},
                                                {"CEP", r.value("cep")},
                                                {"CELULAR1", r.value("celular1")},
                                                {"DIA_PGTO", 0},
                                                {"LIMITE", 0},
                                                {"SALARIO", 0},
                                                {"ISENTO", QStringLiteral("2")}});
            // Counted before the remote mark, because the person is already stored locally even if
            // marking fails.
            ++trazidos;
            try {
                // With codigolocal filled, the row leaves this method's selection, and Clientes
                // can match it by local code when it has no document.
                app_.Executa(remota("pessoa", "update %1 set codigolocal=:codigolocal where codigo=:codigo"),
                             {{"codigolocal", codigo}, {"codigo", web}});
            } catch (const Exception&) {
                // the next download finds the person by CODIGO_WEB and marks it again
            }
        } catch (const Exception&) {
            // this customer's local work was rolled back; it waits for the next download
        }
    }
    return trazidos;
}

// Returns the first reason found for not importing the order, or an empty text when it can be
// imported. Items are checked in order, before the totals, and nothing is written.
QString TServicoPedidoWeb::MotivoRecusa(const QVariantMap& pedido,
                                        const std::vector<TLinhaOrc>& itens) const {
    // Numbers in the messages follow Brazilian usage, so 1234.5 is shown by reais as 1.234,50.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const auto reais = [&br](double v) { return br.toString(v, 'f', 2); };
    double soma = 0;
    for (const TLinhaOrc& i : itens) {
        const QVariant produto = i.value("FK_PRODUTO");
        if (i.value("QTD").toDouble() <= 0)
            return QStringLiteral("quantidade %1 do produto %2 não é maior que zero")
                .arg(br.toString(i.value("QTD").toDouble()), produto.toString());
        // The null test comes first, so an item without a product is refused without running the
        // query.
        if (produto.isNull() ||
            data::ExecScalar(sessao_.Banco(),
                             QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE CODIGO = :P"),
                             {{"P", produto}})
                    .toInt() == 0)
            return QStringLiteral("produto %1 não existe").arg(produto.toString());
        // Adds the line total as the app recorded it; quantity times price is not recomputed.
        soma += i.value("TOTAL").toDouble();
    }
    // Two conditions must hold: the subtotal equals the sum of the items, and subtotal less
    // discount equals the total. Items of 60.10 and 39.90 with subtotal 100.00, discount 5.00 and
    // total 95.00 pass, as 10000 = 10000 and 10000 - 500 = 9500. A total of 95.01 is refused. Null
    // amounts count as zero, and an order without items sums to zero, so it needs a zero subtotal.
    const double subtotal = numero(pedido.value("subtotal")), desconto = numero(pedido.value("desconto")),
                 total = numero(pedido.value("total"));
    // cents compared, so a sum of doubles does not refuse an order that agrees
    if (br::Centavos(subtotal) != br::Centavos(soma) ||
        br::Centavos(subtotal) - br::Centavos(desconto) != br::Centavos(total))
        return QStringLiteral("total %1 não confere com os itens (%2, desconto %3)")
            .arg(reais(total), reais(soma), reais(desconto));
    return {};
}

// Turns each open order into a local quote and then closes it in the app. Orders refused by
// MotivoRecusa are skipped and reported, but an exception is not caught here: it ends the run,
// with the orders already brought in remaining as quotes.
int TServicoPedidoWeb::ImportaPedidos() {
    TServicoOrcamento orcamentos(sessao_);
    int trazidos = 0;
    // The report covers a single run; an order still refused is listed again because it is still
    // open.
    recusados_.clear();
    for (const QVariantMap& o : PedidosAbertos()) {
        const int web = o.value("codigo").toInt();
        TLinhaOrc orc;
        // Null gives 0, meaning no quote yet. A code kept from an earlier import makes
        // GravaImportado overwrite that quote rather than draw a new key.
        int codigo = o.value("codigolocal").toInt();
        // another company's quote is never overwritten
        if (orcamentos.Existe(codigo) &&
            orcamentos.Orcamento(codigo).value("FKEMPRESA").toInt() != sessao_.Empresa)
            codigo = 0;
        orc["CODIGO"] = codigo;
        orc["CODIGO_WEB"] = web;
        orc["FKEMPRESA"] = sessao_.Empresa;
        const QString documento = o.value("cnpj").toString();
        orc["CNPJ"] = FormataCNPJCPF(documento);
        // Set to null first, so an order whose document matches nobody in PESSOA goes on without
        // customer data.
        for (const char* c : {"CLIENTE", "FK_CLIENTE", "ENDERECO", "NUMERO", "CIDADE", "BAIRRO", "UF", "CEP"})
            orc[QLatin1String(c)] = QVariant();
        // Tests the raw document, because the formatted one is never blank. Such orders go to the
        // fixed customer code 1.
        if (documento.trimmed().isEmpty()) {
            orc["CLIENTE"] = QStringLiteral("CONSUMIDOR FINAL");
            orc["FK_CLIENTE"] = 1;
        } else {
            // the signed-in company's person first
            const QVariantMap p = data::ExecRow(
                sessao_.Banco(),
                QStringLiteral(
                    "SELECT FIRST 1 CODIGO, RAZAO, ENDERECO, NUMERO, MUNICIPIO, BAIRRO, UF, CEP FROM PESSOA "
                    "WHERE CNPJ = :CNPJ ORDER BY CASE WHEN EMPRESA = :E THEN 0 ELSE 1 END, CODIGO"),
                {{"CNPJ", orc["CNPJ"]}, {"E", sessao_.Empresa}});
            if (!p.isEmpty()) {
                orc["CLIENTE"] = p.value("RAZAO");
                orc["FK_CLIENTE"] = p.value("CODIGO");
                // Copied apart from the loop below because the two tables name this column
                // differently; the loop handles those with the same name on both sides.
                orc["CIDADE"] = p.value("MUNICIPIO");
                for (const char* c : {"ENDERECO", "NUMERO", "BAIRRO", "UF", "CEP"})
                    orc[QLatin1String(c)] = p.value(QLatin1String(c));
            }
        }
        orc["FKVENDEDOR"] = inteiro(o.value("fk_vendedor"));
        orc["FORMA_PAGAMENTO"] = o.value("forma_pagamento");
        orc["SITUACAO"] = QStringLiteral("A");
        orc["DATA"] = o.value("data").toDate();
        // The three amounts are taken from the order as agreed in the app; MotivoRecusa checks
        // them against each other and the items before anything is saved.
        orc["SUBTOTAL"] = numero(o.value("subtotal"));
        orc["DESCONTO"] = numero(o.value("desconto"));
        orc["TOTAL"] = numero(o.value("total"));
        // Read by the app's own order code, and in the column names that both MotivoRecusa and
        // GravaImportado receive.
        std::vector<TLinhaOrc> itens;
        for (const QVariantMap& i :
             app_.Linhas(QStringLiteral(
                             "SELECT fk_produto, qtd, preco, total FROM orcamento_item WHERE fk_orcamento = "
                             ":CODIGO ORDER BY codigo"),
                         {{"CODIGO", web}}))
            itens.push_back({{"FK_PRODUTO", inteiro(i.value("fk_produto"))},
                             {"QTD", numero(i.value("qtd"))},
                             {"PRECO", numero(i.value("preco"))},
                             {"TOTAL", numero(i.value("total"))}});
        // an order that does not add up stays open there, with the reason in the report: copied,
        // it would become a quote of other values than the customer agreed
        if (const QString motivo = MotivoRecusa(o, itens); !motivo.isEmpty()) {
            // The reason is filled in last, so a percent sign inside it is not taken for a
            // placeholder.
            recusados_ << QStringLiteral("Pedido %1: %2").arg(web).arg(motivo);
            continue;
        }
        // the quote is ours before the order stops being offered: a failure leaves it open there
        codigo = orcamentos.GravaImportado(orc, itens);
        // One statement stores the quote's code and sets 'B', so the order leaves PedidosAbertos
        // with its link to the quote already in place.
        app_.Executa(QStringLiteral(
                         "update orcamento set codigolocal=:codigolocal, situacao='B' where codigo=:codigo"),
                     {{"codigolocal", codigo}, {"codigo", web}});
        ++trazidos;
    }
    // Counts only orders saved and closed; the refused ones are found in recusados_.
    return trazidos;
}

} // namespace qelt::orders
