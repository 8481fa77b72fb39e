#include "core/instalacao/Instalacao.h"

#include "platform/Exception.h"
#include "platform/ini/IniFile.h"

#include <QFileInfo>

namespace qelt::core {

TInstalacao TInstalacao::Load(const QString& programFolder) {
    const QString path = programFolder + "/Instalacao.ini";
    if (!QFileInfo::exists(path))
        throw Exception(QStringLiteral("Arquivo de configuração da instalação não encontrado:\r\n%1").arg(path));
    platform::TIniFile ini(path);
    TInstalacao s;
    s.ChaveCrypt = ini.ReadString("INSTALACAO", "CHAVE_CRYPT", QString()).trimmed();
    bool ok = false;
    s.InicioCrypt = ini.ReadString("INSTALACAO", "INICIO_CRYPT", QString()).trimmed().toInt(&ok);
    if (s.ChaveCrypt.size() != 48 || !ok || s.InicioCrypt < 0 || s.InicioCrypt > 255)
        throw Exception(QStringLiteral("Chave de criptografia inválida em %1:\r\n"
                                       "CHAVE_CRYPT deve ter 48 caracteres e INICIO_CRYPT um número de 0 a 255.")
                            .arg(path));
    s.SenhaManutencao = ini.ReadString("ACESSO", "SENHA_MANUTENCAO", QString()).trimmed();
    s.SenhaAtualizacao = ini.ReadString("ACESSO", "SENHA_ATUALIZACAO", QString()).trimmed();
    s.SenhaTecnica = ini.ReadString("ACESSO", "SENHA_TECNICA", QString()).trimmed();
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
