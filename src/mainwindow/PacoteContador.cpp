#include "mainwindow/PacoteContador.h"

#include "core/dados/Dados.h"
#include "core/dados/RelatorioErro.h"

#include <QNetworkInterface>

namespace qelt::mainwindow {

bool MaquinaOnline() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!f.testFlag(QNetworkInterface::IsLoopBack) && f.testFlag(QNetworkInterface::IsUp) &&
            f.testFlag(QNetworkInterface::IsRunning) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

TEnvioPacoteContador::TTarefa TarefaPacoteContador(const core::TDados& dados) {
    const int empresa = dados.EmpresaAtual();
    const int usuario = dados.idUsuario;
    core::TAmbientePacote a = reports::AmbientePacote(dados);
    a.Online = MaquinaOnline;
    a.LogRemoto = [](const QString& titulo, const QString& texto) {
        core::LogTelegramBot(titulo, texto, QStringLiteral("QeltERP"));
    };
    return [empresa, usuario, a = std::move(a)](data::TConnection& conexao) {
        core::TSessao sessao(&conexao);
        sessao.Empresa = empresa;
        sessao.Usuario = usuario;
        return core::TServicoPacoteContador(sessao, a).Executar();
    };
}

} // namespace qelt::mainwindow
