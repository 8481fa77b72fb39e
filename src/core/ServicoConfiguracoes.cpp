/*
 * Fills, checks and saves the settings rows, the terminal rows and the GTIN lookup's INI file.
 * Methods that need the signed-in company, terminal or rights work through sessao_; the static
 * ones take their dataset, component or connection from the caller. The saves that need a right
 * check it first, then post under a transaction guard that undoes the work unless Commit is
 * reached. PadroesParametrosVenda is the central list of defaults: CompletaParametrosVenda writes
 * its values into empty columns, and TornaPastasRelativas takes its folder columns from it and
 * from PastasTransporte.
 */
#include "core/ServicoConfiguracoes.h"
#include "core/DireitosServicos.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/webservices/Configuracoes.h"
#include "platform/Exception.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/os/PastasRelativas.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <vector>

namespace qelt::core {

namespace {

// The saves below test this before Post, so a caller may hand over rows that are only being
// browsed; they are passed over.
bool EditandoLinhaCfg(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

// Trimmed, so a column holding only spaces counts as empty in the checks that use this.
QString TextoCfg(const data::TDataSet& ds, const char* coluna) {
    return ds.FieldByName(QLatin1String(coluna)).AsString().trimmed();
}

// Blank text counts as empty here, not only null: a series of "  " is replaced, while "2" or a
// number 0 stays.
void DefineSeVazioCfg(data::TDataSet& ds, const char* coluna, const QVariant& valor) {
    data::TField& f = ds.FieldByName(QLatin1String(coluna));
    if (f.IsNull() || f.AsString().trimmed().isEmpty()) f.SetValue(valor);
}

// A stored secret: the cipher text of ours, or what an older file holds as typed.
QString DecifraCfg(const TServicoConfiguracoes::TCifra& cifra, const QString& armazenado) {
    // Without a cipher function the stored text is handed back unchanged, cipher text included.
    if (armazenado.isEmpty() || !cifra) return armazenado;
    try {
        // Three outcomes mean the text was not ours: the cipher throws, the result is empty, or it
        // holds a control character (below 0x20). Each gives back the stored text, so a password
        // an older file holds as typed still works.
        const QString plano = cifra(QStringLiteral("D"), armazenado);
        for (const QChar c : plano)
            if (c.unicode() < 0x20) return armazenado;
        return plano.isEmpty() ? armazenado : plano;
    } catch (const std::exception&) {
        return armazenado;
    }
}

} // namespace

void TServicoConfiguracoes::AbreParametros(data::TQuery& parametros) const {
    // Closed before the connection and SQL are replaced, so the caller may pass a query that is
    // already open; it comes back open on the CONFIG row.
    parametros.Close();
    parametros.SetConnection(&sessao_.Banco());
    parametros.SetSQL(QStringLiteral("SELECT * FROM CONFIG"));
    parametros.Open();
}

TBibliotecasSSL TServicoConfiguracoes::LeBibliotecas(const fiscal::TGeralConf& geral) {
    // The order follows the fields of TBibliotecasSSL: library, crypt, HTTP, XML signature.
    // Swapping two would still compile, since they are all int there.
    return {geral.SSLLib(), geral.SSLCryptLib(), geral.SSLHttpLib(), geral.SSLXmlSignLib()};
}

TBibliotecasSSL TServicoConfiguracoes::AplicaSSLLib(fiscal::TGeralConf& geral, int sslLib) {
    // An index outside the list is pulled to its nearest end before the cast: -1 (nothing selected
    // in a list) becomes 0, and 9 becomes 5.
    geral.SetSSLLib(static_cast<fiscal::TSSLLib>(std::clamp(sslLib, 0, 5)));
    return LeBibliotecas(geral);
}

TBibliotecasSSL TServicoConfiguracoes::AplicaBibliotecas(fiscal::TGeralConf& geral,
                                                         const TBibliotecasSSL& b) {
    // The library goes first because setting it makes the fiscal core derive the other three
    // back-ends. Set after them, it would overwrite the individual choices that follow here.
    geral.SetSSLLib(static_cast<fiscal::TSSLLib>(std::clamp(b.SSLLib, 0, 5)));
    geral.SetSSLCryptLib(static_cast<fiscal::TSSLCryptLib>(std::clamp(b.CryptLib, 0, 3)));
    geral.SetSSLHttpLib(static_cast<fiscal::TSSLHttpLib>(std::clamp(b.HttpLib, 0, 4)));
    geral.SetSSLXmlSignLib(static_cast<fiscal::TSSLXmlSignLib>(std::clamp(b.XmlSignLib, 0, 4)));
    // Read back rather than returning b, so the caller shows what the component really holds,
    // clamped values included.
    return LeBibliotecas(geral);
}

void TServicoConfiguracoes::AjustaOrigemCertificado(data::TDataSet& config) {
    const data::TField& tipo = config.FieldByName(QStringLiteral("TIPO_EMISSAO"));
    // With no library chosen yet both certificate sources stay. They also stay for a library other
    // than the two tested below.
    if (tipo.IsNull()) return;
    // TIPO_EMISSAO is compared with the SSL library positions, so despite its name it selects the
    // library here, not a form of issue.
    if (tipo.AsInteger() == fiscal::libOpenSSL)
        config.FieldByName(QStringLiteral("NUMEROSERIECERTFICADO")).Clear();
    if (tipo.AsInteger() == fiscal::libWinCrypt)
        config.FieldByName(QStringLiteral("CAMINHO_CERTIFICADO")).Clear();
}

void TServicoConfiguracoes::PreencheCTe(data::TDataSet& config) {
    DefineSeVazioCfg(config, "CTE_SERIE", QStringLiteral("1"));
    // layout 4.00: the only one the authorities still take
    DefineSeVazioCfg(config, "VERSAO_CTE", 2);
    DefineSeVazioCfg(config, "MODELO_CTE", QStringLiteral("CTE"));
    // MDF-e layout 3.00 (list position 1), the one in force
    DefineSeVazioCfg(config, "MDFE_VERSAO", 1);
    DefineSeVazioCfg(config, "MDFE_SERIE", 1);
    // The byte array made by toLatin1 lives until the call ends, which is long enough for the
    // pointer passed. Kept in a variable, that pointer would dangle.
    for (const auto& [coluna, pasta] : PastasTransporte())
        DefineSeVazioCfg(config, coluna.toLatin1().constData(), pasta);
}

// Shared by PreencheCTe, PadroesParametrosVenda and TornaPastasRelativas. The last two lead to SQL
// built from these names, so a column added here must also exist in VENDAS_PARAMETROS, not only in
// the dataset being edited.
QList<QPair<QString, QVariant>> TServicoConfiguracoes::PastasTransporte() {
    // where the CT-e and MDF-e are written and Plenzivo reads them, relative as the NF-e's
    return {
        {"PATH_ENVIADAS_CTE", QStringLiteral("CTe/Enviadas")},
        {"PATH_CCE_CTE", QStringLiteral("CTe/CCe")},
        {"PATH_EVENTO_CTE", QStringLiteral("CTe/Eventos")},
        {"PATH_INU_CTE", QStringLiteral("CTe/Inutilizacao")},
        {"PATH_PDF_CTE", QStringLiteral("CTe/PDF")},
        {"PATH_SCHEMA_CTE", QStringLiteral("Schemas/CTe")},
        {"MDFE_PATH_MDFE", QStringLiteral("MDFe/MDFe")},
        {"MDFE_PATH_EVENTO", QStringLiteral("MDFe/Evento")},
        {"MDFE_PATH_SALVAR", QStringLiteral("MDFe/Salvar")},
        {"MDFE_PATH_PDF", QStringLiteral("MDFe/PDF")},
        {"MDFE_PATH_SCHEMA", QStringLiteral("Schemas/MDFe")},
    };
}

void TServicoConfiguracoes::AplicaRegime(data::TDataSet& sped) {
    // Only an exact "R" or "P" changes the row; an empty or other regime leaves the four SPED
    // columns as they are.
    const QString regime = TextoCfg(sped, "COD_REGIME_TRIBUTARIO");
    auto define = [&sped](const char* coluna, const QString& valor) {
        sped.FieldByName(QLatin1String(coluna)).SetAsString(valor);
    };
    if (regime == QLatin1String("R")) {
        define("COD_INC_TRIB", QStringLiteral("1"));
        define("IND_APRO_CRED", QStringLiteral("1"));
        define("COD_TIPO_CONT", QStringLiteral("1"));
        define("IND_REG_CUM", QStringLiteral("9"));
    } else if (regime == QLatin1String("P")) {
        define("COD_INC_TRIB", QStringLiteral("2"));
        // Cleared rather than left alone: a row switched from "R" to "P" would otherwise keep the
        // "1" written for the real regime.
        sped.FieldByName(QStringLiteral("IND_APRO_CRED")).Clear();
        define("COD_TIPO_CONT", QStringLiteral("1"));
        define("IND_REG_CUM", QStringLiteral("2"));
    }
}

// Copies the row's certificate data and back-ends into ssl, loads the certificate and reads its
// expiry. An empty path, serial or password is not passed on, so whatever ssl already had for it
// stays in use.
QDateTime TServicoConfiguracoes::ValidadeCertificado(fiscal::TDFeSSL& ssl, const data::TDataSet& config,
                                                     const QString& senhaPlana) {
    // The back-end columns are read as text and converted: "3" gives 3, while an empty or
    // non-numeric value gives the fallback instead of raising an error.
    auto inteiro = [&config](const char* coluna, int padrao) {
        const data::TField& f = config.FieldByName(QLatin1String(coluna));
        bool ok = false;
        const int v = f.AsString().toInt(&ok);
        return ok ? v : padrao;
    };
    const QString arquivo = TextoCfg(config, "CAMINHO_CERTIFICADO");
    const QString serie = TextoCfg(config, "NUMEROSERIECERTFICADO");
    if (!arquivo.isEmpty()) ssl.SetArquivoPFX(arquivo);
    if (!serie.isEmpty()) ssl.SetNumeroSerie(serie);
    if (!senhaPlana.trimmed().isEmpty()) ssl.SetSenha(senhaPlana.trimmed().toUtf8());
    // Clamped to the same ranges as in AplicaBibliotecas, so an odd number in the row cannot
    // become an enum value outside the list. If one range changes, both places must.
    ssl.SetSSLCryptLib(static_cast<fiscal::TSSLCryptLib>(std::clamp(inteiro("CRYPTLIB", 0), 0, 3)));
    ssl.SetSSLHttpLib(static_cast<fiscal::TSSLHttpLib>(std::clamp(inteiro("HTTPLIB", 0), 0, 4)));
    ssl.SetSSLXmlSignLib(static_cast<fiscal::TSSLXmlSignLib>(std::clamp(inteiro("XMLSIGN", 0), 0, 4)));
    // Comes after the setters because the load works from the source, password and back-ends set
    // above; the expiry then belongs to the certificate just loaded.
    ssl.CarregarCertificado();
    return ssl.CertDataVenc();
}

// Raises the message instead of returning a result, so a caller such as GravaTerminal stops before
// it writes.
void TServicoConfiguracoes::ConfereTerminal(const data::TDataSet& terminal) {
    if (TextoCfg(terminal, "VELOCIDADE").isEmpty())
        throw Exception(QStringLiteral("Selecione campo velocidade de impressão!"));
}

// Sets up the query but leaves opening it to the caller. The new-record handler captures nothing,
// so it does not depend on this service still existing when a row is added.
void TServicoConfiguracoes::PreparaTerminais(data::TQuery& terminais) const {
    terminais.SetConnection(&sessao_.Banco());
    terminais.SetSQL(QStringLiteral("SELECT * FROM VENDAS_TERMINAIS ORDER BY NOME"));
    terminais.OnNewRecord = [](data::TDataSet& ds) {
        ds.FieldByName(QStringLiteral("TIPOIMPRESSORA")).SetAsString(QStringLiteral("1"));
    };
}

namespace {
bool TerminalEmEdicao(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}
} // namespace

// The right is required even when the row turns out not to be in edit. The speed check runs before
// the transaction opens, so a refused row leaves nothing to roll back and stays in edit for
// correction.
void TServicoConfiguracoes::GravaTerminal(data::TDataSet& terminal, bool confere) {
    ExigeDireito(sessao_, QStringLiteral("Terminal.Grava"));
    if (confere) ConfereTerminal(terminal);
    data::TTransactionGuard guarda(sessao_.Banco());
    // A row not being edited is not posted, yet the commit still runs, so leaving the screen
    // without changes goes through the same path.
    if (TerminalEmEdicao(terminal)) terminal.Post();
    guarda.Commit();
}

void TServicoConfiguracoes::ExcluiTerminal(data::TDataSet& terminal) {
    ExigeDireito(sessao_, QStringLiteral("Terminal.Exclui"));
    data::TTransactionGuard guarda(sessao_.Banco());
    // Pending edits are dropped first, so Delete is not called on a row still in insert or edit
    // state.
    if (TerminalEmEdicao(terminal)) terminal.Cancel();
    terminal.Delete();
    guarda.Commit();
}

void TServicoConfiguracoes::GravaConfigFiscal(const QVector<data::TDataSet*>& linhas) {
    ExigeDireito(sessao_, QStringLiteral("ConfigFiscal.Grava"));
    data::TTransactionGuard guarda(sessao_.Banco());
    // Null entries are skipped, so a screen may pass a dataset it did not create. If one Post
    // throws, the commit is not reached and the rows posted before it are rolled back together.
    for (data::TDataSet* ds : linhas)
        if (ds && EditandoLinhaCfg(*ds)) ds->Post();
    guarda.Commit();
}

bool TServicoConfiguracoes::ModuloDFeConfigurado() const {
    // Counts instead of reading the row, so an absent row is simply 0 and gives false.
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT COUNT(*) FROM VENDAS_PARAMETROS WHERE EMPRESA = :E"),
                            {{QStringLiteral("E"), sessao_.Empresa}})
               .toInt() > 0;
}

TAberturaSistema TServicoConfiguracoes::LeAbertura() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("select * from config"));
    q.LeituraComprometida = true;
    q.Open();
    return {q.TextoCampo(QStringLiteral("TITULO_SISTEMA")),
            q.TextoCampo(QStringLiteral("SUB_TITULO_SISTEMA")), q.TextoCampo(QStringLiteral("FTP_SERVIDOR"))};
}

