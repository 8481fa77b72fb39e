// Quotes and orders listed by a user and turned into one recorded NFC-e.
#include "nfce/NFCeDocumentos.h"

#include "dfe/nfce/RegistroNFCe.h"
#include "dfe/nfce/ServicoNFCe.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "nfce/RecalculaNFCe.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QDate>

namespace qelt::nfce {

namespace {

const QString kOrcamentoLote = QStringLiteral("ORCAMENTO");
const QString kPedidoLote = QStringLiteral("PEDIDO");

// The text must parse whole: " 15 " gives 15, while "12a", an empty text or a value beyond the int
// range gives 0. The caller then searches for CODIGO 0 and ends in its own "não foi localizado"
// message instead of a conversion error.
int numeroDigitadoLote(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

void TServicoDocumentosNFCe::LimpaDocumentos() {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "delete from nfce_documentos where id_usuario=:id",
                        {{"id", sessao_.Usuario}});
    g.Commit();
}

// Ordered by CODIGO, the key adiciona draws for each new row; TransmiteLote writes the documents'
// lines in this same order.
QList<TDocumentoNFCe> TServicoDocumentosNFCe::Documentos() const {
    QList<TDocumentoNFCe> r;
    for (const QVariantMap& l :
         data::ExecRows(sessao_.Banco(), QLatin1String(kSqlDocumentoNFCe) + " ORDER BY CODIGO",
                        {{"ID", sessao_.Usuario}}))
        r << TDocumentoNFCe{l.value("CODIGO").toInt(), l.value("TIPO").toString(), l.value("NUMERO").toInt(),
                            l.value("TOTAL").toDouble()};
    return r;
}

double TServicoDocumentosNFCe::TotalDocumentos() const {
    return data::ExecScalar(sessao_.Banco(), "select sum(TOTAL) from NFCE_DOCUMENTOS where ID_USUARIO=:ID",
                            {{"ID", sessao_.Usuario}})
        .toDouble();
}

// Looks the document up in the table its tipo names, refuses it by exception if it is missing or,
// for an order, if recusaPedido objects, and then inserts the row. The checks come before the
// transaction, so a refusal leaves the list as it was.
void TServicoDocumentosNFCe::adiciona(const QString& tipo, const QString& numero) {
    data::TConnection& banco = sessao_.Banco();
    const bool orcamento = tipo == kOrcamentoLote;
    const QVariantMap doc = data::ExecRow(
        banco,
        orcamento
            ? QStringLiteral("select CODIGO, TOTAL, SUBTOTAL, DESCONTO from ORCAMENTO WHERE CODIGO=:ID")
            : QStringLiteral(
                  "select CODIGO, TOTAL, SUBTOTAL, DESCONTO, ACRESCIMO from VENDAS_MASTER WHERE CODIGO=:ID"),
        {{"ID", numeroDigitadoLote(numero)}});
    if (doc.isEmpty())
        throw dfe::ENFCe(orcamento ? QStringLiteral("Orçamento não foi localizado!")
                                   : QStringLiteral("Pedido não foi localizado!"));
    if (!orcamento)
        if (const QString recusa = recusaPedido(doc.value("CODIGO").toInt()); !recusa.isEmpty())
            throw dfe::ENFCe(recusa);
    data::TTransactionGuard g(banco);
    // a quote and an order may share a number: only the same document is not listed twice
    const bool listado = data::ExecScalar(banco,
                                          "SELECT COUNT(*) FROM NFCE_DOCUMENTOS WHERE ID_USUARIO = :U AND "
                                          "NUMERO = :N AND TIPO = :T",
                                          {{"U", sessao_.Usuario}, {"N", doc.value("CODIGO")}, {"T", tipo}})
                             .toInt() > 0;
    // A repeated document is no error: the guard goes out of scope uncommitted with nothing
    // written, and the caller sees a normal return.
    if (listado) return;
    // The amounts are copied as they stand at listing time. A document edited later keeps its old
    // total in the list, while gravaItens reads its lines afresh. Quotes are selected without
    // ACRESCIMO, so theirs is stored as 0.
    data::ExecStatement(
        banco,
        "INSERT INTO NFCE_DOCUMENTOS (CODIGO, TIPO, NUMERO, ID_USUARIO, SUBTOTAL, DESCONTO, ACRESCIMO, "
        "TOTAL) "
        "VALUES (:C, :T, :N, :U, :S, :D, :A, :TOT)",
        {{"C", data::ProximaChave(banco, "GEN_NFCE_DOCUMENTOS_ID", "NFCE_DOCUMENTOS")},
         {"T", tipo},
         {"N", doc.value("CODIGO")},
         {"U", sessao_.Usuario},
         {"S", doc.value("SUBTOTAL")},
         {"D", doc.value("DESCONTO")},
         {"A", orcamento ? QVariant(0) : doc.value("ACRESCIMO")},
         {"TOT", doc.value("TOTAL")}});
    g.Commit();
}

// Called on listing an order, before writing its lines and again by TransmiteLote to classify a
// message. COALESCE matters in the note query: a null SITUACAO compared with 'I' would be unknown
// and drop the row, whereas here it counts as an existing note. With several notes the one with
// the lowest CODIGO is named.
QString TServicoDocumentosNFCe::recusaPedido(int venda) const {
    data::TConnection& banco = sessao_.Banco();
    const QString situacao =
        data::ExecScalar(banco, "SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", venda}})
            .toString()
            .trimmed();
    if (situacao == QLatin1String("C"))
        return QStringLiteral("Pedido %1 está cancelado e não pode gerar NFC-e!").arg(venda);
    // a voided number is no note; any other row means the sale has, or is getting, its own
    const QVariant numero = data::ExecScalar(
        banco,
        "SELECT FIRST 1 NUMERO FROM NFCE_MASTER WHERE FK_VENDA = :V AND COALESCE(SITUACAO, '') <> 'I' ORDER "
        "BY CODIGO",
        {{"V", venda}});
    if (!numero.isNull())
        return QStringLiteral("Pedido %1: já existe NFC-e gerada para esta venda!\r\nNFC-e número %2")
            .arg(venda)
            .arg(numero.toInt());
    return {};
}

