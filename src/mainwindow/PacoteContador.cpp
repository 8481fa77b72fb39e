/*
 * Checks whether the machine has a working network adapter and wraps a run of
 * TServicoPacoteContador in a task that carries its own copies of company, user and environment.
 */
#include "mainwindow/PacoteContador.h"

#include "dados/Dados.h"
#include "dados/RelatorioErro.h"

#include "platform/os/InterfacesRede.h"

namespace qelt::mainwindow {

bool MaquinaOnline() {
    // One adapter that meets all four conditions is enough; whether a remote server can be reached
    // is not tested.
    for (const os::TInterfaceRede& i : os::InterfacesRede())
        if (!i.Local && i.Ativa && i.Funcionando && i.Enderecos > 0) return true;
    return false;
}

TEnvioPacoteContador::TTarefa TarefaPacoteContador(const core::TDados& dados) {
    const int empresa = dados.EmpresaAtual();
    const int usuario = dados.idUsuario;
    core::TAmbientePacote a = reports::AmbientePacote(dados);
    // The function itself is stored, not its result, so the network is checked when the service
    // asks.
    a.Online = MaquinaOnline;
    a.LogRemoto = [](const QString& titulo, const QString& texto) {
        core::LogTelegramBot(titulo, texto, QStringLiteral("QeltERP"));
    };
    // The captures are values and dados is not among them: a company changed in the window later
    // does not alter a task already made.
    return [empresa, usuario, a = std::move(a)](data::TConnection& conexao) {
        core::TSessao sessao(&conexao);
        sessao.Empresa = empresa;
        sessao.Usuario = usuario;
        return core::TServicoPacoteContador(sessao, a).Executar();
    };
}

} // namespace qelt::mainwindow
