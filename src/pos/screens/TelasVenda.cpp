#include "pos/screens/TelasVenda.h"

#include "nfe/screens/FPGObservacoes.h"
#include "platform/ui/Dialogs.h"
#include "pos/screens/FrmFechaVenda.h"
#include "pos/screens/FrmImportar.h"
#include "pos/screens/FrmRecCongelar.h"
#include "pos/screens/FrmSelParcelas.h"
#include "pos/screens/FrmTEF.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"

#include <QHash>

namespace qelt::pos {

namespace {

// The screens this program has for the names; a stand-in registered over one and removed
// again gives it back.
QHash<QString, TAbreTelaVenda> telasVendaPadrao() {
    return {
        {QStringLiteral("TfrmFechaVenda"), AbreFechaVenda(false)},
        {QStringLiteral("TfrmFechaVenda_N"), AbreFechaVenda(true)},
        // Import and frozen-sale restore, one class each for both screens.
        {QStringLiteral("TfrmImportarPDV"), AbreImportarPDV(false)},
        {QStringLiteral("TfrmImportarPDV_N"), AbreImportarPDV(true)},
        {QStringLiteral("TfrmRecCongelar"), AbreRecCongelar(false)},
        {QStringLiteral("TfrmRecCongelar_N"), AbreRecCongelar(true)},
        {QStringLiteral("TFrmTEF"), AbreTEF()},
        {QStringLiteral("TfrmSelParcelas"),
         [](QWidget* dono, const QVariantMap& e) {
             AbreSelParcelas(dono, e.value("Parcelas").toInt());
             return QVariantMap{};
         }},
        // The people area's customer lookup, handing back the chosen person.
        {QStringLiteral("TfrmConsCliForNFe"),
         [](QWidget* dono, const QVariantMap&) {
             registers::TfrmConsCliForNFe c(dono);
             ui::ExecModal(c);
             return QVariantMap{{"vCodigo", c.iCodigo}, {"vNome", c.iNome}, {"vCNPJ", c.iCNPJ}};
         }},
        // The issuing screens' observations dialog in its plain mode: the sale's text.
        {QStringLiteral("TfrmFPGObservacoes"),
         [](QWidget* dono, const QVariantMap&) {
             nfe::TfrmFPGObservacoes o(dono);
             ui::ExecModal(o);
             return QVariantMap{{"vObservacao", o.vObservacao}};
         }},
    };
}

QHash<QString, TAbreTelaVenda>& telasVenda() {
    static QHash<QString, TAbreTelaVenda> telas = telasVendaPadrao();
    return telas;
}

} // namespace

void RegistraTelaVenda(const QString& nome, TAbreTelaVenda abre) {
    if (!abre) abre = telasVendaPadrao().value(nome);
    if (abre)
        telasVenda().insert(nome, std::move(abre));
    else
        telasVenda().remove(nome);
}

bool TelaVendaDisponivel(const QString& nome) {
    return telasVenda().contains(nome);
}

QVariantMap AbreTelaVenda(const QString& nome, QWidget* dono, const QVariantMap& entrada) {
    const auto it = telasVenda().constFind(nome);
    if (it == telasVenda().cend()) {
        ui::ShowMessage(QStringLiteral("Tela ainda não disponível nesta versão."));
        return {};
    }
    return (*it)(dono, entrada);
}

} // namespace qelt::pos
