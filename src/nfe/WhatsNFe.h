#pragma once
#include "core/Sessao.h"

#include <QString>

namespace qelt::nfe {

// The WhatsApp of a note: the note marked with its files and number and one message queued
// for the outside sender, in one transaction.
class TServicoWhatsNFe {
public:
    explicit TServicoWhatsNFe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // "Numero de Celular Inválido!" for no number or 9 characters or fewer.
    static void ValidaNumero(const QString& numero);
    static QString Mensagem(const QString& razaoEmpresa, const QString& razaoCliente,
                            const QString& numeroNota);
    // "NFe Numero <n> Serie <s>": the files' name without extension.
    static QString NomeDocumento(const QString& numero, const QString& serie) {
        return QStringLiteral("NFe Numero ") + numero + QStringLiteral(" Serie ") + serie;
    }
    // Checks the number, then marks the note and queues the message with the PDF attached.
    void Envia(int codigo, const QString& numero, const QString& pdf, const QString& xml);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfe
