/*
 * Builds and opens the queries of the NFC-e list report. Each statement carries a marker comment
 * that is swapped for a condition on the situation, while the period and the company go in as
 * parameters. AbreRelatorioNFCe drives the other functions and may run again on the same query,
 * because it restores the marked text before each replacement. Statement, marker and condition
 * must agree on alias and on the place of AND: the note queries need it after the condition, the
 * tax query before it.
 */
#include "nfce/RelatorioListaNFCe.h"

#include "nfce/ConsultaListaNFCe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::nfce {

QString SqlRelatorioNFCe(TConsultaRelatorioNFCe consulta) {
    switch (consulta) {
    case TConsultaRelatorioNFCe::Resumo:
        return QStringLiteral("select NM.numero, NM.data_emissao, NM.chave, NM.PROTOCOLO, NM.situacao, "
                              "sum(NM.TOTAL) as total\nFROM NFCE_MASTER NM\nWHERE\n/*pSituacao*/\n"
                              "NM.data_emissao between :DATA1 AND :DATA2 AND\nNM.FKEMPRESA=:EMP\n"
                              "group by 1,2,3,4,5\nORDER by 1,2,3,4,5");
    case TConsultaRelatorioNFCe::Detalhe:
        return QStringLiteral("select NM.numero, NM.data_emissao, NM.chave, NM.PROTOCOLO, NM.situacao, "
                              "SUM(NM.TOTAL) AS TOTAL\nFROM NFCE_MASTER NM\nWHERE\n/*pSituacao*/\n"
                              "NM.data_emissao between :DATA1 AND :DATA2 AND\nNM.FKEMPRESA=:EMP\n"
                              "group by 1,2,3,4,5\nORDER BY  NM.SITUACAO, NM.DATA_EMISSAO, NM.numero");
    case TConsultaRelatorioNFCe::Tributacao:
        // the line's net amount already holds its surcharge: adding OUTROS again counted it
        // twice, and a line without one dropped out of the sum
        return QStringLiteral(
            "select pro.csticms as cst, pro.csosn, sum(vd.total) total from NFCE_detalhe vd\n"
            "left join nfce_master vm on vm.codigo=vd.fkvenda\n"
            "left join produto pro on pro.codigo=vd.id_produto\nwhere\n"
            "vm.data_emissao between :data1 and :data2 and vm.situacao = 'T'\n"
            "and vm.fkempresa=:id\n/*where*/\ngroup by 1,2");
    }
    // Reached only by a value outside the three cases.
    return {};
}

QString MarcadorRelatorioNFCe(TConsultaRelatorioNFCe consulta) {
    return consulta == TConsultaRelatorioNFCe::Tributacao ? QStringLiteral("/*where*/")
                                                          : QStringLiteral("/*pSituacao*/");
}

QString CondicaoRelatorioNFCe(TConsultaRelatorioNFCe consulta, const QString& finalidade, int aba) {
    const bool notas = consulta != TConsultaRelatorioNFCe::Tributacao;
    if (finalidade != kFinalidadeRelatorioNFCe)
        return notas ? QStringLiteral(" NM.SITUACAO IN ('T','I','C') AND")
                     : QStringLiteral(" AND VM.SITUACAO IN ('T','I','C')");
    const QString s = SituacaoDaAbaNFCe(aba);
    // A tab without a situation gives no condition: the marker is replaced by nothing and the
    // query does not filter by tab.
    if (s.isEmpty()) return {};
    if (!notas) return QStringLiteral(" AND VM.SITUACAO = '") + s + u'\'';
    // For a situation "T" this gives NM.SITUACAO = 'T' AND, which the statement continues with its
    // date condition.
    return QStringLiteral(" NM.SITUACAO = '") + s +
           (aba == 0 ? QStringLiteral("' AND ") : QStringLiteral("' AND"));
}

void AbreRelatorioNFCe(data::TQuery& q, TConsultaRelatorioNFCe consulta, const QString& finalidade, int aba,
                       const QDate& inicio, const QDate& fim, int empresa) {
    q.Close();
    // True on the first opening only, so the text, the field and its handler are set once. A query
    // object must therefore stay with one consulta: a later call with another would keep the first
    // statement.
    if (q.DesignSQL().isEmpty()) {
        q.SetSQL(SqlRelatorioNFCe(consulta));
        if (consulta != TConsultaRelatorioNFCe::Tributacao &&
            !q.FindField(QStringLiteral("VIRTUAL_SITUACAO"))) {
            q.AddCalculatedField(QStringLiteral("VIRTUAL_SITUACAO"), QMetaType::fromType<QString>());
            q.OnCalcFields = [](data::TDataSet& ds) {
                ds.FieldByName(QStringLiteral("VIRTUAL_SITUACAO"))
                    .SetAsString(
                        TextoSituacaoNFCe(ds.FieldByName(QStringLiteral("SITUACAO")).AsString(), true));
            };
        }
    }
    // The last run used up the marker, so it has to be brought back before a new condition can
    // take its place.
    q.RestoreSQL();
    q.ReplaceMarker(MarcadorRelatorioNFCe(consulta), CondicaoRelatorioNFCe(consulta, finalidade, aba));
    // The query was closed above, so an invalid date leaves it closed and not showing the earlier
    // period.
    if (!inicio.isValid() || !fim.isValid()) throw Exception(QStringLiteral("Data inválida"));
    // by position: the period, then the company
    const bool tributacao = consulta == TConsultaRelatorioNFCe::Tributacao;
    q.ParamByName(tributacao ? QStringLiteral("data1") : QStringLiteral("DATA1")).SetAsDate(inicio);
    q.ParamByName(tributacao ? QStringLiteral("data2") : QStringLiteral("DATA2")).SetAsDate(fim);
    q.ParamByName(tributacao ? QStringLiteral("id") : QStringLiteral("EMP")).SetAsInteger(empresa);
    q.Open();
}

} // namespace qelt::nfce
