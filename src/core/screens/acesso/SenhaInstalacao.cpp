#include "core/screens/acesso/SenhaInstalacao.h"

#include "core/SenhaUsuario.h"
#include "core/TentativasAcesso.h"
#include "core/instalacao/Instalacao.h"
#include "dados/Dados.h"
#include "platform/os/Os.h"
#include "platform/ui/Aguarda.h"
#include "platform/ui/Dialogs.h"

namespace qelt::core {

bool PedeSenhaInstalacao(const TSessao& sessao, TSenhaInstalacao qual, const QString& hash,
                         os::TRelogio& relogio) {
    // the count's rows of users have positive codes: these never meet one
    const int conta = -static_cast<int>(qual);
    const QString terminal = sessao.Terminal.isEmpty() && Dados ? Dados->Getcomputer() : sessao.Terminal;
    TTentativasAcesso tentativas(sessao, relogio);
    if (const int espera = tentativas.Espera(conta, terminal); espera > 0) {
        ui::ShowMessage(TTentativasAcesso::MensagemEspera(espera));
        return false;
    }
    const QString digitada = ui::Messages().InputBox(QStringLiteral("Autenticação"),
                                                     QStringLiteral("Informe sua senha:"), QString(), true);
    const bool ok = !hash.isEmpty() &&
                    ui::AguardaEmSegundoPlano([digitada, hash] { return ConfereSenha(digitada, hash); });
    if (!ok) {
        tentativas.RegistraFalha(conta, terminal);
        ui::ShowMessage(QStringLiteral("Senha Invalida!"));
        return false;
    }
    tentativas.RegistraAcerto(conta, terminal);
    if (digitada.size() < kMinimoSenhaInstalacao) {
        static const char* const chaves[] = {"", "SENHA_TECNICA", "SENHA_MANUTENCAO", "SENHA_ATUALIZACAO",
                                             "SENHA_IMPORTACAO"};
        const QString chave = QLatin1String(chaves[static_cast<int>(qual)]);
        try {
            MarcaSenhaInstalacaoCurta(os::ProgramFolder(), chave);
        } catch (const std::exception& e) {
            qWarning("Instalacao.ini: %s", e.what());
        }
        ui::ShowMessage(AvisoSenhasInstalacao({chave}));
    }
    return true;
}

} // namespace qelt::core
