#pragma once
#include "platform/Exception.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::net {

// A failure to send: the server's or the transport's reason, never the password.
class EVizeMail : public Exception {
public:
    using Exception::Exception;
};

struct TMailEndereco {
    QString Email;
    QString Nome;
};

// The steps a send goes through, reported to OnMailProcess in this order.
enum class TMailStatus {
    pmsStartProcess,
    pmsConfigHeaders,
    pmsLoginSMTP,
    pmsStartSends,
    pmsSendTo,
    pmsSendCC,
    pmsSendBCC,
    pmsSendReplyTo,
    pmsSendData,
    pmsLogoutSMTP,
    pmsDone
};

struct TMailAnexo {
    QString Arquivo;   // a file read when the mail is sent
    QByteArray Dados;  // or the bytes themselves (Arquivo empty)
    QString Descricao; // the name the recipient sees
    bool Inline = false;
};

// The program's one SMTP client, on libcurl: plain, STARTTLS (SetTLS) or TLS from the
// first byte (SetSSL), login, HTML with a plain alternative, copies and attachments.
// Server certificates are always checked (the system's store, or CABundle when set), and
// a password goes in clear only to a server on this machine.
// A QObject so that the components linked to it learn when it goes away.
class TVizeMail : public QObject {
public:
    TVizeMail() = default;
    ~TVizeMail() override;

    QString Host;
    int Port = 587;
    QString Username;
    QString Password; // only handed to the server; never logged
    bool SetSSL = false;
    bool SetTLS = false;
    QString From;
    QString FromName;
    QString Subject;
    bool IsHTML = false;
    QStringList Body; // the HTML (or plain) body
    QString AltBody;  // the plain alternative
    QString CABundle; // PEM file of the trusted authorities; empty: the system's store
    int TimeOut = 60000;
    QString Charset = QStringLiteral("UTF-8");
    // Sends tried before giving up; each failed try starts again from the connection.
    int Tentativas = 1;
    // Asks the recipient's program for a reading confirmation to the sender.
    bool ConfirmacaoLeitura = false;
    // Told of every step of a send (the screens keep their windows alive here).
    std::function<void(const TVizeMail& mail, TMailStatus status)> OnMailProcess;
    // The step as the progress windows show it.
    static QString TextoStatus(TMailStatus status);
    // Why a login without SSL/TLS to a server off this machine sends nothing.
    static QString MensagemSemTls();

    const QList<TMailEndereco>& Para() const { return para_; }
    const QList<TMailEndereco>& Copias() const { return cc_; }
    const QList<TMailEndereco>& CopiasOcultas() const { return bcc_; }
    const QList<TMailAnexo>& Anexos() const { return anexos_; }

    // Recipients, subject, bodies and attachments; the server settings stay.
    void Clear();
    void AddAddress(const QString& email, const QString& nome = {});
    void AddCC(const QString& email, const QString& nome = {});
    void AddBCC(const QString& email, const QString& nome = {});
    void AddReplyTo(const QString& email, const QString& nome = {});
    void ClearAttachments() { anexos_.clear(); }
    void AddAttachment(const QString& arquivo, const QString& descricao = {}, bool inlineDisp = false);
    void AddAttachment(const QByteArray& dados, const QString& descricao, bool inlineDisp = false);

    // The message as it goes on the wire (MIME, CR LF lines).
    QByteArray MontarMensagem() const;
    // Sends synchronously; raises EVizeMail on failure.
    void Send();

    // An address list split at ";" when it holds one, else at ","; a part in double
    // quotes keeps its separators. Empty parts are dropped.
    static QStringList DividirEnderecos(const QString& lista);

private:
    void EnviarUmaVez(const QByteArray& mensagem) const;
    void Passo(TMailStatus status) const {
        if (OnMailProcess) OnMailProcess(*this, status);
    }
    QList<TMailEndereco> para_, cc_, bcc_, responder_;
    QList<TMailAnexo> anexos_;
};

} // namespace qelt::net