// Looks at accountants of every company, while EmailContador narrows to the session's. True here
// can therefore go with an empty address there.
bool TServicoConfiguracoes::TemContador() const {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT COUNT(*) FROM CONTADOR")).toInt() > 0;
}

// The company's accountant; a row kept from before accountants had a company serves too.
QString TServicoConfiguracoes::EmailContador() const {
    // The CASE ranks the company's own rows before those without a company, and CODIGO breaks
    // ties. With code 1 lacking a company and code 5 belonging to this one, code 5 wins. A company
    // row with no EMAIL still wins, and the general row is not consulted.
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT FIRST 1 EMAIL FROM CONTADOR WHERE FK_EMPRESA = :EMPRESA OR "
                              "FK_EMPRESA IS NULL ORDER BY CASE WHEN FK_EMPRESA IS NULL THEN 1 "
                              "ELSE 0 END, CODIGO"),
               {{QStringLiteral("EMPRESA"), sessao_.Empresa}})
        .toString();
}

std::optional<TCampoFaltando> TServicoConfiguracoes::ConfereSoftHouse(const data::TDataSet& config) {
    QString cnpj = TextoCfg(config, "CNPJ");
    // The punctuation goes before the length test: 00.000.000/0000-00 has 18 characters and leaves
    // 14. An 11-digit CPF is refused by the same test.
    cnpj.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    cnpj = cnpj.trimmed();
    // An empty CNPJ is not an error at this point. It is reported through the list below, in its
    // turn after the titles and the name.
    if (!cnpj.isEmpty()) {
        if (cnpj.size() != 14) throw Exception(QStringLiteral("Tamanho do CPF/CNPJ Inválido!"));
        // The validator answers with a message, and an empty one means the number is accepted.
        const QString erro = br::ValidarDocCNPJ(cnpj);
        if (!erro.isEmpty()) throw Exception(erro);
    }
    // The order is the order of reporting: only the first empty column is returned, with its
    // message, so the user is led through them one at a time.
    static const TCampoFaltando obrigatorios[] = {
        {QStringLiteral("TITULO_SISTEMA"), QStringLiteral("Informe o Título do Sistema!")},
        {QStringLiteral("SUB_TITULO_SISTEMA"), QStringLiteral("Informe o Sub Título do Sistema!")},
        {QStringLiteral("EMPRESA"), QStringLiteral("Informe o nome da SoftHouse!")},
        {QStringLiteral("CNPJ"), QStringLiteral("Informe o CNPJ da SoftHouse!")},
        {QStringLiteral("EMAIL_SUPORTE"), QStringLiteral("Informe o Email da SoftHouse!")},
        {QStringLiteral("FONE1"), QStringLiteral("Informe o Fone da SoftHouse!")},
        {QStringLiteral("CONTATO"), QStringLiteral("Informe o Contato da SoftHouse!")},
    };
    for (const TCampoFaltando& c : obrigatorios)
        if (config.FieldByName(c.Coluna).AsString().trimmed().isEmpty()) return c;
    return std::nullopt;
}

