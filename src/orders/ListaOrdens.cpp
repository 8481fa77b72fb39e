/*
 * Builds the queries of the service-order list and its printouts, and puts chat messages in the
 * queue. The order kind given at construction selects the SELECT, the set of columns and the date
 * that the period applies to, so a column number only has meaning together with that kind.
 * PreparaLista and PreparaImpressao leave their queries prepared but not opened. EnviaWhats checks
 * the number, reads the order and passes the message to EnfileiraZap, which the quote list uses
 * too.
 */
#include "orders/ListaOrdens.h"

#include "core/ServicoConsultas.h"
#include "orders/TabelasOS.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace qelt::orders {

namespace {

// The condition on CODIGO supplies the WHERE, so the text that replaces the marker can start with
// AND.
const char* const kSqlListaServico = "SELECT O.* FROM OS_MASTER O WHERE O.CODIGO > 0 /*where*/";
// COALESCE keeps RAZAO from turning null when either the customer or the team name is missing, and
// does the same for the balance. The balance is TOTAL_GERAL less TOTAL_PRODUTOS: 500 and 200 give
// 300.
const char* const kSqlListaUniforme =
    "SELECT O.*, T.DESCRICAO AS TIPOTECIDO, P.DESCRICAO AS PRODUTO, P.FOTO, "
    "COALESCE(C.RAZAO, '') || COALESCE(O.NOME_TIME, '') AS RAZAO, "
    "COALESCE(O.TOTAL_GERAL, 0) - COALESCE(O.TOTAL_PRODUTOS, 0) AS SALDO_RESTANTE FROM OS_MASTER O "
    "LEFT JOIN TIPO_TECIDO T ON T.CODIGO = O.FK_TIPO_TECIDO LEFT JOIN PRODUTO P ON P.CODIGO = O.FK_PRODUTO "
    "LEFT JOIN PESSOA C ON C.CODIGO = O.FK_CLIENTE WHERE O.CODIGO > 0 /*where*/";

// The number a search column reads: whole for the number, decimal comma for the total.
double numeroDaBusca(const QString& texto, bool inteiro) {
    bool ok = false;
    double n = 0;
    if (inteiro) {
        // At most nine digits are let through, so the largest value, 999999999, fits an int. An
        // empty text, a sign or a separator fails the match and raises below.
        static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
        ok = digitos.match(texto).hasMatch();
        n = texto.toInt();
    } else {
        // Points are dropped as thousands marks and the comma is the decimal mark: "1.234,50"
        // becomes "1234,50" and reads as 1234.5.
        n = QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toDouble(QString(texto).remove(QLatin1Char('.')), &ok);
    }
    if (!ok) throw EOrdemServico(QStringLiteral("Digite um número para pesquisar nesta coluna."));
    return n;
}

} // namespace

TListaOrdens::TListaOrdens(core::TSessao sessao, TTipoOrdem tipo) : sessao_(std::move(sessao)), tipo_(tipo) {}

bool TListaOrdens::PesquisaPorParte() const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT PESQUISA_POR_PARTE FROM EMPRESA WHERE CODIGO = :C"),
                            {{"C", sessao_.Empresa}})
               .toString() == QLatin1String("S");
}

