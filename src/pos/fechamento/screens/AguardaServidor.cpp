/*
 * Keeps the screen responsive while a caller polls for an answer, and tells that caller through
 * Aguarda's result when the operator has given up.
 */
#include "pos/fechamento/screens/AguardaServidor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qelt::pos {

TAguardaServidor::TAguardaServidor(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Aguardando o servidor"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    texto_ = new QLabel(this);
    texto_->setWordWrap(true);
    layout->addWidget(texto_);
    auto* parar = new QPushButton(QStringLiteral("Parar de esperar"), this);
    parar->setObjectName(QStringLiteral("btnPararEspera"));
    layout->addWidget(parar);
    // Stopping only sets a flag, which the caller learns from Aguarda. It is not reset, so each
    // wait needs its own window.
    connect(parar, &QPushButton::clicked, this, [this] { parou_ = true; });
    // closing the window is stopping as well
    connect(this, &QDialog::rejected, this, [this] { parou_ = true; });
}

bool TAguardaServidor::Aguarda(int segundos) {
    if (segundos >= 1) {
        texto_->setText(QStringLiteral("Aguardando a resposta do servidor da SEFAZ há %1 s...\n"
                                       "A venda está gravada. Se a rede ou o servidor caiu, pare de esperar: "
                                       "a nota pode então ser emitida em contingência (off-line).")
                            .arg(segundos));
        // show() returns at once, unlike exec(), so the caller keeps polling.
        if (!isVisible()) show();
    }
    // Clicks are delivered here, so parou_ is read afterwards.
    QCoreApplication::processEvents();
    return !parou_;
}

} // namespace qelt::pos
