// The NFC-e command of the main window: "MnNFCe" opens the NFC-e list as a tab, or the SAT
// coupons when the company issues CF-e SAT.
#include "dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "nfce/screens/FrmNFCe.h"
#include "sat/screens/FrmSat.h"

namespace qelt::mainwindow {

namespace {

bool EmpresaEmiteSatListaNFCe() {
    core::TDados& d = *core::Dados;
    if (!d.qryConfig.Active()) {
        d.qryConfig.ParamByName(QStringLiteral("EMPRESA"))
            .SetAsInteger(d.EmpresaAtual() ? d.EmpresaAtual() : d.idEmpresa);
        d.qryConfig.Open();
    }
    const data::TField* f =
        d.qryConfig.IsEmpty() ? nullptr : d.qryConfig.FindField(QStringLiteral("TIPO_APLICATIVO"));
    return f && !f->IsNull() && f->AsString() == QLatin1String("S");
}

} // namespace

void TfrmPrincipal::registraComandosNFCe() {
    Comandos.Registra("MnNFCe", [this] {
        if (!core::Dados) return;
        core::Contexto().UsaMenu(QStringLiteral("MnNFCe"));
        if (EmpresaEmiteSatListaNFCe())
            AbreAba(core::FormClass<sat::TfrmSat>(contexto_));
        else
            AbreAba(core::FormClass<nfce::TfrmNFCe>(contexto_));
    });
}

} // namespace qelt::mainwindow
