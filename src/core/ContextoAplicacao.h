#pragma once
#include "core/Sessao.h"
#include "core/instalacao/Instalacao.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}
namespace qelt::fiscal::sat {
class TVizeSAT;
}
namespace qelt::collection {
class TVizeBoleto;
}
namespace qelt::pix {
class TVizePixCD;
}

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
    QString Conta;        // the till's account, as the printouts name it
    QString Menu;         // the menu entry whose rights the screen being opened reads
    QString ModoUsuarios; // "Novo" on the first start, "Principal" from the menu
    bool LiberaProduto = false, LiberaPessoa = false;
    QString ModoVenda, TelaVenda;
    bool LancamentoCaixa = false; // settlements post their cash rows in LoteLancamento
    int LoteLancamento = 0;
    bool Autorizado = false; // the last supervisor prompt's answer
    bool ChamaImpressao = false, PodeFecharCaixa = false, PodeFecharCompra = false;
    bool MudouEstoque = false;
    int ProdutoEscolhido = 0, ProdutoEscolhidoCompra = 0;
    bool Fechando = false;
    bool Online = false; // this computer reached the network at the start
};

// Sets a component from the rows of the session's company and terminal; raises the
// component's own message when those rows cannot configure it.
template <class T> using TFabricaComponente = std::function<void(const TSessao&, T&)>;

// The service-tier configurations of the run's engine components, registered at start-up
// (the services that read the rows link this library, not the other way round).
struct TFabricasComponentes {
    TFabricaComponente<fiscal::nfe::TVizeNFe> NFe;
    TFabricaComponente<fiscal::sat::TVizeSAT> SAT;
    TFabricaComponente<collection::TVizeBoleto> Boleto;
    TFabricaComponente<pix::TVizePixCD> PIX;
};

// The application's context: it owns the session the services are handed and the state of
// the run. The data module's run-state members are names for this state; the company row
// and the screen rights stay in the data module's datasets, read through the readers.
class TContextoAplicacao {
public:
    struct TLeitores {
        std::function<int()> Empresa;                // the active company row, 0 when none
        std::function<bool(const QString&)> Permite; // rights of the screen in use
        std::function<void()> ReleParametros;        // the settings row, read again
    };
    explicit TContextoAplicacao(data::TConnection* conexao = nullptr, TLeitores leitores = {});
    ~TContextoAplicacao();
    TContextoAplicacao(const TContextoAplicacao&) = delete;
    TContextoAplicacao& operator=(const TContextoAplicacao&) = delete;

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

    // The run's engine components, one each, built on first use and kept for the run (the
    // data modules hold them and hook their printouts and callbacks to them). NFe() and the
    // others give the component configured by its factory for the session's company and
    // terminal, configuring it again when either changed or after ReconfiguraComponentes();
    // without a factory the component is given as it stands. Instancia*() never configures.
    void RegistraFabricas(TFabricasComponentes fabricas);
    fiscal::nfe::TVizeNFe& NFe();
    fiscal::sat::TVizeSAT& SAT();
    collection::TVizeBoleto& Boleto();
    pix::TVizePixCD& PIX();
    fiscal::nfe::TVizeNFe& InstanciaNFe();
    fiscal::sat::TVizeSAT& InstanciaSAT();
    collection::TVizeBoleto& InstanciaBoleto();
    pix::TVizePixCD& InstanciaPIX();
    // The settings were saved: every component is configured afresh on its next use.
    void ReconfiguraComponentes();

    // The installation's settings (Instalacao.ini), read at the start.
    const TInstalacao& Instalacao() const { return instalacao_; }
    // An installation password was defined and written to the file: its hash under that key
    // of [ACESSO] ("SENHA_TECNICA", ...).
    void DefineSenhaInstalacao(const QString& chave, const QString& hash);
    // The settings row was written: the data module reads it again for what binds it.
    void ParametrosGravados();

    // The run is ending (or, false, goes on after a closing that was called off).
    void Fecha(bool fechando = true);

    // The one clock of the run, in the zone of the session's company (by its state). Every
    // session the context gives carries it.
    const os::TRelogioLoja& Relogio() const;
    // Tests stop the clock at a fixed instant; null goes back to the system's.
    void DefineFonteRelogio(os::TRelogio* fonte);

private:
    friend class TDados; // its run-state members are names for estado_
    data::TConnection* conexao_;
    TLeitores leitores_;
    TEstadoExecucao estado_;
    TInstalacao instalacao_;
    struct TComponentes;
    std::unique_ptr<TComponentes> componentes_;
    mutable os::TRelogioLoja relogio_;
    mutable std::optional<int> zonaDaEmpresa_; // the company whose state set the zone
    void acertaZona(int empresa) const;
};

} // namespace qelt::core