void TServicoConfiguracoes::GravaSoftHouse(data::TDataSet& config, data::TDataSet& empresa,
                                           data::TDataSet& terminal) {
    // the company's CNPJ and the terminal's NFC-e series are among these rows
    ExigeDireito(sessao_, QStringLiteral("SoftHouse.Grava"));
    // The indexes tie this array to estados: company 0, terminal 1, settings 2. The recovery below
    // relies on both having the same order.
    data::TDataSet* linhas[] = {&empresa, &terminal, &config};
    data::TDataSetState estados[3];
    // Remembered before posting because a successful Post puts the row back in browse, and the
    // recovery must know whether it had been an insert or an edit.
    for (int i = 0; i < 3; ++i)
        estados[i] = linhas[i]->State();
    try {
        // rolled back, when anything fails, before the rows are read again below
        data::TTransactionGuard guarda(sessao_.Banco());
        // The settings row goes last: the data module commits after its post, which here
        // ends this transaction with all three rows written.
        for (data::TDataSet* ds : linhas)
            if (EditandoLinhaCfg(*ds)) ds->Post();
        guarda.Commit();
    } catch (...) {
        // What was posted before the failure is undone with the transaction: those rows are
        // read again and take the typed values in edit mode, for the user to correct and save.
        for (int i = 0; i < 3; ++i) {
            data::TDataSet& ds = *linhas[i];
            const bool editava =
                estados[i] == data::TDataSetState::dsEdit || estados[i] == data::TDataSetState::dsInsert;
            // Only rows that were edited and are now back in browse need recovery. If the company
            // posts and the terminal fails, the company is restored here, while the terminal and
            // settings rows, still in edit state, keep their typed values by themselves.
            if (!editava || ds.State() != data::TDataSetState::dsBrowse) continue;
            // Copied before Refresh, which would replace the typed values with those read from the
            // database.
            QVariantList digitados;
            for (int f = 0; f < ds.FieldCount(); ++f)
                digitados << ds.Fields(f).Value();
            try {
                ds.Refresh();
                // A new row no longer exists after the rollback, so it is appended again; an
                // existing one is reopened for editing.
                if (estados[i] == data::TDataSetState::dsInsert)
                    ds.Append();
                else
                    ds.Edit();
                for (int f = 0; f < ds.FieldCount(); ++f) {
                    data::TField& campo = ds.Fields(f);
                    // Fields that are not plain data, such as calculated ones, and read-only
                    // fields are not assigned; the index f still matches because digitados took
                    // every field.
                    if (campo.Kind() != data::TFieldKind::fkData || campo.ReadOnly) continue;
                    if (campo.Value() != digitados[f]) campo.SetValue(digitados[f]);
                }
            } catch (const std::exception&) {
                // the first failure is the one the user sees
            }
        }
        // Rethrows the failure of the save itself: an error caught while restoring a row ended
        // with its own handler and does not replace it.
        throw;
    }
}

