#include "pos/screens/TelasVenda.h"

#include "platform/ui/Dialogs.h"
#include "pos/screens/FrmFechaVenda.h"
#include "pos/screens/FrmSelParcelas.h"

#include <QHash>

namespace qelt::pos {

namespace {

QHash<QString, TAbreTelaVenda>& telasVenda() {
    static QHash<QString, TAbreTelaVenda> telas{
        {QStringLiteral("TfrmFechaVenda"), AbreFechaVenda(false)},
        {QStringLiteral("TfrmFechaVenda_N"), AbreFechaVenda(true)},
        {QStringLiteral("TfrmSelParcelas"),
         [](QWidget* dono, const QVariantMap& e) {
             AbreSelParcelas(dono, e.value("Parcelas").toInt());
             return QVariantMap{};
         }},
    };
    return telas;
}

} // namespace

void RegistraTelaVenda(const QString& nome, TAbreTelaVenda abre) {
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
