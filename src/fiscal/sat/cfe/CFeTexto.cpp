/*
 * Turns CF-e XML into bytes and back, reads files as normalised lines, and splits or joins the
 * date and time of issue. Both directions of the XML conversion first ask DeclaraUTF8 whether the
 * declaration can be relied on, and only then keep, drop or replace it. The date helpers share one
 * zero date, which stands for "no date" inside a joined value.
 */
#include "fiscal/sat/cfe/CFeTexto.h"
#include "platform/os/GravacaoArquivo.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace qelt::fiscal::cfe {

namespace {

const QDate kDataZeroCFe(1899, 12, 30);

// Text without "<?xml", or whose declaration is never closed by "?>", comes back unchanged. The
// added 2 covers the length of "?>" itself.
QString TextoSemDeclaracao(QString texto) {
    const qsizetype inicio = texto.indexOf(QLatin1String("<?xml"));
    if (inicio < 0) return texto;
    const qsizetype fim = texto.indexOf(QLatin1String("?>"), inicio);
    if (fim < 0) return texto;
    texto.remove(inicio, fim + 2 - inicio);
    return texto;
}

// A time without a date is kept on the zero date: ComHora on a null value with 10:30 gives
// 1899-12-30 10:30, which ParteData reads back as a null date. With midnight as well, the result
// is null.
QDateTime MontarDataHoraCFe(const QDate& data, const QTime& hora) {
    const QDate d = data.isValid() ? data : kDataZeroCFe;
    const QTime t = hora.isValid() ? hora : QTime(0, 0);
    if (d == kDataZeroCFe && t == QTime(0, 0)) return QDateTime();
    // Naive wall-clock values: UTC keeps them clear of daylight-saving gaps.
    return QDateTime(d, t, Qt::UTC);
}

} // namespace

bool DeclaraUTF8(const QString& xml) {
    const QString inicio = xml.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(QLatin1String("encoding"));
    return encoding >= 0 && inicio.indexOf(QLatin1String("utf-8"), encoding) > encoding;
}

bool DeclaraUTF8(const QByteArray& xml) {
    // Latin-1 gives one character per byte, so the test works before the real encoding is known.
    return DeclaraUTF8(QString::fromLatin1(xml.left(50)));
}

QByteArray XmlComDeclaracaoUTF8(const QString& xml) {
    if (DeclaraUTF8(xml)) return xml.toUtf8();
    return QByteArray(kDeclaracaoXmlUTF8) + TextoSemDeclaracao(xml).toUtf8();
}

QString TextoXmlParaLeitura(const QByteArray& xml) {
    if (DeclaraUTF8(xml)) {
        QByteArray bytes = xml;
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        return TextoSemDeclaracao(QString::fromUtf8(bytes));
    }
    return DecodificarTextoArquivo(xml);
}

QByteArray LerArquivoEmLinhas(const QString& caminho) {
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile())
        throw qelt::Exception(QStringLiteral("Arquivo não encontrado: \"%1\"").arg(caminho));
    if (!f.open(QIODevice::ReadOnly))
        throw qelt::Exception(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    QByteArray bytes = LerDispositivoXml(f, caminho);
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        bytes = DecodificarTextoArquivo(bytes).toUtf8();
    }
    QByteArray saida;
    saida.reserve(bytes.size() + 64);
    qsizetype i = 0;
    // A lone CR, a lone LF and the pair CR LF each end one line: "a\nb" becomes "a\r\nb\r\n". A
    // final line break adds no empty line, and an empty file gives empty output.
    while (i < bytes.size()) {
        qsizetype fim = i;
        while (fim < bytes.size() && bytes.at(fim) != '\r' && bytes.at(fim) != '\n')
            ++fim;
        saida += bytes.mid(i, fim - i);
        saida += "\r\n";
        if (fim < bytes.size() && bytes.at(fim) == '\r' && fim + 1 < bytes.size() &&
            bytes.at(fim + 1) == '\n')
            ++fim;
        i = fim + 1;
    }
    return saida;
}

void GravarArquivoBytes(const QString& caminho, const QByteArray& bytes) {
    os::GravarArquivo(caminho, bytes);
}

QDate ParteData(const QDateTime& dataHora) {
    if (!dataHora.isValid() || dataHora.date() == kDataZeroCFe) return QDate();
    return dataHora.date();
}

QTime ParteHora(const QDateTime& dataHora) {
    return dataHora.isValid() ? dataHora.time() : QTime(0, 0);
}

QDateTime ComData(const QDateTime& dataHora, const QDate& data) {
    return MontarDataHoraCFe(data, ParteHora(dataHora));
}

QDateTime ComHora(const QDateTime& dataHora, const QTime& hora) {
    return MontarDataHoraCFe(ParteData(dataHora), hora);
}

} // namespace qelt::fiscal::cfe
