#pragma once
#include "core/ContextoAplicacao.h"
#include <QString>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace qelt::pos {

// The screens the sale screen's commands open that other areas build (sale closing, the
// frozen-sale restore, lookups, price table...). Each registers its opener by the form's
// name; until one lands its command says the screen is not available yet.
// The opener gets what the command passes and returns what the command reads back.
using TAbreTelaVenda =
    std::function<QVariantMap(core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& entrada)>;

// A null opener takes a stand-in off again: the program's own screen (if any) comes back.
void RegistraTelaVenda(const QString& nome, TAbreTelaVenda abre);
bool TelaVendaDisponivel(const QString& nome);
// Opens a registered screen; shows "Tela ainda não disponível nesta versão." and returns
// an empty map when none is registered.
QVariantMap AbreTelaVenda(core::TContextoAplicacao& contexto, const QString& nome, QWidget* dono,
                          const QVariantMap& entrada = {});

} // namespace qelt::pos
