/*
 * Runs one task at a time on a low-priority worker thread and reports the outcome through
 * Concluido, whether the task returned or threw.
 */
#include "mainwindow/EnvioPacoteContador.h"

#include <atomic>

namespace qelt::mainwindow {

TEnvioPacoteContador::TEnvioPacoteContador(QObject* parent) : QObject(parent) {}

TEnvioPacoteContador::~TEnvioPacoteContador() {
    Aguardar();
}

bool TEnvioPacoteContador::Rodando() const {
    return thread_ && thread_->isRunning();
}

void TEnvioPacoteContador::Aguardar() {
    if (thread_) thread_->wait();
}

bool TEnvioPacoteContador::Iniciar(const data::TConnectionParams& params, TTarefa tarefa) {
    if (Rodando()) return false;
    // Joins the finished thread before reset deletes it; a QThread must not be destroyed while
    // running.
    Aguardar();
    static std::atomic<int> serie{0};
    // The static counter is shared by all instances, so names never repeat within the process:
    // pacote_contador_1, then pacote_contador_2.
    const QString nome = QStringLiteral("pacote_contador_%1").arg(++serie);
    thread_.reset(QThread::create([this, params, nome, tarefa = std::move(tarefa)] {
        TResultado resultado = TResultado::NadaFeito;
        QString erro;
        // An exception leaving the thread function would end the program.
        try {
            resultado = tarefa(*data::AbreConexaoPropria(params, nome));
        } catch (const Exception& e) {
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        emit Concluido(resultado, erro); // queued to the owner's thread
    }));
    thread_->setObjectName(nome);
    thread_->start(QThread::LowPriority);
    return true;
}

} // namespace qelt::mainwindow
