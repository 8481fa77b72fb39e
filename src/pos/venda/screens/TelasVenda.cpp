/*
 * Keeps a table from form name to opener function, through which the sale screens open other
 * dialogs without knowing their classes. AbreTelaVenda looks the name up and runs the opener,
 * passing values in and out as QVariantMap entries. The table starts with the program's own
 * screens; RegistraTelaVenda can replace an entry or put the built-in one back. Most openers build
 * the dialog on the stack, run it modally and copy its public fields into the map before it is
 * destroyed.
 */
#include "pos/venda/screens/TelasVenda.h"
#include "dados/Dados.h"

#include "finance/screens/ConsReceber.h"
#include "nfe/screens/FPGObservacoes.h"
#include "platform/ui/Dialogs.h"
#include "pos/devolucao/screens/FrmTrocaPDV.h"
#include "pos/fechamento/screens/FrmFechaVenda.h"
#include "pos/fechamento/screens/FrmSelParcelas.h"
#include "pos/fiscal/screens/FrmReimprimir.h"
#include "pos/pagamento/screens/FrmTEF.h"
#include "pos/venda/screens/FrmBuscaPreco.h"
#include "pos/venda/screens/FrmConfigPDV.h"
#include "pos/venda/screens/FrmConsultasVenda.h"
#include "pos/venda/screens/FrmImportar.h"
#include "pos/venda/screens/FrmRecCongelar.h"
#include "pos/venda/screens/FrmTabelaPDV.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"
#include "registers/pessoas/screens/Pessoas.h"

#include <QHash>

namespace qelt::pos {

namespace {

// The screens this program has for the names; a stand-in registered over one and removed
// again gives it back.
QHash<QString, TAbreTelaVenda> telasVendaPadrao() {
    // Builds a new table at each call, which lets RegistraTelaVenda fetch a built-in opener even
    // after the live entry was overwritten. Names are matched case-sensitively and the prefixes
    // vary: "TFrmTEF" is found, "TfrmTEF" is not.
    return {
        {QStringLiteral("TfrmFechaVenda"), AbreFechaVenda(false)},
        {QStringLiteral("TfrmFechaVenda_N"), AbreFechaVenda(true)},
        // Import and frozen-sale restore, one class each for both screens.
        {QStringLiteral("TfrmImportarPDV"), AbreImportarPDV(false)},
        {QStringLiteral("TfrmImportarPDV_N"), AbreImportarPDV(true)},
        {QStringLiteral("TfrmRecCongelar"), AbreRecCongelar(false)},
        {QStringLiteral("TfrmRecCongelar_N"), AbreRecCongelar(true)},
        {QStringLiteral("TFrmTEF"), AbreTEF()},
        // The area's lookups and dialogs both sale screens open.
        {QStringLiteral("TFrmConsVendedor"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             TFrmConsVendedor v(contexto, dono);
             ui::ExecModal(v);
             // The map does not say whether the dialog was accepted or cancelled; the caller has
             // to tell from the values the fields hold.
             return QVariantMap{{"idVendedor", v.idVendedor}, {"vNome", v.vNome}};
         }},
        {QStringLiteral("TFrmBuscaPreco"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             TFrmBuscaPreco b(contexto, dono);
             ui::ExecModal(b);
             // There is nothing to read back. An unregistered name gives the same empty map, so a
             // caller that must tell the two apart asks TelaVendaDisponivel first.
             return QVariantMap{};
         }},
        // The receivables in cash mode: the caller sets the batch and the cash flag around it.
        {QStringLiteral("TfrmConsReceber"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             finance::AbreConsReceberCaixa(contexto, dono, 0);
             return QVariantMap{};
         }},
        // The people register opened on a new record.
        {QStringLiteral("TfrmPessoas"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             registers::MostraPessoasModal(contexto, dono);
             return QVariantMap{};
         }},
        {QStringLiteral("TfrmTabelaPDV"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             TfrmTabelaPDV t(contexto, dono);
             ui::ExecModal(t);
             return QVariantMap{{"idTabela", t.idTabela}, {"vNome", t.vNome}};
         }},
        {QStringLiteral("TfrmReimprimir"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             TfrmReimprimir r(contexto, dono);
             ui::ExecModal(r);
             return QVariantMap{};
         }},
        {QStringLiteral("TfrmTrocaPDV"), AbreTrocaPDV(false)},
        {QStringLiteral("TfrmTrocaPDV_N"), AbreTrocaPDV(true)},
        {QStringLiteral("TfrmConfig_PDV"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             TfrmConfig_PDV c(contexto, dono);
             ui::ExecModal(c);
             return QVariantMap{};
         }},
        {QStringLiteral("TfrmSelParcelas"),
         [](core::TContextoAplicacao&, QWidget* dono, const QVariantMap& e) {
             // A missing or non-numeric "Parcelas" becomes 0 through toInt.
             AbreSelParcelas(dono, e.value("Parcelas").toInt());
             return QVariantMap{};
         }},
        // The people area's customer lookup, handing back the chosen person.
        {QStringLiteral("TfrmConsCliForNFe"),
         [](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap&) {
             registers::TfrmConsCliForNFe c(contexto, dono);
             ui::ExecModal(c);
             // The keys differ from the dialog's field names: iCodigo goes out as vCodigo, iNome
             // as vNome and iCNPJ as vCNPJ. Callers depend on the keys, so renaming one breaks
             // them without a compile error.
             return QVariantMap{{"vCodigo", c.iCodigo}, {"vNome", c.iNome}, {"vCNPJ", c.iCNPJ}};
         }},
        // The issuing screens' observations dialog in its plain mode: the sale's text.
        {QStringLiteral("TfrmFPGObservacoes"),
         [](core::TContextoAplicacao&, QWidget* dono, const QVariantMap&) {
             nfe::TfrmFPGObservacoes o(dono);
             ui::ExecModal(o);
             return QVariantMap{{"vObservacao", o.vObservacao}};
         }},
    };
}

QHash<QString, TAbreTelaVenda>& telasVenda() {
    // Built on first use rather than at program start, so a registration made from another file's
    // static initialiser already finds a filled table. It is returned by reference, so every
    // change is made to this one copy.
    static QHash<QString, TAbreTelaVenda> telas = telasVendaPadrao();
    return telas;
}

} // namespace

void RegistraTelaVenda(const QString& nome, TAbreTelaVenda abre) {
    // value() gives an empty function for a name without a built-in screen. Passing null for
    // "TFrmTEF" therefore restores AbreTEF(), while passing null for an unknown name leaves abre
    // empty and the entry is removed below.
    if (!abre) abre = telasVendaPadrao().value(nome);
    // insert replaces an existing entry, so a name has one opener at a time and the last
    // registration wins.
    if (abre)
        telasVenda().insert(nome, std::move(abre));
    else
        telasVenda().remove(nome);
}

bool TelaVendaDisponivel(const QString& nome) {
    return telasVenda().contains(nome);
}

QVariantMap AbreTelaVenda(core::TContextoAplicacao& contexto, const QString& nome, QWidget* dono,
                          const QVariantMap& entrada) {
    // constFind leaves the table untouched, whereas operator[] would add an empty opener for an
    // unknown name and make TelaVendaDisponivel answer true for it.
    const auto it = telasVenda().constFind(nome);
    if (it == telasVenda().cend()) {
        ui::ShowMessage(QStringLiteral("Tela ainda não disponível nesta versão."));
        return {};
    }
    return (*it)(contexto, dono, entrada);
}

} // namespace qelt::pos
