#include "sat/screens/RelatorioSat.h"

#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "sat/PacoteSat.h"

namespace qelt::sat {

namespace {

// The export rows and the company row bound to the template, ready to lay out.
struct TRelatorioSat {
    data::TQuery linhas;
    data::TQuery empresa;
    report::TRelatorio rel;
    TRelatorioSat(data::TConnection& db, int codigoEmpresa, const QDate& inicio, const QDate& fim)
        : linhas(&db), empresa(&db) {
        linhas.SetSQL(TPacoteSat::SqlExportacao());
        linhas.ParamByName(QStringLiteral("INI")).SetAsDate(inicio);
        linhas.ParamByName(QStringLiteral("FIM")).SetAsDate(fim);
        linhas.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(codigoEmpresa);
        linhas.Open();
        empresa.SetSQL(QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :ID"));
        empresa.ParamByName(QStringLiteral("ID")).SetAsInteger(codigoEmpresa);
        empresa.Open();
    }
    void Carrega(const QDate& inicio, const QDate& fim) {
        if (!rel.LoadFromFile(QStringLiteral("RelSat")))
            throw ESat(QStringLiteral("Relatório não encontrado: ") +
                       report::TRelatorio::CaminhoModelo(QStringLiteral("RelSat")));
        rel.RegistrarDataSet(QStringLiteral("frxDBDataset1"), linhas);
        rel.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), empresa);
        rel.Variavel(QStringLiteral("PERIODO"), inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                                    QStringLiteral(" a ") +
                                                    fim.toString(QStringLiteral("dd/MM/yyyy")));
    }
};

} // namespace

QString GeraRelatorioPDF(const core::TSessao& sessao, const QDate& inicio, const QDate& fim,
                         const QString& pasta) {
    TRelatorioSat r(sessao.Banco(), sessao.Empresa, inicio, fim);
    r.Carrega(inicio, fim);
    const QString pdf = pasta + QStringLiteral("/Lista SAT.pdf");
    r.rel.PrepareReport();
    r.rel.ExportarPDF(pdf);
    return pdf;
}

bool MostraRelatorio(const core::TSessao& sessao, const QDate& inicio, const QDate& fim) {
    TRelatorioSat r(sessao.Banco(), sessao.Empresa, inicio, fim);
    if (r.linhas.IsEmpty()) return false;
    r.Carrega(inicio, fim);
    r.rel.PrepareReport();
    r.rel.ShowReport();
    return true;
}

} // namespace qelt::sat
