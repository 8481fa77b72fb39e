/*
 * Turns a month of coupons into files on disk, a ZIP and a mail to the accountant. The steps meet
 * through paths: CriaPastas makes the folder ExportaXML writes in, CompactaArquivos packs the list
 * it is handed, and EnviaEmail attaches the finished archive. No method here calls Valida or
 * CriaPastas, so the caller runs them first. Failures found by these methods are thrown as ESat
 * with the text for the user.
 */
#include "sat/PacoteSat.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/data/Query.h"
#include "platform/net/Mail.h"
#include "platform/os/Zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::sat {

namespace {

QString CampoPacote(const data::TDataSet& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? QString() : f.AsString();
}

} // namespace

TPacoteSat::TPacoteSat(core::TSessao sessao, QString pastaPrograma,
                       std::function<QString(const QString&)> decifra)
    : sessao_(std::move(sessao)), programa_(std::move(pastaPrograma)), decifra_(std::move(decifra)) {}

QString TPacoteSat::PastaBase() const {
    const QString cnpj =
        data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT CNPJ FROM EMPRESA WHERE CODIGO = :ID"),
                         {{QStringLiteral("ID"), sessao_.Empresa}})
            .toString();
    // The cleaned number forms one folder name: 12.345.678/0001-95 becomes 12345678000195, so its
    // slash does not split the path.
    return programa_ + QStringLiteral("/CFe/Remessa/") + LimpaDocumento(cnpj);
}

QString TPacoteSat::PastaMes(const QDate& inicio) const {
    return PastaBase() + u'/' + inicio.toString(QStringLiteral("yyyyMM"));
}

QString TPacoteSat::ArquivoZip(const QDate& inicio) const {
    // The archive sits beside the month folder, not in it: for March 2024, 202403.zip next to
    // 202403.
    return PastaBase() + u'/' + inicio.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".zip");
}

void TPacoteSat::CriaPastas(const QDate& inicio) const {
    // mkpath also makes the missing parents and succeeds when the folder is already there, so a
    // month can be exported again.
    if (!QDir().mkpath(PastaMes(inicio)))
        throw ESat(QStringLiteral("Não foi possível criar a pasta ") + PastaMes(inicio));
}

void TPacoteSat::Valida(const QDate& inicio, const QDate& fim) const {
    // Validity is tested too because an invalid QDate gives 0 for year and month, and two of them
    // would pass as the same month. The year counts as well: March 2023 to March 2024 is refused.
    if (!inicio.isValid() || !fim.isValid() || inicio.year() != fim.year() || inicio.month() != fim.month())
        throw ESat(QStringLiteral("Período Inválido"));
    // G and O are the situations SqlExportacao leaves out; stopping on them keeps the package from
    // going out with coupons silently absent.
    const int pendentes =
        data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COUNT(*) FROM NFCE_MASTER WHERE FKEMPRESA = :EMPRESA AND "
                                        "SITUACAO IN ('G', 'O') AND DATA_EMISSAO BETWEEN :INI AND :FIM"),
                         {{QStringLiteral("EMPRESA"), sessao_.Empresa},
                          {QStringLiteral("INI"), inicio},
                          {QStringLiteral("FIM"), fim}})
            .toInt();
    if (pendentes > 0) throw ESat(QStringLiteral("Existem SATs não enviados!\r\nNão é Possivel Continuar!"));
}

QString TPacoteSat::SqlExportacao() {
    return QStringLiteral(
        "SELECT NUMERO, SAT_NUMERO_CFE, DATA_EMISSAO, CHAVE, TRIB_FED, TRIB_EST, TRIB_MUN, SITUACAO, SERIE, "
        "XML, XML_CANCELAMENTO, TOTAL, CASE SITUACAO WHEN 'T' THEN 'TRANSMITIDO' WHEN 'C' THEN 'CANCELADO' "
        "WHEN 'G' THEN 'GRAVADO' WHEN 'O' THEN 'OFF Line' END AS VIRTUAL_SITUACAO FROM NFCE_MASTER "
        "WHERE SITUACAO IN ('T', 'C') AND DATA_EMISSAO BETWEEN :INI AND :FIM AND FKEMPRESA = :EMPRESA "
        "ORDER BY SITUACAO, NUMERO");
}

QStringList TPacoteSat::ExportaXML(const QDate& inicio, const QDate& fim,
                                   const std::function<void(int, int)>& progresso) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(SqlExportacao());
    q.ParamByName(QStringLiteral("INI")).SetAsDate(inicio);
    q.ParamByName(QStringLiteral("FIM")).SetAsDate(fim);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao_.Empresa);
    q.Open();
    // The count serves just the progress callback; the loop ends on Eof.
    const int total = q.RecordCount();
    const QString pasta = PastaMes(inicio);
    QStringList escritos;
    int atual = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // The sale XML is required even of a cancelled coupon, whose file will hold the
        // cancellation XML instead. A cancelled row with a null XML_CANCELAMENTO falls back to the
        // sale XML.
        const QString xml = CampoPacote(q, "XML");
        if (xml.trimmed().isEmpty())
            throw ESat(QStringLiteral("ERRO XML não encontrado NFCe.") + CampoPacote(q, "NUMERO"));
        QString conteudo = xml;
        if (CampoPacote(q, "SITUACAO") == QLatin1String("C") &&
            !q.FieldByName(QStringLiteral("XML_CANCELAMENTO")).IsNull())
            conteudo = CampoPacote(q, "XML_CANCELAMENTO");
        // the key names the file: only its digits may reach the path
        QString chave = CampoPacote(q, "CHAVE");
        // Letters stay as well as digits, while slashes, dots and spaces go, so the key cannot add
        // a folder level to the path.
        chave.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
        if (chave.isEmpty())
            throw ESat(QStringLiteral("ERRO XML não encontrado NFCe.") + CampoPacote(q, "NUMERO"));
        const QString arquivo = pasta + u'/' + chave + QStringLiteral(".xml");
        try {
            os::GravarArquivo(arquivo, conteudo.toUtf8());
        } catch (const os::EGravacaoArquivo& e) {
            // The write error travels nested in an ESat, so a caller that handles ESat catches it
            // and can still unwrap the cause.
            std::throw_with_nested(ESat({}, {}, e));
        }
        escritos << arquivo;
        if (progresso) progresso(++atual, total);
    }
    return escritos;
}

