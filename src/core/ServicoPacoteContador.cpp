/*
 * Builds a month's package of fiscal note XML files and PDF reports and mails it to the
 * accountant. Executar is the automatic route: it decides whether today calls for an attempt,
 * records that attempt in LOG_MASTER and lets rodar generate and send. The Gerar methods hand
 * nothing to the mail step directly; they leave files in the period's folder, and EnviarEmail
 * finds them there by name, so both sides must build the same names. Failures travel as
 * exceptions, which Executar turns into a pending log row. The clock, the progress display, the
 * online test and the PDF writer come from the environment given to the constructor.
 */
#include "core/ServicoPacoteContador.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/net/Mail.h"
#include "platform/os/Relogio.h"
#include "platform/os/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::core {

namespace {

const QString kTitulo = QStringLiteral("Envio XML Automático");

QString DataBR(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// LOG_MASTER.DESCRICAO holds 100 characters.
QString CabeNoLog(const QString& texto) {
    return texto.left(100);
}

// Writes the text as UTF-8. A write error is raised again as EPacoteContador with the original
// nested inside, so callers deal with one exception type and the cause is kept.
void GravaTexto(const QString& arquivo, const QString& texto) {
    try {
        os::GravarArquivo(arquivo, texto.toUtf8());
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EPacoteContador({}, {}, e));
    }
}

// A missing file is fine; one that exists and cannot be removed raises, because an old file left
// in place could be taken for the new one.
void ApagaSeExiste(const QString& arquivo) {
    if (QFileInfo::exists(arquivo) && !QFile::remove(arquivo))
        throw EPacoteContador("Não foi possível substituir o arquivo " + arquivo);
}

// The kinds of note the package carries, told apart by table and situation codes.
struct TTipoNota {
    const char* tabela;
    const char* autorizada;
    // Compared with SITUACAO to decide whether a note's cancellation XML goes out in place of its
    // authorised one.
    const char* cancelada;
    // Subfolder of the period's folder that receives the loose XML files before they are zipped.
    const char* pasta;
    const char* erro;
};
// The two tables code the same situations differently: transmitted and cancelled are 'T' and 'C'
// for NFC-e, '2' and '3' for NF-e.
const TTipoNota kNFCe{"NFCE_MASTER", "T", "C", "NFCe", "ERRO XML não encontrado NFCe. "};
const TTipoNota kNFe{"NFE_MASTER", "2", "3", "NFe", "ERRO XML não encontrado NFe. "};

// Binds both limits as plain dates, so the 23:59:59.999 carried by EndDate does not reach the
// queries. The SQL must name its parameters :INI and :FIM.
void ParamPeriodo(data::TQuery& q, const TPeriodo& p) {
    q.ParamByName("INI").SetAsDate(p.StartDate);
    q.ParamByName("FIM").SetAsDate(p.EndDate.date());
}

} // namespace

// Goes to the first of the month before stepping back, so the day never has to be adjusted and
// January leads to December of the year before. For 5 March 2024 the period is 1 to 29 February
// 2024 and the folder is "202402".
TPeriodo GetPeriodoAnterior(const QDate& hoje) {
    TPeriodo p;
    p.StartDate = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    p.EndDate = QDateTime(p.StartDate.addDays(p.StartDate.daysInMonth() - 1), QTime(23, 59, 59, 999));
    p.FolderName = p.StartDate.toString(QStringLiteral("yyyyMM"));
    return p;
}

// The folder name comes from the start date alone: 15 January to 10 March 2024 is kept under
// "202401".
TPeriodo PeriodoDe(const QDate& inicio, const QDate& fim) {
    return {inicio, QDateTime(fim, QTime(23, 59, 59, 999)), inicio.toString(QStringLiteral("yyyyMM"))};
}

// Days 2 to 10 of the month, both included: the start is day 2 and eight days more give day 10.
// Day 1 is refused.
bool DentroDaJanelaEnvio(const QDate& hoje) {
    const QDate inicio(hoje.year(), hoje.month(), 2);
    return hoje >= inicio && hoje <= inicio.addDays(8);
}

// Writes the files into a new archive under their bare names, without folders. libzip reads the
// sources only when the archive is closed, so the files must stay in place until then. It also
// writes no file for an archive without entries, which is why callers stop earlier when they have
// nothing to pack.
void CompactaArquivos(const QString& zip, const QStringList& arquivos) {
    int erro = 0;
    zip_t* z = os::Zip().open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z) throw EPacoteContador("Não foi possível criar o arquivo " + zip);
    struct Fecha {
        // A reference, so that clearing `z` after a successful close also disarms this destructor.
        // On any exception before that, the archive is discarded without being written.
        zip_t*& z;
        ~Fecha() {
            if (z) os::Zip().discard(z);
        }
    } fecha{z};
    for (const QString& a : arquivos) {
        if (!QFileInfo(a).isFile()) throw EPacoteContador("Arquivo não encontrado: " + a);
        zip_source_t* s = os::Zip().source_file(z, QFile::encodeName(a).constData(), 0, -1);
        if (!s) throw EPacoteContador("Não foi possível ler o arquivo " + a);
        // The overwrite flag lets two paths with the same file name share one entry, the later one
        // winning; without it the second add would fail.
        const zip_int64_t i = os::Zip().file_add(z, QFileInfo(a).fileName().toUtf8().constData(), s,
                                                 ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // libzip takes over the source only when the add succeeds, so after a failure it must
            // be freed here, and after a success it must not be.
            os::Zip().source_free(s);
            throw EPacoteContador("Não foi possível compactar o arquivo " + a);
        }
        os::Zip().set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 0);
    }
    // A failed close leaves the handle open, so `z` keeps its value and the destructor discards
    // it. A successful close frees it, and a discard after that would touch released memory.
    const int r = os::Zip().close(z);
    if (r != 0) throw EPacoteContador("Não foi possível gravar o arquivo " + zip);
    z = nullptr;
}

