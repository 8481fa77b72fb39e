/*
 * Polls the input folder on a thread of its own, hands each decoded request to the script and
 * writes the returned body as an answer file. The constructor starts the thread and the destructor
 * joins it, so requests are served while the object lives. The script runs on that thread: what it
 * captures by reference must outlive the object and should change only while no request is under
 * way.
 */
#pragma once
// A small stand-in of the state's integrator program, on a thread of the test: it takes
// each request file out of the input folder and answers in the output folder with the
// same session number, the way the test script tells it.
#include "fiscal/core/xml/Leitor.h"
#include "platform/brasil/Windows1252.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace qelt::fiscal::teste {

struct TPedidoIntegrador {
    QString arquivo; // file name in the input folder
    QString texto;
    QString sessao;
    QString metodo;
    // Value of a parameter by name.
    QString Parametro(const QString& nome) const {
        // Each rExtrai makes the next Parametro block the current one, from which rCampo then
        // reads; an empty block ends the walk. The first match wins, and an unknown name gives a
        // null string.
        TLeitor l;
        l.Arquivo = texto;
        for (int i = 1; !l.rExtrai(1, QStringLiteral("Parametro"), QString(), i).isEmpty(); ++i)
            if (l.rCampo(tcStr, QStringLiteral("Nome")).toString() == nome)
                return l.rCampo(tcStr, QStringLiteral("Valor")).toString();
        return {};
    }
};

class TIntegradorFalso {
public:
    // Builds the answer body placed inside <Integrador> after the session identifier.
    using TRoteiro = std::function<QString(const TPedidoIntegrador&)>;

    TIntegradorFalso(const QString& entrada, const QString& saida, TRoteiro roteiro, int inicioMs = 0)
        : entrada_(entrada), saida_(saida), roteiro_(std::move(roteiro)), inicioMs_(inicioMs) {
        thread_ = std::thread([this] { Laco(); });
    }
    ~TIntegradorFalso() {
        // The flag must be set before the join, or the loop would not end and the join would wait
        // forever.
        parar_ = true;
        thread_.join();
    }
    QList<TPedidoIntegrador> Pedidos() const {
        // The copy is made under the lock, so the test can read it while the thread goes on
        // appending.
        std::lock_guard<std::mutex> g(m_);
        return pedidos_;
    }

    static QString Resposta(const QString& sessao, const QString& corpo) {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Integrador><Identificador><Valor>") +
               sessao + QStringLiteral("</Valor></Identificador>") + corpo + QStringLiteral("</Integrador>");
    }

private:
    void Laco() {
        const auto inicio = std::chrono::steady_clock::now();
        while (!parar_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Until the start delay is over, request files stay untouched in the folder, but the
            // stop flag is still checked at each turn.
            if (std::chrono::steady_clock::now() - inicio < std::chrono::milliseconds(inicioMs_)) continue;
            const QDir dir(entrada_);
            for (const QString& nome : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
                QFile f(dir.filePath(nome));
                if (!f.open(QIODevice::ReadOnly)) continue;
                TPedidoIntegrador p;
                p.arquivo = nome;
                p.texto = br::DecodificarWindows1252(f.readAll());
                f.close();
                // The file is removed before any answer exists, which is how the client sees that
                // its request was taken.
                QFile::remove(dir.filePath(nome));
                TLeitor l;
                l.Arquivo = p.texto;
                l.rExtrai(1, QStringLiteral("Identificador"));
                p.sessao = l.rCampo(tcStr, QStringLiteral("Valor")).toString();
                l.rExtrai(1, QStringLiteral("Componente"));
                p.metodo = l.rAtributo(QStringLiteral("Nome"), QStringLiteral("Metodo")).toString();
                const QString corpo = roteiro_(p);
                {
                    // The request is recorded before the answer appears, so a test finds it in
                    // Pedidos as soon as its call returns.
                    std::lock_guard<std::mutex> g(m_);
                    pedidos_.append(p);
                }
                // Only a null string means silence; an empty body that is not null still gets an
                // answer.
                if (corpo.isNull()) continue; // no answer at all
                const QString destino = QDir(saida_).filePath(QStringLiteral("resp-") + p.sessao);
                // The answer is written under another extension and renamed when complete, so a
                // client waiting for the .xml file never reads half of it.
                QFile r(destino + QStringLiteral(".tmp"));
                r.open(QIODevice::WriteOnly);
                r.write(Resposta(p.sessao, corpo).toUtf8());
                r.close();
                QFile::rename(destino + QStringLiteral(".tmp"), destino + QStringLiteral(".xml"));
            }
        }
    }

    QString entrada_, saida_;
    TRoteiro roteiro_;
    int inicioMs_;
    std::atomic<bool> parar_{false};
    mutable std::mutex m_;
    QList<TPedidoIntegrador> pedidos_;
    std::thread thread_;
};

} // namespace qelt::fiscal::teste
