#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/OrdemServico.h"

#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace qelt::orders {

// The order's columns shown in an entry's edits: each edit with its column and how its
// text reads (dates as dd/MM/yyyy, numbers with a decimal comma; an empty date is none).
class TCamposOS {
public:
    enum class TTipo { Texto, Data, Hora, Inteiro, Decimal, Memo, Lista };
    // Lista: a combo box whose items show `itens` and store `valores` (the same when empty).
    void Liga(const QString& coluna, QWidget* edit, TTipo tipo, const QStringList& valores = {});
    void Mostra(const TLinhaOS& ordem) const;
    void Le(TLinhaOS& ordem) const;

private:
    struct TCampo {
        QString Coluna;
        QWidget* Edit;
        TTipo Tipo;
        QStringList Valores;
    };
    std::vector<TCampo> campos_;
};

// Runs a step of an entry; a failure is shown and the entry goes on.
void Protege(const std::function<void()>& f);
// The person register on a new person, from an entry's "+ Pessoa".
// The people register on a new person; returns the person saved, 0 when none was.
int CadastraPessoa(core::TContextoAplicacao& contexto, QWidget* dono);

// Money and quantities as the screens show them.
QString Valor(double v, int casas = 2);
double LeValor(const QString& texto);

} // namespace qelt::orders
