#include "core/ContextoAplicacao.h"

#include <utility>

namespace qelt::core {

TContextoAplicacao::TContextoAplicacao(data::TConnection* conexao, TLeitores leitores)
    : conexao_(conexao), leitores_(std::move(leitores)) {}

TSessao TContextoAplicacao::Sessao() const {
    TSessao s(conexao_);
    s.Empresa = leitores_.Empresa ? leitores_.Empresa() : estado_.Empresa;
    s.Usuario = estado_.Usuario;
    s.NomeUsuario = estado_.NomeUsuario;
    s.Terminal = estado_.Terminal;
    s.Caixa = estado_.Caixa;
    s.Lote = estado_.Lote;
    s.Supervisor = estado_.Supervisor;
    if (leitores_.Permite)
        s.Permite = leitores_.Permite;
    else
        s.Permite = [](const QString&) { return false; };
    return s;
}

void TContextoAplicacao::Entra(const TEntrada& entrada) {
    estado_.Usuario = entrada.Usuario;
    estado_.NomeUsuario = entrada.Login;
    estado_.Empresa = entrada.Empresa;
    estado_.Supervisor = entrada.Supervisor;
}

void TContextoAplicacao::DefineTerminalCaixa(bool caixa) { estado_.TerminalCaixa = caixa; }

TSessao TContextoAplicacao::UsaCaixa(int caixa, int lote) {
    estado_.Caixa = caixa;
    estado_.Lote = lote;
    return Sessao();
}

void TContextoAplicacao::DescreveCaixa(const QString& conta) { estado_.Conta = conta; }

void TContextoAplicacao::UsaMenu(const QString& chave) { estado_.Menu = chave; }

void TContextoAplicacao::UsaModoUsuarios(const QString& modo) { estado_.ModoUsuarios = modo; }

void TContextoAplicacao::LiberaCadastros(bool produtos, bool pessoas) {
    estado_.LiberaProduto = produtos;
    estado_.LiberaPessoa = pessoas;
}

void TContextoAplicacao::UsaModoVenda(const QString& modo) { estado_.ModoVenda = modo; }

void TContextoAplicacao::UsaTelaVenda(const QString& tela) { estado_.TelaVenda = tela; }

TContextoAplicacao::TLancamentoCaixa::TLancamentoCaixa(TEstadoExecucao& estado)
    : estado_(estado), anterior_(estado.LancamentoCaixa) {
    estado_.LoteLancamento = estado_.Lote;
    estado_.LancamentoCaixa = true;
}

TContextoAplicacao::TLancamentoCaixa::~TLancamentoCaixa() { estado_.LancamentoCaixa = anterior_; }

TContextoAplicacao::TLancamentoCaixa TContextoAplicacao::LancaNoCaixa() { return TLancamentoCaixa(estado_); }

void TContextoAplicacao::Autoriza(bool autorizado) { estado_.Autorizado = autorizado; }
void TContextoAplicacao::ChamaImpressao(bool chama) { estado_.ChamaImpressao = chama; }
void TContextoAplicacao::PodeFecharCaixa(bool pode) { estado_.PodeFecharCaixa = pode; }
void TContextoAplicacao::PodeFecharCompra(bool pode) { estado_.PodeFecharCompra = pode; }
void TContextoAplicacao::MudouEstoque(bool mudou) { estado_.MudouEstoque = mudou; }
void TContextoAplicacao::EscolheProduto(int produto) { estado_.ProdutoEscolhido = produto; }
void TContextoAplicacao::EscolheProdutoCompra(int produto) { estado_.ProdutoEscolhidoCompra = produto; }
void TContextoAplicacao::Fecha(bool fechando) { estado_.Fechando = fechando; }

} // namespace qelt::core
