/*
 * Keeps three data modules reachable through global pointers, each set by its module's constructor
 * and cleared by the destructor only if it still points to that object. TDadosSped alone does work
 * here: its routines hand Estagio a TEstagioSped method, and Estagio runs it for the given company
 * and period under the current CodSped, which the caller sets beforehand.
 */
#include "app/modulos/ModulosDados.h"

#include "dados/SessaoDados.h"
#include "reports/EstagioSped.h"

namespace qelt::app {

TDadosSped* DadosSped = nullptr;
TDadosSped::TDadosSped(QObject* parent) : QObject(parent) {
    DadosSped = this;
}
TDadosSped::~TDadosSped() {
    if (DadosSped == this) DadosSped = nullptr;
}

namespace {
// One staging step of the run, in a unit of work of its own.
void Estagio(int codSped, int empresa, const QDate& inicio, const QDate& fim,
             void (reports::TEstagioSped::*passo)()) {
    core::TSessao sessao = core::SessaoAtual();
    // The company is changed on the local session object, not on the signed-in one.
    sessao.Empresa = empresa;
    data::TTransactionGuard guarda(sessao.Banco());
    reports::TEstagioSped estagio(sessao, codSped, inicio, fim, {});
    (estagio.*passo)();
    // Reached only if the step did not throw, so a failing step is not committed while earlier
    // ones stay.
    guarda.Commit();
}
} // namespace

void TDadosSped::ImportaEntradaCompra(int empresa, const QDate& inicio, const QDate& fim) {
    Estagio(CodSped, empresa, inicio, fim, &reports::TEstagioSped::EntradaCompra);
}
void TDadosSped::ImportaEntradaNFe(int empresa, const QDate& inicio, const QDate& fim) {
    Estagio(CodSped, empresa, inicio, fim, &reports::TEstagioSped::EntradaNFe);
}
void TDadosSped::ImportaSaidaNCFe(int empresa, const QDate& inicio, const QDate& fim) {
    Estagio(CodSped, empresa, inicio, fim, &reports::TEstagioSped::SaidaNFCe);
}
void TDadosSped::ImportaSaidaNFe(int empresa, const QDate& inicio, const QDate& fim) {
    Estagio(CodSped, empresa, inicio, fim, &reports::TEstagioSped::SaidaNFe);
}
void TDadosSped::REGC(int empresa, const QDate& inicio, const QDate& fim) {
    Estagio(CodSped, empresa, inicio, fim, &reports::TEstagioSped::Totais);
}
// This routine takes fim before inicio, unlike its siblings. Both are QDate, so swapped arguments
// would still compile.
void TDadosSped::ImportaInventario(int empresa, const QDate& fim, const QDate& inicio) {
    Estagio(CodSped, empresa, inicio, fim, &reports::TEstagioSped::Inventario);
}

TDadosWeb* DadosWeb = nullptr;
TDadosWeb::TDadosWeb(QObject* parent) : QObject(parent) {
    DadosWeb = this;
}
TDadosWeb::~TDadosWeb() {
    if (DadosWeb == this) DadosWeb = nullptr;
}

TdmPDV* dmPDV = nullptr;
TdmPDV::TdmPDV(QObject* parent) : QObject(parent) {
    dmPDV = this;
}
TdmPDV::~TdmPDV() {
    if (dmPDV == this) dmPDV = nullptr;
}

} // namespace qelt::app
