#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

namespace qelt::fiscal {
class TGeralConf;
class TDFeSSL;
} // namespace qelt::fiscal

namespace qelt::core {

// The four back-ends of a fiscal component as list positions.
struct TBibliotecasSSL {
    int SSLLib = 0, CryptLib = 0, HttpLib = 0, XmlSignLib = 0;
};

// The settings of the GTIN lookup, as its INI file keeps them (passwords plain here).
struct TConfigGTIN {
    int SSLLib = 0, CryptLib = 0, HttpLib = 0, XmlSignLib = 0;
    QString Caminho, Senha, NumSerie;
    bool ExibirErroSchema = true;
    QString FormatoAlerta;
    bool Salvar = true;
    QString PathSalvar, PathSchemas;
    QString UF = QStringLiteral("SP");
    int Ambiente = 0;
    bool Visualizar = false, SalvarSOAP = false;
    int TimeOut = 5000;
    int SSLType = 0;
    QString ProxyHost, ProxyPorta, ProxyUser, ProxyPass;
    bool SalvarArquivos = false, AddLiteral = false;
    QString PathGTIN;
    // The addresses of the window's four links, in their order, from the INI's section "Links"
    // (no built-in address: a link without one stays disabled).
    QStringList Links;
};

// What the opening screen shows and checks of the settings' first row.
struct TAberturaSistema {
    QString TituloSistema, SubTituloSistema, FtpServidor;
};

// The rules of the settings screens: fiscal settings, terminals, the installer's row and
// the GTIN lookup's file.
class TServicoConfiguracoes {
public:
    explicit TServicoConfiguracoes(TSessao sessao) : sessao_(std::move(sessao)) {}

    // The settings row as the printed templates bind it ("frxDBParametros"), opened on the
    // session's connection.
    void AbreParametros(data::TQuery& parametros) const;

    using TCifra = std::function<QString(const QString& modo, const QString& texto)>;

    // --- fiscal settings ---
    // Sets the SSL library on a fiscal component's settings and reads back the three
    // back-ends the fiscal core derived; the crypt, HTTP and XML-signature choices set
    // one back-end each.
    static TBibliotecasSSL AplicaSSLLib(fiscal::TGeralConf& geral, int sslLib);
    static TBibliotecasSSL AplicaBibliotecas(fiscal::TGeralConf& geral, const TBibliotecasSSL& b);
    static TBibliotecasSSL LeBibliotecas(const fiscal::TGeralConf& geral);
    // Leaving "Tipo de Emissão": OpenSSL uses the file, the Windows store the serial.
    static void AjustaOrigemCertificado(data::TDataSet& config);
    // The CT-e and MDF-e defaults of a row: series, layout 4.00, model "CTE", the MDF-e layout
    // 3.00 and series 1, and their folders relative to the program folder (as the new row's);
    // values already set stay.
    static void PreencheCTe(data::TDataSet& config);
    // The SPED values that follow the regime ("R" real, "P" presumed).
    static void AplicaRegime(data::TDataSet& sped);
    // Loads the certificate the row names (password already plain) and gives its expiry.
    static QDateTime ValidadeCertificado(fiscal::TDFeSSL& ssl, const data::TDataSet& config,
                                         const QString& senhaPlana);

    // The settings' first row as the opening screen reads it (empty texts: no row).
    TAberturaSistema LeAbertura() const;
    // The accountant's row (code 1): whether the table has any row, and its e-mail (the
    // accountant register's service writes it).
    bool TemContador() const;
    QString EmailContador() const;

