#pragma once
#include <QString>
#include <functional>

namespace qelt::data {
class TDataSet;
}

namespace qelt::mainwindow {

// Reads a column of the current row as text; empty when the set is closed or empty or
// the column is not in this database.
QString Campo(const data::TDataSet& ds, const QString& nome);
// A flag column: only "S" counts as set.
bool Sim(const data::TDataSet& ds, const QString& nome);

// True when a running process has that executable name (case-insensitive; a Windows
// ".exe" name also matches the name without it).
bool IsProcessoAtivo(const QString& exe);

// Fixed executable names of the companion programs (each checked by this name, whatever
// path the settings give).
inline const QString kPlenzivo = QStringLiteral("Plenzivo.exe");
inline const QString kMonitorContingencia = QStringLiteral("Trelmora.exe");
inline const QString kBackupAutomatico = QStringLiteral("Quenvast.exe");
inline const QString kAcessoRemoto = QStringLiteral("Vorsanta.exe");
inline const QString kWhatsApp = QStringLiteral("Zabrinel.exe");
inline const QString kServidorMesas = QStringLiteral("ServidorMesas.exe");
inline const QString kRestaurante = QStringLiteral("Restaurante/Lanchonete");

// Starts a file of the program folder when it exists; a missing file or a failed start is
// skipped silently. Returns whether a process was started.
bool AbreArquivo(const QString& pastaPrograma, const QString& relativo);
// A program's file name as this system writes it: the ".exe" of a Windows name only on Windows.
QString NomeNestaPlataforma(const QString& relativo);
// As AbreArquivo for a command the user chose. Where the tool is also a package of this system
// (`comandoSistema`, looked up in the PATH), that one is started when the program folder has none.
// A missing program or a failed start is said, naming the program (`nome`), where it is looked
// for and the command that would install it.
bool AbreArquivoOuAvisa(const QString& pastaPrograma, const QString& relativo, const QString& nome,
                        const QString& comandoSistema = {});
// Opens a link of a command in the browser; no link, or no browser to open it, is said.
bool AbreLinkOuAvisa(const QString& link, const QString& nome);

// The companion step of the start-up chain, from this computer's terminal row and the
// company's business type.
void IniciaCompanheiros(const data::TDataSet& terminal, const QString& autopecas,
                        const QString& pastaPrograma);

} // namespace qelt::mainwindow