namespace {
// The order matters: LeConfigGTIN fills Links by position, and the window takes its four links in
// that order. GravaConfigGTIN does not write this section.
const std::array<const char*, 4> kLinksGTIN{"Colaboradores", "Patrocinadores", "SejaPatrocinador", "Projeto"};
} // namespace

// Each key falls back on its own, so a file with only some of them still gives a complete result.
// Several fallbacks repeat the initial values in TConfigGTIN, such as UF "SP" and a TimeOut of
// 5000, and have to change together with them.
TConfigGTIN TServicoConfiguracoes::LeConfigGTIN(const QString& arquivo, const QString& pastaPrograma,
                                                const TCifra& cifra) {
    const platform::TIniFile ini(arquivo);
    // cleanPath drops a trailing slash before one is added: C:/App and C:/App/ both give C:/App/,
    // and so C:/App/Logs as the default for PathSalvar.
    const QString base = QDir::cleanPath(pastaPrograma) + u'/';
    TConfigGTIN c;
    c.SSLLib = ini.ReadInteger("Certificado", "SSLLib", 0);
    c.CryptLib = ini.ReadInteger("Certificado", "CryptLib", 0);
    c.HttpLib = ini.ReadInteger("Certificado", "HttpLib", 0);
    c.XmlSignLib = ini.ReadInteger("Certificado", "XmlSignLib", 0);
    c.Caminho = ini.ReadString("Certificado", "Caminho", QString());
    // From here on the struct holds the password in plain text; GravaConfigGTIN enciphers it again
    // on the way out.
    c.Senha = DecifraCfg(cifra, ini.ReadString("Certificado", "Senha", QString()));
    c.NumSerie = ini.ReadString("Certificado", "NumSerie", QString());
    c.ExibirErroSchema = ini.ReadBool("Geral", "ExibirErroSchema", true);
    c.FormatoAlerta = ini.ReadString("Geral", "FormatoAlerta",
                                     QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    c.Salvar = ini.ReadBool("Geral", "Salvar", true);
    c.PathSalvar = ini.ReadString("Geral", "PathSalvar", base + QStringLiteral("Logs"));
    c.PathSchemas = ini.ReadString("Geral", "PathSchemas", base + QStringLiteral("Schemas/"));
    c.UF = ini.ReadString("WebService", "UF", QStringLiteral("SP"));
    c.Ambiente = ini.ReadInteger("WebService", "Ambiente", 0);
    c.Visualizar = ini.ReadBool("WebService", "Visualizar", false);
    c.SalvarSOAP = ini.ReadBool("WebService", "SalvarSOAP", false);
    c.TimeOut = ini.ReadInteger("WebService", "TimeOut", 5000);
    c.SSLType = ini.ReadInteger("WebService", "SSLType", 0);
    c.ProxyHost = ini.ReadString("Proxy", "Host", QString());
    c.ProxyPorta = ini.ReadString("Proxy", "Porta", QString());
    c.ProxyUser = ini.ReadString("Proxy", "User", QString());
    c.ProxyPass = DecifraCfg(cifra, ini.ReadString("Proxy", "Pass", QString()));
    c.SalvarArquivos = ini.ReadBool("Arquivos", "Salvar", false);
    c.AddLiteral = ini.ReadBool("Arquivos", "AddLiteral", false);
    c.PathGTIN = ini.ReadString("Arquivos", "PathGTIN", QString());
    // A missing key still adds an empty entry, so Links has one entry per name and a later address
    // never slides into an earlier link's place.
    for (const char* chave : kLinksGTIN)
        c.Links << ini.ReadString("Links", QLatin1String(chave), QString()).trimmed();
    return c;
}

void TServicoConfiguracoes::GravaConfigGTIN(const QString& arquivo, const TConfigGTIN& c,
                                            const TCifra& cifra) {
    platform::TIniFile ini(arquivo);
    // The cipher is called with "C" here and with "D" when reading. Without a cipher function an
    // empty value is written, never the plain password, and it replaces whatever the key held
    // before.
    const auto cifrado = [&cifra](const QString& plano) {
        return plano.isEmpty() || !cifra ? QString() : cifra(QStringLiteral("C"), plano);
    };
    // Section and key names must match those in LeConfigGTIN exactly: a name changed on one side
    // only makes the setting fall back to its default at the next read.
    ini.WriteInteger("Certificado", "SSLLib", c.SSLLib);
    ini.WriteInteger("Certificado", "CryptLib", c.CryptLib);
    ini.WriteInteger("Certificado", "HttpLib", c.HttpLib);
    ini.WriteInteger("Certificado", "XmlSignLib", c.XmlSignLib);
    ini.WriteString("Certificado", "Caminho", c.Caminho);
    ini.WriteString("Certificado", "Senha", cifrado(c.Senha));
    ini.WriteString("Certificado", "NumSerie", c.NumSerie);
    ini.WriteBool("Geral", "ExibirErroSchema", c.ExibirErroSchema);
    ini.WriteString("Geral", "FormatoAlerta", c.FormatoAlerta);
    ini.WriteBool("Geral", "Salvar", c.Salvar);
    ini.WriteString("Geral", "PathSalvar", c.PathSalvar);
    ini.WriteString("Geral", "PathSchemas", c.PathSchemas);
    ini.WriteString("WebService", "UF", c.UF);
    ini.WriteInteger("WebService", "Ambiente", c.Ambiente);
    ini.WriteBool("WebService", "Visualizar", c.Visualizar);
    ini.WriteBool("WebService", "SalvarSOAP", c.SalvarSOAP);
    ini.WriteInteger("WebService", "TimeOut", c.TimeOut);
    ini.WriteInteger("WebService", "SSLType", c.SSLType);
    ini.WriteString("Proxy", "Host", c.ProxyHost);
    ini.WriteString("Proxy", "Porta", c.ProxyPorta);
    ini.WriteString("Proxy", "User", c.ProxyUser);
    ini.WriteString("Proxy", "Pass", cifrado(c.ProxyPass));
    ini.WriteBool("Arquivos", "Salvar", c.SalvarArquivos);
    ini.WriteBool("Arquivos", "AddLiteral", c.AddLiteral);
    ini.WriteString("Arquivos", "PathGTIN", c.PathGTIN);
    ini.UpdateFile();
}

void TServicoConfiguracoes::ZeraLayoutsTerminal(data::TConnection& c, const QString& terminal) {
    // COALESCE keeps a layout already chosen: an empty LAYOUT_IMP with LAYOUT_IMPA4 at 2 becomes 0
    // and 2.
    data::ExecStatement(c,
                        "UPDATE VENDAS_TERMINAIS SET LAYOUT_IMP = COALESCE(LAYOUT_IMP, 0), LAYOUT_IMPA4 = "
                        "COALESCE(LAYOUT_IMPA4, 0) WHERE NOME = :N",
                        {{"N", terminal}});
}

void TServicoConfiguracoes::NumeroInicialUsadoTerminal(data::TConnection& c, const QString& terminal) {
    data::ExecStatement(c, "UPDATE VENDAS_TERMINAIS SET USAR_NUMERO_INICIAL = 'N' WHERE NOME = :N",
                        {{"N", terminal}});
}

void TServicoConfiguracoes::EmpresaAtivaTerminal(data::TConnection& c, const QString& terminal, int empresa) {
    // IS DISTINCT FROM treats null as an ordinary value: a terminal with no company yet is
    // written, one already on company 3 signing in to 3 matches no row. With <> the null row would
    // not match and would stay empty.
    data::ExecStatement(c,
                        "UPDATE VENDAS_TERMINAIS SET EMPRESA_ATIVA=:EMPRESA WHERE NOME=:NOME AND "
                        "EMPRESA_ATIVA IS DISTINCT FROM :EMPRESA",
                        {{"EMPRESA", empresa}, {"NOME", terminal}});
}

void TServicoConfiguracoes::GravaUltimoEmail(const QString& email) const {
    // Lower case and trimmed before the comparison in the UPDATE, so the same address typed with
    // other capitals does not count as a change.
    const QString e = email.trimmed().toLower();
    // a typed mistake is not offered again
    static const QRegularExpression kEndereco(QStringLiteral("^[^@\\s;,]+@[^@\\s;,]+\\.[^@\\s;,]+$"));
    if (e.size() > 200 || !kEndereco.match(e).hasMatch()) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE VENDAS_TERMINAIS SET ULTIMO_EMAIL = :E WHERE NOME = :NOME AND "
                        "ULTIMO_EMAIL IS DISTINCT FROM :E",
                        {{"E", e}, {"NOME", sessao_.Terminal}});
    guarda.Commit();
}

