#include "collection/ConferenciaRetorno.h"

#include "collection/BoletoTipos.h"

#include <QStringDecoder>
#include <algorithm>

namespace qelt::collection {

namespace {

[[noreturn]] void RecusarRetorno(const QString& nome, qsizetype linha, const QString& motivo) {
    throw EVizeBoleto(QStringLiteral("Arquivo de retorno %1recusado: linha %2: %3")
                          .arg(nome.isEmpty() ? QString() : nome + u' ')
                          .arg(linha)
                          .arg(motivo));
}

bool SoBrancosApos(const QString& linha, int largura) {
    return QStringView(linha).mid(largura).trimmed().isEmpty();
}

// A count field of the trailer: its digits as a number, -1 when it is not one.
qint64 ContagemRetorno(const QString& linha, int pos, int tamanho) {
    const QStringView campo = QStringView(linha).mid(pos - 1, tamanho).trimmed();
    bool ok = false;
    const qint64 valor = campo.toLongLong(&ok);
    return ok ? valor : -1;
}

void ConferirTrailer400(const QStringList& linhas, const QString& nome) {
    const qsizetype n = linhas.size();
    if (n < 2 || !linhas.last().startsWith(u'9'))
        RecusarRetorno(nome, n, QStringLiteral("falta o registro trailer (tipo 9) no fim do arquivo"));
    for (qsizetype i = 1; i + 1 < n; ++i)
        if (linhas[i].startsWith(u'9'))
            RecusarRetorno(nome, i + 1, QStringLiteral("registro trailer (tipo 9) antes do fim do arquivo"));
    // Every CNAB 400 record ends in its sequence number; the trailer's is the count of lines.
    const qint64 sequencia = ContagemRetorno(linhas.last(), 395, 6);
    if (sequencia > 0 && sequencia != n)
        RecusarRetorno(nome, n,
                       QStringLiteral("o trailer indica %1 registros e o arquivo tem %2").arg(sequencia).arg(n));
}

void ConferirTrailer240(const QStringList& linhas, const QString& nome) {
    const qsizetype n = linhas.size();
    auto tipo = [&](qsizetype i) { return linhas[i].size() >= 8 ? linhas[i].at(7) : QChar(); };
    if (n < 2 || tipo(n - 1) != u'9')
        RecusarRetorno(nome, n, QStringLiteral("falta o trailer de arquivo (registro 9) no fim do arquivo"));
    qint64 lotes = 0;
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar t = tipo(i);
        if (t == u'9')
            RecusarRetorno(nome, i + 1, QStringLiteral("trailer de arquivo (registro 9) antes do fim do arquivo"));
        if (t == u'0')
            RecusarRetorno(nome, i + 1, QStringLiteral("header de arquivo (registro 0) fora do início"));
        if (t == u'1') ++lotes;
    }
    const qint64 registros = ContagemRetorno(linhas.last(), 24, 6);
    if (registros > 0 && registros != n)
        RecusarRetorno(nome, n,
                       QStringLiteral("o trailer indica %1 registros e o arquivo tem %2").arg(registros).arg(n));
    const qint64 lotesTrailer = ContagemRetorno(linhas.last(), 18, 6);
    if (lotesTrailer > 0 && lotesTrailer != lotes)
        RecusarRetorno(nome, n,
                       QStringLiteral("o trailer indica %1 lotes e o arquivo tem %2").arg(lotesTrailer).arg(lotes));
}

} // namespace

QStringList LinhasConferidasRetorno(QByteArray conteudo, const QString& nome) {
    bool utf8 = false;
    if (conteudo.startsWith("\xEF\xBB\xBF")) conteudo.remove(0, 3); // a UTF-8 byte-order mark
    QString texto;
    const bool ascii = std::all_of(conteudo.cbegin(), conteudo.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        QStringDecoder dec(QStringConverter::Utf8);
        const QString decodificado = dec.decode(conteudo);
        if (!dec.hasError()) {
            utf8 = true;
            texto = decodificado;
        }
    }
    if (texto.isNull()) texto = QString::fromLatin1(conteudo);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast(); // the final line breaks
    if (linhas.isEmpty()) return linhas;

    const QString primeira = linhas.first();
    const bool cnab400 = primeira.startsWith(QLatin1String("02RETORNO"));
    const bool cnab240 = !cnab400 && primeira.size() >= 143 && primeira.at(7) == u'0' && primeira.at(142) == u'2';
    if (!cnab400 && !cnab240) return linhas; // the caller tells what it is not
    const int largura = cnab400 ? 400 : 240;
    // CNAB 240 lines end in blanks that banks often strip: such lines are read at full width
    // (a file cut short still fails on its trailer). CNAB 400 lines end in their sequence
    // number, so a short one lost data.
    const bool semBrancosNoFim = cnab240 && !utf8;

    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString& linha = linhas[i];
        if (utf8 && linha.size() != largura)
            RecusarRetorno(nome, i + 1,
                           QStringLiteral("arquivo em UTF-8 com %1 caracteres na linha; o layout tem %2")
                               .arg(linha.size())
                               .arg(largura));
        if (linha.size() > largura) {
            if (!SoBrancosApos(linha, largura))
                RecusarRetorno(nome, i + 1,
                               QStringLiteral("linha com %1 caracteres; o layout tem %2").arg(linha.size()).arg(largura));
            linha.truncate(largura);
        } else if (linha.size() < largura) {
            if (!semBrancosNoFim || linha.trimmed().isEmpty())
                RecusarRetorno(nome, i + 1,
                               QStringLiteral("linha com %1 caracteres; o layout tem %2").arg(linha.size()).arg(largura));
            linha = linha.leftJustified(largura, u' ');
        }
    }
    if (cnab400)
        ConferirTrailer400(linhas, nome);
    else
        ConferirTrailer240(linhas, nome);
    return linhas;
}

} // namespace qelt::collection
