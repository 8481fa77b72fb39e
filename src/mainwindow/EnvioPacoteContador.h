#pragma once
#include "core/ServicoPacoteContador.h"
#include "platform/data/Connection.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

namespace qelt::mainwindow {

// Runs the monthly package on a thread of its own, over a connection that thread opens:
// the data layer's connections belong to the thread that opened them, and the window must
// not freeze while the package is zipped and mailed. The owner's destruction waits for a
// run in progress, so the window's close joins it.
class TEnvioPacoteContador : public QObject {
    Q_OBJECT
public:
    using TResultado = core::TServicoPacoteContador::TResultado;
    using TTarefa = std::function<TResultado(data::TConnection&)>;

    explicit TEnvioPacoteContador(QObject* parent = nullptr);
    ~TEnvioPacoteContador() override;

    // False, and nothing started, while a run is still going.
    bool Iniciar(const data::TConnectionParams& params, TTarefa tarefa);
    bool Rodando() const;
    void Aguardar();

signals:
    // On the owner's thread; `erro` is empty when the run ended without an exception.
    void Concluido(qelt::mainwindow::TEnvioPacoteContador::TResultado resultado, QString erro);

private:
    std::unique_ptr<QThread> thread_;
};

} // namespace qelt::mainwindow
