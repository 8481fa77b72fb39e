#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Text, file and date helpers shared by the CF-e, the cancellation CF-e and the network
// settings: how their XML turns into bytes and back, and the date-and-time of issue split
// into the date and time parts the layout writes apart.
namespace qelt::fiscal::cfe {

inline constexpr const char* kDeclaracaoXmlUTF8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// True when the first 50 characters, in lower case, hold "encoding" and later "utf-8".
bool DeclaraUTF8(const QByteArray& xml);
bool DeclaraUTF8(const QString& xml);

// The XML text as UTF-8 bytes behind the UTF-8 declaration; a declaration of another
// encoding is dropped first, a UTF-8 one is kept as it stands.
QByteArray XmlComDeclaracaoUTF8(const QString& xml);

// The text a reader scans: a document declared UTF-8 is decoded and loses its
// declaration; any other is decoded by its byte-order mark, as UTF-8 when the bytes are
// valid UTF-8 (the XML default), else as Windows-1252.
QString TextoXmlParaLeitura(const QByteArray& xml);

// The file as lines, each followed by CR LF, the bytes of the lines kept; a UTF-8
// byte-order mark is dropped and a UTF-16 text becomes UTF-8. File errors raise.
QByteArray LerArquivoEmLinhas(const QString& caminho);
// Writes the bytes, replacing the file; folders are not created. File errors raise.
void GravarArquivoBytes(const QString& caminho, const QByteArray& bytes);

// Date and time of issue. A null QDateTime is the zero date; its parts read as a null
// date and midnight. Setting one part keeps the other.
QDate ParteData(const QDateTime& dataHora);
QTime ParteHora(const QDateTime& dataHora);
QDateTime ComData(const QDateTime& dataHora, const QDate& data);
QDateTime ComHora(const QDateTime& dataHora, const QTime& hora);

} // namespace qelt::fiscal::cfe
