/*
 * Stores one imported note, header and items, in the table pair chosen by the kind of note. The
 * header is looked up by CHAVE, then updated or inserted, and only afterwards are the items
 * written, because each carries the header's CODIGO as its foreign key. One transaction guard
 * spans all of it, and an exception on the way leaves before Commit is reached.
 */
#include "dfe/NotaImportada.h"

#include "platform/data/Linhas.h"
#include "platform/data/Query.h"

#include <QStringList>

namespace qelt::dfe {

int GravaNotaImportada(data::TConnection& banco, TTabelaNota tabela, QVariantMap cabecalho,
                       const QList<QVariantMap>& itens) {
    const bool nfce = tabela == TTabelaNota::NFCe;
    const QString master = nfce ? QStringLiteral("NFCE_MASTER") : QStringLiteral("NFE_MASTER");
    const QString detalhe = nfce ? QStringLiteral("NFCE_DETALHE") : QStringLiteral("NFE_DETALHE");
    const QString fk = nfce ? QStringLiteral("FKVENDA") : QStringLiteral("FKNFE");
    // what the authority ended stays ended: cancelled, voided, denied
    const QStringList finais = nfce ? QStringList{"C", "I", "X"} : QStringList{"3", "5", "6"};
    data::TTransactionGuard guarda(banco);
    // ORDER BY CODIGO picks the lowest code if several rows share the CHAVE; a null CHAVE matches
    // no row in SQL and so leads to an insert.
    const QVariantMap atual = data::ExecRow(
        banco,
        QStringLiteral("SELECT FIRST 1 CODIGO, SITUACAO FROM %1 WHERE CHAVE = :C ORDER BY CODIGO")
            .arg(master),
        {{"C", cabecalho.value("CHAVE")}});
    int codigo = 0;
    if (!atual.isEmpty()) {
        codigo = atual.value("CODIGO").toInt();
        // Without SITUACAO in the map the update leaves that column alone; trimming lets a
        // blank-padded value match.
        if (finais.contains(atual.value("SITUACAO").toString().trimmed())) cabecalho.remove("SITUACAO");
        cabecalho.remove("CODIGO");
        data::AtualizaLinha(banco, master, QStringLiteral("CODIGO"), codigo, cabecalho);
        data::ExecStatement(banco, QStringLiteral("DELETE FROM %1 WHERE %2 = :C").arg(detalhe, fk),
                            {{"C", codigo}});
    } else {
        codigo = data::InsereComChave(banco, master, QStringLiteral("CODIGO"), [&](int c) {
            cabecalho.insert("CODIGO", c);
            data::InsereLinha(banco, master, cabecalho);
        });
    }
    int item = 0;
    for (QVariantMap i : itens) {
        i.insert(fk, codigo);
        i.insert("ITEM", ++item);
        data::InsereComChave(banco, detalhe, QStringLiteral("CODIGO"), [&](int c) {
            i.insert("CODIGO", c);
            data::InsereLinha(banco, detalhe, i);
        });
    }
    guarda.Commit();
    return codigo;
}

} // namespace qelt::dfe
