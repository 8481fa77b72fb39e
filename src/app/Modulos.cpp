#include "app/Modulos.h"

#include "app/modulos/ModulosDados.h"
#include "core/dados/DMImpressao.h"
#include "core/dados/DMRotinas.h"
#include "core/dados/Dados.h"
#include "registers/produtos/screens/DMEstoque.h"

namespace qelt::app {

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
    cria(new TdtmCBR, "TdtmCBR");
    cria(new core::TDMImpressao(*dados_), "TDMImpressao");
    cria(new TdmNFe, "TdmNFe");
    cria(new TDMSat, "TDMSat");
    cria(new TDmMDFe, "TDmMDFe");
    cria(new TdmCTe, "TdmCTe");
    cria(new TdmPDV, "TdmPDV");
    cria(new TdmForte, "TdmForte");
    cria(new registers::TDMEstoque, "TDMEstoque");
}

TModulos::~TModulos() {
    while (!outros_.empty())
        outros_.pop_back();
    dados_.reset();
}

bool TModulos::Encerrar() const { return dados_->vFechaPrograma; }

} // namespace qelt::app
