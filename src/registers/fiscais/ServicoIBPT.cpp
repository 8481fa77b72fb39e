/*
 * Rebuilds the IBPT table from a parsed file and tells whether a code is in it. Importa empties
 * the table and refills it through one prepared insert inside a transaction, and ExisteNcm queries
 * the rows it left. A failed statement becomes an Exception that leaves Importa before its Commit.
 */
#include "registers/fiscais/ServicoIBPT.h"

#include "platform/Exception.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace qelt::registers {

namespace {

// The marks are positional: thirteen columns in the same order as the value list built in Importa.
// A column added here needs its value at the same position there.
const QString& insertIbpt() {
    static const QString sql = QStringLiteral(
        "INSERT INTO IBPT (CODIGO, EX, TIPO, DESCRICAO, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, "
        "MUNICIPAL, "
        "VIGENCIAINICIO, VIGENCIAFIM, CHAVE, VERSAO, FONTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

void falhaIbpt(const QSqlQuery& q) {
    throw Exception(q.lastError().text());
}

} // namespace

int TServicoIBPT::Importa(const TLeitorIBPT& leitor, const std::function<void(int, int)>& progresso) {
    if (leitor.Itens.isEmpty()) return 0;
    data::TConnection& banco = sessao_.Banco();
    banco.Open();
    data::TTransactionGuard guard(banco);
    QSqlQuery q(banco.Database());
    // Runs under the guard, so an Exception from a later insert undoes the delete as well.
    if (!q.exec(QStringLiteral("DELETE FROM IBPT"))) falhaIbpt(q);
    if (!q.prepare(insertIbpt())) falhaIbpt(q);
    const QString inicio = leitor.VigenciaInicio.toString(QStringLiteral("dd/MM/yyyy"));
    const QString fim = leitor.VigenciaFim.toString(QStringLiteral("dd/MM/yyyy"));
    auto grava = [&](const QString& codigo, const QString& ex, int tipo, const QString& descricao,
                     const QString& nac, const QString& imp, const QString& est, const QString& mun) {
        const QVariantList v{
            codigo, ex,  QString::number(tipo), descricao.left(255), nac,         imp, est, mun,
            inicio, fim, leitor.Chave,          leitor.Versao,       leitor.Fonte};
        for (int i = 0; i < v.size(); ++i)
            q.bindValue(i, v.at(i));
        if (!q.exec()) falhaIbpt(q);
    };
    const QString zero = QStringLiteral("0");
    grava(QStringLiteral("00000000"), QString(), 0, QStringLiteral("DIVERSOS"), zero, zero, zero, zero);
    // Starting the set with the placeholder skips an item that carries the same code and counts
    // the placeholder in the result: items 12345678, 12345678 and 1234 add one row and the method
    // returns 2.
    QSet<QString> gravados{QStringLiteral("00000000")};
    const int total = static_cast<int>(leitor.Itens.size());
    for (int i = 0; i < total; ++i) {
        const TItemIBPT& it = leitor.Itens.at(i);
        if (it.Codigo.size() == 8 && !gravados.contains(it.Codigo)) {
            gravados.insert(it.Codigo);
            grava(it.Codigo, it.Ex, it.Tipo, it.Descricao, TLeitorIBPT::FormataCarga(it.NacionalFederal),
                  TLeitorIBPT::FormataCarga(it.ImportadosFederal), TLeitorIBPT::FormataCarga(it.Estadual),
                  TLeitorIBPT::FormataCarga(it.Municipal));
        }
        // Skipped items are reported too, so the last call always gets total of total.
        if (progresso) progresso(i + 1, total);
    }
    guard.Commit();
    // the whole table was written again: its index plans from the new rows
    data::AtualizaEstatisticasDepois(banco, {QStringLiteral("IBPT")});
    return static_cast<int>(gravados.size());
}

// Compares the whole trimmed code, so a prefix finds nothing, while the placeholder row counts as
// a match.
bool TServicoIBPT::ExisteNcm(const QString& ncm) {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT COUNT(*) FROM IBPT WHERE CODIGO = :NCM"),
                            {{QStringLiteral("NCM"), ncm.trimmed()}})
               .toInt() > 0;
}

} // namespace qelt::registers