// Keyed by the session's terminal name, as GravaUltimoEmail writes it, so each terminal offers its
// own last address.
QString TServicoConfiguracoes::UltimoEmail() const {
    return data::ExecScalar(sessao_.Banco(), "SELECT ULTIMO_EMAIL FROM VENDAS_TERMINAIS WHERE NOME = :NOME",
                            {{"NOME", sessao_.Terminal}})
        .toString()
        .trimmed();
}

void TServicoConfiguracoes::GravaEmpresaAtivaTerminal() const {
    EmpresaAtivaTerminal(sessao_.Banco(), sessao_.Terminal, sessao_.Empresa);
}

QString TServicoConfiguracoes::AvisoNomeTerminalAntigo(data::TConnection& c, const QString& terminal) {
    // Rebuilds the name as earlier versions stored it: "Caixa-Principal-01" becomes
    // "CAIXA-PRINCIPAL".
    const QString antigo = terminal.toUpper().left(15);
    const auto cadastrado = [&c](const QString& nome) {
        return data::ExecScalar(c, "SELECT COUNT(*) FROM VENDAS_TERMINAIS WHERE NOME = :N", {{"N", nome}})
                   .toInt() > 0;
    };
    // The cheap test comes first: a name already in capitals and at most 15 long equals its old
    // form and needs no query. Otherwise the warning needs the present name to be unregistered and
    // the old one registered.
    if (antigo == terminal || cadastrado(terminal) || !cadastrado(antigo)) return {};
    return QStringLiteral(
               "O terminal desta pasta, \"%1\" (Banco.ini, seção [TERMINAL], campo NOME), não está "
               "cadastrado, mas \"%2\" está: as versões anteriores guardavam o nome em 15 letras "
               "maiúsculas.\r\nPara continuar como o mesmo terminal, escreva NOME=%2 no Banco.ini; "
               "para um terminal novo, cadastre \"%1\" em Terminais.")
        .arg(terminal, antigo);
}

