#pragma once
#include "dfe/nfce/ServicoNFCe.h"

#include <QStringList>
#include <functional>

namespace qelt::dfe {

// What the tax authority's answer made of a sent note.
enum class TDesfechoNFCe {
    Autorizada, // "T"
    Cancelada,  // "C"
    Denegada,   // "X"
    Duplicada,  // "D"
    Rejeitada,  // an answer not acted on: the row stays "O"
    SemResposta // no answer at all: the note goes offline
};

// Reads the component's answers after a send that raised (or returned false) and settles the
// note: the listed codes, a duplicate or an unanswered send settled by a situation query by
// key. Shared by the closing screen's send and the NFC-e list's resend.
TDesfechoNFCe DespachaRespostaNFCe(fiscal::nfe::TVizeNFe& comp, bool semResposta, const QString& textoErro);

// "A NFC-e foi autorizada e gravada no banco de dados, mas o arquivo … não pôde ser gravado" for
// each copy on disk the component could not write since the send, in one message (none when
// every copy was written); the component's list is cleared.
QStringList AvisosArquivosNFCe(fiscal::nfe::TVizeNFe& comp);

// The end of one issue attempt, for the screen to show and print.
struct TResultadoEmissaoNFCe {
    int Master = 0;
    QString Situacao;       // of the master row afterwards
    QStringList Mensagens;  // to show, in order
    bool Finalizou = false; // the sale row was finished
    bool Offline = false;   // the note was issued offline
    bool Imprime = false;   // an authorised or offline note to print
};

// The NFC-e issue of a sale without windows, the one entry the point of sale, the sales list
// and the NFC-e list call: rows, document, signature, the signed note stored, sent, the answer
// stored and the sale finished (by the point of sale's own service). The sale is read once per
// issue and handed down. The component is configured by the caller (settings, certificate,
// services); questions and progress reach the screen through the callbacks.
class TServicoEmissaoNFCe {
public:
    TServicoEmissaoNFCe(core::TSessao sessao, int lote) : sessao_(std::move(sessao)), lote_(lote) {}

    std::function<void(int)> Progresso;
    std::function<bool(const QString&)> ValidaNCM;
    QDateTime Agora; // the issue time; the session's clock when not set

    // "F4": the note sent online; with no answer from the authority the offline note follows.
    TResultadoEmissaoNFCe EmiteNFCe(fiscal::nfe::TVizeNFe& comp, int venda);
    // "F3" and the fallback: this sale's rows and offline note, recorded "O", checked against
    // the business rules and the sale finished. A failed rule keeps the sale open.
    TResultadoEmissaoNFCe EmiteNFCeOffline(fiscal::nfe::TVizeNFe& comp, int venda);

    // The sales list's issue of a listed sale: rows without non-fiscal products, a new row
    // recorded "G", the note sent online only. A refused or unanswered send leaves the row "G"
    // with its number for the next attempt; an unconfirmed duplicate makes it "D"; an
    // authorised one (an unanswered send asked by its key first) is "T" with the sale finished.
    // The answer is read by DespachaRespostaNFCe. No fiscal product: the row is deleted and
    // the "Gerar NFCe" message raised. The list's right ("Venda.GeraNFe") is asked first.
    TResultadoEmissaoNFCe EmiteNFCeLista(fiscal::nfe::TVizeNFe& comp, int venda);

    // The rows of the sale's note alone, for a document other than the NFC-e (the CF-e SAT)
    // to be built from them.
    int GravaLinhas(int venda);
    // The stored note for its DANFCe: XML, situation and tax-burden amounts; `master` as the
    // issue's result gave it.
    QVariantMap Nota(int master) const;

    // "Erros encontrados" with the rule errors and the elapsed time; empty when they pass.
    static QString ValidaRegrasNFCe(fiscal::nfe::TVizeNFe& comp);

private:
    QDateTime instante() const { return Agora.isValid() ? Agora : sessao_.Agora(); }
    void progresso(int p) const {
        if (Progresso) Progresso(p);
    }
    // The offline note from the sale as the issue loaded it (none: read here, with the rows).
    TResultadoEmissaoNFCe emiteOffline(fiscal::nfe::TVizeNFe& comp, int venda, TVendaNFCe* lida);
    void finalizaAutorizada(fiscal::nfe::TVizeNFe& comp, int venda, int master, TResultadoEmissaoNFCe& r);
    void marca(fiscal::nfe::TVizeNFe& comp, int venda, int master, const QString& situacao,
               TResultadoEmissaoNFCe& r);
    void finalizaVenda(fiscal::nfe::TVizeNFe& comp, int venda);
    // The send of the note guardaAssinada stored, and the answer acted on; `lida` the sale as
    // the issue loaded it, for the offline note an unanswered send falls back to.
    TResultadoEmissaoNFCe enviaAssinada(fiscal::nfe::TVizeNFe& comp, int venda, int master, TVendaNFCe& lida);
    // The signed note, valid by the schema, stored on its row before anything leaves.
    void guardaAssinada(fiscal::nfe::TVizeNFe& comp, int master);
    int preparaLinhas(int venda, TVendaNFCe* lida, TResultadoEmissaoNFCe& r, TLinhasNFCe& linhas);
    // The note's rows, kept as written, in the caller's unit of work.
    int gravaLinhas(TVendaNFCe& venda, TResultadoEmissaoNFCe& r, TLinhasNFCe& linhas);
    // The note built from the rows just written; the rest of what it needs read in one unit of work.
    void preenche(TServicoNFCe& nfce, fiscal::nfe::TVizeNFe& comp, const TLinhasNFCe& linhas,
                  const QString& tipo, const QDateTime& emissao);
    core::TSessao sessao_;
    int lote_;
};

} // namespace qelt::dfe