void TServicoDocumentosNFCe::AdicionaOrcamento(const QString& numero) {
    adiciona(kOrcamentoLote, numero);
}

void TServicoDocumentosNFCe::AdicionaPedido(const QString& numero) {
    adiciona(kPedidoLote, numero);
}

// The user condition keeps a code from another user's list from being deleted; a code that matches
// no row deletes nothing and still commits.
void TServicoDocumentosNFCe::ExcluiDocumento(int codigo) {
    data::TTransactionGuard g(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), "DELETE FROM NFCE_DOCUMENTOS WHERE CODIGO = :C AND ID_USUARIO = :U",
                        {{"C", codigo}, {"U", sessao_.Usuario}});
    g.Commit();
}

// Reads the terminal, company and default customer, then tries to insert the header under a fresh
// key and the next number of the terminal's series. A key violation leads to another try; any
// other database error goes straight to the caller. An unregistered terminal is refused before
// anything is written.
int TServicoDocumentosNFCe::InsereNFCeLote(double subtotal) {
    data::TConnection& banco = sessao_.Banco();
    const QVariantMap terminal =
        data::ExecRow(banco, "SELECT SERIE, NUMERACAO_INICIAL FROM VENDAS_TERMINAIS WHERE NOME = :N",
                      {{"N", sessao_.Terminal}});
    if (terminal.isEmpty()) throw dfe::ENFCe(QStringLiteral("Terminal não cadastrado!"));
    const QVariantMap empresa = data::ExecRow(
        banco, "SELECT CODIGO, ID_CAIXA_GERAL FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}});
    const QVariant clientePadrao = data::ExecScalar(
        banco, "SELECT CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", sessao_.Empresa}});
    const QVariant inicial = terminal.value("NUMERACAO_INICIAL");

    data::TTransactionGuard g(banco);
    int numero = dfe::ProximoNumeroNFCe(banco, sessao_.Empresa, terminal.value("SERIE"), inicial);
    const QDate hoje = sessao_.Hoje();
    for (int tentativa = 0;; ++tentativa) {
        // The key is drawn anew on every pass, and CNF is computed from numero inside the loop, so
        // after a collision neither still belongs to the number that was lost.
        const int codigo = dfe::ProximaChaveNFCe(banco);
        try {
            dfe::InsereNFCeLote(banco, {{"C", codigo},
                                        {"NUM", numero},
                                        {"SERIE", terminal.value("SERIE")},
                                        {"CNF", QString::number(fiscal::GerarCodigoNumerico(numero, 8))},
                                        {"E", empresa.value("CODIGO", sessao_.Empresa)},
                                        {"HOJE", hoje},
                                        {"CLI", clientePadrao},
                                        {"USU", sessao_.Usuario},
                                        {"CX", empresa.value("ID_CAIXA_GERAL")},
                                        {"SUB", subtotal}});
            g.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            // another terminal took the key or the number meanwhile
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
            // The number has to move forward even if the query does not yet see the other
            // terminal's row: when 120 collides and the query answers 120 again, max gives 121; if
            // it answers 125, 125 is used. tentativa runs from 0 to 5, so the sixth collision is
            // rethrown.
            numero = std::max(numero + 1, dfe::ProximoNumeroNFCe(banco, sessao_.Empresa,
                                                                 terminal.value("SERIE"), QVariant()));
        }
    }
}

