#include "app/Modulos.h"

#include "app/modulos/ModulosDados.h"
#include "core/dados/DMImpressao.h"
#include "core/dados/DMRotinas.h"
#include "core/dados/Dados.h"
#include "core/dados/SessaoDados.h"
#include "finance/cobranca/DtmCBR.h"
#include "printouts/BoletoImpressao.h"
#include "registers/produtos/screens/DMEstoque.h"

namespace qelt::app {

namespace {
// The drawing printout of a boleto data module's component, owned by that module; the
// service tier that holds the modules cannot reach the screen-tier printouts.
class TImpressaoBoletoModulo : public QObject {
public:
    TImpressaoBoletoModulo(QObject& modulo, collection::TVizeBoleto& boleto) : QObject(&modulo) {
        impressao.MostrarSetup = false;
        impressao.SetNomeArquivo(QStringLiteral("boleto.pdf"));
        boleto.SetVIZeBoletoFC(&impressao);
    }
    printouts::TVizeBoletoImpressao impressao;
};
} // namespace

TModulos::TModulos() {
    dados_ = std::make_unique<core::TDados>();
    ordem_ << "TDados";
    if (dados_->vFechaPrograma) return;
    auto cria = [this](QObject* m, const char* nome) {
        outros_.emplace_back(m);
        ordem_ << QString::fromLatin1(nome);
    };
    cria(new TDadosSped, "TDadosSped");
    cria(new TDadosWeb, "TDadosWeb");
    cria(new core::TDMRotinas(dados_->Instalacao), "TDMRotinas");
    auto* cbr = new finance::cobranca::TdtmCBR;
    cbr->FonteSessao = [] { return core::SessaoAtual(); };
    cbr->CarregaConfigEmail = [] {
        core::TEmail e;
        core::Dados->CarregaConfigEmail(e);
        return finance::cobranca::TContaEmailCobranca{e.usuario, e.Senha, e.servidor, e.porta, e.SSL, e.TLS};
    };
    new TImpressaoBoletoModulo(*cbr, cbr->VIZeBoleto1);
    cria(cbr, "TdtmCBR");
    cria(new core::TDMImpressao(*dados_), "TDMImpressao");
    cria(new TdmNFe, "TdmNFe");
    cria(new TDMSat, "TDMSat");
    cria(new TDmMDFe, "TDmMDFe");
    cria(new TdmCTe, "TdmCTe");
    cria(new TdmPDV, "TdmPDV");
    auto* forte = new finance::cobranca::TdmForte;
    new TImpressaoBoletoModulo(*forte, forte->VIZeBoleto);
    cria(forte, "TdmForte");
    cria(new registers::TDMEstoque, "TDMEstoque");
}

TModulos::~TModulos() {
    while (!outros_.empty())
        outros_.pop_back();
    dados_.reset();
}

bool TModulos::Encerrar() const {
    return dados_->vFechaPrograma;
}

} // namespace qelt::app