    // --- terminals ---
    static void ConfereTerminal(const data::TDataSet& terminal);
    // The terminals register's dataset: every terminal by name, a new one printing on
    // printer type "1".
    void PreparaTerminais(data::TQuery& terminais) const;
    // Posts the terminal row being edited, checked first when saving (not when leaving),
    // and deletes the current one (an edit in progress dropped), each in one transaction.
    void GravaTerminal(data::TDataSet& terminal, bool confere);
    void ExcluiTerminal(data::TDataSet& terminal);
    // What the sale screens and the NFC-e numbering write on a terminal's row: receipt
    // layouts written 0 where empty; the initial NFC-e number used, the next following the notes.
    static void ZeraLayoutsTerminal(data::TConnection& c, const QString& terminal);
    static void NumeroInicialUsadoTerminal(data::TConnection& c, const QString& terminal);
    // The company a terminal last signed in to, written only when it changed (a commit's
    // synchronous writes at every sign-in); every terminal row removed.
    static void EmpresaAtivaTerminal(data::TConnection& c, const QString& terminal, int empresa);
    // The same for the session's terminal and company.
    void GravaEmpresaAtivaTerminal() const;
    static void ApagaTerminais(data::TConnection& c);
    // The last address the session's terminal sent an e-mail to (written in its own
    // transaction, only a well-formed address), and reading it back.
    void GravaUltimoEmail(const QString& email) const;
    QString UltimoEmail() const;
    // Empty, unless the terminal a folder names is not registered while the name earlier
    // versions made of it (15 capitals) is: then what to write in Banco.ini to stay that
    // terminal, since going on would register a new one sharing the first NFC-e series.
    static QString AvisoNomeTerminalAntigo(data::TConnection& c, const QString& terminal);
    // The DF-e parameters' waits and tries, written only where the row has none yet.
    static void PadroesEsperaDFe(data::TConnection& c, int empresa, int aguardar, int intervalo,
                                 int tentativas);
    // The fiscal settings' rows being edited, posted in one transaction in the order given
    // (the settings row last: the data module commits after its post).
    void GravaConfigFiscal(const QVector<data::TDataSet*>& linhas);
    // Whether the session's company has its DF-e parameters row.
    bool ModuloDFeConfigurado() const;
    // The values a new sale and fiscal settings row starts with (folders relative, so each
    // program folder reads them as its own, os::NaPastaDoPrograma; back-ends this build has:
    // OpenSSL, libxml2). One list for the new row of the settings screen and for a row
    // missing some (the demo's, an older installation's).
    static QList<QPair<QString, QVariant>> PadroesParametrosVenda();
    // The CT-e and MDF-e folders of those values, by column.
    static QList<QPair<QString, QVariant>> PastasTransporte();
    // Writes those values where a company's row has none yet (every company); true when one changed.
    static bool CompletaParametrosVenda(data::TConnection& c);
    // The folders of every company's row that an older version kept absolute under the folder it
    // ran from (or under pastaPrograma) made relative, as a new row's (os::PastasRelativas);
    // antesDeGravar runs once before the first change. Gives the absolute folders kept, as
    // "COLUNA: valor".
    static QStringList TornaPastasRelativas(data::TConnection& c, const QString& pastaPrograma,
                                            const std::function<void()>& antesDeGravar = {});

    // --- the installer's settings ---
    // A wrong CNPJ raises its message; otherwise the first required value left empty.
    static std::optional<TCampoFaltando> ConfereSoftHouse(const data::TDataSet& config);
    // Posts the company row, this computer's row and the settings row in one transaction;
    // on failure the rows stay in edit mode with what was typed.
    void GravaSoftHouse(data::TDataSet& config, data::TDataSet& empresa, data::TDataSet& terminal);

    // --- the GTIN lookup's file ---
    // A missing file or key gives the defaults; passwords are deciphered, and one that
    // an older file holds as typed is taken as it stands.
    static TConfigGTIN LeConfigGTIN(const QString& arquivo, const QString& pastaPrograma,
                                    const TCifra& cifra);
    static void GravaConfigGTIN(const QString& arquivo, const TConfigGTIN& c, const TCifra& cifra);

private:
    TSessao sessao_;
};

} // namespace qelt::core
