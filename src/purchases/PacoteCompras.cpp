/*
 * Builds one month's package of purchase XML files under the base folder. Gera checks the period,
 * creates the month's folder, opens the finished purchases through AbreCompras and passes each
 * stored XML through the NF-e component to a file. The same open query then feeds the caller's PDF
 * routine, and the XML files written in the run go into the ZIP. Folder, PDF and ZIP names all
 * derive from the start date alone.
 */
#include "purchases/PacoteCompras.h"

#include "core/ServicoPacoteContador.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Query.h"
#include "purchases/Registro.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::purchases {

void TPacoteCompras::ValidaPeriodo(const QDate& inicio, const QDate& fim) {
    // One month only, because every path is named after `inicio`: 01/03 to 31/03 passes, 15/03 to
    // 14/04 raises.
    if (!inicio.isValid() || !fim.isValid() || inicio.year() != fim.year() || inicio.month() != fim.month())
        throw ECompra(QStringLiteral("Período Inválido"));
}

QString TPacoteCompras::Pasta(const QDate& inicio) const {
    return QDir(base_).filePath(AnoMes(inicio));
}

QString TPacoteCompras::Zip(const QDate& inicio) const {
    return QDir(Pasta(inicio)).filePath(QStringLiteral("Compras ") + AnoMes(inicio) + QStringLiteral(".ZIP"));
}

QString TPacoteCompras::Pdf(const QDate& inicio) const {
    return QDir(Pasta(inicio))
        .filePath(QStringLiteral("Lista Compras ") + AnoMes(inicio) + QStringLiteral(".pdf"));
}

// Leaves `q` open for the caller to walk. Both dates are inclusive, and the LEFT JOIN keeps a
// purchase whose supplier has no PESSOA row.
void TPacoteCompras::AbreCompras(data::TQuery& q, const QDate& inicio, const QDate& fim) const {
    q.Close();
    q.SetConnection(sessao_.Conexao);
    q.SetSQL(QStringLiteral("SELECT CO.NR_NOTA, CO.DTENTRADA, CO.DTEMISSAO, CO.FORNECEDOR, PES.RAZAO, "
                            "CO.CHAVE, CO.STATUS, CO.SERIE, "
                            "CO.XML, CO.TOTAL FROM COMPRA CO LEFT JOIN PESSOA PES ON PES.CODIGO = "
                            "CO.FORNECEDOR WHERE CO.STATUS = 'F' "
                            "AND CO.DTENTRADA BETWEEN :DATA1 AND :DATA2 AND CO.EMPRESA = :ID AND CO.XML IS "
                            "NOT NULL AND CO.CHAVE IS "
                            "NOT NULL ORDER BY CO.DTENTRADA, CO.NR_NOTA"));
    q.ParamByName(QStringLiteral("DATA1")).SetAsDate(inicio);
    q.ParamByName(QStringLiteral("DATA2")).SetAsDate(fim);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(sessao_.Empresa);
    q.Open();
}

QStringList TPacoteCompras::Gera(const QDate& inicio, const QDate& fim, const TGeraPdf& pdf,
                                 const std::function<void(int, int)>& progresso) const {
    // Checked before mkpath, so a refused period creates no folder.
    ValidaPeriodo(inicio, fim);
    const QString pasta = Pasta(inicio);
    if (!QDir().mkpath(pasta)) throw ECompra(QStringLiteral("Não foi possível criar a pasta ") + pasta);
    data::TQuery q;
    AbreCompras(q, inicio, fim);
    const int total = q.RecordCount();
    fiscal::nfe::TVizeNFe nfe; // parses and writes only
    QStringList arquivos;
    int feitos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        auto& notas = nfe.NotasFiscais();
        // One component serves all rows; clearing it keeps the previous row's notes from being
        // written and counted again.
        notas.Clear();
        if (!notas.LoadFromString(q.FieldByName(QStringLiteral("XML")).AsString()) ||
            !notas.GravarXML(pasta + QLatin1Char('/')))
            throw ECompra(QStringLiteral("Não foi possível gravar o XML da nota ") +
                          q.FieldByName(QStringLiteral("NR_NOTA")).AsString());
        // A path already listed is not added twice, so the ZIP gets each file once.
        for (int i = 0; i < notas.Count(); ++i)
            if (!arquivos.contains(notas[i].NomeArq)) arquivos << notas[i].NomeArq;
        if (progresso) progresso(++feitos, total);
    }
    // The loop left the cursor past the last row; the PDF routine receives the query back at the
    // first.
    q.First();
    if (pdf) pdf(q, Pdf(inicio));
    // only what this run wrote: a file left by an earlier package never goes with this one
    core::CompactaArquivos(Zip(inicio), arquivos);
    return arquivos;
}

} // namespace qelt::purchases
