#pragma once
#include "pos/fiscal/ServicoNFCe.h"

#include <QStringList>
#include <functional>

namespace qelt::pos {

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

// What the finishing commands read of the settings, the terminal and the company.
struct TConfiguracaoEmissao {
    QString TipoAplicativo; // "N" NFC-e, "S" and "M" CF-e SAT
    int VersaoDF = 0;       // below 3 blocks every issue
    QString TipoImpressora; // "1" A4, "2" receipt printer
    bool UsaGaveta = false;
    bool Visualiza = false;
    bool Imprime = false; // the operator is asked before printing or finishing
    int NVias = 0;
    QString Porta;
    bool ExibeEstoqueFiscal = false;
    bool ImprimeViaLoja = false;
    bool SegundaViaNFCe = false;
};

// The fiscal document a sale issues.
enum class TDocumentoVenda { NFCe, CFe };
// The layout version every issue needs first: below 3, "Informe a Versão do NFCE ".
void ConfereVersaoEmissao(const TConfiguracaoEmissao& c);
// The version checked, the document of the settings' kind: "N" an NFC-e, "S" and "M" a CF-e
// through the SAT device; any other kind issues nothing and is refused.
TDocumentoVenda DocumentoDaVenda(const TConfiguracaoEmissao& c);

// The fiscal issue of a sale without windows: rows, document, signature, the signed note
// stored, sent, the answer stored and the sale finished. The component is configured by the
// caller (settings, certificate, services); questions and progress reach the screen through
// the callbacks.
class TServicoEmissaoNFCe {
public:
    TServicoEmissaoNFCe(core::TSessao sessao, int lote) : sessao_(std::move(sessao)), lote_(lote) {}

    std::function<void(int)> Progresso;
    std::function<bool(const QString&)> ValidaNCM;
    QDateTime Agora; // the issue time; now when not set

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
    // the "Gerar NFCe" message raised.
    TResultadoEmissaoNFCe EmiteNFCeLista(fiscal::nfe::TVizeNFe& comp, int venda);

    // Sends the note the component holds for a stored master row and stores the answer
    // (used by EmiteNFCe; the list's resend calls it after rebuilding the note).
    TResultadoEmissaoNFCe TransmiteNFCe(fiscal::nfe::TVizeNFe& comp, int venda, int master);

    TConfiguracaoEmissao Configuracao() const;
    // Store-credit lines of the sale above zero: by kind "F" (issue and order commands) or by
    // form 9 (the offline issue); the debt-confession printouts follow them.
    int LinhasConfissaoDivida(int venda, bool porForma) const;
    // The order's payment summary on the sale row, for the A4 order printout.
    void GravaResumoPagamentos(int venda, const QString& resumo);
    // The stored note of the sale for its DANFCe: XML, situation and tax-burden amounts.
    QVariantMap NotaDaVenda(int venda) const;

    // "Erros encontrados" with the rule errors and the elapsed time; empty when they pass.
    static QString ValidaRegrasNFCe(fiscal::nfe::TVizeNFe& comp);

private:
    void progresso(int p) const {
        if (Progresso) Progresso(p);
    }
    void finalizaAutorizada(fiscal::nfe::TVizeNFe& comp, int venda, int master, TResultadoEmissaoNFCe& r);
    void marca(fiscal::nfe::TVizeNFe& comp, int venda, int master, const QString& situacao,
               TResultadoEmissaoNFCe& r);
    void finalizaVenda(fiscal::nfe::TVizeNFe& comp, int venda);
    // The send of the note guardaAssinada stored, and the answer acted on.
    TResultadoEmissaoNFCe enviaAssinada(fiscal::nfe::TVizeNFe& comp, int venda, int master);
    // The signed note, valid by the schema, stored on its row before anything leaves.
    void guardaAssinada(fiscal::nfe::TVizeNFe& comp, int master);
    int preparaLinhas(int venda, TResultadoEmissaoNFCe& r, dfe::TLinhasNFCe& linhas);
    // The note's rows, kept as written, in the caller's unit of work.
    int gravaLinhas(int venda, TResultadoEmissaoNFCe& r, dfe::TLinhasNFCe& linhas);
    // The note built from the rows just written; the rest of what it needs read in one unit of work.
    void preenche(TServicoNFCe& nfce, fiscal::nfe::TVizeNFe& comp, const dfe::TLinhasNFCe& linhas,
                  const QString& tipo, const QDateTime& emissao);
    core::TSessao sessao_;
    int lote_;
};

} // namespace qelt::pos
