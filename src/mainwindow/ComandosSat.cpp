// The SAT commands of the main window: the NFC-e command opens the SAT coupons of a
// company that issues CF-e SAT.
#include "core/dados/Dados.h"
#include "mainwindow/FrmPrincipal.h"
#include "registers/produtos/screens/CadProduto.h"
#include "sat/screens/FrmSat.h"

namespace qelt::mainwindow {

namespace {

bool EmpresaEmiteSat() {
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

void TfrmPrincipal::registraComandosSat() {
    sat::TfrmSat::AbreCadProduto = [](int produto) { registers::TFrmCadProduto::Abre(produto); };
    Comandos.Registra("MnNFCe", [this] {
        if (!core::Dados || !EmpresaEmiteSat()) return; // the NFC-e list is its own screen
        core::Dados->aMenu = QStringLiteral("MnNFCe");
        AbreAba(core::FormClass<sat::TfrmSat>());
    });
}

} // namespace qelt::mainwindow
