#pragma once
#include "sped/TXTClass.h"

#include <QDate>
#include <functional>

namespace qelt::sped {

class EVizeSPEDException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Write events of a register: the handler may set or change the line it receives.
using TWriteRegistroEvent = std::function<void(QString& ALinha)>;

// Base of every block writer of the SPED files: the period and the written flag.
class TVizeSPED : public TVizeTXTClass {
public:
    TVizeSPED() = default;

    QDate DT_INI;
    QDate DT_FIN;
    bool Gravado = false;

    virtual void MontaRegistros() {}
    virtual void DesmontaRegistros() {}
    virtual void LimpaRegistros() {
        DesmontaRegistros();
        Conteudo.clear();
        MontaRegistros();
    }

protected:
    // Before and after events: a handler that fills the line adds it (uncounted).
    void LinhaDeEvento(const TWriteRegistroEvent& Evento) {
        if (!Evento) return;
        QString linha;
        Evento(linha);
        if (!linha.isEmpty()) {
            Linha().Bruto(linha);
            FechaLinha();
        }
    }
    using TVizeTXTClass::FechaLinha;
    // Ends a register's line, passed through its write event first (a handler that empties
    // it drops the line; the caller still counts it).
    void FechaLinha(const TWriteRegistroEvent& OnWrite) {
        if (OnWrite) {
            TLinhaTXT& linha = LinhaAberta();
            QString texto = linha.Texto();
            OnWrite(texto);
            linha.Troca(texto);
        }
        FechaLinha();
    }
};

// The message of an adder called before the parent it hangs under exists.
inline QString MensagemSemPai(const QString& filho, const QString& pai) {
    return QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe nenhum %2 pai!")
        .arg(filho, pai);
}

} // namespace qelt::sped