// MAX over a note without lines is null and reads as 0, giving 1; a highest line of 3 gives 4.
// TransmiteLote relies on the answer 1 to recognise a note that received no lines.
int TServicoDocumentosNFCe::ProximoItem(int nota) const {
    return data::ExecScalar(sessao_.Banco(), "SELECT MAX(ITEM) FROM NFCE_DETALHE WHERE FKVENDA=:COD",
                            {{"COD", nota}})
               .toInt() +
           1;
}

// Shared by quotes and orders: sql selects the document's lines by :ID, and orcamento picks the
// column names, since the two item tables call the product, the item value and the discount
// differently. Taxes are derived from each line's TOTAL, the product's register and its IBPT row.
QString TServicoDocumentosNFCe::gravaItens(int nota, const QString& sql, int numero, bool orcamento) {
    data::TConnection& banco = sessao_.Banco();
    const int crt =
        data::ExecScalar(banco, "SELECT CRT FROM EMPRESA WHERE CODIGO = :E", {{"E", sessao_.Empresa}})
            .toInt();
    data::TTransactionGuard g(banco);
    // Numbering continues from what the note already holds: after a first document of three lines,
    // the second starts at 4. The query runs once and item is then counted in memory.
    int item = ProximoItem(nota);
    QString mensagem;
    for (const QVariantMap& linha : data::ExecRows(banco, sql, {{"ID", numero}})) {
        const QVariant idProduto = linha.value(orcamento ? "FK_PRODUTO" : "ID_PRODUTO");
        const TProdutoTributosNFCe lido = LeProdutoTributosNFCe(banco, idProduto);
        const QVariantMap& produto = lido.Produto;
        const QVariantMap& ibpt = lido.Ibpt;
        if (ibpt.isEmpty()) {
            // Stopping here does not undo the document's earlier lines, which the commit below
            // includes. If the second of three products has no IBPT row, line one is written, line
            // two is named in the message and line three is not looked at.
            mensagem = dfe::MensagemNCMSemIBPT(produto.value("NCM").toString(), idProduto.toString(),
                                               produto.value("DESCRICAO").toString());
            break;
        }
        const dfe::TTributosLinhaNFCe t =
            dfe::TributosLinhaNFCe(linha.value("TOTAL").toDouble(), crt, produto, ibpt);
        dfe::InsereItemNFCe(
            banco,
            dfe::ComTributosNFCe({{"C", dfe::ProximaChaveItemNFCe(banco)},
                                  {"M", nota},
                                  {"P", idProduto},
                                  {"I", item},
                                  {"QTD", linha.value("QTD")},
                                  {"PRECO", linha.value("PRECO")},
                                  {"VI", linha.value(orcamento ? "TOTAL" : "VALOR_ITEM")},
                                  {"VD", linha.value(orcamento ? "DESCONTO" : "VDESCONTO")},
                                  {"OUT", orcamento ? QVariant(0) : QVariant(QMetaType::fromType<double>())},
                                  {"BAR", produto.value("CODBARRA")},
                                  {"NCM", produto.value("NCM")},
                                  {"CFOP", produto.value("CFOP")},
                                  {"CSOSN", produto.value("CSOSN")},
                                  {"CEST", produto.value("CEST")},
                                  {"TIPO", produto.value("TIPO")},
                                  {"UN", produto.value("UNIDADE")},
                                  {"CST", produto.value("CSTICMS")},
                                  {"CSTS", produto.value("CSTS")}},
                                 t));
        ++item;
    }
    g.Commit();
    return mensagem;
}

