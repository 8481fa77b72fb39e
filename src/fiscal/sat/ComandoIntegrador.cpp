/*
 * Talks to the fiscal integrator by exchanging XML files in two folders. EnviaComando writes a
 * request into the input folder, then polls the output folder until an answer with the same
 * session number appears or the deadline passes. The answer is kept whole, read into
 * IntegradorResposta and reduced to its useful part for the caller. Failures while creating the
 * request or waiting for the answer go through Falhar, which logs and throws. Backup copies have
 * their credentials masked and never stop a command.
 */
#include "fiscal/sat/ComandoIntegrador.h"
#include "platform/os/GravacaoArquivo.h"

#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/IntegradorExcecoes.h"
#include "platform/brasil/Windows1252.h"
#include "platform/os/RelogioLoja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace qelt::fiscal {

namespace {

// A blank folder stays empty instead of becoming a lone separator, which would point at the root
// of the disk.
QString ComSeparador(const QString& pasta) {
    const QString p = pasta.trimmed();
    if (p.isEmpty() || p.endsWith(u'/') || p.endsWith(u'\\')) return p;
    return p + QDir::separator();
}

// False means only that the file could not be opened. An empty file returns true with empty text.
bool LerTexto(const QString& arquivo, QString& texto) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // The answer says how it is written; without a word it is the 8-bit code page.
    const QByteArray inicio = bytes.left(60).toLower();
    // The first 60 bytes are enough for a usual declaration: in `<?xml version="1.0"
    // encoding="utf-8"?>` the word starts at position 20 and the whole line takes 38. The search
    // for utf-8 begins at that word, so the same text earlier on does not count.
    const qsizetype enc = inicio.indexOf("encoding");
    if (bytes.startsWith("\xEF\xBB\xBF"))
        texto = QString::fromUtf8(bytes.mid(3));
    else if (enc >= 0 && inicio.indexOf("utf-8", enc) >= 0)
        texto = QString::fromUtf8(bytes);
    else
        texto = br::DecodificarWindows1252(bytes);
    return true;
}

} // namespace

QString MascararCredenciais(const QString& texto) {
    // This covers credentials sent as a name and value pair, where the name stands in Nome and the
    // secret in the Valor after it.
    static const QRegularExpression parametro(
        QStringLiteral(
            "(<Nome>\\s*(?:codigoDeAtivacao|novoCodigo|confNovoCodigo|chaveAcessoValidador)\\s*</Nome>"
            "\\s*<Valor>)[^<]*(</Valor>)"),
        QRegularExpression::CaseInsensitiveOption);
    // This covers credentials that are elements of their own. The closing tag must repeat the
    // captured name, which makes that name group 2 and the closing tag group 3 in the replacement.
    static const QRegularExpression elemento(
        QStringLiteral("(<(codigoDeAtivacao|novoCodigo|confNovoCodigo|chaveAcessoValidador)>)[^<]*(</\\2>)"),
        QRegularExpression::CaseInsensitiveOption);
    QString t = texto;
    t.replace(parametro, QStringLiteral("\\1********\\2"));
    t.replace(elemento, QStringLiteral("\\1********\\3"));
    return t;
}

void TIntegradorResposta::Clear() {
    Identificador = 0;
    Codigo.clear();
    Valor.clear();
}

// Fields not found in the answer keep their previous values, so Clear has to run first, as
// EnviaComando does.
void TIntegradorResposta::LerResposta(const QString& AResposta) {
    leitor_.Arquivo = AResposta;
    leitor_.Grupo = AResposta;
    if (leitor_.rExtrai(1, QStringLiteral("Integrador")).isEmpty()) return;
    if (!leitor_.rExtrai(2, QStringLiteral("Identificador")).isEmpty())
        Identificador = leitor_.rCampo(tcInt, QStringLiteral("valor")).toInt();
    if (!leitor_.rExtrai(2, QStringLiteral("IntegradorResposta")).isEmpty()) {
        Codigo = leitor_.rCampo(tcStr, QStringLiteral("Codigo")).toString();
        Valor = leitor_.rCampo(tcStr, QStringLiteral("Valor")).toString();
    }
}

// The stored folder ends with a separator, because file names are simply appended to it. A blank
// one leaves the names relative to the current directory.
void TComandoIntegrador::SetPastaInput(const QString& valor) {
    if (valor != pastaInput_) pastaInput_ = ComSeparador(valor);
}

