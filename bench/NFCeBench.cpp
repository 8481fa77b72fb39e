// Closing a 50-item sale from concluded to a stored authorised NFC-e and a finished sale (rows,
// document, signature, schema check, send answered at once by an in-process stub, answer,
// fiscal stock, sale row, the note's file), beside its bare side in the same run: the same rows
// written plainly (the program's own note's rows copied onto a sale of its own: the note and
// its 50 items with their keys drawn as the program draws them, the sums, the signed note, the
// authorised note, the 50 products' fiscal stock, the sale's and its payment's rows and the
// till's movement), the program's note signed the least way with the same libraries (libxml2's
// C14N, OpenSSL's SHA-1 and RSA) and checked against the same schema, the same stub's answer,
// the same two commits and the note's file written whole and synced. The sides alternate, 20
// closings each; the medians are compared, and the server's count of rows written per table of
// one closing of each is printed. Target 4x; the run exits non-zero above it, when the sides'
// writes differ or when the bare signature is not the program's.
// Run: taskset -c 0-3 build/bench/bench_nfce ../shared/schemas/PL_009_V4
#include "AssinaturaCrua.h"
#include "BaseBench.h"
#include "core/Sessao.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace qelt;
namespace fn = qelt::fiscal::nfe;

namespace {

// Builds a shop database with one company and fifty products, then times the program's EmiteNFCe
// against TFechamentoBare on fresh sales from vendaBench. One closing by the program comes first
// and serves as the model: the bare side copies its rows and signed note in the constructor,
// prepares its statements there, and must pass Pronto before it is called. Both sides get their
// answer from the same OnTransmit handler and work on the same connection. Exit status is 1 for a
// missed target or a refused note, 2 for a missing argument, 3 when the bare side fails.
constexpr int kItens = 50;
// Rounds of the timed loop; each one closes one sale per side, so this is also the number of times
// Mediana sees for each.
constexpr int kVoltas = 20;

// Prints the statement and the message before throwing again. main catches nothing, so a failing
// setup statement ends the run with its SQL already on stderr.
void execBench(data::TConnection& c, const QString& sql, const QVariantMap& p = {}) {
    try {
        data::ExecStatement(c, sql, p);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(e.Message()));
        throw;
    }
}

int vendaBench(data::TConnection& c) {
    // keys from the generators, as the program draws them: a MAX over years of rows would read
    // them all for every sale the bench writes
    const int venda = data::ExecScalar(c, "SELECT GEN_ID(GEN_VENDAS_MASTER_ID, 1) FROM RDB$DATABASE").toInt();
    data::TTransactionGuard g(c);
    // Item 1 sells product 20 and item 50 sells product 69, so main must have inserted products 20
    // to 69 first. Each line is 2 units at 3, which gives 6.
    for (int i = 1; i <= kItens; ++i)
        execBench(c,
                  "INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, "
                  "VDESCONTO, "
                  "ACRESCIMO, TOTAL) VALUES (GEN_ID(GEN_VENDAS_DETALHE_ID, 1), :V, :I, "
                  ":P, 2, "
                  "3, 6, 0, 0, 6)",
                  {{"V", venda}, {"I", i}, {"P", 19 + i}});
    // One cash payment covers the whole sale: 50 items of 6 make 300, the same figure as SUBTOTAL,
    // TOTAL and DINHEIRO below, with no change due.
    execBench(c,
              "INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, TIPO, VALOR, FEZ_TEF) VALUES "
              "(GEN_ID(GEN_VENDAS_FPG_ID, 1), :V, 1, 'D', :T, 'N')",
              {{"V", venda}, {"T", kItens * 6.0}});
    // The sale starts in SITUACAO 'A'. ESTOQUE_BAIXADO is not given a value here, and the bare
    // side's baixado_ statement changes the row only if the database filled it with 'N'.
    execBench(
        c,
        "INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, ID_CLIENTE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL, "
        "DINHEIRO, TROCO, SITUACAO, FK_USUARIO, FK_CAIXA, FK_VENDEDOR, DATA_EMISSAO) VALUES (:V, 1, 1, :T, "
        "0, 0, :T, :T, 0, 'A', 1, 1, 1, CURRENT_DATE)",
        {{"V", venda}, {"T", kItens * 6.0}});
    // Commits here so that the sale is finished work before a caller reads its counters or starts
    // its timer.
    g.Commit();
    return venda;
}

// The text between `antes` and the next `depois`: the stub's own work kept to a plain search.
QString capturaBench(const QString& texto, QLatin1String antes, QLatin1Char depois) {
    // Gives an empty string when either mark is missing. With the mark Id="NFe and a closing quote
    // it returns the digits of the note's key, without the NFe prefix.
    const qsizetype i = texto.indexOf(antes);
    if (i < 0) return {};
    const qsizetype inicio = i + antes.size(), fim = texto.indexOf(depois, inicio);
    return fim < 0 ? QString() : texto.mid(inicio, fim - inicio);
}

