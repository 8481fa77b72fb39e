#include "reports/EnvioSped.h"

#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::reports {

TEnvioSped PreparaEnvioSped(const core::TSessao& sessao, const QString& pastaPrograma, QDate hoje) {
    const QList<QVariantMap> contadores = data::ExecRows(
        sessao.Banco(),
        QStringLiteral("SELECT NOME, EMAIL FROM CONTADOR WHERE FK_EMPRESA = :E ORDER BY CODIGO"),
        {{"E", sessao.Empresa}});
    if (contadores.isEmpty())
        throw Exception(QString::fromUtf8("A empresa não tem contador cadastrado: cadastre-o em "
                                          "Fiscal > Contador, com o seu e-mail."));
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
    e.Assunto = QStringLiteral("SPED GERADO EM ") + hoje.toString(QStringLiteral("MMyyyy"));
    e.Mensagem = QStringLiteral("SEGUE EM ANEXO ") + e.Assunto;
    // the files the SPED screens write for this company, newest first
    const QString cnpj = br::SomenteDigitos(empresa.value("CNPJ").toString());
    const QFileInfoList arquivos =
        QDir(QDir(pastaPrograma).filePath(QStringLiteral("Sped")))
            .entryInfoList({cnpj + QStringLiteral("_SP?_*.txt")}, QDir::Files, QDir::Time);
    if (!cnpj.isEmpty() && !arquivos.isEmpty()) e.Arquivo = arquivos.first().absoluteFilePath();
    return e;
}

} // namespace qelt::reports
