#pragma once
#include "dfe/LinhaDFe.h"
#include "platform/Exception.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace qelt::data {
class TConnection;
}

namespace qelt::nfe {

// A refusal of the note rules, with the message the screen shows.
class ENFe : public Exception {
public:
    using Exception::Exception;
};

// One row of an NF-e table by column name. Missing columns read as empty or 0.
using TLinhaNFe = dfe::TLinhaDFe;

// The rows of a read with its parameters bound, each by column name.
std::vector<TLinhaNFe> LinhasNFe(data::TConnection& banco, const QString& sql, const QVariantMap& params);

} // namespace qelt::nfe