// Sorts its own copy, so the caller's order stays. For 20 times it returns index 10, the eleventh
// smallest, and not the mean of the two in the middle. The list must not be empty.
double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A statement prepared once on the bench's connection, bound by position; a failure ends the run.
class TComandoBare {
public:
    TComandoBare(data::TConnection& c, const QString& sql) : q_(c.Database()) {
        // Set before the statement is prepared, since Qt chooses then how results are held; rows
        // are read once, in order, with no need to go back.
        q_.setForwardOnly(true);
        if (!q_.prepare(sql)) falha();
    }
    // The values must follow the order of the question marks in the SQL. The returned reference is
    // the one query this object owns, so the next call replaces its result.
    QSqlQuery& Executa(const QVariantList& valores) {
        for (qsizetype i = 0; i < valores.size(); ++i)
            q_.bindValue(static_cast<int>(i), valores[i]);
        if (!q_.exec()) falha();
        return q_;
    }
    // First column of the first row, or an invalid QVariant when there is no row, which toInt
    // turns into 0.
    QVariant Valor(const QVariantList& valores) {
        QSqlQuery& q = Executa(valores);
        return q.next() ? q.value(0) : QVariant();
    }

private:
    // std::exit does not destroy local objects, so a TTransactionGuard open in the caller never
    // reaches its Commit and the half-written closing is not committed.
    [[noreturn]] void falha() {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q_.lastQuery()), qPrintable(q_.lastError().text()));
        std::exit(3);
    }
    QSqlQuery q_;
};

// A row the program wrote, as the columns and values of the INSERT that writes it again.
struct TLinhaCopiada {
    // colunas[i] names valores[i]. The two lists must keep the same length and order, because
    // Insert writes one question mark per column and the values are bound by position.
    QStringList colunas;
    QVariantList valores;
    // For columns A and B of table T this gives INSERT INTO T (A, B) VALUES (?, ?), ready for
    // TComandoBare with valores as the bindings.
    QString Insert(const QString& tabela) const {
        return "INSERT INTO " + tabela + " (" + colunas.join(", ") + ") VALUES (" +
               QStringList(colunas.size(), QStringLiteral("?")).join(", ") + ")";
    }
    // Returns -1 for a column that was not copied, for example because it was null. valores[...]
    // therefore needs a column known to be present, while valores.value(...) turns -1 into an
    // invalid QVariant.
    qsizetype Indice(const QString& coluna) const { return colunas.indexOf(coluna); }
};

// The rows of `sql` over `tabela` (every column not null in the first row, computed ones aside),
// read outside the timing.
QList<TLinhaCopiada> CopiaLinhas(data::TConnection& c, const QString& tabela, const QString& sql) {
    // Computed columns are collected first because Firebird refuses a value for them in an INSERT,
    // and the items are read with SELECT *.
    QStringList fora;
    QSqlQuery calculadas(c.Database());
    // Names in the system tables are padded with blanks, so TRIM is needed for the later
    // comparison with fieldName to match.
    calculadas.exec("SELECT TRIM(R.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                    "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE F.RDB$COMPUTED_BLR IS NOT NULL AND "
                    "R.RDB$RELATION_NAME = '" +
                    tabela + "'");
    while (calculadas.next())
        fora << calculadas.value(0).toString();
    QSqlQuery q(c.Database());
    q.exec(sql);
    QList<TLinhaCopiada> r;
    QList<int> usadas;
    while (q.next()) {
        // The first row fixes the columns for all rows. That lets one INSERT prepared from the
        // first item serve the other 49; a column null in the first row is left out of every row,
        // even where a later one has a value.
        if (r.isEmpty())
            for (int i = 0; i < q.record().count(); ++i)
                if (!q.value(i).isNull() && !fora.contains(q.record().fieldName(i))) usadas << i;
        TLinhaCopiada l;
        for (int i : usadas) {
            l.colunas << q.record().fieldName(i);
            l.valores << q.value(i);
        }
        r << l;
    }
    return r;
}