void TServicoConfiguracoes::ApagaTerminais(data::TConnection& c) {
    data::ExecStatement(c, "DELETE FROM VENDAS_TERMINAIS");
}

// The names become column names in the UPDATE of CompletaParametrosVenda, so each must exist in
// VENDAS_PARAMETROS. A default must not be null either: the column would stay null and the row
// would be written again at every call.
QList<QPair<QString, QVariant>> TServicoConfiguracoes::PadroesParametrosVenda() {
    // folders relative to each program folder: terminals sharing the database write beside
    // themselves, not into the folder of the one that saved the row
    const QString pasta;
    // CRYPTLIB, HTTPLIB and XMLSIGN are list positions kept as text, the form ValidadeCertificado
    // converts back, and they must stay within the ranges it clamps to.
    QList<QPair<QString, QVariant>> l = {
        // the list position of "Homologação": a new shop tries its notes before it issues them
        {"AMBIENTE", 1},
        // the back-ends this build has: OpenSSL for keys, hashes and HTTPS, libxml2 for
        // signatures (the Windows ones would refuse every NF-e call)
        {"TIPO_EMISSAO", 1},
        {"CRYPTLIB", "1"},
        {"HTTPLIB", "3"},
        {"XMLSIGN", "4"},
        {"SSL_TIPO", 5},
        {"FORMAEMISSAO", 0},
        {"MODELODF", 1},
        {"VERSAODF", 3},
        {"VERSAOQRCODE", 2},
        {"VERSAONFE", 3},
        {"FORMATOALERTA", "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."},
        {"AGUARDAR", 5},
        {"INTERVALO", 10},
        {"TENTATIVAS", 5},
        {"SERIE", "1"},
        {"SERIE_NFE", 1},
        {"PESQUISA", QStringLiteral("DESCRIÇÃO")},
        {"CLIENTE_PADRAO", 1},
        {"VENDEDOR_PADRAO", 1},
        // the issued notes land in the folders the archive's uploader reads
        {"PATHSALVAR", pasta + "NFCe/xml"},
        {"PATHSCHEMAS", pasta + "Schemas/NFe"},
        {"PATHNFE", pasta + "NFCe/enviadas"},
        {"PATHCAN", pasta + "NFCe/Cancelamento"},
        {"PATHINUTI", pasta + "NFCe/Inutilizacao"},
        {"PATHEVENTO", pasta + "NFCe/Evento"},
        {"PATHPDF", pasta + "NFCe/PDF"},
        {"PATHSCHEMAS_NFE", pasta + "Schemas/NFe"},
        {"PATHCCE_NFE", pasta + "NFE/CCe"},
        {"PATHCAN_NFE", pasta + "NFE/Cancelamento"},
        {"PATHINUTI_NFE", pasta + "NFE/Inutilizacao"},
        {"PATHEVENTO_NFE", pasta + "NFE/Evento"},
        {"PATHPDF_NFE", pasta + "NFE/PDF"},
        {"PATHSALVARNFE", pasta + "NFE/Xml"},
        {"PATHENVIADA_NFE", pasta + "NFE/enviadas"},
    };
    l.append(PastasTransporte());
    // The yes/no columns are filled from two lists, on ("S") here and off ("N") below. A column
    // left out of both is not completed in older rows.
    for (const char* c : {"ATUALIZARXML", "RETIRARACENTOS", "AJUSTARAUTO", "PASTAMENSAL", "SEPARARPORCNPJ"})
        l.append({QLatin1String(c), QStringLiteral("S")});
    for (const char* c :
         {"VISUALIZAERROSCHEMA", "SALVARGERAL", "VISUALIZAR", "SALVARSOAP", "SALVARARQUIVO", "LITERAL",
          "EMISSAOPATHNFE", "SALVARPATHEVENTO", "SEPARARPORMODELO", "EMAILSSL", "FAZENTREGA"})
        l.append({QLatin1String(c), QStringLiteral("N")});
    return l;
}

