/*
 * Fills the two printed reports, one for a remittance and one for a return file. Each Prepara
 * reads the header record of the session's company, loads the template, sets its variables, copies
 * the detail rows into an in-memory data set as ready-made text, and registers that set under a
 * name for the template. It returns false when the record or the template is not there, and
 * ShowRelatorio then shows nothing.
 */
#include "finance/cobranca/screens/RelatoriosCobranca.h"

#include "finance/cobranca/Formatacao.h"
#include "finance/cobranca/ServicoRemessa.h"
#include "finance/cobranca/ServicoRetorno.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QLocale>

namespace qelt::finance::cobranca {

namespace {

// An invalid date prints as an empty text; 5 March at 14:07:09 prints with two-digit day and
// month, as 05/03, then the year and the time.
QString dataHoraRelCobranca(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

// Every column is text because amounts, dates and documents are formatted before they are stored.
// The set is closed first, and the fields must be added before CreateDataSet builds it from them.
void colunasRelCobranca(data::TMemDataSet& ds, const QStringList& colunas) {
    ds.Close();
    for (const QString& c : colunas)
        ds.AddField(c, QMetaType(QMetaType::QString));
    ds.CreateDataSet();
}

} // namespace

bool TfrmREMESSArelatorio::Prepara(qint64 idRemessa) {
    FID_CBR_REMESSA = idRemessa;
    data::TConnection& conn = sessao_.Banco();
    data::TQuery r(&conn);
    // The condition is glued to the end of the service's SQL, so that text has to end inside its
    // WHERE clause, with no ORDER BY after it. A cancelled remittance therefore counts as not
    // found.
    r.SetSQL(TServicoRemessa::SqlRegistro() + QStringLiteral(" AND CANCELADA = 'N'"));
    r.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    r.ParamByName("ID_CBR_REMESSA").SetAsLargeInt(idRemessa);
    r.Open();
    // The record is tested first, so the template is loaded only when there is something to print.
    if (r.IsEmpty() || !Relatorio.LoadFromFile(QStringLiteral("RelRemessaCobranca"))) return false;
    const auto t = [&r](const char* c) { return r.FieldByName(QString::fromLatin1(c)).AsString(); };
    Relatorio.Variavel("EMPRESA", RazaoEmpresaCobranca(conn, sessao_.Empresa));
    Relatorio.Variavel("LINHA1", QString::fromUtf8("Remessa Número.: ") + QString::number(idRemessa));
    Relatorio.Variavel("LINHA2", QString::fromUtf8("Data Geração...: ") +
                                     dataHoraRelCobranca(r.FieldByName("DATA_GERACAO").AsDateTime()));
    // Prints the path as stored, folder included, while the remittance list shows only the file's
    // name.
    Relatorio.Variavel("LINHA3", QStringLiteral("Arquivo Gerado.: ") + t("LOCAL_ARQUIVO"));
    // Bank and branch are padded with zeros to 3 and 5 digits: bank 33 and branch 1234 print as
    // "033 01234", followed by the account as stored.
    Relatorio.Variavel("LINHA4", QStringLiteral("Conta Cedente..: %1 %2 %3")
                                     .arg(r.FieldByName("IDBANCO").AsInteger(), 3, 10, QLatin1Char('0'))
                                     .arg(t("AGENCIA").trimmed().toInt(), 5, 10, QLatin1Char('0'))
                                     .arg(t("CONTA")));
    Relatorio.Variavel("IMPRESSAO", dataHoraRelCobranca(sessao_.AgoraLocal()));

    colunasRelCobranca(Linhas, {"CODIGO", "VALOR", "VENCIMENTO", "CLIENTE", "PAG", "ALT", "CANC", "DOC"});
    data::TQuery q(&conn);
    // The rows come from the service's snapshot query for this remittance, with the same two
    // parameters as the header.
    q.SetSQL(TServicoRemessa::SqlSnapshot());
    q.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    q.ParamByName("ID_CBR_REMESSA").SetAsLargeInt(idRemessa);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // Captures the query by reference and so reads the row the loop stands on.
        const auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
        Linhas.Append();
        Linhas.FieldByName("CODIGO").SetAsString(c("ID_CBR_TITULOS"));
        Linhas.FieldByName("VALOR").SetAsString(br::FormataReais(q.FieldByName("VALOR").AsFloat()));
        Linhas.FieldByName("VENCIMENTO")
            .SetAsString(q.FieldByName("DT_VENCIMENTO").AsDate().toString("dd/MM/yyyy"));
        // Cut to 22 characters: a name of 30 loses its last 8.
        Linhas.FieldByName("CLIENTE").SetAsString(c("CLI_RAZAOSOCIAL").left(22));
        Linhas.FieldByName("PAG").SetAsString(c("PAGAMENTO_LOJA"));
        Linhas.FieldByName("ALT").SetAsString(c("ALTERACAO_LOJA"));
        Linhas.FieldByName("CANC").SetAsString(c("CANCELAMENTO_LOJA"));
        Linhas.FieldByName("DOC").SetAsString(FormatarCPFCNPJ(c("CLI_CNPJCPF")));
        Linhas.Post();
    }
    // Registered once the rows are complete. The name has to match the one the template uses for
    // its data.
    Relatorio.RegistrarDataSet(QStringLiteral("frxDBRemessa"), Linhas);
    return true;
}

// The report and its rows live on the stack, so they exist until ShowReport returns. A false from
// Prepara ends the call without a message, and the caller is not told.
void TfrmREMESSArelatorio::ShowRelatorio(const core::TSessao& sessao, qint64 idRemessa) {
    TfrmREMESSArelatorio f(sessao);
    if (f.Prepara(idRemessa)) f.Relatorio.ShowReport();
}

bool TfrmRETORNOrelatorio::Prepara(qint64 idRetorno) {
    FID_CBR_RETORNO = idRetorno;
    data::TConnection& conn = sessao_.Banco();
    data::TQuery r(&conn);
    // Unlike the remittance report, the header has no condition on the record's state: open,
    // processed and archived files can all be printed.
    r.SetSQL(QStringLiteral("SELECT * FROM CBR_RETORNO WHERE ID_EMPRESA = :E AND ID_CBR_RETORNO = :R"));
    r.ParamByName("E").SetAsInteger(sessao_.Empresa);
    r.ParamByName("R").SetAsLargeInt(idRetorno);
    r.Open();
    if (r.IsEmpty() || !Relatorio.LoadFromFile(QStringLiteral("RelRetornoCobranca"))) return false;
    const auto t = [&r](const char* c) { return r.FieldByName(QString::fromLatin1(c)).AsString(); };
    Relatorio.Variavel("EMPRESA", RazaoEmpresaCobranca(conn, sessao_.Empresa));
    Relatorio.Variavel("LINHA1", QString::fromUtf8("Retorno Número.....: ") + QString::number(idRetorno));
    Relatorio.Variavel("LINHA2", QStringLiteral("Data Cadastro......: ") +
                                     dataHoraRelCobranca(r.FieldByName("DTHORA_CADASTRO").AsDateTime()));
    // Processing wins over archiving: a file with both dates prints only the processing date, one
    // with just the archiving date prints that, and one with neither prints the sentence saying it
    // was not processed.
    QString estado;
    if (!r.FieldByName("DTHORA_PROCESSAMENTO").IsNull())
        estado = QStringLiteral("Data Processamento.: ") +
                 dataHoraRelCobranca(r.FieldByName("DTHORA_PROCESSAMENTO").AsDateTime());
    else if (!r.FieldByName("DTHORA_ARQUIVAMENTO").IsNull())
        estado = QStringLiteral("Data Arquivamento..: ") +
                 dataHoraRelCobranca(r.FieldByName("DTHORA_ARQUIVAMENTO").AsDateTime());
    else
        estado = QString::fromUtf8("Data Arquivamento..: Arquivo ainda não processado.");
    Relatorio.Variavel("LINHA3", estado);
    // Folder and name are joined with nothing between them, so ARQUIVO_LOCAL has to end with its
    // own separator.
    Relatorio.Variavel("LINHA4",
                       QStringLiteral("Arquivo............: ") + t("ARQUIVO_LOCAL") + t("ARQUIVO_NOME"));
    Relatorio.Variavel("IMPRESSAO", dataHoraRelCobranca(sessao_.AgoraLocal()));
    // brackets in a template's text open an expression: the legend comes as a value
    Relatorio.Variavel("LEGENDA",
                       QString::fromUtf8("Legenda: [Rc - Recusado], [Nr  Não Registrado], [Jl - Já "
                                         "Liquidado], [Lt - Liquidado por Limite de Tempo], [Lc - "
                                         "Localizado]"));

    colunasRelCobranca(Linhas, {"NOSSO", "VDOC", "VPAGO", "VJUROS", "VDESC", "VDESP", "OCORRENCIA", "RC",
                                "NR", "JL", "LT", "LC", "SACADO", "DOC"});
    data::TQuery q(&conn);
    // The same items query as the screen's second grid, so paper and screen draw on the same rows.
    q.SetSQL(TServicoRetorno::SqlItens());
    q.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    q.ParamByName("ID_CBR_RETORNO").SetAsLargeInt(idRetorno);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
        // Amounts go through one formatter, so the five value columns look alike on paper.
        const auto v = [&q](const char* n) {
            return br::FormataReais(q.FieldByName(QString::fromLatin1(n)).AsFloat());
        };
        Linhas.Append();
        Linhas.FieldByName("NOSSO").SetAsString(c("NOSSO_NUMERO"));
        Linhas.FieldByName("VDOC").SetAsString(v("VALOR_DOCUMENTO"));
        Linhas.FieldByName("VPAGO").SetAsString(v("VALOR_PAGO"));
        Linhas.FieldByName("VJUROS").SetAsString(v("VALOR_JUROS"));
        Linhas.FieldByName("VDESC").SetAsString(v("VALOR_DESCONTO"));
        Linhas.FieldByName("VDESP").SetAsString(v("VALOR_DESPESA"));
        // Cut to 15 characters, as the payer's name below is cut to 22.
        Linhas.FieldByName("OCORRENCIA").SetAsString(c("TIPO_OCORRENCIA_DESC").left(15));
        // The five marks are copied as stored; their column names match the abbreviations
        // explained in LEGENDA.
        Linhas.FieldByName("RC").SetAsString(c("TITULO_RECUSADO"));
        Linhas.FieldByName("NR").SetAsString(c("TITULO_SEMREGISTRO"));
        Linhas.FieldByName("JL").SetAsString(c("TITULO_JALIQUIDADO"));
        Linhas.FieldByName("LT").SetAsString(c("TITULO_LIQUIDADO_LIMITEP"));
        Linhas.FieldByName("LC").SetAsString(c("TITULO_LOCALIZADO"));
        Linhas.FieldByName("SACADO").SetAsString(c("RAZAO").left(22));
        // Printed as the query gives it, without the FormatarCPFCNPJ step used in the remittance
        // report.
        Linhas.FieldByName("DOC").SetAsString(c("CNPJ"));
        Linhas.Post();
    }
    Relatorio.RegistrarDataSet(QStringLiteral("frxDBRetorno"), Linhas);
    return true;
}

void TfrmRETORNOrelatorio::ShowRelatorio(const core::TSessao& sessao, qint64 idRetorno) {
    TfrmRETORNOrelatorio f(sessao);
    // Linhas belongs to f, so the registered rows stay valid while the report is shown.
    if (f.Prepara(idRetorno)) f.Relatorio.ShowReport();
}

} // namespace qelt::finance::cobranca
