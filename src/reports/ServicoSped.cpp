/*
 * Generates the SPED file of a period and keeps its record in the database. Gera checks the
 * request, finds or creates the SPED row, has TEstagioSped stage the movement under that row's
 * code, and lets a fill function write the file from it. Database work runs in one transaction,
 * and the file is built in a temporary folder and moved into place only after the commit. The
 * helpers pick the file name and the layout version from the start date of the period.
 */
#include "reports/ServicoSped.h"

#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "reports/EstagioSped.h"
#include "reports/PreencheSpedContribuicoes.h"
#include "reports/PreencheSpedFiscal.h"
#include "sped/SpedFiscal.h"
#include "sped/contribuicoes/SpedPisCofins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace qelt::reports {

// A fiscal file for March 2024 is named with the digits of the CNPJ followed by "_SPF_032024.txt".
// Only the start month and year enter the name, so two periods that start in the same month share
// one file.
QString NomeArquivoSped(const QString& cnpj, TTipoSped tipo, QDate inicio) {
    return QStringLiteral("%1_%2_%3%4.txt")
        .arg(br::SomenteDigitos(cnpj),
             tipo == TTipoSped::Fiscal ? QStringLiteral("SPF") : QStringLiteral("SPC"))
        .arg(inicio.month(), 2, 10, QLatin1Char('0')) // January is 01, never read as December
        .arg(inicio.year(), 4, 10, QLatin1Char('0'));
}

// The start date alone decides the version. The limits are the last day of each version, and 2012
// is split at the end of June.
int VersaoLeiauteFiscal(QDate inicio, bool* posterior) {
    if (posterior) *posterior = false;
    if (inicio <= QDate(2008, 12, 31)) return sped::vlVersao100;
    if (inicio <= QDate(2009, 12, 31)) return sped::vlVersao101;
    if (inicio <= QDate(2010, 12, 31)) return sped::vlVersao102;
    if (inicio <= QDate(2011, 12, 31)) return sped::vlVersao103;
    if (inicio <= QDate(2012, 6, 30)) return sped::vlVersao104;
    if (inicio <= QDate(2012, 12, 31)) return sped::vlVersao105;
    // one version per calendar year from 2013 ("007") to 2025 ("019")
    const int ultimo = 2013 + (sped::vlVersao118 - sped::vlVersao106);
    // Years after the last known layout still get a version, the latest one; `posterior` tells the
    // caller so and may be null.
    if (inicio.year() > ultimo && posterior) *posterior = true;
    // Relies on the constants from vlVersao106 to vlVersao118 being consecutive: 2015 gives
    // vlVersao106 + 2, and 2027 is held at 2025, giving vlVersao118.
    return sped::vlVersao106 + (std::min(inicio.year(), ultimo) - 2013);
}

int VersaoLeiauteContribuicoes(QDate inicio) {
    namespace c = sped::contribuicoes;
    // the practical guide's version table: 003 from 07/2012, 004 from 06/2018, 005 from
    // 01/2019, 006 from 01/2020
    if (inicio < QDate(2012, 7, 1)) return c::vlVersao200;
    // The comparisons are strict, so the first day of a new version already uses it: 01/06/2018
    // gives vlVersao202.
    if (inicio < QDate(2018, 6, 1)) return c::vlVersao201;
    if (inicio < QDate(2019, 1, 1)) return c::vlVersao202;
    if (inicio < QDate(2020, 1, 1)) return c::vlVersao310;
    return c::vlVersao320;
}

namespace {

// This letter is stored in SPED.TIPO and searched for later; with another letter, the records
// already saved would no longer be found.
QString letra(TTipoSped tipo) {
    return tipo == TTipoSped::Fiscal ? QStringLiteral("F") : QStringLiteral("C");
}

// Both dates must match exactly: a record for 1 to 31 January is not found by a request for 1 to
// 15 January. The result is null when there is none.
QVariant anteriorDe(data::TConnection& banco, int empresa, const TPedidoSped& pedido) {
    return data::ExecScalar(
        banco,
        QStringLiteral("SELECT CODIGO FROM SPED WHERE FK_EMPRESA = :E AND TIPO = :T AND DATA_INI = :D1 AND "
                       "DATA_FIM = :D2"),
        {{"E", empresa}, {"T", letra(pedido.Tipo)}, {"D1", pedido.Inicio}, {"D2", pedido.Fim}});
}

} // namespace

