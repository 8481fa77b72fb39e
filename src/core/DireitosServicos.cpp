/*
 * Checks service commands against a table of rights and lends a supervisor's identity to a single
 * step. ExigeDireito finds the command's row, then asks TServicoDireitos in turn about the first
 * run, the supervisor and the menu right, and stops at the first answer that settles the matter.
 * SessaoLiberada turns a supervisor's number and password into a second session, which can be
 * given to ExigeDireito in place of the user's own.
 */
#include "core/DireitosServicos.h"

#include "core/Direitos.h"
#include "core/SenhaUsuario.h"
#include "core/TentativasAcesso.h"
#include "platform/data/Query.h"
#include "platform/os/Relogio.h"

namespace qelt::core {

namespace {
// A row with an empty menu key and the supervisor flag, such as Venda.CancelaDeOutroUsuario, rests
// on the supervisor check alone when the call names no key either.
constexpr TDireitoServico kDireitos[] = {
    {"Empresa.Grava", "MnEmpresa", "EDITAR", true},
    {"ConfigFiscal.Grava", "MnConfigFiscais", "EDITAR", true},
    {"Terminal.Grava", "MnTerminais", "EDITAR", true},
    {"Terminal.Exclui", "MnTerminais", "EXCLUIR", true},
    {"Atualizacao.Instala", "MnAtualiza", "VISUALIZAR", true},
    {"Backup.Executa", "MnBackup", "VISUALIZAR", true},
    {"Importacao.Produtos", "dxImportarProdutos", "VISUALIZAR", true},
    {"Importacao.Pessoas", "dxImportarClientes", "VISUALIZAR", true},
    {"Importacao.Receber", "dxImportarContasReceber", "VISUALIZAR", true},
    {"Estoque.AjustaSaldo", "MnSaldo", "VISUALIZAR", true},
    {"Estoque.AjustaSaldoFiscal", "MnAjustaSaldodeEstoqueFiscal", "VISUALIZAR", true},
    {"Estoque.ZeraNegativos", "MnZeraEstoqueNegativo", "VISUALIZAR", true},
    {"Venda.CancelaFinalizada", "MnListagemdeVendas", "VISUALIZAR", true},
    {"Venda.CancelaDeOutroUsuario", "", "VISUALIZAR", true},
    {"Venda.Lista", "MnListadeVendas", "VISUALIZAR", false},
    {"Venda.GeraReceber", "MnListadeVendas", "EDITAR", false},
    {"Venda.GeraNFe", "MnListadeVendas", "EDITAR", false},
    {"Devolucao.Finaliza", "MnDevolucaodeVenda", "INCLUIR", false},
    {"Preco.CorrigeLote", "MnAjustaPreco", "EDITAR", true},
    {"Preco.GravaGrade", "MnAjustaPreco", "EDITAR", false},
    {"Preco.AjustaCompra", "MnAjustaPreco", "EDITAR", false},
    {"SoftHouse.Grava", "MnSoftHouse", "EDITAR", true},
    {"LivroCaixa.Exclui", "MnLivroCaixa", "EXCLUIR", false},
    {"Receber.RefazPlano", "MnContasReceber", "EDITAR", false},
    {"Estoque.ExcluiAcerto", "", "EXCLUIR", false},
    {"Cadastro.Inclui", "", "INCLUIR", false},
    {"Cadastro.Edita", "", "EDITAR", false},
    {"Cadastro.Exclui", "", "EXCLUIR", false},
};
} // namespace

std::span<const TDireitoServico> DireitosServicos() {
    return kDireitos;
}

TSessao SessaoLiberada(const TSessao& sessao, const TLiberacaoSupervisor& liberacao) {
    // A null ATIVO counts as active. An unknown, inactive or ordinary user yields no password
    // here, so all of them end in the same refusal.
    const QString armazenada =
        data::ExecScalar(sessao.Banco(),
                         "SELECT SENHA FROM USUARIOS WHERE CODIGO = :U AND SUPERVISOR = 'S' "
                         "AND COALESCE(ATIVO, 'S') = 'S'",
                         {{"U", liberacao.Usuario}})
            .toString();
    if (armazenada.isEmpty()) throw ESemDireito();
    TTentativasAcesso tentativas(sessao, os::RelogioSistema());
    // Asked before the password is compared: while the wait lasts even the right password is
    // refused, and the attempt is not counted as a failure.
    if (const int espera = tentativas.Espera(liberacao.Usuario, sessao.Terminal); espera > 0)
        throw Exception(TTentativasAcesso::MensagemEspera(espera));
    if (!ConfereSenha(liberacao.Senha, armazenada)) {
        tentativas.RegistraFalha(liberacao.Usuario, sessao.Terminal);
        throw Exception(QStringLiteral("Senha inválida!"));
    }
    tentativas.RegistraAcerto(liberacao.Usuario, sessao.Terminal);
    // Only the user changes, and only in the copy; the caller's session goes on as the original
    // user.
    TSessao liberada = sessao;
    liberada.Usuario = liberacao.Usuario;
    return liberada;
}

void ExigeDireito(const TSessao& sessao, const QString& comando, const QString& telaInformada) {
    const TDireitoServico* d = nullptr;
    for (const TDireitoServico& c : kDireitos)
        if (comando == QLatin1String(c.Comando)) d = &c;
    if (!d) throw Exception(QStringLiteral("Comando sem direito definido: %1").arg(comando));
    const TServicoDireitos direitos(sessao);
    // The table lookup comes first, so an undefined command raises even in an installation without
    // users.
    if (!direitos.TemUsuarios()) return;
    const QString tela = *d->Tela ? QString::fromLatin1(d->Tela) : telaInformada;
    if (d->Supervisor && !direitos.Supervisor()) throw ESemDireito();
    if (tela.isEmpty()) return;
    // a register's key the menu never had would guard nothing: a caller's typo is refused, not
    // let through (once a sign-in has written the menu's tree, its top level included; before
    // that there is nothing to hold it to). A command's own key (a ribbon button's, say) may have
    // no right of its own in the menu: the supervisor check above holds it.
    if (!direitos.TelaConhecida(tela)) {
        // For example, Preco.GravaGrade returns here when MnAjustaPreco is not in TELAS, while an
        // unknown key passed with Cadastro.Edita raises as soon as TELAS has a row of NIVEL 0.
        if (*d->Tela ||
            data::ExecScalar(sessao.Banco(), QStringLiteral("SELECT COUNT(*) FROM TELAS WHERE NIVEL = 0"))
                    .toInt() == 0)
            return;
        throw Exception(
            QStringLiteral("Função não permitida: a tela \"%1\" não existe no menu de permissões.")
                .arg(tela));
    }
    if (!direitos.Permite(tela, QString::fromLatin1(d->Acao))) throw ESemDireito();
}

} // namespace qelt::core
