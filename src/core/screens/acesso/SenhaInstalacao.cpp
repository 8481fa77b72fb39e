/*
 * Guards commands behind the passwords of the installation, which belong to no user.
 * PedeOuDefineSenhaInstalacao looks up the stored hash: when there is one, PedeSenhaInstalacao
 * asks for the password and counts the tries; when there is none, a supervisor may define it on
 * the spot. In both functions true means the command may go on. Only hashes are written to the
 * settings and to the context, never the typed text.
 */
#include "core/screens/acesso/SenhaInstalacao.h"

#include "core/Direitos.h"
#include "core/SenhaUsuario.h"
#include "core/TentativasAcesso.h"
#include "core/instalacao/Instalacao.h"
#include "dados/Dados.h"
#include "platform/os/Os.h"
#include "platform/ui/Aguarda.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace qelt::core {

namespace {

// Indexed by the number of the enum value, so 1 gives SENHA_TECNICA and entry 0 only fills the
// gap. The order must follow the enum, and a new value needs its entry here or chave() would read
// past the end.
const char* const kChaves[] = {"", "SENHA_TECNICA", "SENHA_MANUTENCAO", "SENHA_ATUALIZACAO",
                               "SENHA_IMPORTACAO"};

QString chave(TSenhaInstalacao qual) {
    return QLatin1String(kChaves[static_cast<int>(qual)]);
}

} // namespace

QString NomeSenhaInstalacao(TSenhaInstalacao qual) {
    switch (qual) {
    case TSenhaInstalacao::Tecnica:
        return QString::fromUtf8("senha técnica");
    case TSenhaInstalacao::Manutencao:
        return QString::fromUtf8("senha de manutenção");
    case TSenhaInstalacao::Atualizacao:
        return QString::fromUtf8("senha de atualização");
    case TSenhaInstalacao::Importacao:
        return QString::fromUtf8("senha de importação");
    }
    // Reached only by a number that matches none of the named values.
    return QString();
}

bool PedeSenhaInstalacao(const TSessao& sessao, TSenhaInstalacao qual, const QString& hash,
                         os::TRelogio& relogio) {
    // the count's rows of users have positive codes: these never meet one
    const int conta = -static_cast<int>(qual);
    // The session's own terminal wins. The computer name is asked for only when that is empty and
    // Dados exists; without Dados the terminal stays empty.
    const QString terminal = sessao.Terminal.isEmpty() && Dados ? Dados->Getcomputer() : sessao.Terminal;
    TTentativasAcesso tentativas(sessao, relogio);
    // A pending wait ends the call before the prompt appears, so nothing is typed and no failure
    // is added.
    if (const int espera = tentativas.Espera(conta, terminal); espera > 0) {
        ui::ShowMessage(TTentativasAcesso::MensagemEspera(espera));
        return false;
    }
    const QString digitada = ui::Messages().InputBox(
        QStringLiteral("Autenticação"), QStringLiteral("Informe a %1:").arg(NomeSenhaInstalacao(qual)),
        QString(), true);
    // An empty hash matches no password: it fails here without a comparison and is counted like a
    // wrong one.
    const bool ok = !hash.isEmpty() &&
                    ui::AguardaEmSegundoPlano([digitada, hash] { return ConfereSenha(digitada, hash); });
    if (!ok) {
        tentativas.RegistraFalha(conta, terminal);
        ui::ShowMessage(QString::fromUtf8("Senha inválida!"));
        return false;
    }
    tentativas.RegistraAcerto(conta, terminal);
    // A correct password below the minimum length is still accepted; it is only marked and the
    // user warned.
    if (digitada.size() < kMinimoSenhaInstalacao) {
        try {
            MarcaSenhaInstalacaoCurta(os::ProgramFolder(), chave(qual));
        } catch (const std::exception& e) {
            // The password has already been accepted, so a failure to write the mark goes to the
            // log and does not block the command.
            qWarning("Instalacao.ini: %s", e.what());
        }
        ui::ShowMessage(AvisoSenhasInstalacao({chave(qual)}));
    }
    return true;
}

bool PedeOuDefineSenhaInstalacao(TContextoAplicacao& contexto, TSenhaInstalacao qual) {
    const TSessao sessao = contexto.Sessao();
    // A null pointer and an empty value both mean not defined yet. The text is copied, so the
    // pointer is not needed after this step.
    const QString* guardado = SenhaInstalacaoDaChave(contexto.Instalacao(), chave(qual));
    const QString hash = guardado ? *guardado : QString();
    if (!hash.isEmpty()) return PedeSenhaInstalacao(sessao, qual, hash);
    const QString nome = NomeSenhaInstalacao(qual);
    // Whoever defines the password also gets through, since success returns true without asking
    // again; that is why this is left to supervisors.
    if (!TServicoDireitos(sessao).Supervisor()) {
        ui::ShowMessage(QString::fromUtf8("A %1 ainda não foi definida nesta instalação: peça a um "
                                          "supervisor para abrir este comando e defini-la.")
                            .arg(nome));
        return false;
    }
    const std::optional<QString> nova = ui::Messages().InputQuery(
        QStringLiteral("Autenticação"),
        QString::fromUtf8("A %1 ainda não foi definida nesta instalação.\r\nDefina-a agora (ao menos %2 "
                          "caracteres):")
            .arg(nome)
            .arg(kMinimoSenhaInstalacao),
        QString(), true);
    // An empty optional is a cancelled prompt, which ends quietly; a blank answer has a value and
    // falls to the length test below.
    if (!nova) return false;
    if (nova->size() < kMinimoSenhaInstalacao) {
        ui::ShowMessage(QString::fromUtf8("A %1 precisa ter ao menos %2 caracteres. Nada foi alterado.")
                            .arg(nome)
                            .arg(kMinimoSenhaInstalacao));
        return false;
    }
    const std::optional<QString> confirma = ui::Messages().InputQuery(
        QStringLiteral("Autenticação"), QStringLiteral("Confirme a %1:").arg(nome), QString(), true);
    if (!confirma) return false;
    // Compared exactly as typed, so a difference in case counts as a mismatch.
    if (*confirma != *nova) {
        ui::ShowMessage(QString::fromUtf8("As senhas digitadas não conferem. Nada foi alterado."));
        return false;
    }
    const QString novoHash = ui::AguardaEmSegundoPlano([s = *nova] { return GeraHashSenha(s); });
    // The file is written before the context is updated. If the write throws, the running program
    // does not hold a password that was not stored; once both are done, the next request in this
    // run finds the hash and asks for it.
    GravaSenhaInstalacao(os::ProgramFolder(), chave(qual), novoHash);
    contexto.DefineSenhaInstalacao(chave(qual), novoHash);
    ui::ShowMessage(
        QString::fromUtf8("A %1 foi definida e guardada em Instalacao.ini (só o seu hash).").arg(nome));
    return true;
}

} // namespace qelt::core
