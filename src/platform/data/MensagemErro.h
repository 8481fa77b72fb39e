#pragma once
#include "platform/data/Connection.h"

namespace qelt::data {

// What a database error means to the user, in Portuguese, naming the table, column or
// value that clashed when the server says; the server's own text is for the log.
QString MensagemUsuario(const EDatabaseError& e);
// The error of a failed statement: an update conflict or lock, a value too long, a read-only
// database, the server's disk full or failing, or a fallen connection reads in Portuguese at once (any screen
// may show it as it is); every other keeps the engine's text for MensagemUsuario to read.
EDatabaseError ErroDoServidor(const QString& texto, const QString& codigo, bool perdida,
                              bool leitura = false);
// Whether a statement only reads (SELECT, WITH): a fallen connection then lost nothing.
bool EhLeitura(const QString& sql);
// A database the engine opens read-only: said at start and at the first refused write.
QString MensagemSomenteLeitura();
// The engine's read-only mode of the database the connection reaches.
bool SomenteLeitura(TConnection& conn);

} // namespace qelt::data
