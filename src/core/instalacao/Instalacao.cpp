/*
 * Reads Instalacao.ini into TInstalacao and maintains the password entries of its ACESSO section.
 * Load does the main work: it checks the cipher settings, turns passwords typed in clear into
 * hashes, and saves the file when it changed any. Keys whose password is too short are listed in
 * TROCAR, which the other functions read, extend or turn into a notice for the supervisors.
 * kChavesSenhasInstalacao ties each key to its member, so a password added there is picked up by
 * Load and by the lookup.
 */
#include "core/instalacao/Instalacao.h"

#include "core/SenhaUsuario.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace qelt::core {

TInstalacao TInstalacao::Load(const QString& programFolder) {
    const QString path = programFolder + "/Instalacao.ini";
    if (!QFileInfo::exists(path))
        throw Exception(
            QStringLiteral("Arquivo de configuração da instalação não encontrado:\r\n%1").arg(path));
    platform::TIniFile ini(path);
    TInstalacao s;
    s.ChaveCrypt = ini.ReadString("INSTALACAO", "CHAVE_CRYPT", QString()).trimmed();
    bool ok = false;
    s.InicioCrypt = ini.ReadString("INSTALACAO", "INICIO_CRYPT", QString()).trimmed().toInt(&ok);
    // A missing INICIO_CRYPT reads as empty text, which toInt reports through ok; without that
    // test it would pass as a valid 0.
    if (s.ChaveCrypt.size() != 48 || !ok || s.InicioCrypt < 0 || s.InicioCrypt > 255)
        throw Exception(
            QStringLiteral("Chave de criptografia inválida em %1:\r\n"
                           "CHAVE_CRYPT deve ter 48 caracteres e INICIO_CRYPT um número de 0 a 255.")
                .arg(path));
    // it holds the installation passwords' hashes: no one but the program's own user reads it
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool mudou = false;
    // SkipEmptyParts makes an empty TROCAR an empty list and not a list holding one empty key.
    QStringList trocar = ini.ReadString("ACESSO", "TROCAR", QString()).split(',', Qt::SkipEmptyParts);
    for (const auto& [chave, membro] : kChavesSenhasInstalacao) {
        QString* destino = &(s.*membro);
        *destino = ini.ReadString("ACESSO", chave, QString()).trimmed();
        // An empty entry stays shut and a hash is left as it is, so a second start finds nothing
        // to convert and does not save.
        if (destino->isEmpty() || EhHashSenha(*destino)) continue;
        // a new password too short to hold offline is refused: the entry stays shut, and
        // the supervisors are told until a longer one is written
        const bool curta = destino->size() < kMinimoSenhaInstalacao;
        *destino = curta ? QString() : GeraHashSenha(*destino);
        ini.WriteString("ACESSO", chave, *destino);
        // Removed before it may be added again, so the key appears once at most, and a password
        // that is now long enough clears its own mark. With the minimum of 8, seven characters are
        // refused and listed, eight are hashed.
        trocar.removeAll(QLatin1String(chave));
        if (curta) trocar << QLatin1String(chave);
        mudou = true;
    }
    if (mudou) {
        // Written along with the hashes, so one save keeps the entries and the list of short ones
        // in step.
        ini.WriteString("ACESSO", "TROCAR", trocar.join(','));
        try {
            ini.UpdateFile();
            // Set again after the save, so the restriction holds however the file was rewritten.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } catch (const std::exception& e) {
            // the hashes serve this run all the same; the file keeps its clear text until it can
            // be written, and says so at each start
            qWarning().noquote() << "Senhas da instalação não protegidas:" << e.what();
        }
    }
    s.SenhasATrocar = trocar;
    s.UrlConsultaCNPJ = ini.ReadString("CONSULTAS", "URL_CNPJ", QString()).trimmed();
    s.UrlEstabelecimento = ini.ReadString("CONSULTAS", "URL_ESTABELECIMENTO", QString()).trimmed();
    s.UrlConsultaCEP = ini.ReadString("CONSULTAS", "URL_CEP", QString()).trimmed();
    s.ChaveConsultaCEP = ini.ReadString("CONSULTAS", "CHAVE_CEP", QString()).trimmed();
    for (const QString& r : ini.ReadString("CONSULTAS", "REVENDAS", QString()).split(';', Qt::SkipEmptyParts))
        if (!r.trimmed().isEmpty()) s.Revendas << r.trimmed();
    s.RevendaPadrao = ini.ReadString("CONSULTAS", "REVENDA_PADRAO", QString()).trimmed();
    return s;
}