// Builds one UPDATE for every company from the defaults list. The first entry, AMBIENTE, adds
// "AMBIENTE = COALESCE(AMBIENTE, :P0)" to the assignments and "AMBIENTE IS NULL" to the condition.
// Only null counts as lacking, so an empty text stays, unlike in DefineSeVazioCfg.
bool TServicoConfiguracoes::CompletaParametrosVenda(data::TConnection& c) {
    const QList<QPair<QString, QVariant>> padroes = PadroesParametrosVenda();
    QStringList atribuicoes, vazios;
    QVariantMap p;
    for (int i = 0; i < padroes.size(); ++i) {
        const QString& coluna = padroes[i].first; // names of the list above, never typed input
        const QString param = QStringLiteral("P%1").arg(i);
        atribuicoes << QStringLiteral("%1 = COALESCE(%1, :%2)").arg(coluna, param);
        vazios << coluna + QStringLiteral(" IS NULL");
        // The parameter number is the position in the list, which keeps names unique and ties each
        // value to its own column.
        p[param] = padroes[i].second;
    }
    // only a row that lacks something is written: no new record version at every start
    return data::ExecStatement(c,
                               QStringLiteral("UPDATE VENDAS_PARAMETROS SET %1 WHERE %2")
                                   .arg(atribuicoes.join(", "), vazios.join(" OR ")),
                               p) > 0;
}