void TComandoIntegrador::SetPastaOutput(const QString& valor) {
    if (valor != pastaOutput_) pastaOutput_ = ComSeparador(valor);
}

void TComandoIntegrador::Clear() {
    Erro.clear();
    ErroTimeout = false;
    Resposta.clear();
    IntegradorResposta.Clear();
}

void TComandoIntegrador::Log(const QString& linha) {
    if (Owner) Owner->DoLog(linha);
}

// This never returns normally, and callers depend on that: CriarArquivo has no other exit after a
// failed write.
void TComandoIntegrador::Falhar(const QString& mensagem) {
    Log(QStringLiteral("EComandoIntegradorException: ") + mensagem);
    throw EComandoIntegradorException(mensagem);
}

// The command's own time wins when it is positive, and 25 seconds is the minimum. With a general
// timeout of 60, a command time of 0 gives 60, 40 gives 40 and 10 gives 25.
int TComandoIntegrador::SegundosDeEspera(int TimeOutComando, int Timeout) {
    const int espera = TimeOutComando > 0 ? TimeOutComando : Timeout;
    return espera <= 25 ? 25 : espera;
}

void TComandoIntegrador::GravarBackup(const QString& nome, const QString& conteudo) {
    if (PastaBackup.trimmed().isEmpty()) return;
    // The inner call separates the folder from the date and the outer one the date from the file
    // name, as in backup/20300115/name.xml.
    const QString pasta = ComSeparador(ComSeparador(PastaBackup) +
                                       os::RelogioDoProcesso().Hoje().toString(QStringLiteral("yyyyMMdd")));
    // a backup copy that cannot be written is skipped, never left cut
    try {
        // The masking applies to the copy only; the request itself is written by CriarArquivo with
        // its real values.
        os::GravarArquivo(pasta + nome, br::CodificarWindows1252(MascararCredenciais(conteudo)),
                          os::TGravacaoArquivo::CriaPasta);
    } catch (const os::EGravacaoArquivo&) {
    }
}

QString TComandoIntegrador::CriarArquivo(const QString& nomeBase, const QString& conteudo) {
    // The content is written under .tmp and renamed once complete, so a reader looking for .xml
    // files does not pick up a half-written request.
    const QString temporario = nomeBase + QStringLiteral(".tmp");
    const QString final = nomeBase + QStringLiteral(".xml");
    Log(QStringLiteral("Criando arquivo: ") + temporario);
    try {
        os::GravarArquivo(temporario, br::CodificarWindows1252(conteudo));
    } catch (const os::EGravacaoArquivo& e) {
        Falhar(e.Message());
    }
    GravarBackup(QFileInfo(final).fileName(), conteudo);
    Log(QStringLiteral("Renomeando arquivo: ") + temporario + QStringLiteral(" para: ") + final);
    // QFile::rename does not overwrite, so a file already bearing the final name makes this fail
    // and ends the command.
    if (!QFile::rename(temporario, final))
        Falhar(QStringLiteral("Erro ao renomear o arquivo: ") + temporario + QStringLiteral(" para: ") +
               final);
    return final;
}

// Makes one pass over the output folder and returns an empty text if no file belongs to the
// session. Repeating it is up to EnviaComando.
QString TComandoIntegrador::AguardaArqResposta(int numeroSessao) {
    Log(os::RelogioDoProcesso().Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
        QStringLiteral(" - AguardaArqResposta, sessao: ") + QString::number(numeroSessao));
    const QDir pasta(pastaOutput_.isEmpty() ? QStringLiteral(".") : pastaOutput_);
    // The list is taken before the short wait, so the files in it get a little time to be
    // finished. Any that arrive meanwhile are seen on the next pass.
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    Relogio->Esperar(50);
    const QString sessao = QString::number(numeroSessao);
    for (const QString& nome : arquivos) {
        const QString caminho = pasta.filePath(nome);
        QString texto;
        // The integrator may still be writing the file.
        bool lido = LerTexto(caminho, texto);
        // A file that can't be opened is tried five more times, half a second apart, so one locked
        // file can hold a pass for 2.5 seconds. After that its text is emptied and it is skipped.
        for (int i = 0; !lido && i < 5; ++i) {
            Relogio->Esperar(500);
            lido = LerTexto(caminho, texto);
        }
        if (!lido) texto.clear();
        TLeitor leitor;
        leitor.Arquivo = texto;
        if (leitor.rExtrai(1, QStringLiteral("Identificador")).isEmpty()) continue;
        // Answers for other sessions stay in the folder for whoever is waiting for them.
        if (leitor.rCampo(tcStr, QStringLiteral("Valor")).toString().trimmed() != sessao) continue;
        // The answer is removed once matched, so that a later command with the same session number
        // does not read it again.
        QFile::remove(caminho);
        return texto.trimmed();
    }
    return {};
}