QString TServicoDocumentosNFCe::GravaItensOrcamento(int nota, int numero) {
    return gravaItens(
        nota, QStringLiteral("select * from ORCAMENTO_ITEM where FK_ORCAMENTO=:ID ORDER BY ITEM, CODIGO"),
        numero, true);
}

QString TServicoDocumentosNFCe::GravaItensPedido(int nota, int numero) {
    // the order may have changed since it was listed; only its live items are sold
    if (const QString recusa = recusaPedido(numero); !recusa.isEmpty()) return recusa;
    // The IS NULL test is needed because a null SITUACAO is not matched by <> 'C', and such lines
    // would silently be missing from the note.
    return gravaItens(
        nota,
        QStringLiteral("select * from VENDAS_DETALHE WHERE FKVENDA=:ID AND (SITUACAO IS NULL OR "
                       "SITUACAO <> 'C') ORDER BY ITEM, CODIGO"),
        numero, false);
}

// Works on one reading of the list, taken at the start. An early return leaves the guard
// uncommitted and Nota at 0, so the caller tells from Nota whether a note was made and from
// Mensagens what was refused or cut short.
TLoteNFCe TServicoDocumentosNFCe::TransmiteLote(int atual) {
    TLoteNFCe r;
    const QList<TDocumentoNFCe> docs = Documentos();
    if (docs.isEmpty()) return r;
    // The first row's total serves when atual is 0 or no longer listed. With rows 7 (100.00) and 9
    // (50.00), atual 9 gives 50.00 and atual 0 gives 100.00.
    double subtotal = docs.front().Total;
    for (const TDocumentoNFCe& d : docs)
        if (d.Codigo == atual) subtotal = d.Total;

    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard g(banco);
    // The header must come first, because its code is what the lines are attached to.
    const int nota = InsereNFCeLote(subtotal);
    for (const TDocumentoNFCe& d : docs) {
        QString m;
        if (d.Tipo == kOrcamentoLote) m = GravaItensOrcamento(nota, d.Numero);
        if (d.Tipo == kPedidoLote) {
            // A refusal and a missing IBPT row both come back as plain text, so recusaPedido is
            // asked again to tell them apart: a refusal abandons the whole batch, a missing row
            // only ends that order's lines and the loop goes on.
            m = GravaItensPedido(nota, d.Numero);
            // a refused order stops the batch: no note is kept
            if (!m.isEmpty() && !recusaPedido(d.Numero).isEmpty()) {
                r.Mensagens << m;
                return r;
            }
        }
        if (!m.isEmpty()) r.Mensagens << m;
    }
    // a numbered note without a line could never be authorised: nothing is kept
    if (ProximoItem(nota) == 1) return r;
    // Needs the lines already written, since it reads them back from NFCE_DETALHE. If it raises,
    // the deletions below are not reached.
    RecalculaNFCe(sessao_, nota);
    // Rows are deleted by the codes read at the start, not by user, so a document listed in the
    // meantime stays for the next batch.
    for (const TDocumentoNFCe& d : docs)
        data::ExecStatement(banco, "DELETE FROM NFCE_DOCUMENTOS WHERE CODIGO = :C", {{"C", d.Codigo}});
    g.Commit();
    r.Nota = nota;
    return r;
}

} // namespace qelt::nfce
