#pragma once
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include "fiscal/core/documentos/Validador.h" // CNPJValido and CPFValido of the writers
#include "platform/brasil/Windows1252.h"

// Text helpers of the field writers (TGerador and TVizeXmlWriter) and the tag reader.
namespace qelt::fiscal {

// The text between the first `inicio` and the next `fim`; empty when either is missing.
QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim);
// Every digit of the text, in order; anything else dropped.
QString SomenteDigitos(const QString& texto);

// Removes characters of code 0 to 32 at both ends (the trim of the layouts).
QString TrimControle(const QString& texto);

// Accented letters become their base letter; every other character outside printable ASCII
// (but backspace, line feed and carriage return) becomes a space.
QString RetirarAcentosTexto(const QString& texto);

// Escapes the five XML special characters ("&" first, so nothing is escaped twice).
QString EscaparXml(const QString& texto);

// The XML text preparation of a field value. With Escapar false it is the node text
// preparation of the DOM writer, whose library escapes on serialisation.
QString PrepararConteudoXml(const QString& texto, bool retirarEspacos, bool retirarAcentos,
                            const QString& quebraLinha, bool substituirQuebraLinha, bool escapar = true);

// The value printed with exactly `casas` decimals, halves rounded away from zero, "." as
// separator, no thousands separator. Rounds the shortest decimal form of the double, so
// 3.455 gives 3.46 although its binary value is a hair below.
QString FormatarDecimal(double valor, int casas);
// The shortest decimal form of the double ("." separator, no exponent).
QString DecimalCurto(double valor);

// File text: encoding from a byte-order mark, else UTF-8 when the bytes are valid UTF-8,
// else Windows-1252.
QString DecodificarTextoArquivo(const QByteArray& bytes);
// XML text in the encoding it declares: a byte-order mark first, else the declaration's
// `encoding` (UTF-8, ISO-8859-1, Windows-1252, UTF-16...), else as DecodificarTextoArquivo.
// A declared encoding this program cannot decode, or bytes invalid in the declared UTF-8, raise
// qelt::Exception instead of turning into other letters.
QString DecodificarXml(const QByteArray& bytes);
// The file as lines joined by CR LF (CR LF after the last line when `finalComQuebra`).
// File errors raise qelt::Exception.
QString LerArquivoLinhas(const QString& caminho, bool finalComQuebra);

// The largest XML file read from outside (a supplier's note, a batch of them): a fiscal document
// is a few hundred kilobytes, and a file's tree takes some fifteen times its size in memory.
inline constexpr qint64 kLimiteArquivoXml = 64LL * 1024 * 1024;
// An open outside XML file larger than the limit is refused naming the file and its size,
// before any of it is read.
void ExigirTamanhoArquivoXml(const QFile& arquivo);
// The bytes of an outside XML file; one that cannot be opened, or larger than the limit, is
// refused naming the file (and its size) before any of it is read.
QByteArray LerArquivoXml(const QString& caminho);
// The bytes of an outside XML stream, from where it stands; one larger than the limit is
// refused naming `nome`, having read no more than the limit and a piece.
QByteArray LerDispositivoXml(QIODevice& dispositivo, const QString& nome);

} // namespace qelt::fiscal
