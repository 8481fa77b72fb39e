/*
 * Construction blocks while openssl writes the key and certificate and the Python script then
 * prints its port; destruction kills the script before the temporary folders go.
 */
#pragma once
// A loopback FTPS server (pyftpdlib) over a temporary folder, with a self-signed
// certificate for 127.0.0.1 made by the openssl command.
#include "support/Paths.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ServidorFtps {
public:
    ServidorFtps() {
        const QString d = pki_.path();
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", d + "/chave.pem",
                       "-out", d + "/cert.pem"});
        // The server gets both files by path, so they must be complete before it starts.
        openssl.waitForFinished(60000);
        // Keeps stderr out of readLine(), where a warning could be read as the port.
        proc_.setProcessChannelMode(QProcess::SeparateChannels);
        proc_.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QELT_TESTE_MANUTENCAO) + "/servidor_ftps.py", raiz_.path(),
                     d + "/cert.pem", d + "/chave.pem", "backup", "s3nh@"});
        // The port stays 0 if nothing arrives within 60 seconds or the line isn't a number.
        if (proc_.waitForReadyRead(60000)) porta_ = proc_.readLine().trimmed().toInt();
    }
    ~ServidorFtps() {
        proc_.kill();
        proc_.waitForFinished(5000);
    }
    int Porta() const { return porta_; }
    QString Raiz() const { return raiz_.path(); }
    QString Certificado() const { return pki_.path() + "/cert.pem"; }

private:
    QTemporaryDir pki_, raiz_;
    QProcess proc_;
    int porta_ = 0;
};
