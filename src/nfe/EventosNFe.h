#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QString>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfe {

// What an event of the NF-e list ended with: done, or the authority's reason.
struct TResultadoEventoNFe {
    bool Ok = false;
    QString Mensagem; // with Ok, a warning (a copy on disk that failed)
};

// A correction letter the authority registered.
struct TCartaRegistrada {
    QString Protocolo;
    QString XML;
    bool Recuperada = false; // found by the note's query after a duplicate
};

// The authority refused the letter: final, a new letter takes a new sequence.
class ECartaRecusada : public Exception {
public:
    using Exception::Exception;
};

// A voiding as the panel gives it.
struct TPedidoInutilizacaoNFe {
    QString CNPJ;
    QString Justificativa;
    int Ano = 0;
    int Modelo = 55;
    QString Serie;
    int Inicial = 0;
    int Final = 0;
};

// The list's events on stored notes through an NF-e component the caller configured:
// cancellation, correction letters, voiding and recovery. Every change a result brings to
// the database is one transaction.
class TServicoEventosNFe {
public:
    TServicoEventosNFe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp);

    static QString MensagemJustificativaCancelamento();
    static QString MensagemJustificativaInutilizacao();
    // A justification counts without its surrounding blanks and needs 15 characters.
    static bool JustificativaAceita(const QString& texto);

    // Cancels the note of that XML. With a code, that row takes the result; without, the
    // row holding the cancelled note's key. The stock the note moved comes back with it. A
    // registered event is recorded at once; a refused or duplicate one only when the note's
    // situation at the authority is cancelled.
    TResultadoEventoNFe Cancela(const QString& xml, const QString& justificativa, int codigo = 0);

    // Stores a new letter of the note under the next sequence and returns that sequence.
    int GravaCarta(int codigoNFe, const QString& correcao, const QDate& dia);
    // Sends a stored letter and returns its registration; the authority's refusal raises
    // ECartaRecusada with its reason. A duplicate is an earlier try's letter: the note's events
    // at the authority give its registration, or it raises.
    TCartaRegistrada EnviaCarta(const QString& chave, int sequencia, const QString& correcao);
    // Stores (or takes again, when an earlier try's answer was lost) and sends a letter of the
    // NF-e, recording what the authority said of it; returns its sequence.
    int CorrigeNFe(int codigoNFe, const QString& chave, const QString& correcao, const QDate& dia);

    // Voids the range and records it; a 563 answer records it too and then raises.
    TResultadoEventoNFe Inutiliza(const TPedidoInutilizacaoNFe& p, const QDate& dia);
    // Records the range as voided: number, series and company find the rows.
    void GravaInutilizacao(const TPedidoInutilizacaoNFe& p, const QDate& dia);

    // Queries the note's situation; when authorised, the row takes its key, protocol and
    // XML as "2" and the note is saved to the component's folders.
    TResultadoEventoNFe Recupera(int codigo, const QString& xml);

    // The items the note moved go back, each opposite to the note's movement, once.
    void DevolveEstoque(int codigoNFe);

private:
    void exigeSemOffline(int numero, const QString& serie);
    // The row (the one of that key without a code) cancelled with what the authority gave, and
    // the stock its note moved given back, in one transaction.
    void gravaCancelada(int codigo, const QString& chave, const QString& protocolo,
                        const QString& xmlCancelamento);
    QString motivoEvento() const;
    TCartaRegistrada cartaDaConsulta(const QString& chave, int sequencia);
    core::TSessao sessao_;
    fiscal::nfe::TVizeNFe& comp_;
};

} // namespace qelt::nfe
