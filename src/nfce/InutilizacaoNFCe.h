#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>

namespace qelt::nfce {

// The voiding page's fields as they open: the current year, model 65, the selected note's
// series and number (empty without a note) and the usual justification.
struct TPropostaInutilizacaoNFCe {
    QString Ano, Modelo, Serie, Inicial, Final, Justificativa;
};

// What the list records of a range the tax authority voided, and the page's texts.
class TServicoInutilizacaoNFCe {
public:
    explicit TServicoInutilizacaoNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString MensagemJustificativa();
    static QString MensagemSucesso();
    static QString JustificativaPadrao();
    static TPropostaInutilizacaoNFCe Proposta(const QDate& hoje, const QString& serie, const QString& numero);
    // A typed number: its value, or the conversion error naming the text.
    static int Numero(const QString& texto);

    // Every number from inicial to final of that series (the one typed and sent) ends "I" with
    // "CHAVE NÃO GERADA": a note not yet authorised loses its items, a missing number gets a
    // row with zero totals dated that day. A note the authority authorised, cancelled or
    // denied ("T", "C", "X") keeps its row and items. One transaction for the whole range.
    void GravaInutilizacao(const QString& serie, int inicial, int final, const QDate& dia);

    // The authority's answer file of a voiding in the voiding folder: the identifier without
    // its "ID" and "-inu.xml". True when a file was removed.
    static bool RemoveRespostaInutilizacao(const QString& pasta, const QString& id);
    // Keeps the processed voiding (request and answer) the component built, under the name it
    // gave it; the component's own file saving is off for NFC-e. Nothing without a text.
    static void GuardaProcessado(const QString& arquivo, const QString& xml);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfce
