/*
 * Holds the state of the run and hands it out as sessions built afresh from estado_ and the
 * readers, so a change made through the setters shows in the next session, not in one already
 * given. The component accessors pass such a session to their slot, which builds the component on
 * first use and runs its factory when company or terminal differ from the last success. Sessions
 * share one clock, whose zone is brought in line with the company before it is handed out.
 */
#include "core/ContextoAplicacao.h"

#include "collection/Boleto.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/sat/VizeSAT.h"
#include "pix/PixCD.h"
#include "platform/data/Query.h"

#include <optional>
#include <utility>

namespace qelt::core {

namespace {

// One component of the run and who it was last configured for.
template <class T> struct TVaga {
    std::unique_ptr<T> componente;
    TFabricaComponente<T> fabrica;
    std::optional<std::pair<int, QString>> configuradoPara; // company and terminal

    T& Instancia() {
        if (!componente) componente = std::make_unique<T>();
        return *componente;
    }
    // Without a factory nothing is remembered, so a factory registered later still runs on the
    // next call.
    T& Configurado(const TSessao& s) {
        T& c = Instancia();
        if (!fabrica) return c;
        std::pair<int, QString> chave{s.Empresa, s.Terminal};
        // An empty optional differs from any pair, so the first use configures. Only the last pair
        // is kept: going from company 1 to 2 and back to 1 on the same terminal runs the factory
        // three times.
        if (configuradoPara != chave) {
            configuradoPara.reset(); // a failed configuration is tried again on the next use
            fabrica(s, c);
            configuradoPara = std::move(chave);
        }
        return c;
    }
};

} // namespace

// Defined here so that the header can do with forward declarations of the component classes.
struct TContextoAplicacao::TComponentes {
    TVaga<fiscal::nfe::TVizeNFe> NFe;
    TVaga<fiscal::sat::TVizeSAT> SAT;
    TVaga<collection::TVizeBoleto> Boleto;
    TVaga<pix::TVizePixCD> PIX;

