#pragma once
#include <QString>

namespace qelt::nfce {

// The proposal of the WhatsApp number box: the customer's number without blanks, brackets,
// commas, hyphens, full stops and slashes.
QString PropostaWhatsNFCe(const QString& whatsapp);
// A number typed in the box that can be queued (ten characters at least).
bool NumeroWhatsValidoNFCe(const QString& numero);
// The queued message of a note.
QString MensagemWhatsNFCe(const QString& emitente, const QString& cliente, const QString& numero);
// The note's PDF, as the DANFE printout writes it into its folder.
QString ArquivoPdfNFCe(const QString& pasta, const QString& chave);
// The note's PDF already in the folder, under either spelling of its extension (the printout
// writes it in lower case); empty when there is none.
QString PdfExistenteNFCe(const QString& pasta, const QString& chave);
// Subject and text of the note's e-mail.
QString AssuntoEmailNFCe(const QString& numero);
QString MensagemEmailNFCe(const QString& numero);

} // namespace qelt::nfce
