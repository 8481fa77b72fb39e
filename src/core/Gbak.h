#pragma once
#include "platform/data/Connection.h"

#include <QProcess>

namespace qelt::core {

// Readies a gbak run on the database: the credentials by the environment (out of the process
// list), its output merged, and no input or terminal of its own, so that a question (a next
// volume when the disk is full) fails at once instead of waiting for an answer. The files it
// creates are the owner's only (mode 600).
void PreparaGbak(QProcess& gbak, const data::TConnectionParams& banco);

} // namespace qelt::core