    void Esquece() {
        NFe.configuradoPara.reset();
        SAT.configuradoPara.reset();
        Boleto.configuradoPara.reset();
        PIX.configuradoPara.reset();
    }
};

TContextoAplicacao::TContextoAplicacao(data::TConnection* conexao, TLeitores leitores)
    : conexao_(conexao), leitores_(std::move(leitores)), componentes_(std::make_unique<TComponentes>()) {}

// Defaulted here, where TComponentes is complete, as the unique_ptr needs to delete it.
TContextoAplicacao::~TContextoAplicacao() = default;

void TContextoAplicacao::RegistraFabricas(TFabricasComponentes fabricas) {
    componentes_->NFe.fabrica = std::move(fabricas.NFe);
    componentes_->SAT.fabrica = std::move(fabricas.SAT);
    componentes_->Boleto.fabrica = std::move(fabricas.Boleto);
    componentes_->PIX.fabrica = std::move(fabricas.PIX);
    // The instances stay, so references already held remain valid; only the record of their
    // configuration goes, and the new factories run on the next use.
    componentes_->Esquece();
}

fiscal::nfe::TVizeNFe& TContextoAplicacao::NFe() {
    return componentes_->NFe.Configurado(Sessao());
}
fiscal::sat::TVizeSAT& TContextoAplicacao::SAT() {
    return componentes_->SAT.Configurado(Sessao());
}
collection::TVizeBoleto& TContextoAplicacao::Boleto() {
    return componentes_->Boleto.Configurado(Sessao());
}
pix::TVizePixCD& TContextoAplicacao::PIX() {
    return componentes_->PIX.Configurado(Sessao());
}
fiscal::nfe::TVizeNFe& TContextoAplicacao::InstanciaNFe() {
    return componentes_->NFe.Instancia();
}
fiscal::sat::TVizeSAT& TContextoAplicacao::InstanciaSAT() {
    return componentes_->SAT.Instancia();
}
collection::TVizeBoleto& TContextoAplicacao::InstanciaBoleto() {
    return componentes_->Boleto.Instancia();
}
pix::TVizePixCD& TContextoAplicacao::InstanciaPIX() {
    return componentes_->PIX.Instancia();
}
void TContextoAplicacao::ReconfiguraComponentes() {
    componentes_->Esquece();
}

// The company reader, when set, wins over the company stored by Entra; the user, till and batch
// come from estado_.
TSessao TContextoAplicacao::Sessao() const {
    TSessao s(conexao_);
    s.Empresa = leitores_.Empresa ? leitores_.Empresa() : estado_.Empresa;
    s.Usuario = estado_.Usuario;
    s.NomeUsuario = estado_.NomeUsuario;
    s.Terminal = estado_.Terminal;
    s.Caixa = estado_.Caixa;
    s.Lote = estado_.Lote;
    s.Supervisor = estado_.Supervisor;
    acertaZona(s.Empresa);
    // A pointer to the context's own clock: the session must not outlive the context, and a later
    // change of zone shows in sessions given before.
    s.Relogio = &relogio_;
    // With no rights reader every right is refused.
    if (leitores_.Permite)
        s.Permite = leitores_.Permite;
    else
        s.Permite = [](const QString&) { return false; };
    return s;
}

const os::TRelogioLoja& TContextoAplicacao::Relogio() const {
    acertaZona(leitores_.Empresa ? leitores_.Empresa() : estado_.Empresa);
    return relogio_;
}

void TContextoAplicacao::DefineFonteRelogio(os::TRelogio* fonte) {
    relogio_.DefineFonte(fonte);
}

// Queries only when the company differs from the one that set the zone. With no open connection,
// or after a failed read, zonaDaEmpresa_ stays as it was, so the next call tries again. A company
// of 0 reads no row and sets the zone ZonaUF gives for an empty state.
void TContextoAplicacao::acertaZona(int empresa) const {
    if (zonaDaEmpresa_ == empresa || !conexao_ || !conexao_->Connected()) return;
    QString uf;
    if (empresa > 0) {
        try {
            uf = data::ExecScalar(*conexao_, QStringLiteral("SELECT UF FROM EMPRESA WHERE CODIGO = :E"),
                                  {{"E", empresa}})
                     .toString();
        } catch (const data::EDatabaseError&) {
            return; // read again on the next session; São Paulo's zone meanwhile
        }
    }
    relogio_.DefineZona(os::ZonaUF(uf));
    zonaDaEmpresa_ = empresa;
}

void TContextoAplicacao::Entra(const TEntrada& entrada) {
    estado_.Usuario = entrada.Usuario;
    estado_.NomeUsuario = entrada.Login;
    estado_.Empresa = entrada.Empresa;
    estado_.Supervisor = entrada.Supervisor;
}

void TContextoAplicacao::DefineTerminalCaixa(bool caixa) {
    estado_.TerminalCaixa = caixa;
}

TSessao TContextoAplicacao::UsaCaixa(int caixa, int lote) {
    estado_.Caixa = caixa;
    estado_.Lote = lote;
    return Sessao();
}

void TContextoAplicacao::DescreveCaixa(const QString& conta) {
    estado_.Conta = conta;
}

void TContextoAplicacao::UsaMenu(const QString& chave) {
    estado_.Menu = chave;
}

void TContextoAplicacao::UsaModoUsuarios(const QString& modo) {
    estado_.ModoUsuarios = modo;
}

void TContextoAplicacao::LiberaCadastros(bool produtos, bool pessoas) {
    estado_.LiberaProduto = produtos;
    estado_.LiberaPessoa = pessoas;
}

void TContextoAplicacao::UsaModoVenda(const QString& modo) {
    estado_.ModoVenda = modo;
}

void TContextoAplicacao::UsaTelaVenda(const QString& tela) {
    estado_.TelaVenda = tela;
}

// The batch is copied now, so a UsaCaixa during the guard's life does not move it. Nested guards
// work through anterior_: the inner one saves true and leaves true, the outer one restores false.
// LoteLancamento is not restored.
TContextoAplicacao::TLancamentoCaixa::TLancamentoCaixa(TEstadoExecucao& estado)
    : estado_(estado), anterior_(estado.LancamentoCaixa) {
    estado_.LoteLancamento = estado_.Lote;
    estado_.LancamentoCaixa = true;
}

TContextoAplicacao::TLancamentoCaixa::~TLancamentoCaixa() {
    estado_.LancamentoCaixa = anterior_;
}

TContextoAplicacao::TLancamentoCaixa TContextoAplicacao::LancaNoCaixa() {
    // Returned as a temporary because the guard cannot be copied; the caller must keep it in a
    // variable, or the flag falls back at the end of the statement.
    return TLancamentoCaixa(estado_);
}

void TContextoAplicacao::Autoriza(bool autorizado) {
    estado_.Autorizado = autorizado;
}
void TContextoAplicacao::ChamaImpressao(bool chama) {
    estado_.ChamaImpressao = chama;
}
void TContextoAplicacao::PodeFecharCaixa(bool pode) {
    estado_.PodeFecharCaixa = pode;
}
void TContextoAplicacao::PodeFecharCompra(bool pode) {
    estado_.PodeFecharCompra = pode;
}
void TContextoAplicacao::MudouEstoque(bool mudou) {
    estado_.MudouEstoque = mudou;
}
void TContextoAplicacao::EscolheProduto(int produto) {
    estado_.ProdutoEscolhido = produto;
}
void TContextoAplicacao::EscolheProdutoCompra(int produto) {
    estado_.ProdutoEscolhidoCompra = produto;
}
void TContextoAplicacao::Fecha(bool fechando) {
    estado_.Fechando = fechando;
}

void TContextoAplicacao::DefineSenhaInstalacao(const QString& chave, const QString& hash) {
    // A key that matches no password gives null and changes nothing. Only the settings in memory
    // are touched here.
    if (QString* destino = SenhaInstalacaoDaChave(instalacao_, chave)) *destino = hash;
}

void TContextoAplicacao::ParametrosGravados() {
    if (leitores_.ReleParametros) leitores_.ReleParametros();
}

} // namespace qelt::core
