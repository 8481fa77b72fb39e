/*
 * Runs a separate reader program on an .xls and turns what it prints back into a sheet. LeXls
 * checks the file, starts the child, gathers its output under a time and a size limit, then maps
 * the exit code either to a refusal or to DecodificaSaidaXls, which rebuilds the cells record by
 * record. The program's path and both limits come from one shared configuration object. Failures
 * reach the caller as EPlanilha with a message that names the file.
 */
#include "platform/spreadsheet/LeitorXlsSaida.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace qelt::spreadsheet {

namespace {

// No .xls reaches this size: the format's own sheets stop far below.
constexpr qint64 kMaxArquivoXls = qint64(256) * 1024 * 1024;

// FreeXL gives dates as "YYYY-MM-DD" and date-times as "YYYY-MM-DD hh:mm:ss".
QString DataXls(const QString& t, bool comHora) {
    // Cuts by fixed positions, so the text must already have the form above: "2024-03-05 14:30:00"
    // gives "05/03/2024", and with comHora "05/03/2024 14:30:00".
    const QString d = t.mid(8, 2) + '/' + t.mid(5, 2) + '/' + t.left(4);
    return comHora ? d + ' ' + t.mid(11, 8) : d;
}

QString ProgramaXls() {
    const TLeitorXlsConfig& c = LeitorXlsConfig();
    // A configured path is taken as it is, without a check that it can run; a wrong one shows up
    // when LeXls fails to start the child.
    if (!c.Programa.isEmpty()) return c.Programa;
    const QString aoLado = QCoreApplication::applicationDirPath() + QStringLiteral("/LeitorXls");
    if (QFileInfo(aoLado).isExecutable()) return aoLado;
    // a test or tool run from the build tree
    return QStringLiteral(QELT_PASTA_PROGRAMAS "/LeitorXls");
}

QString RecusaSaida(const QString& arquivo) {
    return QStringLiteral("A planilha %1 não pôde ser lida: a resposta do leitor de .xls veio incompleta.")
        .arg(arquivo);
}

} // namespace

// The object is created on the first call and returned by reference, so a change made through it
// holds for later reads in the whole process.
TLeitorXlsConfig& LeitorXlsConfig() {
    static TLeitorXlsConfig c;
    return c;
}

// The only successful way out is the 'F' that ends the output. Every break below leads to the
// throw after the loop, so a partly filled sheet is not returned.
TPlanilha DecodificaSaidaXls(const QByteArray& saida, const QString& arquivo) {
    static const QByteArray kCabecalho("QXLS1\n");
    if (!saida.startsWith(kCabecalho)) throw EPlanilha(RecusaSaida(arquivo));
    TPlanilha p;
    qsizetype i = kCabecalho.size();
    // byte by byte: under the sanitizers GCC took the word copy for a read past an empty array
    const auto u32 = [&](qsizetype em) {
        quint32 v = 0;
        // The lowest byte comes first in the record, so the loop starts from the last one: 01 02
        // 00 00 gives 513.
        for (qsizetype k = 3; k >= 0; --k)
            v = v << 8 | static_cast<uchar>(saida[em + k]);
        return v;
    };
    while (i < saida.size()) {
        const char marca = saida[i];
        // An 'F' with bytes after it fails this test and then the next one, and is refused.
        if (marca == 'F' && i + 1 == saida.size()) return p;
        // 14 is the fixed head of a record: mark (1), row (4), column (4), type (1) and length
        // (4). The u32 reads below rely on it being there in full.
        if (marca != 'C' || saida.size() - i < 14) break;
        const quint32 linha = u32(i + 1), coluna = u32(i + 5), tamanho = u32(i + 10);
        const auto tipo = static_cast<unsigned char>(saida[i + 9]);
        i += 14;
        // Must come before the value is read: the length is the child's word, and a longer one
        // would read past the buffer.
        if (tamanho > static_cast<quint64>(saida.size() - i)) break;
        const QString valor = QString::fromUtf8(saida.constData() + i, static_cast<qsizetype>(tamanho));
        i += static_cast<qsizetype>(tamanho);
        // Checked while still unsigned and counted from 0, so the casts and the + 1 below cannot
        // overflow: the last row allowed, 1048575, becomes 1048576.
        if (linha >= quint32(kMaxLinhasPlanilha) || coluna >= quint32(kMaxColunasPlanilha)) break;
        QString texto;
        switch (tipo) {
        case 1:
        case 3:
        case 6:
            texto = valor;
            break;
        case 2: {
            bool ok = false;
            const double d = valor.toDouble(&ok);
            texto = ok ? TextoNumero(d) : valor;
            break;
        }
        case 4:
        case 5:
            texto = DataXls(valor, tipo == 5);
            break;
        default:
            break;
        }
        try {
            p.Define(static_cast<int>(linha) + 1, static_cast<int>(coluna) + 1, texto);
        } catch (const EPlanilha& e) {
            // Define knows the cell but not the file, so the file's name is added here.
            throw EPlanilha(QStringLiteral("A planilha %1: %2.").arg(arquivo, e.Message()));
        }
    }
    throw EPlanilha(RecusaSaida(arquivo));
}