QStringList SenhasInstalacaoATrocar(const QString& programFolder) {
    const platform::TIniFile ini(programFolder + "/Instalacao.ini");
    return ini.ReadString("ACESSO", "TROCAR", QString()).split(',', Qt::SkipEmptyParts);
}

// An empty list gives an empty text, so the caller can show the notice just when there is one. The
// single minimum fills both %2 places.
QString AvisoSenhasInstalacao(const QStringList& chaves) {
    if (chaves.isEmpty()) return QString();
    return QStringLiteral("As senhas da instalação %1 têm menos de %2 caracteres: uma senha curta é "
                          "descoberta em minutos a partir do seu hash. Escreva em Instalacao.ini, seção "
                          "[ACESSO], uma nova senha de ao menos %2 caracteres em cada uma (ela é "
                          "protegida na próxima abertura do programa).")
        .arg(chaves.join(QStringLiteral(", ")))
        .arg(kMinimoSenhaInstalacao);
}

QString AvisoSenhaDemonstracao(const TInstalacao& instalacao) {
    // An empty entry is shut and has nothing to compare. The stored value is a hash, so the known
    // password is checked through ConfereSenha and not by equality.
    if (instalacao.SenhaImportacao.isEmpty() ||
        !ConfereSenha(QLatin1String(kSenhaImportacaoDemonstracao), instalacao.SenhaImportacao))
        return QString();
    return QStringLiteral("A senha de importação desta instalação ainda é a da demonstração (%1), que o "
                          "guia do programa publica: qualquer um abre com ela as importações de planilhas. "
                          "Escreva em Instalacao.ini, seção [ACESSO], uma nova senha de ao menos %2 "
                          "caracteres em SENHA_IMPORTACAO (ela é protegida na próxima abertura do "
                          "programa).")
        .arg(QLatin1String(kSenhaImportacaoDemonstracao))
        .arg(kMinimoSenhaInstalacao);
}

void MarcaSenhaInstalacaoCurta(const QString& programFolder, const QString& chave) {
    platform::TIniFile ini(programFolder + "/Instalacao.ini");
    QStringList trocar = ini.ReadString("ACESSO", "TROCAR", QString()).split(',', Qt::SkipEmptyParts);
    // A key already listed ends here, so repeated sign-ins with the same short password do not
    // rewrite the file.
    if (trocar.contains(chave)) return;
    trocar << chave;
    ini.WriteString("ACESSO", "TROCAR", trocar.join(','));
    ini.UpdateFile();
}

// Stores the text as given, so the caller must pass a finished hash; anything Load does not
// recognise as one would be hashed at the next start.
void GravaSenhaInstalacao(const QString& programFolder, const QString& chave, const QString& hash) {
    const QString path = programFolder + "/Instalacao.ini";
    platform::TIniFile ini(path);
    ini.WriteString("ACESSO", chave, hash);
    ini.UpdateFile();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

const QString* SenhaInstalacaoDaChave(const TInstalacao& instalacao, QStringView chave) {
    for (const auto& c : kChavesSenhasInstalacao)
        if (chave == QLatin1StringView(c.chave)) return &(instalacao.*c.membro);
    return nullptr;
}

QString* SenhaInstalacaoDaChave(TInstalacao& instalacao, QStringView chave) {
    // as_const selects the const overload, without which this function would call itself. Casting
    // the const away is valid because the object came in as non-const.
    return const_cast<QString*>(SenhaInstalacaoDaChave(std::as_const(instalacao), chave));
}

} // namespace qelt::core
