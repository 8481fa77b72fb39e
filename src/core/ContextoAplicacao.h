#pragma once
#include "core/Sessao.h"

#include <QString>
#include <functional>

namespace qelt::core {

class TDados;

// The user and company a sign-in chose.
struct TEntrada {
    int Usuario = 0;
    QString Login;
    int Empresa = 0;
    bool Supervisor = false;
};

// What the run knows while it lasts: who works where (the session) and what one screen
// leaves for the next. Screens read it and change it only through the context's operations.
struct TEstadoExecucao {
    int Usuario = 0;
    QString NomeUsuario;
    int Empresa = 0;
    bool Supervisor = false;
    QString Terminal;
    bool TerminalCaixa = false; // this computer works as a till
    int Caixa = 0, Lote = 0;
    QString Conta;              // the till's account, as the printouts name it
    QString Menu;               // the menu entry whose rights the screen being opened reads
    QString ModoUsuarios;       // "Novo" on the first start, "Principal" from the menu
    bool LiberaProduto = false, LiberaPessoa = false;
    QString ModoVenda, TelaVenda;
    bool LancamentoCaixa = false; // settlements post their cash rows in LoteLancamento
    int LoteLancamento = 0;
    bool Autorizado = false;      // the last supervisor prompt's answer
    bool ChamaImpressao = false, PodeFecharCaixa = false, PodeFecharCompra = false;
    bool MudouEstoque = false;
    int ProdutoEscolhido = 0, ProdutoEscolhidoCompra = 0;
    bool Fechando = false;
};

// The application's context: it owns the session the services are handed and the state of
// the run. The data module's run-state members are names for this state; the company row
// and the screen rights stay in the data module's datasets, read through the readers.
class TContextoAplicacao {
public:
    struct TLeitores {
        std::function<int()> Empresa;                 // the active company row, 0 when none
        std::function<bool(const QString&)> Permite;  // rights of the screen in use
    };
    explicit TContextoAplicacao(data::TConnection* conexao = nullptr, TLeitores leitores = {});

    TSessao Sessao() const;
    const TEstadoExecucao& Estado() const { return estado_; }

    // Sign-in and this computer.
    void Entra(const TEntrada& entrada);
    void DefineTerminalCaixa(bool caixa);
    // The till this terminal works in, just opened or found open: the session that follows.
    TSessao UsaCaixa(int caixa, int lote);
    void DescreveCaixa(const QString& conta);

    // Rights.
    void UsaMenu(const QString& chave);
    void UsaModoUsuarios(const QString& modo);
    void LiberaCadastros(bool produtos, bool pessoas);

    // The sale screens.
    void UsaModoVenda(const QString& modo);
    void UsaTelaVenda(const QString& tela);

    // While the returned value lives, settlements post their cash rows in the till's batch.
    class TLancamentoCaixa {
    public:
        explicit TLancamentoCaixa(TEstadoExecucao& estado);
        TLancamentoCaixa(const TLancamentoCaixa&) = delete;
        TLancamentoCaixa& operator=(const TLancamentoCaixa&) = delete;
        ~TLancamentoCaixa();

    private:
        TEstadoExecucao& estado_;
        bool anterior_;
    };
    [[nodiscard]] TLancamentoCaixa LancaNoCaixa();

    // Answers one screen leaves for the one that opened it.
    void Autoriza(bool autorizado);
    void ChamaImpressao(bool chama);
    void PodeFecharCaixa(bool pode);
    void PodeFecharCompra(bool pode);
    void MudouEstoque(bool mudou);
    void EscolheProduto(int produto);
    void EscolheProdutoCompra(int produto);

    // The run is ending (or, false, goes on after a closing that was called off).
    void Fecha(bool fechando = true);

private:
    friend class TDados; // its run-state members are names for estado_
    data::TConnection* conexao_;
    TLeitores leitores_;
    TEstadoExecucao estado_;
};

} // namespace qelt::core