TPlanilha LeXls(const QString& arquivo) {
    const QFileInfo info(arquivo);
    if (!info.isFile()) throw EPlanilha("Não foi possível ler a planilha " + arquivo + ".");
    if (info.size() > kMaxArquivoXls)
        throw EPlanilha(
            QStringLiteral("A planilha %1 é grande demais para uma planilha .xls (%2 MB no máximo).")
                .arg(arquivo)
                .arg(kMaxArquivoXls / (1024 * 1024)));
    const TLeitorXlsConfig& cfg = LeitorXlsConfig();
    QProcess filho;
    filho.setProgram(ProgramaXls());
    filho.setArguments({info.absoluteFilePath()});
    // The child gets no input to wait for, and its error output is dropped instead of piling up
    // unread in filho.
    filho.setStandardInputFile(QProcess::nullDevice());
    filho.setStandardErrorFile(QProcess::nullDevice());
    filho.start();
    if (!filho.waitForStarted(30000))
        throw EPlanilha(
            QStringLiteral("Não foi possível iniciar o leitor de planilhas .xls (%1) para ler %2: %3")
                .arg(filho.program(), arquivo, filho.errorString()));
    // Ends the child on every way out, the refusals below included.
    struct TEncerraFilho {
        // Declared after filho, so it is destroyed first, while the reference still holds. After a
        // normal end it does nothing.
        QProcess& p;
        ~TEncerraFilho() {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(30000);
            }
        }
    } encerra{filho};
    QByteArray saida;
    QElapsedTimer relogio;
    relogio.start();
    while (filho.state() != QProcess::NotRunning) {
        // Waits in short steps so that the time limit is checked even when the child prints
        // nothing. Reading in each round also keeps the child from blocking on a full pipe.
        filho.waitForReadyRead(200);
        saida += filho.readAllStandardOutput();
        if (saida.size() > cfg.SaidaMaxima)
            throw EPlanilha(
                QStringLiteral("A planilha %1 tem dados demais para ser importada.").arg(arquivo));
        if (relogio.elapsed() > cfg.TempoMaximoMs)
            throw EPlanilha(
                QStringLiteral("A leitura da planilha %1 passou de %2 segundos e foi interrompida; o arquivo "
                               "pode estar danificado.")
                    .arg(arquivo)
                    .arg(cfg.TempoMaximoMs / 1000));
    }
    // The child may end between the last read and the state test; without this read the tail, with
    // its final 'F', could be lost.
    saida += filho.readAllStandardOutput();
    // The reader's own answers; anything else (a signal, or a sanitizer's report of one) is
    // a crash of the library.
    const int codigo = filho.exitStatus() == QProcess::CrashExit ? -1 : filho.exitCode();
    switch (codigo) {
    // A zero exit code is not enough by itself: the decoder still asks for the complete output.
    case 0:
        return DecodificaSaidaXls(saida, arquivo);
    case 2:
    case 4:
        throw EPlanilha("Não foi possível ler a planilha " + arquivo + ".");
    case 3:
        throw EPlanilha("A planilha " + arquivo + " não tem folhas.");
    case 5:
        throw EPlanilha(
            QStringLiteral("A planilha %1 declara mais linhas ou colunas do que uma planilha .xls "
                           "comporta.")
                .arg(arquivo));
    default:
        throw EPlanilha(
            QStringLiteral("A planilha %1 está danificada: o leitor de .xls parou ao lê-la e nada "
                           "foi importado.")
                .arg(arquivo));
    }
}

} // namespace qelt::spreadsheet