// Works in two passes: it first reads every company's row and collects the changes, then writes
// them. That way antesDeGravar runs before the first write, and only when there is something to
// write.
QStringList TServicoConfiguracoes::TornaPastasRelativas(data::TConnection& c, const QString& pastaPrograma,
                                                        const std::function<void()>& antesDeGravar) {
    QHash<QString, QString> padroes;
    for (const auto& [coluna, valor] : PadroesParametrosVenda())
        if (coluna.startsWith(QLatin1String("PATH"))) padroes.insert(coluna, valor.toString());
    // Needed because the MDF-e columns begin with MDFE_PATH and miss the filter above. The CT-e
    // ones pass it and are inserted twice, with the same value.
    for (const auto& [coluna, valor] : PastasTransporte())
        padroes.insert(coluna, valor.toString());
    // Taken once, since a hash has no order to rely on: the same list builds the SELECT and then
    // matches its fields by position, shifted by one because EMPRESA is field 0.
    const QStringList colunas = padroes.keys(); // names of the lists above, never typed input
    struct TLinha {
        int empresa;
        QHash<QString, QString> novos;
    };
    std::vector<TLinha> mudam;
    QStringList fora;
    {
        // The inner block ends the query before the updates below touch the same table.
        data::TQuery q(&c);
        q.SetSQL(QStringLiteral("SELECT EMPRESA, %1 FROM VENDAS_PARAMETROS").arg(colunas.join(", ")));
        for (q.Open(); !q.Eof(); q.Next()) {
            QHash<QString, QString> valores;
            for (int i = 0; i < colunas.size(); ++i)
                valores.insert(colunas[i], q.Fields(i + 1).AsString());
            QStringList foraDaLinha;
            // Gives only the columns to change, with their new values; folders that remain
            // absolute are added to foraDaLinha. The defaults go along by column for the
            // comparison.
            auto novos = os::PastasRelativas(valores, padroes, pastaPrograma, &foraDaLinha);
            // Sorted within each row, as hash order may differ between runs and would shuffle the
            // report.
            foraDaLinha.sort();
            fora << foraDaLinha;
            if (!novos.isEmpty()) mudam.push_back({q.Fields(0).AsInteger(), std::move(novos)});
        }
    }
    // The callback defaults to empty, and calling an empty std::function throws, hence the second
    // test. If it throws itself, no row has been changed yet.
    if (!mudam.empty() && antesDeGravar) antesDeGravar();
    for (const TLinha& l : mudam) {
        QStringList atribuicoes;
        QVariantMap p{{QStringLiteral("E"), l.empresa}};
        int i = 0;
        // The iterator and the counter advance together, so two changed columns give "X = :P0, Y =
        // :P1" with each value under its own number; the company keeps the separate name E.
        for (auto it = l.novos.cbegin(); it != l.novos.cend(); ++it, ++i) {
            atribuicoes << QStringLiteral("%1 = :P%2").arg(it.key()).arg(i);
            p[QStringLiteral("P%1").arg(i)] = it.value();
        }
        data::ExecStatement(
            c,
            QStringLiteral("UPDATE VENDAS_PARAMETROS SET %1 WHERE EMPRESA = :E").arg(atribuicoes.join(", ")),
            p);
    }
    // Returned even when no row changed, so the caller can still report the absolute folders that
    // were kept.
    return fora;
}

void TServicoConfiguracoes::PadroesEsperaDFe(data::TConnection& c, int empresa, int aguardar, int intervalo,
                                             int tentativas) {
    // Each column is judged alone: with AGUARDAR null and INTERVALO at 10, arguments 5 and 8 write
    // 5 to the first and leave the second at 10.
    data::ExecStatement(c,
                        "UPDATE VENDAS_PARAMETROS SET AGUARDAR = COALESCE(AGUARDAR, :A), "
                        "INTERVALO = COALESCE(INTERVALO, :I), TENTATIVAS = COALESCE(TENTATIVAS, :T) "
                        "WHERE EMPRESA = :E",
                        {{"A", aguardar}, {"I", intervalo}, {"T", tentativas}, {"E", empresa}});
}

} // namespace qelt::core
