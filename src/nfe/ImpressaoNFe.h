#pragma once
#include "core/Sessao.h"
#include "nfe/ServicoMontaNFe.h"

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfe {

// What the preview or the printout of a note does; the screen drives the printout.
struct TImpressaoNFe {
    QString Mensagem; // a refusal to show; nothing else happens
    bool Imprime = false;
    bool ComPDF = false;   // a PDF into PathPDF after the printout
    bool GravaXML = false; // the note's XML into the component's default folder
    QString XML;           // the stored XML the printout loads
    QString PathPDF;
};

// The mail of an authorised note: account and recipient from the company's rows.
struct TEmailNFe {
    bool Envia = false; // the company has an address
    QString Para;       // the customer's EMAIL1, else the company's EMAIL, in lower case
    QString Assunto;
    QStringList Corpo;
    QString Remetente; // the customer's name
    QString XML;
};

// The entry form's preview, printout and mail after authorisation without windows: the
// settings checked, the note built and stored for the preview, the stored XML for the
// printout, the addresses for the mail.
class TServicoImpressaoNFe {
public:
    explicit TServicoImpressaoNFe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // "F4 Visualizar": the note rebuilt from its rows into the (configured) component, its key
    // and unsigned XML stored; printed only outside contingency.
    TImpressaoNFe Visualizacao(fiscal::nfe::TVizeNFe& comp, int codigo, const TOpcoesMontagem& op);
    // "F5 Imprimir": only an authorised ("2") or contingency ("7") note prints; only an
    // authorised one leaves its PDF and XML files.
    TImpressaoNFe Impressao(int codigo);
    TEmailNFe Email(int codigo);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfe
