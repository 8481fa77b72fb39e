/*
 * Converts secrets already stored in an older form, in database columns and in an INI file, to the
 * sealed form. For the database, SelaSegredosBanco replaces and commits the values, then
 * SelaSegredosLegados has the file rewritten to drop the old bytes. Two marks carry an unfinished
 * rewrite to a later run: a ".regravar" file beside a local database and the time in
 * CONFIG.SEGREDOS_SELADOS_EM. The INI file is converted entry by entry, with the GTIN token list
 * handled apart. Both passes skip sealed values, so they can be repeated.
 */
#include "core/SegredosGuardados.h"

#include "core/ReescreveBanco.h"
#include "core/Segredos.h"
#include "platform/data/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/os/GravacaoArquivo.h"

#include <QFile>

namespace qelt::core {

// These names are put into the SQL text as they stand, so they must remain fixed identifiers and
// not come from input.
const QVector<TColunasSegredo>& ColunasSegredo() {
    static const QVector<TColunasSegredo> colunas = {
        {QStringLiteral("VENDAS_PARAMETROS"),
         {"EMAILSENHA", "SENHACERTIFICADO", "TOKEN", "PROXY_SENHA", "CODIGO_ATIVACAO", "CHAVE_ACESSO_MFE"}},
        {QStringLiteral("EMPRESA"),
         {"ACCESSTOKEN_MERCADOPAGO", "CLIENTSECRET_BB", "APPKEY_BB", "BASICTOKEN_BB"}},
        {QStringLiteral("CONFIG"), {"USUARIO_APP", "SENHA_APP", "DATABASE_APP"}},
        {QStringLiteral("BOLETO_PARAMETROS"), {"WEBSERVICE_CLIENT_SECRET"}},
    };
    return colunas;
}

int SelaSegredosBanco(const TSessao& sessao, const TLeLegado& legado) {
    data::TConnection& banco = sessao.Banco();
    // One transaction spans all the columns: an exception on the way leaves before the Commit at
    // the end.
    data::TTransactionGuard guarda(banco);
    int mudados = 0;
    for (const TColunasSegredo& t : ColunasSegredo()) {
        for (const QString& coluna : t.Colunas) {
            data::TQuery valores(&banco);
            // DISTINCT makes each different value one unit of work: three rows holding the same
            // token give one sealing, one UPDATE and a count of 1.
            valores.SetSQL(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> ''")
                               .arg(coluna, t.Tabela));
            valores.Open();
            // The values are gathered and the query closed first, so the updates do not change a
            // column that is still being read.
            QStringList antigos;
            for (; !valores.Eof(); valores.Next())
                if (!EhSegredoSelado(valores.Fields(0).AsString())) antigos << valores.Fields(0).AsString();
            valores.Close();
            for (const QString& antigo : antigos) {
                QString plano;
                try {
                    // Only the opening stands inside the try. A failure of SelaSegredo, such as a
                    // missing key, must end the pass and not be taken for a plain value.
                    plano = legado(antigo);
                } catch (const std::exception&) {
                    continue; // stored plain: sealed at its next save
                }
                data::TQuery upd(&banco);
                upd.SetSQL(
                    QStringLiteral("UPDATE %1 SET %2 = :NOVO WHERE %2 = :ANTIGO").arg(t.Tabela, coluna));
                upd.ParamByName("NOVO").SetAsString(SelaSegredo(plano));
                // Matching on the old value reaches every row that shares it and leaves alone a
                // row that has since received another one.
                upd.ParamByName("ANTIGO").SetAsString(antigo);
                upd.ExecSQL();
                ++mudados;
            }
        }
    }
    guarda.Commit();
    return mudados;
}

namespace {
// When values were last sealed, by the server's clock; a file made after it (a restore) holds
// none of their old bytes.
bool RegravacaoPendente(data::TConnection& conexao) {
    // A file created at 09:00 and sealed at 10:00 counts as pending; after a restore at 11:00 the
    // creation date is the later one and the wait is over. An empty SEGREDOS_SELADOS_EM fails the
    // comparison, so it counts as nothing pending.
    return data::ExecScalar(conexao, "SELECT COUNT(*) FROM CONFIG C CROSS JOIN MON$DATABASE D "
                                     "WHERE C.SEGREDOS_SELADOS_EM >= D.MON$CREATION_DATE")
               .toInt() > 0;
}
} // namespace

bool SelaSegredosLegados(data::TConnection& conexao, const TLeLegado& legado, const QString& gbak) {
    // the mark lives beside the file it speaks of, so a copy of the program does not lose it
    const QString pendente = conexao.Params().Database + QStringLiteral(".regravar");
    // With no server name the database path is on this computer, so the mark file can be looked
    // for and written beside it.
    const bool local = conexao.Params().Server.isEmpty();
    if (local) RemoveRestosRegravacao(conexao.Params().Database);
    // Newly sealed values set the time and go on to the rewrite. With none, a mark from an earlier
    // run still leads to the rewrite, without a new time; with no mark either, there is nothing to
    // do.
    if (SelaSegredosBanco(TSessao(&conexao), legado) > 0)
        data::ExecStatement(conexao, "UPDATE CONFIG SET SEGREDOS_SELADOS_EM = CURRENT_TIMESTAMP");
    else if (!(local && QFile::exists(pendente)) && !RegravacaoPendente(conexao))
        return false;
    // the sealed values are committed before the file is closed and rewritten
    while (conexao.InTransaction())
        conexao.Commit();
    if (!ReescreveArquivoBanco(conexao, gbak)) {
        // a mark that cannot be written is said (the caller logs it), never lost in silence
        if (local) os::GravarArquivo(pendente, QByteArray());
        // The sealed values stay committed. For a server's database the time in CONFIG is what
        // makes the next run try again.
        return false;
    }
    // Removed only once the rewrite has succeeded, so an interruption before this point leads to
    // another attempt.
    QFile::remove(pendente);
    return true;
}

QString AvisoRegravacaoPendente(data::TConnection& conexao) {
    if (conexao.Params().Server.isEmpty() || !RegravacaoPendente(conexao)) return QString();
    return QStringLiteral(
               "Os segredos gravados na cifra antiga já foram recifrados, mas os bytes antigos ainda "
               "estão no arquivo do banco de dados no servidor (%1).\r\n\r\nCom todos os terminais "
               "fechados, regrave o arquivo no servidor:\r\n    scripts/servidor-firebird.sh regravar "
               "<pasta do servidor>\r\n(ou um backup e restauração com o gbak do servidor). Este aviso "
               "aparece a cada entrada de um supervisor até que seja feito.")
        .arg(conexao.Params().Database);
}

// Pairs of section and key, read by position as c[0] and c[1]. GTIN is not among them because its
// value is a list.
const QVector<QStringList>& SegredosInstalacao() {
    static const QVector<QStringList> chaves = {{"EMAIL_RESERVA", "SENHA"},
                                                {"BACKUP", "FTP_SENHA"},
                                                {"BACKUP", "SENHA_ZIP"},
                                                {"ATUALIZACAO", "FTP_SENHA"}};
    return chaves;
}

namespace {
// "[GTIN] TOKENS": a list of tokens separated by ";", each sealed on its own.
int SelaTokensGTIN(platform::TIniFile& ini, const TLeLegado& legado) {
    const QString valor = ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("TOKENS"), QString());
    // An empty entry splits into one empty token, which the loop skips, so nothing is written.
    QStringList tokens = valor.split(u';');
    int mudados = 0;
    for (QString& t : tokens) {
        const QString token = t.trimmed();
        // Skipped tokens keep their place and text: "A;;GCM:x" becomes "GCM:…;;GCM:x". Neither the
        // prefix nor base64 contains ";", so the sealed list splits again at the same points.
        if (token.isEmpty() || EhSegredoSelado(token)) continue;
        try {
            t = SelaSegredo(legado(token));
        } catch (const ESegredo&) {
            // A key problem says nothing about the token's form and goes to the caller; the
            // handler below is for tokens that legado does not recognise.
            throw;
        } catch (const std::exception&) {
            t = SelaSegredo(token); // typed plain into the file
        }
        ++mudados;
    }
    if (mudados > 0) {
        // Written once after the loop, so an exception at a later token leaves the entry as it
        // was.
        ini.WriteString(QStringLiteral("GTIN"), QStringLiteral("TOKENS"), tokens.join(u';'));
        ini.UpdateFile();
    }
    return mudados;
}
} // namespace

int SelaSegredosInstalacao(const QString& arquivoIni, const TLeLegado& legado) {
    if (!QFile::exists(arquivoIni)) return 0;
    platform::TIniFile ini(arquivoIni);
    int mudados = 0;
    for (const QStringList& c : SegredosInstalacao()) {
        const QString valor = ini.ReadString(c[0], c[1], QString());
        // LeSegredoIni would accept these values too, but they must not be counted as changed.
        if (valor.isEmpty() || EhSegredoSelado(valor)) continue;
        try {
            // The returned text is not needed; the call is made because it writes the sealed value
            // back.
            LeSegredoIni(ini, c[0], c[1], legado);
            ++mudados;
        } catch (const std::exception&) {
            // not in the older form either: left for the settings screen to replace
        }
    }
    return mudados + SelaTokensGTIN(ini, legado);
}

} // namespace qelt::core
