#include "collection/webservices/LogBoletoWS.h"

#include "collection/Boleto.h"
#include "platform/brasil/Windows1252.h"
#include "platform/net/Mascara.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

TLogBoletoWS::TLogBoletoWS(TVizeBoleto& boleto, os::TRelogio& relogio, bool criarPasta)
    : fBoleto(boleto), fRelogio(relogio) {
    TVizeArquivos& arquivos = boleto.Configuracoes().Arquivos();
    if (criarPasta && arquivos.LogNivel > logNenhum && !QFileInfo(arquivos.PathGravarRegistro).isDir() &&
        (arquivos.PathGravarRegistro.trimmed().isEmpty() || !QDir().mkpath(arquivos.PathGravarRegistro)))
        throw qelt::Exception(
            u"Não foi possível criar o diretório \"%1\""_s.arg(arquivos.PathGravarRegistro));
    if (arquivos.NomeArquivoLog.isEmpty()) arquivos.NomeArquivoLog = u"ArqBoletoWS.log"_s;
    const QString pasta = arquivos.PathGravarRegistro.trimmed();
    fArqLOG = !pasta.isEmpty() && QFileInfo(pasta).isDir()
                  ? QDir(pasta).filePath(QFileInfo(arquivos.NomeArquivoLog).fileName())
                  : arquivos.NomeArquivoLog;
}

void TLogBoletoWS::DoLog(const QString& texto, TNivelLog nivel) const {
    if (nivel == logNenhum) return;
    const QString linha =
        br::DecodificarWindows1252(br::CodificarWindows1252(net::MascararCredenciais(texto)));
    TVizeArquivos& arquivos = fBoleto.Configuracoes().Arquivos();
    bool tratado = false;
    if (arquivos.OnGravarLog) arquivos.OnGravarLog(linha, tratado);
    if (!tratado && arquivos.LogNivel < nivel) return;
    if (fArqLOG.isEmpty()) return;
    const QDateTime agora = fRelogio.Agora().toLocalTime();
    const int desvio = agora.offsetFromUtc() / 60;
    const QString fuso = u"%1%2:%3"_s.arg(QChar(desvio < 0 ? u'-' : u'+'))
                             .arg(qAbs(desvio) / 60, 2, 10, QChar(u'0'))
                             .arg(qAbs(desvio) % 60, 2, 10, QChar(u'0'));
    // payers' names and documents go into the log: the owner's to read alone, an older log too
    constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The log grows a line at a time beside the work it traces, so it is appended to, not
    // written whole; a log that cannot be opened drops its line, never the registration it
    // describes (that one's outcome is stored and shown by the service).
    QFile arquivo(fArqLOG);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append, kSoDono)) return;
    constexpr QFileDevice::Permissions kOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (arquivo.permissions() & kOutros) arquivo.setPermissions(kSoDono);
    arquivo.write(br::CodificarWindows1252(agora.toString(u"dd/MM/yy hh:mm:ss:zzz"_s) + u' ' + fuso +
                                           u" - "_s + linha + u"\r\n"_s));
}

QString LinhasParaLog(const QStringList& linhas) {
    return linhas.isEmpty() ? QString() : u"\r\n"_s + linhas.join(u"\r\n"_s);
}

QString CookiesParaLog(const QStringList& cookies) {
    QString r = u"Cookies:"_s;
    for (const QString& c : cookies) {
        // libcurl's cookie lines: domain, flags, path, secure, expiry, name and value by tabs.
        const qsizetype tab = c.lastIndexOf(u'\t');
        r += u"\r\n"_s +
             (tab < 0 ? QString::fromUtf16(kMascara) : c.left(tab + 1) + QString::fromUtf16(kMascara));
    }
    return r;
}

} // namespace qelt::collection::webservices
