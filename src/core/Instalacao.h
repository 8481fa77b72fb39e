#pragma once
#include <QString>

namespace qelt::core {

// Settings of the installation (Instalacao.ini beside the program), shared by every
// computer of one database: the database administrator's default password and the
// key and start value of the settings cipher.
struct TInstalacao {
    QString SenhaAdminBD;
    QString ChaveCrypt;
    int InicioCrypt = 0;
    // Passwords of the login's hidden maintenance entries (script screen, manual update);
    // empty keeps the entry shut.
    QString SenhaManutencao;
    QString SenhaAtualizacao;

    // Reads the file; a missing file or key raises with the file's name, since without
    // the cipher key no stored password can be read.
    static TInstalacao Load(const QString& programFolder);
};

} // namespace qelt::core