QStringList TPacoteSat::ListaArquivos(const QString& pasta, bool subpastas) {
    QStringList r;
    // The pattern wants a dot and a name ending in xml: 3512.xml and 3512.procxml match, a bare
    // 3512xml does not.
    QDirIterator it(pasta, {QStringLiteral("*.*xml")}, QDir::Files,
                    subpastas ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        r << it.next();
    // QDirIterator promises no order; sorting makes the list, and an archive built from it,
    // repeatable.
    r.sort();
    return r;
}

QString TPacoteSat::CompactaArquivos(const QString& pasta, const QString& nome, const QStringList& arquivos) {
    const QString zip = pasta + u'/' + nome + QStringLiteral(".zip");
    int erro = 0;
    zip_t* z = os::Zip().open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z) throw ESat(QStringLiteral("Não foi possível criar o arquivo ") + zip);
    // Holds z by reference: an exception discards the half-built archive, and setting z to null
    // after a good close turns the destructor into a no-op.
    struct Fecha {
        zip_t*& z;
        ~Fecha() {
            if (z) os::Zip().discard(z);
        }
    } fecha{z};
    for (const QString& a : arquivos) {
        // libzip reads the file's content when the archive is closed, not here, so the files must
        // stay in place until then. Start 0 and length -1 take the whole file.
        zip_source_t* s = os::Zip().source_file(z, QFile::encodeName(a).constData(), 0, -1);
        if (!s) throw ESat(QStringLiteral("Não foi possível ler o arquivo ") + a);
        const zip_int64_t i = os::Zip().file_add(z, QFileInfo(a).fileName().toUtf8().constData(), s,
                                                 ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // file_add takes over the source only when it succeeds; after a failure it is still
            // ours to free.
            os::Zip().source_free(s);
            throw ESat(QStringLiteral("Não foi possível compactar o arquivo ") + a);
        }
        os::Zip().set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 0);
    }
    // Compression and writing happen in close. When it fails, libzip keeps the archive open, so z
    // must stay set for the guard to discard it.
    if (os::Zip().close(z) != 0) throw ESat(QStringLiteral("Não foi possível gravar o arquivo ") + zip);
    z = nullptr;
    return zip;
}

TEmail TPacoteSat::CarregaConfigEmail() const {
    TEmail e;
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT EMAILUSER, EMAILSENHA, EMAILHOST, EMAILPORTA, EMAILSSL, EMAILTLS FROM "
                            "VENDAS_PARAMETROS WHERE EMPRESA = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(sessao_.Empresa);
    q.Open();
    // Without a settings row the caller gets blank fields and both flags false, not an exception.
    if (q.IsEmpty()) return e;
    e.usuario = CampoPacote(q, "EMAILUSER");
    const QString senha = CampoPacote(q, "EMAILSENHA");
    e.Senha = decifra_ ? decifra_(senha) : senha;
    e.servidor = CampoPacote(q, "EMAILHOST");
    e.porta = CampoPacote(q, "EMAILPORTA");
    e.SSL = CampoPacote(q, "EMAILSSL") == QLatin1String("S");
    e.TLS = CampoPacote(q, "EMAILTLS") == QLatin1String("S");
    return e;
}

void TPacoteSat::EnviaEmail(net::TVizeMail& mail, const QString& contador, const QString& zip,
                            const QString& pdf, const QDate& referencia) const {
    // Both checks come before mail is touched, so a refusal leaves the caller's object as it was.
    if (contador.trimmed().isEmpty()) throw ESat(QStringLiteral("Informe E-mail do Contador!"));
    if (!QFileInfo(zip).isFile()) throw ESat(QStringLiteral("Arquivo não existe"));
    const TEmail e = CarregaConfigEmail();
    const QString fantasia =
        data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT FANTASIA FROM EMPRESA WHERE CODIGO = :ID"),
                         {{QStringLiteral("ID"), sessao_.Empresa}})
            .toString();
    mail.Clear();
    mail.IsHTML = false;
    mail.FromName = fantasia;
    mail.Host = e.servidor;
    mail.Port = e.porta.trimmed().toInt();
    mail.AddAddress(contador.trimmed().toLower());
    mail.Username = e.usuario.toLower();
    mail.From = e.usuario.toLower();
    mail.Password = e.Senha;
    mail.Charset = QStringLiteral("UTF-8");
    mail.SetSSL = e.SSL;
    mail.SetTLS = e.TLS;
    mail.ConfirmacaoLeitura = true;
    mail.Subject = QStringLiteral("XML SAT REF.") + referencia.toString(QStringLiteral("yyyyMM"));
    mail.Body = {QStringLiteral("SEGUE EM ANEXO ARQUIVOS SAT")};
    mail.AddAttachment(zip);
    // The PDF is optional: if it is not on disk the mail goes with the ZIP alone, whereas an
    // absent ZIP stops the sending.
    if (QFileInfo(pdf).isFile()) mail.AddAttachment(pdf);
    mail.Send();
}

} // namespace qelt::sat
