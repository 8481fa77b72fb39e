/*
 * Starts the helper programs that run beside the main one, and reads the flags and paths that
 * decide which of them a terminal needs. At start-up IniciaCompanheiros tests each flag with Sim,
 * asks whether the program already runs and starts it through AbreArquivo, whose result it
 * ignores. Commands chosen by the user go through AbreArquivoOuAvisa or AbreLinkOuAvisa, which
 * answer a problem with a message. No state is kept between calls.
 */
#include "mainwindow/Companheiros.h"

#include "platform/data/DataSet.h"
#include "platform/os/Os.h"
#include "platform/ui/AbreNoSistema.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace qelt::mainwindow {

QString Campo(const data::TDataSet& ds, const QString& nome) {
    if (!ds.Active() || ds.IsEmpty()) return QString();
    const data::TField* f = ds.FindField(nome);
    // A missing column reads like an empty value, so a database without a flag's column leaves
    // that feature off in Sim.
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

QString NomeNestaPlataforma(const QString& relativo) {
#ifdef Q_OS_WIN
    return relativo;
#else
    // Cuts the four characters of the suffix in any letter case: "Extras/Abc.EXE" becomes
    // "Extras/Abc".
    return relativo.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? relativo.left(relativo.size() - 4)
                                                                         : relativo;
#endif
}

bool AbreArquivoOuAvisa(const QString& pastaPrograma, const QString& relativo, const QString& nome,
                        const QString& comandoSistema) {
    QString programa = os::ResolveExecutable(pastaPrograma, relativo);
    if (programa.isEmpty() && !comandoSistema.isEmpty())
        programa = QStandardPaths::findExecutable(comandoSistema);
    // Used only in the messages; the lookup above receives `relativo` unchanged.
    const QString lugar = QDir(pastaPrograma).filePath(NomeNestaPlataforma(relativo));
    if (programa.isEmpty()) {
        if (comandoSistema.isEmpty())
            ui::ShowMessage(
                QString::fromUtf8("Programa não instalado nesta estação: %1. Coloque-o em %2 e tente "
                                  "de novo.")
                    .arg(nome, lugar));
        else
            ui::ShowMessage(
                QString::fromUtf8("%1 não está instalado nesta estação: instale o %1 para este sistema "
                                  "(o comando %2) ou coloque o programa em %3 e tente de novo.")
                    .arg(nome, comandoSistema, lugar));
        return false;
    }
    if (os::StartDetached(programa)) return true;
    ui::ShowMessage(QString::fromUtf8("Não foi possível iniciar %1 (%2): confira se o programa é desta "
                                      "plataforma e se pode ser executado.")
                        .arg(nome, programa));
    return false;
}

bool AbreLinkOuAvisa(const QString& link, const QString& nome) {
    if (link.trimmed().isEmpty()) {
        ui::ShowMessage(QString::fromUtf8("Nenhum endereço de %1 está configurado: o técnico o informa em "
                                          "Configurações > SoftHouse, \"Link treinamento\".")
                            .arg(nome));
        return false;
    }
    // fromUserInput supplies the scheme when the configured text has none, so a bare host name
    // opens too.
    return ui::AbreNoSistema(QUrl::fromUserInput(link.trimmed()));
}

void IniciaCompanheiros(const data::TDataSet& terminal, const QString& autopecas,
                        const QString& pastaPrograma) {
    // The running check uses the fixed name and the start uses the configured path, so the
    // configured file must bear that name to be recognised as running at the next start.
    if (Sim(terminal, "PLENZIVO") && !IsProcessoAtivo(kPlenzivo))
        AbreArquivo(pastaPrograma, Campo(terminal, "CAMINHO_PLENZIVO"));
    if (Sim(terminal, "MONITOR_CONTING") && !IsProcessoAtivo(kMonitorContingencia))
        AbreArquivo(pastaPrograma, Campo(terminal, "CAMINHO_MNTCONT"));
    if (Sim(terminal, "BACKUP_AUTOMATICO") && !IsProcessoAtivo(kBackupAutomatico)) {
        const QString backup = Campo(terminal, "CAMINHO_BACKUP");
        // Without this test an empty column would leave the bare folder "Extras/" as the program
        // to resolve.
        if (!backup.trimmed().isEmpty()) AbreArquivo(pastaPrograma, "Extras/" + backup);
    }
    if (Sim(terminal, "ACCESS_REMOTE") && !IsProcessoAtivo(kAcessoRemoto))
        AbreArquivo(pastaPrograma, kAcessoRemoto);
    if (Sim(terminal, "WHATSAPP_AUTOMATICO")) {
        if (!IsProcessoAtivo(kWhatsApp)) AbreArquivo(pastaPrograma, kWhatsApp);
        // Nested under the WHATSAPP_AUTOMATICO flag: a restaurant terminal without that flag does
        // not get the tables server from here. It has its own running check, so it starts even
        // when kWhatsApp was already up.
        if (autopecas == kRestaurante && !IsProcessoAtivo(kServidorMesas))
            AbreArquivo(pastaPrograma, kServidorMesas);
    }
}

} // namespace qelt::mainwindow