TServicoPacoteContador::TServicoPacoteContador(TSessao sessao, TAmbientePacote ambiente)
    : sessao_(std::move(sessao)), amb_(std::move(ambiente)) {}

// Every date and time in this class is read here, so a clock supplied by the environment moves the
// sending window, the period and the log together.
QDateTime TServicoPacoteContador::agora() const {
    return (amb_.Relogio ? *amb_.Relogio : os::RelogioSistema()).Agora();
}

// The progress callbacks are optional; without one, the line or bar update is dropped.
void TServicoPacoteContador::linha(const QString& texto) const {
    if (amb_.Linha) amb_.Linha(texto);
}

void TServicoPacoteContador::barra(int posicao, int maximo) const {
    if (amb_.Barra) amb_.Barra(posicao, maximo);
}

// The generators write here and the mail step reads from here, so two runs for the same month
// share one folder.
QString TServicoPacoteContador::Pasta(const TPeriodo& p) const {
    return amb_.PastaPrograma + "/XML/" + p.FolderName;
}

// Example: on 5 March 2024, with the option on and no earlier row, February is logged and tried.
// If it fails, another call that day finds the pending row and does nothing, and 6 March tries
// again. After a success, February is not sent again, and after 10 March it is no longer tried.
// The cheap checks come first, so a day with nothing to do writes no row.
TServicoPacoteContador::TResultado TServicoPacoteContador::Executar() {
    data::TQuery q(sessao_.Conexao);
    q.SetSQL("SELECT ENVIARXMLAUTO FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA");
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("ENVIARXMLAUTO").AsString() != "S") return TResultado::NadaFeito;

    const QDate hoje = agora().date();
    if (!DentroDaJanelaEnvio(hoje)) return TResultado::NadaFeito;
    const TPeriodo p = GetPeriodoAnterior(hoje);

    // one attempt a day, none once the month went out
    data::TQuery log(sessao_.Conexao);
    // DATA holds the first day of the period, not the day of the run, which is in TENTATIVA. A
    // success therefore blocks the period on every later day, while a pending row blocks only its
    // own day.
    log.SetSQL("SELECT COUNT(*) FROM LOG_MASTER WHERE DATA = :INI AND TENTATIVA IS NOT NULL AND "
               "(OPERACAO = 'SUCESSO' OR (OPERACAO = 'PENDENTE' AND TENTATIVA = :HOJE))");
    log.ParamByName("INI").SetAsDate(p.StartDate);
    log.ParamByName("HOJE").SetAsDate(hoje);
    log.Open();
    if (log.Fields(0).AsInteger() > 0) return TResultado::NadaFeito;

    // The row is committed before any work starts, so a run that is interrupted, or stops at the
    // offline check below, still counts as today's attempt.
    const int codigo = insereLog(p);
    if (amb_.Online && !amb_.Online()) return TResultado::Pendente; // the row stays "PROCESSANDO."
    try {
        return rodar(p, codigo);
    } catch (const std::exception& e) {
        // The log row takes at most 100 characters of the message; the remote log gets the whole
        // text. The exception ends here, and the caller only sees Pendente.
        const QString texto = QString::fromUtf8(e.what());
        atualizaLog(codigo, "PENDENTE", CabeNoLog(texto));
        if (amb_.LogRemoto) amb_.LogRemoto(kTitulo, texto);
        return TResultado::Pendente;
    }
}

// Reserves the key and inserts the row in one transaction, then returns the key so that
// atualizaLog can later change this same row.
int TServicoPacoteContador::insereLog(const TPeriodo& p) {
    data::TTransactionGuard t(*sessao_.Conexao);
    const int codigo = data::ProximaChave(*sessao_.Conexao, "GEN_LOG_MASTER_ID", "LOG_MASTER");
    // One reading serves both the time and the attempt date, so they cannot fall on different
    // sides of midnight. The `this->` is needed because the local variable hides the method.
    const QDateTime agora = this->agora();
    data::TQuery i(sessao_.Conexao);
    i.SetSQL("INSERT INTO LOG_MASTER (CODIGO, DATA, HORA, TENTATIVA, TELA, OPERACAO, DESCRICAO) "
             "VALUES (:CODIGO, :DATA, :HORA, :TENTATIVA, :TELA, 'PENDENTE', :DESCRICAO)");
    i.ParamByName("CODIGO").SetAsInteger(codigo);
    i.ParamByName("DATA").SetAsDate(p.StartDate);
    i.ParamByName("HORA").SetAsTime(agora.time());
    i.ParamByName("TENTATIVA").SetAsDate(agora.date());
    i.ParamByName("TELA").SetAsString(amb_.NomeComputador.left(30));
    i.ParamByName("DESCRICAO").SetAsString("ENVIO DE XML REFERENTE A: " + p.FolderName + " - PROCESSANDO.");
    i.ExecSQL();
    t.Commit();
    return codigo;
}

