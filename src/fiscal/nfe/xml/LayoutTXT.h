#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"

#include <QString>
#include <QStringView>
#include <stdexcept>

namespace qelt::fiscal::nfe {

// The TXT layout of a note layout version ("1.10", "2.00", "3.10", "4.00"): its lines upper
// case, each ended by LF CR. Any other version text gives an empty text.
QString ObterLayoutTXT(const QString& versao);

// A group's fields in its TXT record: "|" tag "¨" for each row of the table in that version,
// whichever walkers take the row (one the code writes is a field all the same), but the rows
// whose tags `sem` lists (space separated). A tag of `sem` no row of the table
// has raises, so a row renamed in the table cannot leave a stale exception behind.
template <class G> QString CamposTXT(const TTabelaNFe<G>& tabela, double versao, QStringView sem = {}) {
    const auto deixadas = sem.split(u' ', Qt::SkipEmptyParts);
    const auto deixada = [&deixadas](const char* tag) {
        for (const QStringView t : deixadas)
            if (QLatin1StringView(tag) == t) return true;
        return false;
    };
    for (const QStringView tag : deixadas) {
        bool conhecida = false;
        for (const auto& c : tabela)
            conhecida = conhecida || QLatin1StringView(c.tag) == tag;
        if (!conhecida)
            throw std::logic_error("campo fora da tabela do grupo: " + tag.toString().toStdString());
    }
    QString r;
    for (const auto& c : tabela)
        if (c.versoes.Contem(versao) && !deixada(c.tag)) r += u'|' + c.Tag() + u'¨';
    return r;
}

} // namespace qelt::fiscal::nfe
