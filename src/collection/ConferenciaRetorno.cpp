#include "collection/ConferenciaRetorno.h"

#include "collection/BoletoTipos.h"
#include "collection/CampoRetorno.h"
#include "platform/brasil/Windows1252.h"

#include <QStringDecoder>
#include <algorithm>

namespace qelt::collection {

namespace {

bool SoBrancosApos(const QString& linha, int largura) {
    return QStringView(linha).mid(largura).trimmed().isEmpty();
}

// A count of a trailer: digits, filled and above zero; anything else refuses the file,
// since a count that is not one cannot tell a file that lost a title.
qint64 ContagemRetorno(const QString& linha, int pos, int tamanho, const QString& nome, qsizetype nLinha,
                       const char* campo) {
    const std::optional<qint64> valor = NumeroRetorno(linha, pos, tamanho, {nome, nLinha, campo});
    if (!valor || *valor <= 0)
        RecusarRetorno(nome, nLinha,
                       QStringLiteral("campo %1 (posições %2 a %3) vazio ou zero")
                           .arg(QString::fromUtf8(campo))
                           .arg(pos)
                           .arg(pos + tamanho - 1));
    return *valor;
}

void ConferirTrailer400(const QStringList& linhas, const QString& nome) {
    const qsizetype n = linhas.size();
    if (n < 2 || !linhas.last().startsWith(u'9'))
        RecusarRetorno(nome, n, QStringLiteral("falta o registro trailer (tipo 9) no fim do arquivo"));
    for (qsizetype i = 1; i + 1 < n; ++i)
        if (linhas[i].startsWith(u'9'))
            RecusarRetorno(nome, i + 1, QStringLiteral("registro trailer (tipo 9) antes do fim do arquivo"));
    // Every CNAB 400 record ends in its sequence number; the trailer's is the count of lines.
    const qint64 sequencia = ContagemRetorno(linhas.last(), 395, 6, nome, n, "número sequencial do registro");
    if (sequencia != n)
        RecusarRetorno(
            nome, n,
            QStringLiteral("o trailer indica %1 registros e o arquivo tem %2").arg(sequencia).arg(n));
}

QString FormatarCentavosRetorno(qint64 centavos) {
    return QStringLiteral("%1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

QChar TipoRegistro240(const QString& linha) {
    return linha.size() >= 8 ? linha.at(7) : QChar();
}

// The lot trailer (record 5) closing the lot that began at the header on line inicio (0-based):
// its count of records takes the lot's header and trailer, as the standard has it; some banks
// count the details alone, which is taken too.
void ConferirTrailerLote240(const QStringList& linhas, qsizetype inicio, qsizetype fim, const QString& nome) {
    const qint64 registros = fim - inicio + 1;
    // Blank or zero: a bank that does not count its lots; only a filled count is checked.
    const qint64 trailer =
        NumeroRetorno(linhas[fim], 18, 6, {nome, fim + 1, "quantidade de registros do lote"}).value_or(0);
    if (trailer != 0 && trailer != registros && trailer != registros - 2)
        RecusarRetorno(nome, fim + 1,
                       QStringLiteral("o trailer do lote indica %1 registros e o lote tem %2")
                           .arg(trailer)
                           .arg(registros));
}

void ConferirTrailer240(const QStringList& linhas, const QString& nome) {
    const qsizetype n = linhas.size();
    if (n < 2 || TipoRegistro240(linhas[n - 1]) != u'9')
        RecusarRetorno(nome, n, QStringLiteral("falta o trailer de arquivo (registro 9) no fim do arquivo"));
    qint64 lotes = 0;
    qsizetype loteAberto = -1; // line of the open lot's header
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar t = TipoRegistro240(linhas[i]);
        if (t == u'9')
            RecusarRetorno(nome, i + 1,
                           QStringLiteral("trailer de arquivo (registro 9) antes do fim do arquivo"));
        if (t == u'0')
            RecusarRetorno(nome, i + 1, QStringLiteral("header de arquivo (registro 0) fora do início"));
        if (t == u'1') {
            if (loteAberto >= 0)
                RecusarRetorno(
                    nome, i + 1,
                    QStringLiteral("header de lote (registro 1) antes do trailer do lote anterior"));
            loteAberto = i;
            ++lotes;
        } else if (t == u'5') {
            if (loteAberto < 0)
                RecusarRetorno(nome, i + 1,
                               QStringLiteral("trailer de lote (registro 5) sem header de lote"));
            ConferirTrailerLote240(linhas, loteAberto, i, nome);
            loteAberto = -1;
        } else if (t == u'3' && loteAberto < 0) {
            RecusarRetorno(nome, i + 1, QStringLiteral("registro detalhe (registro 3) fora de um lote"));
        }
    }
    if (loteAberto >= 0)
        RecusarRetorno(
            nome, n,
            QStringLiteral("falta o trailer do lote (registro 5) iniciado na linha %1").arg(loteAberto + 1));
    const qint64 registros =
        ContagemRetorno(linhas.last(), 24, 6, nome, n, "quantidade de registros do arquivo");
    if (registros != n)
        RecusarRetorno(
            nome, n,
            QStringLiteral("o trailer indica %1 registros e o arquivo tem %2").arg(registros).arg(n));
    const std::optional<qint64> lotesTrailer =
        NumeroRetorno(linhas.last(), 18, 6, {nome, n, "quantidade de lotes do arquivo"});
    if (!lotesTrailer)
        RecusarRetorno(nome, n,
                       QStringLiteral("campo quantidade de lotes do arquivo (posições 18 a 23) vazio"));
    if (*lotesTrailer != lotes)
        RecusarRetorno(
            nome, n,
            QStringLiteral("o trailer indica %1 lotes e o arquivo tem %2").arg(*lotesTrailer).arg(lotes));
}

// How short a CNAB 240 line that lost its trailing blanks may be: past its last numeric
// field, which a bank writes in digits and never strips. A shorter line was cut inside its data.
int LarguraMinima240(const QString& linha) {
    switch (TipoRegistro240(linha).unicode()) {
    case '0':
        return 143; // the layout's "2" (return) at 143
    case '3':
        if (linha.size() >= 14 && linha.at(13) == u'T') return 213; // through the fee amount
        if (linha.size() >= 14 && linha.at(13) == u'U') return 153; // through the credit date
        return 14;
    case '5':
        return 8; // a filled count cut short fails as a number
    case '9':
        return 29; // the file's counts of lots and records
    default:
        return 8;
    }
}

// Where a line of another width breaks its record: a CNAB 400 record ends in its sequence
// number, which a character lost or gained moves off its place.
QString OndeALarguraFalha(qsizetype tamanho, int largura, bool cnab400) {
    const qsizetype coluna = tamanho < largura ? tamanho + 1 : largura + 1;
    if (tamanho == 0) return {};
    if (!cnab400) return QStringLiteral("coluna %1: ").arg(coluna);
    return QStringLiteral("coluna %1: campo número sequencial do registro (posições 395 a 400): ")
        .arg(coluna);
}

// C0 and C1 controls and DEL: what an undefined Windows-1252 byte decodes to, or a control
// that reached a UTF-8 file.
bool Controle(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

void TrocarControles(QString& linha, qsizetype nLinha, QStringList* relatorio) {
    for (qsizetype c = 0; c < linha.size(); ++c) {
        if (!Controle(linha.at(c))) continue;
        if (relatorio)
            *relatorio << QStringLiteral(
                              "linha %1: coluna %2: caractere de controle ou indefinido (U+%3) lido "
                              "como branco")
                              .arg(nLinha)
                              .arg(c + 1)
                              .arg(int(linha.at(c).unicode()), 4, 16, QLatin1Char('0'));
        linha[c] = u' ';
    }
}

} // namespace

QStringList LinhasConferidasRetorno(QByteArray conteudo, const QString& nome, QList<qsizetype>* larguras,
                                    QStringList* relatorio) {
    bool utf8 = false;
    if (conteudo.startsWith("\xEF\xBB\xBF")) conteudo.remove(0, 3); // a UTF-8 byte-order mark
    QString texto;
    const bool ascii =
        std::all_of(conteudo.cbegin(), conteudo.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        QStringDecoder dec(QStringConverter::Utf8);
        const QString decodificado = dec.decode(conteudo);
        if (!dec.hasError()) {
            utf8 = true;
            texto = decodificado;
        }
    }
    // Byte for byte: the banks' 8-bit files are Windows-1252, whose 80-9F are letters and signs.
    if (texto.isNull()) texto = br::DecodificarWindows1252(conteudo);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast(); // the final line breaks
    for (qsizetype i = 0; i < linhas.size(); ++i)
        TrocarControles(linhas[i], i + 1, relatorio);
    if (larguras) {
        larguras->clear();
        for (const QString& linha : std::as_const(linhas))
            larguras->append(linha.size());
    }
    if (linhas.isEmpty()) return linhas;

    const QString primeira = linhas.first();
    const bool cnab400 = primeira.startsWith(QLatin1String("02RETORNO"));
    const bool cnab240 =
        !cnab400 && primeira.size() >= 143 && primeira.at(7) == u'0' && primeira.at(142) == u'2';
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
                           QStringLiteral("%1arquivo em UTF-8 com %2 caracteres na linha; o layout tem %3")
                               .arg(OndeALarguraFalha(linha.size(), largura, cnab400))
                               .arg(linha.size())
                               .arg(largura));
        if (linha.size() > largura) {
            if (!SoBrancosApos(linha, largura))
                RecusarRetorno(nome, i + 1,
                               QStringLiteral("%1linha com %2 caracteres; o layout tem %3")
                                   .arg(OndeALarguraFalha(linha.size(), largura, cnab400))
                                   .arg(linha.size())
                                   .arg(largura));
            linha.truncate(largura);
        } else if (linha.size() < largura) {
            if (!semBrancosNoFim || linha.trimmed().isEmpty())
                RecusarRetorno(nome, i + 1,
                               QStringLiteral("%1linha com %2 caracteres; o layout tem %3")
                                   .arg(OndeALarguraFalha(linha.size(), largura, cnab400))
                                   .arg(linha.size())
                                   .arg(largura));
            if (linha.size() < LarguraMinima240(linha))
                RecusarRetorno(
                    nome, i + 1,
                    QStringLiteral("linha cortada com %1 caracteres, dentro dos seus dados (o registro "
                                   "tem dados até a posição %2)")
                        .arg(linha.size())
                        .arg(LarguraMinima240(linha)));
            linha = linha.leftJustified(largura, u' ');
        }
    }
    if (cnab400)
        ConferirTrailer400(linhas, nome);
    else
        ConferirTrailer240(linhas, nome);
    return linhas;
}

void ConferirTotaisLotes240(const QStringList& linhas, const QString& nome) {
    static const int kQuantidades[] = {24, 47, 70, 93};
    static const int kValores[] = {30, 53, 76, 99};
    qint64 titulos = 0, centavos = 0;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        const QChar tipo = TipoRegistro240(linha);
        if (tipo == u'1') {
            titulos = centavos = 0;
        } else if (tipo == u'3' && linha.size() >= 14 && linha.at(13) == u'T') {
            ++titulos;
            centavos += NumeroRetorno(linha, 82, 15, {nome, i + 1, "valor nominal do título"}).value_or(0);
        } else if (tipo == u'5') {
            qint64 quantidade = 0, valor = 0;
            for (const int pos : kQuantidades)
                quantidade +=
                    NumeroRetorno(linha, pos, 6, {nome, i + 1, "quantidade de títulos do lote"}).value_or(0);
            for (const int pos : kValores)
                valor += NumeroRetorno(linha, pos, 17, {nome, i + 1, "valor total dos títulos do lote"})
                             .value_or(0);
            // Banks that leave the totals at zero do not total the lot: only a filled total is checked.
            if (quantidade > 0 && quantidade != titulos)
                RecusarRetorno(nome, i + 1,
                               QStringLiteral("o trailer do lote totaliza %1 títulos (campos de quantidade, "
                                              "posições 24 a 98) e o lote tem %2")
                                   .arg(quantidade)
                                   .arg(titulos));
            if (valor > 0 && valor != centavos)
                RecusarRetorno(
                    nome, i + 1,
                    QStringLiteral("o trailer do lote totaliza %1 (campos de valor total, posições 30 a "
                                   "115) e os títulos do lote somam %2")
                        .arg(FormatarCentavosRetorno(valor), FormatarCentavosRetorno(centavos)));
        }
    }
}

} // namespace qelt::collection