// Changes only the time, outcome and description. DATA and TENTATIVA stay as inserted, and
// Executar relies on them to recognise the period and the day of the attempt.
void TServicoPacoteContador::atualizaLog(int codigo, const QString& operacao, const QString& descricao) {
    data::TTransactionGuard t(*sessao_.Conexao);
    data::TQuery u(sessao_.Conexao);
    u.SetSQL("UPDATE LOG_MASTER SET HORA = :HORA, OPERACAO = :OPERACAO, DESCRICAO = :DESCRICAO WHERE CODIGO "
             "= :CODIGO");
    u.ParamByName("HORA").SetAsTime(agora().time());
    u.ParamByName("OPERACAO").SetAsString(operacao);
    u.ParamByName("DESCRICAO").SetAsString(CabeNoLog(descricao));
    u.ParamByName("CODIGO").SetAsInteger(codigo);
    u.ExecSQL();
    t.Commit();
}

// Generates the files, sends them and writes the outcome to the log row `codigo`. Errors are not
// caught here: they go up to Executar, which marks the row as pending.
TServicoPacoteContador::TResultado TServicoPacoteContador::rodar(const TPeriodo& p, int codigo) {
    const QString pasta = Pasta(p);
    if (!QDir().mkpath(pasta)) throw EPacoteContador("Não foi possível criar a pasta " + pasta);

    data::TQuery c(sessao_.Conexao);
    // the company's accountant; rows kept from before accountants had a company serve too
    c.SetSQL("SELECT EMAIL FROM CONTADOR WHERE TRIM(COALESCE(EMAIL, '')) <> '' AND (FK_EMPRESA = :EMPRESA OR "
             "FK_EMPRESA IS NULL) ORDER BY CASE WHEN FK_EMPRESA IS NULL THEN 1 ELSE 0 END, EMAIL");
    c.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    c.Open();
    // Only the first row is used: the company's own accountant comes before one without a company,
    // and the e-mail address orders equals. An empty result is accepted for now and refused just
    // before sending.
    const QString email = c.IsEmpty() ? QString() : c.FieldByName("EMAIL").AsString().trimmed();

    data::TQuery off(sessao_.Conexao);
    off.SetSQL(
        "SELECT COUNT(*) FROM NFCE_MASTER WHERE SITUACAO = 'O' AND DATA_EMISSAO BETWEEN :INI AND :FIM");
    ParamPeriodo(off, p);
    off.Open();
    data::TQuery nf(sessao_.Conexao);
    nf.SetSQL(
        "SELECT COUNT(*) FROM NFE_MASTER WHERE SITUACAO IN ('2', '3') AND DATA_EMISSAO BETWEEN :INI AND "
        ":FIM AND FKEMPRESA = :EMPRESA");
    ParamPeriodo(nf, p);
    nf.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    nf.Open();

    QString texto;
    // Offline NFC-e ('O') in a month without transmitted or cancelled NF-e stop the package:
    // support is notified instead, and the row stays pending so that a later day tries again. With
    // 3 offline notes and 0 NF-e this branch runs; with 3 and 1 the package is built.
    if (off.Fields(0).AsInteger() > 0 && nf.Fields(0).AsInteger() == 0) {
        if (!amb_.Online || amb_.Online()) {
            EnviarEmailOFF(p);
            texto = "CONTINGENCIAS NO MÊS: " + p.FolderName + " - ENVIADO COM SUCESSO!";
        } else {
            texto = "CONTINGENCIAS NO MÊS: " + p.FolderName + " - FALHA NO ENVIO DE EMAIL!";
        }
        atualizaLog(codigo, "PENDENTE", texto);
        if (amb_.LogRemoto) amb_.LogRemoto(kTitulo, texto);
        return TResultado::Pendente;
    }

    // The returned flags are not needed, because EnviarEmail checks the folder for what was made.
    // Each call first removes its own earlier files, so a month that no longer has notes of a kind
    // does not send the old ones.
    GerarCompras(p);
    GerarNFCe(p);
    GerarNFe(p);
    TResultado r = TResultado::Pendente;
    // Asked again because the connection may have dropped while the files were being made. When
    // offline, the files stay in the folder and the row remains pending.
    if (!amb_.Online || amb_.Online()) {
        // Raised only after the generation, so the package is on disk even when there is nobody to
        // mail it to.
        if (email.isEmpty()) throw EPacoteContador("ERRO Nenhum e-mail de contador cadastrado.");
        EnviarEmail(p, email);
        texto = "ENVIO DE XML REFERENTE A: " + p.FolderName + " - ENVIADO COM SUCESSO!";
        atualizaLog(codigo, "SUCESSO", texto);
        r = TResultado::Sucesso;
    } else {
        texto = "ENVIO DE XML REFERENTE A: " + p.FolderName + " - FALHA NO ENVIO DE EMAIL!";
        atualizaLog(codigo, "PENDENTE", texto);
    }
    if (amb_.LogRemoto) amb_.LogRemoto(kTitulo, texto);
    return r;
}