// The closing done plainly: the rows the program wrote for one closing written again for a sale
// of the bench's own, its note signed and checked, the stub's answer, the note's file.
class TFechamentoBare {
public:
    // All reading and preparing happens here, outside the timing, so a call to the object only
    // binds and executes. The connection is kept by reference and must outlive it. The key and
    // certificate are those main loads into the component; without that the signatures could not
    // match.
    TFechamentoBare(data::TConnection& c, int master, const QString& schemas, const QString& pasta,
                    const std::function<QString(const QString&)>& autoridade)
        : c_(c), pasta_(pasta), autoridade_(autoridade),
          assinatura_((schemas + QStringLiteral("/nfe_v4.00.xsd")).toLocal8Bit(),
                      fiscal::teste::Pki().cliente.key.get(), fiscal::teste::Pki().cliente.CertDer()) {
        const QString m = QString::number(master);
        // Read after the model closing, so the values are those of a finished note. CHAVE, XML,
        // PROTOCOLO and the hours are left out of the INSERT because later updates write them.
        nota_ = CopiaLinhas(c, "NFCE_MASTER",
                            "SELECT CODIGO, SERIE, NUMERO, CNF, MODELO, SITUACAO, FK_VENDA, FKEMPRESA, "
                            "DATA_EMISSAO, DATA_SAIDA, DINHEIRO, OBSERVACOES, ID_CLIENTE, FK_USUARIO, "
                            "FK_CAIXA, FK_VENDEDOR, CPF_NOTA, TIPO_DESCONTO, TROCO, SUBTOTAL, DESCONTO, "
                            "OUTROS, TOTAL FROM NFCE_MASTER WHERE CODIGO = " +
                                m)
                    .value(0);
        // Ordered by item so that the keys handed out one after another in the call rise with the
        // item number.
        itens_ = CopiaLinhas(c, "NFCE_DETALHE",
                             "SELECT * FROM NFCE_DETALHE WHERE FKVENDA = " + m + " ORDER BY ITEM");
        // Only the values are kept, and they are bound by position to the fifteen sums of
        // gravaSomas_, so both column lists must stay in the same order. CopiaLinhas drops null
        // columns, so this also relies on none of the fifteen being null.
        somas_ =
            CopiaLinhas(c, "NFCE_MASTER",
                        "SELECT BASEICMS, TOTALICMS, BASEISS, TOTALISS, BASEICMSPIS, TOTALICMSPIS, "
                        "BASEICMSCOF, TOTALICMSCOFINS, TRIB_MUN, TRIB_IMP, TRIB_EST, TRIB_FED, SUBTOTAL, "
                        "DESCONTO, TOTAL FROM NFCE_MASTER WHERE CODIGO = " +
                            m)
                .value(0)
                .valores;
        // The till's movement is tied to the sale and not to the note, hence the inner SELECT from
        // the note to its FK_VENDA.
        movimento_ = CopiaLinhas(c, "CONTAS_MOVIMENTO",
                                 "SELECT CODIGO, ID_CONTA_CAIXA, ID_USUARIO, HISTORICO, DATA, HORA, ENTRADA, "
                                 "TROCA, SAIDA, FKVENDA, LOTE FROM CONTAS_MOVIMENTO WHERE FKVENDA = (SELECT "
                                 "FK_VENDA FROM NFCE_MASTER WHERE CODIGO = " +
                                     m + ")")
                         .value(0);
        QSqlQuery x(c.Database());
        x.exec("SELECT XML FROM NFCE_MASTER WHERE CODIGO = " + m);
        const QByteArray xml = x.next() ? x.value(0).toString().toUtf8() : QByteArray();
        // The stored text may wrap the note together with its protocol, so only the NFe element is
        // cut out. The 6 is the length of its closing tag, which is kept.
        const qsizetype a = xml.indexOf("<NFe"), b = xml.indexOf("</NFe>");
        assinadaPrograma_ = a >= 0 && b > a ? xml.mid(a, b + 6 - a) : QByteArray();
        const qsizetype s = assinadaPrograma_.indexOf("<Signature"),
                        f = assinadaPrograma_.indexOf("</Signature>");
        // Removes the signature to get back the text that was signed; 12 is the length of the
        // closing Signature tag. The result is empty when no signature is found, and Pronto then
        // reports it.
        nota_NFe_ = s > 0 && f > s ? assinadaPrograma_.left(s) + assinadaPrograma_.mid(f + 12) : QByteArray();
        // Quantity first, then product, matching the two question marks of fiscal_.
        for (const TLinhaCopiada& i : itens_)
            estoque_ << QVariantList{i.valores[i.Indice("QTD")], i.valores[i.Indice("ID_PRODUTO")]};
        const auto prepara = [&](const QString& sql) { return std::make_unique<TComandoBare>(c_, sql); };
        // GEN_ID moves the generator on by the given step and returns its new value, the last key
        // of the block. The cast gives the parameter a type.
        chave_ = prepara("SELECT GEN_ID(GEN_NFCE_MASTER_ID, CAST(? AS BIGINT)) FROM RDB$DATABASE");
        // EXISTS can stop at the first row found, so the count is just 0 or 1 and the probe does
        // not grow with the table.
        sondaNota_ =
            prepara("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM NFCE_MASTER WHERE "
                    "CODIGO >= ?)");
        insereNota_ = prepara(nota_.Insert("NFCE_MASTER"));
        chaveItens_ = prepara("SELECT GEN_ID(GEN_NFCE_DETALHE_ID, CAST(? AS BIGINT)) FROM RDB$DATABASE");
        sondaItens_ =
            prepara("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM NFCE_DETALHE WHERE "
                    "CODIGO >= ?)");
        insereItem_ = prepara(itens_.value(0).Insert("NFCE_DETALHE"));
        gravaSomas_ =
            prepara("UPDATE NFCE_MASTER SET BASEICMS = ?, TOTALICMS = ?, BASEISS = ?, TOTALISS = ?, "
                    "BASEICMSPIS = ?, TOTALICMSPIS = ?, BASEICMSCOF = ?, TOTALICMSCOFINS = ?, TRIB_MUN "
                    "= ?, TRIB_IMP = ?, TRIB_EST = ?, TRIB_FED = ?, SUBTOTAL = ?, DESCONTO = ?, TOTAL = "
                    "? WHERE CODIGO = ?");
        gravaAssinada_ = prepara("UPDATE NFCE_MASTER SET CHAVE = ?, XML = ? WHERE CODIGO = ?");
        // what the signing writes back to the rows: the values the note's XML was built with
        colunasAssinadasItem_ = {QStringLiteral("CFOP"),
                                 nota_NFe_.contains("<CSOSN>") ? QStringLiteral("CSOSN")
                                                               : QStringLiteral("CST"),
                                 "VALOR_ITEM",
                                 "VDESCONTO",
                                 "OUTROS",
                                 "BASE_ICMS",
                                 "ALIQ_ICMS",
                                 "VALOR_ICMS",
                                 "VICMSDESON",
                                 "CST_PIS",
                                 "BASE_PIS_ICMS",
                                 "ALIQ_PIS_ICMS",
                                 "VALOR_PIS_ICMS",
                                 "CST_COFINS",
                                 "BASE_COFINS_ICMS",
                                 "ALIQ_COFINS_ICMS",
                                 "VALOR_COFINS_ICMS"};
        // The separator carries the assignments: columns CFOP and CST become CFOP = ?, CST = ?
        // once the last mark is added. The values are the seventeen columns in list order, then
        // the note's key and the item number.
        assinadoItem_ = prepara("UPDATE NFCE_DETALHE SET " + colunasAssinadasItem_.join(" = ?, ") +
                                " = ? WHERE FKVENDA = ? AND ITEM = ?");
        colunasAssinadasNota_ = {"SUBTOTAL",     "DESCONTO",    "OUTROS",       "TOTAL",
                                 "BASEICMS",     "TOTALICMS",   "TOTALICMSPIS", "TOTALICMSCOFINS",
                                 "DATA_EMISSAO", "HORA_EMISSAO"};
        assinadoNota_ = prepara("UPDATE NFCE_MASTER SET " + colunasAssinadasNota_.join(" = ?, ") +
                                " = ? WHERE CODIGO = ?");
        autorizada_ =
            prepara("UPDATE NFCE_MASTER SET CHAVE = ?, PROTOCOLO = ?, XML = ?, FLAG = 'N', ABERTO = "
                    "'N', SITUACAO = 'T', DATA_EMISSAO = ?, DATA_SAIDA = ?, HORA_EMISSAO = ?, "
                    "HORA_SAIDA = ?, FK_VENDA = ? WHERE CODIGO = ?");
        // A null stock counts as 0. Rows marked as a service are skipped; a null, empty or 'N'
        // SERVICO counts as goods.
        fiscal_ = prepara("UPDATE PRODUTO SET QTD_FISCAL = COALESCE(QTD_FISCAL, 0) - ? WHERE CODIGO = ? AND "
                          "(SERVICO IS NULL OR SERVICO IN ('', 'N'))");
        venda_ = prepara(
            "UPDATE VENDAS_MASTER SET SITUACAO=?, FLAG_NFCE=?, TIPO=?, LOTE=?, NECF=? WHERE CODIGO=?");
        pagamentos_ = prepara("UPDATE VENDAS_FPG SET SITUACAO='F' WHERE VENDAS_MASTER=? AND VALOR>0");
        // The condition on 'N' makes the update happen once per sale: a second run finds 'S' and
        // changes nothing.
        baixado_ =
            prepara("UPDATE VENDAS_MASTER SET ESTOQUE_BAIXADO = 'S' WHERE CODIGO = ? AND ESTOQUE_BAIXADO "
                    "= 'N'");
        chaveMovimento_ =
            prepara("SELECT GEN_ID(GEN_CONTAS_MOVIMENTO_ID, CAST(? AS BIGINT)) FROM RDB$DATABASE");
        sondaMovimento_ = prepara("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM "
                                  "CONTAS_MOVIMENTO WHERE CODIGO >= ?)");
        insereMovimento_ = prepara(movimento_.Insert("CONTAS_MOVIMENTO"));
        // The bench's only payment is 300, so this deletes no row, but its execution is still part
        // of the bare closing's cost.
        zerados_ = prepara("delete from vendas_fpg  where vendas_master=? and valor=0 and "
                           "coalesce(fez_tef,'N')='N'");
    }
    // Everything the bare side needs was found, and it signs as the program signed.
    bool Pronto() {
        // Names the first thing that fails. The signature comparison stands last because it needs
        // the loaded schema and the unsigned note that the earlier tests cover.
        const char* falta = !assinatura_.Pronta()          ? "the schema"
                            : nota_NFe_.isEmpty()          ? "the program's signed note"
                            : itens_.size() != kItens      ? "the note's items"
                            : movimento_.colunas.isEmpty() ? "the till's movement"
                            : !mesmaAssinatura()           ? "the program's signature"
                                                           : nullptr;
        if (falta) std::fprintf(stderr, "bare side: %s not found or not matched\n", falta);
        // With this environment variable set, both signed texts are printed so that a difference
        // can be found by comparing them.
        if (falta && std::getenv("QELT_BENCH_DIFERENCA"))
            std::fprintf(stderr, "program:\n%s\nbare:\n%s\n", assinadaPrograma_.constData(),
                         assinatura_.Assina(nota_NFe_).constData());
        return !falta;
    }
    // Closes one sale. venda must be a committed sale from vendaBench, and numero must be new for
    // each call. The note's key, signed XML and stock quantities come from the model each time;
    // the row keys, the number and the sale differ.
    void operator()(int venda, int numero) {
        int master = 0;
        QByteArray assinada;
        {
            // The first transaction stores the signed note and commits before the block ends, so
            // no transaction of this side is open while the answer is being fetched.
            data::TTransactionGuard g(c_);
            master = chave(*chave_, *sondaNota_, 1);
            // Works on a copy, so the model row stays unchanged for the next closing.
            TLinhaCopiada n = nota_;
            n.valores[n.Indice("CODIGO")] = master;
            n.valores[n.Indice("NUMERO")] = numero;
            n.valores[n.Indice("SERIE")] =
                QStringLiteral("9"); // numbers of its own, apart from the program's
            n.valores[n.Indice("FK_VENDA")] = venda;
            insereNota_->Executa(n.valores);
            // Takes all 50 item keys in one step of the generator; the loop then counts up from
            // the first.
            int item = chave(*chaveItens_, *sondaItens_, kItens);
            for (TLinhaCopiada i : itens_) {
                i.valores[i.Indice("CODIGO")] = item++;
                i.valores[i.Indice("FKVENDA")] = master;
                insereItem_->Executa(i.valores);
            }
            gravaSomas_->Executa(somas_ + QVariantList{master});
            // The same note is signed at each call, so CHAVE and XML repeat across the bare rows.
            // The signing is still done in full each time, since its cost belongs in the measure.
            assinada = assinatura_.Assina(nota_NFe_);
            if (assinada.isEmpty()) std::exit(3);
            gravaAssinada_->Executa({chaveNota(), QString::fromUtf8(assinada), master});
            for (const TLinhaCopiada& i : itens_) {
                QVariantList v;
                for (const QString& c : colunasAssinadasItem_)
                    v << i.valores.value(i.Indice(c));
                // A column that was null in the model's first item is absent from colunas, so
                // value() yields an invalid QVariant and NULL is written back. The note's key and
                // the item number follow the columns as the WHERE values.
                assinadoItem_->Executa(v << master << i.valores.value(i.Indice("ITEM")));
            }
            QVariantList t;
            for (const QString& c : colunasAssinadasNota_)
                t << nota_.valores.value(nota_.Indice(c));
            assinadoNota_->Executa(t << master);
            g.Commit();
        }
        const QString resposta = autoridade_(
            QStringLiteral(
                "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
                "<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\"><enviNFe "
                "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
                "<indSinc>1</indSinc>") +
            QString::fromUtf8(assinada) +
            QStringLiteral("</enviNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>"));
        const qsizetype p = resposta.indexOf(QLatin1String("<protNFe")),
                        f = resposta.indexOf(QLatin1String("</protNFe>"));
        // The answer holds two cStat values: 104 for the batch and 100 inside protNFe for the
        // note. Looking only inside protNFe tests the note's own result.
        if (p < 0 || f < p || !resposta.mid(p, f - p).contains(QLatin1String("<cStat>100</cStat>")))
            std::exit(3);
        const QString protocolo = capturaBench(resposta.mid(p), QLatin1String("<nProt>"), QLatin1Char('<'));
        // The stored document is the signed note followed by its protocol; the 10 added to f takes
        // in the closing protNFe tag.
        const QByteArray proc = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                                assinada + resposta.mid(p, f + 10 - p).toUtf8() + "</nfeProc>";
        {
            data::TTransactionGuard g(c_);
            // One reading of the clock serves the issue and exit columns, so they cannot fall on
            // different sides of midnight.
            const QDateTime agora = QDateTime::currentDateTime();
            autorizada_->Executa({chaveNota(), protocolo, QString::fromUtf8(proc), agora.date(), agora.date(),
                                  agora.time(), agora.time(), venda, master});
            // One update per item, 50 in all, even if two items were to share a product.
            for (const QVariantList& e : estoque_)
                fiscal_->Executa(e);
            venda_->Executa(
                {QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("V"), 0, numero, venda});
            pagamentos_->Executa({venda});
            baixado_->Executa({venda});
            // Everything but the key and the sale repeats the model's movement, including its
            // amounts, which fit because every sale of the bench totals 300.
            TLinhaCopiada m = movimento_;
            m.valores[m.Indice("CODIGO")] = chave(*chaveMovimento_, *sondaMovimento_, 1);
            m.valores[m.Indice("FKVENDA")] = venda;
            insereMovimento_->Executa(m.valores);
            zerados_->Executa({venda});
            g.Commit();
        }
        // the note's copy, written whole under a temporary name and synced, as the program writes it
        const QByteArray destino = QDir(pasta_).filePath(QStringLiteral("BARE-nfe.xml")).toLocal8Bit(),
                         temporario = destino + ".tmp";
        const QByteArray texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + proc;
        const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A short write counts as a failure. The data is synced before the rename, so the final
        // name never points to a partly written file; the rename then replaces the copy left by
        // the previous closing.
        if (fd < 0 || ::write(fd, texto.constData(), static_cast<size_t>(texto.size())) != texto.size() ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporario.constData(), destino.constData()) != 0)
            std::exit(3);
    }

