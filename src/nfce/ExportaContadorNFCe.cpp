/*
 * Prepares and sends the accountant's monthly mail: it checks the period, opens the notes to be
 * packed, names folder and subject, gathers text and attachments and fills the mail object.
 * ValidaPeriodo and VerificaAbertas are the gates and belong before AbreNotas and the packing,
 * since no other method here repeats their checks. Conta chooses the account that EnviaEmail then
 * receives. The company always comes from sessao_, and the month in folder and file names comes
 * from the start date alone.
 */
#include "nfce/ExportaContadorNFCe.h"

#include "nfe/PacoteMesNFe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "platform/net/Mail.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace qelt::nfce {

namespace {

QString DataContadorNFCe(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// `empresa` is the name of the company parameter, not its value, because the two queries call it
// differently: EMPRESA in VerificaAbertas and ID in AbreNotas.
void ParamsContadorNFCe(data::TQuery& q, const QDate& inicio, const QDate& fim, const QString& empresa,
                        int codigo) {
    q.ParamByName(QStringLiteral("DATA1")).SetAsDate(inicio);
    q.ParamByName(QStringLiteral("DATA2")).SetAsDate(fim);
    q.ParamByName(empresa).SetAsInteger(codigo);
}

} // namespace

// Both year and month are compared: 01/03/2024 to 31/03/2024 passes, while 31/01/2024 to
// 01/02/2024 and 01/03/2023 to 31/03/2024 are refused. AnoMes looks only at the start date, so a
// period over two months would be filed wholly under the first.
void TServicoExportaContadorNFCe::ValidaPeriodo(const QDate& inicio, const QDate& fim) {
    if (!inicio.isValid() || !fim.isValid() || inicio.year() != fim.year() || inicio.month() != fim.month())
        throw Exception(QStringLiteral("Período Inválido"));
}

// AbreNotas selects only "T" and "C", so a note still in one of these three situations would be
// missing from the package without notice. One such row is enough to stop.
void TServicoExportaContadorNFCe::VerificaAbertas(const QDate& inicio, const QDate& fim) const {
    data::TQuery q(sessao_.Conexao);
    q.SetSQL(
        QStringLiteral(" SELECT NUMERO FROM NFCE_MASTER WHERE SITUACAO IN ('D','G','O') AND  DATA_EMISSAO "
                       "between :DATA1 AND :DATA2 AND FKEMPRESA=:EMPRESA ORDER BY numero"));
    ParamsContadorNFCe(q, inicio, fim, QStringLiteral("EMPRESA"), sessao_.Empresa);
    q.Open();
    if (!q.IsEmpty())
        throw Exception(QStringLiteral(
            "Existem NFC-E com DUPLICIDADE, GRAVADO E/OU OFFLINE!\r\nNão é Possivel Continuar!"));
}

// The query object is the caller's and may still hold an earlier period, hence the Close before
// connection and SQL are set. It is left open on the first note for the caller to walk. BETWEEN
// takes in both end dates.
void TServicoExportaContadorNFCe::AbreNotas(data::TQuery& q, const QDate& inicio, const QDate& fim) const {
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QStringLiteral(
        "select NM.numero, NM.data_emissao, NM.chave, NM.TRIB_FED, NM.TRIB_EST, NM.TRIB_MUN, NM.TRIB_IMP, "
        "NM.situacao, NM.serie, NM.xml, NM.xml_cancelamento, NM.total FROM NFCE_MASTER NM WHERE NM.SITUACAO "
        "in "
        "('T','C') AND NM.data_emissao between :DATA1 AND :DATA2 AND NM.FKEMPRESA=:ID ORDER BY NM.numero"));
    ParamsContadorNFCe(q, inicio, fim, QStringLiteral("ID"), sessao_.Empresa);
    q.Open();
}

// filePath returns no closing slash, so one is added and a file name can be appended directly. A
// start on 15/03/2024 gives a path ending in "/202403/".
QString TServicoExportaContadorNFCe::PastaMes(const QString& pastaNFe, const QString& cnpj,
                                              const QDate& inicio) {
    return QDir(pastaNFe).filePath(nfe::TPacoteMesNFe::CnpjPasta(cnpj) + u'/' + AnoMes(inicio)) + u'/';
}

QString TServicoExportaContadorNFCe::Assunto(const QDate& inicio, const QDate& fim) {
    return QStringLiteral("XML NFs - ") + DataContadorNFCe(inicio) + QStringLiteral(" até ") +
           DataContadorNFCe(fim);
}

// A column name cannot be a bound parameter, so it is joined into the SQL. The callers pass fixed
// literals ("RAZAO", "FANTASIA", "CNPJ"), and it must stay that way: no typed text may come in
// here. Each call runs its own query.
QString TServicoExportaContadorNFCe::empresa(const char* coluna) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT ") + QLatin1String(coluna) +
                                QStringLiteral(" FROM EMPRESA WHERE CODIGO = :E"),
                            {{"E", sessao_.Empresa}})
        .toString();
}

