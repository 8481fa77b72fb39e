/*
 * Checks a period, opens the month's note rows on queries the caller owns, and zips the XML files
 * of one folder. Valida tests the dates first and then looks for pending notes; the methods that
 * open rows or name folders repeat neither test, so the caller has to run it before them. All the
 * queries take their connection and company from the session and bind the same three parameters.
 * Folder names use only the start date, so they stand for the period only while it stays inside
 * one month.
 */
#include "nfe/PacoteMesNFe.h"

#include "core/ServicoPacoteContador.h"
#include "nfe/ConsultaListaNFe.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qelt::nfe {

namespace {

// Each SQL text here has to name exactly DATA1, DATA2 and EMP. BETWEEN includes both ends, so
// `fim` itself is part of the period.
void ParamsPeriodoMesNFe(data::TQuery& q, const QDate& inicio, const QDate& fim, int empresa) {
    q.ParamByName(QStringLiteral("DATA1")).Value = inicio;
    q.ParamByName(QStringLiteral("DATA2")).Value = fim;
    q.ParamByName(QStringLiteral("EMP")).Value = empresa;
}

} // namespace

void TPacoteMesNFe::ValidaPeriodo(const QDate& inicio, const QDate& fim) {
    // Validity is tested before year and month are compared. Equal dates pass, so one day is a
    // valid period.
    if (!inicio.isValid() || !fim.isValid() || inicio.year() != fim.year() || inicio.month() != fim.month() ||
        fim < inicio)
        throw Exception(QStringLiteral("Período Inválido"));
}

void TPacoteMesNFe::VerificaPendentes(const QDate& inicio, const QDate& fim) const {
    data::TQuery q(sessao_.Conexao);
    q.SetSQL(
        QStringLiteral(" SELECT NUMERO FROM NFE_MASTER WHERE SITUACAO IN ('4','7') AND  FKEMPRESA=:EMP AND  "
                       "DATA_EMISSAO between :DATA1 AND :DATA2 ORDER BY numero"));
    ParamsPeriodoMesNFe(q, inicio, fim, sessao_.Empresa);
    q.Open();
    if (!q.IsEmpty())
        throw Exception(
            QStringLiteral("Existem Notas em CONTINGÊNCIA ou com DUPLICIDADE!\r\nNão é Possivel Continuar!"));
}

void TPacoteMesNFe::Valida(const QDate& inicio, const QDate& fim) const {
    ValidaPeriodo(inicio, fim);
    VerificaPendentes(inicio, fim);
}

void TPacoteMesNFe::AbreNotas(data::TQuery& q, const QDate& inicio, const QDate& fim) const {
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QStringLiteral(
        "SELECT NUMERO, DATA_EMISSAO, CHAVE, TRIB_FED, TRIB_EST, TRIB_MUN, TRIB_IMP, SITUACAO, "
        "SERIE, XML, XML_CANCELAMENTO FROM NFE_MASTER WHERE SITUACAO IN ('2','3') AND "
        "FKEMPRESA=:EMP AND DATA_EMISSAO between :DATA1 AND :DATA2 ORDER BY NUMERO"));
    ParamsPeriodoMesNFe(q, inicio, fim, sessao_.Empresa);
    q.Open();
}

void TPacoteMesNFe::AbreRelatorio(data::TQuery& q, const QDate& inicio, const QDate& fim) const {
    q.SetConnection(sessao_.Conexao);
    QString situacao = QStringLiteral(" CASE NM.situacao");
    // The CASE covers the same four codes as the WHERE below. A code added only to the WHERE would
    // come back with a null VIRTUAL_SITUACAO.
    for (const char* s : {"2", "3", "5", "6"})
        situacao +=
            QStringLiteral(" WHEN '%1' THEN '%2'").arg(QLatin1String(s), TextoSituacaoNFe(QLatin1String(s)));
    q.SetSQL(
        QStringLiteral("select NM.numero, NM.data_emissao, NM.chave, NM.situacao, NM.protocolo, NM.total,") +
        situacao +
        QStringLiteral(
            " END AS VIRTUAL_SITUACAO FROM NFE_MASTER NM WHERE NM.SITUACAO IN ('2','3','5','6') AND "
            "NM.data_emissao between :DATA1 AND :DATA2 AND NM.FKEMPRESA=:EMP "
            "ORDER BY nm.situacao, nm.data_emissao, NM.numero"));
    ParamsPeriodoMesNFe(q, inicio, fim, sessao_.Empresa);
    q.Open();
}

QString TPacoteMesNFe::CnpjPasta(const QString& cnpj) {
    QString r;
    // Characters outside the list are kept in order: "12.345.678/0001-90" gives "12345678000190".
    for (const QChar c : cnpj)
        if (!QStringLiteral(" (),-./").contains(c)) r += c;
    return r;
}

QString TPacoteMesNFe::PastaMes(const QString& pastaEnviadas, const QString& cnpj, const QDate& inicio) {
    return QDir(pastaEnviadas).filePath(CnpjPasta(cnpj) + QLatin1Char('/') + AnoMes(inicio));
}

QStringList TPacoteMesNFe::ListaArquivosXML(const QString& pasta) {
    QStringList r;
    const QDir d(pasta);
    // The second asterisk may match nothing, so "nota.xml" passes as well as "nota.procxml". A
    // missing folder gives an empty list, not an error.
    for (const QFileInfo& f : d.entryInfoList({QStringLiteral("*.*xml")}, QDir::Files, QDir::Name))
        r << f.absoluteFilePath();
    return r;
}

void TPacoteMesNFe::CompactaArquivos(const QString& zip, const QStringList& arquivos) {
    // Making the path "." inside the archive's directory creates that directory and its missing
    // parents.
    QFileInfo(zip).absoluteDir().mkpath(QStringLiteral("."));
    // The qualifier is needed: the bare name would find this method itself and not the function in
    // core.
    core::CompactaArquivos(zip, arquivos);
}

} // namespace qelt::nfe