// Writes one XML per finished purchase, then the PDF and the ZIP. Returns false, leaving neither
// of the two behind, when the period has no purchase or none of them has a key.
bool TServicoPacoteContador::GerarCompras(const TPeriodo& p) {
    const QString pasta = Pasta(p);
    const QString zip = pasta + "/Entradas " + p.FolderName + ".zip";
    const QString pdf = pasta + "/Entradas " + p.FolderName + ".pdf";
    linha(QStringLiteral("  • Consultando NFe de entrada"));
    ApagaSeExiste(zip); // a pair of an earlier run never goes out with this one
    ApagaSeExiste(pdf);
    data::TQuery q(sessao_.Conexao);
    q.SetSQL(
        "SELECT NR_NOTA, DTENTRADA, DTEMISSAO, FORNECEDOR, CHAVE, STATUS, SERIE, XML, TOTAL FROM COMPRA "
        "WHERE STATUS = 'F' AND DTENTRADA BETWEEN :INI AND :FIM AND EMPRESA = :EMPRESA AND XML IS NOT NULL "
        "AND CHAVE IS NOT NULL ORDER BY DTENTRADA, NR_NOTA");
    ParamPeriodo(q, p);
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    if (q.IsEmpty()) {
        linha(QStringLiteral("  • Nenhuma entrada encontrada"));
        return false;
    }
    linha(QStringLiteral("  • Gerando arquivos XML de entrada"));
    const QString sub = pasta + "/Compras";
    if (!QDir().mkpath(sub)) throw EPacoteContador("Não foi possível criar a pasta " + sub);
    QStringList lista;
    const int total = q.RecordCount();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString chave = q.FieldByName("CHAVE").AsString().trimmed();
        // a purchase typed without its key has no file to name: it stays out, the rest goes
        if (chave.isEmpty()) {
            linha(QStringLiteral("  • Compra %1 sem chave: fora do pacote")
                      .arg(q.FieldByName("NR_NOTA").AsString()));
            continue;
        }
        // The key becomes a file name, and a separator or ".." would place the file outside the
        // Compras folder. Unlike an empty key, which only skips its purchase, this stops the whole
        // package.
        if (chave.contains('/') || chave.contains('\\') || chave.contains(".."))
            throw EPacoteContador("Chave inválida na compra " + q.FieldByName("NR_NOTA").AsString());
        const QString arquivo = sub + "/" + chave + "-nfe.xml";
        GravaTexto(arquivo, q.FieldByName("XML").AsString());
        lista << arquivo;
        // Counts files written against rows read, so skipped purchases leave the bar short of its
        // maximum: 10 rows with 2 skipped end at 8 of 10.
        barra(lista.size(), total);
    }
    if (lista.isEmpty()) {
        linha(QStringLiteral("  • Nenhuma entrada com chave"));
        return false;
    }
    // The loop left the query at its end; the report reads the same query and needs it back on the
    // first row.
    q.First();
    linha(QStringLiteral("  • Gerando relátorios de entrada"));
    exportaPdf(p, "RelCompras", pdf, {{"frxDBCompra", &q}});
    CompactaArquivos(zip, lista);
    return true;
}

namespace {

// The access key becomes a file name: only digits, as the keys are.
QString ArquivoDaChave(const QString& pasta, const QString& chave, const QString& numero) {
    const QString c = chave.trimmed();
    // The key is trimmed and may not be empty or contain a slash, a backslash or ".."; the error
    // names the note by its number.
    if (c.isEmpty() || c.contains('/') || c.contains('\\') || c.contains(".."))
        throw EPacoteContador("Chave inválida na nota " + numero);
    return pasta + "/" + c + "-nfe.xml";
}

} // namespace

namespace {

// Writes one file per note of the open query and appends its path to `lista`, which the caller
// then zips. NFC-e and NF-e share it, with `t` supplying the cancelled code and the error text.
// The query must provide NUMERO, XML, SITUACAO, XML_CANCELAMENTO and CHAVE.
void GerarXmlNotas(data::TQuery& q, const TTipoNota& t, const QString& sub, QStringList& lista,
                   TTipoPacote tipo, const std::function<void(int, int)>& barra) {
    // the export screen puts the number right after the full stop
    QString erro = QString::fromUtf8(t.erro);
    // For note 123 the message ends in "NFCe.123" here and in "NFCe. 123" for the other package
    // type.
    if (tipo == TTipoPacote::Exportacao) erro = erro.trimmed();
    const int total = q.RecordCount();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString numero = q.FieldByName("NUMERO").AsString();
        const QString xml = q.FieldByName("XML").AsString();
        // One note without its XML stops the whole package, where a purchase without a key is
        // merely left out. This applies to cancelled notes too, even when their cancellation XML
        // is present.
        if (xml.trimmed().isEmpty()) throw EPacoteContador(erro + numero);
        QString texto = xml;
        // A cancelled note goes out as its cancellation XML; when that is null or blank, the
        // authorised XML is used instead.
        if (q.FieldByName("SITUACAO").AsString() == QLatin1String(t.cancelada) &&
            !q.FieldByName("XML_CANCELAMENTO").IsNull() &&
            !q.FieldByName("XML_CANCELAMENTO").AsString().trimmed().isEmpty())
            texto = q.FieldByName("XML_CANCELAMENTO").AsString();
        const QString arquivo = ArquivoDaChave(sub, q.FieldByName("CHAVE").AsString(), numero);
        GravaTexto(arquivo, texto);
        lista << arquivo;
        barra(lista.size(), total);
    }
}

} // namespace