QStringList TServicoExportaContadorNFCe::Corpo(const TEnvioContadorNFCe& e) const {
    QString titulo, suporte, fone;
    QSqlQuery c = data::ExecQuery(
        sessao_.Banco(), "SELECT FIRST 1 TITULO_SISTEMA, EMAIL_SUPORTE, FONE1 FROM CONFIG ORDER BY CODIGO");
    // Without a CONFIG row the three texts stay empty and the mail still goes out, with bare
    // labels in the support lines.
    if (data::ProximaLinha(c)) {
        titulo = c.value(0).toString();
        suporte = c.value(1).toString();
        fone = c.value(2).toString();
    }
    // One entry per line of the mail; the empty strings are its blank lines.
    return {
        QStringLiteral("Segue em anexo XML das Notas Fiscais emitidas e os Relatórios no formato PDF."),
        QString(),
        QStringLiteral("Razão Social: ") + empresa("RAZAO"),
        QStringLiteral("Fantasia: ") + empresa("FANTASIA"),
        QStringLiteral("CNPJ: ") + empresa("CNPJ"),
        QStringLiteral("Período: ") + DataContadorNFCe(e.Inicio) + QStringLiteral(" até ") +
            DataContadorNFCe(e.Fim),
        QStringLiteral("Usuário : ") + e.Usuario,
        QStringLiteral("Nome do computador: ") + e.Computador,
        QString(),
        QStringLiteral(
            "Em caso de dúvidas ou problemas na leitura dos arquivos ou relatórios entre em contato "
            "com o suporte: "),
        QString(),
        QStringLiteral("- Representante: ") + titulo,
        QStringLiteral("- Email: ") + suporte,
        QStringLiteral("- Contato: ") + fone,
        QString(),
        QStringLiteral("Atenciosamente, "),
        QString(),
        QString(),
        QStringLiteral("ps. E-mail enviado automaticamente pelo sistema Qelt ERP da Qelt Sistemas, favor não "
                       "responder.")};
}

QStringList TServicoExportaContadorNFCe::Anexos(const TEnvioContadorNFCe& e) const {
    // These two are listed without a look at the disk, so both must have been written before the
    // mail is built.
    QStringList r{e.Arquivo, e.ListaPdf};
    const QString m = AnoMes(e.Inicio);
    const QDir nfe(QDir(e.PastaPrograma)
                       .filePath(QStringLiteral("NFe/Enviadas/") +
                                 nfe::TPacoteMesNFe::CnpjPasta(empresa("CNPJ")) + u'/' + m));
    const QDir compras(QDir(e.PastaPrograma).filePath(QStringLiteral("Xml_Compra/") + m));
    const QStringList pares[] = {{nfe.filePath(QStringLiteral("NF-e ") + m + ".ZIP"),
                                  nfe.filePath(QStringLiteral("Lista NF-e ") + m + ".pdf")},
                                 {compras.filePath(QStringLiteral("Compras ") + m + ".ZIP"),
                                  compras.filePath(QStringLiteral("Lista Compras ") + m + ".pdf")}};
    // For March 2024 the first pair is "NF-e 202403.ZIP" with "Lista NF-e 202403.pdf". If either
    // is missing, neither is attached, so a package never goes without its list.
    for (const QStringList& par : pares)
        if (QFileInfo::exists(par[0]) && QFileInfo::exists(par[1])) r << par;
    return r;
}

TContaContadorNFCe
TServicoExportaContadorNFCe::Conta(const TContaContadorNFCe& contador,
                                   const std::function<QString(const QString&)>& decifra) const {
    QSqlQuery v = data::ExecQuery(
        sessao_.Banco(),
        "SELECT EMAILUSER, EMAILSENHA, EMAILHOST, EMAILPORTA FROM VENDAS_PARAMETROS WHERE EMPRESA = :E",
        {{"E", sessao_.Empresa}});
    if (!data::ProximaLinha(v)) return contador;
    const QString usuario = v.value(0).toString().trimmed();
    const QString host = v.value(2).toString().trimmed();
    // Both user names are trimmed but compared with case. A missing user or host also falls back
    // to the accountant account, so the settings of the two accounts are never mixed.
    if (usuario.isEmpty() || host.isEmpty() || usuario != contador.Usuario.trimmed()) return contador;
    TContaContadorNFCe c;
    c.Host = host;
    // An empty or non-numeric port becomes 0, which EnviaEmail replaces with 465.
    c.Porta = v.value(3).toString().trimmed().toInt();
    c.Usuario = usuario;
    const QString cifrada = v.value(1).toString();
    // Calling an empty std::function would throw, so `decifra` is tested first; an empty password
    // is not passed to it.
    c.Senha = decifra && !cifrada.isEmpty() ? decifra(cifrada) : cifrada;
    return c;
}

void TServicoExportaContadorNFCe::EnviaEmail(net::TVizeMail& mail, const TEnvioContadorNFCe& e,
                                             const TContaContadorNFCe& conta) const {
    if (conta.Host.trimmed().isEmpty())
        throw Exception(QStringLiteral("Conta de e-mail do contador não configurada!"));
    // The mail object comes from the caller and may carry recipients and attachments of an earlier
    // message. The host check stands before this, so a refusal leaves the object untouched.
    mail.Clear();
    mail.IsHTML = false;
    mail.Subject = Assunto(e.Inicio, e.Fim);
    mail.FromName = empresa("FANTASIA");
    mail.Host = conta.Host;
    mail.Port = conta.Porta > 0 ? conta.Porta : 465;
    mail.Username = conta.Usuario;
    mail.From = conta.Usuario;
    mail.Password = conta.Senha;
    // always encrypted: from the first byte on the SMTPS port, else through STARTTLS
    mail.SetSSL = mail.Port == 465;
    mail.SetTLS = true;
    mail.Charset = QStringLiteral("UTF-8");
    mail.ConfirmacaoLeitura = false;
    mail.AddAddress(e.Email.trimmed().toLower());
    mail.Body = Corpo(e);
    // The attachment is named by its file name alone, so the local folder path is not used as its
    // name.
    for (const QString& a : Anexos(e))
        mail.AddAttachment(a, QFileInfo(a).fileName());
    mail.Send();
}

} // namespace qelt::nfce
