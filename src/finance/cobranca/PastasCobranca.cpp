/*
 * Rewrites the collection folders stored in CBR_CONFIG as paths relative to the program folder. It
 * first reads every row and gathers the new values, then calls the caller's hook, and only then
 * updates, returning the entries reported as outside the program folder.
 */
#include "finance/cobranca/PastasCobranca.h"

#include "platform/data/Query.h"
#include "platform/os/PastasRelativas.h"

#include <vector>

namespace qelt::finance {

QStringList TornaPastasCobrancaRelativas(data::TConnection& c, const QString& pastaPrograma,
                                         const std::function<void()>& antesDeGravar) {
    // the defaults the settings screen gives a new row, beside the program
    const QHash<QString, QString> padroes{{QStringLiteral("DIRENVIA"), QStringLiteral("Boleto/Remessa")},
                                          {QStringLiteral("DIRRECEBE"), QStringLiteral("Boleto/Retorno")},
                                          {QStringLiteral("DIRRECEBEBKP"), QStringLiteral("Boleto/Backup")}};
    struct TLinha {
        int empresa;
        QHash<QString, QString> novos;
    };
    std::vector<TLinha> mudam;
    QStringList fora;
    {
        data::TQuery q(&c);
        q.SetSQL("SELECT ID_EMPRESA, DIRENVIA, DIRRECEBE, DIRRECEBEBKP FROM CBR_CONFIG");
        for (q.Open(); !q.Eof(); q.Next()) {
            const QHash<QString, QString> valores{{QStringLiteral("DIRENVIA"), q.Fields(1).AsString()},
                                                  {QStringLiteral("DIRRECEBE"), q.Fields(2).AsString()},
                                                  {QStringLiteral("DIRRECEBEBKP"), q.Fields(3).AsString()}};
            QStringList foraDaLinha;
            auto novos = os::PastasRelativas(valores, padroes, pastaPrograma, &foraDaLinha);
            // The folders are handled as a QHash, whose order is unspecified; sorting keeps the
            // report stable within a row, while rows keep the query's order.
            foraDaLinha.sort();
            fora << foraDaLinha;
            if (!novos.isEmpty()) mudam.push_back({q.Fields(0).AsInteger(), std::move(novos)});
        }
    }
    // Runs once, and only when something will change; if it throws, no row has been updated.
    if (!mudam.empty() && antesDeGravar) antesDeGravar();
    for (const TLinha& l : mudam)
        for (auto it = l.novos.cbegin(); it != l.novos.cend(); ++it)
            // the column is one of the three names above, never typed input
            data::ExecStatement(
                c, QStringLiteral("UPDATE CBR_CONFIG SET %1 = :V WHERE ID_EMPRESA = :E").arg(it.key()),
                {{"V", it.value()}, {"E", l.empresa}});
    return fora;
}

} // namespace qelt::finance