// Collects the transmitted and cancelled NFC-e of the period. The PDF is made before the ZIP, and
// both must exist for EnviarEmail to attach either. False means there were no notes and no files
// were made.
bool TServicoPacoteContador::GerarNFCe(const TPeriodo& p) {
    const QString pasta = Pasta(p);
    const QString zip = pasta + "/XML NFC-e " + p.FolderName + ".zip";
    const QString pdf = pasta + "/Lista NFC-e " + p.FolderName + ".pdf";
    linha(QStringLiteral("  • Consultando NFC-e emitidas"));
    ApagaSeExiste(zip);
    ApagaSeExiste(pdf);
    data::TQuery q(sessao_.Conexao);
    q.SetSQL(
        "SELECT NUMERO, DATA_EMISSAO, CHAVE, TRIB_FED, TRIB_EST, TRIB_MUN, TRIB_IMP, SITUACAO, SERIE, XML, "
        "XML_CANCELAMENTO, TOTAL FROM NFCE_MASTER WHERE SITUACAO IN ('T', 'C') AND DATA_EMISSAO BETWEEN :INI "
        "AND :FIM AND FKEMPRESA = :EMPRESA ORDER BY NUMERO");
    ParamPeriodo(q, p);
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    if (q.IsEmpty()) {
        linha(QStringLiteral("  • Nenhuma NFC-e encontrada"));
        return false;
    }
    linha(QStringLiteral("  • Gerando arquivos XML das NFC-e"));
    const QString sub = pasta + "/" + kNFCe.pasta;
    if (!QDir().mkpath(sub)) throw EPacoteContador("Não foi possível criar a pasta " + sub);
    QStringList lista;
    GerarXmlNotas(q, kNFCe, sub, lista, amb_.Tipo, [this](int i, int n) { barra(i, n); });

    data::TQuery d(sessao_.Conexao); // FiltraRelatorioD
    // The printed list and the tax totals below take only 'T' notes, while the ZIP also holds the
    // cancelled ones, so the two can differ in number.
    d.SetSQL(
        "SELECT NUMERO, DATA_EMISSAO, CHAVE, PROTOCOLO, SITUACAO, SUM(TOTAL) AS TOTAL, CASE SITUACAO "
        "WHEN 'T' THEN 'TRANSMITIDO' WHEN 'D' THEN 'DUPLICIDADE' WHEN 'C' THEN 'CANCELADO' WHEN 'I' THEN "
        "'INUTILIZADO' WHEN 'G' THEN 'GRAVADO' WHEN 'O' THEN 'OFF LINE' WHEN 'X' THEN 'DENEGADO' END AS "
        "VIRTUAL_SITUACAO FROM NFCE_MASTER WHERE SITUACAO = 'T' AND DATA_EMISSAO BETWEEN :INI AND :FIM AND "
        "FKEMPRESA = :EMPRESA "
        "GROUP BY NUMERO, DATA_EMISSAO, CHAVE, PROTOCOLO, SITUACAO ORDER BY SITUACAO, DATA_EMISSAO, NUMERO");
    ParamPeriodo(d, p);
    d.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    d.Open();
    data::TQuery t(sessao_.Conexao); // FiltraImposto
    // Adds up the items by CST and CSOSN. The COALESCE calls matter because null plus a number is
    // null in SQL: an item of 100 with no OUTROS counts as 100 instead of dropping out of the sum.
    t.SetSQL("SELECT D.CSTICMS AS CST, D.CSOSN, SUM(COALESCE(D.TOTAL, 0) + COALESCE(D.OUTROS, 0)) AS TOTAL "
             "FROM NFCE_DETALHE D JOIN NFCE_MASTER M ON M.CODIGO = D.FKVENDA WHERE M.SITUACAO = 'T' AND "
             "M.FKEMPRESA = :EMPRESA AND M.DATA_EMISSAO BETWEEN :INI AND :FIM GROUP BY D.CSTICMS, D.CSOSN "
             "ORDER BY D.CSTICMS, D.CSOSN");
    ParamPeriodo(t, p);
    t.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    t.Open();
    t.First();
    linha(QStringLiteral("  • Gerando relátorios de NFC-e"));
    exportaPdf(p, "ListadeNFCe", pdf, {{"frxDBRelatorioD", &d}, {"frxDBTributacao", &t}}, {});
    linha(QStringLiteral("  • Compactando arquivos"));
    CompactaArquivos(zip, lista);
    return true;
}