QString TComandoIntegrador::ExtrairResposta(const QString& resposta) {
    TLeitor leitor;
    leitor.Arquivo = resposta;
    leitor.Grupo = resposta;
    QString resultado;
    if (!leitor.rExtrai(1, QStringLiteral("retorno")).isEmpty())
        resultado = leitor.rCampo(tcStr, QStringLiteral("retorno")).toString();
    else if (!leitor.rExtrai(1, QStringLiteral("Resposta")).isEmpty())
        resultado = leitor.rCampo(tcStr, QStringLiteral("Resposta")).toString();
    // An error in the answer is stored in Erro. The whole answer is used as a fallback only when
    // there is neither a result nor an error; with an error alone, the result stays empty.
    const QString erro = leitor.rExtrai(1, QStringLiteral("Erro"));
    if (!erro.isEmpty()) Erro = erro;
    if (resultado.isEmpty() && Erro.isEmpty()) resultado = resposta;
    return resultado;
}

QString TComandoIntegrador::EnviaComando(int numeroSessao, const QString& Nome, const QString& Comando,
                                         int TimeOutComando) {
    // Erro must be empty before ExtrairResposta runs, since an old error would hide its fallback.
    Clear();
    const QString base = pastaInput_ + Nome.toLower() + u'-' + QString::number(numeroSessao);
    QString arquivo = CriarArquivo(base, Comando);

    // Two times run side by side: `marca` is when the request is next checked, every 5 seconds or
    // so, and `prazo` is when waiting ends.
    QDateTime marca = Relogio->Agora().addSecs(5);
    const QDateTime prazo = Relogio->Agora().addSecs(SegundosDeEspera(TimeOutComando, Timeout));
    QString resposta = AguardaArqResposta(numeroSessao);
    while (resposta.isEmpty() && prazo > Relogio->Agora()) {
        Relogio->Esperar(100);
        resposta = AguardaArqResposta(numeroSessao);
        if (!resposta.isEmpty()) break;
        const QDateTime agora = Relogio->Agora();
        if (agora > marca) {
            marca = agora.addSecs(5);
            // The integrator has not taken the request: put it there again.
            if (QFileInfo::exists(arquivo)) {
                Log(QStringLiteral("Apagando arquivo não processado: ") + arquivo);
                QFile::remove(arquivo);
                // The new name carries the time, such as -143005, while the content and its
                // session stay the same. `arquivo` must follow the new name, or the cleanup after
                // the loop would miss it.
                arquivo = CriarArquivo(base + u'-' + agora.toString(QStringLiteral("hhmmss")), Comando);
            }
        }
    }
    // A request still there is removed on success and on timeout alike, so the integrator can't
    // pick it up after the caller has moved on.
    if (QFileInfo::exists(arquivo)) {
        Log(QStringLiteral("Apagando arquivo: ") + arquivo);
        QFile::remove(arquivo);
    }
    if (resposta.isEmpty()) {
        // The flag is set before Falhar throws, so whoever catches the exception can tell a
        // timeout from other failures.
        ErroTimeout = true;
        Falhar(QStringLiteral("Sem Resposta do Integrador"));
    }
    GravarBackup(Nome + QStringLiteral("-resposta-") + QString::number(numeroSessao) + QStringLiteral(".xml"),
                 resposta);
    Log(QStringLiteral("RespostaIntegrador: ") + resposta);
    Resposta = resposta;
    IntegradorResposta.LerResposta(resposta);
    // With the code "EE" the caller gets the whole answer, and Erro is not filled from it.
    if (IntegradorResposta.Codigo == QLatin1String("EE")) return resposta;
    return ExtrairResposta(resposta);
}

} // namespace qelt::fiscal