private:
    // The digest and the signature value of the program's note (whose stored text the answer's
    // writer formatted again) and of the bare side's.
    bool mesmaAssinatura() const {
        // The comparison can be exact because this RSA signature uses no random padding: the same
        // key over the same bytes gives the same value.
        const QByteArray bare = assinatura_.Assina(nota_NFe_);
        const auto entre = [](const QByteArray& x, const char* tag) {
            const QByteArray abre = QByteArray("<") + tag + '>', fecha = QByteArray("</") + tag + '>';
            const qsizetype a = x.indexOf(abre), b = x.indexOf(fecha);
            return a >= 0 && b > a ? x.mid(a + abre.size(), b - a - abre.size()) : QByteArray();
        };
        return !bare.isEmpty() && entre(bare, "DigestValue") == entre(assinadaPrograma_, "DigestValue") &&
               entre(bare, "SignatureValue") == entre(assinadaPrograma_, "SignatureValue");
    }
    // A block of `n` keys from a generator, with the probe the program makes of the table.
    static int chave(TComandoBare& gerador, TComandoBare& sonda, int n) {
        // If the generator stood at 100 and n is 50, it returns 150 and the block is 101 to 150.
        // The probe then asks for any row with CODIGO of 101 or more; finding one means the keys
        // may be taken, and the run ends.
        const int ultima = gerador.Valor({n}).toInt();
        if (sonda.Valor({ultima - n + 1}).toInt() != 0) std::exit(3);
        return ultima - n + 1;
    }
    QString chaveNota() const {
        // The mark is 7 characters long, and the 44 after it are the note's access key.
        const qsizetype i = nota_NFe_.indexOf("Id=\"NFe");
        return QString::fromLatin1(nota_NFe_.mid(i + 7, 44));
    }
    data::TConnection& c_;
    QString pasta_;
    std::function<QString(const QString&)> autoridade_;
    qelt::bench::TAssinaturaCrua assinatura_;
    TLinhaCopiada nota_, movimento_;
    QList<TLinhaCopiada> itens_;
    QVariantList somas_;
    QList<QVariantList> estoque_;
    QByteArray assinadaPrograma_, nota_NFe_;
    QStringList colunasAssinadasItem_, colunasAssinadasNota_;
    // Held by pointer because the SQL of several statements depends on the rows read in the
    // constructor's body, so they cannot be built in the initialiser list.
    std::unique_ptr<TComandoBare> assinadoItem_, assinadoNota_;
    std::unique_ptr<TComandoBare> chave_, sondaNota_, insereNota_, chaveItens_, sondaItens_, insereItem_,
        gravaSomas_, gravaAssinada_, autorizada_, fiscal_, venda_, pagamentos_, baixado_, chaveMovimento_,
        sondaMovimento_, insereMovimento_, zerados_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qelt::pos::RegistraFinalizacaoNFCe(); // as the program does at its start
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_nfce <pasta dos schemas PL_009_V4>\n");
        return 2;
    }
    TBaseBench base(QStringLiteral("bench_nfce"));
    data::TConnection& c = base.conn;
    execBench(c,
              "INSERT INTO EMPRESA (CODIGO, CNPJ, IE, RAZAO, FANTASIA, ENDERECO, NUMERO, BAIRRO, ID_CIDADE, "
              "CIDADE, "
              "UF, ID_UF, CEP, FONE, CRT, INFORMAR_GTIN, EXIBE_ESTOQUE_FISCAL) VALUES (1, '11222333000181', "
              "'110042490114', 'LOJA LTDA', 'LOJA', 'RUA A', '10', 'CENTRO', 3550308, 'SAO PAULO', 'SP', 35, "
              "'01001000', '1133334444', 3, 'N', 'S')");
    execBench(
        c,
        "INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, TIPO_APLICATIVO, VERSAODF, AMBIENTE) VALUES "
        "(1, 1, 'N', 3, 1)");
    // The name must equal sessao.Terminal below. The till's series is 1, which keeps its notes
    // apart from the bare side's series 9.
    execBench(c, "INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE) VALUES ('CAIXA01', 'S', '1')");
    execBench(
        c, "INSERT INTO PESSOA (CODIGO, RAZAO, IE, ENDERECO, NUMERO, BAIRRO) VALUES (1, '', '', '', '', '')");
    // fifty products of one NCM: every line reads its own product
    for (int p = 20; p < 20 + kItens; ++p)
        execBench(c,
                  "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, PR_VENDA, NCM, CFOP, "
                  "CSTICMS, "
                  "CSTS, ALIQ_ICM, ALIQ_PIS, ALIQ_COF, ORIGEM, QTD_ATUAL, QTD_FISCAL) VALUES (:P, 1, 'CAFE ' "
                  "|| :P, "
                  "'SEM GTIN', 'UN', 3, '09012100', '5102', '000', '01', 18, 1.65, 7.6, '0', 100000, 100000)",
                  {{"P", p}});
    // Keyed by the same NCM that the products carry.
    execBench(c, "INSERT INTO IBPT (CODIGO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL) VALUES "
                 "('09012100', '13.45', '15.45', '18.00', '0')");
    execBench(c, "INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");

    fn::TVizeNFe comp;
    fn::TConfiguracoesNFe& cf = comp.Configuracoes();
    fiscal::teste::ConfigurarOpenSSL(comp.SSL());
    cf.Certificados().SetSenha(fiscal::teste::kSenha);
    // The same test client certificate that TFechamentoBare signs with; changing one without the
    // other makes Pronto fail.
    cf.Certificados().SetDadosPFX(
        fiscal::teste::Pki().cliente.Pkcs12(fiscal::teste::kSenha, false, &fiscal::teste::Pki().ca));
    cf.Geral().SetModeloDF(fn::moNFCe);
    cf.Geral().SetVersaoDF(fn::ve400);
    cf.Geral().SetIdCSC(QStringLiteral("1"));
    cf.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    cf.WebServices().SetUF(QStringLiteral("SP"));
    cf.WebServices().Ambiente = fiscal::taHomologacao;
    cf.WebServices().TimeZoneConf.SetModoDeteccao(fiscal::tzPCN);
    cf.Arquivos().SetPathSalvar(base.dir.filePath("docs"));
    cf.Arquivos().PathNFe = base.dir.filePath("notas");
    cf.Arquivos().SetPathSchemas(QString::fromLocal8Bit(argv[1]) + u'/');
    const QString ini =
        QStringLiteral("[NFCe_SP_H]\nNfeAutorizacao_4.00=https://127.0.0.1:1/a\n"
                       "NfeConsultaProtocolo_4.00=https://127.0.0.1:1/c\n"
                       "URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
                       "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n");
    QFile f(base.dir.filePath("servicos.ini"));
    f.open(QIODevice::WriteOnly);
    f.write(ini.toUtf8());
    // Closing writes out what is still buffered, so the file is complete before its name is given
    // to the component and CarregarIniParams runs.
    f.close();
    cf.WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
    cf.Arquivos().SetIniServicos(f.fileName());
    cf.WebServices().Params.clear();
    comp.CarregarIniParams(false);
    // the authority answers at once, in process
    comp.OnTransmit = [](const QString& dados, const QString&, const QString&, const QString&,
                         QString& resposta, int& http, int& interno) {
        http = 200;
        interno = 0;
        // The key and digest are copied from the note just sent, so the answer refers to that note
        // and not to a fixed one. Both are filled in one arg call, and the protocol number is the
        // same for every note.
        resposta =
            QStringLiteral(
                "<soap:Envelope "
                "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
                "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\"><retEnviNFe "
                "xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                "versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>B</verAplic>"
                "<cStat>104</cStat><xMotivo>Lote "
                "processado</xMotivo><cUF>35</cUF><dhRecbto>2026-05-10T10:16:01-"
                "03:00</dhRecbto><protNFe "
                "versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>B</verAplic><chNFe>%1"
                "</chNFe><dhRecbto>2026-05-10T10:16:02-03:00</dhRecbto><nProt>135260000000042</"
                "nProt><digVal>%2"
                "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
                "</retEnviNFe></nfeResultMsg></soap:Body></soap:Envelope>")
                .arg(capturaBench(dados, QLatin1String("Id=\"NFe"), QLatin1Char('"')),
                     capturaBench(dados, QLatin1String("<DigestValue>"), QLatin1Char('<')));
    };

    core::TSessao sessao(&c);
    sessao.Empresa = 1;
    sessao.Usuario = 1;
    sessao.Terminal = QStringLiteral("CAIXA01");
    dfe::TServicoEmissaoNFCe emissao(sessao, 1);

    // warm-up: schemas, certificate, first statements
    if (emissao.EmiteNFCe(comp, vendaBench(c)).Situacao != "T") {
        std::fprintf(stderr, "a nota não foi autorizada\n");
        return 1;
    }
    // one closing of the program, whose rows and note the bare side writes again
    const int vendaModelo = vendaBench(c);
    // The sale already exists at this point, so the difference between the two readings holds only
    // the closing's work.
    const TTrabalhoBench t0 = TrabalhoBench(c.Database());
    const auto modelo = emissao.EmiteNFCe(comp, vendaModelo);
    const TTrabalhoBench trabalhoPrograma = TrabalhoBench(c.Database()) - t0;
    if (modelo.Situacao != "T") return 1;
    // Reuses the component's own handler, so both sides pay for the same stub. It holds comp by
    // reference, and comp outlives bare.
    const auto autoridade = [&comp](const QString& dados) {
        QString resposta;
        int http = 0, interno = 0;
        comp.OnTransmit(dados, {}, {}, {}, resposta, http, interno);
        return resposta;
    };
    // Must come after the model closing, whose stored rows, signature and till movement the
    // constructor reads.
    TFechamentoBare bare(c, modelo.Master, QString::fromLocal8Bit(argv[1]), base.dir.path(), autoridade);
    if (!bare.Pronto()) {
        std::fprintf(stderr, "the bare side does not sign the program's note as the program does\n");
        return 1;
    }
    int numero = 0;
    bool mesmas = false;
    {
        const int venda = vendaBench(c);
        const TTrabalhoBench t1 = TrabalhoBench(c.Database());
        bare(venda, ++numero);
        const TTrabalhoBench trabalhoBare = TrabalhoBench(c.Database()) - t1;
        std::printf("work of one closing:\n");
        trabalhoPrograma.Imprime("program");
        trabalhoBare.Imprime("bare   ");
        // A difference does not stop the run: the times are still measured and printed, and the
        // result makes the exit status 1 at the end.
        mesmas = trabalhoPrograma.MesmasGravacoes(trabalhoBare);
        if (!mesmas) std::printf("the two sides wrote differently\n");
    }
    std::vector<double> fechamentos, crus;
    qint64 novos = 0;
    for (int i = 0; i < kVoltas; ++i) {
        const int venda = vendaBench(c);
        // only the closing's own statements: the bench's sale and bare side are not counted
        const qint64 preparos = base.Preparos();
        // Started after the sale is in place, so building it is not timed on either side.
        QElapsedTimer t;
        t.start();
        const auto r = emissao.EmiteNFCe(comp, venda);
        fechamentos.push_back(t.nsecsElapsed() / 1e6);
        // Counted before the bare side runs, so the total holds only statements that the program's
        // closings newly prepared.
        novos += base.Preparos() - preparos;
        if (r.Situacao != "T") return 1;
        const int vendaBare = vendaBench(c);
        t.restart();
        bare(vendaBare, ++numero);
        crus.push_back(t.nsecsElapsed() / 1e6);
    }
    const double fm = Mediana(fechamentos), a = Mediana(crus);
    std::printf("fechamento de %d itens: %.2f ms; o mesmo trabalho cru: %.2f ms; razão %.2fx (limite 4x)\n",
                kItens, fm, a, fm / a);
    // every statement of a closing is prepared once per connection: the first closing did it
    std::printf("comandos preparados nos %d fechamentos depois do primeiro: %lld\n", kVoltas, novos);
    // Success needs equal writes, a ratio of at most 4 and no newly prepared statement. Medians of
    // 40 ms and 10 ms give exactly 4 and still pass.
    return mesmas && fm / a <= 4 && novos == 0 ? 0 : 1;
}