// Uses the same lookup as Gera, so this answer and the choice Gera makes between update and insert
// follow one rule.
bool TServicoSped::JaGerado(const TPedidoSped& pedido) const {
    return !anteriorDe(sessao_.Banco(), sessao_.Empresa, pedido).isNull();
}

QList<QPair<int, QString>> TServicoSped::Contadores() const {
    QList<QPair<int, QString>> lista;
    for (const QVariantMap& c : data::ExecRows(
             sessao_.Banco(),
             QStringLiteral("SELECT CODIGO, NOME FROM CONTADOR WHERE FK_EMPRESA = :E ORDER BY NOME, CODIGO"),
             {{"E", sessao_.Empresa}}))
        lista.append({c.value("CODIGO").toInt(), c.value("NOME").toString().trimmed()});
    return lista;
}

QString TServicoSped::CnpjEmpresa() const {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT CNPJ FROM EMPRESA WHERE CODIGO = :E"),
                            {{"E", sessao_.Empresa}})
        .toString();
}

// `confirma` is asked only when the period already has a record. Bad requests and failures are
// reported by exception, while problems found in the data are collected in the result's lists.
TResultadoSped TServicoSped::Gera(const TPedidoSped& pedido, const std::function<bool()>& confirma) {
    const bool fiscal = pedido.Tipo == TTipoSped::Fiscal;
    // Only a substitute contributions file needs the receipt number; a fiscal one goes on without
    // it.
    if (!fiscal && pedido.Substituto && pedido.Recibo.trimmed().isEmpty())
        throw Exception(QStringLiteral("Digite o número do recibo do sped declarado anteriomente!"));
    // A period of a single day is accepted.
    if (!pedido.Inicio.isValid() || !pedido.Fim.isValid() || pedido.Fim < pedido.Inicio)
        throw Exception(QStringLiteral("Período inválido!"));
    // as the Sintegra refuses it: a period not over yet has no file
    if (pedido.Fim > sessao_.Hoje())
        throw Exception(QStringLiteral("Data Final não pode ser maior que a data atual"));
    data::TConnection& banco = sessao_.Banco();
    const QString tipo = letra(pedido.Tipo);
    const QVariant anterior = anteriorDe(banco, sessao_.Empresa, pedido);
    TResultadoSped res;
    // With no callback, an existing record counts as a refusal. The return comes before any
    // folder, row or file is touched.
    if (!anterior.isNull() && !(confirma && confirma())) return res;

    const QString pasta = QDir(pedido.PastaPrograma).filePath(QStringLiteral("Sped"));
    if (!QDir().mkpath(pasta))
        throw Exception(QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta));
    const QString nome = NomeArquivoSped(CnpjEmpresa(), pedido.Tipo, pedido.Inicio);
    // The file is written beside its final place and takes the name only after the commit.
    QTemporaryDir rascunho(QDir(pasta).filePath(QStringLiteral(".gerando-XXXXXX")));
    // The draft folder lies inside the final one so that the later rename stays on one file
    // system. QTemporaryDir deletes it on leaving the method, so a failed run leaves no draft
    // behind.
    if (!rascunho.isValid()) throw Exception(QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta));

    data::TTransactionGuard guarda(banco);
    const QString remessa = pedido.Substituto ? QStringLiteral("S") : QStringLiteral("O");
    const QString semMov = pedido.SemMovimento ? QStringLiteral("T") : QStringLiteral("F");
    // A repeated period keeps its SPED code: the row is updated and what was staged under it is
    // cleared before being staged again.
    if (!anterior.isNull()) {
        res.CodSped = anterior.toInt();
        data::ExecStatement(
            banco,
            QStringLiteral("UPDATE SPED SET FK_CONTADOR = :C, DTEMISSAO = :HOJE, REMESSA = :R, "
                           "SEMMOVIMENTO = :M, FK_USUARIO = :U WHERE CODIGO = :S"),
            {{"C", pedido.Contador},
             {"R", remessa},
             {"M", semMov},
             {"U", sessao_.Usuario},
             {"S", res.CodSped},
             {"HOJE", sessao_.Hoje()}});
        // only this run's staged rows go
        const QVariantMap s{{"S", res.CodSped}};
        // The child rows go first, because they are found through SPED_C100; once its rows were
        // deleted, this subquery would find nothing.
        for (const char* filho : {"SPED_C170", "SPED_C190"})
            data::ExecStatement(
                banco,
                QStringLiteral(
                    "DELETE FROM %1 WHERE FK_C100 IN (SELECT CODIGO FROM SPED_C100 WHERE FK_SPED = :S)")
                    .arg(QLatin1String(filho)),
                s);
        data::ExecStatement(
            banco,
            QStringLiteral(
                "DELETE FROM SPED_H010 WHERE FK_H005 IN (SELECT CODIGO FROM SPED_H005 WHERE FK_SPED = :S)"),
            s);
        for (const char* t :
             {"SPED_C100", "SPED_H005", "SPED_PRODUTOS", "SPED_UNIDADE", "SPED_PARTICIPANTES"})
            data::ExecStatement(banco,
                                QStringLiteral("DELETE FROM %1 WHERE FK_SPED = :S").arg(QLatin1String(t)), s);
    } else {
        // The code is obtained before the insert because the staging below needs it too.
        res.CodSped = data::ProximaChave(banco, QStringLiteral("GEN_SPED_ID"), QStringLiteral("SPED"));
        data::ExecStatement(
            banco,
            QStringLiteral(
                "INSERT INTO SPED (CODIGO, TIPO, DATA_INI, DATA_FIM, DTEMISSAO, REMESSA, SEMMOVIMENTO, "
                "RECIBO, FK_CONTADOR, FK_EMPRESA, FK_USUARIO) VALUES (:S, :T, :D1, :D2, :HOJE, "
                ":R, :M, :REC, :C, :E, :U)"),
            {{"S", res.CodSped},
             {"T", tipo},
             {"D1", pedido.Inicio},
             {"D2", pedido.Fim},
             {"R", remessa},
             {"M", semMov},
             {"C", pedido.Contador},
             {"E", sessao_.Empresa},
             {"HOJE", sessao_.Hoje()},
             {"U", sessao_.Usuario},
             {"REC", !fiscal && pedido.Substituto ? QVariant(pedido.Recibo.trimmed()) : QVariant()}});
    }

    // Without movement nothing is staged, but the file is still filled and written.
    if (!pedido.SemMovimento) {
        TOpcoesEstagio opcoes;
        // Outgoing items are staged only for contributions, totals only for fiscal, and the
        // inventory only for a fiscal file that asks for it.
        opcoes.ItensDeSaida = !fiscal;
        opcoes.Totais = fiscal;
        opcoes.Inventario = fiscal && pedido.Inventario;
        TEstagioSped estagio(sessao_, res.CodSped, pedido.Inicio, pedido.Fim, opcoes);
        estagio.Executa();
        res.Avisos << estagio.Avisos;
    }

    // Shared setup for both kinds of file, which must run before filling. The error handler keeps
    // a reference to `res`, which is valid because each `arquivo` ends its life inside this
    // method, before `res` does.
    auto prepara = [&](sped::TComponenteSPED& arquivo) {
        arquivo.SetDelimitador(QStringLiteral("|"));
        arquivo.SetReplaceDelimitador(false);
        arquivo.SetTrimString(true);
        arquivo.SetCurMascara(QStringLiteral("#0.00"));
        arquivo.SetOnError([&res](const QString& m) { res.Erros << m; });
        arquivo.SetDT_INI(pedido.Inicio);
        arquivo.SetDT_FIN(pedido.Fim);
        arquivo.SetPath(rascunho.path());
        arquivo.SetArquivo(nome);
    };
    if (fiscal) {
        sped::TVizeSPEDFiscal arquivo;
        prepara(arquivo);
        PreencheSpedFiscal(arquivo, sessao_, res.CodSped, pedido, res.Erros, res.Avisos);
        arquivo.SaveFileTXT();
    } else {
        sped::contribuicoes::TVizeSPEDPisCofins arquivo;
        prepara(arquivo);
        PreencheSpedContribuicoes(arquivo, sessao_, res.CodSped, pedido, res.Avisos);
        arquivo.SaveFileTXT();
    }

    res.Arquivo = QDir(pasta).filePath(nome);
    // The commit comes before the rename: if it fails, the earlier file is still in place and no
    // new one appears without its rows.
    guarda.Commit();
    // rename() replaces the earlier file in one step
    if (std::rename(QFile::encodeName(QDir(rascunho.path()).filePath(nome)).constData(),
                    QFile::encodeName(res.Arquivo).constData()) != 0)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(res.Arquivo));
    // Set only once the file has its final name, so a refused confirmation never reaches it.
    res.Gerado = true;
    return res;
}

} // namespace qelt::reports
