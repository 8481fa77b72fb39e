#pragma once
#include "platform/posprinter/VizePosPrinter.h"

#include <QObject>
#include <QStringList>

namespace qelt::core {

class TDados;

// The receipt-printer module: configures this computer's receipt printer from its
// terminal row and prints the company logo and receipt texts in the tag language.
class TDMImpressao : public QObject {
    Q_OBJECT
public:
    explicit TDMImpressao(TDados& dados, QObject* parent = nullptr);
    ~TDMImpressao() override;

    posprinter::TVizePosPrinter VIZePosPrinter1;

    // Tipo: a port that replaces the terminal's (the kitchen printer), or empty.
    void ConfiguraImpressora(const QString& Tipo = QString());
    void ImprimeLogo();
    void ImprimeTexto(const QStringList& sl);

    // MODELO of the terminal row to the component's model; plain text when unknown.
    static posprinter::TPosPrinterModelo ModeloDaImpressora(const QString& modelo);

private:
    bool naoUsaImpressora(); // any TIPOIMPRESSORA but "2" (receipt roll)
    void posicionaTerminal();
    TDados& dados_;
};

// The module created once at start.
extern TDMImpressao* DMImpressao;

} // namespace qelt::core
