/*
 * Builds the run's data modules in a fixed order and releases them in reverse. The TModulos
 * constructor installs the windows and the registries first, then TDados, whose context receives
 * the component factories; CriaDemais makes the other modules, either at once or when the caller
 * asks. Small adapters, made as Qt children of a module, connect it to printouts and lookups that
 * its own tier cannot reach. If TDados sets vFechaPrograma, creation stops there and Encerrar
 * tells the caller.
 */
#include "app/Modulos.h"

#include "app/modulos/ModulosDados.h"
#include "core/EmailContador.h"
#include "core/ServicoEmpresa.h"
#include "core/screens/configuracoes/ModuloSAT.h"
#include "core/screens/dados/TelasDados.h"
#include "dados/DMImpressao.h"
#include "dados/DMRotinas.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "dfe/FabricaNFe.h"
#include "finance/ImportacaoReceber.h"
#include "finance/cobranca/DtmCBR.h"
#include "orders/Orcamentos.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "printouts/BoletoImpressao.h"
#include "registers/ServicoContador.h"
#include "registers/pessoas/ImportacaoPessoa.h"
#include "registers/pessoas/ServicoPessoa.h"
#include "registers/pessoas/screens/CadPessoa.h"
#include "registers/produtos/ImportacaoProduto.h"
#include "registers/produtos/screens/DMEstoque.h"
#include "sat/ServicoSat.h"

namespace qelt::app {

namespace {
// The drawing printout of a boleto data module's component, owned by that module; the
// service tier that holds the modules cannot reach the screen-tier printouts.
class TImpressaoBoletoModulo : public QObject {
public:
    // The module is the Qt parent, so callers use a bare new and keep no pointer: the printout is
    // deleted along with the module.
    TImpressaoBoletoModulo(QObject& modulo, collection::TVizeBoleto& boleto) : QObject(&modulo) {
        impressao.MostrarSetup = false;
        impressao.SetNomeArquivo(QStringLiteral("boleto.pdf"));
        boleto.SetVIZeBoletoFC(&impressao);
    }
    printouts::TVizeBoletoImpressao impressao;
};

// The people register's state-registration lookup, through the NF-e module's registry query;
// it lives as long as that module.
class TConsultaIEModulo : public QObject, public registers::IConsultaIE {
public:
    explicit TConsultaIEModulo(TdmNFe& modulo) : QObject(&modulo), modulo_(modulo) {
        registers::SetConsultaIEPessoa(this);
    }
    ~TConsultaIEModulo() override {
        // Setting null returns the lookup registered until now. If that was another object, it is
        // put back, so destroying an older adapter does not remove a newer one. modulo_ must stay
        // untouched here: as a child, this runs from the module's QObject base destructor, when
        // its TdmNFe part is already gone.
        if (registers::IConsultaIE* atual = registers::SetConsultaIEPessoa(nullptr); atual != this)
            registers::SetConsultaIEPessoa(atual);
    }
    std::optional<registers::TRespostaIE> ConsultaIE(const QString& documento, const QString& uf) override {
        const auto r = modulo_.ConsultaCadastroIE(documento, uf);
        if (!r) return std::nullopt;
        return registers::TRespostaIE{r->IE, r->Regime};
    }

private:
    TdmNFe& modulo_;
};

// "Testar SAT" of the terminal settings reaches the run's SAT module through this.
class TModuloSATApp : public QObject, public core::IModuloSAT {
public:
    explicit TModuloSATApp(TDMSat& modulo) : QObject(&modulo), modulo_(modulo) {
        core::DefineModuloSAT(this);
    }
    ~TModuloSATApp() override {
        // Clears the registration only while it still points here, so a later adapter keeps its
        // place.
        if (core::ModuloSAT() == this) core::DefineModuloSAT(nullptr);
    }
    void ConfiguraSAT() override { modulo_.ConfiguraSAT(); }
    bool Inicializado() const override { return modulo_.VIZeSAT1.Inicializado(); }

private:
    TDMSat& modulo_;
};
} // namespace

core::TFabricasComponentes FabricasComponentes() {
    // secrets are kept enciphered; one stored before that reads as it stands
    const auto decifra = [](const QString& s) { return core::LeSegredoConfiguracao(s); };
    core::TFabricasComponentes f;
    // decifra is captured by copy because the factory outlives this function's locals.
    f.NFe = [decifra](const core::TSessao& s, fiscal::nfe::TVizeNFe& c) {
        dfe::ConfiguraNFeDaEmpresa(s, c, QStringLiteral("NFe"), nullptr, decifra);
    };
    f.SAT = [decifra](const core::TSessao& s, fiscal::sat::TVizeSAT& c) {
        sat::ConfiguraSATDaEmpresa(s, c, decifra, nullptr);
    };
    f.Boleto = [](const core::TSessao& s, collection::TVizeBoleto& c) {
        finance::cobranca::ConfiguraBoletoDaEmpresa(s, c);
    };
    f.PIX = [](const core::TSessao& s, pix::TVizePixCD& c) { core::ConfiguraPixDaEmpresa(s, c); };
    return f;
}

void RegistraServicosDosDonos() {
    registers::RegistraImportacaoProdutos();
    registers::RegistraImportacaoPessoas();
    finance::RegistraImportacaoReceber();
    core::RegistraGravaEmailContador(registers::GravaEmailContador);
    orders::RegistraMarcasImportacao();
    pos::RegistraFinalizacaoNFCe();
}

TModulos::TModulos(TCriacao criacao) {
    // The windows come before TDados and, as telas_ is the first member declared, are destroyed
    // after it.
    telas_ = std::make_unique<core::TTelasDadosInstaladas>();
    RegistraServicosDosDonos();
    dados_ = std::make_unique<core::TDados>();
    ordem_ << "TDados";
    // Leaving here keeps outros_ empty and the factories unregistered; dados_ still exists, so
    // Encerrar can be asked.
    if (dados_->vFechaPrograma) return;
    dados_->Contexto().RegistraFabricas(FabricasComponentes());
    if (criacao == TCriacao::Todos) CriaDemais();
}

void TModulos::CriaDemais() {
    // A filled outros_ means the modules were already made, so a second call does nothing.
    if (dados_->vFechaPrograma || !outros_.empty()) return;
    // Takes ownership and notes the name in the same step, which keeps Ordem in line with the real
    // creation order.
    auto cria = [this](QObject* m, const char* nome) {
        outros_.emplace_back(m);
        ordem_ << QString::fromLatin1(nome);
    };
    cria(new TDadosSped, "TDadosSped");
    cria(new TDadosWeb, "TDadosWeb");
    cria(new core::TDMRotinas(dados_->Instalacao), "TDMRotinas");
    core::TContextoAplicacao& contexto = dados_->Contexto();
    auto* cbr = new finance::cobranca::TdtmCBR(nullptr, &contexto);
    // The session is looked up at each call instead of being captured, so the module does not hold
    // on to the one current at creation.
    cbr->FonteSessao = [] { return core::SessaoAtual(); };
    cbr->CarregaConfigEmail = [] {
        core::TEmail e;
        core::Dados->CarregaConfigEmail(e);
        return finance::cobranca::TContaEmailCobranca{e.usuario, e.Senha, e.servidor, e.porta, e.SSL, e.TLS};
    };
    new TImpressaoBoletoModulo(*cbr, cbr->VIZeBoleto1);
    cria(cbr, "TdtmCBR");
    cria(new core::TDMImpressao(*dados_), "TDMImpressao");
    auto* nfe = new TdmNFe(nullptr, &contexto);
    new TConsultaIEModulo(*nfe);
    cria(nfe, "TdmNFe");
    auto* sat = new TDMSat(nullptr, &contexto);
    new TModuloSATApp(*sat);
    cria(sat, "TDMSat");
    cria(new TDmMDFe, "TDmMDFe");
    cria(new TdmCTe, "TdmCTe");
    cria(new TdmPDV, "TdmPDV");
    auto* forte = new finance::cobranca::TdmForte;
    new TImpressaoBoletoModulo(*forte, forte->VIZeBoleto);
    cria(forte, "TdmForte");
    cria(new registers::TDMEstoque, "TDMEstoque");
}

TModulos::~TModulos() {
    // A vector's own destruction does not promise an order, so the modules are popped from the
    // back: TDMEstoque goes first and TDadosSped last, with TDados still alive for those that were
    // given its context.
    while (!outros_.empty())
        outros_.pop_back();
    dados_.reset();
}

bool TModulos::Encerrar() const {
    return dados_->vFechaPrograma;
}

} // namespace qelt::app
