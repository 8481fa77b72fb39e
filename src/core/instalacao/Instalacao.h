#pragma once
#include <QString>
#include <QStringList>

namespace qelt::core {

constexpr int kMinimoSenhaInstalacao = 8;

// Settings of the installation (Instalacao.ini beside the program), shared by every
// computer of one database: the database administrator's default password and the
// key and start value of the settings cipher.
struct TInstalacao {
    QString ChaveCrypt;
    int InicioCrypt = 0;
    // Hashes of the installation's passwords (section ACESSO): the login's hidden maintenance
    // entries (script screen, manual update), the installer's settings ("SoftHouse") and the
    // spreadsheet imports. Empty keeps that entry shut.
    QString SenhaManutencao;
    QString SenhaAtualizacao;
    QString SenhaTecnica;
    QString SenhaImportacao;
    // Keys of the passwords above that are shorter than the minimum (a new one refused, an
    // older one that still opens): the supervisors are asked to write longer ones.
    QStringList SenhasATrocar;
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
    // the cipher key no stored password can be read. A password found in clear is replaced by
    // its hash in the file.
    static TInstalacao Load(const QString& programFolder);
};

// The keys of [ACESSO] that hold the installation passwords, each with its member.
struct TChaveSenhaInstalacao {
    const char* chave;
    QString TInstalacao::*membro;
};
inline constexpr TChaveSenhaInstalacao kChavesSenhasInstalacao[] = {
    {"SENHA_MANUTENCAO", &TInstalacao::SenhaManutencao},
    {"SENHA_ATUALIZACAO", &TInstalacao::SenhaAtualizacao},
    {"SENHA_TECNICA", &TInstalacao::SenhaTecnica},
    {"SENHA_IMPORTACAO", &TInstalacao::SenhaImportacao}};
// The hash held under that key, or null for a key that is no password's.
QString* SenhaInstalacaoDaChave(TInstalacao& instalacao, QStringView chave);
const QString* SenhaInstalacaoDaChave(const TInstalacao& instalacao, QStringView chave);

// The keys the file lists as short (its [ACESSO] TROCAR), read without the start's rewriting.
QStringList SenhasInstalacaoATrocar(const QString& programFolder);
// What a supervisor is told of the short passwords, or empty.
QString AvisoSenhasInstalacao(const QStringList& chaves);
// Writes a password's hash under its key of [ACESSO]; raises naming the file when it cannot.
void GravaSenhaInstalacao(const QString& programFolder, const QString& chave, const QString& hash);
// The import password the demonstration writes (scripts/demo-instalacao.sh, the README names it).
inline constexpr const char* kSenhaImportacaoDemonstracao = "DEMO1234";
// What a supervisor is told at each sign-in while the import password is still the
// demonstration's, or empty.
QString AvisoSenhaDemonstracao(const TInstalacao& instalacao);
// An older short password typed right: kept, and its key listed to be changed.
void MarcaSenhaInstalacaoCurta(const QString& programFolder, const QString& chave);

} // namespace qelt::core
