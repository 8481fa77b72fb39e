#pragma once
#include <QString>
#include <QStringList>

namespace qelt::core {

// Settings of the installation (Instalacao.ini beside the program), shared by every
// computer of one database: the database administrator's default password and the
// key and start value of the settings cipher.
struct TInstalacao {
    QString ChaveCrypt;
    int InicioCrypt = 0;
    // Passwords of the login's hidden maintenance entries (script screen, manual update);
    // empty keeps the entry shut.
    QString SenhaManutencao;
    QString SenhaAtualizacao;
    // The technical-access password of the installer's settings ("SoftHouse"); empty keeps
    // them shut.
    QString SenhaTecnica;
    // Public lookup services of the registers (section CONSULTAS): base addresses of the
    // CNPJ service, of the establishment service (state registration) and of the postal
    // code service with its access key; the reseller tax numbers (REVENDAS, separated by
    // ";") of which REVENDA_PADRAO serves a company whose reseller is not known.
    QString UrlConsultaCNPJ;
    QString UrlEstabelecimento;
    QString UrlConsultaCEP;
    QString ChaveConsultaCEP;
    QStringList Revendas;
    QString RevendaPadrao;

    // Reads the file; a missing file or key raises with the file's name, since without
    // the cipher key no stored password can be read.
    static TInstalacao Load(const QString& programFolder);
};

} // namespace qelt::core
