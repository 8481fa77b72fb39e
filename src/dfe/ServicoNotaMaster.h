#pragma once
#include "core/Sessao.h"

#include <QString>

namespace qelt::dfe {

// What the authority's answer leaves in a note's master row.
struct TResultadoNota {
    QString Chave;
    QString Protocolo;
    QString XML;
    QString Situacao;
    QString Flag;
};

// The master rows of NF-e (NFE_MASTER) and NFC-e (NFCE_MASTER): each update is its own
// unit of work, committed alone.
class TServicoNotaMaster {
public:
    explicit TServicoNotaMaster(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    void AtualizaNFeMaster(const TResultadoNota& r, int codigo) const;
    void AtualizaNFCeMaster(const TResultadoNota& r, int codigo) const;
    // A cancellation the authority registered: the row cancelled with the event's protocol and
    // processed event (XML_CANCELAMENTO), the note's own XML left as it was. "NFe" or "NFCe".
    void GravaCancelamentoRegistrado(const QString& tipo, int codigo, const TResultadoNota& r) const;

private:
    void atualiza(const char* tabela, const TResultadoNota& r, int codigo,
                  const char* colunaXml = "XML") const;
    core::TSessao sessao_;
};

} // namespace qelt::dfe