// Follows the same steps as GerarNFCe, with the NF-e table and its numeric situation codes, and
// without the tax totals.
bool TServicoPacoteContador::GerarNFe(const TPeriodo& p) {
    const QString pasta = Pasta(p);
    const QString zip = pasta + "/XML NF-e " + p.FolderName + ".zip";
    const QString pdf = pasta + "/Lista NF-e " + p.FolderName + ".pdf";
    linha(QStringLiteral("  • Consultando NF emitidas"));
    ApagaSeExiste(zip);
    ApagaSeExiste(pdf);
    data::TQuery q(sessao_.Conexao);
    q.SetSQL(
        "SELECT NUMERO, DATA_EMISSAO, CHAVE, TRIB_FED, TRIB_EST, TRIB_MUN, TRIB_IMP, SITUACAO, SERIE, XML, "
        "XML_CANCELAMENTO FROM NFE_MASTER WHERE SITUACAO IN ('2', '3') AND DATA_EMISSAO BETWEEN :INI AND "
        ":FIM "
        "AND FKEMPRESA = :EMPRESA ORDER BY NUMERO");
    ParamPeriodo(q, p);
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    if (q.IsEmpty()) {
        linha(QStringLiteral("  • Nenhuma NF-e encontrada"));
        return false;
    }
    linha(QStringLiteral("  • Gerando arquivos XML das NF-e"));
    const QString sub = pasta + "/" + kNFe.pasta;
    if (!QDir().mkpath(sub)) throw EPacoteContador("Não foi possível criar a pasta " + sub);
    QStringList lista;
    GerarXmlNotas(q, kNFe, sub, lista, amb_.Tipo, [this](int i, int n) { barra(i, n); });

    data::TQuery r(sessao_.Conexao); // qryRelatorio
    // Unlike the NFC-e list, this one prints the cancelled notes as well, ordered after the
    // transmitted ones because '3' sorts after '2'.
    r.SetSQL(
        "SELECT NUMERO, DATA_EMISSAO, CHAVE, SITUACAO, PROTOCOLO, TOTAL, CASE SITUACAO WHEN '1' THEN "
        "'ABERTA' "
        "WHEN '2' THEN 'TRANSMITIDA' WHEN '3' THEN 'CANCELADA' WHEN '4' THEN 'DUPLICIDADE' WHEN '5' THEN "
        "'INUTILIZADA' WHEN '6' THEN 'DENEGADA' WHEN '7' THEN 'CONTINGÊNCIA' END AS VIRTUAL_SITUACAO FROM "
        "NFE_MASTER WHERE SITUACAO IN ('2', '3') AND DATA_EMISSAO BETWEEN :INI AND :FIM AND FKEMPRESA = "
        ":EMPRESA "
        "ORDER BY SITUACAO, DATA_EMISSAO, NUMERO");
    ParamPeriodo(r, p);
    r.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    r.Open();
    linha(QStringLiteral("  • Gerando relátorios de NF-e"));
    exportaPdf(p, "RelNFE", pdf, {{"frxDBDataset2", &r}});
    CompactaArquivos(zip, lista);
    return true;
}

// Sums the period's payments by payment method. The COALESCE calls keep rows whose situation or
// type is null, which a bare <> would drop. A payment whose method is not registered is still
// counted, under a null description, thanks to the LEFT JOIN. The automatic run does not call this
// method, but EnviarEmail attaches the PDF when it finds it in the folder.
void TServicoPacoteContador::GerarVendasFPG(const TPeriodo& p) {
    linha(QStringLiteral("  • Gerando relátorio de vendas geral por forma de pagamento"));
    data::TQuery q(sessao_.Conexao); // qryDiario
    // BRUTO: the name the sales-by-payment dialog gives the same sum, for the shared template
    q.SetSQL("SELECT FP.DESCRICAO, SUM(VF.TOTAL) AS VALOR, SUM(VF.TOTAL) AS BRUTO FROM VENDAS_FPG VF JOIN "
             "VENDAS_MASTER VM ON VM.CODIGO = VF.VENDAS_MASTER LEFT JOIN FORMA_PAGAMENTO FP ON FP.CODIGO = "
             "VF.ID_FORMA WHERE VF.SITUACAO = 'F' AND COALESCE(VM.SITUACAO, '') <> 'C' AND COALESCE(VF.TIPO, "
             "'') <> 'T' "
             "AND VF.TOTAL > 0 AND "
             "VM.DATA_EMISSAO BETWEEN :INI AND :FIM AND VM.FKEMPRESA = :EMPRESA GROUP BY FP.DESCRICAO "
             "ORDER BY FP.DESCRICAO");
    ParamPeriodo(q, p);
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    exportaPdf(p, "RelVendasFpg", Pasta(p) + "/Vendas por FPG " + p.FolderName + ".pdf", {{"frxDBFPG", &q}});
}

// The query has no date limits: it shows the stock at the moment of the call, and the period only
// names the file and fills the headings. A product without a quantity or price is valued at 0. The
// same query is offered to the template under two dataset names.
void TServicoPacoteContador::GerarEstoque(const TPeriodo& p) {
    linha(QStringLiteral("  • Gerando relátorio de estoque atual"));
    data::TQuery q(sessao_.Conexao); // qryRelProd
    q.SetSQL(
        "SELECT P.CODIGO, P.CODBARRA, P.DESCRICAO, P.REFERENCIA, P.UNIDADE, P.QTD_ATUAL, P.PR_CUSTO, "
        "P.PR_VENDA, COALESCE(P.QTD_ATUAL, 0) * COALESCE(P.PR_CUSTO, 0) AS TOTAL_COMPRA, "
        "COALESCE(P.QTD_ATUAL, 0) * COALESCE(P.PR_VENDA, 0) AS TOTAL_VENDA, G.DESCRICAO AS GRUPO_SL, "
        "F.RAZAO AS FORNECEDOR_SL FROM PRODUTO P LEFT JOIN GRUPO G ON G.CODIGO = P.GRUPO LEFT JOIN PESSOA "
        "F ON F.CODIGO = P.ULTFORN WHERE P.EMPRESA = :EMPRESA ORDER BY P.DESCRICAO");
    q.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    q.Open();
    exportaPdf(p, "RelEstoque2", Pasta(p) + "/Relatorio de estoque " + p.FolderName + ".pdf",
               {{"frxDBProduto", &q}, {"frxDBRelProdFiscal", &q}});
}