void TListaOrdens::PreparaLista(data::TQuery& q, const TFiltroOS& f) const {
    const bool uniforme = tipo_ == TTipoOrdem::Uniforme;
    static const char* const ordensServico[] = {"O.CODIGO",       "O.NUMERO_SERIE", "O.DATA_INICIO",
                                                "O.DATA_TERMINO", "O.NOME",         "O.DESCRICAO",
                                                "O.TOTAL_GERAL"};
    static const char* const ordensUniforme[] = {"O.CODIGO", "O.DATA_INICIO", "O.DATA_TERMINO", "O.NOME",
                                                 "O.TOTAL_GERAL"};
    // In both arrays the total is the last column, and the test for `total` further down relies on
    // that.
    const int ultima = uniforme ? 4 : 6;
    // The upper limit depends on the kind: column 5 is valid for the repair list but falls back to
    // the number on the uniform list.
    const int coluna = f.Coluna >= 0 && f.Coluna <= ultima ? f.Coluna : 0;
    // the repair list's period is the issue date, the uniform list's the order date
    QString where = QStringLiteral(" AND O.FK_EMPRESA = :EMPRESA AND O.%1 BETWEEN :INICIO AND :FIM")
                        .arg(uniforme ? QStringLiteral("DATA_INICIO") : QStringLiteral("DATA_EMISSAO"));
    QVariantMap p{{"EMPRESA", sessao_.Empresa}, {"INICIO", f.Inicio}, {"FIM", f.Fim}};
    const QString texto = f.Texto.trimmed();
    // The column name comes from the fixed arrays and goes into the SQL text, while what the user
    // typed goes in as a bound value.
    const QString campo = QLatin1String(uniforme ? ordensUniforme[coluna] : ordensServico[coluna]);
    const bool numero = coluna == 0, total = coluna == ultima;
    const bool data = uniforme ? (coluna == 1 || coluna == 2) : (coluna == 2 || coluna == 3);
    // A date column ignores the text and applies the period to itself as well. A repair order
    // issued within the period but started outside it therefore drops out when the start column is
    // chosen.
    if (data) {
        where += QStringLiteral(" AND %1 BETWEEN :INICIO AND :FIM").arg(campo);
    } else if (!texto.isEmpty()) {
        if (numero || total) {
            // This raises before the query is closed, which is what lets the caller keep its list.
            // The order number has to match exactly, and the total is a lower limit.
            p["NUM"] = numeroDaBusca(texto, numero);
            where += numero ? QStringLiteral(" AND O.CODIGO = :NUM")
                            : QStringLiteral(" AND O.TOTAL_GERAL >= :NUM");
        } else {
            // Only the repair list follows the setting; the uniform list searches from the start
            // of the text and does not read it.
            const QString parte = !uniforme && PesquisaPorParte() ? QStringLiteral("%") : QString();
            where += QStringLiteral(" AND %1 LIKE :TEXTO").arg(campo);
            p["TEXTO"] = parte + texto + QStringLiteral("%");
        }
    }
    static const char* const situacoes[] = {nullptr, "A", "F", "C"};
    // Orders with situation "I" have no tab of their own here and appear only under tab 0, which
    // adds no condition.
    if (f.Aba > 0 && f.Aba <= 3) {
        where += QStringLiteral(" AND O.SITUACAO = :SITUACAO");
        p["SITUACAO"] = QString::fromLatin1(situacoes[f.Aba]);
    }
    where += QStringLiteral(" ORDER BY ") + campo +
             (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    // Rows with the same value are ordered by number, ascending even when the chosen column is
    // descending.
    if (coluna != 0) where += QStringLiteral(", O.CODIGO");
    q.Close();
    q.SetSQL(QLatin1String(uniforme ? kSqlListaUniforme : kSqlListaServico));
    // The values can be bound only after this, because their parameter names arrive with the
    // inserted text.
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    VinculaParametros(q, p);
}

void TListaOrdens::PreparaImpressao(data::TQuery& ordem, data::TQuery& linhas, data::TQuery& imagens,
                                    int codigo) const {
    ordem.Close();
    // The list's SELECT is used again so that the printed uniform order has the same computed
    // columns, RAZAO and SALDO_RESTANTE among them.
    if (tipo_ == TTipoOrdem::Uniforme) {
        ordem.SetSQL(QLatin1String(kSqlListaUniforme));
        ordem.ReplaceMarker(QStringLiteral("/*where*/"), QStringLiteral(" AND O.CODIGO = :COD"));
    } else {
        // The test for an active attendant is part of the join, not of the WHERE: an inactive
        // attendant leaves the name blank instead of hiding the order.
        ordem.SetSQL(QStringLiteral(
            "SELECT O.*, V.NOME AS VIRTUAL_ATENDENTE FROM OS_MASTER O LEFT JOIN VENDEDORES V ON V.CODIGO = "
            "O.FK_ATENDENDE AND V.ATIVO = 'S' WHERE O.CODIGO = :COD"));
    }
    VinculaParametros(ordem, {{"COD", codigo}});
    linhas.Close();
    // Left joins keep the lines without a product or technician, and sorting by CODIGO prints them
    // in key order.
    linhas.SetSQL(QStringLiteral(
        "SELECT D.*, P.DESCRICAO AS PRODUTO, T.FANTASIA AS TECNICO FROM OS_DETALHE D LEFT JOIN PRODUTO P ON "
        "P.CODIGO = D.FK_PRODUTO LEFT JOIN PESSOA T ON T.CODIGO = D.FK_FUNCIONARIO WHERE D.FK_OS_MASTER = "
        ":COD "
        "ORDER BY D.CODIGO"));
    VinculaParametros(linhas, {{"COD", codigo}});
    imagens.Close();
    imagens.SetSQL(QStringLiteral("SELECT * FROM OS_IMAGEM WHERE FK_OS_MASTER = :COD ORDER BY ITEM, CODIGO"));
    VinculaParametros(imagens, {{"COD", codigo}});
}

QStringList TListaOrdens::ImagensDoPedido(int ordem) const {
    // The order by ITEM and CODIGO is the one PreparaImpressao uses, so these two files are the
    // first two images of the printout.
    const auto l =
        data::ExecRows(sessao_.Banco(),
                       QStringLiteral("SELECT FIRST 2 CAMINHO FROM OS_IMAGEM WHERE FK_OS_MASTER = :O ORDER "
                                      "BY ITEM, CODIGO"),
                       {{"O", ordem}});
    QStringList r;
    for (const QVariantMap& i : l) // a file no longer there is left out, its place kept
        r << (QFileInfo::exists(i.value("CAMINHO").toString()) ? i.value("CAMINHO").toString() : QString());
    return r;
}

QString TListaOrdens::ArquivoPdf(const QString& pasta, int ordem, const QDate& emissao) {
    // Dots separate the date because a slash cannot stand in a file name.
    return QDir(pasta).filePath(
        QStringLiteral("OS Numero %1-Data %2.pdf").arg(ordem).arg(emissao.toString("dd.MM.yyyy")));
}

// Punctuation counts as well: "(00) 90000-0000" has 15 characters and is refused, so a formatted
// number has to be stripped first.
void TListaOrdens::ConfereCelular(const QString& numero) {
    if (numero.size() != 10 && numero.size() != 11)
        throw EOrdemServico(QStringLiteral("Numero de Celular Inválido!"));
}

void TListaOrdens::EnviaWhats(int ordem, const QString& pdf, const QString& numero) const {
    ConfereCelular(numero);
    data::TConnection& banco = sessao_.Banco();
    // The company is joined by the session's code and may be missing; only an unknown order gives
    // an empty row.
    const QVariantMap o = data::ExecRow(
        banco,
        QStringLiteral("SELECT O.FK_CLIENTE, E.RAZAO FROM OS_MASTER O LEFT JOIN EMPRESA E ON E.CODIGO = :E "
                       "WHERE O.CODIGO = :O"),
        {{"E", sessao_.Empresa}, {"O", ordem}});
    if (o.isEmpty()) throw EOrdemServico(QStringLiteral("Nenhuma O. S. Selecionada."));
    const core::TMensagemZap m{pdf,
                               numero,
                               QStringLiteral("Conforme solicitado, segue O.S.:") + QString::number(ordem),
                               QString(),
                               o.value("FK_CLIENTE").toString(),
                               o.value("RAZAO").toString(),
                               QStringLiteral("ORDEM DE SERVIÇO")};
    EnfileiraZap(sessao_, m);
}

void EnfileiraZap(const core::TSessao& sessao, const core::TMensagemZap& m) {
    // The counter runs from 0 to 5, so at most six keys are tried. The key violation of the sixth
    // attempt, or an error of another kind on any attempt, goes to the caller.
    for (int tentativa = 0;; ++tentativa) {
        // The key is drawn inside the loop, since trying the same one again would only collide
        // again.
        const int codigo = data::ProximaChave(sessao.Banco(), QStringLiteral("GEN_MENSAGEM_ZAP_ID"),
                                              QStringLiteral("MENSAGEM_ZAP"));
        try {
            core::InsereMensagemZap(sessao, codigo, m);
            return;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
        }
    }
}

} // namespace qelt::orders
