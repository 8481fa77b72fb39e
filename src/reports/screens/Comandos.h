#pragma once
#include "core/ContextoAplicacao.h"
#include <QString>
#include <QVector>
#include <functional>

namespace qelt::reports {

// The main window's commands that open a report dialog: menu item key and what it runs.
struct TComandoRelatorio {
    QString Chave;
    std::function<void()> Acao;
};

QVector<TComandoRelatorio> ComandosRelatorios(core::TContextoAplicacao& contexto);

} // namespace qelt::reports