// Completes the datasets and headings shared by the reports and hands them to the environment's
// PDF writer. Both maps are copies, so what is added here does not reach the caller, and a shared
// name such as "TITULO" replaces one the caller passed.
void TServicoPacoteContador::exportaPdf(const TPeriodo& p, const QString& modelo, const QString& pdf,
                                        QMap<QString, data::TDataSet*> ds,
                                        QMap<QString, QVariant> variaveis) {
    if (!amb_.GerarPdf) throw EPacoteContador("Relatório não disponível: " + modelo);
    data::TQuery e(sessao_.Conexao);
    e.SetSQL("SELECT * FROM EMPRESA WHERE CODIGO = :EMPRESA");
    e.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    e.Open();
    // The map holds only a pointer, so this local query must outlive the GerarPdf call below.
    ds.insert("frxDBEmpresa", &e);
    variaveis.insert("PERIODO", DataBR(p.StartDate) + " até " + DataBR(p.EndDate.date()));
    // For February 2024 this reads "PERÍODO DE 202402 ATÉ 202402", while PERIODO above shows full
    // dates, "01/02/2024 até 29/02/2024".
    variaveis.insert("PARAMETRO", "PERÍODO DE " + p.FolderName + " ATÉ " +
                                      p.EndDate.date().toString(QStringLiteral("yyyyMM")));
    variaveis.insert("TITULO", QStringLiteral("RELATÓRIO DE NFe/NFCe"));
    const QString pasta = QFileInfo(pdf).absolutePath();
    if (!QDir().mkpath(pasta)) throw EPacoteContador("Não foi possível criar a pasta " + pasta);
    // The old file has to go first: the check after the writer only asks whether the file exists,
    // and an earlier PDF would hide a failure.
    ApagaSeExiste(pdf);
    amb_.GerarPdf(modelo, pdf, ds, variaveis);
    if (!QFileInfo::exists(pdf)) throw EPacoteContador("Não foi possível gravar o arquivo " + pdf);
}

// Gathers the values that CorpoContador prints. A missing company or CONFIG row gives empty texts,
// not an error. PERIODO is not among them: the caller adds it before building the body.
QMap<QString, QString> TServicoPacoteContador::dadosEmpresa() const {
    QMap<QString, QString> d;
    data::TQuery e(sessao_.Conexao);
    e.SetSQL("SELECT RAZAO, FANTASIA, CNPJ FROM EMPRESA WHERE CODIGO = :EMPRESA");
    e.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    e.Open();
    for (const char* c : {"RAZAO", "FANTASIA", "CNPJ"})
        d[c] = e.IsEmpty() ? QString() : e.FieldByName(c).AsString();
    data::TQuery c(sessao_.Conexao);
    c.SetSQL("SELECT FIRST 1 TITULO_SISTEMA, EMAIL_SUPORTE, FONE1 FROM CONFIG ORDER BY CODIGO");
    c.Open();
    for (const char* n : {"TITULO_SISTEMA", "EMAIL_SUPORTE", "FONE1"})
        d[n] = c.IsEmpty() ? QString() : c.FieldByName(n).AsString();
    d["LOGIN"] = amb_.Login;
    d["COMPUTADOR"] = amb_.NomeComputador;
    return d;
}

// EnviarEmailOFF cuts this list by position, so adding, removing or moving a line here means
// adjusting it too. A key missing from the map prints as an empty text.
QStringList TServicoPacoteContador::CorpoContador(const QMap<QString, QString>& d, TTipoPacote tipo) {
    return {
        "Razão Social: " + d["RAZAO"],
        "Fantasia: " + d["FANTASIA"],
        "CNPJ: " + d["CNPJ"],
        "Período: " + d["PERIODO"],
        "Usuário : " + d["LOGIN"],
        "Nome do computador: " + d["COMPUTADOR"],
        "",
        tipo == TTipoPacote::Exportacao
            ? QStringLiteral("Em caso de dúvidas ou problemas na leitura dos arquivos ou relatórios entre em "
                             "contato com o suporte: ")
            : QStringLiteral(
                  "Em caso de dúvidas ou problemas na leitura dos arquivos ou relatórios, entre em "
                  "contato com o suporte:"),
        "",
        "- Representante: " + d["TITULO_SISTEMA"],
        "- Email: " + d["EMAIL_SUPORTE"],
        "- Contato: " + d["FONE1"],
        "",
        "Atenciosamente, ",
        "",
        "",
        "ps. E-mail enviado automaticamente pelo sistema Qelt ERP da Qelt Sistemas, favor não responder."};
}

// Mails whatever the period's folder holds under the expected names, and is sent even when nothing
// is found to attach. It does not generate files, so the Gerar methods must run first.
void TServicoPacoteContador::EnviarEmail(const TPeriodo& p, const QString& email) {
    const TTipoPacote tipo = amb_.Tipo;
    linha(QStringLiteral("  • Gerando e-mail para envio"));
    barra(1, 1);
    QMap<QString, QString> d = dadosEmpresa();
    d["PERIODO"] = DataBR(p.StartDate) + " até " + DataBR(p.EndDate.date());
    QStringList corpo{"Segue em anexo XML das notas fiscais emitidas e os relatórios no formato PDF.", ""};
    corpo << CorpoContador(d, tipo);
    linha(QStringLiteral("  • Anexando arquivos"));
    const QString pasta = Pasta(p) + "/";
    const QString m = p.FolderName;
    QStringList anexos;
    const QStringList pares[] = {{"XML NFC-e " + m + ".zip", "Lista NFC-e " + m + ".pdf"},
                                 {"XML NF-e " + m + ".zip", "Lista NF-e " + m + ".pdf"},
                                 {"Entradas " + m + ".zip", "Entradas " + m + ".pdf"}};
    // A ZIP goes only together with its PDF: if either is absent, neither is attached.
    for (const QStringList& par : pares)
        if (QFileInfo::exists(pasta + par[0]) && QFileInfo::exists(pasta + par[1]))
            anexos << pasta + par[0] << pasta + par[1];
    QStringList avulsos{"Relatorio de estoque " + m + ".pdf", "Vendas por FPG " + m + ".pdf"};
    // The text file belongs to the export package only; the automatic one ignores it even if it is
    // in the folder.
    if (tipo == TTipoPacote::Exportacao) avulsos << m + ".txt";
    for (const QString& avulso : avulsos)
        if (QFileInfo::exists(pasta + avulso)) anexos << pasta + avulso;
    enviar("XML NFs - " + d["PERIODO"], email, corpo, anexos);
    linha(QStringLiteral("  • E-mail enviado com sucesso!"));
}

