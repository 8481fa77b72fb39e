/*
 * Gathers what the e-mail sending the SPED file to the accountant needs: sender, recipient, newest
 * file, subject and message. The steps build on one another: the company's CNPJ finds the file,
 * the file's name gives the subject, and the subject goes into the message. Nothing is sent here,
 * and a missing accountant or address raises before the file search.
 */
#include "reports/EnvioSped.h"

#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::reports {

TEnvioSped PreparaEnvioSped(const core::TSessao& sessao, const QString& pastaPrograma, QDate hoje) {
    const QList<QVariantMap> contadores = data::ExecRows(
        sessao.Banco(),
        QStringLiteral("SELECT NOME, EMAIL FROM CONTADOR WHERE FK_EMPRESA = :E ORDER BY CODIGO"),
        {{"E", sessao.Empresa}});
    if (contadores.isEmpty())
        throw Exception(QString::fromUtf8("A empresa não tem contador cadastrado: cadastre-o em "
                                          "Fiscal > Contador, com o seu e-mail."));
    // The lowest CODIGO is the one used; if its e-mail is blank the call raises, even when a later
    // accountant has one.
    const QVariantMap& contador = contadores.first();
    TEnvioSped e;
    e.Para = contador.value("EMAIL").toString().trimmed().toLower();
    if (e.Para.isEmpty())
        throw Exception(QString::fromUtf8("O contador %1 não tem e-mail cadastrado: informe-o em "
                                          "Fiscal > Contador.")
                            .arg(contador.value("NOME").toString().trimmed()));
    const QVariantMap empresa =
        data::ExecRows(sessao.Banco(), QStringLiteral("SELECT FANTASIA, CNPJ FROM EMPRESA WHERE CODIGO = :E"),
                       {{"E", sessao.Empresa}})
            .value(0);
    e.Remetente = empresa.value("FANTASIA").toString().trimmed();
    // the files the SPED screens write for this company, newest first
    const QString cnpj = br::SomenteDigitos(empresa.value("CNPJ").toString());
    const QFileInfoList arquivos =
        QDir(QDir(pastaPrograma).filePath(QStringLiteral("Sped")))
            .entryInfoList({cnpj + QStringLiteral("_SP?_*.txt")}, QDir::Files, QDir::Time);
    // An empty CNPJ would leave the pattern as _SP?_*.txt, which names no company, so nothing is
    // attached then.
    if (!cnpj.isEmpty() && !arquivos.isEmpty()) e.Arquivo = arquivos.first().absoluteFilePath();
    // the subject names the file's kind and period, as the accountant files it
    static const QRegularExpression nome(QStringLiteral("_SP([FC])_(\\d{1,2})(\\d{4})\\.txt$"));
    // _SPF_32024.txt gives SPED ICMS/IPI 03/2024: the year takes the last four digits and the
    // month is padded. With no file the path is empty, nothing matches, and the month of hoje is
    // used.
    const QRegularExpressionMatch m = nome.match(e.Arquivo);
    if (m.hasMatch())
        e.Assunto =
            QString::fromUtf8("SPED %1 %2/%3")
                .arg(m.captured(1) == u"F" ? QStringLiteral("ICMS/IPI") : QString::fromUtf8("CONTRIBUIÇÕES"))
                .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
                .arg(m.captured(3));
    else
        e.Assunto = QStringLiteral("SPED ") + hoje.toString(QStringLiteral("MM/yyyy"));
    e.Mensagem = QStringLiteral("SEGUE EM ANEXO O ") + e.Assunto + QLatin1Char('.');
    return e;
}

} // namespace qelt::reports
