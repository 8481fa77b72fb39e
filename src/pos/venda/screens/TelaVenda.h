#pragma once
#include <QString>

namespace qelt::pos {

// What the till and item dialogs reach of the sale screen that opened them: they are
// handed their opener, never a screen's single instance.
class ITelaVenda {
public:
    virtual ~ITelaVenda() = default;
    virtual void habilitacampos(bool Value) = 0;
    virtual void MostraCaixa() = 0;
    // The till was opened: captions, the F2 command and the status label follow.
    virtual void CaixaFoiAberto() = 0;
    // The withdrawal prompt, shown while the till's cash is above the company's level.
    virtual void AlertaSangria(bool visivel) = 0;
    // The size/colour grid writes the row's price and the item total while it is open.
    virtual QString QuantidadeDigitada() const = 0;
    virtual void PrecoDaGrade(const QString& preco, const QString& total) = 0;
};

} // namespace qelt::pos