void TServicoPacoteContador::EnviarEmailOFF(const TPeriodo& p) {
    QMap<QString, QString> d = dadosEmpresa();
    d["PERIODO"] = DataBR(p.StartDate) + " até " + DataBR(p.EndDate.date());
    QStringList corpo{"Existem NFs em contingência para a seguinte empresa:", ""};
    const QStringList c = CorpoContador(d);
    corpo << c.mid(0, 7) << c.mid(9, 3) << "Atenciosamente, " << c.last();
    // Checked here because support is the recipient of this message, whereas in the accountant's
    // mail its address is only printed.
    if (d["EMAIL_SUPORTE"].trimmed().isEmpty())
        throw EPacoteContador("ERRO E-mail do suporte não cadastrado.");
    enviar(QStringLiteral("Notificação de erro."), d["EMAIL_SUPORTE"], corpo, {});
}

// Chooses the SMTP account, builds a plain text message and sends it, raising EPacoteContador when
// no attempt succeeds. Returning normally is what lets callers log the mail as sent.
void TServicoPacoteContador::enviar(const QString& assunto, const QString& para, const QStringList& corpo,
                                    const QStringList& anexos) {
    TContaSmtp conta;
    data::TQuery v(sessao_.Conexao);
    v.SetSQL("SELECT EMAILUSER, EMAILSENHA, EMAILHOST, EMAILPORTA FROM VENDAS_PARAMETROS WHERE EMPRESA = "
             ":EMPRESA");
    v.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
    v.Open();
    const QString usuario = v.IsEmpty() ? QString() : v.FieldByName("EMAILUSER").AsString().trimmed();
    const QString host = v.IsEmpty() ? QString() : v.FieldByName("EMAILHOST").AsString().trimmed();
    // The company's own account needs both a user and a host. When its user is the reserve
    // account's, in any letter case, the reserve settings are used whole, so host, port and
    // password are never mixed between the two.
    if (!usuario.isEmpty() && !host.isEmpty() &&
        usuario.compare(amb_.ContaReserva.Usuario, Qt::CaseInsensitive) != 0) {
        conta.Host = host;
        conta.Porta = v.FieldByName("EMAILPORTA").AsInteger();
        conta.Usuario = usuario;
        const QString cifrada = v.FieldByName("EMAILSENHA").AsString();
        // Without a decoder the password stays empty; the stored, encrypted text is not sent in
        // its place.
        conta.Senha = amb_.Decifra && !cifrada.isEmpty() ? amb_.Decifra(cifrada) : QString();
    } else {
        conta = amb_.ContaReserva;
        // Only the reserve account gets a default port; the company's is used as registered.
        if (conta.Porta <= 0) conta.Porta = 465;
    }
    if (conta.Host.isEmpty()) throw EPacoteContador("ERRO Conta de e-mail não configurada.");

    QString fantasia;
    {
        data::TQuery e(sessao_.Conexao);
        e.SetSQL("SELECT FANTASIA FROM EMPRESA WHERE CODIGO = :EMPRESA");
        e.ParamByName("EMPRESA").SetAsInteger(sessao_.Empresa);
        e.Open();
        if (!e.IsEmpty()) fantasia = e.FieldByName("FANTASIA").AsString();
    }
    net::TVizeMail mail;
    mail.Clear();
    mail.IsHTML = false;
    mail.Subject = assunto;
    mail.FromName = fantasia;
    mail.Host = conta.Host;
    mail.Port = conta.Porta;
    mail.Username = conta.Usuario;
    mail.From = conta.Usuario;
    mail.Password = conta.Senha;
    // always encrypted: from the first byte on the SMTPS port, else by STARTTLS
    mail.SetSSL = conta.Porta == 465;
    mail.SetTLS = true;
    mail.CABundle = amb_.CABundle;
    // The address is trimmed and lowercased here, so callers may pass it as it was registered.
    mail.AddAddress(para.trimmed().toLower());
    mail.Body = corpo;
    for (const QString& a : anexos)
        mail.AddAttachment(a, QFileInfo(a).fileName());
    QString ultimo;
    // Up to three attempts, one right after the other. Only mail errors are retried; any other
    // exception leaves at once. The last error's message is the one reported.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            mail.Send();
            return;
        } catch (const net::EVizeMail& e) {
            ultimo = e.Message();
        }
    }
    throw EPacoteContador("ERRO ao enviar e-mail: " + ultimo);
}

} // namespace qelt::core
