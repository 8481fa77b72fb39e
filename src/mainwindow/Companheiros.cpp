#include "mainwindow/Companheiros.h"

#include "platform/data/DataSet.h"
#include "platform/os/Os.h"

namespace qelt::mainwindow {

QString Campo(const data::TDataSet& ds, const QString& nome) {
    if (!ds.Active() || ds.IsEmpty()) return QString();
    const data::TField* f = ds.FindField(nome);
    return f ? f->AsString() : QString();
}

bool Sim(const data::TDataSet& ds, const QString& nome) {
    return Campo(ds, nome) == QLatin1String("S");
}

bool IsProcessoAtivo(const QString& exe) {
    return os::IsProcessRunning(exe);
}

bool AbreArquivo(const QString& pastaPrograma, const QString& relativo) {
    const QString programa = os::ResolveExecutable(pastaPrograma, relativo);
    if (programa.isEmpty()) return false;
    return os::StartDetached(programa);
}

void IniciaCompanheiros(const data::TDataSet& terminal, const QString& autopecas,
                        const QString& pastaPrograma) {
    if (Sim(terminal, "PLENZIVO") && !IsProcessoAtivo(kPlenzivo))
        AbreArquivo(pastaPrograma, Campo(terminal, "CAMINHO_PLENZIVO"));
    if (Sim(terminal, "MONITOR_CONTING") && !IsProcessoAtivo(kMonitorContingencia))
        AbreArquivo(pastaPrograma, Campo(terminal, "CAMINHO_MNTCONT"));
    if (Sim(terminal, "BACKUP_AUTOMATICO") && !IsProcessoAtivo(kBackupAutomatico)) {
        const QString backup = Campo(terminal, "CAMINHO_BACKUP");
        if (!backup.trimmed().isEmpty()) AbreArquivo(pastaPrograma, "Extras/" + backup);
    }
    if (Sim(terminal, "ACCESS_REMOTE") && !IsProcessoAtivo(kAcessoRemoto))
        AbreArquivo(pastaPrograma, kAcessoRemoto);
    if (Sim(terminal, "WHATSAPP_AUTOMATICO")) {
        if (!IsProcessoAtivo(kWhatsApp)) AbreArquivo(pastaPrograma, kWhatsApp);
        if (autopecas == kRestaurante && !IsProcessoAtivo(kServidorMesas))
            AbreArquivo(pastaPrograma, kServidorMesas);
    }
}

} // namespace qelt::mainwindow
