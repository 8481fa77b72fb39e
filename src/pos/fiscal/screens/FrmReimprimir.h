#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/fiscal/ServicoReimpressao.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace qelt::pos {

// The NFC-e notes of a period, and one of them printed again.
class TfrmReimprimir : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    // How a note is printed: the NF-e data module's ImprimirNFe (XML, situation, kind and
    // the federal, municipal and state tax totals).
    using TImprimeNota =
        std::function<void(const QString&, const QString&, const QString&, double, double, double)>;

    explicit TfrmReimprimir(core::TContextoAplicacao& contexto, QWidget* parent = nullptr,
                            TImprimeNota imprime = {});

    // The note on screen, offered when printing failed (the data module's preview by default).
    TImprimeNota Previa;

    QLineEdit *maskInicio, *maskFim;
    QPushButton *btnPesquisar, *btnImprimir;
    QTableWidget* DBGrid1;
    void Pesquisar();
    void Imprimir();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TImprimeNota imprime_;
    QList<TNfceLista> notas_;
};

} // namespace qelt::pos
