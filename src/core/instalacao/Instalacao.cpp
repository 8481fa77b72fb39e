#include "core/instalacao/Instalacao.h"

#include "core/SenhaUsuario.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"

#include <QDebug>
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
    if (s.ChaveCrypt.size() != 48 || !ok || s.InicioCrypt < 0 || s.InicioCrypt > 255)
        throw Exception(
            QStringLiteral("Chave de criptografia inválida em %1:\r\n"
                           "CHAVE_CRYPT deve ter 48 caracteres e INICIO_CRYPT um número de 0 a 255.")
                .arg(path));
    bool emClaro = false;
    for (auto [chave, destino] : {std::pair{"SENHA_MANUTENCAO", &s.SenhaManutencao},
                                  {"SENHA_ATUALIZACAO", &s.SenhaAtualizacao},
                                  {"SENHA_TECNICA", &s.SenhaTecnica},
                                  {"SENHA_IMPORTACAO", &s.SenhaImportacao}}) {
        *destino = ini.ReadString("ACESSO", chave, QString()).trimmed();
        if (destino->isEmpty() || EhHashSenha(*destino)) continue;
        *destino = GeraHashSenha(*destino);
        ini.WriteString("ACESSO", chave, *destino);
        emClaro = true;
    }
    if (emClaro) {
        try {
            ini.UpdateFile();
        } catch (const std::exception& e) {
            // the hashes serve this run all the same; the file keeps its clear text until it can
            // be written, and says so at each start
            qWarning().noquote() << "Senhas da instalação não protegidas:" << e.what();
        }
    }
    s.UrlConsultaCNPJ = ini.ReadString("CONSULTAS", "URL_CNPJ", QString()).trimmed();
    s.UrlEstabelecimento = ini.ReadString("CONSULTAS", "URL_ESTABELECIMENTO", QString()).trimmed();
    s.UrlConsultaCEP = ini.ReadString("CONSULTAS", "URL_CEP", QString()).trimmed();
    s.ChaveConsultaCEP = ini.ReadString("CONSULTAS", "CHAVE_CEP", QString()).trimmed();
    for (const QString& r : ini.ReadString("CONSULTAS", "REVENDAS", QString()).split(';', Qt::SkipEmptyParts))
        if (!r.trimmed().isEmpty()) s.Revendas << r.trimmed();
    s.RevendaPadrao = ini.ReadString("CONSULTAS", "REVENDA_PADRAO", QString()).trimmed();
    return s;
}

} // namespace qelt::core
