/*
 * Adapts the fiscal components' mail interface to the SMTP client by forwarding calls to one
 * member object. The message builds up in that object until Send, and Clear starts the next one.
 */
#pragma once
#include "fiscal/core/documentos/DFeVinculos.h"
#include "platform/net/Mail.h"

namespace qelt::dfe {

// The program's SMTP client as the mail component the fiscal components send through.
class TMailDFe : public fiscal::TVizeMail {
public:
    // Public so that its owner can set what the overrides below don't cover, such as IsHTML, which
    // SetBody reads.
    net::TVizeMail Mail;

    void Clear() override { Mail.Clear(); }
    void AddAddress(const QString& AEmail, const QString& ANome) override { Mail.AddAddress(AEmail, ANome); }
    void SetSubject(const QString& AAssunto) override { Mail.Subject = AAssunto; }
    void SetBody(const QString& ACorpo, const QString& ACorpoAlternativo) override;
    void ClearAttachments() override { Mail.ClearAttachments(); }
    void AddAttachment(const QByteArray& ADados, const QString& ANome) override {
        Mail.AddAttachment(ADados, ANome);
    }
    // Takes a file path, where the overload above takes the content itself and a name for it.
    void AddAttachmentFile(const QString& AArquivo) override { Mail.AddAttachment(AArquivo); }
    void AddCC(const QString& AEmail) override { Mail.AddCC(AEmail); }
    void AddBCC(const QString& AEmail) override { Mail.AddBCC(AEmail); }
    void AddReplyTo(const QString& AEmail) override { Mail.AddReplyTo(AEmail); }
    void Send() override { Mail.Send(); }
};

} // namespace qelt::dfe
